// Handles and versions of the settings API: the process-wide version state, the table of open
// handles with their contexts and API blocks, the per-handle last error and the quality copy.
#pragma once
#include <windows.h>

struct DriverContext;

// The per-handle block of the settings API.
typedef struct RuleStateEntry {
  LONG disabled;
  LONG hidden;
} RuleStateEntry;

typedef struct ApiBlock {
  RuleStateEntry *ruleStates;  // eight per status identifier of the version-16 limit
  BYTE *qualityCopy;           // a whole DevmodeBuffer
  DWORD lastError;
  DWORD reserved1;
  DWORD chapterIndex;          // the entry the next chapter delete removes
  DWORD reserved2;
  DWORD chapterPreviousCount;  // wdmChapterNum before the last delete or clear
  DWORD loadShareMarks;        // bit n: row n of the load-share table is offered
} ApiBlock;

// The caller's structure of ZeptDrvInit.
typedef struct ApiInitData {
  DWORD unused;
  DWORD version;
} ApiInitData;

typedef struct ApiErrorMapEntry {
  DWORD windowsCode;
  DWORD apiCode;
} ApiErrorMapEntry;

// Status identifiers the rule-state table is sized for: every row of the highest version, so a
// later version rise never overruns a table allocated earlier.
constexpr DWORD API_RULE_STATE_IDS = 92;
constexpr DWORD API_RULE_STATES_PER_ID = 8;
constexpr DWORD API_VERSION_INITIAL = 3;
constexpr DWORD API_VERSION_HIGHEST = 16;
// Longest printer names taken: the version check and the enable refuse longer ones rather
// than cut them, as a cut name may name another printer.
constexpr size_t API_CHECK_NAME_CHARS = 256;
constexpr size_t API_ENABLE_NAME_CHARS = 261;

// Last-error codes.
enum ApiErrorCode : DWORD {
  API_ERROR_NONE = 0,
  API_ERROR_NOT_SUPPORTED = 2,
  API_ERROR_INTERNAL = 100,
  API_ERROR_COMM = 200,
};

// The process-wide version state.
DWORD ApiGetVersion(void);
DWORD ApiGetMaxVersion(void);
void ApiSetVersion(DWORD version);
// Back to the initial state (current 3, maximum 16); for a fresh process image in tests.
void ApiResetVersions(void);

// The context and block of an open handle; null for 0 or a value that is not open.
DriverContext *ApiGetContext(DWORD handle);
ApiBlock *ApiGetBlock(DWORD handle);
// The block of a context that belongs to an open handle; null otherwise.
ApiBlock *ApiGetBlockOfContext(const DriverContext *context);
// Process detach of the service library: closes the handles a program left open and deletes
// the table's lock. Runs before the driver core's own detach, with no other thread inside.
void ApiProcessDetach(void);
// The number of open handles.
DWORD ApiOpenHandleCount(void);

// The worker of ZeptDrvEnable: an open handle for the printer, 0 on failure (nothing of the
// attempt stays allocated).
DWORD ApiOpenHandle(LPCSTR name);
// Releases the handle's block and context and removes it from the table; FALSE when not open.
BOOL ApiCloseHandle(DWORD handle);
// Stores `code` as the handle's last error from version 9 on; 1 when stored.
BOOL ApiSetLastError(DWORD handle, DWORD code);
// The API code of a Windows error code: the first matching row of `table` (ended by a zero
// code), 200 when none matches. A null table uses the API's own.
DWORD ApiTranslateError(DWORD code, const ApiErrorMapEntry *table);
// Translates the thread's last Windows error and stores it in the context's block (any version).
void ApiStoreTranslatedError(DriverContext *context);
// [ZEPTAPI] ZEPTAPIVer of the printer's API ini, -1 when the printer, the file or the key is
// missing or the name does not fit.
LONG ApiReadIniVersion(LPCSTR name);
// The API ini path of a printer handle into buffer (MAX_PATH characters); empty when unknown.
LPWSTR ApiGetIniPath(HANDLE printer, LPWSTR buffer);
// The value a restore of the quality copy reads: the item's field in a whole devmode image.
ULONGLONG ItemReadFromImage(const DriverContext *context, const struct ItemRow *row, const BYTE *image);

// The workers of the exports (the service library passes arguments and answers unchanged).
// The version check: the allowed version for the printer, 0 for a null or empty name.
LONG ApiCheckVersion(LPCSTR name);
// A new handle on the printer, 0 on failure.
DWORD ApiEnable(LPCSTR name);
// Closes the handle; 1 always.
LONG ApiDisable(DWORD handle);
// Chooses the process-wide current version up to the maximum; 0 for handle 0.
LONG ApiInit(DWORD handle, const ApiInitData *data);
// The handle's last error, -1 without handle or below version 9.
LONG ApiGetLastErrorOf(DWORD handle);
// Keeps and restores a copy of the quality settings; 0 without handle or copy.
LONG ApiSaveQualityData(DWORD handle);
LONG ApiRestoreQualityData(DWORD handle);
