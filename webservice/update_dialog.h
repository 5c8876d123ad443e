#pragma once
#include <string>

#include "webservice/version_check.h"

// The new-version dialog: its texts by language and form, the modal box, and
// opening the update address. The application hides its window around the
// box, and ends the program in order after opening the address.

struct UpdateDialogTexts {
  std::u16string m_Headline;
  std::u16string m_Message;   // the service's message in the language
  std::u16string m_Question;  // empty for the forced update
  std::u16string m_Ok;
  std::u16string m_Cancel;    // empty: no Cancel button (the forced update)
};

// The texts for a decision of kOffer or kForced in a language (0 English,
// 1 Traditional, 2 Simplified Chinese). Any other language shows the dialog's
// own English texts, with Cancel, and no message.
UpdateDialogTexts UpdateDialogTextsFor(UpdateDecision decision, const VersionRecord& record, int language);

// Shows the dialog modally (caption "Kavlen"); true when the user chose OK.
// Cancel, the close box or a dialog that cannot be shown give false.
bool AskUpdateDialog(const UpdateDialogTexts& texts);

// Opens the update address in the browser when it is an http or https
// address; anything else is refused (false).
bool OpenUpdateAddress(const std::u16string& update_url);
