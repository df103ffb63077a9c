// The tray status labels: one static control per paper tray whose line the library paints: the
// tray's name, the paper size and media type loaded in it and a small orientation picture.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/tables.h"

// What a label shows: the label, paper, picture and media (0); label, paper and picture (1);
// the label only (2). The first external tray (29) shows its label and paper name only.
constexpr DWORD TRAY_STYLE_PAPER_MEDIA = 0;
constexpr DWORD TRAY_STYLE_PAPER = 1;
constexpr DWORD TRAY_STYLE_LABEL = 2;

// A label control of the table and its tray number.
typedef struct TrayLabelEntry {
  WORD controlId;
  WORD tray;
} TrayLabelEntry;
// The 58 labels, ended by a zero row.
extern const TrayLabelEntry gTrayLabelTable[59];

// WM_ERASEBKGND posts WM_PAINT to the control, WM_PAINT paints it: 1; other messages 0.
INT CtlPaintTrayStatus(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message, DWORD tray,
                       DWORD style);
INT CtlPaintTrayStatusPaperMedia(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                                 DWORD tray);
INT CtlPaintTrayStatusPaper(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray);
INT CtlPaintTrayStatusLabel(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                            DWORD tray);
// The table-driven form in style 0: a label of the table paints with its tray number. Without a
// control, WM_ERASEBKGND repaints the first label of the table that is on the page and shown.
INT CtlPaintStatusLabels(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message);
