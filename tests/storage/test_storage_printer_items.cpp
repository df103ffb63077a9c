// The printer-level items in printer data: the bytes each item kind is stored as, loads of
// missing, short and long values, the area save that writes only what changed since the
// snapshot, the packed lock and job-action values, and the alias mode of the chapter items.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "storage/printer_level_items.h"
#include "tests/core/ctx_context_support.h"

namespace test_storage_printer_items {

namespace {

using ctxtest::ContextTest;
using prntest::kClientPrinter;
using prntest::kPrinter;
using zepttest::Narrow;

struct Value {
  DWORD type;
  std::string bytes;
  bool operator==(const Value &) const = default;
};
using Values = std::map<std::u16string, Value>;

std::string Hex(const std::string &bytes) {
  std::string out;
  char two[4];
  for (unsigned char c : bytes) snprintf(two, sizeof two, "%02x", c), out += two;
  return out;
}

// Every value of a printer's data.
Values AllValues(HANDLE printer) {
  Values out;
  DWORD cbName = 0, cbData = 0, type = 0;
  if (EnumPrinterDataW(printer, 0, nullptr, 0, &cbName, &type, nullptr, 0, &cbData) != ERROR_SUCCESS) return out;
  std::vector<WCHAR> name(cbName / 2 + 1);
  std::string data(cbData, '\0');
  for (DWORD i = 0;; i++) {
    DWORD gotName = 0, gotData = 0;
    if (EnumPrinterDataW(printer, i, name.data(), cbName, &gotName, &type, (LPBYTE)data.data(), cbData, &gotData))
      break;
    out[std::u16string(name.data())] = {type, data.substr(0, gotData)};
  }
  return out;
}

void DeleteAllValues(HANDLE printer) {
  for (const auto &v : AllValues(printer)) DeletePrinterDataW(printer, (LPWSTR)v.first.c_str());
}

std::string Names(const Values &values) {
  std::string out;
  for (const auto &v : values) out += (out.empty() ? "" : ", ") + Narrow(v.first);
  return out;
}

class PrinterItemsTest : public ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    context = Make(printer);
    ASSERT_NE(context, nullptr);
    // The data directory that holds the user settings file.
    std::u16string path = PathGetUserSettingsFile(context);
    ASSERT_FALSE(path.empty());
    CreateDirectoryW(path.substr(0, path.rfind(u'\\')).c_str(), nullptr);
  }
  void TearDown() override {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  static DriverContext *Make(HANDLE h) {
    DriverContext *c = CtxCreate(h, h, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    EXPECT_NE(c, nullptr);
    EXPECT_NE(c ? c->devmode : nullptr, nullptr);
    return c && c->devmode ? c : nullptr;
  }
  void Put(const char16_t *name, DWORD type, const std::string &bytes) {
    ASSERT_EQ((DWORD)ERROR_SUCCESS,
              SetPrinterDataW(printer, (LPWSTR)name, type, (LPBYTE)bytes.data(), (DWORD)bytes.size()));
  }
  ItemRow *Row(WORD id) const { return ItemFindById(context, id); }
  ULONGLONG Get(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  void Set(WORD id, ULONGLONG v) { ItemSetValueById(context, id, v); }
  void SetText(WORD id, const char *text) {
    std::vector<char> field(ItemTypeGetSize(Row(id)->type), 0);
    memcpy(field.data(), text, strlen(text));
    Set(id, (ULONGLONG)(ULONG_PTR)field.data());
  }
  std::string Field(WORD id) const {
    const BYTE *f = ItemGetAddress(context, Row(id));
    return std::string((const char *)f, ItemTypeGetSize(Row(id)->type));
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

// The value each item kind is written as: numbers little-endian of the kind's size, a one-bit
// item as a 4-byte 0 or 1 (not the word it shares), text as its whole field; "Logging" is the
// one REG_DWORD. A row without a key writes nothing and succeeds.
TEST_F(PrinterItemsTest, EachKindIsWrittenAsItsGoldenBytes) {
  struct Case {
    WORD id;
    ULONGLONG value;      // for numbers and bits
    const char *text;     // for text items
    const char16_t *name;
    DWORD type;
    std::string bytes;
  };
  const std::string zeros17(17, '\0');
  const Case cases[] = {
      {10001, 1, nullptr, u"ServerUse", REG_BINARY, std::string("\x01", 1)},
      {10012, 0x01020304, nullptr, u"RAM", REG_BINARY, std::string("\x04\x03\x02\x01", 4)},
      {10014, 1, nullptr, u"Duplex", REG_BINARY, std::string("\x01\x00\x00\x00", 4)},
      {10022, 1, nullptr, u"MultiTray", REG_BINARY, std::string("\x01\x00\x00\x00", 4)},  // bit 8 of the word
      {10175, 9, nullptr, u"Tray1Paper", REG_BINARY, std::string("\x09\x00", 2)},  // 4
      {10276, (ULONGLONG)-2, nullptr, u"CoverTray", REG_BINARY, std::string("\xfe\xff", 2)},
      {10275, 0x11223344, nullptr, u"Logging", REG_DWORD, std::string("\x44\x33\x22\x11", 4)},
      {1453, 0, "Upper", u"Tray1", REG_BINARY, std::string("Upper") + std::string(12, '\0')},
      {10273, 0, "12345678", u"DllUserCode", REG_BINARY, std::string("12345678\0", 9)},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    DeleteAllValues(printer);
    if (c.text) {
      SetText(c.id, c.text);
    } else {
      Set(c.id, 0);
      Set(c.id, c.value);
    }
    ASSERT_TRUE(DevSettingsSaveItemToPrinter(printer, context, Row(c.id))) << "row " << r;
    Values got = AllValues(printer);
    ASSERT_EQ(got.size(), 1u) << "row " << r << ": " << Names(got);
    ASSERT_TRUE(got.count(c.name)) << "row " << r << ": " << Names(got);
    EXPECT_EQ(got[c.name].type, c.type) << "row " << r;
    EXPECT_EQ(Hex(got[c.name].bytes), Hex(c.bytes)) << "row " << r;
  }
  DeleteAllValues(printer);
  EXPECT_TRUE(DevSettingsSaveItemToPrinter(printer, context, Row(10386))) << "a row without a key";
  EXPECT_TRUE(AllValues(printer).empty());
  EXPECT_FALSE(DevSettingsSaveItemToPrinter(printer, context, nullptr));
  // By id, on the context's printer, as the document sheet calls it.
  Set(10014, 1);
  EXPECT_TRUE(DevSettingsSaveItemToPrinter(context, 10014));
  EXPECT_EQ(AllValues(printer).count(u"Duplex"), 1u);
}

// A missing value, or one longer than the item, leaves the item as it was; a shorter one is
// taken and the rest of the item is zero; a one-bit item takes a 4-byte 0 or 1.
TEST_F(PrinterItemsTest, LoadsOfMissingShortAndLongValues) {
  struct Case {
    const char *what;
    WORD id;
    ULONGLONG before;
    const char16_t *name;
    std::string stored;  // "" deletes the value
    BOOL result;
    ULONGLONG after;
  };
  const Case cases[] = {
      {"missing", 10175, 5, u"Tray1Paper", "", FALSE, 5},
      {"one byte longer", 10175, 5, u"Tray1Paper", std::string("\x09\x00\x00", 3), FALSE, 5},
      {"exact", 10175, 5, u"Tray1Paper", std::string("\x09\x00", 2), TRUE, 9},
      {"shorter: the rest is zero", 10012, 0xffffffff, u"RAM", std::string("\x02\x01", 2), TRUE, 0x0102},
      {"bit set", 10022, 0, u"MultiTray", std::string("\x01\x00\x00\x00", 4), TRUE, 1},  // 4
      {"bit cleared", 10022, 1, u"MultiTray", std::string("\x00\x00\x00\x00", 4), TRUE, 0},
      {"bit, value too long", 10022, 1, u"MultiTray", std::string(5, '\0'), FALSE, 1},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    Set(c.id, c.before);
    if (c.stored.empty())
      DeletePrinterDataW(printer, (LPWSTR)c.name);
    else
      Put(c.name, REG_BINARY, c.stored);
    EXPECT_EQ(DevSettingsLoadItemFromPrinter(printer, context, Row(c.id), 0, nullptr), c.result)
        << "row " << r << " " << c.what;
    EXPECT_EQ(Get(c.id), c.after) << "row " << r << " " << c.what;
  }
  // The other bits of the word a one-bit item shares are kept.
  Set(10014, 1);
  Put(u"MultiTray", REG_BINARY, std::string("\x01\x00\x00\x00", 4));
  ASSERT_TRUE(DevSettingsLoadItemFromPrinter(printer, context, Row(10022), 0, nullptr));
  EXPECT_EQ(Get(10014), 1u);
  // A text item takes the whole field.
  Put(u"Tray1", REG_BINARY, std::string("Lower") + std::string(12, '\0'));
  ASSERT_TRUE(DevSettingsLoadItemFromPrinter(printer, context, Row(1453), 0, nullptr));
  EXPECT_EQ(Field(1453), std::string("Lower") + std::string(12, '\0'));
  EXPECT_TRUE(DevSettingsLoadItemFromPrinter(printer, context, Row(10386), 0, nullptr)) << "no key: nothing read";
}

// With change detection an area save writes only what differs from the snapshot: after a
// change of zdmTray1Paper alone, "Tray1Paper" and nothing else. Without it every keyed item is
// written, and the three packed lock values.
TEST_F(PrinterItemsTest, AreaSaveWritesOnlyWhatChanged) {
  DevmodeSaveSnapshot(context);
  DeleteAllValues(printer);
  Set(10175, (ULONGLONG)Get(10175) + 1);
  EXPECT_EQ(DevSettingsSaveArea(printer, context, 2, 0), 1u);
  Values got = AllValues(printer);
  EXPECT_EQ(Names(got), "Tray1Paper");
  EXPECT_EQ(got[u"Tray1Paper"].bytes.size(), 2u);

  DevmodeSaveSnapshot(context);
  DeleteAllValues(printer);
  EXPECT_EQ(DevSettingsSaveArea(printer, context, 2, 0), 1u);
  EXPECT_EQ(Names(AllValues(printer)), "") << "nothing changed";

  // A change of one lock bit writes its packed byte only.
  Set(10419, Get(10419) ? 0 : 1);
  EXPECT_EQ(DevSettingsSaveArea(printer, context, 2, 0), 1u);
  EXPECT_EQ(Names(AllValues(printer)), "zdmLock000InfoBit");

  DeleteAllValues(printer);
  EXPECT_EQ(DevSettingsSaveArea(printer, context, 2, DEV_SETTINGS_SAVE_ALL), 1u);
  got = AllValues(printer);
  std::map<std::u16string, DWORD> want;
  for (SHORT i = 0; i < (SHORT)context->itemTable->count; i++) {
    const ItemRow &row = context->itemTable->rows[i];
    if (ItemTypeGetArea(row.type) != ITEM_AREA_PRINTER || row.storeMode != ITEM_STORE_PRINTER_DATA || !row.key) continue;
    if (row.id >= 10004 && row.id <= 10009) continue;
    want[row.key] = row.id == 10275 ? REG_DWORD : REG_BINARY;
  }
  for (const char16_t *packed : {PACKED_LOCK_INFO, PACKED_LOCK_BITS_0, PACKED_LOCK_BITS_1}) want[packed] = REG_BINARY;
  std::map<std::u16string, DWORD> types;
  for (const auto &v : got) types[v.first] = v.second.type;
  EXPECT_TRUE(types == want) << "written: " << Names(got);
  EXPECT_EQ(got[PACKED_LOCK_INFO].bytes.size(), 4u);
  EXPECT_EQ(got[PACKED_LOCK_BITS_0].bytes.size(), 1u);
  EXPECT_EQ(got[u"Logging"].type, (DWORD)REG_DWORD);
}

// The save flags choose the items: 0x1 the printer-level items 10012 and up (not the tray names
// 1453-1461 nor the log switches 10001-10011), 0x4 only wdmCustomFunc0-31 (kept in no value).
TEST_F(PrinterItemsTest, SaveFlagsChooseTheItems) {
  const struct {
    DWORD flags;
    std::vector<const char16_t *> written, notWritten;
  } cases[] = {
      {DEV_SETTINGS_SAVE_ALL, {u"Tray1", u"ServerUse", u"Tray1Paper", u"Logging"}, {}},
      {DEV_SETTINGS_SAVE_ALL | DEV_SETTINGS_SAVE_PRINTER_ONLY, {u"Tray1Paper", u"Logging", PACKED_LOCK_INFO},
       {u"Tray1", u"ServerUse", u"UserCodeUse"}},
      {DEV_SETTINGS_SAVE_ALL | DEV_SETTINGS_SAVE_CUSTOM_FUNCS, {}, {u"Tray1", u"Tray1Paper", PACKED_LOCK_INFO}},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    DeleteAllValues(printer);
    EXPECT_EQ(DevSettingsSaveArea(printer, context, 2, cases[r].flags), 1u) << "row " << r;
    Values got = AllValues(printer);
    for (const char16_t *name : cases[r].written) EXPECT_EQ(got.count(name), 1u) << "row " << r << " " << Narrow(name);
    for (const char16_t *name : cases[r].notWritten) EXPECT_EQ(got.count(name), 0u) << "row " << r << " " << Narrow(name);
    if (cases[r].flags & DEV_SETTINGS_SAVE_CUSTOM_FUNCS) {
      EXPECT_TRUE(got.empty()) << "row " << r << ": " << Names(got);
    }
  }
}

// On a client connection whose server log code is 0 the user-code switch is not written.
TEST_F(PrinterItemsTest, ClientConnectionWithoutServerLogCodeKeepsItsUserCodeSwitch) {
  HANDLE client = Open(kClientPrinter);
  DriverContext *c = Make(client);
  ASSERT_NE(c, nullptr);
  const struct {
    ULONGLONG serverLog;
    bool written;
  } cases[] = {{0, false}, {1, true}};
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemSetValueById(c, 10001, cases[r].serverLog);
    ItemSetValueById(c, 10002, 1);
    DeleteAllValues(client);
    DevSettingsSaveArea(client, c, 2, DEV_SETTINGS_SAVE_ALL);
    Values got = AllValues(client);
    EXPECT_EQ(got.count(u"UserCodeUse") == 1, cases[r].written) << "row " << r;
    EXPECT_EQ(got.count(u"ServerUse"), 1u) << "row " << r;
  }
  CtxFree(c, CTX_RELEASE_FREE);
  ClosePrinter(client);
}

// A printer that has never been saved: the items keep their defaults and the packed lock
// values are written once from them. A stored packed byte sets the bits of its run.
TEST_F(PrinterItemsTest, PackedLockValuesAreWrittenOnceAndThenRead) {
  DeleteAllValues(printer);
  const ULONGLONG tray = Get(10175);
  Set(10419, 0);
  Set(10426, 1);
  DevSettingsLoadArea(printer, context, 2, 0);
  EXPECT_EQ(Get(10175), tray) << "a missing value leaves the item";
  Values got = AllValues(printer);
  ASSERT_EQ(got.count(PACKED_LOCK_BITS_0), 1u) << Names(got);
  ASSERT_EQ(got.count(PACKED_LOCK_INFO), 1u) << Names(got);
  EXPECT_EQ(Hex(got[PACKED_LOCK_BITS_1].bytes), "01") << "written from the current items";
  EXPECT_EQ(got.count(u"Tray1Paper"), 0u) << "only the packed values are repaired";

  Put(PACKED_LOCK_BITS_0, REG_BINARY, std::string("\x06", 1));  // tray and media locked
  Put(PACKED_LOCK_BITS_1, REG_BINARY, std::string("\x00", 1));
  DevSettingsLoadArea(printer, context, 2, 0);
  EXPECT_EQ(Get(10418), 0u);
  EXPECT_EQ(Get(10419), 1u);
  EXPECT_EQ(Get(10420), 1u);
  EXPECT_EQ(Get(10426), 0u);
}

// The job actions are one key "zdmAction" in the user settings file; a file with only the older
// per-bit keys is read through them and then gets the packed key.
TEST_F(PrinterItemsTest, JobActionsAreOnePackedKey) {
  std::u16string path = PathGetUserSettingsFile(context);
  ASSERT_FALSE(path.empty());
  std::u16string section = context->workArea->printerName;
  WritePrivateProfileStringW(section.c_str(), u"zdmAction", nullptr, path.c_str());
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"ACT_PROOFPRINT", u"1", path.c_str())) << Narrow(path);
  for (WORD id = 211; id <= 226; id++) Set(id, 0);
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_EQ(Get(212), 1u);
  WCHAR text[32] = {};
  GetPrivateProfileStringW(section.c_str(), u"zdmAction", u"", text, 32, path.c_str());
  EXPECT_EQ(Narrow(text), "2");

  // From now on the packed key is read; the older keys are not.
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"zdmAction", u"5", path.c_str()));
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_EQ(Get(211), 1u);
  EXPECT_EQ(Get(212), 0u);
  EXPECT_EQ(Get(213), 1u);

  // A save writes the word back as one key.
  Set(211, 0);
  Set(216, 1);
  DevSettingsSaveArea(printer, context, 1, 0);
  GetPrivateProfileStringW(section.c_str(), u"zdmAction", u"", text, 32, path.c_str());
  EXPECT_EQ(Narrow(text), "36");
  EXPECT_EQ(AllValues(printer).count(u"zdmAction"), 0u) << "not printer data";
}

// A save of area 3 is followed by the alias save: the chapter items reach the user settings file
// under their own names; every other item keeps its key and its store.
TEST_F(PrinterItemsTest, ChapterItemsAreKeptUnderTheirOwnNames) {
  std::u16string path = PathGetUserSettingsFile(context);
  std::u16string section = context->workArea->printerName;
  Set(996, 3);
  DevSettingsSaveArea(printer, context, 3, 0);
  EXPECT_EQ(Narrow(Row(996)->key ? Row(996)->key : u""), "wdmChapterNum");
  EXPECT_EQ(Row(996)->storeMode, (DWORD)ITEM_STORE_INI);
  EXPECT_EQ(Narrow(Row(953)->key), "OverlayDataPath");
  EXPECT_EQ(Row(10175)->storeMode, (DWORD)ITEM_STORE_PRINTER_DATA);
  EXPECT_EQ(Narrow(Row(10175)->key), "Tray1Paper");
  WCHAR text[32] = {};
  GetPrivateProfileStringW(section.c_str(), u"wdmChapterNum", u"", text, 32, path.c_str());
  EXPECT_EQ(Narrow(text), "3");
  // And a load in the alias mode reads them back.
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"wdmChapterNum", u"4", path.c_str()));
  DevSettingsLoadArea(printer, context, 3, DEV_SETTINGS_MODE_ALIAS);
  EXPECT_EQ(Get(996), 4u);
}

// The refresh when a sheet opens loads every area and the font lists from what is stored: a
// tray's paper an administrator stored, the model's device fonts written by the first load.
// A load of area 1 leaves the public fields and the private header alone.
TEST_F(PrinterItemsTest, SheetOpenRefreshLoadsTheStoredPrinterSettings) {
  Put(u"Tray1Paper", REG_BINARY, std::string("\x0b\x00", 2));
  Set(10175, 9);
  EXPECT_EQ(BidiRefreshOnOpen(context), 1u);
  EXPECT_EQ(Get(10175), 11u);
  EXPECT_GT((LONG)(SHORT)Get(10006), 0) << "the device fonts";
  EXPECT_EQ(AllValues(printer).count(u"DeviceFont"), 1u);

  std::u16string path = PathGetUserSettingsFile(context);
  std::u16string section = context->workArea->printerName;
  for (const char16_t *key : {u"dmCopies", u"Copies", u"zdmIniFileName", u"PrnMethod"})
    ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), key, u"3", path.c_str()));
  const std::string header(context->devmode, context->devmode + DEVMODE_PUBLIC_SIZE + 141);
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_TRUE(std::string(context->devmode, context->devmode + DEVMODE_PUBLIC_SIZE + 141) == header);
  EXPECT_EQ(Get(209), 3u) << "an item of area 1 kept in the file is read";
}

// A load of one area visits every row of that area as the table is now, in table order: a row
// that takes another area's storage (as an alias takes its base's) is read with that area, after
// the rows before it; not once it has its own back; and again when a restored table moves it.
TEST_F(PrinterItemsTest, AreaLoadFollowsTheRowsAreas) {
  std::u16string path = PathGetUserSettingsFile(context);
  std::u16string section = context->workArea->printerName;
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"PrnMethod", u"3", path.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(section.c_str(), u"OverlayDataPath", u"7", path.c_str()));
  DevSettingsLoadArea(printer, context, 1, 0);
  ASSERT_EQ(Get(209), 3u);

  ItemRow *row = Row(953);  // a scratch item kept in the file
  const ItemRow own = *row;
  row->type = Row(209)->type;
  row->offset = Row(209)->offset;
  ItemAreaIndexDrop(context);
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_EQ(Get(209), 7u) << "the moved row is read, after item 209";

  ItemRowTable *moved = ItemSaveTable(context);
  ASSERT_NE(moved, nullptr);
  row->type = own.type;
  row->offset = own.offset;
  ItemAreaIndexDrop(context);
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_EQ(Get(209), 3u) << "back in its own area";

  ItemRestoreTable(context, moved);
  DevSettingsLoadArea(printer, context, 1, 0);
  EXPECT_EQ(Get(209), 7u) << "the restored table moves it again";
  row->type = own.type;
  row->offset = own.offset;
  ItemAreaIndexDrop(context);
}

}  // namespace

}  // namespace test_storage_printer_items
