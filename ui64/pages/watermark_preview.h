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

// ---- shared by the two previews ----------------------------------------------------------------

// Any angle in degrees brought into 0-359.
LONG PreviewReduceAngle(LONGLONG degrees);
// a * b / c rounded half away from zero in 64 bits; -1 when c is 0 (the platform's MulDiv).
LONG PreviewMulDiv(LONG a, LONG b, LONG c);
// How many inches the printed paper's short side spans at the output resolution (items 47, 48,
// 38), at least 1; FALSE (nothing to draw) when the resolution or the side is 0.
BOOL PreviewPaperInches(const DriverContext *context, LONG *inches, LONG *shortSide, LONG *resolution);
// The drawing colour of colour code 0-6 at `density` of `full` (clamped into 0..full): each
// channel MulDiv(255, full - density, full), the code's channels 255.
COLORREF PreviewColour(LONG code, LONG density, LONG full);
// The composition a preview draws into: the page's off-screen buffer while one is on, else `dc`.
HDC PreviewTargetDC(const DriverContext *context, HDC dc);
// Which properties PreviewCreateFont sets over the starting font.
constexpr DWORD PREVIEW_FONT_FACE = 1, PREVIEW_FONT_STYLE = 2, PREVIEW_FONT_POINT = 4, PREVIEW_FONT_ANGLE = 8;
// The preview font: the logical font of the control's parent window (else the default GUI font)
// with DEFAULT_CHARSET, pitch and family 0, and each property `fields` names: the face cut to
// 31 characters, the height MulDiv(point, 50, 72) / inches, the escapement angle x 10 (angle
// reduced into 0-359), style 1 bold, 2 italic, 3 both (0 normal); then the smallest heights
// raised (3 when turned, else 2). The font made into *out as well.
HFONT PreviewCreateFont(const ControlRecord *control, DWORD fields, LPCWSTR faceName, LONG style, LONG point,
                        LONG angle, LONG inches, LOGFONTW *out);
// The text's extent with the font selected into `dc`: cx is the larger of the measured width
// and the sum of the characters' A + B + C widths with the overhangs of a negative first A and,
// for more than one character, a negative last C. FALSE when either side is 0 or less.
BOOL PreviewMeasureText(HDC dc, LPCWSTR text, SIZE *size);
// Turns the box of points[0..4] (P0 at 0,0; P1..P3 the frame, P4 the text origin) by
// (360 - angle) degrees about the origin and moves it so that its smallest x and y are 0; the
// box's largest x and y into *box.
void PreviewTurnBox(POINT points[5], LONG angle, SIZE *box);
// The top-left corner of a w x h box at position code `position` (0 centre, 2 top centre, 4 top
// right, 8 bottom left, 16 bottom centre, 32 bottom right, any other top left) in a W x H area.
POINT PreviewPlace(LONG position, LONG areaWidth, LONG areaHeight, LONG w, LONG h);
// Mixes a mask drawn black on white into `main` in `colour`: opaque main AND mask, mask
// inverted, mask AND brush, main OR mask; otherwise mask OR brush, main AND mask.
void PreviewMixMask(HDC main, HDC mask, LONG width, LONG height, COLORREF colour, BOOL opaque);

// A W x H memory bitmap over a composition, with an optional white mask of the same size.
typedef struct PreviewCanvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ previous;
  HDC maskDC;  // null unless the colour is drawn through a mask
  HBITMAP mask;
  HGDIOBJ maskPrevious;
} PreviewCanvas;
// Makes the canvas compatible with `composition`: a copy of the composition's area at `at` when
// `copy`, else white. FALSE (nothing made) when a device context or bitmap is missing.
BOOL PreviewCanvasOpen(PreviewCanvas *canvas, HDC composition, LONG width, LONG height, POINT at, BOOL copy);
// Adds the white mask; FALSE when it could not be made.
BOOL PreviewCanvasAddMask(PreviewCanvas *canvas, LONG width, LONG height);
// Frees the mask, the bitmap and the device context.
void PreviewCanvasClose(PreviewCanvas *canvas);

// The value and the text of an item (by id; 0 or a missing item reads 0 and "").
LONG PreviewItemValue(const DriverContext *context, WORD item);
LONG PreviewItemSigned16(const DriverContext *context, WORD item);
void PreviewItemText(const DriverContext *context, WORD item, LPWSTR buffer, DWORD chars);
