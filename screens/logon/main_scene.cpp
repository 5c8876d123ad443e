/*
 * Builds the main scene in two calls: first every panel and both bars, then the view, unfolded
 * panels, message box and saved configuration.
 */
#include "screens/logon/main_scene_builders.h"

void BuildPanelsAndBars(CSarvane& app) {
  BuildLeftPanel(app);
  BuildRightPanels(app);
  BuildTopBar(app);
  BuildBottomBar(app);
}

void FinishMainScene(CSarvane& app) {
  app.ResetView();
  for (int panel : {PANEL_LEFT, PANEL_RIGHT, PANEL_BOTTOM}) app.UnfoldPanel(panel);
  BuildMessageBox(app);
  app.LoadConfig();
  app.m_DataUnloaded = 0;
  app.RefreshWatchPanel();
}
