// Shows the data set that m_NextDataSet names behind the "Loading..." box;
// the application's switch requests the change back to the play screen
// itself, also when it fails.
#include "screens/browse/data_set_wait.h"
#include "webservice/constants.h"

namespace {

const LocalizedCaption kLoading = {Constants::TXT_LOADING_EN, Constants::TXT_LOADING_TC, Constants::TXT_LOADING_SC};

class CSwitchDataSetState : public CDataSetWaitScreen {
 public:
  CSwitchDataSetState() : CDataSetWaitScreen(kLoading) {}

 protected:
  void RunWork() override { App().SwitchDataSet(); }
};

REGISTER_GAME_STATE(RegisterSwitchDataSetState, E_SWITCH_DATA_SET_STATE,
                    [] { return std::make_shared<CSwitchDataSetState>(); });

}  // namespace
