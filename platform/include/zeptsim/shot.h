// Control interface of the simulated machine's screen: not part of Windows. Windows are never
// displayed; each top-level window's surface holds what was painted into it. A shot writes a
// window, or the 1024 x 768 desktop with the visible top-level windows composed bottom to top
// over the desktop colour, as an 8-bit RGB PNG of fixed compression and no time chunk, so the
// same pixels give the same bytes. Paths are the host's; a file is written beside its name and
// renamed into place, so a failure leaves no half-written image.
#pragma once
#include <stdint.h>

#include "windef.h"
#include "zeptsim/machine.h"

// The pixels of window `hwnd` (its rectangle cut from its top-level window's surface; a window
// never painted shows white) as 0x00RRGGBB, top-down, into `pixels` of `capacity` entries; the
// size into *width and *height. A null `pixels` (or too small a capacity: ERROR_INSUFFICIENT_
// BUFFER) answers the size only. Null `hwnd`: the desktop. ERROR_INVALID_WINDOW_HANDLE for a
// window that is gone.
ZEPTSIMAPI BOOL ZeptShotPixels(HWND hwnd, uint32_t *pixels, DWORD capacity, int *width, int *height);
// Writes the shot of `hwnd` (null: the desktop) to the host file `pngPath`.
ZEPTSIMAPI BOOL ZeptShotWrite(HWND hwnd, const char *pngPath);
// Writes pixels (0x00RRGGBB, top-down) as a PNG.
ZEPTSIMAPI BOOL ZeptShotWritePixels(const uint32_t *pixels, int width, int height, const char *pngPath);
// Compares two PNG files pixel by pixel: the count of differing pixels (a different size counts
// every pixel of the larger), or -1 with the last error when one cannot be read
// (ERROR_FILE_NOT_FOUND, ERROR_INVALID_DATA). With differences and a `diffPath`, writes the
// difference image there: equal pixels faded to a quarter of their brightness, differing ones red.
ZEPTSIMAPI LONG ZeptShotCompare(const char *gotPath, const char *wantPath, const char *diffPath);
