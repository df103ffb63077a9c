// The document hooks: DrvStartDoc opens the channel and keeps the job name, DrvStartPage writes
// the job-start material on the job's first page and opens every page, DrvSendPage closes it and
// pushes the page's records out, DrvEndDoc closes the channel.
#include <winspool.h>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_merge.h"
#include "core/items/item_values.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "gr64/lib/channel/channel_open.h"
#include "gr64/lib/clip/clip_cache.h"
#include "gr64/lib/draw/draw_state.h"
#include "gr64/lib/framing/doc_refresh.h"
#include "gr64/lib/framing/job_lines.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/records/records.h"
#include "gr64/lib/stream/output_stream.h"
#include "gr64/lib/text/device_text.h"
#include "gr64/lib/text/glyph_cache.h"
#include "rules/rule_eval.h"

namespace {

constexpr WORD kItemPrintMethod = 209;  // zdmPrnMethod
constexpr WORD kItemApiUse = 243;       // zdmAPIUseFlag
constexpr DWORD kRefreshMerge = MERGE_IMAGE_FORM_JOB | MERGE_INCOMING;  // 0x20008

void JobNameFree(Pdev *pdev) {
  if (pdev->jobName) PoolFree(pdev->pool, pdev->jobName);
  pdev->jobName = nullptr;
  pdev->jobNameLength = 0;
}

// The settings of the document start: the job's devmode merged again over the reloaded
// printer-level settings, with the job strings and the job information.
void SettingsRefresh(Pdev *pdev) {
  const BYTE *copy = pdev->devmode;
  DWORD length = 0;
  if (copy) {
    const DEVMODEW *dm = reinterpret_cast<const DEVMODEW *>(copy);
    length = DWORD(dm->dmSize) + dm->dmDriverExtra;
  }
  DocRefreshSettings(pdev->context, copy, length, kRefreshMerge, pdev->printer, pdev->jobId, &pdev->substitutions);
}

// The print method stored for the printer in the user settings file differs from the
// devmode's: the settings are merged once more. FALSE when that merge fails.
BOOL PrintMethodCheck(Pdev *pdev) {
  DriverContext *context = pdev->context;
  ItemRow *row = nullptr;
  const ULONGLONG current = ItemGetValueById(context, kItemPrintMethod, &row);
  LPCWSTR printer = PrnGetPrinterName(context);
  LPCWSTR file = PathGetUserSettingsFile(context);
  if (!row || !row->key || !printer || !file) return TRUE;
  const UINT stored = IniGetInt(printer, row->key, 0, file);
  if (ULONGLONG(stored) == current) return TRUE;
  return DevmodeMerge(context, nullptr, 0, kRefreshMerge) != 0;
}

// The spooler's name of the job, when it has one: the document as EMF spooling names it.
LPWSTR SpoolerDocumentName(Pdev *pdev, BYTE **buffer) {
  *buffer = nullptr;
  DWORD needed = 0;
  GetJobW(pdev->printer, pdev->jobId, 2, nullptr, 0, &needed);
  if (needed < sizeof(JOB_INFO_2W)) return nullptr;
  *buffer = static_cast<BYTE *>(MemAllocZeroed(needed));
  if (!*buffer || !GetJobW(pdev->printer, pdev->jobId, 2, *buffer, needed, &needed)) return nullptr;
  LPWSTR name = reinterpret_cast<JOB_INFO_2W *>(*buffer)->pDocument;
  return name && name[0] ? name : nullptr;
}

// Keeps the document name as the device's 8-bit text. Names past 16383 units are cut there: the
// line carries 232 bytes at most and the length is a 16-bit count.
void JobNameKeep(Pdev *pdev, LPCWSTR name) {
  DWORD units = WideLength(name);
  if (units > 0x3FFF) units = 0x3FFF;
  if (!units) return;
  BYTE *text = static_cast<BYTE *>(PoolAlloc(pdev->pool, SIZE_T(units) * 2 + 2));
  if (!text) return;
  DWORD bytes = UnicodeToDeviceBytes(text, name, units * 2, kDeviceTextMode);
  text[bytes] = 0;
  pdev->jobName = reinterpret_cast<LPSTR>(text);
  pdev->jobNameLength = SHORT(bytes);
}

BOOL FirstPageOfJob(const Pdev *pdev) { return pdev->pageCount == 1; }
BOOL BinderFirstPage(const Pdev *pdev) { return pdev->settings.jobBinderBit && FirstPageOfJob(pdev); }

// The job-start material: JobStart, the JOBNAME and NOTIFICATION lines on the job's first page,
// the private devmode when item 1420 holds, written with the paper substitutions undone.
BOOL JobStartWrite(Pdev *pdev) {
  OutputStream *stream = &pdev->stream;
  DriverContext *context = pdev->context;
  StreamReset(stream);
  if (!StreamWriteJobStart(stream, context)) return FALSE;
  if (FirstPageOfJob(pdev) && pdev->jobName &&
      !JobNameBlockWrite(stream, reinterpret_cast<const BYTE *>(pdev->jobName), DWORD(pdev->jobNameLength))) {
    JobNameFree(pdev);
    return FALSE;
  }
  if (FirstPageOfJob(pdev) && (ItemIsOffered(context, kItemJobComplete, 0) || ItemIsOffered(context, kItemJobError, 0)) &&
      !NotificationBlockWrite(stream, context))
    return FALSE;
  if (pdev->settings.judgeHook) {
    PaperSubstitutionsUndo(context, &pdev->substitutions);
    const BOOL written = DevmodeBlockWrite(stream, context);
    PaperSubstitutionsRedo(context, &pdev->substitutions);
    if (!written) return FALSE;
  }
  return TRUE;
}

// A page that failed at its end: its buffered records are dropped and the document takes no
// more bytes.
BOOL PageFailed(Pdev *pdev) {
  StreamFreeBlocks(&pdev->stream);
  StreamReset(&pdev->stream);
  pdev->flags |= PDEV_WRITE_FAILED;
  return FALSE;
}

}  // namespace

BOOL APIENTRY DrvStartDoc(SURFOBJ *surface, LPWSTR documentName, DWORD jobId) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  if (jobId) pdev->jobId = jobId;
  SettingsRefresh(pdev);
  DriverContext *context = pdev->context;
  PdevSettings &s = pdev->settings;
  s.apiUseFlag = DWORD(ItemGetValueById(context, kItemApiUse, nullptr));
  s.judgeHook = DWORD(CalcJudgeHookCore(context, kItemJudgeHookCore));
  if (s.apiUseFlag || s.judgeHook) s.pageUnscaled = 0;
  if (!PrintMethodCheck(pdev)) return FALSE;
  const BOOL carriedOver = (pdev->flags & PDEV_JOB_CARRIED_OVER) != 0;
  if (!carriedOver && !ChannelOpen(pdev)) return FALSE;
  pdev->flags |= PDEV_DOCUMENT_OPEN;
  if (!carriedOver) {
    pdev->pageCount = 0;
    pdev->flags &= ~DWORD(PDEV_PAGE_OPEN);
    JobNameFree(pdev);
  }
  BYTE *job = nullptr;
  LPCWSTR name = s.emfSpool ? SpoolerDocumentName(pdev, &job) : nullptr;
  if (!name) name = documentName;
  if (name && name[0]) {
    JobNameFree(pdev);
    JobNameKeep(pdev, name);
  }
  MemFree(job);
  return TRUE;
}

BOOL APIENTRY DrvStartPage(SURFOBJ *surface) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  pdev->pageStarted = 1;
  ChannelStartPage(pdev);
  if (pdev->flags & PDEV_WRITE_FAILED) return FALSE;
  if (pdev->flags & PDEV_PAGE_OPEN) return TRUE;
  pdev->flags |= PDEV_PAGE_OPEN;
  pdev->pageCount++;
  if (FirstPageOfJob(pdev) || (pdev->flags & PDEV_JOB_CARRIED_OVER)) {
    pdev->flags &= ~DWORD(PDEV_JOB_CARRIED_OVER);
    if (!JobStartWrite(pdev)) return FALSE;
  }
  OutputStream *stream = &pdev->stream;
  if (!BinderFirstPage(pdev) && !StreamWritePageStart(stream, pdev->context)) return FALSE;
  ClipCacheReset(pdev->clipCache);
  DrawStateClear(&pdev->draw);
  pdev->fontMemo.valid = 0;
  if (!BinderFirstPage(pdev)) {
    const WORD resolution = pdev->settings.resolution;
    if (!RecPageBegin(stream, DWORD(pdev->printableWidth), DWORD(pdev->printableLength), resolution, resolution))
      return FALSE;
  }
  return TRUE;
}

BOOL APIENTRY DrvSendPage(SURFOBJ *surface) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  GlyphCacheFlush(pdev);
  OutputStream *stream = &pdev->stream;
  if (!ChannelEndPage(pdev)) return PageFailed(pdev);
  if (!BinderFirstPage(pdev) && !RecPageEnd(stream)) return PageFailed(pdev);
  if (!StreamFlush(stream)) return PageFailed(pdev);
  if (!BinderFirstPage(pdev) && !StreamWritePageEnd(stream, pdev->context)) return PageFailed(pdev);
  if (!(pdev->flags & PDEV_PAGE_OPEN)) pdev->pageCount++;
  pdev->flags &= ~DWORD(PDEV_PAGE_OPEN);
  return TRUE;
}

BOOL APIENTRY DrvEndDoc(SURFOBJ *surface, FLONG) {
  Pdev *pdev = PdevOfSurface(surface);
  if (!PdevCheck(pdev)) return FALSE;
  ChannelClose(pdev);
  JobNameFree(pdev);
  pdev->flags &= ~DWORD(PDEV_JOB_CARRIED_OVER | PDEV_DOCUMENT_OPEN);
  return TRUE;
}
