// The capability getters of the identifiers added from API version 6 on: 60-127, 257-282 and
// the extra identifier. Three patterns recur: the adjustment mode held at 0 while a list is
// read, a devmode snapshot around items set for a trial, and a history level around stored
// quality settings loaded for their values.
#include <climits>
#include <cstring>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/environment.h"
#include "core/items/devmode_history.h"
#include "core/items/item_predicates.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/items/strconv.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_shared.h"
#include "exclude/api/caps_getters.h"
#include "exclude/api/caps_lists.h"
#include "exclude/api/devmode_snapshot.h"
#include "exclude/api/node_queries.h"
#include "rules/item_validate.h"
#include "storage/presets.h"
#include "storage/quality_lists.h"

namespace {

// Its value 1 is replaced by 0 through HeldAdjustMode while the colour mode and matching lists are
// read.
constexpr WORD kItemAdjustMode = 128;        // zdmAdjustMode
constexpr WORD kItemDuplexOn = 58;           // zdmFuncSelectDuplex
constexpr WORD kItemUserPrintMacro = 179;    // zdmUserPrintMacro
constexpr WORD kItemEdgeCorner = 537;        // zdmFunc2SelectEdgeCorner
constexpr DWORD kPosterKind = 9;             // zdmNUPPOSTKind: poster
constexpr DWORD kLockLevel = 2;
constexpr DWORD kOffered = API_OFFER_ENABLED;
// Used for controls of a page, which must be shown as well as enabled; the item tests default to
// kOffered.
constexpr DWORD kOfferedShown = API_OFFER_ENABLED | API_OFFER_SHOWN;
// Pages and controls.
constexpr WORD kPageStampChar = 1022;        // ZVX_IDD_DIALOG_STAMP_CHAR
constexpr WORD kPageStampImage = 1023;       // ZVX_IDD_DIALOG_STAMP_IMAGE
constexpr SHORT kSymbolStampChar2Plane = 911;   // ZVX_IDC_STAMP_CHAR_CHOICE_2PLANEPRINT
constexpr SHORT kSymbolStampImage2Plane = 944;  // ZVX_IDC_STAMP_IMAGE_CHOICE_2PLANEPRINT
constexpr WORD kPageAdvanced = 4019;         // ZVX_IDD_ADVANCED
constexpr SHORT kSymbolAdvanced = 329;
constexpr WORD kPagePrintQuality = 1006;     // ZVX_IDD_PRINTQUALITY
constexpr WORD kPageUserOthers = 1029;       // ZVX_IDD_DIALOG_USER_OTHERS
// Items whose offer makes id 98.
constexpr WORD kCoverMediaItems[] = {404, 405, 406, 407, 409};
// Installed folding options of id 126.
constexpr WORD kFoldingOptions[] = {10295, 10296, 10297};
// The API's own quality setting and the macro value that stands for it.
constexpr LONG kQualityApiSlot = 128;
// Equals kMacroFirstSetting + kQualityApiSlot. Stored settings 0 to 127 take the macro values 32
// to 159, and 160 is the next one.
constexpr DWORD kMacroApiSlot = 160;
constexpr DWORD kMacroFirstSetting = 32;
// Bytes of wdmUserSetName.
constexpr DWORD kUserSetNameBytes = 33;
// The colour-profile entries of id 281 follow the modes as 200 + n.
constexpr LONG kProfileValueBase = 200;
// Counts the terminator, so at most 63 characters of a profile name are kept.
constexpr DWORD kProfileNameChars = 64;
// Characters of a preset name read from the user settings file.
constexpr DWORD kPresetNameChars = 260;
constexpr DWORD kApiSwitch1 = 2;
constexpr LONG kColorModeApiEntry = 255;
constexpr DWORD kOsKindOld = 1;

// Gives a row of zeros instead of null, so the handlers can read item and param without a check.
// The row is static because a reference to it is returned.
const CapsGetterRow &RowOf(DWORD id) {
  static constexpr CapsGetterRow kNone = {0, nullptr, 0, 0};
  const CapsGetterRow *row = CapsFindGetterRow(id);
  return row ? *row : kNone;
}

bool Offered(DriverContext *context, WORD item, DWORD flags = kOffered) {
  return ApiIsItemOffered(context, item, 0, flags) != FALSE;
}

// The enabled choices of an item appended to `out`; false when it has none.
bool AppendEnabled(DriverContext *context, WORD item, std::vector<LONG> &out) {
  // Two passes: the first asks for the number only, the second fills. The second may report
  // another number than the first, so the smaller of the two decides how many entries are taken.
  LONG count = ApiListEnabledChoices(context, nullptr, item);
  if (count <= 0) return false;
  std::vector<LONG> values((size_t)count);
  LONG got = ApiListEnabledChoices(context, values.data(), item);
  if (got <= 0) return false;
  out.insert(out.end(), values.begin(), values.begin() + (got < count ? got : count));
  return true;
}

// The available values of an item appended to `out`.
void AppendAvailable(DriverContext *context, DWORD id, WORD item, std::vector<LONG> &out) {
  // Lifts the fill bound for both passes so that the whole list reaches the vector. The caller's
  // bound is applied later by Answer, once for the combined list.
  CapsFillLimit unbounded(CAPS_FILL_UNBOUNDED);
  LONG count = CapsListAvailableValues(context, id, nullptr, item);
  if (count <= 0) return;
  std::vector<DWORD> values((size_t)count);
  LONG got = CapsListAvailableValues(context, id, values.data(), item);
  for (LONG i = 0; i < got && i < count; i++) out.push_back((LONG)values[i]);
}

// A list answer: its size without a buffer; with one the entries within the fill bound and
// their number.
LONG Answer(void *buffer, const std::vector<LONG> &values) {
  // With five values and a capacity of three, a call without a buffer answers 5, and one with a
  // buffer writes three DWORDs and answers 3.
  if (!buffer) return (LONG)values.size();
  LONG n = (LONG)values.size() < CapsFillCapacity() ? (LONG)values.size() : CapsFillCapacity();
  for (LONG i = 0; i < n; i++) ((DWORD *)buffer)[i] = (DWORD)values[(size_t)i];
  return n;
}

// Holds zdmAdjustMode at 0 while it lives when it was 1, and sets it back to 1.
class HeldAdjustMode {
 public:
  // Declare it before the list is read. The destructor then runs on every way out of the handler,
  // early returns included, and after the answer has been computed.
  explicit HeldAdjustMode(DriverContext *context)
      : context_(context), held_(ItemGetValueById(context, kItemAdjustMode, nullptr) == 1) {
    if (held_) ItemSetValueById(context_, kItemAdjustMode, 0);
  }
  ~HeldAdjustMode() {
    if (held_) ItemSetValueById(context_, kItemAdjustMode, 1);
  }

 private:
  DriverContext *context_;
  // Remembers whether the mode was 1 at the start. With another value neither the constructor nor
  // the destructor touches the item.
  bool held_;
};

// The Numeric range of an item's effective node; false without one.
bool NumericRangeOf(DriverContext *context, WORD item, NumericRange *range) {
  // Without a model the node stays null and the read is not attempted. Callers use the range only
  // after a true answer, since it is not initialised beforehand.
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = model ? ModelGetEffectiveNode(item, context) : nullptr;
  return node && ModelReadNumericRange(model, node, range);
}

// The leading 0 of the duplex lists, left out under the administrator's duplex lock.
bool DuplexLeadsWithZero(DriverContext *context) {
  // Both conditions are needed to drop the 0: the build must support the lock level and the
  // administrator's lock must be on. The lock is not asked about when the level is unsupported.
  return !(BuildLevelIsSupported(context, kLockLevel) && AdminLockIsDuplexLocked(context));
}

// The condition of the authentication answer 2: the advanced page exists, its symbol is not
// disabled and the secure mode is offered.
bool AuthSecureOffered(DriverContext *context, WORD secureItem) {
  if (!PageFindById(context, kPageAdvanced)) return false;
  // An answer of -1 is accepted like 0; any other value counts as disabled and ends the test
  // before the item is asked about.
  LONG disabled = ApiIsSymbolDisabled(kSymbolAdvanced, 0, context);
  return (disabled == 0 || disabled == -1) && Offered(context, secureItem);
}

// The control of a page that carries the symbol, offered and shown.
bool ChoiceOffered(DriverContext *context, WORD pageId, SHORT symbol) {
  // A missing page leaves the control null, so the answer is false without a search for the
  // symbol.
  PageRecord *page = PageFindById(context, pageId);
  ControlRecord *control = page ? CtlFindBySymbol(context, page, symbol) : nullptr;
  return control && ApiIsControlOffered(context, pageId, control->controlId, kOfferedShown);
}

// Stored quality settings counted by the user's list, cut to those the macro values can name.
LONG QualityCount(DriverContext *context) {
  // A negative count becomes 0 and one above 128 becomes 128. With 200 stored settings the indexes
  // 0 to 127 remain, which fit below the entry 160.
  LONG n = QualityGetCount(context);
  return n < 0 ? 0 : n > kQualityApiSlot ? kQualityApiSlot : n;
}

// The entries of id 271: 160 and, when zdmUserPrintMacro is available, its value under each
// stored quality setting.
std::vector<LONG> UserQualityEntries(DriverContext *context) {
  std::vector<LONG> entries{(LONG)kMacroApiSlot};
  // Returns before the history level is opened, so push and pop stay paired. The list then holds
  // just the entry 160.
  if (!ApiIsItemAvailable(context, kItemUserPrintMacro)) return entries;
  LONG n = QualityCount(context);
  // Each load replaces current settings, and the macro item is read after it to get the value
  // belonging to that stored setting. The history level encloses the whole loop, so the loads do
  // not outlast it.
  DevmodeHistoryPush(context);
  for (LONG i = 0; i < n; i++) {
    QualityLoadByIndex(context, i);
    entries.push_back((LONG)ItemGetValueById(context, kItemUserPrintMacro, nullptr));
  }
  DevmodeHistoryPop(context, TRUE);
  return entries;
}

// Converts into a slot of `slotBytes`, cut at a character boundary to slotBytes - 1 bytes when
// the whole text does not fit.
void ConvertCut(LPCWSTR text, BYTE *slot, DWORD slotBytes) {
  // The whole text is tried first. On failure the conversion is repeated with one byte less and
  // the last byte becomes the terminator: a 32-byte slot gets text in bytes 0 to 30 and a zero in
  // byte 31. slotBytes must be at least 1.
  if (CapsConvertName(text, slot, slotBytes)) return;
  StrWideToAnsi((LPSTR)slot, text, (INT)slotBytes - 1);
  slot[slotBytes - 1] = 0;
}

}  // namespace

LONG CapsGetColorModes(DriverContext *context, DWORD id, void *buffer) {
  HeldAdjustMode held(context);
  std::vector<LONG> values;
  // Without an enabled choice the answer is 0 even if the API switch is set; the extra entry 255
  // is added only behind real choices.
  if (!AppendEnabled(context, RowOf(id).item, values)) return 0;
  if (ApiFuncFlagIsSet(context, kApiSwitch1)) values.push_back(kColorModeApiEntry);
  return Answer(buffer, values);
}

LONG CapsGetFinishingTypes(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  // Here param is a capability identifier, not an item. The call without a buffer yields a count,
  // and a count of 0 means no finishing types are listed.
  if (CapsGetAvailableValues(context, row.param, nullptr) == 0) return 0;
  std::vector<LONG> values;
  AppendEnabled(context, row.item, values);
  return Answer(buffer, values);
}

// The comparison is strict: with param 5, version 6 answers 1 and version 5 answers 0.
LONG CapsGetVersionAbove(DriverContext *, DWORD id, void *) { return ApiGetVersion() > RowOf(id).param ? 1 : 0; }

LONG CapsGetFoldingKinds(DriverContext *context, DWORD id, void *buffer) {
  // The entry 0 is present in either case, so the list has one entry when the item's value is 0
  // and four otherwise.
  std::vector<LONG> values{0};
  if (ItemGetValueById(context, RowOf(id).item, nullptr) != 0) values.insert(values.end(), {1, 2, 3});
  return Answer(buffer, values);
}

LONG CapsGetSeparationCycle(DriverContext *context, DWORD id, void *) {
  const CapsGetterRow &row = RowOf(id);
  if (!Offered(context, row.item)) return 0;
  NumericRange range;
  // The item of the row decides the offer, while the range comes from the second item in param. An
  // offered item without a range answers -1, which keeps it apart from 0 for not offered.
  return NumericRangeOf(context, (WORD)row.param, &range) ? range.maximum : -1;
}

LONG CapsGetTwoPlaneKinds(DriverContext *context, DWORD, void *buffer) {
  std::vector<LONG> values;
  // The two controls are tested independently, so the list can be empty, hold 1 or 2 alone, or
  // hold both in that order.
  if (ChoiceOffered(context, kPageStampChar, kSymbolStampChar2Plane)) values.push_back(1);
  if (ChoiceOffered(context, kPageStampImage, kSymbolStampImage2Plane)) values.push_back(2);
  return Answer(buffer, values);
}

LONG CapsGetAuthLevel(DriverContext *context, DWORD id, void *) {
  const CapsGetterRow &row = RowOf(id);
  if (!Offered(context, row.item)) return 0;
  return AuthSecureOffered(context, (WORD)row.param) ? 2 : 1;
}

LONG CapsGetTextLength(DriverContext *context, DWORD id, void *) {
  const CompiledModel *model = ModelOfContext(context);
  const UiNode *node = model ? ApiGetItemNode(RowOf(id).item, context) : nullptr;
  StringAttr attr;
  // The answer is 0 when the model, the node or its string attribute is absent.
  return node && ModelReadStringAttr(model, node, &attr) ? attr.maxLength : 0;
}

LONG CapsGetPresetNumbers(DriverContext *context, DWORD, void *buffer) {
  std::vector<LONG> values;
  // The numbers start at 1, but the keys that CapsGetPresetNames formats start at 0: preset number
  // 1 has its name under key index 0.
  for (LONG i = 1; i <= PresetGetCount(context); i++) values.push_back(i);
  return Answer(buffer, values);
}

LONG CapsGetPresetNames(DriverContext *context, DWORD id, void *buffer) {
  // Reuses the count of the number list so that names and numbers agree. The called handler
  // ignores the identifier.
  LONG n = CapsGetPresetNumbers(context, 85, nullptr);
  if (!buffer) return n;
  DWORD slotBytes = RowOf(id).param;
  LONG limit = n < CapsFillCapacity() ? n : CapsFillCapacity();
  LPCWSTR file = PathGetUserSettingsFile(context);
  LPCWSTR section = IniGetPrinterSection(context);
  std::vector<WCHAR> name(kPresetNameChars);
  LONG written = 0;
  for (; written < limit; written++) {
    WCHAR key[PRESET_KEY_CHARS];
    PresetFormatKey(key, written, PRESET_KEY_NAME);
    name[0] = 0;
    // Without a file or a section the name stays empty, as the buffer was cleared just before. The
    // slot is still written and counted, so later names keep their positions.
    if (file && section) GetPrivateProfileStringW(section, key, W(""), name.data(), kPresetNameChars, file);
    name[kPresetNameChars - 1] = 0;
    ConvertCut(name.data(), (BYTE *)buffer + (size_t)written * slotBytes, slotBytes);
  }
  return written;
}

LONG CapsGetValueWhenOffered(DriverContext *context, DWORD id, void *) {
  const CapsGetterRow &row = RowOf(id);
  if (!Offered(context, row.item)) return 0;
  // A param of 0 means the value is read from the same item whose offer was tested; otherwise it
  // comes from the item in param.
  return (LONG)ItemGetValueById(context, row.param ? (WORD)row.param : row.item, nullptr);
}

LONG CapsGetAuthModes(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  if (!Offered(context, row.item)) return 0;
  // Modes 0 and 1 come with the first item alone; mode 2 also needs the conditions of
  // AuthSecureOffered.
  std::vector<LONG> values{0, 1};
  if (AuthSecureOffered(context, (WORD)row.param)) values.push_back(2);
  return Answer(buffer, values);
}

LONG CapsGetLoadShares(DriverContext *context, DWORD, void *buffer) {
  LONG rows = 0;
  const LoadShareModeRow *table = ApiGetLoadShareTable(&rows);
  std::vector<LONG> values;
  // A null table ends the loop at once and gives an empty list. The mark is looked up by row
  // index, but the entry returned is the row's apiValue.
  for (LONG i = 0; table && i < rows; i++)
    if (ApiIsLoadShareMarked(context, i)) values.push_back((LONG)table[i].apiValue);
  return Answer(buffer, values);
}

LONG CapsGetCoverMedia(DriverContext *context, DWORD, void *) {
  // One offered item is enough, so the search stops at the first.
  for (WORD item : kCoverMediaItems)
    if (Offered(context, item)) return 1;
  return 0;
}

LONG CapsGetDuplexTypes(DriverContext *context, DWORD id, void *buffer) {
  if (!CapsGetDuplex(context, 25, nullptr)) return 0;
  const CapsGetterRow &row = RowOf(id);
  std::vector<LONG> values;
  if (DuplexLeadsWithZero(context)) values.push_back(0);
  // A nonzero param asks for the types under a trial setting; 0 asks for the choices enabled under
  // the present settings.
  if (row.param) {
    // The types available once duplex printing is on, tried on a copy of the settings.
    BYTE *copy = DevmodeSnapshotTake(context);
    if (!copy) return -1;
    ItemSetValueById(context, kItemDuplexOn, 1);
    // The values are collected in the vector before the settings are restored, because the list
    // has to be read while duplex is on.
    AppendAvailable(context, id, row.item, values);
    DevmodeSnapshotRestore(context, copy, TRUE);
  } else {
    AppendEnabled(context, row.item, values);
  }
  return Answer(buffer, values);
}

LONG CapsGetNupTypes(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  BYTE *copy = DevmodeSnapshotTake(context);
  if (!copy) return -1;
  std::vector<LONG> values;
  // Read under the present settings, before the poster kind is tried. The poster's choices are
  // appended behind these without merging the two lists.
  AppendAvailable(context, id, row.item, values);
  // The trial is made only when the poster kind can be set now; any answer but 1 leaves the list
  // as it stands.
  if (ItemCanSet((WORD)row.param, kPosterKind, context) == 1) {
    ItemSetValueById(context, (WORD)row.param, kPosterKind);
    AppendEnabled(context, row.item, values);
  }
  // The settings go back before the answer is written, and no return lies between taking the
  // snapshot and this call.
  DevmodeSnapshotRestore(context, copy, TRUE);
  return Answer(buffer, values);
}

LONG CapsGetNupKindTypes(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  BYTE *copy = DevmodeSnapshotTake(context);
  if (!copy) return -1;
  std::vector<LONG> values;
  if (!(BuildLevelIsSupported(context, kLockLevel) && AdminLockIsNupKindLocked(context))) values.push_back(0);
  std::vector<LONG> kinds;
  // The kinds are gathered in full before the loop, since the loop changes the very item they are
  // listed from.
  AppendEnabled(context, (WORD)row.param, kinds);
  for (LONG kind : kinds) {
    // The step through DWORD prevents sign extension: a kind of -1 is set as 0xFFFFFFFF, not as a
    // 64-bit value with all bits on.
    ItemSetValueById(context, (WORD)row.param, (ULONGLONG)(DWORD)kind);
    AppendEnabled(context, row.item, values);
  }
  DevmodeSnapshotRestore(context, copy, TRUE);
  return Answer(buffer, values);
}

LONG CapsGetColorValues(DriverContext *context, DWORD id, void *buffer) {
  if (!CapsGetColor(context, 8, nullptr)) return 0;
  // The buffer goes straight to the list function, so a null buffer and the fill bound are dealt
  // with there and not by Answer.
  return CapsListAvailableValues(context, id, (DWORD *)buffer, RowOf(id).item);
}

LONG CapsGetCornerPositions(DriverContext *context, DWORD id, void *buffer) {
  // The list depends on the edge and corner item being offered, not just on the item of the row.
  if (!Offered(context, kItemEdgeCorner)) return 0;
  std::vector<LONG> values;
  AppendEnabled(context, RowOf(id).item, values);
  return Answer(buffer, values);
}

LONG CapsGetMarginOverlap(DriverContext *context, DWORD id, void *) {
  if (!Offered(context, kItemEdgeCorner)) return 0;
  return Offered(context, RowOf(id).item) ? 1 : 0;
}

LONG CapsGetPaperExtentWide(DriverContext *context, DWORD id, void *buffer) {
  // Starts at zero because the result of the extent call is not examined. The answer 1 stands for
  // one entry, yet the buffer must have room for both LONGs, 8 bytes.
  LONG pair[2] = {0, 0};
  ApiGetPaperExtent(context, pair, RowOf(id).param);
  if (buffer) memcpy(buffer, pair, sizeof pair);
  return 1;
}

LONG CapsGetFoldingOptions(DriverContext *context, DWORD id, void *) {
  if (!Offered(context, RowOf(id).item)) return 0;
  // The row's item must be offered first; then one option with a nonzero value suffices.
  for (WORD item : kFoldingOptions)
    if (ItemGetValueById(context, item, nullptr) != 0) return 1;
  return 0;
}

LONG CapsGetItemValue(DriverContext *context, DWORD id, void *) {
  return (LONG)ItemGetValueById(context, RowOf(id).item, nullptr);
}

LONG CapsGetNumericLimit16(DriverContext *context, DWORD id, void *) {
  const CapsGetterRow &row = RowOf(id);
  NumericRange range;
  // 0xFFFF reports that there is no range. Otherwise param chooses the maximum (nonzero) or the
  // minimum (0), cut to its low 16 bits: 70000 would come out as 4464.
  if (!NumericRangeOf(context, row.item, &range)) return 0xFFFF;
  return (LONG)(WORD)(row.param ? range.maximum : range.minimum);
}

LONG CapsGetEnabledNames(DriverContext *context, DWORD id, void *buffer) {
  const CapsGetterRow &row = RowOf(id);
  // Here param carries the flags that tell the list function how to form the names.
  return CapsListEnabledNames(context, id, (BYTE *)buffer, row.item, CAPS_NAME_SLOT, row.param);
}

LONG CapsGetUserQualities(DriverContext *context, DWORD, void *buffer) {
  // The size is worked out without loading any setting and must equal the length of
  // UserQualityEntries: three stored settings give 4, the extra one being the entry 160.
  if (!buffer) return ApiIsItemAvailable(context, kItemUserPrintMacro) ? QualityCount(context) + 1 : 1;
  return Answer(buffer, UserQualityEntries(context));
}

LONG CapsGetUserQualityNames(DriverContext *context, DWORD id, void *buffer) {
  if (!buffer) return CapsGetUserQualities(context, 271, nullptr);
  std::vector<LONG> entries = UserQualityEntries(context);
  LONG n = (LONG)entries.size() < CapsFillCapacity() ? (LONG)entries.size() : CapsFillCapacity();
  ItemRow *row = ItemFindById(context, RowOf(id).item);
  bool failed = false;
  DevmodeHistoryPush(context);
  for (LONG i = 0; i < n; i++) {
    BYTE *slot = (BYTE *)buffer + (size_t)i * CAPS_NAME_SLOT;
    // Cleared first, so an entry skipped below leaves an empty name in its place and the following
    // names still line up with the entries of id 271.
    memset(slot, 0, CAPS_NAME_SLOT);
    DWORD e = (DWORD)entries[(size_t)i];
    if (e < kMacroFirstSetting) continue;
    // The macro value is turned back into a setting index: 35 loads setting 3, and 160 loads the
    // API's own slot 128.
    QualityLoadByIndex(context, e == kMacroApiSlot ? kQualityApiSlot : (LONG)(e - kMacroFirstSetting));
    WCHAR text[kUserSetNameBytes + 1] = {0};
    if (row) ItemGetText(context, row, text);
    text[kUserSetNameBytes] = 0;
    // The bound is the size of the set name, not of the slot. A failed conversion is only noted,
    // so the remaining slots are still filled before the answer becomes -1.
    if (!CapsConvertName(text, slot, kUserSetNameBytes)) failed = true;
  }
  DevmodeHistoryPop(context, TRUE);
  return failed ? -1 : n;
}

LONG CapsGetTonerSavePage(DriverContext *context, DWORD id, void *) {
  WORD item = RowOf(id).item;
  // The print quality page is asked first and wins when both pages have the item.
  if (ApiIsItemAvailableOnPage(context, item, kPagePrintQuality)) return 1;
  if (ApiIsItemAvailableOnPage(context, item, kPageUserOthers)) return 2;
  return 0;
}

LONG CapsGetTonerSaveValues(DriverContext *context, DWORD id, void *buffer) {
  LONG page = CapsGetTonerSavePage(context, 274, nullptr);
  if (page == 0) return 0;
  WORD item = RowOf(id).item;
  std::vector<LONG> values;
  // The item of this row may differ from the one that determined the page. If it is not available
  // there, the list consists of its current value alone.
  if (ApiIsItemAvailableOnPage(context, item, page == 1 ? kPagePrintQuality : kPageUserOthers)) {
    // An item that is available but has no enabled choice answers -1, unlike the 0 given when
    // neither page applies.
    if (!AppendEnabled(context, item, values)) return -1;
  } else {
    values.push_back((LONG)ItemGetValueById(context, item, nullptr));
  }
  return Answer(buffer, values);
}

LONG CapsGetColorMatching(DriverContext *context, DWORD id, void *) {
  BYTE kind = DevmodeGetEnvOSKind(context);
  // The kinds 0 and 1 answer 0 before the item's node is looked at.
  if (kind == 0 || kind == kOsKindOld) return 0;
  return ApiIsItemNodeUsable(context, 0, RowOf(id).item) ? 1 : 0;
}

LONG CapsGetIcmLists(DriverContext *context, DWORD id, void *buffer) {
  if (!CapsGetColorMatching(context, 276, nullptr)) return 0;
  const CapsGetterRow &row = RowOf(id);
  // A nonzero param selects the names of the choices, 0 their values. A negative result of the
  // name list is turned into 0.
  if (row.param) {
    LONG n = CapsListEnabledNames(context, id, (BYTE *)buffer, row.item, CAPS_NAME_SLOT, CAPS_NAMES_BY_VALUE_ID);
    return n < 0 ? 0 : n;
  }
  std::vector<LONG> values;
  AppendEnabled(context, row.item, values);
  return Answer(buffer, values);
}

LONG CapsGetMatchingModes(DriverContext *context, DWORD id, void *buffer) {
  HeldAdjustMode held(context);
  std::vector<LONG> values;
  if (!AppendEnabled(context, RowOf(id).item, values)) return 0;
  LONG profiles = ApiGetColorProfileCount(context);
  // Three profiles add 200, 201 and 202 behind the enabled modes; a count of 0 or less adds
  // nothing.
  for (LONG i = 0; i < profiles; i++) values.push_back(kProfileValueBase + i);
  return Answer(buffer, values);
}

LONG CapsGetMatchingNames(DriverContext *context, DWORD id, void *buffer) {
  // The same hold as in CapsGetMatchingModes, so that both lists are read with the adjustment mode
  // at the same value.
  HeldAdjustMode held(context);
  WORD item = RowOf(id).item;
  LONG names = CapsListEnabledNames(context, id, nullptr, item, CAPS_NAME_SLOT, CAPS_NAMES_BY_VALUE_ID);
  if (names < 0) names = 0;
  LONG profiles = ApiGetColorProfileCount(context);
  if (profiles < 0) profiles = 0;
  if (!buffer) return names + profiles;
  LONG limit = CapsFillCapacity();
  bool failed = false;
  LONG written = 0;
  if (names > 0) {
    // Restricts this fill to the item's own names. With five names, three profiles and a capacity
    // of 7, five slots are filled here and two are left for profiles.
    CapsFillLimit bound(names < limit ? names : limit);
    written = CapsListEnabledNames(context, id, (BYTE *)buffer, item, CAPS_NAME_SLOT, CAPS_NAMES_BY_VALUE_ID);
    if (written < 0) {
      failed = true;
      // A failure gives no usable count, so the expected one is taken. The profile names then
      // start at their proper slot, though the final answer is -1.
      written = names < limit ? names : limit;
    }
  }
  for (LONG i = 0; i < profiles && written < limit; i++, written++) {
    BYTE *slot = (BYTE *)buffer + (size_t)written * CAPS_NAME_SLOT;
    memset(slot, 0, CAPS_NAME_SLOT);
    WCHAR name[kProfileNameChars] = {0};
    // Skipping still advances both counters, so a profile without a name keeps an empty slot and
    // the names after it stay in place.
    if (!ApiGetColorProfileName(context, (DWORD)i, name, kProfileNameChars)) continue;
    name[kProfileNameChars - 1] = 0;
    if (!CapsConvertName(name, slot, CAPS_NAME_SLOT)) failed = true;
  }
  return failed ? -1 : written;
}
