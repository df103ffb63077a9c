// The copy-protect previews of the copy-protect dialog: the tint as printed, and the hidden text
// pattern as a copy shows it (upside down in every second row when asked).
#include <wchar16.h>

#include "core/model/model_nodes.h"
#include "ui64/pages/watermark_preview.h"

namespace {

constexpr WORD kPrintedPreview = 2931;  // ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PRINDED_PREVIEW
constexpr WORD kCopiedPreview = 2943;   // ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COPIED_PREVIEW
constexpr WORD kItemOn = 79;            // zdmFuncSelectCopyProtect
constexpr WORD kItemColour = 512;       // zdmCopyProtectColor
constexpr WORD kItemDensity = 513;      // zdmCopyProtectDensity
constexpr WORD kItemCopyGuard = 515;    // zdmCopyProtectFuncSelectCopyGuard
constexpr WORD kItemOutline = 517;      // zdmCopyProtectFuncSelectOutline
constexpr WORD kItemRepeat = 519;       // zdmCopyProtectFuncSelectRepeat
constexpr WORD kItemReverse = 520;      // zdmCopyProtectFuncSelectReverse
constexpr WORD kItemPosition = 523;     // zdmCopyProtectPosi
constexpr WORD kItemText = 524;         // zdmCopyProtectChar
constexpr WORD kItemFace = 525;         // zdmCopyProtectFontName
constexpr WORD kItemStyle = 526;        // zdmCopyProtectFontStyle
constexpr WORD kItemPoint = 527;        // zdmCopyProtectFontPoint
constexpr WORD kItemAngle = 528;        // zdmCopyProtectAngle
constexpr WORD kItemPitch = 529;        // zdmCopyProtectLinePitch
constexpr LONG kDensityFull = 5;
constexpr LONG kPitchPerPixel = 70;  // row pitch units per preview pixel
constexpr DWORD kTextChars = 80;     // the text field holds 65 bytes
constexpr DWORD kAllFontFields = PREVIEW_FONT_FACE | PREVIEW_FONT_STYLE | PREVIEW_FONT_POINT | PREVIEW_FONT_ANGLE;

// The text box of a font turned by `angle`: P0-P3 the frame of cx x cy, P4 the text origin at
// the frame's corner.
void TextBox(LONG cx, LONG cy, LONG angle, POINT points[5], SIZE *box) {
  points[0] = {0, 0};
  points[1] = {0, cy};
  points[2] = {cx, cy};
  points[3] = {cx, 0};
  points[4] = {0, 0};
  PreviewTurnBox(points, angle, box);
}

// The text pattern of the copied preview (step 7 of the drawing) into `dc` in `ink`.
void DrawPattern(DriverContext *context, ControlRecord *control, HDC dc, COLORREF ink, LONG areaWidth,
                 LONG areaHeight, LONG inches) {
  const COLORREF oldColour = SetTextColor(dc, ink);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  HPEN pen = CreatePen(PS_SOLID, 1, ink);
  HGDIOBJ oldPen = pen ? SelectObject(dc, pen) : nullptr;

  WCHAR face[kTextChars] = {};
  PreviewItemText(context, kItemFace, face, kTextChars);
  const LONG angle = PreviewReduceAngle(PreviewItemSigned16(context, kItemAngle));
  LOGFONTW logical = {};
  HFONT font = PreviewCreateFont(control, kAllFontFields, face, PreviewItemValue(context, kItemStyle),
                                 PreviewItemValue(context, kItemPoint), angle, inches, &logical);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  const bool outline = PreviewItemValue(context, kItemOutline) != 0;
  if (outline) BeginPath(dc);

  HFONT turned = nullptr;
  WCHAR text[kTextChars] = {};
  PreviewItemText(context, kItemText, text, kTextChars);
  const UINT length = (UINT)WcsLen(text);
  SIZE extent = {};
  if (font && PreviewMeasureText(dc, text, &extent)) {
    POINT p[5], q[5] = {};
    SIZE box = {}, turnedBox = {};
    TextBox(extent.cx, extent.cy, angle, p, &box);
    const bool reverse = PreviewItemValue(context, kItemReverse) == 1;
    if (reverse) {
      // The same font turned by half a turn, and its own box.
      LOGFONTW upsideDown = logical;
      upsideDown.lfEscapement += upsideDown.lfEscapement < 1800 ? 1800 : -1800;
      turned = CreateFontIndirectW(&upsideDown);
      TextBox(extent.cx, extent.cy, upsideDown.lfEscapement / 10, q, &turnedBox);
    }
    if (PreviewItemValue(context, kItemRepeat) == 1) {
      // A negative pitch adds no gap; a row always moves on.
      const LONG pitch = PreviewItemSigned16(context, kItemPitch);
      const LONG step = box.cy + (pitch > 0 ? pitch / kPitchPerPixel : 0);
      LONG row = 1;
      for (LONG y = 0; y < areaHeight; y += step > 0 ? step : 1, row++) {
        if (reverse && row % 2 == 0) {
          // From the right edge leftwards: the turned box ends at x, its origin sits where the
          // upright box's origin is mirrored.
          if (!turned) continue;
          SelectObject(dc, turned);
          for (LONG x = areaWidth; x > 0; x -= turnedBox.cx + 1)
            ExtTextOutW(dc, x - p[4].x, y + q[4].y, 0, nullptr, text, length, nullptr);
          SelectObject(dc, font);
        } else {
          for (LONG x = 0; x < areaWidth; x += box.cx + 1)
            ExtTextOutW(dc, x + p[4].x, y + p[4].y, 0, nullptr, text, length, nullptr);
        }
      }
    } else {
      const POINT at = PreviewPlace(PreviewItemValue(context, kItemPosition), areaWidth, areaHeight, box.cx, box.cy);
      ExtTextOutW(dc, at.x + p[4].x, at.y + p[4].y, 0, nullptr, text, length, nullptr);
    }
  }

  if (outline) {
    EndPath(dc);
    StrokePath(dc);
  }
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  if (font) {
    SelectObject(dc, oldFont);
    DeleteObject(font);
  }
  if (turned) DeleteObject(turned);
  if (pen) {
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
}

void FillArea(HDC dc, LONG width, LONG height, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  if (!brush) return;
  RECT area = {0, 0, width, height};
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

}  // namespace

void UiDrawCopyProtectPreview(DriverContext *context, ControlRecord *control, LONG width, LONG height, HDC dc,
                              const RECT *rect) {
  if (!context || !control || !rect) return;
  const bool printed = control->controlId == kPrintedPreview;
  if ((!printed && control->controlId != kCopiedPreview) || !PreviewItemValue(context, kItemOn)) return;
  LONG inches = 0;
  if (!PreviewPaperInches(context, &inches, nullptr, nullptr)) return;
  const LONG areaWidth = width - 2, areaHeight = height - 2;
  const HDC composition = PreviewTargetDC(context, dc);
  if (areaWidth <= 0 || areaHeight <= 0 || !composition) return;
  const POINT at = {(rect->left + rect->right) / 2 - areaWidth / 2 - 2,
                    (rect->top + rect->bottom) / 2 - areaHeight / 2 - (areaWidth < areaHeight ? 2 : 1)};
  PreviewCanvas canvas;
  if (!PreviewCanvasOpen(&canvas, composition, areaWidth, areaHeight, at, TRUE)) return;

  // A copy guard shows on copies at the model's own density, whatever the user chose.
  const bool guard = PreviewItemValue(context, kItemCopyGuard) != 0;
  const LONG density = !printed && guard ? (LONG)ModelGetDefaultValue(kItemDensity, context)
                                         : PreviewItemValue(context, kItemDensity);
  const COLORREF colour = PreviewColour(PreviewItemValue(context, kItemColour), density, kDensityFull);
  if (GetNearestColor(composition, colour) != colour) PreviewCanvasAddMask(&canvas, areaWidth, areaHeight);
  const HDC target = canvas.maskDC ? canvas.maskDC : canvas.dc;
  const COLORREF ink = canvas.maskDC ? RGB(0, 0, 0) : colour;

  if (printed || guard) FillArea(target, areaWidth, areaHeight, ink);
  if (!printed) DrawPattern(context, control, target, ink, areaWidth, areaHeight, inches);
  if (canvas.maskDC) PreviewMixMask(canvas.dc, canvas.maskDC, areaWidth, areaHeight, colour, TRUE);

  BitBlt(composition, at.x, at.y, areaWidth, areaHeight, canvas.dc, 0, 0, SRCCOPY);
  PreviewCanvasClose(&canvas);
}
