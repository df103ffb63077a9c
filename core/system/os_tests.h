// Operating-system version tests, the terminal-server test and the explorer-process test.
// The facts that cannot change while a process runs (Windows 2000 or later, terminal server)
// are decided once per process, safely when threads arrive together.
#pragma once
#include <windows.h>

// GetVersionExW with the basic version record (its size field is set here); its result.
BOOL OsGetVersion(OSVERSIONINFOW *version);
// Major version 5 or more; decided on the first call and kept (a failing query counts as no).
BOOL OsIsWin2000OrLater(void);
// Major version above 5.
BOOL OsIsVistaOrLater(void);
// The platform id is VER_PLATFORM_WIN32_WINDOWS.
BOOL OsIsWin9x(void);
// Version 5.0 with service-pack major below 4, and with service-pack major 4.
BOOL OsIsWin2000BeforeSp4(void);
BOOL OsIsWin2000Sp4(void);
// False for major 4 and below, 5.0 and 5.1; for 5.2 true unless the product type is
// workstation; true for 6.0 and later.
BOOL OsIsServer52OrNT6(void);
// TRUE when the machine is a terminal server. Before Server 2003 (or without a printer) the
// version test of the terminal-services suite answers; otherwise the maker's helper library in
// the printer's driver directory, which is loaded, asked and freed again; a missing library or
// export answers FALSE.
BOOL OsIsTerminalServer(HANDLE printer);
// OsIsTerminalServer decided on the first call in the process and kept.
BOOL OsIsTerminalServerCached(HANDLE printer);
// TRUE when the process's executable is the Windows directory + "\explorer.exe" (any case).
BOOL OsIsExplorerProcess(void);

// Forgets the facts decided once per process, and the users' profile answers. For tests only: not safe while other threads
// use them.
void OsResetCachedFacts(void);
