// The public devmode fields: checks against the model, the public merge, applying it to the
// items and the synchronisation from the items.
#include "core/devmode/public_fields.h"

#include <string.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_seams.h"
#include "core/devmode/environment.h"
#include "core/items/devmode_history.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/storage_services.h"
#include "core/items/units.h"
#include "core/model/model_nodes.h"
#include "core/system/data_dirs.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "rules/available_values.h"
#include "rules/computed/model_lists.h"
#include "rules/item_fallbacks.h"
#include "rules/item_validate.h"
#include "rules/rule_eval.h"
#include "rules/rule_exec.h"

namespace {

// Public fields by item id (the field's position in DEVMODEW).
enum PublicItem : WORD {
  ITEM_SPEC_VERSION = 2,
  ITEM_DRIVER_VERSION = 3,
  ITEM_SIZE = 4,
  ITEM_DRIVER_EXTRA = 5,
  ITEM_FIELDS = 6,
  ITEM_ORIENTATION = 7,
  ITEM_PAPER_SIZE = 8,
  ITEM_PAPER_LENGTH = 9,
  ITEM_PAPER_WIDTH = 10,
  ITEM_SCALE = 11,
  ITEM_COPIES = 12,
  ITEM_DEFAULT_SOURCE = 13,
  ITEM_PRINT_QUALITY = 14,
  ITEM_COLOR = 15,
  ITEM_DUPLEX = 16,
  ITEM_Y_RESOLUTION = 17,
  ITEM_TT_OPTION = 18,
  ITEM_COLLATE = 19,
  ITEM_FORM_NAME = 20,
  ITEM_ICM_METHOD = 27,
  ITEM_ICM_INTENT = 28,
  ITEM_MEDIA_TYPE = 29,
  ITEM_DITHER_TYPE = 30,
};

// Private items.
constexpr WORD ITEM_UI_MODE_CHANGE = 36;
constexpr WORD ITEM_DST_RESOLUTION_W = 38;
constexpr WORD ITEM_OUT_PAPER = 46;
constexpr WORD ITEM_MEDIA = 54;
constexpr WORD ITEM_SELECT_DUPLEX = 58;
constexpr WORD ITEM_SELECT_WATERMARK = 60;
constexpr WORD ITEM_SELECT_SORT = 61;
constexpr WORD ITEM_SHORT_OVER = 85;
constexpr WORD ITEM_DUPLEX_TYPE = 94;
constexpr WORD ITEM_WATERMARK_ID = 118;
constexpr WORD ITEM_SORT_TYPE = 119;
constexpr WORD ITEM_RESOLUTION_BOTH = 152;
constexpr WORD ITEM_USE_USER_MACRO = 176;
constexpr WORD ITEM_USER_PRINT_MACRO = 179;
constexpr WORD ITEM_EMF_SPOOL = 193;
constexpr WORD ITEM_PAPER_FREE_WIDTH = 340;
constexpr WORD ITEM_PAPER_FREE_LENGTH = 341;
constexpr WORD ITEM_HIDDEN2_FUNC24 = 471;
constexpr WORD ITEM_UI_START = 989;
constexpr WORD ITEM_CUSTOM_FUNC0 = 1462;
constexpr WORD ITEM_OTHER = 10274;

constexpr DWORD FEATURE_COMMAND_AFTER_MERGE = 124;
constexpr DWORD MERGE_PROMPT = 0x4;
constexpr DWORD MERGE_DOCUMENT = 0x2000000;
constexpr DWORD MERGE_SETTINGS_FILE = 0x10000000;
// The shared user macro routine tests this flag to load the setting's name under its QualityListN
// key, and does so even when the path stored there was refused.
constexpr DWORD MERGE_LOAD_QUALITY_NAME = 0x80000;
// User print macros that name a quality setting: 32-39 the settings 0-7, 160 stands for 128.
constexpr DWORD USER_MACRO_QUALITY_FIRST = 32;
constexpr DWORD USER_MACRO_QUALITY_LAST = 39;
constexpr DWORD USER_MACRO_QUALITY_HIGH = 160;
// UserMacroGetIndex subtracts this from the UI value of item 179, so a UI value of 137 gives index
// 2.
constexpr LONG USER_MACRO_UI_BASE = 135;
// Both paper merges treat this id as a size given by its sides: they drop DM_PAPERSIZE and require
// DM_PAPER_BOTH instead.
constexpr WORD PAPER_USER_DEFINED = 256;
// The two bits count as an explicit size only together. A side sent alone is still copied by the
// raw step, but it does not select the explicit-size branch of the paper merge.
constexpr DWORD DM_PAPER_BOTH = DM_PAPERLENGTH | DM_PAPERWIDTH;
constexpr WORD NODE_TYPE_MASK = 0xcfff;
constexpr short ORIENT_LANDSCAPE = 2;
constexpr short DUPLEX_SIMPLEX = 1;
constexpr short DUPLEX_VERTICAL = 2;    // long-edge binding in portrait
constexpr short DUPLEX_HORIZONTAL = 3;  // short-edge binding in portrait

// A view of the caller's bytes, not a copy: writes through it change that devmode.
DEVMODEW *Dm(BYTE *devmode) { return (DEVMODEW *)devmode; }
const DEVMODEW *Dm(const BYTE *devmode) { return (const DEVMODEW *)devmode; }

// Without a work area no merge flag counts as set, so the prompted-sheet steps are skipped and the
// steps barred to settings files do run.
DWORD MergeFlags(const DriverContext *context) { return context->workArea ? context->workArea->mergeFlags : 0; }

ULONGLONG Value(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }

// The effective node of a public field and its type without the link bits.
const UiNode *FieldNode(DriverContext *context, WORD item) {
  ItemRow *row = ItemFindById(context, item);
  return row ? ModelGetNodeByRow(context, row) : nullptr;
}
// A missing node gives 0, so callers can compare types without testing for null first.
WORD TypeOf(const UiNode *node) { return node ? (WORD)(node->type & NODE_TYPE_MASK) : 0; }

// FALSE for a node that is not numeric, with the range left untouched. The merge relies on this to
// keep its own limits, such as 1 to 999 for copies.
BOOL RangeOf(DriverContext *context, const UiNode *node, NumericRange *range) {
  return TypeOf(node) == UI_NUMERIC && ModelReadNumericRange(ModelOfContext(context), node, range);
}
// Both ends count as inside. A node that is not numeric is never in range, which is why the
// callers that accept a PickOne test for it separately.
BOOL InRange(DriverContext *context, const UiNode *node, LONG value) {
  NumericRange range;
  return RangeOf(context, node, &range) && value >= range.minimum && value <= range.maximum;
}

// Changes only the bits in the mask; the other dmFields bits stay as they are.
void SetBit(DEVMODEW *dm, DWORD bit, BOOL on) {
  if (on) dm->dmFields |= bit;
  else dm->dmFields &= ~bit;
}

// The model default of a public item when the model has its node, else the descriptor default.
void ResetField(DriverContext *context, WORD item, short *field) {
  // The pointer is written only in the descriptor branch. The model branch resets the item through
  // its row, so the caller sees the result in its field only if that field belongs to the
  // context's devmode.
  ItemRow *row = ItemFindById(context, item);
  if (row && ModelGetNodeByRow(context, row)) ItemResetToModelDefault(context, row);
  else *field = (short)DevmodePublicDefault(context, item);
}

// Callers subtract USER_MACRO_QUALITY_FIRST once this holds, so the result is a setting index from
// 0 to 7, or 160 - 32 = 128, and cannot wrap below zero.
BOOL IsQualitySetting(DWORD macro) {
  return (macro >= USER_MACRO_QUALITY_FIRST && macro <= USER_MACRO_QUALITY_LAST) || macro == USER_MACRO_QUALITY_HIGH;
}

BOOL IsLandscape(const DEVMODEW *dm) { return dm->dmOrientation == ORIENT_LANDSCAPE; }

// The devmode's length and width exchanged in landscape.
void SwapIfLandscape(DEVMODEW *dm) {
  // The exchange is its own inverse, so a second call in landscape would undo the first; each path
  // of the merge makes it at most once. The orientation must be merged before this is called.
  if (!IsLandscape(dm)) return;
  short length = dm->dmPaperLength;
  dm->dmPaperLength = dm->dmPaperWidth;
  dm->dmPaperWidth = length;
}

// Items 341 and 340 from the devmode's length and width (tenths of a millimetre).
void SetFreeSizeItems(DriverContext *context, const DEVMODEW *dm) {
  // Callers first test that both sides are at least 1, because the cast would turn a negative
  // short into a huge DWORD. Any landscape exchange must also be done by then, since the items
  // take the sides as they stand.
  ItemSetValueById(context, ITEM_PAPER_FREE_LENGTH,
                   UnitDisplayToDpi(UNIT_MODE_METRIC, (DWORD)dm->dmPaperLength, UNIT_STORED_DPI));
  ItemSetValueById(context, ITEM_PAPER_FREE_WIDTH,
                   UnitDisplayToDpi(UNIT_MODE_METRIC, (DWORD)dm->dmPaperWidth, UNIT_STORED_DPI));
}

// The form name of a merge that names no paper.
void MergeFormName(DEVMODEW *c, const DEVMODEW *d) {
  // An empty incoming name clears the current one. A given name replaces only a name already
  // present; when the current name is empty it stays empty and the bit goes off.
  if (!d->dmFormName[0]) {
    memset(c->dmFormName, 0, sizeof c->dmFormName);
    c->dmFields &= ~DM_FORMNAME;
  } else if (c->dmFormName[0]) {
    memcpy(c->dmFormName, d->dmFormName, sizeof c->dmFormName);
    // The copy takes the whole array, and the incoming name may fill it without a terminator.
    c->dmFormName[CCHFORMNAME - 1] = 0;
    c->dmFields |= DM_FORMNAME;
  } else {
    c->dmFields &= ~DM_FORMNAME;
  }
}

// The paper fields from an incoming paper id: a free size with its slot's sides in tenths of a
// millimetre (turned for landscape when `turnFreeSize`), a model paper with the model's sides, or
// the default paper for an id the model does not know. A free size too long for the public fields
// (`overLong`) keeps no sides.
void MergePaperId(DEVMODEW *c, const DEVMODEW *d, DriverContext *context, BOOL overLong, BOOL turnFreeSize) {
  LONG width = 0, length = 0;
  // The free-size table is asked before the model, so an id known to both is handled as a free
  // size.
  if (PaperIsFreeSizeTableId(d->dmPaperSize, context)) {
    c->dmPaperSize = d->dmPaperSize;
    if (overLong) {
      c->dmFields &= ~DM_PAPER_BOTH;
    } else {
      // The slot holds its sides at the stored resolution, while the public fields need tenths of
      // a millimetre. If the slot cannot be read, the sides keep the values they had.
      if (devmode_seam::FreeSizeSlotOf(context, d->dmPaperSize, &width, &length)) {
        c->dmPaperLength = (short)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)length, UNIT_STORED_DPI);
        c->dmPaperWidth = (short)UnitDpiToDisplay(UNIT_MODE_METRIC, (DWORD)width, UNIT_STORED_DPI);
      }
      // This runs after both sides are converted. The shared merge passes FALSE and leaves the
      // slot's own order.
      if (turnFreeSize) SwapIfLandscape(c);
      c->dmFields |= DM_PAPER_BOTH;
    }
    c->dmFields |= DM_PAPERSIZE;
  } else if (DevmodeIsValidPaperSize(d->dmPaperSize, context)) {
    c->dmPaperSize = d->dmPaperSize;
    // For a model paper the id alone states the size. The sides below are filled in for readers,
    // but with these bits off later steps do not take them for an explicit size.
    c->dmFields &= ~DM_PAPER_BOTH;
    // The lookup receives no paper id and works from the context, so the new id has to be stored
    // before this call.
    if (!overLong && devmode_seam::ModelPageSize(context, &width, &length, 0)) {
      c->dmPaperLength = (short)length;
      c->dmPaperWidth = (short)width;
    }
    c->dmFields |= DM_PAPERSIZE;
  } else {
    // The sides are not refreshed for an unknown id; clearing their bits keeps them from being
    // read as an explicit size.
    ResetField(context, ITEM_PAPER_SIZE, &c->dmPaperSize);
    c->dmFields = (c->dmFields & ~DM_PAPER_BOTH) | DM_PAPERSIZE;
  }
}

// Environment bytes 712-714 for the current caller.
void SetCallerEnvironment(DriverContext *context) {
  // Both the merge and the synchronisation run this, so the bytes describe the present caller and
  // connection rather than whatever the devmode carried in.
  DevmodeSetEnvPresentUIMode(context, Value(context, ITEM_UI_MODE_CHANGE) != 0);
  DevmodeSetEnvBidiSupport(context, PrnIsBidiEnabled(context) != 0);
  DevmodeSetEnvServerClientMode(context, PrnIsClientConnection(context) != 0);
}

// Descriptor slot of each numeric public default; -1 for none.
struct PublicDefault {
  // A row takes its value either from a descriptor slot or, for the two structure sizes, from the
  // constant in `fixed`.
  WORD item;
  SHORT slot;
  LONG fixed;  // the value when there is no slot
};
// The form name, item 20, has no row because its default is text; the field check reads it from
// its own slot. Slot numbers do not follow item ids throughout: item 19 uses slot 23 but item 27
// uses slot 25.
constexpr PublicDefault kPublicDefaults[] = {
    {ITEM_SPEC_VERSION,   DESC_SPEC_VERSION,   0},
    {ITEM_DRIVER_VERSION, DESC_DRIVER_VERSION, 0},
    {ITEM_SIZE,           -1,                  DEVMODE_PUBLIC_SIZE},
    {ITEM_DRIVER_EXTRA,   -1,                  DEVMODE_PRIVATE_SIZE},
    {ITEM_FIELDS,         DESC_DEFAULT_FIELDS, 0},  // 5
    {ITEM_ORIENTATION,    11,                  0},
    {ITEM_PAPER_SIZE,     12,                  0},
    {ITEM_PAPER_LENGTH,   13,                  0},
    {ITEM_PAPER_WIDTH,    14,                  0},
    {ITEM_SCALE,          15,                  0},  // 10
    {ITEM_COPIES,         16,                  0},
    {ITEM_DEFAULT_SOURCE, 17,                  0},
    {ITEM_PRINT_QUALITY,  18,                  0},
    {ITEM_COLOR,          19,                  0},
    {ITEM_DUPLEX,         20,                  0},  // 15
    {ITEM_Y_RESOLUTION,   21,                  0},
    {ITEM_TT_OPTION,      22,                  0},
    {ITEM_COLLATE,        23,                  0},
    {ITEM_ICM_METHOD,     25,                  0},
    {ITEM_ICM_INTENT,     26,                  0},  // 20
    {ITEM_MEDIA_TYPE,     27,                  0},
    {ITEM_DITHER_TYPE,    28,                  0},
};

// Raw copies of the merge's first step: the dmFields bit and the field it carries.
struct RawCopy {
  // The size must equal the field's width in DEVMODEW, 2 bytes for the short fields and 4 for the
  // DWORD ones, or the copy would spill into the next field or leave half a value.
  DWORD bit;
  DWORD offset;
  DWORD size;
};
// Only values are copied, not their dmFields bits; the later steps of the merge check each value
// and decide about its bit. The form name is left out because the paper merge handles it.
constexpr RawCopy kRawCopies[] = {
    {DM_ORIENTATION,   offsetof(DEVMODEW, dmOrientation),   2},
    {DM_PAPERSIZE,     offsetof(DEVMODEW, dmPaperSize),     2},
    {DM_PAPERLENGTH,   offsetof(DEVMODEW, dmPaperLength),   2},
    {DM_PAPERWIDTH,    offsetof(DEVMODEW, dmPaperWidth),    2},
    {DM_SCALE,         offsetof(DEVMODEW, dmScale),         2},  // 5
    {DM_COPIES,        offsetof(DEVMODEW, dmCopies),        2},
    {DM_DEFAULTSOURCE, offsetof(DEVMODEW, dmDefaultSource), 2},
    {DM_PRINTQUALITY,  offsetof(DEVMODEW, dmPrintQuality),  2},
    {DM_COLOR,         offsetof(DEVMODEW, dmColor),         2},
    {DM_DUPLEX,        offsetof(DEVMODEW, dmDuplex),        2},  // 10
    {DM_YRESOLUTION,   offsetof(DEVMODEW, dmYResolution),   2},
    {DM_TTOPTION,      offsetof(DEVMODEW, dmTTOption),      2},
    {DM_COLLATE,       offsetof(DEVMODEW, dmCollate),       2},
    {DM_ICMMETHOD,     offsetof(DEVMODEW, dmICMMethod),     4},
    {DM_ICMINTENT,     offsetof(DEVMODEW, dmICMIntent),     4},  // 15
    {DM_MEDIATYPE,     offsetof(DEVMODEW, dmMediaType),     4},
    {DM_DITHERTYPE,    offsetof(DEVMODEW, dmDitherType),    4},
};

// The print-quality check of the field checks; TRUE when kept.
BOOL CheckPrintQuality(DriverContext *context, DEVMODEW *dm) {
  // A numeric node accepts its range or a symbolic DMRES quality; a PickOne node accepts any
  // positive number or a DMRES quality. Anything else becomes the descriptor default, and
  // DM_PRINTQUALITY is set in either case.
  const UiNode *node = FieldNode(context, ITEM_PRINT_QUALITY);
  LONG q = dm->dmPrintQuality;
  BOOL kept = (TypeOf(node) == UI_NUMERIC && (InRange(context, node, q) || DevmodeIsDmresQuality(q))) ||
              (TypeOf(node) == UI_PICK_ONE && (q > 0 || DevmodeIsDmresQuality(q)));
  if (!kept) dm->dmPrintQuality = (short)DevmodePublicDefault(context, ITEM_PRINT_QUALITY);
  dm->dmFields |= DM_PRINTQUALITY;
  return kept;
}

// The check of a paper length or width: `other` is the opposite side.
void CheckPaperSide(DriverContext *context, DEVMODEW *dm, WORD item, short *side, short other) {
  // A zero side of a numeric node means not given and leaves the bits alone. With length 2970 and
  // width 0, the length call clears both bits because the other side is 0, and the width call then
  // returns here, so no explicit size is claimed.
  const UiNode *node = FieldNode(context, item);
  if (TypeOf(node) == UI_NUMERIC && *side == 0) return;
  if (TypeOf(node) == UI_NUMERIC && *side > 0) {
    SetBit(dm, DM_PAPER_BOTH, other > 0);
    return;
  }
  *side = (short)DevmodePublicDefault(context, item);
  dm->dmFields &= ~DM_PAPER_BOTH;
}

// A 32-bit field kept when the model shows it as a PickOne with a non-zero value.
void CheckPickOneDword(DriverContext *context, DEVMODEW *dm, WORD item, DWORD *field, DWORD bit) {
  // A `bit` of 0 means the caller wants dmFields left alone. When the value is refused the default
  // goes in and the bit keeps its state.
  if (TypeOf(FieldNode(context, item)) == UI_PICK_ONE && *field != 0) {
    if (bit) dm->dmFields |= bit;
    return;
  }
  *field = (DWORD)DevmodePublicDefault(context, item);
}

}  // namespace

LONG DevmodePublicDefault(const DriverContext *context, WORD item) {
  // A context that is null or has no descriptor falls back to the template's, so defaults can be
  // asked for before a model is loaded.
  const DriverDescriptor *descriptor = context && context->descriptor ? context->descriptor : CtxGetTemplate()->descriptor;
  // An item without a row gives 0. Callers narrow the result to the width of their field.
  for (const PublicDefault &d : kPublicDefaults)
    if (d.item == item) return d.slot < 0 ? d.fixed : (LONG)descriptor->slots[d.slot].value;
  return 0;
}

// Repairs the context's devmode in place, one field after another. Some steps depend on earlier
// ones: dmFields is settled before single bits are set in it, the length before the width, and the
// print quality before the vertical resolution that may copy it.
void DevmodeCheckPublicFields(DriverContext *context) {
  if (!context || !context->devmode) return;
  DEVMODEW *dm = Dm(context->devmode);
  // The size fields: kept only where the model describes them.
  struct SizeField {
    WORD item;
    WORD *field;
  } sizes[] = {{ITEM_SPEC_VERSION, &dm->dmSpecVersion},
               {ITEM_DRIVER_VERSION, &dm->dmDriverVersion},
               {ITEM_SIZE, &dm->dmSize},
               {ITEM_DRIVER_EXTRA, &dm->dmDriverExtra}};
  for (const SizeField &s : sizes)
    if (!FieldNode(context, s.item)) *s.field = (WORD)DevmodePublicDefault(context, s.item);
  // This has to come before the other checks, because replacing the whole mask later would lose
  // the bits they set.
  if (!FieldNode(context, ITEM_FIELDS)) dm->dmFields = (DWORD)DevmodePublicDefault(context, ITEM_FIELDS);

  WORD type = TypeOf(FieldNode(context, ITEM_ORIENTATION));
  // 1 is portrait and 2 is landscape; any other number, or a model without an orientation choice,
  // gets the default.
  if (!(type == UI_PICK_ONE && (dm->dmOrientation == 1 || dm->dmOrientation == 2)))
    dm->dmOrientation = (short)DevmodePublicDefault(context, ITEM_ORIENTATION);
  dm->dmFields |= DM_ORIENTATION;

  type = TypeOf(FieldNode(context, ITEM_PAPER_SIZE));
  SHORT paper = dm->dmPaperSize;
  // 1 to 118 are the standard Windows paper ids and 256 upwards the driver's own, so 119 becomes
  // the default and 256 is kept. Ids above 32767 appear negative in the signed field and are
  // refused.
  if (!(type == UI_PICK_PAGE && ((paper >= 1 && paper <= 118) || paper >= 256)))
    dm->dmPaperSize = (short)DevmodePublicDefault(context, ITEM_PAPER_SIZE);
  dm->dmFields |= DM_PAPERSIZE;

  // The second call reads the length as the first one left it, possibly already the default, so
  // swapping the calls could change which bits survive.
  CheckPaperSide(context, dm, ITEM_PAPER_LENGTH, &dm->dmPaperLength, dm->dmPaperWidth);
  CheckPaperSide(context, dm, ITEM_PAPER_WIDTH, &dm->dmPaperWidth, dm->dmPaperLength);

  const UiNode *node = FieldNode(context, ITEM_SCALE);
  if (!(InRange(context, node, dm->dmScale) || (TypeOf(node) == UI_PICK_ONE && dm->dmScale > 0)))
    dm->dmScale = (short)DevmodePublicDefault(context, ITEM_SCALE);

  node = FieldNode(context, ITEM_COPIES);
  // The test for a positive count is separate from the range because a model's range could start
  // at 0.
  if (!(InRange(context, node, dm->dmCopies) && dm->dmCopies > 0))
    dm->dmCopies = (short)DevmodePublicDefault(context, ITEM_COPIES);
  dm->dmFields |= DM_COPIES;

  type = TypeOf(FieldNode(context, ITEM_DEFAULT_SOURCE));
  SHORT source = dm->dmDefaultSource;
  // 1 to 15 are the standard Windows bins and 256 upwards the driver's own, so the ids from 16 to
  // 255 fall back to the default.
  if (!(type == UI_PICK_SLOT && ((source >= 1 && source <= 15) || source >= 256)))
    dm->dmDefaultSource = (short)DevmodePublicDefault(context, ITEM_DEFAULT_SOURCE);
  dm->dmFields |= DM_DEFAULTSOURCE;

  CheckPrintQuality(context, dm);

  // When the default is put in, DM_COLOR keeps its earlier state; most of the neighbouring checks
  // set their bit either way.
  if (TypeOf(FieldNode(context, ITEM_COLOR)) == UI_PICK_ONE && dm->dmColor > 0) dm->dmFields |= DM_COLOR;
  else dm->dmColor = (short)DevmodePublicDefault(context, ITEM_COLOR);

  type = TypeOf(FieldNode(context, ITEM_DUPLEX));
  if (!((type == UI_PICK_ONE || type == UI_BOOLEAN) && dm->dmDuplex > 0))
    dm->dmDuplex = (short)DevmodePublicDefault(context, ITEM_DUPLEX);
  dm->dmFields |= DM_DUPLEX;

  node = FieldNode(context, ITEM_Y_RESOLUTION);
  // A value the model accepts is kept. Otherwise, if the model describes a print quality, the
  // vertical resolution copies the checked horizontal one: a quality of 600 gives 600 here as
  // well. DM_YRESOLUTION is set only in the first branch.
  if (InRange(context, node, dm->dmYResolution) || (TypeOf(node) == UI_PICK_ONE && dm->dmYResolution > 0)) {
    dm->dmFields |= DM_YRESOLUTION;
  } else if (!FieldNode(context, ITEM_PRINT_QUALITY)) {
    dm->dmYResolution = (short)DevmodePublicDefault(context, ITEM_Y_RESOLUTION);
  } else {
    CheckPrintQuality(context, dm);
    dm->dmYResolution = dm->dmPrintQuality;
  }

  if (!(TypeOf(FieldNode(context, ITEM_TT_OPTION)) == UI_PICK_ONE && dm->dmTTOption > 0))
    dm->dmTTOption = (short)DevmodePublicDefault(context, ITEM_TT_OPTION);
  dm->dmFields |= DM_TTOPTION;

  // A collate value is kept only when the devmode states it and the model can sort; in other cases
  // it is derived again from item 61.
  if (!((dm->dmFields & DM_COLLATE) && SortIsSelectable(context)))
    DevmodeSettleCollate(context, reinterpret_cast<BYTE *>(dm));

  if (FieldNode(context, ITEM_FORM_NAME) && dm->dmFormName[0]) {
    dm->dmFields |= DM_FORMNAME;
  } else {
    memset(dm->dmFormName, 0, sizeof dm->dmFormName);
    // The default name is put in without DM_FORMNAME, so it is present but not claimed as a
    // choice. A context without a descriptor leaves the name empty, as the template is not
    // consulted here.
    LPCWSTR name = context->descriptor ? context->descriptor->slots[DESC_DEFAULT_FORM_NAME].text : nullptr;
    if (name) lstrcpynW(dm->dmFormName, name, CCHFORMNAME);
    dm->dmFields &= ~DM_FORMNAME;
  }

  CheckPickOneDword(context, dm, ITEM_ICM_METHOD, &dm->dmICMMethod, DM_ICMMETHOD);
  CheckPickOneDword(context, dm, ITEM_ICM_INTENT, &dm->dmICMIntent, DM_ICMINTENT);
  // The zero leaves DM_MEDIATYPE as it was, unlike the three calls around it.
  CheckPickOneDword(context, dm, ITEM_MEDIA_TYPE, &dm->dmMediaType, 0);
  CheckPickOneDword(context, dm, ITEM_DITHER_TYPE, &dm->dmDitherType, DM_DITHERTYPE);
}

// The machine's built-in forms are numbered as the papers: form n is paper n.
void DevmodeFormNameFromPaper(DriverContext *context, BYTE *devmode) {
  if (!context || !devmode || !context->printer) return;
  DEVMODEW *dm = Dm(devmode);
  // An existing name is only replaced, never created. The paper id is used as an index below, so
  // an id under 1 would point before the array.
  if (!dm->dmFormName[0] || dm->dmPaperSize < 1) return;
  // One call into a buffer that holds the usual list; a longer list is asked again at its size.
  constexpr DWORD kFormsGuessBytes = 16384;
  DWORD size = kFormsGuessBytes, needed = 0, returned = 0;
  BYTE *buffer = (BYTE *)MemAllocZeroed(size);
  if (!buffer) return;
  BOOL ok = EnumFormsW(context->printer, 1, buffer, size, &needed, &returned);
  // The second attempt runs only for a short buffer whose needed size really grew; any other
  // failure falls through with ok FALSE and leaves the name unchanged.
  if (!ok && GetLastError() == ERROR_INSUFFICIENT_BUFFER && needed > size) {
    MemFree(buffer);
    size = needed;
    buffer = (BYTE *)MemAllocZeroed(size);
    if (!buffer) return;
    ok = EnumFormsW(context->printer, 1, buffer, size, &needed, &returned);
  }
  // The id is checked against the number of forms returned before it is used as an index. Paper 9,
  // which is A4, reads element 8.
  if (ok && (DWORD)dm->dmPaperSize <= returned) {
    const FORM_INFO_1W &form = ((const FORM_INFO_1W *)buffer)[dm->dmPaperSize - 1];
    // Only a built-in form follows the paper numbering. A user's own form at that position has no
    // such link, so the present name is kept.
    if ((form.Flags & FORM_BUILTIN) && form.pName && form.pName[0]) {
      memset(dm->dmFormName, 0, sizeof dm->dmFormName);
      // pName points into the enumeration buffer, so the copy must be made before the buffer is
      // freed.
      lstrcpynW(dm->dmFormName, form.pName, CCHFORMNAME);
    }
  }
  MemFree(buffer);
}

// Any type other than PUBLIC_FIELDS_CHECK does nothing.
void DevmodeInitPublicFields(DriverContext *context, DWORD type) {
  if (type == PUBLIC_FIELDS_CHECK) DevmodeCheckPublicFields(context);
}

// Merges the incoming fields named by its dmFields into the devmode: values are copied raw, then
// each is checked and corrected, and its bit is settled. Orientation comes before paper because
// the paper merge turns sizes by it, and print quality before the vertical resolution that mirrors
// it. DevmodeMergeApplyToItems relies on the bits left here.
void DevmodeMergePublicFields(BYTE *devmode, const BYTE *incoming, DriverContext *context) {
  if (!devmode || !incoming || !context) return;
  DEVMODEW *c = Dm(devmode);
  const DEVMODEW *d = Dm(incoming);
  DWORD f = d->dmFields;

  for (const RawCopy &r : kRawCopies)
    if (f & r.bit) memcpy(devmode + r.offset, incoming + r.offset, r.size);

  if (f & DM_DEFAULTSOURCE) {
    // The raw step has already stored the incoming value, so a valid one needs nothing more and an
    // invalid one is overwritten by the reset.
    if (!DevmodeIsValidDefaultSource(d->dmDefaultSource, context))
      ResetField(context, ITEM_DEFAULT_SOURCE, &c->dmDefaultSource);
    c->dmFields |= DM_DEFAULTSOURCE;
  }
  if (f & DM_ORIENTATION) {
    if (!DevmodeIsValidOrientation(d->dmOrientation, context)) ResetField(context, ITEM_ORIENTATION, &c->dmOrientation);
    c->dmFields |= DM_ORIENTATION;
  }

  // The library variant may supply its own paper merge; a null entry selects the shared one.
  DevmodeMergePaperProc paperForm = DevmodeGetVariant()->mergePaperFields;
  (paperForm ? paperForm : DevmodeMergePaperFieldsShared)(c, d, f, context);

  if (f & DM_SCALE) {
    NumericRange range = {};
    // These limits hold when the model gives no numeric range for the scale.
    LONG low = 1, high = 1000;
    if (RangeOf(context, FieldNode(context, ITEM_SCALE), &range)) low = range.minimum, high = range.maximum;
    if (c->dmScale < low || c->dmScale > high) c->dmScale = (short)DevmodePublicDefault(context, ITEM_SCALE);
  }
  // The bit is cleared even when no scale came in: the merged number stays in the field but is not
  // announced as a choice.
  c->dmFields &= ~DM_SCALE;

  if (f & DM_COPIES) {
    NumericRange range = {};
    // Without a model range the limits are 1 to 999, so 0 or 1000 copies become the default.
    LONG low = 1, high = 999;
    if (RangeOf(context, FieldNode(context, ITEM_COPIES), &range)) low = range.minimum, high = range.maximum;
    if (c->dmCopies < low || c->dmCopies > high) c->dmCopies = (short)DevmodePublicDefault(context, ITEM_COPIES);
    c->dmFields |= DM_COPIES;
  }

  // The media bit is not set here. The later apply step acts on the media type only when the bit
  // is on in both devmodes, so it must already be on in the current one.
  if ((f & DM_MEDIATYPE) && !DevmodeIsValidMediaType((LONG)c->dmMediaType, context))
    c->dmMediaType = (DWORD)DevmodePublicDefault(context, ITEM_MEDIA_TYPE);

  if (f & DM_PRINTQUALITY) DevmodeMergePrintQuality(devmode, incoming, context);

  // Done even when no quality came in, and it replaces any vertical resolution taken by the raw
  // step. An incoming 600 by 1200 ends as 600 by 600 when 600 is accepted.
  c->dmYResolution = c->dmPrintQuality;
  c->dmFields |= DM_YRESOLUTION;

  if (f & DM_DUPLEX) {
    if (!DevmodeIsValidDuplex(c->dmDuplex, context)) c->dmDuplex = (short)DevmodePublicDefault(context, ITEM_DUPLEX);
    c->dmFields |= DM_DUPLEX;
  }
  if (f & DM_COLOR) {
    if (!DevmodeIsValidColor(c->dmColor, context)) c->dmColor = (short)DevmodePublicDefault(context, ITEM_COLOR);
    c->dmFields |= DM_COLOR;
  }
  if (f & DM_TTOPTION) {
    // Only a valid choice sets this bit, whereas duplex and colour above set theirs for the
    // default too.
    if (DevmodeIsValidTTOption(c->dmTTOption, context)) c->dmFields |= DM_TTOPTION;
    else c->dmTTOption = (short)DevmodePublicDefault(context, ITEM_TT_OPTION);
  }

  // This discards the raw copy as well, so a model that cannot sort ends with collate 0 and its
  // bit off.
  c->dmFields &= ~DM_COLLATE;
  c->dmCollate = 0;
  if (SortIsSelectable(context)) {
    c->dmFields |= DM_COLLATE;
    // Exactly 1 counts as collated; any other incoming number becomes 0. Without an incoming
    // value, item 61 supplies the state.
    if (f & DM_COLLATE) c->dmCollate = d->dmCollate == 1 ? 1 : 0;
    else c->dmCollate = Value(context, ITEM_SELECT_SORT) ? 1 : 0;
  }

  struct Checked {
    DWORD bit;
    WORD item;
    DWORD *field;
    BOOL (*valid)(LONG, DriverContext *);
  } checked[] = {{DM_ICMMETHOD, ITEM_ICM_METHOD, &c->dmICMMethod, DevmodeIsValidICMMethod},
                 {DM_ICMINTENT, ITEM_ICM_INTENT, &c->dmICMIntent, DevmodeIsValidICMIntent},
                 {DM_DITHERTYPE, ITEM_DITHER_TYPE, &c->dmDitherType, DevmodeIsValidDitherType}};
  // The values are the raw copies already in the merged devmode. A refused one gets its default
  // and its bit is not changed.
  for (const Checked &k : checked) {
    if (!(f & k.bit)) continue;
    if (k.valid((LONG)*k.field, context)) c->dmFields |= k.bit;
    else *k.field = (DWORD)DevmodePublicDefault(context, k.item);
  }
}

// Chooses a single source for the paper, in the order explicit sides, paper id, orientation alone,
// form name. `f` is a local copy of the incoming bits, and the first two tests rewrite it to steer
// that choice. This form never turns the sides it takes over for landscape.
void DevmodeMergePaperFieldsShared(DEVMODEW *c, const DEVMODEW *d, DWORD f, DriverContext *context) {
  if (!c || !d || !context) return;
  // A user-defined size is given by its length and width; a free size too long for the public
  // fields by its paper id.
  if (d->dmPaperSize == PAPER_USER_DEFINED) f = (f | DM_PAPER_BOTH) & ~DM_PAPERSIZE;
  // Applied after the user-defined rule, so it wins: for paper 256 with item 85 at 1 the size is
  // taken by its id, not by its sides.
  if (Value(context, ITEM_SHORT_OVER) == 1) f = (f | DM_PAPERSIZE) & ~DM_PAPER_BOTH;

  // This is wider than the test above. A value other than 0 and 1 does not redirect explicit
  // sides, but it still stops MergePaperId from filling in sides.
  BOOL overLong = Value(context, ITEM_SHORT_OVER) != 0;
  // When both an id and sides come in, this form follows the id. A side below 1 also fails here
  // and leaves the choice to the branches below.
  if ((f & DM_PAPER_BOTH) == DM_PAPER_BOTH && d->dmPaperLength >= 1 && d->dmPaperWidth >= 1 &&
      !(f & DM_PAPERSIZE)) {
    c->dmPaperSize = d->dmPaperSize;
    c->dmPaperLength = d->dmPaperLength;
    c->dmPaperWidth = d->dmPaperWidth;
    c->dmFields |= DM_PAPER_BOTH;
    // DM_PAPERSIZE being off marks the size as the devmode's own, which the orientation branch and
    // the apply step look for. A non-zero item 471 keeps the id announced as well.
    SetBit(c, DM_PAPERSIZE, Value(context, ITEM_HIDDEN2_FUNC24) != 0);
    // Features are told before the free-size items are written, so a side they change through the
    // record reaches items 340 and 341 too.
    NotifyDevmode record = {c};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_PUBLIC_FIELDS, &record);
    SetFreeSizeItems(context, c);
  } else if (f & DM_PAPERSIZE) {
    MergePaperId(c, d, context, overLong, FALSE);
  } else if (f & DM_ORIENTATION) {
    // With only the orientation changed, an explicit size and a free size keep their sides. A
    // model paper is looked up again, because its sides depend on the orientation now in effect.
    BOOL explicitSize = (c->dmFields & DM_PAPER_BOTH) == DM_PAPER_BOTH && !(c->dmFields & DM_PAPERSIZE);
    LONG width = 0, length = 0;
    if (!explicitSize && (c->dmFields & DM_PAPERSIZE) && !PaperIsFreeSizeTableId(c->dmPaperSize, context) &&
        devmode_seam::ModelPageSize(context, &width, &length, 0)) {
      c->dmPaperLength = (short)length;
      c->dmPaperWidth = (short)width;
    }
  } else if (f & DM_FORMNAME) {
    MergeFormName(c, d);
  }
}
// Makes the same choice of paper source as the shared form, but also takes explicit sides that
// come with a custom-size id, and exchanges explicit and free sizes for landscape. An orientation
// change alone also goes through the exchange here.
void DevmodeMergePaperFieldsRendering(DEVMODEW *c, const DEVMODEW *d, DWORD f, DriverContext *context) {
  if (!c || !d || !context) return;
  if (d->dmPaperSize == PAPER_USER_DEFINED) f = (f | DM_PAPER_BOTH) & ~DM_PAPERSIZE;
  if (Value(context, ITEM_SHORT_OVER) == 1) f = (f | DM_PAPERSIZE) & ~DM_PAPER_BOTH;

  BOOL overLong = Value(context, ITEM_SHORT_OVER) != 0;
  // An explicit size: both sides given, and no paper id or the id of a custom size.
  if ((f & DM_PAPER_BOTH) == DM_PAPER_BOTH && d->dmPaperLength >= 1 && d->dmPaperWidth >= 1 &&
      (!(f & DM_PAPERSIZE) || PaperIsCustomSizeId(d->dmPaperSize))) {
    // Any id that is not a custom size is replaced by 256, so the stored id always agrees with an
    // explicit size.
    c->dmPaperSize = PaperIsCustomSizeId(d->dmPaperSize) ? d->dmPaperSize : (short)PAPER_USER_DEFINED;
    c->dmPaperLength = d->dmPaperLength;
    c->dmPaperWidth = d->dmPaperWidth;
    c->dmFields |= DM_PAPER_BOTH;
    SetBit(c, DM_PAPERSIZE, Value(context, ITEM_HIDDEN2_FUNC24) != 0);
    // The exchange comes before the notification and the items, so both see the turned sides. An
    // incoming length of 2970 and width of 2100 in landscape become length 2100 and width 2970,
    // and items 341 and 340 follow.
    SwapIfLandscape(c);
    NotifyDevmode record = {c};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_PUBLIC_FIELDS, &record);
    SetFreeSizeItems(context, c);
  } else if (f & DM_PAPERSIZE) {
    MergePaperId(c, d, context, overLong, TRUE);
  } else if (f & DM_ORIENTATION) {
    // This accepts the same combinations as the explicit branch above, so a custom-size id still
    // counts as explicit when DM_PAPERSIZE is on.
    BOOL explicitSize = (c->dmFields & DM_PAPER_BOTH) == DM_PAPER_BOTH && c->dmPaperLength >= 1 &&
                        c->dmPaperWidth >= 1 && (!(c->dmFields & DM_PAPERSIZE) || PaperIsCustomSizeId(c->dmPaperSize));
    LONG width = 0, length = 0;
    if (explicitSize) {
      SwapIfLandscape(c);
      SetFreeSizeItems(context, c);
    } else if (c->dmFields & DM_PAPERSIZE) {
      if (PaperIsFreeSizeTableId(c->dmPaperSize, context)) {
        SwapIfLandscape(c);
      } else if (devmode_seam::ModelPageSize(context, &width, &length, 0)) {
        c->dmPaperLength = (short)length;
        c->dmPaperWidth = (short)width;
      }
    }
  } else if (f & DM_FORMNAME) {
    MergeFormName(c, d);
  }
}

// Settles the quality in stages, each starting from what the last one left: choose a number from
// the request, check it against the resolution items, let a quality macro override it on a
// prompted document sheet, then apply the resolution fallback. The stages write through the
// context, so the devmode has to be the context's own.
void DevmodeMergePrintQuality(BYTE *devmode, const BYTE *incoming, DriverContext *context) {
  if (!devmode || !incoming || !context) return;
  DEVMODEW *c = Dm(devmode);
  LONG q = Dm(incoming)->dmPrintQuality;
  ItemRow *row38 = ItemFindById(context, ITEM_DST_RESOLUTION_W);
  // A symbolic quality such as draft or high carries no resolution, so the model's default stands
  // in for it.
  if (DevmodeIsDmresQuality(q)) {
    ResetField(context, ITEM_PRINT_QUALITY, &c->dmPrintQuality);
  } else if (DevmodeIsValidPrintQuality(q, context)) {
    c->dmPrintQuality = (short)q;
  } else if (row38) {
    // The replacement starts as the requested number, so a request that no feature answers goes on
    // unchanged to the checks below.
    NotifyMergePrintQuality record = {c, row38, q, q};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_PRINT_QUALITY, &record);
    DevmodeSetPrintQuality(context, (SHORT)record.replacement);
  } else {
    c->dmPrintQuality = (short)DevmodePublicDefault(context, ITEM_PRINT_QUALITY);
  }

  // The resolution item validates the quality: the code item 152 when item 38 is a number.
  LONG dpi = c->dmPrintQuality;
  // With a numeric item 38 the resolution is checked through the codes of item 152, since several
  // codes can share one horizontal resolution. Otherwise the number itself is checked against item
  // 38.
  if (TypeOf(ModelGetEffectiveNode(ITEM_DST_RESOLUTION_W, context)) == UI_NUMERIC) {
    ItemRow *row152 = ItemFindById(context, ITEM_RESOLUTION_BOTH);
    DWORD code = (DWORD)Value(context, ITEM_RESOLUTION_BOTH);
    const ResolutionEntry *current = ResolutionFindEntry(code);
    // If no code passes the search, the plain resolution remains the candidate and is what the
    // check below receives.
    DWORD candidate = (DWORD)dpi;
    // A user macro whose current code already has this horizontal resolution keeps that code.
    // Searching again could settle on another code with the same horizontal resolution.
    if (!(Value(context, ITEM_USE_USER_MACRO) == 1 && current && current->xDpi == dpi)) {
      const UiNode *node = ModelGetEffectiveNode(ITEM_RESOLUTION_BOTH, context);
      // Walks the codes sharing this resolution until 0 ends the list, and takes the first the
      // item accepts. A hidden value is good enough, because the code need not be offered to the
      // user.
      for (WORD c2 = ResolutionFindFirstCode(dpi); c2; c2 = ResolutionFindNextCode(dpi, c2)) {
        DWORD result = row152 ? ItemValidateCandidate(row152, ITEM_RESOLUTION_BOTH, c2, context, node) : 0;
        if (result == CANDIDATE_OK || result == CANDIDATE_HIDDEN) {
          candidate = c2;
          break;
        }
      }
    } else {
      candidate = code;
    }
    // A refused code is shown to the features, which may name another. The answer is a code and
    // not a resolution, so it is looked up first, and an unknown code leaves the quality as it is.
    if (row152 && !ItemValidateCandidateBasic(row152, ITEM_RESOLUTION_BOTH, candidate, context)) {
      NotifyMergePrintQuality record = {c, row152, (LONG)candidate, (LONG)candidate};
      FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_PRINT_QUALITY, &record);
      if (const ResolutionEntry *entry = ResolutionFindEntry((DWORD)record.replacement))
        DevmodeSetPrintQuality(context, (SHORT)entry->xDpi);
    }
  } else if (row38 && !ItemValidateCandidateBasic(row38, ITEM_DST_RESOLUTION_W, (DWORD)dpi, context)) {
    NotifyMergePrintQuality record = {c, row38, dpi, dpi};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_MERGE_PRINT_QUALITY, &record);
    DevmodeSetPrintQuality(context, (SHORT)record.replacement);
  }

  // A quality setting chosen as the user macro brings its own resolution to a prompted sheet.
  DWORD flags = MergeFlags(context);
  DWORD macro = (DWORD)Value(context, ITEM_USER_PRINT_MACRO);
  // The macro counts only when a document sheet is being merged with a prompt; in other merges the
  // quality settled above stands.
  if (Value(context, ITEM_USE_USER_MACRO) == 1 && (flags & MERGE_DOCUMENT) && (flags & MERGE_PROMPT) &&
      IsQualitySetting(macro)) {
    DevmodeHistoryPush(context);
    // Loading the setting changes the current devmode, so it sits between a push and a pop and its
    // resolution is read in between. Macro 35 loads setting 3 and macro 160 loads setting 128.
    QualityLoadByIndex(context, (LONG)(macro - USER_MACRO_QUALITY_FIRST));
    SHORT resolution = DevmodeGetDstResolutionW(context);
    DevmodeHistoryPop(context, TRUE);
    if (resolution != c->dmPrintQuality) DevmodeSetPrintQuality(context, resolution);
  }

  // Values from a settings file are not replaced by the fallback. A fallback of 0 means there is
  // none for this quality.
  if (!(flags & MERGE_SETTINGS_FILE)) {
    LONG fallback = devmode_seam::ResolutionFallback(context, c->dmPrintQuality);
    if (fallback) DevmodeSetPrintQuality(context, (SHORT)fallback);
  }
  c->dmFields |= DM_PRINTQUALITY;
}

// Carries the merged public fields into the private items, so it has to follow
// DevmodeMergePublicFields. Duplex and media come first, then stamps, macros and features, then
// the resolution, the source geometry and the output geometry, and the fallbacks at the end. Each
// later step reads items that the earlier ones may have changed.
void DevmodeMergeApplyToItems(BYTE *devmode, const BYTE *incoming, DriverContext *context) {
  if (!devmode || !incoming || !context) return;
  DEVMODEW *c = Dm(devmode);
  // A field is applied only when the sender gave it and the merge left its bit on.
  DWORD g = Dm(incoming)->dmFields & c->dmFields;

  if (g & DM_DUPLEX) {
    if (c->dmDuplex == DUPLEX_VERTICAL || c->dmDuplex == DUPLEX_HORIZONTAL) {
      // The binding side depends on the orientation: vertical duplex in landscape and horizontal
      // duplex in portrait belong together. DevmodeSyncDuplexField makes the reverse translation
      // and must stay in step with this.
      BOOL longEdge = (c->dmDuplex == DUPLEX_VERTICAL && IsLandscape(c)) ||
                      (c->dmDuplex == DUPLEX_HORIZONTAL && !IsLandscape(c));
      if (Value(context, ITEM_SELECT_DUPLEX)) {
        INT type = (INT)Value(context, ITEM_DUPLEX_TYPE);
        // A type already on the right side is kept. One from the other side is exchanged for its
        // counterpart, 17 or 20 by its group and 1 otherwise, so the kind of duplex survives the
        // change of edge.
        if (longEdge && !ValueGroupContains(VALUE_GROUP_DUPLEX_LANDSCAPE_EDGE, type)) {
          type = ValueGroupContains(VALUE_GROUP_DUPLEX_TO_17, type)   ? 17
                 : ValueGroupContains(VALUE_GROUP_DUPLEX_TO_20, type) ? 20
                                                                       : 1;
        } else if (!longEdge && !ValueGroupContains(VALUE_GROUP_DUPLEX_OTHER, type)) {
          type = ValueGroupContains(VALUE_GROUP_DUPLEX_TO_19, type)   ? 19
                 : ValueGroupContains(VALUE_GROUP_DUPLEX_TO_22, type) ? 22
                                                                       : 3;
        }
        ItemSetValueById(context, ITEM_DUPLEX_TYPE, (ULONGLONG)type);
      } else {
        // Duplex was off, so there is no earlier type to carry over and the plain type 1 or 3 is
        // taken.
        ItemSetValueById(context, ITEM_SELECT_DUPLEX, 1);
        ItemSetValueById(context, ITEM_DUPLEX_TYPE, longEdge ? 1 : 3);
      }
    } else if (!Value(context, ITEM_CUSTOM_FUNC0)) {
      ItemSetValueById(context, ITEM_SELECT_DUPLEX, 0);
    }
  }
  // Only the low 16 bits are stored, so 0x10005 would become 5.
  if (g & DM_MEDIATYPE) ItemSetValueById(context, ITEM_MEDIA, c->dmMediaType & 0xffff);

  StampReloadCurrent(context);
  UserMacroApplyQuality(context);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_PUBLIC_APPLIED, nullptr);
  FeatureNotifyAfterMerge(context);
  FeatureDispatchCommand(context, FEATURE_COMMAND_AFTER_MERGE);

  // The geometry below is measured in dots at the current resolution, so the pair must agree
  // before it is computed. For a settings file this step is skipped.
  if (!(MergeFlags(context) & MERGE_SETTINGS_FILE)) devmode_seam::SyncResolutionFromQuality(devmode, context);

  BOOL explicitOwn = (c->dmFields & DM_PAPER_BOTH) == DM_PAPER_BOTH && !(c->dmFields & DM_PAPERSIZE);
  // Explicit sides are used unless both devmodes also announce a paper id, in which case the id
  // decides.
  if ((g & DM_PAPER_BOTH) == DM_PAPER_BOTH && c->dmPaperLength > 0 && c->dmPaperWidth > 0 &&
      !((Dm(incoming)->dmFields & DM_PAPERSIZE) && (c->dmFields & DM_PAPERSIZE))) {
    devmode_seam::SourceFromDevmodeSize(devmode, context);
  } else if (g & DM_PAPERSIZE) {
    devmode_seam::ApplySourceSize(c->dmPaperSize, ITEM_PAPER_SIZE, context, devmode);
  } else if (g & DM_ORIENTATION) {
    // An orientation change alone recomputes the geometry from whichever source the devmode uses,
    // its own sides or its id. If no paper or orientation bit came through, the source geometry
    // stays as it is.
    if (explicitOwn) devmode_seam::SourceFromDevmodeSize(devmode, context);
    else if (c->dmFields & DM_PAPERSIZE) devmode_seam::ApplySourceSize(c->dmPaperSize, ITEM_PAPER_SIZE, context, devmode);
  }
  // Runs for every merge and after the source step, because an output paper can take its geometry
  // from the source.
  devmode_seam::ApplyOutputSize((SHORT)Value(context, ITEM_OUT_PAPER), ITEM_OUT_PAPER, context, devmode);

  SetCallerEnvironment(context);
  WCHAR other[64] = {};
  ItemRow *otherRow = ItemFindById(context, ITEM_OTHER);
  // The default is written only when the item exists, its text could be read and that text is
  // empty, so a text already present is kept.
  if (otherRow && ItemGetText(context, otherRow, other) && !other[0]) DevmodeSetDefaultOtherText(context);

  ItemSetValueById(context, ITEM_UI_START, 0);
  // The fallbacks come last so that they work on the final items and geometry.
  ItemApplyFallbacks(devmode, context, FALLBACK_AFTER_MERGE);
}

// Here the resolution flows from item 38 out to the public fields, the opposite direction to a
// merge. It has to be first because both geometries are computed in dots from it, and the source
// comes before the output that may copy it.
void DevmodeSyncGeometryAndEnv(BYTE *devmode, DriverContext *context, DWORD mode) {
  if (!devmode || !context) return;
  devmode_seam::SyncResolutionFromDst(devmode, context);
  devmode_seam::ApplySourceSize(Dm(devmode)->dmPaperSize, ITEM_PAPER_SIZE, context, devmode);
  devmode_seam::ApplyOutputSize((SHORT)Value(context, ITEM_OUT_PAPER), ITEM_OUT_PAPER, context, devmode);
  SetCallerEnvironment(context);
  // In these three modes the text is set without looking at what it holds, unlike the merge, which
  // fills in only an empty one.
  if (mode == SYNC_DEFAULTS || mode == SYNC_PRINTER_SHEET_SAVE || mode == SYNC_DOCUMENT_SHEET_SAVE)
    DevmodeSetDefaultOtherText(context);
  ItemSetValueById(context, ITEM_UI_START, 0);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_SYNC_GEOMETRY, nullptr);
  // Set after the notification, so 1 stands whatever a feature did to this item there.
  ItemSetValueById(context, ITEM_EMF_SPOOL, 1);
}

// Derives the public duplex value from items 58 and 94, the reverse of the duplex step in
// DevmodeMergeApplyToItems. The result depends on dmOrientation, so the orientation must be
// settled first.
void DevmodeSyncDuplexField(BYTE *devmode, DriverContext *context) {
  if (!devmode || !context) return;
  DEVMODEW *dm = Dm(devmode);
  if (!Value(context, ITEM_SELECT_DUPLEX)) {
    dm->dmDuplex = DUPLEX_SIMPLEX;
    return;
  }
  // While item 1462 is on, duplex can be on in the items and simplex in the public field; that
  // state is left alone and not rewritten from the type.
  if (Value(context, ITEM_CUSTOM_FUNC0) && dm->dmDuplex != DUPLEX_VERTICAL && dm->dmDuplex != DUPLEX_HORIZONTAL)
    return;
  INT type = (INT)Value(context, ITEM_DUPLEX_TYPE);
  if (type == 0) dm->dmDuplex = DUPLEX_SIMPLEX;
  else if (ValueGroupContains(VALUE_GROUP_DUPLEX_LANDSCAPE_EDGE, type))
    dm->dmDuplex = IsLandscape(dm) ? DUPLEX_VERTICAL : DUPLEX_HORIZONTAL;
  else dm->dmDuplex = IsLandscape(dm) ? DUPLEX_HORIZONTAL : DUPLEX_VERTICAL;
}

void DevmodeSyncMediaTypeField(BYTE *devmode, DriverContext *context) {
  if (!devmode || !context) return;
  // A media item of 0 names no media type (a model that lists none): the public field keeps the
  // value it was given rather than a media type that does not exist.
  const DWORD media = (DWORD)Value(context, ITEM_MEDIA);
  if (media) Dm(devmode)->dmMediaType = media;
}

// The geometry step goes first because its notification can change the duplex and media items that
// the two later steps read.
void DevmodeSyncFromItems(BYTE *devmode, DriverContext *context, DWORD mode) {
  DevmodeSyncGeometryAndEnv(devmode, context, mode);
  DevmodeSyncDuplexField(devmode, context);
  DevmodeSyncMediaTypeField(devmode, context);
}

// Decides from the text of the path alone, without opening anything: it must start with a drive,
// contain no stepping parts and lie below the machine or the user data directory. Both user macro
// routines ask this before loading a setting.
BOOL UserMacroPathIsAllowed(DriverContext *context, LPCWSTR path) {
  if (!context || !path) return FALSE;
  DWORD length = lstrlenW(path);
  // The length is tested first so that the three characters read after it exist. Relative and
  // network paths do not have this shape and are refused.
  BOOL driveQualified = length >= 3 && path[1] == W(':') && path[2] == W('\\') &&
                        ((path[0] >= W('A') && path[0] <= W('Z')) || (path[0] >= W('a') && path[0] <= W('z')));
  if (!driveQualified || length >= MAX_PATH) return FALSE;
  // No part may step out of the directory it names.
  for (DWORD start = 3; start <= length;) {
    // Parts are read from just after the drive's backslash, and both slash forms end a part, so
    // mixed separators cannot hide one.
    DWORD end = start;
    while (end < length && path[end] != W('\\') && path[end] != W('/')) end++;
    DWORD part = end - start;
    // A doubled separator is refused, but an empty last part, as after a closing backslash,
    // passes.
    if (part == 0 && end < length) return FALSE;
    // This is needed because the directory test below compares only the beginning of the text:
    // C:\Data\..\x begins with C:\Data but lies outside it. A name such as ..x has three
    // characters and passes.
    if ((part == 1 && path[start] == W('.')) || (part == 2 && path[start] == W('.') && path[start + 1] == W('.')))
      return FALSE;
    start = end + 1;
  }
  WCHAR dir[MAX_PATH];
  for (int which = 0; which < 2; which++) {
    DWORD n = which == 0 ? PathGetMachineDataDir(dir, MAX_PATH, context) : PathGetUserDataDir(dir, MAX_PATH, context);
    while (n > 0 && dir[n - 1] == W('\\')) n--;
    // The character after the directory must be a backslash. With the directory C:\Data, n is 7
    // and C:\Database\x has a b there, so it does not count as being inside.
    if (n == 0 || n >= length || path[n] != W('\\')) continue;
    WCHAR prefix[MAX_PATH];
    // The count includes the terminator, so n + 1 copies exactly n characters. The comparison that
    // follows ignores case.
    lstrcpynW(prefix, path, (int)n + 1);
    dir[n] = 0;
    if (lstrcmpiW(prefix, dir) == 0) return TRUE;
  }
  return FALSE;
}

void UserMacroApplyQuality(DriverContext *context) {
  DevmodeUserMacroProc form = DevmodeGetVariant()->applyUserMacro;
  (form ? form : QualityApplyUserMacroShared)(context);
}

// Loads the quality setting chosen as the user macro from the path stored in the user's settings
// file. The key carries the setting index: macro 35 reads QualityList3 and macro 160 reads
// QualityList128.
void QualityApplyUserMacroShared(DriverContext *context) {
  if (!context) return;
  DWORD macro = (DWORD)Value(context, ITEM_USER_PRINT_MACRO);
  if (Value(context, ITEM_USE_USER_MACRO) != 1 || !IsQualitySetting(macro)) return;
  // A library variant can leave out setting 128; macros 32 to 39 still work there.
  if ((DevmodeGetVariant()->leavesOut & DEVMODE_MACRO_QUALITY_LOW_ONLY) && macro == USER_MACRO_QUALITY_HIGH) return;
  WCHAR key[32];
  wsprintfW(key, W("QualityList%u"), macro - USER_MACRO_QUALITY_FIRST);
  WCHAR section[MAX_PATH], file[MAX_PATH], path[MAX_PATH] = {};
  lstrcpynW(section, IniGetPrinterSection(context), MAX_PATH);
  lstrcpynW(file, PathGetUserSettingsFile(context), MAX_PATH);
  IniGetString(section, key, W(""), path, MAX_PATH, file);
  if (UserMacroPathIsAllowed(context, path)) SetFileLoad(context->printer, context, path, 0x1010);
  if (MergeFlags(context) & MERGE_LOAD_QUALITY_NAME) QualityLoadNameByKey(context, key);
}

// Differs from the shared form in keeping the path on the heap, in honouring macro 160 for every
// variant and in not loading the setting's name. If the buffer cannot be allocated, the devmode
// stays as it is.
void QualityApplyUserMacroRendering(DriverContext *context) {
  if (!context) return;
  DWORD macro = (DWORD)Value(context, ITEM_USER_PRINT_MACRO);
  if (Value(context, ITEM_USE_USER_MACRO) != 1 || !IsQualitySetting(macro)) return;
  LPWSTR path = (LPWSTR)MemAllocZeroed(MAX_PATH * sizeof(WCHAR));
  if (!path) return;
  WCHAR key[32];
  wsprintfW(key, W("QualityList%u"), macro - USER_MACRO_QUALITY_FIRST);
  WCHAR section[MAX_PATH], file[MAX_PATH];
  lstrcpynW(section, IniGetPrinterSection(context), MAX_PATH);
  lstrcpynW(file, PathGetUserSettingsFile(context), MAX_PATH);
  IniGetString(section, key, W(""), path, MAX_PATH, file);
  path[MAX_PATH - 1] = 0;
  if (UserMacroPathIsAllowed(context, path)) SetFileLoad(context->printer, context, path, 0x1010);
  MemFree(path);
}

// -1 means no watermark is selected; otherwise the stored id is returned as it is.
LONG StampGetActiveIndex(DriverContext *context) {
  if (!context || !Value(context, ITEM_SELECT_WATERMARK)) return -1;
  return (LONG)Value(context, ITEM_WATERMARK_ID);
}

LONG UserMacroGetIndex(DriverContext *context) {
  if (!context || Value(context, ITEM_USE_USER_MACRO) != 1) return -1;
  return (LONG)ItemGetUiValueById(context, ITEM_USER_PRINT_MACRO, nullptr) - USER_MACRO_UI_BASE;
}

void FeatureNotifyReload(DriverContext *context) { FeatureDispatchNotify(context, FEATURE_NOTIFY_RELOAD, nullptr); }
void FeatureNotifyAfterMerge(DriverContext *context) {
  FeatureDispatchNotify(context, FEATURE_NOTIFY_AFTER_MERGE, nullptr);
}

// An item without an effective node has no actions to run and is passed over.
void RuleRunActionsForItem(DriverContext *context, WORD id) {
  const UiNode *node = ModelGetEffectiveNode(id, context);
  if (node) RuleRunActions(node, context);
}

void DevmodeApplyFallbacks(const BYTE *devmode, DriverContext *context, DWORD mode) {
  ItemApplyFallbacks(devmode, context, mode);
}

// The first call passes no buffer and only counts. Two or more values are a choice in themselves;
// a single one is fetched and counts unless it is 0, so a list of just 0 gives FALSE and a list of
// just 3 gives TRUE.
BOOL SortHasAvailableValues(DriverContext *context) {
  LONG count = 0;
  LONG result = ItemListAvailableValues(context, ITEM_SORT_TYPE, 0, nullptr, &count);
  if (result < 0 || count <= 0) return FALSE;
  if (count > 1) return TRUE;
  LONG value = 0;
  return ItemListAvailableValues(context, ITEM_SORT_TYPE, 1, &value, &count) == 0 && count == 1 && value != 0;
}

// A model whose sort choice is its on/off item alone (no sorter types to offer) still lets the
// user collate: the sort is selectable when the sort types offer a choice or the model has a
// choice node for item 61.
BOOL SortIsSelectable(DriverContext *context) {
  if (SortHasAvailableValues(context)) return TRUE;
  const WORD type = TypeOf(FieldNode(context, ITEM_SELECT_SORT));
  return type == UI_BOOLEAN || type == UI_PICK_ONE;
}

// Works from the merged value, so it must follow DevmodeMergePublicFields, which clears the
// collate bit when the model cannot sort.
void DevmodeApplyCollateToSort(const BYTE *devmode, const BYTE *incoming, DriverContext *context) {
  if (!devmode || !incoming || !context) return;
  if (Dm(incoming)->dmFields & Dm(devmode)->dmFields & DM_COLLATE)
    ItemSetValueById(context, ITEM_SELECT_SORT, Dm(devmode)->dmCollate == 1 ? 1 : 0);
}

// The opposite direction to DevmodeApplyCollateToSort: item 61 decides the public field. Without a
// selectable sort the field is 0 and its bit goes off, whatever item 61 holds.
void DevmodeSettleCollate(DriverContext *context, BYTE *devmode) {
  if (!context || !devmode) return;
  DEVMODEW *dm = reinterpret_cast<DEVMODEW *>(devmode);
  BOOL selectable = SortIsSelectable(context);
  dm->dmCollate = selectable && Value(context, ITEM_SELECT_SORT) ? 1 : 0;
  SetBit(dm, DM_COLLATE, selectable);
}
