// The watermark and copy-protect previews drawn into the page's picture controls.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// round(100 sin d) and round(100 cos d) for d = 0..359 degrees.
extern const SHORT gRotationSin[360];
extern const SHORT gRotationCos[360];
// Rotates the point about the origin by the angle (any value, reduced into 0-359), truncating.
void PreviewRotate(POINT *point, LONG degrees);

// The current watermark on a page of width x height at the rectangle of the DC.
void UiDrawWatermarkPreview(DriverContext *context, ControlRecord *control, LONG width, LONG height, HDC dc,
                            const RECT *rect);
// The copy-protect texts (controls 2931 printed, 2943 copied).
void UiDrawCopyProtectPreview(DriverContext *context, ControlRecord *control, LONG width, LONG height, HDC dc,
                              const RECT *rect);
