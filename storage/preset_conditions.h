// Filters and copies of installed list files: default presets and default quality settings the
// driver ships beside itself, with their items in language sections. A [condition] section ties
// a file to options of the model, a [disable] section turns it off for named drivers, and a file
// that switches the watermark on is refused where item 540 forbids it. An installed file becomes
// a user list file by ListFileCopyFromDefault; the names of install lists expand into paths here.
//
// Condition lines: terms joined by '|' and '&', read left to right without precedence; a term is
// an optional '!' and the name of a value symbol. A group ConditionOption<g>_0 .. _9 holds when
// one of its lines holds; all groups 0 .. 9 must hold. A name that is no value symbol is false
// with or without '!'; a malformed line (lone operator, '!' without a name or inside one) and a
// line with a term of more than 259 bytes are false and nothing past the text is read.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

static constexpr WCHAR PRESET_SECTION_CONDITION[] = W("condition");
static constexpr WCHAR PRESET_SECTION_DISABLE[] = W("disable");
// Bytes of a term name with its terminator.
constexpr DWORD CONDITION_NAME_BYTES = 260;
// Characters of a section copy.
constexpr DWORD SECTION_COPY_CHARS = 30720;

// The truth of one term: 1 true, 0 false, -1 the name is no value symbol.
typedef INT (*ConditionTermTest)(LPCSTR name, void *data);

// Parses one term of `text`: blanks and tabs, an optional '!', the name (up to a blank, tab, '|',
// '&' or the end) into `name` (CONDITION_NAME_BYTES), blanks and tabs, and one operator. Returns
// the characters consumed. A name too long for the buffer is left empty and sets *overlong.
DWORD ConditionParseTerm(LPCSTR text, LPSTR name, BOOL *negated, BOOL *nextIsAnd, BOOL *overlong);
// Evaluates one line from the running result; FALSE for a malformed line.
BOOL ConditionLineHolds(LPCSTR text, BOOL running, ConditionTermTest test, void *data);
// The [condition] section of the file with the given term test.
BOOL PresetConditionsHoldWith(LPCWSTR path, ConditionTermTest test, void *data);
// The [condition] section of the file against the model's "ZVX_ConditionOption" node: a term
// holds when the node's disable rule holds for the value. No node: the conditions hold.
BOOL PresetConditionsHold(LPCWSTR path, DriverContext *context);
// "disable" of the file has no non-zero key named after the printer's driver.
BOOL PresetIsEnabledForDriver(LPCWSTR path, DriverContext *context);
// With item 540 on, only a "zsr" (printer section) or "zsd" (language section) file whose key of
// item 60 reads 0 is allowed; with it off, every file.
BOOL PresetWatermarkAllowed(LPCWSTR path, DriverContext *context);
// The key reads as an integer other than 0 and other than 0x7fff.
BOOL IniKeyIsSet(LPCWSTR path, LPCWSTR section, LPCWSTR key);
// The printer's section of the file has "ZstVersion".
BOOL SetFileHasVersionKey(LPCWSTR path, DriverContext *context);

// Copies the installed file's [condition] and [disable] sections (a section longer than the
// copy buffer is refused, never cut), its language-section items of `flags` and its "Readonly"
// into the user file's printer section. The context's settings are left as they were. Nothing
// when the installed file is missing.
void ListFileCopyFromDefault(LPCWSTR userFile, LPCWSTR installedFile, DWORD flags, DriverContext *context);

// Install-list names. Mode 0 expands against the Windows and system directories, mode 1 against
// the driver and machine data directories. FALSE when the result is empty or does not fit.
BOOL PathExpandInstallName(LPWSTR buffer, DWORD size, DWORD mode, DriverContext *context);
// A listed file: a plain file name (no separator, drive or "..") with a 1-3 character
// extension, taken from the driver directory.
BOOL PathExpandListFile(LPWSTR buffer, DWORD size, DriverContext *context);
BOOL PathExpandName(LPWSTR buffer, DWORD size, DriverContext *context);
// A non-empty base name and an extension of 1-3 characters.
BOOL PathIsListFileName(LPCWSTR path);
// A path that is not drive-qualified is put after the driver directory, when there is one.
LPWSTR PathResolveInDriverDir(LPWSTR buffer, DWORD size, DriverContext *context);
// Machine data directory + "\" + the file name of `path` with the extension "zsd" (flag 0x4) or
// "zsq" (flag 0x10). FALSE, with an empty buffer, when it cannot be made.
BOOL PathMakeMachineDefaultListFile(LPWSTR out, LPCWSTR path, DWORD size, DWORD flags, DriverContext *context);
BOOL PathMakeMachineDefaultQualityFile(LPWSTR out, LPCWSTR path, DWORD size, DriverContext *context);
BOOL PathReplaceExtensionZsd(LPWSTR out, LPCWSTR path, DWORD size);
