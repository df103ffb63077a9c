// The working devmode of a full context: the default devmode it starts with, the model
// defaults, and the merge of a devmode handed in from outside.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// Flags of DevmodeMerge. The merge keeps its flag word in the work area while it runs; the
// public-field merge, the validated setting and the common-block import read it there.
enum DevmodeMergeFlag : DWORD {
  MERGE_PROMPT = 0x4,              // a sheet will be shown: full synchronisation, job information
  MERGE_INCOMING = 0x8,            // an incoming devmode is to be merged
  MERGE_KEEP_PRINT_METHOD = 0x10000,   // the merged zdmLockPrnMethod stays under the print-type lock
  MERGE_IMAGE_FORM_JOB = 0x20000,  // with item 1159: no scaling, output size as the paper
  MERGE_QUALITY_NAME = 0x80000,    // candidates only disabled are kept; quality names are loaded
  MERGE_KEEP_SUPPORT_BITS = 0x400000,  // bits 0 and 1 of zdmSupportFunc2Select stay the context's
  MERGE_DOCUMENT = 0x2000000,      // document-properties use: merges even without 0x8
  MERGE_SETTINGS_FILE = 0x10000000,    // settings-file load: no prompt item, no printer-level load
  MERGE_REQUEST_PRESENT = 0x40000000,  // added by the common-block import
};
// Any of these reapplies the administrator locks and loads the printer-level items.
constexpr DWORD MERGE_LOCKS_MASK = 0xc220004;
// Any of these runs every item's rule actions after the merge.
constexpr DWORD MERGE_ACTIONS_MASK = 0x1d220004;
// Under build option 8, any of these looks for the authentication plug-in and fits the settings
// to its page; under build option 10, any of these asks the UI-control plug-ins.
constexpr DWORD MERGE_AUTH_UI_MASK = 0x1023000c;
constexpr DWORD MERGE_UI_CONTROL_MASK = 0x10220004;

// The flag sets of the callers.
constexpr DWORD MERGE_FLAGS_DEVICE_SHEETS = 0x400000a;
constexpr DWORD MERGE_FLAGS_DOCUMENT_SHEETS = MERGE_DOCUMENT;  // with the caller's mode bits
constexpr DWORD MERGE_FLAGS_DOCUMENT_PROPERTIES = 0x22000008;  // with the caller's mode bits
constexpr DWORD MERGE_FLAGS_CONVERT = 0x4000008;
constexpr DWORD MERGE_FLAGS_QUERY_PRINT = 0x8000008;
constexpr DWORD MERGE_FLAGS_CAPABILITIES = 0x1000008;
constexpr DWORD MERGE_FLAGS_SETTINGS_FILE = 0x10000008;
constexpr DWORD MERGE_FLAGS_LOCK_PAGE_RELOAD = 0x408000c;

// Merges `incoming` (null: none), read only within its `length` bytes, into the context's
// working devmode. 1 when done or when the flags hold neither 0x8 nor 0x2000000 (nothing
// changes); 0 when memory ran out (the devmode may then be partly merged).
DWORD DevmodeMerge(DriverContext *context, const BYTE *incoming, DWORD length, DWORD flags);

// A new DevmodeBuffer with the defaults of a full context of `kind` (0-3): the printer's stored
// devmode when it fits, else the model defaults. Owned by the caller (MemFree); null for a null
// context or when memory runs out. The context's devmode pointer is the same afterwards.
BYTE *DevmodeCreateDefault(DriverContext *context, DWORD kind);
// Fills the context's devmode from the model defaults.
void DevmodeInitDefaults(DriverContext *context);
// Steps of the defaults.
void DevmodeApplyModelDefaults(DriverContext *context);
void DevmodeApplyScratchDefaults(DriverContext *context);
void DevmodeSetDriverVersionItem(DriverContext *context);
void DevmodeOverlayPrinterDevmode(DriverContext *context);
void DevmodeFinishDefaults(DriverContext *context);

// Copies the context's devmode (public and private part, 1236 bytes) into `destination` of
// `length` bytes for storage as a printer or user default, cleared by DevmodeClearForStorage.
// FALSE, writing nothing, without a devmode or when it does not fit.
BOOL DevmodeCopyForStorage(DriverContext *context, BYTE *destination, DWORD length);
// What a stored default never carries, cleared from a devmode in the driver's layout of
// `length` bytes: every job-information item (JOB_INFO_MASK_ALL), the print-method passwords
// and the environment bytes, which belong to the process that made the devmode. Fields not
// wholly inside the length are left alone.
void DevmodeClearForStorage(const DriverContext *context, BYTE *devmode, DWORD length);
// Empties the passwords of the print methods that keep a job on the printer (items 610 and
// 682) in a devmode in the driver's layout of `length` bytes.
void DevmodeClearPrintMethodPasswords(const DriverContext *context, BYTE *devmode, DWORD length);
