// Downloads the current data set again behind the "Updating" box and goes
// back to the play screen, where a failure stays in the message box.
#include "screens/browse/data_set_wait.h"
#include "webservice/constants.h"

namespace {

const LocalizedCaption kUpdating = {u"Updating", Constants::TXT_UPDATE_TC, Constants::TXT_UPDATE_SC};

class CUpdateState : public CDataSetWaitScreen {
 public:
  CUpdateState() : CDataSetWaitScreen(kUpdating) {}

 protected:
  // The token may have expired: one new logon and one more try. The update
  // reports only a proxy's error page itself; a failure it kept quiet about
  // must not pass for a successful update.
  void RunWork() override {
    CSarvane& app = App();
    if (!app.UpdateDataSet()) {
      app.Login();
      if (!app.UpdateDataSet() && !app.m_MessageBoxShown) app.ShowMessage(kUpdateFailedMessage);
    }
    RequestChange(E_PLAY_STATE);
  }
};

REGISTER_GAME_STATE(RegisterUpdateState, E_UPDATE_STATE, [] { return std::make_shared<CUpdateState>(); });

}  // namespace
