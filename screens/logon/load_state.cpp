// Turns a fresh logon into the main scene inside Enter: table of contents,
// the first data set, its planets, the feeds, every actor of the main screen,
// the watch lists of Config.txt; then the play screen. The window keeps the
// login screen's "Loading..." frame meanwhile.
#include <cstdio>
#include <ctime>

#include "orbitapp/planet_component.h"
#include "platform/allocator_settings.h"
#include "platform/unicode.h"
#include "screens/base/screen_base.h"
#include "screens/logon/main_scene_builders.h"
#include "webservice/constants.h"
#include "webservice/http_requests.h"
#include "webservice/json_validate.h"
#include "webservice/request_address.h"

namespace {

// Runs `work` and prints "Time to <what> <seconds>" in whole calendar seconds.
template <typename Work>
auto Timed(const char* what, Work&& work) {
  const std::time_t before = std::time(nullptr);
  auto result = work();
  std::printf("Time to %s %.2lf\n", what, std::difftime(std::time(nullptr), before));
  std::fflush(stdout);
  return result;
}

class CLoadState : public CScreenBase {
 public:
  void OnEnter() override {
    if (!LoadFirstDataSet()) {
      RequestPush(E_NETWORK_ERROR_STATE);
      return;
    }
    BuildMainScene();
    // The downloaded document and the reader's temporaries.
    platform::ReleaseFreedMemory();
    RequestChange(E_PLAY_STATE);
  }

 private:
  // A rejected load leaves no orbit ring, planet or saved view behind, so a
  // retry starts clean.
  bool LoadFirstDataSet() {
    CSarvane& app = App();
    const std::optional<std::u16string> first = app.ParseToc(HttpGetTrimmed(DocumentAddress(Constants::PATH_TOC_WIN_E)));
    if (!first) return false;
    app.m_CurrentDataSet = *first;

    bool found_valid = false;
    const std::u16string text = Timed("DownloadWebContentEnc", [&] {
      return DownloadWebContentEnc(DataSetAddress(app.m_CurrentDataSet), &found_valid);
    });
    if (IsFailedAnswer(text) || !(found_valid || IsValidJsonText(text))) return false;

    // The ring goes first, under the planets; the timing covers the reading
    // of the document and the making of its planets only.
    PlanetNameCounter = 0;
    app.CreateOrbitRing();
    app.m_CurrentTradingView = app.m_CurrentDataSet;
    const bool read = Timed("CustomParse", [&] {
      std::optional<DataSetContent> content = app.ReadDataSetDocument(text);
      if (content) app.CustomParse(std::move(*content));
      return content.has_value();
    });
    if (!read) {
      DestroyActor("Orbit");
      return false;
    }
    app.m_SarvaneStateMap[app.m_CurrentDataSet] = DataSetViewState();
    return true;
  }

  void BuildMainScene() {
    CSarvane& app = App();
    if (app.m_AdBoxInfo->Fetch()) app.m_AdBoxInfo->DownloadImages();
    BuildPanelsAndBars(app);
    BuildCommentaryLogo(app);
    FinishMainScene(app);
  }
};

REGISTER_GAME_STATE(RegisterLoadState, E_LOAD_STATE, [] { return std::make_shared<CLoadState>(); });

}  // namespace
