// Presets: named sets of print settings the user picks in one step. Each preset is a settings
// file holding the preset items in the printer's section; the printer's section of the user
// settings file lists them:
//
//   Count                 number of presets (absent: 0; more than 16 read as 16)
//   PresetList<n>         full path of preset n's settings file, n = 0 .. 15
//   PresetList<n>Name     display name of preset n
//   PresetList<n>Comment  comment of preset n
//
// User presets are files "user%04d.zst" in the data directory of the user settings file;
// ".zsr" files are the user's copies of installed default presets, never overwritten (a change
// moves the entry to a new user file); ".zsd" files in the machine data directory hold the
// language data of a default preset. A preset's section may hold "Readonly" = 1.
//
// The list sits in a file every user of the directory may write, so a path read from it is used
// only when it is at most 259 characters and trusted (DataPathIsTrusted: canonical, inside a data
// directory or the driver directory); any other path counts as empty.
//
// Each context keeps up to 16 snapshots, one per list key, of the raw bytes of every preset
// member item (state bits 2-3 or 6-7), so that choosing a preset again reads no file. Every
// change of a list or a list file frees them.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

constexpr LONG PRESET_MAX = 16;
// Characters of a list key buffer ("PresetList15Comment" and the terminator fit).
constexpr DWORD PRESET_KEY_CHARS = 32;
// Characters of a name, comment or file-name buffer.
constexpr DWORD PRESET_TEXT_CHARS = 1025;
// Highest user file number ("user9999.zst").
constexpr LONG PRESET_USER_FILE_LAST = 9999;
// The message of a preset that belongs to another model or language, or cannot be read.
constexpr DWORD PRESET_MESSAGE_DROPPED = 10023;

static constexpr WCHAR PRESET_KEY_COUNT[] = W("Count");
static constexpr WCHAR PRESET_KEY_READONLY[] = W("Readonly");

// Kinds of PresetFormatKey.
enum PresetKeyKind : DWORD {
  PRESET_KEY_PATH = 0,
  PRESET_KEY_NAME = 1,
  PRESET_KEY_COMMENT = 2,
};

// Modes of PresetSnapshotItems.
enum PresetSnapshotMode : DWORD {
  PRESET_SNAPSHOT_FORGET = 0,   // set every slot to null without freeing (context creation)
  PRESET_SNAPSHOT_APPLY = 1,    // copy the key's slot back into the items
  PRESET_SNAPSHOT_CAPTURE = 2,  // copy the items into the key's slot
  PRESET_SNAPSHOT_FREE = 3,     // free every slot
};

// "Count" of the list, clamped to 0 .. 16.
LONG PresetGetCount(DriverContext *context);
// Writes PresetList<n> into `buffer` (PRESET_KEY_CHARS), followed by "Name" for kind 1 and
// "Comment" for kind 2; n is written in decimal.
void PresetFormatKey(LPWSTR buffer, LONG n, DWORD kind);
// The storage of items 925 wdmPresetName and 926 wdmPresetComment; null without a devmode.
BYTE *PresetGetNameBuffer(DriverContext *context);
BYTE *PresetGetCommentBuffer(DriverContext *context);

// The path of a list key into `buffer` (MAX_PATH characters); the empty string when the key is
// absent or its path may not be used (see above). Its length.
DWORD PresetGetPath(DriverContext *context, LPCWSTR key, LPWSTR buffer);

// Loads preset n (0 .. 15) by its key; any other n empties items 925 and 926 and loads nothing.
// Returns the message the load raised (PRESET_MESSAGE_DROPPED) or 0.
DWORD PresetLoadByIndex(DriverContext *context, LONG n);
// Loads the preset of a list key: its snapshot when one was captured, else its file (preset 0's
// file when its path is empty); a file of another model or language, or one that cannot be read,
// is dropped from the entry and preset 0 is loaded in its place. Then the name and comment of
// the entry, the watermark check, the capture and the reload notification.
//
// Caveat: the machine has no message boxes; the text of the returned message id is for the
// caller to show (with ResLoadString, the printer name as caption).
DWORD PresetLoadByKey(DriverContext *context, LPCWSTR key);
// Loads the language section of preset n's machine copy (its file name with the extension
// "zsd" in the machine data directory), unless a snapshot serves; nothing for other n, an empty
// path, a file name without a dot or a missing file.
void PresetLoadDefaultsByIndex(DriverContext *context, LONG n);

// Saves the preset items into the key's file and the name and comment into the list; frees
// every snapshot in every case. FALSE when the key names no file of the data directories
// (DataPathIsTrustedForWrite) or a write failed.
BOOL PresetSaveByIndex(DriverContext *context, LONG n);
BOOL PresetSaveByKey(DriverContext *context, LPCWSTR key);
// The same without the name and comment.
BOOL PresetSaveItemsByIndex(DriverContext *context, LONG n);
BOOL PresetSaveItemsByKey(DriverContext *context, LPCWSTR key);
// Gives preset n a file of its own that may be written: an empty or unusable path, a path
// outside the data directories and the ".zsr" copy of an installed default are replaced under
// the key by a free user file name.
// FALSE for n outside 0 .. 15, or when no user file name is free (settings-file status
// ERROR_FILE_EXISTS) or the list cannot be written.
BOOL PresetEnsureUserFile(DriverContext *context, LONG n);
// A free user file name into `buffer` (PRESET_TEXT_CHARS): the first "user%04d.zst" of the
// data directory whose printer section has no non-zero "ZstMachine". FALSE, with an empty
// buffer, when the directory cannot be had or all 10000 names are taken (never wrapped).
BOOL PresetMakeUserFileName(DriverContext *context, LPWSTR buffer);
// Write protection: FALSE when "Readonly" of the file's printer section reads 1. The index
// form is FALSE outside 0 .. 15 and answers for the entry's path (an empty one is writable).
BOOL PresetIsFileWritable(DriverContext *context, LPCWSTR path);
BOOL PresetIsIndexWritable(DriverContext *context, LONG n);

// The snapshots (modes above). Modes 1 and 2 find the slot by comparing `key` with
// PresetList0 .. PresetList15 (case-sensitively). Returns 1 only when mode 1 applied a slot.
INT PresetSnapshotItems(DriverContext *context, LPCWSTR key, DWORD mode);
