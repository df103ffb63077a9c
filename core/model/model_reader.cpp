// The statement reader of the model description and the value scanners.
#include "core/model/model_reader.h"

#include "core/items/strconv.h"

#include <winspool.h>

#include <string.h>
#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/system/memory.h"

namespace {

struct CharClassTable {
  BYTE bits[256];
};

constexpr CharClassTable CharClassBuild() {
  CharClassTable t{};
  for (int c = 0; c < 256; c++) t.bits[c] = ModelCharClassOf(c);
  return t;
}

constexpr CharClassTable kCharClass = CharClassBuild();

static_assert(kCharClass.bits[(BYTE)'*'] == (MCC_DELIMITER | MCC_OPTION), "'*' delimits");
static_assert(kCharClass.bits[(BYTE)'/'] == (MCC_DELIMITER | MCC_KEYWORD), "'/' is a name byte");
static_assert(kCharClass.bits[(BYTE)'5'] == (MCC_KEYWORD | MCC_OPTION | MCC_DIGIT), "digits");
static_assert(kCharClass.bits[(BYTE)'a'] == (MCC_KEYWORD | MCC_OPTION | MCC_HEX_LETTER), "hex");
static_assert(kCharClass.bits[(BYTE)'~'] == MCC_OPTION, "'~' is an option byte only");
static_assert(kCharClass.bits[0x80] == 0 && kCharClass.bits[0x00] == 0, "no class");

// The bytes of the loose number rule, one lookup each: those that end the scan (the end of the
// text, a blank, '='), the digits, the minus sign; every other byte is passed over.
enum LooseByte : BYTE { LOOSE_OTHER, LOOSE_STOP, LOOSE_DIGIT, LOOSE_MINUS };

struct LooseByteTable {
  BYTE kind[256];
};

constexpr LooseByteTable LooseBytesBuild() {
  LooseByteTable t{};
  for (int c = 0; c < 256; c++) {
    if (c == 0 || c == '=' || (kCharClass.bits[c] & MCC_BLANK)) t.kind[c] = LOOSE_STOP;
    else if (kCharClass.bits[c] & MCC_DIGIT) t.kind[c] = LOOSE_DIGIT;
    else if (c == '-') t.kind[c] = LOOSE_MINUS;
  }
  return t;
}

constexpr LooseByteTable kLooseBytes = LooseBytesBuild();

// The bytes a value's scan only copies, whatever its state: below 0x80 (no lead byte), no line
// end, no quote, parenthesis, brace or '%'.
struct PlainValueTable {
  bool plain[256];
};

constexpr PlainValueTable PlainValueBuild() {
  PlainValueTable t{};
  for (int c = 0; c < 0x80; c++)
    t.plain[c] = !(kCharClass.bits[c] & MCC_LINE_END) && c != '"' && c != '(' && c != ')' && c != '{' &&
                 c != '}' && c != '%';
  return t;
}

constexpr PlainValueTable kPlainValue = PlainValueBuild();

constexpr DWORD TOKEN_FIRST_CAPACITY = 1024;
constexpr DWORD READER_CHUNK_SIZE = 4096;

BOOL TokenInit(Token *token) {
  token->text = (BYTE *)MemAllocZeroed(TOKEN_FIRST_CAPACITY + 1);
  token->capacity = token->text ? TOKEN_FIRST_CAPACITY : 0;
  token->length = 0;
  token->cursor = 0;
  return token->text != nullptr;
}

void TokenEmpty(Token *token) {
  token->length = 0;
  token->cursor = 0;
  token->text[0] = 0;
  token->source = nullptr;
  token->changed = 0;
}

// TokenPush with the common case, room in the text, done in place.
inline BOOL Push(Token *token, BYTE c) {
  if (token->length >= token->capacity) return TokenPush(token, c);
  token->text[token->length++] = c;
  token->text[token->length] = 0;
  return TRUE;
}

// Pushes `c` and then the `count` bytes at `run`, as that many pushes would.
BOOL PushRun(Token *token, BYTE c, const BYTE *run, DWORD count) {
  if (!Push(token, c)) return FALSE;
  while (count > token->capacity - token->length) {
    DWORD room = token->capacity - token->length;
    memcpy(token->text + token->length, run, room);
    token->length += room;
    run += room;
    count -= room;
    if (!TokenPush(token, *run)) return FALSE;
    run++;
    count--;
  }
  memcpy(token->text + token->length, run, count);
  token->length += count;
  token->text[token->length] = 0;
  return TRUE;
}

// Pushes `*c` and every byte of class `cls` behind it, `*c` getting the byte behind them, as a
// push and a read per byte would; the bytes at hand are scanned and copied as one run.
LONG ReaderReadRun(ModelReader *reader, Token *token, BYTE *c, BYTE cls) {
  while (ModelCharIs(*c, cls)) {
    const BYTE *run = reader->cursor;
    const BYTE *at = run;
    const BYTE *end = run + reader->remaining;
    while (at < end && ModelCharIs(*at, cls)) at++;
    DWORD count = (DWORD)(at - run);
    if (!PushRun(token, *c, run, count)) return MODEL_READ_NO_MEMORY;
    reader->cursor = at;
    reader->remaining -= count;
    if (ModelReaderGetChar(reader, c)) return MODEL_READ_END;
  }
  return MODEL_READ_OK;
}

BOOL ReaderIsLeadByte(const ModelReader *reader, BYTE c) {
  return (reader->leadBytes[c >> 3] >> (c & 7)) & 1;
}

// The lead bytes of the code pages readers were made for, so that a reader costs one GetACP and
// not 128 queries of the code page. A row is filled once by the thread that claims it and never
// changes after; a code page past the last row is asked for each time.
struct LeadByteRow {
  std::atomic<DWORD> state;  // 0 free, 1 being filled, 2 ready
  UINT codePage;
  BYTE leadBytes[32];
};
static LeadByteRow gLeadByteRows[4];

static void LeadBytesFill(UINT codePage, BYTE leadBytes[32]) {
  memset(leadBytes, 0, 32);
  for (DWORD c = 0x80; c < 0x100; c++)
    if (IsDBCSLeadByteEx(codePage, (BYTE)c)) leadBytes[c >> 3] |= (BYTE)(1 << (c & 7));
}

// The ready row of `codePage`, made now in a free row when there is none; null when every row
// is taken by another code page.
static const LeadByteRow *LeadBytesOf(UINT codePage) {
  for (LeadByteRow &row : gLeadByteRows) {
    DWORD state = row.state.load(std::memory_order_acquire);
    if (state == 2 && row.codePage == codePage) return &row;
    if (state == 0) {
      if (!row.state.compare_exchange_strong(state, 1, std::memory_order_acquire)) continue;
      row.codePage = codePage;
      LeadBytesFill(codePage, row.leadBytes);
      row.state.store(2, std::memory_order_release);
      return &row;
    }
  }
  return nullptr;
}

// Sets up a zero-filled reader on `size` bytes at `data` (`view`: the mapping to give back).
void ReaderInit(ModelReader *reader, const BYTE *view, const BYTE *data, DWORD size) {
  reader->view = view;
  reader->cursor = data;
  reader->remaining = size;
  UINT codePage = GetACP();
  if (const LeadByteRow *row = LeadBytesOf(codePage)) {
    memcpy(reader->leadBytes, row->leadBytes, sizeof row->leadBytes);
  } else {
    LeadBytesFill(codePage, reader->leadBytes);
  }
}

ModelReader *ReaderMake(const BYTE *view, const BYTE *data, DWORD size) {
  ModelReader *reader = (ModelReader *)MemAllocZeroed(sizeof(ModelReader));
  if (reader) ReaderInit(reader, view, data, size);
  return reader;
}

// The next chunk of a reader on a file; FALSE at the end of the file, on a read error and for a
// reader on memory.
BOOL ReaderRefill(ModelReader *reader) {
  if (!reader->file) return FALSE;
  DWORD read = 0;
  if (!ReadFile(reader->file, reader->chunk, READER_CHUNK_SIZE, &read, nullptr) || !read) return FALSE;
  reader->cursor = reader->chunk;
  reader->remaining = read;
  return TRUE;
}

// Reads up to and including the next line-end byte, scanning the bytes at hand at once.
LONG ReaderSkipLine(ModelReader *reader) {
  for (;;) {
    const BYTE *at = reader->cursor;
    const BYTE *end = at + reader->remaining;
    while (at < end && !ModelCharIs(*at, MCC_LINE_END)) at++;
    if (at < end) {
      reader->remaining -= (DWORD)(at + 1 - reader->cursor);
      reader->cursor = at + 1;
      return MODEL_READ_OK;
    }
    reader->cursor = end;
    reader->remaining = 0;
    if (!ReaderRefill(reader)) return MODEL_READ_END;
  }
}

// Passes over blanks; `c` holds the byte reached.
LONG ReaderSkipBlanks(ModelReader *reader, BYTE *c) {
  while (ModelCharIs(*c, MCC_BLANK))
    if (ModelReaderGetChar(reader, c)) return MODEL_READ_END;
  return MODEL_READ_OK;
}

// A non-empty run of option bytes starting with `c`; `c` gets the byte behind it.
LONG ReaderReadOption(ModelReader *reader, Token *option, BYTE *c) {
  if (!ModelCharIs(*c, MCC_OPTION)) return MODEL_READ_SYNTAX;
  return ReaderReadRun(reader, option, c, MCC_OPTION);
}

// The value from `c` (the first byte behind the blanks after ':') to the first line end that
// stands outside quotes, braces and parentheses.
LONG ReaderReadValue(ModelReader *reader, Token *value, BYTE c) {
  BOOL quoted = FALSE;
  DWORD parens = 0;
  DWORD braces = 0;
  for (;;) {
    if (kPlainValue.plain[c]) {
      // `c` and the plain bytes behind it in the data at hand, copied as one run.
      const BYTE *run = reader->cursor;
      const BYTE *at = run;
      const BYTE *end = run + reader->remaining;
      while (at < end && kPlainValue.plain[*at]) at++;
      DWORD count = (DWORD)(at - run);
      if (!PushRun(value, c, run, count)) return MODEL_READ_NO_MEMORY;
      reader->cursor = at;
      reader->remaining -= count;
      if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
      continue;
    }
    if (ModelCharIs(c, MCC_LINE_END) && !quoted && !parens && !braces) return MODEL_READ_OK;
    if (!Push(value, c)) return MODEL_READ_NO_MEMORY;
    if (c >= 0x80 && ReaderIsLeadByte(reader, c)) {
      if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
      if (!Push(value, c)) return MODEL_READ_NO_MEMORY;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      if (c == '(' || c == ')') return MODEL_READ_SYNTAX;
      if (c == '{' || c == '}') return MODEL_READ_SYNTAX;
      if (c == '%') {
        if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
        if (ModelCharIs(c, MCC_LINE_END)) return MODEL_READ_SYNTAX;
        if (!Push(value, c)) return MODEL_READ_NO_MEMORY;
      }
    } else if (c == '(') {
      parens++;
    } else if (c == ')') {
      if (!parens) return MODEL_READ_SYNTAX;
      parens--;
    } else if (c == '{') {
      if (parens) return MODEL_READ_SYNTAX;
      braces++;
    } else if (c == '}') {
      if (parens || !braces) return MODEL_READ_SYNTAX;
      braces--;
    }
    if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
  }
}

BOOL TokenAtEnd(const Token *token, DWORD position) {
  return position >= token->length || token->text[position] == 0;
}

}  // namespace

const BYTE ModelCharClass[256] = {
#define ROW(n) kCharClass.bits[n], kCharClass.bits[n + 1], kCharClass.bits[n + 2], \
    kCharClass.bits[n + 3], kCharClass.bits[n + 4], kCharClass.bits[n + 5],         \
    kCharClass.bits[n + 6], kCharClass.bits[n + 7]
    ROW(0x00), ROW(0x08), ROW(0x10), ROW(0x18), ROW(0x20), ROW(0x28), ROW(0x30), ROW(0x38),
    ROW(0x40), ROW(0x48), ROW(0x50), ROW(0x58), ROW(0x60), ROW(0x68), ROW(0x70), ROW(0x78),
    ROW(0x80), ROW(0x88), ROW(0x90), ROW(0x98), ROW(0xa0), ROW(0xa8), ROW(0xb0), ROW(0xb8),
    ROW(0xc0), ROW(0xc8), ROW(0xd0), ROW(0xd8), ROW(0xe0), ROW(0xe8), ROW(0xf0), ROW(0xf8),
#undef ROW
};

// Tokens.

StatementTokens *TokensCreate(void) {
  StatementTokens *tokens = (StatementTokens *)MemAllocZeroed(sizeof(StatementTokens));
  if (!tokens) return nullptr;
  if (TokenInit(&tokens->keyword) && TokenInit(&tokens->option1) &&
      TokenInit(&tokens->option2) && TokenInit(&tokens->value))
    return tokens;
  TokensFree(tokens);
  return nullptr;
}

void TokensFree(StatementTokens *tokens) {
  if (!tokens) return;
  MemFree(tokens->keyword.text);
  MemFree(tokens->option1.text);
  MemFree(tokens->option2.text);
  MemFree(tokens->value.text);
  MemFree(tokens);
}

BOOL TokenPush(Token *token, BYTE c) {
  if (token->length >= token->capacity) {
    // Grows by half its size (at least one step), so that a long value costs linear time.
    DWORD step = token->capacity / 2 > TOKEN_GROW_STEP ? token->capacity / 2 : TOKEN_GROW_STEP;
    if (token->capacity > 0xfffffffeu - step) return FALSE;
    DWORD capacity = token->capacity + step;
    BYTE *text = (BYTE *)MemAllocZeroed((SIZE_T)capacity + 1);
    if (!text) return FALSE;
    memcpy(text, token->text, token->length);
    if (!token->borrowed) MemFree(token->text);
    token->borrowed = FALSE;
    token->text = text;
    token->capacity = capacity;
  }
  token->text[token->length++] = c;
  token->text[token->length] = 0;
  return TRUE;
}

// File access.

LPWSTR ModelGetDataFilePath(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterDriverW(printer, nullptr, 2, nullptr, 0, &needed);
  if (!needed) return nullptr;
  BYTE *info = (BYTE *)MemAllocZeroed(needed);
  if (!info) return nullptr;
  LPWSTR path = nullptr;
  if (GetPrinterDriverW(printer, nullptr, 2, info, needed, &needed)) {
    LPCWSTR dataFile = ((DRIVER_INFO_2W *)info)->pDataFile;
    if (dataFile) {
      SIZE_T length = 0;
      while (dataFile[length]) length++;
      path = (LPWSTR)MemAllocZeroed((length + 1) * sizeof(WCHAR));
      if (path) memcpy(path, dataFile, length * sizeof(WCHAR));
    }
  }
  MemFree(info);
  return path;
}

BOOL FileMapReadOnly(LPCWSTR path, const BYTE **view, const BYTE **cursor, DWORD *size) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return FALSE;
  if (size) {
    *size = GetFileSize(file, nullptr);
    if (*size == INVALID_FILE_SIZE) {
      CloseHandle(file);
      return FALSE;
    }
  }
  HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
  CloseHandle(file);
  if (!mapping) return FALSE;
  const BYTE *bytes = (const BYTE *)MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
  CloseHandle(mapping);
  if (!bytes) return FALSE;
  *view = bytes;
  *cursor = bytes;
  return TRUE;
}

ModelReader *ModelReaderOpen(LPCWSTR path) {
  const BYTE *view = nullptr;
  const BYTE *cursor = nullptr;
  DWORD size = 0;
  if (!FileMapReadOnly(path, &view, &cursor, &size)) return nullptr;
  ModelReader *reader = ReaderMake(view, cursor, size);
  if (!reader) UnmapViewOfFile(view);
  return reader;
}

ModelReader *ModelReaderOpenMemory(const BYTE *data, DWORD size) {
  return ReaderMake(nullptr, data, size);
}

// Only the file probe reads in chunks, into a buffer on its stack with a reader of its own: a
// reader made here never holds one.
void ModelReaderClose(ModelReader *reader) {
  if (!reader) return;
  if (reader->view) UnmapViewOfFile(reader->view);
  MemFree(reader);
}

LONG ModelReaderGetChar(ModelReader *reader, BYTE *c) {
  if (!reader->remaining && !ReaderRefill(reader)) return 1;
  *c = *reader->cursor++;
  reader->remaining--;
  return 0;
}

LONG ModelReadStatement(StatementTokens *tokens, ModelReader *reader) {
  TokenEmpty(&tokens->keyword);
  TokenEmpty(&tokens->option1);
  TokenEmpty(&tokens->option2);
  TokenEmpty(&tokens->value);

  // The search for a '*' at the start of a line; "*%" lines are comments.
  BYTE c = 0;
  for (;;) {
    if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
    if (ModelCharIs(c, MCC_LINE_END)) continue;
    if (c == '*') {
      if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
      if (c != '%') break;
    }
    if (ReaderSkipLine(reader) != MODEL_READ_OK) return MODEL_READ_END;
  }

  LONG keyword = ReaderReadRun(reader, &tokens->keyword, &c, MCC_KEYWORD);
  if (keyword != MODEL_READ_OK) return keyword;
  if (!tokens->keyword.length) return MODEL_READ_SYNTAX;
  if (ModelCharIs(c, MCC_LINE_END)) return MODEL_READ_OK;

  LONG result = ReaderSkipBlanks(reader, &c);
  if (result == MODEL_READ_OK && c != ':') {
    result = ReaderReadOption(reader, &tokens->option1, &c);
    if (result == MODEL_READ_OK) result = ReaderSkipBlanks(reader, &c);
    if (result == MODEL_READ_OK && c != ':') {
      result = ReaderReadOption(reader, &tokens->option2, &c);
      if (result == MODEL_READ_OK) result = ReaderSkipBlanks(reader, &c);
      if (result == MODEL_READ_OK && c != ':') result = MODEL_READ_SYNTAX;
    }
  }
  if (result != MODEL_READ_OK) return result;

  if (ModelReaderGetChar(reader, &c)) return MODEL_READ_END;
  result = ReaderSkipBlanks(reader, &c);
  if (result != MODEL_READ_OK) return result;
  // The value is every byte read from `c` on, so it stands as one run in data held whole.
  if (!reader->file) tokens->value.source = reader->cursor - 1;
  return ReaderReadValue(reader, &tokens->value, c);
}

namespace {

void FindFileVersionWith(StatementTokens *tokens, ModelReader *reader, LPWSTR buffer) {
  for (;;) {
    LONG result = ModelReadStatement(tokens, reader);
    if (result == MODEL_READ_END || result == MODEL_READ_NO_MEMORY) break;
    if (result == MODEL_READ_OK && strcmp((LPCSTR)tokens->keyword.text, "FileVersion") == 0) {
      ModelAnsiToWide(buffer, (LPCSTR)tokens->value.text, 15);
      break;
    }
  }
}

}  // namespace

LONG ModelReaderFindFileVersion(ModelReader *reader, LPWSTR buffer) {
  StatementTokens *tokens = TokensCreate();
  if (!tokens) return 1;
  FindFileVersionWith(tokens, reader, buffer);
  TokensFree(tokens);
  return 1;
}

LONG ModelReadFileVersionOf(HANDLE file, LPWSTR buffer) {
  if (!file || file == INVALID_HANDLE_VALUE) return 1;
  if (SetFilePointer(file, 0, nullptr, FILE_BEGIN) != 0) return 1;
  return ModelReadFileVersionFromStart(file, buffer);
}

LONG ModelReadFileVersionFromStart(HANDLE file, LPWSTR buffer) {
  if (!file || file == INVALID_HANDLE_VALUE) return 1;
  // The reader, its chunk and the first buffers of the four tokens stand on the stack: a probe
  // that finds the statement near the start allocates nothing. Only read bytes of the chunk are
  // used and every token is terminated at its length, so none of them is zero-filled first.
  BYTE chunk[READER_CHUNK_SIZE];
  BYTE texts[4][TOKEN_FIRST_CAPACITY + 1];
  ModelReader reader = {};
  ReaderInit(&reader, nullptr, nullptr, 0);
  reader.file = file;
  reader.chunk = chunk;
  StatementTokens tokens = {};
  Token *all[4] = {&tokens.keyword, &tokens.option1, &tokens.option2, &tokens.value};
  for (int i = 0; i < 4; i++) {
    all[i]->text = texts[i];
    all[i]->text[0] = 0;
    all[i]->capacity = TOKEN_FIRST_CAPACITY;
    all[i]->borrowed = TRUE;
  }
  FindFileVersionWith(&tokens, &reader, buffer);
  for (Token *token : all)
    if (!token->borrowed) MemFree(token->text);
  return 1;
}

LONG ModelReadFileVersion(LPCWSTR path, LPWSTR buffer) {
  HANDLE file = CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  ModelReadFileVersionOf(file, buffer);
  CloseHandle(file);
  return 1;
}

// Value scanners.

BOOL ValueAtEnd(const Token *token) { return TokenAtEnd(token, token->cursor); }

void ValueSkipSpace(Token *token) {
  while (!ValueAtEnd(token) && ModelCharIs(token->text[token->cursor], MCC_BLANK | MCC_LINE_END))
    token->cursor++;
}

LPSTR ValueNextWord(Token *token, BYTE *terminator) {
  if (terminator) *terminator = 0;
  ValueSkipSpace(token);
  if (ValueAtEnd(token)) return nullptr;
  if (token->text[token->cursor] == '*') token->cursor++;
  LPSTR word = (LPSTR)token->text + token->cursor;
  while (!ValueAtEnd(token) && !ModelCharIs(token->text[token->cursor], MCC_DELIMITER))
    token->cursor++;
  if (!ValueAtEnd(token)) {
    if (terminator) *terminator = token->text[token->cursor];
    token->text[token->cursor++] = 0;
    if (token->changed < token->cursor) token->changed = token->cursor;
  }
  return word;
}

LONG ValueParseInt(LPCSTR text, DWORD *count) {
  DWORD used = 0;
  BOOL negative = FALSE;
  if (text[0] == '-') {
    negative = TRUE;
    used = 1;
  }
  DWORD number = 0;
  while (ModelCharIs((BYTE)text[used], MCC_DIGIT)) number = number * 10 + (DWORD)(text[used++] - '0');
  if (count) *count = used;
  return (LONG)(negative ? 0u - number : number);
}

LONG ValueNextInt(Token *token, BYTE *terminator) {
  if (terminator) *terminator = 0;
  ValueSkipSpace(token);
  if (ValueAtEnd(token)) return 0;
  DWORD used = 0;
  LONG number = ValueParseInt((LPCSTR)token->text + token->cursor, &used);
  token->cursor += used;
  if (terminator) *terminator = ValueAtEnd(token) ? 0 : token->text[token->cursor];
  return number;
}

namespace {

// The value of each hexadecimal digit (the reader's digit and hex-letter classes); 0xFF for the
// other bytes.
struct HexValueTable {
  BYTE value[256];
  constexpr HexValueTable() : value() {
    for (int c = 0; c < 256; c++) {
      BYTE classes = ModelCharClassOf(c);
      value[c] = (classes & MCC_DIGIT)        ? (BYTE)(c - '0')
                 : (classes & MCC_HEX_LETTER) ? (BYTE)((c | 0x20) - 'a' + 10)
                                              : 0xFF;
    }
  }
};
constexpr HexValueTable kHexValue;
static_assert(kHexValue.value[(BYTE)'b'] == 11 && kHexValue.value[(BYTE)'F'] == 15 &&
                  kHexValue.value[(BYTE)'9'] == 9 && kHexValue.value[(BYTE)'g'] == 0xFF &&
                  kHexValue.value[(BYTE)'@'] == 0xFF,
              "hex digits");

}  // namespace

BYTE HexDigitValue(BYTE c) {
  BYTE value = kHexValue.value[c];
  return value < 16 ? value : 0;
}

namespace {

// Bytes that unquoting copies without a look: all but the end (0), the closing quote, line
// ends, '%' and '<'.
struct UnquotePlainTable {
  BYTE plain[256];
  constexpr UnquotePlainTable() : plain() {
    for (int c = 0; c < 256; c++)
      plain[c] = c != 0 && c != '"' && c != '%' && c != '<' && c != '\r' && c != '\n';
  }
  constexpr BYTE operator[](BYTE c) const { return plain[c]; }
};
constexpr UnquotePlainTable kUnquotePlain;

#if defined(__SSE2__)
// One bit for each of the 16 bytes at `at` that is not plain.
inline unsigned UnquoteSpecialMask(const BYTE *at) {
  const __m128i v = _mm_loadu_si128((const __m128i *)at);
  __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_setzero_si128()),
                             _mm_cmpeq_epi8(v, _mm_set1_epi8('"')));
  hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('%')),
                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('<'))));
  hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                       _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))));
  return (unsigned)_mm_movemask_epi8(hit);
}
#endif

// The first position at or after `from` in text[0..end) of a byte that is not plain, or `end`.
// Looks at 16 bytes at a time; the last ones through the 16 bytes that end at `end`, of which
// those before `from` are left out. Reads nothing outside text[0..end).
inline DWORD UnquotePlainEnd(const BYTE *text, DWORD from, DWORD end) {
#if defined(__SSE2__)
  if (end >= 16) {
    for (; end - from >= 16; from += 16) {
      unsigned mask = UnquoteSpecialMask(text + from);
      if (mask) return from + (DWORD)__builtin_ctz(mask);
    }
    if (from == end) return end;
    unsigned mask = UnquoteSpecialMask(text + end - 16) >> (16 - (end - from));
    return mask ? from + (DWORD)__builtin_ctz(mask) : end;
  }
#endif
  while (from < end && kUnquotePlain[text[from]]) from++;
  return from;
}

// Unquotes text[read..end) (`read` just behind the opening quote), handing the result to `out`
// in runs (Put) and single bytes (PutByte); a 0 byte ends the text as its end does. Returns
// where it stopped: at the closing quote or at the end.
template <typename Out>
DWORD UnquoteRun(const BYTE *text, DWORD end, DWORD read, Out &out) {
  for (;;) {
    if (read >= end) return read;
    BYTE c = text[read];
    if (kUnquotePlain[c]) {
      // A run of bytes with no meaning of their own is copied as it stands.
      DWORD run = UnquotePlainEnd(text, read, end);
      if (!out.Put(text + read, run - read)) return run;
      read = run;
      if (read >= end) return read;
      c = text[read];
    }
    if (c == '"' || c == 0) return read;
    if (c == '%') {
      if (read + 1 >= end || text[read + 1] == 0) return read + 1;
      read += 2;
      if (!out.PutByte(text[read - 1])) return read;
    } else if (c == '<') {
      // Hex mode up to '>': pairs of digits give bytes, any other byte is passed over.
      for (read++;; read++) {
        if (read >= end) return read;
        c = text[read];
        BYTE high = kHexValue.value[c];
        if (high < 16) {
          BYTE low = read + 1 < end ? kHexValue.value[text[read + 1]] : 0xFF;
          if (low < 16) {
            read++;
            if (!out.PutByte((BYTE)(high << 4 | low))) return read + 1;
          }
          continue;
        }
        if (c == '"' || c == 0) return read;
        if (c == '>') break;
      }
      read++;
    } else {
      read++;  // a line end is dropped
    }
  }
}

// Writes the result in place, behind `write`: it never passes the bytes still to be read.
struct UnquoteInPlace {
  BYTE *text;
  DWORD write;
  BOOL Put(const BYTE *bytes, DWORD count) {
    // Until the first byte dropped, the run already stands where it belongs.
    if (bytes != text + write) memmove(text + write, bytes, count);
    write += count;
    return TRUE;
  }
  BOOL PutByte(BYTE b) {
    text[write++] = b;
    return TRUE;
  }
};

// Copies `count` bytes between blocks that do not overlap: fewer than 32 by two moves that may
// overlap each other, so that the short runs of texts cost no call.
inline void UnquoteCopy(BYTE *to, const BYTE *from, DWORD count) {
  if (count >= 32) {
    memcpy(to, from, count);
  } else if (count >= 16) {
    memcpy(to, from, 16);
    memcpy(to + count - 16, from + count - 16, 16);
  } else if (count >= 8) {
    memcpy(to, from, 8);
    memcpy(to + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    memcpy(to, from, 4);
    memcpy(to + count - 4, from + count - 4, 4);
  } else if (count) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
}

// Writes the result into a buffer of `limit` bytes (not 0); stops when it is full.
struct UnquoteInto {
  BYTE *out;
  DWORD written;
  DWORD limit;
  BOOL Put(const BYTE *bytes, DWORD count) {
    DWORD room = limit - written;
    DWORD take = count < room ? count : room;
    UnquoteCopy(out + written, bytes, take);
    written += take;
    return written < limit;
  }
  BOOL PutByte(BYTE b) {
    out[written++] = b;
    return written < limit;
  }
};

// Compares the result with `count` expected bytes; stops at the first difference.
struct UnquoteCompare {
  const BYTE *expected;
  DWORD count;
  DWORD seen;
  BOOL same;
  BOOL Put(const BYTE *bytes, DWORD n) {
    same = same && n <= count - seen && memcmp(expected + seen, bytes, n) == 0;
    seen += n;
    return same;
  }
  BOOL PutByte(BYTE b) { return Put(&b, 1); }
};

// Counts the result and where its first 0 byte stands (only hex pairs give one).
struct UnquoteMeasure {
  static constexpr DWORD kNone = 0xFFFFFFFFu;
  DWORD count;
  DWORD firstZero;  // kNone: none
  BOOL Put(const BYTE *, DWORD n) {
    count += n;
    return TRUE;
  }
  BOOL PutByte(BYTE b) {
    if (b == 0 && firstZero == kNone) firstZero = count;
    count++;
    return TRUE;
  }
};

// Unquotes the next quoted string of the token into `out`, moving the cursor behind its
// closing quote and reporting the byte there in `terminator` (0 at the end). Returns the
// position of its opening quote, or the token's length (cursor at the end) when there is none.
template <typename Out>
DWORD TokenUnquote(Token *token, Out &out, BYTE *terminator) {
  BYTE *text = token->text;
  DWORD read = token->cursor;
  if (terminator) *terminator = 0;
  while (!TokenAtEnd(token, read) && text[read] != '"') read++;
  if (TokenAtEnd(token, read)) {
    token->cursor = read;
    return token->length;
  }
  DWORD quote = read;
  read = UnquoteRun(text, token->length, read + 1, out);
  if (!TokenAtEnd(token, read)) read++;  // the closing quote
  token->cursor = read;
  if (terminator) *terminator = TokenAtEnd(token, read) ? 0 : text[read];
  return quote;
}

}  // namespace

LPSTR ValueUnquote(Token *token, DWORD *length, BYTE *terminator) {
  BYTE *text = token->text;
  DWORD start = token->cursor;
  *length = 0;
  UnquoteInPlace out = {text, start};
  TokenUnquote(token, out, terminator);
  DWORD write = out.write;
  if (write > start) {
    text[write] = 0;
    *length = write - start + 1;
    if (token->changed < write + 1) token->changed = write + 1;
  }
  return (LPSTR)text + start;
}

DWORD ValueMeasureQuoted(Token *token, DWORD *length, DWORD *stored, BYTE *terminator) {
  UnquoteMeasure measure = {0, UnquoteMeasure::kNone};
  DWORD quote = TokenUnquote(token, measure, terminator);
  DWORD count = measure.count;
  *length = count ? count + 1 : 0;
  *stored = count ? (measure.firstZero < count ? measure.firstZero : count) + 1 : 0;
  return quote;
}

DWORD ValueUnquoteTo(const BYTE *quoted, DWORD size, BYTE *out, DWORD limit) {
  UnquoteInto into = {out, 0, limit};
  if (size && limit) UnquoteRun(quoted, size, 1, into);
  return into.written;
}

BOOL ValueUnquoteMatches(const BYTE *quoted, DWORD size, const BYTE *decoded, DWORD count) {
  UnquoteCompare compare = {decoded, count, 0, TRUE};
  if (size) UnquoteRun(quoted, size, 1, compare);
  return compare.same && compare.seen == count;
}

LPSTR ValueNextString(Token *token, BYTE *terminator) {
  DWORD length = 0;
  LPSTR text = ValueUnquote(token, &length, terminator);
  if (!length) return nullptr;
  LPSTR copy = (LPSTR)MemAllocZeroed(length);
  if (copy) memcpy(copy, text, length);
  return copy;
}

LPWSTR ValueNextWideString(Token *token, BYTE *terminator) {
  DWORD length = 0;
  LPSTR text = ValueUnquote(token, &length, terminator);
  if (!length) return nullptr;
  LPWSTR copy = (LPWSTR)MemAllocZeroed((SIZE_T)length * sizeof(WCHAR));
  if (copy) ModelAnsiToWide(copy, text, (LONG)length);
  return copy;
}

BOOL ValueSkipPast(Token *token, BYTE c) {
  while (!ValueAtEnd(token)) {
    if (token->text[token->cursor++] == c) return TRUE;
  }
  return FALSE;
}

LONG NumParseLoose(LPCSTR text) {
  DWORD number = 0;
  BOOL negative = FALSE;
  for (;; text++) {
    BYTE kind = kLooseBytes.kind[(BYTE)*text];
    if (kind == LOOSE_DIGIT) number = number * 10 + (DWORD)(*text - '0');
    else if (kind == LOOSE_MINUS) negative = TRUE;
    else if (kind == LOOSE_STOP) break;
  }
  return (LONG)(negative ? 0u - number : number);
}

LONG StrIsDigits(LPCSTR text) {
  for (; *text; text++)
    if (!ModelCharIs((BYTE)*text, MCC_DIGIT)) return 0;
  return 1;
}

LONG StrIsAlnum(LPCSTR text) {
  for (; *text; text++) {
    BYTE c = (BYTE)*text;
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return 0;
  }
  return 1;
}

LPWSTR ModelAnsiToWide(LPWSTR buffer, LPCSTR text, LONG count) {
  if (count <= 0) return buffer;
  // Zero-filled first: the buffer may land in the image, whose bytes must not depend on what
  // it held before.
  memset(buffer, 0, (SIZE_T)count * sizeof(WCHAR));
  return StrAnsiToWide(buffer, text, count);
}
