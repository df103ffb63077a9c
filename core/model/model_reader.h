// Reading the model description: character classes, the statement reader with its growing
// tokens, and the scanners that take words, numbers and quoted strings out of a value.
#pragma once
#include <windows.h>

// Classes of ModelCharClass.
enum ModelCharClassBit : BYTE {
  MCC_DELIMITER = 0x01,  // ends a word of a value
  MCC_KEYWORD = 0x02,    // keyword character, also a name character of a Judge expression
  MCC_OPTION = 0x04,     // option character: every printable character but space, '/' and ':'
  MCC_BLANK = 0x10,      // tab, space
  MCC_LINE_END = 0x20,   // line feed, carriage return
  MCC_HEX_LETTER = 0x40, // A-F, a-f
  MCC_DIGIT = 0x80,      // 0-9
};

// The two ranges of keyword bytes: the slash and the digits; the at sign, the letters, the
// brackets and a few signs between them.
constexpr BYTE MCC_KEYWORD_LOW_FIRST = 0x2f;
constexpr BYTE MCC_KEYWORD_LOW_LAST = 0x39;
constexpr BYTE MCC_KEYWORD_HIGH_FIRST = 0x40;
constexpr BYTE MCC_KEYWORD_HIGH_LAST = 0x7a;

// The classes of the byte `c`; ModelCharClass holds them for every byte, and the Judge
// tokenizer takes its name, digit and space classes from them.
constexpr BYTE ModelCharClassOf(int c) {
  BYTE b = 0;
  if (c == '\t' || c == '\n' || c == '\r' || c == ' ') b |= MCC_DELIMITER;
  for (const char *d = "\"#$%&'()*,./:;<=>?{|}"; *d; d++)
    if (c == (BYTE)*d) b |= MCC_DELIMITER;
  if ((c >= MCC_KEYWORD_LOW_FIRST && c <= MCC_KEYWORD_LOW_LAST) ||
      (c >= MCC_KEYWORD_HIGH_FIRST && c <= MCC_KEYWORD_HIGH_LAST))
    b |= MCC_KEYWORD;
  if ((c >= 0x21 && c <= 0x2e) || (c >= '0' && c <= '9') || (c >= 0x3b && c <= 0x7e))
    b |= MCC_OPTION;
  if (c == '\t' || c == ' ') b |= MCC_BLANK;
  if (c == '\n' || c == '\r') b |= MCC_LINE_END;
  if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) b |= MCC_HEX_LETTER;
  if (c >= '0' && c <= '9') b |= MCC_DIGIT;
  return b;
}

extern const BYTE ModelCharClass[256];

inline BOOL ModelCharIs(BYTE c, BYTE classBits) { return (ModelCharClass[c] & classBits) != 0; }

// Results of the statement reader and of each of its steps.
enum ModelReadResult : LONG {
  MODEL_READ_OK = 0,          // a statement was read
  MODEL_READ_END = 1,         // the end of the data
  MODEL_READ_SYNTAX = 3,      // syntax error: the statement is dropped
  MODEL_READ_NO_MEMORY = 4,   // a token failed to grow
};

constexpr DWORD TOKEN_GROW_STEP = 1024;

// A growing byte buffer, zero-terminated at `length` at every moment. `text` holds
// capacity + 1 bytes. Once the statement is read, `cursor` is the scan position of the
// value scanners; they never move it past `length`.
typedef struct Token {
  DWORD capacity;
  DWORD length;
  DWORD cursor;
  BYTE *text;
  // Where the token's bytes stand in the reader's data, as they were read: set for the value
  // of a statement read from data that is in memory whole, else null. The scanners change the
  // token in place, never the data.
  const BYTE *source;
  // One past the last position the scanners have written into the text (0: none), so that
  // the bytes from there on are known to stand as they were read.
  DWORD changed;
  // The text is a buffer of the caller's (the FileVersion probe's, on its stack): it is not
  // freed when the token grows, and the grown block belongs to the token.
  BOOL borrowed;
} Token;

// The four tokens of one statement, created once per compilation and emptied before each
// statement.
typedef struct StatementTokens {
  Token keyword;
  Token option1;
  Token option2;
  Token value;
} StatementTokens;

// The read position in the data: the mapped view of the whole file (kept to unmap it; none
// when the reader works on memory the caller owns), a cursor and the bytes not yet read.
// The lead bytes of the ANSI code page are taken once when the reader opens.
typedef struct ModelReader {
  const BYTE *view;
  const BYTE *cursor;
  DWORD remaining;
  BYTE leadBytes[32];  // bit per byte value: a lead byte of the ANSI code page
  // A reader on an open file (the probe) reads it in chunks into `chunk` as it goes, so that
  // finding a statement near the start does not read the whole file.
  HANDLE file;  // null: the whole text is in memory
  BYTE *chunk;  // the probe's own buffer (ModelReaderClose never frees it)
} ModelReader;

// Tokens.
StatementTokens *TokensCreate(void);
void TokensFree(StatementTokens *tokens);
// Appends one byte, growing the token by half its capacity (at least TOKEN_GROW_STEP) when it
// is full. FALSE when the token cannot grow.
BOOL TokenPush(Token *token, BYTE c);

// File access.

// The pDataFile of the printer's DRIVER_INFO_2, as a new wide string the caller frees with
// MemFree; null when either call fails or memory is short.
LPWSTR ModelGetDataFilePath(HANDLE printer);
// Opens the file for reading and maps all of it read-only; only the view is kept (the caller
// unmaps it). `size` may be null. FALSE when the file cannot be opened, sized or mapped.
BOOL FileMapReadOnly(LPCWSTR path, const BYTE **view, const BYTE **cursor, DWORD *size);
// A reader on the whole file, or null.
ModelReader *ModelReaderOpen(LPCWSTR path);
// A reader on `size` bytes of memory the caller keeps alive while the reader is used.
ModelReader *ModelReaderOpenMemory(const BYTE *data, DWORD size);
void ModelReaderClose(ModelReader *reader);
// 1 when no byte remains (the out byte is left as it was), else 0 and the next byte.
LONG ModelReaderGetChar(ModelReader *reader, BYTE *c);

// Reads the next statement into the four tokens; a ModelReadResult.
LONG ModelReadStatement(StatementTokens *tokens, ModelReader *reader);

// The value of the file's first FileVersion statement into `buffer` (15 characters, the
// fifteenth forced to 0). The buffer is untouched when there is no such statement or the file
// cannot be read. The file is read in chunks up to that statement, not mapped whole. Always 1.
LONG ModelReadFileVersion(LPCWSTR path, LPWSTR buffer);
// The same probe over a reader the caller opened (and closes).
LONG ModelReaderFindFileVersion(ModelReader *reader, LPWSTR buffer);
// The same probe over a file the caller opened for reading, from its start.
LONG ModelReadFileVersionOf(HANDLE file, LPWSTR buffer);
// The same on a handle whose file pointer stands at the start (one just opened, nothing read).
LONG ModelReadFileVersionFromStart(HANDLE file, LPWSTR buffer);

// Value scanners; each works from the token's cursor.

// The next word, zero-terminated in place, or null at the end of the text. `terminator`
// (may be null) gets the byte that ended the word (0 at the end).
LPSTR ValueNextWord(Token *token, BYTE *terminator);
// The next decimal number (0 at the end); the byte behind it is reported, not consumed.
LONG ValueNextInt(Token *token, BYTE *terminator);
// Optional '-' and decimal digits; `count` gets the number of bytes used.
LONG ValueParseInt(LPCSTR text, DWORD *count);
// Unquotes the next quoted string in place; returns its start and, in `length`, its length
// counting the terminator (0 for an empty result).
LPSTR ValueUnquote(Token *token, DWORD *length, BYTE *terminator);
// Scans the next quoted string as ValueUnquote does (cursor and `terminator` alike) without
// writing into the token: `length` as ValueUnquote gives it, `stored` the bytes up to its first
// 0 byte plus one (0 for an empty result). Returns the position of its opening quote, or the
// token's length when there is none.
DWORD ValueMeasureQuoted(Token *token, DWORD *length, DWORD *stored, BYTE *terminator);
// Unquotes, as ValueUnquote does, the quoted text at `quoted` (its opening quote first, `size`
// bytes, read no further) into `out`, writing at most `limit` bytes; the bytes written.
DWORD ValueUnquoteTo(const BYTE *quoted, DWORD size, BYTE *out, DWORD limit);
// TRUE when unquoting `quoted` (as ValueUnquoteTo) gives exactly the `count` bytes at `decoded`.
BOOL ValueUnquoteMatches(const BYTE *quoted, DWORD size, const BYTE *decoded, DWORD count);
// The next quoted string as a new 8-bit string (MemFree), or null when it is empty.
LPSTR ValueNextString(Token *token, BYTE *terminator);
// The next quoted string converted to a new wide string (MemFree), or null when it is empty.
LPWSTR ValueNextWideString(Token *token, BYTE *terminator);
// Moves the cursor just behind the next `c`; TRUE when found, else the cursor goes to the end.
BOOL ValueSkipPast(Token *token, BYTE c);
// The value of a hexadecimal digit.
BYTE HexDigitValue(BYTE c);
// TRUE when the cursor stands at the end of the text.
BOOL ValueAtEnd(const Token *token);
// Passes over blanks and line ends.
void ValueSkipSpace(Token *token);

// The loose number rule: digits anywhere accumulate in decimal, a '-' anywhere makes the
// number negative, other bytes are passed over; the scan stops at a blank, '=' or the end.
LONG NumParseLoose(LPCSTR text);

// Character tests over the classes; both give 1 for the empty text.
LONG StrIsDigits(LPCSTR text);
LONG StrIsAlnum(LPCSTR text);

// The ANSI text converted into a zero-filled buffer of `count` wide characters, the last
// forced to 0.
LPWSTR ModelAnsiToWide(LPWSTR buffer, LPCSTR text, LONG count);
