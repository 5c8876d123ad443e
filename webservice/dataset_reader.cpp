#include "webservice/dataset_reader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "platform/unicode.h"
#include "webservice/dataset_header.h"
#include "webservice/json_parse.h"
#include "webservice/json_plain_text.h"
#include "webservice/json_tree_value.h"
#include "webservice/language_object.h"
#include "webservice/leading_integer.h"

namespace {

// A failed check: the line it writes to stdout, or none.
struct Rejection {
  const char* line;
};
using Check = std::optional<Rejection>;  // empty: passed

constexpr Rejection kInvalidCategory{"Invalid Category"};
constexpr Rejection kInvalidSize{"INVALID size"};
constexpr Rejection kShortColour{nullptr};
constexpr Rejection kNoTradingView{"m_CurrentTradingView.empty()"};
constexpr Rejection kNoPlanets{"Planets not populated"};
constexpr Rejection kInvalidMaxSize{"Invalid MaxSize"};

// "#RRGGBB"; shorter than five characters the colour cannot be read.
constexpr size_t kShortestColour = 5;
// The orbit layout needs one planet larger than this.
constexpr float kSmallestLargestSize = 0.01f;

// Converting a double beyond the float range (or NaN) to float is undefined.
bool InFloatRange(double value) { return std::fabs(value) <= FLT_MAX; }

float PlanetSize(int value) { return static_cast<float>(value * 0.02); }

// The readers below take a reader's value (json_tree_value.h): a node of a
// parsed tree, or a value of a plain text read in one pass.

template <typename Value>
std::string Narrow(Value& value) {
  return platform::NarrowLowBytes(value.Text());
}

template <typename Value>
Check ReadColour(Value& value, std::string& colour) {
  colour = Narrow(value);
  if (colour.size() < kShortestColour) return kShortColour;
  return std::nullopt;
}

// A stock's code or category: an empty text rejects the document.
template <typename Value>
Check ReadCode(Value& value, std::string& code) {
  code = Narrow(value);
  if (code.empty()) return kInvalidCategory;
  return std::nullopt;
}

template <typename Value>
void ReadAttributes(Value& attributes, StockValues& stock) {
  attributes.ForEachChild([&stock](auto& member) {
    stock.m_Attributes[std::u16string(member.Name())] = member.Text();
  });
}

template <typename Value>
Check ReadStockParams(Value& params, StockValues& stock) {
  return params.ForEachChild([&stock](auto& member) -> Check {
    const std::u16string_view name = member.Name();
    if (name == u"outercolor") return ReadColour(member, stock.m_CrustColour);
    if (name == u"innercolor") return ReadColour(member, stock.m_CoreColour);
    if (name == u"size") {
      const float size = PlanetSize(member.Int());
      if (!(size > 0.001f)) return kInvalidSize;
      stock.m_Size = size;
    } else if (name == u"distance") {
      stock.m_Distance = StockDistance(member.Float());
    } else if (name == u"velocity") {
      stock.m_AngularSpeed = StockAngularSpeed(member.Float());
    }
    return std::nullopt;
  });
}

// One element of a stock array.
template <typename Value>
Check ReadStock(Value& element, StockValues& stock) {
  const Check failed = element.ForEachChild([&stock](auto& member) -> Check {
    const std::u16string_view name = member.Name();
    if (name == u"symbol") return ReadCode(member, stock.m_StockCode);
    if (name == u"category") return ReadCode(member, stock.m_Categories.emplace_back());
    if (name == u"attributes") ReadAttributes(member, stock);
    else if (name == u"name") ReadLanguageObject(member, stock.m_Names);
    else if (name == u"stocparams") return ReadStockParams(member, stock);
    return std::nullopt;
  });
  if (failed) return failed;
  if (stock.m_StockCode.empty()) return kInvalidCategory;
  return std::nullopt;
}

// The value of a "center" member.
template <typename Value>
Check ReadCentre(Value& value, StockValues& centre) {
  centre.m_IsCentre = true;
  return value.ForEachChild([&centre](auto& member) -> Check {
    const std::u16string_view name = member.Name();
    if (name == u"size") {
      // The centre's size may be a text: its leading integer counts.
      centre.m_Size = PlanetSize(ReadLeadingInteger(std::string_view(Narrow(member))));
    } else if (name == u"color") {
      if (Check failed = ReadColour(member, centre.m_CoreColour)) return failed;
      centre.m_CrustColour = centre.m_CoreColour;
    } else if (name == u"name") {
      ReadLanguageObject(member, centre.m_Names);
    } else if (name == u"attributes") {
      ReadAttributes(member, centre);
    }
    return std::nullopt;
  });
}

// Walks the document: every array is a stock array, every object is walked
// again, "properties" is the header and "center" the centre, at any depth.
class DataSetWalk {
 public:
  explicit DataSetWalk(const std::u16string& trading_view_name) : trading_view_name_(trading_view_name) {}

  template <typename Value>
  Check Walk(Value& value) {
    const JsonType kind = value.Kind();
    if (kind == JSON_ARRAY) {
      return value.ForEachChild([this](auto& element) { return ReadStock(element, content_.m_Planets.emplace_back()); });
    }
    if (kind == JSON_OBJECT) return value.ForEachChild([this](auto& member) { return WalkMember(member); });
    return std::nullopt;
  }

  // The checks after the walk: the orbit layout needs a planet larger than 0.01.
  Check CheckPlanets() const {
    if (content_.m_Planets.empty()) return kNoPlanets;
    float largest = 0;
    for (const StockValues& planet : content_.m_Planets) largest = std::max(largest, planet.m_Size.value_or(0.0f));
    if (!(largest > kSmallestLargestSize)) return kInvalidMaxSize;
    return std::nullopt;
  }

  DataSetContent& Content() { return content_; }

 private:
  template <typename Value>
  Check WalkMember(Value& member) {
    const std::u16string_view name = member.Name();
    if (name == u"properties") {
      content_.m_Header = ReadDataSetHeader(member);
      if (trading_view_name_.empty()) return kNoTradingView;
      return std::nullopt;
    }
    if (name == u"center") return ReadCentre(member, content_.m_Planets.emplace_back());
    return Walk(member);
  }

  const std::u16string& trading_view_name_;
  DataSetContent content_;
};

// The walk and the checks after it; the content, or the failed check.
template <typename Value>
Check WalkDocument(Value& root, DataSetWalk& walk) {
  if (Check failed = walk.Walk(root)) return failed;
  return walk.CheckPlanets();
}

std::optional<DataSetContent> Finish(DataSetWalk& walk, const Check& failed) {
  if (!failed) return std::move(walk.Content());
  if (failed->line != nullptr) std::printf("%s\n", failed->line);
  return std::nullopt;
}

}  // namespace

float StockDistance(double value) { return InFloatRange(value) ? static_cast<float>(value) : 0.0f; }

float StockAngularSpeed(double value) {
  return InFloatRange(value) ? static_cast<float>(static_cast<float>(value) * 0.01) : 0.0f;
}

std::optional<DataSetContent> ReadDataSet(JsonValue& root, const std::u16string& trading_view_name) {
  DataSetWalk walk(trading_view_name);
  JsonTreeValue value(root);
  const Check failed = WalkDocument(value, walk);
  return Finish(walk, failed);
}

std::optional<DataSetContent> ReadDataSetText(const std::u16string& text, const std::u16string& trading_view_name) {
  try {
    // Plain JSON (every data set the service writes) is read in one pass
    // without a tree; a rejection counts only once the rest of the document
    // is known to be plain too, since the tree reads other texts otherwise.
    try {
      JsonPlainText document(text);
      DataSetWalk walk(trading_view_name);
      JsonPlainText::Value root = document.Root();
      const Check failed = WalkDocument(root, walk);
      document.CheckWhole(root);
      return Finish(walk, failed);
    } catch (const JsonPlainText::NotPlain&) {
    }
    JsonValue root;
    ParseJsonText(text, root);
    return ReadDataSet(root, trading_view_name);
  } catch (...) {
    return std::nullopt;
  }
}
