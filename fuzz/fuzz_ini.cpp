// Feeds arbitrary bytes to the profile (ini) file functions as the content of C:\Windows\fuzz.ini
// on a simulated machine made once per process: the section list, the key list of a section, a
// value, a number, a whole section, then a write of one key. Inputs whose first byte is odd are
// read with the ANSI code page 932, the others with 1252; byte-order marks in the input select
// UTF-16 as they do for any file.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>

#include <windows.h>
#include "zeptsim/machine.h"

namespace {

char g_root[] = "/tmp/zept-fuzz-ini-XXXXXX";
char g_host[4096];
bool g_ready;

// The machine folder goes with the process.
void RemoveMachine() {
  std::error_code ec;
  std::filesystem::remove_all(g_root, ec);
}

bool Setup() {
  if (!mkdtemp(g_root)) return false;
  atexit(RemoveMachine);
  if (!ZeptMachineCreate(g_root) || !ZeptMachineUse(g_root)) return false;
  return ZeptHostPathOf(u"C:\\Windows\\fuzz.ini", g_host, sizeof g_host) != 0;
}

bool WriteInput(const uint8_t *data, size_t size) {
  FILE *file = fopen(g_host, "wb");
  if (!file) return false;
  bool ok = fwrite(data, 1, size, file) == size;
  return fclose(file) == 0 && ok;
}

// Checks that a call wrote no character past the `size` it was given.
void CheckGuard(const WCHAR *buf, DWORD size, DWORD total) {
  for (DWORD i = size; i < total; i++)
    if (buf[i] != 0xA5A5) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  g_ready = Setup();
  if (!g_ready) {
    fprintf(stderr, "fuzz_ini: no machine\n");
    abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 1u << 16) return 0;
  ZeptMachineSetSetting("acp", size && (data[0] & 1) ? "932" : "1252");
  if (!WriteInput(data, size)) return 0;
  const LPCWSTR file = u"fuzz.ini";
  constexpr DWORD kTotal = 4096;
  static WCHAR names[kTotal], keys[kTotal], value[kTotal], section[kTotal];
  // A small buffer size from the input too, so that truncation paths run.
  DWORD small = size > 1 ? data[1] % 24 : 8;

  for (WCHAR *buf : {names, keys, value, section})
    for (DWORD i = 0; i < kTotal; i++) buf[i] = 0xA5A5;
  DWORD got = GetPrivateProfileStringW(nullptr, nullptr, u"d", names, 2048, file);
  if (got >= 2048) __builtin_trap();
  CheckGuard(names, 2048, kTotal);
  // The first section name, its keys and the first key's value.
  LPCWSTR app = got ? names : u"s";
  got = GetPrivateProfileStringW(app, nullptr, u"d", keys, 2048, file);
  if (got >= 2048) __builtin_trap();
  CheckGuard(keys, 2048, kTotal);
  LPCWSTR key = got ? keys : u"k";
  got = GetPrivateProfileStringW(app, key, u"def", value, 2048, file);
  if (got >= 2048) __builtin_trap();
  CheckGuard(value, 2048, kTotal);
  for (DWORD i = 0; i < kTotal; i++) value[i] = 0xA5A5;
  GetPrivateProfileStringW(app, key, u"default", value, small, file);
  CheckGuard(value, small, kTotal);
  for (DWORD i = 0; i < kTotal; i++) value[i] = 0xA5A5;
  GetPrivateProfileStringW(nullptr, nullptr, u"d", value, small, file);
  CheckGuard(value, small, kTotal);
  GetPrivateProfileIntW(app, key, 7, file);
  got = GetPrivateProfileSectionW(app, section, 2048, file);
  CheckGuard(section, 2048, kTotal);
  for (DWORD i = 0; i < kTotal; i++) section[i] = 0xA5A5;
  GetPrivateProfileSectionW(app, section, small, file);
  CheckGuard(section, small, kTotal);
  GetPrivateProfileSectionNamesW(names, small, file);
  WritePrivateProfileStringW(app, key, u"\u30bdv", file);
  got = GetPrivateProfileStringW(app, key, u"", value, 2048, file);
  (void)got;
  return 0;
}
