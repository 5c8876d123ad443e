/*
 * Builds the feed answers (ad box, commentary, company information and watch banner) as JSON from
 * fixed tables, in the form a FeedForm selects. Every per-language member goes through
 * PerLanguageMember, which writes all three languages except under MissingLanguage. The other
 * forms change single fields in the answer that owns them, and each builder uses its own charset
 * and line ending.
 */
#include "tools/demo_service/feed_documents.h"

#include "tools/demo_service/asset_paths.h"
#include "tools/demo_service/json_writer.h"

namespace demo_service {
namespace {

struct Commentary {
  const char* companyId;
  const char* lastUpdate;  // YYYYMMDD, one separator, hhmmss
  LocalizedText content;
};

// A function-local static, built on first use; company c001 has two entries, and each id matches
// an entry of CommentaryCompanies.
const std::vector<Commentary>& Commentaries() {
  static const std::vector<Commentary> table = {
      {"c001", "20240521 160800",
       {"Stocks closed higher as property and banking counters led the gains.",
        "股市收高，地產及銀行股領漲。", "股市收高，地产及银行股领涨。"}},
      {"c002", "20240521 153000",
       {"Technology shares eased on profit taking while turnover thinned.",
        "科技股受獲利回吐拖累回落，成交轉淡。", "科技股受获利回吐拖累回落，成交转淡。"}},
      {"c003", "20240521 143000",
       {"Energy names rallied after oil prices firmed overnight.",
        "油價隔夜回穩，能源股造好。", "油价隔夜回稳，能源股造好。"}},
      {"c001", "20240521 120000",
       {"Investors await the central bank rate decision due this week.",
        "投資者靜候本週公布的央行議息結果。", "投资者静候本周公布的央行议息结果。"}},
  };
  return table;
}

// The English commentary of the accented form: the client narrows it to
// Latin-1 bytes, several from 0xC0 up, the last one among them.
constexpr char kAccentedEnglish[] = "Brasserie Élan and Hôtel Rivière led the gains, as did Café";

// A per-language member in the answer's form.
JsonWriter& PerLanguageMember(JsonWriter& writer, std::string_view name, const LocalizedText& text, FeedForm form) {
  if (form != FeedForm::MissingLanguage) return writer.Localized(name, text);
  // Only the english and tchinese entries are written, so this member holds two texts instead of
  // three.
  return writer.Key(name).BeginObject().Member("english", text.english).Member("tchinese", text.traditional).EndObject();
}

}  // namespace

const std::vector<CommentaryCompany>& CommentaryCompanies() {
  static const std::vector<CommentaryCompany> table = {
      {"c001", {"Kestrel Research", "紅隼研究", "红隼研究"}, "KESTREL"},
      {"c002", {"Marlow Securities", "馬洛證券", "马洛证券"}, "MARLOW"},
      {"c003", {"Tidewater Capital", "潮汐資本", "潮汐资本"}, "TIDEWATER"},
  };
  return table;
}

std::string AdBoxAnswer(FeedForm form) {
  // For one ad size, builds the three language texts, each from the picture path for that size and
  // language passed through FromBase.
  const auto pictures = [](AdSize size) {
    return PerLanguage([size](Language language) { return FromBase(AdPicturePath(size, language)); });
  };
  JsonWriter writer(JsonCharset::AsciiEscaped, true);
  writer.BeginObject();
  PerLanguageMember(writer, "small_ad_url", pictures(AdSize::Small), form);
  PerLanguageMember(writer, "full_ad_url", pictures(AdSize::Full), form);
  return writer.EndObject().Take() + "\r\n";
}

std::string CommentaryAnswer(std::size_t turn, FeedForm form) {
  // The turn wraps over the four commentaries: turn 5 gives index 1, and turn 4 gives index 0.
  const Commentary& commentary = Commentaries()[turn % Commentaries().size()];
  const std::string lastUpdate(commentary.lastUpdate);
  JsonWriter writer(JsonCharset::Utf8, true);
  writer.BeginObject()
      .Member("company_id", commentary.companyId)
      .Member("last_update", form == FeedForm::BadTime ? lastUpdate.substr(0, 8) : lastUpdate);
  LocalizedText content = commentary.content;
  // Only the English text is replaced; both Chinese texts stay as in the table.
  if (form == FeedForm::Accented) content.english = kAccentedEnglish;
  PerLanguageMember(writer, "content", content, form);
  return writer.EndObject().Take() + "\r\n";
}

std::string CompanyInfoAnswer(FeedForm form) {
  JsonWriter writer(JsonCharset::Utf8, true);
  writer.BeginObject().Key("companies").BeginArray();
  for (const CommentaryCompany& company : CommentaryCompanies()) {
    writer.BeginObject()
        .Member("company_id", company.id)
        .Localized("name", company.name);
    // PerLanguageMember returns the writer, so the company's object is closed right after its logo
    // member.
    PerLanguageMember(writer, "Comment_logo",
                      PerLanguage([&company](Language language) { return FromBase(LogoPath(company.id, language)); }),
                      form)
        .EndObject();
  }
  return writer.EndArray().EndObject().Take();
}

std::string WatchBannerAnswer(std::string_view publicBase, FeedForm form) {
  const std::string base(publicBase);
  // EmptyLink writes a default-constructed LocalizedText as the links. Otherwise each link joins
  // publicBase with that language's link page path.
  const LocalizedText links =
      form == FeedForm::EmptyLink
          ? LocalizedText{}
          : PerLanguage([&base](Language language) { return base + FromBase(WatchLinkPagePath(language)); });
  JsonWriter writer(JsonCharset::Utf8, true);
  writer.BeginObject();
  PerLanguageMember(writer, "banner_url",
                    PerLanguage([](Language language) { return FromBase(WatchBannerPath(language)); }), form);
  PerLanguageMember(writer, "link", links, form);
  return writer.EndObject().Take();
}

}  // namespace demo_service
