/*
 * Drives the commentary line on the top bar and its company logo: FetchCompanyInfo reads each
 * company's logo addresses, DownloadLogos turns them into textures, and Update fetches the
 * commentary answer and moves it into m_Texts under m_Lock. Readers copy m_Texts under the same
 * lock, so Update can run on another thread while Draw and ShowLogo run; the request and the parse
 * happen before the lock is taken. The current company id picks the logo, and the language picks
 * the content text.
 */
#include "webservice/feeds/commentary_banner.h"

#include "engine/actor.h"
#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/geometry_component.h"
#include "engine/transform_component.h"
#include "platform/unicode.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/request_address.h"
#include "webservice/texture_download.h"

namespace {

constexpr char kLogoActor[] = "CommentLogo";
constexpr char kTopBarActor[] = "TopBar3";
constexpr int kWhite = static_cast<int>(0xFFFFFFFFu);
// Font slots of the last update (12 pt bold) and the commentary (16 pt bold).
constexpr int kLastUpdateFontSlot = 1;
constexpr int kContentFontSlot = 5;

void ReleaseLogos(CommentaryBanner::CompanyItem& company) {
  for (int& texture : company.m_LogoTextures) ReplaceTexture(texture, -1);
}

template <typename Text>
void DrawLine(const Text& last_update, const Text& content, float x, float y, int language) {
  // The last update is drawn 4 units left of the content, both 0.15 below the top bar's position.
  DrawText(CTextContext::Shared(), last_update, x - 8.5f, y - 0.15f, 0, kWhite, FontId(kLastUpdateFontSlot, language));
  DrawText(CTextContext::Shared(), content, x - 4.5f, y - 0.15f, 0, kWhite, FontId(kContentFontSlot, language));
}

}  // namespace

// Reorders a raw stamp of the form YYYYMMDD?hhmmss (the ninth unit is skipped) into DD/MM/YYYY
// hh:mm:ss; fewer than 15 units give an empty text.
std::u16string FormatLastUpdate(const std::u16string& raw) {
  if (raw.size() < 15) return std::u16string();
  return raw.substr(6, 2) + u"/" + raw.substr(4, 2) + u"/" + raw.substr(0, 4) + u" " + raw.substr(9, 2) + u":" +
         raw.substr(11, 2) + u":" + raw.substr(13, 2);
}

void CommentaryBanner::FetchCompanyInfo() {
  ReadServiceDocument(Constants::PATH_COMPANY_INFO, [this](JsonValue& root) {
    ForEachChild(root, [this](JsonValue& member) {
      if (member.GetName() == u"companies") ParseCompanies(member);
    });
  });
}

void CommentaryBanner::ParseCompanies(JsonValue& value) {
  if (value.GetType() != JSON_ARRAY && value.GetType() != JSON_OBJECT) return;
  JsonValue elements = value.AsArray();
  ForEachChild(elements, [this](JsonValue& element) { ParseCompany(element); });
}

void CommentaryBanner::ParseCompany(JsonValue& element) {
  std::u16string id;
  ForEachChild(element, [&](JsonValue& member) {
    if (member.GetName() != u"company_id") return;
    id = member.AsString();
    // Each company_id replaces any item under that id, releasing its logo textures first; with
    // several, the logos go to the last id.
    CompanyPtr& slot = m_Companies[id];
    if (slot) ReleaseLogos(*slot);
    slot = std::make_shared<CompanyItem>();
    slot->m_CompanyId = id;
  });
  // A second pass, so that Comment_logo is read whether it comes before or after company_id in the
  // element.
  const auto company = m_Companies.find(id);
  if (company == m_Companies.end()) return;
  ForEachChild(element, [&](JsonValue& member) {
    if (member.GetName() == u"Comment_logo") ParseCompanyLogos(*company->second, member);
  });
}

void CommentaryBanner::ParseCompanyLogos(CompanyItem& company, JsonValue& value) {
  ReadLanguageStrings(company.m_LogoUrls[0], company.m_LogoUrls[1], company.m_LogoUrls[2], value);
}

void CommentaryBanner::DownloadLogos() {
  for (auto& [id, company] : m_Companies) {
    for (int language = 0; language < 3; ++language) {
      const std::string& url = company->m_LogoUrls[language];
      unsigned int texture = 0;
      // An empty address or a failed download keeps the logo's previous texture.
      if (!url.empty() && DownloadTexture(url, texture)) {
        ReplaceTexture(company->m_LogoTextures[language], static_cast<int>(texture));
      }
    }
  }
}

void CommentaryBanner::Update() { Update(DocumentAddress(Constants::PATH_COMMENTARY), HttpGetUtf8); }

void CommentaryBanner::Update(const std::string& address, const TextFetch& fetch_text) {
  std::optional<CommentaryTexts> texts;
  ReadFeedAnswer(fetch_text(address), [&texts](JsonValue& root) { texts = ParseCommentary(root); });
  // A failed answer or an incomplete commentary keeps the text shown before.
  if (!texts) return;
  // The lock covers only the move, not the request or the parse.
  const std::lock_guard<std::mutex> lock(m_Lock);
  m_Texts = std::move(*texts);
}

std::optional<CommentaryTexts> CommentaryBanner::ParseCommentary(JsonValue& root) {
  if (root.GetType() != JSON_OBJECT && root.GetType() != JSON_ARRAY) return std::nullopt;
  CommentaryTexts texts;
  std::u16string raw_last_update;
  bool content_complete = false;
  ForEachChild(root, [&](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"company_id") texts.m_CompanyId = member.AsString();
    if (name == u"last_update") {
      raw_last_update = member.AsString();
      texts.m_LastUpdate = FormatLastUpdate(raw_last_update);
    }
    if (name == u"content") content_complete = ParseContent(member, texts.m_Content);
  });
  // Accepted only with all three content languages, a company id and a non-empty raw stamp; a
  // stamp too short to format still passes, with an empty m_LastUpdate.
  if (!content_complete || texts.m_CompanyId.empty() || raw_last_update.empty()) return std::nullopt;
  return texts;
}

bool CommentaryBanner::ParseContent(JsonValue& value, std::array<std::u16string, 3>& content) {
  // Cleared first, so languages missing from this answer do not carry over from an earlier one.
  content = {};
  ForEachChild(value, [&content](JsonValue& member) {
    const std::u16string name = member.GetName();
    if (name == u"english") content[0] = member.AsString();
    if (name == u"tchinese") content[1] = member.AsString();
    if (name == u"schinese") content[2] = member.AsString();
  });
  return !content[0].empty() && !content[1].empty() && !content[2].empty();
}

int CommentaryBanner::CurrentLogoTexture() const {
  std::u16string id;
  {
    // Only the id is copied under the lock; the company lookup runs after the lock is released.
    const std::lock_guard<std::mutex> lock(m_Lock);
    id = m_Texts.m_CompanyId;
  }
  const auto company = m_Companies.find(id);
  if (company == m_Companies.end()) return -1;
  return company->second->m_LogoTextures[FeedLanguageIndex(m_Language)];
}

std::u16string CommentaryBanner::CurrentContent() const { return CurrentLine().m_Content; }

std::u16string CommentaryBanner::LastUpdate() const {
  const std::lock_guard<std::mutex> lock(m_Lock);
  return m_Texts.m_LastUpdate;
}

CommentaryBanner::Line CommentaryBanner::CurrentLine() const {
  const std::lock_guard<std::mutex> lock(m_Lock);
  return Line{m_Texts.m_LastUpdate, m_Texts.m_Content[FeedLanguageIndex(m_Language)]};
}

void CommentaryBanner::ShowLogo() {
  const ActorPtr actor = FindActor(kLogoActor);
  const int texture = CurrentLogoTexture();
  // No logo for the current company and language hides the actor.
  if (texture == -1) {
    actor->DisableAllComponents();
    return;
  }
  actor->EnableAllComponents();
  actor->GetComponentAs<CGeometryComponent>(COMPONENT_GEOMETRY)->SetTexture(std::string(Constants::SUBMESH_DEFAULT),
                                                                            texture);
}

void CommentaryBanner::Draw(int application_language) const {
  const Line line = CurrentLine();
  const ActorPtr top_bar = FindActor(kTopBarActor);
  const float x = top_bar->GetTransform()->GetX();
  const float y = top_bar->GetTransform()->GetY();
  // English is drawn as narrowed bytes with font language 0, Traditional and Simplified Chinese as
  // UTF-16 texts, and any other language draws nothing.
  if (application_language == 0) {
    DrawLine(platform::NarrowLowBytes(line.m_LastUpdate), platform::NarrowLowBytes(line.m_Content), x, y, 0);
  } else if (application_language == 1 || application_language == 2) {
    DrawLine(line.m_LastUpdate, line.m_Content, x, y, application_language);
  }
}
