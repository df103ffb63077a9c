// The output stream through a memory channel: block sizes and flushes, the channel's piece limit,
// failed writes, command blocks, and streams that the independent reader decodes back into the
// blocks and records written.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gr64/lib/stream/output_stream.h"
#include "tools/zeptsim/jobdecode/job_decode.h"

namespace test_output_stream {

namespace {

// A channel that keeps what it is given. `failAt` (0-based call) returns FALSE, `shortAt` takes
// one byte less than offered.
struct MemoryChannel {
  std::vector<BYTE> bytes;
  std::vector<DWORD> pieces;
  int failAt = -1;
  int shortAt = -1;

  static BOOL WINAPI Write(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
    auto *self = static_cast<MemoryChannel *>(handle);
    int call = int(self->pieces.size());
    self->pieces.push_back(size);
    if (call == self->failAt) return FALSE;
    DWORD take = call == self->shortAt ? size - 1 : size;
    const BYTE *p = static_cast<const BYTE *>(data);
    self->bytes.insert(self->bytes.end(), p, p + take);
    *written = take;
    return TRUE;
  }
};

struct Pool {
  int allocs = 0;
  int failAt = -1;  // 0-based allocation that fails
  static void *Alloc(void *pool, SIZE_T size) {
    auto *self = static_cast<Pool *>(pool);
    return self->allocs++ == self->failAt ? nullptr : malloc(size);
  }
  static void Free(void *, void *block) { free(block); }
};

class OutputStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stream = new OutputStream();
    stream->pdev = {&flags, &page, &jobBinder, &pool, Pool::Alloc, Pool::Free, nullptr};
    stream->channel = {reinterpret_cast<HMODULE>(1), &channel, MemoryChannel::Write};
    StreamReset(stream);
  }
  void TearDown() override {
    StreamFreeBlocks(stream);
    delete stream;
  }

  // Reserves a record of `size` bytes and fills it as a valid record: a clip reset (4), a colour
  // (8), a page begin (16) or a grey raster of 4-pixel rows (56 and more, a multiple of 4).
  std::vector<BYTE> Record(DWORD size, BYTE seed) {
    BYTE *p = StreamReserve(stream, size);
    EXPECT_NE(p, nullptr) << "reserve " << size;
    if (!p) return {};
    std::vector<BYTE> r(size, 0);
    if (size == 4) {
      r[0] = 0x37;
    } else if (size == 8) {
      r = {0x30, 8, 1, 0, seed, BYTE(seed + 1), BYTE(seed + 2), 0};
    } else if (size == 16) {
      r = {0x60, 0, 0, 0, 0x98, 0x12, 0, 0, 0x9E, 0x1A, 0, 0, 0x58, 2, 0x58, 2};
    } else {
      EXPECT_TRUE(size >= 56 && size % 4 == 0) << size;
      DWORD rows = (size - 56) / 4;
      r[0] = 0x20, r[2] = 0x12;
      memcpy(&r[4], &size, 4);
      r[32] = 4;
      memcpy(&r[36], &rows, 4);
      for (DWORD i = 56; i < size; i++) r[i] = BYTE(i * 31 + seed);
    }
    memcpy(p, r.data(), size);
    return r;
  }

  jobdecode::Result Decode() { return jobdecode::Decode(channel.bytes.data(), channel.bytes.size(), false); }

  std::vector<uint32_t> DrawingBlockLengths(const jobdecode::Result &r) {
    std::vector<uint32_t> lengths;
    for (const jobdecode::Block &b : r.blocks)
      if (b.type == 0xF5) lengths.push_back(b.length);
    return lengths;
  }

  OutputStream *stream = nullptr;
  DWORD flags = 0;
  DWORD page = 1;
  BOOL jobBinder = FALSE;
  Pool pool;
  MemoryChannel channel;
};

// Blocks made for reservations: an exact fit opens a new block, sizes round up to multiples of
// 10240 data bytes, and the flush sends every block in order, empty ones included.
TEST_F(OutputStreamTest, ReservationsMakeTheGoldenBlocks) {
  struct Case {
    std::vector<DWORD> sizes;
    std::vector<uint32_t> blocks;  // drawing block lengths after the flush
    DWORD tailData;                // data bytes of the last block before the flush
  };
  const Case kCases[] = {
      {{16, 10224}, {16, 10224}, 10240},         // exact fit of the rest: a new block
      {{16, 10220}, {10236}, 10240},             // one word less: stays
      {{10240}, {0, 10240}, 10240},              // the whole embedded block: a new one, the first goes empty
      {{30000}, {0, 30000}, 30720},
      {{10236, 4}, {10236, 4}, 10240},
      // 5
      {{10240, 10240}, {0, 10240, 10240}, 10240},
      {{20480}, {0, 20480}, 20480},
      {{20484}, {0, 20484}, 30720},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    channel = MemoryChannel();
    std::vector<std::vector<BYTE>> written;
    for (DWORD size : c.sizes) written.push_back(Record(size, BYTE(i)));
    StreamBlock *tail = stream->tail;
    EXPECT_EQ(DWORD(tail->end - StreamBlockData(tail)), c.tailData) << "case " << i;
    EXPECT_TRUE(StreamFlush(stream)) << "case " << i;
    EXPECT_EQ(stream->tail, &stream->first.link) << "case " << i;
    EXPECT_EQ(stream->buffered, 0u) << "case " << i;

    jobdecode::Result r = Decode();
    ASSERT_TRUE(r.ok) << "case " << i << ": " << r.error << " at " << r.errorOffset;
    EXPECT_EQ(DrawingBlockLengths(r), c.blocks) << "case " << i;
    ASSERT_EQ(r.records.size(), written.size()) << "case " << i;
    for (size_t k = 0; k < written.size(); k++) EXPECT_EQ(r.records[k].bytes, written[k]) << "case " << i << " record " << k;
    for (DWORD piece : channel.pieces) EXPECT_LE(piece, 4096u) << "case " << i;
  }
}

// Past 1 MiB buffered, the reservation that needs a new block flushes first and still goes into a
// new block; the emptied embedded block goes out at the next flush as an empty drawing block.
TEST_F(OutputStreamTest, FlushesPastOneMebibyte) {
  const DWORD kSize = 60000;
  std::vector<std::vector<BYTE>> written;
  DWORD bufferedBefore = 0;
  while (channel.bytes.empty() && written.size() < 100) {
    bufferedBefore = stream->buffered;
    written.push_back(Record(kSize, BYTE(written.size())));
  }
  ASSERT_FALSE(channel.bytes.empty());
  EXPECT_GT(bufferedBefore, 0x100000u);
  EXPECT_EQ(stream->buffered, kSize);
  EXPECT_NE(stream->tail, &stream->first.link);
  size_t firstFlush = channel.bytes.size();
  EXPECT_TRUE(StreamFlush(stream));

  jobdecode::Result r = Decode();
  ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
  std::vector<uint32_t> lengths = DrawingBlockLengths(r);
  size_t flushed = written.size() - 1;
  ASSERT_EQ(lengths.size(), flushed + 1 + 2);  // the empty first block, one per record; then empty, last
  EXPECT_EQ(lengths[0], 0u);
  EXPECT_EQ(lengths[flushed + 1], 0u);
  EXPECT_EQ(lengths[flushed + 2], kSize);
  EXPECT_EQ(r.blocks[flushed + 1].offset, firstFlush);
  ASSERT_EQ(r.records.size(), written.size());
  for (size_t k = 0; k < written.size(); k++) EXPECT_EQ(r.records[k].bytes, written[k]) << "record " << k;
  DWORD largest = 0;
  for (DWORD piece : channel.pieces) largest = std::max(largest, piece);
  EXPECT_EQ(largest, 4096u);
}

TEST_F(OutputStreamTest, RefusesReservationsItCannotMake) {
  struct Case {
    const char *name;
    DWORD size;
    int poolFailAt;
    int channelFailAt;
    DWORD bufferedFirst;  // bytes reserved before, in 60000-byte records
  };
  const Case kCases[] = {
      {"zero bytes", 0, -1, -1, 0},
      {"block size past 32 bits", 0xFFFFFFFF, -1, -1, 0},
      {"no memory", 20000, 0, -1, 0},
      {"failed flush", 60000, -1, 0, 18},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    TearDown();
    SetUp();
    flags = 0;
    channel = MemoryChannel();
    for (DWORD k = 0; k < c.bufferedFirst; k++) Record(60000, 0);
    pool.allocs = 0;
    pool.failAt = c.poolFailAt;
    channel.failAt = c.channelFailAt;
    DWORD buffered = stream->buffered;
    EXPECT_EQ(StreamReserve(stream, c.size), nullptr) << "case " << i << " " << c.name;
    if (c.channelFailAt < 0) {
      EXPECT_EQ(stream->buffered, buffered) << "case " << i << " " << c.name;
    }
    EXPECT_EQ(flags != 0, c.channelFailAt >= 0) << "case " << i << " " << c.name;
    pool.failAt = -1;
  }
}

// A failed or short write sets the write-failed flag and nothing more reaches the channel;
// without a library or a write function the bytes are dropped and every write succeeds.
TEST_F(OutputStreamTest, FailedWritesStopTheDocument) {
  struct Case {
    const char *name;
    int failAt, shortAt;
    bool library, write;
    bool ok;
  };
  const Case kCases[] = {
      {"write refused", 1, -1, true, true, false},
      {"short piece", -1, 2, true, true, false},
      {"first piece short", -1, 0, true, true, false},
      {"no write function", 0, -1, true, false, true},
      {"no library", 0, -1, false, true, true},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    TearDown();
    SetUp();
    flags = 0;
    channel = MemoryChannel();
    channel.failAt = c.failAt;
    channel.shortAt = c.shortAt;
    if (!c.library) stream->channel.library = nullptr;
    if (!c.write) stream->channel.write = nullptr;
    Record(16, 0);
    Record(9000, 1);
    EXPECT_EQ(StreamFlush(stream), c.ok) << "case " << i << " " << c.name;
    EXPECT_EQ(stream->buffered, 0u) << "case " << i << " " << c.name;
    EXPECT_EQ((flags & kPdevWriteFailed) != 0, !c.ok) << "case " << i << " " << c.name;
    size_t calls = channel.pieces.size();
    const BYTE raw[3] = {1, 2, 3};
    EXPECT_EQ(StreamPassThrough(stream, raw, 3), c.ok) << "case " << i << " " << c.name;
    EXPECT_EQ(StreamWritePageEnd(stream, nullptr), c.ok) << "case " << i << " " << c.name;
    if (!c.ok) {
      EXPECT_EQ(channel.pieces.size(), calls) << "case " << i << " " << c.name;
    }
    if (!c.library || !c.write) {
      EXPECT_TRUE(channel.bytes.empty()) << "case " << i << " " << c.name;
    }
  }
}

// Command blocks from group writers that behave and misbehave.
std::string g_text;
int g_measureResult, g_writeResult;
size_t g_writeShort;
int Writer(DriverContext *, const CmdPdev *, int capacity, char *buffer, int *length) {
  if (!buffer || capacity == 0) {
    *length = int(g_text.size());
    return g_measureResult;
  }
  std::string text = g_text.substr(0, g_text.size() - g_writeShort);
  if (int(text.size()) + 1 > capacity) return -1;
  memcpy(buffer, text.c_str(), text.size() + 1);
  *length = int(text.size());
  return g_writeResult;
}

TEST_F(OutputStreamTest, CommandBlocksAreMeasuredThenWritten) {
  struct Case {
    const char *name;
    std::string text;
    int measure, write;
    size_t shorter;
    bool ok;
  };
  const Case kCases[] = {
      {"empty group", "", 0, 0, 0, true},
      {"text", "@PJL ENTER LANGUAGE = ZEPT \r\n", 1, 0, 0, true},
      {"measuring fails", "x", -1, 0, 0, false},
      {"writing fails", "x", 1, -1, 0, false},
      {"writing gives less than measured", "abc", 1, 0, 1, false},
      // 5
      {"long text in several pieces", std::string(9000, 'p'), 1, 0, 0, true},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    channel = MemoryChannel();
    g_text = c.text, g_measureResult = c.measure, g_writeResult = c.write, g_writeShort = c.shorter;
    Record(16, 0);  // buffered drawing does not go out with a command block
    EXPECT_EQ(StreamWriteCommandBlock(stream, nullptr, 0xF3, Writer), c.ok) << "case " << i << " " << c.name;
    EXPECT_EQ(stream->buffered, 16u) << "case " << i;
    StreamReset(stream);
    if (!c.ok) {
      EXPECT_TRUE(channel.bytes.empty()) << "case " << i << " " << c.name;
      continue;
    }
    jobdecode::Result r = Decode();
    ASSERT_TRUE(r.ok) << "case " << i << ": " << r.error;
    ASSERT_EQ(r.blocks.size(), 1u) << "case " << i;
    EXPECT_EQ(r.blocks[0].type, 0xF3) << "case " << i;
    EXPECT_EQ(std::string(channel.bytes.begin() + 8, channel.bytes.end()), c.text) << "case " << i;
    for (DWORD piece : channel.pieces) EXPECT_LE(piece, 4096u) << "case " << i;
  }
}

// A document of two pages through the block writers decodes to the blocks and records written;
// with the job-binder bit the first page's drawing stays out.
TEST_F(OutputStreamTest, DocumentsDecodeToWhatWasWritten) {
  for (BOOL binder : {FALSE, TRUE}) {
    TearDown();
    SetUp();
    channel = MemoryChannel();
    jobBinder = binder;
    std::vector<std::vector<BYTE>> written;
    ASSERT_TRUE(StreamWriteJobStart(stream, nullptr));
    for (DWORD p = 1; p <= 2; p++) {
      page = p;
      ASSERT_TRUE(StreamWritePageStart(stream, nullptr));
      std::vector<std::vector<BYTE>> pageRecords = {Record(16, 0), Record(8, BYTE(p)), Record(30000, BYTE(p)),
                                                    Record(4, 0)};
      if (!(binder && p == 1)) written.insert(written.end(), pageRecords.begin(), pageRecords.end());
      ASSERT_TRUE(StreamFlush(stream));
      ASSERT_TRUE(StreamWritePageEnd(stream, nullptr));
    }
    jobdecode::Result r = Decode();
    ASSERT_TRUE(r.ok) << r.error << " at " << r.errorOffset;
    std::vector<uint8_t> types;
    for (const jobdecode::Block &b : r.blocks) types.push_back(b.type);
    std::vector<uint8_t> page1 = {0xF4, 0xF0, 0xF5, 0xF5, 0xF1};
    if (binder) page1 = {0xF4, 0xF0, 0xF1};
    std::vector<uint8_t> expected = {0xF3};
    expected.insert(expected.end(), page1.begin(), page1.end());
    for (uint8_t t : {0xF4, 0xF0, 0xF5, 0xF5, 0xF1}) expected.push_back(t);
    EXPECT_EQ(types, expected) << "binder " << binder;
    ASSERT_EQ(r.records.size(), written.size()) << "binder " << binder;
    for (size_t k = 0; k < written.size(); k++) EXPECT_EQ(r.records[k].bytes, written[k]) << "binder " << binder << " record " << k;
  }
}

// Trimming gives back an over-sized reservation's tail; pass-through data follows the flushed
// records unframed.
TEST_F(OutputStreamTest, TrimAndPassThrough) {
  BYTE *p = StreamReserve(stream, 200);
  ASSERT_NE(p, nullptr);
  std::vector<BYTE> colour = {0x30, 8, 1, 0, 1, 2, 3, 0};
  memcpy(p, colour.data(), 7);
  p[7] = 0;
  StreamTrim(stream, p + 7);
  EXPECT_EQ(stream->tail->cursor, p + 8);
  StreamTrim(stream, p + 300);  // past the cursor: ignored
  EXPECT_EQ(stream->tail->cursor, p + 8);
  BYTE *next = StreamReserve(stream, 4);
  EXPECT_EQ(next, p + 8);
  next[0] = 0x61, next[1] = next[2] = next[3] = 0;
  const char raw[] = "RAW";
  ASSERT_TRUE(StreamPassThrough(stream, raw, 3));
  std::vector<BYTE> expected = {0xF5, 0, 0, 0, 12, 0, 0, 0};
  expected.insert(expected.end(), colour.begin(), colour.end());
  for (int b : {0x61, 0, 0, 0, int('R'), int('A'), int('W')}) expected.push_back(BYTE(b));
  EXPECT_EQ(channel.bytes, expected);
}

// Trimming back to a record in an earlier block drops the blocks opened behind it: the flush
// sends that block alone, and the next reservation continues behind the kept record.
TEST_F(OutputStreamTest, TrimAcrossBlocks) {
  std::vector<BYTE> kept = Record(8, 3);
  BYTE *second = StreamReserve(stream, 10240);  // opens a block
  ASSERT_NE(second, nullptr);
  ASSERT_NE(StreamReserve(stream, 20480), nullptr);  // and another
  ASSERT_NE(stream->tail, stream->head->next);
  StreamTrim(stream, second);
  EXPECT_EQ(stream->tail, stream->head->next);
  EXPECT_EQ(stream->tail->next, nullptr);
  EXPECT_EQ(stream->tail->cursor, second);
  StreamTrim(stream, stream->first.data + 8);
  EXPECT_EQ(stream->tail, stream->head);
  EXPECT_EQ(stream->head->next, nullptr);
  std::vector<BYTE> next = Record(4, 0);
  ASSERT_TRUE(StreamFlush(stream));
  jobdecode::Result r = Decode();
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(DrawingBlockLengths(r), std::vector<uint32_t>({12}));
  ASSERT_EQ(r.records.size(), 2u);
  EXPECT_EQ(r.records[0].bytes, kept);
  EXPECT_EQ(r.records[1].bytes, next);
}

}  // namespace

}  // namespace test_output_stream
