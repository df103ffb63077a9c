// The default-preset refresh runs from the settings storage while a property sheet opens; the
// questions it asks and the dialog it shows belong to the sheets, which answer them here.
#include "ui64/pages/preset_refresh_ui.h"

#include "storage/default_presets.h"
#include "ui64/pages/page_refresh.h"
#include "ui64/pages/sub_dialogs.h"
#include "ui64/ui/messages.h"

namespace {

constexpr WORD kMessageDropPresets = 10017;
constexpr WORD kOptionPage = 1011;  // ZVX_IDD_DIALOG_OPTION

INT AskDrop(DriverContext *context, void *) {
  return UiShowWarningOkCancel(context, nullptr, kMessageDropPresets) == IDOK ? PRESET_ANSWER_OK
                                                                              : PRESET_ANSWER_CANCEL;
}

// Message 7004, then (withDialog) the installed-options dialog as a first-use step: its Cancel
// button is hidden while it runs. TRUE when the dialog ended with OK.
BOOL ShowOptions(DriverContext *context, BOOL withDialog, void *) {
  if (!withDialog) {
    UiShowMessage(context, nullptr, PRESET_MESSAGE_OPTIONS, MB_ICONINFORMATION, MB_OK);
    return FALSE;
  }
  PageSetOptionFirstUse(context, TRUE);
  UiShowMessage(context, nullptr, PRESET_MESSAGE_OPTIONS, MB_ICONINFORMATION, MB_OK);
  const INT result = PageOpenDialog(context, DIALOG_MODE_MODAL, kOptionPage, nullptr);
  PageSetOptionFirstUse(context, FALSE);
  return result == IDOK;
}

PresetRefreshUi gSheetAnswers = {AskDrop, ShowOptions, nullptr};

}  // namespace

void SheetInstallPresetRefreshUi() { PresetSetRefreshUi(&gSheetAnswers); }
