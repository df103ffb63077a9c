// The drawing surface of a Pdev and the band loop of raster-only printing.
#pragma once
#include <windows.h>
#include <winddi.h>

// Bytes per row of a bitmap of `width` pixels in `format`, rows padded to 32 bits; 0 for an
// unknown format or a width that does not fit.
LONG BitmapStride(LONG width, ULONG format);
// Rows of the band bitmap for a band area `width` × `length` dots: as many rows of the one-bit
// row size as fit 300 KiB, rounded down to 32 and 32 added, at most `length`.
LONG BandHeight(LONG width, LONG length);

// Hook flags of the two surface kinds.
constexpr FLONG kBandingSurfaceHooks = HOOK_BITBLT | HOOK_STRETCHBLT | HOOK_TEXTOUT;
constexpr FLONG kDeviceSurfaceHooks = HOOK_BITBLT | HOOK_STRETCHBLT | HOOK_TEXTOUT | HOOK_STROKEPATH | HOOK_FILLPATH |
                                      HOOK_STROKEANDFILLPATH | HOOK_COPYBITS | HOOK_STRETCHBLTROP;
static_assert(kBandingSurfaceHooks == 0xB && kDeviceSurfaceHooks == 0x24EB, "hook flags of the surfaces");
