// User code, ids and authentication settings from the administrator's install ini.
#include "storage/install_user_code.h"

#include <string.h>

#include <iterator>

#include <wincrypt.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/model/model_reader.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/secret_wipe.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"

namespace {


constexpr DWORD kMaskOwnerName = 0x2;
constexpr DWORD kMaskUserId = 0x8;
constexpr DWORD kMaskAuthUserName = 0x800;
constexpr DWORD kMaskNetworkKey = 0x2000;
// Notification to the job-information library after the authentication user name was cleared.
constexpr DWORD kNotifyUserNameCleared = 9;
// The authentication keys are handled where feature level 0 is available.
constexpr DWORD kAuthFeatureLevel = 0;

constexpr WCHAR kUserIni[] = W("zoruser.ini");
constexpr WCHAR kUserCodeKey[] = W("UserCode");
constexpr WCHAR kUserCodeFixKey[] = W("UserCodeFIX");
constexpr WCHAR kUserCodeStringKey[] = W("UserCodeString");

// One checked text key: the characters read (with the terminator), the most 8-bit bytes the
// value may take, and whether only ASCII letters and digits are allowed.
struct TextKeyRule {
  LPCWSTR key;
  DWORD readChars;
  DWORD maxBytes;
  bool alnum;
};
constexpr TextKeyRule kUserIdRule = {INSTALL_KEY_SET_USER_ID, 10, 8, true};
constexpr TextKeyRule kOwnerRule = {INSTALL_KEY_SET_OWNER_ID, 18, 16, false};
constexpr TextKeyRule kNetworkKeyRule = {INSTALL_KEY_AUTH_NETWORK_KEY, 34, 32, true};
constexpr TextKeyRule kUserNameRule = {INSTALL_KEY_AUTH_USER_NAME, 130, 128, true};
// The longest of the texts above, and of their 8-bit forms (a character may take two bytes).
constexpr DWORD kTextChars = 130;
constexpr DWORD kAnsiBytes = 2 * kTextChars + 2;

void Wipe(void *block, SIZE_T bytes) {
  volatile BYTE *p = static_cast<volatile BYTE *>(block);
  while (bytes--) *p++ = 0;
}

// The wide value converted to the ANSI code page; the number of bytes, or -1 when it does not
// fit the buffer.
LONG ToAnsi(LPCWSTR text, CHAR (&ansi)[kAnsiBytes]) {
  StrWideToAnsi(ansi, text, (INT)kAnsiBytes);
  if (ansi[kAnsiBytes - 1]) return -1;
  return (LONG)strlen(ansi);
}

// Whether the value passes its rule (`value` holds at most readChars - 1 characters).
bool TextAccepted(const TextKeyRule &rule, LPCWSTR value) {
  CHAR ansi[kAnsiBytes];
  LONG bytes = ToAnsi(value, ansi);
  bool ok = bytes >= 0 && (DWORD)bytes <= rule.maxBytes && (!rule.alnum || StrIsAlnum(ansi));
  Wipe(ansi, sizeof ansi);
  return ok;
}

BOOL IsAbsent(LPCWSTR value) { return value[0] == W('*') && value[1] == 0; }

// Deletes a key of the install ini.
void DeleteKey(LPCWSTR ini, LPCWSTR section, LPCWSTR key) { IniSetString(section, key, nullptr, ini); }

void SetText(DriverContext *context, WORD id, LPCWSTR text) {
  if (ItemRow *row = ItemFindById(context, id)) ItemSetText(context, row, text);
}

void SetUi(DriverContext *context, WORD id, ULONGLONG value) {
  if (ItemRow *row = ItemFindById(context, id)) ItemSetUiValue(context, row, value);
}

// Reads one of the mode keys ("0", "1" or empty): the value to set, or -1 for any other text.
LONG ReadModeValue(LPCWSTR value) {
  if (value[0] == 0) return 0;
  if ((value[0] == W('0') || value[0] == W('1')) && value[1] == 0) return value[0] - W('0');
  return -1;
}

// Stores the user code (empty clears it): items 10003 and 203, the library, and its use flag in
// printer data. The code itself stays out of printer data, which every user of the printer
// reads: the machine's "zoruser.ini" records it for all users (UserCodeIniWrite).
void StoreUserCode(DriverContext *context, LPCWSTR code) {
  SetText(context, INSTALL_ITEM_LOG_CODE, code);
  SetText(context, INSTALL_ITEM_USER_CODE, code);
  JobInfoPutByMask(context, INSTALL_JOB_INFO_USER_CODE);
  DevSettingsSaveItemToPrinter(context, INSTALL_ITEM_LOG_CODE_USE);
  // A copy an earlier install left there goes.
  const ItemRow *row = ItemFindById(context, INSTALL_ITEM_USER_CODE);
  if (row && row->side && row->side->name) PrnDeleteData(context->printer, row->side->name);
}

// Writes the three keys into one ini.
BOOL WriteUserCodeKeys(LPCWSTR file, LPCWSTR section, LPCWSTR use, LPCWSTR fix, LPCWSTR code) {
  BOOL ok = IniSetString(section, kUserCodeKey, use, file);
  ok = IniSetString(section, kUserCodeFixKey, fix, file) && ok;
  if (code) ok = IniSetString(section, kUserCodeStringKey, code, file) && ok;
  return ok;
}

// The keys into "zoruser.ini" of the machine data directory, which every user reads and only
// administrators write; TRUE when they were written.
BOOL WriteUserCodeInstalled(LPCWSTR printerName, DriverContext *context, LPCWSTR use, LPCWSTR fix, LPCWSTR code) {
  WCHAR userIni[MAX_PATH] = {};
  if (!PathMakeMachineDirFile(userIni, MAX_PATH, kUserIni, context) || !userIni[0]) return FALSE;
  return WriteUserCodeKeys(userIni, printerName, use, fix, code);
}

}  // namespace

BYTE AuthFlagsByte(const DriverContext *context) {
  return context && context->workArea ? context->workArea->installAuthFlags : 0;
}

DWORD InstallIniUserCodeFlag(const DriverContext *context) {
  return context && context->workArea ? context->workArea->installUserCodeSet : 0;
}

DWORD InstallApplySetUserCode(LPCWSTR ini, LPCWSTR section, DWORD *given, DriverContext *context) {
  if (given) *given = 0;
  if (!context || !context->workArea || !ini || !section) return 1;
  context->workArea->installUserCodeSet = 0;
  WCHAR value[9] = {};
  IniGetString(section, INSTALL_KEY_SET_USER_CODE, INSTALL_KEY_ABSENT, value, (DWORD)std::size(value), ini);
  if (IsAbsent(value)) {
    DevmodeClearEnvPrintLog(context);
    return 1;
  }
  if (given) *given = 1;
  if (value[0] == 0) {
    UserCodeIniWrite(section, USER_CODE_INI_NO_CODE, context);
    ItemSetValueById(context, INSTALL_ITEM_LOG_CODE_USE, 0);
    DevmodeSetEnvUserCodeFIX(context, 0);
    context->workArea->installUserCodeSet = 1;
    StoreUserCode(context, W(""));
    DevmodeClearEnvPrintLog(context);
  } else {
    CHAR ansi[9];
    StrWideToAnsi(ansi, value, (INT)sizeof ansi);
    ansi[8] = 0;
    if (StrIsDigits(ansi)) {
      ItemSetValueById(context, INSTALL_ITEM_LOG_CODE_USE, 1);
      StoreUserCode(context, value);
      // Recorded in the user-code ini too: every user's document start reads it there when the
      // job-information library holds no code for that user.
      UserCodeIniWrite(section, USER_CODE_INI_CURRENT, context);
      context->workArea->installUserCodeSet = 1;
      DevmodeSetEnvPrintLogOn(context);
    } else {
      DevmodeClearEnvPrintLog(context);
    }
  }
  DeleteKey(ini, section, INSTALL_KEY_SET_USER_CODE);
  return 1;
}

BOOL InstallApplySetUserIds(LPCWSTR ini, LPCWSTR section, DriverContext *context) {
  if (!context || !context->workArea || !ini || !section) return FALSE;
  BYTE &flags = context->workArea->installAuthFlags;
  flags = 0;
  DWORD mask = 0;
  BOOL any = FALSE;
  bool explicitMode = false;
  WCHAR value[kTextChars];

  // The user id and the owner name: present when not empty.
  IniGetString(section, kUserIdRule.key, W(""), value, kUserIdRule.readChars, ini);
  if (value[0]) {
    any = TRUE;
    if (TextAccepted(kUserIdRule, value)) {
      SetText(context, INSTALL_ITEM_USER_ID, value);
      mask |= kMaskUserId;
    }
    DeleteKey(ini, section, kUserIdRule.key);
  }
  IniGetString(section, kOwnerRule.key, W(""), value, kOwnerRule.readChars, ini);
  if (value[0]) {
    any = TRUE;
    if (TextAccepted(kOwnerRule, value)) {
      SetText(context, INSTALL_ITEM_OWNER_NAME, value);
      mask |= kMaskOwnerName;
    }
    DeleteKey(ini, section, kOwnerRule.key);
  }

  if (BuildLevelIsSupported(context, kAuthFeatureLevel)) {
    // A network key, valid or not, turns both modes on and settles their keys unread.
    IniGetString(section, kNetworkKeyRule.key, INSTALL_KEY_ABSENT, value, kNetworkKeyRule.readChars, ini);
    if (!IsAbsent(value)) {
      if (value[0] == 0) {
        SetText(context, INSTALL_ITEM_NETWORK_KEY, W(""));
        flags |= AUTH_FLAG_MODE | AUTH_FLAG_SECURE_MODE | AUTH_FLAG_NETWORK_KEY | AUTH_FLAG_NETWORK_KEY_EMPTY;
        mask |= kMaskNetworkKey;
      } else if (TextAccepted(kNetworkKeyRule, value)) {
        SetText(context, INSTALL_ITEM_NETWORK_KEY, value);
        flags |= AUTH_FLAG_MODE | AUTH_FLAG_SECURE_MODE | AUTH_FLAG_NETWORK_KEY;
        mask |= kMaskNetworkKey;
      }
      Wipe(value, sizeof value);
      SetUi(context, INSTALL_ITEM_AUTH_SECURE_MODE, 1);
      SetUi(context, INSTALL_ITEM_AUTH_MODE, 1);
      DeleteKey(ini, section, INSTALL_KEY_AUTH_SECURE_MODE);
      DeleteKey(ini, section, INSTALL_KEY_AUTH_MODE);
      any = TRUE;
      // The key's text is overwritten before the key goes, so the file keeps no copy of it.
      IniSetString(section, kNetworkKeyRule.key, W(" "), ini);
      DeleteKey(ini, section, kNetworkKeyRule.key);
    }

    IniGetString(section, INSTALL_KEY_AUTH_SECURE_MODE, INSTALL_KEY_ABSENT, value, 3, ini);
    if (!IsAbsent(value)) {
      LONG mode = ReadModeValue(value);
      if (mode >= 0) {
        SetUi(context, INSTALL_ITEM_AUTH_SECURE_MODE, (ULONGLONG)mode);
        flags |= AUTH_FLAG_MODE | AUTH_FLAG_SECURE_MODE;
        explicitMode = true;
      }
      SetUi(context, INSTALL_ITEM_AUTH_MODE, 1);
      DeleteKey(ini, section, INSTALL_KEY_AUTH_MODE);
      any = TRUE;
      DeleteKey(ini, section, INSTALL_KEY_AUTH_SECURE_MODE);
    }

    IniGetString(section, kUserNameRule.key, INSTALL_KEY_ABSENT, value, kUserNameRule.readChars, ini);
    if (!IsAbsent(value)) {
      if (value[0] == 0) {
        SetText(context, INSTALL_ITEM_AUTH_USER_NAME, W(""));
        flags |= AUTH_FLAG_MODE | AUTH_FLAG_USER_NAME | AUTH_FLAG_USER_NAME_EMPTY;
        mask |= kMaskAuthUserName;
      } else if (TextAccepted(kUserNameRule, value)) {
        SetText(context, INSTALL_ITEM_AUTH_USER_NAME, value);
        flags |= AUTH_FLAG_MODE | AUTH_FLAG_USER_NAME;
        mask |= kMaskAuthUserName;
      }
      SetUi(context, INSTALL_ITEM_AUTH_MODE, 1);
      DeleteKey(ini, section, INSTALL_KEY_AUTH_MODE);
      any = TRUE;
      DeleteKey(ini, section, kUserNameRule.key);
    }

    IniGetString(section, INSTALL_KEY_AUTH_MODE, INSTALL_KEY_ABSENT, value, 3, ini);
    if (!IsAbsent(value)) {
      LONG mode = ReadModeValue(value);
      if (mode >= 0) {
        SetUi(context, INSTALL_ITEM_AUTH_MODE, (ULONGLONG)mode);
        explicitMode = true;
      }
      flags |= AUTH_FLAG_MODE;
      any = TRUE;
      DeleteKey(ini, section, INSTALL_KEY_AUTH_MODE);
    }
  }

  if (mask || explicitMode) {
    if (mask) {
      // An emptied key or user name is sent alone (or announced), and stored emptied as well:
      // printer data must not keep the old value for the next process to send again.
      if (flags & AUTH_FLAG_NETWORK_KEY_EMPTY) {
        SetText(context, INSTALL_ITEM_NETWORK_KEY, W(""));
        JobInfoPutByMask(context, kMaskNetworkKey);
        JobInfoSaveItemsByMask(context, kMaskNetworkKey);
        mask &= ~kMaskNetworkKey;
      }
      if (flags & AUTH_FLAG_USER_NAME_EMPTY) {
        JobInfoNotify(context, kNotifyUserNameCleared);
        JobInfoSaveItemsByMask(context, kMaskAuthUserName);
        mask &= ~kMaskAuthUserName;
      }
      JobInfoPutByMask(context, mask);
      JobInfoSaveItemsByMask(context, mask);
    }
    FileClearReadOnly(ini);
    IniSetString(section, CTX_INSTALL_SET_KEY, W("1"), ini);
  }
  Wipe(value, sizeof value);
  return any;
}

BOOL UserCodeReadInstalled(LPCWSTR printerName, DriverContext *context, BYTE *use, BYTE *fix, LPWSTR code,
                           DWORD chars) {
  *use = 0;
  *fix = 0;
  if (chars) code[0] = 0;
  WCHAR install[MAX_PATH] = {};
  if (!printerName || !printerName[0] || !context || !PathMakeMachineDirFile(install, MAX_PATH, kUserIni, context) ||
      !install[0])
    return FALSE;
  *use = (BYTE)IniGetInt(printerName, kUserCodeKey, 0, install);
  *fix = (BYTE)IniGetInt(printerName, kUserCodeFixKey, 0, install);
  IniGetString(printerName, kUserCodeStringKey, W(""), code, chars, install);
  return TRUE;
}

BOOL UserCodeTakeInstalled(DriverContext *context) {
  ItemRow *row = context && context->devmode ? ItemFindById(context, INSTALL_ITEM_USER_CODE) : nullptr;
  WCHAR own[16] = {};
  if (!row || ItemTypeGetSize(row->type) >= std::size(own) || !ItemGetText(context, row, own) || own[0]) {
    SecretWipe(own, sizeof own);
    return FALSE;
  }
  BYTE use = 0, fix = 0;
  WCHAR code[16] = {};
  CHAR ansi[16] = {};
  UserCodeReadInstalled(PrnGetPrinterName(context), context, &use, &fix, code, (DWORD)std::size(code));
  // Only a code the install could have written: at most 8 digits.
  StrWideToAnsi(ansi, code, (INT)sizeof ansi);
  const BOOL taken = use && code[0] && strlen(ansi) <= 8 && StrIsDigits(ansi);
  if (taken) ItemSetText(context, row, code);
  SecretWipe(code, sizeof code);
  SecretWipe(ansi, sizeof ansi);
  return taken;
}

BOOL UserCodeIniWrite(LPCWSTR printerName, DWORD mode, DriverContext *context) {
  if (!printerName || !printerName[0] || !context) return FALSE;
  if (mode == USER_CODE_INI_NO_CODE) return WriteUserCodeInstalled(printerName, context, W("0"), W("0"), nullptr);
  if (mode != USER_CODE_INI_CURRENT) return FALSE;
  WriteUserCodeInstalled(printerName, context, W("0"), W("0"), W(""));
  ItemRow *row = ItemFindById(context, INSTALL_ITEM_LOG_CODE);
  if (!row || ItemGetValueById(context, INSTALL_ITEM_LOG_CODE_USE, nullptr) == 0) return FALSE;
  WCHAR code[16] = {};
  if (!ItemGetText(context, row, code) || !code[0]) return FALSE;
  return WriteUserCodeInstalled(printerName, context, W("1"), W("1"), code);
}
