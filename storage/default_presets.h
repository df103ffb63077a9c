// Default presets and default quality files. A whole-settings file may carry an install list in
// its language section: "NumDeficonfiles" and "Deficonfiles<n>" (n = 1 .. N) name default
// preset files beside the driver, "NumDefqualityfiles" and "Defqualityfiles<n>" default quality
// files; number 0 names a companion file holding the contents of all of them. Installing copies
// the files into the data directory (as ".zsr" copies) and registers them in the user's lists.
// The preset refresh rebuilds the preset list once per printer when its options become known.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Flags of InstallDefaultPresets and InstallDefaultQualityFiles.
enum InstallListFlag : DWORD {
  INSTALL_LIST_REGISTER = 0x01,
  INSTALL_LIST_COPY = 0x02,
  INSTALL_LIST_REWRITE = 0x10,
  INSTALL_LIST_DELETE = 0x20,
  INSTALL_LIST_FILTER = 0x40,
  INSTALL_LIST_ADD_MISSING = 0x80,
  INSTALL_LIST_MARK = 0x100,
  INSTALL_LIST_KEEP_COPY = 0x1000,
};

static constexpr WCHAR INSTALL_KEY_PRESET_COUNT[] = W("NumDeficonfiles");
static constexpr WCHAR INSTALL_KEY_PRESET_FILE[] = W("Deficonfiles");
static constexpr WCHAR INSTALL_KEY_QUALITY_COUNT[] = W("NumDefqualityfiles");
static constexpr WCHAR INSTALL_KEY_QUALITY_FILE[] = W("Defqualityfiles");
static constexpr WCHAR INSTALL_KEY_PRESET_DONE[] = W("DrvInstPresetDone");
static constexpr WCHAR INSTALL_KEY_QUALITY_DONE[] = W("DrvInstQualityDone");
static constexpr WCHAR INSTALL_KEY_DEFAULT_ZST[] = W("DefaultZst");
static constexpr WCHAR PRESET_KEY_REFRESH[] = W("PresetRefresh");
static constexpr WCHAR PRESET_KEY_PACK_DONE[] = W("PackInstallDone");

// Modes of PresetRefreshDefaults.
constexpr DWORD PRESET_REFRESH_DOCUMENT = 0;
constexpr DWORD PRESET_REFRESH_ACCEPTED = 1;
constexpr DWORD PRESET_REFRESH_DEVICE = 2;
// The question before presets are dropped, and the note before the options dialog.
constexpr DWORD PRESET_MESSAGE_DROP = 10017;
constexpr DWORD PRESET_MESSAGE_OPTIONS = 7004;
// Answers of the drop question.
constexpr INT PRESET_ANSWER_OK = 1;
constexpr INT PRESET_ANSWER_CANCEL = 2;

// The questions and dialogs of the refresh, answered by the property sheets. Without a handler
// the drop question is answered Cancel and the options dialog counts as not accepted.
struct PresetRefreshUi {
  // Message 10017 with OK and Cancel: PRESET_ANSWER_OK or PRESET_ANSWER_CANCEL.
  INT (*askDrop)(DriverContext *context, void *data);
  // Message 7004, then (withDialog) the installed-options dialog: TRUE when it ended with OK.
  BOOL (*showOptions)(DriverContext *context, BOOL withDialog, void *data);
  void *data;
};
// Sets the handler (null: none); the previous one.
PresetRefreshUi *PresetSetRefreshUi(PresetRefreshUi *ui);

// The preset list of the user settings file: append an entry and empty it. An append to a list
// that holds PRESET_MAX entries (a "Count" above it reads as PRESET_MAX) writes nothing and
// returns FALSE.
BOOL PresetAppend(DriverContext *context, LPCWSTR path, LPCWSTR name, LPCWSTR comment);
void PresetClearAll(DriverContext *context);

// "setname" and "setcomment" of the file's section (259 characters each, buffers of 260).
BOOL PresetFileGetNameComment(LPCWSTR file, LPCWSTR section, LPWSTR name, LPWSTR comment);
// "qualityname" of the section into `buffer` (260 characters); 0.
DWORD QualityReadDefaultName(LPCWSTR file, LPCWSTR section, LPWSTR buffer);
// Appends an installed preset (with INSTALL_LIST_FILTER only one that passes the driver,
// condition and watermark filters); an empty name becomes "NoName". 1.
DWORD PresetAddFromFile(LPCWSTR userFile, LPCWSTR listFile, LPCWSTR name, LPCWSTR comment, DWORD flags,
                        DriverContext *context);
DWORD QualityAddFromFile(LPCWSTR userFile, LPCWSTR listFile, LPCWSTR name, LONG index, DriverContext *context);
// 1 when the first 8 characters of the installed copy's file name equal (without case) those of
// an entry of the saved list; its index.
DWORD PresetListHasFile(LPCWSTR installed, LONG count, LPCWSTR const *savedList, LONG *index);

DWORD InstallDefaultPresets(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context, LONG count,
                            LPCWSTR const *savedList);
DWORD InstallDefaultQualityFiles(LPCWSTR file, LPCWSTR language, DWORD flags, DriverContext *context);
// Fills the listed files' sections from the companion files of the factory "DefaultZst". 1.
DWORD InstallMergeDefaultFileSections(DriverContext *context);
// Rebuilds the preset list against the install list of the user's "DefaultZst"; 1 when rebuilt.
DWORD PresetReinstallDefaults(DriverContext *context, BOOL ask);
// 1 when the preset may stay in the list.
DWORD PresetIsStillValid(LPCWSTR presetFile, DriverContext *context);
