// Status identifiers of user authentication: the user name and password of the job (59) and
// the authentication mode with the network key kept at the printer (60). The secrets go to the
// job-information library and the printer data only once the set has passed its check.
#include "exclude/api/status_ids_job_handlers.h"

#include <iterator>
#include <cstring>

#include "core/catalogue/item_types.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/system/admin_test.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_jobinfo.h"
#include "exclude/api/status_ids_job_shared.h"

namespace {

constexpr WORD kItemAuthMode = 10354;    // zdmPrnFuncAuthenticationMode
constexpr WORD kItemAuthSecure = 10355;  // zdmPrnFuncAuthenticationSecureMode
constexpr WORD kItemAuthUser = 1112;     // wdmAuthenticationUserName
constexpr WORD kItemAuthPassword = 1113; // wdmAuthenticationPassword
constexpr WORD kItemNetworkKey = 1114;   // wdmAuthenticationNetworkKey
constexpr DWORD kMaskAuthUser = 2048, kMaskAuthPassword = 4096, kMaskNetworkKey = 8192;
constexpr DWORD kCapsAuthMode = 89, kCapsUserLength = 90, kCapsPasswordLength = 91, kCapsAuthLevel = 82;
constexpr DWORD kApiVersionPasswordNeeded = 12;
constexpr size_t kUserOffset = 8, kUserField = 257, kPasswordOffset = 265, kPasswordField = 259;
constexpr size_t kKeyOffset = 8, kKeyField = 33, kKeyMax = 32;
constexpr DWORD kAuthUserSize = 524, kAuthKeySize = 44;

// The two authentication items of each mode.
typedef struct AuthModeRow {
  DWORD on;
  DWORD secure;
} AuthModeRow;
static constexpr AuthModeRow kAuthModes[] = {
    {0, 0},
    {1, 0},
    {1, 1},
};

// 0 when every character up to `maximum` is single-byte and accepted for `fieldType`, else 1.
DWORD BadCharacters(LPCSTR text, size_t maximum, DWORD fieldType) {
  for (size_t i = 0; text[i] && i < maximum; i++) {
    CHAR c = text[i];
    WCHAR wide = 0;
    if (IsDBCSLeadByte((BYTE)c) || MultiByteToWideChar(CP_ACP, 0, &c, 1, &wide, 1) != 1) return 1;
    if (wide < 0x20 || !StrIsAllowedInputChar(wide, fieldType)) return 1;
  }
  return 0;
}

// A text of the caller's structure, taken within its field and the item's size.
BOOL TakeText(const StatusData *data, size_t offset, size_t field, LPSTR out, size_t outSize) {
  return StatusTextTake(data, offset, field, out, outSize);
}

// The item's field size in bytes (terminator included); 0 without the item.
size_t ItemBytes(DriverContext *context, WORD item) {
  ItemRow *row = nullptr;
  ItemGetValueById(context, item, &row);
  return row ? ItemTypeGetSize(row->type) : 0;
}

}  // namespace

DWORD StatusAuthMode(DriverContext *context) {
  if (!StatusJobItem(context, kItemAuthMode)) return 0;
  return StatusJobItem(context, kItemAuthSecure) ? 2 : 1;
}

DWORD StatusSetAuthUser(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  if (!StatusJobCapsOffered(context, kCapsAuthMode) || !StatusJobCapsOffered(context, kCapsUserLength) ||
      !StatusJobCapsOffered(context, kCapsPasswordLength))
    return STATUS_REFUSE;
  size_t userMax = (size_t)StatusJobCaps(context, kCapsUserLength);
  size_t passwordMax = (size_t)StatusJobCaps(context, kCapsPasswordLength);
  char user[kUserField], password[kPasswordField];
  size_t userBytes = ItemBytes(context, kItemAuthUser), passwordBytes = ItemBytes(context, kItemAuthPassword);
  if (!userBytes || !passwordBytes) return STATUS_REFUSE;
  // Texts that do not end inside their field, or do not fit the item, are refused.
  if (!TakeText(data, kUserOffset, kUserField, user, userBytes < sizeof user ? userBytes : sizeof user))
    return STATUS_REFUSE;
  if (BadCharacters(user, userMax, INPUT_FIELD_NAME)) {
    StatusJobSetError(context, STATUS_ERROR_CHARACTERS);
    return STATUS_REFUSE;
  }
  if (!user[0] || strlen(user) > userMax) return STATUS_REFUSE;
  DWORD mode = StatusAuthMode(context);
  if (!TakeText(data, kPasswordOffset, kPasswordField, password,
                passwordBytes < sizeof password ? passwordBytes : sizeof password))
    return STATUS_REFUSE;
  if (ApiGetVersion() == kApiVersionPasswordNeeded && mode == 2 && !password[0]) return STATUS_REFUSE;
  if (BadCharacters(password, passwordMax, INPUT_FIELD_TEXT)) {
    StatusJobWipe(password, sizeof password);
    StatusJobSetError(context, STATUS_ERROR_CHARACTERS);
    return STATUS_REFUSE;
  }
  BOOL fits = strlen(password) <= passwordMax;
  if (fits) {
    StatusJobSetItemText(context, kItemAuthUser, user);
    StatusJobSetItemText(context, kItemAuthPassword, password);
  }
  StatusJobWipe(password, sizeof password);
  return fits ? STATUS_ACCEPT : STATUS_REFUSE;
}

DWORD StatusCheckAuthUser(DriverContext *context, DWORD, StatusData *, ChangedIdBitmap *, DWORD) {
  JobInfoSendForApi(context, kMaskAuthUser);
  JobInfoSendForApi(context, kMaskAuthPassword);
  return STATUS_ACCEPT;
}

LONG StatusGetAuthUser(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (data) StatusPutField(data, 4, StatusAuthMode(context));
  return kAuthUserSize;
}

DWORD StatusSetAuthKey(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  LONG level = StatusJobCaps(context, kCapsAuthLevel);
  if (level == -1 || level == 0) return STATUS_REFUSE;
  if (!SecurityCheckAdministrators()) {
    StatusJobSetError(context, STATUS_ERROR_ADMIN);
    return STATUS_REFUSE;
  }
  DWORD mode = StatusField(data, 4);
  if (mode >= std::size(kAuthModes) || (mode == 2 && level != 2)) return STATUS_REFUSE;
  char key[kKeyField];
  if (mode == 2) {
    if (!TakeText(data, kKeyOffset, kKeyField, key, sizeof key)) return STATUS_REFUSE;
    for (size_t i = 0; key[i] && i < kKeyMax; i++) {
      if ((BYTE)key[i] < 32 || (BYTE)key[i] > 126) {
        StatusJobWipe(key, sizeof key);
        StatusJobSetError(context, STATUS_ERROR_CHARACTERS);
        return STATUS_REFUSE;
      }
    }
  }
  StatusJobSetItem(context, kItemAuthMode, kAuthModes[mode].on);
  StatusJobSetItem(context, kItemAuthSecure, kAuthModes[mode].secure);
  if (mode == 2) {
    BOOL stored = StatusJobSetItemText(context, kItemNetworkKey, key);
    StatusJobWipe(key, sizeof key);
    if (!stored) return STATUS_REFUSE;
  }
  return STATUS_ACCEPT;
}

DWORD StatusCheckAuthKey(DriverContext *context, DWORD, StatusData *data, ChangedIdBitmap *, DWORD) {
  DWORD mode = StatusField(data, 4);
  if (mode >= std::size(kAuthModes)) return STATUS_ACCEPT;
  if ((StatusJobItem(context, kItemAuthMode) != 0) != (kAuthModes[mode].on != 0) ||
      (StatusJobItem(context, kItemAuthSecure) != 0) != (kAuthModes[mode].secure != 0))
    return STATUS_REFUSE;
  // The request holds: the two items go to the printer data now. A failed write puts the
  // previous values back, in the devmode and in what was already written.
  DWORD previousOn = (DWORD)ItemGetSavedValueById(context, kItemAuthMode, nullptr);
  DWORD previousSecure = (DWORD)ItemGetSavedValueById(context, kItemAuthSecure, nullptr);
  if (!DevSettingsSaveItemToPrinter(context, kItemAuthMode)) {
    StatusJobSetItem(context, kItemAuthMode, previousOn);
    StatusJobSetItem(context, kItemAuthSecure, previousSecure);
    return STATUS_REFUSE;
  }
  if (!DevSettingsSaveItemToPrinter(context, kItemAuthSecure)) {
    StatusJobSetItem(context, kItemAuthMode, previousOn);
    StatusJobSetItem(context, kItemAuthSecure, previousSecure);
    DevSettingsSaveItemToPrinter(context, kItemAuthMode);
    return STATUS_REFUSE;
  }
  if (mode == 2) JobInfoSendForApi(context, kMaskNetworkKey);
  return STATUS_ACCEPT;
}

LONG StatusGetAuthKey(DriverContext *context, DWORD, StatusData *data, DWORD) {
  if (data) StatusPutField(data, 4, StatusAuthMode(context));
  return kAuthKeySize;
}
