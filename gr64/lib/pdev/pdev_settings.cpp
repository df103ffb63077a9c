// The settings cache of a Pdev: the settings drawing needs, read once from its context, the
// page geometry, the output filters of the printer and the links of its stream.
#include <cstring>

#include <wchar16.h>

#include "core/catalogue/context_template.h"
#include "core/items/item_values.h"
#include "gr64/lib/channel/driver_dir.h"
#include "gr64/lib/escapes/named_string_table.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/text/device_text.h"
#include "ui64/ui/resources.h"

namespace {

// Items read by the settings cache.
enum PdevItem : WORD {
  ITEM_PAPER_SIZE = 8,
  ITEM_COPIES = 12,
  ITEM_PRINT_QUALITY = 14,
  ITEM_COLOR = 15,
  ITEM_PHYSICAL_LENGTH = 40,
  ITEM_PHYSICAL_WIDTH = 41,
  ITEM_PRINTABLE_LENGTH = 42,
  ITEM_PRINTABLE_WIDTH = 43,
  ITEM_OFFSET_X = 44,
  ITEM_OFFSET_Y = 45,
  ITEM_DST_PRINTABLE_LENGTH = 49,
  ITEM_DST_PRINTABLE_WIDTH = 50,
  ITEM_NUP = 56,
  ITEM_SCALE_H = 89,
  ITEM_SCALE_V = 90,
  ITEM_NUP_POST_KIND = 91,
  ITEM_COLOR_MATCHING = 130,
  ITEM_ICM_TYPE = 131,
  ITEM_TEXT_BITMAP_SUPPORT = 166,
  ITEM_TEXT_BITMAP = 167,
  ITEM_LANGUAGE = 169,
  ITEM_PRINT_AREA = 173,
  ITEM_IMAGE_PRINT = 174,
  ITEM_COLOR_PROCESS = 175,
  ITEM_EMF_SPOOL = 193,
  ITEM_PRINT_METHOD = 209,
  ITEM_MACHINE_TYPE_COLOR = 234,
  ITEM_FRONT_FUNC = 348,
  ITEM_HIDDEN_FUNC4 = 353,
  ITEM_HIDDEN_FUNC5 = 354,
  ITEM_HIDDEN_FUNC15 = 364,
  ITEM_HIDDEN_FUNC18 = 367,
  ITEM_HIDDEN_FUNC26 = 375,
  ITEM_HIDDEN_FUNC30 = 379,
  ITEM_HIDDEN2_FUNC9 = 456,
  ITEM_HIDDEN2_FUNC11 = 458,
  ITEM_JOB_BINDER = 704,
  ITEM_PRINT_FUNC_TAKE_OVER = 10356,
};

constexpr WORD kDefaultResolution = 600;
constexpr DWORD kFrontFuncEudc = 0x80;
constexpr LONG kNupPostKindExcluded = 9;
constexpr LONG kMaxUnscaledPercent = 100;
constexpr DWORD kPrintMethodMerge = 5;
constexpr DWORD kPrintMethod7 = 7;
constexpr CHAR kFilterPluginType[] = "iZEPTFilter";

ULONGLONG Get(const Pdev *pdev, WORD id) { return ItemGetValueById(pdev->context, id, nullptr); }
// Keeps the low 32 bits and reads them as signed, so an item value of 0xFFFFFFFF comes back as -1.
LONG GetLong(const Pdev *pdev, WORD id) { return LONG(DWORD(Get(pdev, id))); }
SHORT GetShort(const Pdev *pdev, WORD id) { return SHORT(Get(pdev, id)); }
// Tests all 64 bits before narrowing, so a value with only high bits set still gives 1.
DWORD GetFlag(const Pdev *pdev, WORD id) { return Get(pdev, id) ? 1 : 0; }

// The stream holds its pool as a plain void pointer; these two adapters cast it back to a Pool.
void *StreamPoolAlloc(void *pool, SIZE_T size) { return PoolAlloc(static_cast<Pool *>(pool), size); }
void StreamPoolFree(void *pool, void *block) { PoolFree(static_cast<Pool *>(pool), block); }

// The command templates' language strings: the graphics library's own language library.
int PdevLoadString(const void *, DriverContext *context, WORD id, LPWSTR buffer, int chars) {
  if (!buffer || chars <= 0) return 0;
  // Ending the buffer first makes the result 0 when the load writes nothing, because the length is
  // measured from the buffer and not taken from ResLoadString.
  buffer[0] = 0;
  ResLoadString(context, id, buffer, chars, FALSE);
  return int(WcsLen(buffer));
}

// Gives 1 only when every test holds: the destination area fits the printable area both ways,
// neither scale is above 100, the print method is neither 5 nor 7, and a non-zero ITEM_NUP does
// not come with post kind 9. A scale of 100 passes, 101 fails. The method is taken from the
// settings cache, so it must be stored there before the call.
DWORD PageUnscaled(const Pdev *pdev) {
  const DWORD method = pdev->settings.printMethod;
  return GetLong(pdev, ITEM_DST_PRINTABLE_LENGTH) <= GetLong(pdev, ITEM_PRINTABLE_LENGTH) &&
         GetLong(pdev, ITEM_DST_PRINTABLE_WIDTH) <= GetLong(pdev, ITEM_PRINTABLE_WIDTH) &&
         !(Get(pdev, ITEM_NUP) && GetLong(pdev, ITEM_NUP_POST_KIND) == kNupPostKindExcluded) &&
         GetLong(pdev, ITEM_SCALE_H) <= kMaxUnscaledPercent && GetLong(pdev, ITEM_SCALE_V) <= kMaxUnscaledPercent &&
         method != kPrintMethod7 && method != kPrintMethodMerge;
}

// The output filters registered for the printer in its driver directory.
void CacheFilters(Pdev *pdev) {
  // Dropping the old list and zeroing the flags first means the early return below leaves a
  // binding without filters.
  PluginListFree(pdev->filter.filters);
  pdev->filter.filters = nullptr;
  pdev->filter.inUse = 0;
  pdev->filter.forcedRaw = 0;
  WCHAR directory[kDriverDirBufferChars];
  // Having no driver directory is no error: PdevCacheSettings goes on without filters.
  if (!PathAddDriverDir(pdev, pdev->printer, directory, FALSE)) return;
  const DWORD units = DWORD(WcsLen(directory));
  // WcsLen leaves out the ending zero, so the conversion is not handed one; the zeroed buffer with
  // its extra byte supplies it.
  BYTE narrow[kDriverDirBufferChars * 2 + 1] = {};  // two bytes a unit at most
  UnicodeToDeviceBytes(narrow, directory, units * sizeof(WCHAR), kDeviceTextMode);
  PluginList *list = PluginListRead(kFilterPluginType, reinterpret_cast<LPCSTR>(narrow));
  pdev->filter.filters = list;
  pdev->filter.inUse = list ? 1 : 0;
  pdev->filter.forcedRaw = 0;
  for (DWORD i = 0; list && i < list->count; i++)
    if (list->entries[i] && list->entries[i]->ForceRAW) pdev->filter.forcedRaw = 1;
}

}  // namespace

BOOL PdevNamedStringId(const void *pdev, WORD valueId, WORD *stringId) {
  return pdev && NamedStringTableFindId(static_cast<const Pdev *>(pdev)->namedStrings, valueId, stringId);
}

// Needs settings.resolution in place already, since the sizes in tenths of a millimetre are worked
// out from it.
void PdevCachePageGeometry(Pdev *pdev) {
  pdev->paperCode = DWORD(Get(pdev, ITEM_PAPER_SIZE));
  pdev->physicalWidth = GetLong(pdev, ITEM_PHYSICAL_WIDTH);
  pdev->physicalLength = GetLong(pdev, ITEM_PHYSICAL_LENGTH);
  if (!ModelGetCurrentPageSize(pdev->context, &pdev->pageSize)) pdev->pageSize = PaperSize{};
  pdev->printableWidth = GetLong(pdev, ITEM_PRINTABLE_WIDTH);
  pdev->printableLength = GetLong(pdev, ITEM_PRINTABLE_LENGTH);
  const LONG resolution = pdev->settings.resolution;
  if (resolution) {
    // An inch is 254 tenths of a millimetre: 4800 dots at 600 dpi give 4800 * 254 / 600 = 2032, or
    // 203.2 mm. The product is formed in 64 bits so that a large dot count cannot overflow, and
    // the division drops the fraction.
    pdev->printableWidthMm10 = LONG(LONGLONG(pdev->printableWidth) * 254 / resolution);
    pdev->printableLengthMm10 = LONG(LONGLONG(pdev->printableLength) * 254 / resolution);
  }
  pdev->offsetX = GetLong(pdev, ITEM_OFFSET_X);
  pdev->offsetY = GetLong(pdev, ITEM_OFFSET_Y);
}

BOOL PdevCacheSettings(Pdev *pdev) {
  PdevSettings &s = pdev->settings;
  // Clearing the flags also drops PDEV_DOCUMENT_OPEN and PDEV_WRITE_FAILED, so this belongs before
  // a document starts, as in DrvEnablePDEV.
  pdev->flags = 0;
  pdev->pageCount = 0;
  s.resolution = WORD(Get(pdev, ITEM_PRINT_QUALITY));
  if (!s.resolution) s.resolution = kDefaultResolution;
  s.colorProcess = GetShort(pdev, ITEM_COLOR_PROCESS);
  s.rasterOnly = GetShort(pdev, ITEM_IMAGE_PRINT);
  s.language = GetShort(pdev, ITEM_LANGUAGE);
  s.jobBinderBit = (Get(pdev, ITEM_JOB_BINDER) & 1) ? TRUE : FALSE;
  // Must come before the colour process rule below, which tests rasterOnly: with the binder bit
  // set, an image print of 1 becomes 0 and the rule can then apply.
  if (s.jobBinderBit) s.rasterOnly = 0;
  s.colorMachine = DWORD(Get(pdev, ITEM_MACHINE_TYPE_COLOR));
  s.emfSpool = DWORD(Get(pdev, ITEM_EMF_SPOOL));
  s.color = DWORD(Get(pdev, ITEM_COLOR));
  s.copies = GetShort(pdev, ITEM_COPIES);
  s.colorMatching = BYTE(Get(pdev, ITEM_COLOR_MATCHING));
  s.icmType = BYTE(Get(pdev, ITEM_ICM_TYPE));
  s.printArea = GetShort(pdev, ITEM_PRINT_AREA);
  s.deviceFonts = DWORD(Get(pdev, ITEM_HIDDEN_FUNC4));
  s.eudc = (Get(pdev, ITEM_HIDDEN_FUNC15) || (Get(pdev, ITEM_FRONT_FUNC) & kFrontFuncEudc)) ? 1 : 0;
  s.drawNothing = DWORD(Get(pdev, ITEM_HIDDEN_FUNC18));
  s.oneBitSurface = GetShort(pdev, ITEM_HIDDEN_FUNC30);
  s.noStretchBltRop = GetShort(pdev, ITEM_HIDDEN_FUNC5);
  if (!s.rasterOnly && s.colorProcess == 0 && Get(pdev, ITEM_HIDDEN2_FUNC9)) s.colorProcess = 2;
  s.largePathsToEngine = DWORD(Get(pdev, ITEM_HIDDEN2_FUNC11));
  // The support item picks the source: non-zero takes ITEM_TEXT_BITMAP, zero falls back to
  // ITEM_HIDDEN_FUNC26.
  s.textAsBitmap = Get(pdev, ITEM_TEXT_BITMAP_SUPPORT) ? GetFlag(pdev, ITEM_TEXT_BITMAP) : GetFlag(pdev, ITEM_HIDDEN_FUNC26);
  s.printMethod = DWORD(Get(pdev, ITEM_PRINT_METHOD));
  s.printFuncTakeOver = GetFlag(pdev, ITEM_PRINT_FUNC_TAKE_OVER);
  PdevCachePageGeometry(pdev);
  s.printMethodIs7 = s.printMethod == kPrintMethod7 ? 1 : 0;
  // Comes after printMethod is stored, because PageUnscaled reads it from the cache.
  s.pageUnscaled = PageUnscaled(pdev);

  // Only the pointer is kept; the text is not copied into the pool.
  pdev->outputLibrary = pdev->context->descriptor->slots[DESC_OUTPUT_LIBRARY].text;
  CacheFilters(pdev);

  pdev->commands.owner = pdev;
  pdev->commands.namedStringId = PdevNamedStringId;
  pdev->commands.loadString = PdevLoadString;
  StreamPdev &link = pdev->stream.pdev;
  // The stream gets addresses inside this Pdev, not copies, so a later change to the flags, page
  // count or binder bit, such as DrvResetPDEV makes, shows through the link. The Pdev must
  // therefore stay at one address.
  link.flags = &pdev->flags;
  link.pageCount = &pdev->pageCount;
  link.jobBinder = &s.jobBinderBit;
  link.pool = pdev->pool;
  link.poolAlloc = StreamPoolAlloc;
  link.poolFree = StreamPoolFree;
  link.commands = &pdev->commands;
  return TRUE;
}
