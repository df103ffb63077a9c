// The exports of the maker's data managers (the print-server transport of a terminal server's
// printers), taken by name. Shared by the driver and the managers' stand-ins. Every export but
// ZMGetServerType returns a status, 0 for success; server types travel as 32-bit words of which
// only the low byte counts.
#pragma once
#include <windows.h>

// Server types.
constexpr BYTE DATAMGR_SERVER_PLAIN = 17;    // files and printer data
constexpr BYTE DATAMGR_SERVER_DEVMODE = 18;  // also a devmode
constexpr BYTE DATAMGR_SERVER_CLEAR = 19;    // clear what was saved, fetch nothing

// Buffer sizes the driver passes.
constexpr DWORD DATAMGR_NAME_CHARS = 260;    // the printer's name on the print server
constexpr DWORD DATAMGR_NAME_BYTES = 520;
constexpr DWORD DATAMGR_DATA_BYTES = 512;    // server data and connection buffer

typedef DWORD(WINAPI *ZMGetServerTypeProc)(LPCWSTR printer, DWORD nameBytes, DWORD dataBytes, LPWSTR serverName,
                                           BYTE *serverData);
typedef DWORD(WINAPI *ZMSaveInformationClearProc)(LPCWSTR printer, DWORD type);
typedef DWORD(WINAPI *ZMPrintConfigConnectProc)(DWORD type, HANDLE *connection, BYTE *connectionBuffer);
typedef DWORD(WINAPI *ZMPrintConfigConnectExProc)(DWORD type, HANDLE *connection, BYTE *connectionBuffer,
                                                  const BYTE *serverData, DWORD *out);
typedef DWORD(WINAPI *ZMPrintConfigDisConnectProc)(HANDLE connection, BYTE *connectionBuffer, DWORD type);
typedef DWORD(WINAPI *ZMClientOSTypeProc)(HANDLE connection, DWORD type, OSVERSIONINFOW *version);
typedef DWORD(WINAPI *ZMRegFileGetSizeProc)(HANDLE connection, DWORD type, LPCSTR serverPath, DWORD one,
                                            LPCSTR serverPrinter, DWORD *size);
typedef DWORD(WINAPI *ZMRegFileGetDataProc)(HANDLE connection, DWORD type, LPCSTR serverPath, LPCSTR localPath,
                                            DWORD zero1, DWORD zero2, DWORD size);
typedef DWORD(WINAPI *ZMGetPrinterDataSizeProc)(HANDLE connection, DWORD type, LPCSTR serverPrinter, LPCSTR key,
                                                LPCSTR value, DWORD *size);
typedef DWORD(WINAPI *ZMGetPrinterDataProc)(HANDLE connection, DWORD type, LPCSTR serverPrinter, LPCSTR key,
                                            LPCSTR value, DWORD size, BYTE *buffer);
typedef DWORD(WINAPI *ZMDevmodeSizeProc)(HANDLE connection, DWORD type, LPCSTR serverPrinter, DWORD *size);
typedef DWORD(WINAPI *ZMDevmodeProc)(HANDLE connection, DWORD type, LPCSTR serverPrinter, DWORD size, BYTE *buffer);
typedef DWORD(WINAPI *ZMSetDevmodeProc)(DWORD type, LPCWSTR printer, LPCWSTR uiLibrary, LPCWSTR exportName,
                                        DWORD zero1, DWORD zero2);
// Taken but never called.
typedef DWORD(WINAPI *ZMUnusedProc)(void);
