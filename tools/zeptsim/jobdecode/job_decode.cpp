// Job stream reader: blocks {u8 type; 3 zero bytes; u32 payload length; payload}, and the
// page-language records carried by the drawing blocks.
//
// A page's drawing blocks are read as one byte sequence: a record may begin in one drawing block
// and end in the next (the writers reserve large raster records in pieces), which the listing
// notes. A record may not run on past a block of any other type.
#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_bytes.h"

#include "tools/zeptsim/jobdecode/job_decode_text.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

namespace jobdecode {

namespace {

// Printable ASCII stays, a backslash and a double quote are escaped, other bytes are \r, \n,
// \t or \xNN.
std::string Escape(const uint8_t *p, size_t n) {
  // Works byte by byte with no state, so a long text can be escaped in chunks and the pieces
  // joined.
  std::string s;
  for (size_t i = 0; i < n; i++) {
    uint8_t c = p[i];
    if (c == '\\' || c == '"') {
      s += '\\';
      s += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      s += char(c);
    } else if (c == '\r') {
      s += "\\r";
    } else if (c == '\n') {
      s += "\\n";
    } else if (c == '\t') {
      s += "\\t";
    } else {
      s += Format("\\x%02x", c);
    }
  }
  return s;
}

// base is the stream offset of p[0], so the printed offsets are those of the stream even when the
// data arrives in chunks.
void HexDump(std::string &out, const uint8_t *p, size_t n, size_t base) {
  for (size_t i = 0; i < n; i += 16) {
    out += Format("    %08zx ", base + i);
    std::string ascii;
    for (size_t j = i; j < i + 16; j++) {
      if (j < n) {
        out += Format(" %02x", p[j]);
        ascii += p[j] >= 0x20 && p[j] < 0x7F ? char(p[j]) : '.';
      } else {
        // Three blanks stand for a missing byte, which keeps the character column of a short last
        // row in line.
        out += "   ";
      }
    }
    out += "  |" + ascii + "|\n";
  }
}

// One record being checked and described. Offsets are from the record's first byte.
struct Rec {
  // Points into the decoder's buffer and is not owned. The accessors below check no bounds, so a
  // checker may only read offsets it knows to be under len; the way the length is found in
  // TakeRecords guarantees the first bytes, and longer headers are tested in the checker itself.
  const uint8_t *b = nullptr;
  uint32_t len = 0;
  std::string text;
  bool bad = false;
  uint32_t at = 0;
  std::string what;

  uint8_t u8(uint32_t o) const { return b[o]; }
  uint16_t u16(uint32_t o) const { return U16(b + o); }
  int16_t i16(uint32_t o) const { return int16_t(U16(b + o)); }
  uint32_t u32(uint32_t o) const { return U32(b + o); }
  int32_t i32(uint32_t o) const { return int32_t(U32(b + o)); }

  // Returns false so that a checker can fail and leave in one statement. The offset is within the
  // record; the decoder turns it into a stream offset.
  bool Fail(uint32_t offset, std::string message) {
    bad = true;
    at = offset;
    what = std::move(message);
    return false;
  }
  // Bytes [from, to) must be zero.
  bool Zero(uint32_t from, uint32_t to) {
    for (uint32_t o = from; o < to; o++)
      if (b[o]) return Fail(o, Format("reserved byte is 0x%02x, not 0", b[o]));
    return true;
  }
  // field is the offset of the record's length field, which is where a mismatch is reported.
  bool Length(uint64_t expected, uint32_t field) {
    if (len != expected) return Fail(field, Format("record length %u, the fields give %" PRIu64, len, expected));
    return true;
  }
  void Field(const char *name, long long v) { text += Format(" %s=%lld", name, v); }
  void Hex(const char *name, unsigned v) { text += Format(" %s=0x%02x", name, v); }
  void Rect(const char *name, uint32_t o) {
    text += Format(" %s=(%d,%d,%d,%d)", name, i32(o), i32(o + 4), i32(o + 8), i32(o + 12));
  }
  void Colour(uint32_t o) { text += Format(" rgb=%02x%02x%02x", b[o], b[o + 1], b[o + 2]); }
};

// Where a record's length comes from, and how many bytes must be there to know it.
enum class Len { kShort, kEight, kSixteen, kU8At1, kU32At4, kU16At14, kPattern };

// The short records are 4 bytes long by their form, so bytes 1 to 3 can be read without a length
// test.
bool CheckShort(Rec &r) {
  r.Field("value", r.u8(1));
  return r.Zero(2, 4);
}
bool CheckZeroShort(Rec &r) { return r.Zero(1, 4); }
bool CheckBkMode(Rec &r) {
  if (r.u8(1) != 1 && r.u8(1) != 2) return r.Fail(1, Format("background mode %u", r.u8(1)));
  r.text += r.u8(1) == 1 ? " transparent" : " opaque";
  return r.Zero(2, 4);
}
bool CheckEndCap(Rec &r) {
  if (r.u8(1) > 2) return r.Fail(1, Format("end cap %u", r.u8(1)));
  r.Field("cap", r.u8(1));
  return r.Zero(2, 4);
}
bool CheckRop(Rec &r) {
  r.Hex("rop3", r.u8(1));
  return r.Zero(2, 4);
}
bool CheckLineWidth(Rec &r) {
  r.Field("dashunit", r.u8(1));
  r.Field("width", r.u16(2));
  r.text += Format(" dash=0x%08x", r.u32(4));
  return true;
}
bool CheckLineJoin(Rec &r) {
  if (r.u8(1) > 2) return r.Fail(1, Format("line join %u", r.u8(1)));
  r.Field("join", r.u8(1));
  if (!r.Zero(2, 4)) return false;
  r.Field("miter256", r.i32(4));
  return true;
}
bool CheckPageBegin(Rec &r) {
  if (!r.Zero(1, 4)) return false;
  r.Field("width", r.u32(4));
  r.Field("length", r.u32(8));
  r.Field("xres", r.u16(12));
  r.Field("yres", r.u16(14));
  return true;
}

// One colour is required (0x01); 0x08 and 0x10 each add another of 3 bytes. Flags 0x19 mean three
// colours: 4 + 9 = 13 bytes, padded to 16, and the last 3 must be zero.
bool CheckColour(Rec &r) {
  uint8_t flags = r.u8(2);
  if (!(flags & 0x1) || (flags & ~0xD9)) return r.Fail(2, Format("colour flags 0x%02x", flags));
  if (!r.Zero(3, 4)) return false;
  uint32_t count = 1 + !!(flags & 0x8) + !!(flags & 0x10);
  if (!r.Length(Round4(4 + 3 * count), 1)) return false;
  r.Hex("flags", flags);
  for (uint32_t i = 0; i < count; i++) r.Colour(4 + 3 * i);
  return r.Zero(4 + 3 * count, r.len);
}

// The data size follows from the side length: a 16 by 16 pattern takes 16 * 16 / 8 = 32 bytes at 1
// bit, or 768 at 24 bits with flag 0x01. Size 0 goes with a clear 0x80 flag and no data. The
// record length needs no test of its own, since TakeRecords derives it from the same data length
// field.
bool CheckPattern(Rec &r) {
  uint8_t flags = r.u8(1), size = r.u8(2);
  if (flags & ~0xC1) return r.Fail(1, Format("pattern flags 0x%02x", flags));
  if (size != 0 && size != 16 && size != 32 && size != 64) return r.Fail(2, Format("pattern size %u", size));
  if (!!(flags & 0x80) != (size != 0)) return r.Fail(1, "pattern flag and size disagree");
  if (r.u8(3) != 1) return r.Fail(3, Format("byte 3 is %u, not 1", r.u8(3)));
  uint32_t data = size == 0 ? 0 : (flags & 0x1) ? size * size * 3u : size * size / 8u;
  if (r.u16(4) != data) return r.Fail(4, Format("pattern data length %u, the size gives %u", r.u16(4), data));
  r.Hex("flags", flags);
  r.Field("size", size);
  r.Field("bpp", (flags & 0x1) ? 24 : 1);
  return r.Zero(6 + data, r.len);
}

// Kinds 5 and 6 hold one rectangle and take 24 bytes; kind 1 holds a second one at offset 24 and
// takes 40.
bool CheckRectangle(Rec &r) {
  uint8_t kind = r.u8(2);
  if (!r.Zero(1, 2) || !r.Zero(3, 4)) return false;
  if (kind != 1 && kind != 5 && kind != 6) return r.Fail(2, Format("rectangle kind %u (1 box, 5 clip, 6)", kind));
  if (!r.Length(kind == 5 || kind == 6 ? 24 : 40, 4)) return false;
  r.Field("kind", kind);
  r.Rect("rect", 8);
  if (r.len == 40) r.Rect("rect2", 24);
  return true;
}

// Path records 0x11 and 0x12: subpaths of line and curve segments, counted in 32-bit words.
bool CheckPath(Rec &r) {
  uint8_t flags = r.u8(2);
  if ((flags & 0x7) > 5 || (flags & ~0x1F)) return r.Fail(2, Format("path flags 0x%02x", flags));
  if (!r.Zero(1, 2) || !r.Zero(3, 4)) return false;
  if (r.len < 28) return r.Fail(4, Format("record length %u below the path header", r.len));
  bool multi = flags & 0x10;
  uint32_t words = r.u32(24);
  if (multi && words == 0) return r.Fail(24, "word count 0 for several subpaths");
  // With several subpaths the word count includes one word more than the subpaths themselves. Two
  // subpaths of one line each use 2 * (3 + 3) = 12 words, so the field must say 13.
  uint64_t body = words - (multi ? 1 : 0);
  uint64_t used = 0;
  uint32_t o = 28, subpaths = 0, lines = 0, curves = 0;
  while (used < body) {
    // Each subpath starts with 12 bytes, the segment count first. The bounds are tested before
    // each read, so a huge segment count ends at the record's end instead of reading past it.
    if (uint64_t(o) + 12 > r.len) return r.Fail(o, "subpath runs past the record");
    uint32_t segments = r.u32(o);
    o += 12;
    used += 3;
    subpaths++;
    for (uint32_t s = 0; s < segments; s++) {
      if (uint64_t(o) + 4 > r.len) return r.Fail(o, "segment runs past the record");
      uint32_t kind = r.u32(o);
      // Sizes include the kind word: a line takes 12 bytes or 3 words, a curve 28 bytes or 7
      // words. 0 marks an unknown kind.
      uint32_t size = kind == 0 ? 12 : kind == 1 ? 28 : 0;
      if (!size) return r.Fail(o, Format("segment kind %u", kind));
      if (uint64_t(o) + size > r.len) return r.Fail(o, "segment runs past the record");
      o += size;
      used += size / 4;
      (kind == 0 ? lines : curves)++;
    }
  }
  // The loop can step beyond body when a subpath is longer than the count allows, so the two must
  // match exactly here.
  if (used != body) return r.Fail(24, Format("word count %u, the subpaths hold %" PRIu64, words, used + multi));
  if (multi != (subpaths > 1)) return r.Fail(2, Format("several-subpath flag with %u subpaths", subpaths));
  // Opcode 0x11 needs at least one curve, and 0x12 must have none.
  if ((r.u8(0) == 0x11) != (curves > 0)) return r.Fail(0, Format("opcode 0x%02x with %u curves", r.u8(0), curves));
  // A record with several subpaths may end right after them or carry one more word, which the last
  // check wants to be zero. Two subpaths of one line each end at 28 + 48 = 76, so 76 and 80 both
  // pass.
  if (r.len != o && r.len != o + 4u * multi) return r.Fail(4, Format("record length %u, the subpaths end at %u", r.len, o));
  r.Field("mode", flags & 0x7);
  r.Hex("flags", flags);
  r.Rect("bounds", 8);
  r.Field("subpaths", subpaths);
  r.Field("lines", lines);
  r.Field("curves", curves);
  return r.Zero(o, r.len);
}

bool CheckSpans(Rec &r) {
  uint8_t flags = r.u8(2), place = flags & 0x0E;
  // The record's place in its list: first (0x02), later (0x04), last (0x08 with one of them).
  if ((flags & ~0x1E) || (place != 0x02 && place != 0x04 && place != 0x0A && place != 0x0C))
    return r.Fail(2, Format("span flags 0x%02x", flags));
  if (!r.Zero(1, 2) || !r.Zero(3, 4)) return false;
  if (r.len < 24) return r.Fail(4, Format("record length %u below the span header", r.len));
  // Spans are three 16-bit values, or three 32-bit values with flag 0x10. The record stores no
  // count, so it comes from the room after the header.
  uint32_t entry = (flags & 0x10) ? 12 : 6, room = r.len - 24, count = room / entry;
  // Padding must be the least that reaches a multiple of 4. With 6-byte spans, 20 bytes of room
  // give 3 spans (18, padded to 20), while 16 bytes give 2 spans (12) and are refused.
  if (Round4(uint64_t(count) * entry) != room)
    return r.Fail(4, Format("record length %u holds no whole number of %u-byte spans", r.len, entry));
  r.Hex("flags", flags);
  r.text += place == 0x0A ? " whole-list" : place == 0x02 ? " first" : place == 0x04 ? " later" : " last";
  r.Rect("bounds", 8);
  r.Field("spans", count);
  // The count covers the whole list, but only the first four spans are written out to keep the
  // line short.
  for (uint32_t i = 0; i < count && i < 4; i++) {
    uint32_t o = 24 + i * entry;
    if (entry == 6)
      r.text += Format(" [y=%d %d..%d]", r.i16(o), r.i16(o + 2), r.i16(o + 4));
    else
      r.text += Format(" [y=%d %d..%d]", r.i32(o), r.i32(o + 4), r.i32(o + 8));
  }
  if (count > 4) r.text += " ...";
  return r.Zero(24 + count * entry, r.len);
}

bool CheckRaster(Rec &r) {
  if (r.len < 56) return r.Fail(4, Format("record length %u below the raster header", r.len));
  uint8_t flags = r.u8(2);
  bool grey = flags & 0x10;
  uint32_t format = flags & 0x0F;
  static constexpr uint32_t kBits[] = {1, 4, 8, 0, 24};
  if (format > 4 || !kBits[format]) return r.Fail(2, Format("pixel format %u", format));
  if (grey && format != 2) return r.Fail(2, "grey image not one byte per pixel");
  // The palette has 3 bytes for each possible pixel value, so 768 at 8 bits. Flag 0x20, a grey
  // image and 24-bit pixels go without one.
  uint64_t palette = (flags & 0x20) || grey || format == 4 ? 0 : (uint64_t(1) << kBits[format]) * 3;
  uint64_t width = r.u32(32), rows = r.u32(36);
  // Rows are padded to whole 32-bit words: 10 pixels at 1 bit need 2 bytes and take 4.
  uint64_t rowBytes = Round4((width * kBits[format] + 7) / 8);
  uint64_t expected = Round4(56 + palette + rows * rowBytes);
  if (!r.Length(expected, 4)) return false;
  // The destination rectangle is x, y, x + w, y + h of the fields at 40.
  for (uint32_t i = 0; i < 4; i++) {
    // For i = 2 this adds the values at 40 and 48, for i = 3 those at 44 and 52: x = 100 and w =
    // 50 want a right edge of 150. The sum is made in 64 bits so that large fields cannot wrap
    // into a match.
    int64_t want = i < 2 ? int64_t(r.i32(40 + 4 * i)) : int64_t(r.i32(32 + 4 * i)) + r.i32(48 + 4 * (i - 2));
    if (r.i32(8 + 4 * i) != want)
      return r.Fail(8 + 4 * i, Format("destination rectangle value %d, x, y, w, h give %" PRId64, r.i32(8 + 4 * i), want));
  }
  r.Hex("format", format);
  r.Hex("flags", flags);
  r.Hex("b1", r.u8(1));
  r.Hex("b3", r.u8(3));
  r.Rect("dest", 8);
  r.text += Format(" src=(%d,%d)", r.i32(24), r.i32(28));
  r.Field("width", r.u32(32));
  r.Field("rows", r.u32(36));
  r.text += Format(" at=(%d,%d %dx%d)", r.i32(40), r.i32(44), r.i32(48), r.i32(52));
  if (palette) r.Field("palette", palette / 3);
  return r.Zero(uint32_t(56 + palette + rows * rowBytes), r.len);
}

// Text records 0x50-0x57 have their own reader, which also expands glyph data.
bool CheckText(Rec &r) {
  // CheckTextRecord writes its description and message straight into the record; only the fault's
  // offset has to be carried over by hand.
  uint32_t at = 0;
  if (CheckTextRecord(r.b, r.len, r.text, at, r.what)) return true;
  r.bad = true;
  r.at = at;
  return false;
}

struct Form {
  uint8_t opcode;
  const char *name;
  Len len;
  bool (*check)(Rec &);
};

// Ties each opcode to its listing name, the way its length is found and its checker. A new record
// type needs a row here, and its Len must promise at least the bytes its checker reads before
// testing r.len.
constexpr Form kForms[] = {
    {0x10, "rectangle",          Len::kU32At4,  CheckRectangle},
    {0x11, "curve path",         Len::kU32At4,  CheckPath},
    {0x12, "polyline path",      Len::kU32At4,  CheckPath},
    {0x13, "span list",          Len::kU32At4,  CheckSpans},
    {0x20, "raster image",       Len::kU32At4,  CheckRaster},
    {0x30, "colour",             Len::kU8At1,   CheckColour},
    {0x31, "raster operation",   Len::kShort,   CheckRop},
    {0x32, "background mode",    Len::kShort,   CheckBkMode},
    {0x33, "line width",         Len::kEight,   CheckLineWidth},
    {0x34, "dash phase",         Len::kShort,   CheckShort},
    {0x35, "line end cap",       Len::kShort,   CheckEndCap},
    {0x36, "line join",          Len::kEight,   CheckLineJoin},
    {0x37, "clip reset",         Len::kShort,   CheckZeroShort},
    {0x40, "pattern",            Len::kPattern, CheckPattern},
    {0x50, "font select",        Len::kU16At14, CheckText},
    {0x51, "glyph data",         Len::kU32At4,  CheckText},
    {0x52, "glyph string",       Len::kU32At4,  CheckText},
    {0x53, "glyph bitmap",       Len::kU32At4,  CheckText},
    {0x54, "cached glyph",       Len::kU32At4,  CheckText},
    {0x55, "cached glyph string",Len::kU32At4,  CheckText},
    {0x56, "bitmap font select", Len::kU16At14, CheckText},
    {0x57, "glyph bitmap",       Len::kU32At4,  CheckText},
    {0x60, "page begin",         Len::kSixteen, CheckPageBegin},
    {0x61, "page end",           Len::kShort,   CheckZeroShort},
};

// Null stops the decoding: without a form the record's length is unknown, so the next record
// cannot be found.
const Form *FindForm(uint8_t opcode) {
  for (const Form &f : kForms)
    if (f.opcode == opcode) return &f;
  return nullptr;
}

struct BlockType {
  uint8_t type;
  const char *name;
};
// A type that is not in this table ends the decoding in Run.
constexpr BlockType kBlockTypes[] = {
    {0xF0, "empty"},
    {0xF1, "page end commands"},
    {0xF3, "job commands"},
    {0xF4, "page start commands"},
    {0xF5, "drawing records"},
    {0xF7, "private devmode"},
};

const char *BlockName(uint8_t type) {
  for (const BlockType &t : kBlockTypes)
    if (t.type == type) return t.name;
  return nullptr;
}

// The bytes of a drawing or text block read at a time, so that memory does not grow with a block.
constexpr size_t kChunkBytes = 1u << 20;

// Run walks the blocks once. Drawing bytes gather in seq_, TakeRecords checks and lists the
// complete records, and segments_ maps positions in seq_ back to the stream for offsets and
// faults. Helpers that fail record the fault and return false, and Run then hands over what was
// read so far. The result is moved out at the end, so a Decoder serves for one Run.
class Decoder {
 public:
  Decoder(const ReadAt &read, uint64_t size, const DecodeOptions &options)
      : read_(read), size_(size), hex_(options.hex), keep_(options.keepRecords), sink_(options.listing) {}

  Result Run() {
    uint64_t o = 0;
    uint8_t head[8];
    std::vector<uint8_t> chunk;
    while (o < size_) {
      if (size_ - o < 8) return Fail(o, Format("block header cut: %zu of 8 bytes", size_t(size_ - o)));
      if (!Read(o, head, 8)) return Finish();
      uint8_t type = head[0];
      const char *name = BlockName(type);
      if (!name) return Fail(o, Format("unknown block type 0x%02x", type));
      for (size_t i = 1; i < 4; i++)
        if (head[i]) return Fail(o + i, Format("reserved header byte is 0x%02x, not 0", head[i]));
      uint32_t length = U32(head + 4);
      // The header test above ensures size_ - o is at least 8, so the subtraction cannot wrap.
      if (length > size_ - o - 8)
        return Fail(o + 4, Format("payload length %u runs past the end (%zu bytes left)", length, size_t(size_ - o - 8)));
      if (type == 0xF0 && length != 0) return Fail(o + 4, Format("empty block with length %u", length));
      if (keep_) res_.blocks.push_back({size_t(o), type, length});
      res_.blockCount++;
      Emit(Format("%08zx  block %02X %-20s length %u\n", size_t(o), type, name, length));
      if (hex_ && !Hex(o, uint64_t(length) + 8, chunk)) return Finish();
      const uint64_t payload = o + 8;
      if (type == 0xF5) {
        // A drawing block outside a page starts one itself, so records always carry a page number
        // of at least 1.
        if (!pageOpen_) OpenPage();
        uint64_t done = 0;
        // Records are taken after every chunk, so seq_ holds no more than one chunk plus a record
        // still incomplete. An empty block passes through once and adds nothing.
        do {
          const size_t n = size_t(std::min<uint64_t>(length - done, kChunkBytes));
          if (n) {
            // Must come before the resize: the segment starts at the old end of seq_.
            segments_.push_back({seq_.size(), size_t(payload + done), n});
            size_t at = seq_.size();
            seq_.resize(at + n);
            if (!Read(payload + done, seq_.data() + at, n)) return Finish();
          }
          done += n;
          if (!TakeRecords()) return Finish();
        } while (done < length);
      } else {
        // Done for every other block type, empty ones included, since a record may only continue
        // in a drawing block. The pending record is reported before this block's own payload is
        // looked at.
        if (!ClosePending(o)) return Finish();
        // A page start block opens a new page even when one is already open, while a page end
        // block only closes, so the next drawing or page start block begins the next page.
        if (type == 0xF4) OpenPage();
        if (type == 0xF1) pageOpen_ = false;
        if (type == 0xF1 || type == 0xF3 || type == 0xF4) {
          Emit("          text \"");
          for (uint64_t done = 0; done < length;) {
            const size_t n = size_t(std::min<uint64_t>(length - done, kChunkBytes));
            chunk.resize(n);
            if (!Read(payload + done, chunk.data(), n)) return Finish();
            Emit(Escape(chunk.data(), n));
            done += n;
          }
          Emit("\"\n");
        }
        if (type == 0xF7 && !Devmode(payload, length)) return Finish();
      }
      o += 8 + uint64_t(length);
    }
    // The return value does not matter here: a fault is already in the result, which Finish
    // returns either way.
    ClosePending(size_t(size_));
    return Finish();
  }

 private:
  struct Segment {
    size_t seqStart;      // offset in seq_
    size_t streamOffset;  // where those bytes are in the stream
    size_t length;
  };

  // `n` bytes at stream offset `at`; false (with the result failed there) when they cannot be read.
  bool Read(uint64_t at, uint8_t *out, size_t n) {
    // The reader's own message is kept apart in readError, so a caller can tell a failed read from
    // a malformed stream.
    std::string why;
    if (read_(at, out, n, why)) return true;
    res_.readError = why;
    return SetFault(size_t(at), "cannot read the stream: " + why);
  }

  // The hex dump of `n` bytes from `at`, 16 a line, read a chunk at a time.
  bool Hex(uint64_t at, uint64_t n, std::vector<uint8_t> &chunk) {
    for (uint64_t done = 0; done < n;) {
      const size_t k = size_t(std::min<uint64_t>(n - done, kChunkBytes));  // a multiple of 16 but the last
      chunk.resize(k);
      if (!Read(at + done, chunk.data(), k)) return false;
      HexDump(out_, chunk.data(), k, size_t(at + done));
      Flush(false);
      done += k;
    }
    return true;
  }

  // Listing text: kept in the result, or handed to the sink once enough has gathered.
  void Emit(const std::string &text) {
    out_ += text;
    Flush(false);
  }
  void Flush(bool all) {
    // Without a sink the text stays in out_ until Finish moves it into the result. With one, it
    // goes out in pieces of 64 KiB or more, and all forces out the rest.
    if (sink_ && !out_.empty() && (all || out_.size() >= kChunkBytes / 16)) {
      sink_(out_);
      out_.clear();
    }
  }

  // Also the way out after a fault, so the listing and the records read before it are still
  // returned.
  Result Finish() {
    Flush(true);
    res_.listing = std::move(out_);
    return std::move(res_);
  }
  Result Fail(uint64_t offset, std::string what) {
    SetFault(size_t(offset), std::move(what));
    return Finish();
  }
  bool SetFault(size_t offset, std::string what) {
    res_.ok = false;
    res_.errorOffset = offset;
    res_.error = std::move(what);
    return false;
  }

  void OpenPage() {
    pageOpen_ = true;
    page_++;
    Emit(Format("          page %u\n", page_));
  }

  // Segments lie in seq_ order, so the first one ending beyond the offset holds it. With 100 bytes
  // from stream offset 8 and 50 more from 116, offset 120 is 116 + 20 = 136. Offsets past all
  // segments give the end of the stream.
  size_t StreamOffset(size_t seqOffset) const {
    for (const Segment &s : segments_)
      if (seqOffset < s.seqStart + s.length) return s.streamOffset + (seqOffset - s.seqStart);
    return size_t(size_);
  }

  // Records still waiting for bytes when a block of another type (or the end) comes at `at`.
  bool ClosePending(size_t at) {
    if (pos_ >= seq_.size()) return true;
    size_t start = StreamOffset(pos_);
    size_t left = seq_.size() - pos_;
    // A known length puts the blame on the record's length field. Otherwise not even the header
    // was complete, and the record's start is reported.
    if (pendingLength_)
      return SetFault(StreamOffset(pos_ + pendingLengthField_),
                      Format("record at 0x%zx of %u bytes is cut at 0x%zx after %zu bytes", start, pendingLength_, at, left));
    return SetFault(start, Format("record header at 0x%zx is cut at 0x%zx after %zu bytes", start, at, left));
  }

  // Reads every complete record at the front of the page's drawing bytes.
  bool TakeRecords() {
    for (;;) {
      // Cleared for each record, so that leaving the loop on an incomplete header does not leave
      // the previous record's length for ClosePending.
      pendingLength_ = 0;
      size_t left = seq_.size() - pos_;
      if (!left) break;
      const uint8_t *p = seq_.data() + pos_;
      const Form *form = FindForm(p[0]);
      if (!form) return SetFault(StreamOffset(pos_), Format("unknown record opcode 0x%02x", p[0]));
      // need is how many bytes must be there before the length can be read, and field is where it
      // stands, for fault reports. Fixed lengths need neither.
      size_t need = 0, field = 0;
      uint64_t length = 0;
      switch (form->len) {
        case Len::kShort:   length = 4; break;
        case Len::kEight:   length = 8; break;
        case Len::kSixteen: length = 16; break;
        case Len::kU8At1:   need = 2;  field = 1;  break;
        case Len::kU32At4:  need = 8;  field = 4;  break;
        case Len::kU16At14: need = 16; field = 14; break;
        case Len::kPattern: need = 6;  field = 4;  break;
      }
      if (left < need) break;
      if (form->len == Len::kU8At1) length = p[1];
      if (form->len == Len::kU32At4) length = U32(p + 4);
      if (form->len == Len::kU16At14) length = U16(p + 14);
      // The field counts only the data, so the 6 header bytes and the padding are added: 32 bytes
      // of data make 38, rounded to 40.
      if (form->len == Len::kPattern) length = Round4(6 + uint64_t(U16(p + 4)));
      // Records are whole 32-bit words. A length below need would leave the checker reading header
      // bytes outside its record, and a length of 0 would never advance pos_.
      if (length < 4 || length < need || length % 4)
        return SetFault(StreamOffset(pos_ + field), Format("record length %" PRIu64, length));
      pendingLength_ = uint32_t(length);
      pendingLengthField_ = field;
      // The rest may come with the next chunk or the next drawing block; the pending fields
      // describe the record until then.
      if (left < length) break;
      Rec r;
      r.b = p;
      r.len = uint32_t(length);
      size_t start = StreamOffset(pos_);
      // Inside one block, the first and last byte are length - 1 apart in the stream. A block
      // header between them adds 8 to that. Chunks of the same block adjoin, so they do not count
      // as a crossing.
      bool crosses = StreamOffset(pos_ + length - 1) - start != length - 1;
      if (!form->check(r)) return SetFault(StreamOffset(pos_ + r.at), Format("%s record: %s", form->name, r.what.c_str()));
      // The bytes are copied because Compact removes them from seq_.
      if (keep_) res_.records.push_back({start, page_, p[0], uint32_t(length), crosses, std::vector<uint8_t>(p, p + length)});
      res_.recordCount++;
      Emit(Format("%08zx    %02X %s length %" PRIu64 "%s%s\n", start, p[0], form->name, length, r.text.c_str(),
                  crosses ? " (crosses a block boundary)" : ""));
      pos_ += length;
    }
    // Once per call and not per record, so the remaining bytes are moved only once for a chunk of
    // many small records.
    Compact();
    return true;
  }

  // Drops the bytes of records already read.
  void Compact() {
    if (!pos_) return;
    seq_.erase(seq_.begin(), seq_.begin() + pos_);
    std::vector<Segment> kept;
    // Shifts the map along with the bytes. With pos_ 120, a segment at 0 of 100 bytes is dropped,
    // and one at 100 of 50 bytes loses 20: it now starts at 0, has 30 bytes, and its stream offset
    // grows by 20.
    for (Segment s : segments_) {
      if (s.seqStart + s.length <= pos_) continue;
      if (s.seqStart < pos_) {
        size_t cut = pos_ - s.seqStart;
        s.streamOffset += cut;
        s.length -= cut;
        s.seqStart = 0;
      } else {
        s.seqStart -= pos_;
      }
      kept.push_back(s);
    }
    segments_ = std::move(kept);
    pos_ = 0;
  }

  // The private devmode: the public part's sizes must lie inside the block (its first 88 bytes
  // are read).
  bool Devmode(uint64_t at, uint32_t length) {
    // The fields read below end at byte 76. at - 4 is the length field in the block's header.
    if (length < 76) return SetFault(size_t(at - 4), Format("devmode of %u bytes, below its fixed head", length));
    uint8_t d[88] = {};
    if (!Read(at, d, std::min<size_t>(length, sizeof d))) return false;
    uint32_t size = U16(d + 68), extra = U16(d + 70);
    // Both sizes are 16-bit values held in 32 bits, so their sum cannot wrap.
    if (size < 76 || size + extra > length)
      return SetFault(size_t(at + 68), Format("devmode size %u + driver extra %u against a block of %u", size, extra, length));
    std::u16string name;
    // The name has room for 32 UTF-16 units and need not end in a zero when it fills them.
    for (size_t i = 0; i < 32 && U16(d + 2 * i); i++) name += char16_t(U16(d + 2 * i));
    std::string shown;
    for (char16_t c : name) shown += c >= 0x20 && c < 0x7F ? char(c) : '?';
    std::string line = Format("          devmode \"%s\" specversion=0x%04x driver=0x%04x size=%u extra=%u fields=0x%08x",
                              shown.c_str(), U16(d + 64), U16(d + 66), size, extra, U32(d + 72));
    // These fields reach up to byte 88. The size test above puts size within the block, so they
    // were really read and are not the zeros d started with.
    if (size >= 88) line += Format(" orientation=%d paper=%d copies=%d", int16_t(U16(d + 76)), int16_t(U16(d + 78)), int16_t(U16(d + 86)));
    Emit(line + "\n");
    return true;
  }

  // Held by reference, so the reader must outlive the Decoder; the sink is copied.
  const ReadAt &read_;
  uint64_t size_;
  bool hex_, keep_;
  std::function<void(const std::string &)> sink_;
  Result res_;
  std::string out_;
  bool pageOpen_ = false;
  unsigned page_ = 0;
  std::vector<uint8_t> seq_;  // the open page's drawing bytes not yet read as records
  std::vector<Segment> segments_;
  size_t pos_ = 0;
  uint32_t pendingLength_ = 0;       // length of the record waiting for bytes, once known
  size_t pendingLengthField_ = 0;
};

}  // namespace

Result Decode(const ReadAt &read, uint64_t size, const DecodeOptions &options) {
  return Decoder(read, size, options).Run();
}

Result Decode(const uint8_t *data, size_t size, bool hex) {
  // Needs no bounds test, as Run asks only for ranges inside size; data must hold that many bytes.
  // This reader cannot fail, so the reason argument is unused.
  ReadAt read = [&](uint64_t at, uint8_t *out, size_t n, std::string &) {
    memcpy(out, data + at, n);
    return true;
  };
  DecodeOptions options;
  options.hex = hex;
  return Decode(read, size, options);
}

}  // namespace jobdecode
