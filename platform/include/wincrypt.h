// Data protection: secrets encrypted for the calling user or for the machine.
#pragma once
#include "windef.h"
#include "winerror.h"

#ifndef NTE_BAD_KEY_STATE
#define NTE_BAD_KEY_STATE ((HRESULT)0x8009000BL)
#endif

typedef struct _CRYPTOAPI_BLOB {
  DWORD cbData;
  BYTE *pbData;
} DATA_BLOB, *PDATA_BLOB, CRYPT_INTEGER_BLOB, *PCRYPT_INTEGER_BLOB;

typedef struct _CRYPTPROTECT_PROMPTSTRUCT {
  DWORD cbSize;
  DWORD dwPromptFlags;
  HWND hwndApp;
  LPCWSTR szPrompt;
} CRYPTPROTECT_PROMPTSTRUCT, *PCRYPTPROTECT_PROMPTSTRUCT;

#define CRYPTPROTECT_PROMPT_ON_UNPROTECT 0x1
#define CRYPTPROTECT_PROMPT_ON_PROTECT 0x2

#define CRYPTPROTECT_UI_FORBIDDEN 0x1
#define CRYPTPROTECT_LOCAL_MACHINE 0x4
#define CRYPTPROTECT_AUDIT 0x10
#define CRYPTPROTECT_VERIFY_PROTECTION 0x40

// Encrypts pDataIn for the calling thread's user (or, with CRYPTPROTECT_LOCAL_MACHINE, for
// every user of the machine). pDataOut->pbData is allocated with LocalAlloc.
WINBASEAPI BOOL WINAPI CryptProtectData(DATA_BLOB *pDataIn, LPCWSTR szDataDescr, DATA_BLOB *pOptionalEntropy,
                                        PVOID pvReserved, CRYPTPROTECT_PROMPTSTRUCT *pPromptStruct,
                                        DWORD dwFlags, DATA_BLOB *pDataOut);
// Decrypts and checks a blob of CryptProtectData. *ppszDataDescr and pDataOut->pbData are
// allocated with LocalAlloc.
WINBASEAPI BOOL WINAPI CryptUnprotectData(DATA_BLOB *pDataIn, LPWSTR *ppszDataDescr, DATA_BLOB *pOptionalEntropy,
                                          PVOID pvReserved, CRYPTPROTECT_PROMPTSTRUCT *pPromptStruct,
                                          DWORD dwFlags, DATA_BLOB *pDataOut);
