// The document settings of a printer through the interface library: the document sheet
// function that the common property-sheet UI calls, the document properties without a dialog,
// and the two older entry points that choose between them.
#pragma once
#include <windows.h>
#include <winddiui.h>

#include "core/catalogue/context_template.h"

// Bytes of the devmode the library hands out: public and private part.
constexpr LONG DOC_DEVMODE_SIZE = 1236;
// Sheet kinds of the work area's sheet state.
constexpr DWORD SHEET_KIND_DOCUMENT = 1;
constexpr DWORD SHEET_KIND_DEVICE = 2;
// Answers of DocProperties (the dialog results IDOK and IDCANCEL).
constexpr LONG DOC_RESULT_OK = 1;
constexpr LONG DOC_RESULT_CANCEL = 2;
// Icon of the document sheet's header.
constexpr WORD DOC_SHEET_ICON_ID = 64082;

// The document sheet function. With a sheet record, runs the reason it carries (its
// lParamInit is the DOCUMENTPROPERTYHEADER); without one, `lParam` is the header and the
// request is answered without a dialog. -1 on failure.
LONG DocPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam);
// DOC_DEVMODE_SIZE for mode 0 or no output devmode; with DM_PROMPT the common UI's answer
// (-1 when it cannot be loaded), else the work without a dialog: 1 (IDOK) done, 2 (IDCANCEL)
// when the sheet answered 0, a negative answer unchanged.
LONG DocProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input, DWORD mode);
// DOC_DEVMODE_SIZE without an output devmode; otherwise always the sheet (DM_IN_BUFFER |
// DM_PROMPT | DM_COPY): 1 when it answered a positive result, else 0.
LONG DocAdvancedProperties(HWND window, HANDLE printer, LPWSTR deviceName, PDEVMODEW output, PDEVMODEW input);

// The opening check of a fresh context's devmode: a devmode that is not 1236 bytes, or not of
// this driver's version and not an older one that converts, is reset to the model's defaults.
void SheetCheckOpeningDevmode(DriverContext *context);
// Items 706 (call source) and 707 (OS kind) for a call with the DM_ `mode`.
void SheetSetCallSource(DriverContext *context, DWORD mode);
// The first-run language of a sheet: the user-code ini file of the machine data directory sets
// the display language, or the first-run defaults, for the printer's section.
void SheetApplyFirstRunLanguage(DriverContext *context);
// The header of either sheet: no Apply button, "Properties" after `title`, this library's icon.
// 1; -1 without a header record.
LONG SheetFillInfoHeader(PPROPSHEETUI_INFO_HEADER out, LPWSTR title);
// The reasons both sheets answer alike: SET_RESULT keeps the result (1), GET_ICON has none (-1),
// any reason unknown here answers 1.
LONG SheetOtherReason(PPROPSHEETUI_INFO info, LPARAM lParam);
