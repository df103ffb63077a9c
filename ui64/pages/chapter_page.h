// The cover and chapter pages (feature set 4): the cover, slip-sheet, back-cover and
// reverse-cover dialogs with their tray lists, which mark the printer's default trays, and the
// chapter dialog and the covers overview with their owner-drawn chapter lists.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// The set's command handler: 300-302 (Add, Delete, Delete all) of the chapter dialog, 303-307
// (media-type copies) of the settings side; 0 for other codes.
INT ChapterOnCommand(DriverContext *context, WORD code, void *work);
// The set's message handler: pages 1030, 1031, 1043 and 4014 go to CoverOnPageMessage, pages
// 1042 and 1044 to ChapterOnPageMessage; 0 for any other page. A WM_COMMAND reaches a control
// only when the control's id is the command's low word.
INT ChapterOnMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, WPARAM wParam,
                     LPARAM lParam, void *work);
// The pages the chapter set takes messages of.
BOOL ChapterTakesPage(WORD pageId, UINT message);
// The tray lists and tray status labels of the cover pages; non-zero when handled.
INT CoverOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam);
// The page field, kind, tray and print lists, chapter lists, chapters check box and tray status
// labels of the chapter dialog and the covers overview; non-zero when handled.
INT ChapterOnPageMessage(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                         WPARAM wParam, LPARAM lParam);
// Fills a tray combo box with its node's options; the option whose stored value is the value of
// `defaultTrayItem` gets three blanks and string `labelId` appended when `bidiBit` is set in the
// printer's bidirectional-function flags. Options the rules disable are left out; the entry of
// the control's value is selected. Always 1.
INT CoverFillTrayCombo(DriverContext *context, PageRecord *page, ControlRecord *control, WORD defaultTrayItem,
                       BYTE bidiBit, WORD labelId);
// The label string (912, 913, 914) of the chapter tray list's option with value id `valueId`, or 0
// when the option is none of the printer's chapter default trays.
WORD ChapterTrayLabel(DriverContext *context, const ControlRecord *control, WORD valueId);
// Paints row `item->itemID` of a chapter list (entry r of the chapter list): number, page or range,
// kind, tray and print in five columns; page 1042's list grey on the button face.
void ChapterDrawListRow(DriverContext *context, PageRecord *page, ControlRecord *control, const DRAWITEMSTRUCT *item);
