// Rebuilding chosen controls of the open pages after the values they offer changed.
#include "ui64/pages/list_reinit.h"

#include "core/catalogue/item_lookup.h"
#include "core/devmode/public_fields.h"
#include "core/items/item_values.h"
#include "storage/presets.h"
#include "ui64/pages/control_dispatch.h"

namespace {

static constexpr PageControlPair kSourceTrays[] = {
    {1001, 2007},  // ZVX_IDC_PRESET_CHOICE_SOURCETRAY
    {1002, 2007},  // ZVX_IDC_PRESET_CHOICE_SOURCETRAY2
    {0, 0},
};

static constexpr PageControlPair kPaperSizes[] = {
    {1001, 2017},  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE
    {1001, 2023},  // ZVX_IDC_PRESET_CHOICE_PRINTSIZE
    {1002, 2017},  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE2
    {1002, 2053},  // ZVX_IDC_BASIC_CHOICE_PRINTSIZE
    {0, 0},
};

static constexpr PageControlPair kOutputTrays[] = {
    {1001, 2011},  // ZVX_IDC_PRESET_CHOICE_OUTPUT
    {1002, 2066},  // ZVX_IDC_BASIC_CHOICE_OUTPUT
    {0, 0},
};

static constexpr PageControlPair kLayoutTypes[] = {
    {1003, 2085},  // ZVX_IDC_EDIT_CHOICE_NUP_TYPE
    {1003, 2087},  // ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE
    {0, 0},
};

// The preset icon lists first: they correct a selection past the end of the list.
constexpr int kPresetIconLists = 2;
static constexpr PageControlPair kPresetNames[] = {
    {1007, 2139},  // ZVX_IDC_MAINTENANCE_ICONLIST
    {1001, 2001},  // ZVX_IDC_PRESET_ICONLIST
    {1002, 2036}, {1002, 2388},  // each page's preset-name combo and name edit
    {1003, 2078}, {1003, 2389},  // 5
    {1004, 2095}, {1004, 2390},
    {4016, 2921}, {4016, 2924},
    {4030, 3112}, {4030, 3113},  // 11
    {1005, 2109}, {1005, 2391},
    {1042, 2713}, {1042, 2733},
    {0, 0},
};

constexpr WORD kPageEdit = 1003;          // ZVX_IDD_EDIT
constexpr WORD kControlStampType = 2089;  // ZVX_IDC_EDIT_CHOICE_STAMP_TYPE

// Value ids 119-134 select the presets 0-15.
constexpr LONGLONG kPresetFirstValueId = 119;

// The control of a pair when its page is open and has it; `page` receives the page.
ControlRecord *OpenControl(DriverContext *context, const PageControlPair &pair, PageRecord *&page) {
  page = PageFindById(context, pair.pageId);
  if (!page || !page->window) return nullptr;
  return CtlFindById(context, page, pair.controlId);
}

}  // namespace

void CtlReinitList(DriverContext *context, const PageControlPair *list) {
  if (!context || !list) return;
  for (; list->pageId != 0; list++) {
    PageRecord *page = nullptr;
    ControlRecord *control = OpenControl(context, *list, page);
    if (control) CtlAttach(context, page, control);
  }
}

void CtlReinitSourceTrays(DriverContext *context) { CtlReinitList(context, kSourceTrays); }
void CtlReinitPaperSizes(DriverContext *context) { CtlReinitList(context, kPaperSizes); }
void CtlReinitOutputTrays(DriverContext *context) { CtlReinitList(context, kOutputTrays); }
void CtlReinitLayoutTypes(DriverContext *context) { CtlReinitList(context, kLayoutTypes); }

void CtlReinitStampList(DriverContext *context) {
  if (!context || StampGetActiveIndex(context) == -1) return;
  PageRecord *page = PageFindById(context, kPageEdit);
  ControlRecord *control = page ? CtlFindById(context, page, kControlStampType) : nullptr;
  if (!control) return;
  if (control->window) SendMessageW(control->window, CB_RESETCONTENT, 0, 0);
  CtlAttach(context, page, control);
}

void CtlReinitPresetNames(DriverContext *context) {
  if (!context) return;
  for (int i = 0; kPresetNames[i].pageId != 0; i++) {
    PageRecord *page = nullptr;
    ControlRecord *control = OpenControl(context, kPresetNames[i], page);
    if (!control) continue;
    if (i < kPresetIconLists) {
      const LONGLONG n = (LONGLONG)CtlGetUiValue(context, control) - kPresetFirstValueId;
      if (n >= PresetGetCount(context)) CtlSetUiValue(context, control, (ULONGLONG)kPresetFirstValueId);
    }
    CtlAttach(context, page, control);
  }
}
