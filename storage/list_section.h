// The section swap of the user lists: the settings-file reader and writer use the context's
// printer name as their section, so a list entry kept in a section of its own (a watermark, a
// free size) is transferred with that section's name in the printer-name buffer, and the
// printer's name is put back afterwards.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/context/driver_names.h"

// Characters of a list section name ("FreeSize9us", "Stamp256us", ...).
constexpr DWORD LIST_SECTION_CHARS = 64;

class ListSectionScope {
 public:
  // Puts `section` into the printer-name buffer of `context` (nothing without a work area).
  ListSectionScope(DriverContext *context, LPCWSTR section) : context_(context) {
    if (!context_ || !context_->workArea || !section) return;
    // The name is fetched first, so that a name not yet read is not read into the swap.
    LPCWSTR name = PrnGetPrinterName(context_);
    lstrcpynW(saved_, name ? name : u"", WORK_PATH_CHARS);
    lstrcpynW(context_->workArea->printerName, section, WORK_PATH_CHARS);
    active_ = true;
  }
  ~ListSectionScope() {
    if (active_) lstrcpynW(context_->workArea->printerName, saved_, WORK_PATH_CHARS);
  }
  ListSectionScope(const ListSectionScope &) = delete;
  ListSectionScope &operator=(const ListSectionScope &) = delete;

 private:
  DriverContext *context_;
  WCHAR saved_[WORK_PATH_CHARS] = {};
  bool active_ = false;
};
