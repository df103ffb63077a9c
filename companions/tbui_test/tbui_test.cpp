// An authentication UI plug-in for tests. Machine setting "tbui.answers" holds the words it acts
// on: "nointerface" fails TBUIGetInterface, "notable" answers it without a table, "nohandle"
// creates no handle, "failrun" fails the run. Each call is appended to "tbui.log" as "get",
// "create", "run", "destroy", "dispose"; the run stores the 40 bytes of its block in hex in
// "tbui.block" and the printer name the block points at in "tbui.printer", and answers with the
// page TBUI_TEST_PAGE; with the word "page" it answers with a real page instead: "Sign-in", a text
// and a check box, logging "shown" when the sheet creates the page's window and "released" when
// the sheet lets the page go.
#include <windows.h>

#include <prsht.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "companions/tbui_test/tbui_test.h"
#include "ui64/devicecomm/plugin_ui.h"
#include "companions/test_plugin_state.h"
#include "zeptsim/machine.h"
#include "zeptsim/resource_bundle.h"

namespace {

bool Has(const std::string &word) { return testplugin::Has("tbui", word); }
void Log(const char *call) { testplugin::Log("tbui", call); }

int gHandle;

void WINAPI Create(void **handle) {
  Log("create");
  *handle = Has("nohandle") ? nullptr : &gHandle;
}

void WINAPI Destroy(void *) { Log("destroy"); }

constexpr WORD kTextId = 7, kCheckId = 8;

void PutName(uint16_t (&to)[ZRB_DIALOG_NAME_UNITS], const char *name) {
  for (size_t i = 0; name[i] && i + 1 < ZRB_DIALOG_NAME_UNITS; i++) to[i] = (uint16_t)name[i];
}

// The page's dialog in the machine's template layout: a text and a check box.
const std::vector<uint8_t> &PageTemplate() {
  static std::vector<uint8_t> bytes;
  if (!bytes.empty()) return bytes;
  ZRB_DIALOG head = {};
  head.version = ZRB_DIALOG_VERSION;
  head.rowSize = ZRB_DIALOG_ROW_SIZE;
  head.count = 2;
  head.style = WS_CHILD | DS_CONTROL;
  head.cx = 220;
  head.cy = 120;
  ZRB_DIALOG_ITEM items[2] = {};
  items[0] = {kTextId, 0, WS_CHILD | WS_VISIBLE, 0, 8, 8, 200, 10, 0, {}};
  PutName(items[0].className, "Static");
  items[1] = {kCheckId, 0, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 8, 24, 200, 10, 0, {}};
  PutName(items[1].className, "Button");
  bytes.resize(sizeof head + sizeof items);
  memcpy(bytes.data(), &head, sizeof head);
  memcpy(bytes.data() + sizeof head, items, sizeof items);
  return bytes;
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  Log("shown");
  SetDlgItemTextW(page, kTextId, (LPCWSTR)u"Sign in with your fingerprint before printing");
  SetDlgItemTextW(page, kCheckId, (LPCWSTR)u"&Ask at every job");
  return TRUE;
}

UINT CALLBACK PageCallback(HWND, UINT message, PROPSHEETPAGEW *) {
  if (message == PSPCB_RELEASE) Log("released");
  return 1;
}

HANDLE RealPage() {
  PROPSHEETPAGEW psp = {};
  psp.dwSize = sizeof psp;
  psp.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE | PSP_USECALLBACK;
  psp.pResource = (LPCDLGTEMPLATEW)PageTemplate().data();
  psp.pszTitle = (LPCWSTR)u"Sign-in";
  psp.pfnDlgProc = PageProc;
  psp.pfnCallback = PageCallback;
  return (HANDLE)CreatePropertySheetPageW(&psp);
}

DWORD WINAPI Run(const TbuiRunBlock *block, HANDLE *page, void *) {
  Log("run");
  std::string hex;
  const BYTE *bytes = reinterpret_cast<const BYTE *>(block);
  for (size_t i = 0; i < sizeof *block; i++) {
    char two[3];
    snprintf(two, sizeof two, "%02x", bytes[i]);
    hex += two;
  }
  ZeptMachineSetSetting("tbui.block", hex.c_str());
  std::string name;
  for (LPCWSTR p = (LPCWSTR)(ULONG_PTR)block->printerName; p && *p && name.size() < 200; p++) name += (char)*p;
  ZeptMachineSetSetting("tbui.printer", name.c_str());
  if (Has("failrun")) return 1;
  *page = Has("page") ? RealPage() : (HANDLE)TBUI_TEST_PAGE;
  return *page ? 0 : 1;
}

TbuiOps gOps = {nullptr, Create, Destroy, Run};

}  // namespace

extern "C" __attribute__((visibility("default"))) DWORD WINAPI TBUIGetInterface(DWORD version, TbuiOps **ops) {
  Log("get");
  if (version != PLUGIN_INTERFACE_VERSION || !ops || Has("nointerface")) return 1;
  *ops = Has("notable") ? nullptr : &gOps;
  return 0;
}

extern "C" __attribute__((visibility("default"))) void WINAPI TBUIDisposeInterface(TbuiOps *) { Log("dispose"); }
