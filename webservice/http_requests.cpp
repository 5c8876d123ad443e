/*
 * GET helpers that turn service answers into text. Each goes through platform::HttpGet with
 * document or data-set limits, and a failed answer gives an empty text. TextRequest decodes a body
 * as UTF-8 when it is valid UTF-8, else as Latin-1. The other helpers add byte-order-mark
 * handling, white-space stripping, cutting after the last brace, decryption and table-of-contents
 * normalisation.
 */
#include "webservice/http_requests.h"

#include <optional>
#include <utility>

#include "platform/http_client.h"
#include "platform/unicode.h"
#include "webservice/constants.h"
#include "webservice/content_decryption.h"

namespace {

std::u16string DecodeText(const std::string& body) {
  return platform::IsValidUtf8(body) ? platform::Utf8ToUtf16(body) : platform::WidenBytes(body);
}

std::u16string TextRequest(const std::string& address, const platform::HttpLimits& limits = platform::kDocumentLimits) {
  const platform::HttpAnswer answer = platform::HttpGet(address, limits);
  return answer.ok ? DecodeText(answer.body) : std::u16string();
}

bool IsWhiteSpace(char16_t c) { return (c >= 0x09 && c <= 0x0D) || c == u' '; }

}  // namespace

bool IsFailedAnswer(const std::u16string& text) {
  for (std::u16string_view proxy_text :
       {Constants::TXT_PROXY_URL_NOT_RETRIEVED, Constants::TXT_PROXY_CONNECTION_REFUSED, Constants::TXT_PROXY_TRY_AGAIN}) {
    // A proxy text found anywhere in the body fails the answer, not only a body that equals it.
    if (text.find(proxy_text) != std::u16string::npos) return true;
  }
  return text.empty();
}

std::u16string HttpGetString(const std::string& address) { return TextRequest(address); }

std::u16string HttpGetUtf8(const std::string& address) {
  // The body is requested twice; this first text is returned only when the second body decodes to
  // nothing.
  const std::u16string text = TextRequest(address);
  const platform::HttpAnswer answer = platform::HttpGet(address);
  if (!answer.ok) return std::u16string();
  std::u16string decoded = platform::Utf8ToUtf16(answer.body);
  if (decoded.empty()) return text;
  const size_t last_brace = decoded.rfind(u'}');
  // Anything after the last brace is cut, so "{...}" followed by a line end ends at "}"; a body
  // without a brace is kept whole.
  if (last_brace != std::u16string::npos) decoded.erase(last_brace + 1);
  return decoded;
}

std::u16string HttpGetText(const std::string& address) {
  const platform::HttpAnswer answer = platform::HttpGet(address);
  if (!answer.ok) return std::u16string();
  const std::string& body = answer.body;
  // Without the bytes FF FE at the start, the body is fetched again as an ordinary text request.
  if (body.size() < 2 || static_cast<unsigned char>(body[0]) != 0xFF || static_cast<unsigned char>(body[1]) != 0xFE) {
    return TextRequest(address);
  }
  // Reading starts at byte 2, past the byte-order mark.
  return platform::Utf16LeBytesToText(body, 2);
}

TrimmedText HttpGetTrimmed(const std::string& address) {
  TrimmedText result;
  result.raw = TextRequest(address);
  result.stripped.reserve(result.raw.size());
  for (char16_t c : result.raw) {
    if (!IsWhiteSpace(c)) result.stripped += c;
  }
  // The copy must be longer than two units, so a body of only the mark keeps it.
  if (result.stripped.size() > 2 && result.stripped[0] == 0x00FF && result.stripped[1] == 0x00FE) {
    result.stripped.erase(0, 2);
    result.raw = result.stripped;
  }
  return result;
}

std::u16string DownloadWebContentEnc(const std::string& address, bool* found_valid) {
  const platform::HttpAnswer answer = platform::HttpGet(address, platform::kDataSetLimits);
  // A failed request hands empty bytes to the decryption.
  std::optional<std::u16string> document = DecryptValidDocument(answer.ok ? answer.body : std::string(), ContentKey());
  if (found_valid) *found_valid = document.has_value();
  if (document) return std::move(*document);
  std::u16string text = TextRequest(address, platform::kDataSetLimits);
  // Without a NUL, find gives npos and substr keeps the whole text.
  return text.substr(0, text.find(u'\0'));
}

std::u16string NormaliseTocText(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // For "a  b" the blank at index 1 is kept (a blank follows it) and the one at index 2 is
    // dropped (a "b" follows it), giving "a b".
    if (c == u' ' && i + 1 < text.size() && text[i + 1] != u' ') continue;
    out += (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
  }
  return out;
}
