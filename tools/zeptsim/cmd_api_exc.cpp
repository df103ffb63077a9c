// zeptsim api PRINTER exc CALL...: a program of the maker using the option-exclusion API of the
// service library on one handle, as such a program does: every text is asked for its size
// first (no buffer), then fetched into a buffer of that size.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/library_export.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// Runs a chain of calls against a service library and prints what each one answers. The whole
// command line is checked first, then the library is loaded and the printer's name turned into
// 8-bit text. The calls run in the order typed and share one handle, opened by the first call that
// needs it. Text answers pass through one two-step fetch, which prints them as lines or as
// entries. A refusal by the library is printed and the run goes on; a file that cannot be read or
// written ends it.
struct ExcHandleOpaque;
typedef ExcHandleOpaque *ExcRef;

// The compiler cannot check these signatures against the library, so parameters and calling
// convention must match the exports exactly.
typedef LONG(WINAPI *IniProc)(LPCSTR, LONG, LPSTR, LONG *);
typedef LONG(WINAPI *DevmodeProc)(LPCSTR, LONG, LONG, BYTE *, LONG *);
typedef ExcRef(WINAPI *OpenProc)(LPCSTR);
typedef void(WINAPI *FreeProc)(ExcRef);
typedef LONG(WINAPI *NamedProc)(ExcRef, LPCSTR, LONG, LPSTR, LONG *);
// The first LONG picks image (1) or text (0) watermarks, the second is the buffer size; swapped,
// they would still compile.
typedef LONG(WINAPI *WatermarkProc)(ExcRef, LONG, LONG, LPSTR, LONG *);
typedef LONG(WINAPI *TextInProc)(ExcRef, LPCSTR, LONG *);
typedef LONG(WINAPI *TextOutProc)(ExcRef, LONG, LPSTR, LONG *);
typedef LONG(WINAPI *ValueProc)(ExcRef, LPCSTR, LONG, LONG, LPSTR, LONG *);

// Once LoadExcExports has returned true no pointer here is null, so the calls use them unchecked.
struct ExcExports {
  IniProc ini = nullptr;
  DevmodeProc devmode = nullptr;
  OpenProc open = nullptr;
  FreeProc free = nullptr;
  NamedProc option = nullptr;
  NamedProc value = nullptr;
  WatermarkProc watermarks = nullptr;
  TextInProc setBase = nullptr;
  TextOutProc getBase = nullptr;
  TextInProc update = nullptr;
  TextOutProc change = nullptr;
  ValueProc values = nullptr;
};

// Bytes of the 8-bit devmode, and the offsets the tool prints of it.
constexpr LONG kDevmodeBytes = 1172;
// The device name takes 32 bytes in the 8-bit form and 64 in DEVMODEW, so the field after it
// starts at 32 in one and at 64 in the other.
constexpr size_t kNarrowNameBytes = 32;
constexpr size_t kNarrowing = 64;
// Bytes of a command base file the tool reads.
constexpr uint64_t kBaseFileLimit = 16u * 1024 * 1024;

// On true the caller owns `module` and must free it; on false `why` is set and nothing is left
// loaded.
bool LoadExcExports(HMODULE &module, ExcExports &x, std::string &why) {
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  // The size is counted in bytes, not characters. A null environment means that of the calling
  // process, so the folder suits the library it can load.
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed)) {
    why = "the driver folder is unknown: " + WinError(GetLastError());
    return false;
  }
  std::u16string path = std::u16string(dir) + u"\\3\\zeptexc.dll";
  module = LoadLibraryW(path.c_str());
  if (!module) {
    why = "cannot load the service library " + Narrow(path) + " (is a printer added?): " + WinError(GetLastError());
    return false;
  }
  x.ini = ExportOf<IniProc>(module, "ExcGetIniFileName");
  x.devmode = ExportOf<DevmodeProc>(module, "ExcGetDriverDevmode");
  x.open = ExportOf<OpenProc>(module, "ExcGetExclusive");
  x.free = ExportOf<FreeProc>(module, "ExcFreeExclusive");
  x.option = ExportOf<NamedProc>(module, "ExcGetPrinterOption");
  x.value = ExportOf<NamedProc>(module, "ExcGetPrinterValue");
  x.watermarks = ExportOf<WatermarkProc>(module, "ExcGetWaterMarkList");
  x.setBase = ExportOf<TextInProc>(module, "ExcSetCommandBase");
  x.getBase = ExportOf<TextOutProc>(module, "ExcGetCommandBase");
  x.update = ExportOf<TextInProc>(module, "ExcUpdateCommand");
  x.change = ExportOf<TextOutProc>(module, "ExcGetCommandChange");
  x.values = ExportOf<ValueProc>(module, "ExcGetCommandValue");
  // One missing export rejects the library even if the typed calls never use it, so no null
  // pointer is called halfway through a run.
  if (!x.ini || !x.devmode || !x.open || !x.free || !x.option || !x.value || !x.watermarks || !x.setBase ||
      !x.getBase || !x.update || !x.change || !x.values) {
    why = "the service library lacks an export of the option-exclusion API";
    FreeLibrary(module);
    module = nullptr;
    return false;
  }
  return true;
}

// A text as lines: each line of it on its own output line, CR LF shown as the line end, other
// control bytes as \xNN.
void PrintLines(const char *text, size_t length) {
  std::string line;
  for (size_t i = 0; i < length && text[i]; i++) {
    unsigned char c = (unsigned char)text[i];
    // Only a CR directly before an LF is dropped; a lone one is shown. "A\r\nB\rC" prints as A and
    // then B\x0dC.
    if (c == '\r' && i + 1 < length && text[i + 1] == '\n') continue;
    if (c == '\n') {
      printf("  %s\n", line.c_str());
      line.clear();
    } else if (c < 0x20 || c >= 0x7F) {
      char hex[8];
      snprintf(hex, sizeof hex, "\\x%02x", c);
      line += hex;
    } else {
      line += (char)c;
    }
  }
  // Prints a last line that has no line end; a text ending in LF gives no extra empty line.
  if (!line.empty()) printf("  %s\n", line.c_str());
}

// A multi-string: one entry a line, quoted.
void PrintEntries(const char *text, size_t length) {
  size_t i = 0;
  while (i < length && text[i]) {
    // For "A\0BC\0\0" the entries start at 0 and 2, and the zero at 5 ends the loop. The bounded
    // length keeps a text without its zero inside the buffer.
    size_t n = strnlen(text + i, length - i);
    printf("  \"%.*s\"\n", (int)n, text + i);
    i += n + 1;
  }
}

// The shape of a fetched text.
enum TextShape { kLines, kEntries };

// Asks for the size without a buffer, then fetches into a buffer of that size (with a guard
// after it that nothing may touch) and prints the answers and the text.
template <typename Call>
void Fetch(const char *label, TextShape shape, Call call) {
  LONG size = -1;
  LONG first = call(0, nullptr, &size);
  printf("%s: %ld size %ld", label, (long)first, (long)size);
  // The size question is answered by 1, the fetch below by 0. The limit also keeps a wild size
  // from being allocated.
  if (first != 1 || size <= 0 || size > (LONG)kBaseFileLimit) {
    printf("\n");
    return;
  }
  // With a size of 100, bytes 100 to 107 are the guard; the call is told only of the 100.
  std::vector<char> buffer((size_t)size + 8, (char)0xCD);
  LONG again = -1;
  LONG r = call(size, buffer.data(), &again);
  printf(" then %ld size %ld", (long)r, (long)again);
  // Checked before the result is looked at, so a failing call that wrote too far is reported too.
  for (size_t k = (size_t)size; k < buffer.size(); k++)
    if (buffer[k] != (char)0xCD) {
      printf(" (written past the size)");
      break;
    }
  printf("\n");
  if (r != 0) return;
  if (shape == kLines)
    PrintLines(buffer.data(), (size_t)size);
  else
    PrintEntries(buffer.data(), (size_t)size);
}

// A line as the API takes it: ended by CR LF.
std::string AsLine(const std::string &w) {
  if (w.size() >= 2 && w.compare(w.size() - 2, 2, "\r\n") == 0) return w;
  return w + "\r\n";
}

void PrintDevmode(const ExcExports &x, const std::string &name, const Args &a, std::string &why, bool &ok) {
  LONG size = -1;
  LONG first = x.devmode(name.c_str(), 1, 0, nullptr, &size);
  printf("devmode: %ld size %ld", (long)first, (long)size);
  // The exact size is required because the copy below reads bytes 32 to 187 of the buffer.
  if (first != 1 || size != kDevmodeBytes) {
    printf("\n");
    return;
  }
  std::vector<BYTE> out((size_t)size, 0);
  LONG r = x.devmode(name.c_str(), 1, size, out.data(), nullptr);
  printf(" then %ld", (long)r);
  if (r == 0) {
    // The 8-bit form: the public fields stand 64 bytes before their place in the wide form.
    DEVMODEW d = {};
    // Moves each field up by 32 bytes. This holds only up to dmFormName, which is itself half as
    // long in the 8-bit form, so fields after it would come out wrong.
    memcpy((BYTE *)&d + kNarrowing, out.data() + kNarrowNameBytes, sizeof d - kNarrowing);
    printf(" name=\"%.*s\" size=%u extra=%u paper=%d orientation=%d duplex=%d copies=%d", (int)kNarrowNameBytes,
           (const char *)out.data(), d.dmSize, d.dmDriverExtra, d.dmPaperSize, d.dmOrientation, d.dmDuplex,
           d.dmCopies);
    if (!a.out.empty()) {
      FILE *f = fopen(a.out.c_str(), "wb");
      ok = f && fwrite(out.data(), 1, out.size(), f) == out.size();
      // Buffered bytes may reach the disk only at the close, so its failure counts as a failed
      // write.
      if (f && fclose(f) != 0) ok = false;
      if (!ok) why = "cannot write " + a.out;
    }
  }
  printf("\n");
}

constexpr const char *kExcUsage =
    "usage: zeptsim api PRINTER exc CALL...\n"
    "  CALL: base FILE (a host file of @PJL SET lines) | update LINE | change | getbase\n"
    "        | values CMD (--trial: by trial) | option CMD | value CMD\n"
    "        | watermarks (--image: the image watermarks) | devmode (--out FILE keeps it) | ini";

// Both the check and the run loop use this to step over arguments; a new call with an argument
// must be added here or its argument is taken for a call.
bool TakesWord(const std::string &w) {
  return w == "base" || w == "update" || w == "values" || w == "option" || w == "value";
}

}  // namespace

int CmdApiExc(const Args &a) {
  // words: PRINTER exc CALL...
  if (a.words.size() < 3) return Fail(kUsage, kExcUsage);
  // Checking all words first means a typo in the last call stops the run before any call is made.
  // In "P exc option X change", X is skipped as the argument and change is checked next.
  for (size_t i = 2; i < a.words.size(); i++) {
    const std::string &w = a.words[i];
    if (w == "change" || w == "getbase" || w == "watermarks" || w == "devmode" || w == "ini") continue;
    if (TakesWord(w)) {
      if (i + 1 >= a.words.size()) return Fail(kUsage, "'" + w + "' takes a word\n" + kExcUsage);
      i++;
      continue;
    }
    return Fail(kUsage, "unknown call '" + w + "'\n" + kExcUsage);
  }
  if (!UseMachine(a)) return kNoMachine;
  HMODULE module = nullptr;
  ExcExports x;
  std::string why;
  if (!LoadExcExports(module, x, why)) return Fail(kFailed, why);

  std::u16string wide = Widen(a.words[0]);
  std::string name(wide.size() * 2 + 1, '\0');
  BOOL lost = FALSE;
  int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, name.data(), (int)name.size(), nullptr, &lost);
  // A replaced character would name a different printer, so a lossy conversion is refused.
  if (n <= 0 || lost) {
    FreeLibrary(module);
    return Fail(kFailed, "the printer's name has no 8-bit form");
  }
  // The count includes the terminating zero, because the length was given as -1.
  name.resize((size_t)n - 1);

  // The handle is opened only when a call needs one.
  ExcRef handle = nullptr;
  // `opened` is kept apart from `handle` so that a null answer is not asked for again; the null is
  // then passed on to the calls.
  bool opened = false, ok = true;
  auto Handle = [&]() {
    if (!opened) {
      handle = x.open(name.c_str());
      opened = true;
      printf("exclusive: %s\n", handle ? "a handle" : "null");
    }
    return handle;
  };
  for (size_t i = 2; i < a.words.size() && ok; i++) {
    const std::string &w = a.words[i];
    const std::string arg = TakesWord(w) ? a.words[++i] : std::string();
    if (w == "ini") {
      Fetch("ini", kLines, [&](LONG size, LPSTR out, LONG *got) { return x.ini(name.c_str(), size, out, got); });
    } else if (w == "devmode") {
      PrintDevmode(x, name, a, why, ok);
    } else if (w == "base") {
      std::string text;
      if (!ReadBoundedHostFile(arg, kBaseFileLimit, text, why)) {
        ok = false;
        break;
      }
      LONG size = -1;
      LONG r = x.setBase(Handle(), text.c_str(), &size);
      printf("base: %ld size %ld\n", (long)r, (long)size);
    } else if (w == "update") {
      LONG size = -1;
      // The text from AsLine lives only until the end of this statement.
      LONG r = x.update(Handle(), AsLine(arg).c_str(), &size);
      printf("update: %ld size %ld\n", (long)r, (long)size);
    } else if (w == "change") {
      ExcRef h = Handle();
      Fetch("change", kLines, [&](LONG size, LPSTR out, LONG *got) { return x.change(h, size, out, got); });
    } else if (w == "getbase") {
      ExcRef h = Handle();
      Fetch("getbase", kLines, [&](LONG size, LPSTR out, LONG *got) { return x.getBase(h, size, out, got); });
    } else if (w == "values") {
      ExcRef h = Handle();
      std::string label = "values " + arg + (a.trial ? " trial" : "");
      Fetch(label.c_str(), kEntries, [&](LONG size, LPSTR out, LONG *got) {
        return x.values(h, arg.c_str(), a.trial ? 1 : 0, size, out, got);
      });
    } else if (w == "option") {
      ExcRef h = Handle();
      std::string label = "option " + arg;
      Fetch(label.c_str(), kEntries, [&](LONG size, LPSTR out, LONG *got) {
        return x.option(h, arg.c_str(), size, out, got);
      });
    } else if (w == "value") {
      ExcRef h = Handle();
      std::string label = "value " + arg;
      // Same signature as option, but printed as lines, so the output stops at the first zero.
      Fetch(label.c_str(), kLines, [&](LONG size, LPSTR out, LONG *got) {
        return x.value(h, arg.c_str(), size, out, got);
      });
    } else if (w == "watermarks") {
      ExcRef h = Handle();
      Fetch(a.image ? "watermarks image" : "watermarks text", kEntries, [&](LONG size, LPSTR out, LONG *got) {
        return x.watermarks(h, a.image ? 1 : 0, size, out, got);
      });
    }
    // Keeps the answers so far if the next call brings the process down.
    fflush(stdout);
  }
  // The handle goes first, since the code that frees it is in the library.
  if (handle) x.free(handle);
  FreeLibrary(module);
  return ok ? kOk : Fail(kFailed, why);
}

}  // namespace zeptsim
