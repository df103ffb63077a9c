// The user code, user and owner ids and authenticated-printing settings that the
// administrator's install ini fixes for a printer: each value is checked, stored in its item,
// handed to the job-information library and to printer data, and its key deleted once read.
// The user code is also recorded in the first-run ini "zoruser.ini" and in the administrators'
// copy the first-run defaults trust (storage/locale_defaults.h).
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR INSTALL_KEY_SET_USER_CODE[] = W("SetUserCode");
static constexpr WCHAR INSTALL_KEY_SET_USER_ID[] = W("SetUserID");
static constexpr WCHAR INSTALL_KEY_SET_OWNER_ID[] = W("SetOwnerID");
static constexpr WCHAR INSTALL_KEY_AUTH_MODE[] = W("SetAuthenticationMode");
static constexpr WCHAR INSTALL_KEY_AUTH_SECURE_MODE[] = W("SetAuthenticationSecureMode");
static constexpr WCHAR INSTALL_KEY_AUTH_NETWORK_KEY[] = W("SetAuthenticationNetworkKey");
static constexpr WCHAR INSTALL_KEY_AUTH_USER_NAME[] = W("SetAuthenticationUserName");
// The default that tells a key that is absent from one given empty.
static constexpr WCHAR INSTALL_KEY_ABSENT[] = W("*");

// The items the install ini's user keys set, and the job-information category of the code.
constexpr WORD INSTALL_ITEM_USER_ID = 202;
constexpr WORD INSTALL_ITEM_USER_CODE = 203;
constexpr WORD INSTALL_ITEM_OWNER_NAME = 204;
constexpr WORD INSTALL_ITEM_AUTH_USER_NAME = 1112;
constexpr WORD INSTALL_ITEM_NETWORK_KEY = 1114;
constexpr WORD INSTALL_ITEM_LOG_CODE_USE = 10002;
constexpr WORD INSTALL_ITEM_LOG_CODE = 10003;
constexpr WORD INSTALL_ITEM_AUTH_MODE = 10354;
constexpr WORD INSTALL_ITEM_AUTH_SECURE_MODE = 10355;
constexpr DWORD INSTALL_JOB_INFO_USER_CODE = 0x1;

// Bits of AuthFlagsByte: which authentication keys the install ini gave, so that a settings
// file loaded afterwards does not replace them.
enum AuthFlag : BYTE {
  AUTH_FLAG_MODE = 0x01,
  AUTH_FLAG_SECURE_MODE = 0x02,
  AUTH_FLAG_NETWORK_KEY = 0x04,
  AUTH_FLAG_NETWORK_KEY_EMPTY = 0x08,
  AUTH_FLAG_USER_NAME = 0x10,
  AUTH_FLAG_USER_NAME_EMPTY = 0x20,
};

// Modes of UserCodeIniWrite.
constexpr DWORD USER_CODE_INI_CURRENT = 0;   // no fixed code, then the current code when there is one
constexpr DWORD USER_CODE_INI_NO_CODE = 2;   // no fixed code only

// The authentication keys the last InstallApplySetUserIds found (AuthFlag bits); 0 without a
// context.
BYTE AuthFlagsByte(const DriverContext *context);
// 1 when the last InstallApplySetUserCode stored or cleared the code from "SetUserCode".
DWORD InstallIniUserCodeFlag(const DriverContext *context);

// Applies "SetUserCode" of `section` in the install ini `ini` and deletes the key. Up to 8
// characters are read: all digits fix the code (items 203, 10003, 10002 = 1, the user-code-fixed
// environment byte set), empty clears it, anything else is dropped. `given` (optional)
// receives 1 when the key was present. 1.
DWORD InstallApplySetUserCode(LPCWSTR ini, LPCWSTR section, DWORD *given, DriverContext *context);
// Applies "SetUserID", "SetOwnerID" and the four authentication keys, each deleted once read
// (a network key is first overwritten with a space). A network key given turns both
// authentication modes on. TRUE when any key was present.
BOOL InstallApplySetUserIds(LPCWSTR ini, LPCWSTR section, DriverContext *context);

// Writes the user-code keys of `printerName` ("UserCode", "UserCodeFIX", "UserCodeString")
// into "zoruser.ini" of the machine data directory (users read it, administrators write it). Mode
// USER_CODE_INI_NO_CODE writes "0", "0"; mode USER_CODE_INI_CURRENT writes "0", "0", "" and
// then, when item 10002 is on and item 10003 holds a code, "1", "1" and the code. TRUE when
// the values were written (for mode 0: a code was written); FALSE for any other mode.
BOOL UserCodeIniWrite(LPCWSTR printerName, DWORD mode, DriverContext *context);

// The user-code keys the administrator's install recorded for `printerName` in "zoruser.ini" of
// the machine data directory (which every user reads and only administrators write): the use
// and fixed flags and the code, into `code` of `chars` characters. FALSE, all zero and empty,
// when its path cannot be formed.
BOOL UserCodeReadInstalled(LPCWSTR printerName, DriverContext *context, BYTE *use, BYTE *fix, LPWSTR code,
                           DWORD chars);
// A job whose user code (item 203) is still empty once the user's own job information was read
// takes the administrator's installed code, when the install recorded one in use. TRUE when it
// did.
BOOL UserCodeTakeInstalled(DriverContext *context);
