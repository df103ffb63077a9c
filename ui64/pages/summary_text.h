// Settings summaries: the read-only multi-line texts that sum up settings (the maintenance
// dialog's status edit, the status dialog's list) and the text refresh of other text controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Extra record kind of a control's summary lines: the words {kind, line count, then per line
// label string id, value symbol A, value symbol B} (a symbol 0: none).
constexpr WORD SUMMARY_EXTRA_KIND = 4;
typedef struct SummaryLine {
  WORD label;
  WORD symbolA;
  WORD symbolB;
} SummaryLine;

// Characters of the text buffers: a control with summary lines, and any other text control.
constexpr INT SUMMARY_TEXT_CHARS = 10240;
constexpr INT SUMMARY_PLAIN_TEXT_CHARS = 1025;
// Room that must stay after a line's separator for the next line; with less the text ends with
// the overflow mark.
constexpr INT SUMMARY_MIN_ROOM = 256;
// The mark that ends a text cut for want of room.
inline constexpr WCHAR SUMMARY_OVERFLOW_MARK[] = W("\u30FB\u30FB\u30FB\u30FB\u30FBetc");
// Pages and control ids of the summaries.
constexpr WORD SUMMARY_STATUS_PAGE = 1020;
constexpr WORD SUMMARY_STATUS_CONTROL = 2248;

// The summary lines of a text control (static kind 1, edit kinds 61 and 62): the line count,
// with `lines` pointing at the first line, or -1 when the control carries none (other kinds
// use extra kind 4 for records of their own). A negative count in the record reads as 0.
LONG SummaryGetLines(const ControlRecord *control, const SummaryLine **lines);
// Whether line `index` of `lines` (`count` lines) is shown under the current stored values:
// the k-th line with a label takes the k-th condition of that label; the media-type lines
// (label 1145) take the condition of the cover or mark page whose media-type control shows
// their symbol B, and are shown when that control is not found. Lines without a condition
// are always shown.
BOOL SummaryLineIsShown(DriverContext *context, const SummaryLine *lines, LONG count, LONG index);

// Rebuilds the text of one text control and sets it when it changed.
void SummaryBuildText(DriverContext *context, PageRecord *page, ControlRecord *control);
// The summary set's message handler (always 0); StatusPageOnMessage is its part for page 1020.
INT StatusOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam, void *work);
// The page the summary set takes messages of: 1020.
BOOL StatusTakesPage(WORD pageId, UINT message);
INT StatusPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                        WPARAM wParam, LPARAM lParam);
