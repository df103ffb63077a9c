// The machine's common property-sheet library: installed in the system folder, it calls a sheet
// function for its reasons in the documented order, collects the pages the function adds
// through ComPropSheet, runs them in one modal sheet and hands back the function's result.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <compstui.h>
#include <prsht.h>
#include <windows.h>
#include "tests/support/bundles.h"
#include "tests/support/machine_fixture.h"
#include "zeptsim/ui_input.h"

namespace test_compstui {

namespace {

using zepttest::Narrow;

// A child page of the sheet.
std::vector<uint8_t> PageTemplate() {
  std::vector<uint8_t> bytes;
  std::string why;
  // EXPECT and not ASSERT, because gtest's fatal assertions need a function returning void. A
  // failed compile is reported with `why` and the bytes go back as they stand.
  EXPECT_TRUE(zeptres::CompileDialog("dialog 0 0 120 60 0x40000400\ncontrol 7 Static 4 4 80 8 0x50000000 text 0\n",
                                     bytes, why))
      << why;
  return bytes;
}

// What the sheet function saw and does: one script per run.
struct Script {
  // Pages added at INIT: each with a release callback that counts it destroyed.
  int pagesToAdd = 0;
  // A negative answer ends the run right after INIT.
  LONG initAnswer = 1;
  LONG headerAnswer = 1;
  LONG_PTR destroyResult = CPSUI_OK;  // the Result the function sets at DESTROY
  bool setResultFromDestroy = false;  // DESTROY calls CPSFUNC_SET_RESULT like a driver
  // Seen.
  std::vector<WORD> reasons;
  // Entry i belongs to reasons[i]. For the header and SET_RESULT it is the address of a record,
  // kept for comparing and not to be read once the call is over.
  std::vector<LPARAM> reasonParams;
  std::vector<LONG_PTR> setResults;  // SETRESULT_INFO.Result of each SET_RESULT
  std::vector<LONG_PTR> addAnswers;
  HANDLE sheetHandle = nullptr;
  LPARAM lParamInit = 0;
  // Stays -1 until INIT has asked, so a real count of 0 differs from no answer.
  LONG_PTR pageCount = -1;
};
// The sheet function finds its script here, since its lParam is itself under test. Run points this
// at the test's local, which must outlive the run.
Script *gScript = nullptr;
// Page descriptions point into this vector, so it must not change while a page made from it is in
// use.
std::vector<uint8_t> gTemplate;
int gReleased = 0;

// Returning 1 lets a page be created on PSPCB_CREATE; 0 would prevent it.
UINT CALLBACK PageCallback(HWND, UINT msg, PROPSHEETPAGEW *) {
  if (msg == PSPCB_RELEASE) gReleased++;
  return 1;
}

INT_PTR CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

PROPSHEETPAGEW Page() {
  PROPSHEETPAGEW page = {};
  page.dwSize = sizeof page;
  // PSP_DLGINDIRECT makes pResource a template in memory instead of a resource. Without
  // PSP_USECALLBACK the callback would be ignored and gReleased would stay 0.
  page.dwFlags = PSP_DLGINDIRECT | PSP_USECALLBACK;
  page.pResource = gTemplate.data();
  page.pfnDlgProc = PageProc;
  page.pfnCallback = PageCallback;
  return page;
}

// Logs each call before acting on it, so a nested call is listed after the outer one: a DESTROY
// that sets a result leaves DESTROY, SET_RESULT in `reasons`.
LONG CALLBACK SheetFunction(PPROPSHEETUI_INFO info, LPARAM lParam) {
  Script &s = *gScript;
  s.reasons.push_back(info->Reason);
  s.reasonParams.push_back(lParam);
  switch (info->Reason) {
    case PROPSHEETUI_REASON_INIT:
      s.sheetHandle = info->hComPropSheet;
      s.lParamInit = info->lParamInit;
      EXPECT_EQ(info->cbSize, sizeof(PROPSHEETUI_INFO));
      EXPECT_EQ(info->Version, PROPSHEETUI_INFO_VERSION);
      for (int i = 0; i < s.pagesToAdd; i++) {
        // Even pages go in as descriptions and odd ones as ready handles, so a script with two
        // pages covers both ways of adding.
        if (i % 2 == 0) {
          PROPSHEETPAGEW page = Page();
          s.addAnswers.push_back(info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW, (LPARAM)&page, 0));
        } else {
          PROPSHEETPAGEW page = Page();
          HPROPSHEETPAGE h = CreatePropertySheetPageW(&page);
          s.addAnswers.push_back(info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_ADD_HPROPSHEETPAGE, (LPARAM)h, 0));
        }
      }
      s.pageCount = info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_GET_PAGECOUNT, 0, 0);
      return s.initAnswer;
    case PROPSHEETUI_REASON_GET_INFO_HEADER: {
      PPROPSHEETUI_INFO_HEADER head = (PPROPSHEETUI_INFO_HEADER)lParam;
      head->Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
      head->pTitle = (LPWSTR)u"Office";
      return s.headerAnswer;
    }
    case PROPSHEETUI_REASON_SET_RESULT:
      s.setResults.push_back(((PSETRESULT_INFO)lParam)->Result);
      // Holds the reported result as the function's own until DESTROY puts destroyResult there.
      info->Result = (ULONG_PTR)((PSETRESULT_INFO)lParam)->Result;
      return 1;
    case PROPSHEETUI_REASON_DESTROY:
      info->Result = (ULONG_PTR)s.destroyResult;
      if (s.setResultFromDestroy) {
        // This re-enters the function with SET_RESULT before it returns, which adds a second entry
        // to setResults.
        EXPECT_EQ(info->pfnComPropSheet(info->hComPropSheet, CPSFUNC_SET_RESULT, 0, s.destroyResult), 1);
        EXPECT_EQ(info->Reason, PROPSHEETUI_REASON_DESTROY) << "the record's reason is put back";
      }
      return 1;
    default:
      return 1;
  }
}

// Closes the modal sheet with a button once the machine has nothing else to do.
struct Closer {
  UINT button = PSBTN_CANCEL;
  bool pressed = false;
  std::string caption;
};
Closer gCloser;

// Idle handler for the modal sheet, whose call does not return until someone closes it. TRUE comes
// back just from the call that posted the press.
BOOL CloseSheet(void *) {
  HWND sheet = GetActiveWindow();
  // One press per reset of gCloser; with no active window there is nothing to close yet.
  if (gCloser.pressed || !sheet) return FALSE;
  WCHAR text[128] = {};
  // Read before the press, while the window still exists.
  GetWindowTextW(sheet, text, 128);
  gCloser.caption = Narrow(text);
  gCloser.pressed = true;
  // Posted, not sent, so the sheet's own message loop handles the press after this handler has
  // returned.
  PostMessageW(sheet, PSM_PRESSBUTTON, gCloser.button, 0);
  return TRUE;
}

class CommonUiTest : public zepttest::MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    gTemplate = PageTemplate();
    gReleased = 0;
    gCloser = Closer{};
    library = LoadLibraryW(u"compstui.dll");
    // A failed ASSERT here skips the test body but not TearDown, which therefore checks `library`
    // before freeing it.
    ASSERT_NE(nullptr, library) << GetLastError();
    // The step through void (*)(void) keeps compilers from warning about a cast between unlike
    // function types.
    run = (PFNCOMMONPROPERTYSHEETUIW)(void (*)(void))GetProcAddress(library, "CommonPropertySheetUIW");
    ASSERT_NE(nullptr, run);
    ZeptUiSetIdleHandler(CloseSheet, nullptr);
  }
  void TearDown() override {
    // Removed first, so that no idle call reaches CloseSheet during the rest of the teardown.
    ZeptUiSetIdleHandler(nullptr, nullptr);
    gScript = nullptr;
    if (library) FreeLibrary(library);
    MachineTest::TearDown();
  }
  // gScript has to be set before the call, because INIT arrives inside it. 0x4242 is a marker the
  // tests look for in lParamInit and in INIT's lParam.
  LONG Run(Script &script, DWORD *result) {
    gScript = &script;
    return run(nullptr, SheetFunction, (LPARAM)0x4242, result);
  }
  HMODULE library = nullptr;
  PFNCOMMONPROPERTYSHEETUIW run = nullptr;
};

TEST_F(CommonUiTest, InstalledInTheSystemFolder) {
  WCHAR path[MAX_PATH] = {};
  ASSERT_NE(0u, GetModuleFileNameW(library, path, MAX_PATH));
  EXPECT_EQ("C:\\Windows\\System32\\compstui.dll", Narrow(path));
  // Cleared so that the error checked below must come from the call without a sheet function; the
  // 5 likewise shows that `result` is left alone.
  SetLastError(0);
  DWORD result = 5;
  EXPECT_EQ(run(nullptr, nullptr, 0, &result), ERR_CPSUI_GETLASTERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER);
  EXPECT_EQ(result, 5u);
}

// Runs that show no sheet: the function's reasons, the pages it added destroyed, the answer.
TEST_F(CommonUiTest, RunsWithoutASheet) {
  const WORD I = PROPSHEETUI_REASON_INIT, S = PROPSHEETUI_REASON_SET_RESULT, D = PROPSHEETUI_REASON_DESTROY,
             H = PROPSHEETUI_REASON_GET_INFO_HEADER;
  struct Case {
    const char *name;
    int pages;
    LONG initAnswer;
    LONG headerAnswer;
    std::vector<WORD> reasons;
  };
  const Case cases[] = {
      {"INIT fails: no DESTROY", 2, -1, 1, {I}},
      {"no page", 0, 1, 1, {I, S, D}},
      {"the header fails", 2, 1, -1, {I, H, S, D}},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    // SetUp runs once for the whole test, not for each row, so the count restarts here.
    gReleased = 0;
    Script script;
    script.pagesToAdd = k.pages;
    script.initAnswer = k.initAnswer;
    script.headerAnswer = k.headerAnswer;
    // 7 differs from CPSUI_CANCEL, CPSUI_OK and the initial 99, so finding it in `result` shows it
    // came from DESTROY.
    script.destroyResult = 7;
    DWORD result = 99;
    EXPECT_EQ(Run(script, &result), CPSUI_CANCEL);
    EXPECT_EQ(script.reasons, k.reasons);
    EXPECT_EQ(script.lParamInit, (LPARAM)0x4242);
    EXPECT_EQ(script.reasonParams[0], (LPARAM)0x4242) << "INIT gets the caller's lParam";
    EXPECT_EQ(script.pageCount, k.pages);
    for (LONG_PTR answer : script.addAnswers) EXPECT_NE(answer, 0);
    EXPECT_EQ(gReleased, k.pages) << "pages no sheet took are destroyed";
    EXPECT_FALSE(gCloser.pressed) << "no sheet was shown";
    // INIT was the one call made, so setResults is empty and the checks further down do not apply.
    // The 99 must still have been replaced by 0.
    if (k.initAnswer < 0) {
      EXPECT_EQ(result, 0u);
      continue;
    }
    ASSERT_EQ(script.setResults.size(), 1u);
    EXPECT_EQ(script.setResults[0], CPSUI_CANCEL);
    EXPECT_EQ(script.reasonParams.back(), 0) << "DESTROY of a sheet never shown";
    EXPECT_EQ(result, 7u) << "the function's final Result";
  }
}

// A shown sheet closed with OK or Cancel: the reasons in order, the sheet's result to SET_RESULT,
// the function's final Result to the caller, and the caption from the header.
TEST_F(CommonUiTest, ShownSheet) {
  struct Case {
    const char *name;
    UINT button;
    LONG_PTR destroyResult;
    bool fromDestroy;
    LONG answer;
  };
  // In the last row Cancel is pressed, so the first SET_RESULT carries CPSUI_CANCEL; DESTROY then
  // sets CPSUI_OK, and both the return value and `result` must be CPSUI_OK.
  const Case cases[] = {
      {"OK", PSBTN_OK, CPSUI_OK, true, CPSUI_OK},
      {"Cancel", PSBTN_CANCEL, CPSUI_CANCEL, false, CPSUI_CANCEL},
      {"Cancel, yet the function saved", PSBTN_CANCEL, CPSUI_OK, true, CPSUI_OK},
  };
  for (size_t r = 0; r < std::size(cases); r++) {
    const Case &k = cases[r];
    SCOPED_TRACE(testing::Message() << "row " << r << " " << k.name);
    gReleased = 0;
    // Needed for each row: with `pressed` left true from the row before, CloseSheet would do
    // nothing and the modal sheet would stay open.
    gCloser = Closer{};
    gCloser.button = k.button;
    Script script;
    script.pagesToAdd = 2;
    script.destroyResult = k.destroyResult;
    script.setResultFromDestroy = k.fromDestroy;
    DWORD result = 99;
    EXPECT_EQ(Run(script, &result), k.answer);
    EXPECT_TRUE(gCloser.pressed);
    EXPECT_NE(gCloser.caption.find("Office"), std::string::npos) << gCloser.caption;
    const std::vector<WORD> head = {PROPSHEETUI_REASON_INIT, PROPSHEETUI_REASON_GET_INFO_HEADER,
                                    PROPSHEETUI_REASON_SET_RESULT, PROPSHEETUI_REASON_DESTROY};
    // At least four, since a row with fromDestroy logs a fifth reason, the nested SET_RESULT. The
    // check also guards the begin() + 4 below.
    ASSERT_GE(script.reasons.size(), head.size());
    EXPECT_EQ(std::vector<WORD>(script.reasons.begin(), script.reasons.begin() + 4), head);
    // The first result reflects the button, even where the function answers otherwise later.
    EXPECT_EQ(script.setResults[0], k.button == PSBTN_OK ? CPSUI_OK : CPSUI_CANCEL);
    // Index 3 is DESTROY by the order just compared.
    EXPECT_EQ(script.reasonParams[3], 1) << "DESTROY of a sheet the user closed";
    if (k.fromDestroy) {
      ASSERT_EQ(script.setResults.size(), 2u) << "SET_RESULT from DESTROY reaches the function";
      EXPECT_EQ(script.setResults[1], k.destroyResult);
    }
    EXPECT_EQ(result, (DWORD)k.destroyResult);
    EXPECT_EQ(gReleased, 2) << "the sheet destroyed its pages";
  }
}

// ComPropSheet outside a run, with bad handles and unknown functions.
TEST_F(CommonUiTest, ComPropSheetRefusals) {
  Script script;
  script.pagesToAdd = 0;
  // Failing INIT ends the run without a sheet and leaves sheetHandle stale.
  script.initAnswer = -1;
  DWORD result = 0;
  Run(script, &result);
  HANDLE stale = script.sheetHandle;
  ASSERT_NE(stale, nullptr);
  // The callback of the ended run: its handle is no longer a sheet.
  static PFNCOMPROPSHEET callback = nullptr;
  // A static member function can serve as the callback but cannot capture, so `callback` is a
  // static local it can reach.
  struct Grab {
    static LONG CALLBACK Function(PPROPSHEETUI_INFO info, LPARAM) {
      if (info->Reason != PROPSHEETUI_REASON_INIT) return 1;
      callback = info->pfnComPropSheet;
      HANDLE h = info->hComPropSheet;
      EXPECT_EQ(callback(h, CPSFUNC_ADD_HPROPSHEETPAGE, 0, 0), 0) << "no page";
      EXPECT_EQ(callback(h, CPSFUNC_ADD_PROPSHEETPAGEW, 0, 0), 0) << "no description";
      EXPECT_EQ(callback(h, CPSFUNC_SET_HSTARTPAGE, 0x1234, 0), 0) << "not a page of the sheet";
      EXPECT_EQ(callback(h, CPSFUNC_DELETE_HCOMPROPSHEET, 0x1234, 0), 0);
      EXPECT_EQ(callback(h, CPSFUNC_SET_RESULT, 0x1234, 1), -1) << "not a page of the sheet";
      EXPECT_EQ(callback(h, CPSFUNC_LOAD_CPSUI_ICON, 0, 0), 0) << "not served";
      // Still 0, as none of the refused calls above may have added a page.
      EXPECT_EQ(callback(h, CPSFUNC_GET_PAGECOUNT, 0, 0), 0);
      return -1;
    }
  };
  // Called directly and not through Run, because this function uses no script.
  EXPECT_EQ(run(nullptr, Grab::Function, 0, &result), CPSUI_CANCEL);
  ASSERT_NE(callback, nullptr);
  EXPECT_EQ(callback(stale, CPSFUNC_GET_PAGECOUNT, 0, 0), 0);
  EXPECT_EQ(callback(stale, CPSFUNC_SET_RESULT, 0, 1), -1);
  // Kept last, so that GetLastError below reports on this call.
  EXPECT_EQ(callback(nullptr, CPSFUNC_ADD_HPROPSHEETPAGE, 1, 0), 0);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_HANDLE);
}

}  // namespace

}  // namespace test_compstui
