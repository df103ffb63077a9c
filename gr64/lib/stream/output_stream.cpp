// The output stream: buffering of drawing records and the job-stream block writers.
#include "gr64/lib/stream/output_stream.h"

#include <cstring>

#include "gr64/lib/commands/command_groups.h"

namespace {

constexpr DWORD kBlockHeader = 8;

// Blocks are not zeroed: every caller fills what it reserves (the record writers zero each
// record themselves) and a command block is written whole, so a zeroing pass over each new
// block would only be overwritten. Without a pool the driver's heap serves, unfilled as the pool
// is.
void *PoolAlloc(OutputStream *stream, SIZE_T size) {
  if (stream->pdev.poolAlloc) return stream->pdev.poolAlloc(stream->pdev.pool, size);
  return GlobalAlloc(GMEM_FIXED, size);
}

void PoolFree(OutputStream *stream, void *block) {
  if (stream->pdev.poolFree)
    stream->pdev.poolFree(stream->pdev.pool, block);
  else if (block)
    GlobalFree(block);
}

void PutHeader(BYTE *header, BYTE type, DWORD length) {
  header[0] = type;
  header[1] = header[2] = header[3] = 0;
  header[4] = BYTE(length);
  header[5] = BYTE(length >> 8);
  header[6] = BYTE(length >> 16);
  header[7] = BYTE(length >> 24);
}

BOOL WriteFailed(const OutputStream *stream) { return stream->pdev.flags && (*stream->pdev.flags & kPdevWriteFailed); }

// Page 1 of a job-binder job keeps its drawing to itself.
BOOL DrawingHeld(const OutputStream *stream) {
  return stream->pdev.jobBinder && *stream->pdev.jobBinder && stream->pdev.pageCount && *stream->pdev.pageCount == 1;
}

}  // namespace

void StreamReset(OutputStream *stream) {
  StreamBlock *first = &stream->first.link;
  first->next = nullptr;
  first->cursor = stream->first.data;
  first->end = stream->first.data + kStreamBlockData;
  stream->head = first;
  stream->tail = first;
  stream->buffered = 0;
  stream->records = 0;
}

void StreamFreeBlocks(OutputStream *stream) {
  StreamBlock *block = stream->first.link.next;
  while (block) {
    StreamBlock *next = block->next;
    PoolFree(stream, block);
    block = next;
  }
  stream->first.link.next = nullptr;
}

// A reservation that reaches the tail's end opens a block sized for it: the smallest multiple of
// the block data size that holds it, behind the links. Sizes are kept to 32 bits as the buffered
// count is.
BYTE *StreamReserve(OutputStream *stream, DWORD size) {
  if (size == 0) return nullptr;
  StreamBlock *tail = stream->tail;
  if (size >= SIZE_T(tail->end - tail->cursor)) {
    ULONGLONG blockSize = ULONGLONG(size - 1) / kStreamBlockData * kStreamBlockData + kStreamBlockData + sizeof(StreamBlock);
    if (blockSize > 0xFFFFFFFFull) return nullptr;
    if (stream->buffered > kStreamFlushAbove && !StreamFlush(stream)) return nullptr;
    if (ULONGLONG(stream->buffered) + size > 0xFFFFFFFFull) return nullptr;
    auto *block = static_cast<StreamBlock *>(PoolAlloc(stream, SIZE_T(blockSize)));
    if (!block) return nullptr;
    block->next = nullptr;
    block->cursor = StreamBlockData(block);
    block->end = reinterpret_cast<BYTE *>(block) + blockSize;
    stream->tail->next = block;
    stream->tail = tail = block;
  } else if (ULONGLONG(stream->buffered) + size > 0xFFFFFFFFull) {
    return nullptr;
  }
  BYTE *record = tail->cursor;
  tail->cursor += size;
  stream->buffered += size;
  stream->records++;
  return record;
}

// A point inside an earlier block (a run of records that opened blocks behind it) ends the
// stream there: the blocks behind are freed and that block becomes the tail again.
void StreamTrim(OutputStream *stream, BYTE *recordEnd) {
  for (StreamBlock *block = stream->head; block; block = block->next) {
    BYTE *data = block == &stream->first.link ? stream->first.data : StreamBlockData(block);
    if (recordEnd < data || recordEnd > block->cursor) continue;
    SIZE_T used = (SIZE_T(recordEnd - data) + 3) & ~SIZE_T(3);
    block->cursor = data + used;
    if (block != stream->tail) {
      StreamBlock *behind = block->next;
      block->next = nullptr;
      stream->tail = block;
      while (behind) {
        StreamBlock *next = behind->next;
        PoolFree(stream, behind);
        behind = next;
      }
    }
    return;
  }
}

BOOL StreamFlush(OutputStream *stream) {
  if (stream->buffered == 0) return TRUE;
  BOOL ok = StreamWriteBlocks(stream);
  StreamFreeBlocks(stream);
  StreamReset(stream);
  return ok;
}

BOOL StreamWriteBlocks(OutputStream *stream) {
  if (DrawingHeld(stream)) return TRUE;
  for (StreamBlock *block = stream->head; block; block = block->next) {
    BYTE *data = block == &stream->first.link ? stream->first.data : StreamBlockData(block);
    BYTE header[kBlockHeader];
    DWORD length = DWORD(block->cursor - data);
    PutHeader(header, kBlockDrawing, length);
    if (!StreamWriteChannel(stream, header, kBlockHeader) || !StreamWriteChannel(stream, data, length)) return FALSE;
  }
  return TRUE;
}

// Once a write has failed, nothing more of the document reaches the channel: the printer would
// get a stream with a hole in it.
BOOL StreamWriteChannel(OutputStream *stream, const void *data, DWORD size) {
  if (WriteFailed(stream)) return FALSE;
  const OutputChannel &channel = stream->channel;
  if (!channel.library || !channel.write) return TRUE;
  const BYTE *p = static_cast<const BYTE *>(data);
  while (size) {
    DWORD piece = size < kStreamPiece ? size : kStreamPiece;
    DWORD written = 0;
    if (!channel.write(channel.handle, const_cast<BYTE *>(p), piece, &written) || written != piece) {
      if (stream->pdev.flags) *stream->pdev.flags |= kPdevWriteFailed;
      return FALSE;
    }
    p += piece;
    size -= piece;
  }
  return TRUE;
}

// The group's text is measured, then written behind the header into a buffer of its length plus
// the terminating byte; a writing pass that gives another length than it measured is not sent.
BOOL StreamWriteCommandBlock(OutputStream *stream, DriverContext *context, BYTE type, CmdGroupWriter writer) {
  int measured = 0;
  const CmdPdev *pdev = stream->pdev.commands;
  if (writer(context, pdev, 0, nullptr, &measured) < 0 || measured < 0 || measured > 0x7FFFFFF0) return FALSE;
  BYTE *buffer = static_cast<BYTE *>(PoolAlloc(stream, SIZE_T(measured) + 12));
  if (!buffer) return FALSE;
  PutHeader(buffer, type, DWORD(measured));
  int written = -1;
  BOOL ok = writer(context, pdev, measured + 1, reinterpret_cast<char *>(buffer + kBlockHeader), &written) >= 0 &&
            written == measured && StreamWriteChannel(stream, buffer, DWORD(measured) + kBlockHeader);
  PoolFree(stream, buffer);
  return ok;
}

BOOL StreamWriteJobStart(OutputStream *stream, DriverContext *context) {
  return StreamWriteCommandBlock(stream, context, kBlockJob, CmdExpandJobStart);
}

BOOL StreamWritePageStart(OutputStream *stream, DriverContext *context) {
  if (!StreamWriteCommandBlock(stream, context, kBlockPageStart, CmdExpandPageStart)) return FALSE;
  BYTE empty[kBlockHeader];
  PutHeader(empty, kBlockEmpty, 0);
  return StreamWriteChannel(stream, empty, kBlockHeader);
}

BOOL StreamWritePageEnd(OutputStream *stream, DriverContext *context) {
  return StreamWriteCommandBlock(stream, context, kBlockPageEnd, CmdExpandPageEnd);
}

BOOL StreamPassThrough(OutputStream *stream, const void *data, DWORD size) {
  BOOL flushed = StreamFlush(stream);
  return StreamWriteChannel(stream, data, size) && flushed;
}
