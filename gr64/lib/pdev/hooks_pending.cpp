// Hooks whose work is not built yet. Each checks its Pdev like every hook (a bad one gives
// ERROR_INVALID_PARAMETER), then refuses with ERROR_NOT_SUPPORTED and its failure value, so
// the engine draws what it can itself and a document fails cleanly. One function per hook: the
// one who builds a hook removes its stand-in here.
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"

namespace {

// The common refusal: FALSE either way, the last error telling which.
BOOL Refuse(const Pdev *pdev) {
  if (PdevCheck(pdev)) SetLastError(ERROR_NOT_SUPPORTED);
  return FALSE;
}
Pdev *Of(DHPDEV dhpdev) { return reinterpret_cast<Pdev *>(dhpdev); }

}  // namespace

HANDLE APIENTRY DrvIcmCreateColorTransform(DHPDEV dhpdev, tagLOGCOLORSPACEW *, PVOID, ULONG, PVOID, ULONG, PVOID,
                                           ULONG, DWORD) {
  Refuse(Of(dhpdev));
  return nullptr;
}

BOOL APIENTRY DrvIcmDeleteColorTransform(DHPDEV dhpdev, HANDLE) { return Refuse(Of(dhpdev)); }
