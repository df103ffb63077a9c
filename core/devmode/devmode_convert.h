// Devmode conversion: copies between the public layouts of 188, 212 and 220 bytes, the worker
// behind the spooler's conversion entry point, and the version rule with the model-driven
// conversion steps of an older private part.
//
// Every devmode is passed with the number of bytes its caller really has (`length`): nothing
// is read or written past it, whatever the devmode's own size fields claim.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// dmSpecVersion implied by the public sizes.
constexpr WORD DEVMODE_SPEC_VERSION_351 = 0x320;  // 188 bytes
constexpr WORD DEVMODE_SPEC_VERSION_400 = 0x400;  // 212 bytes
constexpr WORD DEVMODE_SPEC_VERSION_401 = 0x401;  // 220 bytes
// dmDriverVersion written into a devmode converted to the 3.51 layout.
constexpr WORD DEVMODE_DRIVER_VERSION_351 = 0x350;

// Conversion modes of the spooler's entry point.
#ifndef CDM_CONVERT
#define CDM_CONVERT 0x01
#define CDM_CONVERT351 0x02
#define CDM_DRIVER_DEFAULT 0x04
#endif

// Results of DevmodeCompareVersions.
enum DevmodeVersionCompare : LONG {
  DEVMODE_VERSION_SAME_OR_NEWER = 0,  // no conversion needed
  DEVMODE_VERSION_CONVERT = 1,        // same major, older minor: convert
  DEVMODE_VERSION_TOO_OLD = 2,        // no conversion possible
};

// Results of DevmodeConvert.
enum DevmodeConvertResult : LONG {
  DEVMODE_CONVERT_FAILED = 0,   // the last error is set
  DEVMODE_CONVERT_DONE = 1,
  DEVMODE_CONVERT_DEFAULT = 2,  // the caller fills the driver's default devmode (or the mode is not ours)
};

// The dmSpecVersion a devmode's public size implies: 188 -> 0x320, 212 -> 0x400, 220 -> 0x401,
// any other size the stored dmSpecVersion. 0 for a null devmode or one shorter than its size
// fields.
WORD DevmodeGetSpecVersion(const BYTE *devmode, DWORD length);

// The bytes a devmode says it occupies, dmSize + dmDriverExtra; 0 for a null devmode. Used
// for a devmode whose holder gives no length (the spooler's input devmode).
DWORD DevmodeGetDeclaredLength(const BYTE *devmode);

// Copies `source` into `destination` across layouts, keeping the destination's dmSize,
// dmDriverExtra and dmDriverVersion and giving it the dmSpecVersion of its own size: the
// public part up to the smaller dmSize, the private part up to the smaller dmDriverExtra; a
// private copy of exactly 1016 bytes gets the driver's area bases. Returns the bytes copied
// (public plus private), or -1 when either is null or malformed, or the source is neither 220
// bytes long nor in the 3.51 layout.
LONG DevmodeCopyConverted(const BYTE *source, DWORD sourceLength, BYTE *destination,
                          DWORD destinationLength);

// The merge's copy into a devmode in the driver's layout: a 3.51 source as DevmodeCopyConverted;
// any other source gives its public fields, and its private part only when that is 1016 bytes
// of the destination's driver version (else -1, the destination keeping its own private part).
LONG DevmodeCopyIntoDriverLayout(const BYTE *source, DWORD sourceLength, BYTE *destination,
                                 DWORD destinationLength);

// Copies `source` into `destination`, whose header is negotiated with `reference` (the
// caller's input devmode, may be null): the smaller public size of the two, and the private
// size and driver version of the source when the reference takes as much (or carries none while
// item 615 zdmHidden3Func0 is set), else the reference's. 1 on success, 0 when nothing was
// copied, -1 for a null destination.
LONG DevmodeCopyNegotiated(const BYTE *source, DWORD sourceLength, const BYTE *reference,
                           DWORD referenceLength, BYTE *destination, DWORD destinationLength,
                           DriverContext *context);

// The conversion worker of the spooler's entry point. `size` holds the output buffer's size on
// entry and receives the size needed. CDM_CONVERT converts into the output's own layout;
// CDM_CONVERT351 into the 188-byte layout (1204 bytes); CDM_DRIVER_DEFAULT only checks the
// output holds 1236 bytes and leaves it to the caller (DEVMODE_CONVERT_DEFAULT). The input is
// read within its declared length. A short output gives ERROR_INSUFFICIENT_BUFFER (CDM_CONVERT:
// ERROR_INVALID_PARAMETER), a null size ERROR_INVALID_PARAMETER. Any other mode: DEVMODE_CONVERT_DEFAULT
// without touching anything. `printerName` is not read here.
LONG DevmodeConvert(LPCWSTR printerName, const BYTE *input, BYTE *output, DWORD *size, DWORD mode);

// Version rule on private layout versions (major = v / 100, minor = v % 100).
LONG DevmodeCompareVersions(DWORD a, DWORD b);
// -1 for null, else DevmodeCompareVersions of the devmode's version (read at its own private
// part; 0 when it has none) and the driver's.
LONG DevmodeCheckVersion(const BYTE *devmode, DWORD length);

// When `devmode` (the one the context's devmode was loaded from) is older than the driver but
// convertible, runs the conversion steps on the context's devmode and writes the driver's
// version into its private header. 1 when steps ran, 0 otherwise.
LONG DevmodeConvertIfOlder(const BYTE *devmode, DWORD length, DriverContext *context);
// Runs the Transact rules of the model's "ZVX_ConvertDevmode" record once for every version
// from `from` + 1 up to `to`, with item 1020 wdmConvertVersion set to that version; stops early
// when a rule moves item 1020 to `to` or beyond. 0 when the symbol is unknown, else 1.
LONG DevmodeRunConversionSteps(DWORD from, DWORD to, DriverContext *context);
