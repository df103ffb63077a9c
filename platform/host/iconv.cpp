// Host character set conversion through glibc iconv. Descriptors are opened once per encoding
// and direction and kept for the life of the process; a descriptor is not safe for concurrent
// use, so each is used under its own lock.
#include "platform/internal/host_iconv.h"

#include <errno.h>
#include <iconv.h>

#include <map>
#include <memory>
#include <mutex>

namespace host {

namespace {

struct Converter {
  std::mutex lock;
  iconv_t cd = (iconv_t)-1;
};

// The converter from `from` to `to`, opened on first use; null when the host lacks it.
Converter *GetConverter(const std::string &from, const std::string &to) {
  static std::mutex mapLock;
  static auto *converters = new std::map<std::string, std::unique_ptr<Converter>>;  // never freed
  std::lock_guard<std::mutex> g(mapLock);
  std::string key = from + ">" + to;
  auto it = converters->find(key);
  if (it == converters->end()) {
    auto c = std::make_unique<Converter>();
    c->cd = iconv_open(to.c_str(), from.c_str());
    it = converters->emplace(key, std::move(c)).first;
  }
  return it->second->cd == (iconv_t)-1 ? nullptr : it->second.get();
}

// Runs one whole conversion of `len` bytes; appends the output to `out`.
IconvStatus Run(Converter *c, const char *in, size_t len, std::string &out) {
  std::lock_guard<std::mutex> g(c->lock);
  iconv(c->cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial shift state
  char *src = const_cast<char *>(in);
  size_t srcLeft = len;
  char buf[256];
  while (true) {
    char *dst = buf;
    size_t dstLeft = sizeof buf;
    size_t r = iconv(c->cd, srcLeft ? &src : nullptr, srcLeft ? &srcLeft : nullptr, &dst, &dstLeft);
    out.append(buf, sizeof buf - dstLeft);
    if (r != (size_t)-1) {
      if (srcLeft == 0) {
        // Flush any pending shift sequence.
        dst = buf;
        dstLeft = sizeof buf;
        iconv(c->cd, nullptr, nullptr, &dst, &dstLeft);
        out.append(buf, sizeof buf - dstLeft);
        return IconvStatus::kOk;
      }
      continue;
    }
    if (errno == E2BIG) continue;
    return errno == EINVAL ? IconvStatus::kIncomplete : IconvStatus::kInvalid;
  }
}

}  // namespace

IconvStatus IconvToUtf16(const char *encoding, const char *in, size_t len, std::u16string &out) {
  out.clear();
  Converter *c = GetConverter(encoding, "UTF-16LE");
  if (!c) return IconvStatus::kUnsupported;
  std::string bytes;
  IconvStatus s = Run(c, in, len, bytes);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    out += (char16_t)((unsigned char)bytes[i] | ((unsigned char)bytes[i + 1] << 8));
  return s;
}

IconvStatus IconvFromUtf16(const char *encoding, const char16_t *in, size_t len, std::string &out) {
  out.clear();
  Converter *c = GetConverter("UTF-16LE", encoding);
  if (!c) return IconvStatus::kUnsupported;
  std::string bytes;
  bytes.reserve(len * 2);
  for (size_t i = 0; i < len; i++) {
    bytes += (char)(in[i] & 0xFF);
    bytes += (char)(in[i] >> 8);
  }
  return Run(c, bytes.data(), bytes.size(), out);
}

}  // namespace host
