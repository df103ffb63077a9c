// The display-only control kinds: labels whose text is built from their item's value, icons
// chosen by the value, and pictures composed from the bitmaps the item's options name.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Extra record kinds the picture painter reads.
constexpr WORD EXTRA_PICTURE_TONES = 1;
constexpr WORD EXTRA_PREVIEW = 8;

// The colour-balance sample picture's record: each item's UI value + 50 becomes one tone value
// (brightness, contrast, saturation, red, green, blue).
typedef struct PictureToneExtra {
  WORD kind;  // EXTRA_PICTURE_TONES
  WORD unused[2];
  WORD items[6];
} PictureToneExtra;

// Feature notifications raised while a picture is composed.
constexpr DWORD FEATURE_NOTIFY_PICTURE_OVERLAY = 7;  // NotifyPictureOverlay
constexpr DWORD FEATURE_NOTIFY_PICTURE_TONE = 56;    // NotifyPictureTone

// 56: for each option that is to be drawn, before its disabled test. An answer other than
// PICTURE_TONE_NONE makes the first tone value answer + 50 and the picture drawn with its tones.
constexpr ULONGLONG PICTURE_TONE_NONE = 0xFFFF;
typedef struct NotifyPictureTone {
  ControlRecord *control;
  ULONGLONG valueId;
  ULONGLONG answer;  // preset to PICTURE_TONE_NONE
} NotifyPictureTone;

// 7: once per paint, after the first page picture was drawn: feature pages draw their overlay
// (watermark, stamp) into `rect`, which starts at 0,0.
typedef struct NotifyPictureOverlay {
  ControlRecord *control;
  ULONGLONG width;   // page proportions: 50 x 69 portrait, 68 x 50 landscape
  ULONGLONG height;
  HDC dc;            // the given or the paint DC; null when the control draws into its window
  RECT *rect;
  ULONGLONG row;     // the picture's row in the picture table, 0 when it has none
} NotifyPictureOverlay;

// Refresh handlers (kinds 1, 4-6, 21, 24, 44-46, 64, 65, 83, 101, 102; 2; 3).
INT CtlStaticRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlBitmapRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
INT CtlIconRefresh(DriverContext *context, PageRecord *page, ControlRecord *control);
// Composes the control's picture into its own window (dc null; the paint in progress when one
// runs) or into `rect` of `dc`.
void CtlPaintPicture(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, const RECT *rect);

// The label text of `format` for `value` into `out` (`capacity` characters, always ended): the
// first integer directive (%d, %i, %u, %x, %X, %o with flags, width, precision and a length
// modifier) is filled with the value, "%%" is one '%', and every other '%' text is shown as it
// stands; the text is cut to fit.
void CtlFormatLabel(LPWSTR out, INT capacity, LPCWSTR format, LONGLONG value);
// Whether picture `pictureId` is a page picture, and its page proportions (portrait 50 x 69,
// landscape 68 x 50).
BOOL CtlIsPagePicture(DWORD pictureId, LONG *width, LONG *height);
