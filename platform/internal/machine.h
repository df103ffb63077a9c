// The machine in use by this process: its root folder, its settings, its clock and the
// mapping of Windows paths onto the host folder.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/internal/host.h"
#include "windef.h"

namespace plat {

// Host folder of the machine in use ("" when none): chosen by ZeptMachineUse or, at first use,
// by the environment variable ZEPT_MACHINE. The text stays valid for the life of the process
// (each root chosen is kept), while another thread may choose another machine meanwhile.
const std::string &MachineRoot();

// A machine setting as text (or `def`); numbers through MachineSettingInt.
std::string MachineSetting(const char *key, const char *def);
long MachineSettingInt(const char *key, long def);
// Advanced each time the settings this process sees may have changed (a machine chosen or its
// settings read again, a setting set); a value derived from the settings under one generation
// holds while it stays.
uint64_t MachineSettingsGeneration();

// Windows folders of the machine.
std::u16string WindowsDir();  // C:\Windows
std::u16string SystemDir();   // C:\Windows\System32

// Clock (honours the test clock): 100 ns units since 1601-01-01 UTC, and milliseconds since
// the process started for the tick counter.
int64_t ClockNowFileTime();
uint64_t ClockTickMs();

// Windows path handling.
struct ResolvedPath {
  std::u16string full;  // normalised Windows path (drive letter upper case, no trailing '\')
  std::string host;     // host path of the object (existing components in their stored case)
  std::string parent;   // host path of the folder that holds it
  std::u16string name;  // last component as given ("" for a drive root)
  bool exists = false;
  bool isDir = false;
  bool nullDevice = false;  // the path names the null device (kOpenDevices): no host object
  // The host's facts of the object as its lookup found them (st.exists), so that a caller
  // needs not ask again; not filled for a last component left unresolved (kLastUnresolved).
  host::Stat st;
};

enum ResolveFlags : unsigned {
  kAllowWildcards = 1,  // '*' and '?' in the last component (find patterns)
  kOpenDevices = 2,     // a device name as the last component is a device to open (see below)
  // The folders of the path may be taken from, and are added to, what the process remembers of
  // the machine (see file_facts.h). A remembered folder that the host has since lost (changed
  // behind the machine's back) is not noticed here: callers that use this check what they open.
  kRememberFolders = 4,
  // The last component is not looked up: `host` is its folder's host path and the name as given,
  // `exists` false. For callers that open the host object directly and resolve fully on failure.
  kLastUnresolved = 8,
};

// Device names Windows reserves in every folder: CON, PRN, AUX, NUL, COM1-COM9 and LPT1-LPT9,
// in any case, alone or followed by an extension, blanks or a colon ("nul.txt", "Con .log").
enum class DeviceName { kNone, kNul, kOther };
DeviceName DeviceNameOf(std::u16string_view component);

// Normalises `path` like GetFullPathNameW (relative paths against the current folder, '/' as
// '\', "." and ".." resolved, trailing dots and blanks of components dropped). Returns 0 or an
// error: ERROR_INVALID_NAME, ERROR_BAD_NETPATH (UNC paths), ERROR_INVALID_DRIVE.
uint32_t PathNormalize(std::u16string_view path, std::u16string &full, bool keepTrailingSlash = false);

// Resolves a Windows path onto the machine: every folder of the path must exist (else
// ERROR_PATH_NOT_FOUND) and is matched without case, by its long name or its 8.3 alias
// (short_names.h: looked up only when no long name matches); symbolic links are never followed
// (ERROR_ACCESS_DENIED). The last component may be missing (exists false).
// A device name is never a file or folder of the drive, whatever the host holds: as a folder of
// the path it is ERROR_PATH_NOT_FOUND; as the last component ERROR_INVALID_NAME, except with
// kOpenDevices, where NUL resolves to the null device in any folder (nullDevice, exists) and
// every other device fails with ERROR_FILE_NOT_FOUND (the machine has no console, serial or
// parallel ports, and Windows answers so for a port that is not there).
uint32_t PathResolve(std::u16string_view path, ResolvedPath &out, unsigned flags = 0);

// Current folder of the process (a Windows path).
std::u16string CurrentDir();
void SetCurrentDir(const std::u16string &dir);

// Resets cached facts after the machine changed (tests).
void MachineFactsReset();

// The machine's change counter, kept in shared memory under its root: every process advances it
// after each change of a name, an attribute or security it makes through the machine (the host
// layer's change hook), so a fact remembered with an earlier stamp may be stale. `machine` tells
// the machines this process used apart; 0 when there is no counter, and nothing may be
// remembered then.
struct FactsStamp {
  uint64_t machine = 0;
  uint64_t changes = 0;
  bool valid() const { return machine != 0; }
  bool operator==(const FactsStamp &o) const { return machine == o.machine && changes == o.changes; }
  bool operator<(const FactsStamp &o) const {
    return machine != o.machine ? machine < o.machine : changes < o.changes;
  }
};
FactsStamp MachineFactsStamp();

}  // namespace plat
