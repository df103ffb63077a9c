// Identities of the machine. Preliminary form: every thread acts as the machine's
// administrator and file access is not restricted.
#include "platform/internal/identity.h"

namespace plat {

Identity CurrentIdentity() {
  Identity id;
  id.user = u"Administrator";
  id.sid = "S-1-5-21-1000-1000-1000-500";
  id.admin = true;
  id.session = 1;
  id.profileDir = u"C:\\Users\\Administrator";
  return id;
}

uint32_t SecCheckFileAccess(const std::string &, bool, uint32_t) { return 0; }
uint32_t SecApplyNewFileSecurity(const std::string &, bool, const void *) { return 0; }

}  // namespace plat
