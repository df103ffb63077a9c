// Page scripts: an application's drawing kept in a text file, one GDI call per line, so that a
// page can be printed again exactly as it was drawn.
//
//   # a comment (a word starting with '#' ends the line's words)
//   colour RRGGBB                 CreateSolidBrush + SelectObject: the brush of later fills
//   rect L T R B                  PatBlt of the rectangle's corners with PATCOPY
//   patblt X Y W H ROP            PatBlt (a ROP that takes no source)
//   bitblt X Y W H ROP            BitBlt without a source (a ROP that takes no source)
//   bitblt X Y W H ROP FILE SX SY BitBlt from a memory context holding the image
//   stretch X Y W H FILE [SX SY SW SH] [ROP]
//                                 StretchBlt from a memory context holding the image (default:
//                                 the whole image, SRCCOPY)
//   image X Y [W H] FILE          StretchDIBits of the whole image (default: at its own size)
//   stretchmode MODE              SetStretchBltMode (BLACKONWHITE, WHITEONBLACK, COLORONCOLOR,
//                                 HALFTONE or 1-4)
//   clip L T R B                  SelectClipRgn of a rectangular region
//   clip MODE L T R B             ExtSelectClipRgn (MODE and, or, xor, diff, copy)
//   clip none                     SelectClipRgn(NULL)
//   text X Y SIZE ANGLE ALIGN FACE STRING [colour RRGGBB] [opaque L T R B]
//                                 ExtTextOutW of STRING in the face FACE of SIZE pixels to the em
//                                 (lfHeight -SIZE), turned ANGLE degrees counter-clockwise, placed
//                                 by ALIGN (SetTextAlign: left, right or center and top, baseline
//                                 or bottom, joined by a comma), in black or the colour given,
//                                 with ETO_OPAQUE filling the rectangle in white
//   page                          the page ends; the next calls go on a new page
//   pen STYLE WIDTH RRGGBB        CreatePen + SelectObject (STYLE solid, dash, dot, dashdot,
//                                 dashdotdot, null or insideframe)
//   pen STYLE WIDTH RRGGBB CAP JOIN [DASH ...]
//                                 ExtCreatePen of a geometric pen with a solid brush (CAP round,
//                                 square or flat; JOIN round, bevel or miter; STYLE also user,
//                                 followed by 1-16 dash lengths)
//   brush solid RRGGBB            CreateSolidBrush + SelectObject (as colour)
//   brush hatch HATCH RRGGBB      CreateHatchBrush (HATCH horizontal, vertical, fdiagonal,
//                                 bdiagonal, cross or diagcross)
//   brush pattern FILE            CreateDIBPatternBrushPt of the image
//   brush null                    the stock NULL_BRUSH
//   moveto X Y / lineto X Y       MoveToEx, LineTo
//   rectangle L T R B             Rectangle;  ellipse L T R B: Ellipse
//   polygon X Y X Y ...           Polygon;  polyline X Y ...: Polyline
//   bezier X Y ...                PolyBezier (1 + 3n points);  bezierto X Y ...: PolyBezierTo
//   path begin|end|close|abort|stroke|fill|strokefill
//                                 BeginPath, EndPath, CloseFigure, AbortPath, StrokePath,
//                                 FillPath, StrokeAndFillPath
//   fillmode alternate|winding    SetPolyFillMode
//   xform M11 M12 M21 M22 DX DY   SetGraphicsMode(GM_ADVANCED) + SetWorldTransform
//   xform none                    the identity transform and GM_COMPATIBLE
//
// A word in double quotes may hold blanks and '#' ("DejaVu Sans", "a # b"); quotes do not nest.
// STRING is UTF-8. A text call sets and puts back its own font, alignment and colours.
//
// A ROP is a name (SRCCOPY, PATCOPY, BLACKNESS, ...) or a 32-bit code in hex (0x00CC0020).
// Coordinates are device pixels, any 32-bit value: the script passes what it is given, so a
// hostile rectangle reaches the machine as an application would send it. FILE is a PNG image,
// relative to the script's folder unless absolute.
//
// The brush, the pen, the fill mode, the transform, the clip and the stretch mode carry over
// from page to page as on a device context (a path does not);
// a page printed without the ones before it first puts their state in force.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

namespace pagescript {

enum class Op : uint8_t {
  kColour, kPatBlt, kBitBlt, kStretchBlt, kImage, kStretchMode, kClip, kClipMode, kClipNone,
  kPen, kBrush, kMoveTo, kLineTo, kRectangle, kEllipse, kPolygon, kPolyline, kBezier, kBezierTo,
  kPath, kFillMode, kXform, kText,
};

// Brush kinds of kBrush (`mode`) and path steps of kPath (`mode`).
enum BrushKind { kBrushSolid = 0, kBrushHatch = 1, kBrushPattern = 2, kBrushNull = 3 };
enum PathStep { kPathBegin = 0, kPathEnd, kPathClose, kPathAbort, kPathStroke, kPathFill, kPathStrokeFill };

// One GDI call of a script. `v` holds, by op: kColour {COLORREF}; kPatBlt {x, y, w, h};
// kBitBlt {x, y, w, h, sx, sy}; kStretchBlt and kImage {x, y, w, h, sx, sy, sw, sh};
// kStretchMode {mode}; kClip and kClipMode {left, top, right, bottom}; kPen {style word, width,
// COLORREF} with `extended` for ExtCreatePen and its dashes in `points`; kBrush {COLORREF,
// hatch} with the kind in `mode`; kMoveTo, kLineTo {x, y}; kRectangle, kEllipse {l, t, r, b};
// kPolygon ... kBezierTo: `points` x, y pairs; kPath: the step in `mode`; kFillMode {mode};
// kXform: the six elements in `xform` (`mode` 0: none).
struct Call {
  Op op;
  unsigned line;      // 1-based line of the script
  int32_t v[8] = {};
  uint32_t rop = 0;   // kPatBlt, kBitBlt, kStretch: the 32-bit ROP code
  int mode = 0;       // kClipMode: RGN_AND ... RGN_COPY
  int image = -1;     // kBitBlt (-1: no source), kStretchBlt, kImage: the index in Script::images
  bool ownSize = false;     // kImage: w and h are the image's
  bool wholeImage = false;  // kStretchBlt, kImage: the source rectangle is the whole image
  bool extended = false;    // kPen: ExtCreatePen
  std::vector<int32_t> points;
  float xform[6] = {};
  // kText: v holds {x, y, lfHeight, lfEscapement, opaque left, top, right, bottom}; rop the
  // TA_* alignment.
  std::u16string face, text;
  uint32_t textColour = 0;  // COLORREF
  bool opaque = false;
};

struct Script {
  std::string name;                 // as named on the command line
  std::vector<std::string> images;  // host paths of the images, each once
  // Each page's calls, and the calls that put the state of the pages before it in force.
  std::vector<std::vector<Call>> pages;
  std::vector<std::vector<Call>> preludes;
};

// A decoded image as StretchDIBits takes it: top-down rows, DWORD aligned, 8 bits with its
// colours (palette and grey images) or 24 bits blue-green-red.
struct Image {
  int width = 0, height = 0, bits = 24;
  std::vector<uint8_t> rows;
  std::vector<RGBQUAD> colors;
};

// Most pixels of an image a script draws, and the longest line read.
constexpr uint64_t kMaxImagePixels = 40000000;
constexpr size_t kMaxLineBytes = 4096;

// True when a command-line name is a page script (its name ends in ".gdi").
bool IsScriptName(const std::string &name);

// Reads the script text `text` of the file `name` (images relative to `folder`). False with
// `why` = "NAME:LINE: reason" at the first malformed line. Images are only named here.
bool Parse(const std::string &name, const std::string &folder, const std::string &text, Script &out,
           std::string &why);

// Parses a script file and reads each image it names through; false with `why` (a missing or
// unreadable image names the first line that uses it).
bool Load(const std::string &path, const std::string &text, Script &out, std::string &why);

// Decodes a PNG file of at most kMaxImagePixels, composing transparency on white.
bool ReadImage(const std::string &path, Image &out, std::string &why);

// The calls a device context refused: how many, and the first one's line and error.
struct Refusals {
  uint64_t count = 0;
  unsigned firstLine = 0;
  DWORD firstError = 0;
  std::string firstCall;
};

// Runs the calls of one page of a script on an open page of `hdc`; with `fresh` (the first page
// drawn on this device context) the state of the pages before it is put in force first. The
// objects it makes are deleted by Finish. False with `why` only when an image cannot be read
// again; a refused call is counted and the page goes on.
class Runner {
 public:
  explicit Runner(HDC hdc) : hdc_(hdc) {}
  Runner(const Runner &) = delete;
  Runner &operator=(const Runner &) = delete;
  ~Runner() { Finish(); }
  bool RunPage(const Script &s, size_t page, bool fresh, Refusals &refused, std::string &why);
  // Puts back the brush, pen, fill mode, transform, clip and stretch mode the device context had
  // before the script changed them (and abandons a path left open) and deletes the objects made.
  void Finish();

 private:
  bool Run(const Script &s, const Call &c, Refusals &refused, std::string &why);
  HDC hdc_;
  HBRUSH brush_ = nullptr;  // the brush made by the last colour or brush call
  HGDIOBJ oldBrush_ = nullptr;
  bool selected_ = false;
  bool SelectBrush(HBRUSH b, bool own);
  HPEN pen_ = nullptr;  // the pen made by the last pen call
  HGDIOBJ oldPen_ = nullptr;
  int oldFillMode_ = 0;   // the fill mode before the first one set (0: none set)
  bool transformed_ = false;  // a transform was set
  bool clipped_ = false;  // a clip was selected
  int oldMode_ = 0;       // the stretch mode before the first one set (0: none set)
  // The image decoded last, kept for the calls that follow, and the memory context that holds
  // it as a DIB section once a blit has needed one.
  bool UseImage(const Script &s, const Call &c, std::string &why);
  bool UseSource();
  int imageIndex_ = -1;
  Image image_;
  HDC memory_ = nullptr;
  HBITMAP section_ = nullptr;
  HGDIOBJ oldBitmap_ = nullptr;
};

}  // namespace pagescript
