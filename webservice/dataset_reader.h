#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "webservice/document_records.h"
#include "webservice/json_value.h"

// The data-set reader: one walk over a data-set document that checks the whole
// document before anything is handed back. A rejected document gives nothing
// (and writes its check's line to stdout), so the application creates planets
// only from a document that passed. A data set's download gives one text, so
// the texts of every language come from the same values.

// The values of one planet, in the data set's units; what a stock does not
// give keeps the planet's defaults.
struct StockValues {
  bool m_IsCentre = false;       // from a "center" member: no code, no categories, no distance, no speed
  std::string m_StockCode;       // "symbol", each unit cut to its low byte; empty for a centre
  LocalizedText m_Names;         // "name": English, Traditional, Simplified Chinese
  std::vector<std::string> m_Categories;                   // one per "category", in order, narrowed
  std::map<std::u16string, std::u16string> m_Attributes;   // "attributes" by name; a later one wins
  std::optional<float> m_Size;   // planet size = "size" x 0.02 (crust width); none: size 0 with unit quads
  std::string m_CoreColour;      // "#RRGGBB" of the core ("innercolor"; "color" for a centre); empty: white
  std::string m_CrustColour;     // of the crust ("outercolor"; "color" for a centre); empty: white
  float m_Distance = 0;          // "distance": the planet's position is (m_Distance, 0, 0)
  float m_AngularSpeed = 0;      // "velocity" x 0.01, signed
};

// A stock's "distance", and its "velocity" as an angular speed (x 0.01), as
// the scene takes them. A value beyond the 32-bit float range reads as 0, as
// if the stock gave none: an infinite distance or speed would leave its
// planet nowhere for good, while the rest of the data set is sound.
float StockDistance(double value);
float StockAngularSpeed(double value);

struct DataSetContent {
  std::optional<TradingViewRecord> m_Header;  // the last "properties" member; none when there is none
  std::vector<StockValues> m_Planets;        // in document order; the first is the centre of the scene
};

// Reads a parsed data set. `trading_view_name`: the name of the data set being
// read, under which the application keeps the header (a "properties" member
// with an empty name rejects the document). Rejected documents give nothing,
// after one of these lines on stdout: "Invalid Category" (a stock whose
// "symbol" or a "category" is empty, or without "symbol"), "INVALID size" (a
// stock size of 0.001 or less), "m_CurrentTradingView.empty()", "Planets not
// populated" (no planet), "Invalid MaxSize" (no planet larger than 0.01); a
// colour text shorter than five characters rejects without a line.
std::optional<DataSetContent> ReadDataSet(JsonValue& root, const std::u16string& trading_view_name);

// Reads a downloaded data-set text (up to its first NUL) with the same result
// as ParseJsonText and ReadDataSet: plain JSON in one pass without a tree,
// anything else through the tree; a text that does not parse is rejected
// without a line. Run the failed-answer rule and IsValidJsonText first, as for
// every downloaded document.
std::optional<DataSetContent> ReadDataSetText(const std::u16string& text, const std::u16string& trading_view_name);
