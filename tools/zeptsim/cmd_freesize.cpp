// 'freesize list' and 'freesize set': the acting user's ten free paper sizes of a printer, as
// the driver keeps them in the user's list and offers them as the papers 384-393.
#include <cstdio>
#include <string>

#include <windows.h>
#include <winspool.h>

#include "core/catalogue/tables.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/devmode/free_size_slots.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "core/items/units.h"
#include "storage/free_sizes.h"
#include "tools/zeptsim/driver_session.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// A display unit: its mode of the driver's conversions, the digits after the point of a
// display value (tenths of a millimetre, hundredths of an inch) and its name.
struct Unit {
  const char *name;
  DWORD mode;
  int decimals;
  const char *shown;
};
constexpr Unit kUnits[] = {
    {"mm", UNIT_MODE_METRIC, 1, "mm"},
    {"in", UNIT_MODE_INCH, 2, "in"},
};

const Unit *UnitOf(const std::string &name) {
  if (name.empty()) return &kUnits[0];
  for (const Unit &u : kUnits)
    if (name == u.name) return &u;
  return nullptr;
}

// A length of the user ("100", "100.5", "8.27") in display units of `unit`; false when it is not
// a plain decimal number with at most the unit's digits after the point, or too large.
bool ParseLength(const std::string &text, const Unit &unit, DWORD &display) {
  if (text.empty() || text.size() > 12) return false;
  unsigned long long whole = 0, fraction = 0;
  int digits = 0;
  bool point = false, any = false;
  for (char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (c < '0' || c > '9') return false;
    any = true;
    if (point) {
      if (++digits > unit.decimals) return false;
      fraction = fraction * 10 + (unsigned)(c - '0');
    } else {
      whole = whole * 10 + (unsigned)(c - '0');
    }
  }
  if (!any) return false;
  unsigned long long scale = unit.decimals == 1 ? 10 : 100;
  for (int d = digits; d < unit.decimals; d++) fraction *= 10;
  unsigned long long value = whole * scale + fraction;
  if (value > 0x7FFFFFFF) return false;
  display = (DWORD)value;
  return true;
}

// A 1/1200-inch length as text in `unit` (the smallest display value that covers it).
std::string Shown(DWORD stored, const Unit &unit) {
  const DWORD display = UnitDpiToDisplay(unit.mode, stored, UNIT_STORED_DPI);
  const DWORD scale = unit.decimals == 1 ? 10 : 100;
  char text[32];
  snprintf(text, sizeof text, "%lu.%0*lu", (unsigned long)(display / scale), unit.decimals,
           (unsigned long)(display % scale));
  return text;
}

// The free-size number of the command line, 0-9.
bool ParseIndex(const std::string &text, LONG &n) {
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return false;
  n = text[0] - '0';
  return true;
}

// A printer opened for use and a driver context of the acting user.
struct FreeSizeSession : DriverSession {
  DWORD Descriptor(int slot) const { return (DWORD)context->descriptor->slots[slot].value; }
};

constexpr const char *kTrayNames[] = {"none", "tray 1", "tray 3", "tray 2", "multi-purpose tray"};

std::string TrayName(SHORT tray) {
  if (tray >= 0 && tray < (SHORT)std::size(kTrayNames)) return kTrayNames[tray];
  return "tray value " + std::to_string(tray);
}

}  // namespace

int CmdFreeSizeList(const Args &a) {
  if (a.words.size() != 1) return Fail(kUsage, "usage: freesize list PRINTER [--unit mm|in]");
  const Unit *unit = UnitOf(a.unit);
  if (!unit) return Fail(kUsage, "--unit takes mm or in");
  if (!UseMachine(a)) return kNoMachine;
  FreeSizeSession s;
  if (int failed = s.Open(a.words[0])) return failed;
  FreeSizeReloadAll(s.context);
  for (LONG n = 0; n < FreeSizeGetCount(s.context); n++) {
    const FreeSizeSlot *slot = FreeSizeGetSlot(s.context, n);
    // The name the driver's paper lists give the size (print --paper takes it).
    WCHAR name[FREE_SIZE_TEXT_BYTES] = {};
    StrAnsiToWideField(name, FREE_SIZE_TEXT_BYTES, slot->displayName, FREE_SIZE_TEXT_BYTES - 1);
    printf("%ld  paper %d  %s x %s %s  %s  %s  \"%s\"\n", (long)n, PaperIdFromFreeSizeIndex(n, 12, s.context),
           Shown((DWORD)(slot->width < 0 ? 0 : slot->width), *unit).c_str(),
           Shown((DWORD)(slot->length < 0 ? 0 : slot->length), *unit).c_str(), unit->shown,
           TrayName(slot->tray).c_str(), slot->orientation == 2 ? "landscape" : "portrait",
           Printable(std::u16string(name)).c_str());
  }
  return kOk;
}

int CmdFreeSizeSet(const Args &a) {
  const std::string usage = "usage: freesize set PRINTER N W L [--unit mm|in] (N: 0-9)";
  if (a.words.size() != 4) return Fail(kUsage, usage);
  const Unit *unit = UnitOf(a.unit);
  if (!unit) return Fail(kUsage, "--unit takes mm or in");
  LONG n = 0;
  if (!ParseIndex(a.words[1], n)) return Fail(kUsage, "N is a free size's number, 0-9\n" + usage);
  DWORD width = 0, length = 0;
  const std::string digits = unit->decimals == 1 ? "one digit" : "two digits";
  if (!ParseLength(a.words[2], *unit, width) || !ParseLength(a.words[3], *unit, length))
    return Fail(kUsage, "W and L are lengths in " + std::string(unit->shown) + " with at most " + digits +
                            " after the point\n" + usage);
  if (!UseMachine(a)) return kNoMachine;
  FreeSizeSession s;
  if (int failed = s.Open(a.words[0])) return failed;
  const DWORD storedWidth = UnitDisplayToDpi(unit->mode, width, UNIT_STORED_DPI);
  const DWORD storedLength = UnitDisplayToDpi(unit->mode, length, UNIT_STORED_DPI);
  // The model's limits of a free size.
  const struct {
    const char *side;
    DWORD value, low, high;
  } sides[] = {
      {"width", storedWidth, s.Descriptor(DESC_FREE_WIDTH_MIN), s.Descriptor(DESC_FREE_WIDTH_MAX)},
      {"length", storedLength, s.Descriptor(DESC_FREE_LENGTH_MIN), s.Descriptor(DESC_FREE_LENGTH_MAX)},
  };
  for (const auto &side : sides) {
    if (side.value >= side.low && side.value <= side.high) continue;
    return Fail(kFailed, std::string("the ") + side.side + " must be from " + Shown(side.low, *unit) + " to " +
                             Shown(side.high, *unit) + " " + unit->shown + " on printer '" + a.words[0] + "'");
  }
  // The size keeps its name, tray and orientation; a size never stored gets the driver's.
  FreeSizeLoadByIndex(s.context, n);
  ItemSetUiValueById(s.context, ITEM_FREE_SIZE_WIDTH, storedWidth);
  ItemSetUiValueById(s.context, ITEM_FREE_SIZE_LENGTH, storedLength);
  if (ItemGetValueById(s.context, ITEM_FREE_SIZE_TRAY, nullptr) == 0) ItemSetValueById(s.context, ITEM_FREE_SIZE_TRAY, 4);
  if (ItemGetValueById(s.context, ITEM_FREE_SIZE_ORIENT, nullptr) == 0)
    ItemSetValueById(s.context, ITEM_FREE_SIZE_ORIENT, 1);
  if (!FreeSizeSaveByIndex(s.context, n)) {
    const DWORD status = SetFileGetLastError(s.context);
    const LPCWSTR file = PathGetUserSettingsFile(s.context);
    return Fail(kFailed, "cannot store the free size in " + (file ? Narrow(file) : std::string("your settings file")) +
                             (status > 3 ? ": " + WinError(status) : std::string()));
  }
  printf("Free size %ld (paper %d) of printer %s: %s x %s %s.\n", (long)n, PaperIdFromFreeSizeIndex(n, 12, s.context),
         a.words[0].c_str(), Shown(storedWidth, *unit).c_str(), Shown(storedLength, *unit).c_str(), unit->shown);
  return kOk;
}

}  // namespace zeptsim
