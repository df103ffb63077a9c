// The colour-transform hooks: a transform from the application's colour space to the
// destination profile GDI hands over in memory, made with the system's colour management and
// kept in the Pdev until GDI deletes it. No drawing code applies a transform: colours reach the
// job as GDI delivers them.
//
// Each transform keeps its own profile, so a second creation leaves the first one usable until
// GDI deletes it; deleting a handle the Pdev does not hold does nothing.
#include "gr64/lib/color/color_transform.h"

#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "icm.h"

namespace {

Pdev *Of(DHPDEV dhpdev) { return reinterpret_cast<Pdev *>(dhpdev); }

void Release(PdevColorTransform &row) {
  if (row.transform) DeleteColorTransform(row.transform);
  if (row.profile) CloseColorProfile(row.profile);
  row = {};
}

}  // namespace

HANDLE APIENTRY DrvIcmCreateColorTransform(DHPDEV dhpdev, tagLOGCOLORSPACEW *colorSpace, PVOID, ULONG,
                                           PVOID destinationProfile, ULONG destinationProfileSize, PVOID, ULONG,
                                           DWORD) {
  Pdev *pdev = Of(dhpdev);
  if (!PdevCheck(pdev)) return nullptr;
  PdevColorTransform *row = nullptr;
  for (PdevColorTransform &r : pdev->colorTransforms)
    if (!r.transform && !r.profile) {
      row = &r;
      break;
    }
  if (!row) {  // GDI manages colour itself
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  PROFILE profile = {PROFILE_MEMBUFFER, destinationProfile, destinationProfileSize};
  HANDLE opened = OpenColorProfileW(&profile, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING);
  if (!opened) return nullptr;
  HANDLE transform = CreateColorTransformW(colorSpace, opened, nullptr, BEST_MODE);
  if (!transform) {
    DWORD error = GetLastError();
    CloseColorProfile(opened);
    SetLastError(error);
    return nullptr;
  }
  *row = {opened, transform};
  return transform;
}

BOOL APIENTRY DrvIcmDeleteColorTransform(DHPDEV dhpdev, HANDLE transform) {
  Pdev *pdev = Of(dhpdev);
  if (!PdevCheck(pdev)) return FALSE;
  if (!transform) return TRUE;
  for (PdevColorTransform &r : pdev->colorTransforms)
    if (r.transform == transform) Release(r);
  return TRUE;
}

void ColorTransformsClose(Pdev *pdev) {
  for (PdevColorTransform &r : pdev->colorTransforms) Release(r);
}
