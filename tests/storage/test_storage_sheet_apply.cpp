// Applying the device sheet (the network key and the secure mode, the printer-level items into
// printer data) and the printer's stored default devmode, taken only when it has the driver's
// layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/context.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/system/memory.h"
#include "core/system/printer_info.h"
#include "storage/sheet_apply.h"
#include "tests/core/ctx_context_support.h"
#include "tests/support/jobinfo_log.h"

namespace test_storage_sheet_apply {

namespace {

using ctxtest::SheetContextTest;
using prntest::kPrinter;

constexpr WORD kOrientation = 7, kNetworkKey = 1114, kPrinterMemory = 10012, kAuthMode = 10354,
               kAuthSecureMode = 10355;

class SheetApplyTest : public SheetContextTest {
 protected:
  // Stores `devmode` as the printer's level-2 devmode.
  void StoreDevmode(std::vector<BYTE> devmode) {
    PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    ASSERT_NE(info, nullptr);
    info->pDevMode = (DEVMODEW *)devmode.data();
    info->pSecurityDescriptor = nullptr;
    EXPECT_TRUE(SetPrinterW(printer, 2, (LPBYTE)info, 0)) << GetLastError();
    MemFree(info);
  }
  std::vector<BYTE> Current() const { return {context->devmode, context->devmode + DevmodeGetTotalSize()}; }

};

// Only a stored devmode with the driver's public and private sizes and its identity is taken.
TEST_F(SheetApplyTest, StoredDevmodeIsTakenOnlyInTheDriversLayout) {
  struct Case {
    const char *what;
    int field;  // 0 none, 1 dmSize, 2 dmDriverExtra, 3 the private identity, 4 its layout version
    WORD value;
    bool taken;
  };
  const Case cases[] = {
      {"the driver's layout", 0, 0, true},
      {"another private size", 2, 1024, false},
      {"an older public size", 1, 212, false},
      {"another identity", 3, 0, false},
      {"an older layout version", 4, 310, false},
  };
  const std::vector<BYTE> original = Current();
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &c = cases[r];
    memcpy(context->devmode, original.data(), original.size());
    std::vector<BYTE> stored = original;
    stored.resize(4096);  // room for the sizes the header claims
    DEVMODEW *dm = (DEVMODEW *)stored.data();
    dm->dmOrientation = dm->dmOrientation == 2 ? 1 : 2;  // portrait and landscape swapped
    if (c.field == 1) dm->dmSize = c.value;
    if (c.field == 2) dm->dmDriverExtra = c.value;
    if (c.field == 3) memset(stored.data() + DevmodeGetPublicSize() + ZEPTDM_OFFSET_IDENTITY, 0, 4);
    if (c.field == 4) memcpy(stored.data() + DevmodeGetPublicSize() + ZEPTDM_OFFSET_VERSION, &c.value, 2);
    StoreDevmode(stored);
    EXPECT_TRUE(PrnHasDevmode(printer)) << "row " << r;
    EXPECT_EQ(DevmodeLoadPrinterDefault(context), c.taken) << "row " << r << " " << c.what;
    const DEVMODEW *now = (const DEVMODEW *)context->devmode;
    if (c.taken)
      EXPECT_EQ(now->dmOrientation, dm->dmOrientation) << "row " << r;
    else
      EXPECT_EQ(0, memcmp(context->devmode, original.data(), original.size())) << "row " << r << " " << c.what;
  }
}

// Apply on the device sheet: the network key is cleared unless entered under the secure mode,
// the secure mode goes off with the authentication mode, and the printer-level items reach the
// printer's data.
TEST_F(SheetApplyTest, DeviceSheetApply) {
  struct Case {
    ULONGLONG authMode;
    ULONGLONG secureAfter;
  };
  const Case cases[] = {{0, 0}, {1, 1}};
  context->workArea->sheet.kind = 2;
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemSetText(context, ItemFindById(context, kNetworkKey), u"KEY");
    ItemSetValueById(context, kAuthMode, cases[r].authMode);
    ItemSetValueById(context, kAuthSecureMode, 1);
    ItemSetValueById(context, kPrinterMemory, 64 + r);
    EXPECT_EQ(SheetApply(context), 1u) << "row " << r;
    WCHAR key[300] = {u'x'};
    ItemGetText(context, ItemFindById(context, kNetworkKey), key);
    EXPECT_EQ(key[0], 0) << "row " << r;
    EXPECT_EQ(ItemGetValueById(context, kAuthSecureMode, nullptr), cases[r].secureAfter) << "row " << r;
    EXPECT_EQ(context->workArea->sheet.appliedOnce, 1u) << "row " << r;
    DWORD stored = 0, type = 0, needed = 0;
    EXPECT_EQ((DWORD)ERROR_SUCCESS,
              GetPrinterDataW(printer, (LPWSTR)u"RAM", &type, (LPBYTE)&stored, sizeof stored, &needed));
    EXPECT_EQ(stored, 64 + r) << "row " << r;
  }
}

// Once a key was handed over, an Apply with authentication off still sends the network key's
// category, cleared, so the job-information library does not keep the old key; with
// authentication on the emptied field does not replace the handed-over key.
TEST_F(SheetApplyTest, ApplyWithAuthenticationOffClearsAHandedOverKey) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"),
                                       prntest::InDriverFolder(u"ZORJC64.DLL")));
  ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.log", "1"));
  context->workArea->sheet.kind = 2;
  auto apply = [&](ULONGLONG authMode) {
    ItemSetValueById(context, kAuthMode, authMode);
    ItemSetValueById(context, kAuthSecureMode, authMode);
    zepttest::TakeJobInfoLog();
    EXPECT_EQ(SheetApply(context), 1u);
    return zepttest::TakeJobInfoLog().find("set 11 ") != std::string::npos;
  };
  ItemSetText(context, ItemFindById(context, kNetworkKey), u"KEY");
  JobInfoSecretHandedOver(context, 0x2000);
  EXPECT_FALSE(apply(1)) << "the emptied field replaces nothing";
  EXPECT_TRUE(apply(0)) << "authentication off: the library's key is cleared";
  WCHAR key[300] = {u'x'};
  ItemGetText(context, ItemFindById(context, kNetworkKey), key);
  EXPECT_EQ(key[0], 0);
  EXPECT_TRUE(apply(0)) << "from then on the category is sent as any other";
}

// The library keeps a network key only when it was entered under the secure authentication
// mode; otherwise Apply sends the emptied key.
TEST_F(SheetApplyTest, NetworkKeyReachesTheLibraryOnlyUnderTheSecureMode) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"),
                                       prntest::InDriverFolder(u"ZORJC64.DLL")));
  context->workArea->sheet.kind = 2;
  struct Case {
    ULONGLONG authMode, secureMode;
    const char16_t *held;  // the key the library holds after Apply
  };
  const Case cases[] = {{1, 1, u"KEY1"}, {1, 0, u""}, {0, 1, u""}, {1, 1, u"KEY4"}};
  for (size_t r = 0; r < std::size(cases); r++) {
    ItemSetText(context, ItemFindById(context, kNetworkKey), (std::u16string(u"KEY") + char16_t(u'1' + r)).c_str());
    ItemSetValueById(context, kAuthMode, cases[r].authMode);
    ItemSetValueById(context, kAuthSecureMode, cases[r].secureMode);
    EXPECT_EQ(SheetApply(context), 1u) << "row " << r;
    ItemSetText(context, ItemFindById(context, kNetworkKey), u"");
    JobInfoFetchByMask(context, 0x2000);
    WCHAR key[300] = {};
    ItemGetText(context, ItemFindById(context, kNetworkKey), key);
    EXPECT_EQ(std::u16string(key), std::u16string(cases[r].held)) << "row " << r;
  }
}

}  // namespace

}  // namespace test_storage_sheet_apply
