// The pages of a sheet handed to the common property-sheet UI, and the common UI run for the
// entry points that show a sheet themselves.
#include "ui64/pages/sheet_pages.h"

#include <prsht.h>

#include "core/system/paths.h"
#include "rules/rule_eval.h"
#include "ui64/pages/page_proc.h"
#include "ui64/ui/resources.h"

namespace {

constexpr WCHAR kCommonUiFile[] = W("compstui.dll");
constexpr char kCommonUiEntry[] = "CommonPropertySheetUIW";

// The description of one page: the page's template in the language library, run by the page
// procedure with the context.
PROPSHEETPAGEW DescribePage(DriverContext *context, const PageRecord &page, HMODULE language) {
  PROPSHEETPAGEW description = {};
  description.dwSize = sizeof description;
  description.dwFlags = PSP_HASHELP;
  description.hInstance = language;
  description.pszTemplate = MAKEINTRESOURCEW(page.pageId);
  description.pfnDlgProc = PageDlgEntry;
  description.lParam = (LPARAM)context;
  return description;
}

}  // namespace

INT SheetAddPages(DriverContext *context, WORD pageFlag) {
  if (!context || !context->workArea) return 0;
  SheetState &sheet = context->workArea->sheet;
  if (!sheet.function || !sheet.handle) return 0;
  sheet.accepted = 0;
  PageRowTable *table = context->pageTable;
  if (!table) return 0;
  auto add = (PFNCOMPROPSHEET)sheet.function;
  HMODULE language = ResLoadLanguageDll(context);
  INT added = 0;
  for (ULONGLONG i = 0; i < table->count; i++) {
    const PageRecord &page = table->rows[i];
    if (!(page.flags & pageFlag) || RuleIsExcludedBySymbol(context, page.symbol)) continue;
    PROPSHEETPAGEW description = DescribePage(context, page, language);
    HPROPSHEETPAGE handle = CreatePropertySheetPageW(&description);
    if (!handle) continue;
    if (add(sheet.handle, CPSFUNC_ADD_HPROPSHEETPAGE, (LPARAM)handle, 0))
      added++;
    else
      DestroyPropertySheetPage(handle);  // refused: it would otherwise never be freed
  }
  return added;
}

LONG SheetRunCommonUi(HWND owner, PFNPROPSHEETUI function, LPARAM lParam, DWORD *result) {
  // Only the system folder's library: a file of the same name beside the application or in the
  // current folder is never loaded.
  WCHAR path[MAX_PATH] = {};
  if (!PathMakeSystemDirFile(path, MAX_PATH, kCommonUiFile)[0]) return -1;
  HMODULE library = LoadLibraryW(path);
  if (!library) return -1;
  auto run = (PFNCOMMONPROPERTYSHEETUIW)(void (*)(void))GetProcAddress(library, kCommonUiEntry);
  LONG answer = run ? run(owner, function, lParam, result) : -1;
  FreeLibrary(library);
  return answer;
}
