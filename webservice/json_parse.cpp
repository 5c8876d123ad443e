/*
 * Turns a document into a value tree without copying characters. JsonStripToBuffer builds the
 * parse buffer, and JsonBuildRoot checks its outer brackets and creates the root from it.
 * JsonParseObject and JsonParseArray cut a node's raw text into member or element pieces, using
 * FindOutside to skip strings and nested groups. Every piece is a Sub of the one shared buffer,
 * and characters are copied only when JsonUnescape decodes a string. "#...#" segments at the start
 * of a piece become that child's comment. The buffer holds U+0001 after the backslash of an
 * escaped quotation mark, so a scan can end a string at the very next quotation mark.
 */
#include "webservice/json_parse.h"

#include <algorithm>
#include <stdexcept>

#include "webservice/json_strip.h"

namespace {

constexpr size_t kNotFound = std::u16string_view::npos;

// Whether a character needs a look in a scan outside strings: a quotation
// mark, a bracket, or a separator that the scans look for.
bool IsStructural(char16_t c) {
  return c == u'"' || c == u'[' || c == u']' || c == u'{' || c == u'}' || c == u',' || c == u':';
}

// The bracket that closes the group opening at `open`, counting only brackets
// of its own kind and skipping strings; `end` when there is none.
const char16_t* SkipGroup(const char16_t* open, const char16_t* end) {
  // depth starts at 0 and the opening bracket itself raises it to 1; for "[a,[b]]" it goes 1, 2,
  // back to 1, then 0 at index 6, which is returned.
  const char16_t opening = *open;
  const char16_t closing = opening == u'[' ? u']' : u'}';
  int depth = 0;
  for (const char16_t* p = open; p < end; ++p) {
    const char16_t c = *p;
    if (c == u'"') {
      // No backslash check is needed: in the parse buffer an escaped quotation mark no longer
      // reads as '"', so the next one closes the string.
      p = std::find(p + 1, end, u'"');
      if (p == end) return end;
    } else if (c == opening) {
      ++depth;
    } else if (c == closing && --depth == 0) {
      return p;
    }
  }
  return end;
}

// JsonFindOutside for the first of two sought characters.
size_t FindOutside(std::u16string_view text, size_t start, char16_t sought, char16_t also_sought) {
  const char16_t* const begin = text.data();
  const char16_t* const end = begin + text.size();
  for (const char16_t* p = begin + start; p < end; ++p) {
    const char16_t c = *p;
    // The sought characters are tested before anything is skipped, so a sought quotation mark or
    // bracket is returned rather than skipped over.
    if (c == sought || c == also_sought) return static_cast<size_t>(p - begin);
    if (!IsStructural(c)) continue;
    if (c == u'"') {
      p = std::find(p + 1, end, u'"');
    } else if (c == u'[' || c == u'{') {
      // SkipGroup returns the closing bracket, and the loop's ++p then steps past it.
      p = SkipGroup(p, end);
    } else if (c == u']' || c == u'}') {
      // When a whole object or array text is scanned, its own final bracket closes nothing and
      // ends the search here; callers rely on this to find the last member or element.
      return kNotFound;
    }
    // Reaching the end after a skip means a string or group was not closed.
    if (p == end) return kNotFound;
  }
  return kNotFound;
}

// Reads the "#...#" comment segments at the start of `text`; returns the index
// after them and appends their texts to `comment`, joined by line feeds.
size_t SkipLeadingComments(std::u16string_view text, std::u16string& comment) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == u'#') {
    const size_t close = text.find(u'#', pos + 1);
    // An unclosed "#" stops reading and leaves pos on it, so that text stays with the value.
    if (close == kNotFound) break;
    // Only segments after the first get a separator: "#a##b#[" yields the comment "a\nb" and
    // returns 6.
    if (pos > 0) comment += u'\n';
    comment.append(text.substr(pos + 1, close - pos - 1));
    pos = close + 1;
  }
  return pos;
}

// The child's text after its leading comments, which become the child's comment.
JsonSharedText TakeComments(const JsonSharedText& text, JsonSharedText& comment) {
  // The fast path allocates nothing for pieces without comments.
  if (text.Empty() || text[0] != u'#') return text;
  std::u16string collected;
  const size_t start = SkipLeadingComments(text.View(), collected);
  // start stays 0 when the only "#" is unclosed, and the comment then stays empty.
  if (start > 0) comment = JsonSharedText::Own(std::move(collected));
  return text.Sub(start);
}

int DigitValue(char16_t c, int base) {
  // Starting at base makes a character outside every range fail the final test, as does a digit
  // too large for the base, such as '9' in base 8.
  int value = base;
  if (c >= u'0' && c <= u'9') value = c - u'0';
  if (c >= u'a' && c <= u'f') value = c - u'a' + 10;
  if (c >= u'A' && c <= u'F') value = c - u'A' + 10;
  // Only unvalidated documents hold other characters here; they count as 0.
  return value < base ? value : 0;
}

char16_t ReadDigits(std::u16string_view text, size_t pos, size_t count, int base) {
  unsigned value = 0;
  // Callers check that count characters remain before calling. Four hex digits give at most
  // 0xFFFF, so the cast keeps the whole value; "41" in base 16 gives 4*16+1 = 65.
  for (size_t i = 0; i < count; ++i) value = value * base + DigitValue(text[pos + i], base);
  return static_cast<char16_t>(value);
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

JsonSharedText JsonStripToBuffer(std::u16string_view text) {
  return JsonSharedText::Own(JsonStrip(text, JsonStripMode::kParseBuffer));
}

void JsonBuildRoot(const JsonSharedText& buffer, JsonValue& root) {
  std::u16string comment;
  // Comments written before the root are collected here; the root's text begins after them.
  const size_t start = SkipLeadingComments(buffer.View(), comment);
  // An empty buffer, or one holding only comments, has no root.
  if (start >= buffer.Size()) throw std::invalid_argument("");
  const char16_t first = buffer[start];
  // Only the buffer's very last character is tested, so a comment written after the root leaves
  // '#' there and the document is rejected.
  const char16_t last = buffer[buffer.Size() - 1];
  if (!((first == u'[' && last == u']') || (first == u'{' && last == u'}'))) throw std::invalid_argument("");
  JsonValueData* node = JsonValueData::CreateFromText(buffer.Sub(start));
  if (!comment.empty()) node->SetComment(JsonSharedText::Own(std::move(comment)));
  root = JsonValue(node);
}

void ParseJsonText(const std::u16string& text, JsonValue& root) { JsonBuildRoot(JsonStripToBuffer(text), root); }

// Passing the same character twice makes FindOutside test for one character.
size_t JsonFindOutside(std::u16string_view text, char16_t sought, size_t start) {
  return FindOutside(text, start, sought, sought);
}

bool JsonParseObject(JsonValueData& node, const JsonSharedText& raw) {
  const std::u16string_view text = raw.View();
  if (text.empty() || text[0] != u'{' || text.back() != u'}') return false;
  // The text passed the bracket test, so a size under 3 can only be "{}": an empty object with no
  // children.
  if (text.size() < 3) return true;
  // The first name is a string and gets skipped as one, so a colon inside it is never taken.
  size_t colon = JsonFindOutside(text, u':', 1);
  if (colon == kNotFound) return false;
  size_t name_start = 1;
  for (;;) {
    // Starting at the colon skips the value's strings and groups. Trace {"a":1,"b":[2,3]}: the
    // colon at 4 and the comma at 6 give name "\"a\"" and value "1". The next search, from 10,
    // skips "[2,3]" and stops at the final "}", which breaks out of the loop.
    const size_t comma = JsonFindOutside(text, u',', colon);
    if (comma == kNotFound) break;
    JsonParseMember(node, raw.Sub(name_start, colon - name_start), raw.Sub(colon + 1, comma - colon - 1));
    name_start = comma + 1;
    colon = JsonFindOutside(text, u':', name_start);
    if (colon == kNotFound) return false;
  }
  // The last value runs up to, but not including, the closing brace: "[2,3]" in the example above.
  JsonParseMember(node, raw.Sub(name_start, colon - name_start), raw.Sub(colon + 1, text.size() - 1 - (colon + 1)));
  return true;
}

bool JsonParseArray(JsonValueData& node, const JsonSharedText& raw) {
  const std::u16string_view text = raw.View();
  if (text.empty() || text[0] != u'[' || text.back() != u']') return false;
  if (text.size() < 3) return true;
  for (size_t start = 1;;) {
    // One scan finds the element's end and, before it, any ":" that makes the array unreadable.
    const size_t end = FindOutside(text, start, u',', u':');
    // Only a top-level colon fails; in "[1,{\"a\":2}]" the colon sits inside a skipped group.
    if (end != kNotFound && text[end] == u':') return false;
    const bool last = end == kNotFound;
    // Empty pieces are passed on as they are; "[1,,2]" gives an empty middle element.
    JsonParseElement(node, raw.Sub(start, (last ? text.size() - 1 : end) - start));
    if (last) return true;
    start = end + 1;
  }
}

void JsonParseMember(JsonValueData& parent, const JsonSharedText& name_text, const JsonSharedText& value_text) {
  JsonSharedText comment;
  const JsonSharedText quoted_name = TakeComments(name_text, comment);
  // Dropping the first and last characters removes the name's quotation marks; a name text shorter
  // than 2 becomes an empty name.
  const JsonSharedText name = quoted_name.Size() < 2 ? JsonSharedText() : quoted_name.Sub(1, quoted_name.Size() - 2);
  JsonValueData* child = JsonValueData::CreateMember(name, value_text);
  child->SetComment(comment);
  parent.AppendChild(child);
}

void JsonParseElement(JsonValueData& parent, const JsonSharedText& element_text) {
  JsonSharedText comment;
  const JsonSharedText value = TakeComments(element_text, comment);
  // An element is created like a member with an empty name.
  JsonValueData* child = JsonValueData::CreateMember(JsonSharedText(), value);
  child->SetComment(comment);
  parent.AppendChild(child);
}

std::u16string JsonUnescape(std::u16string_view text) {
  std::u16string out;
  // Each escape decodes to no more units than it spans, so the output never outgrows this
  // reservation.
  out.reserve(text.size());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char16_t c = text[i++];
    if (c != u'\\') {
      out += c;
      continue;
    }
    // A backslash at the very end is dropped.
    if (i >= n) break;
    const char16_t e = text[i++];
    switch (e) {
      // The parse buffer holds U+0001 after the backslash of an escaped quotation mark, and it is
      // turned back into '"' here.
      case kJsonEscapedQuoteMark: out += u'"'; break;
      case u'b': out += u'\b'; break;
      case u'f': out += u'\f'; break;
      case u'n': out += u'\n'; break;
      case u'r': out += u'\r'; break;
      case u't': out += u'\t'; break;
      case u'v': out += u'\v'; break;
      case u'x':
        // A cut escape ends decoding, and the characters decoded so far are returned.
        if (i + 2 > n) return out;
        out += ReadDigits(text, i, 2, 16);
        i += 2;
        break;
      case u'u': {
        if (i + 4 > n) return out;
        const char16_t unit = ReadDigits(text, i, 4, 16);
        i += 4;
        if (!IsHighSurrogate(unit)) {
          out += unit;
        } else if (i + 6 <= n && text[i] == u'\\' && text[i + 1] == u'u' && IsLowSurrogate(ReadDigits(text, i + 2, 4, 16))) {
          out += unit;
          out += ReadDigits(text, i + 2, 4, 16);
          i += 6;
        }
        break;
      }
      default:
        if (e >= u'0' && e <= u'7') {
          if (i + 2 > n) return out;
          // The escape letter is the first of three octal digits: "\101" gives 1*64 + 0*8 + 1 =
          // 65.
          out += static_cast<char16_t>((e - u'0') * 64 + ReadDigits(text, i, 2, 8));
          i += 2;
        } else {
          out += e;  // "\", "/" and every other escaped character stand for themselves
        }
    }
  }
  return out;
}
