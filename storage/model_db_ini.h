// The model data base "zordb.ini" of the system directory, where the driver registers its
// models (library, resource library, version) and keeps those entries current, and the
// programs the factory ini lists under [Expand File], run at every per-printer initialisation.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR MODEL_DB_FILE[] = W("zordb.ini");
static constexpr WCHAR EXPAND_SECTION[] = W("Expand File");
// Characters of a model name (with the terminator).
constexpr DWORD MODEL_NAME_CHARS = 33;
// Characters of a value read from the ini files (with the terminator).
constexpr DWORD MODEL_DB_VALUE_CHARS = 260;

// The "Models" value of the driver-name section of the factory ini, leading blanks skipped,
// into `name` (MODEL_NAME_CHARS characters); FALSE (an empty name) when there is none.
BOOL ModelGetName(DriverContext *context, LPWSTR name);

// Registers the driver's models in the data base: the list form ("Models1", "Models2", ...)
// when the factory ini has one, else the single model of "Models". 1 on success, 0 when no
// model name is found.
DWORD ModelDbRegister(DriverContext *context);
// The same, but writes only when the registered entries differ from the driver's own.
DWORD ModelDbUpdate(DriverContext *context);
// The list-form workers: 0 when the factory ini has no "Models1", else 1.
DWORD ModelDbRegisterListed(DriverContext *context);
DWORD ModelDbUpdateListed(DriverContext *context);
// "LoadDll32" and "Version32" of the model's section of the install ini; 0 without a model.
DWORD ModelDbGetOwnEntries(LPWSTR loadDll, DWORD loadDllSize, LPWSTR version, DWORD versionSize,
                           DriverContext *context);
// "LoadDll", "ResDll" and "Version" of the model's section of the data-base ini `iniPath`;
// 0 without a model.
DWORD ModelDbGetSystemEntries(LPWSTR loadDll, DWORD loadDllSize, LPWSTR resDll, DWORD resDllSize, LPWSTR version,
                              DWORD versionSize, LPCWSTR iniPath, DriverContext *context);

// Runs the programs of the factory ini's [Expand File]: "SystemDir1".."SystemDir<SystemDirfiles>"
// with the system directory as working folder, then "DriverDir1".."DriverDir<DriverDirfiles>"
// with the driver directory, one after the other, each waited for. A program is a plain file
// name of the driver directory, started by its full path with an empty command line and a
// hidden window; a name with a folder, a drive or a parent reference is not started. At most
// 256 programs of each kind are read. Returns the number of programs that ran.
DWORD InstallRunExpandPrograms(DriverContext *context);
// TRUE when `name` is a plain file name: not empty, no '\', '/' or ':', not "." or "..".
BOOL ExpandProgramNameIsPlain(LPCWSTR name);
