// The Pdev's life: the set of live Pdevs that the hooks' test looks a pointer up in, and the
// hooks that create, complete, hand over and destroy a Pdev.
#include "gr64/lib/pdev/pdev.h"

#include <cstddef>
#include <cstring>

#include "core/context/context.h"
#include "core/context/library_start.h"
#include "core/devmode/devmode_merge.h"
#include "core/system/memory.h"
#include "gr64/lib/color/color_transform.h"
#include "gr64/lib/jobinfo/job_info.h"
#include "core/system/secret_wipe.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/reset_takeover.h"

namespace {

// The flags of the merge at DrvEnablePDEV: an incoming devmode, the print method kept.
constexpr DWORD kMergeFlagsEnable = MERGE_INCOMING | MERGE_KEEP_PRINT_METHOD;
static_assert(kMergeFlagsEnable == 0x10008, "merge flags of DrvEnablePDEV");

// The live Pdevs of the process. A hook is handed a pointer by the engine; looking it up here
// first means a stale or stray pointer is refused without being read.
INIT_ONCE gLiveOnce = INIT_ONCE_STATIC_INIT;
CRITICAL_SECTION gLiveLock;
Pdev **gLive = nullptr;
SIZE_T gLiveCount = 0;
SIZE_T gLiveCapacity = 0;
BOOL gLiveReady = FALSE;

BOOL WINAPI LiveInit(PINIT_ONCE, PVOID, PVOID *) {
  InitializeCriticalSection(&gLiveLock);
  gLiveReady = TRUE;
  return TRUE;
}

void LiveEnter() {
  InitOnceExecuteOnce(&gLiveOnce, LiveInit, nullptr, nullptr);
  EnterCriticalSection(&gLiveLock);
}

BOOL LiveHolds(const Pdev *pdev) {
  for (SIZE_T i = 0; i < gLiveCount; i++)
    if (gLive[i] == pdev) return TRUE;
  return FALSE;
}

// The device surface's DEVINFO field that DrvEnablePDEV clears itself, when the caller's
// record reaches it.
void ClearDeviceFontCount(ULONG size, DEVINFO *devInfo) {
  if (devInfo && size >= offsetof(DEVINFO, cFonts) + sizeof devInfo->cFonts) devInfo->cFonts = 0;
}

}  // namespace

BOOL PdevRegister(Pdev *pdev) {
  LiveEnter();
  BOOL ok = TRUE;
  if (gLiveCount == gLiveCapacity) {
    SIZE_T capacity = gLiveCapacity ? gLiveCapacity * 2 : 16;
    auto **grown = static_cast<Pdev **>(MemAllocZeroed(capacity * sizeof(Pdev *)));
    if (grown) {
      if (gLiveCount) memcpy(grown, gLive, gLiveCount * sizeof(Pdev *));
      MemFree(gLive);
      gLive = grown;
      gLiveCapacity = capacity;
    } else {
      ok = FALSE;
    }
  }
  if (ok) gLive[gLiveCount++] = pdev;
  LeaveCriticalSection(&gLiveLock);
  return ok;
}

void PdevUnregister(Pdev *pdev) {
  LiveEnter();
  for (SIZE_T i = 0; i < gLiveCount; i++) {
    if (gLive[i] == pdev) {
      gLive[i] = gLive[--gLiveCount];
      break;
    }
  }
  LeaveCriticalSection(&gLiveLock);
}

void PdevLiveSetDone(void) {
  if (!gLiveReady) return;
  gLiveReady = FALSE;
  DeleteCriticalSection(&gLiveLock);
  MemFree(gLive);
  gLive = nullptr;
  gLiveCount = gLiveCapacity = 0;
  gLiveOnce = INIT_ONCE_STATIC_INIT;
}

BOOL PdevIsValid(const Pdev *pdev) {
  if (!pdev) return FALSE;
  LiveEnter();
  BOOL valid = LiveHolds(pdev) && pdev->signature == PdevSignature && pdev->signatureEnd == PdevSignature;
  LeaveCriticalSection(&gLiveLock);
  return valid;
}

BOOL PdevCheck(const Pdev *pdev) {
  if (PdevIsValid(pdev)) return TRUE;
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

BYTE *PdevCopyDevmode(Pdev *pdev, const DEVMODEW *devmode) {
  const SIZE_T size = SIZE_T(devmode->dmSize) + devmode->dmDriverExtra;
  BYTE *copy = static_cast<BYTE *>(PoolAlloc(pdev->pool, size));
  if (copy) memcpy(copy, devmode, size);
  return copy;
}

void PdevFree(Pdev *pdev) {
  Pool *pool = pdev->pool;
  PdevUnregister(pdev);
  if (pdev->devmode) {
    const DEVMODEW *dm = reinterpret_cast<const DEVMODEW *>(pdev->devmode);
    SecretWipe(pdev->devmode, SIZE_T(dm->dmSize) + dm->dmDriverExtra);  // it holds the job's passwords
    PoolFree(pool, pdev->devmode);
    pdev->devmode = nullptr;
  }
  pdev->module = nullptr;
  JobStringsWipeSecrets(pdev->context);
  if (pdev->context) CtxClose(pdev->context);
  pdev->context = nullptr;
  PoolDestroy(pool);  // the Pdev itself goes with it
}

DHPDEV APIENTRY DrvEnablePDEV(DEVMODEW *devmode, LPWSTR, ULONG patternCount, HSURF *patternSurfaces,
                              ULONG gdiInfoSize, ULONG *gdiInfo, ULONG devInfoSize, DEVINFO *devInfo, HDEV,
                              LPWSTR, HANDLE printer) {
  Pool *pool = PoolCreate();
  if (!pool) return nullptr;
  Pdev *pdev = static_cast<Pdev *>(PoolAlloc(pool, sizeof(Pdev)));
  if (!pdev) {
    PoolDestroy(pool);
    return nullptr;
  }
  memset(pdev, 0, sizeof *pdev);
  pdev->pool = pool;
  pdev->signature = PdevSignature;
  pdev->signatureEnd = PdevSignature;
  pdev->printer = printer;
  pdev->stream.printer = printer;
  StreamReset(&pdev->stream);
  pdev->module = LibGetModuleHandle();
  if (!pdev->module || !PdevRegister(pdev)) {
    PoolDestroy(pool);
    return nullptr;
  }

  BOOL ok = (pdev->context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST)) != nullptr;
  if (ok) {
    const BYTE *incoming = reinterpret_cast<const BYTE *>(devmode);
    const DWORD length = devmode ? DWORD(devmode->dmSize) + devmode->dmDriverExtra : 0;
    ok = DevmodeMerge(pdev->context, incoming, length, kMergeFlagsEnable) != 0;
  }
  if (ok && devmode) ok = (pdev->devmode = PdevCopyDevmode(pdev, devmode)) != nullptr;
  if (ok) ok = PdevCacheSettings(pdev);
  ULONG patternSize = 0;
  if (ok) {
    GDIINFO *info = reinterpret_cast<GDIINFO *>(gdiInfo);
    patternSize = PdevFillGdiInfo(pdev, gdiInfo ? gdiInfoSize : 0, info);
    ok = PdevFillDevInfo(pdev, devInfo ? devInfoSize : 0, devInfo, patternSize);
  }
  if (ok) {
    pdev->fontData = nullptr;
    ClearDeviceFontCount(devInfoSize, devInfo);
    if (patternSurfaces)
      for (ULONG i = 0; i < patternCount; i++) patternSurfaces[i] = nullptr;
    ok = (pdev->clipCache = ClipCacheCreate(pdev)) != nullptr;
  }
  if (ok) {
    pdev->osVersion.dwOSVersionInfoSize = sizeof pdev->osVersion;
    GetVersionExW(&pdev->osVersion);
  }
  if (!ok) {
    if (pdev->palette) EngDeletePalette(pdev->palette);
    PluginListFree(pdev->filter.filters);
    PdevFree(pdev);
    return nullptr;
  }
  return reinterpret_cast<DHPDEV>(pdev);
}

VOID APIENTRY DrvCompletePDEV(DHPDEV dhpdev, HDEV hdev) {
  Pdev *pdev = reinterpret_cast<Pdev *>(dhpdev);
  if (!PdevCheck(pdev)) return;
  pdev->hdev = hdev;
}

BOOL APIENTRY DrvResetPDEV(DHPDEV oldHandle, DHPDEV newHandle) {
  Pdev *old = reinterpret_cast<Pdev *>(oldHandle);
  Pdev *pdev = reinterpret_cast<Pdev *>(newHandle);
  if (!PdevCheck(old) || !PdevCheck(pdev)) return FALSE;
  if (!(old->flags & PDEV_DOCUMENT_OPEN)) return TRUE;

  pdev->pageCount = old->pageCount;
  old->flags |= PDEV_JOB_CARRIED_OVER;
  // A document that lost bytes stays cut off on the channel it hands over.
  pdev->flags |= PDEV_JOB_CARRIED_OVER | (old->flags & (PDEV_DOCUMENT_OPEN | PDEV_WRITE_FAILED));
  pdev->jobId = old->jobId;

  if (!StreamFlush(&old->stream)) return FALSE;

  // The open channel moves: the old Pdev is disabled without closing it.
  pdev->stream.channel = old->stream.channel;
  StreamFreeBlocks(&pdev->stream);
  StreamReset(&pdev->stream);
  pdev->filter.inUse = old->filter.inUse;
  pdev->filter.ops = old->filter.ops;
  pdev->filter.getInterface = old->filter.getInterface;
  pdev->filter.disposeInterface = old->filter.disposeInterface;

  if (old->jobName && old->jobNameLength > 0) {
    LPSTR name = static_cast<LPSTR>(PoolAlloc(pdev->pool, SIZE_T(old->jobNameLength) + 1));
    if (name) {
      memcpy(name, old->jobName, size_t(old->jobNameLength));
      name[old->jobNameLength] = 0;
      pdev->jobName = name;
      pdev->jobNameLength = old->jobNameLength;
    }
  }

  for (int i = 0; i < kPdevColorTransforms; i++) {
    pdev->colorTransforms[i] = old->colorTransforms[i];
    old->colorTransforms[i] = {};
  }

  // The job strings an application set (by escape or job information) belong to the job, not to
  // the page settings the reset changes: the repeated job start carries them in every mode.
  JobStringsCopy(pdev->context, old->context);

  GlyphCacheFlush(old);
  pdev->glyphs.generation = old->glyphs.generation;

  pdev->settings.printFuncTakeOver = old->settings.printFuncTakeOver;
  if (pdev->settings.printFuncTakeOver && DevmodeTakeOverJob(old->devmode, pdev->devmode)) {
    pdev->settings.jobBinderBit = old->settings.jobBinderBit;
    pdev->settings.printMethod = old->settings.printMethod;
  }
  return TRUE;
}

VOID APIENTRY DrvDisablePDEV(DHPDEV dhpdev) {
  Pdev *pdev = reinterpret_cast<Pdev *>(dhpdev);
  if (!PdevCheck(pdev)) return;
  ClipCacheFree(pdev, pdev->clipCache);
  pdev->clipCache = nullptr;
  if (pdev->palette) EngDeletePalette(pdev->palette);
  pdev->palette = nullptr;
  pdev->fontData = nullptr;  // no device fonts: nothing was made
  PluginListFree(pdev->filter.filters);
  pdev->filter.filters = nullptr;
  PluginIdListFree(pdev->filter.chain);
  pdev->filter.chain = nullptr;
  ColorTransformsClose(pdev);
  PdevFree(pdev);
}
