// Commands of the zeptsim tool.
#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "companions/setting_entries.h"

struct DriverContext;

namespace zeptsim {

// Exit codes.
enum Exit { kOk = 0, kFailed = 1, kUsage = 2, kNoMachine = 3, kNoUser = 4 };

struct Args {
  std::vector<std::string> words;  // the words after the command's family and verb
  std::string machine;             // --machine DIR, else $ZEPT_MACHINE
  std::string as;                  // --as USER
  std::string data;                // --data FILE (printer add: the model description)
  std::string driver;              // --driver NAME (printer add: the driver's name)
  std::string file;                // --file PATH (job decode: a job stream on the host)
  bool hex = false;                // --hex (job decode: dump every block)
  bool raw = false;                // --raw (settings show: the devmode's bytes; job list: the status number)
  bool all = false;                // --all (settings show: internal items too)
  bool printerDefault = false;     // --printer-default (settings set: the printer's, not the user's)
  // print: --copies N, --pages A-B, --landscape, --paper PAPER, --title TEXT
  std::string copies, pages, paper, title;
  bool landscape = false;
  // print: --escape N=TEXT (each time given) before the document, --passthrough FILE on page 1
  std::vector<std::string> escapes;
  std::string passthrough;
  // job render: --page N, --out FILE, --dpi D
  std::string page, out, dpi;
  std::string unit;                // --unit mm|in (freesize)
  std::string locale;              // --locale LCID (user add)
  bool light = false;              // --light (bidi refresh: the version texts only)
  bool apply = false;              // --apply (tsfetch: apply the fetched settings for you)
  std::string in;                  // --in FILE (api devmode: the devmode to merge)
  std::string mode;                // --mode M (api set: the mode of every set)
  bool dialog = false;             // --dialog (ui open: a dialog template of a bundle)
  std::string script;              // --script FILE (ui open: the actions to run)
  bool trial = false;              // --trial (api exc values: by trial)
  bool image = false;              // --image (api exc watermarks: the image watermarks)
  bool defaults = false;           // --defaults (ui open document: the user's printing defaults)
};

// Prints an error "zeptsim: ..." to standard error and returns `code`.
int Fail(int code, const std::string &message);
// Chooses the machine named by the arguments; prints an error and returns false when there is
// none.
bool UseMachine(const Args &a);

int CmdMachineInit(const Args &a);
int CmdMachineShow(const Args &a);
int CmdMachineSet(const Args &a);

// Makes the process act as the user of --as (when given): kOk, or kNoMachine / kNoUser with
// an error printed.
int ActAs(const Args &a);
// True when this thread acts as a member of BUILTIN\Administrators. Commands that change what
// the whole machine shares ask it before they write anything.
bool ActsAsAdministrator();
int CmdUserAdd(const Args &a);
int CmdUserList(const Args &a);

// Printers and the registry (cmd_printer.cpp, cmd_registry.cpp).
int CmdPrinterAdd(const Args &a);
int CmdPrinterShow(const Args &a);
// The machine's printers with their drivers and queued jobs.
int CmdPrinterList(const Args &a);
// Deletes a printer (its driver is told first) and installs the built driver again over the
// installed one, which upgrades each of its printers.
int CmdPrinterDelete(const Args &a);
int CmdDriverUpgrade(const Args &a);
// The acting user's printer connections (cmd_connection.cpp) and message boxes (cmd_ui.cpp).
int CmdConnectionAdd(const Args &a);
int CmdConnectionDelete(const Args &a);
int CmdUiAnswer(const Args &a);
int CmdUiLog(const Args &a);
int CmdUiOpen(const Args &a);
int CmdUiDo(const Args &a);
int CmdUiShot(const Args &a);
int CmdUiDump(const Args &a);
int CmdUiClose(const Args &a);
int CmdPrinterData(const Args &a);
// 'printer data list PRINTER' (cmd_printer_data.cpp): every value with its type, size and value
// (string types as text, a dword as its number, others as hex bytes).
int CmdPrinterDataList(const Args &a);
// What the driver writes into a new printer's data: its published names, the printer-level
// values and the model's font lists. False with `why` when that fails. `printer` is a Windows
// printer handle opened for administration.
bool PublishDriverData(void *printer, std::string &why);
int CmdRegistryGet(const Args &a);
// The stored default devmode of printer `level` 9 (the user's), 8 or 2 (the printer's), its
// public and private bytes; empty when there is none or it is malformed (cmd_settings.cpp).
// `printer` is a Windows printer handle.
std::vector<uint8_t> StoredDefault(void *printer, uint32_t level);
// Which items a listing of settings shows: every item, the internal ones without a name too
// (kEvery); every public field and the other named items that differ from the reference
// (kDiffering); only the named items that differ (kChanged).
enum class Listing { kEvery, kDiffering, kChanged };
// The devmode items of `devmode` (DEVMODE_TOTAL_SIZE bytes) by name, public fields then private
// ones, each value with the name of its option and marked '*' where it differs from `reference`,
// as `listing` chooses; `omitted` (when given) gets how many named items were left out as equal.
// `context` lends its item table and names; its devmode is kept. Secrets are masked
// (cmd_settings.cpp).
std::string DevmodeByNames(DriverContext *context, const std::vector<uint8_t> &devmode,
                           const std::vector<uint8_t> &reference, Listing listing, size_t *omitted = nullptr);
// The printer-level items kept in printer data, by name, from `areas` (the bytes of a devmode
// buffer after its DEVMODE_TOTAL_SIZE devmode), marked '*' where they differ from `reference`;
// without `every` only those that differ (`omitted` gets how many were left out).
std::string PrinterItemsByNames(DriverContext *context, const std::vector<uint8_t> &areas,
                                const std::vector<uint8_t> &reference, bool every, size_t *omitted = nullptr);
// The default devmode a driver context builds for a printer (cmd_settings.cpp).
int CmdSettingsShow(const Args &a);
// Public fields or private items merged by the driver and stored as the user's default (or,
// with --printer-default, the printer's).
int CmdSettingsSet(const Args &a);
int CmdSettingsExport(const Args &a);
int CmdSettingsImport(const Args &a);
// Each item's values as the driver offers them now, the current one marked.
int CmdSettingsOptions(const Args &a);
int CmdRegistrySet(const Args &a);
// Job streams (cmd_job.cpp).
int CmdJobDecode(const Args &a);
// A job id from its decimal text; false when malformed.
bool ParseJobId(const std::string &s, uint32_t &id);
// The bytes of a job's spool file, read as the acting user (only the job's owner and
// administrators may); false with the error printed and its exit code in `code`.
bool ReadSpoolFile(const std::string &printer, const std::string &jobText, uint32_t job, std::string &bytes,
                   int &code);
// Draws a page of a queued job into a PNG file (cmd_render.cpp).
int CmdJobRender(const Args &a);
int CmdJobList(const Args &a);
int CmdJobSave(const Args &a);
int CmdJobDelete(const Args &a);
// The driver's DevQueryPrintEx verdict on a queued job (cmd_job.cpp) and the printer's device
// capabilities as an application asks for them (cmd_caps.cpp).
int CmdJobCheck(const Args &a);
int CmdCaps(const Args &a);
// The capabilities 'caps' takes, by their short names ("fields, papers, ..."), for its help.
const std::string &CapabilityNames();
// Printing host files through a printer device context (cmd_print.cpp).
int CmdPrint(const Args &a);
// The current user's job information for a printer, through the printer's job-information
// library (cmd_jobinfo.cpp): stored, shown with the secrets masked, cleared.
int CmdJobInfoSet(const Args &a);
int CmdJobInfoShow(const Args &a);
int CmdJobInfoClear(const Args &a);
// The job-information library's call log, secrets masked (cmd_jobinfo.cpp), and the user code
// the driver loads for a printer (cmd_usercode.cpp).
int CmdJobInfoLog(const Args &a);
int CmdUserCodeShow(const Args &a);
// Files of the machine's drive as the acting user (cmd_file.cpp): a folder's entries with their
// owner and access list, a copy out to a host file, a copy in from one.
int CmdFileLs(const Args &a);
int CmdFileGet(const Args &a);
int CmdFilePut(const Args &a);
// The acting user's presets of a printer (cmd_preset.cpp).
int CmdPresetList(const Args &a);
int CmdPresetSave(const Args &a);
int CmdPresetLoad(const Args &a);
int CmdPresetDelete(const Args &a);
// Settings packages beside a saved settings file (cmd_package.cpp).
int CmdPackageExport(const Args &a);
int CmdPackageDelete(const Args &a);
// What a printer's device reports, its bidirectional attribute, a refresh and the stored state
// (cmd_bidi.cpp).
int CmdPrinterStatus(const Args &a);
int CmdPrinterAttr(const Args &a);
int CmdBidiRefresh(const Args &a);
int CmdBidiState(const Args &a);
// The settings API as a program calls it, and the driver's API ini (cmd_api.cpp).
int CmdApi(const Args &a);
int CmdDriverIni(const Args &a);
int CmdNotifySet(const Args &a);
// Print servers and the terminal-server fetch (cmd_server.cpp).
int CmdServerAdd(const Args &a);
int CmdServerSet(const Args &a);
int CmdServerFile(const Args &a);
int CmdServerData(const Args &a);
int CmdServerDevmode(const Args &a);
int CmdTsFetch(const Args &a);
// A paper a printer offers, by the names every command takes: its number, the machine's form
// name (empty for a paper of the driver's own, such as a free size) and the driver's short name
// (empty where it is the form's name).
struct Paper {
  short number;
  std::u16string form;
  std::u16string shortName;
};
// The papers the driver of `printer` (a Windows printer handle; `device` its name) lists, or every
// built-in form of the machine when the driver lists none of them (paper_names.cpp).
std::vector<Paper> OfferedPapers(void *printer, const std::u16string &device);
// The paper named `name` by its form or short name, any case; null when none.
const Paper *FindPaper(const std::vector<Paper> &papers, const std::u16string &name);
// A paper's names as listings show them: "B4 (JIS) or B4", "A4", "Custom size".
std::string PaperName(const Paper &paper);
// The papers' names as messages list them: "A4, B4 (JIS) or B4, Custom size".
std::string PaperNamesText(const std::vector<Paper> &papers);
// Text between the command line (UTF-8) and Windows (UTF-16), by the machine's own conversion
// (text.cpp). Widen gives U+FFFD for each malformed sequence; IsUtf8 tells whether there is
// none. Narrow gives U+FFFD for a lone surrogate.
std::u16string Widen(const std::string &s);
bool IsUtf8(const std::string &s);
std::string Narrow(const std::u16string &s);
// The columns UTF-8 text takes on a terminal: East Asian wide and full-width characters two,
// combining and zero-width characters none, every other character one.
size_t DisplayWidth(const std::string &s);
// `s` followed by blanks up to `columns` columns of a terminal.
std::string Pad(const std::string &s, size_t columns);
// The acting user's free sizes (cmd_freesize.cpp) and quality settings (cmd_quality.cpp) of a
// printer.
int CmdFreeSizeList(const Args &a);
int CmdFreeSizeSet(const Args &a);
int CmdQualityList(const Args &a);
// Text from Windows as UTF-8 safe to show on a terminal: CR, LF, tab and ESC as \r, \n, \t
// and \x1b, other C0 controls and DEL as \xNN, C1 controls and lone surrogates as \uNNNN.
std::string Printable(const std::u16string &s);
// A Windows error by name, number and the system's text ("ERROR_NOT_SUPPORTED (50): the request
// is not supported"); "error N" for one the tool does not know.
std::string WinError(uint32_t e);
// Bytes as lower-case hexadecimal digits, two a byte ("09ff").
std::string HexBytes(const void *bytes, size_t count);
// The host's reason for an errno value.
std::string HostError(int e);
// Reads a whole host file of at most `limit` bytes: only a regular file (not a device or a
// pipe), its size checked before it is read and the read bounded. False with `why` ("cannot
// read PATH: REASON", "PATH is not a regular file", "PATH is larger than ...").
bool ReadBoundedHostFile(const std::string &path, uint64_t limit, std::string &bytes, std::string &why);
// The host file `path` opened for reading when it is a regular file of at most `limit` bytes
// (its size in `size`); null with `why` (the same reasons) otherwise.
FILE *OpenBoundedHostFile(const std::string &path, uint64_t limit, uint64_t &size, std::string &why);

// The keys a companion's entries may have: the rows listed in messages, the test of a key and of
// a key's value (false with `why`).
struct EntryKeys {
  const settingentries::KeyRow *rows;
  size_t count;
  bool (*isKey)(const std::string &key);
  bool (*check)(const std::string &key, const std::string &value, std::string &why);
};
// Applies the KEY=VALUE words from `from` on to `entries` (an empty value removes the key);
// false with `why` at the first malformed word, unknown key or refused value.
bool ApplyEntryWords(const std::vector<std::string> &words, size_t from, const EntryKeys &keys,
                     std::map<std::string, std::string> &entries, std::string &why);
// A value from its type name ("sz", "expand_sz", "dword", "binary" as hex, "multi_sz" as
// "a|b") and text; false when either is malformed. FormatValue gives "TYPE TEXT" back.
bool ParseValue(const std::string &typeName, const std::string &text, unsigned &type, std::string &bytes);
std::string FormatValue(unsigned type, const std::string &bytes);

}  // namespace zeptsim
