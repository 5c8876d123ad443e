/*
 * Checks a validation copy, which has white space and comments removed, by recursive descent.
 * IsValidJsonText cuts the text at its first NUL, applies a length limit, strips it and calls
 * JsonValidate. The Validator's functions share one position, pos_: each starts where the last
 * stopped and leaves pos_ just past what it accepted. Document accepts only an array or object
 * that fills the whole copy. Literals match in any letter case, empty values may stand before
 * separators, and numbers may be hex or begin with a sign or point.
 */
#include "webservice/json_validate.h"

#include "webservice/json_strip.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsOctalDigit(char16_t c) { return c >= u'0' && c <= u'7'; }
bool IsHexDigit(char16_t c) { return IsDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
// Only A–Z are mapped, so letters in literals match in any case ("TRUE", "Null") and other
// characters are unchanged.
char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// One recursive-descent pass over a validation copy.
class Validator {
 public:
  explicit Validator(std::u16string_view text) : text_(text) {}

  bool Document() {
    if (At(0) == u'[') {
      pos_ = 1;
      // Requiring pos_ at the end rejects anything after the root.
      return ArrayBody(1) && pos_ == text_.size();
    }
    if (At(0) == u'{' && At(1) == u'}') return text_.size() == 2;
    // A non-empty object must open with a name; pos_ 2 is just past its quotation mark.
    if (At(0) == u'{' && At(1) == u'"') {
      pos_ = 2;
      return MemberList(1) && pos_ == text_.size();
    }
    return false;
  }

 private:
  // The character at `i`, or NUL past the end (a validation copy holds no NUL).
  char16_t At(size_t i) const { return i < text_.size() ? text_[i] : u'\0'; }
  bool AtEnd() const { return pos_ >= text_.size(); }

  bool Value(int depth) {
    if (AtEnd()) return false;
    const char16_t c = text_[pos_];
    switch (Lower(c)) {
      case u'"': ++pos_; return String();
      case u',':
      case u']':
      // The separator is left unread for the caller, so "[,]" holds two empty values and passes.
      case u'}': return true;  // an empty value
      case u't': return Literal(u"true");
      case u'f': return Literal(u"false");
      case u'n': return Literal(u"null");
      case u'[':
        if (depth + 1 > kJsonMaxDepth) return false;
        ++pos_;
        return ArrayBody(depth + 1);
      case u'{':
        if (depth + 1 > kJsonMaxDepth) return false;
        ++pos_;
        return Object(depth + 1);
      default: return Number();
    }
  }

  bool Literal(std::u16string_view word) {
    for (char16_t letter : word) {
      // Past the end At gives NUL, so a literal cut short fails.
      if (Lower(At(pos_)) != letter) return false;
      ++pos_;
    }
    return true;
  }

  // After the opening quotation mark.
  bool String() {
    for (;;) {
      if (AtEnd()) return false;
      const char16_t c = text_[pos_++];
      if (c == u'"') return true;
      // Escape leaves pos_ after the whole escape.
      if (c == u'\\' && !Escape()) return false;
    }
  }

  // After the backslash.
  bool Escape() {
    const char16_t c = At(pos_);
    if (c == u'"' || c == u'/' || c == u'\\' || c == u'b' || c == u'f' || c == u'n' || c == u'r' || c == u't') {
      ++pos_;
      return true;
    }
    // The first octal digit is the escape letter itself, three in all: "\101".
    if (IsOctalDigit(c)) return Digits(0, 3, IsOctalDigit);
    // Skip the letter, then require the digits: four hex digits for "u", two for "x".
    if (c == u'u') return Digits(1, 4, IsHexDigit);
    if (c == u'x') return Digits(1, 2, IsHexDigit);
    return false;
  }

  // `count` digits after `skip` characters.
  template <typename IsDigitOfBase>
  bool Digits(size_t skip, size_t count, IsDigitOfBase is_digit) {
    pos_ += skip;
    for (size_t i = 0; i < count; ++i, ++pos_) {
      if (!is_digit(At(pos_))) return false;
    }
    return true;
  }

  bool Number() {
    const char16_t first = text_[pos_];
    bool point = false;
    bool exponent = false;
    if (first == u'0') {
      const char16_t second = At(pos_ + 1);
      if (second == u'x') {
        pos_ += 2;
        while (IsHexDigit(At(pos_))) ++pos_;
        return true;
      }
      ++pos_;
      // A lone "0" ends the number here; "0.5", "05" and "0e1" go on into the loop.
      if (second != u'.' && !IsDigit(second) && second != u'e' && second != u'E') return true;
    } else if (first == u'+' || first == u'-' || first == u'.' || (first >= u'1' && first <= u'9')) {
      // A leading point counts as the number's point, so ".5.1" fails at the second one.
      point = first == u'.';
      ++pos_;
    } else {
      return false;
    }
    for (;;) {
      const char16_t c = At(pos_);
      if (IsDigit(c)) {
        ++pos_;
      } else if (c == u'.') {
        if (point || exponent) return false;
        point = true;
        ++pos_;
      } else if (c == u'e' || c == u'E') {
        const char16_t sign = At(pos_ + 1);
        // The exponent needs a sign or digit after it, and both characters are consumed: "1e+5"
        // leaves pos_ on "5". Any point after the exponent fails, as in "1e5.2".
        if (exponent || !(sign == u'+' || sign == u'-' || IsDigit(sign))) return false;
        exponent = true;
        pos_ += 2;
      } else {
        // Any other character ends the number, and the caller checks for a separator.
        return true;
      }
    }
  }

  // After "{".
  bool Object(int depth) {
    if (At(pos_) == u'}') {
      ++pos_;
      return true;
    }
    if (At(pos_) != u'"') return false;
    ++pos_;
    return MemberList(depth);
  }

  // After the opening quotation mark of the first name.
  bool MemberList(int depth) {
    for (;;) {
      // Each name is a full string followed at once by a colon.
      if (!String() || At(pos_) != u':') return false;
      ++pos_;
      if (!Value(depth)) return false;
      if (At(pos_) == u'}') {
        ++pos_;
        return true;
      }
      if (At(pos_) != u',') return false;
      // The character after the comma stands for the next name's quotation mark, whatever it is.
      pos_ += 2;
    }
  }

  // After "[".
  bool ArrayBody(int depth) {
    if (At(pos_) == u']') {
      ++pos_;
      return true;
    }
    for (;;) {
      if (!Value(depth)) return false;
      if (At(pos_) == u']') {
        ++pos_;
        return true;
      }
      // A comma as the copy's last character, as in "[1,", fails; before "]" it only adds an empty
      // value.
      if (At(pos_) != u',' || pos_ + 1 == text_.size()) return false;
      ++pos_;
    }
  }

  std::u16string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::u16string JsonStripWhiteSpace(std::u16string_view text) {
  return JsonStrip(text, JsonStripMode::kValidationCopy);
}

bool JsonValidate(std::u16string_view copy) { return Validator(copy).Document(); }

bool IsValidJsonText(std::u16string_view text) {
  // Only the part before the first NUL is the document; the zero fill of a
  // decrypted data set must not count against the limit.
  text = text.substr(0, text.find(u'\0'));
  // The limit applies to the text before stripping.
  if (text.size() > kJsonMaxValidatedLength) return false;
  return JsonValidate(JsonStripWhiteSpace(text));
}
