// A stand-in for the common UI's callback in sheet-function tests: it records what it is asked
// and keeps the pages handed over, which the test destroys at its end as the common UI's sheet
// does.
#pragma once
#include <vector>

#include <compstui.h>
#include <prsht.h>
#include <windows.h>

namespace sheettest {

struct CallbackCall {
  HANDLE sheet;
  UINT function;
  LPARAM first, second;
};

inline std::vector<CallbackCall> gCalls;
inline std::vector<HPROPSHEETPAGE> gPages;

inline LONG_PTR CALLBACK RecordCall(HANDLE sheet, UINT function, LPARAM first, LPARAM second) {
  if (function == CPSFUNC_ADD_HPROPSHEETPAGE) {
    gPages.push_back((HPROPSHEETPAGE)first);
    return (LONG_PTR)gPages.size();
  }
  gCalls.push_back({sheet, function, first, second});
  return 1;
}

// A sheet record for a run of the sheet function with `header` as its init parameter.
inline void FillSheetInfo(PROPSHEETUI_INFO &info, void *header) {
  info.cbSize = sizeof info;
  info.Version = PROPSHEETUI_INFO_VERSION;
  info.hComPropSheet = (HANDLE)0x5150;
  info.pfnComPropSheet = RecordCall;
  info.lParamInit = (LPARAM)header;
}

// Destroys the pages handed over and forgets the calls.
inline void ReleaseRecorded() {
  for (HPROPSHEETPAGE page : gPages) DestroyPropertySheetPage(page);
  gPages.clear();
  gCalls.clear();
}

}  // namespace sheettest
