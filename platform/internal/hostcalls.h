// The table of host system calls used by the stand-in, with fault injection. Host files only.
#pragma once
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>

namespace host {

struct HostCalls {
  int (*open)(const char *, int, ...);
  ssize_t (*read)(int, void *, size_t);
  ssize_t (*write)(int, const void *, size_t);
  ssize_t (*pread)(int, void *, size_t, off_t);
  int (*fsync)(int);
  int (*ftruncate)(int, off_t);
  int (*rename)(const char *, const char *);
  int (*unlink)(const char *);
  int (*link)(const char *, const char *);
  int (*mkdir)(const char *, mode_t);
  int (*rmdir)(const char *);
  int (*lstat)(const char *, struct stat *);
  int (*fstat)(int, struct stat *);
  void *(*mmap)(void *, size_t, int, int, int, off_t);
  void *(*alloc)(size_t, bool zeroed);  // a heap block (null when exhausted)
  // A block of `len` bytes on pages of its own (null when exhausted): zero pages, or the pages
  // `reuse` of `had` bytes resized (given back when the call fails).
  void *(*pages)(size_t len, void *reuse, size_t had);
  void *(*resize)(void *, size_t);  // a heap block resized (null when exhausted; the block stays)
};

// The calls in force: the real ones, each wrapped so that an injected fault fails it.
const HostCalls &calls();

}  // namespace host
