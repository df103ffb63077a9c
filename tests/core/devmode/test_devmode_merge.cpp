// The default devmode of a full context on the sample model, and merges of devmodes from each
// origin with the flag sets of the entry points.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/context/library_start.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/devmode/environment.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/devmode/sheet_save.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/units.h"
#include "core/system/companions.h"
#include "core/system/data_dirs.h"
#include "core/system/memory.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/users.h"
#include "tests/support/library_variants.h"

namespace test_devmode_merge {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;

DEVMODEW *Public(BYTE *devmode) { return (DEVMODEW *)devmode; }

class DevmodeMergeTest : public ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    printer = Open(kPrinter);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ASSERT_NE(context->devmode, nullptr);
  }
  void TearDown() override {
    if (context) CtxFree(context, CTX_RELEASE_FREE);
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  // A devmode of this driver: the context's own 1236 bytes.
  std::vector<BYTE> Own() const { return std::vector<BYTE>(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE); }
  // The eighteen environment bytes of a devmode in the driver's layout.
  static BYTE *Env(BYTE *devmode) { return devmode + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_ENVIRONMENT; }
  static std::vector<BYTE> EnvOf(BYTE *devmode) { return std::vector<BYTE>(Env(devmode), Env(devmode) + ENV_BYTES); }
  // Stores `devmode` as the printer's default for every user (level 8).
  void StorePrinterDefault(BYTE *devmode) {
    PRINTER_INFO_8W info = {(DEVMODEW *)devmode};
    ASSERT_TRUE(SetPrinterW(printer, 8, (LPBYTE)&info, 0)) << GetLastError();
  }
  BYTE *Field(BYTE *devmode, WORD id) const {
    return ItemGetBufferAddress(devmode, DEVMODE_TOTAL_SIZE, ItemFindById(context, id));
  }
  ULONGLONG Get(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  std::string Text(WORD id) const {
    WCHAR buffer[300] = {};
    ItemGetText(context, ItemFindById(context, id), buffer);
    std::string out;
    for (const WCHAR *p = buffer; *p; p++) out += (char)*p;
    return out;
  }

  HANDLE printer = nullptr;
  DriverContext *context = nullptr;
};

// The public part of the sample model's default devmode, field by field.
TEST_F(DevmodeMergeTest, DefaultPublicFieldsOfTheSampleModel) {
  const DEVMODEW *dm = Public(context->devmode);
  struct Row {
    const char *field;
    LONG actual, expected;
  };
  const Row rows[] = {
      {"dmSpecVersion", dm->dmSpecVersion, 0x401},
      {"dmDriverVersion", dm->dmDriverVersion, 0x400},
      {"dmSize", dm->dmSize, 220},
      {"dmDriverExtra", dm->dmDriverExtra, 1016},
      {"dmFields", (LONG)dm->dmFields, 0xff03},  // 4: the form name bit cleared; collation selectable
      {"dmOrientation", dm->dmOrientation, 1},
      {"dmPaperSize", dm->dmPaperSize, 9},
      {"dmPaperLength", dm->dmPaperLength, 2970},  // the model's A4
      {"dmPaperWidth", dm->dmPaperWidth, 2100},
      {"dmScale", dm->dmScale, 100},  // 9
      {"dmCopies", dm->dmCopies, 1},
      {"dmDefaultSource", dm->dmDefaultSource, 7},
      {"dmPrintQuality", dm->dmPrintQuality, 600},
      {"dmColor", dm->dmColor, 2},  // the model's PickOne default
      {"dmDuplex", dm->dmDuplex, 1},  // 14
      {"dmYResolution", dm->dmYResolution, 600},
      {"dmTTOption", dm->dmTTOption, 3},
      {"dmCollate", dm->dmCollate, 1},  // the model sorts by default
      {"dmICMMethod", (LONG)dm->dmICMMethod, 1},
      {"dmICMIntent", (LONG)dm->dmICMIntent, 1},  // 19
      {"dmMediaType", (LONG)dm->dmMediaType, 1},
      {"dmDitherType", (LONG)dm->dmDitherType, 1},
  };
  for (size_t r = 0; r < std::size(rows); r++) EXPECT_EQ(rows[r].actual, rows[r].expected) << "row " << r << " " << rows[r].field;
  EXPECT_EQ(0, memcmp(dm->dmFormName, u"A4", 6));
}

// The private part: its header, the strings and common block head, and the items the defaults
// set beyond the model.
TEST_F(DevmodeMergeTest, DefaultPrivatePartOfTheSampleModel) {
  const BYTE *zeptDM = context->devmode + DEVMODE_PUBLIC_SIZE;
  static const BYTE kHead[] = {'Z', 'E', 'P', 'T', 0, 0, 0, 0, 'z', 'e', 'p', 't', 's', 'e', 't', '.', 'i', 'n', 'i', 0, 0, 0, 0, 0,
                               '0', '1', '.', '0', '0', 0};
  EXPECT_EQ(0, memcmp(zeptDM, kHead, sizeof kHead));
  EXPECT_EQ(0, memcmp(zeptDM + ZEPTDM_OFFSET_COMMON, "ZCOMMON\0\x05", 9));
  for (DWORD i = 9; i < sizeof(CommonBlock); i++) EXPECT_EQ(zeptDM[ZEPTDM_OFFSET_COMMON + i], 0) << "common byte " << i;
  EXPECT_EQ(DevmodeMatchesDriverVersion(context->devmode, DEVMODE_TOTAL_SIZE), 1u);
  struct Row {
    WORD id;
    ULONGLONG expected;
  };
  const Row rows[] = {
      {35, 148},   // zdmMachineID
      {37, 0},     // zdmPresetNo: the default of the model's preset list, preset 0
      {169, 1},    // zdmLanguageID
      {170, 1},
      {193, 1},    // zdmExtOutputEMFSpool
      {686, 2},    // 5: zdmCharSet
      {706, 1},    // zdmCallSrc
      {707, 2},    // zdmOSKind
      {989, 0},    // wdmUIStart
  };
  for (size_t r = 0; r < std::size(rows); r++) EXPECT_EQ(Get(rows[r].id) & 0xff, rows[r].expected) << "row " << r;
  EXPECT_EQ(Text(115), "Arial");
  EXPECT_EQ(Text(525), "Arial");
  EXPECT_EQ(Text(1250), "7.61");
}

TEST_F(DevmodeMergeTest, CreateDefaultGivesANewBufferAndKeepsTheContextsDevmode) {
  for (DWORD kind = 0; kind <= 3; kind++) {
    BYTE *own = context->devmode;
    BYTE *fresh = DevmodeCreateDefault(context, kind);
    ASSERT_NE(fresh, nullptr) << "kind " << kind;
    EXPECT_EQ(context->devmode, own) << "kind " << kind;
    EXPECT_NE(fresh, own) << "kind " << kind;
    // Environment byte 722 and the scratch area aside, every kind builds the same defaults.
    EXPECT_EQ(0, memcmp(fresh, own, DEVMODE_PUBLIC_SIZE)) << "kind " << kind;
    MemFree(fresh);
  }
  EXPECT_EQ(DevmodeCreateDefault(nullptr, 0), nullptr);
}

// The printer's stored devmode is laid over the model defaults when it has the driver's sizes,
// driver version and header; any other is ignored.
TEST_F(DevmodeMergeTest, StoredPrinterDevmodeOverlaysTheDefaults) {
  struct Case {
    const char *name;
    DWORD privateVersion;
    WORD driverExtra;
    bool taken;
  };
  const Case cases[] = {
      {"same layout version", 322, 1016, true},
      {"older layout version", 310, 1016, false},
      {"another private size", 322, 1000, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    std::vector<BYTE> stored = Own();
    Public(stored.data())->dmCopies = 4;
    DevmodeWrite32(stored.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, cases[r].privateVersion);
    DevmodeWrite16(stored.data() + DEVMODE_OFFSET_DRIVER_EXTRA, cases[r].driverExtra);
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> info(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, info.data(), needed, &needed)) << r;
    ((PRINTER_INFO_2W *)info.data())->pDevMode = (DEVMODEW *)stored.data();
    ASSERT_TRUE(SetPrinterW(printer, 2, info.data(), 0)) << r << " " << GetLastError();
    for (DWORD kind : {0u, 3u}) {
      BYTE *fresh = DevmodeCreateDefault(context, kind);
      ASSERT_NE(fresh, nullptr);
      EXPECT_EQ(Public(fresh)->dmCopies, cases[r].taken ? 4 : 1) << "row " << r << " " << cases[r].name << " kind " << kind;
      EXPECT_EQ(DevmodeRead16(fresh + DEVMODE_AREA_BASES_OFFSET + 4), 6500) << "row " << r;
      MemFree(fresh);
    }
  }
}

// An administrator's printer default reaches every user with its settings, never with the
// administrator's environment: a user's default devmode of every kind keeps the environment
// bytes that user's context has without a stored default.
TEST_F(DevmodeMergeTest, PrinterDefaultOfAnAdministratorKeepsEachUsersEnvironment) {
  ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  std::vector<std::vector<BYTE>> alone;
  for (DWORD kind = 0; kind <= 3; kind++) {
    BYTE *fresh = DevmodeCreateDefault(context, kind);
    ASSERT_NE(fresh, nullptr);
    alone.push_back(EnvOf(fresh));
    MemFree(fresh);
  }
  ASSERT_EQ(alone[0][ENV_ADMIN - ENV_FIRST], 0);
  ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));

  // The administrator's 3 copies, with its own environment and every other byte of it made
  // to differ from alice's.
  std::vector<BYTE> stored = Own();
  ASSERT_EQ(Env(stored.data())[ENV_ADMIN - ENV_FIRST], 1);
  memset(Env(stored.data()), 0x5a, ENV_BYTES);
  Env(stored.data())[ENV_ADMIN - ENV_FIRST] = 1;
  Public(stored.data())->dmCopies = 3;
  StorePrinterDefault(stored.data());

  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  for (DWORD kind = 0; kind <= 3; kind++) {
    BYTE *fresh = DevmodeCreateDefault(context, kind);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(Public(fresh)->dmCopies, 3) << "kind " << kind << ": the stored default was not taken";
    std::vector<BYTE> env = EnvOf(fresh);
    for (DWORD i = 0; i < ENV_BYTES; i++)
      EXPECT_EQ(env[i], alone[kind][i]) << "kind " << kind << " item " << ENV_FIRST + i;
    MemFree(fresh);
  }
  // A full context made for alice now, and the merge of the stored default into it.
  CtxFree(context, CTX_RELEASE_FREE);
  context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(Public(context->devmode)->dmCopies, 3);
  EXPECT_EQ(DevmodeGetEnvAdmin(context), 0);
  ASSERT_EQ(DevmodeMerge(context, stored.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_DOCUMENT_PROPERTIES), 1u);
  EXPECT_EQ(DevmodeGetEnvAdmin(context), 0);
  EXPECT_EQ(EnvOf(context->devmode)[ENV_OS_KIND - ENV_FIRST], alone[0][ENV_OS_KIND - ENV_FIRST]);
  ZeptProcessSetUser("Administrator", 1);
}

// A devmode of this driver and model is taken by its private layout version (same or newer:
// as it is; older of major 3: converted; older: public fields only). Whatever header it
// carried, the working devmode afterwards has the driver's own and passes the driver's check;
// the job-binder word is a setting and comes with a private part that is taken.
TEST_F(DevmodeMergeTest, PrivateLayoutVersionsOfThisDriver) {
  struct Case {
    DWORD version;
    bool otherHeader;  // the tag and the private size field differ too
    bool privateTaken;
  };
  const Case cases[] = {
      {322, false, true},
      {330, false, true},
      {330, true, true},
      {399, false, true},
      {401, false, true},  // 4
      {310, false, true},
      {250, false, false},
  };
  const WORD kNupKind = 91;
  const DWORD kJobBinder = 2;
  for (size_t r = 0; r < std::size(cases); r++) {
    CtxFree(context, CTX_RELEASE_FREE);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    ULONGLONG nupBefore = Get(kNupKind);
    std::vector<BYTE> d = Own();
    BYTE *zeptDM = d.data() + DEVMODE_PUBLIC_SIZE;
    *Field(d.data(), kNupKind) = (BYTE)(nupBefore + 1);
    DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_JOB_BINDER, kJobBinder);
    DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_VERSION, cases[r].version);
    if (cases[r].otherHeader) {
      memcpy(zeptDM, "ZEPX", 4);
      DevmodeWrite32(zeptDM + ZEPTDM_OFFSET_PRIVATE_SIZE, 1020);
    }
    ASSERT_EQ(DevmodeMerge(context, d.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_DOCUMENT_PROPERTIES), 1u) << "row " << r;
    const BYTE *own = context->devmode + DEVMODE_PUBLIC_SIZE;
    EXPECT_EQ(Get(kNupKind), cases[r].privateTaken ? nupBefore + 1 : nupBefore) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverVersion(context->devmode, DEVMODE_TOTAL_SIZE), 1u) << "row " << r;
    EXPECT_EQ(ZeptDMGetVersion(context->devmode, DEVMODE_TOTAL_SIZE), 322u) << "row " << r;
    EXPECT_EQ(ZeptDMGetPrivateSize(context->devmode, DEVMODE_TOTAL_SIZE), 1016u) << "row " << r;
    EXPECT_EQ(0, memcmp(own, "ZEPT", 4)) << "row " << r;
    EXPECT_EQ(DevmodeRead32(own + ZEPTDM_OFFSET_JOB_BINDER), cases[r].privateTaken ? kJobBinder : 0u) << "row " << r;
    // A copy stored now is one the driver takes back.
    std::vector<BYTE> stored(DEVMODE_TOTAL_SIZE);
    ASSERT_TRUE(DevmodeCopyForStorage(context, stored.data(), DEVMODE_TOTAL_SIZE)) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverVersion(stored.data(), DEVMODE_TOTAL_SIZE), 1u) << "row " << r;
  }
}

// The administrator-lock calls of the merge (the print-type lock on the merged print method,
// the lock data): the full form makes them; the service library's only on Windows 9x, so
// never on x64, and its merged print method stays.
TEST_F(DevmodeMergeTest, AdministratorLockStepsOfEachLibrary) {
  struct Case {
    const char *library;
    const DevmodeVariant *variant;
    const char *platform;  // os.platform: 2 Windows NT, 1 Windows 9x
    bool locked;
    bool taken;  // the merged print method stays
  };
  const Case cases[] = {
      {"full form", nullptr, "2", true, false},
      {"full form, no lock", nullptr, "2", false, true},
      {"zeptexc", exc::gLibraryVariants.devmode, "2", true, true},
      {"zeptexc, no lock", exc::gLibraryVariants.devmode, "2", false, true},
      {"zeptexc on Windows 9x", exc::gLibraryVariants.devmode, "1", true, false},  // 4
  };
  const WORD kLockPrintType = 10424, kPreview = 561;
  for (size_t r = 0; r < std::size(cases); r++) {
    ASSERT_TRUE(ZeptMachineSetSetting("os.platform", cases[r].platform)) << "row " << r;
    DevmodeSetVariant(cases[r].variant);
    ItemSetValueById(context, kLockPrintType, cases[r].locked ? 1 : 0);
    ItemSetValueById(context, kPreview, 0);
    std::vector<BYTE> d = Own();
    DevmodeSetLockPrnMethod(d.data(), 5);
    DevmodeSetLockPrnMethod(context->devmode, 3);
    EXPECT_EQ(DevmodeMerge(context, d.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_QUERY_PRINT), 1u) << "row " << r;
    DevmodeSetVariant(nullptr);
    ZeptMachineSetSetting("os.platform", "2");
    EXPECT_EQ(DevmodeGetLockPrnMethod(context->devmode), cases[r].taken ? 5 : 3)
        << "row " << r << " " << cases[r].library;
  }
}

// Without 0x8 or 0x2000000 a merge changes nothing.
TEST_F(DevmodeMergeTest, FlagsWithoutAMergeBitChangeNothing) {
  std::vector<BYTE> before(context->devmode, context->devmode + DEVMODE_BUFFER_SIZE);
  std::vector<BYTE> incoming = Own();
  Public(incoming.data())->dmCopies = 9;
  const DWORD flags[] = {0, 0x4000000, 0x4, 0x10000000, 0x400000};
  for (size_t r = 0; r < std::size(flags); r++) {
    EXPECT_EQ(DevmodeMerge(context, incoming.data(), DEVMODE_TOTAL_SIZE, flags[r]), 1u) << "row " << r;
    EXPECT_EQ(0, memcmp(before.data(), context->devmode, DEVMODE_BUFFER_SIZE)) << "row " << r;
  }
}

// Devmodes of every origin under the flag sets the entry points use: which part of the incoming
// devmode is taken, and the environment that is never taken.
TEST_F(DevmodeMergeTest, IncomingDevmodesOfEachOrigin) {
  enum Origin { THIS_DRIVER, OTHER_DRIVER, OLD_VERSION, PUBLIC_ONLY, NONE };
  struct Case {
    const char *name;
    Origin origin;
    DWORD flags;
    bool privateTaken;  // zdmNUPPOSTKind comes from the incoming devmode
    bool publicTaken;   // dmCopies comes from the incoming devmode
  };
  const Case cases[] = {
      {"this driver, document properties", THIS_DRIVER, MERGE_FLAGS_DOCUMENT_PROPERTIES, true, true},
      {"this driver, document sheets", THIS_DRIVER, MERGE_FLAGS_DOCUMENT_SHEETS | MERGE_PROMPT, true, true},
      {"this driver, query print", THIS_DRIVER, MERGE_FLAGS_QUERY_PRINT, true, true},
      {"this driver, capabilities", THIS_DRIVER, MERGE_FLAGS_CAPABILITIES, true, true},
      {"another driver", OTHER_DRIVER, MERGE_FLAGS_DOCUMENT_PROPERTIES, false, true},  // 4
      {"version 2.50", OLD_VERSION, MERGE_FLAGS_DOCUMENT_PROPERTIES, false, true},
      {"public part only", PUBLIC_ONLY, MERGE_FLAGS_QUERY_PRINT, false, true},
      {"no devmode, conversion", NONE, MERGE_FLAGS_CONVERT, false, false},
      {"no devmode, device sheets", NONE, MERGE_FLAGS_DEVICE_SHEETS, false, false},
      {"no devmode, settings file", NONE, MERGE_FLAGS_SETTINGS_FILE, false, false},  // 9
  };
  const WORD kNupKind = 91;
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    CtxFree(context, CTX_RELEASE_FREE);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    std::vector<BYTE> env(context->devmode + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_ENVIRONMENT,
                          context->devmode + DEVMODE_TOTAL_SIZE);
    ULONGLONG nupBefore = Get(kNupKind);
    std::vector<BYTE> d = Own();
    Public(d.data())->dmCopies = 7;
    *Field(d.data(), kNupKind) = (BYTE)(nupBefore + 1);
    // Environment from outside: administrator, terminal server, another OS.
    DevmodeWriteEnvByte(d.data(), ENV_ADMIN, 1);
    DevmodeWriteEnvByte(d.data(), ENV_TSE, 1);
    DevmodeWriteEnvByte(d.data(), ENV_OS_KIND, 0);
    DWORD length = DEVMODE_TOTAL_SIZE;
    if (k.origin == OTHER_DRIVER) DevmodeWrite32(d.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_IDENTITY, 0x12345678);
    if (k.origin == OLD_VERSION) DevmodeWrite32(d.data() + DEVMODE_PUBLIC_SIZE + ZEPTDM_OFFSET_VERSION, 250);
    if (k.origin == PUBLIC_ONLY) {
      DevmodeWrite16(d.data() + DEVMODE_OFFSET_DRIVER_EXTRA, 0);
      length = DEVMODE_PUBLIC_SIZE;
    }
    const BYTE *incoming = k.origin == NONE ? nullptr : d.data();
    ASSERT_EQ(DevmodeMerge(context, incoming, length, k.flags), 1u) << "row " << r << " " << k.name;
    EXPECT_EQ(context->workArea->mergeFlags & ~MERGE_REQUEST_PRESENT, k.flags) << "row " << r;
    EXPECT_EQ(Public(context->devmode)->dmCopies, k.publicTaken ? 7 : 1) << "row " << r << " " << k.name;
    EXPECT_EQ(Get(kNupKind), k.privateTaken ? nupBefore + 1 : nupBefore) << "row " << r << " " << k.name;
    EXPECT_EQ(DevmodeGetEnvAdmin(context), env[ENV_ADMIN - ENV_FIRST]) << "row " << r;
    EXPECT_EQ(DevmodeGetEnvTSE(context), env[ENV_TSE - ENV_FIRST]) << "row " << r;
    EXPECT_EQ(DevmodeGetEnvOSKind(context), env[ENV_OS_KIND - ENV_FIRST]) << "row " << r;
    EXPECT_EQ(DevmodeMatchesDriverVersion(context->devmode, DEVMODE_TOTAL_SIZE), 1u) << "row " << r;
    EXPECT_EQ(Get(1010), (k.flags & MERGE_PROMPT) ? 1u : 0u) << "row " << r << " wdmCtrlWorkPrompt";
    EXPECT_EQ(Get(193), 1u) << "row " << r;
  }
}

// Devmodes that lie about their sizes are read within the bytes given, and leave the context's
// header and area bases as they were.
TEST_F(DevmodeMergeTest, HostileDevmodesAreReadWithinTheirLength) {
  struct Case {
    const char *name;
    DWORD length;
    WORD size, extra;
  };
  const Case cases[] = {
      {"shorter than the size fields", 70, 220, 1016},
      {"public size past the length", 100, 220, 1016},
      {"private part past the length", 400, 220, 1016},
      {"huge sizes", DEVMODE_TOTAL_SIZE, 0xffff, 0xffff},
      {"zero sizes", DEVMODE_TOTAL_SIZE, 0, 0},  // 4
      {"odd public size", DEVMODE_TOTAL_SIZE, 150, 1016},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    // Exactly `length` bytes on the heap, so a read past them is caught.
    std::vector<BYTE> d(cases[r].length, 0xee);
    if (cases[r].length >= 72) {
      DevmodeWrite16(d.data() + DEVMODE_OFFSET_SIZE, cases[r].size);
      DevmodeWrite16(d.data() + DEVMODE_OFFSET_DRIVER_EXTRA, cases[r].extra);
    }
    EXPECT_EQ(DevmodeMerge(context, d.data(), cases[r].length, MERGE_FLAGS_DOCUMENT_PROPERTIES | MERGE_PROMPT), 1u)
        << "row " << r << " " << cases[r].name;
    EXPECT_EQ(DevmodeMatchesDriverVersion(context->devmode, DEVMODE_TOTAL_SIZE), 1u) << "row " << r;
    EXPECT_EQ(DevmodeRead16(context->devmode + DEVMODE_AREA_BASES_OFFSET + 2), 1236) << "row " << r;
    EXPECT_EQ(DevmodeRead16(context->devmode + DEVMODE_AREA_BASES_OFFSET + 4), 6500) << "row " << r;
    const DEVMODEW *dm = Public(context->devmode);
    EXPECT_TRUE(dm->dmOrientation == 1 || dm->dmOrientation == 2) << "row " << r;
    EXPECT_EQ(dm->dmYResolution, dm->dmPrintQuality) << "row " << r;
    EXPECT_EQ(dm->dmFields & DM_SCALE, 0u) << "row " << r;
  }
}

// The public merge field by field.
TEST_F(DevmodeMergeTest, PublicFieldsMerge) {
  struct Case {
    const char *name;
    DWORD fields;
    void (*set)(DEVMODEW *dm);
    void (*check)(const DEVMODEW *dm, DevmodeMergeTest *t, size_t r);
  };
  const Case cases[] = {
      {"user-defined size", DM_PAPERSIZE,
       [](DEVMODEW *dm) { dm->dmPaperSize = 256, dm->dmPaperLength = 2970, dm->dmPaperWidth = 2100; },
       [](const DEVMODEW *dm, DevmodeMergeTest *t, size_t r) {
         EXPECT_EQ(dm->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH), DM_PAPERLENGTH | DM_PAPERWIDTH) << r;
         EXPECT_EQ(dm->dmPaperSize, 256) << r;
         EXPECT_EQ(t->Get(341), UnitDisplayToDpi(UNIT_MODE_METRIC, 2970, UNIT_STORED_DPI)) << r;
         EXPECT_EQ(t->Get(340), UnitDisplayToDpi(UNIT_MODE_METRIC, 2100, UNIT_STORED_DPI)) << r;
       }},
      {"scale 0", DM_SCALE, [](DEVMODEW *dm) { dm->dmScale = 0; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {
         EXPECT_EQ(dm->dmScale, 100) << r;
         EXPECT_EQ(dm->dmFields & DM_SCALE, 0u) << r;
       }},
      {"scale 250", DM_SCALE, [](DEVMODEW *dm) { dm->dmScale = 250; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {
         EXPECT_EQ(dm->dmScale, 250) << r;
         EXPECT_EQ(dm->dmFields & DM_SCALE, 0u) << r;
       }},
      {"copies beyond the model's range", DM_COPIES, [](DEVMODEW *dm) { dm->dmCopies = 5000; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) { EXPECT_EQ(dm->dmCopies, 1) << r; }},
      {"copies 12", DM_COPIES, [](DEVMODEW *dm) { dm->dmCopies = 12; },  // 4
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {
         EXPECT_EQ(dm->dmCopies, 12) << r;
         EXPECT_NE(dm->dmFields & DM_COPIES, 0u) << r;
       }},
      {"orientation 9", DM_ORIENTATION, [](DEVMODEW *dm) { dm->dmOrientation = 9; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) { EXPECT_EQ(dm->dmOrientation, 1) << r; }},
      {"landscape", DM_ORIENTATION, [](DEVMODEW *dm) { dm->dmOrientation = 2; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) { EXPECT_EQ(dm->dmOrientation, 2) << r; }},
      {"unknown paper", DM_PAPERSIZE, [](DEVMODEW *dm) { dm->dmPaperSize = 77; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {
         EXPECT_EQ(dm->dmPaperSize, 9) << r;
         EXPECT_EQ(dm->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH), 0u) << r;
       }},
      {"duplex 7", DM_DUPLEX, [](DEVMODEW *dm) { dm->dmDuplex = 7; },  // 8
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) { EXPECT_EQ(dm->dmDuplex, 1) << r; }},
      {"long-edge duplex in portrait", DM_DUPLEX, [](DEVMODEW *dm) { dm->dmDuplex = 3; },
       [](const DEVMODEW *dm, DevmodeMergeTest *t, size_t r) {
         EXPECT_EQ(dm->dmDuplex, 3) << r;
         EXPECT_EQ(t->Get(58), 1u) << r;
       }},
      // The sample's sort is selectable: the caller's collation is kept and decides the sort item.
      {"collate off", DM_COLLATE, [](DEVMODEW *dm) { dm->dmCollate = 0; },
       [](const DEVMODEW *dm, DevmodeMergeTest *t, size_t r) {
         EXPECT_EQ(dm->dmCollate, 0) << r;
         EXPECT_NE(dm->dmFields & DM_COLLATE, 0u) << r;
         EXPECT_EQ(t->Get(61), 0u) << r;
       }},
      {"collate 2 is no collation", DM_COLLATE, [](DEVMODEW *dm) { dm->dmCollate = 2; },
       [](const DEVMODEW *dm, DevmodeMergeTest *t, size_t r) {
         EXPECT_EQ(dm->dmCollate, 0) << r;
         EXPECT_EQ(t->Get(61), 0u) << r;
       }},
      {"collate on", DM_COLLATE, [](DEVMODEW *dm) { dm->dmCollate = 1; },
       [](const DEVMODEW *dm, DevmodeMergeTest *t, size_t r) {
         EXPECT_EQ(dm->dmCollate, 1) << r;
         EXPECT_NE(dm->dmFields & DM_COLLATE, 0u) << r;
         EXPECT_EQ(t->Get(61), 1u) << r;
       }},
      {"device-independent quality", DM_PRINTQUALITY, [](DEVMODEW *dm) { dm->dmPrintQuality = -4; },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {
         EXPECT_GT(dm->dmPrintQuality, 0) << r;
         EXPECT_EQ(dm->dmYResolution, dm->dmPrintQuality) << r;
       }},
      {"form name into a devmode without one", DM_FORMNAME, [](DEVMODEW *dm) { memcpy(dm->dmFormName, u"Letter", 14); },
       [](const DEVMODEW *dm, DevmodeMergeTest *, size_t r) {  // 14, the last
         EXPECT_EQ(dm->dmFormName[0], 0) << r;
         EXPECT_EQ(dm->dmFields & DM_FORMNAME, 0u) << r;
       }},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    CtxFree(context, CTX_RELEASE_FREE);
    context = CtxCreate(printer, printer, 0, 0, CTX_USAGE_SHEETS, 0, nullptr);
    ASSERT_NE(context, nullptr);
    if (r == std::size(cases) - 1) memset(Public(context->devmode)->dmFormName, 0, sizeof(DEVMODEW::dmFormName));
    std::vector<BYTE> d = Own();
    Public(d.data())->dmFields = cases[r].fields;
    cases[r].set(Public(d.data()));
    ASSERT_EQ(DevmodeMerge(context, d.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_DOCUMENT_PROPERTIES), 1u) << r;
    SCOPED_TRACE(cases[r].name);
    cases[r].check(Public(context->devmode), this, r);
    EXPECT_EQ(Public(context->devmode)->dmYResolution, Public(context->devmode)->dmPrintQuality) << r;
  }
}

// The print method follows the administrator's print-type lock unless the caller keeps it.
TEST_F(DevmodeMergeTest, PrintMethodUnderThePrintTypeLock) {
  struct Case {
    bool locked;
    BYTE preview;
    DWORD extraFlags;
    bool taken;
  };
  const Case cases[] = {
      {true, 0, 0, false},
      {true, 0, MERGE_KEEP_PRINT_METHOD, true},
      {true, 1, 0, true},
      {false, 0, 0, true},
  };
  const WORD kLockPrintType = 10424, kPreview = 561;
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemSetValueById(context, kLockPrintType, cases[r].locked ? 1 : 0);
    ItemSetValueById(context, kPreview, cases[r].preview);
    std::vector<BYTE> d = Own();
    DevmodeSetLockPrnMethod(d.data(), 5);
    DevmodeSetLockPrnMethod(context->devmode, 3);
    ASSERT_EQ(DevmodeMerge(context, d.data(), DEVMODE_TOTAL_SIZE, MERGE_FLAGS_QUERY_PRINT | cases[r].extraFlags), 1u);
    EXPECT_EQ(DevmodeGetLockPrnMethod(context->devmode), cases[r].taken ? 5 : 3) << "row " << r;
  }
}

// A devmode that leaves (copied for storage, or handed back by a sheet or by the document
// properties) carries no job information: no user code, owner, user id, document name,
// password or key, and no print-method password; the telephone number and line stay. A copy
// for storage carries no environment bytes either, and the live devmode keeps its values.
TEST_F(DevmodeMergeTest, LeavingDevmodesCarryNoJobInformation) {
  struct Item {
    WORD id;
    bool cleared;
  };
  const Item items[] = {
      {202, true},   // zdmUserID
      {203, true},   // zdmUserCode
      {204, true},   // zdmOwnerName
      {206, true},   // zdmDocumentName
      {207, true},   // 4: zdmJOBPassword
      {208, true},   // zdmStoredPassword
      {610, true},   // zdmSavePrintPassword
      {682, true},   // zdmPrintAndSavePassword
      {231, false},  // zdmTelNo
      {232, false},  // 9: zdmTelLine
  };
  const WORD kAuthentication[] = {1112, 1113, 1114};  // the scratch items of categories 9-11
  enum Way { STORAGE, SHEET_COPY, SHEET_UPDATE, DOCUMENT_PROPERTIES };
  struct Case {
    const char *name;
    Way way;
    bool liveKept;  // the context's devmode keeps the values
    bool envCleared;
  };
  const Case cases[] = {
      {"copy for storage", STORAGE, true, true},
      {"sheet with DM_COPY", SHEET_COPY, false, false},
      {"sheet with DM_UPDATE", SHEET_UPDATE, false, false},
      {"document properties without a sheet", DOCUMENT_PROPERTIES, false, false},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    for (const Item &item : items) memset(Field(context->devmode, item.id), '7', 4);
    for (WORD id : kAuthentication) ItemSetText(context, ItemFindById(context, id), u"secret");
    Public(context->devmode)->dmCopies = 4;
    std::vector<BYTE> env = EnvOf(context->devmode);
    std::vector<BYTE> out(DEVMODE_TOTAL_SIZE, 0xcc);
    if (k.way == STORAGE) {
      ASSERT_TRUE(DevmodeCopyForStorage(context, out.data(), (DWORD)out.size())) << "row " << r;
    } else {
      SheetState &sheet = context->workArea->sheet;
      sheet.inDevmode = nullptr;
      sheet.outDevmode = out.data();
      sheet.mode = k.way == SHEET_UPDATE ? DM_UPDATE : k.way == SHEET_COPY ? DM_COPY : 0;
      DWORD usage = context->workArea->usage;
      if (k.way == DOCUMENT_PROPERTIES) {
        context->workArea->usage = CTX_USAGE_DOCUMENT;
        sheet.mode = DM_UPDATE;
      }
      EXPECT_EQ(SheetPrepareSave(context), 1) << "row " << r;
      context->workArea->usage = usage;
      sheet = SheetState{};
    }
    EXPECT_EQ(Public(out.data())->dmCopies, 4) << "row " << r << " " << k.name;
    for (size_t i = 0; i < std::size(items); i++) {
      const ItemRow *row = ItemFindById(context, items[i].id);
      const BYTE *field = Field(out.data(), items[i].id);
      bool zero = true;
      for (DWORD b = 0; b < ItemTypeGetSize(row->type); b++) zero = zero && field[b] == 0;
      EXPECT_EQ(zero, items[i].cleared) << "row " << r << " " << k.name << " item " << items[i].id;
      bool live = Field(context->devmode, items[i].id)[0] == '7';
      EXPECT_EQ(live, k.liveKept || !items[i].cleared) << "row " << r << " item " << items[i].id << " in the live devmode";
    }
    for (WORD id : kAuthentication)
      EXPECT_EQ(Text(id), k.liveKept ? "secret" : "") << "row " << r << " item " << id << " in the live devmode";
    std::vector<BYTE> outEnv = EnvOf(out.data());
    for (DWORD i = 0; i < ENV_BYTES; i++)
      EXPECT_EQ(outEnv[i], k.envCleared ? 0 : env[i]) << "row " << r << " " << k.name << " item " << ENV_FIRST + i;
  }
  std::vector<BYTE> small(DEVMODE_TOTAL_SIZE - 1, 0xcc);
  EXPECT_FALSE(DevmodeCopyForStorage(context, small.data(), (DWORD)small.size()));
  for (BYTE b : small) ASSERT_EQ(b, 0xcc);
}

// A quality-setting path from the user settings file is loaded only inside the data directories.
TEST_F(DevmodeMergeTest, QualityPathsStayInsideTheDataDirectories) {
  WCHAR machine[MAX_PATH];
  ASSERT_GT(PathGetMachineDataDir(machine, MAX_PATH, context), 0u);
  std::u16string dir(machine);
  while (!dir.empty() && dir.back() == u'\\') dir.pop_back();
  struct Case {
    std::u16string path;
    BOOL allowed;
  };
  const Case cases[] = {
      {dir + u"\\q1.zsq", TRUE},
      {dir + u"\\sub\\q1.zsq", TRUE},
      {dir + u"\\..\\q1.zsq", FALSE},
      {dir + u"\\.\\q1.zsq", FALSE},
      {dir + u"x\\q1.zsq", FALSE},  // 4: a sibling folder with the same start
      {u"q1.zsq", FALSE},
      {u"\\\\server\\share\\q1.zsq", FALSE},
      {u"C:\\Windows\\q1.zsq", FALSE},
      {dir, FALSE},
      {u"", FALSE},  // 9
  };
  for (size_t r = 0; r < std::size(cases); r++)
    EXPECT_EQ(UserMacroPathIsAllowed(context, cases[r].path.c_str()), cases[r].allowed) << "row " << r;
}

}  // namespace

}  // namespace test_devmode_merge
