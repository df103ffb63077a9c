// zeptsim api and driver ini: a program of the maker using the settings API of the service
// library, loaded by name from the driver folder and called through its exports, and the
// [ZEPTAPI] keys of the driver's API ini that decide the version the API allows.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "exclude/api/caps_bundle.h"
#include "tools/zeptsim/cmd_api_status.h"
#include "tools/zeptsim/library_export.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// Runs a list of settings API calls against one loaded service library, and sets or removes two
// keys in the driver's ini file. CmdApi walks its words twice: the first pass only checks them,
// the second makes the calls and prints the answers. The printer name, the handle and the loaded
// module last through the second pass, so a call sees what earlier ones left, such as the handle
// of an enable. The function pointers from LoadExports hold only until the library is freed, which
// happens on each way out after loading.
typedef LONG(WINAPI *NameProc)(LPCSTR);
typedef DWORD(WINAPI *EnableProc)(LPCSTR);
typedef LONG(WINAPI *HandleProc)(DWORD);
typedef LONG(WINAPI *InitProc)(DWORD, const DWORD *);
typedef LONG(WINAPI *CapsProc)(DWORD, DWORD, void *);
typedef LONG(WINAPI *DevmodeProc)(DWORD, DWORD, DEVMODEW *, const DEVMODEW *);

// The pointers are null until LoadExports fills them. It accepts the library only when all of them
// are found, so the code that calls through them does not test for null.
struct ApiExports {
  NameProc check = nullptr;
  EnableProc enable = nullptr;
  HandleProc disable = nullptr;
  InitProc init = nullptr;
  HandleProc lastError = nullptr;
  HandleProc saveQuality = nullptr;
  HandleProc restoreQuality = nullptr;
  CapsProc caps = nullptr;
  DevmodeProc devmodeEx = nullptr;
};

// The driver folder of the machine (with the version folder), "" when unknown.
std::u16string DriverFolder() {
  WCHAR dir[MAX_PATH];
  DWORD needed = 0;
  // The buffer size is in bytes, not characters. The two nulls ask for the local machine and the
  // caller's own environment.
  if (!GetPrinterDriverDirectoryW(nullptr, nullptr, 1, (LPBYTE)dir, sizeof dir, &needed)) return u"";
  // The closing backslash lets callers append a file name directly.
  return std::u16string(dir) + u"\\3\\";
}

// On success the caller owns `module` and has to free it after the last call through `x`. On
// failure `module` is null and there is nothing to free.
bool LoadExports(HMODULE &module, ApiExports &x, std::string &why) {
  std::u16string path = DriverFolder() + u"zeptexc.dll";
  module = LoadLibraryW(path.c_str());
  if (!module) {
    why = "cannot load the service library " + Narrow(path) + " (is a printer added?): " + WinError(GetLastError());
    return false;
  }
  x.check = ExportOf<NameProc>(module, "ZeptDrvCheckAPIVer");
  x.enable = ExportOf<EnableProc>(module, "ZeptDrvEnable");
  x.disable = ExportOf<HandleProc>(module, "ZeptDrvDisable");
  x.init = ExportOf<InitProc>(module, "ZeptDrvInit");
  x.lastError = ExportOf<HandleProc>(module, "ZeptDrvGetLastError");
  x.saveQuality = ExportOf<HandleProc>(module, "ZeptDrvSaveQualityData");
  x.restoreQuality = ExportOf<HandleProc>(module, "ZeptDrvRestoreQualityData");
  x.caps = ExportOf<CapsProc>(module, "ZeptDrvGetCaps");
  x.devmodeEx = ExportOf<DevmodeProc>(module, "ZeptDrvGetDevmodeEx");
  // One missing export refuses the whole library, even if the calls asked for would not use it.
  if (!x.check || !x.enable || !x.disable || !x.init || !x.lastError || !x.saveQuality || !x.restoreQuality ||
      !x.caps || !x.devmodeEx) {
    why = "the service library lacks an export of the settings API";
    FreeLibrary(module);
    module = nullptr;
    return false;
  }
  return true;
}

// A decimal or 0x-hexadecimal 32-bit number.
bool ParseNumber32(const std::string &s, DWORD &out) {
  // strtoull would take a sign and wrap a negative number, so signs are refused first. Ten
  // characters are enough for both 4294967295 and 0xFFFFFFFF.
  if (s.empty() || s[0] == '-' || s[0] == '+' || s.size() > 10) return false;
  char *end = nullptr;
  unsigned long long v = strtoull(s.c_str(), &end, 0);
  // `end` must have reached the terminator, so "12x" and a bare "0x" fail. The range test is still
  // needed: 9999999999 has ten characters but does not fit 32 bits.
  if (*end || v > 0xFFFFFFFFull) return false;
  out = (DWORD)v;
  return true;
}

// The printer's name in the system's 8-bit code page; false when it has none.
bool AnsiName(const std::string &utf8, std::string &out) {
  std::u16string wide = Widen(utf8);
  BOOL lost = FALSE;
  // With length -1 the count includes the terminating zero. `lost` is set when a character had to
  // be replaced by the default one, and such a name would no longer be that of the printer.
  int n = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, nullptr, 0, nullptr, &lost);
  if (n <= 0 || lost) return false;
  out.assign((size_t)n, '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, out.data(), n, nullptr, nullptr);
  // Drops the terminator that the conversion wrote, so a name of 5 bytes, counted as 6, ends up
  // with size 5.
  out.resize((size_t)n - 1);
  return true;
}

// The devmode of --in: a host file holding at least the header and every byte its dmSize and
// dmDriverExtra declare, since the service library reads what the devmode declares.
constexpr uint64_t kDevmodeFileLimit = 0x20000;
// The file limit of 0x20000 (131072) bytes leaves room for the largest devmode that the two 16-bit
// sizes can declare, 65535 + 65535 = 131070.
bool ReadDevmodeFile(const std::string &path, std::string &bytes, std::string &why) {
  if (!ReadBoundedHostFile(path, kDevmodeFileLimit, bytes, why)) return false;
  // dmFields comes right after dmSize and dmDriverExtra, so a file that reaches it holds both
  // sizes and the two copies below stay inside the data.
  if (bytes.size() < offsetof(DEVMODEW, dmFields)) {
    why = path + " is too short for a devmode (" + std::to_string(bytes.size()) + " bytes)";
    return false;
  }
  WORD size = 0, extra = 0;
  memcpy(&size, bytes.data() + offsetof(DEVMODEW, dmSize), sizeof size);
  memcpy(&extra, bytes.data() + offsetof(DEVMODEW, dmDriverExtra), sizeof extra);
  // A file of 1000 bytes that declares 220 + 1000 = 1220 is refused here. Bytes beyond the
  // declared size are allowed.
  if ((size_t)size + extra > bytes.size()) {
    why = path + " declares " + std::to_string((size_t)size + extra) + " bytes of devmode but holds " +
          std::to_string(bytes.size());
    return false;
  }
  return true;
}

bool WriteHostBytes(const std::string &path, const void *data, size_t size, std::string &why) {
  FILE *f = fopen(path.c_str(), "wb");
  bool ok = f && fwrite(data, 1, size, f) == size;
  // Buffered data may reach the disk only at the close, so a failed close counts as a failed
  // write. A failure can leave a partly written file behind.
  if (f && fclose(f) != 0) ok = false;
  if (!ok) why = "cannot write " + path;
  return ok;
}

// One devmode request: its answer, and for a devmode a few public fields; the devmode goes to
// --out when given.
bool CallDevmode(const ApiExports &x, DWORD handle, DWORD flags, const std::string &in, const Args &a, std::string &why) {
  std::string input;
  // An empty `in` means no input devmode, and the export then gets a null pointer.
  if (!in.empty() && !ReadDevmodeFile(in, input, why)) return false;
  std::vector<BYTE> out(0x10000);
  LONG r = x.devmodeEx(handle, flags, (DEVMODEW *)out.data(), input.empty() ? nullptr : (const DEVMODEW *)input.data());
  printf("devmode 0x%lx: %ld", (unsigned long)flags, (long)r);
  // A positive answer is taken as the number of bytes written to `out`. Any other answer is
  // printed but is not an error of the command, so the calls after it still run.
  if (r > 0 && (size_t)r <= out.size()) {
    const DEVMODEW *d = (const DEVMODEW *)out.data();
    printf(" fields=0x%08lx paper=%d length=%d width=%d quality=%d yres=%d collate=%d", (unsigned long)d->dmFields,
           d->dmPaperSize, d->dmPaperLength, d->dmPaperWidth, d->dmPrintQuality, d->dmYResolution, d->dmCollate);
    // Only the bytes the answer counts are saved, not the whole 64 KB buffer.
    if (!a.out.empty() && !WriteHostBytes(a.out, out.data(), (size_t)r, why)) {
      // Ends the line already begun, so that the error message starts on its own.
      printf("\n");
      return false;
    }
  }
  printf("\n");
  return true;
}

// A name slot's text: printable ASCII as it stands, other bytes as \xNN, up to the slot's zero.
std::string SlotText(const char *slot, size_t size) {
  std::string text;
  for (size_t i = 0; i < size && slot[i]; i++) {
    // Without the unsigned step a byte such as 0xE9 could be sign-extended and print as ffffffe9
    // instead of e9.
    unsigned char c = (unsigned char)slot[i];
    char hex[8];
    // Quotes and backslashes are written as \x22 and \x5c, so the quoted output can be read back
    // without doubt.
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      text += (char)c;
    } else {
      snprintf(hex, sizeof hex, "\\x%02x", c);
      text += hex;
    }
  }
  return "\"" + text + "\"";
}

// Every field of a bundle by the record's offset table.
void PrintBundle(const CapsBundle *record, LONG mapSize) {
  const BYTE *base = (const BYTE *)record;
  printf("  support map:");
  // A null map or a size of 0 or less prints just the label.
  for (LONG k = 0; record->supportMap && k < mapSize; k++) printf("%s%02x", k ? "" : " ", record->supportMap[k]);
  printf("\n");
  for (const CapsBundleField &f : kCapsBundleFields) {
    LONG value = 0;
    // The first four bytes at the offset are the answer itself or, for the list kinds, the number
    // of entries. The pair kinds read the same place again in their own shape.
    memcpy(&value, base + f.offset, sizeof value);
    printf("  %lu @%u:", (unsigned long)f.id, (unsigned)f.offset);
    if (f.kind == CAPS_FIELD_ANSWER) {
      printf(" %ld\n", (long)value);
      continue;
    }
    if (f.kind == CAPS_FIELD_PAIR16) {
      WORD pair[2];
      memcpy(pair, base + f.offset, sizeof pair);
      printf(" %u %u\n", pair[0], pair[1]);
      continue;
    }
    if (f.kind == CAPS_FIELD_PAIR32) {
      LONG pair[2];
      memcpy(pair, base + f.offset, sizeof pair);
      printf(" %ld %ld\n", (long)pair[0], (long)pair[1]);
      continue;
    }
    // A list field keeps its count at `offset` and the address of its entries at `pointerOffset`.
    const BYTE *block = nullptr;
    memcpy(&block, base + f.pointerOffset, sizeof block);
    printf(" %ld", (long)value);
    // With a null block or a count of 0 or less, only the count is printed.
    for (LONG k = 0; block && k < value; k++) {
      const BYTE *entry = block + (size_t)k * f.entrySize;
      if (f.kind == CAPS_FIELD_VALUES) {
        DWORD v;
        memcpy(&v, entry, sizeof v);
        printf(" %lu", (unsigned long)v);
      } else if (f.kind == CAPS_FIELD_SIZES) {
        CapsBundleSize size;
        memcpy(&size, entry, sizeof size);
        printf(" %ldx%ld", (long)size.width, (long)size.length);
      } else {
        // Whatever kind is left is shown as a name slot, read no further than `entrySize` bytes.
        printf(" %s", SlotText((const char *)entry, f.entrySize).c_str());
      }
    }
    printf("\n");
  }
}

// Builds a bundle on the handle, prints it and frees it again.
void CallBundle(const ApiExports &x, DWORD handle) {
  // The bundle is built by one pseudo identifier, 0x80000001, and given back by another,
  // 0x80000002, both through the ordinary caps export.
  LONG value = x.caps(handle, 0x80000001, nullptr);
  // 0 a failed build, -1 no handle.
  if (value == 0 || value == -1) {
    printf("bundle %lu: %ld\n", (unsigned long)handle, (long)value);
    return;
  }
  // The value is the record's address, below 2 GB.
  const CapsBundle *record = (const CapsBundle *)(UINT_PTR)(DWORD)value;
  printf("bundle %lu: a record%s\n", (unsigned long)handle, (DWORD)value < 0x80000000u ? " below 2 GB" : "");
  // Identifier 0 without a buffer answers the size of the support map, which the record is printed
  // with.
  PrintBundle(record, x.caps(handle, 0, nullptr));
  // The record must be printed before this call, since it is given back here and must not be read
  // afterwards.
  printf("bundle free: %ld\n", (long)x.caps(handle, 0x80000002, (void *)record));
}

// How a capability identifier answers: a number, a list of 32-bit values, a list of name
// slots, a list of {width, length} sizes, a pair of 16-bit values or a pair of 32-bit values.
enum CapsForm { CAPS_NUMBER, CAPS_VALUES, CAPS_NAMES, CAPS_SIZES, CAPS_PAIR16, CAPS_PAIR32 };

// `slot` matters only for CAPS_NAMES; rows of the other forms hold 0.
struct CapsFormRow {
  DWORD id;
  CapsForm form;
  DWORD slot;  // bytes of a name slot
};

// An identifier without a row is treated as a plain number: PrintCaps prints its answer and asks
// for no buffer. A new list or pair identifier therefore needs a row here. The order of rows does
// not matter to the search.
constexpr CapsFormRow kCapsForms[] = {
    {2, CAPS_VALUES, 0},    {3, CAPS_NAMES, 24},    {4, CAPS_VALUES, 0},    {5, CAPS_NAMES, 64},
    {6, CAPS_VALUES, 0},    {7, CAPS_NAMES, 64},    {10, CAPS_VALUES, 0},   {11, CAPS_NAMES, 64},
    {12, CAPS_SIZES, 0},    {13, CAPS_PAIR16, 0},   {14, CAPS_PAIR16, 0},   {15, CAPS_VALUES, 0},
    {16, CAPS_NAMES, 64},   {18, CAPS_VALUES, 0},   {20, CAPS_PAIR16, 0},   {21, CAPS_PAIR16, 0},
    {30, CAPS_VALUES, 0},   {32, CAPS_VALUES, 0},   {33, CAPS_NAMES, 64},   {39, CAPS_VALUES, 0},
    {40, CAPS_VALUES, 0},   {41, CAPS_VALUES, 0},   {45, CAPS_VALUES, 0},   {47, CAPS_VALUES, 0},
    {54, CAPS_VALUES, 0},   {56, CAPS_VALUES, 0},   {61, CAPS_VALUES, 0},   {66, CAPS_VALUES, 0},
    {67, CAPS_VALUES, 0},   {75, CAPS_VALUES, 0},   {77, CAPS_VALUES, 0},   {85, CAPS_VALUES, 0},
    {86, CAPS_NAMES, 64},   {92, CAPS_VALUES, 0},   {93, CAPS_VALUES, 0},   {103, CAPS_VALUES, 0},
    {104, CAPS_VALUES, 0},  {105, CAPS_VALUES, 0},  {106, CAPS_VALUES, 0},  {107, CAPS_VALUES, 0},
    {109, CAPS_VALUES, 0},  {124, CAPS_PAIR32, 0},  {125, CAPS_PAIR32, 0},  {127, CAPS_NAMES, 260},
    {266, CAPS_VALUES, 0},  {267, CAPS_NAMES, 64},  {268, CAPS_VALUES, 0},  {269, CAPS_NAMES, 64},
    {271, CAPS_VALUES, 0},  {272, CAPS_NAMES, 64},  {275, CAPS_VALUES, 0},  {277, CAPS_VALUES, 0},
    {278, CAPS_VALUES, 0},  {279, CAPS_NAMES, 64},  {281, CAPS_VALUES, 0},  {282, CAPS_NAMES, 64},
};

const CapsFormRow *CapsFormOf(DWORD id) {
  for (const CapsFormRow &r : kCapsForms)
    if (r.id == id) return &r;
  return nullptr;
}

// Bytes of one list entry of a form.
DWORD CapsEntryBytes(const CapsFormRow &r) {
  // Sizes are two 32-bit numbers, hence 8 bytes. Pairs do not come through here, as PrintCaps
  // reads them into a fixed buffer of 8.
  return r.form == CAPS_NAMES ? r.slot : r.form == CAPS_SIZES ? 8 : 4;
}

// A name slot as the program sees it: ANSI text up to its zero, shown in UTF-8 and quoted.
std::string CapsSlotText(const BYTE *slot, DWORD bytes) {
  DWORD n = 0;
  while (n < bytes && slot[n]) n++;
  // A slot filled to its last byte has no zero, which a program reading it as a string would run
  // past, so this is shown instead of the text.
  if (n == bytes) return "<unterminated>";
  std::u16string wide(n + 1, u'\0');
  // The conversion fails on a length of 0, so an empty slot skips it and is shown as "".
  int w = n ? MultiByteToWideChar(CP_ACP, 0, (LPCSTR)slot, (int)n, wide.data(), (int)n + 1) : 0;
  wide.resize(w > 0 ? (size_t)w : 0);
  return "\"" + Narrow(wide) + "\"";
}

// One capability as a program asks for it: the answer without a buffer, then, for a list or a
// pair, the buffer filled with that many entries; then the handle's last error.
void PrintCaps(const ApiExports &x, DWORD handle, DWORD id) {
  const CapsFormRow *form = CapsFormOf(id);
  LONG n = x.caps(handle, id, nullptr);
  printf("caps %lu: %ld", (unsigned long)id, (long)n);
  if (form && (form->form == CAPS_PAIR16 || form->form == CAPS_PAIR32)) {
    BYTE pair[8] = {};
    LONG r = x.caps(handle, id, pair);
    // The second answer is printed only when it differs from the one given without a buffer.
    if (r != n) printf(" then %ld", (long)r);
    if (form->form == CAPS_PAIR16)
      printf(" {%u %u}", (unsigned)(pair[0] | pair[1] << 8), (unsigned)(pair[2] | pair[3] << 8));
    else
      printf(" {%ld %ld}", (long)(LONG)(pair[0] | pair[1] << 8 | pair[2] << 16 | (DWORD)pair[3] << 24),
             (long)(LONG)(pair[4] | pair[5] << 8 | pair[6] << 16 | (DWORD)pair[7] << 24));
  } else if (form && n > 0 && n <= 4096) {
    // A guard after the entries the count asked for: nothing may be written there.
    DWORD entry = CapsEntryBytes(*form);
    // For identifier 3 with 5 entries this makes 5 * 24 + 16 = 136 bytes, the last 16 being the
    // guard. Counts above 4096 get no buffer, which bounds the memory an odd answer can ask for.
    std::vector<BYTE> buffer((size_t)n * entry + 16, 0xCD);
    LONG r = x.caps(handle, id, buffer.data());
    if (r != n) printf(" then %ld", (long)r);
    printf(" [");
    // Stops at the smaller of the two answers, so a second answer larger than the first does not
    // lead past the entries.
    for (LONG i = 0; i < r && i < n; i++) {
      const BYTE *e = buffer.data() + (size_t)i * entry;
      if (i) printf(" ");
      if (form->form == CAPS_NAMES) {
        printf("%s", CapsSlotText(e, entry).c_str());
      } else {
        // The top byte is widened to DWORD before the shift, because shifting it as an int could
        // run into the sign bit.
        DWORD v = e[0] | e[1] << 8 | e[2] << 16 | (DWORD)e[3] << 24;
        if (form->form == CAPS_SIZES) {
          DWORD l = e[4] | e[5] << 8 | e[6] << 16 | (DWORD)e[7] << 24;
          printf("%ldx%ld", (long)(LONG)v, (long)(LONG)l);
        } else {
          printf("%lu", (unsigned long)v);
        }
      }
    }
    printf("]");
    // A byte that no longer holds the fill value shows that the library wrote beyond the count it
    // had answered.
    for (size_t k = (size_t)n * entry; k < buffer.size(); k++)
      if (buffer[k] != 0xCD) {
        printf(" (written past the entries)");
        break;
      }
  }
  printf(" error %ld\n", (long)x.lastError(handle));
}

// A new call has to be added in three places: this text, the checking loop and the running loop of
// CmdApi.
constexpr const char *kApiUsage =
    "usage: zeptsim api PRINTER CALL...\n"
    "  CALL: check | enable | init N | lasterror | caps ID | quality save|restore | disable\n"
    "        | printer NAME (later calls use that printer) | handle N (later calls use handle N)\n"
    "        | devmode FLAGS (1 refresh, 2 defaults, 4 current, 8 merge --in FILE; --out FILE keeps it)\n"
    "        | bundle (every capability at once, printed and freed)\n"
    "        | get ID [VERSION] | set ID FIELD=VALUE... (fields not given are 0; 'version', and '+N'\n"
    "          a 32-bit number at byte N; \\xNN in a text is byte NN; --mode M for every set)";

}  // namespace

// zeptsim api PRINTER exc CALL... (cmd_api_exc.cpp).
int CmdApiExc(const Args &a);

int CmdApi(const Args &a) {
  // Here words[0] is the printer and words[1] the first call, so "exc" hands the whole command
  // over before the checks below, which do not know it.
  if (a.words.size() >= 2 && a.words[1] == "exc") return CmdApiExc(a);
  if (a.words.size() < 2) return Fail(kUsage, kApiUsage);
  // Check the whole list before calling anything.
  for (size_t i = 1; i < a.words.size(); i++) {
    const std::string &w = a.words[i];
    DWORD n = 0;
    if (w == "check" || w == "enable" || w == "lasterror" || w == "disable" || w == "bundle") continue;
    if (w == "init" || w == "caps" || w == "handle" || w == "devmode") {
      // The number is parsed only to be checked, and its value is dropped. The running loop parses
      // it again.
      if (i + 1 >= a.words.size() || !ParseNumber32(a.words[i + 1], n))
        return Fail(kUsage, "'" + w + "' takes a number\n" + kApiUsage);
      i++;
      continue;
    }
    if (w == "get" || w == "set") {
      std::string why;
      // The answer is how many words after the call belong to it, or negative with `why` set when
      // they are wrong.
      int taken = ApiStatusCallWords(a.words, i, why);
      if (taken < 0) return Fail(kUsage, why + "\n" + kApiUsage);
      i += (size_t)taken;
      continue;
    }
    if (w == "quality") {
      if (i + 1 >= a.words.size() || (a.words[i + 1] != "save" && a.words[i + 1] != "restore"))
        return Fail(kUsage, "'quality' takes save or restore\n" + std::string(kApiUsage));
      i++;
      continue;
    }
    if (w == "printer") {
      if (i + 1 >= a.words.size()) return Fail(kUsage, "'printer' takes a name\n" + std::string(kApiUsage));
      // Whether the name has an 8-bit form is found out only when the call runs, so calls before
      // it may already have been made.
      i++;
      continue;
    }
    return Fail(kUsage, "unknown call '" + w + "'\n" + kApiUsage);
  }
  DWORD mode = 0;
  if (!a.mode.empty() && !ParseNumber32(a.mode, mode)) return Fail(kUsage, "--mode takes a number");
  // Wrong arguments are reported before this point, so they need neither a machine nor the service
  // library.
  if (!UseMachine(a)) return kNoMachine;
  HMODULE module = nullptr;
  ApiExports x;
  std::string why;
  if (!LoadExports(module, x, why)) return Fail(kFailed, why);

  std::string name;
  if (!AnsiName(a.words[0], name)) {
    FreeLibrary(module);
    return Fail(kFailed, "the printer's name has no 8-bit form");
  }
  // Stays 0 until an enable or handle call sets it; calls made earlier pass 0 to the library.
  DWORD handle = 0;
  // Every call runs, as a program's would; a status call that answers its failure fails the
  // command at the end.
  size_t failedCalls = 0;
  // Has to step over the same words as the checking loop, or an argument would be run as a call.
  // The results of ParseNumber32 can be ignored here because the first pass has already accepted
  // the same words.
  for (size_t i = 1; i < a.words.size(); i++) {
    const std::string &w = a.words[i];
    DWORD n = 0;
    if (w == "check") {
      // The answer is the highest API version the printer's driver offers; 0 none.
      const LONG version = x.check(name.c_str());
      printf("check: %ld (%s)\n", (long)version,
             version > 0 ? ("API version " + std::to_string(version)).c_str() : "no API version");
    } else if (w == "enable") {
      // The new handle replaces the one in use, which is not disabled by this. A later "handle N"
      // can go back to it.
      handle = x.enable(name.c_str());
      printf("enable: %lu\n", (unsigned long)handle);
    } else if (w == "disable") {
      // The handle keeps its value after a disable, so a following lasterror still asks about the
      // same one.
      printf("disable %lu: %ld\n", (unsigned long)handle, (long)x.disable(handle));
    } else if (w == "lasterror") {
      printf("lasterror %lu: %ld\n", (unsigned long)handle, (long)x.lastError(handle));
    } else if (w == "init") {
      ParseNumber32(a.words[++i], n);
      // "init 3" passes the two numbers {0, 3}.
      const DWORD data[2] = {0, n};
      printf("init %lu: %ld\n", (unsigned long)n, (long)x.init(handle, data));
    } else if (w == "handle") {
      ParseNumber32(a.words[++i], handle);
    } else if (w == "printer") {
      // Only check and enable read the name; a handle already open stays in use.
      if (!AnsiName(a.words[++i], name)) {
        FreeLibrary(module);
        return Fail(kFailed, "the printer's name has no 8-bit form");
      }
    } else if (w == "quality") {
      bool save = a.words[++i] == "save";
      printf("quality %s: %ld\n", save ? "save" : "restore",
             (long)(save ? x.saveQuality(handle) : x.restoreQuality(handle)));
    } else if (w == "bundle") {
      CallBundle(x, handle);
    } else if (w == "get" || w == "set") {
      bool callFailed = false;
      if (!ApiStatusCall(module, handle, a.words, i, mode, callFailed, why)) {
        FreeLibrary(module);
        return Fail(kFailed, why);
      }
      // Adds one for a status call that answered its failure. A false return above is different
      // and ends the run at once.
      failedCalls += callFailed;
      i += (size_t)ApiStatusCallWords(a.words, i, why);
    } else if (w == "devmode") {
      ParseNumber32(a.words[++i], n);
      // The --in and --out files belong to the whole command: with several devmode calls each
      // reads the same input, and a later saved devmode overwrites an earlier one.
      if (!CallDevmode(x, handle, n, a.in, a, why)) {
        FreeLibrary(module);
        return Fail(kFailed, why);
      }
    } else if (w == "caps") {
      ParseNumber32(a.words[++i], n);
      if (n == 0) {
        // The status support map: its size, then the map (64 bytes at most).
        BYTE buffer[64] = {};
        LONG size = x.caps(handle, n, nullptr);
        // The map is fetched only if its size fits the buffer. Otherwise the size itself is
        // printed without a map, as with an answer of 100 or of -1.
        LONG r = size > 0 && size <= (LONG)sizeof buffer ? x.caps(handle, n, buffer) : size;
        printf("caps 0: %ld", (long)r);
        if (r > 0 && r <= (LONG)sizeof buffer) {
          printf(" ");
          for (LONG k = 0; k < r; k++) printf("%02x", buffer[k]);
        }
        printf("\n");
      } else {
        PrintCaps(x, handle, n);
      }
    }
  }
  FreeLibrary(module);
  if (failedCalls)
    return Fail(kFailed, std::to_string(failedCalls) + (failedCalls == 1 ? " status call" : " status calls") +
                             " answered -1 (see each one's error above)");
  return kOk;
}

int CmdDriverIni(const Args &a) {
  static const char *kUsageText =
      "usage: zeptsim driver ini set KEY [VALUE]\n"
      "  KEY: ZEPTAPIVer | ZEPTAPIFunc1; without VALUE the key is removed";
  if (a.words.size() < 2 || a.words.size() > 3 || a.words[0] != "set") return Fail(kUsage, kUsageText);
  const std::string &key = a.words[1];
  if (key != "ZEPTAPIVer" && key != "ZEPTAPIFunc1") return Fail(kUsage, "unknown key '" + key + "'\n" + kUsageText);
  // In an ini file a line break would end the value and let the rest be read as a line of its own.
  if (a.words.size() == 3 && a.words[2].find_first_of("\r\n") != std::string::npos)
    return Fail(kUsage, "the value holds a line break");
  if (!UseMachine(a)) return kNoMachine;
  if (!ActsAsAdministrator()) return Fail(kFailed, "changing the driver's files needs an administrator");
  std::u16string folder = DriverFolder();
  if (folder.empty()) return Fail(kFailed, "no driver directory: " + WinError(GetLastError()));
  std::u16string path = folder + u"zeptdef.ini";
  std::u16string wideKey = Widen(key);
  std::u16string value = a.words.size() == 3 ? Widen(a.words[2]) : u"";
  // A null value makes Windows remove the key, while an empty text keeps the key with nothing
  // after the equals sign. That is why the number of words decides here and not whether `value` is
  // empty.
  if (!WritePrivateProfileStringW(u"ZEPTAPI", wideKey.c_str(), a.words.size() == 3 ? value.c_str() : nullptr,
                                  path.c_str()))
    return Fail(kFailed, "cannot write " + Narrow(path) + ": " + WinError(GetLastError()));
  if (a.words.size() == 3)
    printf("[ZEPTAPI] %s=%s in %s\n", key.c_str(), a.words[2].c_str(), Narrow(path).c_str());
  else
    printf("[ZEPTAPI] %s removed from %s\n", key.c_str(), Narrow(path).c_str());
  return kOk;
}

}  // namespace zeptsim
