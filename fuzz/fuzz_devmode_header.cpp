// Arbitrary bytes as a devmode handed in from outside: the bounded view, the three header
// checks, the header readers and the refresh of the area bases. The input is copied into a
// buffer of exactly its length, so any read or write past what the caller supplied is caught.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "core/devmode/devmode_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size > 0xffff) return 0;
  const DWORD length = (DWORD)size;
  BYTE *devmode = (BYTE *)malloc(size ? size : 1);
  if (!devmode) return 0;
  if (size) memcpy(devmode, data, size);

  DevmodeView view;
  if (DevmodeViewOpen(devmode, length, &view)) {
    if (view.publicBytes > length || view.publicBytes > DEVMODE_PUBLIC_SIZE) abort();
    if (view.privatePart && (view.privatePart < devmode || view.privatePart + view.privateBytes > devmode + length))
      abort();
  }
  DWORD version = DevmodeMatchesDriverVersion(devmode, length);
  DWORD model = DevmodeMatchesDriverModel(devmode, length);
  DWORD sized = DevmodeMatchesDriverSize(devmode, length);
  // The version check asks for everything the other two ask for.
  if (version && !(model && sized)) abort();
  if (sized && !model) abort();
  ZeptDMGetIdentity(devmode, length);
  ZeptDMGetPrivateSize(devmode, length);
  ZeptDMGetVersion(devmode, length);
  ZeptDMGetModelCode(devmode, length);
  ZeptDMGetDriverType(devmode, length);
  DevmodeRefreshAreaBases(devmode, length);
  free(devmode);
  return 0;
}
