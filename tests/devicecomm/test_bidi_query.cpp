// Bidirectional queries against a scripted device: the items a full refresh reads, the model
// acceptance, the failures that leave the printer-level items as they were, and scripts no
// well-behaved printer would answer with.
#include <gtest/gtest.h>

#include <string>

#include "companions/zor4man64_variants.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/storage_services.h"
#include "tests/devicecomm/bidi_test_support.h"

namespace test_bidi_query {

namespace {

using bidites::BidiTest;
using bidites::kPrinter;

class BidiQueryTest : public BidiTest {
 protected:
  ULONGLONG ByName(const char16_t *name) {
    ItemRow *row = ItemFindByName(context, name);
    EXPECT_NE(nullptr, row) << printerscript::Utf8(name);
    return row ? ItemGetValue(context, row) : ~0ull;
  }
  // A text item from a zero-filled copy at least as wide as any text field.
  void SetText(WORD id, const char *text) {
    char field[300] = {};
    strncpy(field, text, sizeof field - 1);
    ItemSetValueById(context, id, (ULONGLONG)(ULONG_PTR)field);
  }
  // Marks a few items the refresh writes so that untouched ones show.
  void MarkItems() {
    ItemSetValueById(context, 10012, 77);
    SetText(10271, "OLD VERSION");
    SetText(10272, "OLD EMULATION");
    ItemSetValueById(context, 10111, 1);
  }
};

// A full refresh as administrator: the tray, option, memory and version items, the recorded
// state in printer data, and a later context that finds the items in printer data.
TEST_F(BidiQueryTest, FullRefreshReadsTheDevice) {
  Script(kPrinter, FullScript());
  ASSERT_EQ(BidiRefreshNoWindow(context), 1u);
  struct Row {
    const char16_t *item;
    ULONGLONG value;
  };
  const Row golden[] = {
      {u"zdmTrayField0", 1},           {u"zdmTrayField1", 1},          {u"zdmTrayField28", 1},
      {u"zdmTrayField2", 0},           {u"zdmTrayOrient0", 0},         {u"zdmTrayOrient1", 1},  // 5
      {u"zdmTray1Paper", 1},           {u"zdmTray2Paper", 1},          {u"zdmTray29PaperMulti", 0},
      {u"zdmTray1Media", 1},           {u"zdmTray2Media", 2},          {u"zdmTray29MediaMulti", 1},  // 11
      {u"zdmTrayLock0", 1},            {u"zdmTrayLock1", 1},           {u"zdmTrayLock28", 0},
      {u"zdmCoverDefTray", 1},         {u"zdmMPDefTray", 4},           {u"zdmReverseCoverDefTray", 4},  // 17
      {u"zdmTrayChapterSep1", 2},      {u"zdmTrayChapterSep2", 0},     {u"zdmTrayChapterSep3", 0},
      {u"zdmSourceOptionTypeDuplex", 1}, {u"zdmSourceOptionTypeLCT1", 1}, {u"zdmSourceOptionType1Step", 1},  // 23
      {u"zdm1StepOptionNum", 2},       {u"zdmSourceOptionTypeBank", 0}, {u"zdmPrinterMemory", 256},
      {u"zdmMemoryType", 0},
  };
  for (size_t i = 0; i < std::size(golden); i++)
    EXPECT_EQ(ByName(golden[i].item), golden[i].value) << "row " << i << " " << printerscript::Utf8(golden[i].item);
  EXPECT_EQ(Text(10271), "V1.23");
  EXPECT_EQ(Text(10272), "E2.5");
  EXPECT_EQ(Text(10274), "OTHER TEXT");
  // Cover (1), mark (2), separator group 1 (4) and reverse cover (0x40).
  EXPECT_EQ(DevmodeGetEnvBidiFunc(context), 0x47);
  EXPECT_EQ(DevmodeGetEnvBiDirect(context), 1);
  DWORD flag = 0, func = 0;
  EXPECT_TRUE(PrinterDword(u"BidiFlag", flag));
  EXPECT_EQ(flag, 1u);
  EXPECT_TRUE(PrinterDword(u"BidiFunc", func));
  EXPECT_EQ(func & 0xFF, 0x47u);
  EXPECT_EQ(IniKey(u"BidiFlag"), u"(absent)");

  // The items kept in printer data (those with a key there) reached it: a new context loads them.
  Create();
  DevSettingsLoadByType(context, (DWORD)-1);
  size_t keyed = 0;
  for (size_t i = 0; i < std::size(golden); i++) {
    ItemRow *row = ItemFindByName(context, golden[i].item);
    ASSERT_NE(nullptr, row) << "row " << i;
    if (!row->key) continue;
    keyed++;
    EXPECT_EQ(ItemGetValue(context, row), golden[i].value) << "reloaded row " << i;
  }
  EXPECT_GT(keyed, 20u);
}

// Model acceptance over [Models1], [Models2], ...: with the check on the device must be listed
// (or, without a list, be the driver's model); with it off a list refuses every device.
TEST_F(BidiQueryTest, ModelAcceptance) {
  struct Row {
    const char16_t *models1, *models2;
    int check;  // "bIsBIDISupportForZEPTModel"
    const char *device;
    INT result;
  };
  const Row rows[] = {
      {nullptr, nullptr, 1, "ZEPT C5500", 1},
      {nullptr, nullptr, 1, "ZEPT C5501", 0},
      {nullptr, nullptr, 0, "ANY DEVICE", 1},
      {u"ZEPT A", u"ZEPT B", 1, "ZEPT B", 1},
      {u"ZEPT A", u"ZEPT B", 1, "ZEPT C", 0},  // 4
      {u"ZEPT A", nullptr, 0, "ZEPT A", 0},
      {u"ZEPT A", u"ZEPT B", 1, "zept b", 0},  // case counts
      {nullptr, u"ZEPT B", 1, "ZEPT B", 0},    // no [Models1]: the list is absent
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    const std::u16string factory = FactoryFile();
    WritePrivateProfileStringW(u"Models1", nullptr, nullptr, factory.c_str());
    WritePrivateProfileStringW(u"Models2", nullptr, nullptr, factory.c_str());
    if (r.models1) WritePrivateProfileStringW(u"Models1", prntest::kDriver, r.models1, factory.c_str());
    if (r.models2) WritePrivateProfileStringW(u"Models2", prntest::kDriver, r.models2, factory.c_str());
    WritePrivateProfileStringW(LangGetSection(context), u"bIsBIDISupportForZEPTModel", r.check ? u"1" : u"0",
                               PathGetUserSettingsFile(context));
    Script(kPrinter, {std::string("model=") + r.device, "trays=3"});
    EXPECT_EQ(BidiRefreshNoWindow(context), (DWORD)r.result) << "row " << i;
    EXPECT_EQ(DevmodeGetEnvBiDirect(context), r.result) << "row " << i;
  }
}

// What makes a refresh fail, and what it then leaves: the printer-level items as they were,
// the version texts cleared and zdmBiDirect cleared. Error 102 of the session start and a
// failed class session still succeed.
TEST_F(BidiQueryTest, Failures) {
  enum Setup { kNone, kNoAttribute, kNoLibrary, kNoExport, kNoScript, kNoDriverModel, kSupportOff };
  struct Row {
    Setup setup;
    const char *extra;  // one more script entry
    DWORD result;
    bool versionsKept;  // the marked version texts stay (a refresh that asked nothing)
    const char *emulation;  // after a success
  };
  const Row rows[] = {
      {kNoAttribute, "", 0, false, nullptr},
      {kNoLibrary, "", 0, false, nullptr},
      {kNoExport, "", 0, false, nullptr},
      {kNoScript, "", 0, false, nullptr},
      {kNone, "fail=open", 0, false, nullptr},  // 4
      {kNone, "usable=0", 0, false, nullptr},
      {kNone, "fail=model", 0, false, nullptr},
      {kNoDriverModel, "", 0, false, nullptr},
      {kNone, "fail=session", 0, false, nullptr},
      {kNone, "fail=q1", 1, false, "E2.5"},  // 9: no tray answer: that step changes nothing
      {kNone, "size.2=70000", 0, false, nullptr},  // over 64 KiB
      {kNone, "fail=error102", 1, false, "E2.5"},
      {kNone, "fail=classsession", 1, false, "OLD EMULATION"},
      {kSupportOff, "", 1, true, nullptr},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Create();
    MarkItems();
    std::vector<std::string> script = FullScript();
    if (r.extra[0]) script.push_back(r.extra);
    Script(kPrinter, script);
    if (r.setup == kNoScript) Script(kPrinter, {});
    std::vector<BYTE> area(DevmodeGetExtension(context), DevmodeGetExtension(context) + DevmodeGetExtensionSize());
    PRINTER_INFO_2W *info = nullptr;
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> infoBytes(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, infoBytes.data(), needed, &needed));
    info = (PRINTER_INFO_2W *)infoBytes.data();
    const DWORD attributes = info->Attributes;
    if (r.setup == kNoAttribute) {
      info->Attributes &= ~PRINTER_ATTRIBUTE_ENABLE_BIDI;
      ASSERT_TRUE(SetPrinterW(printer, 2, (LPBYTE)info, 0)) << GetLastError();
      Create();
      MarkItems();
      area.assign(DevmodeGetExtension(context), DevmodeGetExtension(context) + DevmodeGetExtensionSize());
    }
    const std::u16string library = prntest::InDriverFolder(u"zor4man64.dll");
    if (r.setup == kNoLibrary) {
      ASSERT_TRUE(DeleteFileW(library.c_str()));
    }
    if (r.setup == kNoExport) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, zeptbuild::kBidiLibraryWithoutInit, library));
    }
    if (r.setup == kNoDriverModel)
      WritePrivateProfileStringW(u"Models", nullptr, nullptr, FactoryFile().c_str());
    if (r.setup == kSupportOff)
      WritePrivateProfileStringW(LangGetSection(context), u"bIsBIDISupportForZEPT", u"0",
                                 PathGetUserSettingsFile(context));
    DevmodeSetEnvBiDirect(context, 1);

    EXPECT_EQ(BidiRefreshNoWindow(context), r.result) << "row " << i;
    EXPECT_EQ(DevmodeGetEnvBiDirect(context), r.result && r.setup != kSupportOff ? 1 : 0) << "row " << i;
    if (r.result == 0) {
      // The printer-level items are as they were, but the version texts, which are cleared.
      SetText(10271, "OLD VERSION");
      SetText(10272, "OLD EMULATION");
      EXPECT_TRUE(std::equal(area.begin(), area.end(), DevmodeGetExtension(context))) << "row " << i;
    }
    if (r.versionsKept) {
      EXPECT_EQ(Text(10271), "OLD VERSION") << "row " << i;
      EXPECT_EQ(ByName(u"zdmPrinterMemory"), 77u) << "row " << i;
    }
    if (r.emulation) {
      EXPECT_EQ(Text(10271), "V1.23") << "row " << i;
      EXPECT_EQ(Text(10272), r.emulation) << "row " << i;
      EXPECT_EQ(ByName(u"zdmPrinterMemory"), 256u) << "row " << i;
    }

    // Undo the row's setup.
    if (r.setup == kNoAttribute) {
      GetPrinterW(printer, 2, infoBytes.data(), (DWORD)infoBytes.size(), &needed);
      info = (PRINTER_INFO_2W *)infoBytes.data();
      info->Attributes = attributes;
      ASSERT_TRUE(SetPrinterW(printer, 2, (LPBYTE)info, 0));
    }
    if (r.setup == kNoLibrary || r.setup == kNoExport) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("zor4man64.dll"), library));
    }
    if (r.setup == kNoDriverModel)
      WritePrivateProfileStringW(u"Models", prntest::kDriver, bidites::kDriverModel, FactoryFile().c_str());
    if (r.setup == kSupportOff)
      WritePrivateProfileStringW(LangGetSection(context), u"bIsBIDISupportForZEPT", nullptr,
                                 PathGetUserSettingsFile(context));
  }
}

// Answers no well-behaved printer gives: every one is read only as far as its bytes go.
TEST_F(BidiQueryTest, HostileAnswers) {
  struct Row {
    std::vector<std::string> script;
    DWORD result;
    ULONGLONG field1, paper2, lock28, memory;  // zdmTrayField1, zdmTray2Paper, zdmTrayLock28, zdmPrinterMemory
    const char *version;
  };
  const Row rows[] = {
      // Counts of -1 and 10^6: none, and no more than the bytes hold.
      {{"model=ZEPT C5500", "trays=3,4,2", "count.1=-1", "memory=2048"}, 1, 0, 0, 0, 2, ""},
      {{"model=ZEPT C5500", "trays=3,4", "papers=23,22", "media=1,1", "caps=0,0", "count.1=1000000",
        "count.20=1000000"},
       1, 1, 1, 0, 0, ""},
      // Unequal lists: details only for the trays every answer covers.
      {{"model=ZEPT C5500", "trays=3,4,2", "papers=23,22,0", "media=1,1", "caps=1,1,1"}, 1, 1, 1, 0, 0, ""},
      // A memory answer whose count is -1 is not used.
      {{"model=ZEPT C5500", "memory=262144", "count.11=-1"}, 1, 0, 0, 0, 0, ""},  // 3
      // 4 GiB needed sizes fail the step.
      {{"model=ZEPT C5500", "trays=3,4", "size.1=4294967295"}, 0, 0, 0, 0, 0, ""},
      {{"model=ZEPT C5500", "trays=3,4", "papers=23,22", "media=1,1", "caps=0,0", "size.23=4294967295"},
       0, 0, 0, 0, 0, ""},
      // A version text longer than its field is cut at 16 bytes.
      {{"model=ZEPT C5500", "version=0123456789ABCDEFGHIJ"}, 1, 0, 0, 0, 0, "0123456789ABCDEF"},
      // A model name of 40 characters without its zero, cut at 32: not the driver's.
      {{"model=ZEPT C5500ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"}, 0, 0, 0, 0, 0, ""},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Create();
    Script(kPrinter, r.script);
    EXPECT_EQ(BidiRefreshNoWindow(context), r.result) << "row " << i;
    if (!r.result) continue;
    EXPECT_EQ(ByName(u"zdmTrayField1"), r.field1) << "row " << i;
    EXPECT_EQ(ByName(u"zdmTray2Paper"), r.paper2) << "row " << i;
    EXPECT_EQ(ByName(u"zdmTrayLock28"), r.lock28) << "row " << i;
    if (r.memory) {
      EXPECT_EQ(ByName(u"zdmPrinterMemory"), r.memory) << "row " << i;
    }
    EXPECT_EQ(Text(10271), r.version) << "row " << i;
  }
}

// The custom media list, read directly from a session: at most 16 slots, codes and character
// sets within their answers, names walked within theirs.
TEST_F(BidiQueryTest, CustomMediaBounded) {
  std::string media, names, charsets;
  for (int n = 0; n < 40; n++) {
    media += (n ? "," : "") + std::to_string(n % 2 ? 1 : 3);
    names += (n ? "|" : "") + std::string("Paper") + std::to_string(n);
    charsets += (n ? "," : "") + std::to_string(n);
  }
  struct Row {
    std::vector<std::string> script;
    ULONGLONG count;
    const char *name0, *name1;
    ULONGLONG quot1, charset1;
  };
  const Row rows[] = {
      {{"cmmedia=" + media, "cmnames=" + names, "cmcharsets=" + charsets}, 16, "Paper0", "Paper1", 1, 1},
      {{"cmmedia=3,1", "cmnames=A|B", "cmcharsets=7", "cmcount=2"}, 2, "A", "B", 1, 0},  // short charsets
      {{"cmmedia=3,1", "cmnames=A|B", "cmcharsets=7,8", "noterm=1"}, 2, "A", "", 1, 8},    // B unterminated
      {{"cmmedia=3,1", "cmnames=A|B", "cmcharsets=7,8", "cmcount=-1"}, 0, "", "", 0, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Create();
    std::vector<std::string> script = {"model=ZEPT C5500"};
    script.insert(script.end(), r.script.begin(), r.script.end());
    Script(kPrinter, script);
    HMODULE library = LoadLibraryW(PathGetDriverDirFile(context, BIDI_LIBRARY));
    ASSERT_NE(nullptr, library);
    BidiApi api = {};
    auto init = (BidiInitProc)(void (*)(void))GetProcAddress(library, BIDI_INIT_EXPORT);
    ASSERT_NE(nullptr, init);
    ASSERT_TRUE(init(&api));
    HANDLE device = nullptr, session = nullptr;
    DWORD usable = 0;
    ULONGLONG out = 0;
    ASSERT_TRUE(api.open(kPrinter, &device, &usable));
    ASSERT_TRUE(api.startSession(device, &session, BIDI_REQUEST_FULL | BIDI_REQUEST_CUSTOM_MEDIA, &out));
    EXPECT_EQ(BidiQueryCustomMedia(context, &api, session), 1) << "row " << i;
    api.close(device);
    FreeLibrary(library);
    if (!r.count) continue;
    EXPECT_EQ(Item(1495), r.count) << "row " << i;
    EXPECT_EQ(Text(1512), r.name0) << "row " << i;
    EXPECT_EQ(Text(1513), r.name1) << "row " << i;
    EXPECT_EQ(Item(1497), r.quot1) << "row " << i;
    EXPECT_EQ(Item(1529), r.charset1) << "row " << i;
  }
}

// The preferred tray: the earliest in the priority list; unlisted and zero entries never win.
TEST(BidiLookups, PreferredTrayAndPaperDirection) {
  struct Row {
    std::vector<DWORD> trays;
    WORD picked;
  };
  const Row rows[] = {
      {{4, 3}, 3}, {{0, 0}, 0}, {{99, 101}, 101}, {{2, 1}, 2}, {{70}, 0}, {{}, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(BidiPickPreferredTray(rows[i].trays.data(), (DWORD)rows[i].trays.size()), rows[i].picked) << "row " << i;
  struct PaperRow {
    DWORD code;
    WORD value;
    DWORD rotated;
  };
  const PaperRow papers[] = {{23, 1, 0}, {22, 1, 1}, {0, 0, 0}, {1, 0, 0}, {88, 268, 1}, {999, 0, 0}};
  for (size_t i = 0; i < std::size(papers); i++) {
    DWORD rotated = 7;
    EXPECT_EQ(BidiMapPaper(papers[i].code, &rotated), papers[i].value) << "row " << i;
    EXPECT_EQ(rotated, papers[i].rotated) << "row " << i;
  }
  EXPECT_EQ(BidiMapTrayCode(3), 1);
  EXPECT_EQ(BidiMapTrayCode(5), 2);
  EXPECT_EQ(BidiMapTrayCode(70), 0);  // only in the common table, which the model's hides
}

}  // namespace

}  // namespace test_bidi_query
