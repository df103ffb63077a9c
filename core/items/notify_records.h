// Feature notification codes and the parameter records passed with them. A record is passed
// by address; an answer field starts at 0 unless said otherwise, and a handler may set it and
// still return 0, letting later sets see the code.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/tables.h"

enum FeatureNotifyCode : DWORD {
  FEATURE_NOTIFY_CREATE = 1,                // no record
  FEATURE_NOTIFY_FREE = 2,                  // no record
  FEATURE_NOTIFY_CTL_HIDDEN_STATE = 3,      // NotifyCtlHiddenState
  FEATURE_NOTIFY_SAVE_PRINTER_ITEM = 4,     // NotifyPrinterItem
  FEATURE_NOTIFY_LOAD_PRINTER_ITEM = 5,     // NotifyPrinterItem
  FEATURE_NOTIFY_SETFILE_ITEM = 6,          // NotifySetFileItem
  FEATURE_NOTIFY_RELOAD = 11,               // no record
  FEATURE_NOTIFY_DEFERRED_LOAD = 12,        // NotifyDeferredLoad
  FEATURE_NOTIFY_AFTER_MERGE = 13,          // no record
  FEATURE_NOTIFY_HIDDEN_FUNCTION = 14,      // NotifyPageControl
  FEATURE_NOTIFY_IMPORT_LISTS = 15,         // NotifyImportLists
  FEATURE_NOTIFY_DECORATE_TEXT = 16,        // NotifyDecorateText
  FEATURE_NOTIFY_BIDI_REFRESH = 17,         // NotifyBidiRefresh
  FEATURE_NOTIFY_AREA_LOADED = 18,          // NotifyAreaTransfer
  FEATURE_NOTIFY_AREA_SAVED = 23,           // NotifyAreaTransfer
  FEATURE_NOTIFY_SETFILE_WRITTEN = 24,      // NotifySetFileWritten
  FEATURE_NOTIFY_DIALOG_BUTTON = 25,        // NotifyDialogButton
  FEATURE_NOTIFY_HISTORY_PUSH = 26,         // no record
  FEATURE_NOTIFY_HISTORY_RESTORE = 27,      // no record
  FEATURE_NOTIFY_CAPS_RESOLUTIONS = 30,     // NotifyAnswer
  FEATURE_NOTIFY_MERGE_PRINT_QUALITY = 32,  // NotifyMergePrintQuality
  FEATURE_NOTIFY_CAPS_SOURCES = 33,         // NotifyAnswer
  FEATURE_NOTIFY_DIALOG_CANCELLED = 34,     // NotifyPage
  FEATURE_NOTIFY_DIALOG_ACCEPTED = 35,      // NotifyPage
  FEATURE_NOTIFY_PUBLIC_APPLIED = 36,       // no record
  FEATURE_NOTIFY_MERGE_PUBLIC_FIELDS = 44,  // NotifyDevmode
  FEATURE_NOTIFY_PAPER_SOURCE_SIZE = 45,    // NotifyPaperSourceSize
  FEATURE_NOTIFY_NODE_ACTIONS = 47,         // NotifyNodeActions
  FEATURE_NOTIFY_INIT_PRINTER_DONE = 48,    // no record
  FEATURE_NOTIFY_INIT_PRINTER_EVENT = 49,   // NotifyInitPrinterEvent
  FEATURE_NOTIFY_MERGE_DONE = 52,           // NotifyMergeDone
  FEATURE_NOTIFY_SYNC_GEOMETRY = 53,        // no record
  FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE = 54,  // NotifyAnswer
  FEATURE_NOTIFY_STATE_59 = 59,             // no record
  FEATURE_NOTIFY_STATE_60 = 60,             // no record
  FEATURE_NOTIFY_DEFAULTS_LOCKED = 61,      // no record
  FEATURE_NOTIFY_DEFAULTS_UNLOCKED = 62,    // no record
  FEATURE_NOTIFY_EXPORT_PRESETS = 63,       // NotifyPackageName
  FEATURE_NOTIFY_EXPORT_QUALITIES = 64,     // NotifyPackageName
  FEATURE_NOTIFY_CTL_TAKEN_OVER = 66,       // NotifyPageControl
  FEATURE_NOTIFY_COMBO_CHANGED = 67,        // NotifyControl
};

// Run-time flag of a control record that notification 67 sets: the next page refresh keeps the
// list as it is (and clears the flag).
constexpr DWORD CTL_RUNTIME_KEEP_LIST_ONCE = 0x2;

// Area number of the printer-level items in NotifyPrinterItem.
constexpr ULONGLONG NOTIFY_AREA_PRINTER = 2;

// 3: before a control's greyed state is evaluated; handled non-zero keeps the stored state.
typedef struct NotifyCtlHiddenState {
  ControlRecord *control;
  PageRecord *page;
  ULONGLONG handled;
} NotifyCtlHiddenState;

// 14: a right double click with Ctrl and Shift on a control flagged for the hidden functions.
// 66: per control while a page is refreshed; a handler may set the control's hidden bits.
typedef struct NotifyPageControl {
  PageRecord *page;
  ControlRecord *control;
} NotifyPageControl;

// 34 and 35: a nested sub-dialog was cancelled or accepted; the dialog's page (null never raised).
typedef struct NotifyPage {
  PageRecord *page;
} NotifyPage;

// 67: a list control's choice changed its item.
typedef struct NotifyControl {
  ControlRecord *control;
} NotifyControl;

// 4 and 5: for each item of the printer area saved or loaded; veto 1 skips the item.
typedef struct NotifyPrinterItem {
  ULONGLONG area;  // NOTIFY_AREA_PRINTER
  ItemRow *row;
  ULONGLONG veto;
} NotifyPrinterItem;

// 6: for each item of a settings-file transfer; veto 1 skips the item.
typedef struct NotifySetFileItem {
  ItemRow *row;
  ULONGLONG veto;
} NotifySetFileItem;

// 12: preset to 1; the caller reads back what the handlers leave.
typedef struct NotifyDeferredLoad {
  ULONGLONG value;
} NotifyDeferredLoad;

// 15: while the list sections are imported.
typedef struct NotifyImportLists {
  LPCWSTR sourcePath;
  LPCWSTR targetPath;
  ULONGLONG mode;  // 0 full import, 1 target up to date
} NotifyImportLists;

// 16: a text of the user interface being decorated; a handler may rewrite the text, which
// holds the work area's text size (WORK_TEXT_CHARS characters with the terminator).
typedef struct NotifyDecorateText {
  ULONGLONG stringId;
  LPWSTR text;
} NotifyDecorateText;

// 17: a bidirectional refresh for the sheet.
typedef struct NotifyBidiRefresh {
  ULONGLONG parameter;
  LONG answer;
} NotifyBidiRefresh;

// 18 and 23: after a printer-level area was loaded or saved.
typedef struct NotifyAreaTransfer {
  ULONGLONG area;
  ULONGLONG flags;
} NotifyAreaTransfer;

// 24: after a settings file was written.
typedef struct NotifySetFileWritten {
  ULONGLONG flags;
  LPCWSTR fileName;
} NotifySetFileWritten;

// 25: a button that ends a sub-dialog was pressed (before the dialog closes).
typedef struct NotifyDialogButton {
  PageRecord *page;
  ControlRecord *control;
  ULONGLONG buttonId;  // IDOK, IDCANCEL, ...
} NotifyDialogButton;
static_assert(sizeof(NotifyDialogButton) == 24, "three 8-byte slots");

// 32: when an incoming resolution is rejected; the replacement is taken.
typedef struct NotifyMergePrintQuality {
  DEVMODEW *devmode;
  ItemRow *row;  // item 38
  LONG incoming;
  LONG replacement;
} NotifyMergePrintQuality;

// 44: the public devmode fields are merged.
typedef struct NotifyDevmode {
  DEVMODEW *devmode;
} NotifyDevmode;

// 45: answer 0 lets the default handling run.
typedef struct NotifyPaperSourceSize {
  DEVMODEW *devmode;
  LONG answered;
} NotifyPaperSourceSize;

// 47: the actions of a node run.
typedef struct NotifyNodeActions {
  PageRecord *page;
  UiNode *node;
} NotifyNodeActions;

// 49: answer 1 asks for the model data-base refresh.
typedef struct NotifyInitPrinterEvent {
  ULONGLONG eventType;
  ULONGLONG answer;
} NotifyInitPrinterEvent;

// 52: after a devmode merge.
typedef struct NotifyMergeDone {
  DWORD mergeFlags;
} NotifyMergeDone;

// 30 and 33: a non-zero answer makes the resolution (30) or paper-source (33) capability list
// count every option, disabled or not.
// 54: a 64-bit answer; 1 selects the small default output size.
typedef struct NotifyAnswer {
  ULONGLONG answer;
} NotifyAnswer;

// 63 and 64: after the preset or quality files of a package were written.
typedef struct NotifyPackageName {
  LPCWSTR packageName;
} NotifyPackageName;
