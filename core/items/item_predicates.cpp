// Output paper, administrator locks, text input and small item rules.
#include "core/items/item_predicates.h"

#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/free_size_slots.h"
#include "rules/computed/model_lists.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/items/units.h"
#include "core/system/ini.h"

namespace {

constexpr WORD ITEM_PAPER_SIZE = 8;
constexpr WORD ITEM_OUT_PAPER_SIZE = 46;
constexpr WORD ITEM_FUNC_SELECT_SCALE = 55;
constexpr WORD ITEM_SCALE_TYPE = 87;
constexpr WORD ITEM_PRN_METHOD = 209;
constexpr WORD ITEM_FRONT_FUNC = 348;
constexpr WORD ITEM_EXT_OUTPUT_FIT = 383;
// Lengths come before widths in both pairs, 40/41 for the source and 47/48 for the destination;
// swapping one pair would make the fit scale divide a length by a width.
constexpr WORD ITEM_SRC_LENGTH = 40;
constexpr WORD ITEM_SRC_WIDTH = 41;
constexpr WORD ITEM_DST_LENGTH = 47;
constexpr WORD ITEM_DST_WIDTH = 48;
constexpr WORD ITEM_SCALE_H = 89;
constexpr WORD ITEM_SCALE_V = 90;
constexpr WORD ITEM_LANGUAGE_ID = 169;
constexpr WORD ITEM_LOCALE_ID = 172;
constexpr WORD ITEM_DRIVER_TYPE = 242;
constexpr WORD ITEM_HIDDEN_FUNC16 = 365;
constexpr WORD ITEM_DRIVER_ID = 684;

// The lock bits must stay one unbroken run of ids, since AdminLockIsAnyInfoBitSet walks from the
// first to the last. Ids 10427-10433 have no predicate here and count only in that walk.
constexpr WORD ITEM_LOCK_INFO = 10386;
constexpr WORD ITEM_LOCK_BIT_DEFAULT = 10418;
constexpr WORD ITEM_LOCK_BIT_TRAY = 10419;
constexpr WORD ITEM_LOCK_BIT_MEDIA = 10420;
constexpr WORD ITEM_LOCK_BIT_NUP_KIND = 10421;
constexpr WORD ITEM_LOCK_BIT_NUP_KIND_ALL = 10422;
constexpr WORD ITEM_LOCK_BIT_DUPLEX = 10423;
constexpr WORD ITEM_LOCK_BIT_PRINT_TYPE = 10424;
constexpr WORD ITEM_LOCK_BIT_RESOLUTION = 10425;
constexpr WORD ITEM_LOCK_BIT_COLOR = 10426;
constexpr WORD ITEM_LOCK_BIT_LAST = 10433;

// Reads the stored value; the geometry in BuiltInRunPaperFunc goes through the UI-value calls
// instead.
ULONGLONG Value(DriverContext *context, WORD id) { return ItemGetValueById(context, id, nullptr); }
BOOL IsSet(DriverContext *context, WORD id) { return Value(context, id) != 0; }

constexpr WORD kValueSubstitutionItems[] = {
    13,   123,  125,  127,  342,  346,  408,  918,  923,  997,  998,   999,   1003,  1005,  1006,  1007,  1008,
    1009, 1120, 1124, 1128, 1132, 1136, 1140, 1144, 1148, 1152, 1156, 10276, 10277, 10278, 10279, 10280, 10288,
};

}  // namespace

BOOL PaperUsesLetterSizes(DriverContext *context) {
  BOOL letter = IsSet(context, ITEM_DRIVER_TYPE) && IsSet(context, ITEM_LOCALE_ID);
  // Only the value 1 inverts: with driver type and locale both set the answer is TRUE, with 1 here
  // it becomes FALSE, and with 2 it stays TRUE.
  return Value(context, ITEM_HIDDEN_FUNC16) == 1 ? !letter : letter;
}

DWORD PaperGetDefaultOutputSize(DriverContext *context) {
  // The dispatch returns nothing, so the answer comes back through this record alone. Starting at
  // 0 makes an unanswered notification give Tabloid or A3.
  NotifyAnswer answer = {0};
  FeatureDispatchNotify(context, FEATURE_NOTIFY_DEFAULT_OUTPUT_SIZE, &answer);
  if (PaperUsesLetterSizes(context)) return answer.answer == 1 ? PAPER_LETTER : PAPER_TABLOID;
  return answer.answer == 1 ? PAPER_A4 : PAPER_A3;
}

BOOL PaperIsFitToDefaultOutput(DriverContext *context) {
  if (!(Value(context, ITEM_FRONT_FUNC) & 8) || !IsSet(context, ITEM_EXT_OUTPUT_FIT)) return FALSE;
  ULONGLONG out = Value(context, ITEM_OUT_PAPER_SIZE);
  // Unlike the automatic range used elsewhere, 1024 itself is accepted here, because
  // PaperGetOutputSize asks this question for the document's own size.
  if (out < OUT_PAPER_DOCUMENT || out > OUT_PAPER_AUTO_LAST) return FALSE;
  ULONGLONG method = Value(context, ITEM_PRN_METHOD);
  if (method == 5 || method == 7) return FALSE;
  // The scale type matters only while scaling is selected: select 1 with type 1 refuses the fit,
  // select 1 with type 2 or select 0 goes on.
  if (IsSet(context, ITEM_FUNC_SELECT_SCALE) && Value(context, ITEM_SCALE_TYPE) != 2) return FALSE;
  LONG paper = (LONG)Value(context, ITEM_PAPER_SIZE);
  // Paper that already has the default size needs no fitting. This comparison raises the
  // notification, so it comes after the plain item checks.
  if ((LONG)PaperGetDefaultOutputSize(context) == paper) return FALSE;
  return PaperIsInClassList(context, paper);
}

DWORD PaperGetOutputSize(DriverContext *context) {
  DWORD out = (DWORD)Value(context, ITEM_OUT_PAPER_SIZE);
  // With paper A3 (8) and default A4 (9), 1024 gives 9 when fitted and 8 when not. The fitted case
  // raises the notification twice, once in the test and once for the result.
  if (out == OUT_PAPER_DOCUMENT)
    return PaperIsFitToDefaultOutput(context) ? PaperGetDefaultOutputSize(context)
                                              : (DWORD)Value(context, ITEM_PAPER_SIZE);
  if (out > OUT_PAPER_DOCUMENT && out <= OUT_PAPER_AUTO_LAST) return PaperGetDefaultOutputSize(context);
  return out;
}

void BuiltInRunPaperFunc(DriverContext *context, WORD function) {
  if (!context) return;
  if (function == 3 || function == 4) {
    // The free size the paper (3) or the output paper (4) names, 384-393, into items 915-919.
    const SHORT paper = (SHORT)Value(context, function == 3 ? ITEM_PAPER_SIZE : ITEM_OUT_PAPER_SIZE);
    // The index counts from 0: id 384 loads index 0 and 393 loads index 9. Any other paper loads
    // nothing.
    if (PaperIsFreeSizeId(paper)) FreeSizeLoadByIndex(context, paper - PAPER_FREE_SIZE_FIRST);
    return;
  }
  if (function != 1) return;
  // The source and output geometry are taken as they stand in the devmode: the geometry
  // application comes with the paper geometry.
  DWORD out = (DWORD)Value(context, ITEM_OUT_PAPER_SIZE);
  BOOL autoSize = out > OUT_PAPER_DOCUMENT && out <= OUT_PAPER_AUTO_LAST;
  ULONGLONG select = Value(context, ITEM_FUNC_SELECT_SCALE), type = Value(context, ITEM_SCALE_TYPE);
  // A negative value means that no scale was found.
  LONG scale = -1;
  // An automatic output size is scaled whatever the scale selection says.
  if (autoSize || (select == 1 && type == 2)) {
    LONG srcWidth = (LONG)ItemGetUiValueById(context, ITEM_SRC_WIDTH, nullptr);
    LONG srcLength = (LONG)ItemGetUiValueById(context, ITEM_SRC_LENGTH, nullptr);
    // A source without geometry gives no scale: the scales stay as they are.
    if (srcWidth && srcLength) {
      LONG h = MathMulDivSigned((LONG)ItemGetUiValueById(context, ITEM_DST_WIDTH, nullptr), 100, srcWidth);
      LONG v = MathMulDivSigned((LONG)ItemGetUiValueById(context, ITEM_DST_LENGTH, nullptr), 100, srcLength);
      // The smaller percentage lets both dimensions fit, and using it for both axes keeps the
      // proportions. A 200 x 300 source on a 100 x 240 destination gives 50 and 80, so 50 is
      // taken.
      scale = h < v ? h : v;
    }
  } else if (out == OUT_PAPER_DOCUMENT && (select == 0 || type == 2)) {
    scale = 100;
  }
  // Both scale items are left untouched here; a computed 0 is still written.
  if (scale < 0) return;
  ItemSetUiValueById(context, ITEM_SCALE_H, (ULONGLONG)scale);
  ItemSetUiValueById(context, ITEM_SCALE_V, (ULONGLONG)scale);
}

DWORD AdminLockIsInfoOn(DriverContext *context) { return (DWORD)Value(context, ITEM_LOCK_INFO); }
// Each lock predicate reads its own item alone. None consults the lock-info item, so a lock can be
// TRUE while AdminLockIsInfoOn returns 0.
BOOL AdminLockIsDefaultLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_DEFAULT); }
BOOL AdminLockIsTrayLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_TRAY); }
BOOL AdminLockIsMediaLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_MEDIA); }
BOOL AdminLockIsNupKindLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_NUP_KIND); }
BOOL AdminLockIsNupKindAllLocked(DriverContext *context) {
  return IsSet(context, ITEM_LOCK_BIT_NUP_KIND_ALL);
}
BOOL AdminLockIsDuplexLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_DUPLEX); }
BOOL AdminLockIsPrintTypeLocked(DriverContext *context) {
  return IsSet(context, ITEM_LOCK_BIT_PRINT_TYPE);
}
BOOL AdminLockIsResolutionLocked(DriverContext *context) {
  return IsSet(context, ITEM_LOCK_BIT_RESOLUTION);
}
BOOL AdminLockIsColorLocked(DriverContext *context) { return IsSet(context, ITEM_LOCK_BIT_COLOR); }

BOOL AdminLockIsAnyInfoBitSet(DriverContext *context) {
  for (WORD id = ITEM_LOCK_BIT_DEFAULT; id <= ITEM_LOCK_BIT_LAST; id++)
    if (IsSet(context, id)) return TRUE;
  return FALSE;
}

BOOL StrIsAllowedInputChar(WCHAR character, DWORD fieldType) {
  BOOL eightBit = BuildFlagIsSet(BUILD_OPTION_8BIT_INPUT);
  // The bound is exclusive: with 7 bits the last accepted code is 126, with 8 bits it is 255,
  // which also lets 127 through.
  DWORD bound = eightBit ? 256 : 127;
  DWORD c = character;
  if (fieldType == INPUT_FIELD_NAME) {
    if (c == '"' || (c == ':' && !eightBit)) return FALSE;
    return (c >= 0x20 && c < bound) || c == 8;
  }
  if (fieldType == INPUT_FIELD_TEXT) return (c < 0x20 || c >= bound) ? c == 8 : TRUE;
  // An unknown field type refuses every character, backspace included.
  return FALSE;
}

BOOL LangUsesDecimalComma(DriverContext *context) {
  ULONGLONG language = Value(context, ITEM_LANGUAGE_ID);
  return language >= 2 && language <= 15;
}

DWORD ItemLoadDriverId(DriverContext *context) {
  DWORD id = 0;
  LPCWSTR file = PathGetFactorySettingsFile(context);
  // Testing the first character before the second keeps an empty path from being read past its
  // terminator. A path such as \\server\share has no colon in second place and leaves the id 0.
  if (file && file[0] && file[1] == W(':')) {
    LPCWSTR section = PrnGetDriverName(context);
    if (section) id = IniGetInt(section, W("DriverID"), 0, file);
  }
  // The item is written even when nothing was read, so an earlier id does not survive a failed
  // load.
  ItemSetValueById(context, ITEM_DRIVER_ID, id);
  return id;
}

BOOL ItemHasValueSubstitution(WORD itemId) {
  for (WORD id : kValueSubstitutionItems)
    if (id == itemId) return TRUE;
  return FALSE;
}

const ItemValueOverride *ItemGetValueOverrideTable(void) {
  // Static storage keeps the returned pointer valid after the call. Readers stop at the zero row,
  // so any new row must go before it.
  static constexpr ItemValueOverride kOverrides[] = {
      {0, 0, 0},
  };
  return kOverrides;
}
