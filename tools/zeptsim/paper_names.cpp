// The papers a printer offers by the names every command takes: the machine's form name and the
// driver's short name of the paper.
#include <algorithm>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "tools/zeptsim/zeptsim.h"

namespace zeptsim {

namespace {

std::u16string Fold(std::u16string s) {
  for (char16_t &c : s)
    if (c >= u'a' && c <= u'z') c = (char16_t)(c - 32);
  return s;
}

}  // namespace

std::vector<Paper> OfferedPapers(HANDLE printer, const std::u16string &device) {
  // The machine's built-in forms; a form's paper number is its place in the form list.
  DWORD need = 0, count = 0;
  EnumFormsW(printer, 1, nullptr, 0, &need, &count);
  std::vector<BYTE> buf(need ? need : 1);
  std::vector<Paper> builtin;
  if (EnumFormsW(printer, 1, buf.data(), need, &need, &count)) {
    const FORM_INFO_1W *forms = (const FORM_INFO_1W *)buf.data();
    for (DWORD i = 0; i < count && i < 0x7FFF; ++i)
      if ((forms[i].Flags & FORM_BUILTIN) && forms[i].pName)
        builtin.push_back({(short)(i + 1), (const char16_t *)forms[i].pName, u""});
  }
  // The papers the driver lists, with its names of them (64 characters each).
  int papers = DeviceCapabilitiesW((LPCWSTR)device.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
  if (papers <= 0 || papers > 0x7FFF) return builtin;
  std::vector<WORD> numbers((size_t)papers + 1);
  papers = DeviceCapabilitiesW((LPCWSTR)device.c_str(), nullptr, DC_PAPERS, (LPWSTR)numbers.data(), nullptr);
  if (papers <= 0 || (size_t)papers >= numbers.size()) return builtin;
  constexpr size_t kNameChars = 64;
  std::vector<WCHAR> names((size_t)papers * kNameChars + 1, 0);
  const bool named =
      DeviceCapabilitiesW((LPCWSTR)device.c_str(), nullptr, DC_PAPERNAMES, names.data(), nullptr) == papers;
  std::vector<Paper> offered;
  for (int i = 0; i < papers; ++i) {
    Paper p = {(short)numbers[i], u"", u""};
    if (named) {
      const WCHAR *name = names.data() + (size_t)i * kNameChars;
      p.shortName.assign((const char16_t *)name, (const char16_t *)std::find(name, name + kNameChars, 0));
    }
    for (const Paper &f : builtin)
      if (f.number == p.number) p.form = f.form;
    if (p.form.empty() && p.shortName.empty()) continue;
    if (Fold(p.shortName) == Fold(p.form)) p.shortName.clear();
    offered.push_back(p);
  }
  // A driver that lists none of the machine's forms is offered every form.
  if (std::none_of(offered.begin(), offered.end(), [](const Paper &p) { return !p.form.empty(); })) return builtin;
  return offered;
}

const Paper *FindPaper(const std::vector<Paper> &papers, const std::u16string &name) {
  const std::u16string folded = Fold(name);
  for (const Paper &p : papers)
    if ((!p.form.empty() && Fold(p.form) == folded) || (!p.shortName.empty() && Fold(p.shortName) == folded))
      return &p;
  return nullptr;
}

std::string PaperName(const Paper &paper) {
  std::string name = Narrow(paper.form.empty() ? paper.shortName : paper.form);
  if (!paper.form.empty() && !paper.shortName.empty()) name += " or " + Narrow(paper.shortName);
  return name;
}

std::string PaperNamesText(const std::vector<Paper> &papers) {
  std::string list;
  for (const Paper &p : papers) list += (list.empty() ? "" : ", ") + PaperName(p);
  return list.empty() ? "none" : list;
}

}  // namespace zeptsim
