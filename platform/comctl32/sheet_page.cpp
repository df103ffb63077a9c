// Property sheet pages: CreatePropertySheetPageW copies a page description into a page handle,
// DestroyPropertySheetPage destroys a page no sheet has taken. A page's callback
// (PSP_USECALLBACK) hears PSPCB_ADDREF when the page is made, PSPCB_CREATE before its dialog is
// made and PSPCB_RELEASE when the page is destroyed; PSP_USEREFPARENT counts the page in the
// caller's counter for as long as it lives.
//
// Handles are kept in a table, so a handle that is gone (or never was one) fails cleanly.
#include <algorithm>
#include <cstring>
#include <mutex>
#include <set>

#include "platform/comctl32/sheet_page.h"
#include "platform/internal/resources.h"
#include "platform/user32/window_table.h"
#include "zeptsim/resource_bundle.h"

namespace plat::comctl {

namespace {

constexpr uint32_t kPageMagic = 0x50535047;  // "PSPG"
// The largest description copied: the record and the caller's data after it. A larger dwSize is
// taken for a broken description rather than copied.
constexpr DWORD kMaxDescription = 1u << 20;

struct Pages {
  std::mutex lock;
  std::set<_PSP *> live;
};

Pages &P() {
  static Pages *p = new Pages;
  return *p;
}

}  // namespace

std::u16string TextOrString(HINSTANCE module, LPCWSTR name) {
  if (!name) return {};
  if (!IS_INTRESOURCE(name)) return std::u16string(name);
  LPCWSTR text = nullptr;
  int n = LoadStringW(module, (UINT)(ULONG_PTR)name, (LPWSTR)&text, 0);
  return n > 0 && text ? std::u16string(text, (size_t)n) : std::u16string();
}

_PSP *PageOf(HPROPSHEETPAGE h) {
  Pages &p = P();
  std::lock_guard<std::mutex> g(p.lock);
  return h && p.live.count(h) && h->magic == kPageMagic ? h : nullptr;
}

bool PageTemplate(_PSP &page, std::vector<uint8_t> &out) {
  PROPSHEETPAGEW *psp = page.psp();
  if (psp->dwFlags & PSP_DLGINDIRECT) {
    out = page.indirect;
    return !out.empty();
  }
  LPCWSTR name = page.templateName.empty() ? psp->pszTemplate : (LPCWSTR)page.templateName.c_str();
  if (!name) return false;
  HRSRC found = FindResourceW(psp->hInstance, name, RT_DIALOG);
  if (!found) return false;
  const uint8_t *bytes = (const uint8_t *)LockResource(LoadResource(psp->hInstance, found));
  DWORD size = SizeofResource(psp->hInstance, found);
  // The loader found every dialog template of a module's resources sound when it read them, and
  // they stay as read: only the size the template declares is checked again here.
  if (!bytes || size < ZRB_DIALOG_HEADER_SIZE || plat::user::DialogTemplateSize(bytes) != size) return false;
  out.assign(bytes, bytes + size);
  return true;
}

std::u16string PageTitle(_PSP &page, const std::vector<uint8_t> &tmpl) {
  if (page.hasTitle) return page.title;
  if (tmpl.size() < ZRB_DIALOG_HEADER_SIZE) return {};
  ZRB_DIALOG head;
  memcpy(&head, tmpl.data(), sizeof head);
  return head.captionId ? TextOrString(page.psp()->hInstance, MAKEINTRESOURCEW(head.captionId)) : std::u16string();
}

UINT PageCallback(_PSP &page, UINT msg) {
  PROPSHEETPAGEW *psp = page.psp();
  if (!(psp->dwFlags & PSP_USECALLBACK) || !psp->pfnCallback) return 1;
  return psp->pfnCallback(nullptr, msg, psp);
}

WORD PageTemplateId(_PSP &page) {
  PROPSHEETPAGEW *psp = page.psp();
  if ((psp->dwFlags & PSP_DLGINDIRECT) || !page.templateName.empty()) return 0;
  return IS_INTRESOURCE(psp->pszTemplate) ? (WORD)(ULONG_PTR)psp->pszTemplate : 0;
}

BOOL PageDestroy(HPROPSHEETPAGE h) {
  {
    Pages &p = P();
    std::lock_guard<std::mutex> g(p.lock);
    if (!h || !p.live.count(h)) return FALSE;
    p.live.erase(h);
  }
  PageCallback(*h, PSPCB_RELEASE);
  PROPSHEETPAGEW *psp = h->psp();
  if ((psp->dwFlags & PSP_USEREFPARENT) && psp->pcRefParent) (*psp->pcRefParent)--;
  h->magic = 0;
  delete h;
  return TRUE;
}

}  // namespace plat::comctl

using namespace plat::comctl;

WINUSERAPI HPROPSHEETPAGE WINAPI CreatePropertySheetPageW(LPCPROPSHEETPAGEW constPropSheetPagePointer) {
  const PROPSHEETPAGEW *in = constPropSheetPagePointer;
  if (!in || in->dwSize < PROPSHEETPAGEW_V1_SIZE || in->dwSize > kMaxDescription) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  auto *page = new _PSP;
  size_t bytes = std::max((size_t)in->dwSize, sizeof(PROPSHEETPAGEW));
  page->copy.assign((bytes + 7) / 8, 0);
  memcpy(page->copy.data(), in, in->dwSize);
  PROPSHEETPAGEW *psp = page->psp();
  if (psp->dwFlags & PSP_DLGINDIRECT) {
    const uint8_t *tmpl = (const uint8_t *)psp->pResource;
    size_t size = plat::user::DialogTemplateSize(tmpl);
    if (!tmpl || !plat::DialogTemplateIsSound(tmpl, size)) {
      delete page;
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
    page->indirect.assign(tmpl, tmpl + size);
  } else if (psp->pszTemplate && !IS_INTRESOURCE(psp->pszTemplate)) {
    page->templateName = psp->pszTemplate;
  }
  if (psp->dwFlags & PSP_USETITLE) {
    page->hasTitle = true;
    page->title = TextOrString(psp->hInstance, psp->pszTitle);
  }
  page->magic = kPageMagic;
  {
    Pages &p = P();
    std::lock_guard<std::mutex> g(p.lock);
    p.live.insert(page);
  }
  if ((psp->dwFlags & PSP_USEREFPARENT) && psp->pcRefParent) (*psp->pcRefParent)++;
  PageCallback(*page, PSPCB_ADDREF);
  return page;
}

WINUSERAPI BOOL WINAPI DestroyPropertySheetPage(HPROPSHEETPAGE hPSPage) {
  if (!PageDestroy(hPSPage)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  return TRUE;
}
