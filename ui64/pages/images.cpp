// Pictures of the pages.
// Placeholder: the owner replaces this file.
#include "ui64/pages/images.h"

#include "core/system/files.h"

namespace {

// Bytes of a bitmap file header, and where its information header's size lies.
constexpr DWORD kDibHeaderEnd = 18;
constexpr DWORD kDibInfoSizeOffset = 14;
constexpr DWORD kDibInfoSize = 40;

}  // namespace

BOOL ResOpenDibFile(LPCWSTR path, HANDLE *file) {
  if (file) *file = INVALID_HANDLE_VALUE;
  if (!path || !path[0] || !file) return FALSE;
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


HBITMAP ResLoadBitmap(DriverContext *, DWORD) { return nullptr; }
const BITMAPINFOHEADER *ResFindBitmap(DriverContext *, DWORD, DWORD *size) {
  if (size) *size = 0;
  return nullptr;
}
HBITMAP ResLoadNamedBitmap(DriverContext *, LPCWSTR) { return nullptr; }
BOOL DibReadBits(HANDLE, void *, DWORD) { return FALSE; }
HBITMAP DibLoadFile(LPCWSTR, LONG *width, LONG *height) {
  if (width) *width = 0;
  if (height) *height = 0;
  return nullptr;
}
void UiDrawPicture(DriverContext *, PageRecord *, ControlRecord *, HWND, const RECT *, DWORD, DWORD, INT) {}
void UiDrawImage(DriverContext *, PageRecord *, ControlRecord *, HDC, const RECT *, LONG, LONG, ULONG_PTR, DWORD, INT) {}
void UiDrawPictureAdjusted(DriverContext *, HDC, const RECT *, LONG, LONG, DWORD, DWORD) {}
void UiBufferBegin(DriverContext *) {}
void UiBufferFlush(DriverContext *, HWND, const RECT *) {}
COLORREF ColorAdjust(DriverContext *, COLORREF colour, BOOL) { return colour; }
HPALETTE PaletteShared(HDC, INT, COLORREF) { return nullptr; }
DWORD ComCtlGetVersion() { return 0; }
void ResDrawIcon(DriverContext *, HDC, LONG, LONG, DWORD) {}
void ResDrawIconInWindow(DriverContext *, HWND, DWORD) {}
