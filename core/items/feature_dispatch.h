// The feature handler sets: their static table, the per-context copies and the three
// dispatchers. Sets answer in table order; the first non-zero answer stops a dispatch.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Handlers; each returns non-zero when it consumed the event (for notifications: to stop the
// dispatch). `work` is the set's per-context work block, or null.
typedef INT (*FeatureCommandProc)(DriverContext *context, WORD code, void *work);
typedef INT (*FeatureMessageProc)(DriverContext *context, PageRecord *page, ControlRecord *control,
                                  UINT message, WPARAM wParam, LPARAM lParam, void *work);
typedef INT (*FeatureNotifyProc)(DriverContext *context, DWORD code, void *record, void *work);
// Whether a set's message handler may answer, or act on, `message` of the page `pageId` or of one
// of its controls: FALSE only when it answers 0 and does nothing for every such message. It
// depends on its arguments alone.
typedef BOOL (*FeaturePageFilter)(WORD pageId, UINT message);
// Whether a set's message handler may answer, or act on, `message` offered for the control
// `controlId` of the page `pageId`; `own` is TRUE for a WM_COMMAND whose low word of wParam names
// that control, else FALSE. FALSE only when it answers 0 and does nothing for every such offer,
// whatever wParam and lParam. It depends on its arguments alone.
typedef BOOL (*FeatureControlFilter)(WORD pageId, WORD controlId, UINT message, BOOL own);

typedef struct FeatureHandlerSet {
  LONGLONG workSize;  // bytes of the per-context work block; 0 none
  void *work;         // null in the static table
  FeatureCommandProc onCommand;
  FeatureMessageProc onMessage;
  FeatureNotifyProc onNotify;
  // TRUE when, offered WM_COMMAND for a control, onMessage answers or acts only on a command that
  // names that control (its id in the low word): another control's command passes the set by.
  BOOL ownCommandsOnly = FALSE;
  // The pages onMessage takes messages of; null: every page.
  FeaturePageFilter pagesTaken = nullptr;
  // The messages onMessage takes for a control of a page it takes; null: every one.
  FeatureControlFilter controlsTaken = nullptr;
} FeatureHandlerSet;

// The sets of the dispatch order that a page's message reaches, one bit for each of the first
// 64 positions of that order.
typedef struct FeaturePageSets {
  UINT message;
  WORD pageId;
  WORD known;
  ULONGLONG positions;
} FeaturePageSets;
constexpr DWORD FEATURE_PAGE_SETS_KEPT = 32;

// The controls of a page (of its first 64) for which some set may take a message that is not
// their own command: the set filters depend on the page, the control and the message alone.
typedef struct FeatureControlSets {
  const void *controls;  // the page's control table, and its length
  SHORT controlCount;
  WORD pageId;
  UINT message;
  WORD known;
  ULONGLONG reached;
} FeatureControlSets;

// The per-context header, kept in the work area.
typedef struct FeatureHandlerHeader {
  FeatureHandlerSet *rows;
  DWORD count;
  const FeatureHandlerSet *source;  // the table the rows were copied from
  // The rows that have a message handler, in dispatch order (kept in the rows' block), and the
  // positions of that order, of the first 64, whose sets take their own control's commands only:
  // worked out when the rows are copied, as the rows stay as copied.
  DWORD *messageSets;
  DWORD messageSetCount;
  ULONGLONG ownCommandsOnly;
  // The positions a page's message reaches, kept by page and message once worked out: the rows'
  // page filters depend on the page and the message alone.
  FeaturePageSets pageSets[FEATURE_PAGE_SETS_KEPT];
  // Which controls of a page a message reaches a set for, kept by page and message in the same way.
  FeatureControlSets controlSets[FEATURE_PAGE_SETS_KEPT];
} FeatureHandlerHeader;

// Whether a library's handler sets may answer, or act on, `message` offered for a control.
typedef BOOL (*FeatureControlMessageFilter)(UINT message);

// The sets in dispatch order.
enum FeatureSetIndex {
  FEATURE_SET_PRESETS = 0,
  FEATURE_SET_WATERMARKS = 1,
  FEATURE_SET_COLOR = 2,
  FEATURE_SET_CUSTOM_PAPER = 3,
  FEATURE_SET_CHAPTERS = 4,
  FEATURE_SET_OPTIONS = 5,
  FEATURE_SET_FONT_SUBST = 6,
  FEATURE_SET_PRINTER_STATUS = 7,
  FEATURE_SET_ADMIN_LOCK = 8,
  FEATURE_SET_PRINT_METHOD = 9,
  FEATURE_SET_COUNT = 10,
};

// The shared handlers of a set that handles nothing: each answers 0.
INT FeatureNoCommand(DriverContext *context, WORD code, void *work);
INT FeatureNoMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *work);
INT FeatureNoNotify(DriverContext *context, DWORD code, void *record, void *work);
// The chapter set's part in the printer-level alias mode: vetoes every item but the chapter
// items 996-1009, which ends the dispatch.
INT FeatureChapterAliasOnNotify(DriverContext *context, DWORD code, void *record, void *work);

// The core's static table; `count` receives 10.
const FeatureHandlerSet *FeatureGetHandlerSets(LONG *count);
// Selects the library's table of FEATURE_SET_COUNT rows that FeatureHandlersCreate copies;
// null: the core's.
void FeatureSetVariant(const FeatureHandlerSet *rows);
// Names the messages for a control that the sets of the table `rows` answer or act on: each of
// those sets answers any other message for a control with 0 and does nothing, so in a context
// whose rows were copied from that table such a message passes no set (the built-in page hook
// is still asked). Null rows or filter: every message is offered to every set. The filter names a
// fixed set: it is asked here once for each message below WM_USER, later for the others.
void FeatureSetControlMessageFilter(const FeatureHandlerSet *rows, FeatureControlMessageFilter filter);
// Whether FeatureDispatchMessage may answer `message` for a control of the context with other
// than 0: FALSE when the context has no sets or its table's filter leaves the message out (the
// built-in page hook answers no control's message). The answer holds while the context's sets
// stay, so a run of offers of one message to the controls of a page asks it once.
BOOL FeatureSetsMayTakeControlMessage(const DriverContext *context, UINT message);
// Whether FeatureDispatchMessage(context, page, control, message, wParam, ...) may answer other
// than 0 or reach a set at all: FALSE when the table's filter, the sets' page filters, their
// filters of other controls' commands and their control filters leave every set out. A page
// offering a message to its controls passes over those for which neither this nor the kind
// may take it.
BOOL FeatureSetsMayTakeForControl(const DriverContext *context, const PageRecord *page, const ControlRecord *control,
                                  UINT message, WPARAM wParam);
// FeatureSetsMayTakeForControl for each of the first 64 controls of `page`, bit i for control i,
// for a message that is not the control's own command: a run of offers of one message to the
// page's controls asks it once. Controls past the first 64 are asked one by one.
ULONGLONG FeatureControlsReached(const DriverContext *context, const PageRecord *page, UINT message);
// Copies the library's table into the context, with a zero-filled work block for each set with a
// positive work size, and raises notification 1. ERROR_SUCCESS, or ERROR_NOT_ENOUGH_MEMORY
// with the context left without sets.
DWORD FeatureHandlersCreate(DriverContext *context);
// The same from a given table (a missing table or a count of 0 or less: an empty header).
DWORD FeatureHandlersCreateFrom(DriverContext *context, const FeatureHandlerSet *table,
                                LONG count);
// Raises notification 2 and frees the work blocks, the rows and the header.
void FeatureHandlersFree(DriverContext *context);
// The context's header, or null.
FeatureHandlerHeader *FeatureGetContextSets(const DriverContext *context);

void FeatureDispatchCommand(DriverContext *context, WORD code);
// The built-in page hook answers a page's own message first (it takes no control's message);
// its non-zero answer reaches no set.
INT FeatureDispatchMessage(DriverContext *context, PageRecord *page, ControlRecord *control,
                           UINT message, WPARAM wParam, LPARAM lParam);
void FeatureDispatchNotify(DriverContext *context, DWORD code, void *record);
