/*
 * Implements the shared delete question. OnEnter creates the box and the Ok and Cancel buttons,
 * which use the box hit test, at fixed world positions. HandleMessage reacts only to the selection
 * of those two buttons. DrawQuestion writes the localised question and button labels over them.
 * The subclass's RemovePendingEntry runs first, then AnswerOk queues the pop.
 */
#include "screens/browse/delete_question.h"

#include "engine/font_table.h"
#include "engine/mesh_component.h"
#include "engine/message_ids.h"
#include "orbitapp/application_resources.h"
#include "screens/base/screen_texts.h"
#include "webservice/constants.h"

namespace {

using namespace Constants;

constexpr AtlasRect kButtonPicture = {1190, 1803, 1325, 1848};

}  // namespace

void CDeleteQuestion::OnEnter() {
  const SpriteRow sprites[] = {
      {m_Names.box, World(0), World(0), 7, 2.5f, "Sheet.png", {1220, 1883, 1510, 2023}, 2, SPRITE_PICTURE},
      {m_Names.ok, World(-1.5f), World(-0.5f), 3, 1, "Sheet.png", kButtonPicture, 2, SPRITE_SELECTABLE | SPRITE_BOX},
      {m_Names.cancel, World(1.5f), World(-0.5f), 3, 1, "Sheet.png", kButtonPicture, 2,
       SPRITE_SELECTABLE | SPRITE_BOX},
  };
  CreateOwnSprites(sprites);
}

void CDeleteQuestion::HandleMessage(MessagePtr message) {
  if (message->id != E_ACTOR_SELECTED) return;
  // The selection's position parameter is read but its value is not used.
  ReadParameter<CVec2fParameter>(*message, "Invalid Param");
  const std::string& name = message->sender->GetName();
  // Only the first answer of a visit counts: one entry removed, one pop.
  if (name == m_Names.ok && !m_TransitionRequested) {
    // The entry is removed before the pop is queued.
    RemovePendingEntry();
    AnswerOk();
  } else if (name == m_Names.cancel) {
    // Cancel pops without removing anything.
    RequestPop();
  }
}

// By default Ok only queues the pop, and its result is returned unchanged.
bool CDeleteQuestion::AnswerOk() { return RequestPop(); }

void CDeleteQuestion::DrawQuestion() const {
  const CSarvane& app = App();
  const LocalizedText& name = app.m_PendingDeleteName;
  std::vector<OverlayText> texts;
  // Used only in the three languages the switch draws.
  const int question = FontId(FONT_BOLD_12, app.m_Language), button = FontId(FONT_BOLD_14, app.m_Language);
  switch (app.m_Language) {
    case LANGUAGE_ENGLISH:
      // English splits the question over two lines at 0.65 and 0.3. The Chinese texts use one line
      // at 0.5.
      texts = {{u"Are you sure you want to delete", 0, 0.65f, true, kWhite, question},
               {name.m_English + u"?", 0, 0.3f, true, kWhite, question},
               {std::u16string(TXT_OK_EN), -1.5f, -0.6f, true, kWhite, button},
               {std::u16string(TXT_CANCEL_EN), 1.5f, -0.6f, true, kWhite, button}};
      break;
    case LANGUAGE_CHINESE_T:
      texts = {{u"要删除 " + name.m_TChinese + u"?", 0, 0.5f, true, kWhite, question},
               {std::u16string(TXT_OK_TC), -1.5f, -0.6f, true, kWhite, button},
               {std::u16string(TXT_CANCEL_TC), 1.5f, -0.6f, true, kWhite, button}};
      break;
    case LANGUAGE_CHINESE_S:
      texts = {{u"要删除 " + name.m_SChinese + u"?", 0, 0.5f, true, kWhite, question},
               {std::u16string(TXT_OK_SC), -1.5f, -0.6f, true, kWhite, button},
               {std::u16string(TXT_CANCEL_SC), 1.5f, -0.6f, true, kWhite, button}};
      break;
    // For any other language the list stays empty and no text is drawn, but the texture scale is
    // still set.
    default:
      break;
  }
  DrawScreenTexts(texts);
  SetTextureScaleY(-1.0f);
}

void DeselectIfRemoved(CSarvane& app, const ActorPtr& removed) {
  // Nothing happens for a null pointer or a planet other than the selected one.
  if (!removed || removed != app.m_SelectedPlanet) return;
  // The ring is hidden while the pointer is still held, then the selection is cleared.
  removed->GetMesh()->HideSubMesh("ARing");
  app.m_SelectedPlanet.reset();
}
