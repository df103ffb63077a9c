// The common property-sheet library of the simulated machine (compstui.dll): runs a printer
// interface library's sheet function as the owner of one modal property sheet. Built as a
// system module beside the platform library and installed into every machine's system folder.
//
// One run: the sheet function gets PROPSHEETUI_REASON_INIT and adds its pages through the
// library's ComPropSheet function; then GET_INFO_HEADER for the caption, icon and buttons; the
// pages run in one PropertySheetW; the sheet's result goes to the function with SET_RESULT,
// and DESTROY ends it.
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "compstui.h"
#include "prsht.h"
#include "windows.h"

namespace {

// The most pages one sheet takes (the property sheet's own limit).
constexpr size_t kMaxPages = 100;
// Characters of a caption loaded from a string resource.
constexpr int kCaptionChars = 260;

// A page handed to the library; its address is the handle ComPropSheet gives back for it.
struct AddedPage {
  HPROPSHEETPAGE page;
};

// One CommonPropertySheetUIW call; its address is the hComPropSheet handle of the sheet.
struct SheetRun {
  PFNPROPSHEETUI function = nullptr;
  PROPSHEETUI_INFO info = {};
  std::vector<std::unique_ptr<AddedPage>> pages;
  size_t startPage = 0;
  bool shown = false;  // the pages went to PropertySheetW, which owns them from then on
  SheetRun *nextRun = nullptr;  // the run registered before it (see gRuns)
};

// The runs in progress, the last registered first: only their handles are accepted by
// ComPropSheet. A list through the runs themselves keeps the library free of data with a
// destructor, so that its data alone is all its load makes.
std::mutex gRunsLock;
SheetRun *gRuns = nullptr;

SheetRun *FindRun(HANDLE handle) {
  std::lock_guard<std::mutex> g(gRunsLock);
  for (SheetRun *run = gRuns; run; run = run->nextRun)
    if (run == (SheetRun *)handle) return run;
  return nullptr;
}

// The index of the page whose handle is `handle`; pages.size() for none.
size_t FindPage(const SheetRun &run, LPARAM handle) {
  for (size_t i = 0; i < run.pages.size(); i++)
    if ((LPARAM)run.pages[i].get() == handle) return i;
  return run.pages.size();
}

// Calls the sheet function for `reason`; the record's Reason is put back afterwards, as a call
// may come while the function is inside another reason (SET_RESULT from its DESTROY).
LONG CallFunction(SheetRun &run, WORD reason, LPARAM lParam) {
  WORD outer = run.info.Reason;
  run.info.Reason = reason;
  LONG answer = run.function(&run.info, lParam);
  run.info.Reason = outer;
  return answer;
}

// Takes a created page into the sheet; the handle of the added page, 0 when refused.
LONG_PTR AddPage(SheetRun &run, HPROPSHEETPAGE page) {
  if (!page || run.shown || run.pages.size() >= kMaxPages) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  run.pages.push_back(std::make_unique<AddedPage>(AddedPage{page}));
  return (LONG_PTR)run.pages.back().get();
}

LONG_PTR CALLBACK ComPropSheet(HANDLE hComPropSheet, UINT Function, LPARAM lParam1, LPARAM lParam2) {
  SheetRun *run = FindRun(hComPropSheet);
  if (!run) {
    SetLastError(ERROR_INVALID_HANDLE);
    return Function == CPSFUNC_SET_RESULT ? -1 : 0;
  }
  switch (Function) {
    case CPSFUNC_ADD_HPROPSHEETPAGE:
      return AddPage(*run, (HPROPSHEETPAGE)lParam1);
    case CPSFUNC_ADD_PROPSHEETPAGEW: {
      if (!lParam1 || run->shown || run->pages.size() >= kMaxPages) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      HPROPSHEETPAGE page = CreatePropertySheetPageW((LPCPROPSHEETPAGEW)lParam1);
      return page ? AddPage(*run, page) : 0;
    }
    case CPSFUNC_DELETE_HCOMPROPSHEET: {
      size_t at = FindPage(*run, lParam1);
      if (run->shown || at == run->pages.size()) return 0;
      DestroyPropertySheetPage(run->pages[at]->page);
      run->pages.erase(run->pages.begin() + (ptrdiff_t)at);
      if (run->startPage >= run->pages.size()) run->startPage = 0;
      return 1;
    }
    case CPSFUNC_SET_HSTARTPAGE: {
      size_t at = FindPage(*run, lParam1);
      if (at == run->pages.size()) return 0;
      run->startPage = at;
      return 1;
    }
    case CPSFUNC_GET_PAGECOUNT:
      return (LONG_PTR)run->pages.size();
    case CPSFUNC_SET_RESULT: {
      // The result goes to the sheet function of the handle; this library runs one function
      // per sheet, so one function is called.
      if (lParam1 && lParam1 != (LPARAM)hComPropSheet && FindPage(*run, lParam1) == run->pages.size()) return -1;
      SETRESULT_INFO set = {sizeof(SETRESULT_INFO), 0, lParam1 ? (HANDLE)lParam1 : hComPropSheet, (LRESULT)lParam2};
      CallFunction(*run, PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set);
      return 1;
    }
    default:
      SetLastError(ERROR_NOT_SUPPORTED);
      return 0;
  }
}

// Registers the run for the life of the call.
struct RunRegistration {
  explicit RunRegistration(SheetRun *run) : run_(run) {
    std::lock_guard<std::mutex> g(gRunsLock);
    run_->nextRun = gRuns;
    gRuns = run_;
  }
  ~RunRegistration() {
    std::lock_guard<std::mutex> g(gRunsLock);
    for (SheetRun **at = &gRuns; *at; at = &(*at)->nextRun) {
      if (*at == run_) {
        *at = run_->nextRun;
        break;
      }
    }
  }
  SheetRun *run_;
};

// The sheet of the pages with the header the function gave: PropertySheetW's answer.
INT_PTR ShowSheet(SheetRun &run, HWND owner, const PROPSHEETUI_INFO_HEADER &head) {
  std::vector<HPROPSHEETPAGE> handles;
  for (const auto &p : run.pages) handles.push_back(p->page);
  WCHAR caption[kCaptionChars] = {};
  PROPSHEETHEADERW sheet = {};
  sheet.dwSize = sizeof sheet;
  sheet.dwFlags = PSH_HASHELP;
  if (head.Flags & PSUIHDRF_PROPTITLE) sheet.dwFlags |= PSH_PROPTITLE;
  if (head.Flags & PSUIHDRF_NOAPPLYNOW) sheet.dwFlags |= PSH_NOAPPLYNOW;
  sheet.hwndParent = owner;
  sheet.hInstance = head.hInst;
  if (head.Flags & PSUIHDRF_USEHICON) {
    sheet.dwFlags |= PSH_USEHICON;
    sheet.hIcon = head.hIcon;
  } else if (head.IconID && head.hInst) {
    sheet.dwFlags |= PSH_USEICONID;
    sheet.pszIcon = MAKEINTRESOURCEW(head.IconID);
  }
  // A title given as a string id is loaded from the header's module.
  if (head.pTitle && IS_INTRESOURCE(head.pTitle)) {
    if (head.hInst) LoadStringW(head.hInst, (UINT)(ULONG_PTR)head.pTitle, caption, kCaptionChars);
    sheet.pszCaption = caption;
  } else {
    sheet.pszCaption = head.pTitle ? head.pTitle : caption;
  }
  sheet.nPages = (UINT)handles.size();
  sheet.nStartPage = (UINT)run.startPage;
  sheet.phpage = handles.data();
  run.shown = true;
  return PropertySheetW(&sheet);
}

}  // namespace

COMPSTUIAPI LONG WINAPI CommonPropertySheetUIW(HWND hWndOwner, PFNPROPSHEETUI pfnPropSheetUI, LPARAM lParam,
                                               LPDWORD pResult) {
  if (!pfnPropSheetUI) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return ERR_CPSUI_GETLASTERROR;
  }
  auto run = std::make_unique<SheetRun>();
  RunRegistration registration(run.get());
  run->function = pfnPropSheetUI;
  PROPSHEETUI_INFO &info = run->info;
  info.cbSize = sizeof info;
  info.Version = PROPSHEETUI_INFO_VERSION;
  info.Flags = PSUIINFO_UNICODE;
  info.Reason = PROPSHEETUI_REASON_INIT;
  info.hComPropSheet = (HANDLE)run.get();
  info.pfnComPropSheet = ComPropSheet;
  info.lParamInit = lParam;

  LONG answer = CPSUI_CANCEL;
  if (CallFunction(*run, PROPSHEETUI_REASON_INIT, lParam) < 0) {
    // The function failed and undid its own start: it gets no DESTROY.
    for (const auto &p : run->pages) DestroyPropertySheetPage(p->page);
    if (pResult) *pResult = (DWORD)info.Result;
    return CPSUI_CANCEL;
  }
  INT_PTR sheet = 0;
  if (!run->pages.empty()) {
    PROPSHEETUI_INFO_HEADER head = {};
    head.cbSize = sizeof head;
    head.hWndParent = hWndOwner;
    if (CallFunction(*run, PROPSHEETUI_REASON_GET_INFO_HEADER, (LPARAM)&head) > 0)
      sheet = ShowSheet(*run, hWndOwner, head);
  }
  // Pages the sheet never took are the library's to destroy.
  if (!run->shown)
    for (const auto &p : run->pages) DestroyPropertySheetPage(p->page);
  SETRESULT_INFO set = {sizeof(SETRESULT_INFO), 0, info.hComPropSheet, sheet > 0 ? CPSUI_OK : CPSUI_CANCEL};
  CallFunction(*run, PROPSHEETUI_REASON_SET_RESULT, (LPARAM)&set);
  // DESTROY says whether the user closed a shown sheet.
  CallFunction(*run, PROPSHEETUI_REASON_DESTROY, run->shown ? 1 : 0);
  if (pResult) *pResult = (DWORD)info.Result;
  if (run->shown) {
    if (sheet == ID_PSREBOOTSYSTEM)
      answer = CPSUI_REBOOTSYSTEM;
    else if (sheet == ID_PSRESTARTWINDOWS)
      answer = CPSUI_RESTARTWINDOWS;
    else if ((LONG_PTR)info.Result > 0)
      answer = CPSUI_OK;
  }
  return answer;
}
