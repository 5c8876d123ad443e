#pragma once
#include "orbitapp/sarvane.h"

// The actors of the main scene, built once per load and kept until the
// unload; the play screen and the screens over it find them by name.

// Panel background, caption bars, the seven filter buttons, the three sliders
// (the application hears their E_SLIDER_MOVED) and the fold arrow.
void BuildLeftPanel(CSarvane& app);
// Stock details, watch list with its three rows and delete buttons, the ad
// picture (AdBoxInfo::Show decides whether it shows) and the fold arrow.
void BuildRightPanels(CSarvane& app);
// Logo, search box, information and help, and the title tab of m_CurrentDataSet.
void BuildTopBar(CSarvane& app);
// The bottom bar in the language and its five click areas, and its fold arrow.
void BuildBottomBar(CSarvane& app);
// "CommentLogo" and the first commentary with the company logos.
void BuildCommentaryLogo(CSarvane& app);
// The shared message box "MessageBox" with "OKBtn", both hidden.
void BuildMessageBox(CSarvane& app);

// The panels and both bars, in this order.
void BuildPanelsAndBars(CSarvane& app);
// The default view with the panels open, the message box, the watch lists of
// Config.txt and the current data set's watch panel; after this a quit or an
// unload writes Config.txt.
void FinishMainScene(CSarvane& app);
