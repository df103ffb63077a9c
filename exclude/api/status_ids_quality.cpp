// Status identifiers of the print quality: the quality macros with the user's stored quality
// settings (262) and toner save (264).
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/status_ids_objects.h"
#include "storage/quality_lists.h"

namespace {

// Applies, verifies and reports two kinds of request, each through a set, a check and a get that
// read or fill the same fields. A set tests the requested macro or value before it writes the
// items, the check compares the request with the items afterwards, and the get copies the items
// back into the structure. The handlers keep no state of their own: they meet through the
// context's items and, for the macros, through the quality settings loaded or saved by index.
constexpr size_t kPrintMacro = 4;
constexpr size_t kBalanceMacro = 8;
constexpr size_t kUserMacro = 12;
// Toner save has its own request layout, so its value can sit at the same offset as the print
// macro.
constexpr size_t kTonerSave = 4;
constexpr DWORD kPrintMacroCaps = 266;
constexpr DWORD kBalanceMacroCaps = 268;
constexpr DWORD kTonerSavePageCaps = 274;
constexpr DWORD kTonerSaveValuesCaps = 275;
constexpr LONG kTonerSaveOnOthersPage = 2;  // offered on the other-settings dialog only
constexpr DWORD kMacroFirstSetting = 32;    // 32-39: stored quality settings 1-8
constexpr DWORD kMacroCurrent = 160;        // the current settings
// Equals kMacroCurrent - kMacroFirstSetting, 160 - 32 = 128, which keeps it clear of the indexes
// 0-7 that macros 32-39 map to.
constexpr LONG kQualityApiSlot = 128;
constexpr DWORD kErrorUserMacro = 1000;

}  // namespace

// With the on field at 0 the request picks a print and a balance macro; otherwise the user macro
// field names a setting to load, or the current settings to save. In the first case, a macro the
// model does not offer is neither tested nor written.
DWORD StatusSetUserMacro(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusGetGoverningItem(id, nullptr)) return STATUS_REFUSE;
  bool printMacros = StatusCapsOffered(context, kPrintMacroCaps);
  bool balanceMacros = StatusCapsOffered(context, kBalanceMacroCaps);
  DWORD on = StatusField(data, STATUS_FUNCTION_ON);
  if (on == 0) {
    DWORD print = StatusField(data, kPrintMacro);
    DWORD balance = StatusField(data, kBalanceMacro);
    // Both macros are tested before the first write, so a refused balance macro cannot leave a new
    // print macro behind.
    if (printMacros && !StatusItemAccepts(context, SO_ITEM_PRINT_MACRO, print)) return STATUS_REFUSE;
    if (balanceMacros && !StatusItemAccepts(context, SO_ITEM_BALANCE_MACRO, balance)) return STATUS_REFUSE;
    ItemSetValueById(context, SO_ITEM_USE_USER_MACRO, 0);
    if (printMacros) ItemSetValueById(context, SO_ITEM_PRINT_MACRO, print);
    if (balanceMacros) {
      // The media type's rules choose the balance macro's defaults from the first stored setting.
      ItemSetValueById(context, SO_ITEM_UI_START, 1);
      ItemSetValueById(context, SO_ITEM_USER_PRINT_MACRO, kMacroFirstSetting);
      StatusRunItemRules(context, SO_ITEM_MEDIA_TYPE);
      ItemSetValueById(context, SO_ITEM_UI_START, 0);
      // Written after the rules have run, so that the default they choose does not replace the
      // requested macro.
      ItemSetValueById(context, SO_ITEM_BALANCE_MACRO, balance);
      // Read back instead of assumed to be 32, because the rules ran in between. A value of 32
      // loads index 0; one below 32 would wrap in the unsigned subtraction, so it loads nothing.
      DWORD user = StatusItem(context, SO_ITEM_USER_PRINT_MACRO);
      if (balance == kMacroFirstSetting && user >= kMacroFirstSetting)
        QualityLoadByIndex(context, (LONG)(user - kMacroFirstSetting));
    }
    return STATUS_ACCEPT;
  }
  DWORD user = StatusField(data, kUserMacro);
  if (!StatusItemAccepts(context, SO_ITEM_USER_PRINT_MACRO, user)) return STATUS_REFUSE;
  // Macro 160 saves to slot 128 and loads nothing. The stored macros load index user - 32, so 39
  // loads index 7.
  if (user == kMacroCurrent) {
    QualitySaveByIndex(context, kQualityApiSlot);
  } else {
    if (user < kMacroFirstSetting || !ApiIsItemAvailable(context, SO_ITEM_USER_PRINT_MACRO)) return STATUS_REFUSE;
    QualityLoadByIndex(context, (LONG)(user - kMacroFirstSetting));
  }
  ItemSetValueById(context, SO_ITEM_USE_USER_MACRO, on);
  ItemSetValueById(context, SO_ITEM_USER_PRINT_MACRO, user);
  // Without print macros the balance macro has to point at the user's setting too; 32 is the value
  // that the path above also answers by loading a stored setting.
  if (!printMacros && balanceMacros) ItemSetValueById(context, SO_ITEM_BALANCE_MACRO, kMacroFirstSetting);
  return STATUS_ACCEPT;
}

// Compares just the fields that count for the request: the user macro when on is non-zero, the
// offered macros when it is 0.
DWORD StatusCheckUserMacro(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD on = StatusField(data, STATUS_FUNCTION_ON);
  if (on != 0) {
    if (StatusField(data, kUserMacro) != StatusItem(context, SO_ITEM_USER_PRINT_MACRO)) return STATUS_REFUSE;
  } else {
    if (StatusCapsOffered(context, kPrintMacroCaps) &&
        StatusField(data, kPrintMacro) != StatusItem(context, SO_ITEM_PRINT_MACRO))
      return STATUS_REFUSE;
    if (StatusCapsOffered(context, kBalanceMacroCaps)) {
      if (StatusField(data, kBalanceMacro) != StatusItem(context, SO_ITEM_BALANCE_MACRO)) return STATUS_REFUSE;
      // Balance macro 32 skips the last comparison, so a request with on at 0 holds whatever
      // SO_ITEM_USE_USER_MACRO then contains.
      if (StatusField(data, kBalanceMacro) == kMacroFirstSetting) return STATUS_ACCEPT;
    }
  }
  return on == StatusItem(context, SO_ITEM_USE_USER_MACRO) ? STATUS_ACCEPT : STATUS_REFUSE;
}

LONG StatusGetUserMacro(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_VALUE_FORM_SIZE;
  DWORD user = StatusItem(context, SO_ITEM_USER_PRINT_MACRO);
  DWORD on = StatusItem(context, SO_ITEM_USE_USER_MACRO);
  // Balance macros alone: only the current settings count as the user's quality.
  bool balanceOnly = !StatusCapsOffered(context, kPrintMacroCaps) && StatusCapsOffered(context, kBalanceMacroCaps);
  // Changes the reported flag, not the item: with user macro 33 and the item at 1, the caller
  // reads on as 0 and still reads 33 as the user macro.
  if (balanceOnly && user != kMacroCurrent) on = 0;
  StatusPutField(data, kPrintMacro, StatusItem(context, SO_ITEM_PRINT_MACRO));
  StatusPutField(data, kBalanceMacro, StatusItem(context, SO_ITEM_BALANCE_MACRO));
  StatusPutField(data, kUserMacro, user);
  StatusPutField(data, STATUS_FUNCTION_ON, on);
  return STATUS_VALUE_FORM_SIZE;
}

DWORD StatusSetTonerSave(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  LONG page = StatusCapsAnswer(context, kTonerSavePageCaps);
  if (page == 0) return STATUS_REFUSE;
  // Tested before the switch-off below, so on such a model even turning toner save off is refused,
  // with error 1000, while no user quality macro is in use.
  if (page == kTonerSaveOnOthersPage && !ApiIsUserQualityMacro(context)) {
    StatusSetLastError(context, kErrorUserMacro);
    return STATUS_REFUSE;
  }
  if (StatusFunctionSwitchedOff(context, id, data)) return STATUS_ACCEPT;
  DWORD value = StatusField(data, kTonerSave);
  if (StatusCapsAnswer(context, kTonerSaveValuesCaps) == 1) {
    // A single selectable value: only that value is taken, and nothing needs writing.
    if (value != StatusItem(context, SO_ITEM_TONER_SAVE)) return STATUS_REFUSE;
  } else {
    if (!StatusItemAccepts(context, SO_ITEM_TONER_SAVE, value)) return STATUS_REFUSE;
    ItemSetValueById(context, SO_ITEM_TONER_SAVE, value);
  }
  // Written last, so a refused value returns before the switch is touched.
  ItemSetValueById(context, SO_ITEM_FUNC_TONER_SAVE, StatusField(data, STATUS_FUNCTION_ON));
  return STATUS_ACCEPT;
}

DWORD StatusCheckTonerSave(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusGetGoverningItem(id, nullptr)) return STATUS_REFUSE;
  DWORD on = StatusField(data, STATUS_FUNCTION_ON);
  // With the function off, the value field does not matter and nothing is compared.
  if (on == 0) return STATUS_ACCEPT;
  return on == StatusItem(context, SO_ITEM_FUNC_TONER_SAVE) &&
                 StatusField(data, kTonerSave) == StatusItem(context, SO_ITEM_TONER_SAVE)
             ? STATUS_ACCEPT
             : STATUS_REFUSE;
}

LONG StatusGetTonerSave(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_VALUE_FORM_SIZE;
  StatusPutField(data, kTonerSave, StatusItem(context, SO_ITEM_TONER_SAVE));
  StatusPutField(data, STATUS_FUNCTION_ON, StatusItem(context, SO_ITEM_FUNC_TONER_SAVE));
  return STATUS_VALUE_FORM_SIZE;
}
