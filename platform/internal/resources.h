// Resource bundles inside the loader: the check made when a bundle is loaded as a data file, and
// the bytes of a loaded module's bundle for the resource functions.
#pragma once
#include <cstddef>
#include <cstdint>

#include "windows.h"

namespace plat {

// True when `bytes` is a whole, well-formed resource bundle (zeptsim/resource_bundle.h),
// string tables and dialog templates included.
bool ResourceBundleIsSound(const uint8_t *bytes, size_t size);

// True when `bytes` is a well-formed dialog template (zeptsim/resource_bundle.h).
bool DialogTemplateIsSound(const uint8_t *bytes, size_t size);

// The bundle of a loaded module: its bytes and size (null and 0 for a module without resources).
// 0, or ERROR_INVALID_HANDLE for a handle that is no loaded module. The bytes stay valid until
// the module's last FreeLibrary.
uint32_t ModuleResourceBytes(HMODULE module, const uint8_t *&bytes, uint32_t &size);

}  // namespace plat
