// Shell folders (shell32): the special folders of the user.
#include "shlobj.h"
#include "windows.h"

// Interim: no special folder is known yet.
WINUSERAPI HRESULT WINAPI SHGetFolderPathW(HWND, int, HANDLE, DWORD, LPWSTR) { return E_INVALIDARG; }
