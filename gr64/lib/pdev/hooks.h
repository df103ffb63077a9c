// The graphics library's driver-level entry points and the DDI hooks that DrvEnableDriver
// hands the engine, with the engine's signatures.
#pragma once
#include <windows.h>
#include <winddi.h>
#include <winspool.h>

// Declares the functions through which the engine drives the library: the driver-level entry
// points, called by name, and the hooks, reached through gHookTable. The engine enables the driver
// first, then creates and completes a Pdev and enables its surface; a document, its pages and the
// drawing calls follow, and teardown runs in reverse. Signatures must match the DDI exactly,
// because the table casts each hook to a generic pointer and the compiler cannot catch a mismatch
// there. The colour space structure is needed only as a pointer, so a forward declaration is
// enough.
struct tagLOGCOLORSPACEW;

// Driver level (exported by the library).
BOOL APIENTRY DrvQueryDriverInfo(DWORD query, PVOID buffer, DWORD size, PDWORD needed);
// Must succeed before any hook can be called, since it delivers their addresses.
BOOL APIENTRY DrvEnableDriver(ULONG engineVersion, ULONG size, DRVENABLEDATA *enableData);
VOID APIENTRY DrvDisableDriver(VOID);

// The hook table: 30 rows {DDI index, hook}.
constexpr ULONG kHookCount = 30;
// The bound is part of the declaration, so a definition with a different count does not compile.
extern const DRVFN gHookTable[kHookCount];

// The Pdev.
DHPDEV APIENTRY DrvEnablePDEV(DEVMODEW *devmode, LPWSTR logAddress, ULONG patternCount, HSURF *patternSurfaces,
                              ULONG gdiInfoSize, ULONG *gdiInfo, ULONG devInfoSize, DEVINFO *devInfo, HDEV hdev,
                              LPWSTR deviceName, HANDLE printer);
// Delivers the engine's own handle for the finished device, for use in later calls back into the
// engine.
VOID APIENTRY DrvCompletePDEV(DHPDEV dhpdev, HDEV hdev);
// Called when the device mode changes within a document: both Pdevs exist at this point, so state
// that must survive can move from the old to the new.
BOOL APIENTRY DrvResetPDEV(DHPDEV oldPdev, DHPDEV newPdev);
// The last call for a Pdev; its surface has been disabled by then.
VOID APIENTRY DrvDisablePDEV(DHPDEV dhpdev);

// Surfaces and banding.
HSURF APIENTRY DrvEnableSurface(DHPDEV dhpdev);
VOID APIENTRY DrvDisableSurface(DHPDEV dhpdev);
// `origin` is an output: it receives the position of the first band.
BOOL APIENTRY DrvStartBanding(SURFOBJ *surface, POINTL *origin);
// Ends the current band and reports the next one through `origin`; by the DDI's convention, -1 in
// both coordinates says that none is left.
BOOL APIENTRY DrvNextBand(SURFOBJ *surface, POINTL *origin);

// Job and page framing.
BOOL APIENTRY DrvStartDoc(SURFOBJ *surface, LPWSTR documentName, DWORD jobId);
// The flags tell a normal end from an aborted document.
BOOL APIENTRY DrvEndDoc(SURFOBJ *surface, FLONG flags);
BOOL APIENTRY DrvStartPage(SURFOBJ *surface);
// Closes the page that DrvStartPage opened, so the two come in pairs.
BOOL APIENTRY DrvSendPage(SURFOBJ *surface);

// Escapes.
ULONG APIENTRY DrvEscape(SURFOBJ *surface, ULONG escape, ULONG inputSize, PVOID input, ULONG outputSize,
                         PVOID output);

// Bit-block transfers.
BOOL APIENTRY DrvBitBlt(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                        RECTL *targetRect, POINTL *sourcePoint, POINTL *maskPoint, BRUSHOBJ *brush,
                        POINTL *brushOrigin, ROP4 rop4);
// The plain copy: unlike DrvBitBlt it takes no mask, brush or raster operation.
BOOL APIENTRY DrvCopyBits(SURFOBJ *target, SURFOBJ *source, CLIPOBJ *clip, XLATEOBJ *xlate, RECTL *targetRect,
                          POINTL *sourcePoint);
BOOL APIENTRY DrvStretchBlt(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                            COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, RECTL *targetRect,
                            RECTL *sourceRect, POINTL *maskPoint, ULONG mode);
// Extends DrvStretchBlt by a brush and a raster operation; the parameters before them are the same
// and in the same order.
BOOL APIENTRY DrvStretchBltROP(SURFOBJ *target, SURFOBJ *source, SURFOBJ *mask, CLIPOBJ *clip, XLATEOBJ *xlate,
                               COLORADJUSTMENT *adjustment, POINTL *halftoneOrigin, RECTL *targetRect,
                               RECTL *sourceRect, POINTL *maskPoint, ULONG mode, BRUSHOBJ *brush, DWORD rop4);

// Paths.
BOOL APIENTRY DrvStrokePath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform, BRUSHOBJ *brush,
                            POINTL *brushOrigin, LINEATTRS *lineAttrs, MIX mix);
// `options` selects the fill rule, alternate or winding. No transform or line attributes are
// passed, as a fill needs neither.
BOOL APIENTRY DrvFillPath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, BRUSHOBJ *brush, POINTL *brushOrigin,
                          MIX mix, FLONG options);
// The two brushes share one origin, while the mix applies to the fill alone. `xform` and
// `lineAttrs` serve the stroke.
BOOL APIENTRY DrvStrokeAndFillPath(SURFOBJ *surface, PATHOBJ *path, CLIPOBJ *clip, XFORMOBJ *xform,
                                   BRUSHOBJ *strokeBrush, LINEATTRS *lineAttrs, BRUSHOBJ *fillBrush,
                                   POINTL *brushOrigin, MIX fillMix, FLONG options);

// Brushes and colours.
BOOL APIENTRY DrvRealizeBrush(BRUSHOBJ *brush, SURFOBJ *target, SURFOBJ *pattern, SURFOBJ *mask, XLATEOBJ *xlate,
                              ULONG hatch);
// The return value tells the engine how to use the result, for instance whether a pattern was
// written to `dither`; its dimensions are the cxDither and cyDither reported in DEVINFO.
ULONG APIENTRY DrvDitherColor(DHPDEV dhpdev, ULONG mode, ULONG rgb, ULONG *dither);

// Text and fonts.
BOOL APIENTRY DrvTextOut(SURFOBJ *surface, STROBJ *string, FONTOBJ *font, CLIPOBJ *clip, RECTL *extraRect,
                         RECTL *opaqueRect, BRUSHOBJ *foreBrush, BRUSHOBJ *opaqueBrush, POINTL *origin, MIX mix);
ULONG APIENTRY DrvGetGlyphMode(DHPDEV dhpdev, FONTOBJ *font);
PIFIMETRICS APIENTRY DrvQueryFont(DHPDEV dhpdev, ULONG_PTR file, ULONG face, ULONG_PTR *id);
// `mode` decides what is asked for and so which outputs matter. With a null buffer, the DDI
// expects the size needed as the result.
LONG APIENTRY DrvQueryFontData(DHPDEV dhpdev, FONTOBJ *font, ULONG mode, HGLYPH glyph, GLYPHDATA *glyphData,
                               PVOID buffer, ULONG size);
PVOID APIENTRY DrvQueryFontTree(DHPDEV dhpdev, ULONG_PTR file, ULONG face, ULONG mode, ULONG_PTR *id);
// `glyphs` and `widths` run in parallel, `count` entries each.
BOOL APIENTRY DrvQueryAdvanceWidths(DHPDEV dhpdev, FONTOBJ *font, ULONG mode, HGLYPH *glyphs, PVOID widths,
                                    ULONG count);

// Colour transforms.
HANDLE APIENTRY DrvIcmCreateColorTransform(DHPDEV dhpdev, tagLOGCOLORSPACEW *colorSpace, PVOID sourceProfile,
                                           ULONG sourceProfileSize, PVOID destinationProfile,
                                           ULONG destinationProfileSize, PVOID targetProfile,
                                           ULONG targetProfileSize, DWORD reserved);
// Takes a handle that DrvIcmCreateColorTransform returned, and ends its life.
BOOL APIENTRY DrvIcmDeleteColorTransform(DHPDEV dhpdev, HANDLE transform);
