// Devmode conversion between layouts and private layout versions.
#include "core/devmode/devmode_convert.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "rules/rule_exec.h"

namespace {

constexpr WORD kItemHidden3Func0 = 615;    // zdmHidden3Func0
constexpr WORD kItemConvertVersion = 1020;  // wdmConvertVersion
constexpr char kConvertSymbol[] = "ZVX_ConvertDevmode";

constexpr DWORD kSize351Total = DEVMODE_PUBLIC_SIZE_351 + DEVMODE_PRIVATE_SIZE;  // 1204

// The public sizes and the dmSpecVersion each implies; any other size keeps its stored one.
constexpr struct {
  WORD size;
  WORD specVersion;
} kImpliedSpecVersions[] = {
    {DEVMODE_PUBLIC_SIZE_351, DEVMODE_SPEC_VERSION_351},
    {DEVMODE_PUBLIC_SIZE_400, DEVMODE_SPEC_VERSION_400},
    {(WORD)DEVMODE_PUBLIC_SIZE, DEVMODE_SPEC_VERSION_401},
};

// The four size fields of a devmode's header.
struct SizeFields {
  WORD specVersion;
  WORD driverVersion;
  WORD size;
  WORD driverExtra;
};

SizeFields ReadSizeFields(const BYTE *devmode) {
  return {DevmodeRead16(devmode + DEVMODE_OFFSET_SPEC_VERSION), DevmodeRead16(devmode + DEVMODE_OFFSET_DRIVER_VERSION),
          DevmodeRead16(devmode + DEVMODE_OFFSET_SIZE), DevmodeRead16(devmode + DEVMODE_OFFSET_DRIVER_EXTRA)};
}

// A devmode whose buffer holds its size fields and whose public part is at least that long.
bool HasSaneHeader(const BYTE *devmode, DWORD length) {
  return devmode && length >= DEVMODE_SIZE_FIELDS_END &&
         DevmodeRead16(devmode + DEVMODE_OFFSET_SIZE) >= DEVMODE_SIZE_FIELDS_END;
}

DWORD Min(DWORD a, DWORD b) { return a < b ? a : b; }

// Step one of every copy: the public part up to the smaller size (and the bytes both buffers
// really have); the destination keeps its three size fields and takes the dmSpecVersion of its
// own size. Returns the bytes copied.
DWORD CopyPublicPart(const BYTE *source, DWORD sourceLength, BYTE *destination, DWORD destinationLength) {
  SizeFields kept = ReadSizeFields(destination);
  WORD specVersion = DevmodeGetSpecVersion(destination, destinationLength);
  DWORD count = Min(Min(DevmodeRead16(source + DEVMODE_OFFSET_SIZE), kept.size),
                    Min(sourceLength, destinationLength));
  memmove(destination, source, count);
  DevmodeWrite16(destination + DEVMODE_OFFSET_SPEC_VERSION, specVersion);
  DevmodeWrite16(destination + DEVMODE_OFFSET_DRIVER_VERSION, kept.driverVersion);
  DevmodeWrite16(destination + DEVMODE_OFFSET_SIZE, kept.size);
  DevmodeWrite16(destination + DEVMODE_OFFSET_DRIVER_EXTRA, kept.driverExtra);
  return count;
}

// The private part up to the smaller dmDriverExtra, read only where the source's private part
// lies wholly inside its buffer and written only inside the destination's; a whole private part
// of the driver's size gets the driver's area bases. Returns the bytes copied.
DWORD CopyPrivatePart(const BYTE *source, DWORD sourceLength, BYTE *destination, DWORD destinationLength) {
  DevmodeView view;
  if (!DevmodeViewOpen(source, sourceLength, &view) || !view.privatePart) return 0;
  DWORD size = DevmodeRead16(destination + DEVMODE_OFFSET_SIZE);
  DWORD extra = DevmodeRead16(destination + DEVMODE_OFFSET_DRIVER_EXTRA);
  if (size >= destinationLength) return 0;
  DWORD count = Min(Min(view.privateBytes, extra), destinationLength - size);
  memmove(destination + size, view.privatePart, count);
  if (count == DEVMODE_PRIVATE_SIZE) DevmodeRefreshAreaBases(destination, destinationLength);
  return count;
}

}  // namespace

WORD DevmodeGetSpecVersion(const BYTE *devmode, DWORD length) {
  if (!devmode || length < DEVMODE_SIZE_FIELDS_END) return 0;
  WORD size = DevmodeRead16(devmode + DEVMODE_OFFSET_SIZE);
  for (const auto &row : kImpliedSpecVersions)
    if (row.size == size) return row.specVersion;
  return DevmodeRead16(devmode + DEVMODE_OFFSET_SPEC_VERSION);
}

DWORD DevmodeGetDeclaredLength(const BYTE *devmode) {
  if (!devmode) return 0;
  return (DWORD)DevmodeRead16(devmode + DEVMODE_OFFSET_SIZE) + DevmodeRead16(devmode + DEVMODE_OFFSET_DRIVER_EXTRA);
}

LONG DevmodeCopyConverted(const BYTE *source, DWORD sourceLength, BYTE *destination, DWORD destinationLength) {
  if (!HasSaneHeader(source, sourceLength) || !HasSaneHeader(destination, destinationLength)) return -1;
  WORD sourceSpec = DevmodeGetSpecVersion(source, sourceLength);
  if (!sourceSpec || !DevmodeGetSpecVersion(destination, destinationLength)) return -1;
  if (DevmodeRead16(source + DEVMODE_OFFSET_SIZE) != DEVMODE_PUBLIC_SIZE && sourceSpec != DEVMODE_SPEC_VERSION_351)
    return -1;
  DWORD copied = CopyPublicPart(source, sourceLength, destination, destinationLength);
  return (LONG)(copied + CopyPrivatePart(source, sourceLength, destination, destinationLength));
}

LONG DevmodeCopyIntoDriverLayout(const BYTE *source, DWORD sourceLength, BYTE *destination,
                                 DWORD destinationLength) {
  if (!HasSaneHeader(source, sourceLength) || !HasSaneHeader(destination, destinationLength)) return -1;
  if (DevmodeGetSpecVersion(source, sourceLength) == DEVMODE_SPEC_VERSION_351)
    return DevmodeCopyConverted(source, sourceLength, destination, destinationLength);
  DWORD copied = CopyPublicPart(source, sourceLength, destination, destinationLength);
  SizeFields from = ReadSizeFields(source);
  if (from.driverExtra != DEVMODE_PRIVATE_SIZE ||
      from.driverVersion != DevmodeRead16(destination + DEVMODE_OFFSET_DRIVER_VERSION))
    return -1;
  return (LONG)(copied + CopyPrivatePart(source, sourceLength, destination, destinationLength));
}

LONG DevmodeCopyNegotiated(const BYTE *source, DWORD sourceLength, const BYTE *reference,
                           DWORD referenceLength, BYTE *destination, DWORD destinationLength,
                           DriverContext *context) {
  if (!destination) return -1;
  if (!HasSaneHeader(source, sourceLength)) return 0;
  SizeFields from = ReadSizeFields(source);
  if (!HasSaneHeader(reference, referenceLength)) {
    DWORD count = Min(Min((DWORD)from.size + from.driverExtra, sourceLength), destinationLength);
    memmove(destination, source, count);
    return 1;
  }
  if (destinationLength < DEVMODE_SIZE_FIELDS_END) return 0;
  SizeFields ref = ReadSizeFields(reference);
  const SizeFields &pub = ref.size < from.size ? ref : from;
  DevmodeWrite16(destination + DEVMODE_OFFSET_SPEC_VERSION, pub.specVersion);
  DevmodeWrite16(destination + DEVMODE_OFFSET_SIZE, pub.size);
  bool sourcePrivate = ref.driverExtra >= from.driverExtra ||
                       (ref.driverExtra == 0 && ItemGetValueById(context, kItemHidden3Func0, nullptr) != 0);
  const SizeFields &priv = sourcePrivate ? from : ref;
  DevmodeWrite16(destination + DEVMODE_OFFSET_DRIVER_VERSION, priv.driverVersion);
  DevmodeWrite16(destination + DEVMODE_OFFSET_DRIVER_EXTRA, priv.driverExtra);
  return DevmodeCopyConverted(source, sourceLength, destination, destinationLength) > 0 ? 1 : 0;
}

LONG DevmodeConvert(LPCWSTR printerName, const BYTE *input, BYTE *output, DWORD *size, DWORD mode) {
  (void)printerName;
  if (!size) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return DEVMODE_CONVERT_FAILED;
  }
  DWORD inputLength = DevmodeGetDeclaredLength(input);
  switch (mode) {
    case CDM_CONVERT: {
      // The output's header is the caller's and is read only when the buffer holds it.
      bool header = output && *size >= DEVMODE_SIZE_FIELDS_END;
      DWORD needed = header ? DevmodeGetDeclaredLength(output) : 0;
      if (header && *size >= needed && DevmodeCopyConverted(input, inputLength, output, *size) > 0) {
        *size = needed;
        return DEVMODE_CONVERT_DONE;
      }
      SetLastError(ERROR_INVALID_PARAMETER);
      return DEVMODE_CONVERT_FAILED;
    }
    case CDM_CONVERT351: {
      if (!output || *size < kSize351Total) {
        *size = kSize351Total;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return DEVMODE_CONVERT_FAILED;
      }
      DevmodeWrite16(output + DEVMODE_OFFSET_SPEC_VERSION, DEVMODE_SPEC_VERSION_351);
      DevmodeWrite16(output + DEVMODE_OFFSET_SIZE, DEVMODE_PUBLIC_SIZE_351);
      DevmodeWrite16(output + DEVMODE_OFFSET_DRIVER_VERSION, DEVMODE_DRIVER_VERSION_351);
      DevmodeWrite16(output + DEVMODE_OFFSET_DRIVER_EXTRA, DEVMODE_PRIVATE_SIZE);
      if (DevmodeCopyConverted(input, inputLength, output, *size) > 0) {
        *size = kSize351Total;
        return DEVMODE_CONVERT_DONE;
      }
      SetLastError(ERROR_INVALID_PARAMETER);
      return DEVMODE_CONVERT_FAILED;
    }
    case CDM_DRIVER_DEFAULT: {
      // The caller writes the whole default devmode, so the room is checked here first.
      bool room = output && *size >= DEVMODE_TOTAL_SIZE;
      *size = DEVMODE_TOTAL_SIZE;
      if (!room) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return DEVMODE_CONVERT_FAILED;
      }
      return DEVMODE_CONVERT_DEFAULT;
    }
    default:
      return DEVMODE_CONVERT_DEFAULT;
  }
}

LONG DevmodeCompareVersions(DWORD a, DWORD b) {
  DWORD majorA = a / 100, majorB = b / 100;
  if (majorA < 3 && majorB < 3) return DEVMODE_VERSION_TOO_OLD;
  if (majorA == majorB) return a % 100 < b % 100 ? DEVMODE_VERSION_CONVERT : DEVMODE_VERSION_SAME_OR_NEWER;
  if (majorA > majorB) return DEVMODE_VERSION_SAME_OR_NEWER;
  return DEVMODE_VERSION_TOO_OLD;
}

LONG DevmodeCheckVersion(const BYTE *devmode, DWORD length) {
  if (!devmode) return -1;
  DWORD driver = (DWORD)CtxGetTemplate()->descriptor->slots[DESC_PRIVATE_VERSION].value;
  return DevmodeCompareVersions(ZeptDMGetVersion(devmode, length), driver);
}

LONG DevmodeConvertIfOlder(const BYTE *devmode, DWORD length, DriverContext *context) {
  if (DevmodeCheckVersion(devmode, length) != DEVMODE_VERSION_CONVERT) return 0;
  BYTE *zeptDM = CtxGetZeptDM(context);
  if (!zeptDM) return 0;
  const DriverDescriptor *descriptor = context->descriptor ? context->descriptor : CtxGetTemplate()->descriptor;
  DWORD driver = (DWORD)descriptor->slots[DESC_PRIVATE_VERSION].value;
  LONG ran = DevmodeRunConversionSteps(ZeptDMGetVersion(devmode, length), driver, context);
  DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_VERSION, driver);
  return ran;
}

LONG DevmodeRunConversionSteps(DWORD from, DWORD to, DriverContext *context) {
  const ItemSymbol *symbol = ItemSymbolFindByName(kConvertSymbol);
  if (!symbol || symbol->symbol == 0) return 0;
  for (DWORD n = from + 1; n <= to; n++) {
    ItemSetValueById(context, kItemConvertVersion, n);
    RuleRunActionsForSymbol((SHORT)symbol->symbol, context);
    if (ItemGetValueById(context, kItemConvertVersion, nullptr) >= to) break;
  }
  return 1;
}
