// The "@PJL SET" command text of the option-exclusion API: the parser of one line, the search
// for a command in a text, the writer of lines, the growable text buffer, and the two merges of
// the engine (the change text against the command base, and the rebuilt command base).
//
// A command text is a zero-terminated 8-bit string of lines; all comparisons are byte-wise and
// case-sensitive. A line is "@PJL", "SET", a name token, "=", a value token and CR LF, with
// blanks (TAB or SPACE) between the parts; a token runs to the first zero, blank or line end.
#pragma once
#include <windows.h>

struct ExcHandle;

// Bytes of a token buffer: at most 271 characters and a zero. A longer token is a syntax error.
constexpr INT EXC_TOKEN_SIZE = 272;
// The largest text an ExcText may hold, terminating zeros included.
constexpr SIZE_T EXC_TEXT_MAX = 16u * 1024 * 1024;
// Allocation step of an ExcText; a fresh one starts with one step.
constexpr INT EXC_TEXT_STEP = 4096;

// The engine's growable output text. The bytes beyond the length are always zero, so the text
// is terminated; the owner frees it with ExcTextFree.
typedef struct ExcText {
  INT capacity;  // bytes allocated
  INT length;    // bytes of text held (callers count a terminating zero where they say so)
  LPSTR buffer;
} ExcText;

// Parses the first line of `text` into `name` and `value` (EXC_TOKEN_SIZE bytes each). Returns
// the bytes the line takes (leading blanks and the final CR LF included), 0 when only blanks
// stand before the end of the text (or an argument is null), -1 on a syntax error.
INT ExcParseSetLine(LPCSTR text, LPSTR name, LPSTR value);
// Leaves in `value` (EXC_TOKEN_SIZE bytes) the value of the first line of `text` named `name`,
// or an empty string when no line before the first unparsable one has it. Returns the byte
// offset where the search stopped (the lengths of the lines passed over); 0 for a null text.
INT ExcFindCommandValue(LPCSTR text, LPCSTR name, LPSTR value);
// Appends "@PJL SET name = value \r\n". 0, or -1 when memory cannot be had.
INT ExcWriteSetLine(ExcText *buffer, LPCSTR name, LPCSTR value);

// The text buffer operations; each returns 0, or -1 when memory cannot be had (or the text would
// pass EXC_TEXT_MAX), leaving the text already held intact.
INT ExcTextInit(ExcText *buffer);
INT ExcTextFree(ExcText *buffer);
// Makes room for `count` more bytes after the length; grows by at least doubling, in whole steps.
INT ExcTextReserve(ExcText *buffer, SIZE_T count);
// Copies `string` with its zero after the text; the length grows by the string's length only.
INT ExcTextAppend(ExcText *buffer, LPCSTR string);
INT ExcTextAppendByte(ExcText *buffer, BYTE byte);
// Takes back everything after the first `length` bytes (a shorter length than held), leaving the
// bytes beyond the length zero as every operation does.
void ExcTextTruncate(ExcText *buffer, INT length);

// Appends to `output` the lines of `newText` that changed against `base`, in the order of
// `newText`: a command of the base whose value differs (unless `update`, which may be null, asks
// for that very value), and a command that kept its base value although `update` asked for
// another. Nothing without a base. 0, or -1 when memory cannot be had (nothing appended).
INT ExcDiffCommands(ExcText *output, LPCSTR base, LPCSTR newText, LPCSTR update);
// Appends to `output` the command base rebuilt from the old `base`: each of its lines takes its
// value from `newText`; a line that `newText` lacks is kept (with the value `update` gives it,
// if any) when `update` is given and it names a command of the command kind, else dropped.
// `handle` evaluates the command lookups. 0, or -1 when memory cannot be had (nothing appended).
INT ExcRebuildBase(ExcText *output, ExcHandle *handle, LPCSTR base, LPCSTR newText, LPCSTR update);
