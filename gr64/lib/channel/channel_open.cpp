// The output channel of a document.
//
// Filters in use: the chain (every filter's library, the output library, a null entry) is built
// from the filter list, the first filter is loaded and bound, and it gets the whole chain in
// Open: passing the stream on is its business. A filter that cannot be loaded gives way to the
// output library; one that cannot be bound fails the document. Without filters the output
// library is loaded from the driver directory and written through its DrvSplWritePrinter.
#include "gr64/lib/channel/channel_open.h"

#include "core/system/memory.h"
#include "gr64/lib/channel/driver_dir.h"
#include "gr64/lib/channel/filter_chain.h"
#include "gr64/lib/channel/output_channel.h"
#include "gr64/lib/pdev/pdev.h"
#include "gr64/lib/text/device_text.h"

namespace {

// An export of a loaded library as the function type it has.
template <class Fn>
Fn Export(HMODULE module, LPCSTR name) {
  return module ? reinterpret_cast<Fn>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name))) : nullptr;
}

// Filters off: both lists freed.
void FiltersOff(Pdev *pdev) {
  PdevFilterBinding &f = pdev->filter;
  PluginListFree(f.filters);
  PluginIdListFree(f.chain);
  f.filters = nullptr;
  f.chain = nullptr;
  f.inUse = 0;
  f.ops = nullptr;
  f.getInterface = f.disposeInterface = nullptr;
}

// The output library's path as 8-bit device text (MemFree), or null.
LPSTR DeviceTextOf(LPCWSTR path) {
  DWORD units = WideLength(path);
  LPSTR text = static_cast<LPSTR>(MemAllocZeroed(SIZE_T(units) * 2 + 2));
  if (text) UnicodeToDeviceBytes(reinterpret_cast<BYTE *>(text), path, units * 2, kDeviceTextMode);
  return text;
}

void Unload(Pdev *pdev, HMODULE library) {
  FreeLibrary(library);
  pdev->stream.channel = {nullptr, nullptr, nullptr};
}

}  // namespace

BOOL FilterBind(Pdev *pdev, HMODULE filter) {
  PdevFilterBinding &f = pdev->filter;
  f.ops = nullptr;
  f.getInterface = GetProcAddress(filter, "IZEPTGetInterface");
  f.disposeInterface = GetProcAddress(filter, "IZEPTDisposeInterface");
  auto getInterface = reinterpret_cast<FilterGetInterfaceFn>(reinterpret_cast<void (*)(void)>(f.getInterface));
  FilterOps *ops = nullptr;
  if (!f.getInterface || !f.disposeInterface || !getInterface(kFilterInterfaceVersion, &ops) || !ops) {
    f.getInterface = f.disposeInterface = nullptr;
    return FALSE;
  }
  f.ops = ops;
  return TRUE;
}

BOOL ChannelOpen(Pdev *pdev) {
  PdevFilterBinding &f = pdev->filter;
  WCHAR path[kDriverDirBufferChars];
  const BOOL havePath = PathAddDriverDir(pdev, pdev->printer, path, TRUE);
  HMODULE library = nullptr;
  if (f.inUse) {
    LPSTR path8 = havePath ? DeviceTextOf(path) : nullptr;
    PluginIdListFree(f.chain);  // a chain of an earlier document of this Pdev
    f.chain = path8 ? FilterChainBuild(f.filters, path8) : nullptr;
    MemFree(path8);
    if (!f.chain) {
      FiltersOff(pdev);
    } else if (!(library = LoadLibraryA(f.chain->strings[0]))) {
      FiltersOff(pdev);
    }
  }
  if (!f.inUse && havePath) library = LoadLibraryW(path);
  if (!library) return FALSE;

  OutputChannel &channel = pdev->stream.channel;
  channel = {library, nullptr, nullptr};
  if (f.inUse) {
    if (!FilterBind(pdev, library)) {
      FiltersOff(pdev);
      Unload(pdev, library);
      return FALSE;
    }
    // The filter's Write takes the 64-bit channel handle where the library's takes a handle.
    channel.write = reinterpret_cast<ChannelWriteFn>(reinterpret_cast<void (*)(void)>(f.ops->Write));
    ULONGLONG handle = 0;
    if (!f.ops->Open(&handle, f.chain->strings)) {
      reinterpret_cast<FilterDisposeInterfaceFn>(reinterpret_cast<void (*)(void)>(f.disposeInterface))(f.ops);
      f.ops = nullptr;
      Unload(pdev, library);
      return FALSE;
    }
    channel.handle = reinterpret_cast<HANDLE>(handle);
    f.ops->StartDoc(handle, pdev->printer, pdev->jobId);
    return TRUE;
  }
  // Without a write function every byte of the job would be dropped: the document fails.
  channel.write = Export<SplWritePrinterFn>(library, "DrvSplWritePrinter");
  SplStartDocFn start = Export<SplStartDocFn>(library, "DrvSplStartDocEx");
  if (!start) start = Export<SplStartDocFn>(library, "DrvSplStartDoc");
  if (!channel.write || (start && !(channel.handle = start(pdev->printer, pdev->jobId)))) {
    Unload(pdev, library);
    return FALSE;
  }
  return TRUE;
}

void ChannelClose(Pdev *pdev) {
  PdevFilterBinding &f = pdev->filter;
  OutputChannel &channel = pdev->stream.channel;
  if (f.inUse && f.ops) {
    const ULONGLONG handle = reinterpret_cast<ULONGLONG>(channel.handle);
    f.ops->EndDoc(handle);
    f.ops->Close(handle);
    if (f.disposeInterface)
      reinterpret_cast<FilterDisposeInterfaceFn>(reinterpret_cast<void (*)(void)>(f.disposeInterface))(f.ops);
    f.ops = nullptr;
  } else if (channel.library) {
    if (SplChannelFn end = Export<SplChannelFn>(channel.library, "DrvSplEndDoc")) end(channel.handle);
    if (SplChannelFn close = Export<SplChannelFn>(channel.library, "DrvSplClose")) close(channel.handle);
  }
  HMODULE library = channel.library;
  channel.handle = nullptr;
  channel.write = nullptr;
  if (library && FreeLibrary(library)) channel.library = nullptr;
}

void ChannelStartPage(Pdev *pdev) {
  PdevFilterBinding &f = pdev->filter;
  OutputChannel &channel = pdev->stream.channel;
  if (f.inUse && f.ops) {
    f.ops->StartPage(reinterpret_cast<ULONGLONG>(channel.handle));
  } else if (SplChannelFn start = Export<SplChannelFn>(channel.library, "DrvSplStartPage")) {
    start(channel.handle);
  }
}

BOOL ChannelEndPage(Pdev *pdev) {
  PdevFilterBinding &f = pdev->filter;
  OutputChannel &channel = pdev->stream.channel;
  if (f.inUse && f.ops) return f.ops->EndPage(reinterpret_cast<ULONGLONG>(channel.handle));
  if (SplChannelFn end = Export<SplChannelFn>(channel.library, "DrvSplEndPage")) end(channel.handle);
  return TRUE;
}
