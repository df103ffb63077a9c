// A UI-control plug-in for tests. Machine setting "uictrl.answers" holds the words it acts on:
// "copy" and "watermark" answer 1 for that question, "noopen" fails the open, "zero" opens
// without a connection, "fail" fails every query. Each call is appended to "uictrl.log" as
// "open", "query1", "query2", "close", "dispose".
#include <windows.h>

#include <string>

#include "ui64/devicecomm/plugin_ui.h"
#include "companions/test_plugin_state.h"
#include "zeptsim/machine.h"

namespace {

bool Has(const std::string &word) { return testplugin::Has("uictrl", word); }
void Log(const char *call) { testplugin::Log("uictrl", call); }

BOOL WINAPI Open(HANDLE, ULONG_PTR *connection) {
  Log("open");
  if (Has("noopen")) return FALSE;
  *connection = Has("zero") ? 0 : 0x5A;
  return TRUE;
}

void WINAPI Close(ULONG_PTR) { Log("close"); }

BOOL WINAPI Query(ULONG_PTR, DWORD what, DWORD *answer) {
  Log(what == 1 ? "query1" : "query2");
  if (Has("fail")) return FALSE;
  *answer = (what == 1 && Has("copy")) || (what == 2 && Has("watermark")) ? 1 : 0;
  return TRUE;
}

UiCtrlOps gOps = {nullptr, nullptr, Open, Close, Query};

}  // namespace

extern "C" __attribute__((visibility("default"))) BOOL WINAPI UICTRLGetInterface(DWORD version, UiCtrlOps **ops) {
  if (version != PLUGIN_INTERFACE_VERSION || !ops) return FALSE;
  *ops = &gOps;
  return TRUE;
}

extern "C" __attribute__((visibility("default"))) void WINAPI UICTRLDisposeInterface(UiCtrlOps *) { Log("dispose"); }
