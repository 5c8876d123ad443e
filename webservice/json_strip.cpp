#include "webservice/json_strip.h"

#include <algorithm>

namespace {

// What a character outside a string does to the copy.
enum class Action : unsigned char { kCopy, kDrop, kString, kHashComment, kSlash, kStop };

// Printable ASCII is copied, blanks dropped; control characters (NUL, which
// ends the text, among them) and everything above U+007E stop the copy.
constexpr Action ActionOf(char16_t c) {
  if (c == u' ' || c == u'\t' || c == u'\r' || c == u'\n') return Action::kDrop;
  if (c == u'"') return Action::kString;
  if (c == u'#') return Action::kHashComment;
  if (c == u'/') return Action::kSlash;
  if (c > u' ' && c <= 0x7E) return Action::kCopy;
  return Action::kStop;
}

struct ActionTable {
  Action actions[128];
  constexpr ActionTable() : actions() {
    for (char16_t c = 0; c < 128; ++c) actions[c] = ActionOf(c);
  }
  Action operator()(char16_t c) const { return c < 128 ? actions[c] : Action::kStop; }
};
constexpr ActionTable kActions;

// The end of a line comment: its line feed, or the end of the text (a NUL ends it too).
const char16_t* LineEnd(const char16_t* from, const char16_t* end) {
  return std::find_if(from, end, [](char16_t c) { return c == u'\n' || c == u'\0'; });
}

// The "*/" that closes a block comment, or nullptr when the text ends first.
const char16_t* BlockEnd(const char16_t* from, const char16_t* end) {
  for (const char16_t* p = from; p + 1 < end && *p != u'\0'; ++p) {
    if (p[0] == u'*' && p[1] == u'/') return p;
  }
  return nullptr;
}

}  // namespace

std::u16string JsonStrip(std::u16string_view text, JsonStripMode mode) {
  const bool parse_buffer = mode == JsonStripMode::kParseBuffer;
  // A line comment that reaches the end gains a closing "#": one more character at most.
  std::u16string out(text.size() + 1, u'\0');
  char16_t* write = out.data();
  const char16_t* read = text.data();
  const char16_t* const end = read + text.size();
  const auto write_comment = [&](const char16_t* from, const char16_t* to) {
    if (!parse_buffer) return;
    *write++ = u'#';
    write = std::copy(from, to, write);
    *write++ = u'#';
  };

  while (read < end) {
    const char16_t c = *read;
    switch (kActions(c)) {
      case Action::kCopy:
        *write++ = c;
        ++read;
        continue;
      case Action::kDrop:
        ++read;
        continue;
      case Action::kString:
        *write++ = *read++;
        for (;;) {
          if (read == end || *read == u'\0') goto done;
          const char16_t s = *read++;
          *write++ = s;
          if (s == u'"') break;
          if (s == u'\\') {
            if (read == end || *read == u'\0') goto done;
            const char16_t escaped = *read++;
            *write++ = parse_buffer && escaped == u'"' ? kJsonEscapedQuoteMark : escaped;
          }
        }
        continue;
      case Action::kSlash:
        if (read + 1 < end && read[1] == u'*') {
          const char16_t* const close = BlockEnd(read + 2, end);
          write_comment(read + 2, close != nullptr ? close : std::find(read + 2, end, u'\0'));
          if (close == nullptr) goto done;
          read = close + 2;
          continue;
        }
        if (read + 1 >= end || read[1] != u'/') goto done;  // a "/" that starts no comment
        [[fallthrough]];
      case Action::kHashComment: {
        const char16_t* const start = read + (c == u'#' ? 1 : 2);
        const char16_t* const line_end = LineEnd(start, end);
        write_comment(start, line_end);
        if (line_end == end || *line_end == u'\0') goto done;
        read = line_end + 1;
        continue;
      }
      case Action::kStop:
        goto done;
    }
  }
done:
  out.resize(static_cast<size_t>(write - out.data()));
  return out;
}
