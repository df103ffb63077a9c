// ZEPT_ADDRESS_SANITIZER is defined when the build runs under AddressSanitizer (gcc or clang).
#pragma once

#if defined(__SANITIZE_ADDRESS__)  // gcc
#define ZEPT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang
#if __has_feature(address_sanitizer)
#define ZEPT_ADDRESS_SANITIZER 1
#endif
#endif
