// The application object's life in the shell: the screens it creates, the
// splash screen it starts on, the messages it forwards, and its shutdown.
// One test program of its own: the screens exist once per process.
#include <gtest/gtest.h>

#include "engine/camera_component.h"
#include "engine/font_table.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/scene_manager.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/sarvane.h"

namespace {

// Ids in the order their screen factories are called.
std::vector<int> g_created;
// Every enter, render, update and message that reaches a recording screen, in order.
std::vector<std::string> g_seen;

// Records what reaches it, in place of a real screen.
class CRecordingScreen : public IGameState {
 public:
  explicit CRecordingScreen(int id) : m_Id(id) {}
  void Update(float) override { g_seen.push_back("update " + std::to_string(m_Id)); }
  void Render() override { g_seen.push_back("render " + std::to_string(m_Id)); }
  void Enter() override { g_seen.push_back("enter " + std::to_string(m_Id)); }
  void Exit() override {}
  // Only the message id is recorded, so the expected log names messages by id.
  void HandleMessage(MessagePtr message) override { g_seen.push_back("message " + std::to_string(message->id)); }

 private:
  int m_Id;
};

TEST(Lifecycle, StartsOnTheSplashScreenAndForwardsInputToIt) {
  // Factories for ids 0 to 24 are registered before Start, so every screen the application creates
  // is a recording screen.
  for (int id = 0; id < 25; ++id) {
    GameStateRegistry().Register(id, [id] {
      g_created.push_back(id);
      return std::make_shared<CRecordingScreen>(id);
    });
  }
  auto app = std::make_shared<CSarvane>();
  app->Start();
  // The order in which Start asks for the 25 screens, each exactly once.
  EXPECT_EQ(g_created, (std::vector<int>{3, 4, 5, 6, 7, 10, 12, 13, 14, 15, 8, 9, 0, 1, 2, 16, 17, 18, 19, 20, 21,
                                         22, 11, 23, 24}));
  EXPECT_EQ(CGameStateManager::GetInstance().FindRegistered(E_PLAY_STATE)->GetApplication(), app);
  EXPECT_EQ(CSceneManager::GetInstance().m_ClearColour, (std::array<float, 3>{1, 1, 1}));
  EXPECT_EQ(app->m_WatchColumnTitles.size(), 6u);
  // Zooming to 14.5 sets the camera's orthographic size, while the 2-D half-size keeps its first
  // value of 10.
  EXPECT_FLOAT_EQ(app->m_ZoomLevel, 14.5f);
  EXPECT_FLOAT_EQ(OrthoHalfSize2D, 10.0f) << "2-D drawing keeps the first size";
  EXPECT_FLOAT_EQ(CameraOrthoSize, 14.5f);
  EXPECT_EQ(CameraStep, 1.0f);
  EXPECT_EQ(app->m_CameraActor->GetTransform()->GetY(), 1.5f);

  // Published before any Update, this message reaches no screen, since none is current yet.
  CInput::GetInstance().Publish(MakeMessage(E_MOUSE_RB_CLICK));
  EXPECT_TRUE(g_seen.empty()) << "no screen is current before the first step";
  // The first Update enters screen 2, and Render draws it; both show up first in the log.
  app->Update(1.0f / 60);
  app->Render();
  for (int id : {E_MOUSE_RB_CLICK, E_MOUSE_RB_RELEASE, E_KEY_DOWN, E_MOUSE_OUTSIDE}) {
    CInput::GetInstance().Publish(MakeMessage(id));
  }
  // The state-changed notice comes after the inputs and, per the expected log, reaches no screen.
  CGameStateManager::GetInstance().PublishStateChanged();
  EXPECT_TRUE(FontTable().empty()) << "the first screen shows without waiting for the fonts and pictures";
  EXPECT_EQ(CTextureManager::GetInstance().Textures().count("DirectionOff.png"), 0u);
  // The second Update loads the 33 fonts and the direction pictures, after the first screen has
  // been drawn.
  app->Update(1.0f / 60);
  EXPECT_EQ(FontTable().size(), 33u) << "loaded in the first step after the first screen was drawn";
  EXPECT_EQ(CTextureManager::GetInstance().Textures().count("DirectionOff.png"), 1u);
  for (const char* shown_later : {"1.png", "4.png", "Core512.png", "Orbit.png"}) {
    EXPECT_EQ(CTextureManager::GetInstance().Textures().count(shown_later), 0u) << shown_later << " waits for its first use";
  }
  EXPECT_EQ(g_seen, (std::vector<std::string>{"enter 2", "render 2", "message 4", "message 13", "message 12",
                                              "update 2"}))
      << "the right-button release and the screen change reach no screen";

  // Stop empties the actor registry and the font table and detaches every input listener, checked
  // here through the left-button publisher.
  app->Stop();
  EXPECT_TRUE(GetActorRegistry().empty());
  EXPECT_TRUE(FontTable().empty());
  EXPECT_EQ(CInput::GetInstance().GetPublisher(E_MOUSE_LB_CLICK)->ListenerCount(), 0u);
}

}  // namespace
