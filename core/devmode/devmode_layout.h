// The driver's devmode buffer: the public part, the private part with its fixed header, the
// printer-level and scratch item areas; the header writer, the area bases, the header checks,
// and the bounded view of a devmode that comes from outside.
#pragma once
#include <windows.h>
#include <winspool.h>

#include <stddef.h>

#include "core/catalogue/context_template.h"

// Layout. Every multi-byte field is little-endian and packed; the code reads and writes the
// fields byte by byte at the offsets below (a devmode handed in may sit at any address), and
// the structures exist to pin those offsets.
#pragma pack(push, 1)

// The common settings block inside the private part.
typedef struct CommonBlock {
  char mark[8];      // item 700 zdmZcomMark: "ZCOMMON" with its terminator
  BYTE version;      // item 701 zdmZcomVersion
  BYTE member[32];   // item 702 zdmZcomMember: the request area
  BYTE caps[32];     // item 703 zdmZcomCaps: the capability area
} CommonBlock;

// The private part, right after the public part.
typedef struct ZeptDM {
  char tag[4];              // "ZEPT", no terminator
  DWORD jobBinder;          // item 704 zdmJobBinder
  char iniFileName[16];     // item 697 zdmIniFileName
  char cdcVersion[16];      // item 698 zdmiCDCVerStr
  char zpjlVersion[16];     // item 699 zdmiZPJLVerStr
  CommonBlock common;
  DWORD identity;           // identity constant of the driver family
  DWORD privateSize;        // 1016
  DWORD version;            // private layout version, major * 100 + minor
  WORD areaBases[3];        // bases of areas 1, 2 and 3 from the devmode start
  BYTE reserved1;
  BYTE items[820];          // area-1 items 35-696
  BYTE reserved2[30];
  BYTE environment[18];     // items 705-722 in id order
} ZeptDM;

typedef struct PrinterArea {
  BYTE bytes[DEVMODE_PRINTER_AREA_SIZE];  // printer-level items
} PrinterArea;

typedef struct ScratchArea {
  BYTE bytes[DEVMODE_SCRATCH_AREA_SIZE];  // driver-internal items
} ScratchArea;

typedef struct DevmodeBuffer {
  DEVMODEW publicPart;
  ZeptDM zeptDM;
  PrinterArea printerArea;
  ScratchArea scratchArea;
} DevmodeBuffer;

#pragma pack(pop)

static_assert(sizeof(CommonBlock) == 73, "common block");
static_assert(sizeof(ZeptDM) == DEVMODE_PRIVATE_SIZE, "private part");
static_assert(sizeof(DevmodeBuffer) == DEVMODE_BUFFER_SIZE, "devmode buffer");
static_assert(offsetof(ZeptDM, common) == 56 && offsetof(ZeptDM, identity) == 129, "private header");
static_assert(offsetof(ZeptDM, privateSize) == 133 && offsetof(ZeptDM, version) == 137, "private header");
static_assert(offsetof(ZeptDM, areaBases) == 141 && offsetof(ZeptDM, items) == 148, "private header");
static_assert(offsetof(ZeptDM, reserved2) == 968 && offsetof(ZeptDM, environment) == 998, "private tail");
static_assert(offsetof(DevmodeBuffer, zeptDM) == DEVMODE_PUBLIC_SIZE, "private part offset");
static_assert(offsetof(DevmodeBuffer, printerArea) == DEVMODE_TOTAL_SIZE, "printer area offset");
static_assert(offsetof(DevmodeBuffer, scratchArea) == DEVMODE_TOTAL_SIZE + DEVMODE_PRINTER_AREA_SIZE,
              "scratch area offset");
static_assert(DEVMODE_AREA_BASES_OFFSET == DEVMODE_PUBLIC_SIZE + offsetof(ZeptDM, areaBases), "bases");

// Offsets of the public size fields and of the private header fields.
constexpr DWORD DEVMODE_OFFSET_SPEC_VERSION = offsetof(DEVMODEW, dmSpecVersion);      // 64
constexpr DWORD DEVMODE_OFFSET_DRIVER_VERSION = offsetof(DEVMODEW, dmDriverVersion);  // 66
constexpr DWORD DEVMODE_OFFSET_SIZE = offsetof(DEVMODEW, dmSize);                     // 68
constexpr DWORD DEVMODE_OFFSET_DRIVER_EXTRA = offsetof(DEVMODEW, dmDriverExtra);      // 70
// A devmode shorter than this cannot say how long its parts are.
constexpr DWORD DEVMODE_SIZE_FIELDS_END = DEVMODE_OFFSET_DRIVER_EXTRA + 2;
constexpr DWORD ZEPTDM_OFFSET_JOB_BINDER = offsetof(ZeptDM, jobBinder);
constexpr DWORD ZEPTDM_OFFSET_INI_NAME = offsetof(ZeptDM, iniFileName);
constexpr DWORD ZEPTDM_OFFSET_CDC_VERSION = offsetof(ZeptDM, cdcVersion);
constexpr DWORD ZEPTDM_OFFSET_ZPJL_VERSION = offsetof(ZeptDM, zpjlVersion);
constexpr DWORD ZEPTDM_STRING_BYTES = 16;
constexpr DWORD ZEPTDM_OFFSET_COMMON = offsetof(ZeptDM, common);
constexpr DWORD ZEPTDM_OFFSET_IDENTITY = offsetof(ZeptDM, identity);
constexpr DWORD ZEPTDM_OFFSET_PRIVATE_SIZE = offsetof(ZeptDM, privateSize);
constexpr DWORD ZEPTDM_OFFSET_VERSION = offsetof(ZeptDM, version);
constexpr DWORD ZEPTDM_OFFSET_AREA_BASES = offsetof(ZeptDM, areaBases);
constexpr DWORD ZEPTDM_OFFSET_ENVIRONMENT = offsetof(ZeptDM, environment);
// Private offsets of item 35 zdmMachineID and item 242 zdmDriverType.
constexpr DWORD ZEPTDM_OFFSET_MODEL_CODE = 148;
constexpr DWORD ZEPTDM_OFFSET_DRIVER_TYPE = 591;
// The bytes of a private part that the header checks read.
constexpr DWORD ZEPTDM_CHECKED_BYTES = ZEPTDM_OFFSET_DRIVER_TYPE + 1;

// The three public-part sizes a devmode may have: the 3.51 layout, 0x400 and the driver's own.
constexpr WORD DEVMODE_PUBLIC_SIZE_351 = 188;
constexpr WORD DEVMODE_PUBLIC_SIZE_400 = 212;

// Size constants.
DWORD DevmodeGetPublicSize(void);     // 220, dmSize
DWORD DevmodeGetPrivateSize(void);    // 1016, dmDriverExtra
DWORD DevmodeGetTotalSize(void);      // 1236, what devmodes are exchanged with
DWORD DevmodeGetExtensionSize(void);  // 5264, the printer-level area
DWORD DevmodeGetBufferSize(void);     // 10076, the whole buffer

// A devmode buffer: zero-filled, with the area bases written into its private header, so item
// addresses are right from the start. Null when memory runs out; freed with MemFree.
BYTE *DevmodeBufferAlloc(void);
// The same on a caller's buffer of DEVMODE_BUFFER_SIZE bytes.
void DevmodeBufferInit(BYTE *buffer);

// The context's working devmode buffer (null for a light context).
BYTE *CtxGetDevmode(const DriverContext *context);
// The private part of the context's devmode. The buffer is always in the driver's layout, so
// this is byte 220 whatever its dmSize field says. Null without a devmode.
BYTE *CtxGetPrivatePart(const DriverContext *context);
BYTE *CtxGetZeptDM(const DriverContext *context);
// Byte 220 of a devmode in the driver's layout; null for null.
BYTE *DevmodeGetZeptDM(BYTE *devmode);
// The printer-level area of the context's devmode: its start + the area-2 base; null without a
// devmode or when that base would put the area past the buffer.
BYTE *DevmodeGetExtension(const DriverContext *context);

// Writes the fixed private header into a devmode buffer in the driver's layout: the tag
// "ZEPT", job binder 0, the identity constant, the private size and the layout version of the
// context's descriptor (the template's when the context has none), and the area bases.
void DevmodeWriteHeader(BYTE *devmode, const DriverContext *context);
// The same but leaving the job-binder word (item 704, a document setting) as it is: after a
// private part from outside was taken, the header is the driver's own again.
void DevmodeWriteHeaderKeepJobBinder(BYTE *devmode, const DriverContext *context);
// Rewrites the three area bases (0, 1236, 6500) in the private part of a devmode of `length`
// bytes; the private part begins at its dmSize. FALSE, writing nothing, when the devmode does
// not hold a private header there (see DevmodeViewOpen).
BOOL DevmodeRefreshAreaBases(BYTE *devmode, DWORD length);
// Writes the three 16-byte strings of the descriptor (settings file, two versions; 8-bit,
// zero-filled) and the common block head of the library's variant into the context's devmode.
void ZeptDMWriteCommonHeader(DriverContext *context);
// The common block heads the library variants choose from, on a devmode in the driver's
// layout: "ZCOMMON", version 5 and zeroed areas; or an empty tag, version 0 and zeroed areas.
void ZeptDMWriteCommonBlockHead(BYTE *devmode);
void ZeptDMWriteCommonBlockEmpty(BYTE *devmode);

// A devmode handed in from outside, read only within the `length` bytes its caller supplied.
// Its private part is used only when dmSize is 188, 212 or 220, dmDriverExtra is not 0 and
// dmSize + dmDriverExtra fits the length; otherwise it has public fields only.
typedef struct DevmodeView {
  const BYTE *devmode;
  DWORD length;             // bytes the caller supplied
  DWORD publicBytes;        // readable bytes of the public part: min(dmSize, length, 220)
  const BYTE *privatePart;  // null: public fields only
  DWORD privateBytes;       // dmDriverExtra when there is a private part
} DevmodeView;
// FALSE (with an empty view) for a null devmode or one too short to hold its size fields.
BOOL DevmodeViewOpen(const BYTE *devmode, DWORD length, DevmodeView *view);

// Header fields of a devmode of `length` bytes, read at its own private part (dmSize), each
// zero-extended; 0 when the devmode has no private part holding the field.
DWORD ZeptDMGetIdentity(const BYTE *devmode, DWORD length);
DWORD ZeptDMGetPrivateSize(const BYTE *devmode, DWORD length);
DWORD ZeptDMGetVersion(const BYTE *devmode, DWORD length);
DWORD ZeptDMGetModelCode(const BYTE *devmode, DWORD length);   // item 35 zdmMachineID
DWORD ZeptDMGetDriverType(const BYTE *devmode, DWORD length);  // item 242 zdmDriverType

// The header checks: 1 when the private header matches the driver descriptor of the context
// template, else 0 (also for a null devmode and for one whose private part does not hold
// every field the check reads).
//   Version: identity, private size 1016, layout version, model code and driver type.
//   Model:   identity, model code and driver type.
//   Size:    identity, private size 1016, model code and driver type.
DWORD DevmodeMatchesDriverVersion(const BYTE *devmode, DWORD length);
DWORD DevmodeMatchesDriverModel(const BYTE *devmode, DWORD length);
DWORD DevmodeMatchesDriverSize(const BYTE *devmode, DWORD length);

// What differs between the libraries in building a devmode.
typedef void (*DevmodeCommonHeadProc)(BYTE *devmode);
typedef BOOL (*DevmodeCompanionTestProc)(DWORD kind, DriverContext *context);
// Steps of building and merging devmodes that a library leaves out (DevmodeVariant.leavesOut).
enum DevmodeVariantOmit : DWORD {
  DEVMODE_OMIT_COMMON_IMPORT = 0x1,     // the merge imports no common-block request
  DEVMODE_OMIT_COMPANION_REFRESH = 0x2, // the merge does not test the companion applications
  DEVMODE_OMIT_JOB_INFO = 0x4,          // the merge and a whole settings-file load exchange no
                                        // job information
  DEVMODE_OMIT_SCRATCH_ON_LOAD = 0x8,   // no scratch defaults over the printer's stored devmode
  DEVMODE_KEEP_LOCKED_DEFAULTS = 0x10,  // model defaults leave administrator-locked items alone
  DEVMODE_MACRO_QUALITY_LOW_ONLY = 0x20,  // the user macro names quality settings 32-39 only
  DEVMODE_LOCKS_ON_WIN9X_ONLY = 0x40,  // the merge's administrator-lock calls run only on Windows
                                       // 9x, that is never on x64
  DEVMODE_FREE_SIZE_PLAIN_NAME = 0x80,   // a captured free-size slot shows its name without the size
  DEVMODE_QUALITY_SAVE_ITEMS_ONLY = 0x100,  // a quality save leaves the entry's name in the list
  DEVMODE_HOLD_ADJUST_MODE_ON_LOAD = 0x200,  // a whole settings-file load merges with item 128 at 0
};
// The library's forms of shared routines that the devmode building and merge reach; a null
// entry stands for the shared form.
struct PaperSize;
typedef void (*DevmodeUserMacroProc)(DriverContext *context);
typedef void (*DevmodeOutputSizeProc)(SHORT paper, WORD item, DriverContext *context, BYTE *devmode);
typedef void (*DevmodeMergePaperProc)(DEVMODEW *devmode, const DEVMODEW *incoming, DWORD fields,
                                      DriverContext *context);
typedef BOOL (*DevmodeFreeSizeProc)(DriverContext *context, PaperSize *size, SHORT paper, DWORD mode);
typedef struct DevmodeVariant {
  DevmodeCommonHeadProc writeCommonHead;         // the common block head of new devmodes
  DevmodeCompanionTestProc companionInstalled;   // environment bytes 705 and 717
  DWORD leavesOut;                               // DevmodeVariantOmit bits; 0 the full form
  DevmodeUserMacroProc applyUserMacro;           // UserMacroApplyQuality
  DevmodeOutputSizeProc applyOutputSize;         // PaperApplyOutputSize
  DevmodeMergePaperProc mergePaperFields;        // the paper fields of DevmodeMergePublicFields
  DevmodeFreeSizeProc freeSizeDimensions;        // FreeSizeGetPageSize
} DevmodeVariant;
// The variant the library's devmodes use (the full one until the library sets its own).
void DevmodeSetVariant(const DevmodeVariant *variant);
const DevmodeVariant *DevmodeGetVariant(void);

// Little-endian field access at any alignment.
inline WORD DevmodeRead16(const BYTE *p) { return (WORD)(p[0] | (p[1] << 8)); }
inline DWORD DevmodeRead32(const BYTE *p) {
  return (DWORD)p[0] | ((DWORD)p[1] << 8) | ((DWORD)p[2] << 16) | ((DWORD)p[3] << 24);
}
inline void DevmodeWrite16(BYTE *p, WORD value) {
  p[0] = (BYTE)value;
  p[1] = (BYTE)(value >> 8);
}
inline void DevmodeWrite32(BYTE *p, DWORD value) {
  for (int i = 0; i < 4; i++) p[i] = (BYTE)(value >> (8 * i));
}
