// The print servers a terminal server's printers are shared from, as the data managers' stand-ins
// reach them: each server a folder "servers/SERVER" of the machine's root holding its drive
// ("drive_c/...", every name in lower case) and its printers ("printers/HEX/data/HEX" printer
// data values, "printers/HEX/devmode"; HEX the UTF-8 bytes of the name in hex). Machine settings
// hold the server's version ("server.host.SERVER") and each local printer's binding
// ("server.printer.HEX": the server, the printer's name there, the server type and the
// misbehaviour asked for). Written by 'zeptsim server', read by ZMBIDISS.dll and TALVENSV.dll.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "companions/setting_entries.h"

namespace printserver {

// The entries a binding may hold.
using settingentries::KeyRow;
inline constexpr KeyRow kBindingKeys[] = {
    {"server", "the print server (see 'server add')"},
    {"name", "the printer's name on the server (default: the local name)"},
    {"type", "the server type the manager reports (17, 18, 19, ...; default 17)"},
    {"noterm", "1: the server-side name fills its 260 characters without a zero"},
    {"filesize", "the size reported for every server file (e.g. 4294967295)"},
    {"datasize", "the size reported for every printer data value"},
    {"devmodesize", "the size reported for the devmode"},
    {"fail", "steps that fail, comma-separated: clear, connect, ostype, filesize, filedata, datasize, data, "
             "devmodesize, devmode, setdevmode, disconnect"},
};

inline bool IsBindingKey(const std::string &key) {
  for (const KeyRow &r : kBindingKeys)
    if (key == r.key) return true;
  return false;
}

using settingentries::Hex;

// A server's name: 1 to 32 letters, digits, '-' or '_'.
inline bool IsServerName(const std::string &s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

inline std::string HostKey(const std::string &server) { return "server.host." + server; }
inline std::string BindingKey(const std::string &localUtf8) { return "server.printer." + Hex(localUtf8); }

inline std::string ServerFolder(const std::string &root, const std::string &server) {
  return root + "/servers/" + server;
}
inline std::string PrinterFolder(const std::string &root, const std::string &server, const std::string &printerUtf8) {
  return ServerFolder(root, server) + "/printers/" + Hex(printerUtf8);
}
inline std::string CallLog(const std::string &root) { return root + "/servers/calls.log"; }

using settingentries::Format;
using settingentries::Parse;

// A decimal number of at most 32 bits; false when malformed.
inline bool ParseNumber(const std::string &s, uint32_t &value) {
  if (s.empty() || s.size() > 10) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (uint64_t)(c - '0');
  }
  if (v > 0xFFFFFFFFull) return false;
  value = (uint32_t)v;
  return true;
}

// The host path below the server's folder of a server path ("%SystemDrive%\_zept\a.ini",
// "%SystemRoot%\a.ini", "C:\..."; '\' or '/' between names). False for anything else and for a
// path with an empty, "." or ".." component or a component holding ':': a server file never
// lies outside its drive.
inline bool DrivePath(const std::string &serverPath, std::string &relative) {
  std::string path = serverPath;
  auto replacePrefix = [&path](const std::string &var, const std::string &with) {
    if (path.size() < var.size()) return;
    for (size_t i = 0; i < var.size(); i++) {
      char a = path[i], b = var[i];
      if (a >= 'A' && a <= 'Z') a = (char)(a - 'A' + 'a');
      if (b >= 'A' && b <= 'Z') b = (char)(b - 'A' + 'a');
      if (a != b) return;
    }
    path = with + path.substr(var.size());
  };
  replacePrefix("%SystemDrive%", "C:");
  replacePrefix("%SystemRoot%", "C:\\Windows");
  if (path.size() < 3 || path[1] != ':' || (path[2] != '\\' && path[2] != '/')) return false;
  char drive = path[0];
  if (drive >= 'A' && drive <= 'Z') drive = (char)(drive - 'A' + 'a');
  if (drive < 'a' || drive > 'z') return false;
  relative = std::string("drive_") + drive;
  size_t at = 3;
  while (true) {
    size_t end = path.find_first_of("\\/", at);
    if (end == std::string::npos) end = path.size();
    std::string name = path.substr(at, end - at);
    if (name.empty() || name == "." || name == ".." || name.find(':') != std::string::npos) return false;
    for (char &c : name) {
      if ((unsigned char)c < 32) return false;
      if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    }
    relative += "/" + name;
    if (end == path.size()) return true;
    at = end + 1;
  }
}

}  // namespace printserver
