// Cursors and icons: the machine's stock images (IDC_ and IDI_ ids) and those of modules'
// resources, the pointer's cursor, and drawing an icon through its mask.
//
// An image is kept as 24-bit colours with a one-bit mask (1: the target shows through), as the
// two halves of an icon resource are drawn: the mask ANDed on, the image XORed. A 32-bit image's
// alpha channel becomes its mask (alpha below 128 shows the target). Loaded images are shared:
// the same module and name give the same handle, and destroying one changes nothing.
//
// Caveats: from a group resource the entry closest to 32 x 32 is taken; images are drawn
// stretched to the nearest pixel; DrawIconEx ignores istepIfAniCur and hbrFlickerFreeDraw.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/gdi32/printer_dc.h"
#include "windows.h"

namespace {

struct Image {
  int width = 0, height = 0;
  POINT hotspot{0, 0};
  std::vector<uint32_t> rgb;  // 0x00RRGGBB, top-down
  std::vector<uint8_t> mask;  // 1: transparent, one byte a pixel
};

std::mutex gLock;
std::map<uintptr_t, Image> gImages;                            // by handle
std::map<std::pair<uintptr_t, std::u16string>, HICON> gLoaded;  // (module, name) -> handle
uintptr_t gNext = 0x00C00000;
HCURSOR gCursor = nullptr;

// Most pixels on a side of a resource image.
constexpr int kMaxSide = 256;

HICON AddImage(Image &&img) {
  gNext += 4;
  gImages[gNext] = std::move(img);
  return (HICON)gNext;
}

std::u16string NameKey(LPCWSTR name) {
  if (IS_INTRESOURCE(name)) return u"#" + std::u16string(1, (char16_t)(uintptr_t)name);
  return std::u16string((const char16_t *)name);
}

// The machine's stock images, drawn from simple shapes: a filled disc or triangle with a mark.
Image StockImage(bool cursor, WORD id) {
  Image img;
  img.width = img.height = 32;
  img.rgb.assign(32 * 32, 0);
  img.mask.assign(32 * 32, 1);
  auto put = [&](int x, int y, uint32_t c) {
    if (x < 0 || y < 0 || x >= 32 || y >= 32) return;
    img.rgb[(size_t)y * 32 + x] = c;
    img.mask[(size_t)y * 32 + x] = 0;
  };
  if (cursor) {
    // An arrow: black outline, white inside; the hot spot at its tip, or the middle for the
    // I-beam, the cross and the sizing cursors.
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x <= y / 2 + 1 && x < 12; ++x) put(x, y, (x == 0 || x == y / 2 + 1 || y == 19) ? 0 : 0xFFFFFF);
    bool centred = id == 32513 || id == 32515 || (id >= 32642 && id <= 32646);
    img.hotspot = centred ? POINT{16, 16} : POINT{0, 0};
    return img;
  }
  uint32_t fill = 0xFFFFFF, mark = 0x000000;
  bool triangle = false;
  switch (id) {
    case 32513: fill = 0xE81123, mark = 0xFFFFFF; break;  // IDI_HAND: a red disc with a cross
    case 32514:                                           // IDI_QUESTION
    case 32516: fill = 0x0063B1, mark = 0xFFFFFF; break;  // IDI_ASTERISK: a blue disc
    case 32515: fill = 0xFFB900, triangle = true; break;  // IDI_EXCLAMATION: a yellow triangle
    default: fill = 0xFFFFFF, mark = 0x000000; break;     // IDI_APPLICATION and the others
  }
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      bool in = triangle ? (y >= 2 && y <= 29 && std::fabs(dx) <= (y - 2) * 0.55) : dx * dx + dy * dy <= 15 * 15;
      if (in) put(x, y, fill);
    }
  switch (id) {
    case 32513:
      for (int i = 9; i < 23; ++i) put(i, i, mark), put(i + 1, i, mark), put(31 - i, i, mark), put(30 - i, i, mark);
      break;
    case 32514:  // a question mark
      for (int x = 12; x < 20; ++x) put(x, 8, mark);
      for (int y = 9; y < 14; ++y) put(19, y, mark);
      for (int x = 15; x < 19; ++x) put(x, 14, mark);
      for (int y = 15; y < 19; ++y) put(15, y, mark);
      put(15, 22, mark), put(16, 22, mark);
      break;
    case 32515:
    case 32516:  // an exclamation mark, or an 'i'
      for (int y = 10; y < 22; ++y) put(15, y, mark), put(16, y, mark);
      for (int x = 15; x < 17; ++x) put(x, id == 32515 ? 25 : 7, mark);
      break;
    default:
      for (int x = 6; x < 26; ++x) put(x, 8, 0x0063B1), put(x, 9, 0x0063B1);
      break;
  }
  return img;
}

// An image from an icon or cursor resource: a device-independent bitmap whose height counts the
// colour rows and the mask rows, after a hot spot (two words) for a cursor. False when malformed.
bool ParseImage(const uint8_t *data, DWORD size, bool cursor, Image &out) {
  if (cursor) {
    if (size < 4) return false;
    WORD hx, hy;
    memcpy(&hx, data, 2);
    memcpy(&hy, data + 2, 2);
    out.hotspot = {hx, hy};
    data += 4;
    size -= 4;
  }
  if (size < sizeof(BITMAPINFOHEADER)) return false;
  BITMAPINFOHEADER h;
  memcpy(&h, data, sizeof h);
  if (h.biSize < sizeof h || h.biSize > size || h.biPlanes != 1 || h.biCompression != BI_RGB || h.biWidth <= 0 ||
      h.biWidth > kMaxSide || h.biHeight <= 0 || h.biHeight % 2 || h.biHeight / 2 > kMaxSide)
    return false;
  const int w = h.biWidth, ht = h.biHeight / 2, bits = h.biBitCount;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;
  uint64_t colours = bits <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << bits) : 0;
  if (colours > (1u << (bits <= 8 ? bits : 0)) && bits <= 8) return false;
  const uint64_t stride = ((uint64_t)w * bits + 31) / 32 * 4, maskStride = ((uint64_t)w + 31) / 32 * 4;
  const uint64_t tableAt = h.biSize, xorAt = tableAt + colours * 4, andAt = xorAt + stride * ht;
  if (andAt + maskStride * ht > size) return false;
  out.width = w;
  out.height = ht;
  out.rgb.assign((size_t)w * ht, 0);
  out.mask.assign((size_t)w * ht, 0);
  bool alpha = false;
  for (int y = 0; y < ht; ++y) {
    // Rows run bottom-up.
    const uint8_t *row = data + xorAt + stride * (uint64_t)(ht - 1 - y);
    const uint8_t *mrow = data + andAt + maskStride * (uint64_t)(ht - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint32_t c = 0;
      if (bits <= 8) {
        unsigned index = (row[x * bits / 8] >> (8 - bits - (x * bits) % 8)) & ((1u << bits) - 1);
        if (index < colours) {
          const uint8_t *q = data + tableAt + 4 * (uint64_t)index;
          c = ((uint32_t)q[2] << 16) | ((uint32_t)q[1] << 8) | q[0];
        }
      } else {
        const uint8_t *p = row + (size_t)x * (bits / 8);
        c = ((uint32_t)p[2] << 16) | ((uint32_t)p[1] << 8) | p[0];
        if (bits == 32 && p[3]) alpha = true;
      }
      out.rgb[(size_t)y * w + x] = c;
      out.mask[(size_t)y * w + x] = (mrow[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  if (alpha) {
    // The alpha channel decides what shows.
    for (int y = 0; y < ht; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t *p = data + xorAt + stride * (uint64_t)(ht - 1 - y) + (size_t)x * 4;
        bool clear = p[3] < 128;
        out.mask[(size_t)y * w + x] = clear ? 1 : 0;
        if (clear) out.rgb[(size_t)y * w + x] = 0;
      }
  }
  return true;
}

// The bytes of a resource, or null (last error set by the lookup).
const uint8_t *ResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type, DWORD &size) {
  HRSRC r = FindResourceW(module, name, type);
  if (!r) return nullptr;
  const uint8_t *data = (const uint8_t *)LockResource(LoadResource(module, r));
  size = SizeofResource(module, r);
  return data;
}

HICON Load(HINSTANCE module, LPCWSTR name, bool cursor) {
  if (!name) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::u16string key = NameKey(name);
  {
    std::lock_guard<std::mutex> g(gLock);
    auto it = gLoaded.find({(uintptr_t)module, key + (cursor ? u"/c" : u"/i")});
    if (it != gLoaded.end()) return it->second;
  }
  Image img;
  if (!module) {
    WORD id = IS_INTRESOURCE(name) ? (WORD)(uintptr_t)name : 0;
    bool known = cursor ? (id >= 32512 && id <= 32516) || (id >= 32642 && id <= 32651 && id != 32647)
                        : id >= 32512 && id <= 32518;
    if (!known) {
      SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
      return nullptr;
    }
    img = StockImage(cursor, id);
  } else {
    DWORD size = 0;
    const uint8_t *group = ResourceBytes(module, name, cursor ? RT_GROUP_CURSOR : RT_GROUP_ICON, size);
    const uint8_t *data = nullptr;
    DWORD dataSize = 0;
    if (group) {
      // A directory: three words, then entries of 14 bytes whose last word is the image's id.
      WORD count = 0;
      if (size >= 6) memcpy(&count, group + 4, 2);
      if (size < 6 || count == 0 || 6 + 14ull * count > size) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
      }
      int best = 0, bestDistance = 1 << 30;
      for (int i = 0; i < count; ++i) {
        const uint8_t *e = group + 6 + 14 * i;
        int w = cursor ? (e[0] | (e[1] << 8)) : (e[0] ? e[0] : 256);
        if (std::abs(w - 32) < bestDistance) best = i, bestDistance = std::abs(w - 32);
      }
      WORD id;
      memcpy(&id, group + 6 + 14 * best + 12, 2);
      data = ResourceBytes(module, MAKEINTRESOURCEW(id), cursor ? RT_CURSOR : RT_ICON, dataSize);
    } else {
      data = ResourceBytes(module, name, cursor ? RT_CURSOR : RT_ICON, dataSize);
    }
    if (!data) return nullptr;
    if (!ParseImage(data, dataSize, cursor, img)) {
      SetLastError(ERROR_INVALID_DATA);
      return nullptr;
    }
  }
  std::lock_guard<std::mutex> g(gLock);
  HICON h = AddImage(std::move(img));
  gLoaded[{(uintptr_t)module, key + (cursor ? u"/c" : u"/i")}] = h;
  return h;
}

}  // namespace

WINUSERAPI HCURSOR WINAPI LoadCursorW(HINSTANCE hInstance, LPCWSTR lpCursorName) {
  return Load(hInstance, lpCursorName, true);
}

WINUSERAPI HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) { return Load(hInstance, lpIconName, false); }

WINUSERAPI HCURSOR WINAPI SetCursor(HCURSOR hCursor) {
  std::lock_guard<std::mutex> g(gLock);
  if (hCursor && !gImages.count((uintptr_t)hCursor)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return nullptr;
  }
  HCURSOR was = gCursor;
  gCursor = hCursor;
  return was;
}

WINUSERAPI HCURSOR WINAPI GetCursor(void) {
  std::lock_guard<std::mutex> g(gLock);
  return gCursor;
}

WINUSERAPI BOOL WINAPI DestroyIcon(HICON hIcon) {
  std::lock_guard<std::mutex> g(gLock);
  if (!gImages.count((uintptr_t)hIcon)) {
    SetLastError(ERROR_INVALID_CURSOR_HANDLE);
    return FALSE;
  }
  return TRUE;
}

WINUSERAPI BOOL WINAPI DestroyCursor(HCURSOR hCursor) { return DestroyIcon(hCursor); }

WINUSERAPI BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth,
                                  UINT istepIfAniCur, HBRUSH hbrFlickerFreeDraw, UINT diFlags) {
  (void)istepIfAniCur;
  (void)hbrFlickerFreeDraw;
  Image img;
  {
    std::lock_guard<std::mutex> g(gLock);
    auto it = gImages.find((uintptr_t)hIcon);
    if (it == gImages.end()) {
      SetLastError(ERROR_INVALID_CURSOR_HANDLE);
      return FALSE;
    }
    img = it->second;
  }
  if (cxWidth < 0 || cyWidth < 0 || cxWidth > 4096 || cyWidth > 4096 || !(diFlags & DI_NORMAL)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (!cxWidth) cxWidth = (diFlags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CXICON) : img.width;
  if (!cyWidth) cyWidth = (diFlags & DI_DEFAULTSIZE) ? GetSystemMetrics(SM_CYICON) : img.height;
  // The two halves as bitmaps of the drawn size: the mask white where the target shows, the
  // image black there.
  const int w = cxWidth, h = cyWidth;
  std::vector<uint8_t> mask((size_t)w * h * 3), colour((size_t)w * h * 3);
  const size_t stride = ((size_t)w * 3 + 3) / 4 * 4;
  mask.assign(stride * h, 0);
  colour.assign(stride * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sx = (int)((int64_t)x * img.width / w), sy = (int)((int64_t)y * img.height / h);
      size_t s = (size_t)sy * img.width + sx, d = (size_t)y * stride + (size_t)x * 3;
      uint32_t c = img.rgb[s];
      uint8_t m = img.mask[s] ? 0xFF : 0;
      mask[d] = mask[d + 1] = mask[d + 2] = m;
      colour[d] = (uint8_t)c, colour[d + 1] = (uint8_t)(c >> 8), colour[d + 2] = (uint8_t)(c >> 16);
    }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  bi.bmiHeader.biCompression = BI_RGB;
  if (!w || !h) return TRUE;
  if ((diFlags & DI_MASK) &&
      !StretchDIBits(hdc, xLeft, yTop, w, h, 0, 0, w, h, mask.data(), &bi, DIB_RGB_COLORS,
                     (diFlags & DI_IMAGE) ? SRCAND : SRCCOPY))
    return FALSE;
  if ((diFlags & DI_IMAGE) &&
      !StretchDIBits(hdc, xLeft, yTop, w, h, 0, 0, w, h, colour.data(), &bi, DIB_RGB_COLORS,
                     (diFlags & DI_MASK) ? SRCINVERT : SRCCOPY))
    return FALSE;
  return TRUE;
}

WINUSERAPI BOOL WINAPI DrawIcon(HDC hDC, int X, int Y, HICON hIcon) {
  return DrawIconEx(hDC, X, Y, hIcon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
}
