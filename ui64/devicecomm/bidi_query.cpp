// Bidirectional status queries through the bidirectional-status library.
#include "ui64/devicecomm/bidi_query.h"

#include <cstring>
#include <winspool.h>

#include <iterator>
#include <utility>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/lookup_tables.h"
#include "core/context/build_options.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "storage/admin_lock_store.h"
#include "storage/printer_level_items.h"
#include "ui64/devicecomm/bidi_state.h"
#include "ui64/ui/messages.h"

namespace {

// With this option set, a refresh only clears the bidirectional mark and answers 1, and a version
// query answers 1 at once. Neither loads the library.
constexpr DWORD kBuildOptionNoBidi = 37;
// Either of these two options lets BidiRefresh answer 1 without asking the printer when
// DataMgrGetFetchState returns 1.
constexpr DWORD kBuildOptionDataMgrA = 0;
constexpr DWORD kBuildOptionDataMgrB = 7;
// Decides what a tray's media item gets when the reported medium is unknown or not offered: 0 with
// this option, 1 without it.
constexpr DWORD kBuildOptionKeepMediaZero = 13;
// Both custom media options must be set, and CustomMediaOn further needs build level 5 and model
// flag 1.
constexpr DWORD kBuildOptionCustomMediaA = 11;
constexpr DWORD kBuildOptionCustomMediaB = 12;
constexpr WCHAR kModelCheckKey[] = W("bIsBIDISupportForZEPTModel");
constexpr WCHAR kWin9xLibrary[] = W("zorman32.dll");
// Characters of a model name, with its zero.
constexpr DWORD kModelChars = 33;

constexpr WORD kItemMediaType = 54;             // zdmMediaType
constexpr WORD kItemPrinterMemory = 10012;      // zdmPrinterMemory
constexpr WORD kItemMemoryType = 10013;         // zdmMemoryType
constexpr WORD kItemSystemVersion = 10271;      // zdmSystemVersion, 16 bytes
constexpr WORD kItemEmulationVersion = 10272;   // zdmEmulationVersion, 16 bytes
constexpr WORD kItemOther = 10274;              // zdmOther, 33 bytes
constexpr WORD kItemCoverDefTray = 10276;       // zdmCoverDefTray
constexpr WORD kItemMPDefTray = 10277;          // zdmMPDefTray
constexpr WORD kItemChapterSep1 = 10285;        // zdmTrayChapterSep1 (2, 3 follow)
constexpr WORD kItemReverseCoverDefTray = 10288;
// Used as the base of a 32-bit tray mask: item 10239 is bit 0 and item 10270 is bit 31. Lock items
// outside that range get no separator bit.
constexpr WORD kItemTrayLock0 = 10239;          // zdmTrayLock0; tray n is 10239 + n
constexpr WORD kItemCustomMediaNum = 1495;      // wdmCustomMediaDataNum
constexpr DWORD kVersionBytes = 16;
constexpr DWORD kOtherBytes = 33;
// One custom name as stored: up to 256 bytes of text and the closing zero.
constexpr DWORD kCustomNameBytes = 257;
// A class size query that fails with this code still goes on, provided it reported a size.
constexpr DWORD kLastErrorAccessDenied = 5;
// The status window's text while the printer is asked, and the warning after a failed refresh.
constexpr WORD kStringAskingPrinter = 7001;
constexpr WORD kStringQueryFailed = 7002;

// Tray capability bits.
constexpr DWORD kCapLocked = 0x1;
constexpr DWORD kCapCover = 0x4;
constexpr DWORD kCapMark = 0x8;
constexpr DWORD kCapReverseCover = 0x200;
// zdmBidiFunc bits of the default trays and the separator groups.
constexpr BYTE kFuncCover = 0x1, kFuncMark = 0x2, kFuncReverseCover = 0x40;
// Indexed by group - 1, so chapter separator group 3 is bit 0x10.
constexpr BYTE kFuncGroup[3] = {0x4, 0x8, 0x10};
// The device tray whose value stands in when no tray reports a default.
constexpr DWORD kFallbackTray = 3;

// Device tray codes in order of preference.
constexpr DWORD kTrayPriority[] = {3, 4, 5, 6, 7, 8, 9, 11, 2, 1, 10, 12, 51, 52, 53, 54, 60, 61, 101};
static_assert(std::size(kTrayPriority) == 19);

// The value groups cleared before a full query.
constexpr INT kClearedGroups[] = {6, 7, 8};

// One table shared by the whole library. Each Library object whose module has the init export
// clears and refills it, so two such objects must not be alive at the same time. The pointers lead
// into the loaded module and can be called only while that object exists.
BidiApi gBidiApi;

// The model table when it has a row, else the common one.
const BidiCodeMapEntry *Pick(const BidiCodeMapEntry *model, const BidiCodeMapEntry *common) {
  // A table ends at a row whose value is 0, so a first row of 0 means the model table is empty and
  // the common one is used. The two are never merged: a code absent from a non-empty model table
  // is not looked up in the common one.
  return model && model->value ? model : common;
}

// The library loaded and its entry points taken into gBidiApi; freed when it goes.
class Library {
 public:
  // Each step needs the one before it, and a failure leaves ready_ false, with the destructor
  // still freeing a module that did load. Callers must test Ready() before they call through
  // gBidiApi.
  Library(DriverContext *context, WORD mode) {
    if (mode & BIDI_MODE_WIN9X && OsIsWin9x()) {
      module_ = LoadLibraryW(kWin9xLibrary);
    } else {
      LPCWSTR path = PathGetDriverDirFile(context, BIDI_LIBRARY);
      if (path && path[0]) module_ = LoadLibraryW(path);
    }
    if (!module_) return;
    BidiInitProc init = (BidiInitProc)(void (*)(void))GetProcAddress(module_, BIDI_INIT_EXPORT);
    if (!init) return;
    // Cleared before the init call so that a slot the library leaves unfilled reads as null. The
    // later null tests on query, classQuery, modelName and startSession depend on this.
    memset(&gBidiApi, 0, sizeof gBidiApi);
    init(&gBidiApi);
    // Only open and close are demanded here, because Device uses them unconditionally or nearly
    // so. The other slots are tested where they are used.
    ready_ = gBidiApi.open && gBidiApi.close;
  }
  ~Library() {
    if (module_) FreeLibrary(module_);
  }
  Library(const Library &) = delete;
  Library &operator=(const Library &) = delete;
  bool Ready() const { return ready_; }

 private:
  HMODULE module_ = nullptr;
  bool ready_ = false;
};

// The device opened through slot 0 and closed through slot 1 whenever its handle is set.
class Device {
 public:
  explicit Device(DriverContext *context) {
    DWORD usable = 0;
    // The handle and the usable mark are kept apart: a device that opened but is not usable still
    // has a handle, and the destructor closes it.
    BOOL opened = gBidiApi.open(PrnGetPrinterName(context), &handle_, &usable);
    usable_ = opened && usable;
  }
  ~Device() {
    if (handle_ && gBidiApi.close) gBidiApi.close(handle_);
  }
  Device(const Device &) = delete;
  Device &operator=(const Device &) = delete;
  bool Usable() const { return usable_; }
  HANDLE Handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
  bool usable_ = false;
};

// One answer of slot 6: a zero-filled buffer of at least the needed size.
struct Answer {
  BYTE *bytes = nullptr;
  DWORD size = 0;      // bytes of the buffer
  DWORD answered = 0;  // bytes the library said it answers with (the needed size)
  INT count = 0;   // what the second call returned
  ~Answer() { MemFree(bytes); }
  // Entries of 32 bits the answer holds: min(count, size / 4), none for a negative count.
  DWORD Entries() const {
    // The negative case must go first: -1 cast to DWORD would be the largest count and the whole
    // buffer would be taken as entries.
    if (count <= 0) return 0;
    DWORD n = size / 4;
    return (DWORD)count < n ? (DWORD)count : n;
  }
  // Copies the four bytes out, so the buffer needs no alignment. The index is not checked here:
  // callers keep i below Entries() or size / 4.
  DWORD At(DWORD i) const {
    DWORD v = 0;
    memcpy(&v, bytes + 4 * i, 4);
    return v;
  }
};

// The query routines turn Empty into 1 and Failed into 0, so a printer with nothing to say on one
// subject does not stop a full query, while a failed request does.
enum class Asked { Empty, Got, Failed };

// Asks `code` twice: for the needed size, then into a buffer of the larger of that size and
// `minimum`. Empty when the needed size is below `least`; Failed when it is over the bound or
// the buffer cannot be had.
Asked Ask(const BidiApi *api, HANDLE session, DWORD code, DWORD minimum, Answer &answer, DWORD least = 1) {
  if (!api->query) return Asked::Failed;
  DWORD needed = 0;
  // The return value of the size call is ignored; only the size it leaves in needed decides what
  // follows.
  api->query(session, code, nullptr, 0, &needed);
  if (needed < least) return Asked::Empty;
  if (needed > BIDI_MAX_ANSWER_BYTES) return Asked::Failed;
  // The larger size lets a caller read or store a fixed width even from a short answer. A 5-byte
  // version text with a minimum of 16 gets a 16-byte buffer whose tail is zero, with size 16 and
  // answered 5.
  answer.size = needed > minimum ? needed : minimum;
  answer.answered = needed;
  answer.bytes = (BYTE *)MemAllocZeroed(answer.size);
  if (!answer.bytes) return Asked::Failed;
  DWORD again = 0;
  answer.count = api->query(session, code, answer.bytes, answer.size, &again);
  return Asked::Got;
}

// A text answer of the class query into a buffer of at least `width` bytes, stored into the
// item; FALSE when the size query did not let it go on.
BOOL AskClassText(DriverContext *context, const BidiApi *api, HANDLE session, DWORD sub, WORD item, DWORD width) {
  // The result tells whether the size query succeeded, not whether a text was stored: a size over
  // the bound, a failed allocation or a failed second call still gives TRUE. BidiQueryDeviceInfo
  // relies on this to decide whether to ask for the next text.
  if (!api->classQuery) return FALSE;
  DWORD needed = 0;
  // Cleared so that an access-denied code left by an earlier call is not taken for this query's
  // own.
  SetLastError(0);
  BOOL ok = api->classQuery(session, BIDI_CLASS_DEVICE, sub, nullptr, 0, &needed);
  if ((!ok && GetLastError() != kLastErrorAccessDenied) || needed == 0) return FALSE;
  if (needed > BIDI_MAX_ANSWER_BYTES) return TRUE;
  DWORD size = needed > width ? needed : width;
  BYTE *buffer = (BYTE *)MemAllocZeroed(size);
  if (!buffer) return TRUE;
  DWORD again = 0;
  if (api->classQuery(session, BIDI_CLASS_DEVICE, sub, buffer, size, &again)) ItemSetValueById(context, item, (ULONGLONG)(ULONG_PTR)buffer);
  MemFree(buffer);
  return TRUE;
}

// Whether the custom media list is in use.
bool CustomMediaOn(const DriverContext *context) {
  return BuildLevelIsSupported(context, 5) && BuildFlagIsSet(kBuildOptionCustomMediaB) &&
         BuildFlagIsSet(kBuildOptionCustomMediaA) && DriverModelFlagIsSet(context, 1);
}

// The driver's model name: key <driver name> of [Models] in the factory settings file.
BOOL ModelGetName(DriverContext *context, LPWSTR name) {
  // Emptied first so that the early return for a missing file or driver name also leaves a valid
  // empty string.
  name[0] = 0;
  LPCWSTR file = PathGetFactorySettingsFile(context);
  LPCWSTR driver = PrnGetDriverName(context);
  if (!file || !file[0] || !driver) return FALSE;
  IniGetString(W("Models"), driver, W(""), name, kModelChars, file);
  return name[0] != 0;
}

// Model acceptance over [Models1], [Models2], ...
BOOL AcceptModel(DriverContext *context, LPCWSTR driverModel, LPCWSTR deviceModel) {
  // With the check on, the sections are walked from [Models1] upward and the first entry equal to
  // the device's name accepts it. If [Models1] and [Models2] hold entries and [Models3] none, two
  // names are compared and the third lookup refuses.
  LPCWSTR file = PathGetFactorySettingsFile(context);
  LPCWSTR driver = PrnGetDriverName(context);
  const BOOL check = BidiIsModelCheckOn(context);
  WCHAR entry[kModelChars];
  WCHAR section[16] = W("Models");
  for (DWORD n = 1;; n++) {
    // "Models" + n
    WCHAR digits[12];
    int d = 0;
    // Digits come out lowest first and are copied back in reverse: 12 is collected as 2, 1 and
    // gives "Models12". The walk stops at 0xFFFF, so at most five digits follow the six letters
    // and the 16-character section is wide enough.
    for (DWORD v = n; v; v /= 10) digits[d++] = (WCHAR)(W('0') + v % 10);
    int at = 6;
    while (d) section[at++] = digits[--d];
    section[at] = 0;
    entry[0] = 0;
    if (file && file[0] && driver) IniGetString(section, driver, W(""), entry, kModelChars, file);
    if (!entry[0]) {
      // No entry in the first section means the driver has no list of accepted names, so the
      // driver's own model name is the one to compare with, or any device passes when the check is
      // off.
      if (n == 1) return !check || lstrcmpW(deviceModel, driverModel) == 0;
      return FALSE;
    }
    if (!check) return FALSE;
    if (lstrcmpW(entry, deviceModel) == 0) return TRUE;
    if (n == 0xFFFF) return FALSE;
  }
}

// Sets every item of value groups 6, 7 and 8 to 0.
void ClearRefreshGroups(DriverContext *context) {
  // The queries write only what the printer reports, so without this step an option or tray that
  // is gone would keep its old value. A group with no list is passed over.
  for (INT group : kClearedGroups) {
    const ItemValueList *list = ValueGroupGet(group);
    if (!list) continue;
    for (DWORD i = 0; i < list->count; i++) ItemSetValueById(context, (WORD)list->values[i], 0);
  }
}

// Run when a refresh or version query ends in 0, so that versions from an earlier success are not
// shown for a printer that did not answer.
void ClearVersions(DriverContext *context) {
  ItemSetValueById(context, kItemSystemVersion, 0);
  ItemSetValueById(context, kItemEmulationVersion, 0);
}

// A notification 8 answer: may the tray feed separators of `group`?
bool SeparatorAllowed(DriverContext *context, DWORD caps, DWORD group) {
  // The answer starts at 0, so a feature that does not handle the notification means no. Only the
  // low 16 bits of the answer count.
  BidiNotifyChapterSeparator record = {caps, group, 0};
  FeatureDispatchNotify(context, BIDI_NOTIFY_CHAPTER_SEPARATOR, &record);
  return (WORD)record.answer != 0;
}

// The session, with the status window shown around it when `window` asks for it; a window that
// cannot be shown does not stop the session.
INT SessionWithStatus(DriverContext *context, WORD mode, bool window) {
  // The session runs synchronously between showing and closing the window, and the window is
  // closed whether the session succeeds or not.
  HWND status = window ? UiShowStatusWindow(context, kStringAskingPrinter) : nullptr;
  INT result = BidiQuerySession(context, mode);
  if (status) UiCloseStatusWindow(status);
  return result;
}

}  // namespace

// The address is constant, but the entries can be called only while a Library object holds the
// module.
BidiApi *BidiGetApi(void) { return &gBidiApi; }

WORD BidiMapTrayField(const DriverContext *context, DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTrayFieldMap(context), BidiGetTrayFieldMap(context)));
}
WORD BidiMapTrayOrient(const DriverContext *context, DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTrayOrientMap(context), BidiGetTrayOrientMap(context)));
}
WORD BidiMapTrayPaper(const DriverContext *context, DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTrayPaperMap(context), BidiGetTrayPaperMap(context)));
}
WORD BidiMapTrayMedia(const DriverContext *context, DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTrayMediaMap(context), BidiGetTrayMediaMap(context)));
}
WORD BidiMapTrayLock(const DriverContext *context, DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTrayLockMap(context), BidiGetTrayLockMap(context)));
}
WORD BidiMapTrayCode(DWORD code) {
  return BidiCodeMapLookup(code, Pick(BidiGetModelTraySourceMap(nullptr), BidiGetTraySourceMap(nullptr)));
}

// The rotated table is searched only when the upright one has no row for the code, so a code in
// both counts as upright. The two "no paper" marks become 0, the same answer as an unknown code.
// The rotated pointer may be null.
WORD BidiMapPaper(DWORD code, DWORD *rotated) {
  DWORD turned = 0;
  WORD value = BidiCodeMapLookup(code, BidiGetPaperMap(nullptr));
  if (!value) {
    value = BidiCodeMapLookup(code, BidiGetPaperMapRotated(nullptr));
    if (value) turned = 1;
  }
  if (rotated) *rotated = turned;
  return value == BIDI_NO_PAPER || value == BIDI_NO_PAPER_2 ? 0 : value;
}

WORD BidiMapMedia(DWORD code) {
  WORD value = BidiCodeMapLookup(code, BidiGetMediaMap(nullptr));
  return value == BIDI_NO_PAPER ? 0 : value;
}

WORD BidiMapOption(DWORD code) { return BidiCodeMapLookup(code, BidiGetOptionMap(0)); }

// The order of kTrayPriority decides, not the order of the list: {11, 4, 3} gives 3 and {0, 12,
// 51} gives 12. Zero entries are skipped, and a null or empty list, or one with only unlisted
// codes, gives 0.
WORD BidiPickPreferredTray(const DWORD *trays, DWORD count) {
  DWORD best = 0, bestAt = std::size(kTrayPriority);
  for (DWORD i = 0; trays && i < count; i++) {
    if (!trays[i]) continue;
    // Searching only below the best position so far means a later tray can replace the pick only
    // by ranking higher.
    for (DWORD at = 0; at < bestAt; at++) {
      if (kTrayPriority[at] == trays[i]) {
        best = trays[i];
        bestAt = at;
        break;
      }
    }
  }
  return (WORD)best;
}

INT BidiIsModelCheckOn(DriverContext *context) { return BidiGetSetting(context, kModelCheckKey) ? 1 : 0; }

// Loads the library, opens the device and closes both again without starting a session.
// BidiRefresh uses it before the status window appears, so an unreachable printer causes no
// window; the session then loads and opens anew.
INT BidiProbe(DriverContext *context, WORD mode) {
  Library library(context, mode);
  if (!library.Ready()) return 0;
  Device device(context);
  return device.Usable() ? 1 : 0;
}

// Marks each reported tray as present and, when a feature asks for details, records its paper,
// orientation, medium and lock. Outside batch setup it also works out the default trays and
// chapter separators. All answers are fetched before the first item is written, so an empty or
// failed answer returns with no tray recorded. Entry i of every answer speaks of the same tray.
INT BidiQueryTrays(DriverContext *context, const BidiApi *api, HANDLE session) {
  BidiNotifyTrayDetails wanted = {0};
  FeatureDispatchNotify(context, BIDI_NOTIFY_TRAY_DETAILS, &wanted);
  const bool details = wanted.answer != 0;
  // With a batch settings file, the default trays and separators are left alone and the function
  // bits are stored as 0.
  const bool batch = BidiHasBatchSettingsFile(context);
  Answer trays, papers, media, caps;
  Asked asked = Ask(api, session, BIDI_Q_TRAYS, 0, trays);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  if (details) {
    for (auto [code, answer] : {std::pair{BIDI_Q_TRAY_PAPER, &papers}, std::pair{BIDI_Q_TRAY_MEDIA, &media},
                                std::pair{BIDI_Q_TRAY_CAPS, &caps}}) {
      asked = Ask(api, session, code, 0, *answer);
      if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
    }
    if (!batch) FeatureDispatchNotify(context, BIDI_NOTIFY_CHAPTER_RESET, nullptr);
  }
  const DWORD count = trays.Entries();
  // Tray details only where every answer holds an entry for the tray.
  DWORD detailed = 0;
  if (details) {
    // With 5 trays, 5 papers, 4 media and 5 capability words, detailed is 4: the fifth tray is
    // still marked present but gets no details.
    detailed = count;
    for (const Answer *a : {&papers, &media, &caps})
      if (a->Entries() < detailed) detailed = a->Entries();
  }
  // One zeroed block serves as three lists of count + 1 entries each, so only cover is freed. The
  // extra entry keeps the size above zero when no tray is reported.
  DWORD *cover = (DWORD *)MemAllocZeroed((count + 1) * sizeof(DWORD) * 3);
  if (!cover) return 0;
  DWORD *mark = cover + count + 1, *reverse = mark + count + 1;
  DWORD separators[3] = {};
  BYTE func = 0;
  for (DWORD i = 0; i < count; i++) {
    const DWORD tray = trays.At(i);
    if (WORD field = BidiMapTrayField(context, tray)) ItemSetValueById(context, field, 1);
    if (i >= detailed) continue;
    DWORD rotated = 0;
    WORD paper = BidiMapPaper(papers.At(i), &rotated);
    const WORD paperItem = BidiMapTrayPaper(context, tray), orientItem = BidiMapTrayOrient(context, tray);
    // A paper that the tray's own item does not offer is dropped to 0, so the item never gets a
    // value the pages cannot show.
    if (paper && !ItemHasUiValue(context, ItemFindById(context, paperItem), paper)) paper = 0;
    if (paperItem && orientItem) {
      ItemSetValueSwitched(0, paperItem, paper, context);
      ItemSetValueSwitched(0, orientItem, rotated, context);
    } else if (paperItem) {
      ItemSetValueById(context, paperItem, paper);
    } else if (orientItem) {
      ItemSetValueById(context, orientItem, rotated);
    }
    WORD medium = BidiMapMedia(media.At(i));
    if (medium && !ItemHasUiValue(context, ItemFindById(context, kItemMediaType), medium)) medium = 0;
    if (WORD mediaItem = BidiMapTrayMedia(context, tray))
      ItemSetValueById(context, mediaItem, BuildFlagIsSet(kBuildOptionKeepMediaZero) || medium ? medium : 1);
    const DWORD word = caps.At(i);
    const WORD lockItem = BidiMapTrayLock(context, tray);
    if (lockItem) ItemSetValueById(context, lockItem, word & kCapLocked);
    if (batch) continue;
    // The lock item's distance from 10239 is the tray's bit: for lock item 10241 and group 2,
    // separators[1] gains 1 << 2, which is 4. The range test must come before the shift, since
    // shifting a 32-bit value by 32 or more is undefined.
    for (DWORD group = 1; group <= 3; group++)
      if (SeparatorAllowed(context, word, group) && lockItem >= kItemTrayLock0 && lockItem < kItemTrayLock0 + 32)
        separators[group - 1] |= 1u << (lockItem - kItemTrayLock0);
    const WORD value = BidiMapTrayCode(tray);
    cover[i] = (word & kCapCover) ? tray : 0;
    if (word & kCapCover) ItemSetValueById(context, kItemCoverDefTray, value);
    mark[i] = (word & kCapMark) ? tray : 0;
    if (word & kCapMark) ItemSetValueById(context, kItemMPDefTray, value);
    reverse[i] = (word & kCapReverseCover) ? tray : 0;
    if (word & kCapReverseCover) ItemSetValueById(context, kItemReverseCoverDefTray, value);
    if (SeparatorAllowed(context, word, 0)) {
      // The record carries the address of func, so the feature can set function bits that are then
      // combined with those found below.
      BidiNotifyChapterDefault record = {word, value, &func};
      FeatureDispatchNotify(context, BIDI_NOTIFY_CHAPTER_DEFAULT, &record);
    }
  }
  if (details) {
    if (!batch) {
      struct DefaultTray {
        WORD item;
        const DWORD *list;
        BYTE bit;
      };
      const DefaultTray defaults[] = {
          {kItemCoverDefTray, cover, kFuncCover},
          {kItemMPDefTray, mark, kFuncMark},
          {kItemReverseCoverDefTray, reverse, kFuncReverseCover},
      };
      // Replaces whatever the loop left in the three default items. If trays 5 and 4 both carry
      // the cover bit, the list gives 4, since it ranks before 5. With no such tray, device tray 3
      // stands in, but the function bit stays off, so the item always has a value while the bit
      // tells whether the printer really reported one.
      for (const DefaultTray &d : defaults) {
        WORD picked = BidiPickPreferredTray(d.list, detailed);
        ItemSetValueById(context, d.item, BidiMapTrayCode(picked ? picked : kFallbackTray));
        for (DWORD i = 0; i < detailed; i++)
          if (d.list[i]) func |= d.bit;
      }
      for (DWORD g = 0; g < 3; g++) {
        if (separators[g]) func |= kFuncGroup[g];
        ItemSetValueById(context, (WORD)(kItemChapterSep1 + g), separators[g]);
      }
    } else {
      func = 0;
    }
    // BidiRefresh reads this value back after the session and stores it for the printer. Without
    // details it is left untouched.
    DevmodeSetEnvBidiFunc(context, func);
  }
  MemFree(cover);
  return 1;
}

INT BidiQueryOptions(DriverContext *context, const BidiApi *api, HANDLE session) {
  Answer options;
  Asked asked = Ask(api, session, BIDI_Q_OPTIONS, 0, options);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  // Carried through all calls of one answer, so it must start at 0 here and not inside the loop.
  DWORD state = 0;
  for (DWORD i = 0; i < options.Entries(); i++) {
    const DWORD code = options.At(i);
    if (WORD item = BidiMapOption(code)) {
      ItemSetValueById(context, item, 1);
      ItemSetOneStepOptionNum(item, code, &state, context);
    }
  }
  return 1;
}

INT BidiQueryMemory(DriverContext *context, const BidiApi *api, HANDLE session) {
  Answer memory;
  // At least 4 bytes are required because one 32-bit value is read; a shorter answer counts as
  // empty and the item is left as it is.
  Asked asked = Ask(api, session, BIDI_Q_MEMORY, 4, memory, 4);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  // The answer is divided down by 1024, rounding toward zero: 67108864 is stored as 65536. A count
  // of -1 means there was no answer.
  if (memory.count != -1) ItemSetValueById(context, kItemPrinterMemory, memory.At(0) / 1024);
  return 1;
}

INT BidiQuerySystemVersion(DriverContext *context, const BidiApi *api, HANDLE session) {
  Answer text;
  Asked asked = Ask(api, session, BIDI_Q_SYSTEM_VERSION, kVersionBytes, text);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  if (text.count != 0) ItemSetValueById(context, kItemSystemVersion, (ULONGLONG)(ULONG_PTR)text.bytes);
  return 1;
}

INT BidiQueryCustomMedia(DriverContext *context, const BidiApi *api, HANDLE session) {
  // Done before asking, so an empty or failed answer leaves the list reset instead of holding
  // names from an earlier query.
  CustomMediaReset(context);
  Answer counted;
  Asked asked = Ask(api, session, BIDI_Q_CUSTOM_COUNT, 0, counted);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  if (counted.count <= 0) return 1;
  // At most the 16 slots are filled and counted.
  const DWORD n = (DWORD)counted.count < CUSTOM_MEDIA_SLOT_COUNT ? (DWORD)counted.count : CUSTOM_MEDIA_SLOT_COUNT;
  Answer codes, names, charsets;
  asked = Ask(api, session, BIDI_Q_CUSTOM_MEDIA, 0, codes);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  // The buffer has room for n full names even if the library reports less, but the walk below
  // stays within the size it reported.
  asked = Ask(api, session, BIDI_Q_CUSTOM_NAMES, n * kCustomNameBytes, names);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  asked = Ask(api, session, BIDI_Q_CUSTOM_CHARSETS, 0, charsets);
  if (asked != Asked::Got) return asked == Asked::Empty ? 1 : 0;
  ItemSetUiValueById(context, kItemCustomMediaNum, n);
  // The names' walk keeps within the answer; a name without its zero ends it.
  const DWORD namesSize = names.answered;
  DWORD at = 0;
  bool namesLeft = true;
  const CustomMediaSlot *slot = CustomMediaGetSlotTable();
  // Ends at n or at the slot table's closing row, whichever comes first. Codes and charsets may be
  // shorter than n: a slot without a code gets medium 1 and one without a charset gets 0.
  for (DWORD i = 0; i < n && slot && slot->valueId; i++, slot++) {
    WORD medium = i < codes.size / 4 ? BidiMapMedia(codes.At(i)) : 0;
    if (!medium || !ItemHasUiValue(context, ItemFindById(context, kItemMediaType), medium)) medium = 1;
    ItemSetValueById(context, slot->quotItem, medium);
    char name[kCustomNameBytes] = {};
    if (namesLeft) {
      DWORD len = 0;
      while (at + len < namesSize && names.bytes[at + len]) len++;
      // Names lie one after another, each closed by a zero. For the five bytes of "AB", zero, "C",
      // zero, the first starts at 0 and the second at 3; the third would start at 5, so the walk
      // ends and later slots get empty names.
      if (at + len >= namesSize) {
        namesLeft = false;
      } else {
        // Cuts a long name to 256 bytes and leaves the last byte zero. The position still moves by
        // the full length, so the next name starts in the right place.
        memcpy(name, names.bytes + at, len < kCustomNameBytes - 1 ? len : kCustomNameBytes - 1);
        at += len + 1;
      }
    }
    ItemSetValueById(context, slot->nameItem, (ULONGLONG)(ULONG_PTR)name);
    ItemSetValueById(context, slot->charSetItem, i < charsets.size / 4 ? charsets.At(i) : 0);
  }
  return 1;
}

BOOL BidiQueryEmulationVersion(DriverContext *context, const BidiApi *api, HANDLE, HANDLE *session) {
  return AskClassText(context, api, *session, BIDI_C_EMULATION_VERSION, kItemEmulationVersion, kVersionBytes);
}

// Opens a class session of its own on the device and asks for memory type, emulation version and
// one more text. It returns nothing, so a failure here does not undo a full query that has
// otherwise succeeded.
void BidiQueryDeviceInfo(DriverContext *context, const BidiApi *api, HANDLE device) {
  if (!api->startClassSession) return;
  HANDLE session = nullptr;
  // Cleared because a start that returns zero is accepted only by its error code, and an old code
  // must not decide that.
  SetLastError(0);
  if (!api->startClassSession(device, &session, BIDI_CLASS_DEVICE, 1) && GetLastError() != BIDI_ERROR_SEM_IS_SET)
    return;
  if (api->classQuery) {
    DWORD value = 0, needed = 0;
    if (api->classQuery(session, BIDI_CLASS_DEVICE, BIDI_C_MEMORY_TYPE, &value, sizeof value, &needed)) {
      // Success with no size means the printer has no memory type to tell: 1 is stored and the two
      // texts are not asked for.
      if (needed == 0) {
        ItemSetValueById(context, kItemMemoryType, 1);
        return;
      }
      // Only the answer 2 gives 0; every other value gives 1.
      ItemSetValueById(context, kItemMemoryType, value == 2 ? 0 : 1);
    }
  }
  if (BidiQueryEmulationVersion(context, api, device, &session))
    AskClassText(context, api, session, BIDI_C_OTHER, kItemOther, kOtherBytes);
}

// Copies the extension area, clears the refreshed items and then queries, so a failure can put the
// area back as it was. The copy must be taken before the clearing. Without an area or memory for
// the copy it returns 0 having changed nothing.
INT BidiQueryAll(DriverContext *context, const BidiApi *api, HANDLE session, HANDLE device) {
  BYTE *area = DevmodeGetExtension(context);
  const DWORD size = DevmodeGetExtensionSize();
  BYTE *saved = area ? (BYTE *)MemAllocZeroed(size) : nullptr;
  if (!saved) return 0;
  memcpy(saved, area, size);
  ClearRefreshGroups(context);
  // The first routine to return 0 stops the rest. An empty answer returns 1 and lets the chain go
  // on.
  INT ok = BidiQueryTrays(context, api, session) && BidiQueryOptions(context, api, session) &&
           BidiQueryMemory(context, api, session) && BidiQuerySystemVersion(context, api, session) &&
           (!CustomMediaOn(context) || BidiQueryCustomMedia(context, api, session));
  if (ok) {
    // Runs only after the main queries have succeeded and before the save, so its items are part
    // of what is stored.
    BidiQueryDeviceInfo(context, api, device);
    DevSettingsSaveArea(context->printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, DEV_SETTINGS_SAVE_PRINTER_ONLY);
  } else {
    // Undoes both the clearing and any values written before the failing query, so the extension
    // area never keeps half an answer.
    memcpy(area, saved, size);
  }
  MemFree(saved);
  return ok ? 1 : 0;
}

// Refreshes only the versions and neither clears nor saves anything. The result depends on the
// system version alone; a failed class session or emulation version is ignored.
INT BidiQueryLight(DriverContext *context, const BidiApi *api, HANDLE session, HANDLE device) {
  INT ok = BidiQuerySystemVersion(context, api, session);
  if (!ok) return 0;
  if (api->startClassSession) {
    HANDLE classSession = nullptr;
    SetLastError(0);
    if (api->startClassSession(device, &classSession, BIDI_CLASS_DEVICE, 1) ||
        GetLastError() == BIDI_ERROR_SEM_IS_SET)
      BidiQueryEmulationVersion(context, api, device, &classSession);
  }
  return ok;
}

// Checks from cheap to costly: the driver's model name, the library, the device, the device's own
// model name, then the session. Any failure returns 0, and the library and device are released on
// every path.
INT BidiQuerySession(DriverContext *context, WORD mode) {
  WCHAR driverModel[kModelChars];
  if (!ModelGetName(context, driverModel)) return 0;
  Library library(context, mode);
  if (!library.Ready()) return 0;
  // Must be declared after library: locals are destroyed in reverse order, so the device is closed
  // while the module holding the close routine is still loaded.
  Device device(context);
  if (!device.Usable() || !gBidiApi.modelName || !gBidiApi.startSession) return 0;
  WCHAR deviceModel[kModelChars] = {};
  if (!gBidiApi.modelName(device.Handle(), 0, deviceModel, kModelChars)) return 0;
  // The device's name is cut at 32 characters whatever the library left in the buffer.
  deviceModel[kModelChars - 1] = 0;
  if (!AcceptModel(context, driverModel, deviceModel)) return 0;
  const bool light = mode & BIDI_MODE_LIGHT;
  DWORD request = light ? BIDI_REQUEST_LIGHT : BIDI_REQUEST_FULL;
  // Custom media is requested under the same test that BidiQueryAll uses to decide on querying it;
  // keep the two in step.
  if (!light && CustomMediaOn(context)) request |= BIDI_REQUEST_CUSTOM_MEDIA;
  HANDLE session = nullptr;
  ULONGLONG out = 0;
  // A zero result still counts as started when the error is BIDI_ERROR_SEM_IS_SET, so a code from
  // an earlier call has to be cleared first.
  SetLastError(0);
  if (!gBidiApi.startSession(device.Handle(), &session, request, &out) && GetLastError() != BIDI_ERROR_SEM_IS_SET)
    return 0;
  return light ? BidiQueryLight(context, &gBidiApi, session, device.Handle())
               : BidiQueryAll(context, &gBidiApi, session, device.Handle());
}

// Answers 1 when the printer was asked or need not be asked, and 0 when it should have answered
// but did not. The environment's bidirectional mark is set only after a successful session; the
// failures and the unsupported case clear it. The window handle is unused.
INT BidiRefresh(DriverContext *context, HWND, WORD mode) {
  if (!context) return 0;
  if (BuildFlagIsSet(kBuildOptionNoBidi)) {
    DevmodeClearEnvBiDirect(context);
    return 1;
  }
  if ((BuildFlagIsSet(kBuildOptionDataMgrA) || BuildFlagIsSet(kBuildOptionDataMgrB)) &&
      DataMgrGetFetchState(context) == 1)
    return 1;
  INT result;
  // A printer without support is not an error: the result is 1, so the stored versions are kept.
  if (!BidiIsSupported(context)) {
    DevmodeClearEnvBiDirect(context);
    result = 1;
  } else if (!PrnIsBidiEnabled(context) || !BidiProbe(context, mode)) {
    DevmodeClearEnvBiDirect(context);
    result = 0;
  } else {
    result = SessionWithStatus(context, mode, (mode & BIDI_MODE_WINDOW) != 0);
    if (result) {
      BidiSetPrinterFlag(context->printer, 1, context);
      // Must follow the session, because the tray query is what puts the function bits into the
      // environment.
      BidiSetPrinterFunc(context->printer, DevmodeGetEnvBidiFunc(context), context);
      DevmodeSetEnvBiDirectOn(context);
      if (BidiRewritePrinterFlag(context))
        BidiIniDeleteSection(context);
      else if (!BidiIsClientConnection(context))
        BidiIniSave(context);
    } else {
      DevmodeClearEnvBiDirect(context);
    }
  }
  // Reached only by the paths that tested the printer; the early returns above leave the stored
  // versions alone.
  if (!result) ClearVersions(context);
  return result;
}

INT BidiRefreshForSheet(DriverContext *context, HWND page) { return BidiRefresh(context, page, BIDI_MODE_WINDOW); }

DWORD BidiRefreshNoWindow(DriverContext *context) { return (DWORD)BidiRefresh(context, nullptr, BIDI_MODE_NO_WINDOW); }

// Follows the same tests as BidiRefresh but in light mode and with the status window. It leaves
// the bidirectional mark and the printer's stored flags alone; the result starts at 0 and stays so
// when the port is not enabled or the probe fails.
INT BidiQueryVersions(DriverContext *context, HWND) {
  if (!context) return 0;
  if (BuildFlagIsSet(kBuildOptionNoBidi)) return 1;
  INT result = 0;
  if (!BidiIsSupported(context))
    result = 1;
  else if (PrnIsBidiEnabled(context) && BidiProbe(context, BIDI_MODE_LIGHT))
    result = SessionWithStatus(context, BIDI_MODE_LIGHT, true);
  if (!result) ClearVersions(context);
  return result;
}

INT BidiWarnQueryFailed(DriverContext *context, HWND page) { return UiShowWarning(context, page, kStringQueryFailed); }
