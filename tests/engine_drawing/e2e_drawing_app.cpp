// A small program for the end-to-end drawing tests: a screen with an overlay
// button that pushes a second screen and an overlay slider, drawn through the
// render queue. It prints what it receives, one line each:
//   ready | click X Y | release X Y | double-click | selected NAME |
//   slider VALUE | screen NAME | stopped
#include <cstdio>

#include "engine/actor.h"
#include "engine/application.h"
#include "engine/camera_component.h"
#include "engine/game_state.h"
#include "engine/game_state_manager.h"
#include "engine/input.h"
#include "engine/message_ids.h"
#include "engine/render_queue.h"
#include "engine/selection_component.h"
#include "engine/slider_component.h"
#include "engine/transform_component.h"
#include "tests/engine_drawing/drawing_support.h"
#include "tests/engine_drawing/gl_driver_pin.h"

namespace {

// Before main opens the window.
const bool g_driver_pinned = (drawing_test::PinGlDriver(), true);

// The mouse messages the application listens for; Init subscribes and Shutdown unsubscribes over
// this one list, so the two stay matched.
constexpr int kInputMessages[] = {E_MOUSE_LB_CLICK, E_MOUSE_LB_DBLCLICK, E_MOUSE_LB_RELEASE};

// The first screen: the button "PushButton" at overlay (-6, 4), 4 x 2, and
// the slider handle "Slider" at (0, -4) moving from -5 to 5.
class CBaseScreen : public IGameState {
 public:
  // Prints its line before building anything, so "screen Base" comes before any event line; the
  // button and slider actors are made on each entry to this state.
  void Enter() override {
    std::printf("screen Base\n");
    const ActorPtr button = drawing_test::CreateQuadActor("PushButton", -6, 4, 4, 2, true);
    button->GetMesh()->SetSubMeshColour(40, 90, 200, 255, "Default");
    drawing_test::GeometryOf(button)->m_Flags |= GEOMETRY_VERTEX_COLOURS;
    // The application is given as the receiver of selections; its HandleMessage prints "selected
    // NAME" and pushes the second screen when the name is PushButton.
    MakeSelectable(button, m_Application)->m_UseBounds = 1;

    const ActorPtr handle = drawing_test::CreateQuadActor("Slider", 0, -4, 0.8f, 0.8f, true);
    auto slider = std::static_pointer_cast<CSliderComponent>(handle->CreateComponent(COMPONENT_SLIDER));
    // The handle moves only along x, from -5 to 5, starting at the centre 0; at 38.4 pixels per
    // overlay unit its right end lies at pixel 512 + 192 = 704.
    slider->m_DragMin = {-5, 0};
    slider->m_DragMax = {5, 0};
    // Each move reaches HandleMessage as E_SLIDER_MOVED and is printed with six decimals.
    Subscribe(*slider, E_SLIDER_MOVED, m_Application, &IApplication::HandleMessage);
  }
  void Exit() override {}
  void Update(float) override {}
};

class CPushedScreen : public IGameState {
 public:
  void Enter() override { std::printf("screen Pushed\n"); }
  void Exit() override {}
  void Update(float) override {}
};

REGISTER_GAME_STATE(RegisterBaseScreen, E_PLAY_STATE, [] { return std::make_shared<CBaseScreen>(); });
REGISTER_GAME_STATE(RegisterPushedScreen, E_SEARCH_STATE, [] { return std::make_shared<CPushedScreen>(); });

class CDrawingTestApplication : public IApplication {
 public:
  void Init() override {
    // Each message in kInputMessages goes to HandleMessage, which prints it as a click, release or
    // double-click line.
    for (const int id : kInputMessages) Subscribe(CInput::GetInstance(), id, shared_from_this(), &IApplication::HandleMessage);
    auto& screens = CGameStateManager::GetInstance();
    screens.AddGameState(E_PLAY_STATE);
    screens.AddGameState(E_SEARCH_STATE);
    screens.SetApplication(shared_from_this());
    m_CameraActor = std::make_shared<CActor>("Camera");
    m_CameraActor->Initialize();
    auto camera = std::static_pointer_cast<CCameraComponent>(m_CameraActor->CreateComponent(COMPONENT_CAMERA));
    m_CameraActor->GetTransform()->SetPosition(0, 1.5f, 10);
    camera->SetOrthoSize(10);
    // The first state is chosen only after both states are added and the application is set;
    // E_GAMESTATE_CHANGED then fills m_CurrentState in HandleMessage.
    screens.ChangeState(E_PLAY_STATE);
  }

  void Shutdown() override {
    for (const int id : kInputMessages) Unsubscribe(CInput::GetInstance(), id, shared_from_this());
    // Actors are destroyed before "stopped" is printed; the test's TearDown expects that line
    // after SIGTERM.
    DestroyAllActors();
    std::printf("stopped\n");
  }

  void Update(float dt) override {
    if (m_CurrentState) m_CurrentState->Update(dt);
    CGameStateManager::GetInstance().ProcessActions(0);
  }

  void Render() override {
    IApplication::Render();
    // The overlay queue is drawn after the base render, so the button and slider quads lie over
    // the scene.
    CRenderQueue::GetInstance().Render2D();
    // Printed once, after the first frame drawn with a current state; the test sends no input
    // before this line, and its Events ignores anything printed earlier.
    if (m_CurrentState && !m_Ready) {
      m_Ready = true;
      std::printf("ready\n");
    }
  }

  void HandleMessage(MessagePtr message) override {
    switch (message->id) {
      case E_GAMESTATE_CHANGED:
        m_CurrentState = CGameStateManager::GetInstance().GetCurrentState();
        break;
      case E_MOUSE_LB_CLICK:
      case E_MOUSE_LB_RELEASE: {
        const auto cursor = ReadParameter<CVec2fParameter>(*message, "Invalid Param");
        // %.0f rounds the cursor to whole pixels, giving lines such as "click 282 230" that the
        // test compares exactly.
        std::printf("%s %.0f %.0f\n", message->id == E_MOUSE_LB_CLICK ? "click" : "release", cursor->x, cursor->y);
        break;
      }
      case E_MOUSE_LB_DBLCLICK:
        std::printf("double-click\n");
        break;
      case E_ACTOR_SELECTED:
        std::printf("selected %s\n", message->sender->GetName().c_str());
        // Selecting any other actor is printed but changes no screen.
        if (message->sender->GetName() == "PushButton") CGameStateManager::GetInstance().PushState(E_SEARCH_STATE);
        break;
      case E_SLIDER_MOVED:
        // The test reads this number after the "slider " prefix and checks it against its bounds.
        std::printf("slider %.6f\n", *ReadParameter<CFloatParameter>(*message, "Invalid Param"));
        break;
      default:
        break;
    }
  }

 private:
  bool m_Ready = false;
};

REGISTER_APPLICATION(RegisterDrawingTestApplication, 1, [] { return std::make_shared<CDrawingTestApplication>(); });

}  // namespace
