// Questions to the remote-configuration data manager, answered as when it is not installed.
#include "core/system/data_manager.h"

BOOL DataMgrServerTypeIs17(HANDLE /*printer*/, LPCWSTR /*printerName*/) { return FALSE; }
