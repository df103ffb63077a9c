// The watermark preview.
#include "ui64/pages/watermark_preview.h"

const SHORT gRotationSin[360] = {};
const SHORT gRotationCos[360] = {};
void PreviewRotate(POINT *, LONG) {}
void UiDrawWatermarkPreview(DriverContext *, ControlRecord *, LONG, LONG, HDC, const RECT *) {}
void UiDrawCopyProtectPreview(DriverContext *, ControlRecord *, LONG, LONG, HDC, const RECT *) {}
