// An authentication UI plug-in for tests. Machine setting "tbui.answers" holds the words it acts
// on: "nointerface" fails TBUIGetInterface, "notable" answers it without a table, "nohandle"
// creates no handle, "failrun" fails the run. Each call is appended to "tbui.log" as "get",
// "create", "run", "destroy", "dispose"; the run stores the 40 bytes of its block in hex in
// "tbui.block" and the printer name the block points at in "tbui.printer", and answers with the
// page TBUI_TEST_PAGE.
#include <windows.h>

#include <cstdio>
#include <string>

#include "companions/tbui_test/tbui_test.h"
#include "ui64/devicecomm/plugin_ui.h"
#include "companions/test_plugin_state.h"
#include "zeptsim/machine.h"

namespace {

bool Has(const std::string &word) { return testplugin::Has("tbui", word); }
void Log(const char *call) { testplugin::Log("tbui", call); }

int gHandle;

void WINAPI Create(void **handle) {
  Log("create");
  *handle = Has("nohandle") ? nullptr : &gHandle;
}

void WINAPI Destroy(void *) { Log("destroy"); }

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
  *page = (HANDLE)TBUI_TEST_PAGE;
  return 0;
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
