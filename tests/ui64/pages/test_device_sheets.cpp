// The device sheet of the sample model's printer driven reason by reason through a scripted
// sheet record: every reason, the directory update on every call after INIT, the permission
// from the header, accepted and cancelled ends, a printer-level save the spooler refuses, the
// authentication items leaving the context; and the older entry point without the common UI.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <compstui.h>
#include <prsht.h>
#include <windows.h>
#include <winddiui.h>
#include "tests/support/message_boxes.h"
#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/devmode/environment.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "tests/core/ctx_context_support.h"
#include "tests/ui64/pages/sheet_call_recorder.h"
#include "ui64/pages/device_sheets.h"
#include "ui64/pages/document_sheets.h"
#include "zeptsim/spooler.h"
#include "zeptsim/ui.h"

namespace test_device_sheets {

namespace {

using ctxtest::ContextTest;
using prntest::kPrinter;
using namespace sheettest;

constexpr WORD kItemCallSource = 706;
constexpr WORD kItemNoPermission = 711;
constexpr WORD kItemPropertyType = 718;
constexpr WORD kAuthItems[] = {1112, 1113, 1114, 1115, 1116};

class DeviceSheetTest : public ContextTest {
 public:
  void SetUp() override {
    ContextTest::SetUp();
    ReleaseRecorded();
    printer = Open(kPrinter);
    header.cbSize = sizeof header;
    header.hPrinter = printer;
    header.pszPrinterName = (LPWSTR)kPrinter;
    FillSheetInfo(info, &header);
  }
  void TearDown() override {
    ReleaseRecorded();
    ClosePrinter(printer);
    ContextTest::TearDown();
  }
  LONG Reason(WORD reason, LPARAM lParam = 0) {
    info.Reason = reason;
    return DevPropertySheets(&info, lParam);
  }
  DriverContext *Sheet() const { return (DriverContext *)info.UserData; }
  ULONGLONG Item(WORD id) const { return ItemGetValueById(Sheet(), id, nullptr); }
  static DWORD Published() { return ZeptPrinterDsUpdateCount(kPrinter); }
  bool SetResultReported() const {
    for (const CallbackCall &c : gCalls)
      if (c.function == CPSFUNC_SET_RESULT && c.first == 0 && c.second == CPSUI_OK) return true;
    return false;
  }

  HANDLE printer = nullptr;
  DEVICEPROPERTYHEADER header = {};
  PROPSHEETUI_INFO info = {};
};

TEST_F(DeviceSheetTest, EveryReason) {
  for (WORD flags : {(WORD)0, (WORD)DPS_NOPERMISSION}) {
    SCOPED_TRACE(testing::Message() << "header flags " << flags);
    gCalls.clear();
    const size_t pagesBefore = gPages.size();
    header.Flags = flags;
    info.UserData = 0;
    const DWORD before = Published();
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_INFO_HEADER), -1) << "no context before INIT";
    EXPECT_EQ(Published(), before) << "nothing published without a context";

    ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_EQ(Published(), before + 1);
    EXPECT_EQ(Sheet()->workArea->sheet.kind, SHEET_KIND_DEVICE);
    EXPECT_EQ(Sheet()->workArea->sheet.function, (void *)RecordCall);
    EXPECT_EQ(Sheet()->workArea->sheet.accepted, 0u);
    EXPECT_EQ(Item(kItemCallSource), 1u);
    EXPECT_EQ(Item(kItemPropertyType), 1u);
    EXPECT_EQ(Item(kItemNoPermission), flags ? 1u : 0u);
    EXPECT_EQ(gPages.size() - pagesBefore, 5u) << "the pages of the device sheet, the advanced page last";

    PROPSHEETUI_INFO_HEADER head = {};
    head.cbSize = sizeof head;
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_INFO_HEADER, (LPARAM)&head), 1);
    EXPECT_EQ(head.Flags, PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE);
    EXPECT_EQ(head.pTitle, header.pszPrinterName);
    EXPECT_EQ(head.IconID, DOC_SHEET_ICON_ID);
    EXPECT_EQ(Published(), before + 2);

    SETRESULT_INFO set = {sizeof set, 0, nullptr, 7};
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set), 1);
    EXPECT_EQ(info.Result, 7u);
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_GET_ICON), -1);
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_BEFORE_INIT), 1);
    EXPECT_EQ(Reason(77), 1);
    EXPECT_EQ(Published(), before + 6) << "every call after INIT republishes the printer";

    // Closed without accepting: nothing saved, Result 0.
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
    EXPECT_EQ(Published(), before + 7);
    EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_CANCEL);
    EXPECT_EQ(info.UserData, 0u);
    EXPECT_TRUE(gCalls.empty());
    EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), -1) << "no context after DESTROY";
  }
  info.lParamInit = 0;
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_INIT), -1) << "no header";
  EXPECT_EQ(DevPropertySheets(nullptr, (LPARAM)&header), -1) << "no sheet record";
}

// An accepted sheet saves and reports 1; the authentication items leave the context, which goes
// back into the cache.
TEST_F(DeviceSheetTest, AcceptedSheetSavesAndWipesTheKeys) {
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  // The printer's first device sheet tells once that the presets follow the installed options.
  const auto shown = zepttest::BoxesSince(0);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].type, (UINT)(MB_ICONINFORMATION | MB_OK));
  DriverContext *context = Sheet();
  Mark(context, 'd');
  for (WORD id : kAuthItems) {
    ItemRow *row = ItemFindById(context, id);
    ASSERT_NE(row, nullptr) << id;
    ItemSetText(context, row, u"secret");
  }
  context->workArea->sheet.accepted = 1;
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_OK);
  EXPECT_TRUE(SetResultReported());
  EXPECT_EQ(ZeptUiLogCount(), 1u) << "no message on closing";
  ASSERT_TRUE(InCache(1, context) || InCache(2, context)) << "the context is kept for the next sheet";
  ASSERT_EQ(MarkOf(context), 'd');
  for (WORD id : kAuthItems) {
    const ItemRow *row = ItemFindById(context, id);
    const BYTE *field = ItemGetAddress(context, row);
    for (DWORD i = 0; i < ItemTypeGetSize(row->type); i++) ASSERT_EQ(field[i], 0) << "item " << id << " left";
  }
}

// The spooler refuses the printer-level save (a handle without the right to change the printer):
// the user sees the system's text of the error and the sheet reports Result 0.
TEST_F(DeviceSheetTest, RefusedSaveIsReported) {
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  HANDLE limited = nullptr;
  ASSERT_TRUE(OpenPrinterW((LPWSTR)kPrinter, &limited, &use));
  header.hPrinter = limited;
  ASSERT_EQ(Reason(PROPSHEETUI_REASON_INIT), 1);
  // A changed printer-level item, which the save writes to the printer's data.
  ItemRow *changed = nullptr;
  for (ULONGLONG i = 0; i < Sheet()->itemTable->count && !changed; i++) {
    ItemRow *row = &Sheet()->itemTable->rows[i];
    if (ItemTypeGetArea(row->type) == ITEM_AREA_PRINTER && row->storeMode == ITEM_STORE_PRINTER_DATA && row->key &&
        !ItemTypeIsBit(row->type) && ItemGetAddress(Sheet(), row))
      changed = row;
  }
  ASSERT_NE(changed, nullptr);
  ItemGetAddress(Sheet(), changed)[0] ^= 1;
  Sheet()->workArea->sheet.accepted = 1;
  const DWORD boxes = ZeptUiLogCount();
  EXPECT_EQ(Reason(PROPSHEETUI_REASON_DESTROY), 1);
  EXPECT_EQ(info.Result, (ULONG_PTR)CPSUI_CANCEL);
  EXPECT_FALSE(SetResultReported());
  ASSERT_EQ(ZeptUiLogCount(), boxes + 1);
  ZEPT_UI_LOG_ENTRY entry = {};
  WCHAR text[256] = {};
  ASSERT_TRUE(ZeptUiLogEntry(boxes, &entry, nullptr, 0, text, 256));
  WCHAR expected[256] = {};
  ASSERT_GT(FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, ERROR_ACCESS_DENIED, 0,
                           expected, 256, nullptr),
            0u);
  EXPECT_EQ(zepttest::Narrow(text), zepttest::Narrow(expected));
  ClosePrinter(limited);
}

// The older entry point: no common UI, no sheet, nothing accepted.
TEST_F(DeviceSheetTest, PrinterPropertiesWithoutTheCommonUi) {
  ASSERT_TRUE(DeleteFileW((std::u16string(ctxtest::kSystemFolder) + u"compstui.dll").c_str()));
  const DWORD before = Published();
  SetLastError(0);
  EXPECT_FALSE(DevPrinterProperties(nullptr, printer));
  EXPECT_EQ(Published(), before) << "the sheet function never ran";
}

}  // namespace

}  // namespace test_device_sheets
