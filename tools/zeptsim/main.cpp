// zeptsim: makes and administers simulated machines.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/machine.h"

namespace zeptsim {

namespace {

// Options a command may take, as bits of Command::options.
enum OptionBit : unsigned {
  // Each bit ties three places together: the option's row in kOptions, the masks in kCommands and
  // the loop in Parse that tests the two against each other. A bit set in a command's mask but
  // without a row in kOptions would be passed over silently, both by the parser and by the usage
  // line.
  kOptData = 1u << 0,
  kOptDriver = 1u << 1,
  kOptFile = 1u << 2,
  kOptHex = 1u << 3,
  kOptRaw = 1u << 4,
  kOptAll = 1u << 5,
  kOptPrinterDefault = 1u << 6,
  kOptCopies = 1u << 7,
  kOptPages = 1u << 8,
  kOptLandscape = 1u << 9,
  kOptPaper = 1u << 10,
  kOptTitle = 1u << 11,
  kOptEscape = 1u << 12,
  kOptPassThrough = 1u << 13,
  kOptPage = 1u << 14,
  kOptOut = 1u << 15,
  kOptDpi = 1u << 16,
  kOptUnit = 1u << 17,
  kOptLocale = 1u << 18,
  kOptLight = 1u << 19,
  kOptApply = 1u << 20,
  kOptIn = 1u << 21,
  kOptDialog = 1u << 22,
  kOptScript = 1u << 23,
  kOptMode = 1u << 24,
  kOptTrial = 1u << 25,
  kOptImage = 1u << 26,
  // Bit 27 is the highest in use, so where unsigned has 32 bits there is room for four more
  // options before the mask type must grow.
  kOptDefaults = 1u << 27,
};

// A command's option: a text (`value` names it in the help), a list of texts (one each time the
// option is given) or, without `value`, a flag.
struct OptionRow {
  // One bit, tested with a bitwise AND against Command::options to decide whether a command takes
  // this option.
  unsigned bit;
  const char *name;
  // UsageOf prints this after the option's name, and a null leaves the bare name. Parse does not
  // look at it to choose the kind of option, so a row for a flag has to set `flag` as well as
  // leave this null.
  const char *value;
  // Pointers to members rather than to variables, because the table is built before any Args
  // exists; Parse joins them to its own Args with `a.*`. Each row sets one of `text`, `flag` and
  // `list`, and Parse tests `flag` first, then `list`, and takes `text` when both are null.
  std::string Args::*text;
  bool Args::*flag;
  const char *help;
  // Last and null by default, so that the rows for texts and flags can leave it out; --escape is
  // the row that sets it.
  std::vector<std::string> Args::*list = nullptr;
};

// The order of the rows is the order in which options are added to each command's parser and in
// which UsageOf lists them. Commands that share an option also share its Args field, which works
// because one command line runs one command.
const OptionRow kOptions[] = {
    {kOptData, "--data", "FILE", &Args::data, nullptr, "the model description to install (default: the sample model)"},
    {kOptDriver, "--driver", "NAME", &Args::driver, nullptr, "the driver's name (default: the first the driver supports)"},
    {kOptFile, "--file", "PATH", &Args::file, nullptr, "decode a job stream in a host file instead of a queued job"},
    {kOptHex, "--hex", nullptr, nullptr, &Args::hex, "dump every block's bytes"},
    {kOptRaw, "--raw", nullptr, nullptr, &Args::raw, "numbers as they are (settings show: the devmode's bytes in hex; job list: the status)"},
    {kOptAll, "--all", nullptr, nullptr, &Args::all, "also the internal items without a catalogue name"},
    {kOptPrinterDefault, "--printer-default", nullptr, nullptr, &Args::printerDefault,
     "store the printer's default (every user's; administrators only) instead of yours"},
    {kOptCopies, "--copies", "N", &Args::copies, nullptr, "copies asked of the driver, 1 to 9999"},
    {kOptPages, "--pages", "A-B", &Args::pages, nullptr, "print only pages A to B (or page A), counted from 1 across all files"},
    {kOptLandscape, "--landscape", nullptr, nullptr, &Args::landscape, "print across the long edge"},
    {kOptPaper, "--paper", "PAPER", &Args::paper, nullptr,
     "a paper the printer offers, by its form name or short name (e.g. A4, B4 (JIS) or B4, Letter)"},
    {kOptTitle, "--title", "TEXT", &Args::title, nullptr, "the document's name in the queue (default: the first file's name)"},
    {kOptEscape, "--escape", "N=TEXT", nullptr, nullptr,
     "send the driver text escape N before the document (111-118, 121, 123-125; may be repeated)", &Args::escapes},
    {kOptPassThrough, "--passthrough", "FILE", &Args::passthrough, nullptr,
     "send the host file's bytes unframed on page 1 (PASSTHROUGH; job-binder jobs only)"},
    {kOptPage, "--page", "N", &Args::page, nullptr, "the page to draw, from 1"},
    {kOptOut, "--out", "FILE", &Args::out, nullptr, "the file to write (job render: the PNG; api: the last devmode)"},
    {kOptDpi, "--dpi", "D", &Args::dpi, nullptr, "dots per inch of the image (default: the page's own)"},
    {kOptUnit, "--unit", "UNIT", &Args::unit, nullptr, "mm or in: the unit of the lengths (default: mm)"},
    {kOptLocale, "--locale", "LCID", &Args::locale, nullptr, "the user's locale (e.g. 1033, 0x0407; default: the machine's)"},
    {kOptLight, "--light", nullptr, nullptr, &Args::light, "read the version texts only"},
    {kOptApply, "--apply", nullptr, nullptr, &Args::apply, "also apply the fetched settings for you"},
    {kOptIn, "--in", "FILE", &Args::in, nullptr, "a host file with the devmode to merge (devmode 8)"},
    {kOptDialog, "--dialog", nullptr, nullptr, &Args::dialog, "open a dialog template: BUNDLE (C:\\...) and its ID"},
    {kOptScript, "--script", "FILE", &Args::script, nullptr, "run the actions of FILE ('-': standard input) and end"},
    {kOptMode, "--mode", "M", &Args::mode, nullptr, "the mode of each status set (2: refuse a newer structure)"},
    {kOptTrial, "--trial", nullptr, nullptr, &Args::trial, "api exc values: the values allowed by trial"},
    {kOptImage, "--image", nullptr, nullptr, &Args::image, "api exc watermarks: the image watermarks"},
    {kOptDefaults, "--defaults", nullptr, nullptr, &Args::defaults,
     "ui open PRINTER document: your printing defaults, as the printers folder opens them"},
};

// A command: its family and verb (none for a family that is a command of its own), its words
// (NAME a word, [NAME] one that may be left out, NAME... one or more, [NAME...] any number),
// its options and what it does. The command itself checks how many words it got.
struct Command {
  // Rows with the same family hang under one parser, made when the first of them is met, so they
  // need not stand together in the table.
  const char *family;
  // An empty string, not null, marks a family that is itself the command, since Parse and UsageOf
  // read the first character without a null check. Such a family has a single row: its name is
  // already taken by the command and cannot also hold verbs.
  const char *verb;
  // AddWords splits this text at each space, so words are separated by exactly one space and the
  // text does not start with one; an empty piece would have no first character to inspect. A
  // command without words has an empty string here, not null.
  const char *words;
  // The OR of the options the command takes. For 'printer add' it is kOptData | kOptDriver, 1 | 2
  // = 3, so --data and --driver are added to its parser and every other row of kOptions is
  // skipped.
  unsigned options;
  const char *help;
  // Called by main after the command line is parsed and the acting user is set; what it returns
  // becomes the exit code of the process.
  int (*run)(const Args &);
};

// Parse keeps pointers to these rows and turns the chosen one back into an index to find its word
// slots, so the slots and this table must stay in the same order. The order of the rows is also
// the order of the commands in the help.
constexpr Command kCommands[] = {
    {"machine", "init", "DIR", 0, "make a fresh machine in the host folder DIR (new or empty; refused where a machine is)", CmdMachineInit},
    {"machine", "show", "", 0, "describe the machine", CmdMachineShow},
    {"machine", "set", "KEY VALUE", 0, "change a machine setting (see 'machine show')", CmdMachineSet},
    {"printer", "add", "NAME", kOptData | kOptDriver, "install the driver and add a printer", CmdPrinterAdd},
    {"printer", "show", "NAME", 0, "describe a printer, its driver and data", CmdPrinterShow},
    {"printer", "list", "", 0, "list the machine's printers: name, driver, queued jobs", CmdPrinterList},
    {"printer", "data", "ACTION PRINTER [VALUE] [TYPE] [DATA]", 0,
     "read, write or list printer data (ACTION: get PRINTER VALUE, set PRINTER VALUE TYPE DATA, list PRINTER)",
     CmdPrinterData},
    {"settings", "show", "PRINTER", kOptRaw | kOptAll, "the settings an application of yours gets from the printer",
     CmdSettingsShow},
    {"settings", "options", "PRINTER [ITEM...]", 0, "each item's values as the driver offers them now, the current one marked",
     CmdSettingsOptions},
    {"settings", "set", "PRINTER [SETTING...]", kOptPrinterDefault,
     "store settings (SETTING: NAME=VALUE) as your (or the printer's) default", CmdSettingsSet},
    {"settings", "export", "PRINTER FILE", 0, "write your settings of the printer to a settings file (FILE: C:\\...)",
     CmdSettingsExport},
    {"settings", "import", "PRINTER FILE", 0, "load a settings file and store it as your default; prints the status word",
     CmdSettingsImport},
    {"job", "decode", "[PRINTER] [JOB]", kOptFile | kOptHex,
     "list the blocks and records of a queued job's stream (PRINTER JOB) or of a host file (--file PATH)", CmdJobDecode},
    {"job", "render", "PRINTER JOB", kOptPage | kOptOut | kOptDpi,
     "draw a page of a queued job from its records into a PNG file (--page N --out FILE)", CmdJobRender},
    {"job", "list", "PRINTER", kOptRaw, "list the jobs in a printer's queue (the status by name; --raw: its number)",
     CmdJobList},
    {"job", "save", "PRINTER JOB FILE", 0, "copy a job's spool file to a host file", CmdJobSave},
    {"job", "delete", "PRINTER JOB", 0, "delete a job and its spool file", CmdJobDelete},
    {"job", "check", "PRINTER JOB", 0, "the driver's verdict on a job and the form it writes back", CmdJobCheck},
    {"caps", "", "PRINTER [CAPABILITY...]", 0, "the printer's device capabilities (default: every one)", CmdCaps},
    {"registry", "get", "KEY VALUE", 0, "read a registry value (KEY: HKLM\\..., HKCU\\...)", CmdRegistryGet},
    {"registry", "set", "KEY VALUE TYPE DATA", 0, "write a registry value (TYPE: sz, expand_sz, dword, binary, multi_sz)",
     CmdRegistrySet},
    {"print", "", "PRINTER FILE...",
     kOptCopies | kOptPages | kOptLandscape | kOptPaper | kOptTitle | kOptEscape | kOptPassThrough,
     "print UTF-8 text, PNG images and page scripts (FILE.gdi; FILE '-': standard input)", CmdPrint},
    {"jobinfo", "set", "PRINTER ENTRY...", 0,
     "store your job information for the printer (an empty TEXT removes the category)", CmdJobInfoSet},
    {"jobinfo", "show", "PRINTER", 0, "show your job information for the printer, secrets masked", CmdJobInfoShow},
    {"jobinfo", "clear", "PRINTER [CATEGORY...]", 0, "remove your job information (default: every category)",
     CmdJobInfoClear},
    {"jobinfo", "log", "[on|off|clear]", 0,
     "the calls the job-information library recorded, secrets masked (on: record afresh, off: stop)", CmdJobInfoLog},
    {"usercode", "show", "PRINTER", 0, "the user code the driver loads for the printer at a document's start",
     CmdUserCodeShow},
    {"file", "ls", "PATH", 0, "a folder of the drive (or a file) with owners and access lists, as you see it", CmdFileLs},
    {"file", "get", "PATH FILE", 0, "copy a file of the drive (C:\\...) to a host file, read as you", CmdFileGet},
    {"file", "put", "FILE PATH", 0, "copy a host file onto the drive (C:\\...), written as you", CmdFilePut},
    {"preset", "list", "PRINTER", 0, "list your presets of the printer", CmdPresetList},
    {"preset", "save", "PRINTER NAME", 0, "save the settings you get now as preset NAME (new or replaced)", CmdPresetSave},
    {"preset", "load", "PRINTER NAME", 0, "apply preset NAME and store the result as your default", CmdPresetLoad},
    {"preset", "delete", "PRINTER NAME", 0, "delete preset NAME and its settings", CmdPresetDelete},
    {"user", "add", "NAME [KIND]", kOptLocale, "add a user (KIND 'admin': an administrator)", CmdUserAdd},
    {"freesize", "list", "PRINTER", kOptUnit, "your ten free paper sizes of the printer (papers 384-393)", CmdFreeSizeList},
    {"freesize", "set", "PRINTER N W L", kOptUnit, "store your free size N (0-9) as W x L", CmdFreeSizeSet},
    {"quality", "list", "PRINTER", 0, "your quality settings of the printer", CmdQualityList},
    {"user", "list", "", 0, "list the users ('*' marks the one acting)", CmdUserList},
    {"package", "export", "PRINTER FILE", 0, "save your settings to FILE with a settings package beside it", CmdPackageExport},
    {"package", "delete", "PRINTER FILE", 0, "delete the settings package that FILE's list names", CmdPackageDelete},
    {"printer", "delete", "NAME", 0, "delete a printer (its driver is told first)", CmdPrinterDelete},
    {"driver", "upgrade", "", kOptData | kOptDriver,
     "install the built driver again over the installed one: each of its printers is upgraded", CmdDriverUpgrade},
    {"connection", "add", "PRINTER", 0, "connect yourself to a printer", CmdConnectionAdd},
    {"connection", "delete", "PRINTER", 0, "remove your connection to a printer", CmdConnectionDelete},
    {"ui", "answer", "BUTTON...", 0, "queue the answers of your next message boxes, in order", CmdUiAnswer},
    {"ui", "log", "", 0, "the message boxes shown to you: caption, text, style and answer", CmdUiLog},
    {"ui", "open", "TARGET...", kOptDialog | kOptScript | kOptDefaults,
     "open a printer's sheet (PRINTER document|device) or a dialog (--dialog BUNDLE ID) with a script, or hosted "
     "for 'ui do', 'ui shot', 'ui dump', 'ui close'; a sheet's answer and settings are printed when it ends",
     CmdUiOpen},
    {"ui", "do", "STEP...", 0, "make an action of the open session as mouse and keyboard input", CmdUiDo},
    {"ui", "shot", "[WINDOW]", kOptOut, "write the desktop (or 'dialog', or a control's id) as a PNG (--out FILE)",
     CmdUiShot},
    {"ui", "dump", "", 0, "the open session's windows: class, id, text, rectangle, state", CmdUiDump},
    {"ui", "close", "", 0, "end the open session", CmdUiClose},
    {"printer", "status", "ACTION PRINTER [STATUS...]", 0,
     "what the printer's device reports (ACTION: set PRINTER KEY=VALUE..., show PRINTER, clear PRINTER)", CmdPrinterStatus},
    {"printer", "attr", "PRINTER FLAG", 0, "switch the printer's bidirectional attribute (FLAG: +bidi or -bidi)",
     CmdPrinterAttr},
    {"bidi", "refresh", "PRINTER", kOptLight, "ask the printer's device what it has, as the driver does", CmdBidiRefresh},
    {"bidi", "state", "PRINTER", 0, "the bidirectional state the driver stored for the printer", CmdBidiState},
    {"api", "", "PRINTER CALL...", kOptIn | kOptOut | kOptMode | kOptTrial | kOptImage,
     "call the settings API as a program does (CALL: check, enable, init N, lasterror, caps ID, quality save|restore, "
     "disable, printer NAME, handle N, bundle, devmode FLAGS, get ID [VERSION], set ID FIELD=VALUE...; --out FILE "
     "receives the last devmode; 'exc CALL...': the option-exclusion API)",
     CmdApi},
    {"driver", "ini", "set KEY [VALUE]", 0, "set or remove a [ZEPTAPI] key of the driver's API ini", CmdDriverIni},
    {"notify", "set", "PRINTER NOTICE...", 0,
     "the job notices the print-notification library reports (NOTICE: caps=N values=N [fail=capability|value])",
     CmdNotifySet},
    {"server", "add", "SERVER [HOSTFACT...]", 0, "add a print server (HOSTFACT: major=N, platform=N)", CmdServerAdd},
    {"server", "set", "PRINTER BINDING...", 0, "bind a printer to its print server (an empty VALUE removes the key)",
     CmdServerSet},
    {"server", "file", "SERVER PATH FILE", 0, "put a host file on the server's drive (PATH: C:\\..., %SystemDrive%\\...)",
     CmdServerFile},
    {"server", "data", "SERVER PRINTER VALUE TYPE DATA", 0, "write a value of the server printer's data", CmdServerData},
    {"server", "devmode", "SERVER PRINTER SOURCE", 0, "the server printer's devmode (SOURCE: FILE or printer:NAME)",
     CmdServerDevmode},
    {"tsfetch", "", "PRINTER", kOptApply, "fetch the printer's configuration from its print server, as its set-up does",
     CmdTsFetch},
};

// Shown as the footer of the help at every level: the tool, each family and each command. The
// numbers are plain text here, so a change to the exit code constants has to be repeated by hand.
// ZEPT_MACHINE_ENV is joined in as a neighbouring literal and must therefore be a string literal
// itself.
constexpr char kExitCodes[] =
    "exit codes:\n"
    "  0  done\n"
    "  1  the command failed (the message says why)\n"
    "  2  the command line is wrong (unknown option, missing or extra words)\n"
    "  3  no machine (give --machine DIR or set " ZEPT_MACHINE_ENV ")\n"
    "  4  no such user (--as USER)";

// What the words of the commands name, for their help.
struct WordHelp {
  // The bare word, without brackets or dots: AddWords strips those before it compares, so one
  // SETTING row serves a word written [SETTING...].
  const char *name;
  const char *help;
};
// One text serves a word in every command that uses it, which is why KEY and VALUE describe two
// meanings. A word without a row here, such as CALL, is still accepted but has an empty help text.
// CAPABILITY is also absent because AddWords builds its text at run time.
constexpr WordHelp kWordHelp[] = {
    {"DIR", "a host folder"},
    {"KEY", "a setting's key / a registry key (HKLM\\..., HKCU\\..., HKU\\...)"},
    {"VALUE", "the value's text / the value's name"},
    {"NAME", "a name"},
    {"ACTION", "get or set"},
    {"PRINTER", "a printer's name"},
    {"TYPE", "sz, expand_sz, dword, binary (hex), multi_sz (a|b)"},
    {"DATA", "the value's text"},
    {"ITEM", "an item's name (default: every item)"},
    {"SETTING", "NAME=VALUE: a public field (dmCopies=2) or a private item"},
    {"JOB", "a job's id (see 'job list')"},
    {"FILE", "a host file ('-' in print: standard input)"},
    {"KIND", "'admin': an administrator"},
    {"N", "a free size's number, 0-9"},
    {"W", "the width (see --unit)"},
    {"L", "the length (see --unit)"},
    {"ENTRY", "CATEGORY=TEXT: a category of job information and its text"},
    {"BUTTON", "ok, cancel, abort, retry, ignore, yes, no, tryagain, continue"},
    {"TARGET", "PRINTER document|device (the printer's document or device sheet, as an application opens it); "
               "with --dialog: BUNDLE ID (a bundle on the drive and a dialog id)"},
    {"STEP", "click ID [X Y|TEXT] (TEXT: an entry of a list box or list view), check ID [on|off], select ID TEXT "
               "(a list, combo box or list view entry), type ID TEXT, paste ID TEXT, key NAME, tab [N], "
               "hover ID [X Y], wait MS, ok, cancel, apply, page N|TITLE (a sheet's tab), answer BUTTON, expect ID WHAT [TEXT] "
               "(WHAT: text, selected, checked, unchecked, enabled, disabled, visible, hidden, focused), "
               "dblclick ID [TEXT] (a control or a list entry), rclick ID [X Y], rdblclick ID [X Y] [KEYS] (the right "
               "button twice, KEYS such as ctrl+shift held), menu N|TEXT|cancel (an item of the open popup menu, N from 0)"},
    {"WINDOW", "'dialog' (a sheet's whole window), 'page' (a sheet's current page) or a control's id (default: the "
               "desktop)"},
    {"STATUS", "KEY=VALUE: model, trays, papers, media, caps, options, memory, version, emulation, other, memtype, "
               "cmcount, cmmedia, cmnames, cmcharsets, noterm, count.CODE, size.CODE, fail (an empty VALUE removes it)"},
    {"FLAG", "+bidi or -bidi"},
    {"NOTICE", "caps=N, values=N (bit 0 job completion, bit 1 job error), fail=capability|value"},
    {"SERVER", "a print server's name (letters, digits, '-', '_')"},
    {"HOSTFACT", "major=N (the server's major version), platform=N (1: Windows 9x, 2: NT)"},
    {"BINDING", "KEY=VALUE: server, name, type, noterm, filesize, datasize, devmodesize, fail"},
    {"PATH", "a path of the drive"},
    {"SOURCE", "a host file, or printer:NAME for a printer's stored devmode"},
    {"CATEGORY", "usercode, owner, jobpassword, userid, document, telno, telline, storedpassword, authuser, "
                 "authpassword, networkkey"},
};

// The words of one command as the parser holds them, gathered into Args::words in order.
struct WordSlot {
  // Owned by the parser in Parse and valid while that parser lives. After parsing, its count tells
  // a word that was left out from one that was given.
  CLI::Option *option = nullptr;
  // The parser writes into `one` or `many`, as `isMany` says; the other stays empty.
  std::string one;
  std::vector<std::string> many;
  bool isMany = false;
};

// The command line of a command, for the usage line shown with its errors.
std::string UsageOf(const Command &c) {
  // Puts the usage together from the same tables the parser is built from, so the two agree. For
  // 'job render' it gives "zeptsim job render PRINTER JOB [--page N] [--out FILE] [--dpi D]"; a
  // flag such as --light appears as "[--light]" without a value.
  std::string usage = std::string("zeptsim ") + c.family + (c.verb[0] ? std::string(" ") + c.verb : "");
  if (c.words[0]) usage += std::string(" ") + c.words;
  for (const OptionRow &o : kOptions)
    if (c.options & o.bit) usage += std::string(" [") + o.name + (o.value ? std::string(" ") + o.value : "") + "]";
  return usage;
}

// Adds a command's words to its parser: each word one positional, the last one taking every
// word left when it ends with "...".
void AddWords(CLI::App *app, const Command &c, std::vector<WordSlot> &slots) {
  std::string words = c.words;
  // The parser keeps the slots' addresses: they are made in place, never moved.
  slots.reserve(std::count(words.begin(), words.end(), ' ') + 1);
  // `at` is the start of the next word. For the last word no space is found, `end` becomes the
  // length of the text and `at` moves one past it, which ends the loop; an empty text never enters
  // it.
  size_t at = 0;
  while (at < words.size()) {
    size_t end = words.find(' ', at);
    if (end == std::string::npos) end = words.size();
    std::string name = words.substr(at, end - at);
    at = end + 1;
    // Brackets come off before the dots are looked for, because the dots stand inside them:
    // "[SETTING...]" becomes "SETTING..." and then "SETTING", with both `optional` and `isMany`
    // set. The reverse form "[SETTING]..." would not be recognised as optional.
    const bool optional = name.front() == '[' && name.back() == ']';
    if (optional) name = name.substr(1, name.size() - 2);
    WordSlot &slot = slots.emplace_back();
    // The length test keeps the start position from wrapping around on names shorter than three
    // characters, such as N or W, and keeps a bare "..." from being cut down to an empty name.
    slot.isMany = name.size() > 3 && name.compare(name.size() - 3, 3, "...") == 0;
    if (slot.isMany) name.resize(name.size() - 3);
    std::string help;
    for (const WordHelp &w : kWordHelp)
      if (name == w.name) help = w.help;
    // The names come from CapabilityNames() when the parser is built, so this help follows that
    // list and not a copy kept in kWordHelp.
    if (name == "CAPABILITY") help = "DC_NAME or NAME, any case: " + CapabilityNames();
    // The type of the bound variable decides how much the positional takes: a string takes one
    // word, a vector takes the words that remain. Positionals are filled in the order they are
    // added, so a word ending in "..." has to be the last one of its command.
    slot.option = slot.isMany ? app->add_option(name, slot.many, help) : app->add_option(name, slot.one, help);
    // The empty type name keeps the library's own type label out of the help. A required word that
    // is missing is refused by the parser itself, and a required word with "..." needs at least
    // one value.
    slot.option->type_name("")->required(!optional);
  }
}

}  // namespace

// Hands `code` back unchanged, so that a caller can report and return in one statement. The
// newline is added here; the message comes without one.
int Fail(int code, const std::string &message) {
  // What was printed before the failure comes first when both outputs go to one place.
  fflush(stdout);
  fprintf(stderr, "zeptsim: %s\n", message.c_str());
  return code;
}

// The --machine option wins over the environment variable, and an empty text counts as not given
// in both places. Failures are reported here, but the result is just true or false, so the caller
// has to return the exit code itself.
bool UseMachine(const Args &a) {
  std::string dir = a.machine;
  if (dir.empty()) {
    // getenv gives null for a variable that is not set, and a std::string must not be assigned
    // from null, hence the test before `dir` is set.
    const char *env = getenv(ZEPT_MACHINE_ENV);
    if (env) dir = env;
  }
  if (dir.empty()) {
    Fail(kNoMachine, std::string("no machine: give --machine DIR or set ") + ZEPT_MACHINE_ENV);
    return false;
  }
  // A folder was named but holds no usable machine: the message repeats the folder, which matters
  // when it came from the environment and the user did not type it.
  if (!ZeptMachineUse(dir.c_str())) {
    Fail(kNoMachine, "no machine in " + dir + " (make one with 'zeptsim machine init DIR')");
    return false;
  }
  return true;
}

namespace {

// Parses the command line into `a` and chooses the command it names: kOk with `chosen` set, or
// the exit code with `chosen` null when there is nothing to run. Errors of the command line exit with kUsage,
// naming what was wrong and the command's usage; --help and --version print to standard output
// and exit with kOk.
int Parse(int argc, char **argv, Args &a, const Command *&chosen) {
  // The parser is local to this function. What outlives it is the text stored in the fields of `a`
  // and the pointer to a row of the static command table.
  CLI::App app("Makes and administers a simulated Windows machine for the printer driver.\n"
               "The machine is the folder given by --machine or by $" ZEPT_MACHINE_ENV ".",
               "zeptsim");
  app.set_version_flag("--version", "zeptsim " ZEPTSIM_VERSION, "print the tool's version and exit");
  // --machine and --as are written straight into `a` during parsing; nothing here checks that the
  // machine or the user exists.
  app.add_option("--machine", a.machine, "the machine's host folder (default: $" ZEPT_MACHINE_ENV ")")->type_name("DIR");
  app.add_option("--as", a.as, "act as this user of the machine (default: the machine's administrator)")
      ->type_name("USER");
  // Exactly one family or command must follow. A command line without one is raised as a parse
  // error and reported below with the general usage.
  app.require_subcommand(1);
  app.footer(kExitCodes);
  // Options of the whole tool may also follow the command's words.
  app.fallthrough();

  // A subcommand takes over its parent's fallthrough setting at the moment it is made, so that
  // setting has to be in place before the loop below adds any. This map finds the parser of a
  // family that an earlier row has already created.
  std::map<std::string, CLI::App *> families;
  // Leads from a parser back to its table row. Families are not entered, and the error handling
  // below uses that to tell a command from a family.
  std::map<const CLI::App *, const Command *> commandOf;
  // Made at full size at once: the parser holds addresses of the slots inside, and the index of a
  // command here is its index in kCommands.
  std::vector<std::vector<WordSlot>> slots(std::size(kCommands));
  chosen = nullptr;
  for (size_t i = 0; i < std::size(kCommands); i++) {
    const Command &c = kCommands[i];
    CLI::App *cmd = nullptr;
    if (!c.verb[0]) {
      cmd = app.add_subcommand(c.family, c.help);
    } else {
      // A reference into the map, so the assignment below is remembered for later rows. A family
      // met for the first time reads as null: 'printer add' creates the printer parser, and
      // 'printer delete', many rows further on, finds it again.
      CLI::App *&family = families[c.family];
      if (!family) {
        family = app.add_subcommand(c.family, std::string("'zeptsim ") + c.family + " VERB --help' for each verb");
        // A family does nothing by itself, so naming one without a verb is an error of the command
        // line.
        family->require_subcommand(1);
        family->footer(kExitCodes);
      }
      cmd = family->add_subcommand(c.verb, c.help);
    }
    cmd->footer(kExitCodes);
    AddWords(cmd, c, slots[i]);
    for (const OptionRow &o : kOptions) {
      if (!(c.options & o.bit)) continue;
      // Binds the option directly to the field of `a` that the row names. For a list option, extra
      // arguments are switched off so that each --escape takes a single value; otherwise in "print
      // P --escape 111=x a.txt" the file name would be taken as a second escape.
      if (o.flag) cmd->add_flag(o.name, a.*o.flag, o.help);
      else if (o.list) cmd->add_option(o.name, a.*o.list, o.help)->type_name(o.value)->allow_extra_args(false);
      else cmd->add_option(o.name, a.*o.text, o.help)->type_name(o.value);
    }
    commandOf[cmd] = &c;
    // The callback notes the choice and runs nothing, so the command starts after the words are
    // gathered and the user is set. Capturing `c` by reference is sound past this pass of the
    // loop, because it refers to the row in the static table and not to a loop variable.
    cmd->callback([&chosen, &c] { chosen = &c; });
  }

  // Help and version requests arrive as exceptions that also derive from ParseError, so their
  // handlers must stand before the general one; behind it they would be reported as usage errors.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp &e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion &e) {
    return app.exit(e);
  } catch (const CLI::ParseError &e) {
    // The deepest command reached names the usage shown.
    const CLI::App *reached = &app;
    // get_subcommands() lists the subcommands that were met on the command line, so following the
    // first at each level leads, for "printer show", from the tool to the family to the command,
    // and stops earlier when a word was not recognised.
    for (std::vector<CLI::App *> sub = app.get_subcommands(); !sub.empty(); sub = sub.front()->get_subcommands())
      reached = sub.front();
    std::string usage = "usage: zeptsim [--machine DIR] [--as USER] COMMAND... (see 'zeptsim --help')";
    // Three outcomes: a command gives its own usage line; a family, as after "zeptsim job", gives
    // "zeptsim job VERB..."; and when nothing was reached the general line set above remains.
    if (auto it = commandOf.find(reached); it != commandOf.end())
      usage = "usage: " + UsageOf(*it->second) + " (see '--help')";
    else if (reached != &app)
      usage = "usage: zeptsim " + reached->get_name() + " VERB... (see 'zeptsim " + reached->get_name() + " --help')";
    // A missing value and words nothing takes are named as the user wrote them.
    std::string what = e.what();
    // Rewrites a message such as "--copies: 1 required N missing" as "--copies needs a value". It
    // depends on the wording of the library: the name before the first colon and the ending "
    // missing", which is 8 characters long. A message of another shape is passed on as it is,
    // unless a later branch applies.
    if (dynamic_cast<const CLI::ArgumentMismatch *>(&e) && what.find(':') != std::string::npos &&
        what.size() > 8 && what.compare(what.size() - 8, 8, " missing") == 0) {
      what = what.substr(0, what.find(':')) + " needs a value";
    } else if (!commandOf.count(reached) && !app.remaining(true).empty() && app.remaining(true).front()[0] != '-') {
      // A word where a command or a verb belongs.
      what = "unknown " + std::string(reached == &app ? "command" : "verb") + " '" + app.remaining(true).front() + "'";
    } else if (dynamic_cast<const CLI::ExtrasError *>(&e)) {
      // Replaces the library's text with one entry for each leftover word, joined by "; ", so that
      // all of them are named in a single run.
      what.clear();
      const std::string where = reached == &app ? std::string("zeptsim") : "this command";
      for (const std::string &w : app.remaining(true)) {
        if (!what.empty()) what += "; ";
        // The length test lets a lone "-", which 'print' uses for standard input, count as a word
        // and not as an option. A value attached to an unknown option is cut off: "--foo=1" is
        // reported as "unknown option --foo".
        what += w.size() > 1 && w[0] == '-' ? "unknown option " + w.substr(0, w.find('=')) + " for " + where
                                            : "unexpected word '" + w + "'";
      }
    }
    // The usage goes on a second line of the same message, so both reach standard error together.
    return Fail(kUsage, what + "\n" + usage);
  }
  // Catches a parse that ended without an error but ran no command's callback, so that an unset
  // `chosen` is not used in the subtraction below.
  if (!chosen) return Fail(kUsage, "no command (see 'zeptsim --help')");
  // `chosen` points into kCommands, so the difference of the two pointers is its row number, and
  // with it the number of its slots.
  const size_t index = (size_t)(chosen - kCommands);
  for (const WordSlot &s : slots[index]) {
    // A word left out adds nothing, not even an empty string, so a command can tell from the size
    // of `words` how many it was given.
    if (!s.option->count()) continue;
    // The slots stand in the order of the command's words, so "settings set P a=1 b=2" gives the
    // words P, a=1 and b=2, the single word first and the list after it.
    if (s.isMany) a.words.insert(a.words.end(), s.many.begin(), s.many.end());
    else a.words.push_back(s.one);
  }
  return kOk;
}

}  // namespace

}  // namespace zeptsim

// Runs in three steps, each of which can end the program with its own exit code: parse the command
// line, take on the acting user, run the command.
int main(int argc, char **argv) {
  using namespace zeptsim;
  Args a;
  const Command *command = nullptr;
  // Help, the version and errors of the command line choose no command.
  if (int e = Parse(argc, argv, a, command); e || !command) return e;
  // A fault of the host a command did not expect (a path it cannot look up, memory) ends it
  // with a message, never an abort.
  try {
    // Must come before the command, which runs as the user set here. A result other than zero is
    // an exit code, and the command is then not started.
    if (int e = ActAs(a)) return e;
    return command->run(a);
  } catch (const std::exception &e) {
    // Reached for exceptions derived from std::exception, thrown by ActAs or by the command.
    // Errors of the command line do not come here; Parse has already turned them into an exit
    // code. Output the command printed before the fault is flushed first by Fail.
    return Fail(kFailed, std::string("the command stopped: ") + e.what());
  }
}
