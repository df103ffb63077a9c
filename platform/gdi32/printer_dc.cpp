// Printer device contexts: creation, reset and deletion, documents and pages, escapes and device
// capabilities. A context loads the printer's graphics library (the driver's DriverPath) and
// calls it in Windows' order: DrvEnableDriver, DrvEnablePDEV, DrvCompletePDEV, DrvEnableSurface
// at creation; StartDocPrinterW then DrvStartDoc; DrvStartPage, the drawing hooks and
// DrvSendPage per page (a banding surface instead gets DrvStartBanding and DrvNextBand with the
// page's drawing replayed per band, and sends the page from its last DrvNextBand); DrvEndDoc
// then EndDocPrinter; on reset the order ResetDCW describes; DrvDisableSurface, DrvDisablePDEV,
// DrvDisableDriver at deletion. The context's devmode is the one its jobs are printed with
// (handed to the spooler with ResetPrinterW at creation and at every reset). The configuration
// library's DrvDocumentEvent, when exported, is called around each step with Windows' events.
//
// Caveats: one mapping mode (device pixels); information contexts have no surface, so the
// library's escapes are not reached through them; no metafiles or EMF spooling (the library is always called directly); DOCUMENTEVENT_QUERYFILTER is not asked, so
// every event is sent; a library's answer of DOCUMENTEVENT_FAILURE refuses the call for the
// events that Windows lets refuse (CREATEDCPRE, RESETDCPRE, STARTDOCPRE, STARTPAGE); a failed
// document call of the library aborts the document and deletes its job; a reset whose new
// surface the library refuses leaves the context without a device (every later call but
// DeleteDC and GetDeviceCaps, which answers 0, fails with ERROR_INVALID_HANDLE) and the open
// document's job deleted, while the library keeps whatever the old device had open for it.
#include "platform/gdi32/printer_dc.h"
#include "platform/gdi32/dc_paths.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

#include "platform/internal/handle_table.h"
#include "platform/winspool/config_library.h"
#include "platform/winspool/spool.h"
#include "zeptsim/engine.h"
#include "zeptsim/printing.h"

#ifndef ED_ABORTDOC
#define ED_ABORTDOC 1
#endif

namespace plat::gdi {

namespace {

// The library's entry points, by Windows' signatures.
typedef BOOL(APIENTRY *FnEnableDriver)(ULONG, ULONG, DRVENABLEDATA *);
typedef VOID(APIENTRY *FnDisableDriver)();
typedef DHPDEV(APIENTRY *FnEnablePDEV)(DEVMODEW *, LPWSTR, ULONG, HSURF *, ULONG, ULONG *, ULONG, DEVINFO *, HDEV,
                                       LPWSTR, HANDLE);
typedef VOID(APIENTRY *FnCompletePDEV)(DHPDEV, HDEV);
typedef VOID(APIENTRY *FnDisablePDEV)(DHPDEV);
typedef BOOL(APIENTRY *FnResetPDEV)(DHPDEV, DHPDEV);
typedef HSURF(APIENTRY *FnEnableSurface)(DHPDEV);
typedef VOID(APIENTRY *FnDisableSurface)(DHPDEV);
typedef BOOL(APIENTRY *FnStartDoc)(SURFOBJ *, LPWSTR, DWORD);
typedef BOOL(APIENTRY *FnEndDoc)(SURFOBJ *, FLONG);
typedef BOOL(APIENTRY *FnPage)(SURFOBJ *);
typedef BOOL(APIENTRY *FnBand)(SURFOBJ *, POINTL *);
typedef ULONG(APIENTRY *FnEscape)(SURFOBJ *, ULONG, ULONG, PVOID, ULONG, PVOID);

// The engine version this machine gives DrvEnableDriver.
constexpr ULONG kEngineVersion = DDI_DRIVER_VERSION_NT5_01_SP1;

std::mutex gLock;
// The live contexts by handle.
plat::HandleTable<std::shared_ptr<PrinterDc>> gDcs;
uintptr_t gNextDc = 0x10000000;
// How many contexts have left the table: a context a thread found while the count was the same
// is still live (handles are never given again).
std::atomic<uint64_t> gRemovals{0};
// The context the calling thread found last in the table: the drawing calls of a paint find
// theirs again without the lock.
thread_local plat::LastFound<uintptr_t, std::shared_ptr<PrinterDc>> tLastFound;

// Takes a context out of the table (gLock held).
void EraseLocked(HDC hdc) {
  gDcs.Erase((uintptr_t)hdc);
  gRemovals.fetch_add(1, std::memory_order_release);
  if (tLastFound.key == (uintptr_t)hdc) tLastFound.Forget();
}

// Calls the configuration library's document event (when it has one); DOCUMENTEVENT_UNSUPPORTED
// when it has none.
int Event(PrinterDc &dc, HDC hdc, int event, ULONG cbIn, PVOID pvIn, ULONG cbOut, PVOID pvOut) {
  if (!dc.documentEvent) return DOCUMENTEVENT_UNSUPPORTED;
  return dc.documentEvent(dc.printer, hdc, event, cbIn, pvIn, cbOut, pvOut);
}

// The driver's files as the spooler names them (full paths).
uint32_t DriverFiles(HANDLE printer, std::u16string &driverPath, std::u16string &name) {
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  if (!needed) return GetLastError() ? GetLastError() : (uint32_t)ERROR_UNKNOWN_PRINTER_DRIVER;
  std::vector<uint8_t> buf(needed);
  if (!GetPrinterDriverW(printer, nullptr, 2, buf.data(), needed, &needed)) return GetLastError();
  const DRIVER_INFO_2W *di = (const DRIVER_INFO_2W *)buf.data();
  if (!di->pDriverPath || !di->pConfigFile) return ERROR_UNKNOWN_PRINTER_DRIVER;
  driverPath = di->pDriverPath;
  name = di->pName ? di->pName : u"";
  return 0;
}

// The printer's default devmode (level 2), empty when it has none.
std::vector<uint8_t> PrinterDevmode(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  if (!needed) return {};
  std::vector<uint8_t> buf(needed);
  if (!GetPrinterW(printer, 2, buf.data(), needed, &needed)) return {};
  const PRINTER_INFO_2W *pi = (const PRINTER_INFO_2W *)buf.data();
  std::string bytes;
  if (!pi->pDevMode || !spool::DevmodeBytes(pi->pDevMode, bytes)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// A devmode from a caller: its sizes are checked (the public part of a known size, the whole
// length within 64 KiB) and its bytes copied.
bool CopyDevmode(const DEVMODEW *dm, std::vector<uint8_t> &out) {
  std::string bytes;
  if (!spool::DevmodeBytes(dm, bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

// A PDEV of the library for `devmode` with its surface; false (nothing left enabled) on failure.
struct Pdev {
  DHPDEV dhpdev = nullptr;
  HDEV hdev = nullptr;
  HSURF hsurf = nullptr;
  SURFOBJ *surface = nullptr;
  GDIINFO gdiInfo{};
  DEVINFO devInfo{};
};

void DisableSurfaceAndPdev(PrinterDc &dc, Pdev &p) {
  if (p.surface) EngUnlockSurface(p.surface);
  p.surface = nullptr;
  if (p.hsurf) {
    if (auto f = dc.Hook<FnDisableSurface>(INDEX_DrvDisableSurface)) f(p.dhpdev);
    p.hsurf = nullptr;
  }
  if (p.dhpdev) {
    if (auto f = dc.Hook<FnDisablePDEV>(INDEX_DrvDisablePDEV)) f(p.dhpdev);
    p.dhpdev = nullptr;
  }
  if (p.hdev) ZeptEngDeleteDevice(p.hdev);
  p.hdev = nullptr;
}

// DrvEnablePDEV and DrvCompletePDEV: a device of the library for `devmode`, without a surface.
uint32_t EnableDevice(PrinterDc &dc, const std::vector<uint8_t> &devmode, Pdev &p) {
  auto enable = dc.Hook<FnEnablePDEV>(INDEX_DrvEnablePDEV);
  auto complete = dc.Hook<FnCompletePDEV>(INDEX_DrvCompletePDEV);
  if (!enable || !complete || !dc.Hook<FnEnableSurface>(INDEX_DrvEnableSurface) ||
      !dc.Hook<FnDisablePDEV>(INDEX_DrvDisablePDEV) || !dc.Hook<FnDisableSurface>(INDEX_DrvDisableSurface))
    return ERROR_PROC_NOT_FOUND;
  DRVENABLEDATA ded = {kEngineVersion, (ULONG)dc.hooks.size(), dc.hooks.data()};
  p.hdev = ZeptEngCreateDevice(&ded, nullptr);
  if (!p.hdev) return GetLastError();
  HSURF patterns[HS_DDI_MAX] = {};
  std::u16string device = dc.device;
  // The library gets its own copy: what it does to it stays out of the context's.
  std::vector<uint8_t> copy = devmode;
  SetLastError(0);
  p.dhpdev = enable(copy.empty() ? nullptr : (DEVMODEW *)copy.data(), nullptr, HS_DDI_MAX, patterns,
                    sizeof(GDIINFO), (ULONG *)&p.gdiInfo, sizeof(DEVINFO), &p.devInfo, p.hdev,
                    (LPWSTR)device.c_str(), dc.printer);
  if (!p.dhpdev) {
    uint32_t e = GetLastError();
    DisableSurfaceAndPdev(dc, p);
    return e ? e : (uint32_t)ERROR_INVALID_PARAMETER;
  }
  ZeptEngSetDevicePdev(p.hdev, p.dhpdev);
  complete(p.dhpdev, p.hdev);
  return 0;
}

// DrvEnableSurface of an enabled device; on failure the device is disabled too.
uint32_t EnableSurface(PrinterDc &dc, Pdev &p) {
  auto surface = dc.Hook<FnEnableSurface>(INDEX_DrvEnableSurface);
  SetLastError(0);
  p.hsurf = surface(p.dhpdev);
  p.surface = p.hsurf ? EngLockSurface(p.hsurf) : nullptr;
  if (!p.surface) {
    uint32_t e = GetLastError();
    DisableSurfaceAndPdev(dc, p);
    return e ? e : (uint32_t)ERROR_INVALID_PARAMETER;
  }
  return 0;
}

void TakePdev(PrinterDc &dc, const Pdev &p) {
  dc.dhpdev = p.dhpdev;
  dc.hdev = p.hdev;
  dc.hsurf = p.hsurf;
  dc.surface = p.surface;
  dc.gdiInfo = p.gdiInfo;
  dc.devPalette = p.devInfo.hpalDefault;
  dc.graphicsCaps = p.devInfo.flGraphicsCaps;
  dc.surfaceHooks = ZeptEngSurfaceHooks(p.hsurf);
  dc.banding = ZeptEngSurfaceIsBanding(p.hsurf);
}

Pdev PdevOf(const PrinterDc &dc) {
  Pdev p;
  p.dhpdev = dc.dhpdev;
  p.hdev = dc.hdev;
  p.hsurf = dc.hsurf;
  p.surface = dc.surface;
  return p;
}

// The context's devmode becomes the one its later jobs are printed with (the printer's default
// when it has none).
uint32_t HandDevmodeToSpooler(PrinterDc &dc) {
  PRINTER_DEFAULTSW defaults = {nullptr, dc.devmode.empty() ? nullptr : (LPDEVMODEW)dc.devmode.data(), 0};
  return ResetPrinterW(dc.printer, &defaults) ? 0 : GetLastError();
}

// Unloads what a context loaded; the context is left empty.
void Release(PrinterDc &dc) {
  Pdev p = PdevOf(dc);
  DisableSurfaceAndPdev(dc, p);
  dc.dhpdev = nullptr;
  dc.hdev = nullptr;
  dc.hsurf = nullptr;
  dc.surface = nullptr;
  if (dc.graphics) {
    FnDisableDriver disable = dc.Hook<FnDisableDriver>(INDEX_DrvDisableDriver);
    if (!disable) disable = spool::ExportOf<FnDisableDriver>(dc.graphics, "DrvDisableDriver");
    if (disable && !dc.hooks.empty()) disable();
    FreeLibrary(dc.graphics);
    dc.graphics = nullptr;
  }
  dc.hooks.clear();
  if (dc.config) FreeLibrary(dc.config);
  dc.config = nullptr;
  dc.documentEvent = nullptr;
  if (dc.printer) ClosePrinter(dc.printer);
  dc.printer = nullptr;
}

// Aborts the open document: DrvEndDoc with ED_ABORTDOC, then the job is deleted.
void AbortDocument(PrinterDc &dc) {
  if (!dc.docOpen) return;
  if (auto f = dc.Hook<FnEndDoc>(INDEX_DrvEndDoc)) f(dc.surface, ED_ABORTDOC);
  AbortPrinter(dc.printer);
  dc.docOpen = dc.pageOpen = false;
  dc.page.clear();
  dc.jobId = 0;
}

// The single exit of the int document calls.
int DocFinish(uint32_t e, int result) {
  if (e) {
    SetLastError(e);
    return SP_ERROR;
  }
  return result;
}

// Sends the open page: a banding surface replays the page's drawing per band until the
// library's last DrvNextBand (which sends the page itself); any other surface gets DrvSendPage.
uint32_t SendPage(PrinterDc &dc) {
  if (!dc.banding) {
    auto send = dc.Hook<FnPage>(INDEX_DrvSendPage);
    if (!send) return ERROR_PROC_NOT_FOUND;
    SetLastError(0);
    if (!send(dc.surface)) return GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
    return 0;
  }
  auto start = dc.Hook<FnBand>(INDEX_DrvStartBanding);
  auto next = dc.Hook<FnBand>(INDEX_DrvNextBand);
  if (!start || !next) return ERROR_PROC_NOT_FOUND;
  POINTL origin = {0, 0};
  SetLastError(0);
  if (!start(dc.surface, &origin)) return GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
  // A library that never ends the page would loop for ever: at most one band per row of the
  // page (and a band that does not move down ends the page as a fault).
  LONG bands = dc.gdiInfo.szlPhysSize.cy > 0 ? dc.gdiInfo.szlPhysSize.cy + 2 : 2;
  while (origin.x != -1 || origin.y != -1) {
    if (--bands < 0) return ERROR_INVALID_DATA;
    for (const DrawCall &call : dc.page)
      if (!DrawOnSurface(dc, call, origin)) ++dc.refused;
    POINTL was = origin;
    SetLastError(0);
    if (!next(dc.surface, &origin)) return GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
    if ((origin.x != -1 || origin.y != -1) && origin.y <= was.y && origin.x == was.x) return ERROR_INVALID_DATA;
  }
  return 0;
}

}  // namespace

std::shared_ptr<PrinterDc> DcOf(HDC hdc) {
  const uint64_t removals = gRemovals.load(std::memory_order_acquire);
  if (const std::shared_ptr<PrinterDc> *dc = tLastFound.Get((uintptr_t)hdc, removals)) return *dc;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (std::shared_ptr<PrinterDc> *dc = gDcs.Find((uintptr_t)hdc)) {
      tLastFound.Set((uintptr_t)hdc, removals, *dc);
      return *dc;
    }
  }
  if (std::shared_ptr<PrinterDc> m = MemoryDcContext(hdc)) return m;
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

// The context of a printer (or information context), refusing windows' and memory contexts.
std::shared_ptr<PrinterDc> PrinterOnly(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (dc && dc->display) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return dc;
}

HDC AddDisplayContext(std::shared_ptr<PrinterDc> dc) {
  std::lock_guard<std::mutex> g(gLock);
  gNextDc += 4;
  gDcs.Add(gNextDc, std::move(dc));
  return (HDC)gNextDc;
}

bool RemoveDisplayContext(HDC hdc) {
  std::lock_guard<std::mutex> g(gLock);
  std::shared_ptr<PrinterDc> *dc = gDcs.Find((uintptr_t)hdc);
  if (!dc || !(*dc)->display) return false;
  EraseLocked(hdc);
  return true;
}

}  // namespace plat::gdi

using plat::gdi::DcOf;
using plat::gdi::PrinterDc;

// A printer context, or with `info` an information context: the library's device without a
// surface (Windows asks no surface of a context that cannot draw), no devmode handed to the
// spooler (it prints no job).
static HDC CreateContext(LPCWSTR pwszDriver, LPCWSTR pwszDevice, LPCWSTR pszPort, const DEVMODEW *pdm, bool info) {
  using namespace plat::gdi;
  static const char16_t kWinspool[] = u"WINSPOOL";
  if (!pwszDevice || pszPort) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (pwszDriver) {
    std::u16string d = plat::spool::Fold(pwszDriver);
    if (d != plat::spool::Fold(kWinspool)) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  auto dc = std::make_shared<PrinterDc>();
  dc->device = pwszDevice;
  dc->info = info;
  std::vector<uint8_t> devmode;
  if (pdm && !CopyDevmode(pdm, devmode)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  PRINTER_DEFAULTSW use = {nullptr, nullptr, PRINTER_ACCESS_USE};
  if (!OpenPrinterW((LPWSTR)dc->device.c_str(), &dc->printer, &use)) return nullptr;
  std::u16string driverPath;
  uint32_t e = DriverFiles(dc->printer, driverPath, dc->driverName);
  if (!e) {
    // A driver without a configuration library gets no document events.
    plat::spool::LoadConfigLibrary(dc->printer, dc->config);
    dc->documentEvent = plat::spool::ExportOf<PFN_DrvDocumentEvent>(dc->config, "DrvDocumentEvent");
    DOCEVENT_CREATEDCPRE pre = {(LPWSTR)kWinspool, (LPWSTR)dc->device.c_str(),
                                devmode.empty() ? nullptr : (PDEVMODEW)devmode.data(), info ? TRUE : FALSE};
    PDEVMODEW given = nullptr;
    int r = Event(*dc, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof pre, &pre, sizeof given, &given);
    if (r == DOCUMENTEVENT_FAILURE) e = ERROR_CANCELLED;
    else if (r == DOCUMENTEVENT_SUCCESS && given && !CopyDevmode(given, devmode)) e = ERROR_INVALID_PARAMETER;
  }
  if (!e && devmode.empty()) devmode = PrinterDevmode(dc->printer);
  if (!e) {
    dc->graphics = LoadLibraryW((LPCWSTR)driverPath.c_str());
    if (!dc->graphics) e = GetLastError();
  }
  if (!e) {
    auto enableDriver = plat::spool::ExportOf<FnEnableDriver>(dc->graphics, "DrvEnableDriver");
    DRVENABLEDATA ded = {};
    SetLastError(0);
    if (!enableDriver) {
      e = ERROR_PROC_NOT_FOUND;
    } else if (!enableDriver(kEngineVersion, sizeof ded, &ded)) {
      e = GetLastError() ? GetLastError() : (uint32_t)ERROR_INVALID_PARAMETER;
    } else if (!ded.pdrvfn || ded.c == 0 || ded.c > INDEX_LAST + 1) {
      e = ERROR_INVALID_PARAMETER;
    } else {
      dc->hooks.assign(ded.pdrvfn, ded.pdrvfn + ded.c);
    }
  }
  dc->devmode = devmode;
  if (!e && !info) e = HandDevmodeToSpooler(*dc);
  Pdev p;
  if (!e) e = EnableDevice(*dc, dc->devmode, p);
  if (!e && !info) e = EnableSurface(*dc, p);
  if (e) {
    Release(*dc);
    SetLastError(e);
    return nullptr;
  }
  TakePdev(*dc, p);
  dc->font = GetStockObject(DEVICE_DEFAULT_FONT);
  dc->brush = GetStockObject(WHITE_BRUSH);
  HDC hdc;
  {
    std::lock_guard<std::mutex> g(gLock);
    gNextDc += 4;
    hdc = (HDC)gNextDc;
    gDcs.Add(gNextDc, dc);
  }
  PDEVMODEW post = dc->devmode.empty() ? nullptr : (PDEVMODEW)dc->devmode.data();
  Event(*dc, hdc, DOCUMENTEVENT_CREATEDCPOST, sizeof post, &post, 0, nullptr);
  return hdc;
}

WINBASEAPI HDC WINAPI CreateDCW(LPCWSTR pwszDriver, LPCWSTR pwszDevice, LPCWSTR pszPort, const DEVMODEW *pdm) {
  return CreateContext(pwszDriver, pwszDevice, pszPort, pdm, false);
}

WINBASEAPI HDC WINAPI CreateICW(LPCWSTR pszDriver, LPCWSTR pszDevice, LPCWSTR pszPort, const DEVMODEW *pdm) {
  return CreateContext(pszDriver, pszDevice, pszPort, pdm, true);
}

// A reset follows Windows' documented order: DrvEnablePDEV (and DrvCompletePDEV) of the new
// device, DrvResetPDEV (old, new), DrvDisableSurface and DrvDisablePDEV of the old device,
// DrvEnableSurface of the new one and, inside a document, DrvStartDoc of the new device with no
// document name and job 0. A context keeps its surface between documents, so a reset there
// runs the same calls without DrvStartDoc.
WINBASEAPI HDC WINAPI ResetDCW(HDC hdc, const DEVMODEW *lpdm) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return nullptr;
  uint32_t e = 0;
  std::vector<uint8_t> devmode;
  if (!dc->surface) e = ERROR_INVALID_HANDLE;
  else if (dc->pageOpen) e = ERROR_INVALID_PRINTER_STATE;
  else if (lpdm && !CopyDevmode(lpdm, devmode)) e = ERROR_INVALID_PARAMETER;
  if (!e) {
    PDEVMODEW given = nullptr;
    int r = Event(*dc, hdc, DOCUMENTEVENT_RESETDCPRE, (ULONG)devmode.size(), devmode.empty() ? nullptr : devmode.data(),
                  sizeof given, &given);
    if (r == DOCUMENTEVENT_FAILURE) e = ERROR_CANCELLED;
    else if (r == DOCUMENTEVENT_SUCCESS && given && !CopyDevmode(given, devmode)) e = ERROR_INVALID_PARAMETER;
  }
  if (!e && devmode.empty()) devmode = dc->devmode;
  Pdev fresh;
  if (!e) e = EnableDevice(*dc, devmode, fresh);
  if (!e) {
    auto reset = dc->Hook<FnResetPDEV>(INDEX_DrvResetPDEV);
    SetLastError(0);
    if (reset && !reset(dc->dhpdev, fresh.dhpdev)) {
      e = GetLastError() ? GetLastError() : (uint32_t)ERROR_INVALID_PARAMETER;
      DisableSurfaceAndPdev(*dc, fresh);
    }
  }
  if (e) {
    SetLastError(e);
    return nullptr;
  }
  // From here the old device is gone, and with it the fonts realised for it.
  dc->fonts.Clear();
  Pdev old = PdevOf(*dc);
  DisableSurfaceAndPdev(*dc, old);
  TakePdev(*dc, Pdev{});  // the context has no device until the new surface is enabled
  e = EnableSurface(*dc, fresh);
  if (e) {
    // The library has no device for the context any more: an open document cannot go on.
    if (dc->docOpen) AbortPrinter(dc->printer);
    dc->docOpen = dc->pageOpen = false;
    dc->page.clear();
    dc->jobId = 0;
    SetLastError(e);
    return nullptr;
  }
  TakePdev(*dc, fresh);
  dc->devmode = devmode;
  HandDevmodeToSpooler(*dc);
  if (dc->docOpen) {
    auto start = dc->Hook<FnStartDoc>(INDEX_DrvStartDoc);
    SetLastError(0);
    if (!start || !start(dc->surface, nullptr, 0)) {
      e = !start ? (uint32_t)ERROR_PROC_NOT_FOUND : GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
      AbortDocument(*dc);
      SetLastError(e);
      return nullptr;
    }
  }
  PDEVMODEW post = dc->devmode.empty() ? nullptr : (PDEVMODEW)dc->devmode.data();
  Event(*dc, hdc, DOCUMENTEVENT_RESETDCPOST, sizeof post, &post, 0, nullptr);
  return hdc;
}

WINBASEAPI BOOL WINAPI DeleteDC(HDC hdc) {
  using namespace plat::gdi;
  ForgetPathState(hdc);
  if (MemoryDcDelete(hdc)) return TRUE;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return FALSE;
  if (dc->display) {
    // A window's context goes back with ReleaseDC or EndPaint, never DeleteDC.
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  MarkSelected(dc->brush, -1);
  dc->brush = nullptr;
  IcmDcRelease(*dc);
  Event(*dc, hdc, DOCUMENTEVENT_DELETEDC, 0, nullptr, 0, nullptr);
  {
    std::lock_guard<std::mutex> g(gLock);
    EraseLocked(hdc);
  }
  AbortDocument(*dc);
  Release(*dc);
  return TRUE;
}

WINBASEAPI int WINAPI StartDocW(HDC hdc, const DOCINFOW *lpdi) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return SP_ERROR;
  if (!lpdi || lpdi->cbSize < (int)sizeof(DOCINFOW)) return DocFinish(ERROR_INVALID_PARAMETER, 0);
  if (!dc->surface) return DocFinish(ERROR_INVALID_HANDLE, 0);  // a failed reset left no device
  if (dc->docOpen) return DocFinish(ERROR_INVALID_PRINTER_STATE, 0);
  if (lpdi->lpszOutput) return DocFinish(ERROR_NOT_SUPPORTED, 0);
  DOCINFOW di = *lpdi;
  if (Event(*dc, hdc, DOCUMENTEVENT_STARTDOCPRE, sizeof di, &di, 0, nullptr) == DOCUMENTEVENT_FAILURE)
    return DocFinish(ERROR_CANCELLED, 0);
  auto start = dc->Hook<FnStartDoc>(INDEX_DrvStartDoc);
  if (!start) return DocFinish(ERROR_PROC_NOT_FOUND, 0);
  dc->docName = lpdi->lpszDocName ? lpdi->lpszDocName : u"";
  DOC_INFO_1W d1 = {(LPWSTR)dc->docName.c_str(), nullptr, (LPWSTR)u"RAW"};
  DWORD job = StartDocPrinterW(dc->printer, 1, (LPBYTE)&d1);
  if (!job) return DocFinish(GetLastError(), 0);
  dc->jobId = job;
  dc->docOpen = true;
  SetLastError(0);
  if (!start(dc->surface, (LPWSTR)dc->docName.c_str(), job)) {
    uint32_t e = GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
    // The library never opened the document: only the spooler's job goes.
    AbortPrinter(dc->printer);
    dc->docOpen = false;
    dc->jobId = 0;
    return DocFinish(e, 0);
  }
  LONG jobId = (LONG)job;
  Event(*dc, hdc, DOCUMENTEVENT_STARTDOCPOST, sizeof jobId, &jobId, 0, nullptr);
  return (int)job;
}

WINBASEAPI int WINAPI StartPage(HDC hdc) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->docOpen || dc->pageOpen) return DocFinish(ERROR_INVALID_PRINTER_STATE, 0);
  if (Event(*dc, hdc, DOCUMENTEVENT_STARTPAGE, 0, nullptr, 0, nullptr) == DOCUMENTEVENT_FAILURE)
    return DocFinish(ERROR_CANCELLED, 0);
  auto start = dc->Hook<FnPage>(INDEX_DrvStartPage);
  uint32_t e = 0;
  if (!start) e = ERROR_PROC_NOT_FOUND;
  else if (!StartPagePrinter(dc->printer)) e = GetLastError();
  if (!e) {
    SetLastError(0);
    if (!start(dc->surface)) e = GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
  }
  if (e) {
    AbortDocument(*dc);
    return DocFinish(e, 0);
  }
  dc->pageOpen = true;
  dc->page.clear();
  return 1;
}

WINBASEAPI int WINAPI EndPage(HDC hdc) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->pageOpen) return DocFinish(ERROR_INVALID_PRINTER_STATE, 0);
  Event(*dc, hdc, DOCUMENTEVENT_ENDPAGE, 0, nullptr, 0, nullptr);
  uint32_t e = SendPage(*dc);
  dc->pageOpen = false;
  dc->page.clear();
  dc->bandClipIds.clear();
  if (!e && !EndPagePrinter(dc->printer)) e = GetLastError();
  if (e) {
    AbortDocument(*dc);
    return DocFinish(e, 0);
  }
  return 1;
}

WINBASEAPI int WINAPI EndDoc(HDC hdc) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->docOpen) return DocFinish(ERROR_INVALID_PRINTER_STATE, 0);
  Event(*dc, hdc, DOCUMENTEVENT_ENDDOCPRE, 0, nullptr, 0, nullptr);
  // A page left open is ended first, as Windows does.
  if (dc->pageOpen && EndPage(hdc) == SP_ERROR) return SP_ERROR;
  auto end = dc->Hook<FnEndDoc>(INDEX_DrvEndDoc);
  uint32_t e = 0;
  SetLastError(0);
  if (!end) e = ERROR_PROC_NOT_FOUND;
  else if (!end(dc->surface, 0)) e = GetLastError() ? GetLastError() : (uint32_t)ERROR_WRITE_FAULT;
  if (e) {
    AbortPrinter(dc->printer);
  } else if (!EndDocPrinter(dc->printer)) {
    e = GetLastError();
  }
  dc->docOpen = false;
  dc->jobId = 0;
  if (e) return DocFinish(e, 0);
  Event(*dc, hdc, DOCUMENTEVENT_ENDDOCPOST, 0, nullptr, 0, nullptr);
  return 1;
}

WINBASEAPI int WINAPI AbortDoc(HDC hdc) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return SP_ERROR;
  if (!dc->docOpen) return DocFinish(ERROR_INVALID_PRINTER_STATE, 0);
  Event(*dc, hdc, DOCUMENTEVENT_ABORTDOC, 0, nullptr, 0, nullptr);
  AbortDocument(*dc);
  return 1;
}

WINBASEAPI int WINAPI ExtEscape(HDC hdc, int iEscape, int cjInput, LPCSTR lpInData, int cjOutput, LPSTR lpOutData) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = PrinterOnly(hdc);
  if (!dc) return 0;
  if (cjInput < 0 || cjOutput < 0 || (cjInput && !lpInData) || (cjOutput && !lpOutData)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (!dc->surface) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  DOCEVENT_ESCAPE esc = {iEscape, cjInput, (PVOID)lpInData};
  Event(*dc, hdc, DOCUMENTEVENT_ESCAPE, sizeof esc, &esc, (ULONG)cjOutput, lpOutData);
  auto escape = dc->Hook<FnEscape>(INDEX_DrvEscape);
  if (!escape) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return 0;
  }
  return (int)escape(dc->surface, (ULONG)iEscape, (ULONG)cjInput, (PVOID)lpInData, (ULONG)cjOutput, lpOutData);
}

WINBASEAPI int WINAPI GetDeviceCaps(HDC hdc, int index) {
  using namespace plat::gdi;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return 0;
  const GDIINFO &g = dc->gdiInfo;
  // A size given as a negative count of micrometres is turned into millimetres.
  auto mm = [](ULONG v) { return (LONG)v < 0 ? (int)(-(LONG)v / 1000) : (int)v; };
  switch (index) {
    case DRIVERVERSION: return (int)g.ulVersion;
    case TECHNOLOGY: return (int)g.ulTechnology;
    case HORZSIZE: return mm(g.ulHorzSize);
    case VERTSIZE: return mm(g.ulVertSize);
    case HORZRES: return (int)g.ulHorzRes;
    case VERTRES: return (int)g.ulVertRes;
    case BITSPIXEL: return (int)g.cBitsPixel;
    case PLANES: return (int)g.cPlanes;
    case NUMCOLORS: return (int)g.ulNumColors;
    case TEXTCAPS: return (int)g.flTextCaps;
    case RASTERCAPS:
      return RC_BITBLT | RC_STRETCHBLT | RC_STRETCHDIB | (dc->banding ? RC_BANDING : 0);
    case ASPECTX: return (int)g.ulAspectX;
    case ASPECTY: return (int)g.ulAspectY;
    case ASPECTXY: return (int)g.ulAspectXY;
    case LOGPIXELSX: return (int)g.ulLogPixelsX;
    case LOGPIXELSY: return (int)g.ulLogPixelsY;
    case SIZEPALETTE: return (int)g.ulNumPalReg;
    case PHYSICALWIDTH: return g.szlPhysSize.cx;
    case PHYSICALHEIGHT: return g.szlPhysSize.cy;
    case PHYSICALOFFSETX: return g.ptlPhysOffset.x;
    case PHYSICALOFFSETY: return g.ptlPhysOffset.y;
  }
  return 0;
}

WINBASEAPI HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  using namespace plat::gdi;
  HGDIOBJ was = nullptr;
  const DWORD type = GetObjectType(h);
  const bool memory = IsMemoryDc(hdc);
  if (SelectPathObject(hdc, h, type, memory, was)) return was;
  if (memory && MemoryDcSelect(hdc, h, type, was)) return was;
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  if (!dc) return nullptr;
  switch (type) {
    case OBJ_FONT:
      was = dc->font;
      dc->font = h;
      return was;
    case OBJ_BRUSH:
      was = dc->brush;
      MarkSwapped(was, h);
      dc->brush = h;
      return was;
    case OBJ_REGION: {
      // Selecting a region sets the clip and answers its complexity.
      int r = SelectClipRgn(hdc, (HRGN)h);
      return r == ERROR ? nullptr : (HGDIOBJ)(uintptr_t)r;
    }
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return nullptr;
}

WINBASEAPI COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  using namespace plat::gdi;
  return SetColour(hdc, &PrinterDc::textColor, color);
}

ZEPTSIMAPI DWORD ZeptDcRefusedDrawing(HDC hdc) {
  std::shared_ptr<PrinterDc> dc = DcOf(hdc);
  return dc ? dc->refused : (DWORD)-1;
}
