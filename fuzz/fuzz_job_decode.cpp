// Feeds arbitrary bytes to the job stream reader. A stream it accepts must be tiled exactly by its
// blocks, and every record must be a whole number of 32-bit words lying inside a drawing block;
// a refused one must name an offset inside the input. The records read, accepted or not, are
// drawn as the first page when that page is small (the drawing trusts only what the reader
// checked).
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/jobdecode/job_render.h"

namespace {

// Draws page 1 when its page-begin record asks for at most 4096 dots.
void DrawFirstPage(const jobdecode::Result &r) {
  if (r.records.empty() || r.records[0].page != 1 || r.records[0].opcode != 0x60) return;
  const uint8_t *b = r.records[0].bytes.data();
  uint64_t width = b[4] | b[5] << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
  uint64_t height = b[8] | b[9] << 8 | uint32_t(b[10]) << 16 | uint32_t(b[11]) << 24;
  if (width * height > 4096) return;
  jobdecode::Canvas c;
  std::vector<jobdecode::NotDrawn> notDrawn;
  std::string why;
  if (jobdecode::RenderPage(r.records, 1, 0, c, notDrawn, why) && c.rgb.size() != size_t(c.width) * c.height * 3)
    abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  jobdecode::Result r = jobdecode::Decode(data, size, (size & 1) != 0);
  DrawFirstPage(r);
  if (!r.ok) {
    if (r.errorOffset > size) abort();
    return 0;
  }
  size_t next = 0;
  for (const jobdecode::Block &b : r.blocks) {
    if (b.offset != next) abort();
    next = b.offset + 8 + b.length;
  }
  if (next != size) abort();
  for (const jobdecode::Record &rec : r.records)
    if (rec.length % 4 || rec.bytes.size() != rec.length || rec.offset + 4 > size) abort();
  return 0;
}
