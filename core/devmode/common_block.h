// The common settings block: a request that another program writes into a devmode it hands in
// (applied during the merge), and the capability area the driver writes into the devmodes it
// hands back.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr DWORD COMMON_AREA_BYTES = 32;

// Request commands (byte 0); any other value applies bytes 2-13.
enum CommonCommand : BYTE {
  COMMON_COMMAND_RESET = 2,      // the model defaults
  COMMON_COMMAND_REFRESH = 3,    // refresh from the printer
  COMMON_COMMAND_FULL_RESET = 4, // defaults, printer-level settings and refresh
};
// Byte 1 of a present request.
constexpr BYTE COMMON_REQUEST_PRESENT = 1;

// The items a request can set, in the order of the change mask's bits.
constexpr WORD COMMON_ITEMS[] = {704, 38, 46, 53, 55, 56, 58, 61, 62, 63, 87, 89, 91, 92, 94, 119, 120, 121, 173};
constexpr DWORD COMMON_ITEM_COUNT = sizeof COMMON_ITEMS / sizeof COMMON_ITEMS[0];

// Applies the request of `devmode` (a 1236-byte devmode in the driver's layout, the merge's
// work copy) to that devmode. 1 when done or when it holds no request; 0 when memory ran out or
// the printer refresh failed.
DWORD CommonBlockImport(DriverContext *context, BYTE *devmode);
// Writes the capability area into item 703 of the context's devmode and clears the request
// area (item 702). 0 when memory ran out (nothing stored), else 1.
DWORD CommonBlockFillCaps(DriverContext *context);
// Sets an item of the common list and returns its mask bit; 0 (nothing set) for another item.
DWORD CommonBlockSetItem(DriverContext *context, WORD id, ULONGLONG value);
// Runs the Transact rules of each list item whose bit is set in `mask`, in list order.
void CommonBlockRunItemRules(DriverContext *context, DWORD mask);
// The stored values of item 53's enabled options into `trays` (null: count only): the count,
// or -1 when the node is not a PickOne list, has no (enabled) option, or an option has no
// value-symbol row (the scan stops there).
LONG OutputTrayListOffered(DriverContext *context, WORD *trays);
