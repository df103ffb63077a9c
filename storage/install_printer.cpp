// Printer initialisation on the machine, the installation check, name changes, the factory
// settings copy, install stamps and the printer part of the last-settings text.
#include "storage/install_printer.h"

#include <cstring>

#include <wchar16.h>

#include "core/catalogue/item_lookup.h"
#include "core/catalogue/item_types.h"
#include "core/catalogue/tables.h"
#include "core/context/build_options.h"
#include "core/context/context.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/context/switches.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/environment.h"
#include "core/items/feature_dispatch.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/job_info_items.h"
#include "core/items/notify_records.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/data_manager.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "core/system/printer_info.h"
#include "core/system/sync.h"
#include "storage/admin_lock_store.h"
#include "storage/data_dirs.h"
#include "storage/factory_import.h"
#include "storage/font_lists.h"
#include "storage/install_apply.h"
#include "storage/install_seams.h"
#include "storage/locale_defaults.h"
#include "storage/model_db_ini.h"
#include "storage/preset_conditions.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"
#include "storage/settings_file.h"
#include "storage/user_install.h"
#include "storage/user_lists_upgrade.h"

namespace {

constexpr WORD kItemCustomFunc1 = 1463;   // wdmCustomFunc1
constexpr WORD kItemHidden2Func7 = 454;   // zdmHidden2Func7
constexpr WORD kItemLockDstResolutionBoth = 10434;
constexpr WORD kPrinterItemsFirst = 10001;
constexpr WORD kPrinterItemsLast = 10434;
// This range contains kItemCustomFunc1 (1463). SetFilePrinterItemsIo transfers it as a second pass
// after 10001-10434.
constexpr WORD kCustomItemsFirst = 1453;
constexpr WORD kCustomItemsLast = 1543;
// Two runs of eight consecutive ids (10418 to 10425, 10426 to 10433), each loaded from one packed
// value. The next id, 10434, is the dual-resolution lock, which LoadClientLocks loads by itself.
constexpr WORD kLockBits0First = 10418, kLockBits0Last = 10425;
constexpr WORD kLockBits1First = 10426, kLockBits1Last = 10433;

// Job-information categories: owner name, job password, user id, document name, stored
// password (cleared and sent on a new connection); every category (cleared locally).
constexpr DWORD kJobInfoConnectionMask = 158;
constexpr DWORD kJobInfoSendMask = 0x700;
// 14495 is 0x389F: the five bits of the connection mask (0x9E), bit 0, and 0x3800. It has no bit
// in common with the send mask 0x700.
constexpr DWORD kJobInfoAllMask = 14495;
constexpr DWORD kFeatureLevelLocks = 2;
constexpr DWORD kFeatureLevelCapability = 3;
constexpr DWORD kBuildOptionCapability = 8;

constexpr WCHAR kPrinterInfoSection[] = W("PrinterInformation");
constexpr WCHAR kPrinterInfoKey[] = W("ZORVAINFO");
constexpr WCHAR kClientDirValue[] = W("_ZEPTDirectoryClient");
constexpr WCHAR kMachineDirValue[] = W("_ZEPTDirectory");
constexpr WCHAR kClientMarker[] = W("\\Client");

// Never returns null, so callers can compare or store the result directly. Without a context, or
// with one that has no descriptor, the text comes from the context template. An absent text yields
// an empty string. The text is not the caller's to free.
LPCWSTR VersionText(const DriverContext *context) {
  const DriverDescriptor *descriptor = context ? context->descriptor : nullptr;
  if (!descriptor) {
    const ContextTemplate *t = CtxGetTemplate();
    descriptor = t ? t->descriptor : nullptr;
  }
  LPCWSTR text = descriptor ? descriptor->slots[DESC_MODEL_FILE_VERSION].text : nullptr;
  return text ? text : W("");
}

// Unlike VersionText there is no fallback to the template: without a descriptor the version is 0.
DWORD SettingsVersion(const DriverContext *context) {
  return context && context->descriptor ? (DWORD)context->descriptor->slots[DESC_SETTINGS_FILE_VERSION].value : 0;
}

// A section name as the ini routines pass it: brackets become commas.
void SectionOf(LPCWSTR name, LPWSTR out) {
  // `out` must hold INI_SECTION_CHARS characters. A null name gives an empty section name, which
  // callers that must not touch an unnamed section have to test for.
  WcsCpyN(out, INI_SECTION_CHARS, name ? name : W(""));
  IniSanitizeName(out);
}

// Copies section `from` of the ini file `path` into section `to`. A section longer than the
// copy bound is refused, not cut. TRUE when a section was copied.
BOOL CopyIniSectionBounded(LPCWSTR path, LPCWSTR from, LPCWSTR to) {
  WCHAR source[INI_SECTION_CHARS], target[INI_SECTION_CHARS];
  SectionOf(from, source);
  SectionOf(to, target);
  if (!source[0] || !target[0]) return FALSE;
  LPWSTR buffer = (LPWSTR)MemAllocZeroed(SECTION_COPY_CHARS * sizeof(WCHAR));
  if (!buffer) return FALSE;
  // GetPrivateProfileSectionW returns the buffer size minus 2 when the section did not fit, which
  // is why the test below refuses that count. A section of exactly that length is refused too, as
  // it cannot be told from a cut one.
  const DWORD n = GetPrivateProfileSectionW(source, buffer, SECTION_COPY_CHARS, path);
  BOOL copied = FALSE;
  // The buffer is already in the form the write call takes: key lines each ended by a null, with a
  // second null at the end. The write replaces everything in the target section, so an empty
  // source (n is 0) is left out rather than wiping the target.
  if (n > 0 && n < SECTION_COPY_CHARS - 2) copied = WritePrivateProfileSectionW(target, buffer, path);
  MemFree(buffer);
  return copied;
}

// The context's printer name, copied out of the work area (later calls rewrite it).
void PrinterNameOf(DriverContext *context, LPWSTR out) {
  // `out` must hold MAX_PATH characters. It becomes empty when the context has no printer name.
  LPCWSTR name = PrnGetPrinterName(context);
  WcsCpyN(out, MAX_PATH, name ? name : W(""));
}

// Loads the client connection's packed lock bits and the dual-resolution lock from printer
// data, applies the locks and tells the handlers.
void LoadClientLocks(HANDLE printer, DriverContext *context) {
  struct Run {
    WORD first, last;
    LPCWSTR name;
  };
  static constexpr Run kRuns[] = {
      {kLockBits0First, kLockBits0Last, PACKED_LOCK_BITS_0},
      {kLockBits1First, kLockBits1Last, PACKED_LOCK_BITS_1},
  };
  // Both packed values and the single lock below are loaded before AdminLockApplyData, and the
  // handlers are notified last, so they see the locks as applied. Reversing the order would apply
  // or announce the values held before the load.
  for (const Run &run : kRuns)
    LockInfoLoadPacked(printer, context, ItemFindById(context, run.first), DEV_SETTINGS_AREA_PRINTER_ITEMS,
                       ITEM_KIND_U8, run.name, run.first, run.last);
  if (ItemRow *row = ItemFindById(context, kItemLockDstResolutionBoth))
    DevSettingsLoadItemFromPrinter(printer, context, row, 0, nullptr);
  AdminLockApplyData(printer, context);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_60, nullptr);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_STATE_59, nullptr);
}

// Step 6 of the initialisation: the administrator moved the machine data directory (a client
// directory in printer data for a connection, the registry value for a default devmode).
bool MachineDirMoved(HANDLE printer, DWORD as, bool perUser) {
  // `as` is the reduced type from InstallInitPrinter, so a client's first use also takes the
  // connection branch. A user's own re-initialisation and the printer type answer false.
  WCHAR dir[MAX_PATH] = {};
  if (as == INSTALL_INIT_CONNECTION && !perUser)
    return PrnGetDataDirectoryValue(printer, kClientDirValue, dir, MAX_PATH) == PRN_DATA_DIR_FOUND;
  if (as == INSTALL_INIT_DEFAULT_DEVMODE) return RegGetDriverValue(kMachineDirValue, dir, sizeof dir) != FALSE;
  return false;
}

// Step 15 of the initialisation, once the default files are in place: job information, the
// install ini's or the factory's settings, the driver keys, the markers and the model data base.
void ApplyDefaultsAndPackage(DriverContext *context, DWORD as, bool perUser, bool *pack, LPCWSTR printerName) {
  // Runs only when InstallApplyDefaultFiles succeeded. `pack` comes in as "the install ini had
  // pending settings" and is cleared here when the factory package was used instead, so that the
  // pack marker is written only for settings that came from the install ini.
  JobInfoResetDevmodeFlags(context);
  JobInfoSendByMask(context, kJobInfoSendMask);
  if (as == INSTALL_INIT_CONNECTION && !perUser) {
    JobInfoOpen(context);
    JobInfoClearAndPutByMask(context, kJobInfoConnectionMask);
    JobInfoClose(context);
  }
  // Remembered in a variable because InstallApplyIniSettings consumes the keys this test looks at.
  // Asking again at the end could give the other answer and leave the job information open.
  const bool opened = InstallIniHasPendingSettingsCtx(context);
  if (opened) JobInfoOpen(context);
  // A two-stage chain. A 0 from the first call (no install ini, or pending without a "DefaultZst")
  // skips the second, and a 0 from either leads to the factory package. A 1 from the first does
  // not mean that something was applied, so the second call decides.
  DWORD applied = InstallApplyIniSettings(context);
  if (applied) applied = InstallApplyIniDefaultSettings(0, context, perUser ? 1 : 0);
  if (!applied) {
    // The per-user type is passed on instead of `as`, which has been reduced to a connection:
    // InstallApplyFactoryPackage leaves the install ini's keys in place for a user's own
    // re-initialisation.
    InstallApplyFactoryPackage(0, perUser ? INSTALL_INIT_PER_USER : as, context);
    *pack = false;
  }
  SettingsCopyDriverKeys(context, 0, nullptr);
  WCHAR section[INI_SECTION_CHARS];
  SectionOf(printerName, section);
  if (*pack) IniSetString(section, INSTALL_KEY_PACK_DONE, W("1"), PathGetUserSettingsFile(context));
  // UpdateClientFirstUse compares this key with the current version text to decide whether a
  // connection that is already set up needs an upgrade.
  if (as == INSTALL_INIT_CONNECTION && !perUser)
    IniSetString(section, INSTALL_KEY_VERSION, VersionText(context), PathGetUserSettingsFile(context));
  if (as == INSTALL_INIT_CONNECTION) {
    // The answer starts as 0, so for a connection the model data base is registered only if a
    // handler sets it to 1. The machine types register without asking, unless the printer is
    // itself a client connection.
    NotifyInitPrinterEvent record = {as, 0};
    FeatureDispatchNotify(context, FEATURE_NOTIFY_INIT_PRINTER_EVENT, &record);
    if (record.answer == 1) ModelDbRegister(context);
  } else if (!PrnIsClientConnection(context)) {
    ModelDbRegister(context);
  }
  if (opened) JobInfoClose(context);
}

// Step 19, for the machine types: the printer-level settings, the administrator's locked
// defaults and the published names and flags.
void SavePrinterLevel(HANDLE printer, DriverContext *context) {
  PrintNotifyQuery(context, 0);
  // Comes before the saves below, so that they work on the context after the job-information items
  // have been cleared.
  JobInfoClearItemsByMask(context, kJobInfoAllMask);
  // With either build option present and a fetch state of 1, only the fonts from the model are
  // saved. In all other cases the whole printer area is saved along with them.
  const bool dataManager = BuildFlagIsSet(BUILD_OPTION_REMOTE_CONFIG) || BuildFlagIsSet(BUILD_OPTION_STATUS_MANAGER);
  if (dataManager && DataMgrGetFetchState(context) == 1)
    FontSaveAllFromModel(printer, context);
  else
    DevSettingsSavePrinterAreaWithModelFonts(printer, context);
  if (BuildLevelIsSupported(context, kFeatureLevelLocks) && AdminLockIsInfoOn(context) &&
      AdminLockIsDefaultLocked(context) && context->workArea->lockDefault && context->devmode) {
    // The locked default is refreshed from the devmode just initialised before it is saved;
    // without the copy, the previous default would be stored again. Both buffers must hold
    // DEVMODE_BUFFER_SIZE bytes.
    memcpy(context->workArea->lockDefault, context->devmode, DEVMODE_BUFFER_SIZE);
    AdminLockSaveDefaultData(printer, context);
  }
  PrnPublishDriverFileNames(printer, context);
  BidiSetPrinterFlag(printer, 0, context);
  BidiSetPrinterExFlag(printer, 0, context);
  BidiSetPrinterFunc(printer, 0, context);
  if (BuildFlagIsSet(kBuildOptionCapability) && BuildLevelIsSupported(context, kFeatureLevelCapability))
    PrnGetZCapability(printer, 1, context);
}

// The status manager takes precedence: remote configuration is synchronised only in builds without
// it. A client's first use does neither, and a default devmode matches no branch.
void SyncDataManagers(DriverContext *context, DWORD as, bool clientFirstUse) {
  const bool remote = BuildFlagIsSet(BUILD_OPTION_REMOTE_CONFIG), status = BuildFlagIsSet(BUILD_OPTION_STATUS_MANAGER);
  if (remote && !status && as == INSTALL_INIT_CONNECTION && !clientFirstUse)
    DataMgrSyncIfEnabled(BUILD_OPTION_REMOTE_CONFIG, 0, context);
  if (status) {
    if (as == INSTALL_INIT_PRINTER) DataMgrSyncIfEnabled(BUILD_OPTION_STATUS_MANAGER, 0, context);
    if (as == INSTALL_INIT_CONNECTION && !clientFirstUse && DataMgrGetFetchState(context) == 1)
      DataMgrClearSavedInfo(context);
  }
}

// The client-connection branch of the installation check. 1 to go on, 0 when the first use
// failed.
DWORD UpdateClientFirstUse(HANDLE printer, const PRINTER_INFO_2W *info) {
  // Three outcomes: already set up (at most an upgrade when the version text differs), a terminal
  // server (markers only), or a full first use. Without a printer name or a data file there is
  // nowhere to keep the markers, so the check passes with nothing done.
  WCHAR name[MAX_PATH] = {}, file[MAX_PATH] = {};
  if (!PrnCopyPrinterNameFromInfo(0, name, MAX_PATH, info) || !name[0]) return 1;
  if (!PathGetDataFileOfInfo(file, 0, PATH_DATA_MACHINE, printer, info) || !file[0]) return 1;
  WCHAR section[INI_SECTION_CHARS];
  SectionOf(name, section);
  LPCWSTR version = VersionText(nullptr);
  if (IniGetInt(section, INSTALL_KEY_BATCH_DONE, 0, file) != 0) {
    WCHAR stored[MAX_PATH] = {};
    IniGetString(section, INSTALL_KEY_VERSION, W(""), stored, MAX_PATH, file);
    // The comparison ignores case. An absent version key reads as empty, so it counts as a
    // different version and runs the upgrade.
    if (WcsICmp(stored, version) == 0) return 1;
    DriverContext *context = CtxOpenWithFlags(printer, printer, 0, CTX_ADMIN, CTX_USAGE_SHEETS);
    if (context) {
      InstallApplyDefaultFiles(context, 0x1000);
      UserListsUpgrade(nullptr, context);
      PathSecureMachineDataDir(context);
      CtxFree(context, CTX_RELEASE_FREE);
    }
    IniSetString(section, INSTALL_KEY_VERSION, version, file);
    return 1;
  }
  // No initialisation runs here. Writing both markers makes the next check find the batch done and
  // the version equal, and return at once.
  if (OsIsTerminalServerCached(printer)) {
    IniSetString(section, INSTALL_KEY_BATCH_DONE, W("1"), file);
    IniSetString(section, INSTALL_KEY_VERSION, version, file);
    return 1;
  }
  // The event flag is raised for the duration of the initialisation and then put back to its
  // earlier value, not to 0, since a caller may already have set it.
  const DWORD previousFlag = CtxGetPrinterEventFlag();
  CtxSetPrinterEventFlag(1);
  SyncMutexAcquire(nullptr);
  // The mutex is taken here because InstallInitPrinter opens its context with CTX_NO_MUTEX.
  InstallInitPrinter(printer, nullptr, 0, INSTALL_INIT_CLIENT_FIRST_USE);
  SyncMutexRelease(nullptr);
  CtxSetPrinterEventFlag(previousFlag);
  InstallWriteStamps(printer, INSTALL_INIT_PRINTER, INSTALL_STAMPS_MACHINE);
  // InstallWriteStamps writes the version key only on a terminal server, and that case has
  // returned above, so the key is written separately.
  IniSetString(section, INSTALL_KEY_VERSION, version, file);
  if (!InstallCopyListFilesToUser(printer)) return 0;
  if (!InstallUpgradeUserSettings(printer, 1)) return 0;
  // The sense is inverted: a 1 from the copy becomes 0 for the caller, and any other value lets
  // the check go on.
  return InstallCopyBatchSettingsToUser(printer, info) == 1 ? 0 : 1;
}

}  // namespace

LPCWSTR InstallDriverVersionText(const DriverContext *context) { return VersionText(context); }

// Returns 1 once the context could be opened, 0 with the last error set for an unknown type or too
// small an output. `type` is what the caller asked for; `as` is the kind of work done: per-user
// and first use run as a connection, told apart by the two flags, and pending runs as a default
// devmode. Tests on `as` thus cover several types. The order is directories, settings file,
// default files, settings, then saving and publishing.
BOOL InstallInitPrinter(HANDLE printer, BYTE *output, DWORD outputSize, DWORD type) {
  DWORD as = type;
  bool perUser = false, clientFirstUse = false;
  switch (type) {
    case INSTALL_INIT_DEFAULT_DEVMODE:
    case INSTALL_INIT_PRINTER:
    case INSTALL_INIT_CONNECTION:
    case INSTALL_INIT_PENDING:
      break;
    case INSTALL_INIT_PER_USER:
      perUser = true;
      as = INSTALL_INIT_CONNECTION;
      break;
    case INSTALL_INIT_CLIENT_FIRST_USE:
      clientFirstUse = true;
      as = INSTALL_INIT_CONNECTION;
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
  // The default devmode goes only into an output that holds it, checked before anything runs.
  const bool returnsDevmode = type == INSTALL_INIT_DEFAULT_DEVMODE || type == INSTALL_INIT_PENDING;
  if (returnsDevmode && output && outputSize < DevmodeGetTotalSize()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return 0;
  }
  // `as` still holds the pending type here, so pending gets 1, not 3. For INSTALL_INIT_PENDING the
  // result is 1, CTX_NO_MUTEX and CTX_ADMIN, plus CTX_LOAD_PRINTER_LEVEL added below, before `as`
  // changes.
  DWORD flags = (as == INSTALL_INIT_PRINTER ? 3 : 1) | CTX_NO_MUTEX | CTX_ADMIN;
  if (type == INSTALL_INIT_PENDING) {
    flags |= CTX_LOAD_PRINTER_LEVEL;
    as = INSTALL_INIT_DEFAULT_DEVMODE;
  }
  DriverContext *context = CtxOpenWithFlags(printer, printer, 0, flags, CTX_USAGE_SHEETS);
  if (!context) return 0;
  // The machine's initialisations work on the shared settings file whoever calls; a user's own
  // re-initialisation on the user's.
  if (!perUser) context->workArea->usage |= CTX_USAGE_PRINTER_EVENT;

  WCHAR printerName[MAX_PATH];
  PrinterNameOf(context, printerName);
  // The directory settings are handled before the machine data directory is created and before any
  // settings file is written into it. The factory file's setting goes first and the install ini's
  // second.
  InstallApplyFactoryDataDirectory(printer, printerName, context);
  InstallApplyIniDataDirectory(printer, printerName);
  PathCreateMachineDataDirOf(printer);

  // The item is reset to the model's default and stored before the test below reads it, so the
  // test sees the model's value and not one left over from an earlier initialisation.
  ItemSetValueById(context, kItemCustomFunc1, ModelGetDefaultValue(kItemCustomFunc1, context));
  DevSettingsSaveArea(printer, context, DEV_SETTINGS_AREA_PRINTER_ITEMS, DEV_SETTINGS_SAVE_CUSTOM_FUNCS);
  if ((ItemGetValueById(context, kItemCustomFunc1, nullptr) || ItemGetValueById(context, kItemHidden2Func7, nullptr)) &&
      MachineDirMoved(printer, as, perUser))
    PathRemoveDefaultMachineDataDir();

  // Asked after the directory keys have been dealt with and before ApplyDefaultsAndPackage
  // consumes the remaining ones; later the section would no longer show that it had work.
  bool pack = InstallIniHasPendingSettings(printerName) != FALSE;
  InstallRunExpandPrograms(context);
  DevmodeSetEnvOsKindNT5(context);
  if (as != INSTALL_INIT_CONNECTION) PrnPublishHelpFileName(context);
  LocaleInitFirstRunDefaults(printerName, context);
  InstallCreateUserSettingsFile(printer, 0, context);
  // The stored names belong to the machine's printer. InstallHandlePrinterRename later compares
  // the stored printer name with the current one to notice a rename.
  if (as != INSTALL_INIT_CONNECTION) {
    PrnStorePrinterName(printer);
    PrnStoreDriverName(printer);
    FontInstallDefaultSubstTable(printer, context);
  }
  BidiIniDeleteSection(context);

  // If the default files cannot be put in place, the settings, markers and model registration are
  // all skipped, but the steps below still run and the function still returns 1.
  if (InstallApplyDefaultFiles(context, 0)) ApplyDefaultsAndPackage(context, as, perUser, &pack, printerName);
  UserListsRepair(context);
  FeatureDispatchNotify(context, FEATURE_NOTIFY_INIT_PRINTER_DONE, nullptr);
  if (as != INSTALL_INIT_CONNECTION) SavePrinterLevel(printer, context);
  if (!perUser) PrnPublishLogFileName(as != INSTALL_INIT_CONNECTION, context);
  // Also true for the pending type, which was reduced to this one. The size was checked at the
  // start for both, so the copy fits. The environment flags are set first so that the copy carries
  // them.
  if (as == INSTALL_INIT_DEFAULT_DEVMODE && output && context->devmode) {
    DevmodeSetEnvFlags(context);
    memcpy(output, context->devmode, DevmodeGetTotalSize());
  }
  PathSecureMachineDataDir(context);
  if (!perUser) SyncDataManagers(context, as, clientFirstUse);
  // Applies to a connection and to a client's first use, but not to a user's own
  // re-initialisation.
  if (BuildLevelIsSupported(context, kFeatureLevelLocks) && as == INSTALL_INIT_CONNECTION && !perUser &&
      PrnIsClientConnection(context))
    LoadClientLocks(printer, context);
  CtxFree(context, CTX_RELEASE_FREE);
  return 1;
}

// Runs up to three stages, each only if the one before returned non-zero: the client's first use
// (flag 1 and a server name in the info), the client connection, and the user's set-up. `info`
// stays the caller's; only a structure fetched here is freed.
DWORD InstallUpdatePrinterEx(HANDLE printer, DWORD flags, const PRINTER_INFO_2W *info) {
  PRINTER_INFO_2W *fetched = nullptr;
  if (!info) {
    fetched = (PRINTER_INFO_2W *)PrnGetPrinterInfo(printer, 2);
    info = fetched;
  }
  DWORD result = 1;
  if ((flags & 1) && PrnInfoHasServerName(info)) result = UpdateClientFirstUse(printer, info);
  // Every user's lists are set up in the user's own folder; a client connection's settings in
  // the client data directory are checked first (a terminal server keeps no client folder).
  if (result && !OsIsTerminalServerCached(printer)) result = InstallUpdateClientConnection(printer, info);
  if (result) result = InstallUpdateUserTerminalServer(printer, info);
  if (fetched) MemFree(fetched);
  return result;
}

DWORD InstallUpdatePrinter(HANDLE printer) { return InstallUpdatePrinterEx(printer, 1, nullptr); }

// Returns 1 when a rename was carried out, 0 when there was nothing to do or the stamps could not
// be written. Connections and client printers are left out.
DWORD InstallHandlePrinterRename(DriverContext *context) {
  if (!context || !context->workArea) return 0;
  HANDLE printer = context->printer;
  WCHAR name[MAX_PATH];
  PrinterNameOf(context, name);
  if (!name[0] || PrnIsClientConnection(context) || PrnHasClientName(printer) || DataMgrServerTypeIs17(printer, name))
    return 0;
  WCHAR stored[PRN_STORED_NAME_CHARS] = {};
  const BOOL known = PrnGetStoredPrinterName(printer, stored);
  // Case does not count: "Office" stored and "OFFICE" now is no rename. With no stored name the
  // work below still runs, except for copying the old section.
  if (known && WcsICmp(stored, name) == 0) return 0;

  const DWORD usage = context->workArea->usage;
  // The usage is switched for the steps up to the restore below, so that they work on the
  // machine's shared settings file. There is no return in between; one added there would have to
  // restore it.
  context->workArea->usage = usage | CTX_USAGE_PRINTER_EVENT;
  SettingsCopyDriverKeys(context, 0, nullptr);
  if (known) {
    WCHAR bidiIni[MAX_PATH] = {};
    PathMakeMachineDirFile(bidiIni, MAX_PATH, INSTALL_BIDI_INI, context);
    if (bidiIni[0]) CopyIniSectionBounded(bidiIni, stored, name);
  }
  // The type matches neither 2 nor 6, so by that function's contract the markers also go to
  // printer data and the install ini's keys of this printer are deleted.
  InstallApplyFactoryPackage(16, (DWORD)-1, context);
  UserListsRepair(context);
  LocaleRewriteUserIni(name, context);
  context->workArea->usage = usage;

  // The new name is stored only after the stamps were written. On failure the old name stays
  // stored, so the next call sees the rename again and repeats the work.
  if (!InstallWriteStamps(printer, INSTALL_INIT_PRINTER, INSTALL_STAMPS_MACHINE_FIRST)) return 0;
  PrnStorePrinterName(printer);
  PrnStoreDriverName(printer);
  return 1;
}

DWORD InstallCreateUserSettingsFile(HANDLE printer, DWORD versionOnly, DriverContext *context) {
  return InstallCreateUserSettingsFileEx(printer, versionOnly, context, 0);
}

DWORD InstallCreateUserSettingsFileEx(HANDLE printer, DWORD versionOnly, DriverContext *context, DWORD perUser) {
  if (!context) return 0;
  return InstallCopyFactorySettings(printer, versionOnly, context, perUser);
}

void InstallCopyPrinterInformation(LPCWSTR target, LPCWSTR factoryFile) {
  WCHAR info[MAX_PATH] = {};
  // A key missing from the factory file reads as empty and is written as such, replacing what the
  // target held.
  IniGetString(kPrinterInfoSection, kPrinterInfoKey, W(""), info, MAX_PATH, factoryFile);
  IniSetString(kPrinterInfoSection, kPrinterInfoKey, info, target);
}

// The target is the user settings file for `perUser`, otherwise the descriptor's settings ini in
// the machine directory. If that directory is not available the target stays empty and the result
// is 0. `versionOnly` replaces only the list import; the printer information and free sizes are
// copied either way.
DWORD InstallCopyFactorySettings(HANDLE, DWORD versionOnly, DriverContext *context, DWORD perUser) {
  if (!context) return 0;
  WCHAR factory[MAX_PATH] = {}, target[MAX_PATH] = {};
  WcsCpyN(factory, MAX_PATH, PathGetFactorySettingsFile(context));
  if (perUser) {
    WcsCpyN(target, MAX_PATH, PathGetUserSettingsFile(context));
  } else {
    WCHAR dir[MAX_PATH] = {};
    if (PathGetMachineDir(dir, MAX_PATH, context))
      PathJoinDirFile(target, MAX_PATH, dir, context->descriptor->slots[DESC_SETTINGS_INI].text);
  }
  if (!factory[0] || !target[0]) return 0;
  if (versionOnly) {
    FactoryImportVersion(target, factory, context);
  } else {
    FactoryImportLists(target, factory, context);
  }
  InstallCopyPrinterInformation(target, factory);
  FactoryImportBatchFreeSizes(target, factory, context);
  return 1;
}

// 1 asks for a refresh. `missing` separates the two reasons: 1 when the file has no version at
// all, 0 when its major version differs. A null context or path gives 0 for both.
DWORD SetFileVersionNeedsRefresh(LPCWSTR path, DWORD *missing, DriverContext *context) {
  if (missing) *missing = 0;
  if (!context || !path) return 0;
  WCHAR text[32] = {};
  IniGetString(IniGetLanguageSection(context), SETFILE_KEY_VERSION, W(""), text, 32, path);
  if (!text[0]) {
    if (missing) *missing = 1;
    return 1;
  }
  // Reading stops at the first character that is not a digit, so text without a leading number
  // counts as version 0.
  const DWORD version = (DWORD)WcsToL(text, nullptr, 10);
  return SetFileVersionSameMajor(version, SettingsVersion(context)) ? 0 : 1;
}

void InstallFormatStamp(const SYSTEMTIME *time, LPWSTR buffer) {
  // Fourteen digits with leading zeros, so the buffer needs at least 15 characters. Hour 7, minute
  // 8, second 9 end the stamp as "070809". The fixed width makes text order the same as time
  // order.
  wsprintfW(buffer, W("%04d%02d%02d%02d%02d%02d"), time->wYear, time->wMonth, time->wDay, time->wHour, time->wMinute,
            time->wSecond);
}

BOOL InstallWriteStamps(HANDLE printer, DWORD type, DWORD mode) {
  SYSTEMTIME now = {};
  GetLocalTime(&now);
  WCHAR stamp[INSTALL_STAMP_CHARS];
  InstallFormatStamp(&now, stamp);
  WCHAR typeText[16];
  wsprintfW(typeText, W("%u"), type);
  // Taken inside this function, from the name lookup to the last key. UpdateClientFirstUse
  // releases its own hold before it calls here.
  SyncMutexAcquire(nullptr);
  WCHAR name[MAX_PATH] = {}, file[MAX_PATH] = {};
  DWORD result = 0;
  if (PrnCopyPrinterNameOf(printer, name, MAX_PATH) &&
      PathGetDataFileOf(file, 0, mode == INSTALL_STAMPS_USER ? PATH_DATA_USER : PATH_DATA_MACHINE, printer) &&
      file[0]) {
    WCHAR section[INI_SECTION_CHARS];
    SectionOf(name, section);
    IniSetString(section, INSTALL_KEY_TIME, stamp, file);
    // Uses the same stamp as the key above, so after this mode both times are equal; the other
    // modes leave the first time as it was.
    if (mode == INSTALL_STAMPS_MACHINE_FIRST) IniSetString(section, INSTALL_KEY_FIRST_TIME, stamp, file);
    IniSetString(section, INSTALL_KEY_TYPE, typeText, file);
    // Elsewhere the version key records the client connection's own set-up (its check runs
    // only off a terminal server).
    if (OsIsTerminalServerCached(printer)) IniSetString(section, INSTALL_KEY_VERSION, VersionText(nullptr), file);
    result = 1;
  }
  SyncMutexRelease(nullptr);
  return result;
}

BOOL PrnGetBatchInstallDone(HANDLE printer, DWORD *value) {
  if (!value) return FALSE;
  *value = 0;
  DWORD read = 0;
  // A value of any size other than a DWORD's counts as not read.
  return PrnGetDataSize(printer, value, sizeof *value, INSTALL_KEY_BATCH_DONE, &read) && read == sizeof *value;
}

BOOL InstallIsBatchDone(HANDLE printer) {
  DWORD value = 0;
  return PrnGetBatchInstallDone(printer, &value) && value != 0;
}

BOOL PrnSetBatchInstallDone(HANDLE printer, DWORD value, DriverContext *) {
  return PrnSetDataBinary(printer, &value, sizeof value, INSTALL_KEY_BATCH_DONE);
}

BOOL CtxHasClientName(DriverContext *context) { return context && PrnHasClientName(context->printer); }

BOOL SetFilePrinterItemsIo(LPCWSTR path, DWORD flags, DriverContext *context) {
  if (!context || !path) return FALSE;
  const bool write = flags & SETFILE_WRITE;
  // Only an installing read uses the language section. Writes use the printer section even with
  // SETFILE_INSTALL set.
  LPCWSTR section = (!write && (flags & SETFILE_INSTALL)) ? IniGetLanguageSection(context) : SETFILE_SECTION_PRINTER;
  WCHAR sectionCopy[INI_SECTION_CHARS];
  WcsCpyN(sectionCopy, INI_SECTION_CHARS, section);
  // Exactly one direction is passed on, and writing wins when both flags are set: SETFILE_READ
  // with SETFILE_WRITE goes through as a write. Other flags are dropped.
  const DWORD transfer = (flags & (SETFILE_WRITE | SETFILE_INSTALL)) | (write ? 0u : (DWORD)SETFILE_READ);
  BOOL ok = SetFileTransferItemRange(path, transfer, context, sectionCopy, nullptr, kPrinterItemsFirst, kPrinterItemsLast);
  // The second range is transferred even if the first failed, so one failure does not lose the
  // custom items; the result is TRUE only if both succeeded.
  if (!SetFileTransferItemRange(path, transfer, context, sectionCopy, nullptr, kCustomItemsFirst, kCustomItemsLast))
    ok = FALSE;
  return ok;
}

BOOL SetFileLoadPrinterItems(LPCWSTR path, DWORD flags, DriverContext *context) {
  // Adding the read flag does not cancel a write flag, so callers must not pass SETFILE_WRITE
  // here.
  return SetFilePrinterItemsIo(path, flags | SETFILE_READ, context);
}

void SetFileSavePrinterItems(LPCWSTR path, DWORD flags, DriverContext *context) {
  if (!context) return;
  WCHAR last[MAX_PATH] = {};
  // With SETFILE_INSTALL the given path is ignored and may be null: the items go to the
  // last-settings file in the rule data directory. If that path cannot be formed, nothing is
  // written and the caller is not told.
  if (flags & SETFILE_INSTALL) {
    WCHAR dir[MAX_PATH] = {};
    if (PathGetRuleDataDir(dir, MAX_PATH, context)) PathJoinDirFile(last, MAX_PATH, dir, SETFILE_LAST_FILE);
    if (!last[0]) return;
    path = last;
  }
  SetFilePrinterItemsIo(path, flags | SETFILE_WRITE, context);
}
