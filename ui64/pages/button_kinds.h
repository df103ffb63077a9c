// The button kinds: check box (22), radio button (41) and the owner-drawn push buttons (21, 24)
// with their captions, option images and step buttons.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Extra-record kinds of the push buttons.
constexpr WORD EXTRA_KIND_STEP_BUTTONS = 5;
constexpr WORD EXTRA_KIND_CAPTION_BUTTON = 9;

// One control that a step button steps: a control of the same page and its signed step.
typedef struct StepEntry {
  SHORT controlId;
  WORD reserved;
  SHORT step;
} StepEntry;

// Extra record of a step button (kind 5): `count` entries at `entries`.
typedef struct StepButtonExtra {
  WORD kind;  // EXTRA_KIND_STEP_BUTTONS
  SHORT count;
  const StepEntry *entries;
} StepButtonExtra;

// Extra record of a push button with a two-line caption and an image square (kind 9).
typedef struct CaptionButtonExtra {
  WORD kind;  // EXTRA_KIND_CAPTION_BUTTON
  WORD firstLineId;
  WORD secondLineId;
  DWORD separator;  // non-zero: a line between the two lines
} CaptionButtonExtra;

INT CtlCheckRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlCheckCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                    LPARAM lParam);
INT CtlCheckActivate(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                     WPARAM wParam, LPARAM lParam);
INT CtlRadioRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlRadioCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                    LPARAM lParam);
INT CtlRadioActivate(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                     WPARAM wParam, LPARAM lParam);
INT CtlPushButtonInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlCaptionButtonInit(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlPushButtonCommand(DriverContext *context, PageRecord *page, ControlRecord *control, WPARAM wParam,
                         LPARAM lParam);
INT CtlPushButtonDraw(DriverContext *context, PageRecord *page, ControlRecord *control, UINT message,
                      WPARAM wParam, LPARAM lParam);
// The push buttons' window procedure: forwards to CtlWindowProc while a control record is attached.
LRESULT CALLBACK CtlPushButtonWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// One step of a step button (a push button with a step-button record): each named control of
// the page gets its UI value plus the step, kept within its numeric range; no change cascade.
void CtlStepButtonsApply(DriverContext *context, PageRecord *page, ControlRecord *control);
