// zeptpictures FOLDER: draws the pictures and cursors of the resource libraries from simple
// shapes and writes them into FOLDER (data/resources/pictures) as the bytes of their resources:
// a bitmap as information header, palette and bottom-up rows; a cursor as its hot spot (two
// words) before a bitmap of twice its height whose second half is the AND mask. Every picture
// shares one 16-colour palette whose entry 0 is the transparent colour 0x3300CC.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Palette indices.
enum : uint8_t {
  CLEAR = 0,   // the transparent colour (red 0xCC, green 0x00, blue 0x33)
  BLACK,
  WHITE,
  LIGHT,       // light grey
  MID,         // mid grey
  DARK,        // dark grey
  BODY,        // warm light grey of the printer's casing
  BLUE,
  PALE_BLUE,
  GREEN,
  ORANGE,
  RED,
  PAPER,
  TEXT,        // grey lines standing for text
  SHADOW,
  YELLOW,
};

// Red, green, blue of each index.
static constexpr uint8_t kPalette[16][3] = {
    {0xCC, 0x00, 0x33}, {0x00, 0x00, 0x00}, {0xFF, 0xFF, 0xFF}, {0xC8, 0xC8, 0xC8},
    {0x90, 0x90, 0x90}, {0x50, 0x50, 0x50}, {0xE6, 0xE6, 0xE0}, {0x3A, 0x6E, 0xA5},
    {0xB8, 0xD0, 0xEC}, {0x3C, 0x9A, 0x5A}, {0xE8, 0x91, 0x2E}, {0xC8, 0x3C, 0x3C},
    {0xF8, 0xF8, 0xF4}, {0xA8, 0xA8, 0xA8}, {0x70, 0x70, 0x70}, {0xF2, 0xD2, 0x4B},
};

// A picture of palette indices, top-down.
struct Canvas {
  int width, height;
  std::vector<uint8_t> px;
  Canvas(int w, int h, uint8_t fill = CLEAR) : width(w), height(h), px((size_t)w * h, fill) {}
  void Set(int x, int y, uint8_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) px[(size_t)y * width + x] = c;
  }
  uint8_t At(int x, int y) const { return px[(size_t)y * width + x]; }
  // Fills x0..x1, y0..y1 (inclusive).
  void Fill(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(x, y, c);
  }
  void Frame(int x0, int y0, int x1, int y1, uint8_t c) {
    for (int x = x0; x <= x1; ++x) Set(x, y0, c), Set(x, y1, c);
    for (int y = y0; y <= y1; ++y) Set(x0, y, c), Set(x1, y, c);
  }
  // A box: filled, with a frame.
  void Box(int x0, int y0, int x1, int y1, uint8_t fill, uint8_t frame) {
    Fill(x0, y0, x1, y1, fill);
    Frame(x0, y0, x1, y1, frame);
  }
  void Line(int x0, int y0, int x1, int y1, uint8_t c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
      Set(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * err;
      if (e2 >= dy) err += dy, x0 += sx;
      if (e2 <= dx) err += dx, y0 += sy;
    }
  }
};

void Put16(std::string &out, unsigned v) { out += (char)(v & 0xFF), out += (char)(v >> 8 & 0xFF); }
void Put32(std::string &out, uint32_t v) { Put16(out, v & 0xFFFF), Put16(out, v >> 16); }

// The information header and palette of a `bits`-deep bitmap of `rows` rows.
std::string Header(int width, int rows, int bits) {
  std::string out;
  const uint32_t stride = ((uint32_t)width * bits + 31) / 32 * 4;
  Put32(out, 40), Put32(out, (uint32_t)width), Put32(out, (uint32_t)rows);
  Put16(out, 1), Put16(out, (unsigned)bits);
  Put32(out, 0), Put32(out, stride * (uint32_t)rows), Put32(out, 2835), Put32(out, 2835);
  Put32(out, 16), Put32(out, 0);
  for (const auto &c : kPalette) out += (char)c[2], out += (char)c[1], out += (char)c[0], out += '\0';
  return out;
}

// One row of `bits` (4 or 8) per pixel, padded to four bytes.
std::string Row(const Canvas &c, int y, int bits) {
  std::string row(((size_t)c.width * bits + 31) / 32 * 4, '\0');
  for (int x = 0; x < c.width; ++x) {
    if (bits == 8)
      row[x] = (char)c.At(x, y);
    else
      row[x / 2] = (char)(row[x / 2] | (x % 2 ? c.At(x, y) : c.At(x, y) << 4));
  }
  return row;
}

std::string Bitmap(const Canvas &c, int bits) {
  std::string out = Header(c.width, c.height, bits);
  for (int y = c.height - 1; y >= 0; --y) out += Row(c, y, bits);
  return out;
}

// A cursor: the transparent pixels make the AND mask (1: the screen shows) and are black in the
// image.
std::string Cursor(const Canvas &c, int hotX, int hotY) {
  std::string out;
  Put16(out, (unsigned)hotX), Put16(out, (unsigned)hotY);
  out += Header(c.width, 2 * c.height, 4);
  Canvas image = c;
  for (auto &p : image.px)
    if (p == CLEAR) p = BLACK;
  for (int y = c.height - 1; y >= 0; --y) out += Row(image, y, 4);
  const size_t maskStride = ((size_t)c.width + 31) / 32 * 4;
  for (int y = c.height - 1; y >= 0; --y) {
    std::string row(maskStride, '\0');
    for (int x = 0; x < c.width; ++x)
      if (c.At(x, y) == CLEAR) row[x / 8] = (char)(row[x / 8] | 0x80 >> (x % 8));
    out += row;
  }
  return out;
}

// ---- The printer: a casing with its output tray, control panel, bypass flap and first tray
// drawer (6229); the optional second and third trays are drawers of their own stacked below it
// (6230, 6231). The three share one size, so that they are drawn over each other; the tray
// areas of the printer picture (picture_areas.cpp) lie on them.
constexpr int kPrinterW = 128, kPrinterH = 112;

void Drawer(Canvas &c, int top, int bottom) {
  c.Box(12, top, 115, bottom, BODY, DARK);
  c.Fill(13, bottom - 1, 114, bottom - 1, LIGHT);
  c.Box(52, top + 4, 75, top + 6, MID, DARK);  // the handle
}

Canvas PrinterBase() {
  Canvas c(kPrinterW, kPrinterH);
  c.Box(8, 10, 119, 69, BODY, DARK);              // the casing
  c.Fill(9, 11, 118, 13, WHITE);                  // light along the top
  c.Box(20, 4, 70, 10, PAPER, MID);               // printed sheets in the output tray
  c.Line(20, 4, 70, 4, TEXT);
  c.Box(16, 14, 76, 20, DARK, BLACK);             // the output slot
  c.Box(86, 16, 112, 30, PALE_BLUE, BLUE);        // the control panel
  c.Fill(89, 19, 100, 22, BLUE);                  //   its display
  c.Fill(104, 19, 106, 21, GREEN);                //   ready light
  c.Fill(104, 25, 106, 27, ORANGE);               //   attention light
  c.Line(10, 44, 117, 44, LIGHT);                 // the front cover's seam
  c.Fill(84, 56, 118, 66, LIGHT);                 // the bypass flap, folded down
  c.Frame(84, 56, 118, 66, DARK);
  c.Line(119, 57, 126, 64, DARK);
  c.Line(119, 58, 125, 64, MID);
  c.Fill(88, 60, 112, 61, PAPER);
  Drawer(c, 70, 85);
  return c;
}

Canvas PrinterTray(int top, int bottom) {
  Canvas c(kPrinterW, kPrinterH);
  Drawer(c, top, bottom);
  return c;
}

// ---- Page previews: a sheet with its shadow and lines of text; the bottom-left pixel stays
// transparent, which names the transparent colour of a 4-bit picture.
Canvas Sheet(int width, int height) {
  Canvas c(width, height);
  const int right = width - 5, bottom = height - 5;
  c.Fill(4, 4, right + 3, bottom + 3, SHADOW);
  c.Box(1, 1, right, bottom, PAPER, DARK);
  for (int y = 6; y + 2 < bottom - 3; y += 4) {
    const int end = (y / 4) % 3 == 2 ? right - 14 : right - 5;
    c.Fill(5, y, end, y + 1, TEXT);
  }
  return c;
}

// ---- Tray lines (12 x 12): how the paper lies in a tray, a sheet with the feed edge marked in
// blue at the top; `landscape` lays the sheet with its long edge leading.
Canvas TrayOrientation(bool landscape) {
  Canvas c(12, 12);
  if (landscape) {
    c.Box(0, 3, 11, 10, PAPER, DARK);
    c.Fill(1, 3, 10, 3, BLUE);
    c.Fill(3, 6, 8, 6, TEXT);
    c.Fill(3, 8, 6, 8, TEXT);
  } else {
    c.Box(2, 0, 9, 11, PAPER, DARK);
    c.Fill(3, 0, 8, 0, BLUE);
    c.Fill(4, 3, 7, 3, TEXT);
    c.Fill(4, 5, 7, 5, TEXT);
    c.Fill(4, 7, 6, 7, TEXT);
  }
  return c;
}

// ---- Duplex binding: two sheets, the front one with its binding edge marked and an arrow
// that turns the page over that edge. `edge` 0 left (long edge), 1 top (short edge), 2 right;
// `landscape` lays the sheets on their long edge.
Canvas Duplex(int edge, bool landscape = false) {
  Canvas c(48, 48);
  const int x0 = landscape ? 2 : 6, y0 = landscape ? 14 : 8, x1 = landscape ? 39 : 35, y1 = landscape ? 41 : 45;
  c.Box(x0 + 6, y0 - 4, x1 + 6, y1 - 4, LIGHT, MID);  // the back sheet
  c.Box(x0, y0, x1, y1, PAPER, DARK);                 // the front sheet
  for (int y = y0 + 6; y < y1 - 5; y += 5) c.Fill(x0 + 4, y, x1 - 4, y + 1, TEXT);
  switch (edge) {
    case 0:
      c.Fill(x0, y0, x0 + 2, y1, BLUE);
      for (int y = y0 + 4; y < y1 - 1; y += 6) c.Set(x0 + 1, y, WHITE);
      break;
    case 1:
      c.Fill(x0, y0, x1, y0 + 2, BLUE);
      for (int x = x0 + 4; x < x1 - 1; x += 6) c.Set(x, y0 + 1, WHITE);
      break;
    default:
      c.Fill(x1 - 2, y0, x1, y1, BLUE);
      for (int y = y0 + 4; y < y1 - 1; y += 6) c.Set(x1 - 1, y, WHITE);
      break;
  }
  return c;
}

// ---- Check marks of the toggle list (13 x 13, 8 bits): a box, checked or not, enabled or not.
Canvas Check(bool checked, bool enabled) {
  Canvas c(13, 13);
  c.Box(0, 0, 12, 12, enabled ? WHITE : LIGHT, enabled ? DARK : MID);
  if (checked) {
    const uint8_t mark = enabled ? BLACK : MID;
    for (int i = 0; i < 3; ++i) {
      c.Line(3, 5 + i, 5, 7 + i, mark);
      c.Line(5, 7 + i, 9, 3 + i, mark);
    }
  }
  return c;
}

// The mark in front of a hidden option: a small grey diamond.
Canvas HiddenMark() {
  Canvas c(13, 13);
  for (int y = 0; y < 9; ++y) {
    const int half = y < 5 ? y : 8 - y;
    c.Fill(6 - half, y + 2, 6 + half, y + 2, MID);
  }
  return c;
}

// The lock beside a locked control (16 x 16): a padlock.
Canvas Lock() {
  Canvas c(16, 16);
  c.Frame(4, 1, 11, 8, DARK);
  c.Frame(5, 2, 10, 8, MID);
  c.Box(2, 7, 13, 14, YELLOW, DARK);
  c.Fill(7, 9, 8, 12, DARK);
  return c;
}

// ---- The user quality settings of the print-quality list (16 x 16): a sheet with three colour
// bands and the setting's number (1-8) in a corner; disabled, the same in greys.
// Digits 3 wide and 5 high, one row of three bits a line, top first.
constexpr uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

void Digit(Canvas &c, int x, int y, int d, uint8_t colour) {
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 3; ++col)
      if (kDigits[d][row] >> (2 - col) & 1) c.Set(x + col, y + row, colour);
}

Canvas UserQuality(int n, bool enabled) {
  Canvas c(16, 16);
  c.Box(1, 0, 12, 15, PAPER, enabled ? DARK : MID);
  static constexpr uint8_t kBands[8][3] = {
      {RED, GREEN, BLUE},  {ORANGE, YELLOW, GREEN}, {BLUE, PALE_BLUE, GREEN}, {RED, ORANGE, YELLOW},
      {GREEN, BLUE, RED},  {YELLOW, RED, BLUE},     {PALE_BLUE, GREEN, ORANGE}, {DARK, MID, LIGHT},
  };
  for (int band = 0; band < 3; ++band) {
    const uint8_t grey = band == 1 ? MID : LIGHT;
    c.Fill(3, 2 + 3 * band, 10, 3 + 3 * band, enabled ? kBands[n][band] : grey);
  }
  c.Box(9, 8, 15, 15, enabled ? WHITE : LIGHT, enabled ? BLACK : MID);
  Digit(c, 11, 9, n + 1, enabled ? BLACK : MID);
  return c;
}

// ---- The toner-saver density sample (128 x 96): three pictures drawn over each other, each
// transparent outside its part, so that each part can be lightened by its own density: lines of
// text at the top, line art (a chart and a frame) at the middle left, and a photograph (sky,
// hills, sun) at the lower right.
constexpr int kSampleW = 128, kSampleH = 96;

Canvas SampleText() {
  Canvas c(kSampleW, kSampleH);
  c.Fill(8, 6, 70, 9, BLACK);  // the heading
  for (int y = 14; y <= 30; y += 4) c.Fill(8, y, y == 30 ? 90 : 119, y + 1, TEXT);
  return c;
}

Canvas SampleLine() {
  Canvas c(kSampleW, kSampleH);
  c.Frame(8, 40, 60, 88, BLACK);
  c.Line(12, 84, 12, 44, BLACK);  // the axes
  c.Line(12, 84, 56, 84, BLACK);
  static constexpr int kBars[4] = {18, 30, 24, 38};
  for (int i = 0; i < 4; ++i) c.Box(17 + 10 * i, 84 - kBars[i], 23 + 10 * i, 83, i % 2 ? BLUE : ORANGE, BLACK);
  c.Line(14, 70, 26, 58, RED);
  c.Line(26, 58, 38, 64, RED);
  c.Line(38, 64, 54, 46, RED);
  return c;
}

Canvas SamplePhoto() {
  Canvas c(kSampleW, kSampleH);
  c.Fill(68, 40, 119, 62, PALE_BLUE);  // the sky
  for (int x = 68; x <= 119; ++x) {    // two hills, the nearer one outlined
    const int a = std::max(50, 62 - (20 - std::abs(x - 84)) / 2), b = std::max(52, 66 - (26 - std::abs(x - 106)) / 2);
    c.Fill(x, a, x, 88, GREEN);
    c.Fill(x, b, x, 88, GREEN);
    c.Set(x, b, DARK);
  }
  c.Fill(68, 80, 119, 88, ORANGE);  // a field
  for (int y = 44; y <= 52; ++y)      // the sun
    for (int x = 104; x <= 114; ++x)
      if ((x - 109) * (x - 109) + (y - 48) * (y - 48) <= 16) c.Set(x, y, YELLOW);
  c.Frame(67, 39, 120, 89, DARK);
  return c;
}

// ---- The print modes of the print quality page (64 x 32): a sheet showing what each mode suits.
// 0 standard (text with a chart), 1 photo (a landscape), 2 desktop publishing (a heading over
// two columns, one with a picture), 3 CAD (a part drawn in thin lines with its dimensions).
Canvas PrintMode(int mode) {
  Canvas c(64, 32);
  c.Fill(3, 3, 63, 31, SHADOW);
  c.Box(0, 0, 60, 28, PAPER, DARK);
  switch (mode) {
    case 0:
      c.Fill(4, 4, 26, 5, BLACK);
      for (int y = 9; y <= 23; y += 4) c.Fill(4, y, y == 21 ? 22 : 30, y + 1, TEXT);
      c.Line(36, 24, 56, 24, BLACK);
      for (int i = 0; i < 4; ++i) c.Box(38 + 5 * i, 24 - (6 + 4 * (i % 3)), 41 + 5 * i, 23, i % 2 ? BLUE : ORANGE, BLACK);
      break;
    case 1:
      c.Fill(3, 3, 57, 15, PALE_BLUE);
      for (int x = 3; x <= 57; ++x) {
        const int a = std::max(10, 18 - (22 - std::abs(x - 18)) / 3), b = std::max(12, 21 - (24 - std::abs(x - 44)) / 3);
        c.Fill(x, a, x, 25, GREEN);
        c.Fill(x, b, x, 25, GREEN);
        c.Set(x, b, DARK);
      }
      c.Fill(3, 22, 57, 25, ORANGE);
      for (int y = 4; y <= 10; ++y)
        for (int x = 44; x <= 52; ++x)
          if ((x - 48) * (x - 48) + (y - 7) * (y - 7) <= 9) c.Set(x, y, YELLOW);
      break;
    case 2:
      c.Fill(4, 3, 56, 5, RED);
      for (int y = 9; y <= 24; y += 3) c.Fill(4, y, 28, y, TEXT);
      c.Box(32, 9, 56, 18, PALE_BLUE, BLUE);
      c.Fill(34, 15, 54, 17, GREEN);
      for (int y = 21; y <= 24; y += 3) c.Fill(32, y, 56, y, TEXT);
      break;
    default:
      c.Frame(3, 3, 57, 25, MID);
      c.Frame(10, 8, 38, 21, BLACK);
      for (int y = 10; y <= 19; ++y)
        for (int x = 25; x <= 35; ++x) {
          const int d = (x - 30) * (x - 30) + (y - 14) * (y - 14);
          if (d >= 9 && d <= 14) c.Set(x, y, BLACK);
        }
      c.Line(10, 5, 38, 5, BLUE);  // the dimension lines
      c.Line(10, 4, 10, 6, BLUE);
      c.Line(38, 4, 38, 6, BLUE);
      c.Line(42, 8, 42, 21, BLUE);
      c.Line(41, 8, 43, 8, BLUE);
      c.Line(41, 21, 43, 21, BLUE);
      c.Line(30, 14, 52, 14, RED);  // a centre line
      break;
  }
  return c;
}

// ---- The page orders of N-up (40 x 40): a sheet holding `pages` pages in a grid, each page
// numbered in the order it is placed. `order` bit 0: the first page at the left, bit 1: at the
// right, bit 2: down the columns first; the landscape two-up order (3) stacks the pages top to
// bottom. Portrait documents put two pages side by side on a landscape sheet and more pages on a
// portrait sheet; landscape documents the other way round.
Canvas NupOrder(int pages, int order, bool landscape) {
  Canvas c(40, 40);
  const int side = pages == 4 ? 2 : pages == 9 ? 3 : pages == 16 ? 4 : 1;
  const bool stacked = pages == 2 && order == 3;
  const int cols = pages == 2 ? (stacked ? 1 : 2) : side, rows = pages == 2 ? (stacked ? 2 : 1) : side;
  const bool wide = pages == 2 ? !stacked : landscape;
  const int x0 = wide ? 1 : 5, y0 = wide ? 5 : 1, x1 = wide ? 37 : 33, y1 = wide ? 33 : 37;
  c.Fill(x0 + 2, y0 + 2, x1 + 2, y1 + 2, SHADOW);
  c.Box(x0, y0, x1, y1, WHITE, DARK);
  const int cellW = (x1 - x0 - 1) / cols, cellH = (y1 - y0 - 1) / rows;
  for (int i = 0; i < pages; ++i) {
    int col = (order & 4) ? i / rows : i % cols, row = (order & 4) ? i % rows : i / cols;
    if (stacked) col = 0, row = i;
    if (order & 2) col = cols - 1 - col;
    const int left = x0 + 1 + col * cellW, top = y0 + 1 + row * cellH;
    // Cells too narrow for a framed two-digit number are told apart by their gaps alone.
    if (cellW >= 10) c.Box(left + 1, top + 1, left + cellW - 1, top + cellH - 1, PAPER, MID);
    else c.Fill(left + 1, top + 1, left + cellW - 1, top + cellH - 1, LIGHT);
    // Numbers from 10 (at most 16) have a narrow one: a bar, a gap, then the second digit.
    const int number = i + 1, width = number > 9 ? 5 : 3;
    const int x = left + (cellW + 1 - width) / 2, y = top + (cellH + 1 - 5) / 2;
    if (number > 9) c.Line(x, y, x, y + 4, BLUE), Digit(c, x + 2, y, number % 10, BLUE);
    else Digit(c, x, y, number, BLUE);
  }
  return c;
}

// ---- The hand cursors (32 x 32): a hand pointing up with its index finger; pressed, the
// finger is bent down onto the palm.
Canvas Hand(bool pressed) {
  Canvas c(32, 32);
  const int tip = pressed ? 8 : 1;
  c.Box(6, tip, 10, 16, WHITE, BLACK);                  // the index finger
  c.Box(10, 9, 14, 16, WHITE, BLACK);                   // the other fingers
  c.Box(14, 10, 18, 16, WHITE, BLACK);
  c.Box(18, 11, 22, 17, WHITE, BLACK);
  c.Box(1, 13, 6, 19, WHITE, BLACK);                    // the thumb
  c.Box(4, 16, 22, 26, WHITE, BLACK);                   // the palm
  c.Fill(7, 16, 21, 17, WHITE);
  c.Fill(5, 17, 6, 18, WHITE);
  c.Line(10, 16, 10, 14, BLACK);
  if (pressed) c.Line(7, tip + 2, 9, tip + 2, BLACK);   // the fold of the bent finger
  return c;
}

struct Output {
  std::string name;
  std::string bytes;
};

bool Write(const std::string &folder, const Output &o) {
  const std::string path = folder + "/" + o.name, temp = path + ".tmp";
  {
    std::ofstream f(temp, std::ios::binary | std::ios::trunc);
    f.write(o.bytes.data(), (std::streamsize)o.bytes.size());
    if (!f.good()) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: zeptpictures FOLDER\n");
    return 2;
  }
  std::vector<Output> outputs = {
      {"6001.dib", Bitmap(Sheet(50, 69), 4)},  // the page, portrait
      {"6002.dib", Bitmap(Sheet(68, 50), 4)},  // the page, landscape
      {"6193.dib", Bitmap(TrayOrientation(false), 8)},  // a tray's paper, short edge leading
      {"6194.dib", Bitmap(TrayOrientation(true), 8)},   // a tray's paper, long edge leading
      {"6229.dib", Bitmap(PrinterBase(), 4)},
      {"6230.dib", Bitmap(PrinterTray(86, 98), 4)},
      {"6231.dib", Bitmap(PrinterTray(99, 111), 4)},
      {"6327.dib", Bitmap(Duplex(0), 8)},      // binding on the long (left) edge
      {"6328.dib", Bitmap(Duplex(2), 8)},      // binding on the right edge
      {"6329.dib", Bitmap(Duplex(1), 8)},      // binding on the short (top) edge
      {"6341.dib", Bitmap(Duplex(0, true), 8)},  // landscape pages: binding on the left edge
      {"6342.dib", Bitmap(Duplex(2, true), 8)},  // on the right edge
      {"6343.dib", Bitmap(Duplex(1, true), 8)},  // on the top edge
      {"7001.dib", Bitmap(Check(false, true), 8)},
      {"7002.dib", Bitmap(Check(false, false), 8)},
      {"7003.dib", Bitmap(Check(true, true), 8)},
      {"7004.dib", Bitmap(Check(true, false), 8)},
      {"7005.dib", Bitmap(HiddenMark(), 8)},
      {"7006.dib", Bitmap(Lock(), 4)},
      {"6982.dib", Bitmap(SampleText(), 4)},   // the density sample: text
      {"7668.dib", Bitmap(SampleLine(), 4)},   // line art
      {"6990.dib", Bitmap(SamplePhoto(), 4)},  // photograph
      {"cursor_8000.bin", Cursor(Hand(false), 8, 1)},
      {"cursor_8001.bin", Cursor(Hand(true), 8, 8)},
  };
  // The print modes: standard, photo, desktop publishing and CAD, 6130-6133.
  for (int mode = 0; mode < 4; ++mode) outputs.push_back({std::to_string(6130 + mode) + ".dib", Bitmap(PrintMode(mode), 4)});
  // The N-up page orders, portrait documents 6245-6262 and landscape ones 6287-6303, by picture id:
  // {id, pages, order}.
  static constexpr int kNupPortrait[][3] = {
      {6245, 2, 1},  {6246, 2, 2},  {6249, 4, 1},  {6250, 4, 2},  {6248, 4, 5},  {6247, 4, 6},  {6257, 9, 1},
      {6258, 9, 2},  {6256, 9, 5},  {6255, 9, 6},  {6261, 16, 1}, {6262, 16, 2}, {6260, 16, 5}, {6259, 16, 6},
  };
  static constexpr int kNupLandscape[][3] = {
      {6291, 2, 3},  {6292, 4, 1},  {6293, 4, 2},  {6294, 4, 5},   {6295, 4, 6},   {6300, 9, 1},  {6301, 9, 2},
      {6302, 9, 5},  {6303, 9, 6},  {6287, 16, 1}, {6288, 16, 2}, {6289, 16, 5}, {6290, 16, 6},
  };
  for (const auto &n : kNupPortrait) outputs.push_back({std::to_string(n[0]) + ".dib", Bitmap(NupOrder(n[1], n[2], false), 4)});
  for (const auto &n : kNupLandscape) outputs.push_back({std::to_string(n[0]) + ".dib", Bitmap(NupOrder(n[1], n[2], true), 4)});
  // The eight user quality settings: 6137-6144, and disabled 6152-6159.
  for (int n = 0; n < 8; ++n) {
    outputs.push_back({std::to_string(6137 + n) + ".dib", Bitmap(UserQuality(n, true), 4)});
    outputs.push_back({std::to_string(6152 + n) + ".dib", Bitmap(UserQuality(n, false), 4)});
  }
  for (const Output &o : outputs)
    if (!Write(argv[1], o)) {
      fprintf(stderr, "zeptpictures: cannot write %s/%s\n", argv[1], o.name.c_str());
      return 1;
    }
  return 0;
}
