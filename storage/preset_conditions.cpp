/*
 * Decides whether a preset applies and maintains the list files behind it. For conditions,
 * PresetConditionsHold looks up the model node and hands it with the context as callback data to
 * PresetConditionsHoldWith, which reads the "ConditionOption" lines and has ConditionLineHolds
 * check and evaluate each one term by term. Other functions read single ini keys that switch a
 * preset or its watermark off. ListFileCopyFromDefault fills a user's list file from the installed
 * one, borrowing the context's settings in between. The path functions turn short names into full
 * paths, with PathExpandInstallName choosing the base directory by mode and system.
 */
#include "storage/preset_conditions.h"

#include <cstring>
#include <iterator>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/devmode_history.h"
#include "core/items/item_values.h"
#include "core/items/storage_services.h"
#include "core/model/model_nodes.h"
#include "core/system/data_dirs.h"
#include "core/system/files.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "core/system/os_tests.h"
#include "core/system/paths.h"
#include "rules/rule_eval.h"
#include "storage/presets.h"
#include "storage/settings_file.h"

namespace {

constexpr WORD kItemTintBlockUi = 540;
constexpr WORD kItemSelectWatermark = 60;
// Characters of a condition value read from the file.
constexpr DWORD kValueChars = 260;
// Bytes of its 8-bit form (a double-byte code page may double it).
constexpr DWORD kValueBytes = 2 * kValueChars + 2;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool EndsName(char c) { return c == 0 || IsBlank(c) || c == '|' || c == '&'; }

// The syntax of a whole line: terms with non-empty names free of '!', each operator followed by
// a term. A line of blanks only is well formed (it has no terms).
bool LineIsWellFormed(LPCSTR text) {
  LPCSTR p = text;
  while (IsBlank(*p)) p++;
  if (*p == 0) return true;
  for (;;) {
    while (IsBlank(*p)) p++;
    if (*p == '!') p++;
    LPCSTR start = p;
    while (!EndsName(*p)) {
      // A '!' may stand once and in front only: "!A" passes, "!!A" and "A!B" do not.
      if (*p == '!') return false;
      p++;
    }
    // The name must leave room for the terminator in a buffer of CONDITION_NAME_BYTES. The test
    // for an empty name also catches "A | | B".
    if (p == start || (DWORD)(p - start) >= CONDITION_NAME_BYTES) return false;
    while (IsBlank(*p)) p++;
    if (*p == 0) return true;
    if (*p != '|' && *p != '&') return false;  // two terms without an operator
    p++;  // a term must follow
    while (IsBlank(*p)) p++;
    if (*p == 0) return false;
  }
}

struct ModelTest {
  const UiNode *node;
  DriverContext *context;
};

INT ModelTermTest(LPCSTR name, void *data) {
  const ModelTest *model = (const ModelTest *)data;
  const ValueSymbol *value = ValueSymbolFindByName(name);
  if (!value) return -1;
  // A term is true when the model's rules disable the value it names. The -1 above marks an
  // unknown name, which ConditionLineHolds counts as false even behind a '!'.
  return RuleIsDisabled(model->node, value->valueId, model->context) ? 1 : 0;
}

// The section of `from` copied whole into `section` of `to` (deleted first); a section that
// fills the buffer is not copied.
void CopySection(LPCWSTR section, LPCWSTR from, LPCWSTR fromSection, LPCWSTR to, LPWSTR buffer) {
  WCHAR name[INI_SECTION_CHARS] = {};
  lstrcpynW(name, section, INI_SECTION_CHARS);
  // A null key deletes the whole section, so no old keys survive beside the new ones. The section
  // stays deleted when the source turns out empty or too long.
  IniSetString(name, nullptr, nullptr, to);
  WCHAR source[INI_SECTION_CHARS] = {};
  lstrcpynW(source, fromSection, INI_SECTION_CHARS);
  IniSanitizeName(source);
  IniSanitizeName(name);
  memset(buffer, 0, SECTION_COPY_CHARS * sizeof(WCHAR));
  DWORD n = GetPrivateProfileSectionW(source, buffer, SECTION_COPY_CHARS, from);
  // GetPrivateProfileSectionW returns the buffer size minus 2 when it had to cut the text off.
  if (n == 0 || n >= SECTION_COPY_CHARS - 2) return;
  WritePrivateProfileSectionW(name, buffer, to);
  WritePrivateProfileStringW(nullptr, nullptr, nullptr, to);
}

bool StartsWithNoCase(LPCWSTR text, LPCWSTR prefix) {
  for (; *prefix; text++, prefix++) {
    WCHAR a = *text, b = *prefix;
    // Only the letters A to Z are folded, so the result does not depend on the locale. A text
    // shorter than the prefix fails at its terminator and is not read beyond it.
    if (a >= 'A' && a <= 'Z') a = (WCHAR)(a + 32);
    if (b >= 'A' && b <= 'Z') b = (WCHAR)(b + 32);
    if (a != b) return false;
  }
  return true;
}

// dir + separator + rest into buffer; FALSE (empty buffer) when dir is empty or it does not fit.
BOOL Join(LPWSTR buffer, DWORD size, LPCWSTR dir, LPCWSTR separator, LPCWSTR rest) {
  const size_t total = (size_t)lstrlenW(dir) + lstrlenW(separator) + lstrlenW(rest);
  // The total leaves out the terminator, hence the + 1: a result of 259 characters needs a size of
  // 260.
  if (!dir[0] || total + 1 > size) {
    if (size) buffer[0] = 0;
    return FALSE;
  }
  WCHAR out[2 * MAX_PATH + 8] = {};
  if (total + 1 > std::size(out)) {
    buffer[0] = 0;
    return FALSE;
  }
  lstrcpyW(out, dir);
  lstrcatW(out, separator);
  lstrcatW(out, rest);
  lstrcpyW(buffer, out);
  return TRUE;
}

}  // namespace

DWORD ConditionParseTerm(LPCSTR text, LPSTR name, BOOL *negated, BOOL *nextIsAnd, BOOL *overlong) {
  if (negated) *negated = FALSE;
  if (nextIsAnd) *nextIsAnd = FALSE;
  if (overlong) *overlong = FALSE;
  if (name) name[0] = 0;
  if (!text) return 0;
  LPCSTR p = text;
  while (IsBlank(*p)) p++;
  if (*p == '!') {
    if (negated) *negated = TRUE;
    p++;
  }
  LPCSTR start = p;
  while (!EndsName(*p)) p++;
  const DWORD length = (DWORD)(p - start);
  if (length >= CONDITION_NAME_BYTES) {
    if (overlong) *overlong = TRUE;
  } else if (name) {
    memcpy(name, start, length);
    name[length] = 0;
  }
  while (IsBlank(*p)) p++;
  if (*p == '|' || *p == '&') {
    if (nextIsAnd) *nextIsAnd = *p == '&';
    p++;
  }
  // The count includes the operator, so the caller can add it and parse on. For "!A & B" it is 4,
  // with the name "A" and both `negated` and `nextIsAnd` set; the next call starts at " B".
  return (DWORD)(p - text);
}

BOOL ConditionLineHolds(LPCSTR text, BOOL running, ConditionTermTest test, void *data) {
  if (!text || !test || !LineIsWellFormed(text)) return FALSE;
  // '|' binds tighter than '&': "A & B | C" means A and (B or C). Starting with true makes the
  // first term be tested whatever `running` was. Once a group is true, its remaining terms are
  // skipped untested, and a group that is false when '&' follows ends the line. In "A | B & C"
  // with A true, B is skipped and C alone decides.
  bool pendingAnd = true;
  LPCSTR p = text;
  for (;;) {
    CHAR name[CONDITION_NAME_BYTES];
    BOOL negated = FALSE, nextIsAnd = FALSE, overlong = FALSE;
    p += ConditionParseTerm(p, name, &negated, &nextIsAnd, &overlong);
    if (overlong) return FALSE;
    // The syntax was checked first, so an empty name means the end of the line. A line of blanks
    // thus returns the incoming `running`.
    if (!name[0]) return running;
    if (running && !pendingAnd) {
      // true or anything is true
      pendingAnd = nextIsAnd;
      continue;
    }
    pendingAnd = nextIsAnd;
    const INT truth = test(name, data);
    running = truth < 0 ? FALSE : (negated ? !truth : truth != 0);
    if (!running && pendingAnd) return FALSE;
  }
}

BOOL PresetConditionsHoldWith(LPCWSTR path, ConditionTermTest test, void *data) {
  if (!path || !test) return TRUE;
  BOOL result = TRUE;
  for (int g = 0; g <= 9 && result; g++) {
    for (int l = 0; l <= 9; l++) {
      WCHAR key[32] = W("ConditionOption");
      WCHAR digits[4] = {(WCHAR)(W('0') + g), W('_'), (WCHAR)(W('0') + l), 0};
      lstrcatW(key, digits);
      WCHAR value[kValueChars] = {};
      IniGetString(PRESET_SECTION_CONDITION, key, W(""), value, kValueChars, path);
      if (!value[0]) break;
      CHAR text[kValueBytes] = {};
      // A value that cannot be converted counts as a line that failed, and the next alternative of
      // the group is still tried.
      if (!WideCharToMultiByte(CP_ACP, 0, value, -1, text, (int)sizeof text - 1, nullptr, nullptr)) {
        result = FALSE;
        continue;
      }
      result = ConditionLineHolds(text, result, test, data);
      if (result) break;
    }
  }
  return result;
}

BOOL PresetConditionsHold(LPCWSTR path, DriverContext *context) {
  const ItemSymbol *symbol = ItemSymbolFindByName("ZVX_ConditionOption");
  // A model without this symbol or its node puts no conditions on presets, so the answer is TRUE.
  if (!symbol || !context) return TRUE;
  const UiNode *node = ModelLookupNodeBySymbol((SHORT)symbol->symbol, context);
  if (!node) return TRUE;
  ModelTest model = {node, context};
  return PresetConditionsHoldWith(path, ModelTermTest, &model);
}

BOOL PresetIsEnabledForDriver(LPCWSTR path, DriverContext *context) {
  if (!path || !context) return TRUE;
  LPCWSTR driver = PrnGetDriverName(context);
  if (!driver || !driver[0]) return TRUE;
  return IniGetInt(PRESET_SECTION_DISABLE, driver, 0, path) == 0;
}

BOOL PresetWatermarkAllowed(LPCWSTR path, DriverContext *context) {
  if (!context) return FALSE;
  // With the tint block item at 0 the file is not consulted. Otherwise the extension picks the
  // section, the printer's for "zsr" and the language's for "zsd", and other files are refused.
  // The watermark is then allowed unless its key holds a nonzero number.
  if (ItemGetValueById(context, kItemTintBlockUi, nullptr) == 0) return TRUE;
  if (!path) return FALSE;
  LPCWSTR key = ItemGetName(context, kItemSelectWatermark);
  if (!key || !key[0]) return FALSE;
  DWORD length = 0;
  LPCWSTR extension = PathGetExtension(path, &length);
  LPCWSTR section = nullptr;
  if (length == 3 && lstrcmpW(extension, W("zsr")) == 0) section = IniGetPrinterSection(context);
  else if (length == 3 && lstrcmpW(extension, W("zsd")) == 0) section = IniGetLanguageSection(context);
  if (!section) return FALSE;
  WCHAR name[INI_SECTION_CHARS] = {};
  lstrcpynW(name, section, INI_SECTION_CHARS);
  return IniGetInt(name, key, 0, path) == 0;
}

BOOL IniKeyIsSet(LPCWSTR path, LPCWSTR section, LPCWSTR key) {
  if (!path || !section || !key) return FALSE;
  // The default 32767 stands for a missing key, so a stored 32767 counts as not set too.
  const UINT value = IniGetInt(section, key, 0x7fff, path);
  return value != 0 && value != 0x7fff;
}

BOOL SetFileHasVersionKey(LPCWSTR path, DriverContext *context) {
  if (!path || !context) return FALSE;
  WCHAR name[INI_SECTION_CHARS] = {};
  lstrcpynW(name, IniGetPrinterSection(context), INI_SECTION_CHARS);
  return IniGetInt(name, SETFILE_KEY_VERSION, 0xffff, path) != 0xffff;
}

void ListFileCopyFromDefault(LPCWSTR userFile, LPCWSTR installedFile, DWORD flags, DriverContext *context) {
  if (!userFile || !installedFile || !context || !FileExists(installedFile)) return;
  LPWSTR buffer = (LPWSTR)MemAllocZeroed(SECTION_COPY_CHARS * sizeof(WCHAR));
  if (!buffer) return;
  CopySection(PRESET_SECTION_CONDITION, installedFile, PRESET_SECTION_CONDITION, userFile, buffer);
  CopySection(PRESET_SECTION_DISABLE, installedFile, PRESET_SECTION_DISABLE, userFile, buffer);
  MemFree(buffer);

  // Loading the installed file overwrites the context's settings, so they are pushed first and
  // popped at the end. When the push fails, load and save are skipped, but the sections above and
  // the read-only key are still copied.
  const bool pushed = DevmodeHistoryPush(context) != HISTORY_FAILED;
  if (pushed) {
    SetFileLoad(context->printer, context, installedFile, flags | SETFILE_LANGUAGE);
    SetFileSave(context->printer, context, userFile, flags);
  }
  WCHAR language[INI_SECTION_CHARS] = {}, printerSection[INI_SECTION_CHARS] = {};
  lstrcpynW(language, IniGetLanguageSection(context), INI_SECTION_CHARS);
  lstrcpynW(printerSection, IniGetPrinterSection(context), INI_SECTION_CHARS);
  WCHAR readOnly[32] = {};
  IniGetString(language, PRESET_KEY_READONLY, W(""), readOnly, 32, installedFile);
  // The key moves from the language section of the installed file to the printer section of the
  // user's. An empty value writes nothing.
  if (readOnly[0]) IniSetString(printerSection, PRESET_KEY_READONLY, readOnly, userFile);
  if (pushed) DevmodeHistoryPop(context, TRUE);
}

BOOL PathExpandInstallName(LPWSTR buffer, DWORD size, DWORD mode, DriverContext *context) {
  if (!buffer || !size || !buffer[0]) return FALSE;
  if (buffer[1] == W(':')) return TRUE;
  WCHAR name[MAX_PATH + 1] = {};
  const DWORD length = (DWORD)lstrlenW(buffer);
  if (length > MAX_PATH) {
    buffer[0] = 0;
    return FALSE;
  }
  lstrcpyW(name, buffer);
  // Mode 1 on Windows 2000 or later takes the driver directory, or the machine data directory for
  // "%sysdir%". Otherwise the Windows or system directory is the base, so in mode 0 "a.dll"
  // becomes "a.dll" in the system directory.
  const bool driverMode = mode == 1 && OsIsWin2000OrLater();
  WCHAR system[MAX_PATH + 1] = {}, other[MAX_PATH + 1] = {};
  if (!GetSystemDirectoryW(system, MAX_PATH + 1)) system[0] = 0;
  WCHAR driverDir[MAX_PATH + 1] = {};
  if (driverMode && context) {
    LPCWSTR dir = PathGetDriverDir(context);
    if (dir) lstrcpynW(driverDir, dir, MAX_PATH + 1);
  }
  const bool prefixed = StartsWithNoCase(name, W("%windir%")) || StartsWithNoCase(name, W("%sysdir%")) ||
                        StartsWithNoCase(name, W("..\\")) || StartsWithNoCase(name, W(".\\"));
  if (prefixed && length >= MAX_PATH) {
    buffer[0] = 0;
    return FALSE;
  }
  BOOL ok = FALSE;
  if (StartsWithNoCase(name, W("%windir%"))) {
    // The driver directory is joined without a separator and so has to bring its own trailing
    // backslash. The 8 skips "%windir%". Without a context the directory is empty, and Join then
    // fails and empties the buffer.
    if (driverMode) ok = Join(buffer, size, driverDir, W(""), name + 8);
    else {
      if (!GetWindowsDirectoryW(other, MAX_PATH + 1)) other[0] = 0;
      ok = Join(buffer, size, other, W("\\"), name + 8);
    }
  } else if (StartsWithNoCase(name, W("%sysdir%"))) {
    if (driverMode) {
      if (!PathGetMachineDataDir(other, MAX_PATH + 1, context)) other[0] = 0;
      ok = Join(buffer, size, other, W("\\"), name + 8);
    } else {
      ok = Join(buffer, size, system, W("\\"), name + 8);
    }
  } else if (StartsWithNoCase(name, W("..\\"))) {
    WCHAR resolved[MAX_PATH + 1] = {};
    PathResolveParentRelative(resolved, MAX_PATH + 1, name);
    ok = Join(buffer, size, resolved, W(""), W(""));
  } else if (StartsWithNoCase(name, W(".\\"))) {
    ok = driverMode ? Join(buffer, size, driverDir, W(""), name + 2) : Join(buffer, size, system, W("\\"), name + 2);
  } else {
    ok = driverMode ? Join(buffer, size, driverDir, W(""), name) : Join(buffer, size, system, W("\\"), name);
  }
  return ok && buffer[0];
}

BOOL PathIsListFileName(LPCWSTR path) { return path && PathHasShortExtension(path); }

BOOL PathExpandListFile(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!buffer || !size) return FALSE;
  // Installed files come from the driver directory only: a plain file name.
  for (LPCWSTR p = buffer; *p; p++)
    if (*p == W('\\') || *p == W('/') || *p == W(':')) return FALSE;
  if (!buffer[0] || lstrcmpW(buffer, W("..")) == 0 || lstrcmpW(buffer, W(".")) == 0) return FALSE;
  // The name is tested before the expansion and the extension after it, so on a wrong extension
  // the result is FALSE while the buffer already holds the full path.
  return PathExpandInstallName(buffer, size, 1, context) && PathIsListFileName(buffer);
}

BOOL PathExpandName(LPWSTR buffer, DWORD size, DriverContext *context) {
  return PathExpandInstallName(buffer, size, 0, context);
}

LPWSTR PathResolveInDriverDir(LPWSTR buffer, DWORD size, DriverContext *context) {
  if (!buffer || !size || PathIsDriveQualified(buffer) || !context) return buffer;
  LPCWSTR dir = PathGetDriverDir(context);
  if (!dir || !dir[0]) return buffer;
  WCHAR rest[MAX_PATH + 1] = {};
  if ((DWORD)lstrlenW(buffer) > MAX_PATH) return buffer;
  lstrcpyW(rest, buffer);
  WCHAR joined[2 * MAX_PATH + 2] = {};
  // When the joined path does not fit, the buffer is returned as it came. The same pointer is
  // returned in each case, so it does not tell whether the name was expanded.
  if ((size_t)lstrlenW(dir) + lstrlenW(rest) + 1 > size) return buffer;
  lstrcpyW(joined, dir);
  lstrcatW(joined, rest);
  lstrcpyW(buffer, joined);
  return buffer;
}

BOOL PathMakeMachineDefaultListFile(LPWSTR out, LPCWSTR path, DWORD size, DWORD flags, DriverContext *context) {
  if (!out || !size) return FALSE;
  // This comes before `path` is read, so `out` must not be the same buffer as `path`: the name
  // would be empty and the call would fail.
  out[0] = 0;
  if (!path || !context || !(flags & (SETFILE_PRESET | SETFILE_QUALITY))) return FALSE;
  WCHAR dir[MAX_PATH + 1] = {};
  if (!PathGetMachineDataDir(dir, MAX_PATH + 1, context)) return FALSE;
  LPCWSTR file = PathGetFileName(path);
  if (!file || !file[0]) return FALSE;
  WCHAR joined[2 * MAX_PATH + 2] = {};
  if (!Join(joined, std::size(joined), dir, W("\\"), file)) return FALSE;
  // The preset flag wins when both flags are set: "a.zsr" becomes "a.zsd", and "a.zsq" with the
  // quality flag alone.
  if (!PathReplaceExtension(joined, joined, (flags & SETFILE_PRESET) ? W("zsd") : W("zsq"), std::size(joined)))
    return FALSE;
  if ((DWORD)lstrlenW(joined) + 1 > size) return FALSE;
  lstrcpyW(out, joined);
  return TRUE;
}

BOOL PathMakeMachineDefaultQualityFile(LPWSTR out, LPCWSTR path, DWORD size, DriverContext *context) {
  return PathMakeMachineDefaultListFile(out, path, size, SETFILE_QUALITY, context);
}

BOOL PathReplaceExtensionZsd(LPWSTR out, LPCWSTR path, DWORD size) {
  return PathReplaceExtension(out, path, W("zsd"), size);
}
