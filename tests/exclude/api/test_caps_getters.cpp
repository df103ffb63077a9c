// The capability getters as a program meets them through the capability export: lists asked
// for their count and then filled, fills that never pass the count the caller was told (also
// when another program adds a preset in between), settings left as they were, the companion
// bytes of the print-method list, the emulation list's error, the duplex and N-up lists, the
// watermark and slip-sheet answers of a model that offers them, and the user quality list.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "exclude/api/api_handles.h"
#include "exclude/api/api_ids.h"
#include "exclude/api/caps_lists.h"
#include "exclude/api/devmode_snapshot.h"
#include "tests/exclude/api/api_handle_support.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/zeptsim_fixture.h"

namespace test_caps_getters {

namespace {

constexpr char kPrinterA[] = "Zept Office";
constexpr BYTE kGuard = 0xCD;
constexpr size_t kGuardBytes = 64;

// Items the tests set.
constexpr WORD kItemDuplexUnit = 10014;   // zdmSourceOptionTypeDuplex
constexpr WORD kItemDuplexLock = 10423;   // the administrator's duplex lock bit
constexpr WORD kItemNupKindLock = 10421;  // the administrator's N-up kind lock bit
constexpr WORD kItemAdjustMode = 128;     // zdmAdjustMode

// Bytes of one entry of a list identifier's buffer (0: not a list).
DWORD EntryBytes(DWORD id) {
  switch (id) {
    case 3: return 24;
    case 5: case 7: case 11: case 16: case 33: case 86: case 267: case 269: case 272: case 279: case 282: return 64;
    case 127: return 260;
    case 12: return 8;
    case 13: case 14: case 20: case 21: return 4;
    case 124: case 125: return 8;
    case 2: case 4: case 6: case 10: case 15: case 18: case 30: case 32: case 39: case 40: case 41: case 45:
    case 47: case 54: case 56: case 61: case 66: case 67: case 75: case 77: case 85: case 92: case 93:
    case 103: case 104: case 105: case 106: case 107: case 109: case 266: case 268: case 271: case 275:
    case 277: case 278: case 281:
      return 4;
    default: return 0;
  }
}

// Every capability identifier of version 16 and the extra one.
std::vector<DWORD> AllIds() {
  std::vector<DWORD> ids;
  for (DWORD id = 1; id <= 127; id++) ids.push_back(id);
  for (DWORD id = 257; id <= 282; id++) ids.push_back(id);
  ids.push_back(CAPS_ID_EXTRA);
  return ids;
}

// An answer as a program fetches it: the count, then a buffer of that many entries with a
// guard behind them.
struct Fetched {
  LONG count = 0;
  LONG filled = 0;
  std::vector<BYTE> bytes;  // the entries the count asked for
  bool guardIntact = true;
  std::vector<DWORD> Values() const {
    std::vector<DWORD> v;
    for (LONG i = 0; i < filled && (size_t)(i + 1) * 4 <= bytes.size(); i++) {
      DWORD x;
      memcpy(&x, bytes.data() + (size_t)i * 4, 4);
      v.push_back(x);
    }
    return v;
  }
  std::string Name(LONG i, DWORD slot) const { return std::string((const char *)bytes.data() + (size_t)i * slot); }
};

Fetched Fetch(DWORD handle, DWORD id) {
  Fetched f;
  f.count = ApiGetCaps(handle, id, nullptr);
  DWORD entry = EntryBytes(id);
  // Pairs are written whatever the count; lists take count entries.
  size_t size = id == 13 || id == 14 || id == 20 || id == 21 ? 4 : id == 124 || id == 125 ? 8
                : f.count > 0 ? (size_t)f.count * entry : 0;
  if (!entry) return f;
  std::vector<BYTE> buffer(size + kGuardBytes, kGuard);
  f.filled = ApiGetCaps(handle, id, buffer.data());
  for (size_t k = size; k < buffer.size(); k++)
    if (buffer[k] != kGuard) f.guardIntact = false;
  f.bytes.assign(buffer.begin(), buffer.begin() + (ptrdiff_t)size);
  return f;
}

class CapsGettersTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    // The spooler runs the interface library's document properties during an enable.
    ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_ZEPTUI_PATH, prntest::InDriverFolder(u"zeptui.dll")));
    ApiResetVersions();
    // The API ini allows every version.
    HANDLE printer = Open(prntest::kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIVer", u"16", path));
  }
  void TearDown() override {
    ApiResetVersions();
    ContextTest::TearDown();
  }
  // `text` as the printer's model.
  void UseModel(const std::string &text) {
    std::string path = machine->root() + "/variant.zmd";
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_TRUE(prntest::InstallHostFile(*machine, path, prntest::InDriverFolder(u"zept148.zmd")));
  }
  // The sample model with `extra` model statements added at its end, as the printer's model.
  void UseModelWith(const std::string &extra) { UseModel(SampleModel() + "\n" + extra); }
  static std::string SampleModel() {
    std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::string WithoutNodes(const std::string &text, std::initializer_list<const char *> names) {
    return apitest::WithoutNodes(text, names);
  }
  // The name lists of media types, output trays and output sizes against the model's lists.
  void ExpectNameListsFilled(int withLists);
  // An enabled handle at API version 16.
  DWORD Enable16() {
    DWORD handle = ApiEnable(kPrinterA);
    EXPECT_NE(0u, handle);
    ApiInitData init = {0, 16};
    ApiInit(handle, &init);
    return handle;
  }
  // The user settings file, its folder made.
  static std::u16string UserFile(DWORD handle) {
    std::u16string file = PathGetUserSettingsFile(ApiGetContext(handle));
    CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
    return file;
  }
  static std::u16string Section(DWORD handle) { return IniGetPrinterSection(ApiGetContext(handle)); }
};

// No getter leaves the settings changed: the whole devmode buffer is byte for byte the same
// after every identifier was asked and filled (id 18 refreshes its companion bytes once first).
TEST_F(CapsGettersTest, NoGetterChangesTheSettings) {
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  ItemSetValueById(context, kItemDuplexUnit, 1);  // reach the duplex trials
  ItemSetValueById(context, kItemAdjustMode, 1);  // reach the held adjustment mode
  Fetch(handle, 18);
  std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + DevmodeGetBufferSize());
  for (DWORD id : AllIds()) {
    Fetched f = Fetch(handle, id);
    EXPECT_TRUE(f.guardIntact) << id;
    EXPECT_LE(f.filled, f.count > 0 ? f.count : 0) << id;
    const BYTE *now = CtxGetDevmode(context);
    for (size_t k = 0; k < before.size(); k++)
      if (before[k] != now[k]) {
        ADD_FAILURE() << "id " << id << " changed byte " << k << ": " << (int)before[k] << " -> " << (int)now[k];
        break;
      }
  }
  ApiDisable(handle);
}

// A snapshot put back restores the public and private devmode; one dropped keeps the trial.
TEST_F(CapsGettersTest, SnapshotsOfTheDevmode) {
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  const DWORD total = DevmodeGetTotalSize();
  struct Row {
    BOOL restore;
    bool same;
  };
  static const Row kRows[] = {{TRUE, true}, {FALSE, false}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + total);
    BYTE *copy = DevmodeSnapshotTake(context);
    ASSERT_NE(nullptr, copy) << i;
    EXPECT_EQ(0, memcmp(copy, before.data(), total)) << i;
    ItemSetValueById(context, kItemAdjustMode, ItemGetValueById(context, kItemAdjustMode, nullptr) ? 0 : 1);
    DevmodeSnapshotRestore(context, copy, kRows[i].restore);
    EXPECT_EQ(kRows[i].same, memcmp(CtxGetDevmode(context), before.data(), total) == 0) << i;
  }
  DevmodeSnapshotRestore(context, nullptr, TRUE);  // nothing to put back
  EXPECT_EQ(nullptr, DevmodeSnapshotTake(nullptr));
  ApiDisable(handle);
}

// Id 18 sets the two companion bytes to the companions installed now, and they stay.
TEST_F(CapsGettersTest, PrintMethodsRefreshTheCompanionBytes) {
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  DevmodeSetEnvJBInstalled(context, 1);
  DevmodeSetEnvQWInstalled(context, 1);
  Fetched f = Fetch(handle, 18);
  EXPECT_EQ(2, f.count);
  EXPECT_EQ((std::vector<DWORD>{0, 1}), f.Values());
  // Neither companion is installed on this machine.
  EXPECT_EQ(0, ItemGetValueById(context, ENV_JB_INSTALLED, nullptr));
  EXPECT_EQ(0, ItemGetValueById(context, ENV_QW_INSTALLED, nullptr));
  ApiDisable(handle);
}

// Id 45 answers -1 for this driver type; the handle keeps error 3 from version 9 on, and a
// later answer that is not -1 leaves that code.
TEST_F(CapsGettersTest, EmulationsRefusedWithItsOwnError) {
  struct Row {
    DWORD version;
    LONG lastError;
  };
  static const Row kRows[] = {{3, -1}, {9, 3}, {16, 3}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    DWORD handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle) << i;
    ApiInitData init = {0, kRows[i].version};
    ApiInit(handle, &init);
    EXPECT_EQ(-1, ApiGetCaps(handle, 45, nullptr)) << i;
    EXPECT_EQ(kRows[i].lastError, ApiGetLastErrorOf(handle)) << i;
    EXPECT_EQ(1, ApiGetCaps(handle, 1, nullptr)) << i;
    EXPECT_EQ(kRows[i].lastError, ApiGetLastErrorOf(handle)) << i;
    ApiDisable(handle);
  }
}

// A second program adds presets between the count and the fill: the fill writes no more than
// the caller was told and answers what it wrote; the next count sees the new presets.
TEST_F(CapsGettersTest, PresetAddedBetweenCountAndFill) {
  DWORD handle = Enable16();
  std::u16string file = UserFile(handle), section = Section(handle);
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"2", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList0Name", u"Draft", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList1Name", u"Booklet", file.c_str()));
  struct Row {
    DWORD id, slot;
  };
  static const Row kRows[] = {{85, 4}, {86, 64}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"2", file.c_str()));
    LONG count = ApiGetCaps(handle, r.id, nullptr);
    ASSERT_EQ(2, count) << i;
    // The other program: two more presets.
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"4", file.c_str()));
    std::vector<BYTE> buffer((size_t)count * r.slot + kGuardBytes, kGuard);
    EXPECT_EQ(count, ApiGetCaps(handle, r.id, buffer.data())) << i;
    for (size_t k = (size_t)count * r.slot; k < buffer.size(); k++)
      ASSERT_EQ(kGuard, buffer[k]) << i << ": written at " << k;
    if (r.id == 86) {
      EXPECT_STREQ("Draft", (const char *)buffer.data()) << i;
      EXPECT_STREQ("Booklet", (const char *)buffer.data() + 64) << i;
    }
    EXPECT_EQ(4, ApiGetCaps(handle, r.id, nullptr)) << i;
  }
  // Counts from the file are cut to the list's 16 presets.
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"40", file.c_str()));
  EXPECT_EQ(16, ApiGetCaps(handle, 85, nullptr));
  ApiDisable(handle);
}

// Another program (the zeptsim tool, a process of its own) saves presets between the count and
// the fill: the fill writes the entries counted and answers that many, the buffer's guard bytes
// stay; the next count sees every preset.
TEST_F(CapsGettersTest, PresetsSavedByAnotherProgramBetweenCountAndFill) {
  DWORD handle = Enable16();
  auto save = [this](const char *name) {
    zepttest::CommandResult r =
        zepttest::RunZeptsim("--machine " + machine->root() + " preset save 'Zept Office' " + name);
    EXPECT_EQ(0, r.exit) << r.output;
  };
  save("First");
  save("Second");
  struct Row {
    DWORD id, slot;
    const char *added[2];  // saved by the other program between the two calls
  };
  static const Row kRows[] = {{85, 4, {"Third", "Fourth"}}, {86, 64, {"Fifth", "Sixth"}}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    LONG count = ApiGetCaps(handle, r.id, nullptr);
    ASSERT_EQ(2 + 2 * (LONG)i, count) << i;
    for (const char *name : r.added) save(name);
    std::vector<BYTE> buffer((size_t)count * r.slot + kGuardBytes, kGuard);
    EXPECT_EQ(count, ApiGetCaps(handle, r.id, buffer.data())) << i;
    for (size_t k = (size_t)count * r.slot; k < buffer.size(); k++)
      ASSERT_EQ(kGuard, buffer[k]) << i << ": written at " << k;
    if (r.id == 86) {
      EXPECT_STREQ("First", (const char *)buffer.data());
      EXPECT_STREQ("Fourth", (const char *)buffer.data() + 3 * 64);
    }
    EXPECT_EQ(count + 2, ApiGetCaps(handle, r.id, nullptr)) << i;
  }
  ApiDisable(handle);
}

// The status support map sized at version 3 (32 bytes) is filled with 32 bytes even after
// another handle raised the version.
TEST_F(CapsGettersTest, SupportMapSizedBeforeAnotherHandleRaisesTheVersion) {
  ApiSetVersion(16);
  ApiBuildSupportMaps();
  ApiSetVersion(3);
  DWORD first = ApiEnable(kPrinterA);
  DWORD second = ApiEnable(kPrinterA);
  ASSERT_NE(0u, first);
  ASSERT_NE(0u, second);
  ApiSetVersion(3);
  ASSERT_EQ(32, ApiGetCaps(first, 0, nullptr));
  ApiSetVersion(16);  // another handle's init
  BYTE map[32 + kGuardBytes];
  memset(map, kGuard, sizeof map);
  EXPECT_EQ(32, ApiGetCaps(first, 0, map));
  for (size_t k = 32; k < sizeof map; k++) ASSERT_EQ(kGuard, map[k]) << k;
  EXPECT_EQ(64, ApiGetCaps(second, 0, nullptr));
  ApiDisable(first);
  ApiDisable(second);
}

// Preset names: a name too long for its slot is cut at 63 bytes; a missing name is empty.
TEST_F(CapsGettersTest, PresetNamesCutToTheirSlot) {
  DWORD handle = Enable16();
  std::u16string file = UserFile(handle), section = Section(handle);
  std::u16string seventy(70, u'n');
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"Count", u"3", file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList0Name", seventy.c_str(), file.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PresetList2Name", u"Exactly", file.c_str()));
  Fetched f = Fetch(handle, 86);
  ASSERT_EQ(3, f.count);
  EXPECT_EQ(3, f.filled);
  EXPECT_TRUE(f.guardIntact);
  EXPECT_EQ(std::string(63, 'n'), f.Name(0, 64));
  EXPECT_EQ("", f.Name(1, 64));
  EXPECT_EQ("Exactly", f.Name(2, 64));
  ApiDisable(handle);
}

// The duplex lists: nothing without the duplex unit or lock; the leading 0 goes under the
// administrator's duplex lock; id 103 tries the command table's types with duplex printing on,
// id 104 lists the model's enabled ones (long, short and right edge store 3, 1 and 2).
TEST_F(CapsGettersTest, DuplexListsUnderTheLock) {
  struct Row {
    ULONGLONG unit, lock;
    std::vector<DWORD> available, enabled;  // ids 103 and 104
  };
  const Row rows[] = {
      {0, 0, {}, {}},
      {1, 0, {0, 3, 2, 1, 19, 18, 17, 22, 21, 20}, {0, 3, 1, 2}},
      {1, 1, {3, 2, 1, 19, 18, 17, 22, 21, 20}, {3, 1, 2}},
      {0, 1, {3, 2, 1, 19, 18, 17, 22, 21, 20}, {3, 1, 2}},
  };
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemSetValueById(context, kItemDuplexUnit, rows[i].unit);
    ItemSetValueById(context, kItemDuplexLock, rows[i].lock);
    Fetched available = Fetch(handle, 103), enabled = Fetch(handle, 104);
    EXPECT_EQ((LONG)rows[i].available.size(), available.count) << i;
    EXPECT_EQ(rows[i].available, available.Values()) << i;
    EXPECT_EQ((LONG)rows[i].enabled.size(), enabled.count) << i;
    EXPECT_EQ(rows[i].enabled, enabled.Values()) << i;
    EXPECT_TRUE(available.guardIntact && enabled.guardIntact) << i;
  }
  ApiDisable(handle);
}

// Ids 61 and 281 hold the adjustment mode at 0 while they read and give it back, also when
// they answer 0.
TEST_F(CapsGettersTest, AdjustmentModeHeldAndGivenBack) {
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  static const DWORD kIds[] = {61, 281, 282};
  for (ULONGLONG mode : {0ull, 1ull})
    for (size_t i = 0; i < std::size(kIds); i++) {
      ItemSetValueById(context, kItemAdjustMode, mode);
      Fetched f = Fetch(handle, kIds[i]);
      EXPECT_EQ(0, f.count) << i;
      EXPECT_EQ(mode, ItemGetValueById(context, kItemAdjustMode, nullptr)) << i;
    }
  ApiDisable(handle);
}

// Id 271 without an available zdmUserPrintMacro: {160}, 1 with and without buffer; id 272
// names setting 128, empty without a name key and the key's text with one.
TEST_F(CapsGettersTest, UserQualitiesWhenTheMacroIsNotAvailable) {
  DWORD handle = Enable16();
  Fetched values = Fetch(handle, 271);
  EXPECT_EQ(1, values.count);
  EXPECT_EQ((std::vector<DWORD>{160}), values.Values());
  Fetched names = Fetch(handle, 272);
  EXPECT_EQ(1, names.count);
  EXPECT_EQ(1, names.filled);
  EXPECT_EQ("", names.Name(0, 64));
  EXPECT_TRUE(values.guardIntact && names.guardIntact);
  ApiDisable(handle);
}

// A model that offers the watermark, slip sheets with their paper types and N-up types: the
// watermark kinds with the overlay (the edit page's overlay button is on the page and not
// hidden) and without the special kind, the API's slot before the stored
// watermarks, slip sheets judged from the tray list, the paper types closed by 0, and the N-up
// types appended for each enabled N-up kind after the leading 0 (no 0 under the N-up kind
// lock).
TEST_F(CapsGettersTest, ModelWithWatermarkSlipSheetsAndNupTypes) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n"
      "*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_BASIC_CHOICE_MARKPAPER: Boolean\n"
      "*DefaultZVX_IDC_BASIC_CHOICE_MARKPAPER: False\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_RADIOLIST_10: PickOne\n"
      "*ZVX_RADIOLIST_10: IDList {IDC_MARK_RADIO_NOPRINT IDC_MARK_RADIO_SPRINT}\n"
      "*DefaultZVX_RADIOLIST_10: IDC_MARK_RADIO_NOPRINT\n"
      "*CloseUI\n");
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  struct Row {
    DWORD id;
    LONG count;
    std::vector<DWORD> values;  // for value lists
  };
  const Row rows[] = {
      {31, 1, {}},
      {30, 3, {1, 2, 3}},
      {23, 1, {}},
      {56, 3, {1, 2, 0}},
      // The sample's N-up orders, those of each number of pages in turn.
      {106, 15, {0, 1, 2, 33, 34, 37, 38, 65, 66, 69, 70, 97, 98, 101, 102}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Fetched f = Fetch(handle, rows[i].id);
    EXPECT_EQ(rows[i].count, f.count) << i;
    if (!rows[i].values.empty()) {
      EXPECT_EQ(rows[i].values, f.Values()) << i;
    }
    EXPECT_TRUE(f.guardIntact) << i;
  }
  // The watermark numbers and names: the API's slot and an empty name first, then the stored
  // ones.
  Fetched ids = Fetch(handle, 32), names = Fetch(handle, 33);
  ASSERT_GE(ids.count, 1);
  EXPECT_EQ(ids.count, names.count);
  EXPECT_EQ(256u, ids.Values()[0]);
  EXPECT_EQ("", names.Name(0, 64));
  EXPECT_TRUE(ids.guardIntact && names.guardIntact);
  ItemSetValueById(context, kItemNupKindLock, 1);
  EXPECT_EQ((std::vector<DWORD>{1, 2, 33, 34, 37, 38, 65, 66, 69, 70, 97, 98, 101, 102}), Fetch(handle, 106).Values());
  ApiDisable(handle);
}

// The name lists of media types (5, 127), output trays (7) and output sizes (16) fill the count
// they answer, with the names of the model's lists (withLists: a media type and an output size
// list added to the sample model) or, for values no list holds, the unknown-value text.
void CapsGettersTest::ExpectNameListsFilled(int withLists) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_BUNDLE_DIR "/zept148rus.dll",
                                       prntest::InDriverFolder(u"zept148rus.dll")));
  ASSERT_TRUE(prntest::InstallHostFile(*machine, ZEPT_BUNDLE_DIR "/zept148rjp.dll",
                                       prntest::InDriverFolder(u"zept148rjp.dll")));
  enum List { NONE, MEDIA, SIZES };
  struct Row {
    DWORD id, valuesId, slot;
    List list;  // the list of the second model that names the values
  };
  static const Row kRows[] = {{5, 4, 64, MEDIA}, {7, 6, 64, NONE}, {16, 15, 64, SIZES}, {127, 4, 260, MEDIA}};
  constexpr INT kUnknown = 204;
  // Value -> string of its name, in the lists of the second model.
  const std::map<DWORD, INT> kKnown[] = {{}, {{300, 50077}, {1, 10}}, {{1024, 52}, {9, 41}}};
  // The sample's own media type, output size and output tray lists left out, so that only the
  // added lists name values.
  UseModel(WithoutNodes(SampleModel(), {"ZVX_IDC_PRESET_CHOICE_MEDIATYPE", "ZVX_IDC_BASIC_CHOICE_MEDIATYPE",
                                        "ZVX_IDC_PRESET_CHOICE_PRINTSIZE", "ZVX_IDC_BASIC_CHOICE_PRINTSIZE",
                                        "ZVX_IDC_PRESET_CHOICE_OUTPUT", "ZVX_IDC_BASIC_CHOICE_OUTPUT"}) +
           (withLists ? std::string("\n") +
        "*OpenUI *ZVX_IDC_PRESET_CHOICE_MEDIATYPE: PickOne\n"
        "*ZVX_IDC_PRESET_CHOICE_MEDIATYPE: IDList {IDS_MEDIATYPE_AUTO IDS_MEDIATYPE_NORMAL}\n"
        "*DefaultZVX_IDC_PRESET_CHOICE_MEDIATYPE: IDS_MEDIATYPE_AUTO\n"
        "*CloseUI\n"
        "*OpenUI *ZVX_IDC_PRESET_CHOICE_PRINTSIZE: PickOne\n"
        "*ZVX_IDC_PRESET_CHOICE_PRINTSIZE: IDList {IDS_PRINTSIZE_SAME IDS_PAPERSIZE_A4}\n"
        "*DefaultZVX_IDC_PRESET_CHOICE_PRINTSIZE: IDS_PRINTSIZE_SAME\n"
        "*CloseUI\n" : std::string()));
  DWORD handle = Enable16();
  DriverContext *context = ApiGetContext(handle);
  auto loaded = [context](INT id, DWORD slot) {
    WCHAR text[CAPS_LOAD_CHARS] = {};
    ResLoadString(context, id, text, CAPS_LOAD_CHARS, TRUE);
    std::vector<BYTE> out(slot);
    CapsConvertName(text, out.data(), slot);
    return std::string((const char *)out.data());
  };
  size_t named = 0;
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    std::vector<DWORD> values = Fetch(handle, r.valuesId).Values();
    Fetched f = Fetch(handle, r.id);
    // The language library the getter loaded stays with the context.
    ASSERT_FALSE(loaded(kUnknown, 64).empty());
    ASSERT_GT(f.count, 0) << withLists << " id " << r.id;
    EXPECT_EQ((LONG)values.size(), f.count) << withLists << " id " << r.id;
    EXPECT_EQ(f.count, f.filled) << withLists << " id " << r.id;
    EXPECT_TRUE(f.guardIntact) << withLists << " id " << r.id;
    for (LONG k = 0; k < f.filled && (size_t)k < values.size(); k++) {
      const std::map<DWORD, INT> &names = kKnown[withLists ? r.list : NONE];
      auto known = names.find(values[k]);
      bool isKnown = known != names.end();
      named += isKnown;
      EXPECT_EQ(loaded(isKnown ? known->second : kUnknown, r.slot), f.Name(k, r.slot))
          << withLists << " id " << r.id << " value " << values[k];
    }
  }
  // Ids 5 and 127 name two media types each, id 16 two output sizes.
  EXPECT_EQ(withLists ? 6u : 0u, named);
  ApiDisable(handle);
}

// The sample model gives those items no list: every available value is unknown.
TEST_F(CapsGettersTest, NameListsOfItemsWithoutAListFillTheirCount) { ExpectNameListsFilled(0); }

TEST_F(CapsGettersTest, NameListsOfTheModelFillTheirCount) { ExpectNameListsFilled(1); }

// Slip-sheet paper types whose node offers no usable choice (a value the item does not know):
// the count promises the closing 0 and one more, the fill refuses.
TEST_F(CapsGettersTest, SlipSheetPaperTypesWithoutAChoice) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_BASIC_CHOICE_MARKPAPER: Boolean\n"
      "*DefaultZVX_IDC_BASIC_CHOICE_MARKPAPER: False\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_RADIOLIST_10: PickOne\n"
      "*ZVX_RADIOLIST_10: IDList {IDS_COLOR}\n"
      "*DefaultZVX_RADIOLIST_10: IDS_COLOR\n"
      "*CloseUI\n");
  DWORD handle = Enable16();
  EXPECT_EQ(1, ApiGetCaps(handle, 23, nullptr));
  Fetched f = Fetch(handle, 56);
  EXPECT_EQ(2, f.count);
  EXPECT_EQ(-1, f.filled);
  EXPECT_TRUE(f.guardIntact);
  ApiDisable(handle);
}

// The stored-job and overlay actions are answered 0 in a terminal-server session, however the
// model offers them.
TEST_F(CapsGettersTest, LocalOnlyActionsInATerminalServerSession) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_ACTION_CHOICE_STORED: Boolean\n"
      "*DefaultZVX_IDC_ACTION_CHOICE_STORED: False\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_ACTION_CHOICE_OVERLAY: Boolean\n"
      "*DefaultZVX_IDC_ACTION_CHOICE_OVERLAY: False\n"
      "*CloseUI\n");
  struct Row {
    bool terminalServer;
    LONG stored, overlay;
  };
  static const Row kRows[] = {{false, 1, 1}, {true, 0, 0}, {false, 1, 1}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    SetTerminalServer(kRows[i].terminalServer);
    CtxFlushCache(TRUE);
    DWORD handle = Enable16();
    EXPECT_EQ(kRows[i].stored, ApiGetCaps(handle, 52, nullptr)) << i;
    EXPECT_EQ(kRows[i].overlay, ApiGetCaps(handle, 53, nullptr)) << i;
    ApiDisable(handle);
  }
}

// The API switches of the printer's API ini: switch 0 adds the special watermark kind to id
// 30 (the same count with and without buffer), switch 2 is id 57, switch 9 is id 118 from
// version 15 on.
TEST_F(CapsGettersTest, ApiSwitches) {
  UseModelWith(
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_STAMP: Boolean\n"
      "*DefaultZVX_IDC_EDIT_CHOICE_STAMP: False\n"
      "*CloseUI\n");
  struct Row {
    const char16_t *switches;
    DWORD version;
    std::vector<DWORD> kinds;
    LONG id57, id118;
  };
  const Row rows[] = {
      {u"0", 16, {1, 2, 3}, 0, 0},
      {u"1", 16, {1, 2, 3, 128}, 0, 0},
      {u"4", 16, {1, 2, 3}, 1, 0},
      {u"517", 16, {1, 2, 3, 128}, 1, 1},
      {u"517", 14, {1, 2, 3, 128}, 1, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    HANDLE printer = Open(prntest::kPrinter);
    WCHAR path[MAX_PATH + 1];
    ApiGetIniPath(printer, path);
    ClosePrinter(printer);
    ASSERT_TRUE(WritePrivateProfileStringW(u"ZEPTAPI", u"ZEPTAPIFunc1", rows[i].switches, path)) << i;
    DWORD handle = ApiEnable(kPrinterA);
    ASSERT_NE(0u, handle) << i;
    ApiInitData init = {0, rows[i].version};
    ApiInit(handle, &init);
    Fetched kinds = Fetch(handle, 30);
    EXPECT_EQ((LONG)rows[i].kinds.size(), kinds.count) << i;
    EXPECT_EQ(rows[i].kinds, kinds.Values()) << i;
    EXPECT_TRUE(kinds.guardIntact) << i;
    EXPECT_EQ(rows[i].id57, ApiGetCaps(handle, 57, nullptr)) << i;
    EXPECT_EQ(rows[i].id118, ApiGetCaps(handle, 118, nullptr)) << i;
    ApiDisable(handle);
  }
}

}  // namespace

}  // namespace test_caps_getters
