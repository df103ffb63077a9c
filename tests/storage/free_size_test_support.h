// The custom-paper range tests' fixture: the sheets context of the test printer with a small
// model of its own (numeric nodes for the size edits of both dialogs), windowless pages 1017 and
// 1041 holding the size controls, and range tables put in place of the build's empty ones.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/items/units.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"
#include "core/system/memory.h"
#include "storage/free_size_ranges.h"
#include "tests/core/ctx_context_support.h"
#include "tests/core/model_test_support.h"

namespace freesizetest {

constexpr WORD kListPage = 1017, kInputPage = 1041;
constexpr WORD kItemPaperSize = 8, kItemDisplayUnit = 171, kItemPaperWidth = 340, kItemPaperLength = 341,
               kItemPaperTray = 342, kItemPaperOrient = 343, kItemPrintTray = 346, kItemPrintOrient = 347,
               kItemInchLength = 594, kItemInchWidth = 595, kItemSlotTray = 918, kItemSlotOrient = 919,
               kItemInputType = 1019;
constexpr DWORD kDisplayUnits = 0x80000000;  // the control shows a length in the display unit
constexpr WORD kUserSize = 256;

// Node ranges of the fixture model (1/1200 inch): the default, minimum and maximum.
constexpr LONG kLengthDefault = 14031, kLengthMin = 1200, kLengthMax = 60000;
constexpr LONG kWidthDefault = 9921, kWidthMin = 1200, kWidthMax = 36000;

// Rows of the fixture's default table (1/1200 inch). Tray 4 portrait: bounds that are whole
// hundredths of an inch (multiples of 12) in the inch columns but for one device unit.
static constexpr FreeSizeRangeRow kRanges[] = {
    // os, tray, orient, length max/min mm, width max/min mm, length max/min inch, width max/min inch
    {1, 4, 1, 1000, 900, 1000, 900, 1000, 900, 1000, 900},                     // Windows 9x only
    {3, 4, 1, 24001, 2399, 14401, 2399, 24005, 2395, 14411, 2389},              // either
    {2, 4, 2, 48000, 4800, 36000, 3600, 48000, 4800, 36000, 3600},             // landscape, NT
    {3, 4, 1, 7, 7, 7, 7, 7, 7, 7, 7},                                         // hidden behind row 2
    {2, (SHORT)0xFFFF, 1, 12000, 1200, 12000, 1200, 12000, 1200, 12000, 1200},  // tray 65535
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

class FreeSizeTest : public ctxtest::SheetContextTest {
 protected:
  void SetUp() override {
    SheetContextTest::SetUp();
    const std::string text =
        "*OpenUI *ZVX_IDC_FREE_EDIT_LENGTH1: Numeric\n*NumericValue: 0 \"6 14031 1200 60000 10 0 0 0\"\n*CloseUI\n"
        "*OpenUI *ZVX_IDC_FREE_EDIT_LENGTH2: Numeric\n*NumericValue: 0 \"6 14031 1200 60000 10 0 0 0\"\n*CloseUI\n"
        "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH1: Numeric\n*NumericValue: 0 \"6 9921 1200 36000 10 0 0 0\"\n*CloseUI\n"
        "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH2: Numeric\n*NumericValue: 0 \"6 9921 1200 36000 10 0 0 0\"\n*CloseUI\n"
        "*OpenUI *ZVX_IDC_FREESIZE_EDIT_LENGTH_MM: Numeric\n*NumericValue: 0 \"6 14031 1200 60000 10 0 0 0\"\n"
        "*CloseUI\n";
    CompileState *state = zepttest::CompileModelText(text);
    ASSERT_NE(state, nullptr);
    model = ModelImageBuild(state);
    CompileStateFree(state);
    ASSERT_NE(model, nullptr);
    ownModel = context->model;
    context->model = model;
    // Page 1041: both edit sets 1 and 2 with their spins; page 1017: its millimetre length edit
    // and width spin; a control of neither set on each.
    AddControl(inputControls, 2682, "ZVX_IDC_FREE_EDIT_LENGTH1");
    AddControl(inputControls, 2683, "ZVX_IDC_FREE_EDIT_LENGTH2");
    AddControl(inputControls, 2685, "ZVX_IDC_FREE_SPIN_LENGTH1");
    AddControl(inputControls, 2689, "ZVX_IDC_FREE_EDIT_WIDTH1");
    AddControl(inputControls, 2690, "ZVX_IDC_FREE_EDIT_WIDTH2");
    AddControl(inputControls, 2692, "ZVX_IDC_FREE_SPIN_WIDTH1");
    AddControl(inputControls, 2697, "ZVX_IDC_FREE_CHOICE_SOURCETRAY");
    AddControl(listControls, 2220, "ZVX_IDC_FREESIZE_EDIT_LENGTH_MM");
    AddControl(listControls, 2225, "ZVX_IDC_FREESIZE_SPIN_WIDTH_MM");
    AddControl(listControls, 2217, "ZVX_IDC_FREESIZE_CHOICE_SOURCETRAY");
    pageRows[0] = {kListPage, 0, PAGE_MODAL, "ZVX_IDD_DIALOG_FREESIZE", 0, listControls.data(),
                   (SHORT)listControls.size(), nullptr, 0};
    pageRows[1] = {kInputPage, 0, PAGE_MODAL, "ZVX_IDD_DIALOG_FREESIZE_INPUT", 0, inputControls.data(),
                   (SHORT)inputControls.size(), nullptr, 0};
    pages = {2, pageRows};
    ownPages = context->pageTable;
    context->pageTable = &pages;
    FreeSizeSetRangeTablesForTest(nullptr, kRanges);
  }
  void TearDown() override {
    FreeSizeSetRangeTablesForTest(nullptr, nullptr);
    if (context) {
      context->pageTable = ownPages;
      context->model = ownModel;
    }
    MemFree(model);
    SheetContextTest::TearDown();
  }

  void AddControl(std::vector<ControlRecord> &controls, WORD id, const char *symbolName) {
    ControlRecord r = {};
    r.controlId = r.aliasId = id;
    const ItemSymbol *symbol = ItemSymbolFindByName(symbolName);
    ASSERT_NE(symbol, nullptr) << symbolName;
    r.symbol = (SHORT)symbol->symbol;
    r.item = ItemFindBySymbol(context, symbol->symbol);
    r.node = (UiNode *)ModelGetNodeBySymbol(context, r.symbol);
    r.flags = kDisplayUnits;
    controls.reserve(16);  // the page keeps the array's address
    controls.push_back(r);
  }
  PageRecord *Page(WORD id) { return PageFindById(context, id); }
  ControlRecord *Control(WORD page, WORD id) { return CtlFindById(context, Page(page), id); }
  ULONGLONG Get(WORD id) const { return ItemGetValueById(context, id, nullptr); }
  void Set(WORD id, ULONGLONG value) { ItemSetValueById(context, id, value); }
  void SetInch(bool inch) { Set(kItemDisplayUnit, inch ? 1 : 0); }
  // The user size entered in inches on page 1041 (or not).
  void SetInchPaperMode(bool on) {
    Set(kItemPaperSize, kUserSize);
    SetInch(on);
    Set(kItemInputType, 1);
  }
  // Page 1041 is open for the paper size, with the tray and orientation given.
  void OpenInput(SHORT tray, SHORT orientation) {
    context->currentPageId = kInputPage;
    Set(kItemInputType, 1);
    Set(kItemPaperTray, (WORD)tray);
    Set(kItemPaperOrient, (WORD)orientation);
  }

  CompiledModel *model = nullptr;
  CompiledModel *ownModel = nullptr;
  std::vector<ControlRecord> listControls, inputControls;
  PageRecord pageRows[2] = {};
  PageRowTable pages = {};
  PageRowTable *ownPages = nullptr;
};

}  // namespace freesizetest
