// The status transaction of the settings API: the workers of the set and get exports, the cores
// that run an identifier's handlers around snapshots of the settings, the re-run of the
// dependent rules and the changed-id bitmap, and the small routines they share.
#pragma once
#include <windows.h>

#include "exclude/api/api_ids.h"
#include "exclude/api/status_patterns.h"

// Last-error codes of the status cores besides 2 (not supported) and 100 (internal).
enum StatusErrorCode : DWORD {
  STATUS_ERROR_NO_DATA = 5,              // no caller structure
  STATUS_ERROR_VERSION = 6,              // the caller's structure is not available here
  STATUS_ERROR_REFUSED = 7,              // constraint conflict, refused set or failed check
  STATUS_ERROR_SETTINGS_FILE = 10,       // settings file path or file
  STATUS_ERROR_QUALITY_MACRO = 1000,     // colour and resolution locked by the user macro
  STATUS_ERROR_FOREIGN_FILE = 1001,      // a settings file of another driver
  STATUS_ERROR_TERMINAL_SESSION = 1002,  // job actions in a terminal-server session
};

// Modes of a set: 2 refuses a caller whose structure is newer than the identifier's.
constexpr DWORD STATUS_MODE_REFUSE_NEWER = 2;

// The workers of ZeptDrvSetStatus and ZeptDrvGetStatus: -1 for handle 0 or a handle not open;
// an identifier not supported at the current version: last error 2, -1. Otherwise the core on
// the identifier's record at the current version.
LONG ApiSetStatus(DWORD handle, DWORD id, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
LONG ApiGetStatus(DWORD handle, DWORD id, StatusData *data, DWORD callerVersion);

// The set transaction on `record` (null: last error 100): 0 done, the record's structure version
// for a caller with a newer one (done, or in mode 2 refused without a change), -1 with the last
// error set. A failure after the snapshots leaves the devmode (its printer-level area too), the
// scratch area, the chapter list and the stores as they were and the bitmap zeroed.
LONG StatusSetCore(DWORD handle, const StatusIdRecord *record, StatusData *data, ChangedIdBitmap *bitmap, DWORD mode);
// The get on `record`: the handler's size, or -1 with the last error set. The version field of
// a given structure is written after the handler, also when it failed.
LONG StatusGetCore(DWORD handle, const StatusIdRecord *record, StatusData *data, DWORD callerVersion);

// 0 when the caller's version is not above the record's; above it 2 in mode 2, else 1.
DWORD StatusCompareSetVersion(const StatusData *data, DWORD recordVersion, DWORD mode);
// A fresh previous-values snapshot (when the work area keeps one), then the rule states.
void StatusPrepareSet(DriverContext *context, const StatusIdRecord *record, const StatusData *data,
                      ChangedIdBitmap *bitmap);
// The rule-state table of the handle: for every supported identifier of the current version
// and each dependent item with a node, whether that node is disabled and hidden now.
void StatusRecordRuleStates(DriverContext *context);
// Re-runs the rules of the items the set identifier touches, merges, and fills the bitmap
// (when given) with the other identifiers whose items changed. TRUE when the scratch items
// must be stored once the set holds (the chapter list changed, or identifier 67).
BOOL StatusResolveDependents(DriverContext *context, const StatusIdRecord *record, const StatusData *data,
                             ChangedIdBitmap *bitmap);

// The scratch area of the context's devmode (at the area-3 base of the private header) and its
// size; null without a devmode or when the base would put the area past the buffer.
BYTE *DevmodeGetScratchArea(DriverContext *context);
DWORD DevmodeGetScratchSize(void);
// A copy of the scratch area; null without memory. The restore copies it back when `restore`
// is set, then frees it; a null copy is ignored.
BYTE *ScratchSnapshotTake(DriverContext *context);
void ScratchSnapshotRestore(DriverContext *context, BYTE *copy, BOOL restore);
// Stores the scratch area's items into the user settings file (what differs from the
// previous-values snapshot).
void ApiSaveScratchSettings(DriverContext *context);
// Identifiers 14 and 15 while zdmFuncSelectMargin is on.
BOOL StatusMarginResetPending(DriverContext *context, DWORD id);
// The margin items reset while zdmFuncSelectMargin is off.
void StatusResetMarginIfOff(DriverContext *context);
// Every identifier's handlers run with the printer opened.
BOOL ApiIdNeedsPrinter(DWORD id);
