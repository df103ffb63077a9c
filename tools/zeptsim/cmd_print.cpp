// zeptsim print: prints host files (or standard input, named "-") on a printer of the machine
// as an application does, through a printer device context: UTF-8 text in a 10-point
// fixed-pitch font (long lines wrapped, a form feed starts a new page), one ExtTextOutW per
// line; a PNG image on a page of its own, fitted and centred, one StretchDIBits (8 bits per
// pixel for palette and grey images, else 24); a page script (a file named *.gdi, see
// pagescript/page_script.h) as its pages of GDI calls. --pages picks pages counted across all files;
// --copies, --landscape and --paper set the devmode's public fields, which the driver merges
// before the device context is made; --title names the document.
//
// Every file is read and checked before anything is printed; printing reads the files again
// and lays the text out a page at a time, up to the last page printed, so memory stays bounded
// by a page (and an image) whatever the length of the text. What can be read only once
// (standard input, a pipe, a device) is kept as it is checked. Drawing calls the driver refused are summed up by kind after the
// job; on a terminal, a long job shows its progress on standard error.
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/pagescript/page_script.h"
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/printing.h"

namespace zeptsim {

namespace {

constexpr int kPointSize = 10;
constexpr int kTabStop = 8;
// Largest file read, and largest image decoded (pixels).
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr uint64_t kMaxImagePixels = 40000000;
// Bytes read from a file at a time.
constexpr size_t kChunkBytes = 64u << 10;
constexpr char kStdinName[] = "-";

struct Image {
  int width = 0, height = 0, bits = 24;  // bits: 8 (with colours) or 24
  std::vector<uint8_t> rows;             // top-down, rows DWORD aligned
  std::vector<RGBQUAD> colors;
};

// A document named on the command line, as found when it was checked.
struct Source {
  std::string name;  // the host path, or "-" for standard input
  bool png = false;
  uint64_t size = 0;  // its bytes
  int kept = -1;      // its bytes among those kept, when it cannot be read again
  int script = -1;    // a page script: its index among the scripts read
};

// One page: text lines, the image of a source, or a page of a script.
struct Page {
  std::vector<std::u16string> lines;
  int image = -1;  // the index of the PNG source shown on the page
  int script = -1;  // the script and its page drawn on the page
  size_t scriptPage = 0;
};

// Reads a source's bytes a chunk at a time: a host file opened anew, or its kept bytes. A file
// is never read past the largest size taken.
class Input {
 public:
  Input() = default;
  Input(const Input &) = delete;
  Input &operator=(const Input &) = delete;
  ~Input() { Close(); }

  bool Open(const Source &s, const std::vector<std::string> &kept, std::string &why) {
    Close();
    name_ = s.name;
    kept_ = nullptr;
    at_ = 0;
    total_ = 0;
    if (s.kept >= 0) {
      kept_ = &kept[s.kept];
      return true;
    }
    file_ = fopen(s.name.c_str(), "rb");
    if (!file_) why = "cannot read " + s.name + ": " + strerror(errno);
    return file_ != nullptr;
  }
  // The next chunk into `chunk` (empty at the end of the source); false with `why` on a read
  // error or when the source is larger than a document can be.
  bool Read(std::string &chunk, std::string &why) {
    chunk.clear();
    if (kept_) {
      size_t n = std::min(kChunkBytes, kept_->size() - at_);
      chunk.assign(*kept_, at_, n);
      at_ += n;
      return true;
    }
    chunk.resize(kChunkBytes);
    size_t n = fread(chunk.data(), 1, kChunkBytes, file_);
    chunk.resize(n);
    if (n < kChunkBytes && ferror(file_)) {
      why = "cannot read " + name_ + ": " + strerror(errno);
      return false;
    }
    total_ += n;
    if (total_ > kMaxFileBytes) {
      why = name_ + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return false;
    }
    return true;
  }
  // The whole source into `out`.
  bool ReadAll(std::string &out, std::string &why) {
    out.clear();
    std::string chunk;
    do {
      if (!Read(chunk, why)) return false;
      out += chunk;
    } while (!chunk.empty());
    return true;
  }

 private:
  void Close() {
    if (file_) fclose(file_);
    file_ = nullptr;
  }
  std::string name_;
  FILE *file_ = nullptr;
  const std::string *kept_ = nullptr;
  size_t at_ = 0;
  uint64_t total_ = 0;
};

// A stream read to its end into `out` (`shown` names it): false with `why` on a read error or
// past the largest size.
bool ReadStream(FILE *f, const std::string &shown, std::string &out, std::string &why) {
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    out.append(buf, n);
    if (out.size() > kMaxFileBytes) {
      why = shown + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return false;
    }
  }
  if (ferror(f)) {
    why = "cannot read " + shown + ": " + strerror(errno);
    return false;
  }
  return true;
}

// Keeps the bytes of a source that cannot be read again: standard input (read once, whatever
// the times it is named), or a host file that is no regular file.
bool KeepIfReadOnce(Source &s, std::vector<std::string> &kept, int &stdinKept, std::string &why) {
  if (s.name == kStdinName) {
    if (stdinKept < 0) {
      kept.emplace_back();
      if (!ReadStream(stdin, "standard input", kept.back(), why)) return false;
      stdinKept = (int)kept.size() - 1;
    }
    s.kept = stdinKept;
    return true;
  }
  FILE *f = fopen(s.name.c_str(), "rb");
  if (!f) {
    why = "cannot read " + s.name + ": " + strerror(errno);
    return false;
  }
  struct stat st;
  bool ok = true;
  if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
    kept.emplace_back();
    ok = ReadStream(f, s.name, kept.back(), why);
    s.kept = (int)kept.size() - 1;
  }
  fclose(f);
  return ok;
}

bool IsPng(const std::string &bytes) { return bytes.size() >= 8 && png_sig_cmp((png_const_bytep)bytes.data(), 0, 8) == 0; }

// Decodes a PNG, composing any transparency on white.
bool DecodePng(const std::string &bytes, Image &out, std::string &why) {
  png_image image;
  memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    why = image.message;
    return false;
  }
  if (!image.width || !image.height || (uint64_t)image.width * image.height > kMaxImagePixels) {
    png_image_free(&image);
    why = "the image is larger than " + std::to_string(kMaxImagePixels) + " pixels";
    return false;
  }
  bool indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) || !(image.format & PNG_FORMAT_FLAG_COLOR);
  out.width = (int)image.width;
  out.height = (int)image.height;
  out.bits = indexed ? 8 : 24;
  image.format = indexed ? PNG_FORMAT_BGR_COLORMAP : PNG_FORMAT_BGR;
  size_t stride = ((size_t)image.width * (indexed ? 1 : 3) + 3) & ~(size_t)3;
  out.rows.assign(stride * image.height, 0);
  std::vector<uint8_t> colormap(indexed ? PNG_IMAGE_COLORMAP_SIZE(image) : 0);
  png_color white = {255, 255, 255};
  if (!png_image_finish_read(&image, &white, out.rows.data(), (png_int_32)stride,
                             indexed ? colormap.data() : nullptr)) {
    why = image.message;
    png_image_free(&image);
    return false;
  }
  for (size_t i = 0; i + 2 < colormap.size() && out.colors.size() < image.colormap_entries; i += 3)
    out.colors.push_back(RGBQUAD{colormap[i], colormap[i + 1], colormap[i + 2], 0});
  return true;
}

// The length of `s` without a UTF-8 sequence cut off at its end, so that text read in chunks is
// checked and decoded at character boundaries (the cut bytes go with the next chunk).
size_t WholeCharacters(const std::string &s) {
  const size_t n = s.size();
  for (size_t back = 1; back <= 3 && back <= n; ++back) {
    unsigned char c = (unsigned char)s[n - back];
    if ((c & 0xC0) == 0x80) continue;
    size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return length > back ? n - back : n;
  }
  return n;
}

// Reads a source through: a PNG image is decoded (and dropped), a text checked to be UTF-8, a
// page script read into its calls (kept) and its images decoded.
bool CheckSource(Source &s, const std::vector<std::string> &kept, std::vector<pagescript::Script> &scripts,
                 std::string &why) {
  Input in;
  if (!in.Open(s, kept, why)) return false;
  if (pagescript::IsScriptName(s.name)) {
    std::string text;
    if (!in.ReadAll(text, why)) return false;
    s.size = text.size();
    scripts.emplace_back();
    s.script = (int)scripts.size() - 1;
    return pagescript::Load(s.name, text, scripts.back(), why);
  }
  std::string chunk, text;
  if (!in.Read(chunk, why)) return false;
  s.png = IsPng(chunk);
  const std::string shown = s.name == kStdinName ? "standard input" : s.name;
  if (s.png) {
    std::string rest;
    if (!in.ReadAll(rest, why)) return false;
    chunk += rest;
    s.size = chunk.size();
    Image image;
    if (!DecodePng(chunk, image, why)) {
      why = shown + " is not a readable PNG image: " + why;
      return false;
    }
    return true;
  }
  while (!chunk.empty()) {
    s.size += chunk.size();
    text += chunk;
    size_t whole = WholeCharacters(text);
    if (!IsUtf8(text.substr(0, whole))) {
      why = shown + " is neither UTF-8 text nor a PNG image";
      return false;
    }
    text.erase(0, whole);
    if (!in.Read(chunk, why)) return false;
  }
  if (!IsUtf8(text)) {
    why = shown + " is neither UTF-8 text nor a PNG image";
    return false;
  }
  return true;
}

// Lays out the pages of the sources in turn, one page at a time: text as lines of pages (tabs
// expanded, other control characters dropped, lines wrapped at `columns`, a form feed ends the
// page; a text makes at least one page), an image as a page of its own.
class Layout {
 public:
  Layout(const std::vector<Source> &sources, const std::vector<std::string> &kept,
         const std::vector<pagescript::Script> &scripts, size_t columns, size_t linesPerPage)
      : sources_(sources), kept_(kept), scripts_(scripts), columns_(columns), linesPerPage_(linesPerPage) {}

  // The next page; false at the end of the sources, or with `why` set when a source can no
  // longer be read.
  bool Next(Page &page, std::string &why) {
    while (ready_.empty()) {
      if (script_ >= 0) {
        // A script's pages, one at a time.
        ready_.emplace_back();
        ready_.back().script = script_;
        ready_.back().scriptPage = scriptPage_++;
        if (scriptPage_ == scripts_[script_].pages.size()) script_ = -1;
        continue;
      }
      if (!inText_) {
        if (next_ == sources_.size()) return false;
        const Source &s = sources_[next_++];
        if (s.script >= 0) {
          script_ = s.script;
          scriptPage_ = 0;
          done_ += s.size;
          continue;
        }
        if (s.png) {
          ready_.emplace_back();
          ready_.back().image = (int)(next_ - 1);
          done_ += s.size;
          continue;
        }
        if (!input_.Open(s, kept_, why)) return false;
        inText_ = true;
        page_ = Page();
        line_.clear();
        carry_.clear();
        text_.clear();
        at_ = 0;
      }
      if (at_ == text_.size()) {
        std::string chunk;
        if (!input_.Read(chunk, why)) return false;
        done_ += chunk.size();
        if (chunk.empty()) {
          text_ = Widen(carry_);
          carry_.clear();
          at_ = 0;
          if (text_.empty()) {
            if (!line_.empty()) EndLine();
            ready_.push_back(std::move(page_));
            inText_ = false;
          }
          continue;
        }
        carry_ += chunk;
        size_t whole = WholeCharacters(carry_);
        text_ = Widen(carry_.substr(0, whole));
        carry_.erase(0, whole);
        at_ = 0;
      }
      while (at_ < text_.size() && ready_.empty()) Take(text_[at_++]);
    }
    page = std::move(ready_.front());
    ready_.pop_front();
    return true;
  }
  // The bytes of the sources laid out so far.
  uint64_t Done() const { return done_; }

 private:
  void EndLine() {
    if (page_.lines.size() == linesPerPage_) {
      ready_.push_back(std::move(page_));
      page_ = Page();
    }
    page_.lines.push_back(line_);
    line_.clear();
  }
  void Take(char16_t c) {
    if (c == u'\n') {
      EndLine();
    } else if (c == u'\f') {
      if (!line_.empty()) EndLine();
      ready_.push_back(std::move(page_));
      page_ = Page();
    } else if (c == u'\t') {
      do line_.push_back(u' ');
      while (line_.size() % kTabStop && line_.size() < columns_);
    } else if (c >= 0x20 && c != 0x7F && c != 0xFEFF) {
      line_.push_back(c);
    }
    if (line_.size() >= columns_) EndLine();
  }

  const std::vector<Source> &sources_;
  const std::vector<std::string> &kept_;
  const std::vector<pagescript::Script> &scripts_;
  const size_t columns_, linesPerPage_;
  int script_ = -1;  // the script whose pages are laid out, and its next page
  size_t scriptPage_ = 0;
  size_t next_ = 0;      // the next source
  bool inText_ = false;  // a text is open in input_
  Input input_;
  std::string carry_;    // bytes of a character cut at the end of the last chunk
  std::u16string text_;  // the decoded chunk, and the next character in it
  size_t at_ = 0;
  Page page_;  // the page being filled, and its line
  std::u16string line_;
  std::deque<Page> ready_;  // pages laid out and not yet taken
  uint64_t done_ = 0;
};

// Progress on standard error while pages print, when it is a terminal: shown once a job has
// taken a second, and then at most five times a second.
class Progress {
 public:
  explicit Progress(uint64_t total) : on_(isatty(STDERR_FILENO) == 1), total_(std::max<uint64_t>(total, 1)) {}
  void Show(uint64_t page, uint64_t done) {
    if (!on_) return;
    auto now = std::chrono::steady_clock::now();
    if (now - start_ < std::chrono::seconds(1) || now - last_ < std::chrono::milliseconds(200)) return;
    last_ = now;
    shown_ = true;
    fprintf(stderr, "\rzeptsim: page %llu, %llu%% of the input read ", (unsigned long long)page,
            (unsigned long long)(std::min(done, total_) * 100 / total_));
    fflush(stderr);
  }
  void Clear() {
    if (shown_) fprintf(stderr, "\r\033[K");
    shown_ = false;
  }

 private:
  const bool on_;
  const uint64_t total_;
  const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point last_ = start_;
  bool shown_ = false;
};

// Drawing calls of one kind that failed: how many, on which pages, with the first error.
struct Refused {
  explicit Refused(const char *k) : kind(k) {}
  const char *kind;
  uint64_t count = 0, firstPage = 0, lastPage = 0;
  DWORD error = 0;
  std::string where;  // the first one's place in a script, when it comes from one
  void Add(uint64_t page, DWORD e, const std::string &at = "") {
    if (!count++) {
      firstPage = page;
      error = e;
      where = at;
    }
    lastPage = page;
  }
};

// --pages A-B (or A): the first and last page, both from 1.
bool ParsePages(const std::string &s, unsigned &first, unsigned &last) {
  size_t dash = s.find('-');
  auto number = [](const std::string &t, unsigned &v) {
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos) return false;
    v = (unsigned)std::stoul(t);
    return v > 0;
  };
  if (dash == std::string::npos) return number(s, first) && (last = first, true);
  return number(s.substr(0, dash), first) && number(s.substr(dash + 1), last) && first <= last;
}

// The devmode printing starts from: the user's default (level 9), else the printer's (level 2),
// else only the public fields, which the driver completes with its own defaults.
std::vector<uint8_t> StartingDevmode(HANDLE printer, const std::u16string &name) {
  for (DWORD level : {9u, 2u}) {
    DWORD need = 0;
    GetPrinterW(printer, level, nullptr, 0, &need);
    if (!need) continue;
    std::vector<uint8_t> buf(need);
    if (!GetPrinterW(printer, level, buf.data(), need, &need)) continue;
    const DEVMODEW *dm = level == 9 ? *(DEVMODEW *const *)buf.data() : ((const PRINTER_INFO_2W *)buf.data())->pDevMode;
    if (dm && dm->dmSize >= offsetof(DEVMODEW, dmFormName) && dm->dmSize <= sizeof(DEVMODEW))
      return std::vector<uint8_t>((const uint8_t *)dm, (const uint8_t *)dm + dm->dmSize + dm->dmDriverExtra);
  }
  std::vector<uint8_t> out(sizeof(DEVMODEW));
  DEVMODEW *dm = (DEVMODEW *)out.data();
  memcpy(dm->dmDeviceName, name.data(), std::min(name.size(), (size_t)CCHDEVICENAME - 1) * sizeof(WCHAR));
  dm->dmSpecVersion = DM_SPECVERSION;
  dm->dmSize = sizeof(DEVMODEW);
  return out;
}

// A form the printer offers: its name in the machine's form list and its paper number (its
// place in that list).
struct Form {
  std::u16string name;
  short paper;
};

// The machine's built-in forms the printer offers: the papers its driver lists (DC_PAPERS) that
// have a built-in form, or every built-in form when the driver lists none.
std::vector<Form> OfferedForms(HANDLE printer, const std::u16string &device) {
  DWORD need = 0, count = 0;
  EnumFormsW(printer, 1, nullptr, 0, &need, &count);
  std::vector<uint8_t> buf(need ? need : 1);
  std::vector<Form> builtin;
  if (EnumFormsW(printer, 1, buf.data(), need, &need, &count)) {
    const FORM_INFO_1W *forms = (const FORM_INFO_1W *)buf.data();
    for (DWORD i = 0; i < count && i < 0x7FFF; ++i)
      if ((forms[i].Flags & FORM_BUILTIN) && forms[i].pName) builtin.push_back({forms[i].pName, (short)(i + 1)});
  }
  int papers = DeviceCapabilitiesW(device.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
  if (papers <= 0 || papers > 0x7FFF) return builtin;
  std::vector<WORD> numbers((size_t)papers + 1);
  papers = DeviceCapabilitiesW(device.c_str(), nullptr, DC_PAPERS, (LPWSTR)numbers.data(), nullptr);
  if (papers <= 0 || (size_t)papers >= numbers.size()) return builtin;
  std::vector<Form> offered;
  for (int i = 0; i < papers; ++i)
    for (const Form &f : builtin)
      if (f.paper == (short)numbers[i]) offered.push_back(f);
  return offered.empty() ? builtin : offered;
}

std::u16string Fold(std::u16string s) {
  for (char16_t &c : s)
    if (c >= u'a' && c <= u'z') c = (char16_t)(c - 32);
  return s;
}

}  // namespace

int CmdPrint(const Args &a) {
  static const char kUsageText[] =
      "usage: zeptsim print PRINTER FILE... [--copies N] [--pages A-B] [--landscape] [--paper FORM] [--title TEXT]";
  if (a.words.size() < 2) return Fail(kUsage, kUsageText);
  unsigned first = 1, last = ~0u;
  if (!a.pages.empty() && !ParsePages(a.pages, first, last)) return Fail(kUsage, "--pages takes A-B or A (from 1)");
  long copies = 0;
  if (!a.copies.empty()) {
    if (a.copies.size() > 4 || a.copies.find_first_not_of("0123456789") != std::string::npos ||
        (copies = std::stol(a.copies)) < 1)
      return Fail(kUsage, "--copies takes a number from 1 to 9999");
  }
  // Every file is read and checked before anything is printed.
  std::vector<Source> sources(a.words.size() - 1);
  std::vector<std::string> kept;
  std::vector<pagescript::Script> scripts;
  std::string why;
  int stdinKept = -1;
  uint64_t totalBytes = 0;
  for (size_t i = 0; i < sources.size(); ++i) {
    sources[i].name = a.words[i + 1];
    if (!KeepIfReadOnce(sources[i], kept, stdinKept, why) || !CheckSource(sources[i], kept, scripts, why))
      return Fail(kFailed, why);
    totalBytes += sources[i].size;
  }
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string printer = Widen(a.words[0]);
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)printer.c_str(), &h, &use))
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                                      : "cannot open printer '" + a.words[0] + "': " +
                                                                            WinError(GetLastError()));
  auto finish = [&](int code) {
    ClosePrinter(h);
    return code;
  };
  std::vector<uint8_t> devmode = StartingDevmode(h, printer);
  DEVMODEW *dm = (DEVMODEW *)devmode.data();
  if (copies) {
    dm->dmCopies = (short)copies;
    dm->dmFields |= DM_COPIES;
  }
  if (a.landscape) {
    dm->dmOrientation = 2;  // DMORIENT_LANDSCAPE
    dm->dmFields |= DM_ORIENTATION;
  }
  if (!a.paper.empty()) {
    std::u16string form = Widen(a.paper);
    std::vector<Form> offered = OfferedForms(h, printer);
    const Form *chosen = nullptr;
    for (const Form &f : offered)
      if (Fold(f.name) == Fold(form)) chosen = &f;
    if (!chosen || form.size() >= CCHFORMNAME) {
      std::string list;
      for (const Form &f : offered) list += (list.empty() ? "" : ", ") + Narrow(f.name);
      return finish(Fail(kFailed, "no form '" + a.paper + "' on printer '" + a.words[0] + "'; the forms it offers: " +
                                      (list.empty() ? "none" : list)));
    }
    dm->dmPaperSize = chosen->paper;
    memset(dm->dmFormName, 0, sizeof dm->dmFormName);
    memcpy(dm->dmFormName, chosen->name.data(), std::min(chosen->name.size(), (size_t)CCHFORMNAME - 1) * sizeof(WCHAR));
    dm->dmFields |= DM_PAPERSIZE | DM_FORMNAME;
  }
  // The driver merges the asked fields into its devmode, as for an application, when its
  // configuration library can; the device context is made with what it made of them.
  LONG size = DocumentPropertiesW(nullptr, h, (LPWSTR)printer.c_str(), nullptr, nullptr, 0);
  if (size >= (LONG)offsetof(DEVMODEW, dmFormName) && size <= 0x10000) {
    std::vector<uint8_t> merged((size_t)size);
    if (DocumentPropertiesW(nullptr, h, (LPWSTR)printer.c_str(), (DEVMODEW *)merged.data(), dm,
                            DM_IN_BUFFER | DM_OUT_BUFFER) == 1 &&  // IDOK
        ((DEVMODEW *)merged.data())->dmSize >= offsetof(DEVMODEW, dmFormName) &&
        (size_t)((DEVMODEW *)merged.data())->dmSize + ((DEVMODEW *)merged.data())->dmDriverExtra <= merged.size()) {
      devmode = std::move(merged);
      dm = (DEVMODEW *)devmode.data();
    }
  }
  if (copies) {
    // More copies than the driver takes are refused, saying what the driver made of them.
    int most = DeviceCapabilitiesW(printer.c_str(), nullptr, DC_COPIES, nullptr, nullptr);
    bool changed = (dm->dmFields & DM_COPIES) && dm->dmCopies != copies;
    if (changed || (most > 0 && copies > most)) {
      std::string said = "--copies " + std::to_string(copies) + ": printer '" + a.words[0] + "' takes ";
      said += most > 0 ? "at most " + std::to_string(most) + " copies" : "fewer copies";
      if (changed) said += " (its driver made " + std::to_string(dm->dmCopies) + " of " + std::to_string(copies) + ")";
      return finish(Fail(kFailed, said));
    }
  }
  ClosePrinter(h);

  HDC hdc = CreateDCW(u"WINSPOOL", printer.c_str(), nullptr, dm);
  if (!hdc)
    return Fail(kFailed, "cannot make a device context for printer '" + a.words[0] + "': " + WinError(GetLastError()) +
                             " (the printer's graphics library refused or lacks its entry points)");
  const int width = GetDeviceCaps(hdc, HORZRES), height = GetDeviceCaps(hdc, VERTRES);
  const int dpiX = std::max(GetDeviceCaps(hdc, LOGPIXELSX), 1), dpiY = std::max(GetDeviceCaps(hdc, LOGPIXELSY), 1);
  // A quarter-inch margin; the font's em is 10 points, a cell 0.6 em wide and 1.2 em high.
  const int marginX = dpiX / 4, marginY = dpiY / 4;
  const int em = std::max(kPointSize * dpiY / 72, 1);
  const int cellWidth = std::max(em * 6 / 10 * dpiX / dpiY, 1), lineHeight = std::max(em * 12 / 10, 1);
  const size_t columns = (size_t)std::max((width - 2 * marginX) / cellWidth, 1);
  const size_t linesPerPage = (size_t)std::max((height - 2 * marginY) / lineHeight, 1);

  // The pages before the first printed are laid out and dropped; a missing first page is
  // found before the document starts.
  Layout layout(sources, kept, scripts, columns, linesPerPage);
  Progress progress(totalBytes);
  Page page;
  uint64_t n = 0;
  bool have = false;
  while ((have = layout.Next(page, why)) && ++n < first) progress.Show(n, layout.Done());
  if (!have) {
    progress.Clear();
    DeleteDC(hdc);
    if (!why.empty()) return Fail(kFailed, why);
    return Fail(kFailed, "no page in " + a.pages + ": the files make " + std::to_string(n) + " page(s)");
  }

  LOGFONTW lf = {};
  lf.lfHeight = -em;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  const char16_t face[] = u"DejaVu Sans Mono";
  memcpy(lf.lfFaceName, face, sizeof face);
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
  const std::string &firstName = a.words[1];
  std::u16string title = !a.title.empty()              ? Widen(a.title)
                         : firstName == kStdinName ? u"(standard input)"
                                                       : Widen(firstName.substr(firstName.find_last_of('/') + 1));
  DOCINFOW di = {sizeof di, title.c_str(), nullptr, nullptr, 0};
  int job = StartDocW(hdc, &di);
  std::string failure;
  if (job <= 0) failure = "cannot start the document: " + WinError(GetLastError());
  std::vector<INT> dx(columns, cellWidth);
  Refused text{"text line(s) (ExtTextOutW)"}, images{"image(s) (StretchDIBits)"}, calls{"script call(s)"};
  // The script whose pages are being drawn: a page of another source (or another script) puts the
  // device context's objects back first; the first page drawn of a script takes the state of its
  // pages before it.
  pagescript::Runner runner(hdc);
  int drawing = -1;
  bool atEnd = false;
  while (failure.empty()) {
    progress.Show(n, layout.Done());
    if (StartPage(hdc) <= 0) {
      failure = "cannot start page " + std::to_string(n) + ": " + WinError(GetLastError());
      break;
    }
    if (page.script != drawing) runner.Finish();
    bool fresh = page.script != drawing;
    drawing = page.script;
    if (page.script >= 0) {
      pagescript::Refusals refused;
      if (!runner.RunPage(scripts[page.script], page.scriptPage, fresh, refused, why)) {
        failure = why;
        break;
      }
      for (uint64_t k = 0; k < refused.count; ++k)
        calls.Add(n, refused.firstError,
                  " (" + scripts[page.script].name + ":" + std::to_string(refused.firstLine) + ", " + refused.firstCall + ")");
    } else if (page.image >= 0) {
      std::string bytes;
      Image im;
      Input in;
      if (!in.Open(sources[page.image], kept, why) || !in.ReadAll(bytes, why) || !DecodePng(bytes, im, why)) {
        failure = "cannot read the image of page " + std::to_string(n) + " again: " + why;
        break;
      }
      bytes = std::string();
      // Fitted into the area inside the margins, keeping its proportions, and centred.
      const int64_t areaW = std::max(width - 2 * marginX, 1), areaH = std::max(height - 2 * marginY, 1);
      int64_t w = areaW, hgt = (int64_t)im.height * areaW / im.width;
      if (hgt > areaH) {
        hgt = areaH;
        w = std::max<int64_t>((int64_t)im.width * areaH / im.height, 1);
      }
      hgt = std::max<int64_t>(hgt, 1);
      std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * (im.colors.size() + 1));
      BITMAPINFO *bmi = (BITMAPINFO *)info.data();
      bmi->bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
      bmi->bmiHeader.biWidth = im.width;
      bmi->bmiHeader.biHeight = -im.height;  // top-down rows
      bmi->bmiHeader.biPlanes = 1;
      bmi->bmiHeader.biBitCount = (WORD)im.bits;
      bmi->bmiHeader.biCompression = BI_RGB;
      bmi->bmiHeader.biClrUsed = (DWORD)im.colors.size();
      if (!im.colors.empty()) memcpy(bmi->bmiColors, im.colors.data(), sizeof(RGBQUAD) * im.colors.size());
      if (!StretchDIBits(hdc, (int)(marginX + (areaW - w) / 2), (int)(marginY + (areaH - hgt) / 2), (int)w, (int)hgt,
                         0, 0, im.width, im.height, im.rows.data(), bmi, DIB_RGB_COLORS, SRCCOPY))
        images.Add(n, GetLastError());
    } else {
      for (size_t i = 0; i < page.lines.size(); ++i) {
        const std::u16string &line = page.lines[i];
        if (line.empty()) continue;
        if (!ExtTextOutW(hdc, marginX, (int)(marginY + i * lineHeight), 0, nullptr, line.c_str(), (UINT)line.size(),
                         dx.data()))
          text.Add(n, GetLastError());
      }
    }
    if (EndPage(hdc) <= 0) {
      failure = "cannot end page " + std::to_string(n) + ": " + WinError(GetLastError());
      break;
    }
    if (n == last) break;
    if (!layout.Next(page, why)) {
      if (!why.empty()) failure = why;
      atEnd = true;
      break;
    }
    ++n;
  }
  progress.Clear();
  runner.Finish();
  if (failure.empty() && EndDoc(hdc) <= 0) failure = "cannot end the document: " + WinError(GetLastError());
  DWORD refusedByDc = ZeptDcRefusedDrawing(hdc);
  if (oldFont) SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  if (font) DeleteObject(font);
  if (!failure.empty()) return Fail(kFailed, failure + " (the job was deleted)");
  std::string range = first == n ? "page " + std::to_string(first)
                                 : "pages " + std::to_string(first) + "-" + std::to_string(n);
  // The count of pages is known when the files were laid out to their end.
  std::string of = atEnd ? " of " + std::to_string(n) : "";
  std::string asked = copies > 1 ? " (" + std::to_string(copies) + " copies asked of the driver)" : "";
  printf("printed %s%s as job %d on '%s'%s\n", range.c_str(), of.c_str(), job, a.words[0].c_str(), asked.c_str());
  fflush(stdout);
  // Refused calls, one line per kind. On a banding surface the driver draws the page's calls as
  // it sends the page: what it refused then shows only in the context's count.
  uint64_t failed = text.count + images.count + calls.count;
  uint64_t inBands = refusedByDc != (DWORD)-1 && refusedByDc > failed ? refusedByDc - failed : 0;
  if (failed + inBands) {
    fprintf(stderr, "zeptsim: the driver refused %llu drawing call(s); the pages were sent without them:\n",
            (unsigned long long)(failed + inBands));
    for (const Refused *r : {&text, &images, &calls}) {
      if (!r->count) continue;
      std::string pages = r->firstPage == r->lastPage
                              ? "page " + std::to_string(r->firstPage)
                              : "pages " + std::to_string(r->firstPage) + "-" + std::to_string(r->lastPage);
      fprintf(stderr, "zeptsim:   %llu %s on %s, first %s%s\n", (unsigned long long)r->count, r->kind, pages.c_str(),
              WinError(r->error).c_str(), r->where.c_str());
    }
    if (inBands)
      fprintf(stderr, "zeptsim:   %llu drawing call(s) as the driver drew the pages in bands\n",
              (unsigned long long)inBands);
  }
  return kOk;
}

}  // namespace zeptsim
