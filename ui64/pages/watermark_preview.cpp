// The watermark preview: the current watermark drawn from its items over the page picture of
// the preview, scaled from the printed sheet to the small picture, and the drawing steps the
// copy-protect preview shares with it.
#include "ui64/pages/watermark_preview.h"

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/system/memory.h"
#include "ui64/pages/control_services.h"
#include "ui64/pages/images.h"
#include "ui64/pages/static_kinds.h"

// Draws the current watermark into a page's small picture, as turned text or as an image. The draw
// call checks the items and the paper, opens a memory canvas over the picture, lets the text or
// the image path paint into it, mixes the canvas back and closes it. The opaque flag links the
// steps: it decides whether the canvas starts as a copy of the picture or white, and so how the
// mix must run. Geometry is in integers: turning uses two tables in hundredths, and sizes shrink
// by the paper's short side. The helpers outside the unnamed namespace are shared with the
// copy-protect preview.
const SHORT gRotationSin[360] = {
       0,    2,    3,    5,    7,    9,   10,   12,   14,   16,  // 0-9
      17,   19,   21,   22,   24,   26,   28,   29,   31,   33,  // 10-19
      34,   36,   37,   39,   41,   42,   44,   45,   47,   48,  // 20-29
      50,   52,   53,   54,   56,   57,   59,   60,   62,   63,  // 30-39
      64,   66,   67,   68,   69,   71,   72,   73,   74,   75,  // 40-49
      77,   78,   79,   80,   81,   82,   83,   84,   85,   86,  // 50-59
      87,   87,   88,   89,   90,   91,   91,   92,   93,   93,  // 60-69
      94,   95,   95,   96,   96,   97,   97,   97,   98,   98,  // 70-79
      98,   99,   99,   99,   99,  100,  100,  100,  100,  100,  // 80-89
     100,  100,  100,  100,  100,  100,   99,   99,   99,   99,  // 90-99
      98,   98,   98,   97,   97,   97,   96,   96,   95,   95,  // 100-109
      94,   93,   93,   92,   91,   91,   90,   89,   88,   87,  // 110-119
      87,   86,   85,   84,   83,   82,   81,   80,   79,   78,  // 120-129
      77,   75,   74,   73,   72,   71,   69,   68,   67,   66,  // 130-139
      64,   63,   62,   60,   59,   57,   56,   54,   53,   52,  // 140-149
      50,   48,   47,   45,   44,   42,   41,   39,   37,   36,  // 150-159
      34,   33,   31,   29,   28,   26,   24,   22,   21,   19,  // 160-169
      17,   16,   14,   12,   10,    9,    7,    5,    3,    2,  // 170-179
       0,   -2,   -3,   -5,   -7,   -9,  -10,  -12,  -14,  -16,  // 180-189
     -17,  -19,  -21,  -22,  -24,  -26,  -28,  -29,  -31,  -33,  // 190-199
     -34,  -36,  -37,  -39,  -41,  -42,  -44,  -45,  -47,  -48,  // 200-209
     -50,  -52,  -53,  -54,  -56,  -57,  -59,  -60,  -62,  -63,  // 210-219
     -64,  -66,  -67,  -68,  -69,  -71,  -72,  -73,  -74,  -75,  // 220-229
     -77,  -78,  -79,  -80,  -81,  -82,  -83,  -84,  -85,  -86,  // 230-239
     -87,  -87,  -88,  -89,  -90,  -91,  -91,  -92,  -93,  -93,  // 240-249
     -94,  -95,  -95,  -96,  -96,  -97,  -97,  -97,  -98,  -98,  // 250-259
     -98,  -99,  -99,  -99,  -99, -100, -100, -100, -100, -100,  // 260-269
    -100, -100, -100, -100, -100, -100,  -99,  -99,  -99,  -99,  // 270-279
     -98,  -98,  -98,  -97,  -97,  -97,  -96,  -96,  -95,  -95,  // 280-289
     -94,  -93,  -93,  -92,  -91,  -91,  -90,  -89,  -88,  -87,  // 290-299
     -87,  -86,  -85,  -84,  -83,  -82,  -81,  -80,  -79,  -78,  // 300-309
     -77,  -75,  -74,  -73,  -72,  -71,  -69,  -68,  -67,  -66,  // 310-319
     -64,  -63,  -62,  -60,  -59,  -57,  -56,  -54,  -53,  -52,  // 320-329
     -50,  -48,  -47,  -45,  -44,  -42,  -41,  -39,  -37,  -36,  // 330-339
     -34,  -33,  -31,  -29,  -28,  -26,  -24,  -22,  -21,  -19,  // 340-349
     -17,  -16,  -14,  -12,  -10,   -9,   -7,   -5,   -3,   -2,  // 350-359
};

// The sine table moved on by 90 degrees: gRotationCos[d] equals gRotationSin[(d + 90) % 360], for
// instance 98 at cosine 10 and at sine 100. A change to one table has to be carried into the
// other, or turned boxes come out skewed.
const SHORT gRotationCos[360] = {
     100,  100,  100,  100,  100,  100,   99,   99,   99,   99,  // 0-9
      98,   98,   98,   97,   97,   97,   96,   96,   95,   95,  // 10-19
      94,   93,   93,   92,   91,   91,   90,   89,   88,   87,  // 20-29
      87,   86,   85,   84,   83,   82,   81,   80,   79,   78,  // 30-39
      77,   75,   74,   73,   72,   71,   69,   68,   67,   66,  // 40-49
      64,   63,   62,   60,   59,   57,   56,   54,   53,   52,  // 50-59
      50,   48,   47,   45,   44,   42,   41,   39,   37,   36,  // 60-69
      34,   33,   31,   29,   28,   26,   24,   22,   21,   19,  // 70-79
      17,   16,   14,   12,   10,    9,    7,    5,    3,    2,  // 80-89
       0,   -2,   -3,   -5,   -7,   -9,  -10,  -12,  -14,  -16,  // 90-99
     -17,  -19,  -21,  -22,  -24,  -26,  -28,  -29,  -31,  -33,  // 100-109
     -34,  -36,  -37,  -39,  -41,  -42,  -44,  -45,  -47,  -48,  // 110-119
     -50,  -52,  -53,  -54,  -56,  -57,  -59,  -60,  -62,  -63,  // 120-129
     -64,  -66,  -67,  -68,  -69,  -71,  -72,  -73,  -74,  -75,  // 130-139
     -77,  -78,  -79,  -80,  -81,  -82,  -83,  -84,  -85,  -86,  // 140-149
     -87,  -87,  -88,  -89,  -90,  -91,  -91,  -92,  -93,  -93,  // 150-159
     -94,  -95,  -95,  -96,  -96,  -97,  -97,  -97,  -98,  -98,  // 160-169
     -98,  -99,  -99,  -99,  -99, -100, -100, -100, -100, -100,  // 170-179
    -100, -100, -100, -100, -100, -100,  -99,  -99,  -99,  -99,  // 180-189
     -98,  -98,  -98,  -97,  -97,  -97,  -96,  -96,  -95,  -95,  // 190-199
     -94,  -93,  -93,  -92,  -91,  -91,  -90,  -89,  -88,  -87,  // 200-209
     -87,  -86,  -85,  -84,  -83,  -82,  -81,  -80,  -79,  -78,  // 210-219
     -77,  -75,  -74,  -73,  -72,  -71,  -69,  -68,  -67,  -66,  // 220-229
     -64,  -63,  -62,  -60,  -59,  -57,  -56,  -54,  -53,  -52,  // 230-239
     -50,  -48,  -47,  -45,  -44,  -42,  -41,  -39,  -37,  -36,  // 240-249
     -34,  -33,  -31,  -29,  -28,  -26,  -24,  -22,  -21,  -19,  // 250-259
     -17,  -16,  -14,  -12,  -10,   -9,   -7,   -5,   -3,   -2,  // 260-269
       0,    2,    3,    5,    7,    9,   10,   12,   14,   16,  // 270-279
      17,   19,   21,   22,   24,   26,   28,   29,   31,   33,  // 280-289
      34,   36,   37,   39,   41,   42,   44,   45,   47,   48,  // 290-299
      50,   52,   53,   54,   56,   57,   59,   60,   62,   63,  // 300-309
      64,   66,   67,   68,   69,   71,   72,   73,   74,   75,  // 310-319
      77,   78,   79,   80,   81,   82,   83,   84,   85,   86,  // 320-329
      87,   87,   88,   89,   90,   91,   91,   92,   93,   93,  // 330-339
      94,   95,   95,   96,   96,   97,   97,   97,   98,   98,  // 340-349
      98,   99,   99,   99,   99,  100,  100,  100,  100,  100,  // 350-359
};

namespace {

constexpr WORD kItemWatermarkOn = 60;    // zdmFuncSelectWaterMark
constexpr WORD kItemWatermarkKind = 117;  // zdmWmKind: 1 text, 2 image
constexpr WORD kItemPaperLength = 47;     // zdmDstPaperLengthDot
constexpr WORD kItemPaperWidth = 48;      // zdmDstPaperWidthDot
constexpr WORD kItemResolution = 38;      // zdmDstResolutionW
constexpr LONG kKindText = 1, kKindImage = 2;
constexpr LONG kEffectFrame = 1, kEffectCircle = 2, kEffectOutline = 3;
constexpr LONG kDensityFull = 100;
constexpr COLORREF kWhite = RGB(0xFF, 0xFF, 0xFF);
constexpr DWORD kRopMaskAndBrush = 0xA000C9;  // pattern AND destination
constexpr DWORD kRopMaskOrBrush = 0xFA0089;   // pattern OR destination
// A logical font holds 32 characters for the name, so 31 leave room for the terminator.
constexpr LONG kFaceChars = 31;               // a face name's characters in a logical font

// The words of the preview record: the items the drawing reads.
enum PreviewWord : DWORD {
  // Each value is an index into the WORD array kept as the control's extra data. The word found
  // there is an item id, and 0 there means that the control has no such item.
  WORD_TEXT = 1,
  WORD_FACE = 2,
  WORD_STYLE = 3,
  WORD_EFFECT = 4,
  WORD_COLOUR = 5,
  WORD_DENSITY = 6,
  WORD_ANGLE = 7,
  WORD_POINT = 8,
  WORD_IMAGE = 9,
  WORD_SCALE = 10,
  WORD_POSITION = 11,
  WORD_TILED = 12,
  WORD_OPAQUE = 13,
};

// Text fields the drawing reads whole: the watermark text (33 bytes) and the image path (521
// bytes).
constexpr DWORD kTextChars = 80;
constexpr DWORD kPathChars = 522;

// The text and its boxes at each place, over the canvas (step 4 of the drawing).
void DrawTextWatermark(DriverContext *context, ControlRecord *control, const WORD *words, LONG areaWidth,
                       LONG areaHeight, LONG inches, BOOL opaque, HDC composition, PreviewCanvas *canvas) {
  // Colour code 1 at density 50 gives RGB(255, 128, 128): the red channel stays full and the
  // others get 255 * 50 / 100, rounded up from 127.5.
  const LONG colourCode = PreviewItemValue(context, words[WORD_COLOUR]);
  const COLORREF colour = PreviewColour(colourCode, PreviewItemValue(context, words[WORD_DENSITY]), kDensityFull);
  // A display that cannot show the colour gets the text black through a mask.
  if (GetNearestColor(composition, colour) != colour) PreviewCanvasAddMask(canvas, areaWidth, areaHeight);
  // When the mask could not be made, maskDC is null again and the text is drawn straight into the
  // canvas in its own colour, so a failed mask costs colour accuracy and not the text.
  const HDC dc = canvas->maskDC ? canvas->maskDC : canvas->dc;
  const COLORREF ink = canvas->maskDC ? RGB(0, 0, 0) : colour;

  const COLORREF oldColour = SetTextColor(dc, ink);
  // Transparent mode keeps the background between the letters. The outline effect needs it too,
  // because in opaque mode the path would take in the character cells.
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  // The pen has the ink's colour because it draws the frame, the circle and the stroked outline.
  HPEN pen = CreatePen(PS_SOLID, 1, ink);
  HGDIOBJ oldPen = pen ? SelectObject(dc, pen) : nullptr;

  WCHAR face[kTextChars] = {};
  if (words[WORD_FACE]) PreviewItemText(context, words[WORD_FACE], face, kTextChars);
  LOGFONTW logical = {};
  // A property whose word names no item stays as in the starting font.
  const DWORD fields = (words[WORD_FACE] ? PREVIEW_FONT_FACE : 0) | (words[WORD_STYLE] ? PREVIEW_FONT_STYLE : 0) |
                       (words[WORD_POINT] ? PREVIEW_FONT_POINT : 0) | (words[WORD_ANGLE] ? PREVIEW_FONT_ANGLE : 0);
  // The finished logical font comes back in `logical`. The turn is read from there further down,
  // so the box follows the font that is really used, even when the angle was not set from an item.
  HFONT font = PreviewCreateFont(control, fields, face, PreviewItemValue(context, words[WORD_STYLE]),
                                 PreviewItemValue(context, words[WORD_POINT]),
                                 PreviewItemSigned16(context, words[WORD_ANGLE]), inches, &logical);
  HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
  const LONG effect = PreviewItemValue(context, words[WORD_EFFECT]);
  // From here to EndPath the text output is collected as a path and not painted. Nothing between
  // the two may leave the function, or the path would stay open.
  if (effect == kEffectOutline) BeginPath(dc);

  WCHAR text[kTextChars] = {};
  PreviewItemText(context, words[WORD_TEXT], text, kTextChars);
  SIZE extent = {};
  // Without a font, or with empty text, nothing is drawn, but the code after this block still runs
  // to end the path and free the font and pen.
  if (font && PreviewMeasureText(dc, text, &extent)) {
    // The box is 2 wider and 10 higher than the text. The text origin P4 at (1, 5) splits that
    // evenly into a margin of 1 at the sides and 5 above and below.
    const LONG cx = extent.cx + 2, cy = extent.cy + 10;
    // The escapement is in tenths of a degree, so 3300 gives 330. Reducing it also covers a
    // negative value taken over from the parent's font.
    const LONG angle = PreviewReduceAngle(logical.lfEscapement / 10);
    POINT p[5];
    SIZE box = {};
    if (effect == kEffectCircle) {
      // The circle's box is a square that stays the same at each angle. Text box 40 x 20 gives
      // side 52, P0 at (6, 16) and P2 at (46, 36), which puts the text box around the centre (26,
      // 26).
      const LONG side = (cx > cy ? cx : cy) + 12;
      const POINT p0 = {side / 2 - cx / 2, side / 2 - cy / 2};
      p[0] = p0;
      p[1] = {p0.x, p0.y + cy};
      p[2] = {p0.x + cx, p0.y + cy};
      p[3] = {p0.x + cx, p0.y};
      p[4] = {p0.x + 1, p0.y + 5};
      for (POINT &q : p) {
        // PreviewRotate turns about the origin, so the point is moved there from the centre and
        // back afterwards.
        POINT r = {q.x - side / 2, q.y - side / 2};
        // With y growing downwards, PreviewRotate turns clockwise, while a font's escapement turns
        // counterclockwise. Hence 360 - angle, which keeps the box in step with the letters.
        PreviewRotate(&r, 360 - angle);
        q = {r.x + side / 2, r.y + side / 2};
      }
      box = {side, side};
    } else {
      p[0] = {0, 0};
      p[1] = {0, cy};
      p[2] = {cx, cy};
      p[3] = {cx, 0};
      p[4] = {1, 5};
      // This takes the plain angle because PreviewTurnBox forms 360 - angle itself.
      PreviewTurnBox(p, angle, &box);
    }
    LPCWSTR chars = text;
    const UINT length = (UINT)WcsLen(text);
    // Draws one copy with its box's top-left corner at x, y. The points of p are already turned
    // and relative to that corner, so a plain offset is enough for text and frame.
    auto drawOne = [&](LONG x, LONG y) {
      ExtTextOutW(dc, x + p[4].x, y + p[4].y, 0, nullptr, chars, length, nullptr);
      if (effect == kEffectFrame) {
        // Polyline does not close its figure, so the first corner is repeated as the fifth point.
        POINT frame[5] = {{x + p[0].x, y + p[0].y}, {x + p[1].x, y + p[1].y}, {x + p[2].x, y + p[2].y},
                          {x + p[3].x, y + p[3].y}, {x + p[0].x, y + p[0].y}};
        Polyline(dc, frame, 5);
      } else if (effect == kEffectCircle) {
        // An arc whose start and end points are the same is drawn as the complete ellipse, here a
        // circle since the box is square. Arc leaves the inside unfilled, so the text stays
        // visible.
        Arc(dc, x, y, x + box.cx, y + box.cy, x + box.cx, y + box.cy / 2, x + box.cx, y + box.cy / 2);
      }
    };
    // Tiling starts at the top-left corner and ignores the position item. Copies that reach over
    // the right or lower edge are cut by the canvas.
    if (PreviewItemValue(context, words[WORD_TILED]) == 1) {
      // One pixel between boxes; every step moves on, however small the box.
      for (LONG y = 0; y < areaHeight; y += box.cy + 1)
        for (LONG x = 0; x < areaWidth; x += box.cx + 1) drawOne(x, y);
    } else {
      const POINT at = PreviewPlace(PreviewItemValue(context, words[WORD_POSITION]), areaWidth, areaHeight, box.cx,
                                    box.cy);
      drawOne(at.x, at.y);
    }
  }

  // This tests the effect and not whether text was drawn, so that it pairs with BeginPath in each
  // case. It has to come before the pen is deselected, as StrokePath draws with the current pen.
  if (effect == kEffectOutline) {
    EndPath(dc);
    StrokePath(dc);
  }
  SetTextColor(dc, oldColour);
  SetBkMode(dc, oldMode);
  if (font) {
    // GDI objects must be out of the device context before they are deleted, so the old font goes
    // back first. The pen below follows the same order.
    SelectObject(dc, oldFont);
    DeleteObject(font);
  }
  if (pen) {
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  }
  // The mask is complete only now, after text, frames and outline. The mix brings the real colour
  // into the canvas through the black pixels.
  if (canvas->maskDC) PreviewMixMask(canvas->dc, canvas->maskDC, areaWidth, areaHeight, colour, opaque);
}

// The image side in preview pixels: side x scale % at the output resolution, over the paper's
// short side of 50 preview pixels; in 64 bits, at least 1 for a side that exists, at most the
// area's side.
LONG ImageSide(LONG side, LONG scale, LONG resolution, LONG shortSide, LONG areaSide) {
  // A side of 600 pixels at scale 100, resolution 600 and a short side of 5100 dots gives 600 *
  // 100 * 30000 / 10000 / 5100 = 35 preview pixels. The caller must pass a short side above 0,
  // which PreviewPaperInches ensures.
  if (side <= 0) return 0;
  if (scale < 0) scale = 0;
  const ULONGLONG perInch = (ULONGLONG)resolution * 50;
  const ULONGLONG sized = (ULONGLONG)side * (ULONGLONG)scale;  // below 2^62: both below 2^31
  // Dividing first shows whether the product would pass 64 bits. Such a size is far beyond the
  // area, so the area's side is the answer.
  if (perInch && sized > ~0ULL / perInch) return areaSide;
  const ULONGLONG scaled = sized * perInch / 10000 / (ULONGLONG)shortSide;
  // A scale of 0, or a negative one set to 0 above, also ends here as one pixel. The tiling loops
  // step by this value and would not advance on 0.
  if (scaled < 1) return 1;
  return scaled > (ULONGLONG)areaSide ? areaSide : (LONG)scaled;
}

// The image of the path item, stretched into its box (step 5 of the drawing).
void DrawImageWatermark(DriverContext *context, const WORD *words, LONG areaWidth, LONG areaHeight, LONG shortSide,
                        LONG resolution, PreviewCanvas *canvas) {
  // Leaving early keeps the canvas as it was opened. The final mix of the caller then changes
  // nothing: a copy is put back over itself, or white is ANDed into the picture.
  if (!words[WORD_IMAGE]) return;
  const LONG scale = PreviewItemValue(context, words[WORD_SCALE]);
  WCHAR path[kPathChars] = {};
  PreviewItemText(context, words[WORD_IMAGE], path, kPathChars);
  LONG sourceWidth = 0, sourceHeight = 0;
  // DibLoadFile also gives the source's width and height, which the sizes below start from. The
  // bitmap belongs to this function and is deleted at its end.
  HBITMAP image = path[0] ? DibLoadFile(path, &sourceWidth, &sourceHeight) : nullptr;
  if (!image) return;
  // Width and height are limited separately, each to its own side of the area, so an image too
  // large in one direction is squeezed in that direction alone.
  const LONG w = ImageSide(sourceWidth, scale, resolution, shortSide, areaWidth);
  const LONG h = ImageSide(sourceHeight, scale, resolution, shortSide, areaHeight);
  HDC source = w > 0 && h > 0 ? CreateCompatibleDC(canvas->dc) : nullptr;
  if (source) {
    HGDIOBJ oldImage = SelectObject(source, image);
    if (PreviewItemValue(context, words[WORD_TILED]) == 1) {
      // Stretched once, then copied edge to edge.
      HDC tileDC = CreateCompatibleDC(canvas->dc);
      // The tile is made compatible with the canvas, not with tileDC: a new memory context holds a
      // monochrome bitmap, and a tile made from it would lose the colours.
      HBITMAP tile = tileDC ? CreateCompatibleBitmap(canvas->dc, w, h) : nullptr;
      if (tile) {
        HGDIOBJ oldTile = SelectObject(tileDC, tile);
        StretchBlt(tileDC, 0, 0, w, h, source, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
        // Both steps are at least 1, since the source context is made only for sides above 0.
        for (LONG y = 0; y < areaHeight; y += h)
          for (LONG x = 0; x < areaWidth; x += w) BitBlt(canvas->dc, x, y, w, h, tileDC, 0, 0, SRCCOPY);
        SelectObject(tileDC, oldTile);
        DeleteObject(tile);
      }
      if (tileDC) DeleteDC(tileDC);
    } else {
      const POINT at = PreviewPlace(PreviewItemValue(context, words[WORD_POSITION]), areaWidth, areaHeight, w, h);
      StretchBlt(canvas->dc, at.x, at.y, w, h, source, 0, 0, sourceWidth, sourceHeight, SRCCOPY);
    }
    // The image is taken out of the context before both are deleted, as a bitmap still selected
    // into a context cannot be deleted.
    SelectObject(source, oldImage);
    DeleteDC(source);
  }
  DeleteObject(image);
}

}  // namespace

// The remainder keeps the dividend's sign, so -30 stays -30 and becomes 330 by the added turn,
// while 360 gives 0 and 725 gives 5. The result is what makes it a valid index into the two
// tables.
LONG PreviewReduceAngle(LONGLONG degrees) {
  LONGLONG reduced = degrees % 360;
  if (reduced < 0) reduced += 360;
  return (LONG)reduced;
}

void PreviewRotate(POINT *point, LONG degrees) {
  if (!point) return;
  const LONG d = PreviewReduceAngle(degrees);
  // Both coordinates are copied first because the new y needs the old x. In 64 bits the products
  // and their sum cannot overflow. For (40, 20) at 30 degrees: x = (40 * 87 - 20 * 50) / 100 = 24
  // and y = (40 * 50 + 20 * 87) / 100 = 37.
  const LONGLONG x = point->x, y = point->y;
  point->x = (LONG)((x * gRotationCos[d] - y * gRotationSin[d]) / 100);
  point->y = (LONG)((x * gRotationSin[d] + y * gRotationCos[d]) / 100);
}

// Works on magnitudes and puts the sign back at the end, so that halves round away from zero on
// both sides: 5 * 1 / 2 gives 3 and -5 * 1 / 2 gives -3.
LONG PreviewMulDiv(LONG a, LONG b, LONG c) {
  if (c == 0) return -1;
  LONGLONG product = (LONGLONG)a * b;
  const bool negative = (product < 0) != (c < 0);
  const ULONGLONG magnitude = (ULONGLONG)(product < 0 ? -product : product);
  // Widened before the sign change, because the smallest LONG has no positive counterpart in 32
  // bits.
  const ULONGLONG divisor = (ULONGLONG)(c < 0 ? -(LONGLONG)c : c);
  const ULONGLONG rounded = (magnitude + divisor / 2) / divisor;
  // A result too large for a LONG is held at the nearest limit and does not wrap.
  if (rounded > 0x7fffffffULL) return negative ? (LONG)0x80000000 : 0x7fffffff;
  return negative ? -(LONG)rounded : (LONG)rounded;
}

// Whole inches are cut, not rounded: 5100 dots at 600 per inch give 8. The three outputs are
// written only on TRUE, and each pointer may be null.
BOOL PreviewPaperInches(const DriverContext *context, LONG *inches, LONG *shortSide, LONG *resolution) {
  const ULONGLONG length = ItemGetValueById(context, kItemPaperLength, nullptr);
  const ULONGLONG width = ItemGetValueById(context, kItemPaperWidth, nullptr);
  const ULONGLONG side = length < width ? length : width;
  const ULONGLONG dpi = ItemGetValueById(context, kItemResolution, nullptr);
  // The upper limits keep the casts to LONG below positive, which the divisions in ImageSide and
  // PreviewCreateFont build on.
  if (!side || !dpi || side > 0x7fffffff || dpi > 0x7fffffff) return FALSE;
  // A sheet under an inch at the output resolution counts as one inch.
  const ULONGLONG whole = side / dpi;
  if (inches) *inches = whole ? (LONG)whole : 1;
  if (shortSide) *shortSide = (LONG)side;
  if (resolution) *resolution = (LONG)dpi;
  return TRUE;
}

// Codes 1 to 6 give red, green, blue, cyan, magenta and yellow; other codes give a grey. Less
// density lifts the remaining channels towards 255, so density 0 is white for each code.
COLORREF PreviewColour(LONG code, LONG density, LONG full) {
  if (full <= 0) return kWhite;
  // Clamping keeps full - density within 0..full, so the channel value fits its byte.
  if (density < 0) density = 0;
  if (density > full) density = full;
  const BYTE light = (BYTE)PreviewMulDiv(255, full - density, full);
  BYTE red = light, green = light, blue = light;
  switch (code) {
    case 1: red = 255; break;
    case 2: green = 255; break;
    case 3: blue = 255; break;
    case 4: green = blue = 255; break;
    case 5: red = blue = 255; break;
    case 6: red = green = 255; break;
    default: break;
  }
  return RGB(red, green, blue);
}

HDC PreviewTargetDC(const DriverContext *context, HDC dc) {
  // While a composition is buffered the page picture lies in its off-screen context.
  if (context && context->workArea) {
    const PictureState &pictures = context->workArea->pictures;
    if (pictures.bufferOn && pictures.bufferDC) return pictures.bufferDC;
  }
  return dc;
}

// The returned font belongs to the caller, who must deselect and delete it; it can be null.
// Properties not named in `fields` keep the starting font's values, apart from character set,
// pitch, family and the smallest heights.
HFONT PreviewCreateFont(const ControlRecord *control, DWORD fields, LPCWSTR faceName, LONG style, LONG point,
                        LONG angle, LONG inches, LOGFONTW *out) {
  LOGFONTW logical = {};
  HFONT parentFont = nullptr;
  HWND parent = control && control->window ? GetParent(control->window) : nullptr;
  if (parent) parentFont = (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0);
  // Anything short of a complete logical font is replaced by the default GUI font, so a stale or
  // foreign handle does not leave half-filled fields.
  if (!parentFont || GetObjectW(parentFont, sizeof logical, &logical) != (int)sizeof logical)
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof logical, &logical);
  logical.lfCharSet = DEFAULT_CHARSET;
  logical.lfPitchAndFamily = 0;
  if ((fields & PREVIEW_FONT_FACE) && faceName) {
    LONG n = 0;
    for (; n < kFaceChars && faceName[n]; n++) logical.lfFaceName[n] = faceName[n];
    logical.lfFaceName[n] = 0;
  }
  // The paper's short side is shown about 50 pixels wide, the same 50 as in ImageSide. 100 points
  // on 8 inches give 5000 / 72 = 69, then 69 / 8 = 8 pixels.
  if (fields & PREVIEW_FONT_POINT) logical.lfHeight = PreviewMulDiv(point, 50, 72) / (inches > 0 ? inches : 1);
  if (fields & PREVIEW_FONT_ANGLE) logical.lfEscapement = PreviewReduceAngle(angle) * 10;
  if (fields & PREVIEW_FONT_STYLE) {
    // The two bits are tested separately, so style 3 gives bold and italic together.
    logical.lfWeight = (style & 1) ? FW_BOLD : FW_NORMAL;
    logical.lfItalic = (style & 2) ? 1 : 0;
  }
  // Small points on large paper cut to 0: 8 points on 8 inches give 6 / 8 = 0. GDI reads height 0
  // as its default size, so the text would suddenly come out large; it gets 2 instead, or 3 when
  // turned.
  if (logical.lfEscapement != 0) {
    if (logical.lfHeight <= 2) logical.lfHeight = 3;
  } else if (logical.lfHeight <= 1) {
    logical.lfHeight = 2;
  }
  if (out) *out = logical;
  return CreateFontIndirectW(&logical);
}

BOOL PreviewMeasureText(HDC dc, LPCWSTR text, SIZE *size) {
  const int length = text ? (int)WcsLen(text) : 0;
  SIZE extent = {};
  // Empty text and a failed measurement both answer FALSE with *size untouched, and the caller
  // then draws nothing.
  if (!length || !GetTextExtentPoint32W(dc, text, length, &extent) || extent.cx <= 0 || extent.cy <= 0) return FALSE;
  LONGLONG sum = 0;
  for (int i = 0; i < length; i++) {
    ABC abc = {};
    // A font without ABC widths fails here for its characters. They add nothing to the sum, and
    // the measured width below stands.
    if (!GetCharABCWidthsW(dc, text[i], text[i], &abc)) continue;
    // One character with A -2, B 10 and C 1 adds 9, and its overhang of 2 on the left brings the
    // sum to 11.
    sum += (LONGLONG)abc.abcA + abc.abcB + abc.abcC;
    if (i == 0 && abc.abcA < 0) sum -= abc.abcA;  // the first character reaches left of its cell
    if (i == length - 1 && length > 1 && abc.abcC < 0) sum -= abc.abcC;  // the last one right of it
  }
  if (sum > extent.cx) extent.cx = sum > 0x7fffffff ? 0x7fffffff : (LONG)sum;
  *size = extent;
  return TRUE;
}

// P0 has to be at the origin, since it is not turned. At angle 90 a 40 x 20 box turns to P1 (20,
// 0), P2 (20, -40) and P3 (0, -40); moved down by 40 it becomes a box of 20 x 40 with P0 at (0,
// 40), and P4 goes from (1, 5) to (5, 39).
void PreviewTurnBox(POINT points[5], LONG angle, SIZE *box) {
  const LONG turn = 360 - PreviewReduceAngle(angle);
  for (int i = 1; i < 5; i++) PreviewRotate(&points[i], turn);
  LONG minX = points[0].x, minY = points[0].y;
  for (int i = 1; i < 5; i++) {
    if (points[i].x < minX) minX = points[i].x;
    if (points[i].y < minY) minY = points[i].y;
  }
  // Starting at 0 is enough, because after the move no coordinate is below 0.
  LONG maxX = 0, maxY = 0;
  for (int i = 0; i < 5; i++) {
    points[i].x -= minX;
    points[i].y -= minY;
    if (points[i].x > maxX) maxX = points[i].x;
    if (points[i].y > maxY) maxY = points[i].y;
  }
  box->cx = maxX;
  box->cy = maxY;
}

// In a 50 x 70 area a 20 x 10 box goes to (15, 30) for code 0 and to (30, 60) for code 32. A
// missing position item reads 0 and therefore means the centre. A box larger than the area gets
// negative offsets and is cut at the edges.
POINT PreviewPlace(LONG position, LONG areaWidth, LONG areaHeight, LONG w, LONG h) {
  switch (position) {
    case 0: return {areaWidth / 2 - w / 2, areaHeight / 2 - h / 2};
    case 2: return {areaWidth / 2 - w / 2, 0};
    case 4: return {areaWidth - w, 0};
    case 8: return {0, areaHeight - h};
    case 16: return {areaWidth / 2 - w / 2, areaHeight - h};
    case 32: return {areaWidth - w, areaHeight - h};
    default: return {0, 0};
  }
}

void PreviewMixMask(HDC main, HDC mask, LONG width, LONG height, COLORREF colour, BOOL opaque) {
  HBRUSH brush = CreateSolidBrush(colour);
  if (!brush) return;
  // PatBlt paints with the brush of its own context, so the brush is selected into the mask. The
  // mask's pixels are changed by the mix and cannot be used for a second one.
  HGDIOBJ oldBrush = SelectObject(mask, brush);
  if (opaque) {
    // Black mask pixels punch the text out of the picture as black. Inverting and ANDing with the
    // brush turns the mask into coloured text on black, and the final OR fills the holes without
    // touching the rest.
    BitBlt(main, 0, 0, width, height, mask, 0, 0, SRCAND);
    PatBlt(mask, 0, 0, width, height, DSTINVERT);
    PatBlt(mask, 0, 0, width, height, kRopMaskAndBrush);
    BitBlt(main, 0, 0, width, height, mask, 0, 0, SRCPAINT);
  } else {
    // White stays white under OR while black text takes the brush colour. ANDing this into `main`
    // tints the text pixels and leaves the others alone.
    PatBlt(mask, 0, 0, width, height, kRopMaskOrBrush);
    BitBlt(main, 0, 0, width, height, mask, 0, 0, SRCAND);
  }
  SelectObject(mask, oldBrush);
  DeleteObject(brush);
}

BOOL PreviewCanvasOpen(PreviewCanvas *canvas, HDC composition, LONG width, LONG height, POINT at, BOOL copy) {
  *canvas = {};
  if (!composition || width <= 0 || height <= 0) return FALSE;
  canvas->dc = CreateCompatibleDC(composition);
  if (!canvas->dc) return FALSE;
  // Taken from the composition because canvas->dc still holds its initial monochrome bitmap at
  // this point.
  canvas->bitmap = CreateCompatibleBitmap(composition, width, height);
  if (!canvas->bitmap) {
    DeleteDC(canvas->dc);
    *canvas = {};
    return FALSE;
  }
  // The earlier bitmap is kept so that PreviewCanvasClose can put it back before deleting this
  // one.
  canvas->previous = SelectObject(canvas->dc, canvas->bitmap);
  if (copy)
    BitBlt(canvas->dc, 0, 0, width, height, composition, at.x, at.y, SRCCOPY);
  else
    PatBlt(canvas->dc, 0, 0, width, height, WHITENESS);
  return TRUE;
}

// Needs an opened canvas, whose selected bitmap sets the mask's format. On failure maskDC is null
// again, and that is the one field the drawing tests.
BOOL PreviewCanvasAddMask(PreviewCanvas *canvas, LONG width, LONG height) {
  canvas->maskDC = CreateCompatibleDC(canvas->dc);
  canvas->mask = canvas->maskDC ? CreateCompatibleBitmap(canvas->dc, width, height) : nullptr;
  if (!canvas->mask) {
    if (canvas->maskDC) DeleteDC(canvas->maskDC);
    canvas->maskDC = nullptr;
    return FALSE;
  }
  canvas->maskPrevious = SelectObject(canvas->maskDC, canvas->mask);
  PatBlt(canvas->maskDC, 0, 0, width, height, WHITENESS);
  return TRUE;
}

// Bitmaps are deselected before they are deleted, and the contexts go last. Clearing the struct
// makes a second call do nothing.
void PreviewCanvasClose(PreviewCanvas *canvas) {
  if (canvas->maskDC) {
    SelectObject(canvas->maskDC, canvas->maskPrevious);
    DeleteObject(canvas->mask);
    DeleteDC(canvas->maskDC);
  }
  if (canvas->dc) {
    SelectObject(canvas->dc, canvas->previous);
    DeleteObject(canvas->bitmap);
    DeleteDC(canvas->dc);
  }
  *canvas = {};
}

LONG PreviewItemValue(const DriverContext *context, WORD item) {
  return item ? (LONG)ItemGetValueById(context, item, nullptr) : 0;
}

// A stored 65506 (0xFFE2) becomes -30, which PreviewReduceAngle later turns into 330.
LONG PreviewItemSigned16(const DriverContext *context, WORD item) {
  // Angles and pitches are stored in 16 bits; a negative one reads as such.
  return (LONG)(SHORT)(WORD)PreviewItemValue(context, item);
}

void PreviewItemText(const DriverContext *context, WORD item, LPWSTR buffer, DWORD chars) {
  if (!buffer || !chars) return;
  // The buffer is emptied first, so each early return and a failed read leave an empty string.
  buffer[0] = 0;
  const ItemRow *row = item ? ItemFindById(context, item) : nullptr;
  if (!row) return;
  // ItemGetText takes no buffer length, so it gets a temporary buffer sized for the item's type
  // plus a terminator. The caller's smaller limit is applied by the copy afterwards.
  const DWORD fieldChars = ItemTypeGetSize(row->type) + 1;
  LPWSTR text = (LPWSTR)MemAllocZeroed(fieldChars * sizeof(WCHAR));
  if (!text) return;
  if (ItemGetText(context, row, text)) WcsCpyN(buffer, chars, text);
  MemFree(text);
}

void UiDrawWatermarkPreview(DriverContext *context, ControlRecord *control, LONG width, LONG height, HDC dc,
                            const RECT *rect) {
  const WORD *words = (const WORD *)CtlGetExtra(control, EXTRA_PREVIEW);
  if (!context || !words || !rect || !ItemGetValueById(context, kItemWatermarkOn, nullptr)) return;
  const LONG kind = PreviewItemValue(context, kItemWatermarkKind);
  if (kind != kKindText && kind != kKindImage) return;  // other kinds leave the picture as it is
  LONG inches = 0, shortSide = 0, resolution = 0;
  if (!PreviewPaperInches(context, &inches, &shortSide, &resolution)) return;
  // The area is two pixels smaller than the page picture in each direction; the offsets below
  // place it over that picture.
  const LONG areaWidth = width - 2, areaHeight = height - 2;
  const HDC composition = PreviewTargetDC(context, dc);
  if (areaWidth <= 0 || areaHeight <= 0 || !composition) return;
  // For a rectangle of 100 x 120 from 0, 0 and a page of 70 x 100 the area is 68 x 98 at x = 50 -
  // 34 - 1 = 15 and y = 60 - 49 - 2 = 9. A square or wide area goes one pixel higher.
  const POINT at = {(rect->left + rect->right) / 2 - areaWidth / 2 - 1,
                    (rect->top + rect->bottom) / 2 - areaHeight / 2 - (areaWidth < areaHeight ? 2 : 3)};
  // One value serves the canvas's first content, the mask mix and the final copy. They must agree:
  // a copied canvas ANDed back would darken the picture, and a white one copied back would wipe it
  // out.
  const BOOL opaque = PreviewItemValue(context, words[WORD_OPAQUE]) != 0;
  PreviewCanvas canvas;
  if (!PreviewCanvasOpen(&canvas, composition, areaWidth, areaHeight, at, opaque)) return;
  if (kind == kKindText)
    DrawTextWatermark(context, control, words, areaWidth, areaHeight, inches, opaque, composition, &canvas);
  else
    DrawImageWatermark(context, words, areaWidth, areaHeight, shortSide, resolution, &canvas);
  // White lets the page picture show through a watermark that is not opaque.
  BitBlt(composition, at.x, at.y, areaWidth, areaHeight, canvas.dc, 0, 0, opaque ? SRCCOPY : SRCAND);
  // The canvas is freed after its pixels have reached the composition, for both kinds and also
  // when the drawing left it unchanged.
  PreviewCanvasClose(&canvas);
}
