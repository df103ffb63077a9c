// Expansion of the model's command templates into the 8-bit command text of the job stream:
// the JobStart, PageStart and PageEnd groups, each run twice (measure, then write).
#pragma once
#include <windows.h>

#include "core/model/model_image.h"

struct DriverContext;

// What the expansion reads of its Pdev: the rows of named strings it keeps (found by option
// value id) and the graphics library's own language library. The Pdev fills it; null, or null
// functions, act as no rows and a missing library.
struct CmdPdev {
  const void *owner;
  // TRUE with the row's string id when the named strings list the option value id.
  BOOL (*namedStringId)(const void *owner, WORD valueId, WORD *stringId);
  // The string of `id` from the language library into `buffer` of `chars` characters,
  // terminated; its length, 0 when missing.
  int (*loadString)(const void *owner, DriverContext *context, WORD id, LPWSTR buffer, int chars);
};

// Each runs twice: with capacity 0 or no buffer it stores the text's length in `length` and
// returns the expansion result, raised from 0 to 1 for a non-empty text; with a buffer of
// `capacity` bytes (length + 1) it writes the text, stores its length and returns the result.
// -1: failure, no block is to be written (also when the text does not fit the capacity).
int CmdExpandJobStart(DriverContext *context, const CmdPdev *pdev, int capacity, char *buffer, int *length);
int CmdExpandPageStart(DriverContext *context, const CmdPdev *pdev, int capacity, char *buffer, int *length);
int CmdExpandPageEnd(DriverContext *context, const CmdPdev *pdev, int capacity, char *buffer, int *length);

// The text being built: a running position and, in the writing pass, a buffer of `capacity`
// bytes. Appending past the capacity writes nothing more and marks the text failed; the
// position still counts, so the two passes can be compared.
struct CmdText {
  char *buffer;  // null: measuring
  int capacity;
  int position;
  BOOL failed;
};

// The two-pass driver of the three groups; `slot` is a CommandGroupSlot.
int CmdGroupWrite(DriverContext *context, const CmdPdev *pdev, int slot, int capacity, char *buffer, int *length);
// A group and an entry list of the context's model; the result is -1, 0, or 1 and above.
int CmdGroupExpand(DriverContext *context, const CmdPdev *pdev, const CommandGroup *group, CmdText *text);
int CmdEntryListExpand(DriverContext *context, const CmdPdev *pdev, ULONGLONG first, CmdText *text);
// One item entry.
int CmdItemValueWrite(DriverContext *context, const CmdPdev *pdev, const CommandEntry *entry, CmdText *text);

// Appending. A piece is zero-terminated; null appends nothing.
void CmdAppend(CmdText *text, LPCSTR piece);
void CmdAppendBytes(CmdText *text, const char *bytes, int count);
// Appends without the control bytes 0x00-0x1F and 0x7F: for values from settings, names, files
// and printer data, which must not end a line or start an escape.
void CmdAppendValue(CmdText *text, LPCSTR value);
// The node's text before, the text, the text after; each only when present. 0.
int CmdAppendWithAffixes(DriverContext *context, const UiNode *node, LPCSTR piece, CmdText *text);
int CmdAppendValueWithAffixes(DriverContext *context, const UiNode *node, LPCSTR value, CmdText *text);

// Text conversions into a zero-filled buffer of `size` bytes in the ANSI code page: the text,
// or the empty string; and the text between double quotes, or the empty string for an empty
// text. Both leave the last byte 0.
LPSTR StrWideToAnsiOrEmpty(LPSTR buffer, LPCWSTR text, int size);
LPSTR StrWideToQuotedAnsi(LPSTR buffer, LPCWSTR text, int size);

// The PJL lines composed here; each ends with a blank, CR and LF.
// "@PJL SET name = value \r\n"; nothing when the name or the value is missing.
void PjlWriteSetLine(LPCSTR name, LPCSTR value, CmdText *text);
// The DEVFONTID line of the printer's device fonts. 0.
int PjlWriteDevFontId(DriverContext *context, CmdText *text);
// The SUBFONTTABLE line after the value of a FontTbl item. 0.
int PjlWriteSubFontTable(DriverContext *context, ULONGLONG uiValue, const UiNode *node, CmdText *text);
// The local time as "yyyy/mm/dd" (date) or "hh:mm:ss", double quotes included, into `buffer` of
// at least 13 bytes.
void CmdFormatLocalDateTime(LPSTR buffer, BOOL date);
// The special kinds 1 (DATE line and time) and 3 (driver-name line and printer name).
int CmdSpecialDateTime(DriverContext *context, const UiNode *node, CmdText *text);
int CmdSpecialDriverName(DriverContext *context, const UiNode *node, CmdText *text);
