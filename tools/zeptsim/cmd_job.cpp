// zeptsim job decode: the readable listing of a job stream.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/zeptsim/jobdecode/job_decode.h"
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

bool ReadHost(const std::string &path, std::vector<uint8_t> &bytes) {
  FILE *f = fopen(path.c_str(), "rb");
  if (!f) return false;
  uint8_t buf[65536];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

}  // namespace

// Lists the stream and exits 1 at the first malformed byte, naming its offset. The stream of a
// spooled job is not kept by the machine yet, so only a host file can be read.
int CmdJobDecode(const Args &a) {
  if (a.file.empty() || !a.words.empty()) return Fail(kUsage, "usage: zeptsim job decode --file PATH [--hex]");
  std::vector<uint8_t> bytes;
  if (!ReadHost(a.file, bytes)) return Fail(kFailed, "cannot read " + a.file);
  jobdecode::Result r = jobdecode::Decode(bytes.data(), bytes.size(), a.hex);
  fwrite(r.listing.data(), 1, r.listing.size(), stdout);
  if (!r.ok) {
    char where[64];
    snprintf(where, sizeof where, "malformed job stream at offset 0x%zx (%zu): ", r.errorOffset, r.errorOffset);
    return Fail(kFailed, where + r.error);
  }
  printf("%zu blocks, %zu records, %zu bytes\n", r.blocks.size(), r.records.size(), bytes.size());
  return kOk;
}

}  // namespace zeptsim
