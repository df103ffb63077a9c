// Whether the caller counts as an administrator, and the user of a token.
#include "core/system/admin_test.h"

#include <string.h>

#include "core/catalogue/context_template.h"
#include "core/system/memory.h"

// Access rights of the check's private descriptor: the group is granted read and write, and
// the check asks for read.
static constexpr DWORD kAdminGrantedAccess = 3;
static constexpr DWORD kAdminDesiredAccess = 1;

DWORD SecurityIsAdministrator(DriverContext *context) {
  if (context && context->workArea && context->workArea->adminTestFlag == 0) return 1;
  return SecurityCheckAdministrators();
}

// The access check proper, on an open token; every resource it makes is freed before return.
static DWORD SecurityCheckToken(HANDLE token) {
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID admins = NULL;
  PACL acl = NULL;
  PSECURITY_DESCRIPTOR descriptor = NULL;
  DWORD answer = 0;
  if (!AllocateAndInitializeSid(&ntAuthority, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0,
                                0, 0, &admins))
    return 0;
  DWORD aclSize = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(admins);
  acl = (PACL)MemAllocZeroed(aclSize);
  descriptor = MemAllocZeroed(SECURITY_DESCRIPTOR_MIN_LENGTH);
  if (acl && descriptor && InitializeSecurityDescriptor(descriptor, SECURITY_DESCRIPTOR_REVISION) &&
      InitializeAcl(acl, aclSize, ACL_REVISION) && AddAccessAllowedAce(acl, ACL_REVISION, kAdminGrantedAccess, admins) &&
      SetSecurityDescriptorDacl(descriptor, TRUE, acl, FALSE) &&
      SetSecurityDescriptorOwner(descriptor, admins, FALSE) && SetSecurityDescriptorGroup(descriptor, admins, FALSE) &&
      IsValidSecurityDescriptor(descriptor)) {
    GENERIC_MAPPING mapping = {1, 2, 0, 3};
    PRIVILEGE_SET privileges = {};
    DWORD privilegesSize = sizeof privileges;
    DWORD granted = 0;
    BOOL status = FALSE;
    if (AccessCheck(descriptor, token, kAdminDesiredAccess, &mapping, &privileges, &privilegesSize, &granted, &status))
      answer = status ? 1 : 0;
  }
  MemFree(acl);
  MemFree(descriptor);
  FreeSid(admins);
  return answer;
}

DWORD SecurityCheckAdministrators(void) {
  // A thread that impersonates (the spooler on a client's behalf) is asked as the client and
  // keeps impersonating; otherwise the process is asked through an impersonation copy of its
  // token, which the check needs and which is dropped afterwards.
  HANDLE token = NULL;
  BOOL opened = OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token);
  BOOL impersonating = FALSE;
  if (!opened && GetLastError() == ERROR_NO_TOKEN) {
    impersonating = ImpersonateSelf(SecurityImpersonation);
    opened = impersonating ? OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token)
                           : OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  }
  DWORD answer = opened ? SecurityCheckToken(token) : 0;
  if (opened) CloseHandle(token);
  if (impersonating) RevertToSelf();
  return answer;
}

DWORD SecurityTokenUserSid(HANDLE token, BYTE *sid, DWORD size) {
  constexpr DWORD kLongestSid = 68;  // 15 sub-authorities
  union {
    TOKEN_USER user;
    BYTE bytes[sizeof(TOKEN_USER) + kLongestSid];
  } info;
  DWORD needed = 0;
  if (!sid || !GetTokenInformation(token, TokenUser, &info, sizeof(info), &needed)) return 0;
  DWORD length = GetLengthSid(info.user.User.Sid);
  if (length == 0 || length > size) return 0;
  memcpy(sid, info.user.User.Sid, length);
  return length;
}
