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

// Rebuilds the text of one text control and sets it when it changed.
void SummaryBuildText(DriverContext *context, PageRecord *page, ControlRecord *control);
// The summary set's message handler (always 0); StatusPageOnMessage is its part for page 1020.
INT StatusOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                    LPARAM lParam, void *work);
INT StatusPageOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                        WPARAM wParam, LPARAM lParam);
