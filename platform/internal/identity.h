// Who the calling thread acts as: the simulated user of the process, or the identity it
// impersonates.
#pragma once
#include <cstdint>
#include <string>

#include "winnt.h"

namespace plat {

struct Identity {
  std::u16string user;        // account name ("Administrator", "alice", "SYSTEM")
  std::string sid;            // textual SID ("S-1-5-21-...")
  bool admin = false;         // member of BUILTIN\Administrators
  uint32_t session = 0;       // terminal-server session id
  std::u16string profileDir;  // "C:\Users\alice" ("" for service accounts)
  uint32_t lcid = 0;          // the user's own locale; 0: the machine's
};

// The identity of the calling thread (its impersonation, else the process's).
Identity CurrentIdentity();
// Its locale (CurrentIdentity().lcid), read without copying the identity.
uint32_t CurrentIdentityLcid();
// The user logged on to the process's session (the process's user), whatever the thread
// impersonates: the user who sees the process's windows.
Identity SessionUserIdentity();

// Checks that the calling thread may open the file or folder at host path `hostPath` with the
// Windows access mask `desired` (generic rights allowed). 0 or ERROR_ACCESS_DENIED.
uint32_t SecCheckFileAccess(const std::string &hostPath, bool isDir, uint32_t desired);
// The same for a file open on the host: its own descriptor is read through the open
// descriptor, and what is read may be remembered with its identity under its stamp
// (file_facts.h).
struct OpenedFile;
uint32_t SecCheckOpenFileAccess(const std::string &hostPath, const OpenedFile &file, uint32_t desired);

// Gives a newly created file or folder its security: the descriptor `sd` (a
// PSECURITY_DESCRIPTOR, may be null: inherited from the parent folder / default).
uint32_t SecApplyNewFileSecurity(const std::string &hostPath, bool isDir, const void *sd);
// Stores on a file that has no descriptor of its own the one in force for it now (inherited
// from the folders above its path), so that a second name of the file (a hard link) in
// another folder neither widens nor narrows its access. Windows keeps a descriptor with every
// file from its creation; a file here may take its access from its folder instead.
uint32_t SecPinFileSecurity(const std::string &hostPath);

// Security of named kernel objects (mutexes): the creator's descriptor (absolute or
// self-relative, in caller memory) as self-relative bytes kept beside the object (false for a
// malformed one), and whether the calling thread may open an object with those bytes (empty:
// no descriptor, open to all) for `desired` (generic rights mapped through `map`).
bool SecDescriptorToBytes(const void *sd, std::string &bytes);
uint32_t SecObjectAccessCheck(const std::string &sdBytes, uint32_t desired, const GENERIC_MAPPING &map);

}  // namespace plat
