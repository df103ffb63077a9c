// Feeds arbitrary bytes as the command base of an option-exclusion handle: a printer of the
// sample model on a simulated machine made once per process (set up by the zeptsim tool built
// beside this target), one handle, and for each input ExcSetCommandBase, then the base, the
// change text and a command's values fetched into buffers with a guard after the size given.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "exclude/api/exc_api.h"
#include "tests/support/temp_machine.h"

namespace {

constexpr char kPrinterName[] = "Fuzz Printer";
constexpr size_t kInputLimit = 1u << 16;
constexpr char kGuard = (char)0xA5;

zepttest::TempMachine *g_machine;
ExcHandle *g_handle;

bool Setup() {
  g_machine = new zepttest::TempMachine();
  std::error_code ec;
  std::filesystem::path tool =
      std::filesystem::canonical("/proc/self/exe", ec).parent_path().parent_path() / "tools/zeptsim/zeptsim";
  if (ec || !std::filesystem::exists(tool)) return false;
  std::string command =
      "'" + tool.string() + "' --machine '" + g_machine->root() + "' printer add '" + kPrinterName + "' >/dev/null 2>&1";
  if (system(command.c_str()) != 0) return false;
  g_handle = ExcApiGetExclusive(kPrinterName);
  return g_handle != nullptr;
}

// A text call with room `size`: nothing may be written past it, and a 1 answer stores a size
// larger than the room.
template <typename Call>
void CheckFetch(LONG size, Call call) {
  std::vector<char> buffer((size_t)size + 64, kGuard);
  LONG needed = -1;
  LONG r = call(size, size ? buffer.data() : nullptr, &needed);
  for (size_t i = (size_t)size; i < buffer.size(); i++)
    if (buffer[i] != kGuard) __builtin_trap();
  if (r == 1 && needed <= size) __builtin_trap();
  if (r == 0 && needed > size) __builtin_trap();
}

}  // namespace

// The libraries the driver loads and frees again (companions, the job-information library) are
// instrumented too, and libFuzzer clears their counters before every input: once loaded they
// must stay mapped, so freeing a library here keeps it.
extern "C" int dlclose(void *) { return 0; }

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  if (!Setup()) {
    fprintf(stderr, "fuzz_exc_base: no printer (is zeptsim built?)\n");
    abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > kInputLimit) return 0;
  std::string text((const char *)data, size);
  LONG changeSize = -1;
  LONG r = ExcApiSetCommandBase(g_handle, text.c_str(), &changeSize);
  if (r < -2 || r > 1) __builtin_trap();
  if ((r == 1) != (changeSize > 0)) __builtin_trap();
  // A base is kept only for a 0 or 1 answer, and is zero-terminated at its length.
  if (r < 0 && g_handle->baseLength != 0) __builtin_trap();
  if (g_handle->baseLength && g_handle->base[g_handle->baseLength - 1] != '\0') __builtin_trap();
  LONG small = size ? data[0] % 48 : 0;
  for (LONG room : {small, (LONG)4096}) {
    CheckFetch(room, [](LONG n, LPSTR out, LONG *got) { return ExcApiGetCommandBase(g_handle, n, out, got); });
    CheckFetch(room, [](LONG n, LPSTR out, LONG *got) { return ExcApiGetCommandChange(g_handle, n, out, got); });
  }
  static const char *const kCommands[] = {"PAPER", "DUPLEX", "COPIES", "BOOKLET"};
  const char *command = kCommands[size ? data[size - 1] % 4 : 0];
  CheckFetch(4096, [command](LONG n, LPSTR out, LONG *got) {
    return ExcApiGetCommandValue(g_handle, command, 1, n, out, got);
  });
  return 0;
}
