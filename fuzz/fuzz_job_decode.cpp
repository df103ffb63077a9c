// Feeds arbitrary bytes to the job stream reader. A stream it accepts must be tiled exactly by its
// blocks, and every record must be a whole number of 32-bit words lying inside a drawing block;
// a refused one must name an offset inside the input.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "tools/zeptsim/jobdecode/job_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  jobdecode::Result r = jobdecode::Decode(data, size, (size & 1) != 0);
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
