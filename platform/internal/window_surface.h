// The surfaces of top-level windows: each owns a 32-bit engine bitmap (0x00RRGGBB, top-down rows
// of width * 4 bytes) that every paint of the window and its children draws into, so a shot
// shows what was drawn. The window calls open a device context over the surface for GetDC,
// GetWindowDC and BeginPaint and close it for ReleaseDC and EndPaint.
#pragma once
#include <cstdint>

#include "windows.h"

namespace plat::gdi {

// A device context drawing into the surface of `top`, made (or resized to surfaceWidth x
// surfaceHeight, keeping what the two sizes share) as needed. `origin` is where the context's
// (0, 0) lies and `clip` what it may draw on, both in surface pixels; drawing goes nowhere else.
// Null (last error set) for a size below 1 or above what the machine draws, or out of memory.
HDC WindowDcOpen(HWND top, int surfaceWidth, int surfaceHeight, POINT origin, const RECT &clip);
// Ends a context of WindowDcOpen; false for any other handle.
bool WindowDcClose(HDC hdc);
// True for a live context of WindowDcOpen.
bool IsWindowDc(HDC hdc);
// The window's surface goes (its contexts still open keep drawing into their own copy until
// closed).
void WindowSurfaceFree(HWND top);
// The pixels of the surface of `top`: valid until the next WindowDcOpen or WindowSurfaceFree of
// that window. False when the window has no surface.
bool WindowSurfacePixels(HWND top, const uint32_t **pixels, int *width, int *height);

}  // namespace plat::gdi
