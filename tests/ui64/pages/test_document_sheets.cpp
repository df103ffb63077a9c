// Document properties of the sample model's printer: the path without a dialog as a table of
// modes and incoming devmodes, the older entry points, and the sheet function driven reason by
// reason through a scripted sheet record.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <prsht.h>
#include <windows.h>
#include <winddiui.h>
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "storage/data_dirs.h"
#include "tests/core/ctx_context_support.h"
#include "tests/ui64/pages/sheet_call_recorder.h"
#include "ui64/pages/document_sheets.h"

namespace test_document_sheets {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;
using namespace sheettest;

constexpr BYTE kPattern = 0xa5;
constexpr DWORD kGuard = 16;  // bytes past the 1236 the caller was told, which stay untouched
constexpr WORD kNupKind = 91;  // zdmNUPPOSTKind, a private item
constexpr WORD kSecrets[] = {202, 203, 204, 206, 207, 208, 610, 682};  // job information, passwords
constexpr WORD kNoPermission = 711;

DEVMODEW *Public(BYTE *devmode) { return (DEVMODEW *)devmode; }

class DocumentSheetsTest : public ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    reference = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(reference, nullptr);
    ASSERT_NE(reference->devmode, nullptr);
    own.assign(reference->devmode, reference->devmode + DEVMODE_TOTAL_SIZE);
    defaultCopies = Public(own.data())->dmCopies;
    defaultNup = *Field(own.data(), kNupKind);
    CtxFree(reference, CTX_RELEASE_FREE);
    reference = CtxCreate(printer, printer, 0, 5, 0, 0, nullptr);  // a light context for the item table
    ASSERT_NE(reference, nullptr);
  }
  void TearDown() override {
    if (reference) CtxFree(reference, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  BYTE *Field(BYTE *devmode, WORD id) const {
    return ItemGetBufferAddress(devmode, DEVMODE_TOTAL_SIZE, ItemFindById(reference, id));
  }
  DWORD FieldSize(WORD id) const { return ItemTypeGetSize(ItemFindById(reference, id)->type); }
  // A devmode of this driver with 3 copies, another N-up kind and secrets filled in.
  std::vector<BYTE> ThisDriver() const {
    std::vector<BYTE> d = own;
    Public(d.data())->dmCopies = 3;
    Public(d.data())->dmFields |= DM_COPIES;
    *Field(d.data(), kNupKind) = (BYTE)(defaultNup + 1);
    for (WORD id : kSecrets) memset(Field(d.data(), id), 'x', FieldSize(id));
    return d;
  }
  static std::vector<BYTE> OutputBuffer() { return std::vector<BYTE>(DEVMODE_TOTAL_SIZE + kGuard, kPattern); }
  static bool Untouched(const std::vector<BYTE> &b, size_t from) {
    for (size_t i = from; i < b.size(); i++)
      if (b[i] != kPattern) return false;
    return true;
  }

  HANDLE printer = nullptr;
  DriverContext *reference = nullptr;
  std::vector<BYTE> own;
  short defaultCopies = 0;
  BYTE defaultNup = 0;
};

TEST_F(DocumentSheetsTest, WithoutADialog) {
  enum Input { NONE, THIS_DRIVER, OLD_VERSION, OTHER_DRIVER, PUBLIC_ONLY, ZERO_SIZES, HUGE_SIZES, ODD_PUBLIC };
  enum Output { UNTOUCHED, DEFAULTS, MERGED, MERGED_PUBLIC };
  struct Case {
    const char *name;
    DWORD mode;
    Input input;
    bool withOutput;
    LONG result;
    Output output;
  };
  const DWORD kInOut = DM_IN_BUFFER | DM_OUT_BUFFER;
  const Case cases[] = {
      {"mode 0", 0, THIS_DRIVER, true, DOC_DEVMODE_SIZE, UNTOUCHED},
      {"no output devmode", kInOut, THIS_DRIVER, false, DOC_DEVMODE_SIZE, UNTOUCHED},
      {"this driver", kInOut, THIS_DRIVER, true, 1, MERGED},
      {"older version", kInOut, OLD_VERSION, true, 1, MERGED_PUBLIC},
      {"another driver", kInOut, OTHER_DRIVER, true, 1, MERGED_PUBLIC},  // 4
      {"public part only", kInOut, PUBLIC_ONLY, true, 1, MERGED_PUBLIC},
      {"zero sizes", kInOut, ZERO_SIZES, true, 1, DEFAULTS},
      {"huge sizes", kInOut, HUGE_SIZES, true, 1, MERGED_PUBLIC},
      {"public size 150", kInOut, ODD_PUBLIC, true, 1, MERGED_PUBLIC},
      {"output only: the input is not read", DM_OUT_BUFFER, THIS_DRIVER, true, 1, DEFAULTS},  // 9
      {"input only: nothing written", DM_IN_BUFFER, THIS_DRIVER, true, 1, UNTOUCHED},
      {"update", DM_IN_BUFFER | DM_UPDATE, THIS_DRIVER, true, 1, MERGED},
      {"no input devmode", kInOut, NONE, true, 1, DEFAULTS},
      {"no permission", kInOut | DM_NOPERMISSION, THIS_DRIVER, true, 1, MERGED},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    CtxFlushCache(TRUE);
    std::vector<BYTE> in = ThisDriver();
    switch (k.input) {
      case OLD_VERSION:
        DevmodeWrite32(in.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, 250);
        break;
      case OTHER_DRIVER:
        DevmodeWrite32(in.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_IDENTITY, 0x12345678);
        break;
      case PUBLIC_ONLY:
        in.resize(DEVMODE_PUBLIC_SIZE);
        Public(in.data())->dmDriverExtra = 0;
        break;
      case ZERO_SIZES:
        Public(in.data())->dmSize = 0;
        Public(in.data())->dmDriverExtra = 0;
        break;
      case HUGE_SIZES:  // as large as it says
        in.resize(2 * 0xffff, 0);
        Public(in.data())->dmSize = 0xffff;
        Public(in.data())->dmDriverExtra = 0xffff;
        break;
      case ODD_PUBLIC:
        in.resize(150 + DEVMODE_PRIVATE_SIZE);
        Public(in.data())->dmSize = 150;
        break;
      default:
        break;
    }
    std::vector<BYTE> out = OutputBuffer();
    DOCUMENTPROPERTYHEADER header = {};
    header.cbSize = sizeof header;
    header.hPrinter = printer;
    header.pszPrinterName = (LPWSTR)kPrinter;
    header.pdmIn = k.input == NONE ? nullptr : (DEVMODEW *)in.data();
    header.pdmOut = k.withOutput ? (DEVMODEW *)out.data() : nullptr;
    header.fMode = k.mode;
    EXPECT_EQ(DocPropertySheets(nullptr, (LPARAM)&header), k.result);
    EXPECT_EQ(header.cbOut, (DWORD)DOC_DEVMODE_SIZE);
    EXPECT_TRUE(Untouched(out, DEVMODE_TOTAL_SIZE)) << "written past the devmode";
    if (k.result == DOC_DEVMODE_SIZE) {
      EXPECT_EQ(CachedCount(1) + CachedCount(2), 0u) << "no context was opened";
    }
    if (k.output == UNTOUCHED) {
      EXPECT_TRUE(Untouched(out, 0));
      continue;
    }
    DEVMODEW *dm = Public(out.data());
    EXPECT_EQ(dm->dmCopies, k.output == DEFAULTS ? defaultCopies : 3);
    // The output takes the caller's layout: its private part follows the public size of the
    // input devmode.
    EXPECT_EQ(dm->dmSize, k.input == ODD_PUBLIC ? 150 : DEVMODE_PUBLIC_SIZE);
    if (dm->dmDriverExtra != DEVMODE_PRIVATE_SIZE) continue;
    std::vector<BYTE> own220(DEVMODE_TOTAL_SIZE, 0);
    memcpy(own220.data(), out.data(), dm->dmSize);
    memcpy(own220.data() + DEVMODE_PUBLIC_SIZE, out.data() + dm->dmSize, DEVMODE_PRIVATE_SIZE);
    Public(own220.data())->dmSize = DEVMODE_PUBLIC_SIZE;
    EXPECT_EQ(DevmodeMatchesDriverModel(own220.data(), DEVMODE_TOTAL_SIZE), 1u);
    EXPECT_EQ(*Field(own220.data(), kNupKind), k.output == MERGED ? defaultNup + 1 : defaultNup);
    EXPECT_EQ(*Field(own220.data(), kNoPermission), (k.mode & DM_NOPERMISSION) ? 1 : 0);
    for (WORD id : kSecrets) {
      const BYTE *field = Field(own220.data(), id);
      for (DWORD i = 0; i < FieldSize(id); i++) ASSERT_EQ(field[i], 0) << "secret item " << id << " left";
    }
  }
}

TEST_F(DocumentSheetsTest, OlderEntryPoints) {
  // The machine without its common property-sheet library.
  ASSERT_TRUE(DeleteFileW((std::u16string(ctxtest::kSystemFolder) + u"compstui.dll").c_str()));
  std::vector<BYTE> in = ThisDriver();
  struct Case {
    const char *name;
    bool advanced;
    DWORD mode;
    bool withOutput;
    LONG result;
    bool written;
  };
  const Case cases[] = {
      {"mode 0", false, 0, true, DOC_DEVMODE_SIZE, false},
      {"no output", false, DM_IN_BUFFER | DM_OUT_BUFFER, false, DOC_DEVMODE_SIZE, false},
      {"without a dialog", false, DM_IN_BUFFER | DM_OUT_BUFFER, true, DOC_RESULT_OK, true},
      {"dialog without the common UI", false, DM_IN_BUFFER | DM_OUT_BUFFER | DM_PROMPT, true, -1, false},
      {"advanced, no output", true, 0, false, DOC_DEVMODE_SIZE, false},  // 4
      {"advanced without the common UI", true, 0, true, 0, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    std::vector<BYTE> out = OutputBuffer();
    DEVMODEW *output = k.withOutput ? (DEVMODEW *)out.data() : nullptr;
    LONG result = k.advanced ? DocAdvancedProperties(nullptr, printer, (LPWSTR)kPrinter, output, (DEVMODEW *)in.data())
                             : DocProperties(nullptr, printer, (LPWSTR)kPrinter, output, (DEVMODEW *)in.data(), k.mode);
    EXPECT_EQ(result, k.result) << "row " << r << " " << k.name;
    EXPECT_EQ(!Untouched(out, 0), k.written) << "row " << r << " " << k.name;
    if (k.written) {
      EXPECT_EQ(Public(out.data())->dmCopies, 3) << "row " << r;
    }
  }
}

// The opening check of a context's devmode: sizes other than 1236, another model or an older
// major version reset it to the defaults; an older minor version of this driver is converted and
// keeps its settings.
TEST_F(DocumentSheetsTest, OpeningDevmodeCheck) {
  enum Change { NONE, SIZES, OTHER_MODEL, OLDER_MINOR, OLDER_MAJOR };
  struct Case {
    const char *name;
    Change change;
    bool reset;
  };
  const Case cases[] = {
      {"this driver", NONE, false},
      {"private size 1000", SIZES, true},
      {"another model", OTHER_MODEL, true},
      {"older minor version", OLDER_MINOR, false},
      {"older major version", OLDER_MAJOR, true},
  };
  const DWORD version = DevmodeRead32(own.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION);
  ASSERT_GT(version % 100, 0u) << "the driver's version has a minor part to go back from";
  for (size_t r = 0; r < std::size(cases); r++) {
    DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    BYTE *dm = context->devmode;
    Public(dm)->dmCopies = 5;
    switch (cases[r].change) {
      case SIZES:
        Public(dm)->dmDriverExtra = 1000;
        break;
      case OTHER_MODEL:
        DevmodeWrite32(dm + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_IDENTITY, 0x12345678);
        break;
      case OLDER_MINOR:
        DevmodeWrite32(dm + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, version - 1);
        break;
      case OLDER_MAJOR:
        DevmodeWrite32(dm + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, version - 100);
        break;
      default:
        break;
    }
    SheetCheckOpeningDevmode(context);
    EXPECT_EQ(Public(dm)->dmCopies, cases[r].reset ? defaultCopies : 5) << "row " << r << " " << cases[r].name;
    EXPECT_EQ(DevmodeMatchesDriverVersion(dm, DEVMODE_TOTAL_SIZE), 1u) << "row " << r << " " << cases[r].name;
    CtxFree(context, CTX_RELEASE_FREE);
  }
}

// The first-run language of a sheet: the user's own first-run file once it carries the mark that
// the installer's values were taken, else the machine's; the file's display language applies
// with mark 1, and nothing without a mark (no file, no key).
TEST_F(DocumentSheetsTest, FirstRunLanguage) {
  constexpr WORD kLanguage = 169;  // zdmLanguageID
  constexpr ULONGLONG kBefore = 3;
  struct Case {
    const char16_t *ownMark, *ownLanguage;  // the user's own file (both null: no file)
    const char16_t *machineMark, *machineLanguage;
    ULONGLONG language;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, nullptr, kBefore},  // no file
      {nullptr, nullptr, u"1", u"7", 7},               // the machine's
      {u"1", u"5", u"1", u"7", 5},                     // the user's own once taken
      {nullptr, u"5", u"1", u"7", 7},                  // the user's file without the mark
      {u"2", u"5", u"1", u"7", kBefore},               // the user's, another mark
      {nullptr, nullptr, u"2", u"7", kBefore},
      {nullptr, nullptr, nullptr, u"7", kBefore},      // the machine's without the mark
  };
  DriverContext *context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  const std::u16string section = context->workArea->printerName;
  WCHAR dir[MAX_PATH] = {}, machine[MAX_PATH] = {};
  ASSERT_NE(PathGetRuleDataDir(dir, MAX_PATH, context), 0u);
  const std::u16string own = std::u16string(dir) + u"\\zoruser.ini";
  PathCreateMachineDataDir(context);
  ASSERT_TRUE(PathMakeMachineDirFile(machine, MAX_PATH, u"zoruser.ini", context)[0]);
  auto write = [&](const std::u16string &file, const char16_t *mark, const char16_t *language) {
    DeleteFileW(file.c_str());
    if (mark) {
      ASSERT_TRUE(IniSetString(section.c_str(), u"ZeptInstDone", mark, file.c_str()));
    }
    if (language) {
      ASSERT_TRUE(IniSetString(section.c_str(), u"DispLang", language, file.c_str()));
    }
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    write(own, c.ownMark, c.ownLanguage);
    write(machine, c.machineMark, c.machineLanguage);
    ItemSetValueById(context, kLanguage, kBefore);
    SheetApplyFirstRunLanguage(context);
    EXPECT_EQ(ItemGetValueById(context, kLanguage, nullptr), c.language) << "row " << r;
  }
  DeleteFileW(own.c_str());
  DeleteFileW(machine);
  CtxFree(context, CTX_RELEASE_FREE);
}

class SheetScriptTest : public DocumentSheetsTest {
 public:
  void SetUp() override {
    DocumentSheetsTest::SetUp();
    ReleaseRecorded();
    in = ThisDriver();
    out = OutputBuffer();
    header.cbSize = sizeof header;
    header.hPrinter = printer;
    header.pszPrinterName = (LPWSTR)kPrinter;
    header.pdmIn = (DEVMODEW *)in.data();
    header.pdmOut = (DEVMODEW *)out.data();
    header.fMode = DM_IN_BUFFER | DM_OUT_BUFFER;
    FillSheetInfo(info, &header);
  }
  void TearDown() override {
    ReleaseRecorded();
    DocumentSheetsTest::TearDown();
  }
  LONG Reason(WORD reason, LPARAM lParam = 0) {
    info.Reason = reason;
    return DocPropertySheets(&info, lParam);
  }
  DriverContext *Sheet() const { return (DriverContext *)info.UserData; }
  // Bidirectional status on for the printer (its "BidiFlag").
  void BidiOn() {
    DWORD one = 1;
    ASSERT_EQ(SetPrinterDataW(printer, (LPWSTR)u"BidiFlag", REG_DWORD, (LPBYTE)&one, sizeof one), (DWORD)ERROR_SUCCESS);
  }
  bool DefaultTraysMarked() {
    DWORD value = 0, type = 0, needed = 0;
    return GetPrinterDataW(printer, (LPWSTR)u"BidiExFlag", &type, (LPBYTE)&value, sizeof value, &needed) ==
               ERROR_SUCCESS && value == 1;
  }

  std::vector<BYTE> in, out;
  DOCUMENTPROPERTYHEADER header = {};
  PROPSHEETUI_INFO info = {};
};

TEST_F(SheetScriptTest, ReasonsOfACancelledSheet) {
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_INFO_HEADER), -1) << "no context before INIT";
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  ASSERT_NE(Sheet(), nullptr);
  EXPECT_EQ(Sheet()->workArea->sheet.kind, SHEET_KIND_DOCUMENT);
  EXPECT_EQ(Sheet()->workArea->sheet.mode, header.fMode);
  EXPECT_EQ(Public(Sheet()->devmode)->dmCopies, 3) << "the input devmode is merged";
  EXPECT_EQ(Sheet()->workArea->sheet.devmodeCopy, nullptr) << "bidirectional status is off";
  EXPECT_EQ(gPages.size(), 7u) << "the pages of the document sheet";
  EXPECT_EQ(Sheet()->workArea->sheet.accepted, 0u);

  PROPSHEETUI_INFO_HEADER head = {};
  head.cbSize = sizeof head;
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_INFO_HEADER, (LPARAM)&head), 1);
  EXPECT_EQ(head.Flags, PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE);
  EXPECT_EQ(head.pTitle, header.pszPrinterName);
  EXPECT_EQ(head.IconID, DOC_SHEET_ICON_ID);

  SETRESULT_INFO set = {sizeof set, 0, nullptr, 7};
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set), 1);
  EXPECT_EQ(info.Result, 7u);
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_ICON), -1);
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_BEFORE_INIT), 1);
  EXPECT_EQ(Reason(77), 1);

  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_CANCEL);
  EXPECT_EQ(info.UserData, 0u);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(Untouched(out, 0)) << "a cancelled sheet writes no output";
  EXPECT_FALSE(DefaultTraysMarked());
}

TEST_F(SheetScriptTest, AcceptedSheetHandsBackTheDevmode) {
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  Sheet()->workArea->sheet.accepted = 1;  // as the page procedure marks an accepted sheet
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_OK);
  ASSERT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(gCalls[0].sheet, info.hComPropSheet);
  EXPECT_EQ(gCalls[0].function, (UINT)CPSFUNC_SET_RESULT);
  EXPECT_EQ(gCalls[0].first, 0);
  EXPECT_EQ(gCalls[0].second, CPSUI_OK);
  EXPECT_EQ(Public(out.data())->dmCopies, 3);
  for (WORD id : kSecrets) EXPECT_EQ(Field(out.data(), id)[0], 0) << "secret item " << id;
  EXPECT_TRUE(Untouched(out, DEVMODE_TOTAL_SIZE));
}

// Opened while the device's default trays are not yet applied and bidirectional status is on,
// then cancelled: the document settings are still saved once and the trays marked applied; the
// next cancelled sheet reports cancel.
TEST_F(SheetScriptTest, CancelledSheetStillSavesTheDeviceTraysOnce) {
  BidiOn();
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  EXPECT_NE(Sheet()->workArea->sheet.devmodeCopy, nullptr);
  Public(Sheet()->devmode)->dmCopies = 9;  // a change the user then cancels
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_OK);
  EXPECT_EQ(gCalls.size(), 1u);
  EXPECT_EQ(Public(out.data())->dmCopies, 3) << "the settings as they were when the sheet opened";
  EXPECT_TRUE(DefaultTraysMarked());

  gCalls.clear();
  out = OutputBuffer();
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  EXPECT_EQ(Sheet()->workArea->sheet.devmodeCopy, nullptr);
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_CANCEL);
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(Untouched(out, 0));
}

// An Apply during the sheet's life counts as accepted when the sheet is cancelled afterwards.
TEST_F(SheetScriptTest, CancelAfterAnApplyReportsOk) {
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  Sheet()->workArea->sheet.appliedOnce = 1;
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_OK);
  EXPECT_EQ(gCalls.size(), 1u);
}

// The user's own settings are set up (here: a removed per-user file marked again) before each
// reason whose steps read or write settings, INIT and DESTROY, also after a sheet the entry
// point ran; the reasons that answer from the open context leave them alone.
TEST_F(SheetScriptTest, PerUserSetUpBeforeTheReasonsThatTouchSettings) {
  WCHAR userFile[MAX_PATH] = {};
  ASSERT_TRUE(PathGetDataFileOf(userFile, 0, PATH_DATA_USER, printer));
  // The printer known under its name: no name change, whose handling sets the user up as well.
  ASSERT_EQ(SetPrinterDataW(printer, (LPWSTR)u"ZEPTPrinterName", REG_SZ, (LPBYTE)kPrinter,
                            (DWORD)((std::char_traits<char16_t>::length(kPrinter) + 1) * sizeof(WCHAR))),
            (DWORD)ERROR_SUCCESS);
  // The set-up's one-time marker in the printer's section of the per-user file.
  auto setUp = [&] {
    WCHAR value[8] = {};
    GetPrivateProfileStringW(kPrinter, u"LocalLowCorrectDone", u"", value, 8, userFile);
    return value[0] == u'1';
  };
  // First a sheet the entry point asks for, which sets up the user itself before the common UI
  // would call INIT; without the common UI no INIT takes that set-up, and none later may.
  ASSERT_TRUE(DeleteFileW((std::u16string(ctxtest::kSystemFolder) + u"compstui.dll").c_str()));
  std::vector<BYTE> entryOut = OutputBuffer();
  ASSERT_EQ(DocProperties(nullptr, printer, (LPWSTR)kPrinter, (DEVMODEW *)entryOut.data(), (DEVMODEW *)in.data(),
                          DM_IN_BUFFER | DM_PROMPT | DM_OUT_BUFFER),
            -1);
  PROPSHEETUI_INFO_HEADER head = {};
  head.cbSize = sizeof head;
  SETRESULT_INFO set = {sizeof set, 0, nullptr, 7};
  const struct {
    WORD reason;
    LPARAM lParam;
    bool setUp;
  } rows[] = {
      {PROPSHEETUI_REASON_INIT, 0, true},
      {PROPSHEETUI_REASON_GET_INFO_HEADER, (LPARAM)&head, false},
      {PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set, false},
      {PROPSHEETUI_REASON_GET_ICON, 0, false},
      {PROPSHEETUI_REASON_DESTROY, 0, true},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    DeleteFileW(userFile);
    ASSERT_FALSE(setUp()) << "row " << i;
    Reason(rows[i].reason, rows[i].lParam);
    EXPECT_EQ(setUp(), rows[i].setUp) << "row " << i;
  }
  EXPECT_EQ(info.UserData, 0u) << "DESTROY closed the sheet";
}

TEST_F(SheetScriptTest, InitFailsForAPrinterThatCannotBeRead) {
  header.hPrinter = (HANDLE)(ULONG_PTR)0x1234;
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_INIT), -1);
  EXPECT_EQ(info.UserData, 0u);
}

}  // namespace

}  // namespace test_document_sheets
