// Pictures of the pages: bitmaps of the resource libraries and of bitmap files, composed by the
// picture table and drawn with a transparent colour over the page background.
//
// Every bitmap, from a library or a file, is checked before use (DibCheck): an information
// header of 40 bytes, one plane, 1, 4, 8, 16, 24 or 32 bits, no compression, width and height
// of 1 to 16384, a palette of at most 2^bits entries, and pixels that lie within the bytes at
// hand. Anything else draws nothing.
#include "ui64/pages/images.h"

#include <cstddef>
#include <cstring>

#include "core/catalogue/picture_table.h"
#include "core/items/item_values.h"
#include "core/system/files.h"
#include "core/system/memory.h"
#include "shlwapi.h"
#include "ui64/pages/control_services.h"
#include "ui64/ui/resources.h"
#include "uxtheme.h"

namespace {

// Bytes of a bitmap file header, and where its information header's size lies.
constexpr DWORD kDibHeaderEnd = 18;
constexpr DWORD kDibFileHeader = 14;
constexpr DWORD kDibInfoSizeOffset = 14;
constexpr DWORD kDibInfoSize = 40;
// Largest side of a bitmap, in pixels.
constexpr LONG kDibMaxSide = 16384;
// Largest piece DibReadBits reads at once.
constexpr DWORD kDibReadPiece = 16384;
// The transparent colour of the pictures (red 0xCC, green 0x00, blue 0x33).
constexpr COLORREF kTransparent = 0x3300CC;
// Item 234 zdmMachineTypeColor: 0 on a monochrome printer, whose pictures are drawn grey.
constexpr WORD ITEM_MACHINE_TYPE_COLOR = 234;
// The tab pane of the theme's "Tab" class.
constexpr int kTabPanePart = 9;
// The version of the common controls that draws themed tab backgrounds (6.00).
constexpr DWORD kThemedComCtlVersion = 600;
// Tone value of no change.
constexpr BYTE kToneNeutral = 50;
// Palette states of the display: not yet asked, no palette, a palette.
constexpr int kPaletteUnknown = 0, kPaletteNo = 1, kPaletteYes = 2;
constexpr int kPaletteEntries = 256;

// A bitmap in its device-independent form, checked: the header, its colours and its rows.
struct Dib {
  const BITMAPINFOHEADER *header = nullptr;
  const RGBQUAD *colours = nullptr;
  DWORD colourCount = 0;
  const BYTE *bits = nullptr;
  LONG width = 0, height = 0;
  WORD bitCount = 0;
  DWORD stride = 0;
};

// The device-independent bitmap of `size` bytes at `data`, checked; false when it is no sound
// uncompressed bitmap.
bool DibCheck(const void *data, ULONGLONG size, Dib *dib) {
  if (!data || size < kDibInfoSize) return false;
  BITMAPINFOHEADER h;
  memcpy(&h, data, sizeof h);
  const WORD bits = h.biBitCount;
  if (h.biSize != kDibInfoSize || h.biPlanes != 1 || h.biCompression != BI_RGB) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  if (h.biWidth < 1 || h.biWidth > kDibMaxSide || h.biHeight < 1 || h.biHeight > kDibMaxSide) return false;
  const ULONGLONG maxColours = bits <= 8 ? 1ull << bits : 0;
  const ULONGLONG colours = bits <= 8 ? (h.biClrUsed ? h.biClrUsed : maxColours) : 0;
  if (colours > maxColours) return false;
  const ULONGLONG stride = ((ULONGLONG)h.biWidth * bits + 31) / 32 * 4;
  const ULONGLONG bitsAt = kDibInfoSize + colours * 4;
  if (bitsAt + stride * (ULONGLONG)h.biHeight > size) return false;
  dib->header = (const BITMAPINFOHEADER *)data;
  dib->colours = (const RGBQUAD *)((const BYTE *)data + kDibInfoSize);
  dib->colourCount = (DWORD)colours;
  dib->bits = (const BYTE *)data + bitsAt;
  dib->width = h.biWidth;
  dib->height = h.biHeight;
  dib->bitCount = bits;
  dib->stride = (DWORD)stride;
  return true;
}

// A BITMAPINFO with room for a full palette.
struct DibInfo {
  BITMAPINFOHEADER header;
  RGBQUAD colours[kPaletteEntries];
};

// The header and colours of `dib` in `info`, the header's colour count and image size exact.
void DibInfoOf(const Dib &dib, DibInfo *info) {
  memset(info, 0, sizeof *info);
  memcpy(&info->header, dib.header, sizeof info->header);
  info->header.biClrUsed = dib.colourCount;
  info->header.biSizeImage = dib.stride * (DWORD)dib.height;
  if (dib.colourCount) memcpy(info->colours, dib.colours, dib.colourCount * sizeof(RGBQUAD));
}

COLORREF QuadColour(const RGBQUAD &q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }
RGBQUAD ColourQuad(COLORREF c) {
  RGBQUAD q = {GetBValue(c), GetGValue(c), GetRValue(c), 0};
  return q;
}

// The transparent colour of a palette bitmap: for 4 bits the colour of its bottom-left pixel
// (the high half of its first byte), else the pictures' transparent colour.
COLORREF DibTransparentColour(const Dib &dib) {
  if (dib.bitCount == 4) {
    const DWORD index = dib.bits[0] >> 4;
    if (index < dib.colourCount) return QuadColour(dib.colours[index]);
  }
  return kTransparent;
}

void MoveRect(RECT *r, LONG dx, LONG dy) {
  r->left += dx;
  r->right += dx;
  r->top += dy;
  r->bottom += dy;
}

PictureState *PicturesOf(DriverContext *context) {
  return context && context->workArea ? &context->workArea->pictures : nullptr;
}

// Where the off-screen composition's rectangle lies on its target.
typedef POINT BufferOrigin;
BufferOrigin GetOrigin(const PictureState *ps) { return ps->bufferOrigin; }
void SetOrigin(PictureState *ps, BufferOrigin o) { ps->bufferOrigin = o; }

// Keeps where an image landed on its target; a composition is at most 16384 pixels a side.
void KeepImagePlace(PictureState *ps, LONG left, LONG top, LONG right, LONG bottom) {
  const LONG sides[4] = {left, top, right, bottom};
  for (int i = 0; i < 4; i++) ps->lastImage[i] = (SHORT)(sides[i] < -32768 ? -32768 : sides[i] > 32767 ? 32767 : sides[i]);
}

// Frees the off-screen composition.
void BufferFree(PictureState *ps) {
  if (ps->bufferDC) {
    SelectObject(ps->bufferDC, ps->bufferPrevious);
    DeleteDC(ps->bufferDC);
  }
  if (ps->bufferBitmap) DeleteObject(ps->bufferBitmap);
  ps->bufferDC = nullptr;
  ps->bufferBitmap = nullptr;
  ps->bufferPrevious = nullptr;
}

// A memory DC compatible with `dc` holding a new bitmap of w x h; false when none was made.
struct Surface {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;
  bool Make(HDC like, LONG w, LONG h) {
    bitmap = CreateCompatibleBitmap(like, w, h);
    dc = bitmap ? CreateCompatibleDC(like) : nullptr;
    if (!dc) return false;
    previous = SelectObject(dc, bitmap);
    return true;
  }
  ~Surface() {
    if (dc) {
      SelectObject(dc, previous);
      DeleteDC(dc);
    }
    if (bitmap) DeleteObject(bitmap);
  }
};

void FillColour(HDC dc, LONG w, LONG h, COLORREF colour) {
  RECT r = {0, 0, w, h};
  HBRUSH brush = CreateSolidBrush(colour);
  if (!brush) return;
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// Sets `dib` at (x, y) of `dc` with its colours replaced: the transparent colour by `clear`, every
// other colour by `solid`.
void SetDibMask(HDC dc, LONG x, LONG y, const Dib &dib, COLORREF transparent, COLORREF clear, COLORREF solid) {
  DibInfo info;
  DibInfoOf(dib, &info);
  for (DWORD i = 0; i < dib.colourCount; i++)
    info.colours[i] = ColourQuad(QuadColour(dib.colours[i]) == transparent ? clear : solid);
  StretchDIBits(dc, x, y, dib.width, dib.height, 0, 0, dib.width, dib.height, dib.bits, (BITMAPINFO *)&info,
                DIB_RGB_COLORS, SRCCOPY);
}

// Sets `dib` at (x, y) of `dc`, its colours through ColorAdjust when `adjust`.
void SetDib(DriverContext *context, HDC dc, LONG x, LONG y, const Dib &dib, bool adjust, BOOL grey) {
  DibInfo info;
  DibInfoOf(dib, &info);
  if (adjust)
    for (DWORD i = 0; i < dib.colourCount; i++) {
      const COLORREF c = ColorAdjust(context, QuadColour(dib.colours[i]), grey);
      info.colours[i] = ColourQuad(c);
      PaletteShared(nullptr, (INT)i, c);
    }
  // On a palette display the adjusted colours are realised on the device they are set to.
  HPALETTE previous = adjust ? PaletteShared(dc, -1, 0) : nullptr;
  StretchDIBits(dc, x, y, dib.width, dib.height, 0, 0, dib.width, dib.height, dib.bits, (BITMAPINFO *)&info,
                DIB_RGB_COLORS, SRCCOPY);
  PaletteSharedRelease(dc, previous);
}

// The final combination of the flags.
DWORD FinalRop(DWORD flags) {
  if (flags & PICTURE_OPAQUE) return SRCCOPY;
  if (flags & PICTURE_FINAL_AND) return SRCAND;
  if (flags & PICTURE_FINAL_MERGEPAINT) return MERGEPAINT;
  return SRCPAINT;
}

// The themed-background functions of the theme library, loaded from the system folder.
struct ThemeLibrary {
  HMODULE module = nullptr;
  decltype(&OpenThemeData) open = nullptr;
  decltype(&CloseThemeData) close = nullptr;
  decltype(&DrawThemeBackground) draw = nullptr;
  decltype(&IsThemeActive) active = nullptr;
  bool Load() {
    module = SystemLibrary(W("uxtheme.dll"));
    if (!module) return false;
    open = (decltype(open))(void (*)(void))GetProcAddress(module, "OpenThemeData");
    close = (decltype(close))(void (*)(void))GetProcAddress(module, "CloseThemeData");
    draw = (decltype(draw))(void (*)(void))GetProcAddress(module, "DrawThemeBackground");
    active = (decltype(active))(void (*)(void))GetProcAddress(module, "IsThemeActive");
    return open && close && draw && active;
  }
  ~ThemeLibrary() {
    if (module) FreeLibrary(module);
  }
  // The library of the system folder named `name`; null when it is missing.
  static HMODULE SystemLibrary(LPCWSTR name) {
    WCHAR path[MAX_PATH];
    UINT n = GetSystemDirectoryW(path, MAX_PATH);
    size_t length = 0;
    while (name[length]) length++;
    if (n == 0 || n + 1 + length + 1 > MAX_PATH) return nullptr;
    path[n] = W('\\');
    memcpy(path + n + 1, name, (length + 1) * sizeof(WCHAR));
    return LoadLibraryW(path);
  }
};

// Draws the page's themed tab background into `dc` (w x h, at (left, top) of the control's
// client area) when visual styles are on for the page; false when they are not.
bool DrawThemedBackground(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, LONG left,
                          LONG top, LONG w, LONG h, INT themeFlag) {
  PictureState *ps = PicturesOf(context);
  if (themeFlag || !page || page->open || !page->window || !ps) return false;
  if (GetSysColor(COLOR_BTNFACE) != ps->background) return false;
  ThemeLibrary theme;
  if (!theme.Load()) return false;
  HTHEME tab = theme.open(page->window, W("Tab"));
  if (!tab) return false;
  bool drawn = false;
  if (theme.active() && ComCtlGetVersion() >= kThemedComCtlVersion) {
    RECT pane = {};
    GetClientRect(page->window, &pane);
    HWND window = control ? control->window : nullptr;
    if (window) MapWindowPoints(page->window, window, (POINT *)&pane, 2);
    MoveRect(&pane, -left, -top);
    RECT clip = {0, 0, w, h};
    drawn = SUCCEEDED(theme.draw(tab, dc, kTabPanePart, 0, &pane, &clip));
  }
  theme.close(tab);
  return drawn;
}

// An image to draw: a checked device-independent bitmap (resources) or a bitmap (files, the
// prepared bitmap).
struct Image {
  Dib dib;
  bool isDib = false;
  HBITMAP bitmap = nullptr;
  bool ownBitmap = false;
  bool file = false;
  bool prepared = false;
  LONG width = 0, height = 0;
  ~Image() {
    if (ownBitmap && bitmap) DeleteObject(bitmap);
  }
};

// The named bitmap resource of the language-neutral library, checked.
bool FindNamedDib(DriverContext *context, LPCWSTR name, Dib *dib) {
  HMODULE library = ResLoadNeutralDll(context);
  if (!library || !name) return false;
  HRSRC found = FindResourceW(library, name, RT_BITMAP);
  if (!found) return false;
  const void *data = LockResource(LoadResource(library, found));
  return DibCheck(data, SizeofResource(library, found), dib);
}

// The size of `bitmap`; false when it is no bitmap.
bool BitmapSize(HBITMAP bitmap, LONG *width, LONG *height) {
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return false;
  DibInfo info = {};
  info.header.biSize = sizeof info.header;
  const bool known = GetDIBits(dc, bitmap, 0, 0, nullptr, (BITMAPINFO *)&info, DIB_RGB_COLORS) > 0;
  DeleteDC(dc);
  if (!known) return false;
  *width = info.header.biWidth;
  *height = info.header.biHeight < 0 ? -info.header.biHeight : info.header.biHeight;
  return true;
}

// The library whose bitmap range holds `id`: 1 language, 2 language-neutral, 0 none.
int BitmapLibraryOf(DWORD id) {
  struct Range {
    DWORD first, last;
    int library;
  };
  static constexpr Range kRanges[] = {
      {8213, 10000, 2},
      {6001, 6228, 1},
      {6239, 6400, 1},
      {7955, 7972, 1},
      {7983, 7999, 1},
      {8101, 8169, 1},
      {8184, 8212, 1},
      {6229, 6238, 2},
      {6401, 7954, 2},
      {7973, 7982, 2},
      {8000, 8100, 2},
      {8170, 8183, 2},
  };
  for (const Range &r : kRanges)
    if (id >= r.first && id <= r.last) return r.library;
  return 0;
}

// A bitmap made from a checked DIB (its own format and colours); null when none was made.
HBITMAP BitmapFromDib(const Dib &dib) {
  DibInfo info;
  DibInfoOf(dib, &info);
  void *bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, (BITMAPINFO *)&info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  memcpy(bits, dib.bits, (size_t)dib.stride * (size_t)dib.height);
  return bitmap;
}

// The image `image` of UiDrawImage; false when there is none.
bool LoadImage(DriverContext *context, PictureState *ps, ULONG_PTR image, Image *out) {
  if (image == 0) {
    if (!ps->prepared) return false;
    out->bitmap = ps->prepared;
    out->ownBitmap = true;
    out->prepared = true;
    ps->prepared = nullptr;  // taken over
  } else if (image < 0x10000) {
    DWORD size = 0;
    const BITMAPINFOHEADER *header = ResFindBitmap(context, (DWORD)image, &size);
    if (!header || !DibCheck(header, size, &out->dib)) return false;
    out->isDib = true;
  } else {
    LPCWSTR text = (LPCWSTR)image;
    if (text[0] && text[1] == W(':')) {
      out->bitmap = DibLoadFile(text, &out->width, &out->height);
      out->ownBitmap = true;
      out->file = true;
      return out->bitmap != nullptr;
    }
    if (!FindNamedDib(context, text, &out->dib)) return false;
    out->isDib = true;
  }
  if (out->isDib) {
    out->width = out->dib.width;
    out->height = out->dib.height;
    return true;
  }
  return BitmapSize(out->bitmap, &out->width, &out->height);
}

// Copies the image into a new surface like `like`; false when it could not be made.
bool ImageSurface(DriverContext *context, HDC like, const Image &image, Surface *surface) {
  if (!surface->Make(like, image.width, image.height)) return false;
  if (image.isDib) {
    SetDib(context, surface->dc, 0, 0, image.dib, false, FALSE);
    return true;
  }
  HDC source = CreateCompatibleDC(like);
  if (!source) return false;
  HGDIOBJ old = SelectObject(source, image.bitmap);
  BitBlt(surface->dc, 0, 0, image.width, image.height, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  return true;
}

// The palette state of the display and the shared palette (process-wide).
int gPaletteState = kPaletteUnknown;
struct SharedPalette {
  WORD version;
  WORD count;
  struct {
    BYTE red, green, blue, flags;
  } entries[kPaletteEntries];
};
SharedPalette *gPalette = nullptr;

// Common controls' DllGetVersion.
typedef HRESULT(CALLBACK *DllGetVersionProc)(DLLVERSIONINFO *);

}  // namespace

HBITMAP ResLoadBitmap(DriverContext *context, DWORD id) {
  DWORD size = 0;
  const BITMAPINFOHEADER *header = ResFindBitmap(context, id, &size);
  Dib dib;
  if (!header || !DibCheck(header, size, &dib)) return nullptr;
  return BitmapFromDib(dib);
}

const BITMAPINFOHEADER *ResFindBitmap(DriverContext *context, DWORD id, DWORD *size) {
  if (size) *size = 0;
  const int which = BitmapLibraryOf(id);
  if (!which) return nullptr;
  HMODULE library = which == 1 ? ResLoadLanguageDll(context) : ResLoadNeutralDll(context);
  if (!library) return nullptr;
  HRSRC found = FindResourceW(library, MAKEINTRESOURCEW(id), RT_BITMAP);
  if (!found) return nullptr;
  const BITMAPINFOHEADER *header = (const BITMAPINFOHEADER *)LockResource(LoadResource(library, found));
  if (header && size) *size = SizeofResource(library, found);
  return header;
}

HBITMAP ResLoadNamedBitmap(DriverContext *context, LPCWSTR name) {
  Dib dib;
  if (!FindNamedDib(context, name, &dib)) return nullptr;
  return BitmapFromDib(dib);
}

BOOL ResOpenDibFile(LPCWSTR path, HANDLE *file) {
  if (file) *file = INVALID_HANDLE_VALUE;
  if (!path || !path[0] || !file) return FALSE;
  // The path is used as it stands: a longer one than a path may be is refused, never cut.
  DWORD length = 0;
  while (path[length] && length < MAX_PATH) length++;
  if (length >= MAX_PATH) return FALSE;
  HANDLE handle = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return FALSE;
  BYTE header[kDibHeaderEnd] = {};
  const bool dib = FileRead(handle, header, kDibHeaderEnd) == (LONG)kDibHeaderEnd &&
                   (header[kDibInfoSizeOffset] | header[kDibInfoSizeOffset + 1] << 8 |
                    header[kDibInfoSizeOffset + 2] << 16 | (DWORD)header[kDibInfoSizeOffset + 3] << 24) ==
                       kDibInfoSize;
  if (!dib) {
    CloseHandle(handle);
    return FALSE;
  }
  *file = handle;
  return TRUE;
}

BOOL DibReadBits(HANDLE file, void *memory, DWORD count) {
  if (!memory && count) return FALSE;
  BYTE *at = (BYTE *)memory;
  while (count) {
    const DWORD piece = count < kDibReadPiece ? count : kDibReadPiece;
    if (FileRead(file, at, piece) != (LONG)piece) return FALSE;
    at += piece;
    count -= piece;
  }
  return TRUE;
}

HBITMAP DibLoadFile(LPCWSTR path, LONG *width, LONG *height) {
  if (width) *width = 0;
  if (height) *height = 0;
  HANDLE file = INVALID_HANDLE_VALUE;
  if (!ResOpenDibFile(path, &file)) return nullptr;
  HBITMAP bitmap = nullptr;
  BYTE *dibBytes = nullptr;
  do {
    // The whole file must hold what its header claims.
    LARGE_INTEGER fileSize = {};
    if (!GetFileSizeEx(file, &fileSize) || fileSize.QuadPart < (LONGLONG)(kDibFileHeader + kDibInfoSize)) break;
    BITMAPINFOHEADER header;
    if (SetFilePointer(file, (LONG)kDibFileHeader, nullptr, FILE_BEGIN) != kDibFileHeader) break;
    if (!DibReadBits(file, &header, sizeof header)) break;
    // The header checked against the bytes the file holds after its file header, before any
    // memory is taken for what it claims.
    const ULONGLONG available = (ULONGLONG)fileSize.QuadPart - kDibFileHeader;
    Dib probe;
    if (!DibCheck(&header, available, &probe)) break;
    const ULONGLONG needed = kDibInfoSize + (ULONGLONG)probe.colourCount * 4 + (ULONGLONG)probe.stride * probe.height;
    dibBytes = (BYTE *)MemAllocZeroed((SIZE_T)needed);
    if (!dibBytes) break;
    memcpy(dibBytes, &header, sizeof header);
    if (!DibReadBits(file, dibBytes + kDibInfoSize, (DWORD)(needed - kDibInfoSize))) break;
    if (!DibCheck(dibBytes, needed, &probe)) break;
    ((BITMAPINFOHEADER *)dibBytes)->biSizeImage = probe.stride * (DWORD)probe.height;
    // A bitmap of the file's own format and colours, which any display DC takes.
    bitmap = BitmapFromDib(probe);
    if (bitmap) {
      if (width) *width = probe.width;
      if (height) *height = probe.height;
    }
  } while (false);
  MemFree(dibBytes);
  CloseHandle(file);
  return bitmap;
}

void UiDrawPicture(DriverContext *context, PageRecord *page, ControlRecord *control, HWND window, const RECT *rect,
                   DWORD pictureId, DWORD flags, INT themeFlag) {
  PictureState *ps = PicturesOf(context);
  if (!ps || (!window && !rect)) return;
  const COLORREF background = ps->background;
  RECT area = {};
  if (window) {
    if (!GetClientRect(window, &area)) return;
  } else {
    area = *rect;
    flags |= PICTURE_CENTRE_X | PICTURE_CENTRE_Y;
  }
  LONG x = area.left, y = area.top;
  const PictureEntry *row = UiFindPicture(pictureId);
  if (row) {
    x += row->x;
    y += row->y;
    flags |= row->flags;
  }
  if (flags & PICTURE_PLAIN) {
    DWORD size = 0;
    Dib dib;
    const BITMAPINFOHEADER *header = ResFindBitmap(context, pictureId, &size);
    if (header && DibCheck(header, size, &dib)) area = {0, 0, dib.width, dib.height};
  }
  const LONG w = area.right - area.left, h = area.bottom - area.top;
  if (flags & PICTURE_RIGHT)
    x += w;
  else if (flags & PICTURE_CENTRE_X)
    x += w / 2;
  if (flags & PICTURE_BOTTOM)
    y += h;
  else if (flags & PICTURE_CENTRE_Y)
    y += h / 2;
  HDC dc = UiGetControlDC(context, window);
  if (!dc) return;
  if (row && row->kind == 3) ps->background = row->value;
  DWORD own = flags;
  if (row && row->linkedId) {
    const DWORD linked = flags | ((flags & PICTURE_LINKED_AND) ? PICTURE_FINAL_AND : PICTURE_FINAL_MERGEPAINT);
    UiDrawImage(context, page, control, dc, &area, x, y, row->linkedId, linked, themeFlag);
    own = flags | PICTURE_OVER_TARGET | ((flags & PICTURE_LINKED_AND) ? 0u : (DWORD)PICTURE_FINAL_AND);
  }
  if (ps->adjustNext) {
    ps->adjustNext = 0;
    UiDrawPictureAdjusted(context, dc, &area, x, y, pictureId, own);
  } else {
    UiDrawImage(context, page, control, dc, &area, x, y, pictureId, own, themeFlag);
  }
  UiReleaseControlDC(context, window, dc);
  ps->background = background;
}

void UiDrawImage(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, const RECT *rect, LONG x,
                 LONG y, ULONG_PTR image, DWORD flags, INT themeFlag) {
  PictureState *ps = PicturesOf(context);
  if (!ps || !dc || !rect) return;
  const BOOL grey = ItemGetUiValueById(context, ITEM_MACHINE_TYPE_COLOR, nullptr) == 0;
  RECT area = *rect;
  HDC target = dc;
  if (ps->bufferOn) {
    const LONG bw = rect->right - rect->left, bh = rect->bottom - rect->top;
    if (!ps->bufferDC) {
      if (bw <= 0 || bh <= 0 || bw > kDibMaxSide || bh > kDibMaxSide) return;
      ps->bufferBitmap = CreateCompatibleBitmap(dc, bw, bh);
      ps->bufferDC = ps->bufferBitmap ? CreateCompatibleDC(dc) : nullptr;
      if (!ps->bufferDC) {
        BufferFree(ps);
        return;
      }
      ps->bufferPrevious = (HBITMAP)SelectObject(ps->bufferDC, ps->bufferBitmap);
      BitBlt(ps->bufferDC, 0, 0, bw, bh, dc, rect->left, rect->top, SRCCOPY);
      SetOrigin(ps, {rect->left, rect->top});
    }
    const BufferOrigin origin = GetOrigin(ps);
    target = ps->bufferDC;
    MoveRect(&area, -origin.x, -origin.y);
    x -= origin.x;
    y -= origin.y;
  }
  Image picture;
  if (!LoadImage(context, ps, image, &picture)) return;
  if (picture.prepared) {
    // The prepared bitmap is centred in the rectangle.
    x = area.left + (area.right - area.left - picture.width) / 2;
    y = area.top + (area.bottom - area.top - picture.height) / 2;
  }
  if (flags & PICTURE_PLAIN) {
    KeepImagePlace(ps, area.left, area.top, area.right, area.bottom);
    if (picture.isDib) {
      SetDib(context, target, 0, 0, picture.dib, picture.dib.bitCount <= 8, grey);
      ps->storedSize = 1;
      ps->storedWidth = picture.width;
      ps->storedHeight = picture.height;
    } else {
      Surface source;
      if (!ImageSurface(context, target, picture, &source)) return;
      StretchBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, source.dc, 0, 0,
                 picture.width, picture.height, SRCCOPY);
    }
    return;
  }
  if (ps->storedSize) {
    area.right = area.left + ps->storedWidth;
    area.bottom = area.top + ps->storedHeight;
  }
  const LONG w = area.right - area.left, h = area.bottom - area.top;
  if (w <= 0 || h <= 0 || w > kDibMaxSide || h > kDibMaxSide) return;
  if (!picture.prepared) {
    if (flags & PICTURE_RIGHT)
      x -= picture.width;
    else if (flags & PICTURE_CENTRE_X)
      x -= picture.width / 2;
    if (flags & PICTURE_BOTTOM)
      y -= picture.height;
    else if (flags & PICTURE_CENTRE_Y)
      y -= picture.height / 2;
  }
  KeepImagePlace(ps, x, y, x + picture.width, y + picture.height);
  const LONG ix = x - area.left, iy = y - area.top;  // the image's place in the picture
  Surface composed, source;
  if (!composed.Make(target, w, h) || !ImageSurface(context, target, picture, &source)) return;
  const bool transparency =
      picture.isDib && picture.dib.bitCount <= 8 &&
      !(flags & (PICTURE_OPAQUE | PICTURE_LINKED_AND | PICTURE_FINAL_AND | PICTURE_FINAL_MERGEPAINT));
  if (!transparency) {
    BitBlt(composed.dc, 0, 0, w, h, target, area.left, area.top, SRCCOPY);
  } else {
    const COLORREF clear = DibTransparentColour(picture.dib);
    // The mask: transparent pixels black, the others white; the image ANDed with it.
    FillColour(composed.dc, w, h, 0x000000);
    SetDibMask(composed.dc, ix, iy, picture.dib, clear, 0x000000, 0xFFFFFF);
    BitBlt(source.dc, 0, 0, picture.width, picture.height, composed.dc, ix, iy, SRCAND);
    Surface behind;
    bool shown = false;
    if (flags & PICTURE_OVER_TARGET) {
      shown = behind.Make(target, w, h) && BitBlt(behind.dc, 0, 0, w, h, target, area.left, area.top, SRCCOPY);
    } else if (behind.Make(target, w, h)) {
      FillColour(behind.dc, w, h, ps->background);
      shown = DrawThemedBackground(context, page, control, behind.dc, area.left, area.top, w, h, themeFlag);
    }
    if (shown) {
      // What shows through the transparent pixels: the inverted mask ANDed with it.
      BitBlt(composed.dc, 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
      BitBlt(composed.dc, 0, 0, w, h, behind.dc, 0, 0, SRCAND);
    } else {
      FillColour(composed.dc, w, h, ps->background);
      SetDibMask(composed.dc, ix, iy, picture.dib, clear, ps->background, 0x000000);
    }
  }
  BitBlt(composed.dc, ix, iy, picture.width, picture.height, source.dc, 0, 0, FinalRop(flags));
  BitBlt(target, area.left, area.top, w, h, composed.dc, 0, 0, SRCCOPY);
}

void UiDrawPictureAdjusted(DriverContext *context, HDC dc, const RECT *rect, LONG x, LONG y, DWORD pictureId,
                           DWORD flags) {
  PictureState *ps = PicturesOf(context);
  if (!ps || !dc || !rect || !flags) return;
  DWORD size = 0;
  const BITMAPINFOHEADER *header = ResFindBitmap(context, pictureId, &size);
  Dib dib;
  if (!header || !DibCheck(header, size, &dib)) return;
  ps->storedSize = 1;
  ps->storedWidth = dib.width;
  ps->storedHeight = dib.height;
  const LONG w = dib.width, h = dib.height;
  const LONG ix = x - rect->left, iy = y - rect->top;
  const BOOL grey = ItemGetUiValueById(context, ITEM_MACHINE_TYPE_COLOR, nullptr) == 0;
  const COLORREF clear = dib.bitCount <= 8 ? DibTransparentColour(dib) : kTransparent;
  Surface composed, source, behind;
  if (!composed.Make(dc, w, h) || !source.Make(dc, dib.width, dib.height) || !behind.Make(dc, w, h)) return;
  FillColour(composed.dc, w, h, 0x000000);
  if (dib.bitCount <= 8) SetDibMask(composed.dc, ix, iy, dib, clear, 0x000000, 0xFFFFFF);
  else FillColour(composed.dc, w, h, 0xFFFFFF);
  SetDib(context, source.dc, 0, 0, dib, (flags & PICTURE_PLAIN) && dib.bitCount <= 8, grey);
  BitBlt(source.dc, 0, 0, w, h, composed.dc, ix, iy, SRCAND);
  BitBlt(behind.dc, 0, 0, w, h, dc, rect->left, rect->top, SRCCOPY);
  BitBlt(composed.dc, 0, 0, w, h, nullptr, 0, 0, DSTINVERT);
  BitBlt(composed.dc, 0, 0, w, h, behind.dc, 0, 0, SRCAND);
  BitBlt(composed.dc, ix, iy, w, h, source.dc, 0, 0, SRCPAINT);
  BitBlt(dc, rect->left, rect->top, w, h, composed.dc, 0, 0, SRCCOPY);
}

void UiBufferBegin(DriverContext *context) {
  PictureState *ps = PicturesOf(context);
  if (!ps) return;
  BufferFree(ps);  // what an unflushed composition held
  ps->bufferOn = 1;
  ps->storedSize = 0;
  ps->storedWidth = 0;
  ps->storedHeight = 0;
  SetOrigin(ps, {0, 0});
}

void UiBufferFlush(DriverContext *context, HWND window, const RECT *rect) {
  PictureState *ps = PicturesOf(context);
  if (!ps || !ps->bufferOn) return;
  ps->bufferOn = 0;
  if (ps->bufferDC) {
    RECT to = {};
    if (rect)
      to = *rect;
    else if (window)
      GetClientRect(window, &to);
    LONG bufferWidth = 0, bufferHeight = 0;
    BitmapSize(ps->bufferBitmap, &bufferWidth, &bufferHeight);
    HDC dc = UiGetControlDC(context, window);
    if (dc) {
      const LONG sw = ps->storedSize ? ps->storedWidth : bufferWidth;
      const LONG sh = ps->storedSize ? ps->storedHeight : bufferHeight;
      if (ps->storedSize)
        StretchBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, ps->bufferDC, 0, 0, sw, sh, SRCCOPY);
      else
        BitBlt(dc, to.left, to.top, to.right - to.left, to.bottom - to.top, ps->bufferDC, 0, 0, SRCCOPY);
      UiReleaseControlDC(context, window, dc);
    }
  }
  BufferFree(ps);
}

BYTE UiToneFromItemValue(LONGLONG value) {
  const LONGLONG tone = value + kToneNeutral;
  return (BYTE)(tone < 0 ? 0 : tone > 100 ? 100 : tone);
}

COLORREF ColorAdjust(DriverContext *context, COLORREF colour, BOOL grey) {
  PictureState *ps = PicturesOf(context);
  if (!ps) return colour;
  LONG a[6];
  bool neutral = true;
  for (int i = 0; i < 6; i++) {
    // Tones come from item values of any devmode: kept within 0-100.
    a[i] = ps->tones[i] > 100 ? 100 : ps->tones[i];
    if (a[i] != kToneNeutral) neutral = false;
  }
  if (neutral) return colour;
  LONG r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  LONG luma = (r * 30 + g * 59 + b * 11) / 100;
  if (a[0] != kToneNeutral || a[2] != kToneNeutral) {
    LONG dr = r - luma, db = b - luma;
    if (a[0] != kToneNeutral) {
      const LONG k = (3 * a[0] - 150) / 2;
      luma = (luma > 128 ? (128 - k) * luma + k * 255 : luma * (k + 128)) / 128;
    }
    if (a[2] != kToneNeutral) {
      const LONG s = (3 * a[2] - 150) / 2;
      auto stretch = [s](LONG d) { return (d <= 128 ? d * (s + 128) : (128 - s) * d + s * 255) / 128; };
      dr = stretch(dr);
      db = stretch(db);
    }
    b = luma + db;
    g = luma - dr * 30 / 59 - db * 11 / 59;
    r = luma + dr;
    if (r < 0) r = 0;
    if (g < 0) g = 0;
    if (b < 0) b = 0;
  }
  if (grey) {
    r = g = b = luma;
  } else {
    r += a[3] - kToneNeutral;
    g += a[4] - kToneNeutral;
    b += a[5] - kToneNeutral;
  }
  if (a[1] != kToneNeutral) {
    const LONG c = a[1] + 50, m = 2 * c + 56;
    r = m * r / 256 - c + 100;
    g = m * g / 256 - c + 100;
    b = m * b / 256 - c + 100;
  }
  auto clamp = [](LONG v) { return (BYTE)(v < 0 ? 0 : v > 255 ? 255 : v); };
  return RGB(clamp(r), clamp(g), clamp(b));
}

HPALETTE PaletteShared(HDC dc, INT index, COLORREF colour) {
  if (gPaletteState == kPaletteUnknown) {
    HDC display = CreateDCW(W("DISPLAY"), nullptr, nullptr, nullptr);
    const COLORREF probe = 0xFF3333;
    gPaletteState = display && GetNearestColor(display, probe) != probe ? kPaletteYes : kPaletteNo;
    if (display) DeleteDC(display);
  }
  if (!dc && index < 0) return (HPALETTE)(ULONG_PTR)(gPaletteState == kPaletteYes ? 1 : 0);
  if (gPaletteState != kPaletteYes) return nullptr;
  if (!gPalette) {
    gPalette = (SharedPalette *)MemAllocZeroed(sizeof *gPalette);
    if (!gPalette) return nullptr;
    gPalette->version = 0x300;
    gPalette->count = kPaletteEntries;
  }
  if (index >= 0) {
    if (index < kPaletteEntries)
      gPalette->entries[index] = {GetRValue(colour), GetGValue(colour), GetBValue(colour), 0};
    return nullptr;
  }
  // A new palette made from the table is selected and realised; the caller selects the returned
  // one back and deletes the new one.
  // A LOGPALETTE's entries run past its one declared entry: it is laid out in a buffer of its
  // whole size, and the entries are written through a pointer into that buffer.
  alignas(LOGPALETTE) BYTE buffer[offsetof(LOGPALETTE, palPalEntry) + kPaletteEntries * sizeof(PALETTEENTRY)] = {};
  LOGPALETTE *logical = reinterpret_cast<LOGPALETTE *>(buffer);
  PALETTEENTRY *entries = reinterpret_cast<PALETTEENTRY *>(buffer + offsetof(LOGPALETTE, palPalEntry));
  logical->palVersion = gPalette->version;
  logical->palNumEntries = gPalette->count;
  for (INT i = 0; i < kPaletteEntries; i++)
    entries[i] = {gPalette->entries[i].red, gPalette->entries[i].green, gPalette->entries[i].blue,
                  gPalette->entries[i].flags};
  HPALETTE made = CreatePalette(logical);
  if (!made) return nullptr;
  HPALETTE previous = SelectPalette(dc, made, FALSE);
  if (!previous) {
    DeleteObject(made);
    return nullptr;
  }
  RealizePalette(dc);
  return previous;
}

void PaletteSharedRelease(HDC dc, HPALETTE previous) {
  if (!dc || !previous) return;
  HPALETTE made = SelectPalette(dc, previous, FALSE);
  if (made && made != previous) DeleteObject(made);
}

DWORD ComCtlGetVersion() {
  HMODULE library = ThemeLibrary::SystemLibrary(W("comctl32.dll"));
  if (!library) return 0;
  DWORD version = 0;
  DllGetVersionProc proc = (DllGetVersionProc)(void (*)(void))GetProcAddress(library, "DllGetVersion");
  if (proc) {
    DLLVERSIONINFO info = {};
    info.cbSize = sizeof info;
    if (SUCCEEDED(proc(&info))) version = info.dwMajorVersion * 100 + info.dwMinorVersion;
  }
  FreeLibrary(library);
  return version;
}

void ResDrawIcon(DriverContext *context, HDC dc, LONG x, LONG y, DWORD iconId) {
  HMODULE library = ResLoadLanguageDll(context);
  if (!library || !dc) return;
  HICON icon = LoadIconW(library, MAKEINTRESOURCEW(iconId & 0xFFFF));
  if (icon) DrawIcon(dc, x, y, icon);
}

void ResDrawIconInWindow(DriverContext *context, HWND window, DWORD iconId) {
  if (!window || !ResLoadLanguageDll(context)) return;
  HDC dc = GetDC(window);
  if (!dc) return;
  ResDrawIcon(context, dc, 0, 0, iconId);
  ReleaseDC(window, dc);
}
