// zeptsim print: prints host files on a printer of the machine as an application does, through a
// printer device context: UTF-8 text in a 10-point fixed-pitch font (long lines wrapped, a form
// feed starts a new page), one ExtTextOutW per line; a PNG image on a page of its own, fitted
// and centred, one StretchDIBits (8 bits per pixel for palette and grey images, else 24).
// --pages picks pages counted across all files; --copies, --landscape and --paper set the
// devmode's public fields; --title names the document.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/zeptsim.h"
#include "zeptsim/printing.h"

namespace zeptsim {

namespace {

constexpr int kPointSize = 10;
constexpr int kTabStop = 8;
// Largest file read, and largest image decoded (pixels).
constexpr size_t kMaxFileBytes = 64u << 20;
constexpr uint64_t kMaxImagePixels = 40000000;

struct Image {
  int width = 0, height = 0, bits = 24;  // bits: 8 (with colours) or 24
  std::vector<uint8_t> rows;             // top-down, rows DWORD aligned
  std::vector<RGBQUAD> colors;
};

// One page: text lines, or an image.
struct Page {
  std::vector<std::u16string> lines;
  const Image *image = nullptr;
};

bool ReadHostFile(const std::string &path, std::string &out, std::string &why) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) {
    why = "cannot read " + path;
    return false;
  }
  char buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) {
    out.append(buf, n);
    if (out.size() > kMaxFileBytes) {
      fclose(f);
      why = path + " is larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
      return false;
    }
  }
  bool ok = !ferror(f);
  fclose(f);
  if (!ok) why = "cannot read " + path;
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

// UTF-8 text as lines of pages: tabs expanded, other control characters dropped, lines wrapped
// at `columns`, a form feed ends the page. A text makes at least one page.
std::vector<Page> TextPages(const std::string &text, size_t columns, size_t linesPerPage) {
  std::vector<Page> pages(1);
  std::u16string all = Widen(text), line;
  auto endLine = [&]() {
    if (pages.back().lines.size() == linesPerPage) pages.emplace_back();
    pages.back().lines.push_back(line);
    line.clear();
  };
  for (size_t i = 0; i < all.size(); ++i) {
    char16_t c = all[i];
    if (c == u'\n') {
      endLine();
    } else if (c == u'\f') {
      if (!line.empty()) endLine();
      pages.emplace_back();
    } else if (c == u'\t') {
      do line.push_back(u' ');
      while (line.size() % kTabStop && line.size() < columns);
    } else if (c >= 0x20 && c != 0x7F && c != 0xFEFF) {
      line.push_back(c);
    }
    if (line.size() >= columns) endLine();
  }
  if (!line.empty()) endLine();
  return pages;
}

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

// A built-in form's paper number (its place in the machine's form list), 0 when there is none.
short PaperOf(HANDLE printer, const std::u16string &form) {
  DWORD need = 0, count = 0;
  EnumFormsW(printer, 1, nullptr, 0, &need, &count);
  std::vector<uint8_t> buf(need ? need : 1);
  if (!EnumFormsW(printer, 1, buf.data(), need, &need, &count)) return 0;
  const FORM_INFO_1W *forms = (const FORM_INFO_1W *)buf.data();
  auto fold = [](std::u16string s) {
    for (char16_t &c : s)
      if (c >= u'a' && c <= u'z') c = (char16_t)(c - 32);
    return s;
  };
  for (DWORD i = 0; i < count && i < 0x7FFF; ++i)
    if ((forms[i].Flags & FORM_BUILTIN) && forms[i].pName && fold(forms[i].pName) == fold(form)) return (short)(i + 1);
  return 0;
}

std::string ErrorText(DWORD e) { return "error " + std::to_string(e); }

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
  std::vector<std::string> contents(a.words.size() - 1);
  std::vector<Image> images(contents.size());
  for (size_t i = 0; i < contents.size(); ++i) {
    const std::string &path = a.words[i + 1];
    std::string why;
    if (!ReadHostFile(path, contents[i], why)) return Fail(kFailed, why);
    if (IsPng(contents[i])) {
      if (!DecodePng(contents[i], images[i], why)) return Fail(kFailed, path + " is not a readable PNG image: " + why);
    } else if (!IsUtf8(contents[i])) {
      return Fail(kFailed, path + " is neither UTF-8 text nor a PNG image");
    }
  }
  if (!UseMachine(a)) return kNoMachine;
  const std::u16string printer = Widen(a.words[0]);
  HANDLE h = nullptr;
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)printer.c_str(), &h, &use))
    return Fail(kFailed, GetLastError() == ERROR_INVALID_PRINTER_NAME ? "no printer '" + a.words[0] + "'"
                                                                      : "cannot open printer '" + a.words[0] + "': " +
                                                                            ErrorText(GetLastError()));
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
    short paper = PaperOf(h, form);
    if (!paper || form.size() >= CCHFORMNAME) {
      ClosePrinter(h);
      return Fail(kFailed, "no form '" + a.paper + "' on this machine");
    }
    dm->dmPaperSize = paper;
    memset(dm->dmFormName, 0, sizeof dm->dmFormName);
    memcpy(dm->dmFormName, form.data(), form.size() * sizeof(WCHAR));
    dm->dmFields |= DM_PAPERSIZE | DM_FORMNAME;
  }
  ClosePrinter(h);

  HDC hdc = CreateDCW(u"WINSPOOL", printer.c_str(), nullptr, dm);
  if (!hdc)
    return Fail(kFailed, "cannot make a device context for printer '" + a.words[0] + "': " + ErrorText(GetLastError()) +
                             " (the printer's graphics library refused or lacks its entry points)");
  const int width = GetDeviceCaps(hdc, HORZRES), height = GetDeviceCaps(hdc, VERTRES);
  const int dpiX = std::max(GetDeviceCaps(hdc, LOGPIXELSX), 1), dpiY = std::max(GetDeviceCaps(hdc, LOGPIXELSY), 1);
  // A quarter-inch margin; the font's em is 10 points, a cell 0.6 em wide and 1.2 em high.
  const int marginX = dpiX / 4, marginY = dpiY / 4;
  const int em = std::max(kPointSize * dpiY / 72, 1);
  const int cellWidth = std::max(em * 6 / 10 * dpiX / dpiY, 1), lineHeight = std::max(em * 12 / 10, 1);
  const size_t columns = (size_t)std::max((width - 2 * marginX) / cellWidth, 1);
  const size_t linesPerPage = (size_t)std::max((height - 2 * marginY) / lineHeight, 1);

  std::vector<Page> pages;
  for (size_t i = 0; i < contents.size(); ++i) {
    if (!images[i].rows.empty()) {
      pages.emplace_back();
      pages.back().image = &images[i];
    } else {
      for (Page &p : TextPages(contents[i], columns, linesPerPage)) pages.push_back(std::move(p));
    }
  }
  if (first > pages.size()) {
    DeleteDC(hdc);
    return Fail(kFailed, "no page in " + a.pages + ": the files make " + std::to_string(pages.size()) + " page(s)");
  }
  last = std::min<unsigned>(last, (unsigned)pages.size());

  LOGFONTW lf = {};
  lf.lfHeight = -em;
  lf.lfWeight = FW_NORMAL;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  const char16_t face[] = u"DejaVu Sans Mono";
  memcpy(lf.lfFaceName, face, sizeof face);
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ oldFont = font ? SelectObject(hdc, font) : nullptr;
  std::u16string title = a.title.empty() ? Widen(a.words[1].substr(a.words[1].find_last_of('/') + 1)) : Widen(a.title);
  DOCINFOW di = {sizeof di, title.c_str(), nullptr, nullptr, 0};
  int job = StartDocW(hdc, &di);
  std::string failure;
  if (job <= 0) failure = "cannot start the document: " + ErrorText(GetLastError());
  std::vector<INT> dx(columns, cellWidth);
  for (unsigned n = first; failure.empty() && n <= last; ++n) {
    const Page &p = pages[n - 1];
    if (StartPage(hdc) <= 0) {
      failure = "cannot start page " + std::to_string(n) + ": " + ErrorText(GetLastError());
      break;
    }
    if (p.image) {
      const Image &im = *p.image;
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
        fprintf(stderr, "zeptsim: page %u: the image was not drawn: %s\n", n, ErrorText(GetLastError()).c_str());
    } else {
      for (size_t i = 0; i < p.lines.size(); ++i) {
        const std::u16string &line = p.lines[i];
        if (line.empty()) continue;
        if (!ExtTextOutW(hdc, marginX, (int)(marginY + i * lineHeight), 0, nullptr, line.c_str(), (UINT)line.size(),
                         dx.data()))
          fprintf(stderr, "zeptsim: page %u line %zu was not drawn: %s\n", n, i + 1, ErrorText(GetLastError()).c_str());
      }
    }
    if (EndPage(hdc) <= 0) failure = "cannot end page " + std::to_string(n) + ": " + ErrorText(GetLastError());
  }
  if (failure.empty() && EndDoc(hdc) <= 0) failure = "cannot end the document: " + ErrorText(GetLastError());
  DWORD refused = ZeptDcRefusedDrawing(hdc);
  if (oldFont) SelectObject(hdc, oldFont);
  DeleteDC(hdc);
  if (font) DeleteObject(font);
  if (!failure.empty()) return Fail(kFailed, failure + " (the job was deleted)");
  std::string range = first == last ? "page " + std::to_string(first)
                                    : "pages " + std::to_string(first) + "-" + std::to_string(last);
  std::string asked = copies > 1 ? " (" + std::to_string(copies) + " copies asked of the driver)" : "";
  printf("printed %s of %zu as job %d on '%s'%s\n", range.c_str(), pages.size(), job, a.words[0].c_str(), asked.c_str());
  if (refused && refused != (DWORD)-1)
    fprintf(stderr, "zeptsim: the driver refused %u drawing call(s); the pages were sent without them\n", refused);
  return kOk;
}

}  // namespace zeptsim
