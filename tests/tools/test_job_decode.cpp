// The job stream reader: well-formed streams list their blocks and records, hostile ones stop at
// the first malformed byte with its offset; the tool prints the listing and fails the same way.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/run_command.h"
#include "tests/tools/job_bytes.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_job_decode {

namespace {

using zepttest::Bytes;
using zepttest::Cat;
using zepttest::Put16;
using zepttest::Put32;

// Little builders of hand-made streams, independent of the driver's writers.
void Put8(Bytes &b, unsigned v) { b.push_back(uint8_t(v)); }
// Frames a payload as one block: the type byte, three zero bytes and a 32-bit payload length, low
// byte first. The length leaves out these 8 bytes of header, so a block takes 8 + length bytes of
// the stream.
Bytes Block(uint8_t type, const Bytes &payload) {
  Bytes b = {type, 0, 0, 0};
  Put32(b, uint32_t(payload.size()));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}
Bytes Text(const std::string &s) { return Bytes(s.begin(), s.end()); }
// The record has a fixed size of 16 bytes and no length field: 4 of head, two 32-bit sizes and two
// 16-bit resolutions. Records that follow it in a block therefore start 16 bytes into the payload.
Bytes PageBegin(uint32_t w, uint32_t h, unsigned res) {
  Bytes b = {0x60, 0, 0, 0};
  Put32(b, w);
  Put32(b, h);
  Put16(b, res);
  Put16(b, res);
  return b;
}
Bytes PageEnd() { return {0x61, 0, 0, 0}; }
// The second byte is the record's own length, 8, and the third its flags; with flag 1 one colour
// of three bytes follows, then a zero pad byte.
Bytes Colour(uint8_t r, uint8_t g, uint8_t bl) { return {0x30, 8, 1, 0, r, g, bl, 0}; }
Bytes Rectangle(uint8_t kind, int l, int t, int r, int bo) {
  Bytes b = {0x10, 0, kind, 0};
  // Kinds 5 and 6 hold the rectangle once, 8 + 16 = 24 bytes; the other kinds built here hold it
  // twice, 8 + 2 * 16 = 40. The length field and the loop below must agree on this.
  bool small = kind == 5 || kind == 6;
  Put32(b, small ? 24 : 40);
  for (int copy = 0; copy < (small ? 1 : 2); copy++)
    for (int v : {l, t, r, bo}) Put32(b, uint32_t(v));
  return b;
}
// A 24-bit raster record without palette: `rows` rows of `width` pixels.
Bytes Raster24(uint32_t width, uint32_t rows) {
  // Rows are padded to a multiple of 4 bytes: 3 pixels give 9 bytes padded to 12, and 10 pixels
  // give 30 padded to 32.
  uint32_t rowBytes = (width * 3 + 3) & ~3u;
  Bytes b = {0x20, 0, 0x24, 0};
  // The 56 bytes are the 8 of opcode and length, then twelve 32-bit values: destination edges,
  // source corner, width and rows sent, and destination x, y, w, h. Width lies at byte 32 and rows
  // at 36, which the tests below patch by offset.
  Put32(b, 56 + rows * rowBytes);
  for (int v : {0, 0, int(width), int(rows), 0, 0}) Put32(b, uint32_t(v));
  Put32(b, width);
  Put32(b, rows);
  for (int v : {0, 0, int(width), int(rows)}) Put32(b, uint32_t(v));
  // Put8 keeps the low byte of each product, so the pixel bytes vary and a lost or shifted piece
  // shows up when a record is compared byte for byte.
  for (uint32_t i = 0; i < rows * rowBytes; i++) Put8(b, i * 7);
  return b;
}
// A polyline with one subpath of `lines` line segments.
Bytes Polyline(unsigned lines) {
  Bytes b = {0x12, 0, 0x08, 0};
  // A path with no lines takes 40 bytes: 24 of head and bounds, one 32-bit value, and 12 for the
  // subpath's segment count and two zero words. Each line adds 12, so Polyline(2) is 64 bytes
  // long.
  Put32(b, 28 + 12 + 12 * lines);
  for (int v : {0, 0, 10, 10}) Put32(b, uint32_t(v));
  Put32(b, 3 * lines + 3);
  Put32(b, lines);
  Put32(b, 0);
  Put32(b, 0);
  for (unsigned i = 0; i < lines; i++) {
    // A segment is its kind, 0 for a line, and two 32-bit coordinates. The first segment starts at
    // byte 40, where the malformed-stream test changes the kind.
    Put32(b, 0);
    Put32(b, 16 * (i + 1));
    Put32(b, 16 * i);
  }
  return b;
}
// Fills a zeroed buffer of `total` bytes, which must be at least 87 as byte 86 is written. `size`
// and `extra` go in as given and are not checked against `total`, so a caller can build a devmode
// whose sizes disagree with its block.
Bytes Devmode(uint16_t size, uint16_t extra, uint32_t total) {
  Bytes b(total, 0);
  const char16_t name[] = u"Office";
  // Each character goes into the low byte of a 16-bit unit and the high byte stays 0, which is
  // enough for an ASCII name.
  for (int i = 0; name[i]; i++) b[2 * i] = uint8_t(name[i]);
  // The 16-bit version is stored low byte first, so 0x01, 0x04 is listed as 0x0401.
  b[64] = 0x01, b[65] = 0x04;
  b[68] = uint8_t(size), b[69] = uint8_t(size >> 8);
  b[70] = uint8_t(extra), b[71] = uint8_t(extra >> 8);
  b[78] = 9;  // paper
  b[86] = 2;  // copies
  return b;
}

// The well-formed document of one page: job text, devmode, page start, two drawing blocks.
Bytes OnePage() {
  // The two drawing blocks are 16 + 8 + 40 = 64 and 64 + 4 = 68 bytes long. The page starts in the
  // first and ends in the second, so the reader has to carry its page state from one block to the
  // next.
  return Cat({Block(0xF3, Text("\x1b%-12345X@PJL\r\n")), Block(0xF7, Devmode(220, 16, 236)),
              Block(0xF4, Text("@PJL PAGE\r\n")), Block(0xF0, {}),
              Block(0xF5, Cat({PageBegin(4760, 6814, 600), Colour(0x11, 0x22, 0x33), Rectangle(1, 1, 2, 3, 4)})),
              Block(0xF5, Cat({Polyline(2), PageEnd()})), Block(0xF1, Text("@PJL EOP\r\n"))});
}

TEST(JobDecode, ListsBlocksAndRecordsOfAPage) {
  Bytes s = OnePage();
  jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;

  struct BlockRow {
    uint8_t type;
    uint32_t length;
  };
  static const BlockRow kBlocks[] = {{0xF3, 15}, {0xF7, 236}, {0xF4, 11}, {0xF0, 0}, {0xF5, 64}, {0xF5, 68}, {0xF1, 10}};
  ASSERT_EQ(r.blocks.size(), std::size(kBlocks));
  // Runs along the stream to give the expected header offset of each block: 0, 23, 267, 286, 294,
  // 366 and 442. Each step adds 8 header bytes to the payload length, as in 0 + 8 + 15 = 23.
  size_t offset = 0;
  for (size_t i = 0; i < std::size(kBlocks); i++) {
    EXPECT_EQ(r.blocks[i].offset, offset) << "block " << i;
    EXPECT_EQ(r.blocks[i].type, kBlocks[i].type) << "block " << i;
    EXPECT_EQ(r.blocks[i].length, kBlocks[i].length) << "block " << i;
    offset += 8 + kBlocks[i].length;
  }

  // Record offsets count from the start of the stream, not of the block: block 4 begins at 294, so
  // its first record is at 302.
  size_t drawing = r.blocks[4].offset + 8;
  struct RecordRow {
    uint8_t opcode;
    uint32_t length;
    size_t offset;
  };
  const RecordRow kRecords[] = {{0x60, 16, drawing},
                                {0x30, 8, drawing + 16},
                                {0x10, 40, drawing + 24},
                                {0x12, 64, r.blocks[5].offset + 8},
                                {0x61, 4, r.blocks[5].offset + 8 + 64}};
  // Fatal, because the loop below indexes r.records by the rows of the table and would read past
  // its end if fewer records came back.
  ASSERT_EQ(r.records.size(), std::size(kRecords));
  for (size_t i = 0; i < std::size(kRecords); i++) {
    EXPECT_EQ(r.records[i].opcode, kRecords[i].opcode) << "record " << i;
    EXPECT_EQ(r.records[i].length, kRecords[i].length) << "record " << i;
    EXPECT_EQ(r.records[i].offset, kRecords[i].offset) << "record " << i;
    EXPECT_EQ(r.records[i].page, 1u) << "record " << i;
    EXPECT_FALSE(r.records[i].crossesBlock) << "record " << i;
  }

  // Control bytes escaped, the devmode summarised, record fields named.
  for (const char *part : {"text \"\\x1b%-12345X@PJL\\r\\n\"", "devmode \"Office\" specversion=0x0401", "size=220 extra=16",
                           "paper=9 copies=2", "width=4760 length=6814 xres=600 yres=600", "rgb=112233",
                           "kind=1 rect=(1,2,3,4)", "subpaths=1 lines=2 curves=0"})
    EXPECT_NE(r.listing.find(part), std::string::npos) << part << "\n" << r.listing;
}

TEST(JobDecode, ReadsARecordAcrossDrawingBlocksAndNotesIt) {
  Bytes raster = Raster24(10, 40);  // 56 + 40 * 32 bytes
  // The cut at byte 100 falls 44 bytes into the pixel data, inside the second row of 32 bytes, so
  // neither part is a whole record or ends at a row. The stream also puts an empty drawing block
  // between the parts, which must not end the record.
  Bytes first(raster.begin(), raster.begin() + 100), second(raster.begin() + 100, raster.end());
  Bytes s = Cat({Block(0xF4, {}), Block(0xF0, {}), Block(0xF5, Cat({PageBegin(100, 100, 300), first})), Block(0xF5, {}),
                 Block(0xF5, Cat({second, PageEnd()})), Block(0xF1, {}), Block(0xF4, {}), Block(0xF0, {}),
                 Block(0xF5, Cat({PageBegin(100, 100, 300), PageEnd()})), Block(0xF1, {})});
  jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), true);
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
  // Page begin, raster and page end on the first page, then page begin and page end on the second.
  // The raster counts once although it lies in two blocks.
  ASSERT_EQ(r.records.size(), 5u);
  EXPECT_EQ(r.records[1].opcode, 0x20);
  EXPECT_TRUE(r.records[1].crossesBlock);
  // The kept bytes are the two parts joined, without the block headers that lie between them in
  // the stream.
  EXPECT_EQ(r.records[1].bytes, raster);
  // A split record is placed where its first byte lies: in block 2, after the 8-byte header and
  // the 16-byte page begin.
  EXPECT_EQ(r.records[1].offset, r.blocks[2].offset + 8 + 16);
  // The page end shares a block with the raster's tail but lies whole within it, so the mark
  // belongs to the record and not to the block.
  EXPECT_FALSE(r.records[2].crossesBlock);
  EXPECT_EQ(r.records[3].page, 2u);
  EXPECT_NE(r.listing.find("crosses a block boundary"), std::string::npos);
  // With hex on, the listing also dumps the bytes: this row is the header of the first block, type
  // F4 with length 0.
  EXPECT_NE(r.listing.find("    00000000  f4 00 00 00 00 00 00 00"), std::string::npos) << r.listing;
}

// A stream read through a reader is read a megabyte at a time at most: a drawing block of 3 MiB
// whose rasters straddle the pieces gives the records and listing of the stream in memory, and
// without kept records only their counts, the listing going to the sink as it is made.
TEST(JobDecode, ReadsAStreamInPiecesAsItDecodes) {
  Bytes drawing = PageBegin(100, 100, 300);
  while (drawing.size() < (3u << 20)) drawing = Cat({drawing, Raster24(1000, 20)});  // 56 + 20 * 3000 bytes
  // Each raster is 60056 bytes, so 53 of them take the block past 3 MiB. A piece of 1 MiB is no
  // multiple of that size, which makes records straddle the places where one read ends and the
  // next begins.
  drawing = Cat({drawing, PageEnd()});
  Bytes s = Cat({Block(0xF4, Text("@PJL PAGE\r\n")), Block(0xF5, drawing), Block(0xF1, Text("@PJL EOP\r\n"))});
  for (bool hex : {false, true}) {
    // The in-memory result is the reference: the streamed run must give the same listing and the
    // same counts.
    jobdecode::Result whole = jobdecode::Decode(s.data(), s.size(), hex);
    ASSERT_TRUE(whole.ok) << whole.error << " at " << whole.errorOffset;
    size_t largest = 0;
    // Copies n bytes from the stream at `at` and notes the largest request. It does no bounds
    // check of its own, so the decoder must ask only for ranges within the size it was given.
    jobdecode::ReadAt read = [&](uint64_t at, uint8_t *out, size_t n, std::string &) {
      largest = std::max(largest, n);
      std::copy(s.begin() + at, s.begin() + at + n, out);
      return true;
    };
    std::string listing;
    size_t pieces = 0;
    jobdecode::DecodeOptions options;
    options.hex = hex;
    // Without kept records the result's vector stays empty and only recordCount tells how many
    // were read, so memory need not grow with the stream.
    options.keepRecords = false;
    // The sink appends, so the pieces must come in order and without overlap for the joined text
    // to equal the listing made in one go.
    options.listing = [&](const std::string &text) { listing += text, pieces++; };
    jobdecode::Result streamed = jobdecode::Decode(read, s.size(), options);
    ASSERT_TRUE(streamed.ok) << streamed.error;
    EXPECT_LE(largest, size_t(1) << 20);
    EXPECT_TRUE(streamed.records.empty());
    EXPECT_EQ(streamed.recordCount, whole.records.size());
    EXPECT_EQ(streamed.blockCount, whole.blocks.size());
    EXPECT_EQ(listing, whole.listing);
    if (hex) {
      EXPECT_GT(pieces, 1u);  // the dump is long
    }
    // Being cut between two reads is not crossing a block: all the rasters lie in a single drawing
    // block, so none may carry the mark.
    for (const jobdecode::Record &r : whole.records) EXPECT_FALSE(r.crossesBlock) << r.offset;
  }
  // A reader that fails names its reason at the offset of the piece it could not read.
  jobdecode::ReadAt broken = [&](uint64_t at, uint8_t *out, size_t n, std::string &why) {
    // The comma expression sets the reason and then returns false. Only the start of a request is
    // tested, so one that begins below 2 MiB succeeds even if it runs past that mark.
    if (at >= (2u << 20)) return why = "I/O error", false;
    std::copy(s.begin() + at, s.begin() + at + n, out);
    return true;
  };
  jobdecode::Result failed = jobdecode::Decode(broken, s.size(), jobdecode::DecodeOptions());
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.readError, "I/O error");
  EXPECT_GE(failed.errorOffset, size_t(2) << 20);  // the piece read from there
  // The read before the failing one started below 2 MiB and was at most 1 MiB long, so the next
  // piece starts below 3 MiB.
  EXPECT_LT(failed.errorOffset, size_t(3) << 20);
}

// One well-formed record of every form, each alone in a page's drawing block.
Bytes Record(std::initializer_list<int> head, uint32_t length) {
  // Writes the leading bytes and pads with zeros to `length`. The length field inside the record
  // is not filled in; callers set it themselves, since its place and width differ between forms.
  Bytes b;
  for (int v : head) Put8(b, unsigned(v));
  b.resize(length, 0);
  return b;
}
// Overwrites four bytes in place, low byte first; the buffer must already reach at + 4.
void Set32(Bytes &b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * i));
}
void Set16(Bytes &b, size_t at, unsigned v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}

TEST(JobDecode, ReadsEveryRecordForm) {
  struct Row {
    Bytes record;
    const char *says;
  };
  Bytes curve = Record({0x11, 0, 0x11, 0}, 92);  // fill alternate, two subpaths: a curve, then a line
  Set32(curve, 4, 92);
  Set32(curve, 24, 17);
  Set32(curve, 28, 1);
  // The first subpath starts at 28 with its segment count, and its segment at 40 has kind 1, a
  // curve of 28 bytes. That puts the second subpath at 68 and its line segment at 80, which ends
  // the record at 92.
  Set32(curve, 40, 1);
  Set32(curve, 68, 1);
  Set32(curve, 80, 0);
  Bytes spans = Record({0x13, 0, 0x0A, 0}, 36);
  Set32(spans, 4, 36);
  // A span is three 16-bit values: y, left and right. The record has room for two, (36 - 24) / 6,
  // and the second stays zero and is listed as [y=0 0..0].
  Set16(spans, 24, 5), Set16(spans, 26, 1), Set16(spans, 28, 9);
  // The palette is two entries of 3 bytes and a row of 10 bits is padded to 4 bytes, so 56 + 6 + 3
  // * 4 = 74, rounded up to 76.
  Bytes mono = Record({0x20, 0, 0x00, 0}, 76);  // 1 bpp with palette: 3 rows of 10 pixels
  Set32(mono, 4, 76), Set32(mono, 32, 10), Set32(mono, 36, 3);
  Bytes indexed = Record({0x20, 0, 0x02, 0}, 56 + 768 + 2 * 8);  // 8 bpp with palette: 2 rows of 5 pixels
  Set32(indexed, 4, 56 + 768 + 16), Set32(indexed, 32, 5), Set32(indexed, 36, 2);
  // The 16-bit data length 128 is 32 * 32 bits. The data starts at byte 6, and 6 + 128 = 134 is
  // rounded up to 136.
  Bytes pattern = Record({0x40, 0x80, 32, 1, 128, 0}, 136);
  Bytes font = Record({0x50, 0, 128, 0x31, 0x08}, 28);  // the printer's own font
  // Font records keep their length as a 16-bit value at byte 14, unlike the records with a 32-bit
  // length at byte 4.
  Set16(font, 6, 700), Set16(font, 14, 28);
  font[24] = 'A';
  Bytes bitmapFont = Record({0x56, 1, 0x22, 0}, 36);
  Set16(bitmapFont, 4, 0x2000), Set16(bitmapFont, 14, 36);
  bitmapFont[32] = 'A', bitmapFont[33] = 'B';
  Bytes glyph = Record({0x51, 0, 0, 0}, 36);
  Set32(glyph, 4, 36), Set16(glyph, 32, 66);
  Bytes string = Record({0x52, 0, 0x80, 0}, 48);
  Set32(string, 4, 48), Set16(string, 32, 3);
  Bytes bitmap = Record({0x53, 0, 0x08, 0}, 68);  // 8 x 3 pixels all set: a run of three 0xFF
  Set32(bitmap, 4, 68), Set32(bitmap, 16, 8), Set32(bitmap, 20, 3), Set32(bitmap, 32, 64);
  Set32(bitmap, 44, 8), Set32(bitmap, 48, 3), Set32(bitmap, 52, 2);
  // The two data bytes expand to three rows of 0xFF, giving 3 * 8 = 24 set pixels. The listed ink
  // is thus counted after expansion; the bits of the packed bytes themselves would give 10.
  bitmap[62] = 2, bitmap[64] = 0x81, bitmap[65] = 0xFF;
  Bytes held = Record({0x53, 0, 0x44, 0}, 64);
  Set32(held, 4, 64);
  Bytes cached = Record({0x54, 0, 0x04, 0}, 36);  // 8 x 5 pixels sent raw
  Set32(cached, 4, 36), Set32(cached, 8, 5), Set32(cached, 12, 8), Set32(cached, 16, 5);
  // Here the same byte 0x81 is a raw row of pixels with two bits set, hence ink=2. The five rows
  // end at byte 33 and the record is padded to 36.
  cached[28] = 0x81;
  Bytes cachedString = Record({0x55, 0, 0x04, 0}, 56);
  Set32(cachedString, 4, 56), Set16(cachedString, 32, 3);
  Bytes clip = Rectangle(5, 1, 2, 3, 4);

  const Row kRows[] = {
      {curve, "curve path length 92 mode=1 flags=0x11"},
      {Polyline(0), "polyline path length 40"},
      {spans, "spans=2 [y=5 1..9] [y=0 0..0]"},
      {mono, "width=10 rows=3 at=(0,0 0x0) palette=2"},
      {indexed, "width=5 rows=2 at=(0,0 0x0) palette=256"},
      // 5
      {Raster24(3, 2), "format=0x04 flags=0x24"},
      {{0x30, 16, 0x19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0}, "rgb=010203 rgb=040506 rgb=070809"},
      {{0x31, 0xCC, 0, 0}, "rop3=0xcc"},
      {{0x32, 2, 0, 0}, "opaque"},
      {{0x33, 2, 0x10, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "dashunit=2 width=16 dash=0xffffffff"},
      // 10
      {{0x34, 3, 0, 0}, "value=3"},
      {{0x35, 2, 0, 0}, "cap=2"},
      {{0x36, 2, 0, 0, 0x00, 0x0A, 0, 0}, "join=2 miter256=2560"},
      {{0x37, 0, 0, 0}, "clip reset"},
      {pattern, "size=32 bpp=1"},
      // 15
      {font, "charset=128 family=0x31 flags=0x0008 weight=700"},
      {bitmapFont, "face=\"AB\""},
      {glyph, "code rect=(0,0,0,0) at=(0,0) glyph=66 payload=0"},
      {string, "glyphs=3"},
      {bitmap, "compression=2 data=2 ink=24"},
      // 20
      {held, "flags=0x44"},
      {cached, "data=5 size=8x5 code=0 compression=0 ink=2"},
      {cachedString, "entries=3"},
      {clip, "kind=5 rect=(1,2,3,4)"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    // The drawing block stands alone, with no page start block or page begin record before it, and
    // the reader must still accept it.
    Bytes s = Block(0xF5, kRows[i].record);
    jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
    ASSERT_TRUE(r.ok) << "row " << i << ": " << r.error << " at " << r.errorOffset;
    ASSERT_EQ(r.records.size(), 1u) << "row " << i;
    // The kept bytes must match the whole record, padding included.
    EXPECT_EQ(r.records[0].bytes, kRows[i].record) << "row " << i;
    EXPECT_NE(r.listing.find(kRows[i].says), std::string::npos) << "row " << i << "\n" << r.listing;
  }
}

// The drawing records of a page as the listing shows them, line for line: state, clips, boxes,
// a span list of 2500 entries in two records, and raster images of each form.
TEST(JobDecode, ListsTheDrawingRecordsOfAPage) {
  // Builds a record with a 32-bit length that counts the 8 header bytes and the padding. A body of
  // 66 bytes gives 74, so the field says 76 and the resize below adds two zero bytes to match.
  auto longRecord = [](uint8_t op, uint8_t b2, const Bytes &body) {
    Bytes b = {op, 0, b2, 0};
    Put32(b, uint32_t((8 + body.size() + 3) & ~size_t(3)));
    b.insert(b.end(), body.begin(), body.end());
    b.resize((b.size() + 3) & ~size_t(3), 0);
    return b;
  };
  auto rect = [](int l, int t, int r, int bo) {
    Bytes b;
    for (int v : {l, t, r, bo}) Put32(b, uint32_t(v));
    return b;
  };
  Bytes pattern = {0x40, 0x80, 32, 1, 128, 0};
  pattern.resize(136, 0x5A);
  // The pattern data fills bytes 6 to 133; the last two are padding and are kept zero.
  pattern[134] = pattern[135] = 0;
  Bytes clipPath = Polyline(3);
  clipPath[2] = 0x0D;  // clip, closed
  // Flag 0x02 marks the first record of a span list, 0x04 a later one and 0x08 the last, so 0x02
  // followed by 0x0C splits one list over two records. 2000 spans of 6 bytes give 8 + 16 + 12000 =
  // 12024 bytes.
  auto spans = [&](uint8_t flags, int from, int count) {
    Bytes body = rect(0, 0, 10, 2500);
    for (int y = from; y < from + count; y++)
      for (int v : {y, 0, 9}) Put16(body, unsigned(v));
    return longRecord(0x13, flags, body);
  };
  // A raster record: the flag bytes, the destination x, y, w, h, the rows sent, the palette.
  auto raster = [&](uint8_t b1, uint8_t flags, uint8_t b3, int x, int y, int w, int h, uint32_t width,
                    uint32_t rows, size_t palette, size_t rowBytes) {
    // The rect helper only writes four 32-bit values. The first call gives the destination edges,
    // the second the source corner with width and rows, the third x, y, w, h, which must agree
    // with the edges.
    Bytes body = Cat({rect(x, y, x + w, y + h), rect(0, 0, int(width), int(rows)), rect(x, y, w, h)});
    body.resize(body.size() + palette + rows * rowBytes, 0x11);
    Bytes b = longRecord(0x20, flags, body);
    b[1] = b1, b[3] = b3;
    return b;
  };
  Bytes drawing = Cat({PageBegin(4760, 6814, 600), Colour(0x11, 0x22, 0x33), {0x32, 2, 0, 0}, {0x31, 0xCC, 0, 0},
                       pattern, Rectangle(5, 10, 20, 30, 40), Rectangle(1, 10, 20, 30, 40), clipPath, {0x37, 0, 0, 0},
                       spans(0x02, 0, 2000), spans(0x0C, 2000, 500),
                       raster(0, 0x24, 0x04, 100, 200, 3, 2, 3, 2, 0, 12),
                       raster(0, 0x32, 0x08, 0, 0, 4, 2, 4, 2, 0, 4),
                       raster(0x02, 0x00, 0, 5, 6, 20, 6, 10, 3, 6, 4),
                       raster(0, 0xA0, 0, 5, 6, 10, 3, 10, 3, 0, 4), PageEnd()});
  // The 1-bit image with a palette ends with 2 zero bytes; its rows start right behind the palette.
  Bytes s = Cat({Block(0xF4, {}), Block(0xF0, {}), Block(0xF5, drawing), Block(0xF1, {})});
  jobdecode::Result r = jobdecode::Decode(s.data(), s.size(), false);
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
  // The listing is compared whole, so a change in spacing or field order fails the test too.
  // Offsets can be followed by hand: the drawing block's header is at 0x10, its first record at
  // 0x18, and 16 bytes later the next at 0x28. Only the first four spans of a list are spelled
  // out.
  const char *kListing =
      "00000000  block F4 page start commands  length 0\n"
      "          page 1\n"
      "          text \"\"\n"
      "00000008  block F0 empty                length 0\n"
      "00000010  block F5 drawing records      length 15652\n"
      "00000018    60 page begin length 16 width=4760 length=6814 xres=600 yres=600\n"
      "00000028    30 colour length 8 flags=0x01 rgb=112233\n"
      "00000030    32 background mode length 4 opaque\n"
      "00000034    31 raster operation length 4 rop3=0xcc\n"
      "00000038    40 pattern length 136 flags=0x80 size=32 bpp=1\n"
      "000000c0    10 rectangle length 24 kind=5 rect=(10,20,30,40)\n"
      "000000d8    10 rectangle length 40 kind=1 rect=(10,20,30,40) rect2=(10,20,30,40)\n"
      "00000100    12 polyline path length 76 mode=5 flags=0x0d bounds=(0,0,10,10) subpaths=1 lines=3 curves=0\n"
      "0000014c    37 clip reset length 4\n"
      "00000150    13 span list length 12024 flags=0x02 first bounds=(0,0,10,2500) spans=2000 [y=0 0..9] [y=1 0..9] "
      "[y=2 0..9] [y=3 0..9] ...\n"
      "00003048    13 span list length 3024 flags=0x0c last bounds=(0,0,10,2500) spans=500 [y=2000 0..9] "
      "[y=2001 0..9] [y=2002 0..9] [y=2003 0..9] ...\n"
      "00003c18    20 raster image length 80 format=0x04 flags=0x24 b1=0x00 b3=0x04 dest=(100,200,103,202) "
      "src=(0,0) width=3 rows=2 at=(100,200 3x2)\n"
      "00003c68    20 raster image length 64 format=0x02 flags=0x32 b1=0x00 b3=0x08 dest=(0,0,4,2) src=(0,0) "
      "width=4 rows=2 at=(0,0 4x2)\n"
      "00003ca8    20 raster image length 76 format=0x00 flags=0x00 b1=0x02 b3=0x00 dest=(5,6,25,12) src=(0,0) "
      "width=10 rows=3 at=(5,6 20x6) palette=2\n"
      "00003cf4    20 raster image length 68 format=0x00 flags=0xa0 b1=0x00 b3=0x00 dest=(5,6,15,9) src=(0,0) "
      "width=10 rows=3 at=(5,6 10x3)\n"
      "00003d38    61 page end length 4\n"
      "00003d3c  block F1 page end commands    length 0\n"
      "          text \"\"\n";
  EXPECT_EQ(r.listing, kListing);
}

// Hostile streams: each fails at the named offset. `prefix` is a valid page start put before the
// case's bytes, so offsets inside drawing blocks are counted from its end.
TEST(JobDecode, StopsAtTheFirstMalformedByte) {
  const Bytes page = Cat({Block(0xF4, {}), Block(0xF0, {})});  // 16 bytes
  // P is 16, the header of the block that follows the prefix, and D is 24. A field at byte n of
  // the first record is therefore reported at D + n.
  const size_t P = page.size(), D = P + 8;                      // D: first byte of the first drawing payload
  Bytes badSegment = Polyline(1);
  badSegment[40] = 2;  // segment kind
  Bytes badRaster = Raster24(3, 2);
  // The record holds two rows of 12 bytes, 80 in all, while three rows would need 92. The conflict
  // is reported at the length field, not at the row count.
  badRaster[36] = 3;  // one more row than the record holds
  Bytes badColour = Colour(1, 2, 3);
  badColour[1] = 12;
  // The four added bytes make the claimed 12 really present, so the decoder has to object to a
  // length that does not fit the flags, not to a cut record.
  Bytes longColour = Cat({badColour, {0, 0, 0, 0}});
  // A length of 0 would leave the reader standing at the same record, so it has to be refused
  // before stepping on.
  Bytes zeroLength = {0x20, 0, 0, 0, 0, 0, 0, 0};
  Bytes oddLength = Rectangle(1, 0, 0, 1, 1);
  // Changes the low byte of the length from 40 to 38, which is not a multiple of 4.
  oddLength[4] = 38;
  Bytes shortRect = Rectangle(1, 0, 0, 1, 1);
  // 24 is a proper length for kinds 5 and 6 but not for kind 1, which needs 40, so the check has
  // to depend on the kind.
  shortRect[4] = 24;
  Bytes pattern = {0x40, 0x80, 32, 1, 100, 0};
  // The record is consistent with its own data length, 6 + 100 rounded up to 108, but 32 by 32
  // pixels at one bit need 128 bytes.
  pattern.resize(108);
  Bytes badPad = PageBegin(1, 1, 1);
  badPad[2] = 7;
  const Bytes whole = PageBegin(1, 1, 1);
  // The length 0xFFFFFFF0 is a multiple of 4 and passes that rule. Added to an offset in 32 bits
  // it would wrap around, so the limit check must not be done that way.
  Bytes hugeLength = {0x13, 0, 0x0A, 0, 0xF0, 0xFF, 0xFF, 0xFF};
  Bytes spanPlace = Record({0x13, 0, 0x06, 0}, 32);  // first and later at once
  Set32(spanPlace, 4, 32);
  Bytes badDest = Raster24(3, 2);
  badDest[16] = 4;  // right edge 4, for x 0 and width 3

  struct Case {
    const char *name;
    Bytes stream;
    size_t offset;
    const char *says;
  };
  // A record that ends before its size is known is reported at its first byte, D. One whose stated
  // length cannot be met is reported at the length field, D + 4.
  const Case kCases[] = {
      {"empty header cut", {0xF3, 0, 0}, 0, "header cut"},
      {"header cut after a block", Cat({Block(0xF3, Text("x")), {0xF5, 0, 0, 0, 1}}), 9, "header cut"},
      {"unknown block type", Cat({Block(0xF3, {}), Block(0xF2, {})}), 8, "unknown block type 0xf2"},
      {"reserved header byte", {0xF3, 0, 1, 0, 0, 0, 0, 0}, 2, "reserved header byte"},
      // 5
      {"length past the end", Cat({Block(0xF3, {}), {0xF1, 0, 0, 0, 9, 0, 0, 0, 'a'}}), 12, "runs past the end"},
      {"length near 4 GiB", {0xF7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, 4, "runs past the end"},
      {"empty block with payload", Cat({page, Block(0xF0, {1, 2, 3, 4})}), P + 4, "empty block"},
      {"unknown opcode", Cat({page, Block(0xF5, Cat({PageBegin(1, 1, 1), {0x7E, 0, 0, 0}}))}), D + 16, "opcode 0x7e"},
      {"length not a multiple of 4", Cat({page, Block(0xF5, oddLength)}), D + 4, "record length 38"},
      // 10
      {"length 0", Cat({page, Block(0xF5, zeroLength)}), D + 4, "record length 0"},
      {"length against the fields", Cat({page, Block(0xF5, shortRect)}), D + 4, "record length 24"},
      {"colour length against its flags", Cat({page, Block(0xF5, longColour)}), D + 1, "colour record"},
      {"pattern size against its data", Cat({page, Block(0xF5, pattern)}), D + 4, "pattern data length 100"},
      {"bad segment kind", Cat({page, Block(0xF5, badSegment)}), D + 40, "segment kind 2"},
      // 15
      {"raster rows past the record", Cat({page, Block(0xF5, badRaster)}), D + 4, "raster image record"},
      {"reserved byte of a record", Cat({page, Block(0xF5, badPad)}), D + 2, "reserved byte"},
      {"record cut by the page end",
       Cat({page, Block(0xF5, Bytes(whole.begin(), whole.begin() + 8)), Block(0xF1, {})}), D,
       "cut"},
      {"record header cut by the stream end", Cat({page, Block(0xF5, {0x10, 0, 1, 0, 40})}), D, "cut"},
      {"record length past the stream", Cat({page, Block(0xF5, hugeLength)}), D + 4, "cut"},
      // 20
      {"record runs past another block", Cat({page, Block(0xF5, Bytes(badRaster.begin(), badRaster.begin() + 12)),
                                              Block(0xF3, {}), Block(0xF5, {})}),
       D + 4, "cut"},
      {"devmode sizes past the block", Block(0xF7, Devmode(220, 40, 236)), 8 + 68, "devmode size 220"},
      {"devmode below its head", Block(0xF7, Bytes(20, 0)), 4, "devmode of 20 bytes"},
      {"rectangle of no known kind", Cat({page, Block(0xF5, Rectangle(2, 0, 0, 1, 1))}), D + 2, "rectangle kind 2"},
      // 25
      {"span record of no place in a list", Cat({page, Block(0xF5, spanPlace)}), D + 2, "span flags 0x06"},
      {"raster destination against x, y, w, h", Cat({page, Block(0xF5, badDest)}), D + 16,
       "destination rectangle value 4, x, y, w, h give 3"},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    jobdecode::Result r = jobdecode::Decode(c.stream.data(), c.stream.size(), false);
    EXPECT_FALSE(r.ok) << "case " << i << " " << c.name;
    EXPECT_EQ(r.errorOffset, c.offset) << "case " << i << " " << c.name << ": " << r.error;
    EXPECT_NE(r.error.find(c.says), std::string::npos) << "case " << i << " " << c.name << ": " << r.error;
  }
}

// The tool: the listing on standard output, exit 1 and the offset on standard error for a
// malformed stream, exit 2 without a file.
TEST(JobDecode, ToolListsAndFails) {
  std::string dir = std::filesystem::temp_directory_path() / ("zept-jobdecode-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  Bytes good = OnePage();
  // The bad stream is the good one with one more block of unknown type, so everything before it
  // must still be listed on standard output before the tool fails.
  Bytes bad = Cat({good, {0xF9, 0, 0, 0, 0, 0, 0, 0}});
  char where[80];
  // The expected message gives the offset in hex and decimal. The extra block starts where the
  // good stream ends, at 460, so it reads offset 0x1cc (460).
  snprintf(where, sizeof where, "offset 0x%zx (%zu): unknown block type 0xf9", good.size(), good.size());
  // The table below keeps only a pointer from c_str(), so this string must stay alive and
  // unchanged until the loop is done.
  const std::string badAt = where;
  struct Case {
    const char *args;
    const Bytes *stream;
    int code;
    const char *out;
    const char *err;
  };
  const Case kCases[] = {
      {"--hex", &good, 0, "7 blocks, 5 records", ""},
      {"", &bad, 1, "block F1", badAt.c_str()},
      {"", nullptr, 2, "", "usage"},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    std::string file = dir + "/job" + std::to_string(i);
    // A null stream means that no file is written and no --file argument is passed, which is the
    // usage error case.
    if (c.stream) {
      FILE *f = fopen(file.c_str(), "wb");
      ASSERT_TRUE(f);
      fwrite(c.stream->data(), 1, c.stream->size(), f);
      fclose(f);
    }
    // Standard error goes to a file of its own, so the listing and the message are checked apart.
    // Each run overwrites the file of the run before.
    std::string cmd = std::string(ZEPT_ZEPTSIM_PATH) + " job decode " + c.args +
                      (c.stream ? " --file " + file : std::string()) + " 2>" + dir + "/err";
    zepttest::CommandResult run = zepttest::RunCommand(cmd);
    const std::string &out = run.output;
    std::string err;
    if (FILE *e = fopen((dir + "/err").c_str(), "rb")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, e)) > 0) err.append(buf, n);
      fclose(e);
    }
    EXPECT_EQ(run.exit, c.code) << "case " << i << " " << err;
    EXPECT_NE(out.find(c.out), std::string::npos) << "case " << i << "\n" << out;
    EXPECT_NE(err.find(c.err), std::string::npos) << "case " << i << "\n" << err;
  }
  // A file of 3 GiB (sparse: an empty block, then zeros) is read as it is decoded: it fails at
  // its first malformed byte, never holding more than 600 MB.
  const std::string big = dir + "/big";
  {
    FILE *f = fopen(big.c_str(), "wb");
    ASSERT_TRUE(f);
    // A valid block of type F0 with length 0. The zeros behind it then read as a header of type
    // 0x00 at offset 8, the first malformed byte.
    const uint8_t empty[8] = {0xF0, 0, 0, 0, 0, 0, 0, 0};
    fwrite(empty, 1, sizeof empty, f);
    fclose(f);
  }
  // Extends the closed file with zeros without writing them. The 64-bit operand is needed because
  // 3 << 30 does not fit in a 32-bit int.
  std::filesystem::resize_file(big, uint64_t(3) << 30);
  zepttest::CommandResult run =
      zepttest::RunCommand(std::string(ZEPT_ZEPTSIM_PATH) + " job decode --file " + big + " 2>&1");
  EXPECT_EQ(run.exit, 1) << run.output;
  // The whole file would be 3145728 KiB, so staying under this limit shows that the tool did not
  // load it before decoding.
  EXPECT_LT(run.peakKiB, 600000);
  EXPECT_NE(run.output.find("offset 0x8 (8): unknown block type 0x00"), std::string::npos) << run.output;
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace test_job_decode
