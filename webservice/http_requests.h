#pragma once
#include <string>

// The web service's GET requests. Each call blocks until its answer is
// complete, uses a client of its own, never throws and reports a failed
// request only through its result: an HTTP status of 400 or above, a broken
// or stalled transfer or an oversized body give an empty text. A text
// request's body is read as UTF-8 when it is valid UTF-8, else as Latin-1.
// Safe on any thread after platform::HttpGlobalInit.

// The failed-answer rule: a text answer has failed when it is empty or holds
// one of the proxy error texts (exact, case-sensitive). Failed answers are not parsed.
bool IsFailedAnswer(const std::u16string& text);

// The body as text (one request).
std::u16string HttpGetString(const std::string& address);
// The body decoded from UTF-8 (ill-formed sequences become U+FFFD) and cut
// after its last "}"; a text request first, then a byte request.
std::u16string HttpGetUtf8(const std::string& address);
// The body read as UTF-16LE up to its first zero unit when it begins with
// the byte-order mark FF FE; otherwise the body of a second, text request.
std::u16string HttpGetText(const std::string& address);

struct TrimmedText {
  std::u16string raw;       // the body as it came
  std::u16string stripped;  // without tab, line feed, vertical tab, form feed, carriage return and blank
};
// The body as text, and a copy without white space (one request). A copy that
// begins with U+00FF U+00FE (a byte-order mark read as Latin-1) loses them, and
// the raw text becomes that copy too.
TrimmedText HttpGetTrimmed(const std::string& address);

// A data set: its bytes decrypted with the content key when either reading
// of them gives a valid JSON document (DecryptValidDocument, one request);
// otherwise the body of a second, text request of the same address, not
// validated here. The text ends at its first NUL. `found_valid`, when given,
// tells whether the text is the decrypted one, already found valid, so that
// a loader need not run IsValidJsonText over megabytes a second time.
std::u16string DownloadWebContentEnc(const std::string& address, bool* found_valid = nullptr);

// For the table-of-contents reader: a blank directly followed by a character
// other than a blank is erased (so a run of n blanks keeps n - 1, and blanks at
// the end stay), then A to Z are lower-cased.
std::u16string NormaliseTocText(const std::u16string& text);
