// The maker's output-channel library: the graphics library hands it the job stream of one
// document, and it passes the bytes unchanged to the spooler's job on the printer handle it was
// given, with the page calls as the spooler's page calls.
//
// A channel handle is a small block that remembers the printer handle and the job id. The
// document itself belongs to whoever started it on the spooler (StartDocPrinterW and
// EndDocPrinter): the library writes into it and marks its pages, nothing more. A page that the
// spooler already has open (its caller marks pages itself) is left to that caller: the library
// ends only the pages it started.
#include <windows.h>
#include <winspool.h>

namespace {

constexpr DWORD kChannelTag = 0x4C4E4843;  // "CHNL"

struct Channel {
  DWORD tag;
  HANDLE printer;
  DWORD job;
  BOOL pageStarted;  // this library's StartPagePrinter opened the page now open
};

// The channel behind a handle, or null for a handle that is not one of ours (null, closed).
Channel *ChannelFrom(HANDLE handle) {
  Channel *channel = static_cast<Channel *>(handle);
  return channel && channel->tag == kChannelTag ? channel : nullptr;
}

// The channel of `handle`; null with ERROR_INVALID_HANDLE when the handle is not a live channel.
Channel *LiveChannel(HANDLE handle) {
  Channel *channel = ChannelFrom(handle);
  if (!channel) SetLastError(ERROR_INVALID_HANDLE);
  return channel;
}

HANDLE ChannelOpen(HANDLE printer, DWORD job) {
  if (!printer) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Channel *channel = static_cast<Channel *>(GlobalAlloc(GMEM_FIXED, sizeof(Channel)));
  if (!channel) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  *channel = {kChannelTag, printer, job, FALSE};
  return channel;
}

}  // namespace

#define ZEPTOUT_EXPORT extern "C" __attribute__((visibility("default")))

// Opens a channel on the printer handle for the job; null with the last error set on failure.
ZEPTOUT_EXPORT HANDLE WINAPI DrvSplStartDoc(HANDLE printer, DWORD job) { return ChannelOpen(printer, job); }
ZEPTOUT_EXPORT HANDLE WINAPI DrvSplStartDocEx(HANDLE printer, DWORD job) { return ChannelOpen(printer, job); }

// Writes `size` bytes to the job. The spooler may take part of a call: the rest is offered
// again until everything is taken, a call fails or a call takes nothing. `written` (optional)
// gets exactly the bytes taken; TRUE only when that is all of them.
ZEPTOUT_EXPORT BOOL WINAPI DrvSplWritePrinter(HANDLE handle, LPVOID data, DWORD size, LPDWORD written) {
  if (written) *written = 0;
  Channel *channel = ChannelFrom(handle);
  if (!channel || (!data && size)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const BYTE *bytes = static_cast<const BYTE *>(data);
  DWORD taken = 0;
  BOOL ok = TRUE;
  while (taken < size) {
    DWORD now = 0;
    if (!WritePrinter(channel->printer, (LPVOID)(bytes + taken), size - taken, &now)) {
      ok = FALSE;  // the spooler's last error stands
      break;
    }
    if (now == 0 || now > size - taken) {
      ok = FALSE;
      SetLastError(ERROR_WRITE_FAULT);
      break;
    }
    taken += now;
  }
  if (written) *written = taken;
  return ok;
}

ZEPTOUT_EXPORT BOOL WINAPI DrvSplStartPage(HANDLE handle) {
  Channel *channel = LiveChannel(handle);
  if (!channel) return FALSE;
  channel->pageStarted = StartPagePrinter(channel->printer);
  return channel->pageStarted;
}

ZEPTOUT_EXPORT BOOL WINAPI DrvSplEndPage(HANDLE handle) {
  Channel *channel = LiveChannel(handle);
  if (!channel) return FALSE;
  if (!channel->pageStarted) return TRUE;  // not ours to end
  channel->pageStarted = FALSE;
  return EndPagePrinter(channel->printer);
}

// The end of the document's bytes. The spooler's document stays open for its owner to end.
ZEPTOUT_EXPORT BOOL WINAPI DrvSplEndDoc(HANDLE handle) {
  return LiveChannel(handle) != nullptr;
}

// Frees the channel; the handle is dead afterwards.
ZEPTOUT_EXPORT BOOL WINAPI DrvSplClose(HANDLE handle) {
  Channel *channel = LiveChannel(handle);
  if (!channel) return FALSE;
  channel->tag = 0;
  GlobalFree(channel);
  return TRUE;
}
