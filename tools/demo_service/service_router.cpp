/*
 * Maps each request path to an answer. The logon and the public pages are open, and every other
 * path first needs a token from the registry. Such a path then goes to a handler chosen by exact
 * path, to the data set store for data/NAME.json, or finally to the picture catalogue, which gives
 * 404 when nothing matches. The fault variant only chooses the form of an answer, not which
 * handler runs.
 */
#include "tools/demo_service/service_router.h"

#include "tools/demo_service/artwork.h"
#include "tools/demo_service/feed_documents.h"
#include "tools/demo_service/png_encoder.h"
#include "tools/demo_service/quote_document.h"
#include "tools/demo_service/text_encoding.h"
#include "tools/demo_service/toc_document.h"

namespace demo_service {
namespace {

constexpr char kJson[] = "application/json";
constexpr char kJsonUtf8[] = "application/json; charset=utf-8";
constexpr char kJsonUtf16[] = "application/json; charset=utf-16";
constexpr char kText[] = "text/plain";
constexpr char kHtml[] = "text/html; charset=utf-8";
constexpr char kPng[] = "image/png";
constexpr char kBinary[] = "application/octet-stream";

constexpr char kDataFolder[] = "data/";
constexpr char kJsonExtension[] = ".json";

// A missing parameter gives an empty string; with a repeated name, find returns one of its
// entries.
std::string Param(const QueryParams& query, const char* name) {
  const auto found = query.find(name);
  return found == query.end() ? std::string() : found->second;
}

// The size check comes first, so the offset text.size() - end.size() never wraps.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string Page(const std::string& title, const std::string& text) {
  return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h1>" + title +
         "</h1><p>" + text + "</p></body></html>\n";
}

Answer NotFound() { return MakeAnswer(404, kText, "Not Found"); }

// A UTF-8 JSON text sent as UTF-16LE after a byte-order mark.
Answer Utf16Json(const std::string& utf8) {
  return MakeAnswer(200, kJsonUtf16, Utf16LeBytes(Utf8ToUtf16(utf8), true));
}

}  // namespace

Answer MakeAnswer(int status, std::string contentType, std::string body) {
  return {status, std::move(contentType), std::make_shared<const std::string>(std::move(body))};
}

ServiceRouter::ServiceRouter(const ServiceConfig& config, const SampleMarket& market, std::string publicBase)
    : m_Account(config.account),
      m_Market(market),
      m_PublicBase(std::move(publicBase)),
      m_DataSets(market, config.contentKey),
      m_Pictures(market),
      m_CommentaryRotation(config.commentarySeconds) {
  // Pages are built once here. IsPublicPagePath decides which paths skip the token, and PublicPage
  // gives 404 for such a path that is absent from this map.
  m_PublicPages[UpdatePagePath()] =
      Page("Kavlen-qx " + std::string(kNewerVersion), "The demo service has no installer; this page stands in for one.");
  for (Language language : kAllLanguages) {
    m_PublicPages[WatchLinkPagePath(language)] =
        Page("Kavlen-qx watch page link", std::string("Language: ") + LanguageTag(language));
  }
}

Answer ServiceRouter::Route(const std::string& path, const QueryParams& query, const AnswerVariant& variant) {
  // Logon and public pages come before RejectToken, since a client holds no token until it has
  // logged on.
  if (path == "service/GenLogonToken") return Logon(query, variant.refuseLogon);
  if (IsPublicPagePath(path)) return PublicPage(path);
  if (auto rejected = RejectToken(query)) return *rejected;

  if (path == "tmpjson/getWindowVersion.json") return MakeAnswer(200, kJson, VersionRecord(variant.version, m_PublicBase));
  // The table of contents lies under data/ and ends in .json, so it must match before the data set
  // rule below.
  if (path == "data/toc_win_e.json") return MakeAnswer(200, kJson, TableOfContents(m_Market));
  if (path == "service/StockQuote") return Quote(query, variant.quoteForm);
  if (path == "proxy/StockChart.jsp") return Chart(query);
  const FeedForm form = variant.feedForm;
  if (path == "tmpjson/getAdBox.json") return MakeAnswer(200, kJson, AdBoxAnswer(form));
  if (path == "tmpjson/getCommentary.json") {
    return MakeAnswer(200, kJsonUtf8, CommentaryAnswer(m_CommentaryRotation.Turn(), form));
  }
  if (path == "tmpjson/getCompanyInfo.json") return Utf16Json(CompanyInfoAnswer(form));
  if (path == "tmpjson/getWatchBanner.json") return Utf16Json(WatchBannerAnswer(m_PublicBase, form));
  if (path.compare(0, sizeof kDataFolder - 1, kDataFolder) == 0 && EndsWith(path, kJsonExtension)) {
    return DataSet(path, variant.plainDataSet);
  }
  return Picture(path);
}

Answer ServiceRouter::Logon(const QueryParams& query, bool refuse) {
  // refuse forces a refusal even for the right account, and a refusal still has status 200, with
  // the refusal only in the body.
  const bool accepted = !refuse && Param(query, "username") == m_Account.username &&
                        Param(query, "password") == m_Account.password &&
                        Param(query, "company") == m_Account.company;
  return MakeAnswer(200, kJson, accepted ? LogonAccepted(m_Tokens.Issue()) : LogonRefused());
}

std::optional<Answer> ServiceRouter::RejectToken(const QueryParams& query) const {
  const std::string token = Param(query, "token");
  // Missing and unknown tokens get distinct 401 texts.
  if (token.empty()) return MakeAnswer(401, kText, "No logon token found");
  if (!m_Tokens.IsIssued(token)) return MakeAnswer(401, kText, "invalid logon token");
  return std::nullopt;
}

Answer ServiceRouter::DataSet(const std::string& path, bool plain) {
  // Strips the 5-character folder and the 5-character extension, so "data/banking.json" gives
  // "banking".
  const std::string name =
      path.substr(sizeof kDataFolder - 1, path.size() - (sizeof kDataFolder - 1) - (sizeof kJsonExtension - 1));
  const auto bodies = m_DataSets.Find(name);
  if (!bodies) return NotFound();
  // plain picks the JSON body as application/json; otherwise the encrypted bytes go as
  // application/octet-stream.
  return plain ? Answer{200, kJson, bodies->plainJson} : Answer{200, kBinary, bodies->encrypted};
}

Answer ServiceRouter::Quote(const QueryParams& query, QuoteForm form) const {
  // An unknown or missing code is passed on to QuoteFormAnswer as null rather than answered with
  // 404.
  return MakeAnswer(200, kJson, QuoteFormAnswer(form, m_Market.FindStock(Param(query, "code"))));
}

Answer ServiceRouter::Chart(const QueryParams& query) const {
  const StockRecord* stock = m_Market.FindStock(Param(query, "code"));
  if (!stock) return NotFound();
  // Unlike a quote, an unknown code gives 404. The chart is painted from the stock and the market
  // seed and encoded as PNG on each request.
  return MakeAnswer(200, kPng, EncodePng(PaintStockChart(*stock, m_Market.Seed())));
}

Answer ServiceRouter::Picture(const std::string& path) {
  // Every path that no earlier rule took ends here, so an unknown path gives 404 only after its
  // token has passed.
  const auto png = m_Pictures.Find(path);
  if (!png) return NotFound();
  return {200, kPng, png};
}

Answer ServiceRouter::PublicPage(const std::string& path) const {
  const auto page = m_PublicPages.find(path);
  if (page == m_PublicPages.end()) return NotFound();
  return MakeAnswer(200, kHtml, page->second);
}

}  // namespace demo_service
