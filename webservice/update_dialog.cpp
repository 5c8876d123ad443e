/*
 * Chooses the update dialog's texts for a language and a decision, shows them in an OK/Cancel box,
 * and can open the update address. UpdateDialogTextsFor fills UpdateDialogTexts from the fixed
 * per-language table and the version record. AskUpdateDialog joins the parts into one body and
 * converts each text from UTF-16 to UTF-8 for the platform box.
 */
#include "webservice/update_dialog.h"

#include <string_view>

#include "platform/message_box.h"
#include "platform/unicode.h"
#include "platform/web_opener.h"
#include "webservice/constants.h"

namespace {

struct DialogLanguage {
  std::u16string_view unsupported;  // headline of the forced update
  std::u16string_view available;    // headline of the offer, followed by " (<latest>)"
  std::u16string_view download_now;
  std::u16string_view ok;
  std::u16string_view cancel;
};

// By language id: English, Traditional Chinese, Simplified Chinese.
const DialogLanguage kDialogLanguages[] = {
    {Constants::TXT_VERSION_UNSUPPORTED_EN, Constants::TXT_UPDATE_AVAILABLE_EN, Constants::TXT_DOWNLOAD_NOW_EN,
     Constants::TXT_OK_EN, Constants::TXT_CANCEL_EN},
    {Constants::TXT_VERSION_UNSUPPORTED_TC, Constants::TXT_UPDATE_AVAILABLE_TC, Constants::TXT_DOWNLOAD_NOW_TC,
     Constants::TXT_OK_TC, Constants::TXT_CANCEL_TC},
    {Constants::TXT_VERSION_UNSUPPORTED_SC, Constants::TXT_UPDATE_AVAILABLE_SC, Constants::TXT_DOWNLOAD_NOW_SC,
     Constants::TXT_OK_SC, Constants::TXT_CANCEL_SC},
};

// The dialog's own texts, shown for a language id the table does not have.
const UpdateDialogTexts kDialogOwnTexts = {u"A new version is available", u"", u"Do you want to download it ?", u"OK",
                                           u"Cancel"};

std::string Utf8(const std::u16string& text) { return platform::Utf16ToUtf8(text); }

}  // namespace

UpdateDialogTexts UpdateDialogTextsFor(UpdateDecision decision, const VersionRecord& record, int language) {
  // Ids outside the range get the fixed own texts, built without the record: no record message and
  // no version number.
  if (language < LANGUAGE_ENGLISH || language > LANGUAGE_CHINESE_S) return kDialogOwnTexts;
  // The table is indexed directly by the id, so its rows must follow the order of the language
  // ids.
  const DialogLanguage& texts = kDialogLanguages[language];
  UpdateDialogTexts dialog;
  // Both decisions show the record's message in the chosen language.
  dialog.m_Message = record.m_UnsupportedMessage.ForLanguage(language);
  dialog.m_Ok = texts.ok;
  // A forced update leaves the question and the cancel label empty, so AskUpdateDialog adds no
  // question and passes an empty cancel label.
  if (decision == UpdateDecision::kForced) {
    dialog.m_Headline = texts.unsupported;
  } else {
    // The offer names the latest version: a latest version of 3.2 gives the available headline
    // followed by " (3.2)".
    dialog.m_Headline = std::u16string(texts.available) + u" (" + record.m_LatestVersion + u")";
    dialog.m_Question = texts.download_now;
    dialog.m_Cancel = texts.cancel;
  }
  return dialog;
}

bool AskUpdateDialog(const UpdateDialogTexts& texts) {
  // Parts are separated by a blank line; the question is added only when it is not empty.
  std::u16string body = texts.m_Headline + u"\n\n" + texts.m_Message;
  if (!texts.m_Question.empty()) body += u"\n\n" + texts.m_Question;
  // Returns whatever the platform box reports for the user's choice.
  return platform::AskOkCancel("Kavlen", Utf8(body), Utf8(texts.m_Ok), Utf8(texts.m_Cancel));
}

bool OpenUpdateAddress(const std::u16string& update_url) {
  // The address is converted to UTF-8; the result is whatever OpenWebAddress reports.
  return platform::OpenWebAddress(Utf8(update_url));
}
