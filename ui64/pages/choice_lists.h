// The choice-list kinds: combo box (43), owner-drawn combo box (48), list box (42) and the
// owner-drawn picture list (47), filled with their node's options.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/items/notify_records.h"

// Extra record kind 4 of the choice lists (shared by the preset page's choice boxes); the fields
// after the mark image belong to the feature pages.
constexpr WORD CHOICE_EXTRA_KIND = 4;
typedef struct ChoiceExtra {
  WORD kind;           // CHOICE_EXTRA_KIND
  WORD reserved;
  DWORD hiddenChoice;  // non-zero: inactive options are greyed with the mark and only explain themselves
  WORD markImageId;    // picture drawn in front of an inactive option
} ChoiceExtra;

// Flag of a kind-47 list whose entries are pictures rather than texts.
constexpr DWORD CTL_FLAG_PICTURE_LIST = 0x8000000;
// A combo box whose choice changed the control's value raises FEATURE_NOTIFY_COMBO_CHANGED with
// a NotifyControl record.

// Reads the text of entry `index` of a combo box (`combo`) or list box into `buffer` of
// `capacity` characters when it fits; FALSE, with an empty buffer, when it does not or there is
// no such entry.
BOOL CtlReadEntryText(HWND window, BOOL combo, LONG index, LPWSTR buffer, INT capacity);
// Empties the combo box (`combo`) or list box and adds the options of the control's node that the
// rules do not leave out, in model order, each with its value id as data and, `withText`, its
// string as text (else an empty one); at most `maxEntries` entries (-1: no limit).
void CtlFillWithOptions(DriverContext *context, ControlRecord *control, BOOL combo, BOOL withText, LONG maxEntries);
// Answers WM_CTLCOLORLISTBOX when `lParam` is the control's own list: the button-face brush
// while the control is disabled, else white, through the page's message result. 1 when answered.
INT CtlAnswerListColour(DriverContext *context, PageRecord *page, ControlRecord *control, LPARAM lParam);
// Draws the focus rectangle of an owner-drawn entry when the drawing asks for it.
void CtlDrawEntryFocus(const DRAWITEMSTRUCT *item);

INT CtlComboFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlRefreshComboSelection(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlDrawnComboRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlComboCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                    LPARAM lParam);
INT CtlDrawnComboDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
INT CtlListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlRefreshListSelection(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlListCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                   LPARAM lParam);
INT CtlPictureListFill(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlPictureListDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                       WPARAM wParam, LPARAM lParam);
