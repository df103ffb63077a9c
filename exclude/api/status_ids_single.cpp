// Status identifiers of single settings that are not plain values: the fold function (51), the
// authentication mode (54) and the orientation of the manual tray (58).
#include "exclude/api/status_ids_objects.h"

#include "core/items/item_values.h"

namespace {

// Translates between request structures and the items behind three settings that each need more
// than one item. The sets test the requested values before writing them, and the gets rebuild the
// fields from the items. The authentication mode is read only here, while the manual tray also has
// a check that compares the request with the items after a set.
constexpr size_t kTypeValue = 4;
constexpr size_t kSecondValue = 8;
constexpr DWORD kAuthCaps = 82;
constexpr DWORD kAuthOff = 0;
constexpr DWORD kAuthOn = 1;
constexpr DWORD kAuthSecure = 2;

}  // namespace

DWORD StatusSetFold(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (StatusFunctionSwitchedOff(context, id, data)) return STATUS_ACCEPT;
  DWORD type = StatusField(data, kTypeValue);
  if (!StatusItemAccepts(context, SO_ITEM_FOLD_TYPE, type)) return STATUS_REFUSE;
  // An accepted type is not enough: the trial together with the governing item must also answer 1.
  // Both tests come before the type and the switch are written.
  if (StatusTryWithGoverningOn(context, id, SO_ITEM_FUNC_FOLD, SO_ITEM_FOLD_TYPE, type) != 1) return STATUS_REFUSE;
  ItemSetValueById(context, SO_ITEM_FOLD_TYPE, type);
  ItemSetValueById(context, SO_ITEM_FUNC_FOLD, StatusField(data, STATUS_FUNCTION_ON));
  return STATUS_ACCEPT;
}

LONG StatusGetFold(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_VALUE_FORM_SIZE;
  StatusPutField(data, kTypeValue, StatusItem(context, SO_ITEM_FOLD_TYPE));
  StatusPutField(data, STATUS_FUNCTION_ON, StatusItem(context, SO_ITEM_FUNC_FOLD));
  return STATUS_VALUE_FORM_SIZE;
}

LONG StatusGetAuthMode(DriverContext *context, DWORD, StatusData *data, DWORD) {
  // Comes before the null test, so a model without the capability answers -1 even when only the
  // size is asked for.
  if (!StatusCapsOffered(context, kAuthCaps)) return -1;
  if (!data) return STATUS_VALUE_FORM_SIZE;
  DWORD mode = kAuthOff;
  // Two items fold into one mode: authentication 0 gives 0 whatever the secure item holds,
  // non-zero with secure 0 gives 1, and both non-zero give 2.
  if (StatusItem(context, SO_ITEM_AUTH_MODE) != 0)
    mode = StatusItem(context, SO_ITEM_AUTH_SECURE_MODE) != 0 ? kAuthSecure : kAuthOn;
  StatusPutField(data, kTypeValue, mode);
  return STATUS_VALUE_FORM_SIZE;
}

DWORD StatusSetManualTray(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  // The switch is read from offset 4, where the fold request keeps its type, and the orientation
  // from offset 8.
  DWORD on = StatusField(data, kTypeValue);
  if (on == 0) {
    // Turning the tray off leaves the stored orientation as it is and ignores the one in the
    // request.
    ItemSetValueById(context, SO_ITEM_MANUAL_TRAY_ON, 0);
    return STATUS_ACCEPT;
  }
  DWORD orientation = StatusField(data, kSecondValue);
  // Both values must pass before either is written, so a refused orientation cannot leave the tray
  // switched on.
  if (!StatusItemAccepts(context, SO_ITEM_MANUAL_TRAY_ON, on) ||
      !StatusItemAccepts(context, SO_ITEM_MANUAL_TRAY_ORIENTATION, orientation))
    return STATUS_REFUSE;
  ItemSetValueById(context, SO_ITEM_MANUAL_TRAY_ON, on);
  ItemSetValueById(context, SO_ITEM_MANUAL_TRAY_ORIENTATION, orientation);
  return STATUS_ACCEPT;
}

DWORD StatusCheckManualTray(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD on = StatusField(data, kTypeValue);
  if (on != StatusItem(context, SO_ITEM_MANUAL_TRAY_ON)) return STATUS_REFUSE;
  // The orientation counts only while the tray is on, since the set does not write it otherwise.
  if (on != 0 && StatusField(data, kSecondValue) != StatusItem(context, SO_ITEM_MANUAL_TRAY_ORIENTATION))
    return STATUS_REFUSE;
  return STATUS_ACCEPT;
}

LONG StatusGetManualTray(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (!data) return STATUS_VALUE_FORM_SIZE;
  StatusPutField(data, kTypeValue, StatusItem(context, SO_ITEM_MANUAL_TRAY_ON));
  StatusPutField(data, kSecondValue, StatusItem(context, SO_ITEM_MANUAL_TRAY_ORIENTATION));
  return STATUS_VALUE_FORM_SIZE;
}
