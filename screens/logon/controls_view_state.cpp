// The language dialog over the main scene. A click on a language applies it
// at once everywhere; OK keeps it, Cancel restores the language the dialog
// was entered with. Config.txt keeps it when the application saves.
#include "engine/font_table.h"
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

const SpriteRow kControlsSprites[] = {
    {"ControlsMsgBox", World(0), World(0), 8.50089f, 11.7467f, "Sheet2.png", {1428, 0, 1758, 456}, 3, SPRITE_PICTURE},
    {"OKButton", World(-2.46f), World(-5.23f), 2.94132f, 0.806912f, "Sheet2.png", {383, 51, 496, 82}, 3,
     SPRITE_SELECTABLE | SPRITE_BOX},
    {"CancelButton", World(2.54f), World(-5.23f), 2.94132f, 0.806912f, "Sheet2.png", {383, 51, 496, 82}, 3,
     SPRITE_SELECTABLE | SPRITE_BOX},
    // The rows are undrawn click areas over the language names.
    {"Language0", World(0), World(2.9f), 8, 1, "", {0, 0, 0, 0}, 2, SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_UNDRAWN},
    {"Language1", World(0), World(1.62f), 8, 1, "", {0, 0, 0, 0}, 2, SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_UNDRAWN},
    {"Language2", World(0), World(0.34f), 8, 1, "", {0, 0, 0, 0}, 2, SPRITE_SELECTABLE | SPRITE_BOX | SPRITE_UNDRAWN},
    {"LanguageCover", World(0.05f), World(0), 8.05f, 1.61f, "Sheet.png", {1762, 1048, 2015, 1101}, 2, SPRITE_PICTURE},
    {"Arrow", World(2.9f), World(0), 0.4821f, 0.4285f, "Sheet.png", {399, 1321, 417, 1337}, 2, SPRITE_PICTURE},
};

// The rows top to bottom, each naming its language in its own script.
struct LanguageRow {
  const char* actor;
  float y;
  int language;
  std::u16string_view name;
};
const LanguageRow kLanguageRows[] = {
    {"Language0", 2.9f, LANGUAGE_ENGLISH, u"English"},
    {"Language1", 1.62f, LANGUAGE_CHINESE_S, u"简体中文"},
    {"Language2", 0.34f, LANGUAGE_CHINESE_T, u"繁体中文"},
};
constexpr int kNameSlot = FONT_REGULAR_16;
constexpr float kNameX = -3.5f, kNameDrop = 0.2f;

const ScreenText kControlsTexts[] = {
    {{u"CONTROLS", u"控制", u"控制"}, 0, 5.2f, true, kWhite, FONT_REGULAR_16},
    {{u"Language", u"語言", u"语言"}, 0, 4, true, kBlack, FONT_BOLD_14},
    {{u"CANCEL", TXT_CANCEL_TC, TXT_CANCEL_SC}, 2.7f, -5.3f, true, kWhite, FONT_BOLD_14},
    {{u"OK", TXT_OK_TC, TXT_OK_SC}, -2.5f, -5.3f, true, kWhite, FONT_BOLD_14},
};

const LanguageRow* RowOf(int language) {
  for (const LanguageRow& row : kLanguageRows) {
    if (row.language == language) return &row;
  }
  return nullptr;
}

class CControlsViewState : public CScreenBase {
 public:
  void OnEnter() override {
    CreateOwnSprites(kControlsSprites);
    m_EntryLanguage = App().m_Language;
    MarkRow(RowOf(m_EntryLanguage));
  }

  void HandleMessage(MessagePtr message) override {
    if (message->id != E_ACTOR_SELECTED) return;
    ReadParameter<CVec2fParameter>(*message, "Invalid Param");
    const std::string& name = message->sender->GetName();
    for (const LanguageRow& row : kLanguageRows) {
      if (name == row.actor) {
        MarkRow(&row);
        ApplyLanguage(row.language);
      }
    }
    if (name == "OKButton") RequestPop();
    if (name == "CancelButton") {
      ApplyLanguage(m_EntryLanguage);
      RequestPop();
      MarkRow(RowOf(m_EntryLanguage));
    }
    // Also after a click on the main scene beneath, which the dialog otherwise ignores.
    App().SetupBottomBar();
  }

  void Render() override {
    CRenderQueue::GetInstance().Render3D();
    std::vector<OverlayText> texts = TextsInLanguage(kControlsTexts, App().m_Language);
    for (const LanguageRow& row : kLanguageRows) {
      texts.push_back({std::u16string(row.name), kNameX, row.y - kNameDrop, false, kWhite,
                       FontId(kNameSlot, row.language)});
    }
    App().DrawOverlayTexts(texts);
  }

 private:
  // The arrow and the highlight bar on the row; a language without a row leaves them.
  static void MarkRow(const LanguageRow* row) {
    const auto& arrow = FindActor("Arrow")->GetTransform();
    if (row) arrow->SetPosition(arrow->GetX(), row->y, 0);
    const auto& cover = FindActor("LanguageCover")->GetTransform();
    cover->SetPosition(cover->GetX(), arrow->GetY(), 0);
  }

  // The language of every text, the small ad and the commentary's logo.
  void ApplyLanguage(int language) {
    CSarvane& app = App();
    app.m_Language = language;
    app.m_AdBoxInfo->Show(language);
    app.m_AdBoxInfo->SetVisible(app.m_RightPanelFolded == 0);
    app.m_CommentaryBanner->m_Language = language;
    app.m_CommentaryBanner->ShowLogo();
  }

  int m_EntryLanguage = LANGUAGE_ENGLISH;
};

REGISTER_GAME_STATE(RegisterControlsViewState, E_CONTROLS_VIEW_STATE,
                    [] { return std::make_shared<CControlsViewState>(); });

}  // namespace
