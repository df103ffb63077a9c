// Pictures of the pages: bitmaps from the resource libraries and from bitmap files, pictures
// composed by the picture table, transparent drawing over the page background, the colour
// adjustment of the preview, double-buffering and icons.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Drawing flags of UiDrawPicture and UiDrawImage.
enum PictureFlag : DWORD {
  PICTURE_OVER_TARGET = 0x0001,   // transparent pixels show what the target holds
  PICTURE_PLAIN = 0x0002,         // the bitmap whole, adjusted, at its own size
  PICTURE_OPAQUE = 0x0004,        // a plain final copy, no transparency
  PICTURE_CENTRE_X = 0x0010,
  PICTURE_RIGHT = 0x0020,
  PICTURE_CENTRE_Y = 0x0040,
  PICTURE_BOTTOM = 0x0080,
  PICTURE_LINKED_AND = 0x1000,    // a linked picture is combined by AND, else by merge-paint
  PICTURE_FINAL_AND = 0x2000,
  PICTURE_FINAL_MERGEPAINT = 0x4000,
};

// The bitmap `id` from the library whose range holds it; null when none.
HBITMAP ResLoadBitmap(DriverContext *context, DWORD id);
// The device-independent bitmap resource `id` (information header, palette, pixels) from the
// library whose range holds it, with its size in *size; null when none.
const BITMAPINFOHEADER *ResFindBitmap(DriverContext *context, DWORD id, DWORD *size);
// The bitmap named `name` of the language-neutral library; null when none.
HBITMAP ResLoadNamedBitmap(DriverContext *context, LPCWSTR name);
// TRUE when the file opens for reading and holds a bitmap whose information header is 40 bytes;
// the file stays open in *file (else *file is INVALID_HANDLE_VALUE and the file closed).
BOOL ResOpenDibFile(LPCWSTR path, HANDLE *file);
// Reads `count` bytes from the file's position into `memory`, in pieces of at most 16384 bytes:
// TRUE when all were read.
BOOL DibReadBits(HANDLE file, void *memory, DWORD count);
// A bitmap made from the bitmap file `path` with its size in *width and *height; null (and both
// 0) when the file is missing or no sound uncompressed bitmap.
HBITMAP DibLoadFile(LPCWSTR path, LONG *width, LONG *height);
// Draws picture `pictureId` of the picture table into `window`'s client area, or without a
// window into `rect` of the paint in progress, with `flags` (PictureFlag); `themeFlag` 1 keeps
// the page's themed background out.
void UiDrawPicture(DriverContext *context, PageRecord *page, ControlRecord *control, HWND window, const RECT *rect,
                   DWORD pictureId, DWORD flags, INT themeFlag);
// Draws one image at (x, y) within `rect` of `dc`. `image` is 0 (the prepared bitmap), a bitmap
// id below 0x10000, the address of a bitmap file's path ("C:..."), or the address of a bitmap name.
void UiDrawImage(DriverContext *context, PageRecord *page, ControlRecord *control, HDC dc, const RECT *rect, LONG x,
                 LONG y, ULONG_PTR image, DWORD flags, INT themeFlag);
// The colour-adjusted drawing of picture `pictureId` used by the colour-adjustment preview.
void UiDrawPictureAdjusted(DriverContext *context, HDC dc, const RECT *rect, LONG x, LONG y, DWORD pictureId,
                           DWORD flags);
// Switches double-buffering on, freeing what an unflushed buffer held.
void UiBufferBegin(DriverContext *context);
// Copies the off-screen picture into `rect` of `window` (its client area when null) and frees it.
void UiBufferFlush(DriverContext *context, HWND window, const RECT *rect);
// The tone value (0-100, 50 no change) of an item value: value + 50, kept within 0-100, since
// item values come from any devmode.
BYTE UiToneFromItemValue(LONGLONG value);
// `colour` after the context's six adjustment values; `grey` makes it its luma.
COLORREF ColorAdjust(DriverContext *context, COLORREF colour, BOOL grey);
// The display's shared palette: without a DC, whether the display uses a palette (1) or not (0);
// index >= 0 sets that entry; a negative index selects and realises the palette in `dc` and
// answers the palette it replaced. Null on a display without palette.
HPALETTE PaletteShared(HDC dc, INT index, COLORREF colour);
// Selects `previous` (what PaletteShared returned) back into `dc` and deletes the palette it made.
void PaletteSharedRelease(HDC dc, HPALETTE previous);
// The common-controls library's version as major * 100 + minor; 0 when it cannot be asked.
DWORD ComCtlGetVersion();
// Draws icon `iconId` of the language library at (x, y) of `dc`; nothing without it.
void ResDrawIcon(DriverContext *context, HDC dc, LONG x, LONG y, DWORD iconId);
// Draws icon `iconId` of the language library at (0, 0) of `window`.
void ResDrawIconInWindow(DriverContext *context, HWND window, DWORD iconId);
