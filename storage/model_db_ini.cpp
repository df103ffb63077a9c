// The model data base "zordb.ini" and the expand programs of the factory ini.
#include "storage/model_db_ini.h"

#include <wchar16.h>

#include "core/catalogue/tables.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/system/ini.h"
#include "core/system/paths.h"

namespace {

constexpr WCHAR kKeyModels[] = W("Models");
constexpr WCHAR kKeyModelsN[] = W("Models%d");
constexpr WCHAR kKeyResDll[] = W("ResDll");
constexpr WCHAR kKeyLoadDll[] = W("LoadDll");
constexpr WCHAR kKeyVersion[] = W("Version");
constexpr WCHAR kKeyOwnLoadDll[] = W("LoadDll32");
constexpr WCHAR kKeyOwnVersion[] = W("Version32");
// SW_HIDE of ShowWindow.
constexpr WORD kShowHidden = 0;
// Programs of one kind that are read at most: a count that is negative or absurd in the ini
// (read as a huge unsigned number) must not keep the initialisation reading keys for hours.
constexpr UINT kExpandProgramsMax = 256;

// One kind of expand program: its count key, its name key and whether it runs in the system
// directory (else the driver directory).
struct ExpandKind {
  LPCWSTR countKey;
  LPCWSTR nameKey;
  bool inSystemDir;
};
constexpr ExpandKind kExpandKinds[] = {
    {W("SystemDirfiles"), W("SystemDir%d"), true},
    {W("DriverDirfiles"), W("DriverDir%d"), false},
};

LPCWSTR ResourceLibrary(const DriverContext *context) {
  LPCWSTR name = context->descriptor ? context->descriptor->slots[DESC_RESOURCE_LIBRARY].text : nullptr;
  return name ? name : W("");
}

// The model's entries: own (install ini and slot 55, plus the factory ini's "ResDll" in the
// list form) and registered (the data base).
struct ModelEntries {
  WCHAR loadDll[MODEL_DB_VALUE_CHARS];
  WCHAR resDll[MODEL_DB_VALUE_CHARS];
  WCHAR version[MODEL_DB_VALUE_CHARS];
};

void ReadOwn(DriverContext *context, LPCWSTR model, bool listed, ModelEntries *own) {
  LPCWSTR installIni = PathGetInstallIni(context);
  IniGetString(model, kKeyOwnLoadDll, W(""), own->loadDll, MODEL_DB_VALUE_CHARS, installIni);
  IniGetString(model, kKeyOwnVersion, W(""), own->version, MODEL_DB_VALUE_CHARS, installIni);
  if (listed) {
    IniGetString(model, kKeyResDll, W(""), own->resDll, MODEL_DB_VALUE_CHARS, PathGetFactorySettingsFile(context));
  } else {
    WcsCpyN(own->resDll, MODEL_DB_VALUE_CHARS, ResourceLibrary(context));
  }
}

void ReadRegistered(LPCWSTR model, LPCWSTR dbPath, ModelEntries *db) {
  IniGetString(model, kKeyLoadDll, W(""), db->loadDll, MODEL_DB_VALUE_CHARS, dbPath);
  IniGetString(model, kKeyResDll, W(""), db->resDll, MODEL_DB_VALUE_CHARS, dbPath);
  IniGetString(model, kKeyVersion, W(""), db->version, MODEL_DB_VALUE_CHARS, dbPath);
}

BOOL DbPath(LPWSTR buffer) {
  PathMakeSystemDirFile(buffer, MAX_PATH, MODEL_DB_FILE);
  return buffer[0] != 0;
}

// Writes the non-empty own entries into the model's section of the data base.
void WriteEntries(LPCWSTR model, const ModelEntries &own, LPCWSTR dbPath) {
  if (own.loadDll[0]) IniSetString(model, kKeyLoadDll, own.loadDll, dbPath);
  if (own.resDll[0]) IniSetString(model, kKeyResDll, own.resDll, dbPath);
  if (own.version[0]) IniSetString(model, kKeyVersion, own.version, dbPath);
}

bool Differs(const ModelEntries &own, const ModelEntries &db) {
  return WcsICmp(own.loadDll, db.loadDll) != 0 || WcsICmp(own.resDll, db.resDll) != 0 ||
         WcsICmp(own.version, db.version) != 0;
}

// Model n (from 1) of the factory ini's list, blanks skipped; FALSE at the end of the list.
BOOL ListedModel(DriverContext *context, LONG n, LPWSTR name) {
  WCHAR key[32];
  wsprintfW(key, kKeyModelsN, n);
  WCHAR raw[MODEL_NAME_CHARS] = {};
  IniGetString(PrnGetDriverName(context), key, W(""), raw, MODEL_NAME_CHARS, PathGetFactorySettingsFile(context));
  const WCHAR *p = raw;
  while (*p == W(' ') || *p == W('\t')) p++;
  WcsCpyN(name, MODEL_NAME_CHARS, p);
  return name[0] != 0;
}

// Walks the list; `update` writes only from the first model whose entries differ on. 0 when
// there is no list.
DWORD WalkListed(DriverContext *context, bool update) {
  WCHAR model[MODEL_NAME_CHARS];
  if (!ListedModel(context, 1, model)) return 0;
  WCHAR dbPath[MAX_PATH];
  if (!DbPath(dbPath) || !ResourceLibrary(context)[0]) return 1;
  bool writing = !update;
  for (LONG n = 1; ListedModel(context, n, model); n++) {
    ModelEntries own = {}, db = {};
    ReadOwn(context, model, true, &own);
    if (!writing) {
      ReadRegistered(model, dbPath, &db);
      writing = Differs(own, db);
    }
    if (writing) WriteEntries(model, own, dbPath);
  }
  return 1;
}

DWORD RegisterSingle(DriverContext *context, bool update) {
  WCHAR model[MODEL_NAME_CHARS];
  if (!ModelGetName(context, model)) return 0;
  if (!ResourceLibrary(context)[0]) return 1;
  WCHAR dbPath[MAX_PATH];
  if (!DbPath(dbPath)) return 0;
  ModelEntries own = {};
  ReadOwn(context, model, false, &own);
  if (update) {
    ModelEntries db = {};
    ReadRegistered(model, dbPath, &db);
    if (!Differs(own, db)) return 1;
  }
  WriteEntries(model, own, dbPath);
  return 1;
}

// Starts one program of the driver directory in `workDir` and waits for its end. TRUE when
// it was started.
BOOL RunProgram(LPCWSTR driverDir, LPCWSTR name, LPCWSTR workDir) {
  WCHAR program[MAX_PATH];
  if (!WcsCpyN(program, MAX_PATH, driverDir) || !WcsCatN(program, MAX_PATH, name)) return FALSE;
  WCHAR commandLine[1] = {0};
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = kShowHidden;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessW(program, commandLine, nullptr, nullptr, FALSE, 0, nullptr, workDir, &startup, &process))
    return FALSE;
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return TRUE;
}

}  // namespace

BOOL ModelGetName(DriverContext *context, LPWSTR name) {
  if (!name) return FALSE;
  name[0] = 0;
  if (!context) return FALSE;
  WCHAR raw[MODEL_NAME_CHARS] = {};
  IniGetString(PrnGetDriverName(context), kKeyModels, W(""), raw, MODEL_NAME_CHARS,
               PathGetFactorySettingsFile(context));
  const WCHAR *p = raw;
  while (*p == W(' ') || *p == W('\t')) p++;
  WcsCpyN(name, MODEL_NAME_CHARS, p);
  return name[0] != 0;
}

DWORD ModelDbRegisterListed(DriverContext *context) { return context ? WalkListed(context, false) : 0; }
DWORD ModelDbUpdateListed(DriverContext *context) { return context ? WalkListed(context, true) : 0; }

DWORD ModelDbRegister(DriverContext *context) {
  if (!context) return 0;
  if (ModelDbRegisterListed(context)) return 1;
  return RegisterSingle(context, false);
}

DWORD ModelDbUpdate(DriverContext *context) {
  if (!context) return 0;
  if (ModelDbUpdateListed(context)) return 1;
  return RegisterSingle(context, true);
}

DWORD ModelDbGetOwnEntries(LPWSTR loadDll, DWORD loadDllSize, LPWSTR version, DWORD versionSize,
                           DriverContext *context) {
  WCHAR model[MODEL_NAME_CHARS];
  if (!ModelGetName(context, model)) return 0;
  LPCWSTR installIni = PathGetInstallIni(context);
  IniGetString(model, kKeyOwnLoadDll, W(""), loadDll, loadDllSize, installIni);
  IniGetString(model, kKeyOwnVersion, W(""), version, versionSize, installIni);
  return 1;
}

DWORD ModelDbGetSystemEntries(LPWSTR loadDll, DWORD loadDllSize, LPWSTR resDll, DWORD resDllSize, LPWSTR version,
                              DWORD versionSize, LPCWSTR iniPath, DriverContext *context) {
  WCHAR model[MODEL_NAME_CHARS];
  if (!ModelGetName(context, model)) return 0;
  IniGetString(model, kKeyLoadDll, W(""), loadDll, loadDllSize, iniPath);
  IniGetString(model, kKeyResDll, W(""), resDll, resDllSize, iniPath);
  IniGetString(model, kKeyVersion, W(""), version, versionSize, iniPath);
  return 1;
}

BOOL ExpandProgramNameIsPlain(LPCWSTR name) {
  if (!name || !name[0]) return FALSE;
  for (const WCHAR *p = name; *p; p++)
    if (*p == W('\\') || *p == W('/') || *p == W(':')) return FALSE;
  return WcsCmp(name, W(".")) != 0 && WcsCmp(name, W("..")) != 0;
}

DWORD InstallRunExpandPrograms(DriverContext *context) {
  if (!context) return 0;
  LPCWSTR factoryIni = PathGetFactorySettingsFile(context);
  if (!factoryIni || !factoryIni[0]) return 0;
  UINT counts[2];
  for (int k = 0; k < 2; k++) {
    counts[k] = IniGetInt(EXPAND_SECTION, kExpandKinds[k].countKey, 0, factoryIni);
    if (counts[k] > kExpandProgramsMax) counts[k] = kExpandProgramsMax;
  }
  if (!counts[0] && !counts[1]) return 0;
  // The folders are copied now: the context's path buffers are rewritten by later calls.
  WCHAR driverDir[MAX_PATH], systemDir[MAX_PATH], factory[MAX_PATH];
  WcsCpyN(factory, MAX_PATH, factoryIni);
  if (!WcsCpyN(driverDir, MAX_PATH, PathGetDriverDir(context)) || !driverDir[0]) return 0;
  PathGetSystemDir(systemDir, MAX_PATH, context);
  DWORD ran = 0;
  for (int k = 0; k < 2; k++) {
    const ExpandKind &kind = kExpandKinds[k];
    for (UINT i = 1; i <= counts[k]; i++) {
      WCHAR key[32], name[MODEL_DB_VALUE_CHARS] = {};
      wsprintfW(key, kind.nameKey, (int)i);
      IniGetString(EXPAND_SECTION, key, W(""), name, MODEL_DB_VALUE_CHARS, factory);
      // Only the driver's own files run: a name that points elsewhere is refused.
      if (!ExpandProgramNameIsPlain(name)) continue;
      if (RunProgram(driverDir, name, kind.inSystemDir ? systemDir : driverDir)) ran++;
    }
  }
  return ran;
}
