// Control interface of the simulated machine: not part of Windows. Tests and the zeptsim tool
// use it to make a machine, choose it for the process, change its settings and its clock, and
// make host calls fail.
#pragma once
#include "windef.h"

#define ZEPTSIMAPI extern "C" __attribute__((visibility("default")))

// Environment variable that names the machine root of a process (inherited by children).
#define ZEPT_MACHINE_ENV "ZEPT_MACHINE"

// Creates a fresh machine under the host folder `root` (created when missing; it must be empty
// or hold a machine already) and installs the system modules the platform provides
// (C:\Windows\System32\userenv.dll) into it. Returns FALSE with the last error set on failure.
ZEPTSIMAPI BOOL ZeptMachineCreate(const char *root);
// Chooses the machine of this process (and of the processes it starts). The folder must hold a
// machine. Resets the process's cached machine facts.
ZEPTSIMAPI BOOL ZeptMachineUse(const char *root);
// The host folder of the machine in use, or "" when none is chosen (valid until the calling
// thread's next call).
ZEPTSIMAPI const char *ZeptMachineRoot(void);

// Machine settings (kept in the machine root, shared by every process of the machine):
//   "acp"            ANSI code page (1252)
//   "os.major", "os.minor", "os.build", "os.platform", "os.product", "os.suite",
//   "os.spmajor", "os.spminor", "os.csd"      version facts (Windows 10 workstation)
//   "terminal_server"  1 when the machine is a terminal server (0)
//   "spool.unknown"  1: GetJobW level 1 names every job's owner "UNKNOWN" (0)
//   "jobinfo.state"  how the job-information library misbehaves: refuse642, answer13, empty,
//                    huge, failtransform, userflag, failstate, failvalue, failquery, failread,
//                    v516 ("" behaves)
//   "jobinfo.log"    1: the job-information library records its calls in "jobinfo.calls"
//   "theme.active"   1: visual styles are on (uxtheme.dll answers IsThemeActive TRUE and draws
//                    the "Tab" pane flat) (0)
// Get copies the value (or `def`) into buf (size bytes) and returns its length.
ZEPTSIMAPI BOOL ZeptMachineSetSetting(const char *key, const char *value);
ZEPTSIMAPI DWORD ZeptMachineGetSetting(const char *key, const char *def, char *buf, DWORD size);

// Test clock of this process: from now on the system time starts at *now and runs on with
// real time (frozen when `frozen`); ZeptClockAdvance moves it; ZeptClockReset goes back to the
// real clock. GetTickCount follows the same clock: it stands still while the clock is frozen
// and moves with ZeptClockAdvance.
ZEPTSIMAPI void ZeptClockSet(const FILETIME *now, BOOL frozen);
ZEPTSIMAPI void ZeptClockAdvance(DWORD milliseconds);
ZEPTSIMAPI void ZeptClockReset(void);

// Fill pattern of this process's memory: while on, every byte a GlobalAlloc, LocalAlloc or
// GlobalReAlloc block gains without GMEM_ZEROINIT is 0xCD, so that code relying on zeroes it
// did not ask for fails. Off at process start (the test programs turn it on).
ZEPTSIMAPI void ZeptMemoryFill(BOOL on);

// Makes the nth next host call `name` ("open", "read", "write", "fsync", "rename", "unlink",
// "mkdir", "rmdir", "lstat", "fstat", "mmap", "ftruncate", "pread"; "alloc": a heap block of
// GlobalAlloc or LocalAlloc made or resized, which then fails as out of memory) fail with host error `err`.
ZEPTSIMAPI BOOL ZeptFaultInject(const char *name, int nth, int err);
ZEPTSIMAPI void ZeptFaultReset(void);

// Maps a Windows path of the machine to its host path (UTF-8) for tools and tests; 0 on failure.
ZEPTSIMAPI DWORD ZeptHostPathOf(LPCWSTR winPath, char *buf, DWORD size);
