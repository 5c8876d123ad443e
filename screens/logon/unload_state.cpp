// Log-out without quitting: the watch list goes back into the current data
// set's saved view and Config.txt, the loaded data and every actor go, a new
// camera is made, and the login screen starts over. The screen is never drawn:
// the change its Enter queues runs in the same pass.
#include "orbitapp/planet_component.h"
#include "orbitapp/watch_list.h"
#include "screens/base/screen_base.h"

namespace {

constexpr float kStartZoomLevel = 10.0f;
constexpr float kUnloadedOrbitSpeed = 0.05f;

class CUnLoadState : public CScreenBase {
 public:
  void OnEnter() override {
    CSarvane& app = App();
    app.m_CoreColours.clear();
    app.m_CrustColours.clear();
    app.m_CategoryNames.clear();
    app.m_CheckStates.clear();
    app.m_DataSetTabs.clear();  // the tab actors go with all the others below
    app.m_DataSetNames.clear();
    // Every empty entry keeps its missing stock's code and names, so that
    // nothing drops out of Config.txt.
    app.StoreWatchList(app.m_SarvaneStateMap[app.m_CurrentDataSet], kNoAttributeWarning);
    app.SaveConfig();
    app.m_PlanetList.clear();
    app.m_WatchList.clear();
    app.m_WatchCodes.clear();
    app.m_MissingWatchCodes.clear();
    app.m_WatchNames.clear();
    app.m_MissingWatchNames.clear();
    app.m_ZoomLevel = kStartZoomLevel;
    app.m_SelectedPlanetName.clear();
    app.m_SelectedPlanet.reset();
    app.m_PickCandidates.clear();
    app.m_DataSetImages.clear();  // the pictures stay loaded
    DestroyAllActors();
    app.CreateCamera();
    app.m_MinDistanceFilter = 0;
    app.m_MinSizeFilter = 0;
    OrbitSpeedFactor = kUnloadedOrbitSpeed;
    RequestChange(E_LOGIN_STATE);
    // Config.txt was just written: a quit before the next load has read it
    // again must not write it.
    app.m_DataUnloaded = 1;
  }
};

REGISTER_GAME_STATE(RegisterUnLoadState, E_UNLOAD_STATE, [] { return std::make_shared<CUnLoadState>(); });

}  // namespace
