// settings show: the settings an application of the acting user gets from a printer (the user's
// stored default, else the printer's, merged by the driver through DocumentPropertiesW), each
// value beside the name of its option, those that differ from the driver's defaults marked, then
// the printer's own settings from its printer data; or that devmode's raw bytes.
// settings options: each item's values as the driver offers them now, the current one marked.
// settings set: public fields or private items merged by the printer's driver (through
// DocumentPropertiesW, as applications do) and stored as the user's or the printer's default;
// nothing is stored when the driver does not take every asked value.
// settings export / import: the whole settings of the acting user written to a settings file
// (in the section of the driver, so any printer of the driver can load it), and such a file
// loaded and stored as the user's default; import prints the settings-file status word.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/sync.h"
#include "rules/available_values.h"
#include "rules/rule_eval.h"
#include "storage/settings_file.h"
#include "storage/settings_text.h"
#include "tools/zeptsim/zeptsim.h"
#include "ui64/ui/resources.h"

namespace zeptsim {

namespace {

constexpr WORD kLastPublicItem = 34;
constexpr WORD kLastExchangedItem = 722;  // the items of the 1236 bytes a devmode carries
constexpr DWORD kRawBytesPerLine = 16;
constexpr int kNameChars = 256;  // an option's name as the language library gives it

// The public fields a caller may set, each with the dmFields bit that tells the driver to take
// it; the header fields (name, versions, sizes, dmFields) are not settings.
struct PublicField {
  const char16_t *name;
  DWORD bit;
};
constexpr PublicField kPublicFields[] = {
    {u"dmOrientation", DM_ORIENTATION}, {u"dmPaperSize", DM_PAPERSIZE},     {u"dmPaperLength", DM_PAPERLENGTH},
    {u"dmPaperWidth", DM_PAPERWIDTH},   {u"dmScale", DM_SCALE},             {u"dmCopies", DM_COPIES},
    {u"dmDefaultSource", DM_DEFAULTSOURCE}, {u"dmPrintQuality", DM_PRINTQUALITY}, {u"dmColor", DM_COLOR},
    {u"dmDuplex", DM_DUPLEX},           {u"dmYResolution", DM_YRESOLUTION}, {u"dmTTOption", DM_TTOPTION},
    {u"dmCollate", DM_COLLATE},         {u"dmFormName", DM_FORMNAME},       {u"dmNup", DM_NUP},
    {u"dmICMMethod", DM_ICMMETHOD},     {u"dmICMIntent", DM_ICMINTENT},     {u"dmMediaType", DM_MEDIATYPE},
    {u"dmDitherType", DM_DITHERTYPE},
};

// The driver takes the paper from a devmode by rank: an explicit size (length and width without
// a paper size) before a paper size. A stored paper size would outvote an asked explicit size,
// so it is not sent along with one.
constexpr DWORD kPaperSizeBits = DM_PAPERLENGTH | DM_PAPERWIDTH;

// The merge sets duplex and its binding (zdmFuncSelectDuplex 58, zdmDuplexType 94) from the
// dmDuplex the request carries. Asked for one of them (and not for dmDuplex), the request's
// dmDuplex is made from the items, as the sheets do when they hand their settings back, so that
// the field taken from the current settings does not undo the item.
constexpr WORD kDuplexItems[] = {58, 94};

// Items that hold passwords, keys and user codes (the driver's one list): the driver never hands
// them out in a devmode, so a default never keeps them, and the tool never prints them.
bool IsSecret(WORD id) { return JobInfoIsSecretItem(id); }

// What the tool says was asked for an item: a secret is not repeated.
std::string AskedText(WORD id, const std::string &value) { return IsSecret(id) ? "a secret" : value; }

bool IsText(DWORD kind) {
  return kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXT8_TABLE ||
         kind == ITEM_KIND_TEXTW_TABLE;
}

bool IsNumber(const ItemRow *row) {
  DWORD kind = ItemTypeGetKind(row->type);
  return ItemTypeIsBit(row->type) || (kind >= ITEM_KIND_I8 && kind <= ITEM_KIND_U32);
}

bool IsSigned(const ItemRow *row) {
  DWORD kind = ItemTypeGetKind(row->type);
  return !ItemTypeIsBit(row->type) && (kind == ITEM_KIND_I8 || kind == ITEM_KIND_I16 || kind == ITEM_KIND_I32);
}

// The paper size and form name items.
constexpr WORD kItemPaperSize = 8;
constexpr WORD kItemFormName = 20;

// Case-insensitive comparison for ASCII letters; other characters compare exactly.
bool SameName(const std::u16string &a, const std::u16string &b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++) {
    char16_t x = a[i] < 0x80 ? (char16_t)tolower(a[i]) : a[i];
    char16_t y = b[i] < 0x80 ? (char16_t)tolower(b[i]) : b[i];
    if (x != y) return false;
  }
  return true;
}

// A number item's value as the signed or unsigned number it holds.
LONGLONG NumberOf(const ItemRow *row, ULONGLONG raw) {
  return IsSigned(row) ? (LONGLONG)(LONG)(DWORD)raw : (LONGLONG)(DWORD)raw;
}

// The name the driver shows for `value` of the item: the language library's text of the value's
// model value id; empty when the item maps no value id to it or the library has no text.
std::string OptionName(DriverContext *context, const ItemRow *row, ULONGLONG value) {
  if (!ItemHasUiValue(context, row, value)) return std::string();
  WORD valueId = (WORD)ItemMapStoredToUi(context, row, value);
  WCHAR text[kNameChars] = {0};
  ResLoadString(context, ItemValueStringId(valueId), text, kNameChars, TRUE);
  text[kNameChars - 1] = 0;
  return Narrow(text);
}

// The value of an item in the context's devmode as text: numbers in decimal with the name of
// their option where there is one, texts quoted, other fields in hex.
std::string ValueText(DriverContext *context, ItemRow *row) {
  DWORD size = ItemTypeGetSize(row->type);
  if (IsText(ItemTypeGetKind(row->type))) {
    std::u16string text(size + 1, u'\0');
    if (!ItemGetText(context, row, text.data())) return "\"\"";
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return "\"" + Narrow(text) + "\"";
  }
  ULONGLONG value = ItemGetValue(context, row);
  if (IsNumber(row)) {
    std::string name = OptionName(context, row, value);
    return std::to_string(NumberOf(row, value)) + (name.empty() ? "" : " " + name);
  }
  return value ? HexBytes((const BYTE *)(ULONG_PTR)value, size) : std::string();
}

// Opens the printer `name` with `access`; false with the command's failure in `code`.
bool OpenSettingsPrinter(const std::string &name, ACCESS_MASK access, HANDLE &printer, int &code) {
  std::u16string wide = Widen(name);
  PRINTER_DEFAULTSW defaults = {nullptr, nullptr, access};
  if (OpenPrinterW((LPWSTR)wide.c_str(), &printer, &defaults)) return true;
  DWORD e = GetLastError();
  code = Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + name + "'" : "cannot open printer '" + name + "'");
  return false;
}

// Where the settings an application gets start from.
enum Origin { kFromUser, kFromPrinter, kFromDriver };

// A printer opened for the settings commands, with a driver context for the item table, the
// model and the names of values, and the devmode an application of the acting user gets.
struct Session {
  std::u16string wideName;
  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
  std::vector<BYTE> current;  // DEVMODE_TOTAL_SIZE bytes
  Origin origin = kFromDriver;

  ~Session() {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    if (printer) ClosePrinter(printer);
  }

  // Opens the printer and builds the context and the current settings; kOk or the failure.
  int Open(const std::string &name, ACCESS_MASK access) {
    wideName = Widen(name);
    int failed = 0;
    if (!OpenSettingsPrinter(name, access, printer, failed)) return failed;
    context = CtxCreate(printer, printer, 0, 0, 0, 0, nullptr);
    if (!context || !context->devmode)
      return Fail(kFailed, "cannot make a driver context for printer '" + name + "'");
    // The printer's own settings from its printer data, which the devmode does not carry.
    DevSettingsLoadByType(context, 2);
    // As printing does: the user's default, else the printer's, merged by the driver; without
    // either, the driver's own defaults.
    std::vector<BYTE> stored = StoredDefault(printer, 9);
    origin = kFromUser;
    if (stored.empty()) {
      stored = StoredDefault(printer, 2);
      origin = kFromPrinter;
    }
    if (stored.empty()) origin = kFromDriver;
    current.assign(DEVMODE_TOTAL_SIZE, 0);
    LONG answer = Merge(stored.empty() ? nullptr : stored.data(), current.data());
    if (answer != 1)
      return Fail(kFailed, "the printer's driver gave no settings (DocumentPropertiesW answered " +
                               std::to_string(answer) + ", " + WinError(GetLastError()) + ")");
    Load(current);
    return kOk;
  }

  // DocumentPropertiesW with `in` (or none) into `out` (DEVMODE_TOTAL_SIZE bytes).
  LONG Merge(BYTE *in, BYTE *out) {
    return DocumentPropertiesW(nullptr, printer, (LPWSTR)wideName.c_str(), (DEVMODEW *)out, (DEVMODEW *)in,
                               in ? DM_IN_BUFFER | DM_OUT_BUFFER : DM_OUT_BUFFER);
  }

  // Makes `devmode` the context's, so that the item routines read and write it.
  void Load(const std::vector<BYTE> &devmode) { memcpy(context->devmode, devmode.data(), DEVMODE_TOTAL_SIZE); }
  std::vector<BYTE> Take() const { return std::vector<BYTE>(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE); }

  // The driver's defaults: every item's model default, merged by the driver as the current
  // settings are, so that the values the merge derives (resolutions, geometry) compare alike.
  std::vector<BYTE> DriverDefaults() {
    std::vector<BYTE> keep = Take();
    DevmodeInitDefaults(context);
    std::vector<BYTE> defaults = Take(), merged(DEVMODE_TOTAL_SIZE, 0);
    Load(keep);
    if (Merge(defaults.data(), merged.data()) == 1) return merged;
    return defaults;
  }
};

// The devmode items of a range, in id order; unnamed internal items only with `all`.
std::vector<WORD> Items(DriverContext *context, WORD first, WORD last, bool all) {
  std::vector<WORD> ids;
  for (WORD id = first; id <= last; id++) {
    ItemRow *row = ItemFindById(context, id);
    if (!row || ItemTypeGetArea(row->type) != ITEM_AREA_DEVMODE) continue;
    if (!all && !ItemGetName(context, id)) continue;
    ids.push_back(id);
  }
  return ids;
}

// The printer-level items kept in printer data under a value name of their own, in table order.
std::vector<WORD> PrinterDataItems(DriverContext *context) {
  std::vector<WORD> ids;
  const ItemRowTable *table = context->itemTable;
  for (SHORT i = 0; i < (SHORT)table->count; i++) {
    const ItemRow &row = table->rows[i];
    if (ItemTypeGetArea(row.type) == ITEM_AREA_PRINTER && row.storeMode == ITEM_STORE_PRINTER_DATA && row.key &&
        ItemGetName(context, row.id))
      ids.push_back(row.id);
  }
  return ids;
}

std::string ItemLabel(DriverContext *context, WORD id) {
  LPCWSTR name = ItemGetName(context, id);
  return name ? Narrow(name) : std::to_string(id);
}

// The values an item offers now.
struct Offer {
  enum Kind { kNone, kList, kRange } kind = kNone;
  std::vector<LONGLONG> values;  // kList, in the driver's order
  LONGLONG minimum = 0, maximum = 0;  // kRange
};

// The values of a list node's options (their value-symbol values) that the model's constraints
// leave enabled under the context's settings, in model order.
bool NodeValues(DriverContext *context, const UiNode *node, std::vector<LONGLONG> &values) {
  const CompiledModel *model = ModelOfContext(context);
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  if (!model || kind == OPTION_KIND_NONE) return false;
  const UiOption *option = ModelOptionAt(model, node->payload, kind);
  for (LONG i = 0, n = ListCount(model, option); option && i < n; i++, option = ModelOptionAt(model, option->next, kind)) {
    const ValueSymbol *symbol = ValueSymbolFindByIndex(node->itemId, (WORD)option->valueId);
    if (!symbol || !symbol->flags) continue;
    if (RuleIsDisabled(node, (WORD)option->valueId, context)) continue;
    values.push_back((LONGLONG)symbol->value);
  }
  return true;
}

// The values of item `id` the driver offers under the context's settings: the options of its
// model node that the model's constraints leave enabled, a Numeric node's range, or a Boolean
// node's two values. Where the driver's table of available values has a list for the item, the
// values it lists are offered only while its routines find them available
// (ItemListAvailableValues: the printer's installed options, the administrator's locks); an
// item without a node offers just those. An item with neither offers no list.
Offer OfferedValues(DriverContext *context, WORD id) {
  Offer offer;
  const UiNode *node = ModelGetEffectiveNode(id, context);
  WORD type = node ? (WORD)(node->type & ~UI_LINK_BITS) : 0;
  bool listed = false;
  if (node && type == UI_NUMERIC) {
    NumericRange range;
    if (ModelReadNumericRange(ModelOfContext(context), node, &range)) {
      offer.kind = Offer::kRange;
      offer.minimum = range.minimum;
      offer.maximum = range.maximum;
      return offer;
    }
  } else if (node && type == UI_BOOLEAN) {
    offer.values = {0, 1};
    listed = true;
  } else if (node) {
    listed = NodeValues(context, node, offer.values);
  }
  const ExcOption *option = ExcOptionFindByItem(context, id, EXC_KIND_COMMAND);
  if (option && (option->flags & EXC_OPTION_VALUE_LIST) && option->values) {
    LONG count = 0;
    ItemListAvailableValues(context, id, 0, nullptr, &count);
    std::vector<LONG> available(count > 0 ? count : 1);
    if (ItemListAvailableValues(context, id, count, available.data(), &count) != AVAILABLE_VALUES_COPIED) count = 0;
    available.resize(count > 0 ? count : 0);
    auto has = [](const auto &list, DWORD v) {
      for (auto x : list)
        if ((DWORD)x == v) return true;
      return false;
    };
    if (!listed) {
      offer.values.assign(available.begin(), available.end());
      listed = true;
    } else {
      std::vector<DWORD> tableValues;
      for (size_t r = 0; r < option->values->count; r++) tableValues.push_back((DWORD)option->values->rows[r].value);
      std::vector<LONGLONG> kept;
      for (LONGLONG v : offer.values)
        if (!has(tableValues, (DWORD)v) || has(available, (DWORD)v)) kept.push_back(v);
      offer.values = kept;
    }
  }
  if (listed) offer.kind = Offer::kList;
  return offer;
}

bool Offers(const Offer &offer, LONGLONG value) {
  if (offer.kind == Offer::kRange) return value >= offer.minimum && value <= offer.maximum;
  if (offer.kind != Offer::kList) return true;
  for (LONGLONG v : offer.values)
    if ((DWORD)v == (DWORD)value) return true;
  return false;
}

// The item of a devmode setting named `name` (any case); 0 when there is none. Public fields
// must be settings (with their dmFields bit in `fieldBit`); private items are any named item of
// the private part.
WORD FindSetting(DriverContext *context, const std::string &name, DWORD &fieldBit) {
  std::u16string wide = Widen(name);
  fieldBit = 0;
  for (WORD id = 1; id <= kLastExchangedItem; id++) {
    ItemRow *row = ItemFindById(context, id);
    LPCWSTR itemName = ItemGetName(context, id);
    if (!row || !itemName || ItemTypeGetArea(row->type) != ITEM_AREA_DEVMODE || !SameName(itemName, wide)) continue;
    if (id > kLastPublicItem) return id;
    for (const PublicField &f : kPublicFields) {
      if (SameName(f.name, wide)) {
        fieldBit = f.bit;
        return id;
      }
    }
    return 0;
  }
  return 0;
}

// The value of item `row` named `text`: a decimal or 0x number, else the name of one of the
// values the item offers or could hold. False when neither.
bool ParseNumber(DriverContext *context, const ItemRow *row, const Offer &offer, const std::string &text,
                 LONGLONG &value) {
  errno = 0;
  char *end = nullptr;
  long long v = strtoll(text.c_str(), &end, 0);
  if (!text.empty() && !*end && !errno) {
    value = v;
    return true;
  }
  std::u16string wide = Widen(text);
  auto named = [&](LONGLONG candidate) { return SameName(Widen(OptionName(context, row, (ULONGLONG)candidate)), wide); };
  if (offer.kind == Offer::kList) {
    for (LONGLONG candidate : offer.values)
      if (named(candidate)) return value = candidate, true;
  }
  // A name of a value the driver does not offer now is still a name: the offer check says so.
  if (IsNumber(row)) {
    const UiNode *node = ModelGetNode((WORD)row->id, context);
    std::vector<LONGLONG> all;
    if (node && NodeValues(context, node, all))
      for (LONGLONG candidate : all)
        if (named(candidate)) return value = candidate, true;
  }
  return false;
}

// The names of the values an item offers, for a message: "A3, A4, ...".
std::string OfferText(DriverContext *context, const ItemRow *row, const Offer &offer) {
  if (offer.kind == Offer::kRange) return std::to_string(offer.minimum) + " to " + std::to_string(offer.maximum);
  std::string out;
  for (LONGLONG v : offer.values) {
    std::string name = OptionName(context, row, (ULONGLONG)v);
    out += (out.empty() ? "" : ", ") + (name.empty() ? std::to_string(v) : name);
  }
  return out.empty() ? "none" : out;
}

// One line of a listing: the item's name, '*' when its value differs from `before`, the value
// (secrets masked).
std::string ItemLine(DriverContext *context, WORD id, const std::string &before, std::string now) {
  const char *mark = now == before ? " " : "*";
  // Passwords, keys and user codes are never shown.
  if (IsSecret(id) && now != "\"\"" && !now.empty()) now = "(secret)";
  char line[512];
  snprintf(line, sizeof line, "  %-34s %s %s\n", ItemLabel(context, id).c_str(), mark, now.c_str());
  return line;
}

}  // namespace

std::string DevmodeByNames(DriverContext *context, const std::vector<uint8_t> &devmode,
                           const std::vector<uint8_t> &reference, Listing listing, size_t *omitted) {
  std::string out;
  if (omitted) *omitted = 0;
  if (devmode.size() < DEVMODE_TOTAL_SIZE || reference.size() < DEVMODE_TOTAL_SIZE) return out;
  std::vector<BYTE> keep(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
  auto list = [&](const char *title, WORD first, WORD last, bool every) {
    out += title;
    for (WORD id : Items(context, first, last, listing == Listing::kEvery)) {
      ItemRow *row = ItemFindById(context, id);
      memcpy(context->devmode, reference.data(), DEVMODE_TOTAL_SIZE);
      std::string before = ValueText(context, row);
      memcpy(context->devmode, devmode.data(), DEVMODE_TOTAL_SIZE);
      std::string now = ValueText(context, row);
      if (!every && now == before) {
        if (omitted) ++*omitted;
        continue;
      }
      out += ItemLine(context, id, before, now);
    }
  };
  list("Public fields:\n", 1, kLastPublicItem, listing != Listing::kChanged);
  list("Private fields:\n", kLastPublicItem + 1, kLastExchangedItem, listing == Listing::kEvery);
  memcpy(context->devmode, keep.data(), DEVMODE_TOTAL_SIZE);
  return out;
}

std::string PrinterItemsByNames(DriverContext *context, const std::vector<uint8_t> &areas,
                                const std::vector<uint8_t> &reference, bool every, size_t *omitted) {
  std::string out = "Printer settings:\n";
  if (omitted) *omitted = 0;
  const size_t areaBytes = DEVMODE_BUFFER_SIZE - DEVMODE_TOTAL_SIZE;
  if (areas.size() < areaBytes || reference.size() < areaBytes) return out;
  BYTE *at = context->devmode + DEVMODE_TOTAL_SIZE;
  std::vector<BYTE> keep(at, at + areaBytes);
  for (WORD id : PrinterDataItems(context)) {
    ItemRow *row = ItemFindById(context, id);
    memcpy(at, reference.data(), areaBytes);
    std::string before = ValueText(context, row);
    memcpy(at, areas.data(), areaBytes);
    std::string now = ValueText(context, row);
    if (!every && now == before) {
      if (omitted) ++*omitted;
      continue;
    }
    out += ItemLine(context, id, before, now);
  }
  memcpy(at, keep.data(), areaBytes);
  return out;
}

int CmdSettingsShow(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: settings show PRINTER [--raw] [--all]");
  if (!UseMachine(a)) return kNoMachine;
  Session s;
  if (int failed = s.Open(a.words[0], PRINTER_ACCESS_USE)) return failed;
  if (a.raw) {
    for (DWORD at = 0; at < DEVMODE_TOTAL_SIZE; at += kRawBytesPerLine) {
      DWORD n = DEVMODE_TOTAL_SIZE - at < kRawBytesPerLine ? DEVMODE_TOTAL_SIZE - at : kRawBytesPerLine;
      printf("%04x  %s\n", (unsigned)at, HexBytes(s.current.data() + at, n).c_str());
    }
    return kOk;
  }
  static const char *const kOrigins[] = {"your stored default", "the printer's stored default",
                                         "the driver's defaults (nothing stored)"};
  printf("Settings of printer %s as your applications get them: %s, merged by the driver\n", a.words[0].c_str(),
         kOrigins[s.origin]);
  printf("(* differs from the driver's default%s)\n",
         a.all ? "" : "; shown: every public field and the other items that differ");
  // The printer-level items as the context loaded them from printer data; the driver's
  // defaults below reset them.
  const std::vector<BYTE> loaded(s.context->devmode, s.context->devmode + DEVMODE_BUFFER_SIZE);
  std::vector<BYTE> defaults = s.DriverDefaults();
  const std::vector<BYTE> defaultsWhole(s.context->devmode, s.context->devmode + DEVMODE_BUFFER_SIZE);
  // By default a person's listing: every public field, of the rest what differs from the
  // driver's defaults.
  size_t equal = 0, equalPrinter = 0;
  fputs(DevmodeByNames(s.context, s.current, defaults, a.all ? Listing::kEvery : Listing::kDiffering, &equal).c_str(),
        stdout);
  // The printer's own settings: the items kept in printer data, the same for every user.
  fputs(PrinterItemsByNames(s.context, std::vector<BYTE>(loaded.begin() + DEVMODE_TOTAL_SIZE, loaded.end()),
                            std::vector<BYTE>(defaultsWhole.begin() + DEVMODE_TOTAL_SIZE, defaultsWhole.end()),
                            a.all, &equalPrinter)
            .c_str(),
        stdout);
  if (equal + equalPrinter)
    printf("(%zu more items as the driver's defaults: 'zeptsim settings show %s --all' lists every item)\n",
           equal + equalPrinter, a.words[0].c_str());
  return kOk;
}

int CmdSettingsOptions(const Args &a) {
  if (a.words.empty()) return Fail(kUsage, "usage: settings options PRINTER [ITEM...]");
  if (!UseMachine(a)) return kNoMachine;
  Session s;
  if (int failed = s.Open(a.words[0], PRINTER_ACCESS_USE)) return failed;
  std::vector<WORD> ids;
  if (a.words.size() > 1) {
    for (size_t i = 1; i < a.words.size(); i++) {
      DWORD bit = 0;
      WORD id = FindSetting(s.context, a.words[i], bit);
      if (!id) return Fail(kUsage, "'" + a.words[i] + "' is not a setting of the devmode (see 'settings show')");
      ids.push_back(id);
    }
  } else {
    // Every setting that offers a list or a range.
    for (WORD id : Items(s.context, 1, kLastExchangedItem, false)) {
      DWORD bit = 0;
      if (FindSetting(s.context, Narrow(ItemGetName(s.context, id)), bit) == id &&
          OfferedValues(s.context, id).kind != Offer::kNone)
        ids.push_back(id);
    }
  }
  for (WORD id : ids) {
    ItemRow *row = ItemFindById(s.context, id);
    Offer offer = OfferedValues(s.context, id);
    std::string now = ValueText(s.context, row);
    const std::string label = ItemLabel(s.context, id);
    if (offer.kind == Offer::kRange) {
      printf("%s: %s to %s (now %s)\n", label.c_str(), std::to_string(offer.minimum).c_str(),
             std::to_string(offer.maximum).c_str(), now.c_str());
    } else if (id == kItemFormName) {
      // A form name takes a paper that has a form by either of its names.
      std::vector<Paper> forms = OfferedPapers(s.printer, Widen(a.words[0]));
      forms.erase(std::remove_if(forms.begin(), forms.end(), [](const Paper &p) { return p.form.empty(); }), forms.end());
      printf("%s: a paper by name, one of: %s (now %s)\n", label.c_str(), PaperNamesText(forms).c_str(), now.c_str());
    } else if (offer.kind == Offer::kNone) {
      printf("%s: no list of values (now %s)\n", label.c_str(), now.c_str());
    } else if (offer.values.empty()) {
      printf("%s: no value offered now (now %s)\n", label.c_str(), now.c_str());
    } else {
      printf("%s:\n", label.c_str());
      LONGLONG current = NumberOf(row, ItemGetValue(s.context, row));
      // Papers by the names every command takes them by.
      const std::vector<Paper> papers =
          id == kItemPaperSize ? OfferedPapers(s.printer, Widen(a.words[0])) : std::vector<Paper>();
      for (LONGLONG v : offer.values) {
        std::string name = OptionName(s.context, row, (ULONGLONG)v);
        for (const Paper &p : papers)
          if (p.number == v) name = PaperName(p);
        if (!name.empty()) name = " " + name;
        printf("  %s %s%s\n", (DWORD)v == (DWORD)current ? "*" : " ", std::to_string(v).c_str(), name.c_str());
      }
    }
  }
  return kOk;
}

namespace {

// One NAME=VALUE of the command line, resolved against the item table.
struct Request {
  std::string name, value;
  WORD id = 0;
  DWORD fieldBit = 0;  // public fields: their dmFields bit
  LONGLONG number = 0; // number kinds: the value asked; dmFormName: the form's paper
};


// A paper by name, for dmPaperSize (a name, not a number) and dmFormName: the form's name or the
// paper's short name, as every command takes them. The driver takes the paper fields from the
// paper number and keeps a form name only as a text beside them, so a form name is sent with
// its paper.
bool WritePaper(Session &s, const std::vector<Paper> &papers, Request &r, std::string &why) {
  const Paper *paper = IsUtf8(r.value) ? FindPaper(papers, Widen(r.value)) : nullptr;
  if (!paper) {
    why = "names no paper of the printer (" + PaperNamesText(papers) + ")";
    return false;
  }
  if (r.id == kItemFormName && paper->form.empty()) {
    why = "names a paper without a form (give it as dmPaperSize)";
    return false;
  }
  ItemRow *row = ItemFindById(s.context, kItemPaperSize);
  Offer offer = OfferedValues(s.context, kItemPaperSize);
  if (!Offers(offer, paper->number)) {
    why = "is a paper (" + std::to_string(paper->number) + ") the driver does not offer now (" +
          OfferText(s.context, row, offer) + ")";
    return false;
  }
  r.number = paper->number;
  ItemSetValue(s.context, row, (ULONGLONG)(DWORD)paper->number);
  if (r.id == kItemFormName) ItemSetText(s.context, ItemFindById(s.context, kItemFormName), paper->form.c_str());
  r.fieldBit |= DM_PAPERSIZE;
  return true;
}

// Whether a request names a paper rather than giving its number.
bool NamesPaper(const Request &r) {
  return r.id == kItemFormName ||
         (r.id == kItemPaperSize && (r.value.empty() || r.value.find_first_not_of("0123456789") != std::string::npos));
}

// Writes a request's value into the context's devmode: a number, or an option's name, for
// number and one-bit kinds, the text as given for text kinds. False with the reason when the
// value does not fit the kind or is not one the driver offers.
bool WriteValue(DriverContext *context, Request &r, std::string &why) {
  ItemRow *row = ItemFindById(context, r.id);
  if (IsText(ItemTypeGetKind(row->type))) {
    if (!IsUtf8(r.value)) {
      why = "is not UTF-8 text";
      return false;
    }
    std::u16string text = Widen(r.value);
    if (ItemSetText(context, row, text.c_str())) return true;
    why = "cannot be written";
    return false;
  }
  if (!IsNumber(row)) {
    why = "is not a number or text field";
    return false;
  }
  Offer offer = OfferedValues(context, r.id);
  LONGLONG v = 0;
  if (!ParseNumber(context, row, offer, r.value, v)) {
    why = offer.kind == Offer::kList ? "needs a number or one of: " + OfferText(context, row, offer) : "needs a number";
    return false;
  }
  LONGLONG low = 0, high = 1;
  if (!ItemTypeIsBit(row->type)) {
    DWORD kind = ItemTypeGetKind(row->type);
    int bits = kind == ITEM_KIND_I8 || kind == ITEM_KIND_U8 ? 8 : kind == ITEM_KIND_I16 || kind == ITEM_KIND_U16 ? 16 : 32;
    low = IsSigned(row) ? -(1LL << (bits - 1)) : 0;
    high = IsSigned(row) ? (1LL << (bits - 1)) - 1 : (1LL << bits) - 1;
  }
  if (v < low || v > high) {
    why = "is out of range (" + std::to_string(low) + " to " + std::to_string(high) + ")";
    return false;
  }
  if (!Offers(offer, v)) {
    why = "is not offered by the driver now (" + OfferText(context, row, offer) + ")";
    return false;
  }
  r.number = v;
  ItemSetValue(context, row, (ULONGLONG)(DWORD)(LONG)v);
  return true;
}

// Whether the merged devmode in the context holds what `r` asked. A public field counts only
// with its dmFields bit: without it an application's next merge drops the value.
bool Took(DriverContext *context, const Request &r) {
  const DWORD fields = ((const DEVMODEW *)context->devmode)->dmFields;
  if (r.id == kItemFormName)
    return (fields & DM_PAPERSIZE) && (DWORD)ItemGetValueById(context, kItemPaperSize, nullptr) == (DWORD)r.number;
  if (r.fieldBit && !(fields & r.fieldBit)) return false;
  ItemRow *row = ItemFindById(context, r.id);
  if (IsText(ItemTypeGetKind(row->type))) {
    std::u16string text(ItemTypeGetSize(row->type) + 1, u'\0');
    if (!ItemGetText(context, row, text.data())) return false;
    text.resize(std::char_traits<char16_t>::length(text.c_str()));
    return text == Widen(r.value);
  }
  return (DWORD)ItemGetValue(context, row) == (DWORD)r.number;
}

}  // namespace

int CmdSettingsSet(const Args &a) {
  const std::string usage = "usage: settings set PRINTER NAME=VALUE... [--printer-default]";
  if (a.words.size() < 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  if (a.printerDefault && !ActsAsAdministrator())
    return Fail(kFailed, "only administrators may change the printer's default settings");
  // The stored default is read, changed and stored again: under the driver's lock, so that two
  // commands changing different settings at once both keep their change.
  SyncMutexHold hold;
  Session s;
  if (int failed = s.Open(a.words[0], a.printerDefault ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE)) return failed;
  DriverContext *context = s.context;

  // Every request is checked before anything is stored.
  std::vector<Request> requests;
  for (size_t i = 1; i < a.words.size(); i++) {
    Request r;
    size_t eq = a.words[i].find('=');
    if (eq == std::string::npos || eq == 0) return Fail(kUsage, "'" + a.words[i] + "' is not NAME=VALUE; " + usage);
    r.name = a.words[i].substr(0, eq);
    r.value = a.words[i].substr(eq + 1);
    r.id = FindSetting(context, r.name, r.fieldBit);
    if (!r.id) return Fail(kUsage, "'" + r.name + "' is not a setting of the devmode (see 'settings show')");
    requests.push_back(r);
  }

  // The request starts from the settings applications get now (for the printer's default,
  // from the printer's): the asked values written, the stored fields sent along except those
  // that would outvote an asked one.
  if (a.printerDefault) {
    std::vector<BYTE> stored = StoredDefault(s.printer, 2), merged(DEVMODE_TOTAL_SIZE, 0);
    if (s.Merge(stored.empty() ? nullptr : stored.data(), merged.data()) != 1)
      return Fail(kFailed, "the printer's driver gave no settings");
    s.Load(merged);
  }
  DWORD asked = 0;
  std::vector<Paper> papers;
  for (Request &r : requests) {
    std::string why;
    // A value the driver does not take, however it is written, fails the command (exit 1); only
    // the shape of the command line is a usage error.
    if (NamesPaper(r) && papers.empty()) papers = OfferedPapers(s.printer, Widen(a.words[0]));
    if (!(NamesPaper(r) ? WritePaper(s, papers, r, why) : WriteValue(context, r, why)))
      return Fail(kFailed, r.name + "=" + AskedText(r.id, r.value) + ": the value " + why + "; nothing stored");
    asked |= r.fieldBit;
  }
  DEVMODEW *request = (DEVMODEW *)context->devmode;
  DWORD fields = request->dmFields | asked;
  if ((asked & kPaperSizeBits) == kPaperSizeBits && !(asked & DM_PAPERSIZE)) fields &= ~DM_PAPERSIZE;
  request->dmFields = fields;
  for (const Request &r : requests)
    if (!(asked & DM_DUPLEX) && std::count(std::begin(kDuplexItems), std::end(kDuplexItems), r.id))
      DevmodeSyncDuplexField(context->devmode, context);

  // The driver merges the request as it would an application's devmode.
  std::vector<BYTE> in = s.Take(), merged(DEVMODE_TOTAL_SIZE, 0);
  if (s.Merge(in.data(), merged.data()) != 1) return Fail(kFailed, "the printer's driver refused the settings");
  // A stored default never carries a password, key or user code, whatever the driver handed back.
  DevmodeClearForStorage(context, merged.data(), DEVMODE_TOTAL_SIZE);
  s.Load(merged);

  bool allTaken = true;
  for (const Request &r : requests)
    if (!IsSecret(r.id) && !Took(context, r)) allTaken = false;
  if (allTaken) {
    PRINTER_INFO_9W info = {(DEVMODEW *)merged.data()};
    if (!SetPrinterW(s.printer, a.printerDefault ? 8 : 9, (LPBYTE)&info, 0))
      return Fail(kFailed, "cannot store the default settings: " + WinError(GetLastError()));
    printf("Default settings of printer %s stored for %s; what the driver made of each value:\n", a.words[0].c_str(),
           a.printerDefault ? "every user" : "this user");
  } else {
    printf("The driver did not take every value, so nothing was stored; what it made of each:\n");
  }
  for (const Request &r : requests) {
    // A form name shows the paper the driver made of it.
    WORD shown = r.id == kItemFormName ? kItemPaperSize : r.id;
    std::string made = (shown != r.id ? "dmPaperSize " : "") + ValueText(context, ItemFindById(context, shown));
    const char *note = IsSecret(r.id) ? ", not stored" : Took(context, r) ? "" : ", not taken";
    printf("  %-34s %s (asked %s)%s\n", ItemLabel(context, r.id).c_str(), made.c_str(),
           AskedText(r.id, r.value).c_str(), note);
  }
  if (!allTaken) {
    for (const Request &r : requests)
      if (!IsSecret(r.id) && !Took(context, r))
        Fail(kFailed, "the driver did not take " + r.name + "=" + r.value);
    return kFailed;
  }
  printf("Passwords, keys and user codes are never stored with a default.\n");
  return kOk;
}

namespace {

// The user names the file by a Windows path from a drive's root ("C:\\..."); a path relative
// to a drive's current folder would depend on the process.
bool DriveQualified(const std::u16string &path) { return path.size() > 3 && path[1] == u':' && path[2] == u'\\'; }

}  // namespace

int CmdSettingsExport(const Args &a) {
  const std::string usage = "usage: settings export PRINTER FILE";
  if (a.words.size() != 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string file = Widen(a.words[1]);
  if (!DriveQualified(file)) return Fail(kUsage, "'" + a.words[1] + "' is not a path with a drive (C:\\...)");
  Session s;
  if (int failed = s.Open(a.words[0], PRINTER_ACCESS_USE)) return failed;
  if (!SetFileSave(s.printer, s.context, file.c_str(), 0)) {
    const DWORD status = SetFileGetLastError(s.context);
    // The driver's own status (1-3) names no Windows error: the file's folder is looked up for
    // the error the host gives.
    DWORD error = status > 3 ? status : 0;
    if (!error) {
      const size_t slash = file.rfind(u'\\');
      const std::u16string folder = file.substr(0, slash <= 2 ? 3 : slash);
      const DWORD attributes = GetFileAttributesW((LPCWSTR)folder.c_str());
      const DWORD e = attributes == INVALID_FILE_ATTRIBUTES ? GetLastError() : 0;
      // A folder that is not there (or is a file) is a path not found, as creating the file says.
      error = e == ERROR_FILE_NOT_FOUND || (!e && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) ? ERROR_PATH_NOT_FOUND : e;
    }
    return Fail(kFailed, "cannot write the settings file " + a.words[1] + ": " +
                             (error ? WinError(error) : "the driver's status " + std::to_string(status)));
  }
  printf("Settings of printer %s written to %s (section of driver %s).\n", a.words[0].c_str(), a.words[1].c_str(),
         Narrow(PrnGetDriverName(s.context)).c_str());
  printf("Passwords, keys and user codes are never written to a settings file.\n");
  return kOk;
}

int CmdSettingsImport(const Args &a) {
  const std::string usage = "usage: settings import PRINTER FILE";
  if (a.words.size() != 2) return Fail(kUsage, usage);
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string file = Widen(a.words[1]);
  if (!DriveQualified(file)) return Fail(kUsage, "'" + a.words[1] + "' is not a path with a drive (C:\\...)");
  Session s;
  if (int failed = s.Open(a.words[0], PRINTER_ACCESS_USE)) return failed;
  // The driver answers a file it cannot open as one of another model; the file is looked up
  // first so that the message names the real cause.
  if (GetFileAttributesW((LPCWSTR)file.c_str()) == INVALID_FILE_ATTRIBUTES)
    return Fail(kFailed, "cannot read the settings file " + a.words[1] + ": " + WinError(GetLastError()) +
                             "; nothing stored");
  SetFileLoad(s.printer, s.context, file.c_str(), 0);
  const DWORD status = SetFileGetLastError(s.context);
  printf("status %lu\n", (unsigned long)status);
  static const char *const kStatusText[] = {"loaded", "the file is of another model, language or settings version",
                                            "the file cannot be read",
                                            "a setting the administrator locked has another value in the file"};
  WIN32_FILE_ATTRIBUTE_DATA facts = {};
  if (status == 2 && GetFileAttributesExW(file.c_str(), GetFileExInfoStandard, &facts) &&
      (facts.nFileSizeHigh || facts.nFileSizeLow > INI_BUF_FILE_MAX_BYTES))
    return Fail(kFailed, "the file is larger than a settings file may be (" +
                             std::to_string(INI_BUF_FILE_MAX_BYTES >> 20) + " MiB); nothing stored");
  if (status != 0) {
    return Fail(kFailed, "the driver's status " + std::to_string(status) + ": " +
                             (status < std::size(kStatusText) ? kStatusText[status] : "failed") + "; nothing stored");
  }
  // The driver merges the loaded settings as it would an application's devmode.
  std::vector<BYTE> in = s.Take(), merged(DEVMODE_TOTAL_SIZE, 0);
  if (s.Merge(in.data(), merged.data()) != 1) return Fail(kFailed, "the printer's driver refused the settings");
  DevmodeClearForStorage(s.context, merged.data(), DEVMODE_TOTAL_SIZE);
  PRINTER_INFO_9W info = {(DEVMODEW *)merged.data()};
  if (!SetPrinterW(s.printer, 9, (LPBYTE)&info, 0))
    return Fail(kFailed, "cannot store the default settings: " + WinError(GetLastError()));
  printf("Settings of %s stored as your default for printer %s.\n", a.words[1].c_str(), a.words[0].c_str());
  return kOk;
}

std::vector<uint8_t> StoredDefault(void *printer, uint32_t level) {
  DWORD needed = 0;
  GetPrinterW(printer, level, nullptr, 0, &needed);
  if (!needed) return {};
  std::vector<BYTE> buf(needed);
  if (!GetPrinterW(printer, level, buf.data(), needed, &needed)) return {};
  const DEVMODEW *dm = level == 2 ? ((const PRINTER_INFO_2W *)buf.data())->pDevMode
                                  : ((const PRINTER_INFO_9W *)buf.data())->pDevMode;
  if (!dm || dm->dmSize < offsetof(DEVMODEW, dmFormName) || dm->dmSize > sizeof(DEVMODEW)) return {};
  return std::vector<BYTE>((const BYTE *)dm, (const BYTE *)dm + dm->dmSize + dm->dmDriverExtra);
}

}  // namespace zeptsim
