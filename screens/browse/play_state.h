#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "screens/base/screen_base.h"
#include "webservice/feeds/feed_refresh.h"

// Whether a cursor pixel lies in the part of the window where the orbit scene
// takes clicks: below the top bars and off the open panels (bounds inclusive).
bool InSceneArea(const CSarvane& app, int x, int y);

// The main interactive view. It builds no actors of its own: it drives the
// main scene that the load screen built and the planets of the data set.
// Input (play_input.cpp), clicks by actor name (play_commands.cpp) and the
// frame update with the feed refresh (play_state.cpp).
class CPlayState : public CScreenBase {
 public:
  void Pause() override;
  void Resume() override;
  void Render() override;
  void HandleMessage(MessagePtr message) override;
  void Update(float dt) override;

 private:
  void OnEnter() override;
  // Mouse and keys.
  void OnPress();
  void OnDrag();
  void OnRelease();
  void OnDoubleClick();
  void OnKeyHeld(int key);
  void OnSliderMoved(const std::string& slider, float value);

  // Clicks by actor name.
  void OnActorSelected(const std::string& name);
  void OnDataSetTab(const std::string& name);
  void OnWatchDeleteButton(const std::string& name);
  void OnWatchedStock(const std::string& name);
  void OnPlanet(const std::string& name);
  void OnCommand(const std::string& name);
  void AddPickToSelection();
  void CompletePick();

  void EnableSliders(bool enabled);
  void HideSelectedRing();
  bool CursorInSceneArea() const;

  uint8_t m_Dragged = 0;
  uint8_t m_ActorClicked = 0;
  uint8_t m_DoubleClicked = 0;
  uint8_t m_PlanetClicked = 0;
  std::string m_ClickedPlanetName;
  // The last plain click on empty scene, for the delayed deselect.
  std::optional<uint64_t> m_LastClickTime;
  FeedRefresh m_Feeds;

  // The pointer state below outlives the visits (Enter resets only the
  // pending deselect): a press that opened another screen is released there.
  uint8_t m_DragArmed = 0;
  uint8_t m_DeselectPending = 0;
  int m_DragPressX = 0, m_DragPressY = 0;
  int m_DragLastX = 0, m_DragLastY = 0;
};
