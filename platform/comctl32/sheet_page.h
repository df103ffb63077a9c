// Property sheet pages: what an HPROPSHEETPAGE holds, shared by the page calls and the sheet.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "prsht.h"

// The record behind a page handle. The description is copied as its caller gave it (dwSize
// bytes, the caller's own data after the record included); the page's dialog gets the copy.
struct _PSP {
  uint32_t magic = 0;
  std::vector<uint64_t> copy;     // the description, at least a whole PROPSHEETPAGEW, zero-filled
  std::u16string title;           // PSP_USETITLE's title, read when the page was made
  bool hasTitle = false;
  std::u16string templateName;    // a template named by text (empty: by id, or indirect)
  std::vector<uint8_t> indirect;  // PSP_DLGINDIRECT's template, copied
  PROPSHEETPAGEW *psp() { return reinterpret_cast<PROPSHEETPAGEW *>(copy.data()); }
};

namespace plat::comctl {

// A string resource of `module` when `name` is one (MAKEINTRESOURCE), else the text at `name`.
std::u16string TextOrString(HINSTANCE module, LPCWSTR name);

// The page of a handle this process made and has not destroyed; null for any other value.
_PSP *PageOf(HPROPSHEETPAGE h);

// The page's dialog template (a copy, checked); false when it cannot be found or is not sound.
bool PageTemplate(_PSP &page, std::vector<uint8_t> &out);

// The page's tab text: its PSP_USETITLE title, else its template's caption.
std::u16string PageTitle(_PSP &page, const std::vector<uint8_t> &tmpl);

// The answer of the page's callback to `msg` (PSPCB_*); 1 when it has none.
UINT PageCallback(_PSP &page, UINT msg);

// The id of the page's template when it is named by id; 0 otherwise.
WORD PageTemplateId(_PSP &page);

// Destroys a page (PSPCB_RELEASE, then the record): the sheet's end and DestroyPropertySheetPage.
BOOL PageDestroy(HPROPSHEETPAGE h);

}  // namespace plat::comctl
