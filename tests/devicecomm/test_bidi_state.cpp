// The stored bidirectional state: a refresh by a user who may not write printer data lands in
// the bidi ini, an administrator's context moves it into printer data, client connections
// ignore the ini, a planted section gives back only what a refresh writes, and the printer's
// default trays reach the document settings once.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/context/context.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "tests/devicecomm/bidi_test_support.h"

namespace test_bidi_state {

namespace {

using bidites::BidiTest;
using bidites::kPrinter;

// The interface library's context variant: contexts of kind 0 load the stored state.
constexpr CtxVariant kOpenVariant = {CtxPagesCopy, CtxPagesFree, CtxLibrariesFree, CtxInstallTransferNone,
                                     BidiRefreshOnOpen};

class BidiStateTest : public BidiTest {
 protected:
  void SetUp() override {
    BidiTest::SetUp();
    // What the per-printer initialisation leaves.
    SetPrinterDword(u"BidiFlag", 0);
    SetPrinterDword(u"BidiExFlag", 0);
    ASSERT_TRUE(BidiIniCreate(context));
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  }
  // Opens the printer as the current user with use access.
  HANDLE OpenAsUser(const char16_t *name = kPrinter) {
    PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
    HANDLE h = nullptr;
    EXPECT_TRUE(OpenPrinterW((LPWSTR)name, &h, &d)) << GetLastError();
    return h;
  }
  // Alice refreshes the printer with the full script; her context is freed afterwards.
  void RefreshAsAlice() {
    ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
    HANDLE mine = OpenAsUser();
    Create(mine);
    EXPECT_EQ(BidiRefreshNoWindow(context), 1u);
    CtxFree(context, CTX_RELEASE_FREE);
    context = nullptr;
    ClosePrinter(mine);
    ZeptProcessSetUser("Administrator", 1);
    Create();
  }
  static INT AnswerRefresh(DriverContext *, DWORD code, void *record, void *) {
    if (code == 17) {
      static_cast<NotifyBidiRefresh *>(record)->answer = 55;
      return 1;
    }
    return 0;
  }
};

// Alice may not write printer data: her refresh lands in the ini with the flags, her ex flag
// reads set; the administrator's next context takes the ini items into printer data and
// deletes the section.
TEST_F(BidiStateTest, UserRefreshMovesToPrinterDataOnAdministratorOpen) {
  Script(kPrinter, FullScript());
  RefreshAsAlice();
  DWORD flag = 9;
  EXPECT_TRUE(PrinterDword(u"BidiFlag", flag));
  EXPECT_EQ(flag, 0u);
  EXPECT_EQ(IniKey(u"BidiFlag"), u"1");
  EXPECT_EQ(IniKey(u"BidiExFlag"), u"1");
  EXPECT_EQ(IniKey(u"BidiFunc"), u"71");
  EXPECT_EQ(IniKey(u"zdmPrinterMemory"), u"256");

  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  HANDLE mine = OpenAsUser();
  Create(mine);
  EXPECT_TRUE(BidiIsExFlagSet(context));
  EXPECT_TRUE(BidiIsStateOn(context));
  CtxFree(context, CTX_RELEASE_FREE);
  context = nullptr;
  ClosePrinter(mine);
  ZeptProcessSetUser("Administrator", 1);

  // The administrator's context loads the section and moves it.
  CtxSetVariant(&kOpenVariant);
  Create();
  EXPECT_EQ(Item(10012), 256u);  // zdmPrinterMemory
  EXPECT_EQ(DevmodeGetEnvBidiFunc(context), 0x47);
  EXPECT_EQ(IniKey(u"BidiFlag"), u"(absent)");
  CtxSetVariant(nullptr);
  Create();
  EXPECT_EQ(Item(10012), 32u);  // a context that loads nothing: the model's 32 MB
  DevSettingsLoadByType(context, (DWORD)-1);
  EXPECT_EQ(Item(10012), 256u);
}

// A flag key is read once for its test and its value together: for every kind of text the key
// may hold, and printer-data flags behind it with bit 0 clear or set, the answers are those of
// the test and the value read apart.
TEST_F(BidiStateTest, FlagReadOnceAnswersAsTestAndValue) {
  const char16_t *values[] = {nullptr, u"", u"0", u"1", u"7", u"2", u"-3", u"x", u" 1 ", u"07"};
  const std::u16string ini = BidiIni();
  for (DWORD printerFlag : {0u, 1u, 2u, 3u}) {
    const BOOL bit = (printerFlag & 1) != 0;
    SetPrinterDword(u"BidiFlag", printerFlag);
    SetPrinterDword(u"BidiExFlag", printerFlag);
    for (size_t i = 0; i < std::size(values); i++) {
      for (const char16_t *key : {u"BidiFlag", u"BidiExFlag"})
        ASSERT_TRUE(WritePrivateProfileStringW(kPrinter, key, values[i], ini.c_str()) || !values[i]);
      const BOOL has = BidiIniHasFlag(context), get = BidiIniGetFlag(context);
      const BOOL hasEx = BidiIniHasExFlag(context), getEx = BidiIniGetExFlag(context);
      EXPECT_EQ(has ? get : bit, BidiIsStateOn(context)) << "value " << i << " flag " << printerFlag;
      EXPECT_EQ(hasEx ? getEx : bit, BidiIsExFlagSet(context)) << "value " << i << " flag " << printerFlag;
      BOOL exFlag = 99, on = 99;
      BidiReadFacts(context, context->printer, &exFlag, &on);
      EXPECT_EQ(hasEx ? getEx : bit, exFlag) << "value " << i << " flag " << printerFlag;
      EXPECT_EQ(has ? get : bit, on) << "value " << i << " flag " << printerFlag;
    }
  }
  BOOL exFlag = 99, on = 99;
  BidiReadFacts(nullptr, nullptr, &exFlag, &on);
  EXPECT_FALSE(exFlag);
  EXPECT_FALSE(on);
}

// Without ini keys both facts come from printer data: the ex flag is set for a user who may
// not write it, and the state follows bit 0 of the printer's flag whichever handle of the
// printer the facts are read through.
TEST_F(BidiStateTest, FactsFromPrinterDataForEveryUser) {
  struct Row {
    const char *user;
    DWORD flag;
    BOOL exFlag, on;
  };
  const Row rows[] = {
      {"Administrator", 0, FALSE, FALSE}, {"Administrator", 1, FALSE, TRUE}, {"Administrator", 6, FALSE, FALSE},
      {"alice", 0, TRUE, FALSE},          {"alice", 3, TRUE, TRUE},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    SetPrinterDword(u"BidiFlag", r.flag);
    ASSERT_TRUE(ZeptProcessSetUser(r.user, 1)) << "row " << i;
    // The administrator opens it to administer it, alice to use it.
    const bool admin = strcmp(r.user, "Administrator") == 0;
    PRINTER_DEFAULTSW d = {nullptr, nullptr, (ACCESS_MASK)(admin ? PRINTER_ALL_ACCESS : PRINTER_ACCESS_USE)};
    HANDLE mine = nullptr, other = nullptr;
    ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &mine, &d) && OpenPrinterW((LPWSTR)kPrinter, &other, &d)) << "row " << i;
    Create(mine);
    for (HANDLE through : {mine, other}) {
      BOOL exFlag = 99, on = 99;
      BidiReadFacts(context, through, &exFlag, &on);
      EXPECT_EQ(r.exFlag, exFlag) << "row " << i;
      EXPECT_EQ(r.on, on) << "row " << i;
    }
    DWORD kept = 99;
    EXPECT_TRUE(PrinterDword(u"BidiFlag", kept)) << "row " << i;
    EXPECT_EQ(r.flag, kept) << "row " << i;  // the writability test writes the same value back
    CtxFree(context, CTX_RELEASE_FREE);
    context = nullptr;
    ClosePrinter(mine);
    ClosePrinter(other);
    ZeptProcessSetUser("Administrator", 1);
  }
  Create();
}

// A client connection never reads the ini, even with a section under its name.
TEST_F(BidiStateTest, ClientConnectionIgnoresTheIni) {
  const std::u16string ini = BidiIni();
  ASSERT_TRUE(WritePrivateProfileStringW(prntest::kClientPrinter, u"BidiFlag", u"1", ini.c_str()));
  ASSERT_TRUE(WritePrivateProfileStringW(prntest::kClientPrinter, u"zdmPrinterMemory", u"512", ini.c_str()));
  HANDLE client = Open(prntest::kClientPrinter);
  Create(client);
  DevmodeSetEnvServerClientMode(context, 1);
  EXPECT_EQ(BidiRefreshOnOpen(context), 1u);
  EXPECT_EQ(Item(10012), 32u);  // the model's 32 MB, not the ini's
  EXPECT_FALSE(BidiIsStateOn(context));
  // No stored state: the sheet asks for a refresh.
  FeatureHandlersFree(context);
  const FeatureHandlerSet answer[] = {{0, nullptr, nullptr, nullptr, AnswerRefresh}};
  ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, answer, 1));
  EXPECT_EQ(BidiLoadState(context, nullptr), 55);
  EXPECT_EQ(IniKey(u"BidiFlag", prntest::kClientPrinter), u"1");
  CtxFree(context, CTX_RELEASE_FREE);
  context = nullptr;
  ClosePrinter(client);
}

// Keys planted in the section: only the refresh's items, each within its values, are taken.
TEST_F(BidiStateTest, PlantedSectionGivesOnlyRefreshItems) {
  Script(kPrinter, FullScript());
  RefreshAsAlice();
  struct Row {
    const char16_t *key, *value;
    WORD item;
    ULONGLONG expected;  // after the administrator's open
  };
  const Row rows[] = {
      {u"zdmPrinterMemory", u"512", 10012, 512},   // a refresh item within its values
      {u"zdmLogging", u"1", 10275, 0},             // not a refresh item
      {u"zdmTotalCounter", u"99", 10289, 0},
      {u"zdmMemoryType", u"5", 10013, 0},          // out of range: stays as it was
      {u"zdm1StepOptionNum", u"9", 10110, 0},      // 4
      {u"zdmCoverDefTray", u"777", 10276, 0},
      {u"zdmTray1Paper", u"9999", 10175, 0},
  };
  const std::u16string ini = BidiIni();
  for (const Row &r : rows) ASSERT_TRUE(WritePrivateProfileStringW(kPrinter, r.key, r.value, ini.c_str()));
  CtxSetVariant(&kOpenVariant);
  Create();
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(Item(rows[i].item), rows[i].expected) << "row " << i;
  // Nothing foreign reached printer data either.
  CtxSetVariant(nullptr);
  Create();
  DevSettingsLoadByType(context, (DWORD)-1);
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(Item(rows[i].item), rows[i].expected) << "stored row " << i;
}

// The state a sheet restores at open, by where it is kept.
TEST_F(BidiStateTest, LoadStateByStoredState) {
  struct Row {
    const char16_t *iniFlag;  // null: absent
    DWORD printerFlag;
    const char16_t *iniFunc;
    LONG result;
    BYTE biDirect, func;
  };
  const Row rows[] = {
      {u"1", 0, u"64", 1, 1, 0},      // ini on: the context flag, the function byte untouched
      {u"0", 1, nullptr, 55, 0, 0},   // ini off: a refresh is asked, printer data not read
      {nullptr, 1, nullptr, 1, 1, 0x12},
      {nullptr, 0, nullptr, 55, 0, 0},  // after the initialisation: a refresh is asked
  };
  const std::u16string ini = BidiIni();
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WritePrivateProfileStringW(kPrinter, nullptr, nullptr, ini.c_str());
    if (r.iniFlag) WritePrivateProfileStringW(kPrinter, u"BidiFlag", r.iniFlag, ini.c_str());
    if (r.iniFunc) WritePrivateProfileStringW(kPrinter, u"BidiFunc", r.iniFunc, ini.c_str());
    SetPrinterDword(u"BidiFlag", r.printerFlag);
    BYTE func = 0x12;
    ASSERT_EQ((DWORD)ERROR_SUCCESS, SetPrinterDataW(printer, (LPWSTR)u"BidiFunc", REG_BINARY, &func, 1));
    Create();
    FeatureHandlersFree(context);
    const FeatureHandlerSet answer[] = {{0, nullptr, nullptr, nullptr, AnswerRefresh}};
    ASSERT_EQ((DWORD)ERROR_SUCCESS, FeatureHandlersCreateFrom(context, answer, 1));
    DevmodeSetEnvBiDirect(context, 0);
    DevmodeSetEnvBidiFunc(context, 0);
    EXPECT_EQ(BidiLoadState(context, nullptr), r.result) << "row " << i;
    EXPECT_EQ(DevmodeGetEnvBiDirect(context), r.biDirect) << "row " << i;
    EXPECT_EQ(DevmodeGetEnvBidiFunc(context), r.func) << "row " << i;
  }
  // "BidiFunc" 64 of the ini reads back as 0x40.
  WritePrivateProfileStringW(kPrinter, u"BidiFunc", u"64", ini.c_str());
  BidiIniReadFunc(context);
  EXPECT_EQ(DevmodeGetEnvBidiFunc(context), 0x40);
}

// The default trays reach the document settings while the ex flag is clear, and not once it is
// set; a printer without "BidiFlag" counts as not writable, so its ex flag reads set.
TEST_F(BidiStateTest, DefaultTraysOnce) {
  Create();
  ItemSetValueById(context, 10276, 1);  // zdmCoverDefTray
  ItemSetValueById(context, 10277, 4);  // zdmMPDefTray
  ItemSetValueById(context, 123, 0);
  ItemSetValueById(context, 125, 0);
  EXPECT_FALSE(BidiIsExFlagSet(context));
  BidiApplyDefaultTrays(context);
  EXPECT_EQ(Item(125), 1u);
  EXPECT_EQ(Item(127), 1u);
  EXPECT_EQ(Item(123), 4u);
  BidiSetExFlag(context);
  DWORD ex = 0;
  EXPECT_TRUE(PrinterDword(u"BidiExFlag", ex));
  EXPECT_EQ(ex, 1u);
  ItemSetValueById(context, 125, 0);
  BidiApplyDefaultTrays(context);
  EXPECT_EQ(Item(125), 0u);

  SetPrinterDword(u"BidiExFlag", 0);
  DeletePrinterDataW(printer, (LPWSTR)u"BidiFlag");
  EXPECT_TRUE(BidiIsExFlagSet(context));
  BidiApplyDefaultTrays(context);
  EXPECT_EQ(Item(125), 0u);
}

}  // namespace

}  // namespace test_bidi_state
