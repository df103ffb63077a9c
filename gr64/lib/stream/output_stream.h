// The output stream: drawing records buffered in blocks and written out as typed job-stream
// blocks, command blocks written straight through, and pass-through bytes, all reaching the
// output channel in pieces of at most 4096 bytes.
#pragma once
#include <windows.h>

struct DriverContext;
struct CmdPdev;

// Job-stream block types.
enum : BYTE {
  kBlockEmpty = 0xF0,      // header only, after every page-start block
  kBlockPageEnd = 0xF1,
  kBlockJob = 0xF3,        // job-start commands and the job's PJL lines
  kBlockPageStart = 0xF4,
  kBlockDrawing = 0xF5,    // drawing records
  kBlockDevmode = 0xF7,    // the private devmode
};

constexpr DWORD kStreamBlockData = 10240;        // data bytes of the embedded block; blocks grow by this
constexpr DWORD kStreamFlushAbove = 0x100000;    // buffered bytes above which a new block flushes first
constexpr DWORD kStreamPiece = 4096;             // largest piece handed to the channel
constexpr DWORD kPdevWriteFailed = 0x8;          // the Pdev flag a failed channel write sets

// Write function of an output library or filter: sends `size` bytes on `channel`, reports the
// bytes taken in `written`.
typedef BOOL (WINAPI *ChannelWriteFn)(HANDLE channel, LPVOID data, DWORD size, LPDWORD written);

struct OutputChannel {
  HMODULE library;       // the loaded output library or filter; null: no channel
  HANDLE handle;         // from the start-of-document call or the filter's Open
  ChannelWriteFn write;  // null: the stream drops its bytes
};

// What the stream uses of its Pdev: the flag word it marks a failed write in, the page counter
// and job-binder bit that decide whether drawing reaches the channel, the memory pool its
// extra blocks come from (null functions: the driver's heap), and what the command templates
// read of it (null: no named strings, no language library).
struct StreamPdev {
  DWORD *flags;
  const DWORD *pageCount;
  const BOOL *jobBinder;
  void *pool;
  void *(*poolAlloc)(void *pool, SIZE_T size);
  void (*poolFree)(void *pool, void *block);
  const CmdPdev *commands;
};

// A buffer block: its links, then its data.
struct StreamBlock {
  StreamBlock *next;
  BYTE *cursor;  // next free byte
  BYTE *end;     // behind the last data byte
};

struct OutputStream {
  HANDLE printer;
  StreamPdev pdev;
  struct {
    StreamBlock link;
    BYTE data[kStreamBlockData];
  } first;
  StreamBlock *head;   // always &first.link
  StreamBlock *tail;   // the block being filled
  DWORD buffered;      // bytes reserved since the last flush
  INT records;         // records reserved since the last flush
  OutputChannel channel;
};

// Group writer of the command templates: with capacity 0 and no buffer it measures, else it
// writes into `capacity` bytes; the text's length goes to `length`. Negative: failure.
typedef int (*CmdGroupWriter)(DriverContext *context, const CmdPdev *pdev, int capacity, char *buffer, int *length);

// The data area of a block.
inline BYTE *StreamBlockData(StreamBlock *block) { return reinterpret_cast<BYTE *>(block + 1); }

// The embedded block becomes the only one, both counters 0. Chained blocks are not freed.
void StreamReset(OutputStream *stream);
// Frees every block chained behind the embedded one.
void StreamFreeBlocks(OutputStream *stream);
// `size` bytes at the tail's cursor for a record the caller fills in place, or null: a size of
// 0, a block size past 32 bits, a failed flush or no memory.
BYTE *StreamReserve(OutputStream *stream, DWORD size);
// Gives back everything behind `recordEnd` (the unused tail of an over-sized reservation, or
// records written since): the cursor of the block holding it moves to `recordEnd` rounded up to
// 4 bytes and the blocks behind that one are freed. A point in no buffered block is ignored.
void StreamTrim(OutputStream *stream, BYTE *recordEnd);
BOOL StreamFlush(OutputStream *stream);
BOOL StreamWriteBlocks(OutputStream *stream);
BOOL StreamWriteChannel(OutputStream *stream, const void *data, DWORD size);
BOOL StreamWriteCommandBlock(OutputStream *stream, DriverContext *context, BYTE type, CmdGroupWriter writer);
BOOL StreamWriteJobStart(OutputStream *stream, DriverContext *context);
BOOL StreamWritePageStart(OutputStream *stream, DriverContext *context);
BOOL StreamWritePageEnd(OutputStream *stream, DriverContext *context);
BOOL StreamPassThrough(OutputStream *stream, const void *data, DWORD size);
