// The categories of job information (user code, owner, passwords, authentication data) and the
// items that hold them: the table that the job-information client walks, and the clearing of
// the selected items without the library.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Category numbers the job-information library knows.
enum JobInfoCategory : WORD {
  JOB_INFO_USER_CODE = 1,
  JOB_INFO_OWNER_NAME = 2,
  JOB_INFO_JOB_PASSWORD = 3,
  JOB_INFO_USER_ID = 4,
  JOB_INFO_DOCUMENT_NAME = 5,
  JOB_INFO_TEL_NUMBER = 6,
  JOB_INFO_TEL_LINE = 7,  // a byte number, exchanged as decimal text
  JOB_INFO_STORED_PASSWORD = 8,
  JOB_INFO_AUTH_USER_NAME = 9,
  JOB_INFO_AUTH_PASSWORD = 10,
  JOB_INFO_NETWORK_KEY = 11,
  JOB_INFO_DRIVER_FAMILY = 256,   // written only: the text "ZEPT"
  JOB_INFO_DRIVER_VERSION = 257,  // written only: the text of wdmDriverVersion
  JOB_INFO_LANGUAGE = 258,        // written only: a 32-bit value from zdmLanguageID
};

// How a category's item is exchanged with the library.
enum JobInfoItemKind : BYTE {
  JOB_INFO_TEXT = 1,       // the item's 8-bit text
  JOB_INFO_NUMBER = 2,     // the item's number as decimal text
  JOB_INFO_SENT_ONLY = 3,  // only sent, never read back or stored (the item, if any, is its source)
};
// One row of the category table: the category, its bit in a request's mask, the item that
// holds it or that it is made from (0: none), how it is exchanged and the bytes of its UTF-16
// exchange buffer (0: sent as a 32-bit value).
struct JobInfoCategoryRow {
  WORD category;
  DWORD maskBit;
  WORD item;
  JobInfoItemKind kind;
  DWORD bufferBytes;
};
// The rows in the order every masked request walks them; row i has mask bit 1 << i.
inline constexpr JobInfoCategoryRow kJobInfoCategories[] = {
    {JOB_INFO_USER_CODE,       0x1,    203,  JOB_INFO_TEXT,      18},   // zdmUserCode
    {JOB_INFO_OWNER_NAME,      0x2,    204,  JOB_INFO_TEXT,      34},   // zdmOwnerName
    {JOB_INFO_JOB_PASSWORD,    0x4,    207,  JOB_INFO_TEXT,      18},   // zdmJOBPassword
    {JOB_INFO_USER_ID,         0x8,    202,  JOB_INFO_TEXT,      18},   // zdmUserID
    {JOB_INFO_DOCUMENT_NAME,   0x10,   206,  JOB_INFO_TEXT,      34},   // 4: zdmDocumentName
    {JOB_INFO_TEL_NUMBER,      0x20,   231,  JOB_INFO_TEXT,      130},  // zdmTelNo
    {JOB_INFO_TEL_LINE,        0x40,   232,  JOB_INFO_NUMBER,    32},   // zdmTelLine
    {JOB_INFO_STORED_PASSWORD, 0x80,   208,  JOB_INFO_TEXT,      18},   // zdmStoredPassword
    {JOB_INFO_DRIVER_FAMILY,   0x100,  0,    JOB_INFO_SENT_ONLY, 32},   // the text "ZEPT"
    {JOB_INFO_DRIVER_VERSION,  0x200,  1250, JOB_INFO_SENT_ONLY, 32},   // 9: wdmDriverVersion
    {JOB_INFO_LANGUAGE,        0x400,  169,  JOB_INFO_SENT_ONLY, 0},    // zdmLanguageID
    {JOB_INFO_AUTH_USER_NAME,  0x800,  1112, JOB_INFO_TEXT,      258},  // wdmAuthenticationUserName
    {JOB_INFO_AUTH_PASSWORD,   0x1000, 1113, JOB_INFO_TEXT,      386},  // wdmAuthenticationPassword
    {JOB_INFO_NETWORK_KEY,     0x2000, 1114, JOB_INFO_TEXT,      66},   // wdmAuthenticationNetworkKey
};
constexpr DWORD JOB_INFO_CATEGORY_COUNT = sizeof kJobInfoCategories / sizeof kJobInfoCategories[0];
constexpr bool JobInfoMaskBitsFollowRows() {
  for (DWORD i = 0; i < JOB_INFO_CATEGORY_COUNT; i++)
    if (kJobInfoCategories[i].maskBit != 1u << i) return false;
  return true;
}
static_assert(JOB_INFO_CATEGORY_COUNT == 14 && JobInfoMaskBitsFollowRows(), "row i has mask bit 1 << i");

// Categories 1-5 and 8-11, every stored one but the telephone number and line: read back after
// a sheet's Apply and cleared from every devmode that leaves.
constexpr DWORD JOB_INFO_MASK_ALL = 14495;  // 0x389f
// The user code, the passwords and the network key.
constexpr DWORD JOB_INFO_MASK_SECRETS = 0x1 | 0x4 | 0x80 | 0x1000 | 0x2000;

// Items that repeat a secret of a category of JOB_INFO_MASK_SECRETS outside the category's own
// item: the user code's log copies, the saved-print passwords, the entry confirmations.
struct JobInfoSecretCopyRow {
  DWORD maskBit;  // the category whose secret the item repeats
  WORD item;
};
inline constexpr JobInfoSecretCopyRow kJobInfoSecretCopies[] = {
    {0x1, 10273},    // zdmDllLogCode
    {0x4, 610},      // zdmSavePrintPassword
    {0x4, 10003},    // zdmLogCode
    {0x80, 682},     // zdmPrintAndSavePassword
    {0x1000, 1115},  // wdmChkAuthenticationPassword
    {0x2000, 1116},  // wdmChkAuthenticationNetworkKey
};
// TRUE for an item that holds a secret: the item of a category of `mask` (within
// JOB_INFO_MASK_SECRETS) or one of its copies above. Every store shared with other users wipes
// these (JobInfoWipeSecretFields).
BOOL JobInfoIsSecretItemOf(WORD id, DWORD mask);
inline BOOL JobInfoIsSecretItem(WORD id) { return JobInfoIsSecretItemOf(id, JOB_INFO_MASK_SECRETS); }
// Zeroes every secret item's field (JobInfoIsSecretItem) in `devmode`, a copy in the driver's
// layout of `length` bytes; a field not wholly inside the length is left alone.
void JobInfoWipeSecretFields(const DriverContext *context, BYTE *devmode, DWORD length);

// Answer for a category outside the table or one that is only sent.
constexpr DWORD JOB_INFO_NO_CATEGORY = 0x20000001;

// The job-information library now holds the secret of `maskBit` (0x1000 the authentication
// password, 0x2000 the network key): the context's copy is emptied and its bytes wiped, and
// later sends leave the category out while the item stays empty, so an emptied field never
// replaces what the library holds. A new entry is sent again.
void JobInfoSecretHandedOver(DriverContext *context, DWORD maskBit);
// The secret of `maskBit` is to be cleared in the library too: the category's emptied item is
// sent again like any other.
void JobInfoSecretWithdrawn(DriverContext *context, DWORD maskBit);
// `mask` without the handed-over categories whose item is still empty.
DWORD JobInfoMaskWithoutHandedOver(DriverContext *context, DWORD mask);

// The table row of `category`; null when the table has none.
const JobInfoCategoryRow *JobInfoFindCategory(DWORD category);

// Clears the item of `category` in the context's devmode, recording the change: the texts
// (categories 1-6 and 8-11) become empty, the telephone line (7) 0. 0, or JOB_INFO_NO_CATEGORY
// for any other category (nothing changes).
DWORD JobInfoClearCategoryItem(DriverContext *context, DWORD category);
// Clears the items of every category whose bit is in `mask`, in table order, without the
// library. Nothing without a context or a devmode.
void JobInfoClearItemsByMask(DriverContext *context, DWORD mask);
// The same on `devmode`, a copy in the driver's layout of `length` bytes that is leaving (an
// output or stored devmode, a job's block): the selected fields are zeroed; a field not wholly
// inside the length is left alone. The context only lends its item table.
void JobInfoClearDevmodeItemsByMask(const DriverContext *context, BYTE *devmode, DWORD length, DWORD mask);
