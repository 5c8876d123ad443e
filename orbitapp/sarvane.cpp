/*
 * Runs the orbit application's life cycle. Init creates every screen, subscribes the application
 * to the input messages, builds the camera, starts the splash screen and reads the language
 * setting. Each frame, Render clears and draws the current screen, and Update steps that screen
 * and then has the state manager process its queued actions. HandleMessage records which screen is
 * current, reapplies the camera projection when the render engine changes, and passes every other
 * message to the current screen. Shutdown stores the current watch list, saves the config, empties
 * the planet and watch data, destroys the actors and unsubscribes from the same input list Init
 * used.
 */
#include "orbitapp/sarvane.h"

#include "engine/camera_component.h"
#include "engine/draw_text.h"
#include "engine/font_table.h"
#include "engine/game_state.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/mesh_component.h"
#include "engine/scene_manager.h"
#include "engine/texture_manager.h"
#include "engine/transform_component.h"
#include "orbitapp/application_resources.h"
#include "orbitapp/watch_list.h"
#include "platform/http_client.h"
#include "webservice/constants.h"
#include "webservice/feeds/feed_workers.h"

namespace {

// The id under which the registration at the end of this namespace makes the shell build a
// CSarvane.
constexpr int kSarvaneApplicationId = 1;

// Every screen is created once, in this order.
constexpr GameStateID kScreenCreationOrder[] = {
    E_LOAD_STATE,          E_PLAY_STATE,          E_LOGIN_STATE,           E_INVALID_LOGIN_STATE,
    E_NETWORK_ERROR_STATE, E_LOGOUT_STATE,        E_UNLOAD_STATE,          E_MARKET_DATA_VIEW_STATE,
    E_CONTROLS_VIEW_STATE, E_CATEGORY_VIEW_STATE, E_TOKEN_EXPIRED_STATE,   E_BLANK_LOGIN_STATE,
    E_INFO_STATE,          E_HELP_STATE,          E_SPLASH_STATE,          E_SEARCH_STATE,
    E_UPDATE_STATE,        E_IMPORT_MARKET_DATA_STATE, E_SWITCH_DATA_SET_STATE, E_WATCH_PAGE_STATE,
    E_WATCH_SEARCH_STATE,  E_EMPTY_STATE,         E_DELETE_MSG_STATE,      E_WATCH_PAGE_DELETE_MSG_STATE,
    E_AD_BOX_STATE,
};

// The input the screens see; the right-button release is left out on purpose.
constexpr MessageId kSubscribedInput[] = {
    E_MOUSE_LB_RELEASE, E_MOUSE_LB_HELD,       E_MOUSE_LB_CLICK,   E_MOUSE_LB_DBLCLICK,
    E_MOUSE_RB_CLICK,   E_MOUSE_MOVE,          E_MOUSE_WHEEL_FORWARD, E_MOUSE_WHEEL_BACK,
    E_KEY_HELD,         E_KEY_DOWN,            E_KEY_UP,           E_MOUSE_OUTSIDE,
};

// Watch page column titles in English, Traditional and Simplified Chinese, copied into
// m_WatchColumnTitles by Init.
const LocalizedText kWatchColumnTitles[] = {
    {u"Stock Code", u"股份代號", u"股份代号"},
    {u"Low", u"最低", u"最低"},
    {u"Nominal($)", u"現價($)", u"现价($)"},
    {u"Change($)", u"升跌($)", u"升跌($)"},
    {u"High", u"最高", u"最高"},
    {u"Turnover($)", u"成交金額($)", u"成交金额($)"},
};

REGISTER_APPLICATION(RegisterSarvaneApplication, kSarvaneApplicationId, [] { return std::make_shared<CSarvane>(); });

}  // namespace

// static_pointer_cast does not check the type, so the caller must pass the application that the
// registration above created.
SarvanePtr ToSarvane(const std::shared_ptr<IApplication>& application) {
  return std::static_pointer_cast<CSarvane>(application);
}

CSarvane::CSarvane() { m_ZoomStep = 1.0f; }

void CSarvane::LoadStartResources() {
  // Update calls this on every frame after the first draw, so the flag turns each later call into
  // an immediate return.
  if (m_StartResourcesLoaded) return;
  LoadApplicationFonts();
  CTextContext& text = CTextContext::Shared();
  text.m_FontId = 0;
  // The shared layout takes font 0 to match m_FontId, so it needs LoadApplicationFonts to have
  // filled the table first.
  text.m_Layout.SetFont(FontTable().at(0).get());
  PreloadCommonTextures();
  m_StartResourcesLoaded = true;
}

void CSarvane::Init() {
  // Once, on the main thread, before any request; ShutdownWebAccess releases it.
  platform::HttpGlobalInit();
  // The screens are added and the manager is given this application before ChangeState asks for
  // the splash screen.
  CreateGameStates();
  SubscribeInput();
  CreateCamera();
  CGameStateManager::GetInstance().ChangeState(E_SPLASH_STATE);
  CSceneManager::GetInstance().m_ClearColour = {1.0f, 1.0f, 1.0f};
  m_WatchColumnTitles.assign(std::begin(kWatchColumnTitles), std::end(kWatchColumnTitles));
  // This is read last, so m_Language keeps its English default when the config file cannot be
  // read.
  ReadLanguageSetting();
}

void CSarvane::CreateGameStates() {
  CGameStateManager& manager = CGameStateManager::GetInstance();
  for (GameStateID id : kScreenCreationOrder) manager.AddGameState(id);
  // shared_from_this needs this object to be owned by a shared_ptr, which the registration's
  // make_shared provides.
  manager.SetApplication(shared_from_this());
}

void CSarvane::SubscribeInput() {
  for (MessageId id : kSubscribedInput) {
    // Each id routes to HandleMessage; Shutdown unsubscribes from the same array, so adding an id
    // here also covers its removal.
    Subscribe(CInput::GetInstance(), id, shared_from_this(), &IApplication::HandleMessage);
  }
}

void CSarvane::CreateCamera() {
  m_CameraActor = std::make_shared<CActor>("Camera");
  m_CameraActor->Initialize();
  m_CameraActor->OnCreate();
  auto camera = std::static_pointer_cast<CCameraComponent>(m_CameraActor->CreateComponent(COMPONENT_CAMERA));
  m_CameraActor->GetTransform()->SetPosition(0.0f, 1.5f, 10.0f);
  // The 2-D overlay keeps this first size for the rest of the run; only the
  // 3-D view starts wider.
  camera->SetOrthoSize(m_ZoomLevel);
  // m_ZoomLevel starts at 10, so the overlay keeps size 10 while the 3-D view and CameraOrthoSize
  // get 14.5.
  m_ZoomLevel += 4.5f;
  CameraOrthoSize = m_ZoomLevel;
  camera->SetOrtho(m_ZoomLevel, m_ZoomLevel, m_ZoomLevel, m_ZoomLevel, 1000.0f);
  CameraStep = 1.0f;
}

void CSarvane::Update(float dt) {
  // m_ScreenDrawn is set only by Render, so the first frame shows the splash screen before the
  // fonts and textures are read.
  if (m_ScreenDrawn) LoadStartResources();
  if (m_CurrentState) m_CurrentState->Update(dt);
  CGameStateManager::GetInstance().ProcessActions(0.0f);
}

void CSarvane::Render() {
  // The frame is cleared even without a screen, so until the first state change only the white
  // clear colour set in Init appears.
  CSceneManager::GetInstance().ClearFrame();
  if (m_CurrentState) {
    m_CurrentState->Render();
    m_ScreenDrawn = true;
  }
}

void CSarvane::HandleMessage(MessagePtr message) {
  switch (message->id) {
    case E_GAMESTATE_CHANGED:
      // Only this message changes m_CurrentState, so Update, Render and input forwarding follow
      // the screen that the manager last announced.
      m_CurrentState = CGameStateManager::GetInstance().GetCurrentState();
      break;
    case E_RENDER_ENGINE_CHANGED:
      // This relies on CreateCamera having run; m_CameraActor is empty before Init.
      m_CameraActor->GetComponentAs<CCameraComponent>(COMPONENT_CAMERA)->ApplyProjection();
      break;
    default:
      if (m_CurrentState) m_CurrentState->HandleMessage(message);
      break;
  }
}

void CSarvane::Shutdown() {
  // operator[] adds an empty view if the current name has none; this runs before m_WatchList and
  // the code lists below are cleared.
  StoreWatchList(m_SarvaneStateMap[m_CurrentDataSet], kNoAttributeWarning);
  // A nonzero m_DataUnloaded skips saving, and SaveConfig itself writes only while m_ConfigRead is
  // set.
  if (m_DataUnloaded == 0) SaveConfig();
  m_PickCandidates.clear();
  m_WatchList.clear();
  m_WatchCodes.clear();
  m_MissingWatchCodes.clear();
  m_WatchNames.clear();
  m_MissingWatchNames.clear();
  m_PlanetList.clear();
  m_SelectedPlanetName.clear();
  // The selection ring is hidden before the pointer is dropped, so the mesh does not keep showing
  // the ring.
  if (m_SelectedPlanet) {
    m_SelectedPlanet->GetMesh()->HideSubMesh(std::string(Constants::SUBMESH_ARING));
    m_SelectedPlanet.reset();
  }
  DestroyAllActors();
  CTextureManager::GetInstance().UnloadAll();
  for (MessageId id : kSubscribedInput) Unsubscribe(CInput::GetInstance(), id, shared_from_this());
  UnloadFonts();
  // This comes last and releases what HttpGlobalInit set up at the start of Init.
  ShutdownWebAccess();
}
