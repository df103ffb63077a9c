// Devmode retrieval of the settings API: the requests by flags and version, the custom paper
// through a merge, caller devmodes that lie about their sizes, the resolution fix of machine
// 130, and the shared routines (OS-kind byte, shift, margin and tray resets).
#include <gtest/gtest.h>

#include <errno.h>

#include <cstring>
#include <vector>

#include <windows.h>
#include "core/catalogue/tables.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/item_values.h"
#include "companions/zmpninf/notify_setting.h"
#include "core/model/model_nodes.h"
#include "exclude/api/api_devmode.h"
#include "tests/exclude/api/api_handle_support.h"
#include "zeptsim/machine.h"

namespace test_api_devmode {

namespace {

using apitest::ApiHandleTest;

constexpr LONG kAnswer = 1236;
constexpr DWORD kPoison = 77;

class ApiDevmodeTest : public ApiHandleTest {
 protected:
  void TearDown() override {
    ZeptMachineSetSetting("os.platform", "2");
    ZeptMachineSetSetting("os.major", "10");
    ZeptMachineSetSetting("os.minor", "0");
    ApiHandleTest::TearDown();
  }
  static LONG Item(DriverContext *context, WORD id) { return (LONG)ItemGetValueById(context, id, nullptr); }
  // The handle's devmode as request 4 answers it.
  static std::vector<BYTE> Current(DWORD handle) {
    std::vector<BYTE> out(kAnswer);
    EXPECT_EQ(kAnswer, ApiGetDevmode(handle, API_DEVMODE_CURRENT, (DEVMODEW *)out.data()));
    return out;
  }
  static DEVMODEW *Public(std::vector<BYTE> &bytes) { return (DEVMODEW *)bytes.data(); }
};

TEST_F(ApiDevmodeTest, RequestsByFlagsAndVersion) {
  struct Row {
    DWORD version;
    DWORD flags;
    bool extended;   // the Ex export with a caller devmode
    bool nullIn;     // ... without one
    bool nullOut;
    LONG result;
    DWORD error;     // last error afterwards (kPoison: left alone)
    bool replaced;   // the working devmode was replaced by a default one (request 2)
    bool notified;   // the print-notification query ran (notice support items cleared)
  };
  static const Row kRows[] = {
      {16, 0x10, false, false, false, -1, 1, false, false},
      {16, 0x0, false, false, false, -1, 1, false, false},
      {16, 0x3, false, false, false, kAnswer, 0, false, false},
      {16, 0x2, false, false, false, kAnswer, 0, true, false},
      {16, 0x4, false, false, false, kAnswer, kPoison, false, false},  // 4
      {16, 0x6, false, false, true, kAnswer, 0, true, false},
      {9, 0x24, false, false, false, kAnswer, kPoison, false, false},
      {10, 0x24, false, false, false, kAnswer, kPoison, false, true},
      {10, 0x21, false, false, false, kAnswer, 0, false, true},
      {16, 0x4, false, false, true, kAnswer, kPoison, false, false},  // 9
      {16, 0x8, true, true, false, -1, 5, false, false},
      {16, 0x8, false, false, false, -1, 1, false, false},
      {16, 0x18, true, false, false, -1, 1, false, false},
      {16, 0x8, true, false, true, kAnswer, kPoison, false, false},
      {16, 0xC, true, true, false, kAnswer, kPoison, false, false},  // 14: forwarded, input ignored
  };
  // Whether the notification query ran: the library, kept loaded here, answers its value export
  // for the printer of the last capability call, set to another printer before each request.
  const std::u16string library = std::u16string(ctxtest::kSystemFolder) + u"ZMPNInf.dll";
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZMPNInf.dll"), library));
  ASSERT_TRUE(ZeptMachineSetSetting(notifysetting::Key(apitest::kPrinterA).c_str(), "caps=3 values=3"));
  ASSERT_TRUE(ZeptMachineSetSetting(notifysetting::Key("Other").c_str(), "caps=0 values=0"));
  HMODULE notify = LoadLibraryW(library.c_str());
  ASSERT_NE(nullptr, notify);
  auto capability = (DWORD(WINAPI *)(const char *, DWORD *))(void *)GetProcAddress(notify, "ZMGetPrintNotificationCapability");
  auto value = (DWORD(WINAPI *)(DWORD *))(void *)GetProcAddress(notify, "ZMGetPrintNotificationValue");
  ASSERT_TRUE(capability && value);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    DWORD handle = Enable(r.version);
    ASSERT_NE(0u, handle) << i;
    DriverContext *context = ApiGetContext(handle);
    std::vector<BYTE> in = Current(handle);
    ApiSetLastError(handle, kPoison);
    ItemSetValueById(context, 36, 1);
    ApiGetContext(handle)->workArea->chapterLoaded = 1;
    DWORD notices = 0;
    ASSERT_EQ(0u, capability("Other", &notices)) << i;
    const BYTE *before = context->devmode;
    std::vector<BYTE> out(kAnswer + 16, 0xCD);
    DEVMODEW *outPtr = r.nullOut ? nullptr : (DEVMODEW *)out.data();
    LONG result = r.extended ? ApiGetDevmodeEx(handle, r.flags, outPtr, r.nullIn ? nullptr : (DEVMODEW *)in.data())
                             : ApiGetDevmode(handle, r.flags, outPtr);
    EXPECT_EQ(r.result, result) << i;
    ApiSetVersion(16);
    EXPECT_EQ((LONG)r.error, ApiGetLastErrorOf(handle)) << i;
    EXPECT_EQ(r.replaced, context->devmode != before) << i;
    EXPECT_EQ(0u, ApiGetContext(handle)->workArea->chapterLoaded) << i;  // the chapter settings are read again
    notices = 0;
    EXPECT_EQ(0u, value(&notices)) << i;
    EXPECT_EQ(r.notified ? 3u : 0u, notices) << i;
    if (result == kAnswer) {
      // Item 36 is put back as it was before the request (request 8: as the caller's devmode has it).
      EXPECT_EQ(r.flags == API_DEVMODE_MERGE ? 0 : 1, Item(context, 36)) << i;
      if (!r.nullOut) { EXPECT_EQ(0, memcmp(out.data(), context->devmode, kAnswer)) << i; }
    }
    for (size_t k = r.nullOut || result != kAnswer ? 0 : kAnswer; k < out.size(); k++)
      ASSERT_EQ(0xCD, out[k]) << i << " byte " << k;
  }
  FreeLibrary(notify);
}

// Requests with each of their heap blocks refused in turn: a request either completes or answers
// -1 with last error 100 and the settings as they were. Request 2's default devmode is among
// the blocks, so at least one turn of it fails that way.
TEST_F(ApiDevmodeTest, RequestsWithAFailingAllocation) {
  struct Row {
    DWORD flags;
    bool mustFail;
  };
  static const Row kRows[] = {{API_DEVMODE_DEFAULTS, true}, {API_DEVMODE_CURRENT, false}, {API_DEVMODE_MERGE, false}};
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  const DWORD size = DevmodeGetBufferSize();
  std::vector<BYTE> in = Current(handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    int failed = 0;
    int nth = 1;
    for (; nth < 2000; nth++) {
      ItemSetValueById(context, 11, 7);  // dmCopies, the defaults give 1
      std::vector<BYTE> before(context->devmode, context->devmode + size);
      ApiSetLastError(handle, kPoison);
      ASSERT_TRUE(ZeptFaultInject("alloc", nth, ENOMEM));
      LONG result = ApiGetDevmodeEx(handle, kRows[i].flags, nullptr, (const DEVMODEW *)in.data());
      // A block of our own tells whether the refusal is still pending: the request made fewer.
      void *probe = GlobalAlloc(GPTR, 16);
      ZeptFaultReset();
      if (!probe) break;
      GlobalFree(probe);
      if (result == -1) {
        failed++;
        EXPECT_EQ(100, ApiGetLastErrorOf(handle)) << i << " block " << nth;
        EXPECT_EQ(0, memcmp(before.data(), context->devmode, size)) << i << " block " << nth;
      } else {
        EXPECT_EQ(kAnswer, result) << i << " block " << nth;
      }
    }
    EXPECT_LT(1, nth) << i;
    if (kRows[i].mustFail) { EXPECT_LT(0, failed) << i; }
    EXPECT_EQ(kAnswer, ApiGetDevmodeEx(handle, kRows[i].flags, nullptr, (const DEVMODEW *)in.data())) << i;
  }
}

TEST_F(ApiDevmodeTest, NoHandleNoRequest) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  ApiDisable(handle);
  handles.clear();
  BYTE out[kAnswer];
  const DWORD kHandles[] = {0, handle, 0xFFFFFFFF};
  for (DWORD h : kHandles) {
    EXPECT_EQ(-1, ApiGetDevmode(h, API_DEVMODE_CURRENT, (DEVMODEW *)out)) << h;
    EXPECT_EQ(-1, ApiGetDevmodeEx(h, API_DEVMODE_MERGE, (DEVMODEW *)out, (DEVMODEW *)out)) << h;
  }
}

// A custom paper of the caller comes back through request 8 when the free-size limits allow it;
// sizes outside them leave the merge's values.
TEST_F(ApiDevmodeTest, CustomPaperThroughRequestEight) {
  struct Row {
    short width, length;
    bool kept;
  };
  static const Row kRows[] = {
      {1500, 2500, true}, {900, 1397, true},  {2159, 4319, true},  {-1500, 2500, false},
      {1500, -2500, false},  // 4
      {1500, 32000, false}, {30000, 2500, false}, {899, 2500, false}, {1500, 4320, false},
      {2160, 2500, false},  // 9
      {-1, -1, false},
  };
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_EQ(kAnswer, ApiGetDevmode(handle, API_DEVMODE_DEFAULTS, nullptr)) << i;
    std::vector<BYTE> in = Current(handle);
    std::vector<BYTE> kept = in;
    const DEVMODEW *before = Public(kept);
    DEVMODEW *caller = Public(in);
    caller->dmFields = (caller->dmFields | DM_PAPERLENGTH | DM_PAPERWIDTH) & ~(DWORD)DM_PAPERSIZE;
    caller->dmPaperWidth = r.width;
    caller->dmPaperLength = r.length;
    std::vector<BYTE> out(kAnswer);
    ASSERT_EQ(kAnswer, ApiGetDevmodeEx(handle, API_DEVMODE_MERGE, (DEVMODEW *)out.data(), caller)) << i;
    const DEVMODEW *got = Public(out);
    if (r.kept) {
      EXPECT_EQ(r.width, got->dmPaperWidth) << i;
      EXPECT_EQ(r.length, got->dmPaperLength) << i;
      EXPECT_EQ((DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH), got->dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) << i;
      EXPECT_EQ(0u, got->dmFields & DM_PAPERSIZE) << i;
    } else {
      // The caller's sides are not merged: the paper is the one the handle had.
      EXPECT_EQ(before->dmPaperWidth, got->dmPaperWidth) << i;
      EXPECT_EQ(before->dmPaperLength, got->dmPaperLength) << i;
      EXPECT_EQ(before->dmPaperSize, got->dmPaperSize) << i;
    }
  }
}

// Caller devmodes whose size fields lie: each is handed over in a block of exactly the size it
// declares, so a read past it is caught; the answer is still the driver's own devmode.
TEST_F(ApiDevmodeTest, CallerDevmodesThatLie) {
  struct Row {
    WORD size, extra;
    BYTE fill;        // every byte past the header
    bool customPaper; // dmFields claims a custom paper (where the size reaches it)
  };
  static const Row kRows[] = {
      {72, 0, 0x00, false},   {76, 0, 0xFF, true},     {80, 0, 0x7F, true},     {82, 0, 0x7F, true},
      {220, 10, 0x00, false},  // 4
      {220, 1016, 0xFF, true}, {220, 0xFFFF, 0xA5, true}, {0xFFFF, 0, 0x5A, true}, {0xFFFF, 0xFFFF, 0x00, false},
      {0, 0, 0x00, false},  // 9
      {16, 1016, 0xFF, true},
  };
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  std::vector<BYTE> good = Current(handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    size_t declared = (size_t)r.size + r.extra;
    std::vector<BYTE> *block = new std::vector<BYTE>(declared < 72 ? 72 : declared, r.fill);
    memcpy(block->data(), good.data(), 64);  // the device name
    BYTE *b = block->data();
    memcpy(b + offsetof(DEVMODEW, dmSpecVersion), good.data() + offsetof(DEVMODEW, dmSpecVersion), 4);
    memcpy(b + offsetof(DEVMODEW, dmSize), &r.size, 2);
    memcpy(b + offsetof(DEVMODEW, dmDriverExtra), &r.extra, 2);
    if (r.customPaper && block->size() >= 76) {
      DWORD fields = DM_PAPERLENGTH | DM_PAPERWIDTH;
      memcpy(b + offsetof(DEVMODEW, dmFields), &fields, 4);
    }
    std::vector<BYTE> out(kAnswer);
    EXPECT_EQ(kAnswer, ApiGetDevmodeEx(handle, API_DEVMODE_MERGE, (DEVMODEW *)out.data(), (DEVMODEW *)b)) << i;
    const DEVMODEW *got = Public(out);
    EXPECT_EQ(220, got->dmSize) << i;
    EXPECT_EQ(1016, got->dmDriverExtra) << i;
    EXPECT_GT(got->dmPaperWidth, 0) << i;
    EXPECT_GT(got->dmPaperLength, 0) << i;
    delete block;
  }
}

// Machine 130 needs 600 dpi when the page, enlarged, does not fit at 1200 dpi, or with the
// duplex unit on and the memory of the machine without the CF unit at 1200 dpi; request 4 then
// hands out 600 dpi.
TEST_F(ApiDevmodeTest, ResolutionFixOfMachine130) {
  struct Row {
    BYTE machine;
    LONG scale;   // zoom in percent, 0: no scaling
    LONG duplex;  // duplex unit installed and duplex on
    LONG memory;  // item 10012
    LONG cf;      // CF unit supported and installed
    LONG code;    // item 152
    bool fix;
  };
  static const Row kRows[] = {
      {130, 200, 0, 0, 0, 4, true},    {130, 0, 0, 0, 0, 4, false},  {148, 200, 0, 0, 0, 4, false},
      {130, 150, 0, 0, 0, 4, false},   {130, 0, 1, 32, 0, 4, true},  // 4
      {130, 0, 1, 160, 1, 4, true},    {130, 0, 1, 160, 0, 4, false}, {130, 0, 1, 32, 1, 4, false},
      {130, 0, 1, 32, 0, 3, false},    {148, 0, 1, 32, 0, 4, false},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    DWORD handle = Enable(16);
    ASSERT_NE(0u, handle) << i;
    DriverContext *context = ApiGetContext(handle);
    context->descriptor->slots[DESC_MODEL_CODE].value = r.machine;
    const struct {
      WORD item;
      LONG value;
    } kSettings[] = {
        {35, r.machine},  {8, 8},  {46, 8},  {38, 1200},       {39, 1200},  {152, (LONG)r.code},
        {55, r.scale ? 1 : 0}, {87, 1}, {89, r.scale ? r.scale : 100}, {58, r.duplex},  {10014, r.duplex},
        {10012, r.memory}, {293, r.cf}, {10063, r.cf},
    };
    for (const auto &s : kSettings) ItemSetValueById(context, s.item, (ULONGLONG)s.value);
    EXPECT_EQ(r.fix, ApiNeedsResolutionFix(context) != FALSE) << i;
    if (!r.fix || r.scale == 0) continue;
    std::vector<BYTE> out(kAnswer);
    ASSERT_EQ(kAnswer, ApiGetDevmode(handle, API_DEVMODE_CURRENT, (DEVMODEW *)out.data())) << i;
    EXPECT_EQ(600, Public(out)->dmPrintQuality) << i;
    EXPECT_EQ(600, Public(out)->dmYResolution) << i;
  }
}

TEST_F(ApiDevmodeTest, OsKindByteFollowsTheRunningSystem) {
  struct Row {
    const char *platform, *major, *minor;
    BYTE kind;
  };
  static const Row kRows[] = {
      {"2", "10", "0", 2}, {"2", "5", "0", 2}, {"2", "4", "0", 1}, {"2", "3", "51", 1},
      {"1", "4", "10", 3},  //
      {"1", "4", "0", 0},  {"1", "4", "90", 3},
  };
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("os.platform", r.platform)) << i;
    ASSERT_TRUE(ZeptMachineSetSetting("os.major", r.major)) << i;
    ASSERT_TRUE(ZeptMachineSetSetting("os.minor", r.minor)) << i;
    DevmodeSetEnvOSKind(context, 0x55);
    DevmodeSetEnvOsKindAuto(context);
    EXPECT_EQ(r.kind, DevmodeGetEnvOSKind(context)) << i;
    DevmodeSetEnvOSKind(context, 0x55);
    DevmodeRefreshOsFields(context);
    EXPECT_EQ(r.kind, DevmodeGetEnvOSKind(context)) << i;
  }
}

TEST_F(ApiDevmodeTest, ShiftAndMarginResets) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  auto stored = [&](WORD item) {
    ItemRow *row = nullptr;
    ItemGetValueById(context, item, &row);
    return ItemMapUiToStored(context, row, ModelGetDefaultValue(item, context));
  };
  const WORD kShift[] = {95, 96};
  const WORD kZeroed[] = {96, 97, 98, 99, 100, 101, 102, 537, 81, 82, 691, 692};
  const WORD kUntouched[] = {94, 103, 536, 538};
  for (WORD item : kZeroed) ItemSetValueById(context, item, 7);
  ULONGLONG untouched[std::size(kUntouched)];
  for (size_t k = 0; k < std::size(kUntouched); k++) {
    ItemSetValueById(context, kUntouched[k], 3);
    untouched[k] = ItemGetValueById(context, kUntouched[k], nullptr);
  }
  ItemSetValueById(context, 95, 7);
  ApiResetShiftItems(context);
  for (WORD item : kShift) EXPECT_EQ(stored(item), ItemGetValueById(context, item, nullptr)) << item;
  EXPECT_EQ(7u, ItemGetValueById(context, 97, nullptr));
  for (WORD item : kZeroed) ItemSetValueById(context, item, 7);
  ItemSetValueById(context, 95, 7);
  ApiResetMarginItems(context);
  EXPECT_EQ(stored(95), ItemGetValueById(context, 95, nullptr));
  for (WORD item : kZeroed) EXPECT_EQ(0u, ItemGetValueById(context, item, nullptr)) << item;
  for (size_t k = 0; k < std::size(kUntouched); k++)
    EXPECT_EQ(untouched[k], ItemGetValueById(context, kUntouched[k], nullptr)) << kUntouched[k];
  ApiResetShiftItems(nullptr);
  ApiResetMarginItems(nullptr);
}

TEST_F(ApiDevmodeTest, DefaultTraysFromTheirDefaultItems) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  struct Row {
    WORD tray, from;
  };
  static const Row kRows[] = {{125, 10276}, {127, 10276}, {123, 10277}, {408, 10288}, {1003, 10278}};
  ItemSetValueById(context, 10276, 21);
  ItemSetValueById(context, 10277, 22);
  ItemSetValueById(context, 10288, 23);
  ItemSetValueById(context, 10278, 24);
  for (const Row &r : kRows) ItemSetValueById(context, r.tray, 1);
  ApiApplyDefaultTrays(context);
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(ItemGetValueById(context, kRows[i].from, nullptr), ItemGetValueById(context, kRows[i].tray, nullptr)) << i;
}

// The re-merge keeps the adjustment mode and sets dmCollate and DM_COLLATE from the sort function.
TEST_F(ApiDevmodeTest, MergeKeepsAdjustModeAndCollatesBySort) {
  DWORD handle = Enable(16);
  ASSERT_NE(0u, handle);
  DriverContext *context = ApiGetContext(handle);
  struct Row {
    LONG adjust, sort, collate;
  };
  static const Row kRows[] = {{1, 1, 1}, {0, 0, 0}, {1, 0, 0}, {0, 1, 1}};
  for (size_t i = 0; i < std::size(kRows); i++) {
    ItemSetValueById(context, 128, kRows[i].adjust);
    ItemSetValueById(context, 61, kRows[i].sort);
    ItemSetValueById(context, 19, 1 - kRows[i].collate);
    EXPECT_TRUE(ApiMergeKeepingFinishing(context, nullptr)) << i;
    EXPECT_EQ(kRows[i].adjust, Item(context, 128)) << i;
    EXPECT_EQ(kRows[i].collate, Item(context, 19)) << i;
    // The sample model's sort is selectable: the flag is set as the other libraries set it.
    EXPECT_NE(0u, reinterpret_cast<const DEVMODEW *>(context->devmode)->dmFields & DM_COLLATE) << i;
  }
  EXPECT_FALSE(ApiMergeKeepingFinishing(nullptr, nullptr));
}

}  // namespace

}  // namespace test_api_devmode
