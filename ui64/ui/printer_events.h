// The spooler's calls outside any user interface: devmode conversion (with the driver's default
// devmode), the driver upgrade and the printer events. They are also the moments at which a
// printer is prepared for first use: which preparation step runs, with which type, under which
// printer access and identity, and what the caller gets back.
#pragma once
#include <windows.h>
#include <winspool.h>

// Printer access rights of the preparation steps.
constexpr DWORD PRN_ACCESS_READ = 0x20008;        // PRINTER_READ
constexpr DWORD PRN_ACCESS_ALL = 0xF000C;         // PRINTER_ALL_ACCESS
constexpr DWORD PRN_ACCESS_SERVER_ALL = 0xF0003;  // SERVER_ALL_ACCESS
constexpr DWORD PRN_ACCESS_USE = 0x8;             // PRINTER_ACCESS_USE

// Context creation flags of the preparation: kind 0, no named mutex, counted as administrator,
// and (the first) a cache hit with any printer handle.
constexpr DWORD PRN_EVENT_CTX_FLAGS_ANY_HANDLE = 0x1B00;
constexpr DWORD PRN_EVENT_CTX_FLAGS = 0x300;
// The merge after a first-use initialisation or a conversion, without a devmode.
constexpr DWORD PRN_EVENT_MERGE_FLAGS = 0x4000008;

// The installation steps the events run, in a table a test may replace to see which run, with
// which arguments and under which identity.
typedef struct PrnInstallSteps {
  BOOL (*initPrinter)(HANDLE printer, BYTE *output, DWORD outputSize, DWORD type);
  BOOL (*writeStamps)(HANDLE printer, DWORD type, DWORD mode);
  BOOL (*isBatchDone)(HANDLE printer);
  BOOL (*iniHasPending)(LPCWSTR printerName);
  BOOL (*iniHasPendingOf)(HANDLE printer);
  BOOL (*factoryHasPending)(LPCWSTR printerName, HANDLE printer);
  DWORD (*copyListFiles)(HANDLE printer);
  DWORD (*upgradeUserSettings)(HANDLE printer, DWORD state);
  DWORD (*copyBatchSettings)(HANDLE printer, const PRINTER_INFO_2W *info);  // 0 on success
  BOOL (*setBatchDone)(LPCWSTR ini, LPCWSTR section, DWORD value);
} PrnInstallSteps;
// The library's own steps.
extern const PrnInstallSteps kPrnInstallSteps;
// Sets the steps (null: the library's own again); returns the table in use before.
const PrnInstallSteps *PrnSetInstallSteps(const PrnInstallSteps *steps);

// InstallInProgress: set while this thread runs a per-printer initialisation, so that every
// context it creates meanwhile gets usage bit 0x40000 (the machine-wide data directories). Kept
// per thread: contexts of other threads are not affected. The scope sets it and puts the value
// it found back on every way out (Clear does so early).
BOOL InstallInProgress(void);
class InstallInProgressScope {
 public:
  InstallInProgressScope();
  ~InstallInProgressScope();
  void Clear();
  InstallInProgressScope(const InstallInProgressScope &) = delete;
  InstallInProgressScope &operator=(const InstallInProgressScope &) = delete;

 private:
  DWORD previous_;
};

// The printer is a client connection (its level-2 information names a server); 0 for a null
// name or a printer that does not open with PRINTER_READ.
INT PrnIsClientConnectionByName(LPCWSTR printerName);

// DrvConvertDevMode's worker. `size` holds the output's size and receives the size needed.
// CDM_CONVERT converts into the output's layout and, on the first call after an installation or
// an upgrade, prepares the printer; CDM_DRIVER_DEFAULT writes the driver's default devmode (the
// printer's first use initialises it) only into an output of at least 1236 bytes, else it stores
// the size needed with ERROR_INSUFFICIENT_BUFFER. FALSE on failure.
BOOL PrnConvertDevMode(LPCWSTR printerName, const DEVMODEW *input, DEVMODEW *output, LONG *size, DWORD mode);
// DrvUpgradePrinter's worker: level 1 with a DRIVER_UPGRADE_INFO_1W only; ERROR_INVALID_PARAMETER
// for any other level, a missing record or a printer that does not open with full access.
BOOL PrnUpgradePrinter(DWORD level, const BYTE *info);
// DrvPrinterEvent's worker. Add-connection and initialise report their failures; every other
// event answers TRUE.
BOOL PrnPrinterEvent(LPCWSTR printerName, INT event);
