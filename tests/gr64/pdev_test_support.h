// Pdevs of the test printer in the tests: the graphics library started as its process attach
// starts it (its module handle and variants), the printer opened, and Pdevs made by
// DrvEnablePDEV and disabled again at the end of each test.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>
#include <winddi.h>
#include <winspool.h>
#include "core/context/context.h"
#include "core/context/library_start.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/system/companions.h"
#include "gr64/lib/settings/render_settings.h"
#include "gr64/lib/pdev/hooks.h"
#include "gr64/lib/pdev/pdev.h"
#include "tests/core/ctx_context_support.h"
#include "zeptsim/engine.h"
#include "tests/support/library_variants.h"

namespace pdevtest {

// The module handle the tests give the library; it is only kept, never used as an address.
inline HINSTANCE TestModule() { return reinterpret_cast<HINSTANCE>(ULONG_PTR(0x7A000000)); }

// What DrvEnablePDEV filled in.
struct Enabled {
  Pdev *pdev = nullptr;
  GDIINFO gdi = {};
  DEVINFO dev = {};
};

class PdevTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ctxtest::ContextTest::SetUp();
    LibProcessAttach(TestModule(), &gr::gLibraryVariants);
    printer = Open(prntest::kPrinter);
    ASSERT_NE(nullptr, printer);
  }
  void TearDown() override {
    // As the engine ends a device: surface first, then the Pdev.
    for (Pdev *p : made) {
      if (!PdevIsValid(p)) continue;
      DrvDisableSurface(reinterpret_cast<DHPDEV>(p));
      DrvDisablePDEV(reinterpret_cast<DHPDEV>(p));
    }
    for (HDEV h : devices) ZeptEngDeleteDevice(h);
    if (printer) ClosePrinter(printer);
    LibProcessDetach();
    CtxSetVariant(nullptr);
    DevmodeSetVariant(nullptr);
    ctxtest::ContextTest::TearDown();
  }

  // A Pdev for `devmode` (null: none), disabled at the end of the test unless the test did.
  Enabled Enable(const DEVMODEW *devmode = nullptr) {
    Enabled e;
    e.pdev = reinterpret_cast<Pdev *>(DrvEnablePDEV(const_cast<DEVMODEW *>(devmode), nullptr, 0, nullptr,
                                                    sizeof e.gdi, reinterpret_cast<ULONG *>(&e.gdi), sizeof e.dev,
                                                    &e.dev, nullptr, nullptr, printer));
    if (e.pdev) made.push_back(e.pdev);
    return e;
  }
  // The engine's device for a Pdev, completed as the engine completes it.
  HDEV Complete(Pdev *pdev) {
    DRVENABLEDATA ded = {};
    DrvEnableDriver(DDI_DRIVER_VERSION_NT5_01_SP1, sizeof ded, &ded);
    HDEV hdev = ZeptEngCreateDevice(&ded, reinterpret_cast<DHPDEV>(pdev));
    if (hdev) devices.push_back(hdev);
    DrvCompletePDEV(reinterpret_cast<DHPDEV>(pdev), hdev);
    return hdev;
  }
  // The default devmode of the printer's driver, as the spooler would hand it on.
  std::vector<BYTE> DefaultDevmode() {
    DriverContext *context = CtxOpen(printer, printer, 0, CTX_USAGE_RENDERER_REQUEST);
    std::vector<BYTE> devmode;
    if (context) {
      devmode.assign(context->devmode, context->devmode + DEVMODE_TOTAL_SIZE);
      CtxClose(context);
    }
    return devmode;
  }

  HANDLE printer = nullptr;
  std::vector<Pdev *> made;
  std::vector<HDEV> devices;
};

}  // namespace pdevtest
