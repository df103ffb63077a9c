// The entry points of the bidirectional-status library as its init export
// "ZorvaInitializeBidiApiV2W" fills them: a header word the library keeps for itself, then one
// 64-bit slot per entry point. Shared by the driver and the library's stand-in.
#pragma once
#include <windows.h>

// Class of the device-information queries (slots 3 and 7).
constexpr WORD BIDI_CLASS_DEVICE = 15;
// Error a session start may leave with a zero result that still counts as started.
constexpr DWORD BIDI_ERROR_SEM_IS_SET = 102;

// Query codes of slot 6.
enum BidiQueryCode : DWORD {
  BIDI_Q_TRAYS = 1,
  BIDI_Q_OPTIONS = 2,
  BIDI_Q_SYSTEM_VERSION = 8,
  BIDI_Q_MEMORY = 11,
  BIDI_Q_TRAY_PAPER = 20,
  BIDI_Q_TRAY_MEDIA = 21,
  BIDI_Q_TRAY_CAPS = 23,
  BIDI_Q_CUSTOM_COUNT = 80,
  BIDI_Q_CUSTOM_MEDIA = 81,
  BIDI_Q_CUSTOM_NAMES = 82,
  BIDI_Q_CUSTOM_CHARSETS = 83,
};
// Sub-codes of the class query (slot 7).
enum BidiClassCode : DWORD {
  BIDI_C_EMULATION_VERSION = 2,
  BIDI_C_MEMORY_TYPE = 258,
  BIDI_C_OTHER = 259,
};

typedef BOOL(WINAPI *BidiOpenProc)(LPCWSTR printer, HANDLE *device, DWORD *usable);
typedef BOOL(WINAPI *BidiCloseProc)(HANDLE device);
typedef BOOL(WINAPI *BidiStartSessionProc)(HANDLE device, HANDLE *session, DWORD request, ULONGLONG *out);
typedef BOOL(WINAPI *BidiStartClassSessionProc)(HANDLE device, HANDLE *session, WORD cls, DWORD one);
typedef BOOL(WINAPI *BidiModelNameProc)(HANDLE device, DWORD zero, LPWSTR buffer, DWORD chars);
// The answer's entry count (-1: none); *needed the answer's size in bytes.
typedef INT(WINAPI *BidiQueryProc)(HANDLE session, DWORD code, LPVOID buffer, DWORD size, DWORD *needed);
typedef BOOL(WINAPI *BidiClassQueryProc)(HANDLE session, WORD cls, DWORD sub, LPVOID buffer, DWORD size,
                                         DWORD *needed);

typedef struct BidiApi {
  ULONGLONG header;                             // the library's own
  BidiOpenProc open;                            // slot 0
  BidiCloseProc close;                          // slot 1
  BidiStartSessionProc startSession;            // slot 2
  BidiStartClassSessionProc startClassSession;  // slot 3
  BidiModelNameProc modelName;                  // slot 4
  void *unused;                                 // slot 5, never called
  BidiQueryProc query;                          // slot 6
  BidiClassQueryProc classQuery;                // slot 7
} BidiApi;

static_assert(sizeof(BidiApi) == 8 + 8 * 8, "a header word and eight slots");

typedef BOOL(WINAPI *BidiInitProc)(BidiApi *api);
