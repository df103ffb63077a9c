// Security of named kernel objects: descriptors kept as self-relative bytes beside the object
// and the access check of an open.
#include "platform/internal/identity.h"
#include "platform/internal/security.h"
#include "windows.h"

namespace plat {

bool SecDescriptorToBytes(const void *sd, std::string &bytes) {
  SdRec rec;
  if (SdFromMemory(sd, rec)) return false;
  bytes = SdToSelfRelative(rec);
  return true;
}

uint32_t SecObjectAccessCheck(const std::string &sdBytes, uint32_t desired, const GENERIC_MAPPING &map) {
  if (sdBytes.empty()) return 0;
  SdRec rec;
  if (SdFromBytes(sdBytes.data(), sdBytes.size(), rec)) return ERROR_ACCESS_DENIED;  // fail closed
  uint32_t granted = 0;
  return SdEvaluate(rec, CurrentIdentity(), MapGeneric(desired, map), map, granted);
}

}  // namespace plat
