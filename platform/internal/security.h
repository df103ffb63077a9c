// Security internals shared by the identity, token, descriptor, file-security and
// data-protection files: binary SIDs, descriptors parsed into plain records, the access
// evaluation, token objects and the thread's impersonation state.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/handles.h"
#include "platform/internal/identity.h"
#include "winnt.h"

namespace plat {

// ---- SIDs: binary form kept in std::string -------------------------------------------------
// Validates a SID in caller memory (revision 1, at most 15 sub-authorities); its length or 0.
size_t SidLengthOf(const void *sid);
// Converts between "S-1-5-21-..." and binary; false for a malformed text.
bool SidFromText(const std::string &text, std::string &bin);
std::string SidToText(const std::string &bin);

extern const char kSidEveryone[];        // S-1-1-0
extern const char kSidSystem[];          // S-1-5-18
extern const char kSidAdministrators[];  // S-1-5-32-544
extern const char kSidUsers[];           // S-1-5-32-545
extern const char kSidAuthenticated[];   // S-1-5-11

// The SIDs an identity holds (textual): its user first, then its groups.
std::vector<std::string> IdentitySids(const Identity &id);

// ---- descriptors ----------------------------------------------------------------------------
struct AceRec {
  uint8_t type = ACCESS_ALLOWED_ACE_TYPE;
  uint8_t flags = 0;
  uint32_t mask = 0;
  std::string sid;  // binary
};

struct SdRec {
  uint16_t control = 0;    // SE_* bits other than SE_SELF_RELATIVE
  std::string owner;       // binary SID, "" when none
  std::string group;       // binary SID, "" when none
  bool daclPresent = false;
  bool daclNull = false;   // present but null: everyone is granted everything
  std::vector<AceRec> dacl;
  // Everyone is granted everything when there is no DACL or a null one.
  bool OpenToAll() const { return !daclPresent || daclNull; }
};

// Reads a descriptor in absolute or self-relative form from caller memory; 0 or
// ERROR_INVALID_SECURITY_DESCR.
uint32_t SdFromMemory(const void *sd, SdRec &out);
// Reads a self-relative descriptor of `len` bytes (bounds-checked).
uint32_t SdFromBytes(const void *data, size_t len, SdRec &out);
// Self-relative form holding the parts named by `info` (OWNER_/GROUP_/DACL_SECURITY_INFORMATION).
std::string SdToSelfRelative(const SdRec &sd,
                             uint32_t info = OWNER_SECURITY_INFORMATION | GROUP_SECURITY_INFORMATION |
                                             DACL_SECURITY_INFORMATION);
// Reads an ACL in caller memory (bounds from its AclSize); 0 or ERROR_INVALID_ACL.
uint32_t AclFromMemory(const void *acl, std::vector<AceRec> &out);

// Maps generic rights of `mask` through `map`.
uint32_t MapGeneric(uint32_t mask, const GENERIC_MAPPING &map);

// Evaluates a descriptor for an identity as AccessCheck does (ACEs in order, deny before
// grant, the owner's implicit READ_CONTROL|WRITE_DAC, MAXIMUM_ALLOWED). `desired` has its
// generic rights mapped already. 0 with `granted` set, or ERROR_ACCESS_DENIED.
uint32_t SdEvaluate(const SdRec &sd, const Identity &id, uint32_t desired, const GENERIC_MAPPING &map,
                    uint32_t &granted);

// The ACEs a new object inherits from its container's DACL.
std::vector<AceRec> InheritAces(const std::vector<AceRec> &parent, bool childIsDir);

// ---- tokens ---------------------------------------------------------------------------------
struct TokenObj : KObject {
  TokenObj() : KObject(ObjType::Token) {}
  Identity id;
  bool impersonation = false;  // impersonation token (else primary)
  int level = 0;               // SECURITY_IMPERSONATION_LEVEL of an impersonation token
  uint32_t access = 0;         // rights granted to the handle
  bool restoresNone = false;   // from RevertToPrinterSelf on a thread that was not impersonating
};

// ---- identities -----------------------------------------------------------------------------
// The identity the calling thread's "process" has: the spooler's own identity while the thread
// runs as the spooler (RevertToPrinterSelf), else the process's user.
Identity ThreadSelfIdentity();
// The spooler's own identity.
Identity SystemIdentity();
// The thread's impersonation (false when it does not impersonate).
bool ThreadImpersonation(Identity &id, int &level);
// Starts (id non-null) or ends (null) the impersonation of the thread's current context.
void ThreadSetImpersonation(const Identity *id, int level);
// Enters the spooler's own context (RevertToPrinterSelf) / leaves it; Leave is false when the
// thread is not in one.
void ThreadEnterSpooler();
bool ThreadLeaveSpooler();
// The number of contexts on the thread's stack, and dropping those above `depth` (what a call
// into a driver left there).
size_t ThreadContextDepth();
void ThreadTrimContexts(size_t depth);

// Stores `sd` as the security of the file or folder at host path `hostPath` (self-relative,
// generic rights mapped for files).
uint32_t SecWriteHostSd(const std::string &hostPath, const SdRec &sd);

// A user of the machine by name (without regard to case); 0 or ERROR_NO_SUCH_USER.
uint32_t UserFind(const std::u16string &name, Identity &out);

}  // namespace plat
