// The graphics library's state for one printer device context, from DrvEnablePDEV to
// DrvDisablePDEV: its pool, context, devmode copy, cached settings, page geometry, output stream
// and the filter binding, between two signature words.
#pragma once
#include <windows.h>
#include <winddi.h>
#include <winspool.h>

#include "core/devmode/paper_geometry.h"
#include "gr64/lib/brush/device_brush.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/commands/command_groups.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/framing/doc_refresh.h"
#include "gr64/lib/pdev/pool.h"
#include "gr64/lib/stream/output_stream.h"
#include "gr64/lib/text/font_select.h"
#include "gr64/lib/text/glyph_cache.h"
#include "ui64/devicecomm/plugin_list.h"

struct DriverContext;
struct DeviceFontData;    // the text output's per-device font data; stays null (no device fonts)
struct FilterOps;         // the filter plug-in's table of entry points
struct NamedStringTable;  // the named strings received with escape 122

constexpr DWORD PdevSignature = 0x19651013;

// Pdev flags.
enum PdevFlag : DWORD {
  PDEV_DOCUMENT_OPEN = 0x4,       // set by DrvStartDoc
  PDEV_WRITE_FAILED = kPdevWriteFailed,  // a write to the output channel failed; never cleared
  PDEV_PAGE_OPEN = 0x8000,        // between DrvStartPage and DrvSendPage
  PDEV_JOB_CARRIED_OVER = 0x100000,  // the job was handed over by DrvResetPDEV
};
static_assert(kPdevWriteFailed == 0x8, "the stream marks a failed write in flag 0x8");

// The settings drawing needs, read once from the Pdev's context.
struct PdevSettings {
  WORD resolution;          // dmPrintQuality; 0 gives 600
  SHORT colorProcess;       // zdmColorProcess (2 by the process rule below)
  SHORT rasterOnly;         // zdmImagePrint; off while jobBinderBit is set
  SHORT language;           // zdmLanguageID
  BOOL jobBinderBit;        // bit 0 of zdmJobBinder
  DWORD colorMachine;       // zdmMachineTypeColor
  DWORD emfSpool;           // zdmExtOutputEMFSpool
  DWORD color;              // dmColor
  SHORT copies;             // dmCopies
  BYTE colorMatching;       // zdmColorMatching
  BYTE icmType;             // zdmICMType
  SHORT printArea;          // zdmExtPrintArea
  DWORD deviceFonts;        // zdmHiddenFunc4
  DWORD eudc;               // zdmHiddenFunc15 set or bit 0x80 of zdmFrontFunc
  DWORD drawNothing;        // zdmHiddenFunc18
  SHORT oneBitSurface;      // zdmHiddenFunc30
  SHORT noStretchBltRop;    // zdmHiddenFunc5
  DWORD largePathsToEngine; // zdmHidden2Func11
  DWORD textAsBitmap;       // 0 or 1
  DWORD printMethod;        // zdmPrnMethod
  DWORD printFuncTakeOver;  // zdmPrnFuncTakeOver, 0 or 1
  DWORD printMethodIs7;
  DWORD pageUnscaled;
  DWORD apiUseFlag;         // zdmAPIUseFlag, stored by DrvStartDoc
  DWORD judgeHook;          // item 1420, stored by DrvStartDoc
};

// The output filter binding.
struct PdevFilterBinding {
  DWORD inUse;
  PluginList *filters;      // the "iZEPTFilter" plug-ins of the printer
  PluginIdList *chain;      // the file names handed to the first filter
  DWORD forcedRaw;          // some filter asks for RAW spooling
  FilterOps *ops;
  FARPROC getInterface;     // IZEPTGetInterface
  FARPROC disposeInterface; // IZEPTDisposeInterface
};

// A colour transform made for GDI (DrvIcmCreateColorTransform) and the destination profile
// opened for it. Each is held until GDI deletes that transform or the Pdev is disabled;
// DrvResetPDEV hands them to the new Pdev. A Pdev holds at most kPdevColorTransforms at once.
struct PdevColorTransform {
  HANDLE profile;
  HANDLE transform;
};
constexpr int kPdevColorTransforms = 16;

struct Pdev {
  DWORD signature;
  DriverContext *context;
  Pool *pool;
  HANDLE printer;           // the spooler handle of every spooler call
  HDEV hdev;                // set by DrvCompletePDEV
  HSURF surface;
  HPALETTE palette;         // the default palette
  DWORD flags;              // PdevFlag
  PaperSize pageSize;       // the current paper, as ModelGetCurrentPageSize gives it
  LONG physicalWidth, physicalLength;      // dots
  LONG printableWidth, printableLength;    // dots
  LONG printableWidthMm10, printableLengthMm10;  // tenths of a millimetre
  DWORD paperCode;
  LONG offsetX, offsetY;    // printable-area offset in dots
  DWORD pageCount;          // pages of the document so far
  HINSTANCE module;
  PdevSettings settings;
  LPSTR jobName;            // 8-bit, in the pool
  SHORT jobNameLength;
  DeviceFontData *fontData;
  ClipCache *clipCache;
  DeviceBrush solidBrush;         // the paint of solid colours (BrushForDraw, the fills)
  OutputStream stream;
  DrawState draw;
  LONG bandX, bandY;              // origin of the current band
  LONG bandWidth, bandLength;     // band area (the printable size)
  LPCWSTR outputLibrary;          // file name of the output library
  PdevColorTransform colorTransforms[kPdevColorTransforms];  // empty rows: both handles null
  GlyphCache glyphs;
  FontSelectMemo fontMemo;        // the font of the page's last font-select record
  BYTE *devmode;                  // the job's devmode copy in the pool, or null
  DWORD jobId;
  DWORD pageStarted;              // a page was started (banding)
  OSVERSIONINFOW osVersion;
  PdevFilterBinding filter;
  NamedStringTable *namedStrings; // named strings received with escape 122 (in the pool); null before
  CmdPdev commands;               // what the command templates read of this Pdev
  PaperSubstitutions substitutions;  // set by DrvStartDoc, undone around the private devmode block
  DWORD signatureEnd;
};

// TRUE when `pdev` is a live Pdev (created by DrvEnablePDEV and not yet disabled) whose first
// and last words hold the signature. A pointer that is not live is never read.
BOOL PdevIsValid(const Pdev *pdev);
// The Pdev of a surface GDI hands a hook (its dhpdev), or null.
inline Pdev *PdevOfSurface(const SURFOBJ *surface) {
  return surface ? reinterpret_cast<Pdev *>(surface->dhpdev) : nullptr;
}
// PdevIsValid with the hooks' failure: ERROR_INVALID_PARAMETER when the test fails.
BOOL PdevCheck(const Pdev *pdev);
inline BOOL isMonochrome(const Pdev *pdev) {
  return pdev->settings.colorProcess == 1 && pdev->settings.color == DMCOLOR_MONOCHROME;
}

// The live set: DrvEnablePDEV enters a Pdev once it holds its signatures, PdevFree takes it out.
BOOL PdevRegister(Pdev *pdev);
void PdevUnregister(Pdev *pdev);
// Process detach: frees the live set and its lock (no other thread is in the library then).
void PdevLiveSetDone(void);

// The settings cache of a Pdev from its context; FALSE when the output library's name is missing
// from the driver descriptor.
BOOL PdevCacheSettings(Pdev *pdev);
// Paper code, physical and printable size, the page size of the current paper, the printable
// size in tenths of a millimetre and the offsets.
void PdevCachePageGeometry(Pdev *pdev);
// Fills `size` bytes of the caller's GDIINFO (at most the whole record) and sets the band area.
// Returns the halftone pattern size it reports.
ULONG PdevFillGdiInfo(Pdev *pdev, ULONG size, GDIINFO *gdiInfo);
// The halftone pattern size for the lower of two resolutions.
ULONG HalftonePatternSize(ULONG xResolution, ULONG yResolution);
// Fills `size` bytes of the caller's DEVINFO and makes the default palette. FALSE when the
// palette cannot be made.
BOOL PdevFillDevInfo(Pdev *pdev, ULONG size, DEVINFO *devInfo, ULONG patternSize);
// Character set and code page: direction 1 maps a character set to its code page, direction 2 a
// code page to its character set. FALSE when the table has no such pair.
enum CharsetMapDirection : DWORD { CHARSET_TO_CODE_PAGE = 1, CODE_PAGE_TO_CHARSET = 2 };
BOOL CharsetCodePageMap(DWORD value, DWORD direction, DWORD *result);
// The engine's ANSI code page.
USHORT GrGetAnsiCodePage(void);
// Frees the devmode copy, forgets the module handle, closes the context and destroys the pool
// (with the Pdev in it).
void PdevFree(Pdev *pdev);
// A pool copy of a devmode, by its own sizes.
BYTE *PdevCopyDevmode(Pdev *pdev, const DEVMODEW *devmode);
// The command templates' lookup of a named string: TRUE with the string id when the Pdev's
// named strings (the table's rows before escape 122 brings any) list the option value id.
BOOL PdevNamedStringId(const void *pdev, WORD valueId, WORD *stringId);
