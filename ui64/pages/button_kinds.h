// The button kinds: check box (22), radio button (41) and the owner-drawn push buttons (21, 24)
// with their captions, option images and step buttons.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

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
// One step of a step button (a push button with a step-button record).
void CtlStepButtonsApply(DriverContext *context, PageRecord *page, ControlRecord *control);
