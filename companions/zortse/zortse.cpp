// The maker's terminal-server helper library: one export telling whether the machine is a
// terminal server, answered from the machine's "terminal_server" setting.
#include <windows.h>
#include "zeptsim/machine.h"

// 1 when the machine is a terminal server, else 0. Takes no arguments.
extern "C" __attribute__((visibility("default"))) int WINAPI _IsTSE_WMICOM_ZEPT_Printer_Driver(void) {
  char value[16];
  ZeptMachineGetSetting("terminal_server", "0", value, sizeof value);
  return value[0] == '1' && value[1] == 0 ? 1 : 0;
}
