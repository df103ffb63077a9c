// Windows only: loads the resource libraries of the Windows build as the driver does
// (LoadLibraryExW with LOAD_LIBRARY_AS_DATAFILE) and reads what the driver reads from them:
// strings (LoadStringW), dialog templates (FindResourceW), a picture and a cursor.
//
//   resource_libraries.exe FOLDER
//
// FOLDER holds zept148rus.dll, zept148rjp.dll and zept14CrXX.dll. Exit status 0 when every
// check holds, 1 after naming each that does not.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

namespace {

int gFailures = 0;

void Check(bool ok, const char *what, const std::wstring &detail = std::wstring()) {
  if (ok) return;
  gFailures++;
  fprintf(stderr, "resource_libraries: %s %ls (error %lu)\n", what, detail.c_str(), (unsigned long)GetLastError());
}

std::wstring Widen(const char *s) {
  std::wstring w;
  for (; *s; s++) w += (wchar_t)(unsigned char)*s;
  return w;
}

// A dialog template of the extended layout, as Windows' dialog manager reads it.
struct Control {
  DWORD style = 0, exStyle = 0, id = 0;
  std::wstring className, text;
};
struct Template {
  DWORD style = 0, exStyle = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  std::wstring caption, face;
  WORD points = 0;
  std::vector<Control> controls;
};

// Reads the template of `size` bytes at `p`; false when it is not an extended template or runs
// past its end.
bool ReadTemplate(const BYTE *p, DWORD size, Template &t) {
  size_t at = 0;
  bool ok = true;
  auto word = [&]() -> WORD {
    if (at + 2 > size) return ok = false, 0;
    WORD v;
    memcpy(&v, p + at, 2);
    at += 2;
    return v;
  };
  auto dword = [&]() -> DWORD { DWORD lo = word(); return lo | (DWORD)word() << 16; };
  auto text = [&]() -> std::wstring {  // a string, or an ordinal as "#N"
    WORD first = word();
    if (first == 0xFFFF) return L"#" + std::to_wstring(word());
    std::wstring s;
    for (WORD c = first; ok && c; c = word()) s += (wchar_t)c;
    return s;
  };
  if (word() != 1 || word() != 0xFFFF) return false;
  dword();  // help id
  t.exStyle = dword();
  t.style = dword();
  WORD count = word();
  t.x = (short)word(), t.y = (short)word(), t.cx = (short)word(), t.cy = (short)word();
  text();  // menu
  text();  // class
  t.caption = text();
  if (t.style & (DS_SETFONT | DS_SHELLFONT)) {
    t.points = word();
    word();  // weight
    word();  // italic, character set
    t.face = text();
  }
  for (WORD i = 0; ok && i < count; i++) {
    at = (at + 3) & ~(size_t)3;
    Control c;
    dword();  // help id
    c.exStyle = dword();
    c.style = dword();
    for (int k = 0; k < 4; k++) word();
    c.id = dword();
    c.className = text();
    c.text = text();
    at += word();  // creation data
    t.controls.push_back(c);
  }
  return ok && at <= size;
}

bool SameNoCase(const std::wstring &a, const wchar_t *b) { return lstrcmpiW(a.c_str(), b) == 0; }

}  // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: resource_libraries FOLDER\n");
    return 2;
  }
  const std::wstring folder = Widen(argv[1]);

  // Strings of both language libraries, ASCII and not.
  const struct {
    const wchar_t *library;
    UINT id;
    const wchar_t *text;
  } strings[] = {
      {L"zept148rus.dll", 1, L"Auto select"},
      {L"zept148rus.dll", 119, L"PresetList0"},
      {L"zept148rus.dll", 22001, L"Basic"},
      {L"zept148rjp.dll", 1, L"\x81ea\x52d5\x9078\x629e"},
      {L"zept148rjp.dll", 22001, L"\x57fa\x672c"},
  };
  for (const auto &s : strings) {
    HMODULE m = LoadLibraryExW((folder + L"\\" + s.library).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    Check(m != nullptr, "LoadLibraryExW", s.library);
    if (!m) continue;
    WCHAR text[64] = {};
    int n = LoadStringW(m, s.id, text, 64);
    Check(n == lstrlenW(s.text) && lstrcmpW(text, s.text) == 0, "LoadStringW", std::wstring(s.library) + L" " +
          std::to_wstring(s.id) + L": " + text);
    FreeLibrary(m);
  }

  // Dialog templates: the status window and the basic page, in both languages.
  const struct {
    const wchar_t *library;
    WORD id;
    DWORD style;
    short cx, cy;
    const wchar_t *caption;
    size_t controls;
    DWORD firstId, firstStyle;
    const wchar_t *firstClass, *secondText;
  } dialogs[] = {
      {L"zept148rus.dll", 4006, 0x90C008C0, 220, 52, L"", 1, 5005, 0x50000001, L"Static", nullptr},
      {L"zept148rus.dll", 1002, 0x40000440, 252, 250, L"Basic", 55, 2036, 0x50210213, L"ComboBox", L"&Manage..."},
      {L"zept148rjp.dll", 1002, 0x40000440, 252, 250, L"\x57fa\x672c", 55, 2036, 0x50210213, L"ComboBox", nullptr},
  };
  for (const auto &d : dialogs) {
    const std::wstring name = std::wstring(d.library) + L" dialog " + std::to_wstring(d.id);
    HMODULE m = LoadLibraryExW((folder + L"\\" + d.library).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC found = m ? FindResourceW(m, MAKEINTRESOURCEW(d.id), (LPCWSTR)RT_DIALOG) : nullptr;
    Check(found != nullptr, "FindResourceW", name);
    if (!found) continue;
    Template t;
    Check(ReadTemplate((const BYTE *)LockResource(LoadResource(m, found)), SizeofResource(m, found), t),
          "malformed template", name);
    Check(t.style == d.style && t.cx == d.cx && t.cy == d.cy && t.caption == d.caption, "header", name);
    Check(t.points == 9 && t.face == L"Segoe UI", "font", name);
    Check(t.controls.size() == d.controls, "control count", name);
    if (!t.controls.empty()) {
      const Control &c = t.controls[0];
      Check(c.id == d.firstId && c.style == d.firstStyle && SameNoCase(c.className, d.firstClass), "first control",
            name);
    }
    if (d.secondText && t.controls.size() > 1) Check(t.controls[1].text == d.secondText, "second control's text", name);
    FreeLibrary(m);
  }

  // The picture library's bitmap (information header first) and a language library's cursor,
  // which Windows finds through its group directory.
  HMODULE pictures = LoadLibraryExW((folder + L"\\zept14CrXX.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  HRSRC bitmap = pictures ? FindResourceW(pictures, MAKEINTRESOURCEW(6229), (LPCWSTR)RT_BITMAP) : nullptr;
  Check(bitmap && SizeofResource(pictures, bitmap) > 40 &&
            *(const DWORD *)LockResource(LoadResource(pictures, bitmap)) == 40,
        "bitmap 6229");
  HMODULE english = LoadLibraryExW((folder + L"\\zept148rus.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  Check(english && FindResourceW(english, MAKEINTRESOURCEW(8000), (LPCWSTR)RT_GROUP_CURSOR), "cursor group 8000");
  Check(english && LoadImageW(english, MAKEINTRESOURCEW(8000), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE), "cursor 8000");
  if (!gFailures) printf("resource libraries: every check held\n");
  return gFailures ? 1 : 0;
}
