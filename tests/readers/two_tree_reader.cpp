/*
 * Builds the reference reading that the header declares: a Walk descends the raw and stripped
 * trees of one data-set document in step, pairs children by position and fills a DataSetContent. A
 * broken rule throws a Failure that carries the rejection line, and ReadTwoTrees catches it and
 * returns no content. After the walk, ReadTwoTrees also rejects an empty planet list and a largest
 * size not above 0.01. Describe turns a reading into text, header first and then one line per
 * planet, so that two readings can be compared as strings.
 */
#include "tests/readers/two_tree_reader.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/unicode.h"
#include "webservice/leading_integer.h"

namespace {

// Thrown to leave the walk at the first rejection; line holds the text a rejection prints, and it
// is empty for a colour that is too short.
struct Failure {
  std::string line;
};

// Children of a value as copied handles; none for a value without children.
std::vector<JsonValue> Children(JsonValue value) {
  std::vector<JsonValue> children;
  for (JsonValue* child = value.Begin(); child != value.End(); ++child) children.push_back(*child);
  return children;
}

// The partner at position i, or an empty null value past the end of the shorter level.
JsonValue Partner(const std::vector<JsonValue>& partners, size_t i) {
  return i < partners.size() ? partners[i] : JsonValue();
}

// English comes from the raw member, and the Chinese texts come from the stripped partner at the
// same position, but only while that position exists, so a shorter stripped object leaves them
// unchanged. When a language appears twice, the last one wins.
void ReadLanguages(JsonValue raw, JsonValue stripped, LocalizedText& text) {
  const std::vector<JsonValue> members = Children(raw);
  const std::vector<JsonValue> partners = Children(stripped);
  for (size_t i = 0; i < members.size(); ++i) {
    const std::u16string name = members[i].GetName();
    if (name == u"english") text.m_English = members[i].AsString();
    if (i >= partners.size()) continue;
    if (name == u"tchinese") text.m_TChinese = partners[i].AsString();
    if (name == u"schinese") text.m_SChinese = partners[i].AsString();
  }
}

// Each raw member names an entry. With fresh, the entry is cleared before its languages are read;
// without it, a repeated key adds to the earlier entry, which keeps the languages the later member
// lacks.
void ReadTable(JsonValue raw, JsonValue stripped, std::map<std::u16string, LocalizedText>& table, bool fresh) {
  const std::vector<JsonValue> members = Children(raw);
  const std::vector<JsonValue> partners = Children(stripped);
  for (size_t i = 0; i < members.size(); ++i) {
    LocalizedText& entry = table[members[i].GetName()];
    if (fresh) entry = LocalizedText();
    ReadLanguages(members[i], Partner(partners, i), entry);
  }
}

// entries[0] takes the title, and range keys "1" to "3" map to entries 1 to 3. Any index at or
// past count is skipped, so a group with count 3 keeps only ranges 1 and 2.
void ReadLegendGroup(JsonValue raw, JsonValue stripped, LocalizedText* entries, size_t count) {
  const std::vector<JsonValue> members = Children(raw);
  const std::vector<JsonValue> partners = Children(stripped);
  for (size_t i = 0; i < members.size(); ++i) {
    const std::u16string name = members[i].GetName();
    if (name == u"title") ReadLanguages(members[i], Partner(partners, i), entries[0]);
    if (name != u"range") continue;
    const std::vector<JsonValue> ranges = Children(members[i]);
    const std::vector<JsonValue> range_partners = Children(Partner(partners, i));
    for (size_t r = 0; r < ranges.size(); ++r) {
      const std::u16string key = ranges[r].GetName();
      size_t index = key == u"1" ? 1 : key == u"2" ? 2 : key == u"3" ? 3 : 0;
      if (index == 0 || index >= count) continue;
      ReadLanguages(ranges[r], Partner(range_partners, r), entries[index]);
    }
  }
}

// Reads the properties object. Each legend group is given its array and its size: 4 for inner
// colour and 3 for the others.
TradingViewRecord ReadHeader(JsonValue raw, JsonValue stripped) {
  TradingViewRecord record;
  const std::vector<JsonValue> members = Children(raw);
  const std::vector<JsonValue> partners = Children(stripped);
  for (size_t i = 0; i < members.size(); ++i) {
    const std::u16string name = members[i].GetName();
    const JsonValue partner = Partner(partners, i);
    if (name == u"id") record.m_Id = members[i].AsString();
    if (name == u"title") ReadLanguages(members[i], partner, record.m_Title);
    // Category titles are read fresh for each key, while string-table entries merge with earlier
    // entries of the same key.
    if (name == u"categories") ReadTable(members[i], partner, record.m_CategoryTitles, true);
    if (name == u"stringtable") ReadTable(members[i], partner, record.m_StringTable, false);
    if (name == u"last_updated") record.m_LastUpdated = members[i].AsString();
    if (name != u"legends") continue;
    const std::vector<JsonValue> groups = Children(members[i]);
    const std::vector<JsonValue> group_partners = Children(partner);
    LegendSet& l = record.m_Legends;
    for (size_t g = 0; g < groups.size(); ++g) {
      const std::u16string group = groups[g].GetName();
      const JsonValue group_partner = Partner(group_partners, g);
      if (group == u"innercolor") ReadLegendGroup(groups[g], group_partner, l.m_InnerColourLegend.data(), 4);
      if (group == u"outercolor") ReadLegendGroup(groups[g], group_partner, l.m_OuterColourLegend.data(), 3);
      if (group == u"size") ReadLegendGroup(groups[g], group_partner, l.m_SizeLegend.data(), 3);
      if (group == u"distance") ReadLegendGroup(groups[g], group_partner, l.m_DistanceLegend.data(), 3);
      if (group == u"velocity") ReadLegendGroup(groups[g], group_partner, l.m_VelocityLegend.data(), 3);
    }
  }
  return record;
}

std::string Narrow(const JsonValue& value) { return platform::NarrowLowBytes(value.AsString()); }

// Attributes come from the raw tree only; when a name repeats, the last value wins.
void ReadAttributes(JsonValue raw, StockValues& stock) {
  for (const JsonValue& member : Children(raw)) stock.m_Attributes[member.GetName()] = member.AsString();
}

// Walk holds the content under construction and a reference to the name passed in, so it must not
// outlive that string; ReadTwoTrees keeps both in one scope.
class Walk {
 public:
  explicit Walk(const std::u16string& trading_view_name) : name_(trading_view_name) {}

  // An array at any level is read as a list of stocks. In an object, each raw member needs a
  // stripped partner of the same name at its position, or the walk fails with KEYS Error. Members
  // other than properties and center recurse, so a stock array may sit under any key. Values that
  // are neither arrays nor objects are skipped.
  void Pair(JsonValue raw, JsonValue stripped) {
    if (raw.GetType() == JSON_ARRAY) {
      const std::vector<JsonValue> elements = Children(raw);
      const std::vector<JsonValue> partners = Children(stripped);
      for (size_t i = 0; i < elements.size(); ++i) Stock(elements[i], Partner(partners, i));
    } else if (raw.GetType() == JSON_OBJECT) {
      const std::vector<JsonValue> members = Children(raw);
      const std::vector<JsonValue> partners = Children(stripped);
      for (size_t i = 0; i < members.size(); ++i) {
        const JsonValue partner = Partner(partners, i);
        const std::u16string name = members[i].GetName();
        if (name != partner.GetName()) throw Failure{"KEYS Error"};
        if (name == u"properties") {
          content.m_Header = ReadHeader(members[i], partner);
          // The header is stored before the name check, but the throw discards it along with the
          // rest of the content.
          if (name_.empty()) throw Failure{"m_CurrentTradingView.empty()"};
        } else if (name == u"center") {
          Centre(members[i], partner);
        } else {
          Pair(members[i], partner);
        }
      }
    }
  }

  void Centre(JsonValue raw, JsonValue stripped) {
    // The centre is appended at the point where center appears, so a center placed before the
    // stocks becomes planet 0.
    StockValues& centre = content.m_Planets.emplace_back();
    centre.m_IsCentre = true;
    const std::vector<JsonValue> members = Children(raw);
    const std::vector<JsonValue> partners = Children(stripped);
    for (size_t i = 0; i < members.size(); ++i) {
      const std::u16string name = members[i].GetName();
      if (name == u"size") {
        // Size is the leading integer of the narrowed text times 0.02; for example, 60 gives 1.2,
        // as the service test expects. A colour sets both core and crust.
        centre.m_Size = static_cast<float>(ReadLeadingInteger(std::string_view(Narrow(members[i]))) * 0.02);
      } else if (name == u"color") {
        centre.m_CoreColour = centre.m_CrustColour = Colour(members[i]);
      } else if (name == u"name") {
        ReadLanguages(members[i], Partner(partners, i), centre.m_Names);
      } else if (name == u"attributes") {
        ReadAttributes(members[i], centre);
      }
    }
  }

  void Stock(JsonValue raw, JsonValue stripped) {
    // The stock is appended before it is read; a later throw drops the whole reading, so a partly
    // read stock never reaches the caller.
    StockValues& stock = content.m_Planets.emplace_back();
    const std::vector<JsonValue> members = Children(raw);
    const std::vector<JsonValue> partners = Children(stripped);
    // Equal member counts are also what keep partners[i] below in range.
    if (members.size() != partners.size()) throw Failure{"INVALID NODES"};
    for (size_t i = 0; i < members.size(); ++i) {
      const std::u16string name = members[i].GetName();
      if (name == u"symbol" || name == u"category") {
        const std::string text = Narrow(members[i]);
        // An empty symbol or category fails with this line, and a stock with no symbol member at
        // all fails with the same line after the loop.
        if (text.empty()) throw Failure{"Invalid Category"};
        if (name == u"symbol") stock.m_StockCode = text;
        else stock.m_Categories.push_back(text);
      } else if (name == u"attributes") {
        ReadAttributes(members[i], stock);
      } else if (name == u"name") {
        ReadLanguages(members[i], partners[i], stock.m_Names);
      } else if (name == u"stocparams") {
        for (const JsonValue& param : Children(members[i])) {
          const std::u16string key = param.GetName();
          if (key == u"outercolor") stock.m_CrustColour = Colour(param);
          if (key == u"innercolor") stock.m_CoreColour = Colour(param);
          if (key == u"size") {
            // The integer value is scaled by 0.02: 0 gives 0 and is rejected, a negative value is
            // rejected, and 1 gives 0.02, which clears the 0.001 floor.
            const float size = static_cast<float>(param.AsInt() * 0.02);
            if (!(size > 0.001f)) throw Failure{"INVALID size"};
            stock.m_Size = size;
          }
          if (key == u"distance") stock.m_Distance = StockDistance(param.AsFloat());
          if (key == u"velocity") stock.m_AngularSpeed = StockAngularSpeed(param.AsFloat());
        }
      }
    }
    if (stock.m_StockCode.empty()) throw Failure{"Invalid Category"};
  }

  static std::string Colour(const JsonValue& value) {
    std::string text = Narrow(value);
    // A colour text shorter than five characters rejects the reading with an empty line, so
    // nothing is printed.
    if (text.size() < 5) throw Failure{""};
    return text;
  }

  DataSetContent content;

 private:
  const std::u16string& name_;
};

std::string Utf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

void Put(std::ostringstream& out, const LocalizedText& text) {
  out << '[' << Utf8(text.m_English) << '|' << Utf8(text.m_TChinese) << '|' << Utf8(text.m_SChinese) << ']';
}

}  // namespace

// Only the largest size must exceed 0.01, so a small centre passes when any stock is large enough;
// a planet without a size counts as 0.
TwoTreeReading ReadTwoTrees(JsonValue raw, JsonValue stripped, const std::u16string& trading_view_name) {
  Walk walk(trading_view_name);
  try {
    walk.Pair(raw, stripped);
    if (walk.content.m_Planets.empty()) throw Failure{"Planets not populated"};
    float largest = 0;
    for (const StockValues& planet : walk.content.m_Planets) largest = std::max(largest, planet.m_Size.value_or(0.0f));
    if (!(largest > 0.01f)) throw Failure{"Invalid MaxSize"};
  } catch (const Failure& failure) {
    return {std::nullopt, failure.line};
  }
  // The content is moved out only when no Failure was thrown.
  return {std::move(walk.content), ""};
}

std::string Describe(const std::optional<DataSetContent>& content) {
  if (!content) return "rejected";
  std::ostringstream out;
  // Nine significant digits are enough to tell apart any two distinct floats, so a difference in
  // the last bits still shows in the text.
  out.precision(9);
  if (const auto& h = content->m_Header) {
    out << "header " << Utf8(h->m_Id) << ' ' << Utf8(h->m_LastUpdated) << ' ';
    Put(out, h->m_Title);
    for (const auto* group : {h->m_Legends.m_InnerColourLegend.data(), h->m_Legends.m_OuterColourLegend.data(),
                               h->m_Legends.m_SizeLegend.data(), h->m_Legends.m_DistanceLegend.data(),
                               h->m_Legends.m_VelocityLegend.data()}) {
      // Three entries are printed for each legend group, and then the fourth inner-colour entry on
      // its own, because that is the only group with four.
      for (size_t i = 0; i < 3; ++i) Put(out, group[i]);
    }
    Put(out, h->m_Legends.m_InnerColourLegend[3]);
    for (const auto* table : {&h->m_CategoryTitles, &h->m_StringTable}) {
      out << "\n table";
      // The maps iterate in key order, so equal tables always print identically.
      for (const auto& [key, text] : *table) {
        out << ' ' << Utf8(key) << '=';
        Put(out, text);
      }
    }
    out << '\n';
  }
  for (const StockValues& p : content->m_Planets) {
    out << (p.m_IsCentre ? "centre " : "stock ") << p.m_StockCode << ' ';
    Put(out, p.m_Names);
    for (const std::string& category : p.m_Categories) out << " c:" << category;
    for (const auto& [key, value] : p.m_Attributes) out << " a:" << Utf8(key) << '=' << Utf8(value);
    out << " size ";
    // A missing size prints nothing after the word size, which keeps it distinct from a size of 0.
    if (p.m_Size) out << *p.m_Size;
    out << ' ' << p.m_CoreColour << ' '
        << p.m_CrustColour << ' ' << p.m_Distance << ' ' << p.m_AngularSpeed << '\n';
  }
  return out.str();
}
