#pragma once
// One real application object per test with the main scene's furniture that
// these screens use (right panel with the small ad, bottom bar, message box,
// commentary logo), and one screen pushed over a stand-in of the play screen
// on the real screen stack. Pictures are served by a server in the test
// process, which the settings point at before anything reads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/publisher.h"
#include "orbitapp/sarvane.h"
#include "orbitapp/sprites.h"
#include "tests/webservice/fixed_answer_server.h"

namespace screen_test {

class ScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Pushes the screen (created from the registry) over the stand-in and enters it.
  void Open(GameStateID id);
  // Runs the queued transitions, as the main loop does after an update.
  static void RunQueued();
  bool ScreenOpen() const;
  void Render(int frames = 1);
  void Click(const std::string& actor);
  void Key(int key);
  void Send(int message_id);

  static bool Shown(const std::string& actor);
  static float YOf(const std::string& actor);
  static float XOf(const std::string& actor);
  // The atlas pixels of the actor's "Default" quad (a 2048 atlas).
  static AtlasRect PictureOf(const std::string& actor);
  static int TextureOf(const std::string& actor);
  // The E_ACTOR_SELECTED publishers of the buttons, kept past their actors,
  // and how many listeners they still have together.
  static std::vector<std::shared_ptr<CPublisher>> ClickPublishers(const std::vector<std::string>& buttons);
  static size_t Listeners(const std::vector<std::shared_ptr<CPublisher>>& publishers);

  // The server's picture paths: a PNG, and one that answers 404.
  static constexpr char kPicture[] = "/pics/a.png";
  static constexpr char kOtherPicture[] = "/pics/b.png";
  static constexpr char kMissingPicture[] = "/pics/missing.png";
  static FixedAnswerServer& Server();

  std::shared_ptr<CSarvane> app;
  GameStatePtr screen;
};

void ExpectRect(const AtlasRect& actual, const AtlasRect& expected);

}  // namespace screen_test
