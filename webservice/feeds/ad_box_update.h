#pragma once
#include <array>
#include <string>

#include "webservice/feeds/feed_answer.h"
#include "webservice/request_address.h"

// The ad-box worker's record: a fresh ad-box answer and the bytes of the six
// pictures it names. The worker fills it; the main thread reads it only while
// no worker runs, and turns the bytes into textures.
class AdBoxUpdate {
 public:
  AdBoxUpdate() = default;
  virtual ~AdBoxUpdate() = default;

  // The worker's whole job: empties the record, reads the ad-box answer and
  // downloads the pictures it names (an empty address is not requested).
  void Run(const ServiceAccess& access, const TextFetch& fetch_text, const BytesFetch& fetch_bytes);
  // Empties the six addresses and the six buffers.
  void Reset();
  // Reads the answer at the address into the six addresses; a failed answer leaves them empty.
  void Fetch(const std::string& address, const TextFetch& fetch_text);
  // Reads an answer's "small_ad_url" and "full_ad_url"; always true.
  bool ParseReply(JsonValue& root);

  // Whether the last Fetch read an answer; a failed one is not taken over.
  bool AnswerRead() const { return m_AnswerRead; }
  // A copy of the address of a language (1, 2; any other value English).
  std::string GetSmallAdUrl(int language) const;
  std::string GetFullAdUrl(int language) const;
  // Whether the full picture of a language arrived.
  bool HasFullAdBytes(int language) const;
  // A new texture from the bytes of a language into `texture`; false when
  // there are none or they are no picture. Main thread; the bytes stay.
  bool BuildSmallAdTexture(int language, int& texture) const;
  bool BuildFullAdTexture(int language, int& texture) const;

 private:
  // Addresses and buffers: small English, Traditional, Simplified, then full.
  static constexpr int kFullOffset = 3;
  static bool BuildTexture(const std::string& bytes, int& texture);

  std::array<std::string, 6> m_Urls;
  std::array<std::string, 6> m_Bytes;
  bool m_AnswerRead = false;
};
