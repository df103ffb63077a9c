// Names of the files of a driver: a plain name of a file in the driver folder, or a fully
// qualified path whose every part is such a name. Header-only, so that the zeptsim tool checks a
// name with the same rule before it writes anything to the machine.
#pragma once
#include <cstddef>
#include <string_view>

namespace plat::spool {

// Why a name is not a plain file name.
enum class FileNameFault {
  kNone,       // a plain file name
  kEmpty,
  kTooLong,    // more than kMaxFileNameChars characters
  kFolder,     // holds '\', '/' or ':' (a folder, a drive or a stream)
  kDotDot,     // holds ".."
  kControl,    // holds a character below U+0020
  kCharacter,  // holds one of < > " | ? *
  kTrailing,   // ends with a dot or a space, which Windows drops when it opens the file
  kDevice,     // a reserved device name, with or without an extension ("NUL", "com1.txt")
  kCount,
};

constexpr size_t kMaxFileNameChars = 255;

namespace file_names_detail {

constexpr char16_t Upper(char16_t c) { return c >= u'a' && c <= u'z' ? (char16_t)(c - u'a' + u'A') : c; }

constexpr bool EqualsNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); i++)
    if (Upper(a[i]) != Upper(b[i])) return false;
  return true;
}

// Device names reserved in every folder; COM and LPT take one digit or superscript digit.
constexpr std::u16string_view kDevices[] = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
constexpr std::u16string_view kNumberedDevices[] = {u"COM", u"LPT"};
constexpr std::u16string_view kDeviceDigits = u"0123456789\u00b9\u00b2\u00b3";

// The part before the first dot, without trailing spaces, names the device.
constexpr bool IsDeviceName(std::u16string_view name) {
  std::u16string_view base = name.substr(0, name.find(u'.'));
  while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
  for (std::u16string_view d : kDevices)
    if (EqualsNoCase(base, d)) return true;
  if (base.size() != 4 || kDeviceDigits.find(base[3]) == std::u16string_view::npos) return false;
  for (std::u16string_view d : kNumberedDevices)
    if (EqualsNoCase(base.substr(0, 3), d)) return true;
  return false;
}

}  // namespace file_names_detail

// kNone when `name` names a file directly inside a folder and nothing else; else the first
// fault found.
constexpr FileNameFault PlainFileNameFault(std::u16string_view name) {
  if (name.empty()) return FileNameFault::kEmpty;
  if (name.size() > kMaxFileNameChars) return FileNameFault::kTooLong;
  for (char16_t c : name) {
    if (c < 0x20) return FileNameFault::kControl;
    if (c == u'\\' || c == u'/' || c == u':') return FileNameFault::kFolder;
    if (std::u16string_view(u"<>\"|?*").find(c) != std::u16string_view::npos) return FileNameFault::kCharacter;
  }
  if (name.find(u"..") != std::u16string_view::npos) return FileNameFault::kDotDot;
  if (name.back() == u'.' || name.back() == u' ') return FileNameFault::kTrailing;
  if (file_names_detail::IsDeviceName(name)) return FileNameFault::kDevice;
  return FileNameFault::kNone;
}

// kNone for a plain file name or a path "X:\a\b" (a drive letter, a root and one or more plain
// names); else the first fault found. Relative paths, drive-relative ones ("C:a"), rooted ones
// without a drive, network paths and paths with "." or ".." parts are refused.
constexpr FileNameFault DriverFileNameFault(std::u16string_view name) {
  const bool drive = name.size() >= 3 && file_names_detail::Upper(name[0]) >= u'A' &&
                     file_names_detail::Upper(name[0]) <= u'Z' && name[1] == u':' && name[2] == u'\\';
  if (!drive) return PlainFileNameFault(name);
  for (std::u16string_view rest = name.substr(3);;) {
    const size_t sep = rest.find(u'\\');
    if (FileNameFault f = PlainFileNameFault(rest.substr(0, sep)); f != FileNameFault::kNone) return f;
    if (sep == std::u16string_view::npos) return FileNameFault::kNone;
    rest.remove_prefix(sep + 1);
  }
}

}  // namespace plat::spool
