// Tree view and tab control kinds.
#include "ui64/pages/tree_tab.h"

#include <commctrl.h>
#include <stdio.h>

#include <wchar16.h>
#include "core/catalogue/item_lookup.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/strconv.h"
#include "storage/settings_file.h"
#include "ui64/pages/control_services.h"
#include "ui64/ui/resources.h"

namespace {

// Fills a tree view with an outline of the context's pages and controls, and switches groups of
// page controls as a tab control's selection changes. The tree is rebuilt from scratch on each
// fill, with every line of text composed in the work area's shared text buffer before it is
// inserted. The tab side reads one TabExtra table both to insert the captions and to pick the
// controls to show, so a tab's position must equal its index in that table.
constexpr WCHAR kFullWidthColon = 0xFF1A;
constexpr WCHAR kNone[] = W("none");
constexpr WCHAR kHidden[] = W("***");

HTREEITEM InsertItem(HWND tree, HTREEITEM parent, LPWSTR text, DriverContext *context) {
  TVINSERTSTRUCTW insert = {};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_PARAM;
  insert.item.pszText = text;
  // Roots and children alike carry the context here, so lParam cannot tell which page or control
  // an item stands for.
  insert.item.lParam = (LPARAM)context;
  return (HTREEITEM)SendMessageW(tree, TVM_INSERTITEMW, 0, (LPARAM)&insert);
}

bool IsTextKind(DWORD type) {
  const DWORD kind = ItemTypeGetKind(type);
  return kind == ITEM_KIND_TEXT8 || kind == ITEM_KIND_TEXTW || kind == ITEM_KIND_TEXT8_TABLE ||
         kind == ITEM_KIND_TEXTW_TABLE;
}

// Whether an item's value is kept out of sight: passwords, keys and the user's code.
bool HoldsSecret(const ItemRow *row) {
  // A null row counts as not secret; DescribeControl then prints 0 for it.
  return row && (SetFileIsSecretItem(row->id) || SetFileIsUserCodeItem(row->id));
}

// "name：value" of one control into `text`, or "none" for a control without a symbol row.
void DescribeControl(DriverContext *context, ControlRecord *control, LPWSTR text, INT capacity) {
  const ItemSymbol *symbol = ItemSymbolFindById((WORD)control->symbol);
  if (!symbol || !symbol->name) {
    WcsCpyN(text, (size_t)capacity, kNone);
    return;
  }
  StrAnsiToWide(text, symbol->name, capacity);
  const WCHAR colon[] = {kFullWidthColon, 0};
  WcsCatN(text, (size_t)capacity, colon);
  // The control's own item wins; the symbol lookup is only the fallback.
  const ItemRow *row = control->item ? control->item : ItemFindBySymbol(context, (WORD)control->symbol);
  // This test must stay ahead of the text and number branches, or a secret would be written into
  // the outline.
  if (HoldsSecret(row)) {
    WcsCatN(text, (size_t)capacity, kHidden);
    return;
  }
  // A text item's UI value is the address of its text: the outline shows the text instead.
  if (row && IsTextKind(row->type)) {
    WCHAR value[WORK_TEXT_CHARS] = {};
    ItemGetText(context, row, value);
    // ItemGetText is given no capacity, so the last character is forced to zero before the append.
    value[WORK_TEXT_CHARS - 1] = 0;
    WcsCatN(text, (size_t)capacity, value);
    return;
  }
  const ULONGLONG value = row ? ItemGetUiValue(context, row) : 0;
  // The largest 64-bit value has 20 digits, so 24 characters hold it with its terminator.
  char digits[24];
  snprintf(digits, sizeof digits, "%llu", (unsigned long long)value);
  WCHAR wide[24];
  StrAnsiToWide(wide, digits, 24);
  WcsCatN(text, (size_t)capacity, wide);
}

}  // namespace

INT CtlTreeFill(DriverContext *context, PageRecord *, ControlRecord *control) {
  if (!context || !context->workArea || !context->pageTable || !control || !control->window) return 0;
  HWND tree = control->window;
  // Without this, a second fill would append the pages again below the old ones.
  SendMessageW(tree, TVM_DELETEITEM, 0, (LPARAM)TVI_ROOT);
  // One buffer serves every item, because the tree view copies the text on insertion.
  LPWSTR text = context->workArea->text;
  const PageRowTable *pages = context->pageTable;
  for (ULONGLONG p = 0; pages->rows && p < pages->count; p++) {
    PageRecord *page = &pages->rows[p];
    text[0] = 0;
    StrAnsiToWide(text, page->name ? page->name : "", WORK_TEXT_CHARS);
    HTREEITEM root = InsertItem(tree, TVI_ROOT, text, context);
    // A null parent would mean the top level to the tree view, so the children of a failed root
    // are skipped, not inserted beside the pages.
    if (!root) continue;
    for (SHORT c = 0; page->controls && c < page->controlCount; c++) {
      DescribeControl(context, &page->controls[c], text, WORK_TEXT_CHARS);
      InsertItem(tree, root, text, context);
    }
  }
  return 0;
}

INT CtlTreeMessage(DriverContext *, PageRecord *, ControlRecord *, UINT, WPARAM, LPARAM) { return 0; }

INT CtlTabInit(DriverContext *context, PageRecord *page, ControlRecord *control) {
  const auto *tabs = (const TabExtra *)CtlGetExtra(control, EXTRA_TABS);
  if (!context || !context->workArea || !tabs || !tabs->tabs || !control->window) return 0;
  LPWSTR text = context->workArea->text;
  for (SHORT n = 0; n < tabs->tabCount; n++) {
    text[0] = 0;
    ResLoadString(context, tabs->tabs[n].stringId, text, WORK_TEXT_CHARS, TRUE);
    TCITEMW item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.lParam = (LPARAM)context;
    SendMessageW(control->window, TCM_INSERTITEMW, (WPARAM)n, (LPARAM)&item);
  }
  // Otherwise groups switch only on TCN_SELCHANGE, so the starting state is set directly.
  CtlTabShowPage(page, control, 0);
  return 0;
}

INT CtlTabMessage(DriverContext *, PageRecord *page, ControlRecord *control, UINT message, WPARAM,
                  LPARAM lParam) {
  if (message != WM_NOTIFY || !lParam || !control || !control->window) return 0;
  const NMHDR *header = (const NMHDR *)lParam;
  if (header->code != TCN_SELCHANGE) return 0;
  // With no tab selected this is -1, which makes CtlTabShowPage hide every group and show none.
  const INT index = (INT)SendMessageW(control->window, TCM_GETCURSEL, 0, 0);
  CtlTabShowPage(page, control, index);
  return 0;
}

void CtlTabShowPage(PageRecord *page, ControlRecord *control, INT index) {
  const auto *tabs = (const TabExtra *)CtlGetExtra(control, EXTRA_TABS);
  if (!page || !page->window || !tabs || !tabs->tabs) return;
  // Hide first, so that a control listed on two tabs ends shown when its tab is selected.
  for (SHORT n = 0; n < tabs->tabCount; n++) {
    // With three tabs and index 1, groups 0 and 2 are hidden, then group 1 is shown.
    if (n == index) continue;
    const TabEntry &tab = tabs->tabs[n];
    for (SHORT c = 0; tab.controlIds && c < tab.controlCount; c++)
      if (HWND window = GetDlgItem(page->window, tab.controlIds[c])) ShowWindow(window, SW_HIDE);
  }
  // Checked only after the hiding, so an index out of range still hides all the groups.
  if (index < 0 || index >= tabs->tabCount) return;
  const TabEntry &shown = tabs->tabs[index];
  for (SHORT c = 0; shown.controlIds && c < shown.controlCount; c++)
    if (HWND window = GetDlgItem(page->window, shown.controlIds[c])) ShowWindow(window, SW_SHOW);
}
