#pragma once
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "webservice/feeds/feed_answer.h"

// The texts of one commentary.
struct CommentaryTexts {
  std::u16string m_CompanyId;
  std::array<std::u16string, 3> m_Content;  // English, Traditional, Simplified
  std::u16string m_LastUpdate;              // formatted by FormatLastUpdate
};

// "YYYYMMDD?hhmmss" (one separator of any kind) as "DD/MM/YYYY hh:mm:ss";
// empty when the text is shorter than 15 characters. Nothing is checked to be a number.
std::u16string FormatLastUpdate(const std::u16string& raw);

// The commentary line on the top bar with the logo of the company that wrote
// it ("CommentLogo"), and the companies with their logos. The commentary
// worker refreshes the texts while the main thread draws them: the texts are
// read and written only under the banner's lock, and a new commentary
// replaces all of them at once. Everything else is main thread only.
class CommentaryBanner {
 public:
  struct CompanyItem {
    std::u16string m_CompanyId;
    std::array<std::string, 3> m_LogoUrls;  // below the base address, per language
    std::array<int, 3> m_LogoTextures{-1, -1, -1};
  };
  using CompanyPtr = std::shared_ptr<CompanyItem>;

  CommentaryBanner() = default;
  virtual ~CommentaryBanner() = default;

  // Reads the company answer into the company map (blocks while it fetches).
  void FetchCompanyInfo();
  // Downloads every company's three logos into textures.
  void DownloadLogos();
  // Reads the current commentary; a failed, unreadable or incomplete answer
  // leaves the texts as they were. This form builds the address now (main thread).
  void Update();
  // The worker's form: the address was copied on the main thread.
  void Update(const std::string& address, const TextFetch& fetch_text);
  // Puts the current company's logo in the banner's language on "CommentLogo"
  // and shows it, or hides the actor when there is none.
  void ShowLogo();

  // The current company's logo in the banner's language, -1 when there is none.
  int CurrentLogoTexture() const;
  // Copies of the commentary in the banner's language and of the last update.
  std::u16string CurrentContent() const;
  std::u16string LastUpdate() const;
  // Both, taken together so that a drawing never mixes two commentaries.
  struct Line {
    std::u16string m_LastUpdate;
    std::u16string m_Content;
  };
  Line CurrentLine() const;
  // Draws the last update and the commentary beside "TopBar3" in the fonts of
  // the application's language. The caller has set up overlay text drawing.
  void Draw(int application_language) const;

  // Readers of the two answers.
  void ParseCompanies(JsonValue& value);
  void ParseCompany(JsonValue& element);
  static void ParseCompanyLogos(CompanyItem& company, JsonValue& value);
  // The texts of a commentary answer; nothing unless it has a non-empty
  // "company_id", a non-empty "last_update" and a "content" in all three languages.
  static std::optional<CommentaryTexts> ParseCommentary(JsonValue& root);
  // Reads "english", "tchinese" and "schinese" into `content`; true when none is empty.
  static bool ParseContent(JsonValue& value, std::array<std::u16string, 3>& content);

  const std::map<std::u16string, CompanyPtr>& Companies() const { return m_Companies; }

  // The banner's own copy of the language (1, 2; any other value English); main thread.
  int m_Language = 0;

 private:
  mutable std::mutex m_Lock;
  CommentaryTexts m_Texts;
  std::map<std::u16string, CompanyPtr> m_Companies;
};
