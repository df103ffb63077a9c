// The device-capability answers. See ui64/ui/device_capabilities.h.
#include "ui64/ui/device_capabilities.h"

#include <string.h>

#include <iterator>

#include "core/catalogue/lookup_tables.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/devmode/free_size_slots.h"
#include "core/devmode/public_fields.h"
#include "core/items/admin_lock_data.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "rules/available_values.h"
#include "rules/device_caps.h"
#include "ui64/ui/resources.h"

namespace {

// Descriptor slots of the constant answers.
constexpr DWORD kDescSpecVersion = 0;  // DC_VERSION
constexpr DWORD kDescDriverVersion = 1;  // DC_DRIVER
constexpr DWORD kDescCopies = 5;  // DC_COPIES
// Items the answers read.
constexpr WORD kItemStapleType = 121;  // zdmStapleType
// The tray number is added to this id and to the next one, so the items of the trays must lie on
// consecutive ids in the same tray order.
constexpr WORD kItemTrayField0 = 10111;  // zdmTrayField0 ...
constexpr WORD kItemTray1Paper = 10175;  // zdmTray1Paper ...
// The printer data value of item 10014 zdmSourceOptionTypeDuplex.
constexpr WCHAR kDuplexValue[] = W("Duplex");
// Bits of the administrator lock byte of item 10418.
constexpr BYTE kLockDuplex = 0x20;
// The lock counts only while this bit is set and kLockNupAny is clear; with both set DevCapsNup
// lists the whole table.
constexpr BYTE kLockNup = 0x08;
constexpr BYTE kLockNupAny = 0x10;
// The personality the driver reports.
constexpr WCHAR kPersonality[] = W("ZEPT");
// Characters of a paper name loaded before it is cut to its slot.
constexpr DWORD kLoadChars = 256;
// Characters of the driver name and factory file paths of the print-rate answer (520 bytes).
constexpr DWORD kPathChars = 260;
// Free-size papers, named after their slot.
constexpr DWORD kFreePaperFirst = 384;
// Inclusive, so the range covers ten papers.
constexpr DWORD kFreePaperLast = 393;

// Reaches the caller of DevCapsQuery cast to DWORD, as 0xFFFFFFFF.
constexpr LONG kUnsupported = -1;

// How an index is answered.
enum CapsPath {
  PATH_CONSTANT,        // no context, no printer data
  PATH_PRINTER,         // the printer's stored data
  PATH_CONTEXT,         // a context with the caller's devmode merged
  PATH_CONTEXT_NO_MERGE,  // a context as it opens
};

// What a handler gets to work with. `context` is null on the constant and printer paths, so a
// handler that reads it must sit in a row with a context path. `output` is passed on as the caller
// gave it and may be null for queries that just ask for a count.
struct CapsQuery {
  HANDLE printer;
  DriverContext *context;  // the query's context on the context paths
  void *output;
};

typedef LONG (*CapsHandler)(const CapsQuery &q);

struct CapsRow {
  DWORD index;
  CapsPath path;
  CapsHandler answer;
};

// A context that holds nothing but the driver descriptor: what the answers taken from the
// context template read.
DriverContext TemplateContext() {
  DriverContext context = {};
  // The descriptor is the template's own, shared and not copied. The cast merely fits the field's
  // type; nothing may be written through it. The other fields stay zero, so there is no devmode to
  // read.
  context.descriptor = const_cast<DriverDescriptor *>(CtxGetTemplate()->descriptor);
  return context;
}

// Returns the value of one descriptor slot, or -1 when the template has no descriptor.
LONG Descriptor(DWORD slot) {
  DriverContext context = TemplateContext();
  return context.descriptor ? (LONG)context.descriptor->slots[slot].value : kUnsupported;
}

LONG Extent(const CapsQuery &q, DWORD index) {
  DriverContext context = TemplateContext();
  return CapsGetExtent(&context, (CapsExtent *)q.output, index);
}

// Answers one personality. The slot is cleared over its full length before the name and its
// terminator go in, so no old bytes of the caller's buffer remain behind them.
LONG Personality(const CapsQuery &q) {
  if (q.output) {
    WCHAR *slot = (WCHAR *)q.output;
    memset(slot, 0, DEVCAPS_PERSONALITY_CHARS * sizeof(WCHAR));
    memcpy(slot, kPersonality, sizeof kPersonality);
  }
  return 1;
}

LONG Unsupported(const CapsQuery &) { return kUnsupported; }

// The position in this table is the capability index, and DevCapsQuery looks rows up by it without
// a search. The handlers are lambdas without captures, which lets them convert to plain function
// pointers. Choose the path by what the handler reads: moving a row to PATH_CONSTANT would hand it
// a null context.
constexpr CapsRow kRows[] = {
    {0, PATH_CONSTANT, Unsupported},
    {DC_FIELDS, PATH_CONTEXT, [](const CapsQuery &q) { return (LONG)((const DEVMODEW *)q.context->devmode)->dmFields; }},
    {DC_PAPERS, PATH_CONTEXT, [](const CapsQuery &q) { return CapsListPapers(q.context, (WORD *)q.output, CAPS_ITEM_PAPER); }},
    {DC_PAPERSIZE, PATH_CONTEXT,
     [](const CapsQuery &q) { return CapsListPaperSizes(q.context, (CapsPaperSize *)q.output, CAPS_ITEM_PAPER); }},
    {DC_MINEXTENT, PATH_CONSTANT, [](const CapsQuery &q) { return Extent(q, DC_MINEXTENT); }},
    {DC_MAXEXTENT, PATH_CONSTANT, [](const CapsQuery &q) { return Extent(q, DC_MAXEXTENT); }},  // 5
    {DC_BINS, PATH_CONTEXT, [](const CapsQuery &q) { return CapsListBins(q.context, (WORD *)q.output, CAPS_ITEM_SOURCE); }},
    {DC_DUPLEX, PATH_PRINTER, [](const CapsQuery &q) { return DevCapsDuplex(q.printer); }},
    {DC_SIZE, PATH_CONSTANT, [](const CapsQuery &) { return (LONG)DEVMODE_PUBLIC_SIZE; }},
    {DC_EXTRA, PATH_CONSTANT, [](const CapsQuery &) { return (LONG)DEVMODE_PRIVATE_SIZE; }},
    {DC_VERSION, PATH_CONSTANT, [](const CapsQuery &) { return Descriptor(kDescSpecVersion); }},  // 10
    {DC_DRIVER, PATH_CONSTANT, [](const CapsQuery &) { return Descriptor(kDescDriverVersion); }},
    {DC_BINNAMES, PATH_CONTEXT,
     [](const CapsQuery &q) {
       return CapsListBinNames(q.context, (WCHAR *)q.output, CAPS_BIN_NAME_CHARS, CAPS_ITEM_SOURCE);
     }},
    {DC_ENUMRESOLUTIONS, PATH_CONTEXT, [](const CapsQuery &q) { return CapsListResolutions(q.context, (LONG *)q.output); }},
    {DC_FILEDEPENDENCIES, PATH_CONSTANT, [](const CapsQuery &) { return (LONG)0; }},
    {DC_TRUETYPE, PATH_CONTEXT_NO_MERGE, [](const CapsQuery &q) { return DevCapsTrueType(q.context); }},  // 15
    {DC_PAPERNAMES, PATH_CONTEXT,
     [](const CapsQuery &q) {
       return CapsListPaperNames(q.context, (WCHAR *)q.output, CAPS_PAPER_NAME_CHARS, CAPS_ITEM_PAPER);
     }},
    {DC_ORIENTATION, PATH_CONSTANT,
     [](const CapsQuery &) {
       DriverContext context = TemplateContext();
       return CapsGetLandscapeAngle(&context);
     }},
    {DC_COPIES, PATH_CONSTANT, [](const CapsQuery &) { return Descriptor(kDescCopies); }},
    {DC_BINADJUST, PATH_CONTEXT, Unsupported},
    {DC_EMF_COMPLIANT, PATH_CONTEXT, Unsupported},  // 20
    {DC_DATATYPE_PRODUCED, PATH_CONTEXT_NO_MERGE, Unsupported},
    {DC_COLLATE, PATH_CONTEXT, [](const CapsQuery &q) { return (LONG)(SortIsSelectable(q.context) ? 1 : 0); }},
    {DC_MANUFACTURER, PATH_CONSTANT, Unsupported},
    {DC_MODEL, PATH_CONSTANT, Unsupported},
    {DC_PERSONALITY, PATH_CONSTANT, Personality},  // 25
    {DC_PRINTRATE, PATH_PRINTER, [](const CapsQuery &q) { return DevCapsPrintRate(q.printer); }},
    {DC_PRINTRATEUNIT, PATH_CONSTANT, [](const CapsQuery &) { return (LONG)PRINTRATEUNIT_PPM; }},
    {DC_PRINTERMEM, PATH_CONSTANT, Unsupported},
    {DC_MEDIAREADY, PATH_CONTEXT, [](const CapsQuery &q) { return DevCapsMediaReady(q.context, (WCHAR *)q.output); }},
    {DC_STAPLE, PATH_CONTEXT,
     [](const CapsQuery &q) { return (LONG)(ItemHasAvailableValue(q.context, kItemStapleType) ? 1 : 0); }},  // 30
    {DC_PRINTRATEPPM, PATH_PRINTER, [](const CapsQuery &q) { return DevCapsPrintRate(q.printer); }},
    {DC_COLORDEVICE, PATH_PRINTER, [](const CapsQuery &q) { return DevCapsColorDevice(q.printer); }},
    {DC_NUP, PATH_PRINTER, [](const CapsQuery &q) { return DevCapsNup(q.printer, (DWORD *)q.output); }},
};

// Runs at compile time. A row put in the wrong place stops the build here and does not answer for
// another capability.
constexpr bool RowsInIndexOrder() {
  for (DWORD i = 0; i < std::size(kRows); i++)
    if (kRows[i].index != i) return false;
  return true;
}
static_assert(RowsInIndexOrder(), "one row per capability index, in index order");
// A new index above DC_NUP needs its row at the end of the table and a new bound here.
static_assert(std::size(kRows) == DC_NUP + 1, "indexes 0 to DC_NUP");

// The context path: the printer's record, its settings brought up to date, a capabilities
// context with (unless `merge` is false) the caller's devmode merged, the answer, and the
// context parked in the capabilities cache.
LONG AnswerWithContext(const CapsRow &row, HANDLE printer, void *output, const DEVMODEW *devmode) {
  // The block is owned here and lent to the update and to the context, so it is freed at the end,
  // after the context has been released.
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (!info) return kUnsupported;
  LONG answer = kUnsupported;
  // The update is skipped when PrnWasRenamed is true. Otherwise it must return 1, or the query
  // ends with -1 and no context is opened.
  if (PrnWasRenamed(printer, info) || InstallUpdatePrinterEx(printer, 0, info) == 1) {
    DriverContext *context = CtxOpenForPrinter(printer, printer, 0, CTX_USAGE_CAPABILITIES, info);
    if (context) {
      // Starts true so that a context on the path without a merge counts as complete and goes to
      // the cache.
      bool merged = true;
      if (row.path == PATH_CONTEXT) {
        DWORD length = devmode ? DevCapsIncomingLength(devmode) : 0;
        // No devmode at all is still merged, as null with length 0. A devmode given but too short
        // to state its size has length 0 as well; it fails the merge, and the query answers -1.
        merged = (!devmode || length) &&
                 DevmodeMerge(context, (const BYTE *)devmode, length, MERGE_FLAGS_CAPABILITIES) != 0;
      }
      // The handlers read the context's devmode without a check of their own, as the DC_FIELDS row
      // does, so a context without one is not passed on.
      if (merged && context->devmode) answer = row.answer({printer, context, output});
      // A context whose merge failed holds a half-merged devmode: it is not offered for reuse.
      CtxFree(context, merged ? CTX_RELEASE_CAPABILITIES : CTX_RELEASE_FREE);
    }
  }
  MemFree(info);
  return answer;
}

// Copies the printer's stored devmode (at most DEVCAPS_STORED_DEVMODE_BYTES, never more than
// it holds) into `copy`, which is zeroed first. FALSE when the printer has none.
BOOL CopyStoredDevmode(HANDLE printer, BYTE *copy) {
  // The buffer must have room for DEVCAPS_STORED_DEVMODE_BYTES, as the full length is cleared.
  // After a shorter devmode the rest stays zero.
  memset(copy, 0, DEVCAPS_STORED_DEVMODE_BYTES);
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
  if (!info) return FALSE;
  BOOL found = FALSE;
  if (const DEVMODEW *stored = info->pDevMode) {
    // Both parts are 16-bit fields added as DWORD, so the sum cannot wrap before it is cut to the
    // buffer's size.
    DWORD size = (DWORD)stored->dmSize + stored->dmDriverExtra;
    if (size > DEVCAPS_STORED_DEVMODE_BYTES) size = DEVCAPS_STORED_DEVMODE_BYTES;
    memcpy(copy, stored, size);
    found = TRUE;
  }
  // Freed after the copy, because the devmode was reached through this block.
  MemFree(info);
  return found;
}

bool IsFreePaper(DWORD paper) { return paper >= kFreePaperFirst && paper <= kFreePaperLast; }

// Copies at most chars - 1 characters and leaves the rest zero, so the slot ends in a terminator:
// "Letter" in a slot of 4 becomes "Let". The text itself must be terminated.
void FillSlot(WCHAR *slot, DWORD chars, LPCWSTR text) {
  memset(slot, 0, chars * sizeof(WCHAR));
  for (DWORD i = 0; i + 1 < chars && text[i]; i++) slot[i] = text[i];
}

}  // namespace

// The length the devmode states for itself: public part plus driver part, for instance 220 + 1000
// = 1220. It is 0 when dmSize does not reach past the size fields. Null gives 0 too, so
// AnswerWithContext tests for null separately.
DWORD DevCapsIncomingLength(const DEVMODEW *devmode) {
  if (!devmode || devmode->dmSize < DEVMODE_SIZE_FIELDS_END) return 0;
  return (DWORD)devmode->dmSize + devmode->dmDriverExtra;
}

DWORD DevCapsQuery(HANDLE printer, LPCWSTR deviceName, DWORD index, void *output, const DEVMODEW *devmode) {
  (void)deviceName;
  // Only the low word counts, so 0x10002 is answered like 2. The bound below then keeps the table
  // access in range.
  index &= 0xFFFF;
  if (index >= std::size(kRows)) return (DWORD)kUnsupported;
  const CapsRow &row = kRows[index];
  switch (row.path) {
    case PATH_CONSTANT:
    case PATH_PRINTER:
      // These handlers get no context. They work from constants, the template or the printer
      // handle, so no settings are opened or merged for them.
      return (DWORD)row.answer({printer, nullptr, output});
    case PATH_CONTEXT:
    case PATH_CONTEXT_NO_MERGE:
      return (DWORD)AnswerWithContext(row, printer, output, devmode);
  }
  return (DWORD)kUnsupported;
}

// Bit 0 of the devmode's front function adds DCTT_SUBDEV to DCTT_BITMAP. It reads the devmode as
// the context opened it, since this row does not merge the caller's.
LONG DevCapsTrueType(DriverContext *context) {
  return (DevmodeGetFrontFunc(context->devmode) & 1) ? DCTT_BITMAP | DCTT_SUBDEV : DCTT_BITMAP;
}

// Lists the different papers in the trays. With a null output it returns the count alone, and a
// second call fills that many slots of DEVCAPS_MEDIA_NAME_CHARS characters, so the buffer must be
// sized from the first answer.
LONG DevCapsMediaReady(DriverContext *context, WCHAR *output) {
  struct Loaded {
    DWORD paper;
    ULONGLONG ui;
  } papers[DEVCAPS_MEDIA_TRAYS];
  DWORD count = 0;
  for (WORD tray = 0; tray < DEVCAPS_MEDIA_TRAYS; tray++) {
    // A tray whose field item reads 0 is left out, and so is one with paper 0.
    if (!ItemGetValueById(context, (WORD)(kItemTrayField0 + tray), nullptr)) continue;
    DWORD paper = (DWORD)ItemGetValueById(context, (WORD)(kItemTray1Paper + tray), nullptr);
    if (paper == 0) continue;
    bool listed = false;
    // Trays with papers 9, 9 and 8 give two entries. The first tray with a paper supplies its UI
    // value. One entry per tray at most means the array cannot overflow.
    for (DWORD i = 0; i < count && !listed; i++) listed = papers[i].paper == paper;
    if (!listed) papers[count++] = {paper, ItemGetUiValueById(context, (WORD)(kItemTray1Paper + tray), nullptr)};
  }
  if (!output) return (LONG)count;
  bool reloaded = false;
  for (DWORD i = 0; i < count; i++) {
    WCHAR *slot = output + (SIZE_T)i * DEVCAPS_MEDIA_NAME_CHARS;
    WCHAR text[kLoadChars] = {0};
    if (IsFreePaper(papers[i].paper)) {
      // The free sizes are reloaded once per call, and just when a free-size paper turns up. This
      // has to come before the slot is read, as the name is taken from it.
      if (!reloaded) FreeSizeReloadAll(context);
      reloaded = true;
      const FreeSizeSlot *free = FreeSizeGetSlot(context, PaperIdToFreeSizeIndex((SHORT)papers[i].paper, context));
      // Without a slot the text stays empty, and the entry is written as zeros; the count does not
      // change.
      if (free) StrAnsiToWideField(text, (INT)kLoadChars, free->displayName, FREE_SIZE_TEXT_BYTES);
    } else {
      ResLoadString(context, (INT)papers[i].ui, text, (INT)kLoadChars, TRUE);
    }
    // FillSlot stops at a terminator, so one is set at the end whatever the loading left there.
    text[kLoadChars - 1] = 0;
    FillSlot(slot, DEVCAPS_MEDIA_NAME_CHARS, text);
  }
  return (LONG)count;
}

LONG DevCapsDuplex(HANDLE printer) {
  DWORD type = 0, needed = 0, value = 0;
  // The value must fit the four bytes given. A missing value or a failed read answers -1, not 0.
  if (GetPrinterDataW(printer, (LPWSTR)kDuplexValue, &type, (LPBYTE)&value, sizeof value, &needed) != ERROR_SUCCESS)
    return kUnsupported;
  if (value) return 1;
  BYTE lock = 0;
  // A stored 0 still answers 1 when the lock byte can be read and has the duplex bit set.
  return AdminLockGetInfoBit(printer, &lock, ADMIN_LOCK_INFO_BIT_0) && (lock & kLockDuplex) ? 1 : 0;
}

// Reads the PPM key from the factory settings file, in the section that bears the driver's name. A
// missing key and a failed allocation both give 0, not -1.
LONG DevCapsPrintRate(HANDLE printer) {
  WCHAR *driver = (WCHAR *)MemAllocZeroed(kPathChars * sizeof(WCHAR));
  WCHAR *file = (WCHAR *)MemAllocZeroed(kPathChars * sizeof(WCHAR));
  LONG rate = 0;
  if (driver && file) {
    PrnCopyDriverNameOf(printer, driver);
    PathGetFactorySettingsFileOf(printer, file);
    rate = (LONG)IniGetInt(driver, W("PPM"), 0, file);
  }
  MemFree(driver);
  MemFree(file);
  return rate;
}

// Needs the printer's stored devmode: without one, or without memory for the copy, the answer is
// -1. The lock byte starts at 0, so it counts as unlocked if nothing is read into it.
LONG DevCapsColorDevice(HANDLE printer) {
  BYTE *copy = (BYTE *)MemAllocZeroed(DEVCAPS_STORED_DEVMODE_BYTES);
  if (!copy) return kUnsupported;
  LONG answer = kUnsupported;
  if (CopyStoredDevmode(printer, copy)) {
    BYTE lock = 0;
    AdminLockGetInfoBit(printer, &lock, ADMIN_LOCK_INFO_BIT_1);
    answer = CapsIsColorDevice(lock, copy);
  }
  MemFree(copy);
  return answer;
}

// Returns the number of page counts and writes them when there is a buffer. The buffer must hold
// as many DWORDs as the call with null reported.
LONG DevCapsNup(HANDLE printer, DWORD *output) {
  DWORD rows = 0;
  const NupTableRow *table = CapsGetNupTable(&rows);
  BYTE lock = 0;
  AdminLockGetInfoBit(printer, &lock, ADMIN_LOCK_INFO_BIT_0);
  // Unlocked: every page count of the table.
  if (!(lock & kLockNup) || (lock & kLockNupAny)) {
    if (output)
      for (DWORD i = 0; i < rows; i++) output[i] = (DWORD)table[i].pagesPerSheet;
    return (LONG)rows;
  }
  // Locked: the page counts of the kind of the printer's stored devmode (and of any kind), the
  // same number with and without a buffer.
  BYTE *copy = (BYTE *)MemAllocZeroed(DEVCAPS_STORED_DEVMODE_BYTES);
  // While locked, a failed allocation and a printer without a stored devmode both report no page
  // counts.
  if (!copy) return 0;
  LONG count = 0;
  if (CopyStoredDevmode(printer, copy)) {
    INT kind = DevmodeGetNUPPOSTKind(copy);
    for (DWORD i = 0; i < rows; i++) {
      // Kind 0 fits each stored kind. With rows of kinds 0, 1 and 2 and a stored kind 2, the first
      // and third remain.
      if (table[i].kind != 0 && table[i].kind != kind) continue;
      // Indexed by count and not by i, so the chosen values lie side by side without gaps for
      // skipped rows.
      if (output) output[count] = (DWORD)table[i].pagesPerSheet;
      count++;
    }
  }
  MemFree(copy);
  return count;
}
