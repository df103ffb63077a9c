// The settings API's identifiers: the status and capability tables, their limits per API
// version, the process-wide support maps and the front end of the capability export.
#pragma once
#include <windows.h>

struct DriverContext;
struct StatusData;
struct ChangedIdBitmap;

typedef DWORD (*StatusSetHandler)(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap,
                                  DWORD mode);
typedef DWORD (*StatusCheckHandler)(DriverContext *context, DWORD id, StatusData *data, ChangedIdBitmap *bitmap,
                                    DWORD mode);
typedef LONG (*StatusGetHandler)(DriverContext *context, DWORD id, StatusData *data, DWORD callerVersion);
typedef LONG (*CapsGetHandler)(DriverContext *context, DWORD id, void *buffer);

// Handler slots a status identifier has.
enum StatusSlot : BYTE {
  STATUS_SLOT_SET = 1,
  STATUS_SLOT_CHECK = 2,
  STATUS_SLOT_GET = 4,
};

constexpr size_t STATUS_DEPENDENT_ITEMS = 8;

// A row of the status tables as written in the source; the handlers are bound by the handler
// set of the identifier's kind.
typedef struct StatusIdRow {
  DWORD id;
  DWORD supported;
  DWORD structVersion;
  WORD governingItem;  // 0: none
  BYTE slots;          // StatusSlot bits of the handlers the identifier has
  WORD dependentItems[STATUS_DEPENDENT_ITEMS];  // ended by 0
} StatusIdRow;

typedef struct StatusIdRecord {
  const StatusIdRow *row;
  StatusSetHandler set;
  StatusCheckHandler check;
  StatusGetHandler get;
} StatusIdRecord;

typedef struct CapsIdRow {
  DWORD id;
  DWORD supported;
  WORD availabilityItem;  // 0: none
} CapsIdRow;

typedef struct CapsIdRecord {
  const CapsIdRow *row;
  CapsGetHandler getter;
} CapsIdRecord;

typedef struct StatusGoverningRow {
  DWORD id;
  DWORD item;   // the on/off item of the function
  DWORD flags;  // bit 0: dependents do not count while the item's node is disabled or hidden;
                // bit 1: items 122 and 124 do not count while the item is 0
} StatusGoverningRow;

typedef struct IdLimits {
  DWORD statusFirst, statusSecond, capsFirst, capsSecond;
} IdLimits;

constexpr DWORD CAPS_ID_EXTRA = 0x30000;
constexpr DWORD CAPS_ID_BUNDLE_MAKE = 0x80000001;
constexpr DWORD CAPS_ID_BUNDLE_FREE = 0x80000002;
constexpr DWORD API_ID_MAP_BYTES = 64;  // ids 1-512

// The limits of the current version (a version above 16 uses 16's).
IdLimits ApiGetIdLimits(DWORD version);
// Selector 0: the first limit, 1: the second; for the capabilities 2: the extra table's size.
DWORD StatusIdCount(DWORD selector);
DWORD CapsIdCount(DWORD selector);

// The row of an identifier within the current version's ranges; null otherwise. The
// capability lookup searches the extra table for any other id.
const StatusIdRecord *StatusIdFind(DWORD id);
const CapsIdRecord *CapsIdFind(DWORD id);
const CapsIdRecord *CapsIdFindExtra(DWORD id);

// The governing on/off item of a status id (0 without a row); `row` optionally receives it.
DWORD StatusGetGoverningItem(DWORD id, const StatusGoverningRow **row);

// The build's support bitmaps: kind 1 status, 0 capabilities (64 bytes, bit 0x80 >> ((id-1)&7)
// of byte (id-1)>>3).
const BYTE *ApiGetBuiltInSupport(DWORD kind);
// Rebuilds the process-wide maps at the current version.
void ApiBuildSupportMaps(void);
BOOL ApiIsIdSupported(DWORD kind, DWORD id);

// The status support map of the current version into buffer; its size (32 bytes below
// version 6, else 64). A null buffer asks for the size only.
LONG CapsGetStatusSupportMap(BYTE *buffer);
// Runs the identifier's getter for an open handle.
LONG CapsCallGetter(DWORD handle, DWORD id, void *buffer);
// The worker of ZeptDrvGetCaps.
LONG ApiGetCaps(DWORD handle, DWORD id, void *buffer);
