// zeptsim caps: the printer's device capabilities as an application asks for them through
// DeviceCapabilitiesW (the count first, then the data), with names and sizes in millimetres.
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <windows.h>
#include <wingdi.h>
#include <winspool.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

// How an answer is shown.
enum Shape {
  SHAPE_NUMBER,      // the answer alone
  SHAPE_FIELDS,      // a dmFields mask
  SHAPE_EXTENT,      // width and length packed into the answer, tenths of a millimetre
  SHAPE_TRUETYPE,    // DCTT_ bits
  SHAPE_WORDS,       // count, then one WORD per entry
  SHAPE_DWORDS,      // count, then one DWORD per entry
  SHAPE_SIZES,       // count, then one POINT per entry (tenths of a millimetre)
  SHAPE_RESOLUTIONS, // count, then two LONGs per entry (dots per inch)
  SHAPE_NAMES,       // count, then one name slot per entry
};

struct Capability {
  WORD index;
  const char *name;
  Shape shape;
  DWORD slotChars;  // SHAPE_NAMES: characters per name
};

constexpr Capability kCapabilities[] = {
    {DC_FIELDS, "DC_FIELDS", SHAPE_FIELDS, 0},
    {DC_PAPERS, "DC_PAPERS", SHAPE_WORDS, 0},
    {DC_PAPERSIZE, "DC_PAPERSIZE", SHAPE_SIZES, 0},
    {DC_MINEXTENT, "DC_MINEXTENT", SHAPE_EXTENT, 0},
    {DC_MAXEXTENT, "DC_MAXEXTENT", SHAPE_EXTENT, 0},
    {DC_BINS, "DC_BINS", SHAPE_WORDS, 0},  // 5
    {DC_DUPLEX, "DC_DUPLEX", SHAPE_NUMBER, 0},
    {DC_SIZE, "DC_SIZE", SHAPE_NUMBER, 0},
    {DC_EXTRA, "DC_EXTRA", SHAPE_NUMBER, 0},
    {DC_VERSION, "DC_VERSION", SHAPE_NUMBER, 0},
    {DC_DRIVER, "DC_DRIVER", SHAPE_NUMBER, 0},  // 10
    {DC_BINNAMES, "DC_BINNAMES", SHAPE_NAMES, 24},
    {DC_ENUMRESOLUTIONS, "DC_ENUMRESOLUTIONS", SHAPE_RESOLUTIONS, 0},
    {DC_FILEDEPENDENCIES, "DC_FILEDEPENDENCIES", SHAPE_NUMBER, 0},
    {DC_TRUETYPE, "DC_TRUETYPE", SHAPE_TRUETYPE, 0},
    {DC_PAPERNAMES, "DC_PAPERNAMES", SHAPE_NAMES, 64},  // 15
    {DC_ORIENTATION, "DC_ORIENTATION", SHAPE_NUMBER, 0},
    {DC_COPIES, "DC_COPIES", SHAPE_NUMBER, 0},
    {DC_BINADJUST, "DC_BINADJUST", SHAPE_NUMBER, 0},
    {DC_EMF_COMPLIANT, "DC_EMF_COMPLIANT", SHAPE_NUMBER, 0},
    {DC_DATATYPE_PRODUCED, "DC_DATATYPE_PRODUCED", SHAPE_NUMBER, 0},  // 20
    {DC_COLLATE, "DC_COLLATE", SHAPE_NUMBER, 0},
    {DC_MANUFACTURER, "DC_MANUFACTURER", SHAPE_NUMBER, 0},
    {DC_MODEL, "DC_MODEL", SHAPE_NUMBER, 0},
    {DC_PERSONALITY, "DC_PERSONALITY", SHAPE_NAMES, 32},
    {DC_PRINTRATE, "DC_PRINTRATE", SHAPE_NUMBER, 0},  // 25
    {DC_PRINTRATEUNIT, "DC_PRINTRATEUNIT", SHAPE_NUMBER, 0},
    {DC_PRINTERMEM, "DC_PRINTERMEM", SHAPE_NUMBER, 0},
    {DC_MEDIAREADY, "DC_MEDIAREADY", SHAPE_NAMES, 64},
    {DC_STAPLE, "DC_STAPLE", SHAPE_NUMBER, 0},
    {DC_PRINTRATEPPM, "DC_PRINTRATEPPM", SHAPE_NUMBER, 0},  // 30
    {DC_COLORDEVICE, "DC_COLORDEVICE", SHAPE_NUMBER, 0},
    {DC_NUP, "DC_NUP", SHAPE_DWORDS, 0},
    {DC_MEDIATYPENAMES, "DC_MEDIATYPENAMES", SHAPE_NAMES, 64},
    {DC_MEDIATYPES, "DC_MEDIATYPES", SHAPE_DWORDS, 0},
};

// dmFields bits by name, in bit order.
constexpr const char *kFieldNames[] = {
    "ORIENTATION", "PAPERSIZE", "PAPERLENGTH", "PAPERWIDTH", "SCALE", "POSITION", "NUP", "DISPLAYORIENTATION",
    "COPIES", "DEFAULTSOURCE", "PRINTQUALITY", "COLOR", "DUPLEX", "YRESOLUTION", "TTOPTION", "COLLATE",
    "FORMNAME", "LOGPIXELS", "BITSPERPEL", "PELSWIDTH", "PELSHEIGHT", "DISPLAYFLAGS", "DISPLAYFREQUENCY", "ICMMETHOD",
    "ICMINTENT", "MEDIATYPE", "DITHERTYPE", "PANNINGWIDTH", "PANNINGHEIGHT", "DISPLAYFIXEDOUTPUT", nullptr, nullptr,
};
static_assert(std::size(kFieldNames) == 32);

std::string Upper(std::string s) {
  for (char &c : s)
    if (c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
  return s;
}

// The row named `word` ("DC_PAPERS", "papers", any case); null when none.
const Capability *Find(const std::string &word) {
  std::string name = Upper(word);
  if (name.rfind("DC_", 0) != 0) name = "DC_" + name;
  for (const Capability &c : kCapabilities)
    if (name == c.name) return &c;
  return nullptr;
}

// Tenths of a millimetre as millimetres with one decimal.
std::string Mm(long tenths) {
  char text[32];
  snprintf(text, sizeof text, "%s%ld.%ld", tenths < 0 ? "-" : "", (tenths < 0 ? -tenths : tenths) / 10,
           (tenths < 0 ? -tenths : tenths) % 10);
  return text;
}

std::string NameOf(const WCHAR *slot, DWORD chars) {
  std::u16string s;
  for (DWORD i = 0; i < chars && slot[i]; i++) s.push_back(slot[i]);
  return Narrow(s);
}

// Asks for one capability: the count first, then the entries into a buffer of that many.
// Returns false when the two answers differ.
bool Show(const std::u16string &printer, const Capability &c) {
  LPCWSTR device = (LPCWSTR)printer.c_str();
  int count = DeviceCapabilitiesW(device, nullptr, c.index, nullptr, nullptr);
  printf("%-20s ", c.name);
  if (count == -1) {
    printf("-1 (not supported)\n");
    return true;
  }
  switch (c.shape) {
    case SHAPE_NUMBER:
      printf("%d\n", count);
      return true;
    case SHAPE_FIELDS: {
      printf("0x%08x", (unsigned)count);
      for (int bit = 0; bit < 32; bit++)
        if (((unsigned)count >> bit) & 1) printf(" %s", kFieldNames[bit] ? kFieldNames[bit] : "?");
      printf("\n");
      return true;
    }
    case SHAPE_EXTENT:
      printf("%s x %s mm\n", Mm(count & 0xFFFF).c_str(), Mm(((unsigned)count >> 16) & 0xFFFF).c_str());
      return true;
    case SHAPE_TRUETYPE:
      printf("%d%s%s%s%s\n", count, count & DCTT_BITMAP ? " BITMAP" : "", count & DCTT_DOWNLOAD ? " DOWNLOAD" : "",
             count & DCTT_SUBDEV ? " SUBDEV" : "", count & DCTT_DOWNLOAD_OUTLINE ? " DOWNLOAD_OUTLINE" : "");
      return true;
    default:
      break;
  }
  // A list: the buffer holds `count` entries of the shape's size, and one more entry that must
  // stay untouched.
  size_t entry = c.shape == SHAPE_WORDS    ? sizeof(WORD)
                 : c.shape == SHAPE_DWORDS ? sizeof(DWORD)
                 : c.shape == SHAPE_NAMES  ? c.slotChars * sizeof(WCHAR)
                                           : 2 * sizeof(LONG);
  std::vector<BYTE> buffer((count + 1) * entry, 0xA5);
  int written = DeviceCapabilitiesW(device, nullptr, c.index, (LPWSTR)buffer.data(), nullptr);
  printf("%d\n", count);
  bool ok = written == count;
  for (size_t i = count * entry; i < buffer.size(); i++) ok = ok && buffer[i] == 0xA5;
  if (!ok) {
    printf("  (the answer with a buffer was %d, or it wrote past %d entries)\n", written, count);
    return false;
  }
  for (int i = 0; i < count; i++) {
    const BYTE *at = buffer.data() + i * entry;
    switch (c.shape) {
      case SHAPE_WORDS:
        printf("  %u\n", *(const WORD *)at);
        break;
      case SHAPE_DWORDS:
        printf("  %u\n", *(const DWORD *)at);
        break;
      case SHAPE_SIZES:
        printf("  %s x %s mm\n", Mm(((const LONG *)at)[0]).c_str(), Mm(((const LONG *)at)[1]).c_str());
        break;
      case SHAPE_RESOLUTIONS:
        printf("  %d x %d dpi\n", ((const LONG *)at)[0], ((const LONG *)at)[1]);
        break;
      default:
        printf("  \"%s\"\n", NameOf((const WCHAR *)at, c.slotChars).c_str());
        break;
    }
  }
  return true;
}

}  // namespace

const std::string &CapabilityNames() {
  static const std::string names = [] {
    std::string list;
    for (const Capability &c : kCapabilities) {
      std::string shortName = c.name + 3;
      for (char &ch : shortName) ch = (char)(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
      list += (list.empty() ? "" : ", ") + shortName;
    }
    return list;
  }();
  return names;
}

int CmdCaps(const Args &a) {
  if (a.words.empty()) return Fail(kUsage, "usage: zeptsim caps PRINTER [CAPABILITY...]");
  std::vector<const Capability *> chosen;
  for (size_t i = 1; i < a.words.size(); i++) {
    const Capability *c = Find(a.words[i]);
    if (!c)
      return Fail(kUsage, "unknown capability '" + a.words[i] + "' (one of: " + CapabilityNames() +
                              "; with or without DC_, any case)");
    chosen.push_back(c);
  }
  if (chosen.empty())
    for (const Capability &c : kCapabilities) chosen.push_back(&c);
  if (!UseMachine(a)) return kNoMachine;
  std::u16string printer = Widen(a.words[0]);
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW d = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)printer.c_str(), &h, &d)) {
    DWORD e = GetLastError();
    return Fail(kFailed, e == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                         : "cannot open printer '" + a.words[0] + "': " + WinError(e));
  }
  ClosePrinter(h);
  bool ok = true;
  for (const Capability *c : chosen) ok = Show(printer, *c) && ok;
  return ok ? kOk : Fail(kFailed, "a capability answered differently with a buffer");
}

}  // namespace zeptsim
