// Shell folders (shell32): the special folders of the user. The documents folder is
// "Documents" in the user's profile folder (C:\Users\<name>); the user is the one of the token
// given, else the one the calling thread acts as.
#include <string>

#include "platform/internal/identity.h"
#include "platform/internal/security.h"
#include "shlobj.h"
#include "windows.h"

namespace {

constexpr int kFlagMask = 0xFF00;

// The profile folder of the token's user (null: the calling thread's); an HRESULT.
HRESULT ProfileOf(HANDLE token, std::u16string &out) {
  if (!token) {
    out = plat::CurrentIdentity().profileDir;
    return S_OK;
  }
  auto t = plat::HandleGetAs<plat::TokenObj>(token, plat::ObjType::Token);
  if (!t) return HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE);
  if (!(t->access & TOKEN_QUERY)) return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
  out = t->id.profileDir;
  return S_OK;
}

}  // namespace

WINUSERAPI HRESULT WINAPI SHGetFolderPathW(HWND, int csidl, HANDLE hToken, DWORD dwFlags, LPWSTR pszPath) {
  if (!pszPath) return E_INVALIDARG;
  pszPath[0] = 0;
  int folder = csidl & ~kFlagMask;
  if (folder != CSIDL_PERSONAL || (dwFlags != SHGFP_TYPE_CURRENT && dwFlags != SHGFP_TYPE_DEFAULT)) return E_INVALIDARG;
  std::u16string profile;
  if (HRESULT hr = ProfileOf(hToken, profile); hr != S_OK) return hr;
  if (profile.empty()) return E_FAIL;  // an account without a profile (a service)
  std::u16string path = profile + u"\\Documents";
  if (path.size() >= MAX_PATH) return E_FAIL;
  DWORD attrs = GetFileAttributesW(path.c_str());
  bool exists = attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY);
  if (!exists && (csidl & CSIDL_FLAG_CREATE)) {
    if (!CreateDirectoryW(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      return HRESULT_FROM_WIN32(GetLastError());
    exists = true;
  }
  if (!exists && !(csidl & CSIDL_FLAG_DONT_VERIFY)) return E_FAIL;
  path.copy(pszPath, path.size());
  pszPath[path.size()] = 0;
  return S_OK;
}
