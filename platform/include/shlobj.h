// Shell folders (shell32): the path of a special folder of the user.
#pragma once
#include "windef.h"
#include "winnt.h"

#define CSIDL_PERSONAL 0x0005          // the user's documents folder
#define CSIDL_FLAG_DONT_VERIFY 0x4000  // the path even when the folder does not exist
#define CSIDL_FLAG_CREATE 0x8000       // create the folder when it does not exist

#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

#ifdef __cplusplus
extern "C" {
#endif
// The folder into pszPath (MAX_PATH characters): S_OK; E_FAIL (and an empty pszPath) when it
// does not exist (nothing is created without CSIDL_FLAG_CREATE) or the user has no profile;
// E_INVALIDARG for a folder the machine does not know. hToken: the user's token (TOKEN_QUERY),
// null for the user the calling thread acts as.
WINUSERAPI HRESULT WINAPI SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
#ifdef __cplusplus
}
#endif
