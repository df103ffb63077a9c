// Shell folders (shell32): the path of a special folder of the user.
#pragma once
#include "windef.h"
#include "winnt.h"

#define CSIDL_PERSONAL 0x0005     // the user's documents folder
#define CSIDL_FLAG_CREATE 0x8000  // create the folder when it does not exist

#define SHGFP_TYPE_CURRENT 0
#define SHGFP_TYPE_DEFAULT 1

#ifdef __cplusplus
extern "C" {
#endif
// The folder into pszPath (MAX_PATH characters): S_OK; S_FALSE when it does not exist (nothing
// is created without CSIDL_FLAG_CREATE); E_INVALIDARG for a folder the machine does not know.
WINUSERAPI HRESULT WINAPI SHGetFolderPathW(HWND hwnd, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath);
#ifdef __cplusplus
}
#endif
