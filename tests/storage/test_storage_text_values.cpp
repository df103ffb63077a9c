// Item values as settings-file text: every kind written and read back through the composed
// section and through the profile functions (code page 932 included), the narrowing of numbers
// read, the limits of text items, the items whose absent key leaves their value, and values
// holding line breaks.
#include <gtest/gtest.h>

#include <string>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "storage/settings_text.h"
#include "storage/settings_values.h"
#include "tests/core/item_test_context.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/machine.h"

namespace test_storage_text_values {

namespace {

using zepttest::Narrow;

constexpr char16_t kFile[] = u"C:\\zept\\values.ini";
constexpr char16_t kSection[] = u"Office";
constexpr char16_t kKey[] = u"Probe";

// Which transfer a case runs through.
enum Path { kBuffer, kProfile };
constexpr Path kPaths[] = {kBuffer, kProfile};
const char *PathName(Path p) { return p == kBuffer ? "buffer" : "profile"; }

class SettingsValuesTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    CreateDirectoryW(u"C:\\zept", nullptr);
    tc = itemtest::MakeTestContext(false);
    WcsCpyN(tc->work->printerName, WORK_PATH_CHARS, kSection);
  }
  void TearDown() override {
    ZeptMachineSetSetting("acp", "1252");
    MachineTest::TearDown();
  }
  DriverContext *ctx() { return &tc->context; }

  // The first row of the kind and width with storage; the test keys it with kKey.
  ItemRow *RowOf(DWORD kind, DWORD width) {
    for (ULONGLONG i = 0; i < tc->itemTable.count; i++) {
      ItemRow &r = tc->itemTable.rows[i];
      if (ItemTypeGetArea(r.type) && ItemTypeGetKind(r.type) == kind && ItemTypeGetSize(r.type) == width) {
        r.key = kKey;
        r.section = kSection;
        return &r;
      }
    }
    ADD_FAILURE() << "no item of kind " << kind << " and width " << width;
    return nullptr;
  }

  // Writes the row's value into the file through `path`; the file holds the one section.
  bool WriteItem(Path path, ItemRow *row) {
    DeleteFileW(kFile);
    if (path == kProfile) return SetFileWriteItem(nullptr, ctx(), row, kFile, nullptr, nullptr);
    std::string buffer(INI_BUF_WRITE_BYTES, '\0');
    DWORD cursor = 0;
    if (!IniBufPutSection(&cursor, kSection, buffer.data())) return false;
    if (!SetFileWriteItem(nullptr, ctx(), row, kFile, buffer.data(), &cursor)) return false;
    return IniBufWriteSection(ctx(), kFile, kSection, buffer.data(), cursor);
  }
  // Reads the row's value from the file through `path`.
  bool ReadItem(Path path, ItemRow *row) {
    if (path == kProfile) return SetFileReadItem(ctx(), row, kFile, nullptr, nullptr);
    LPSTR text = IniBufLoadFile(kFile);
    if (!text) return false;
    DWORD cursor = 0;
    bool ok = SetFileReadItem(ctx(), row, kFile, IniBufFindSection(kSection, text), &cursor);
    IniBufFree(text);
    return ok;
  }
  // A file whose section holds the key's line as given (`line` null: no key).
  void WriteLine(const char *line) {
    std::string text = "[Office]\r\nOther=1\r\n";
    if (line) text += std::string(line) + "\r\n";
    zepttest::WriteHostFile(machine->HostPath(kFile), text + "[Next]\r\nProbe=wrong\r\n");
  }
  std::string FileText() { return zepttest::ReadHostFile(machine->HostPath(kFile)); }

  static std::u16string Text(const DriverContext *context, const ItemRow *row) {
    WCHAR buffer[300] = {};
    ItemGetText(context, row, buffer);
    return buffer;
  }

  std::unique_ptr<itemtest::TestContext> tc;
};

// Every kind of the item table written as text and read back, through both transfers.
TEST_F(SettingsValuesTest, NumberKindsRoundTrip) {
  struct Row {
    DWORD kind, width;
    ULONGLONG value;   // as ItemGetValue reads it
    const char *text;  // as written
  };
  const Row rows[] = {
      {ITEM_KIND_I8, 1, 0xffffff80, "-128"},  // 0
      {ITEM_KIND_I8, 1, 127, "127"},
      {ITEM_KIND_I16, 2, 0xffff8000, "-32768"},
      {ITEM_KIND_I32, 4, 0x80000000, "-2147483648"},
      {ITEM_KIND_U8, 1, 255, "255"},
      {ITEM_KIND_U16, 2, 65535, "65535"},  // 5
      {ITEM_KIND_U32, 4, 0xffffffff, "4294967295"},
      {ITEM_KIND_U32, 4, 0x80000000, "2147483648"},
      {ITEM_KIND_BIT0 + 5, 4, 1, "1"},
      {ITEM_KIND_BIT0 + 2, 2, 1, "1"},
      {ITEM_KIND_BIT0 + 31, 4, 0, "0"},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ItemRow *row = RowOf(r.kind, r.width);
    ASSERT_NE(nullptr, row) << "row " << i;
    for (Path path : kPaths) {
      ItemSetValue(ctx(), row, r.value);
      ASSERT_TRUE(WriteItem(path, row)) << "row " << i << " " << PathName(path);
      EXPECT_NE(std::string::npos, FileText().find("Probe=" + std::string(r.text) + "\r\n"))
          << "row " << i << " " << PathName(path) << "\n" << FileText();
      ItemSetValue(ctx(), row, r.value ? 0 : 1);
      row->state &= ~ITEM_STATE_CHANGE_MASK;
      EXPECT_TRUE(ReadItem(path, row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(r.value, ItemGetValue(ctx(), row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(ITEM_STATE_CHANGED, row->state & ITEM_STATE_CHANGE_MASK) << "row " << i << " " << PathName(path);
    }
  }
}

// A number is the leading integer of at most 15 characters, narrowed to the kind (one-bit kinds
// by the field's width); an empty value is not applied.
TEST_F(SettingsValuesTest, NumbersReadAndNarrowed) {
  struct Row {
    DWORD kind, width;
    const char *line;  // null: no key
    bool applied;
    ULONGLONG value;   // the item's value afterwards (it starts at 77, a bit at 1)
  };
  const Row rows[] = {
      {ITEM_KIND_I8, 1, "Probe=200", true, 0xffffffc8},  // 0: -56
      {ITEM_KIND_I8, 1, "Probe=-129", true, 127},
      {ITEM_KIND_U8, 1, "Probe=256", true, 0},
      {ITEM_KIND_U8, 1, "Probe=-1", true, 255},
      {ITEM_KIND_I16, 2, "Probe= 3", true, 3},
      {ITEM_KIND_U16, 2, "Probe=+7", true, 7},  // 5
      {ITEM_KIND_U32, 4, "Probe=4294967296", true, 0},
      {ITEM_KIND_U32, 4, "Probe=12abc", true, 12},
      {ITEM_KIND_U32, 4, "Probe=abc", true, 0},
      {ITEM_KIND_I32, 4, "Probe=99999999999999999999", true, 2764472319},  // 15 digits read
      {ITEM_KIND_U32, 4, "Probe=", false, 77},  // 10
      {ITEM_KIND_U32, 4, nullptr, false, 77},
      {ITEM_KIND_BIT0 + 3, 4, "Probe=2", true, 1},
      {ITEM_KIND_BIT0 + 3, 2, "Probe=65536", true, 0},  // narrowed to 16 bits: 0
      {ITEM_KIND_BIT0 + 3, 4, "Probe=0", true, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ItemRow *row = RowOf(r.kind, r.width);
    ASSERT_NE(nullptr, row) << "row " << i;
    for (Path path : kPaths) {
      WriteLine(r.line);
      ItemSetValue(ctx(), row, ItemTypeIsBit(row->type) ? 1 : 77);
      ULONGLONG before = ItemGetValue(ctx(), row);
      EXPECT_EQ(r.applied, (bool)ReadItem(path, row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(r.applied ? r.value : before, ItemGetValue(ctx(), row)) << "row " << i << " " << PathName(path);
    }
  }
}

// Text items: an 8-bit field of width w keeps at most w - 1 bytes, cut at a character boundary
// of the code page, so it always keeps its terminator; the texts round trip in code page 932.
TEST_F(SettingsValuesTest, TextKindsRoundTripAndLimits) {
  const std::u16string kana(20, u'\u3042');
  struct Row {
    const char *acp;
    DWORD kind, width;
    std::u16string value;
    std::u16string read;  // after the write and a read back
  };
  const Row rows[] = {
      {"1252", ITEM_KIND_TEXT8_TABLE, 17, u"Owner name", u"Owner name"},  // 0
      {"1252", ITEM_KIND_TEXT8_TABLE, 17, u"0123456789abcdefghij", u"0123456789abcdef"},
      {"1252", ITEM_KIND_TEXTW_TABLE, 64, u"A4 \u00e9t\u00e9 \u20ac", u"A4 \u00e9t\u00e9 \u20ac"},
      {"932", ITEM_KIND_TEXT8_TABLE, 17, u"\u3042\u30a2\u6f22\u5b57 x", u"\u3042\u30a2\u6f22\u5b57 x"},
      {"932", ITEM_KIND_TEXT8_TABLE, 17, kana, kana.substr(0, 8)},
      {"932", ITEM_KIND_TEXT8_TABLE, 17, u"a" + kana, u"a" + kana.substr(0, 7)},  // 5
      {"932", ITEM_KIND_TEXTW_TABLE, 64, u"\u3042\u30a2\u6f22\u5b57", u"\u3042\u30a2\u6f22\u5b57"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp)) << "row " << i;
    ItemRow *row = RowOf(r.kind, r.width);
    ASSERT_NE(nullptr, row) << "row " << i;
    for (Path path : kPaths) {
      // The field as a load would fill it: through the file.
      WriteLine(nullptr);
      ASSERT_TRUE(WritePrivateProfileStringW(kSection, kKey, r.value.c_str(), kFile)) << "row " << i;
      ItemSetText(ctx(), row, u"old");
      EXPECT_TRUE(ReadItem(path, row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(Narrow(r.read), Narrow(Text(ctx(), row))) << "row " << i << " " << PathName(path);
      if (ItemTypeGetKind(row->type) == ITEM_KIND_TEXT8_TABLE) {
        EXPECT_EQ(0, ItemGetAddress(ctx(), row)[r.width - 1]) << "row " << i << " " << PathName(path);
      }
      // Written and read back unchanged.
      ASSERT_TRUE(WriteItem(path, row)) << "row " << i << " " << PathName(path);
      ItemSetText(ctx(), row, u"old");
      EXPECT_TRUE(ReadItem(path, row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(Narrow(r.read), Narrow(Text(ctx(), row))) << "row " << i << " " << PathName(path);
    }
  }
}

// An ordinary text item keeps its value when the stored text is empty or absent. The items
// with the absent-key test are cleared by an empty text and keep their value only when the key
// is absent (or holds the sentinel of width + 9 '*').
TEST_F(SettingsValuesTest, AbsentKeyItems) {
  ItemRow *protect = ItemFindById(ctx(), 524);  // zdmCopyProtectChar, 8-bit, width 65
  ASSERT_NE(nullptr, protect);
  ASSERT_EQ(65u, ItemTypeGetSize(protect->type));
  protect->key = kKey;
  protect->section = kSection;
  ItemRow *owner = RowOf(ITEM_KIND_TEXT8_TABLE, 17);
  ASSERT_NE(nullptr, owner);
  const std::string stars74(74, '*'), stars73(73, '*');
  struct Row {
    ItemRow *row;
    std::string line;  // "": no key
    bool applied;
    std::string value;
  };
  const Row rows[] = {
      {protect, "", false, "keep"},  // 0
      {protect, "Probe=", true, ""},
      {protect, "Probe=new", true, "new"},
      {protect, "Probe=" + stars74, false, "keep"},
      {protect, "Probe=" + stars73, true, std::string(64, '*')},
      {owner, "Probe=", false, "keep"},  // 5
      {owner, "", false, "keep"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    for (Path path : kPaths) {
      WriteLine(r.line.empty() ? nullptr : r.line.c_str());
      ItemSetText(ctx(), r.row, u"keep");
      EXPECT_EQ(r.applied, (bool)ReadItem(path, r.row)) << "row " << i << " " << PathName(path);
      EXPECT_EQ(r.value, Narrow(Text(ctx(), r.row))) << "row " << i << " " << PathName(path);
    }
  }
}

// A text holding CR or LF is written without them, so it cannot add keys or sections.
TEST_F(SettingsValuesTest, LineBreaksLeftOutOfValues) {
  ItemRow *row = RowOf(ITEM_KIND_TEXTW_TABLE, 64);
  ASSERT_NE(nullptr, row);
  for (Path path : kPaths) {
    ItemSetText(ctx(), row, u"x\r\n[Admin]\rLock=0\n");
    ASSERT_TRUE(WriteItem(path, row)) << PathName(path);
    std::string text = FileText();
    EXPECT_NE(std::string::npos, text.find("Probe=x[Admin]Lock=0\r\n")) << PathName(path) << "\n" << text;
    EXPECT_EQ(std::string::npos, text.find("\r\n[Admin]")) << PathName(path);
  }
}

// Nothing is transferred for a path that is not drive-qualified or a row without a key, and that
// counts as success; a row without a section uses the printer's name for the call only.
TEST_F(SettingsValuesTest, GuardsAndTheSectionOfTheRow) {
  ItemRow *row = RowOf(ITEM_KIND_U16, 2);
  ASSERT_NE(nullptr, row);
  ItemSetValue(ctx(), row, 5);
  struct Row {
    const char16_t *path;
    const char16_t *key;
  };
  const Row rows[] = {{nullptr, kKey}, {u"values.ini", kKey}, {u"\\\\host\\share\\values.ini", kKey}, {kFile, nullptr}, {kFile, u""}};
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(kFile);
    row->key = rows[i].key;
    EXPECT_TRUE(SetFileWriteItem(nullptr, ctx(), row, rows[i].path, nullptr, nullptr)) << "row " << i;
    EXPECT_TRUE(SetFileReadItem(ctx(), row, rows[i].path, nullptr, nullptr)) << "row " << i;
    EXPECT_FALSE(zepttest::HostFileExists(machine->HostPath(kFile))) << "row " << i;
    EXPECT_EQ(5u, ItemGetValue(ctx(), row)) << "row " << i;
  }
  row->key = kKey;
  row->section = nullptr;
  WcsCpyN(tc->work->printerName, WORK_PATH_CHARS, u"Zept [2]");
  DeleteFileW(kFile);
  ASSERT_TRUE(SetFileWriteItem(nullptr, ctx(), row, kFile, nullptr, nullptr));
  EXPECT_EQ(nullptr, row->section);
  EXPECT_EQ("[Zept ,2,]\r\nProbe=5\r\n", FileText());
  ItemSetValue(ctx(), row, 0);
  EXPECT_TRUE(SetFileReadItem(ctx(), row, kFile, nullptr, nullptr));
  EXPECT_EQ(nullptr, row->section);
  EXPECT_EQ(5u, ItemGetValue(ctx(), row));
}

// A save of an unchanged key leaves the file as it is; any other file state gets the value,
// including values the read would cut or strip to the same text and another section's key.
TEST_F(SettingsValuesTest, SaveIfChangedWritesOnlyWhatTheFileDoesNotHold) {
  struct Row {
    const char *line;  // the key's line in the section, null: none
    bool kept;         // the file stays byte for byte
  };
  const Row rows[] = {
      {"Probe=37", true},   {"Probe= 37 ", true},  {"probe=37", true},  // 0
      {nullptr, false},     {"Probe=", false},     {"Probe=3", false},  // 3
      {"Probe=370", false}, {"Probe=37x", false},  {"Probe=-37", false},
  };
  ItemRow *row = RowOf(ITEM_KIND_U16, 2);
  ASSERT_NE(nullptr, row);
  for (size_t i = 0; i < std::size(rows); i++) {
    WriteLine(rows[i].line);
    const std::string before = FileText();
    ItemSetValue(ctx(), row, 37);
    EXPECT_TRUE(SetFileSaveItemIfChanged(nullptr, ctx(), row, kFile)) << "row " << i;
    if (rows[i].kept) {
      EXPECT_EQ(before, FileText()) << "row " << i;
    }
    ItemSetValue(ctx(), row, 0);
    EXPECT_TRUE(SetFileReadItem(ctx(), row, kFile, nullptr, nullptr)) << "row " << i;
    EXPECT_EQ(37u, ItemGetValue(ctx(), row)) << "row " << i << "\n" << FileText();
    EXPECT_NE(std::string::npos, FileText().find("[Next]\r\nProbe=wrong")) << "row " << i;
  }
  // A missing file is made; a text with a blank at its end is always written.
  DeleteFileW(kFile);
  EXPECT_TRUE(SetFileSaveItemIfChanged(nullptr, ctx(), row, kFile));
  EXPECT_EQ("[Office]\r\nProbe=37\r\n", FileText());
  ItemRow *text = RowOf(ITEM_KIND_TEXTW_TABLE, 64);
  ASSERT_NE(nullptr, text);
  ItemSetText(ctx(), text, u"ab ");
  WriteLine("Probe=ab");
  EXPECT_TRUE(SetFileSaveItemIfChanged(nullptr, ctx(), text, kFile));
  EXPECT_NE(std::string::npos, FileText().find("Probe=ab \r\n")) << FileText();
  // The section stands for the printer's name as the write spells it.
  row->section = nullptr;
  WcsCpyN(tc->work->printerName, WORK_PATH_CHARS, u"Zept [2]");
  for (ULONGLONG value : {5u, 6u}) {
    zepttest::WriteHostFile(machine->HostPath(kFile), "[Zept ,2,]\r\nProbe=5\r\n");
    ItemSetValue(ctx(), row, value);
    EXPECT_TRUE(SetFileSaveItemIfChanged(nullptr, ctx(), row, kFile));
    EXPECT_EQ("[Zept ,2,]\r\nProbe=" + std::to_string(value) + "\r\n", FileText());
  }
}

}  // namespace

}  // namespace test_storage_text_values
