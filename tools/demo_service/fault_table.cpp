/*
 * Keeps the switched-on fault modes by path pattern and decides which one applies to a request.
 * Set checks that a mode tied to particular paths targets one of them, then stores the fault under
 * the mutex. Take picks the best matching pattern and counts down its remaining uses, erasing it
 * when the count reaches zero. The free functions map modes to and from their control names,
 * classify modes by how they change an answer, size oversized bodies, and describe a fault for
 * listings and the log.
 */
#include "tools/demo_service/fault_table.h"

#include "tools/demo_service/asset_paths.h"

namespace demo_service {
namespace {

struct ModeName {
  FaultMode mode;
  const char* name;
};

// One table serves lookups in both directions; a mode absent from it cannot be named on the
// control address and prints as "?".
constexpr ModeName kModeNames[] = {
    {FaultMode::NotFound, "404"},
    {FaultMode::ServerError, "500"},
    {FaultMode::EmptyBody, "empty"},
    {FaultMode::ProxyNotRetrieved, "proxy-not-retrieved"},
    {FaultMode::ProxyConnectionRefused, "proxy-refused"},
    {FaultMode::ProxyTryAgain, "proxy-try-again"},
    {FaultMode::Garbage, "garbage"},
    {FaultMode::PlainDataSet, "plain"},
    {FaultMode::Delay, "delay"},
    {FaultMode::Trickle, "trickle"},
    {FaultMode::CutBody, "cut"},
    {FaultMode::Oversized, "oversized"},
    {FaultMode::OfferUpdate, "offer-update"},
    {FaultMode::ForceUpdate, "force-update"},
    {FaultMode::RefuseLogon, "refuse-logon"},
    {FaultMode::MissingLanguage, "missing-language"},
    {FaultMode::BadTime, "bad-time"},
    {FaultMode::Accented, "accented"},
    {FaultMode::EmptyLink, "empty-link"},
    {FaultMode::Document, "document"},
    {FaultMode::QuoteNumbers, "quote-numbers"},
    {FaultMode::QuoteBlanks, "quote-blanks"},
    {FaultMode::QuoteSeveralStocks, "quote-several"},
    {FaultMode::QuoteNoTime, "quote-no-time"},
    {FaultMode::QuoteMissingField, "quote-missing-field"},
    {FaultMode::QuoteProxyText, "quote-proxy-text"},
    {FaultMode::QuoteInvalidJson, "quote-invalid-json"},
};

constexpr char kVersionPath[] = "tmpjson/getWindowVersion.json";
constexpr char kLogonPath[] = "service/GenLogonToken";
constexpr char kDataFolder[] = "data/";
constexpr char kTocPath[] = "data/toc_win_e.json";
constexpr char kFeedFolder[] = "tmpjson/";
constexpr char kCommentaryPath[] = "tmpjson/getCommentary.json";
constexpr char kWatchBannerPath[] = "tmpjson/getWatchBanner.json";
constexpr char kQuotePath[] = "service/StockQuote";
constexpr std::size_t kMiB = 1024 * 1024;

bool IsPrefixPattern(const std::string& pattern) { return !pattern.empty() && pattern.back() == '*'; }

bool Matches(const std::string& pattern, const std::string& path) {
  if (!IsPrefixPattern(pattern)) return pattern == path;
  return path.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
}

bool IsDataSetPattern(const std::string& pattern) {
  return pattern.compare(0, sizeof kDataFolder - 1, kDataFolder) == 0 && pattern != kTocPath;
}

}  // namespace

std::optional<FaultMode> FaultModeFromName(std::string_view name) {
  for (const ModeName& entry : kModeNames) {
    if (name == entry.name) return entry.mode;
  }
  return std::nullopt;
}

const char* FaultModeName(FaultMode mode) {
  for (const ModeName& entry : kModeNames) {
    if (entry.mode == mode) return entry.name;
  }
  return "?";
}

// These modes produce an answer of their own; every other mode alters, delays or pads the regular
// answer.
bool ReplacesAnswer(FaultMode mode) {
  switch (mode) {
    case FaultMode::NotFound:
    case FaultMode::ServerError:
    case FaultMode::EmptyBody:
    case FaultMode::ProxyNotRetrieved:
    case FaultMode::ProxyConnectionRefused:
    case FaultMode::ProxyTryAgain:
    case FaultMode::Garbage:
    case FaultMode::Document:
      return true;
    default:
      return false;
  }
}

bool HoldsAnswer(FaultMode mode) { return mode == FaultMode::Delay || mode == FaultMode::Trickle; }

std::size_t OversizedBodyBytes(const Fault& fault, const std::string& path) {
  if (fault.bytes > 0) return fault.bytes;
  // Without an explicit size, a path under data/ other than the table of contents gets 129 MiB =
  // 135266304 bytes, and any other path gets 17 MiB = 17825792 bytes.
  return (IsDataSetPattern(path) ? 128 : 16) * kMiB + kMiB;
}

std::string DescribeFault(const Fault& fault) {
  std::string text = FaultModeName(fault.mode);
  if (HoldsAnswer(fault.mode)) text += " seconds=" + std::to_string(fault.seconds);
  if (fault.mode == FaultMode::Oversized && fault.bytes > 0) text += " bytes=" + std::to_string(fault.bytes);
  // A negative count is left out of the description.
  if (fault.remaining >= 0) text += " times=" + std::to_string(fault.remaining);
  return text;
}

std::string FaultTable::Set(const std::string& pattern, const Fault& fault) {
  if (pattern.empty()) return "a fault needs a path";
  switch (fault.mode) {
    case FaultMode::PlainDataSet:
      if (!IsDataSetPattern(pattern)) return "plain applies to data sets (data/<name>.json) only";
      break;
    case FaultMode::OfferUpdate:
    case FaultMode::ForceUpdate:
      if (pattern != kVersionPath) return std::string(FaultModeName(fault.mode)) + " applies to " + kVersionPath + " only";
      break;
    case FaultMode::RefuseLogon:
      if (pattern != kLogonPath) return std::string("refuse-logon applies to ") + kLogonPath + " only";
      break;
    case FaultMode::MissingLanguage:
      // Any pattern starting with "tmpjson/" passes, prefix patterns included.
      if (pattern.compare(0, sizeof kFeedFolder - 1, kFeedFolder) != 0) {
        return std::string("missing-language applies to the feeds (") + kFeedFolder + "...) only";
      }
      break;
    case FaultMode::BadTime:
    case FaultMode::Accented:
      if (pattern != kCommentaryPath) {
        return std::string(FaultModeName(fault.mode)) + " applies to " + kCommentaryPath + " only";
      }
      break;
    case FaultMode::QuoteNumbers:
    case FaultMode::QuoteBlanks:
    case FaultMode::QuoteSeveralStocks:
    case FaultMode::QuoteNoTime:
    case FaultMode::QuoteMissingField:
    case FaultMode::QuoteProxyText:
    case FaultMode::QuoteInvalidJson:
      if (pattern != kQuotePath) return std::string(FaultModeName(fault.mode)) + " applies to " + kQuotePath + " only";
      break;
    case FaultMode::EmptyLink:
      if (pattern != kWatchBannerPath) return std::string("empty-link applies to ") + kWatchBannerPath + " only";
      break;
    default:
      break;
  }
  std::lock_guard<std::mutex> lock(m_Mutex);
  // Assignment replaces any fault already set for this pattern, count included.
  m_Faults[pattern] = fault;
  return {};
}

void FaultTable::ClearAll() {
  std::lock_guard<std::mutex> lock(m_Mutex);
  m_Faults.clear();
}

bool FaultTable::Clear(const std::string& pattern) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  return m_Faults.erase(pattern) > 0;
}

std::optional<Fault> FaultTable::Take(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_Mutex);
  auto best = m_Faults.end();
  for (auto entry = m_Faults.begin(); entry != m_Faults.end(); ++entry) {
    if (!Matches(entry->first, path)) continue;
    if (!IsPrefixPattern(entry->first)) {
      best = entry;
      break;
    }
    if (best == m_Faults.end() || entry->first.size() > best->first.size()) best = entry;
  }
  if (best == m_Faults.end()) return std::nullopt;
  // The copy is taken before the count changes. A count of 2 lets two requests take the fault,
  // with the second one erasing the entry; a count of zero or below is never decremented.
  Fault fault = best->second;
  if (best->second.remaining > 0 && --best->second.remaining == 0) m_Faults.erase(best);
  return fault;
}

std::string FaultTable::Listing() const {
  std::lock_guard<std::mutex> lock(m_Mutex);
  std::string text;
  for (const auto& [pattern, fault] : m_Faults) text += pattern + " " + DescribeFault(fault) + "\n";
  return text;
}

// When StripApiRoot succeeds, its result is used as is. Otherwise only one leading slash is
// dropped, so "//x" becomes "/x".
std::string NormaliseFaultPattern(std::string_view pattern) {
  std::string stripped;
  if (StripApiRoot(pattern, stripped)) return stripped;
  if (!pattern.empty() && pattern.front() == '/') pattern.remove_prefix(1);
  return std::string(pattern);
}

}  // namespace demo_service
