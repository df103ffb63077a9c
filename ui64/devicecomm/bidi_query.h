// Bidirectional status queries: what the printer reports through the bidirectional-status
// library (its trays and what they hold, installed options, memory, version texts, custom
// media) read into the printer-level items, saved to printer data and recorded as the stored
// bidi state.
//
// Every answer is bounded by what the library handed over: a list answer has min(count,
// bytes / 4) entries (none for a count of -1), and a needed size over BIDI_MAX_ANSWER_BYTES
// fails its step, which leaves the printer-level items as they were.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "ui64/devicecomm/bidi_api.h"

// The library in the driver directory and its init export.
constexpr WCHAR BIDI_LIBRARY[] = W("zor4man64.dll");
constexpr char BIDI_INIT_EXPORT[] = "ZorvaInitializeBidiApiV2W";
// The largest answer a query step takes.
constexpr DWORD BIDI_MAX_ANSWER_BYTES = 64 * 1024;

// Mode flags of a refresh.
constexpr WORD BIDI_MODE_WINDOW = 1;
constexpr WORD BIDI_MODE_LIGHT = 2;
constexpr WORD BIDI_MODE_NO_WINDOW = 4;
constexpr WORD BIDI_MODE_WIN9X = 8;

// Request bits of the session start.
constexpr DWORD BIDI_REQUEST_LIGHT = 0x104;
constexpr DWORD BIDI_REQUEST_FULL = 0x2011C;
constexpr DWORD BIDI_REQUEST_CUSTOM_MEDIA = 0x2000000;

// Feature notifications of the tray import.
constexpr DWORD BIDI_NOTIFY_CHAPTER_SEPARATOR = 8;  // BidiNotifyChapterSeparator
constexpr DWORD BIDI_NOTIFY_CHAPTER_DEFAULT = 9;    // BidiNotifyChapterDefault
constexpr DWORD BIDI_NOTIFY_CHAPTER_RESET = 10;     // no record
constexpr DWORD BIDI_NOTIFY_TRAY_DETAILS = 21;      // BidiNotifyTrayDetails

// 21: whether tray details are wanted (the answer non-zero).
typedef struct BidiNotifyTrayDetails {
  ULONGLONG answer;
} BidiNotifyTrayDetails;
// 8: may a tray with this capability word feed chapter separators of the group (0: any)? The
// low 16 bits of the answer are read.
typedef struct BidiNotifyChapterSeparator {
  ULONGLONG caps;
  ULONGLONG group;
  ULONGLONG answer;
} BidiNotifyChapterSeparator;
// 9: the tray qualifies as a default chapter tray; the handler stores it and adds its bit.
typedef struct BidiNotifyChapterDefault {
  ULONGLONG caps;
  ULONGLONG tray;
  BYTE *func;
} BidiNotifyChapterDefault;

// The process-wide record of the library's entry points, filled anew by every load.
BidiApi *BidiGetApi(void);

// Full refresh with the status window (mode 1, string 7001 while the printer is asked) / without
// (mode 4); 1 on success or when the refresh is switched off, 0 on failure. `page`, here and
// below, is the window of the sheet page that asks, or null.
INT BidiRefreshForSheet(DriverContext *context, HWND page);
DWORD BidiRefreshNoWindow(DriverContext *context);
// The light query (versions only) with the status window.
INT BidiQueryVersions(DriverContext *context, HWND page);
// Warns that the printer could not be asked (message 7002), owned by the sheet page's window
// (null: the active window); the message box's answer.
INT BidiWarnQueryFailed(DriverContext *context, HWND page);
// The worker of the refreshes.
INT BidiRefresh(DriverContext *context, HWND page, WORD mode);
// The library loads and the device opens usable.
INT BidiProbe(DriverContext *context, WORD mode);
// "bIsBIDISupportForZEPTModel" holds: the device model must be one the driver lists.
INT BidiIsModelCheckOn(DriverContext *context);

// The steps.
INT BidiQuerySession(DriverContext *context, WORD mode);
INT BidiQueryAll(DriverContext *context, const BidiApi *api, HANDLE session, HANDLE device);
INT BidiQueryLight(DriverContext *context, const BidiApi *api, HANDLE session, HANDLE device);
INT BidiQueryTrays(DriverContext *context, const BidiApi *api, HANDLE session);
INT BidiQueryOptions(DriverContext *context, const BidiApi *api, HANDLE session);
INT BidiQueryMemory(DriverContext *context, const BidiApi *api, HANDLE session);
INT BidiQuerySystemVersion(DriverContext *context, const BidiApi *api, HANDLE session);
INT BidiQueryCustomMedia(DriverContext *context, const BidiApi *api, HANDLE session);
void BidiQueryDeviceInfo(DriverContext *context, const BidiApi *api, HANDLE device);
// The class session and the emulation version; TRUE when the version query went on.
BOOL BidiQueryEmulationVersion(DriverContext *context, const BidiApi *api, HANDLE device, HANDLE *session);

// Lookups: the tray's item of each family (0: none), the tray value of a device tray code, the
// paper value of a device paper code (*rotated 1 when only the other feed direction knows it),
// the media value, the option item, and the preferred tray of a list of device tray codes.
WORD BidiMapTrayField(const DriverContext *context, DWORD trayCode);
WORD BidiMapTrayOrient(const DriverContext *context, DWORD trayCode);
WORD BidiMapTrayPaper(const DriverContext *context, DWORD trayCode);
WORD BidiMapTrayMedia(const DriverContext *context, DWORD trayCode);
WORD BidiMapTrayLock(const DriverContext *context, DWORD trayCode);
WORD BidiMapTrayCode(DWORD trayCode);
WORD BidiMapPaper(DWORD paperCode, DWORD *rotated);
WORD BidiMapMedia(DWORD mediaCode);
WORD BidiMapOption(DWORD optionCode);
WORD BidiPickPreferredTray(const DWORD *trays, DWORD count);
