// Text records and glyph data.
//
// Glyph data is a sequence of tokens. A token's first byte holds a run bit (0x80), a count of
// zero bytes to write first (bits 6-3; 15 means 15 plus an extension) and a length code (bits
// 2-0; 7 means 7 plus an extension). An extension is a sequence of 0xFF bytes, each adding 255,
// closed by one byte below 0xFF that adds itself; the zero-count extension comes first. A run
// repeats its one byte length code + 2 times, a literal copies its length code + 1 bytes. The
// glyph's rows are zero wherever no token wrote.
#include "tools/zeptsim/jobdecode/job_decode_text.h"
#include "tools/zeptsim/jobdecode/job_bytes.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

namespace jobdecode {

namespace {

// Device bytes of a face name: printable ASCII as it is, a backslash and a quote escaped, the
// rest as \xNN.
std::string ShowBytes(const uint8_t *p, size_t n) {
  std::string s;
  for (size_t i = 0; i < n; i++) {
    if (p[i] == '\\' || p[i] == '"') s += '\\';
    if (p[i] >= 0x20 && p[i] < 0x7F) s += char(p[i]);
    else s += Format("\\x%02x", p[i]);
  }
  return s;
}

// Character codes: printable ASCII as it is, the rest as \uNNNN; the first 48 codes only.
std::string ShowCodes(const uint8_t *p, uint32_t count, uint32_t stride) {
  std::string s;
  for (uint32_t i = 0; i < count && i < 48; i++) {
    uint16_t c = U16(p + i * stride);
    if (c == '\\' || c == '"') s += '\\';
    if (c >= 0x20 && c < 0x7F) s += char(c);
    else s += Format("\\u%04x", c);
  }
  if (count > 48) s += "...";
  return s;
}

// The record being checked: its bytes, the listing text and the first fault.
struct Check {
  const uint8_t *b;
  uint32_t len;
  std::string &text;
  uint32_t at = 0;
  std::string what;

  uint16_t u16(uint32_t o) const { return U16(b + o); }
  int16_t i16(uint32_t o) const { return int16_t(U16(b + o)); }
  uint32_t u32(uint32_t o) const { return U32(b + o); }
  int32_t i32(uint32_t o) const { return int32_t(U32(b + o)); }
  bool Fail(uint32_t offset, std::string message) {
    at = offset;
    what = std::move(message);
    return false;
  }
  bool Zero(uint32_t from, uint32_t to) {
    for (uint32_t o = from; o < to && o < len; o++)
      if (b[o]) return Fail(o, Format("reserved byte is 0x%02x, not 0", b[o]));
    return true;
  }
  bool Length(uint64_t expected, uint32_t field) {
    if (len != expected) return Fail(field, Format("record length %u, the fields give %" PRIu64, len, expected));
    return true;
  }
  bool AtLeast(uint32_t header, const char *what) {
    if (len < header) return Fail(4, Format("record length %u below the %s header", len, what));
    return true;
  }
  void Field(const char *name, long long v) { text += Format(" %s=%lld", name, v); }
  void Rect(const char *name, uint32_t o) {
    text += Format(" %s=(%d,%d,%d,%d)", name, i32(o), i32(o + 4), i32(o + 8), i32(o + 12));
  }
};

// Font flags: italic 0x1; bold 0x2 and its copy 0x20; the font kind 0x4, 0x8, 0x10 or 0x200 (or
// none); glyph indices 0x10; 0x40; vertical 0x80; 0x2000 for every kind but the printer's own.
constexpr uint16_t kFontFlagsKnown = 0x22FF;

bool CheckFont(Check &c) {
  bool bitmap = c.b[0] == 0x56;
  uint32_t face = bitmap ? 32 : 24;
  if (!c.AtLeast(face + 4, "font")) return false;
  if (!bitmap && !c.Zero(1, 2)) return false;
  if (bitmap && !c.Zero(3, 4)) return false;
  if (!c.Zero(16, 20) || (bitmap && !c.Zero(24, 32))) return false;
  uint16_t flags = c.u16(4);
  if (flags & ~kFontFlagsKnown) return c.Fail(4, Format("font flags 0x%04x", flags));
  if (!(flags & 0x2) != !(flags & 0x20)) return c.Fail(4, Format("font flags 0x%04x: bold without its copy", flags));
  if (!(flags & 0x8) == !(flags & 0x2000))
    return c.Fail(4, Format("font flags 0x%04x: 0x2000 must mark every font but the printer's own (0x8)", flags));
  if (__builtin_popcount(flags & 0x20C) > 1) return c.Fail(4, Format("font flags 0x%04x: two font kinds", flags));
  if (c.u16(8) > 359) return c.Fail(8, Format("angle %u degrees", c.u16(8)));
  uint32_t n = 0;
  while (face + n + 1 < c.len && (c.b[face + n] || c.b[face + n + 1])) n += 2;
  if (!c.Length(Round4(face + 1 + n), 14)) return false;
  c.Field("charset", bitmap ? c.b[1] : c.b[2]);
  c.text += Format(" family=0x%02x", bitmap ? c.b[2] : c.b[3]);
  c.text += Format(" flags=0x%04x", flags);
  c.Field("weight", c.u16(6));
  c.Field("angle", c.u16(8));
  c.Field("emwidth", c.u16(10));
  c.Field("emheight", c.u16(12));
  c.Field("leading", c.u16(20));
  c.Field("defchar", c.u16(22));
  uint32_t shown = n && !c.b[face + n - 1] ? n - 1 : n;  // a name of odd length ends in its pair's zero
  c.text += " face=\"" + ShowBytes(c.b + face, shown) + "\"";
  return c.Zero(face + n, c.len);
}

// An outline glyph's path data: a word count, then subpaths {u32 segments; i32 x, y; segments}
// of line {u32 0; x, y} and curve {u32 1; three points} segments. Several subpaths count one
// word more than they hold.
bool CheckOutline(Check &c, uint32_t from) {
  uint32_t o = from;
  if (c.len - o < 4) return c.Fail(o, "outline without its word count");
  uint32_t words = c.u32(o);
  o += 4;
  uint64_t used = 0;
  uint32_t subpaths = 0, lines = 0, curves = 0;
  while (used < words && !(subpaths > 1 && words - used == 1)) {
    if (uint64_t(o) + 12 > c.len) return c.Fail(o, "outline subpath runs past the record");
    uint32_t segments = c.u32(o);
    o += 12;
    used += 3;
    subpaths++;
    for (uint32_t s = 0; s < segments; s++) {
      if (uint64_t(o) + 4 > c.len) return c.Fail(o, "outline segment runs past the record");
      uint32_t kind = c.u32(o), size = kind == 0 ? 12 : kind == 1 ? 28 : 0;
      if (!size) return c.Fail(o, Format("outline segment kind %u", kind));
      if (uint64_t(o) + size > c.len) return c.Fail(o, "outline segment runs past the record");
      o += size;
      used += size / 4;
      (kind == 0 ? lines : curves)++;
    }
  }
  if (!subpaths) return c.Fail(from, "outline of no subpath");
  if (used + (subpaths > 1) != words)
    return c.Fail(from, Format("outline word count %u, the subpaths hold %" PRIu64, words, used + (subpaths > 1)));
  c.Field("subpaths", subpaths);
  c.Field("lines", lines);
  c.Field("curves", curves);
  return c.Zero(o, c.len);
}

bool CheckGlyphData(Check &c) {
  if (!c.AtLeast(36, "glyph")) return false;
  uint8_t form = c.b[2];
  if (form > 1) return c.Fail(2, Format("glyph form %u", form));
  if (!c.Zero(1, 2) || !c.Zero(3, 4) || !c.Zero(34, 36)) return false;
  c.text += form ? " outline" : " code";
  c.Rect("rect", 8);
  c.text += Format(" at=(%d,%d)", c.i32(24), c.i32(28));
  c.Field("glyph", c.u16(32));
  c.Field("payload", c.len - 36);
  if (!form) return c.Length(36, 4);
  if (c.len == 36) return c.Fail(4, "outline glyph without its path");
  return CheckOutline(c, 36);
}

// A glyph string: one advance for all glyphs (flag 0) or one per glyph, the last 0 (flag 0x80).
bool CheckGlyphString(Check &c) {
  if (!c.AtLeast(36, "glyph string")) return false;
  uint8_t flags = c.b[2];
  if (flags != 0 && flags != 0x80) return c.Fail(2, Format("glyph string flags 0x%02x", flags));
  if (!c.Zero(1, 2) || !c.Zero(3, 4) || !c.Zero(34, 36)) return false;
  uint32_t count = c.u16(32), advances = flags ? count : 1;
  if (!c.Length(36 + Round4(2 * uint64_t(advances) + 2 * uint64_t(count)), 4)) return false;
  if (flags && count && c.i16(36 + 2 * (count - 1)))
    return c.Fail(36 + 2 * (count - 1), Format("last advance %d, not 0", c.i16(36 + 2 * (count - 1))));
  c.text += Format(" flags=0x%02x", flags);
  c.Rect("rect", 8);
  c.text += Format(" at=(%d,%d)", c.i32(24), c.i32(28));
  c.Field("glyphs", count);
  if (flags) {
    c.text += " advances=";
    for (uint32_t i = 0; i < count && i < 8; i++) c.text += Format(i ? ",%d" : "%d", c.i16(36 + 2 * i));
    if (count > 8) c.text += ",...";
  } else {
    c.Field("advance", c.i16(36));
  }
  c.text += " text=\"" + ShowCodes(c.b + 36 + 2 * advances, count, 2) + "\"";
  return c.Zero(36 + 2 * (advances + count), c.len);
}

// The code kind of a glyph record's flag byte: 4 glyph indices or 8 Unicode.
bool CodeKind(Check &c, uint8_t flags) {
  if ((flags & 0x0C) != 4 && (flags & 0x0C) != 8) return c.Fail(2, Format("glyph flags 0x%02x name no code kind", flags));
  return true;
}

// A glyph's data at `data` (`n` bytes, compression code `compression`) against its size: raw
// data is the rows exactly, compressed data expands into them. The ink (set pixels) is shown.
bool CheckGlyphBits(Check &c, uint32_t data, uint32_t n, uint8_t compression, uint32_t width, uint32_t height,
                    uint32_t sizeField) {
  uint64_t raw = (uint64_t(width) + 7) / 8 * height;
  if (raw > kMaxGlyphBytes)
    return c.Fail(sizeField, Format("glyph of %ux%u pixels is larger than %" PRIu64 " bytes", width, height, kMaxGlyphBytes));
  if (compression == 0) {
    if (n != raw) return c.Fail(sizeField, Format("raw glyph of %ux%u pixels is %" PRIu64 " bytes, not %u", width, height, raw, n));
    uint64_t ink = 0;
    for (uint32_t i = 0; i < n; i++) ink += __builtin_popcount(c.b[data + i]);
    c.Field("ink", int64_t(ink));
    return true;
  }
  if (n == 0) return c.Fail(sizeField, "compressed glyph without data");
  std::vector<uint8_t> rows;
  size_t at = 0;
  std::string why;
  if (!ExpandGlyphData(c.b + data, n, size_t(raw), rows, at, why)) return c.Fail(data + uint32_t(at), why);
  uint64_t ink = 0;
  for (uint8_t v : rows) ink += __builtin_popcount(v);
  c.Field("ink", int64_t(ink));
  return true;
}

bool CheckCompression(Check &c, uint32_t o) {
  if (c.b[o] != 0 && c.b[o] != 2) return c.Fail(o, Format("compression code %u", c.b[o]));
  return true;
}

// Glyph bitmap 0x53 (the printer keeps it) and 0x57 (it does not): the data, or for a glyph the
// printer already holds (0x40, 0x53 only) none.
bool CheckGlyphBitmap(Check &c) {
  if (!c.AtLeast(64, "glyph bitmap")) return false;
  uint8_t flags = c.b[2];
  if (flags & ~0x4C) return c.Fail(2, Format("glyph bitmap flags 0x%02x", flags));
  if (!CodeKind(c, flags)) return false;
  bool held = flags & 0x40;
  if (held && c.b[0] == 0x57) return c.Fail(2, "a glyph held by the printer in a record the printer does not keep");
  if (!c.Zero(1, 2) || !c.Zero(3, 4) || !c.Zero(56, 60) || !c.Zero(63, 64)) return false;
  if (!CheckCompression(c, 62)) return false;
  uint32_t dataOffset = c.u32(32), data = c.u32(52), width = c.u32(44), height = c.u32(48);
  if (dataOffset != (held ? 0u : 64u))
    return c.Fail(32, Format("data offset %u for a glyph %s", dataOffset, held ? "held by the printer" : "with data"));
  if (held && data) return c.Fail(52, Format("data length %u for a glyph held by the printer", data));
  if (!c.Length(64 + Round4(data), 4)) return false;
  // The rectangle is the bitmap's own box.
  int64_t box[4] = {c.i32(36), c.i32(40), int64_t(c.i32(36)) + width, int64_t(c.i32(40)) + height};
  for (uint32_t i = 0; i < 4; i++)
    if (c.i32(8 + 4 * i) != box[i])
      return c.Fail(8 + 4 * i, Format("rectangle value %d, the bitmap's origin and size give %" PRId64, c.i32(8 + 4 * i), box[i]));
  c.text += Format(" flags=0x%02x", flags);
  c.Rect("rect", 8);
  c.text += Format(" cell=(%d,%d) origin=(%d,%d)", c.i32(24), c.i32(28), c.i32(36), c.i32(40));
  c.text += Format(" size=%ux%u", width, height);
  c.Field("code", c.u16(60));
  c.Field("compression", c.b[62]);
  c.Field("data", data);
  if (!held && !CheckGlyphBits(c, 64, data, c.b[62], width, height, 52)) return false;
  return c.Zero(64 + data, c.len);
}

bool CheckCachedGlyph(Check &c) {
  if (!c.AtLeast(28, "cached glyph")) return false;
  uint8_t flags = c.b[2];
  if (flags & ~0x0C) return c.Fail(2, Format("cached glyph flags 0x%02x", flags));
  if (!CodeKind(c, flags)) return false;
  if (!c.Zero(1, 2) || !c.Zero(3, 4) || !c.Zero(20, 24) || !c.Zero(27, 28)) return false;
  if (!CheckCompression(c, 26)) return false;
  uint32_t data = c.u32(8), width = c.u32(12), height = c.u32(16);
  if (data == 0) return c.Fail(8, "cached glyph without data");
  if (data > c.len - 28) return c.Fail(8, Format("data length %u past the record", data));
  if (!c.Length(28 + Round4(data), 4)) return false;
  c.text += Format(" flags=0x%02x", flags);
  c.Field("data", data);
  c.text += Format(" size=%ux%u", width, height);
  c.Field("code", c.u16(24));
  c.Field("compression", c.b[26]);
  if (!CheckGlyphBits(c, 28, data, c.b[26], width, height, 8)) return false;
  return c.Zero(28 + data, c.len);
}

bool CheckCachedGlyphString(Check &c) {
  if (!c.AtLeast(36, "cached glyph string")) return false;
  uint8_t flags = c.b[2];
  if (flags & ~0x0C) return c.Fail(2, Format("cached glyph string flags 0x%02x", flags));
  if (!CodeKind(c, flags)) return false;
  if (!c.Zero(1, 2) || !c.Zero(3, 4) || !c.Zero(34, 36)) return false;
  uint32_t count = c.u16(32);
  if (!c.Length(36 + Round4(6 * uint64_t(count)), 4)) return false;
  c.text += Format(" flags=0x%02x", flags);
  c.Rect("rect", 8);
  c.text += Format(" at=(%d,%d)", c.i32(24), c.i32(28));
  c.Field("entries", count);
  for (uint32_t i = 0; i < count && i < 4; i++)
    c.text += Format(" [%+d,%+d %u]", c.i16(36 + 6 * i), c.i16(38 + 6 * i), c.u16(40 + 6 * i));
  if (count > 4) c.text += " ...";
  c.text += " text=\"" + ShowCodes(c.b + 40, count, 6) + "\"";
  return c.Zero(36 + 6 * count, c.len);
}

}  // namespace

bool ExpandGlyphData(const uint8_t *data, size_t size, size_t raw, std::vector<uint8_t> &out, size_t &at,
                     std::string &why) {
  out.assign(raw, 0);
  size_t i = 0, w = 0;
  // An extension: 0xFF bytes adding 255 each, closed by a byte below 0xFF; bounded by the glyph.
  auto extension = [&](uint64_t &v, const char *name) {
    for (;;) {
      if (i >= size) {
        why = Format("token's %s extension cut at the end of the data", name);
        return false;
      }
      uint8_t e = data[i++];
      v += e;
      if (v > raw + 8) v = raw + 8;  // already past the glyph: stop counting
      if (e != 0xFF) return true;
    }
  };
  while (i < size) {
    size_t token = i;
    uint8_t head = data[i++];
    bool run = head & 0x80;
    uint64_t zeros = head >> 3 & 0xF, code = head & 0x7;
    at = token;
    if (zeros == 15 && !extension(zeros, "zero-count")) return false;
    if (code == 7 && !extension(code, "length")) return false;
    uint64_t length = run ? code + 2 : code + 1;
    if (zeros + length > raw - w) {
      why = Format("token writes %" PRIu64 " zero and %" PRIu64 " data bytes at byte %zu of a %zu-byte glyph", zeros,
                   length, w, raw);
      return false;
    }
    w += size_t(zeros);
    if (run) {
      if (i >= size) {
        why = "run token without its byte";
        return false;
      }
      for (uint64_t k = 0; k < length; k++) out[w++] = data[i];
      i++;
    } else {
      if (length > size - i) {
        why = Format("literal of %" PRIu64 " bytes cut after %zu", length, size - i);
        return false;
      }
      for (uint64_t k = 0; k < length; k++) out[w++] = data[i++];
    }
  }
  return true;
}

bool ReadGlyphBitmap(const Record &record, GlyphBitmap &out, std::string &why) {
  const uint8_t *b = record.bytes.data();
  uint32_t data = 0, n = 0;
  uint8_t compression = 0;
  if ((record.opcode == 0x53 || record.opcode == 0x57) && record.length >= 64 && U32(b + 32) == 64) {
    data = 64, n = U32(b + 52), compression = b[62];
    out.width = U32(b + 44), out.height = U32(b + 48);
  } else if (record.opcode == 0x54 && record.length >= 28) {
    data = 28, n = U32(b + 8), compression = b[26];
    out.width = U32(b + 12), out.height = U32(b + 16);
  } else {
    why = "the record carries no glyph data";
    return false;
  }
  uint64_t raw = (uint64_t(out.width) + 7) / 8 * out.height;
  if (raw > kMaxGlyphBytes || uint64_t(data) + n > record.length) {
    why = "the glyph's data does not fit its record";
    return false;
  }
  if (compression == 0) {
    if (n != raw) {
      why = "raw glyph data of the wrong length";
      return false;
    }
    out.rows.assign(b + data, b + data + n);
    return true;
  }
  size_t at = 0;
  return ExpandGlyphData(b + data, n, size_t(raw), out.rows, at, why);
}

bool CheckTextRecord(const uint8_t *b, uint32_t len, std::string &text, uint32_t &at, std::string &what) {
  Check c{b, len, text, 0, {}};
  bool ok = false;
  switch (b[0]) {
    case 0x50: case 0x56: ok = CheckFont(c); break;
    case 0x51: ok = CheckGlyphData(c); break;
    case 0x52: ok = CheckGlyphString(c); break;
    case 0x53: case 0x57: ok = CheckGlyphBitmap(c); break;
    case 0x54: ok = CheckCachedGlyph(c); break;
    case 0x55: ok = CheckCachedGlyphString(c); break;
    default: c.Fail(0, Format("opcode 0x%02x is no text record", b[0]));
  }
  if (!ok) at = c.at, what = std::move(c.what);
  return ok;
}

}  // namespace jobdecode
