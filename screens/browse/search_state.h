#pragma once
#include <string>
#include <vector>

#include "screens/browse/search_panel.h"

// The stock search that opens over the main scene from the top bar's "Search"
// box. The scene keeps moving under the panel; a chosen hit becomes the pick
// that the play screen resolves when it is back on top. Clicks on the bars'
// and the left panel's buttons close the search and carry out the button.
class CSearchState : public CSearchPanel {
 public:
  CSearchState();

  void Update(float dt) override { UpdateAllActors(dt); }
  void Render() override;

  // What Render draws over the scene: the query in the "Search" box, then the
  // hits shown on the panel's rows.
  std::vector<OverlayText> PanelTexts();

 protected:
  void OnHitChosen(const ActorPtr&) override {}
  // The diagnostics: the cursor of every press and the name of every hit
  // the bar comes to.
  void OnPress(int x, int y) override;
  void OnHighlighted(const ActorPtr& hit) override;
  void OnOtherActor(const std::string& name, const CVector2D<float>& point) override;

 private:
  void OnPlanet(const std::string& name, const CVector2D<float>& point);
  void OpenOverPlay(GameStateID target);
};
