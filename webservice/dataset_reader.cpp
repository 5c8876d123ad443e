#include "webservice/dataset_reader.h"

#include <algorithm>
#include <cstdio>

#include "platform/unicode.h"
#include "webservice/dataset_header.h"
#include "webservice/json_parse.h"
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

float PlanetSize(int value) { return static_cast<float>(value * 0.02); }

std::string Narrow(const JsonValue& value) { return platform::NarrowLowBytes(value.AsString()); }

Check ReadColour(const JsonValue& value, std::string& colour) {
  colour = Narrow(value);
  if (colour.size() < kShortestColour) return kShortColour;
  return std::nullopt;
}

void ReadAttributes(JsonValue& attributes, StockValues& stock) {
  for (JsonValue* member = attributes.Begin(); member != attributes.End(); ++member) {
    stock.m_Attributes[member->GetName()] = member->AsString();
  }
}

Check ReadStockParams(JsonValue& params, StockValues& stock) {
  for (JsonValue* member = params.Begin(); member != params.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"outercolor") {
      if (Check failed = ReadColour(*member, stock.m_CrustColour)) return failed;
    } else if (name == u"innercolor") {
      if (Check failed = ReadColour(*member, stock.m_CoreColour)) return failed;
    } else if (name == u"size") {
      const float size = PlanetSize(member->AsInt());
      if (!(size > 0.001f)) return kInvalidSize;
      stock.m_Size = size;
    } else if (name == u"distance") {
      stock.m_Distance = static_cast<float>(member->AsFloat());
    } else if (name == u"velocity") {
      stock.m_AngularSpeed = static_cast<float>(static_cast<float>(member->AsFloat()) * 0.01);
    }
  }
  return std::nullopt;
}

// A stock's code or category: an empty text rejects the document.
Check ReadCode(const JsonValue& value, std::string& code) {
  code = Narrow(value);
  if (code.empty()) return kInvalidCategory;
  return std::nullopt;
}

// One element of a stock array.
Check ReadStock(JsonValue& element, StockValues& stock) {
  for (JsonValue* member = element.Begin(); member != element.End(); ++member) {
    const std::u16string name = member->GetName();
    Check failed;
    if (name == u"symbol") {
      failed = ReadCode(*member, stock.m_StockCode);
    } else if (name == u"category") {
      failed = ReadCode(*member, stock.m_Categories.emplace_back());
    } else if (name == u"attributes") {
      ReadAttributes(*member, stock);
    } else if (name == u"name") {
      ReadLanguageObject(*member, stock.m_Names);
    } else if (name == u"stocparams") {
      failed = ReadStockParams(*member, stock);
    }
    if (failed) return failed;
  }
  if (stock.m_StockCode.empty()) return kInvalidCategory;
  return std::nullopt;
}

// The value of a "center" member.
Check ReadCentre(JsonValue& value, StockValues& centre) {
  centre.m_IsCentre = true;
  for (JsonValue* member = value.Begin(); member != value.End(); ++member) {
    const std::u16string name = member->GetName();
    if (name == u"size") {
      // The centre's size may be a text: its leading integer counts.
      centre.m_Size = PlanetSize(ReadLeadingInteger(std::string_view(Narrow(*member))));
    } else if (name == u"color") {
      if (Check failed = ReadColour(*member, centre.m_CoreColour)) return failed;
      centre.m_CrustColour = centre.m_CoreColour;
    } else if (name == u"name") {
      ReadLanguageObject(*member, centre.m_Names);
    } else if (name == u"attributes") {
      ReadAttributes(*member, centre);
    }
  }
  return std::nullopt;
}

// Walks the document: every array is a stock array, every object is walked
// again, "properties" is the header and "center" the centre, at any depth.
class DataSetWalk {
 public:
  explicit DataSetWalk(const std::u16string& trading_view_name) : trading_view_name_(trading_view_name) {}

  Check Walk(JsonValue& value) {
    const JsonType type = value.GetType();
    if (type == JSON_ARRAY) {
      for (JsonValue* element = value.Begin(); element != value.End(); ++element) {
        if (Check failed = ReadStock(*element, content_.m_Planets.emplace_back())) return failed;
      }
    } else if (type == JSON_OBJECT) {
      for (JsonValue* member = value.Begin(); member != value.End(); ++member) {
        if (Check failed = WalkMember(*member)) return failed;
      }
    }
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
  Check WalkMember(JsonValue& member) {
    const std::u16string name = member.GetName();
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

}  // namespace

std::optional<DataSetContent> ReadDataSet(JsonValue& root, const std::u16string& trading_view_name) {
  DataSetWalk walk(trading_view_name);
  Check failed = walk.Walk(root);
  if (!failed) failed = walk.CheckPlanets();
  if (!failed) return std::move(walk.Content());
  if (failed->line != nullptr) std::printf("%s\n", failed->line);
  return std::nullopt;
}

std::optional<DataSetContent> ReadDataSetText(const std::u16string& text, const std::u16string& trading_view_name) {
  try {
    JsonValue root;
    ParseJsonText(text, root);
    return ReadDataSet(root, trading_view_name);
  } catch (...) {
    return std::nullopt;
  }
}
