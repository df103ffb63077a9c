// Colour management of printer device contexts: colour space objects, their selection and the
// ICM mode. A context whose library manages colour on the device (GCAPS_ICM with both
// colour-transform hooks) gets a transform from the library while ICM is on: made when ICM is
// turned on or another colour space is selected, deleted when ICM is turned off, the space
// changes or the context goes.
//
// Caveats: the device's profile is the machine's one built-in printer profile. A transform the
// library refuses (null) leaves ICM on without one, as Windows then manages colour on the host;
// the machine itself converts no colours.
#include <map>
#include <mutex>

#include "platform/gdi32/printer_dc.h"
#include "platform/internal/color_profiles.h"
#include "windows.h"
#include "wingdi.h"

using namespace plat::gdi;

namespace {

typedef HANDLE(APIENTRY *FnIcmCreate)(DHPDEV, LOGCOLORSPACEW *, PVOID, ULONG, PVOID, ULONG, PVOID, ULONG, DWORD);
typedef BOOL(APIENTRY *FnIcmDelete)(DHPDEV, HANDLE);

struct ColorSpace {
  LOGCOLORSPACEW lcs{};
  int selected = 0;  // contexts it is selected into
};

std::mutex gLock;
std::map<uintptr_t, ColorSpace> gSpaces;
uintptr_t gNext = 0x53000;
// The stock sRGB space every context starts with; never deleted.
const HANDLE kStockSpace = reinterpret_cast<HANDLE>(uintptr_t(0x52FF0));

LOGCOLORSPACEW StockSpace() {
  LOGCOLORSPACEW s{};
  s.lcsSignature = LCS_SIGNATURE;
  s.lcsVersion = 0x400;
  s.lcsSize = sizeof s;
  s.lcsCSType = LCS_sRGB;
  s.lcsIntent = LCS_GM_IMAGES;
  return s;
}

// The logical colour space of a handle; false when it is not a live colour space.
bool SpaceOf(HANDLE h, LOGCOLORSPACEW &out) {
  if (!h || h == kStockSpace) {
    out = StockSpace();
    return true;
  }
  std::lock_guard<std::mutex> g(gLock);
  auto it = gSpaces.find(reinterpret_cast<uintptr_t>(h));
  if (it == gSpaces.end()) return false;
  out = it->second.lcs;
  return true;
}

void MarkSpace(HANDLE h, int delta) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gSpaces.find(reinterpret_cast<uintptr_t>(h));
  if (it != gSpaces.end()) it->second.selected += delta;
}

bool DeviceManagesColor(const PrinterDc &dc) {
  return dc.dhpdev && (dc.graphicsCaps & GCAPS_ICM) &&
         dc.Hook<FnIcmCreate>(INDEX_DrvIcmCreateColorTransform) &&
         dc.Hook<FnIcmDelete>(INDEX_DrvIcmDeleteColorTransform);
}

void DropTransform(PrinterDc &dc) {
  if (!dc.icmTransform) return;
  if (auto f = dc.Hook<FnIcmDelete>(INDEX_DrvIcmDeleteColorTransform); f && dc.dhpdev) f(dc.dhpdev, dc.icmTransform);
  dc.icmTransform = nullptr;
}

void MakeTransform(PrinterDc &dc) {
  DropTransform(dc);
  if (!DeviceManagesColor(dc)) return;
  LOGCOLORSPACEW space;
  if (!SpaceOf(dc.colorSpace, space)) return;
  std::vector<uint8_t> profile = plat::icm::BuiltInPrinterProfile();
  DWORD error = GetLastError();  // a refusal is no failure of the caller
  dc.icmTransform = dc.Hook<FnIcmCreate>(INDEX_DrvIcmCreateColorTransform)(
      dc.dhpdev, &space, nullptr, 0, profile.data(), ULONG(profile.size()), nullptr, 0, 0);
  SetLastError(error);
}

}  // namespace

void plat::gdi::IcmDcRelease(PrinterDc &dc) {
  DropTransform(dc);
  MarkSpace(dc.colorSpace, -1);
  dc.colorSpace = nullptr;
  dc.icmMode = ICM_OFF;
}

WINBASEAPI HCOLORSPACE WINAPI CreateColorSpaceW(const LOGCOLORSPACEW *lplcs) {
  if (!lplcs || lplcs->lcsSignature != LCS_SIGNATURE || lplcs->lcsVersion != 0x400 ||
      lplcs->lcsSize != sizeof(LOGCOLORSPACEW)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard<std::mutex> g(gLock);
  uintptr_t h = gNext;
  gNext += 4;
  ColorSpace &s = gSpaces[h];
  s.lcs = *lplcs;
  s.lcs.lcsFilename[MAX_PATH - 1] = 0;
  return reinterpret_cast<HCOLORSPACE>(h);
}

WINBASEAPI BOOL WINAPI DeleteColorSpace(HCOLORSPACE hcs) {
  if (hcs == kStockSpace) return TRUE;
  std::lock_guard<std::mutex> g(gLock);
  auto it = gSpaces.find(reinterpret_cast<uintptr_t>(hcs));
  if (it == gSpaces.end() || it->second.selected > 0) {
    SetLastError(it == gSpaces.end() ? ERROR_INVALID_HANDLE : ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  gSpaces.erase(it);
  return TRUE;
}

WINBASEAPI HCOLORSPACE WINAPI SetColorSpace(HDC hdc, HCOLORSPACE hcs) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return nullptr;
  LOGCOLORSPACEW probe;
  if (!hcs || !SpaceOf(hcs, probe)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HANDLE was = dc->colorSpace ? dc->colorSpace : kStockSpace;
  HANDLE now = hcs == kStockSpace ? nullptr : hcs;
  if (now != dc->colorSpace) {
    MarkSpace(now, +1);
    MarkSpace(dc->colorSpace, -1);
    dc->colorSpace = now;
    if (dc->icmMode == ICM_ON) MakeTransform(*dc);
  }
  return was;
}

WINBASEAPI HCOLORSPACE WINAPI GetColorSpace(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return nullptr;
  return dc->colorSpace ? dc->colorSpace : kStockSpace;
}

WINBASEAPI int WINAPI SetICMMode(HDC hdc, int mode) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  switch (mode) {
    case ICM_QUERY:
      return dc->icmMode == ICM_ON ? ICM_ON : ICM_OFF;
    case ICM_ON:
      if (dc->icmMode != ICM_ON) {
        dc->icmMode = ICM_ON;
        MakeTransform(*dc);
      }
      return TRUE;
    case ICM_OFF:
    case ICM_DONE_OUTSIDEDC:
      DropTransform(*dc);
      dc->icmMode = mode;
      return TRUE;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}
