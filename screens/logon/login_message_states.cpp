// Three small boxes that tell why a logon did not go through and pop when
// acknowledged. They are drawn over the screen below, whose sprites stay.
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "orbitapp/application_resources.h"
#include "platform/window_message.h"
#include "screens/base/dialog_pictures.h"
#include "screens/base/screen_base.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

// One member of the family: what tells the boxes apart.
struct LoginMessage {
  // The message is centred at x 0 and message_y; the caption is the button's label.
  LocalizedCaption message;
  LocalizedCaption caption;
  // Box size in world units, centred on the screen.
  float box_w, box_h;
  // The OK button's centre and size, passed through World() like the box.
  float button_x, button_y, button_w, button_h;
  float message_y;
  // The caption's place, drawn over the button.
  float caption_x, caption_y;
  // One font slot shared by both texts.
  int slot;
  bool english_only;  // texts and font as in English whatever the language
  // Only when set does the Enter key pop the box; otherwise only the button does.
  bool enter_pops;
  bool logo_text;  // the program's name under the "Logo" of the screen below
};

constexpr int kBoldSlot = FONT_BOLD_14;
constexpr int kRegularFont = FONT_REGULAR_16;

// The invalid and blank boxes share every size and flag and differ only in their message.
const LoginMessage kInvalidLogin = {
    {TXT_WRONG_LOGIN_EN, TXT_WRONG_LOGIN_TC, TXT_WRONG_LOGIN_SC}, {TXT_OK_EN, TXT_OK_TC, TXT_OK_SC},
    7.0f, 2.5f, 0.1f, -0.45f, 6.8f, 1.0f, 0.45f, 0, -0.55f, kBoldSlot, false, true, true};

const LoginMessage kBlankLogin = {
    {TXT_BLANK_LOGIN_EN, TXT_BLANK_LOGIN_TC, TXT_BLANK_LOGIN_SC}, {TXT_OK_EN, TXT_OK_TC, TXT_OK_SC},
    7.0f, 2.5f, 0.1f, -0.45f, 6.8f, 1.0f, 0.45f, 0, -0.55f, kBoldSlot, false, true, true};

// A larger box with fixed English texts, a regular font, no Enter key and no logo text.
const LoginMessage kTokenExpired = {
    {u"Access Token Expired", u"Access Token Expired", u"Access Token Expired"}, {u"OK", u"OK", u"OK"},
    10.0f, 4.0f, 0, -1.0f, 3.0f, 1.0f, 1.0f, 0.25f, -1.0f, kRegularFont, true, false, false};

class CLoginMessageState : public CScreenBase {
 public:
  // Keeps a reference, which is sound only because every row passed in is a namespace-scope
  // constant that outlives the state.
  explicit CLoginMessageState(const LoginMessage& box) : m_Box(box) {}

  void OnEnter() override {
    const SpriteRow sprites[] = {
        {"MsgBox", World(0), World(0), m_Box.box_w, m_Box.box_h, "Sheet.png", kDialogBoxPicture,
         kDialogTexGenMethod, SPRITE_PICTURE},
        {"OKButton", World(m_Box.button_x), World(m_Box.button_y), m_Box.button_w, m_Box.button_h, "Sheet.png",
         kDialogButtonPicture, kDialogTexGenMethod, SPRITE_SELECTABLE | SPRITE_BOX},
    };
    // The button's name "OKButton" must match the name that HandleMessage compares.
    CreateOwnSprites(sprites);
  }

  void HandleMessage(MessagePtr message) override {
    if (message->id == E_KEY_DOWN) {
      const int key = *ReadParameter<CIntParameter>(*message, "Invalid Param");
      if (m_Box.enter_pops && key == platform::VK_RETURN) RequestPop();
    } else if (message->id == E_ACTOR_SELECTED) {
      ReadParameter<CVec2fParameter>(*message, "Invalid Param");
      if (message->sender->GetName() == "OKButton") RequestPop();
    }
  }

  void Render() override {
    CRenderQueue::GetInstance().Render2D();
    const ScreenText texts[] = {
        {m_Box.message, 0, m_Box.message_y, true, kWhite, m_Box.slot},
        {m_Box.caption, m_Box.caption_x, m_Box.caption_y, true, kWhite, m_Box.slot},
    };
    // english_only overrides the program's language for both the texts and the font.
    std::vector<OverlayText> shown = TextsInLanguage(texts, m_Box.english_only ? LANGUAGE_ENGLISH : App().m_Language);
    if (m_Box.logo_text) shown.push_back(LogoText("Logo"));
    DrawScreenTexts(shown);
  }

 private:
  const LoginMessage& m_Box;
};

// All three states share one class and differ only in the row they are built with.
REGISTER_GAME_STATE(RegisterInvalidLoginState, E_INVALID_LOGIN_STATE,
                    [] { return std::make_shared<CLoginMessageState>(kInvalidLogin); });
REGISTER_GAME_STATE(RegisterBlankLoginState, E_BLANK_LOGIN_STATE,
                    [] { return std::make_shared<CLoginMessageState>(kBlankLogin); });
REGISTER_GAME_STATE(RegisterTokenExpiredState, E_TOKEN_EXPIRED_STATE,
                    [] { return std::make_shared<CLoginMessageState>(kTokenExpired); });

}  // namespace
