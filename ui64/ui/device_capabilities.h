// The device-capability answers of the interface library (DrvDeviceCapabilities): constants of
// the driver, answers of a driver context opened for the query with the caller's devmode
// merged, and a few answers read from the printer's stored data.
#pragma once
#include <windows.h>
#include <winspool.h>

#include "core/catalogue/context_template.h"

// Slot width of the DC_PERSONALITY and DC_MEDIAREADY answers, in wide characters.
constexpr DWORD DEVCAPS_PERSONALITY_CHARS = 32;
constexpr DWORD DEVCAPS_MEDIA_NAME_CHARS = 64;
// Bytes of the printer's stored devmode that the colour and N-up answers read at most.
constexpr DWORD DEVCAPS_STORED_DEVMODE_BYTES = 1236;
// Papers DC_MEDIAREADY reports at most (one per tray).
constexpr DWORD DEVCAPS_MEDIA_TRAYS = 32;

// Answers capability `index` (its low 16 bits) for the printer; `output` (null: count only)
// receives the entries of a list answer; `devmode` (null: none) is merged into the query's
// context. (DWORD)-1 for an index that is not supported and for every failure.
DWORD DevCapsQuery(HANDLE printer, LPCWSTR deviceName, DWORD index, void *output, const DEVMODEW *devmode);

// The bytes of a caller's devmode the merge may read (dmSize + dmDriverExtra); 0 when the
// devmode is too short to say (dmSize below the three size fields).
DWORD DevCapsIncomingLength(const DEVMODEW *devmode);

// The context answers. Each takes a context whose devmode the caller's was merged into (except
// DC_TRUETYPE and DC_DATATYPE_PRODUCED); the list answers count their entries without `output`.
LONG DevCapsMediaReady(DriverContext *context, WCHAR *output);
LONG DevCapsTrueType(DriverContext *context);

// The answers read from the printer's stored data: DC_DUPLEX, the print rate, DC_COLORDEVICE
// and DC_NUP.
LONG DevCapsDuplex(HANDLE printer);
LONG DevCapsPrintRate(HANDLE printer);
LONG DevCapsColorDevice(HANDLE printer);
LONG DevCapsNup(HANDLE printer, DWORD *output);
