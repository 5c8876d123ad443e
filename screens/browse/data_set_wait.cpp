/*
 * Implements the wait box. OnEnter restarts the frame counter, hides any message box and creates
 * the box sprite. Each Render draws the 3-D scene and the overlay texts, then the caption just
 * below the box's centre. It runs the derived screen's work when the frame counter reaches that
 * phase.
 */
#include "screens/browse/data_set_wait.h"

#include "engine/render_queue.h"
#include "engine/scene_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "screens/base/dialog_pictures.h"

namespace {

constexpr char kWaitingBox[] = "UpdateMessageBox";

const SpriteRow kWaitingSprites[] = {
    {kWaitingBox, World(0), World(0), 5.0f, 1.5f, "Sheet.png", kDialogBoxPicture, kDialogTexGenMethod, SPRITE_PICTURE},
};

constexpr float kTextDrop = 0.15f;
constexpr int kTextSlot = FONT_BOLD_14;

}  // namespace

void CDataSetWaitScreen::OnEnter() {
  m_Frames.Start();
  App().HideMessageBox();
  CreateOwnSprites(kWaitingSprites);
}

void CDataSetWaitScreen::Render() {
  CRenderQueue::GetInstance().Render3D();
  App().DrawOverlayTexts();
  CSceneManager::GetInstance().ApplyOrthoProjection();
  const auto& box = FindActor(kWaitingBox)->GetTransform();
  const int language = App().m_Language;
  // The caption is drawn only when CaptionFor has text for the current language; otherwise only
  // the box shows.
  if (const std::u16string_view* text = CaptionFor(m_Caption, language)) {
    DrawScreenTexts({{std::u16string(*text), box->GetX(), box->GetY() - kTextDrop, true, kWhite,
                      SlotFont(kTextSlot, language)}});
  }
  SetTextureScaleY(-1.0f);
  // The work runs after this frame's drawing calls, so the box and text are already issued when it
  // blocks.
  if (m_Frames.NextFrame() == CWaitingFrames::Phase::kWorkNow) RunWork();
}
