// The job-information library's interfaces as its callers use them: the exports, the table of
// nine entries of interface version 517 and the password cipher of version 642. The library
// fills the tables; callers only call through them.
#pragma once
#include <windows.h>

// Export names and the file name in the driver directory.
constexpr char JC_GET_INTERFACE[] = "JCGetInterface";
constexpr char JC_DISPOSE_INTERFACE[] = "JCDisposeInterface";
constexpr WCHAR JC_LIBRARY_NAME[] = W("ZORJC64.DLL");

// Interface versions: the job-information table and the cipher.
constexpr WORD JC_VERSION_JOB_INFO = 517;
constexpr WORD JC_VERSION_CIPHER = 642;

// Results the callers know: 0 success; 13 the library has nothing for the request; 0x20000001
// a category the library does not keep.
constexpr DWORD JC_OK = 0;
constexpr DWORD JC_NO_DATA = 13;
constexpr DWORD JC_UNKNOWN_CATEGORY = 0x20000001;

// Data kinds of get and set.
constexpr DWORD JC_KIND_TEXT = 1;   // UTF-16, zero-terminated
constexpr DWORD JC_KIND_VALUE = 4;  // a 32-bit value

// Flag of query: the category holds data.
constexpr DWORD JC_QUERY_HAS_DATA = 0x1;

// Categories.
enum JcCategory : DWORD {
  JC_CAT_USER_CODE = 1,
  JC_CAT_OWNER_NAME = 2,
  JC_CAT_JOB_PASSWORD = 3,
  JC_CAT_USER_ID = 4,
  JC_CAT_DOCUMENT_NAME = 5,
  JC_CAT_TEL_NO = 6,
  JC_CAT_TEL_LINE = 7,
  JC_CAT_STORED_PASSWORD = 8,
  JC_CAT_AUTH_USER_NAME = 9,
  JC_CAT_AUTH_PASSWORD = 10,
  JC_CAT_AUTH_NETWORK_KEY = 11,
  JC_CAT_DRIVER_FAMILY = 256,
  JC_CAT_DRIVER_VERSION = 257,
  JC_CAT_LANGUAGE = 258,
};

typedef void *JcSession;

// Version 517: eight-byte function pointers in this order.
struct JobInfoOps {
  DWORD(WINAPI *open)(LPCWSTR printerName, JcSession *session);
  DWORD(WINAPI *close)(JcSession session);
  // With a null buffer and size 0 reports the bytes needed (terminator included).
  DWORD(WINAPI *get)(JcSession session, DWORD category, DWORD kind, void *buffer, DWORD size, DWORD *needed);
  // Size 0 removes the category.
  DWORD(WINAPI *set)(JcSession session, DWORD category, DWORD kind, const void *data, DWORD size);
  DWORD(WINAPI *notify)(JcSession session, DWORD code);
  DWORD(WINAPI *setEnvironment)(JcSession session, DWORD code, const void *record);
  DWORD(WINAPI *state)(JcSession session, DWORD a, DWORD b);
  DWORD(WINAPI *getValue)(JcSession session, DWORD category, DWORD kind, DWORD valueKind, void *buffer, DWORD size,
                          DWORD *needed);
  DWORD(WINAPI *query)(JcSession session, DWORD category, DWORD *flags);
};
static_assert(sizeof(JobInfoOps) == 9 * 8, "nine eight-byte entries");

typedef void *JcCipherHandle;

// Cipher modes: 4 the plain re-coding, 2 the re-coding keyed by the authentication user name
// and network key (set code 256 before the transform), 1 the printer's transport form.
constexpr DWORD JC_CIPHER_TRANSPORT = 1;
constexpr DWORD JC_CIPHER_KEYED = 2;
constexpr DWORD JC_CIPHER_PLAIN = 4;
constexpr DWORD JC_CIPHER_SET_KEY = 256;

// The record of set code 256: the user name and the network key, UTF-16 and zero-terminated.
struct JcKeyRecord {
  const WCHAR *userName;
  const WCHAR *networkKey;
};
static_assert(sizeof(JcKeyRecord) == 16, "two pointers");

// Version 642.
struct JobInfoCipherOps {
  DWORD(WINAPI *open)(DWORD mode, JcCipherHandle *handle);
  DWORD(WINAPI *close)(JcCipherHandle handle);
  DWORD(WINAPI *set)(JcCipherHandle handle, DWORD code, const void *record, DWORD size);
  // With a null output and size 0 reports the output length; otherwise writes at most `size`
  // bytes and reports the length written.
  DWORD(WINAPI *transform)(JcCipherHandle handle, const BYTE *input, DWORD length, BYTE *output, DWORD size,
                           DWORD *outputLength);
};

typedef DWORD(WINAPI *JcGetInterfaceFn)(WORD version, void **table);
typedef DWORD(WINAPI *JcDisposeInterfaceFn)(void *table);
