// Host calls of the security files: the stored security descriptor of a file (an extended
// attribute) and owner-only key files. Plain C++; results are Windows error codes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace host {

// The descriptor bytes stored on a file or folder (symbolic links are not followed);
// ERROR_NOT_FOUND when it has none.
uint32_t SdAttrGet(const std::string &path, std::string &data);
uint32_t SdAttrGetFd(int fd, std::string &data);  // of an open file
uint32_t SdAttrSet(const std::string &path, const std::string &data);

// Reads the key file `dir`/`name` (exactly `len` bytes) into `out`; `missing` true (and 0) when
// it does not exist. A key file that others than its owner may read, or of the wrong length, is
// refused (ERROR_INVALID_DATA).
uint32_t KeyLoad(const std::string &dir, const std::string &name, size_t len, uint8_t *out, bool &missing);

// Reads the key file `dir`/`name` (exactly `len` bytes) into `out`; when it does not exist,
// makes `dir` (mode 0700) and creates the file atomically with mode 0600 holding `fresh`, so
// concurrent callers all end up with the same key. A key file that others than its owner may
// read, or of the wrong length, is refused (ERROR_INVALID_DATA).
uint32_t KeyLoadOrCreate(const std::string &dir, const std::string &name, const uint8_t *fresh, size_t len,
                         uint8_t *out);

}  // namespace host
