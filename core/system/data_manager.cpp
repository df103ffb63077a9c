// Questions to the remote-configuration data manager that the driver core asks.
#include "core/system/data_manager.h"

#include "ui64/devicecomm/data_manager.h"

BOOL DataMgrServerTypeIs17(HANDLE printer, LPCWSTR printerName) {
  BYTE type = 0;
  return DataMgrGetServerType(printer, printerName, &type) && type == DATAMGR_SERVER_PLAIN;
}
