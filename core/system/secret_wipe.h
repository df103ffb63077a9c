// Zeroing of buffers that held a secret (passwords, keys, user codes), in a form the compiler
// cannot drop as a dead store.
#pragma once
#include <windows.h>

inline void SecretWipe(void *buffer, SIZE_T size) {
  if (!buffer) return;
  volatile BYTE *p = static_cast<volatile BYTE *>(buffer);
  while (size--) *p++ = 0;
}
