// Devmode conversion, driver upgrade and printer events of the interface library.
#include "ui64/ui/printer_events.h"

#include <winddiui.h>
#include <winspool.h>

#include <cstring>

#include <wchar16.h>

#include "core/context/context.h"
#include "core/context/driver_paths.h"
#include "core/context/build_options.h"
#include "core/devmode/devmode_convert.h"
#include "core/devmode/devmode_layout.h"
#include "core/devmode/devmode_merge.h"
#include "core/items/item_predicates.h"
#include "core/items/item_values.h"
#include "core/items/services.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/printer_info.h"
#include "core/system/sync.h"
#include "storage/data_dirs.h"
#include "storage/default_section.h"
#include "storage/install_ini.h"
#include "storage/install_printer.h"
#include "storage/install_seams.h"
#include "storage/model_db_ini.h"
#include "storage/printer_data.h"
#include "storage/printer_level_items.h"
#include "storage/sheet_apply.h"
#include "storage/user_install.h"
#include "storage/user_lists_upgrade.h"
#include "storage/user_lists_upgrade.h"

namespace {

constexpr WORD kItemCustomFunc1 = 1463;  // wdmCustomFunc1
constexpr WORD kItemUserCode = 203;      // zdmUserCode
constexpr LONG kAreaPrinter = 2;
constexpr DWORD kSaveAllItems = 0x80000004;
constexpr DWORD kServerTypeClient = 17;

// Stamp kinds of the conversion.
constexpr DWORD kStampInit = 1;
// Also written when the input devmode needs no conversion, not just after one: the last branch of
// PrepareOnConvert uses it too.
constexpr DWORD kStampUpgrade = 2;
constexpr DWORD kStampPending = 3;

// Job-information notifications of a removed connection and of a deleted printer.
constexpr DWORD kNotifyConnectionGone[] = {2, 3, 4, 5, 8, 9, 10};
constexpr DWORD kNotifyPrinterGone[] = {256, 257, 258};
constexpr DWORD kJobInfoUserCode = 1;

// The workers below reach the steps of the table through this pointer, so a replaced table takes
// effect from the next call. Helpers called by name, such as InstallApplyDefaultFiles or
// InstallUpdatePrinter, are not redirected by it.
const PrnInstallSteps *gSteps = &kPrnInstallSteps;

// An open printer, closed on every way out.
class Printer {
 public:
  Printer() = default;
  ~Printer() { Close(); }
  BOOL Open(LPCWSTR name, DWORD access) {
    // The old handle goes first, so a reopen with other rights, as in DriverDefault, leaves the
    // object empty when the new open fails.
    Close();
    if (!name) return FALSE;
    PRINTER_DEFAULTSW defaults = {nullptr, nullptr, access};
    // A failed open stores null, so that Close and get never see a stale value.
    if (!OpenPrinterW((LPWSTR)name, &handle_, &defaults)) handle_ = nullptr;
    return handle_ != nullptr;
  }
  // The first of `rights` the printer opens with.
  template <size_t N>
  BOOL OpenFirst(LPCWSTR name, const DWORD (&rights)[N]) {
    // The order of the array is the order of preference: the strongest right has to come first,
    // because the loop stops at the first success.
    for (DWORD access : rights)
      if (Open(name, access)) return TRUE;
    return FALSE;
  }
  void Close() {
    if (handle_) ClosePrinter(handle_);
    // Cleared so that a second Close, from Open or the destructor, does not close the same handle
    // twice.
    handle_ = nullptr;
  }
  HANDLE get() const { return handle_; }
  Printer(const Printer &) = delete;
  Printer &operator=(const Printer &) = delete;

 private:
  HANDLE handle_ = nullptr;
};

// A context, given back to the cache on every way out.
class Context {
 public:
  explicit Context(DriverContext *context) : context_(context) {}
  ~Context() {
    if (context_) CtxClose(context_);
  }
  DriverContext *get() const { return context_; }
  explicit operator bool() const { return context_ != nullptr; }
  // Copying is ruled out because two owners would give the same context back twice.
  Context(const Context &) = delete;
  Context &operator=(const Context &) = delete;

 private:
  DriverContext *context_;
};

// `text` holds `part` (case counts).
BOOL ContainsText(LPCWSTR text, LPCWSTR part) {
  // Compares at each position of the text, so an empty text gives FALSE. With the part \Client,
  // the name \\srv\Client1 matches at offset 5, while \\srv\client1 does not match.
  size_t n = WcsLen(part);
  for (; *text; text++)
    if (WcsNCmp(text, part, n) == 0) return TRUE;
  return FALSE;
}

// The printer handle serves for both handle arguments; the callers differ only in the flags, which
// decide whether a cached context of another handle may be used.
DriverContext *OpenEventContext(HANDLE printer, DWORD flags) {
  return CtxOpenWithFlags(printer, printer, 0, flags, CTX_USAGE_SHEETS);
}

// The spooler's identity for the machine-wide steps; the client's back with the token it gave
// (once: the token is closed with it).
class SpoolerIdentity {
 public:
  // Null when the thread was not impersonating or the revert failed; the way back is then skipped.
  SpoolerIdentity() : token_(RevertToPrinterSelf()) {}
  ~SpoolerIdentity() { ImpersonateClient(); }
  void ImpersonateClient() {
    if (token_) ImpersonatePrinterClient(token_);
    // ImpersonatePrinterClient closes the token, so it is forgotten here; a worker can switch back
    // early and the destructor then does nothing more.
    token_ = nullptr;
  }
  SpoolerIdentity(const SpoolerIdentity &) = delete;
  SpoolerIdentity &operator=(const SpoolerIdentity &) = delete;

 private:
  HANDLE token_;
};

// The model's default of item 1463 and the printer-level area saved whole.
void ResetCustomFuncAndSave(HANDLE printer, DriverContext *context) {
  // The value has to be set before the save, which writes what the context holds at that moment.
  ItemSetValueById(context, kItemCustomFunc1, ModelGetDefaultValue(kItemCustomFunc1, context));
  DevSettingsSaveArea(printer, context, kAreaPrinter, kSaveAllItems);
}

// The devmode the context holds, copied into the caller's output in the output's own layout.
void CopyContextToOutput(DriverContext *context, BYTE *output, DWORD outputLength) {
  // A null output is a caller that asked for no devmode, and is skipped. The layouts may differ,
  // so a plain memcpy would not do.
  if (output) DevmodeCopyConverted(context->devmode, DEVMODE_TOTAL_SIZE, output, outputLength);
}

// The driver's default devmode for the output of CDM_DRIVER_DEFAULT, which holds 1236 bytes.
BOOL DriverDefault(LPCWSTR name, BYTE *output) {
  Printer printer;
  // Read access is enough to learn whether this is a client connection. A local printer is then
  // reopened with full access, which the initialisation below needs; a connection keeps the read
  // handle.
  if (!printer.Open(name, PRN_ACCESS_READ)) return FALSE;
  BOOL client = PrnIsClientConnectionOf(printer.get());
  if (!client && !printer.Open(name, PRN_ACCESS_ALL)) return FALSE;
  InstallInProgressScope installing;
  // A connection, or a printer that is both marked done and has a devmode, is not initialised
  // again: it just gets the defaults. If either of the two is lacking on a local printer, the
  // first-use path runs.
  if (client || (gSteps->isBatchDone(printer.get()) && PrnHasDevmode(printer.get()))) {
    Context context(OpenEventContext(printer.get(), PRN_EVENT_CTX_FLAGS_ANY_HANDLE));
    if (!context || !context.get()->devmode) return FALSE;
    // The context may come from the cache with other settings in its devmode, so the defaults are
    // set before the copy.
    DevmodeInitDefaults(context.get());
    memcpy(output, context.get()->devmode, DEVMODE_TOTAL_SIZE);
    return TRUE;
  }
  // The printer's first use.
  SyncMutexAcquire(nullptr);
  // Fills the output as well, and that result stands unless a server devmode replaces it below. No
  // return may be placed between acquire and release, since the mutex has no scope object.
  BOOL initialised = gSteps->initPrinter(printer.get(), output, DEVMODE_TOTAL_SIZE, INSTALL_INIT_DEFAULT_DEVMODE);
  SyncMutexRelease(nullptr);
  if (!initialised) return FALSE;
  // Cleared before the next context is opened, so that this one is not given the machine-wide data
  // directories.
  installing.Clear();
  DWORD serverType = 0;
  if (BuildFlagIsSet(BUILD_OPTION_STATUS_MANAGER)) {
    BYTE *server = (BYTE *)MemAllocZeroed(DEVMODE_TOTAL_SIZE);
    if (server) {
      Context context(OpenEventContext(printer.get(), PRN_EVENT_CTX_FLAGS));
      if (!context || !context.get()->devmode) {
        CtxFreeWiped(server, DEVMODE_TOTAL_SIZE);
        return FALSE;
      }
      DriverContext *ctx = context.get();
      // Also fills serverType, which takes part in the choice of the stamp mode below. When the
      // fetch fails, the output from initPrinter is kept.
      if (DataMgrFetchServerDevmode(ctx, server, &serverType)) {
        LONG version = DevmodeCheckVersion(server, DEVMODE_TOTAL_SIZE);
        if (version == DEVMODE_VERSION_CONVERT) {
          DWORD room = DEVMODE_TOTAL_SIZE;
          // A server devmode of an older version is converted into the context's devmode,
          // completed by the two calls below and copied out from there. When the conversion fails,
          // the output stays as initPrinter left it.
          if (DevmodeConvert(name, server, ctx->devmode, &room, CDM_CONVERT) == DEVMODE_CONVERT_DONE) {
            DevmodeConvertIfOlder(server, DEVMODE_TOTAL_SIZE, ctx);
            DevmodeMerge(ctx, nullptr, 0, PRN_EVENT_MERGE_FLAGS);
            memcpy(output, ctx->devmode, DEVMODE_TOTAL_SIZE);
          }
        } else if (version != DEVMODE_VERSION_TOO_OLD) {
          // A server devmode that needs no conversion is taken over whole; one that is too old is
          // ignored.
          memcpy(output, server, DEVMODE_TOTAL_SIZE);
        }
      }
      CtxFreeWiped(server, DEVMODE_TOTAL_SIZE);
    }
  }
  // Either sign is enough: the name \\srv\Client1 gives mode 0 even when no server devmode was
  // fetched, and any other name does so when the server type is 17. Otherwise the machine's stamps
  // come first.
  BOOL clientStamp = ContainsText(name, W("\\Client")) || serverType == kServerTypeClient;
  return gSteps->writeStamps(printer.get(), kStampInit, clientStamp ? 0 : INSTALL_STAMPS_MACHINE_FIRST);
}

// The per-printer initialisation under the named mutex, which it expects its caller to hold.
BOOL InitPrinterLocked(HANDLE printer, BYTE *output, DWORD outputSize, DWORD type) {
  SyncMutexAcquire(nullptr);
  BOOL done = gSteps->initPrinter(printer, output, outputSize, type);
  SyncMutexRelease(nullptr);
  return done;
}

// The first CDM_CONVERT after an installation or an upgrade; `input` (of `inputLength` bytes)
// has been converted into `output` (of `outputLength` bytes, null when none).
BOOL PrepareOnConvert(LPCWSTR name, const BYTE *input, DWORD inputLength, BYTE *output, DWORD outputLength) {
  // Taken from the input, because the output has already been converted and would no longer show
  // which version the caller's devmode had. This value chooses the branch below.
  LONG version = DevmodeCheckVersion(input, inputLength);
  BOOL client = PrnIsClientConnectionByName(name) != 0;
  Printer printer;
  // A connection is opened for reading only; full access is asked for a local printer.
  if (!printer.Open(name, client ? PRN_ACCESS_READ : PRN_ACCESS_ALL)) return FALSE;
  HANDLE h = printer.get();
  WCHAR path[WORK_PATH_CHARS] = {};
  // When the path of the machine's data file is known but the file is not there, there is nothing
  // to prepare and the conversion already made counts as success. When no path can be built, the
  // preparation goes on.
  if (PathGetDataFileOf(path, 0, PATH_DATA_MACHINE, h) && path[0] && !FileExists(path)) return TRUE;
  InstallInProgressScope installing;
  // Opened after the scope above has set the flag, so this context uses the machine-wide data
  // directories.
  Context context(OpenEventContext(h, PRN_EVENT_CTX_FLAGS));
  if (!context || !context.get()->devmode) return FALSE;
  DriverContext *ctx = context.get();
  JobInfoSync(ctx);
  PrnStorePrinterName(h);
  DWORD stampKind;
  // Pending settings take precedence over the version of the input. The factory file is asked only
  // when the install ini has nothing pending.
  if (gSteps->iniHasPending(name) || gSteps->factoryHasPending(name, h)) {
    if (!InitPrinterLocked(h, output, outputLength, INSTALL_INIT_PENDING)) return FALSE;
    stampKind = kStampPending;
  } else if (version == DEVMODE_VERSION_CONVERT) {
    // An upgrade of this driver.
    if (!client) ModelDbUpdate(ctx);
    // Loads the converted settings of the caller into the context, so that the steps below work on
    // them; CopyContextToOutput brings the result back. Without an output the context keeps its
    // own devmode.
    if (output) DevmodeCopyConverted(output, outputLength, ctx->devmode, DEVMODE_TOTAL_SIZE);
    InstallApplyDefaultFiles(ctx, 4096);
    FeatureRequestDeferredLoad(ctx);
    ResetCustomFuncAndSave(h, ctx);
    // Works from the original input, which still has the older version; it has to come before the
    // merge, so that the merge sees its values.
    DevmodeConvertIfOlder(input, inputLength, ctx);
    PrintNotifyQuery(ctx, 1);
    DevmodeMerge(ctx, nullptr, 0, PRN_EVENT_MERGE_FLAGS);
    UserListsUpgrade(h, ctx);
    // Comes after the merge and the user lists' upgrade, so the caller receives their effect too.
    CopyContextToOutput(ctx, output, outputLength);
    InstallCreateUserSettingsFile(h, 0, ctx);
    PathSecureMachineDataDir(ctx);
    // The defaults are refreshed only when the administrator lock's information is on and the
    // defaults are locked.
    if (AdminLockIsInfoOn(ctx) && AdminLockIsDefaultLocked(ctx)) DefaultSettingsRefresh(ctx);
    stampKind = kStampUpgrade;
  } else if (version == DEVMODE_VERSION_TOO_OLD) {
    if (!InitPrinterLocked(h, output, outputLength, INSTALL_INIT_PRINTER)) return FALSE;
    if (output) {
      // A devmode this old is not carried over: the output converted from it is overwritten with
      // the defaults.
      DevmodeInitDefaults(ctx);
      PrintNotifyQuery(ctx, 0);
      CopyContextToOutput(ctx, output, outputLength);
    }
    stampKind = kStampInit;
  } else {
    // The input needs no conversion, so the output stays as DevmodeConvert wrote it and only the
    // stored data of the printer is brought up to date.
    if (!client) ModelDbUpdate(ctx);
    InstallApplyDefaultFiles(ctx, 4096);
    InstallCreateUserSettingsFile(h, 0, ctx);
    ResetCustomFuncAndSave(h, ctx);
    PathSecureMachineDataDir(ctx);
    stampKind = kStampUpgrade;
  }
  // The flag is put back before the stamps are written, as in the other preparation paths; a
  // failure above returns without stamps.
  installing.Clear();
  return gSteps->writeStamps(h, stampKind, 0);
}

// Add-connection: the machine-wide initialisation as the spooler, the copies to the user as the
// client.
BOOL AddConnection(LPCWSTR name, SpoolerIdentity &identity) {
  // A user who may not administer the printer can still connect to it, so read access is accepted
  // as a fallback.
  static constexpr DWORD kRights[] = {PRN_ACCESS_ALL, PRN_ACCESS_READ};
  Printer printer;
  if (!printer.OpenFirst(name, kRights)) return FALSE;
  HANDLE h = printer.get();
  BOOL answer = TRUE;
  {
    InstallInProgressScope installing;
    SyncMutexAcquire(nullptr);
    // A failure is only noted here: the stamps are still written and the client's identity is
    // restored before FALSE is returned.
    if (!gSteps->initPrinter(h, nullptr, 0, INSTALL_INIT_CONNECTION)) answer = FALSE;
    SyncMutexRelease(nullptr);
  }
  if (!gSteps->writeStamps(h, kStampInit, 0)) answer = FALSE;
  // From here on the work is done for the connecting user, so it has to run under that user's
  // identity and not the spooler's.
  identity.ImpersonateClient();
  if (!answer) return FALSE;
  // This step and the next report failure with 0, while copyBatchSettings below reports success
  // with 0.
  if (!gSteps->copyListFiles(h)) return FALSE;
  if (!gSteps->upgradeUserSettings(h, INSTALL_INIT_PRINTER)) return FALSE;
  PRINTER_INFO_2W *info = (PRINTER_INFO_2W *)PrnGetPrinterInfo(h, 2);
  // Missing printer information counts as a failure, which makes the answer FALSE.
  DWORD failed = info ? gSteps->copyBatchSettings(h, info) : 1;
  MemFree(info);
  return failed == 0;
}

// The printer opened for the removal steps: full access, else server access, else use.
BOOL OpenForRemoval(Printer &printer, LPCWSTR name) {
  static constexpr DWORD kRights[] = {PRN_ACCESS_ALL, PRN_ACCESS_SERVER_ALL, PRN_ACCESS_USE};
  return printer.OpenFirst(name, kRights);
}

// Delete-connection: the user's job information and the user's settings file, as the client.
void DeleteConnection(LPCWSTR name, SpoolerIdentity &identity) {
  Printer printer;
  BOOL opened = OpenForRemoval(printer, name);
  // Switched before the test of the open, because the context and the user's data file below have
  // to be those of the client.
  identity.ImpersonateClient();
  if (!opened) return;
  Context context(CtxOpen(printer.get(), printer.get(), 0, CTX_USAGE_SHEETS));
  if (!context) return;
  DriverContext *ctx = context.get();
  JobInfoOpen(ctx);
  // The code is set to 0 in the context first; the put by mask then passes that value on, and the
  // notifications follow it.
  ItemSetValueById(ctx, kItemUserCode, 0);
  JobInfoPutByMask(ctx, kJobInfoUserCode);
  for (DWORD code : kNotifyConnectionGone) JobInfoNotify(ctx, code);
  JobInfoClose(ctx);
  WCHAR path[WORK_PATH_CHARS] = {};
  if (PathGetDataFileOf(path, 0, PATH_DATA_USER, printer.get()) && path[0]) {
    // The section is the printer's name within the user's data file. With the library's own step,
    // the value 0 is written as the one-digit text 0 under BatchInstallDone.
    gSteps->setBatchDone(path, name, 0);
    IniSetString(name, W("DrvInstVersion"), W(""), path);
  }
}

// Prepares a new printer once. It is opened before the identity changes, so the client's rights
// decide the open, while the steps run as the spooler. Destruction goes in reverse: the flag is
// put back, then the client's identity, then the printer is closed.
BOOL Initialize(LPCWSTR name) {
  Printer printer;
  if (!printer.Open(name, PRN_ACCESS_ALL)) return FALSE;
  HANDLE h = printer.get();
  SpoolerIdentity identity;
  InstallInProgressScope installing;
  // A printer already prepared is left alone, stamps included, so a repeated event does no harm to
  // its settings.
  if (gSteps->isBatchDone(h)) return TRUE;
  BOOL answer = TRUE;
  if (!OsIsWin2000OrLater()) {
    if (!gSteps->initPrinter(h, nullptr, 0, INSTALL_INIT_PRINTER)) answer = FALSE;
  } else if (!gSteps->iniHasPendingOf(h)) {
    SyncMutexAcquire(nullptr);
    if (!gSteps->initPrinter(h, nullptr, 0, INSTALL_INIT_PRINTER)) answer = FALSE;
    SyncMutexRelease(nullptr);
  } else {
    return TRUE;
  }
  installing.Clear();
  // Written even after a failed initialisation; the failure still shows in the answer.
  if (!gSteps->writeStamps(h, kStampInit, 0)) answer = FALSE;
  return answer;
}

// Gives no result: when the printer or its context cannot be opened, the notifications are left
// out and the event still answers TRUE. Unlike the connection events, it runs under the identity
// the thread already has.
void DeletePrinterSteps(LPCWSTR name) {
  Printer printer;
  if (!OpenForRemoval(printer, name)) return;
  Context context(CtxOpen(printer.get(), printer.get(), 0, CTX_USAGE_SHEETS));
  if (!context) return;
  JobInfoOpen(context.get());
  for (DWORD code : kNotifyPrinterGone) JobInfoNotify(context.get(), code);
  JobInfoClose(context.get());
}

}  // namespace

// Filled by position, so the order has to be that of the struct. isBatchDone and iniHasPendingOf
// have the same type, and swapping them would compile without a message.
extern const PrnInstallSteps kPrnInstallSteps = {
    InstallInitPrinter,           InstallWriteStamps,             InstallIsBatchDone,
    InstallIniHasPendingSettings, InstallIniHasPendingSettingsOf, InstallFactoryFileHasPendingSettings,
    InstallCopyListFilesToUser,   InstallUpgradeUserSettings,     InstallCopyBatchSettingsToUser,
    InstallSetBatchDone,
};

// The returned table can be passed back to restore the former state. It is never null, since null
// is replaced by the library's own table.
const PrnInstallSteps *PrnSetInstallSteps(const PrnInstallSteps *steps) {
  const PrnInstallSteps *before = gSteps;
  gSteps = steps ? steps : &kPrnInstallSteps;
  return before;
}

BOOL InstallInProgress(void) { return CtxGetPrinterEventFlag() == 1; }
// Keeps the value found rather than assuming 0, so scopes nest: an inner one finds 1 and puts 1
// back, and the outer one restores the original.
InstallInProgressScope::InstallInProgressScope() : previous_(CtxGetPrinterEventFlag()) { CtxSetPrinterEventFlag(1); }
InstallInProgressScope::~InstallInProgressScope() { Clear(); }
// Can run twice, early and again from the destructor; both times it stores the same value.
void InstallInProgressScope::Clear() { CtxSetPrinterEventFlag(previous_); }

// An answer of 0 can also mean that the printer did not open, so PrepareOnConvert treats such a
// printer as local and tries full access.
INT PrnIsClientConnectionByName(LPCWSTR printerName) {
  Printer printer;
  if (!printer.Open(printerName, PRN_ACCESS_READ)) return 0;
  return PrnIsClientConnectionOf(printer.get()) ? 1 : 0;
}

BOOL PrnConvertDevMode(LPCWSTR printerName, const DEVMODEW *input, DEVMODEW *output, LONG *size, DWORD mode) {
  // A missing, zero or negative size becomes a room of 0, so a negative LONG never turns into a
  // huge DWORD.
  DWORD room = size && *size > 0 ? (DWORD)*size : 0;
  LONG converted = DevmodeConvert(printerName, (const BYTE *)input, (BYTE *)output, size ? &room : nullptr, mode);
  // Stored before the result is looked at, so the caller learns the size on failure as well.
  if (size) *size = (LONG)room;
  // DevmodeConvert leaves the driver's default to this function, as making it may initialise the
  // printer. The same result in another mode falls through to FALSE.
  if (converted == DEVMODE_CONVERT_DEFAULT && mode == CDM_DRIVER_DEFAULT) {
    return DriverDefault(printerName, (BYTE *)output);
  }
  if (converted == DEVMODE_CONVERT_DONE && mode == CDM_CONVERT) {
    const BYTE *in = (const BYTE *)input;
    // The preparation decides the final answer: a conversion that succeeded still gives FALSE when
    // the preparation fails.
    return PrepareOnConvert(printerName, in, DevmodeGetDeclaredLength(in), (BYTE *)output, room);
  }
  return converted == DEVMODE_CONVERT_DONE;
}

BOOL PrnUpgradePrinter(DWORD level, const BYTE *info) {
  const DRIVER_UPGRADE_INFO_1W *record = (const DRIVER_UPGRADE_INFO_1W *)info;
  Printer printer;
  // The order of the tests matters: the level is checked before the record is read, and the record
  // before its printer name.
  if (level != 1 || !record || !printer.Open(record->pPrinterName, PRN_ACCESS_ALL)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // Only the exact answer 1 counts as success. The file names are published after the update, from
  // a context opened once it is done.
  if (InstallUpdatePrinter(printer.get()) != 1) return FALSE;
  Context context(CtxOpen(printer.get(), printer.get(), 0, CTX_USAGE_SHEETS));
  if (!context) return FALSE;
  return PrnPublishDriverFileNames(printer.get(), context.get());
}

BOOL PrnPrinterEvent(LPCWSTR printerName, INT event) {
  switch (event) {
    case PRINTER_EVENT_ADD_CONNECTION: {
      // Lives outside the worker, so the worker's own printer and context are closed before this
      // destructor runs. Both workers normally have switched back to the client by then.
      SpoolerIdentity identity;
      return AddConnection(printerName, identity);
    }
    case PRINTER_EVENT_DELETE_CONNECTION: {
      SpoolerIdentity identity;
      DeleteConnection(printerName, identity);
      return TRUE;
    }
    case PRINTER_EVENT_INITIALIZE:
      return Initialize(printerName);
    case PRINTER_EVENT_DELETE:
      DeletePrinterSteps(printerName);
      // The removal events answer TRUE whatever happened in their steps.
      return TRUE;
    default:
      return TRUE;
  }
}
