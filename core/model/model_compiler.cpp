// The compilation loop of the model description: the keyword table, the dispatch of each
// statement to its handler, and the life of the compile state.
#include <string.h>

#include "core/model/judge_compiler.h"
#include "core/system/memory.h"
#include "core/model/model_state.h"

namespace {

typedef struct ModelKeyword {
  LPCSTR keyword;
  ModelKeywordProc handler;
} ModelKeyword;

constexpr ModelKeyword kModelKeywordTable[] = {
    {"FileVersion",   KwFileVersion},    // 0
    {"OpenUI",        KwOpenUI},
    {"CloseUI",       KwCloseUI},
    {"NumericValue",  KwNumericValue},
    {"StringValue",   KwStringValue},
    {"PageValue",     KwPageValue},      // 5
    {"PageMMValue",   KwPageMMValue},
    {"SlotPaper",     KwSlotPaper},
    {"OptionCommand", KwOptionCommand},
    {"CommandGroup",  KwCommandGroup},
    {"DeviceFonts",   KwDeviceFonts},    // 10
    {"FontCartridge", KwFontCartridge},
    {"TTFS",          KwTTFS},
    {"CommandString", KwCommandString},
    {"Judge",         KwJudge},
    {"Item",          KwItem},           // 15
    {"Action",        KwAction},
    {"Transact",      KwTransact},
    {"AlertAction",   KwAlertAction},
    {"Alert",         KwAlert},
    {"Exclusive",     KwExclusive},      // 20
    {"UIResDLLName",  KwUIResDLLName},
    {"ExcDepDLLName", KwExcDepDLLName},
};
constexpr LONG kModelKeywordCount = sizeof kModelKeywordTable / sizeof kModelKeywordTable[0];
static_assert(kModelKeywordCount == 23, "the keyword table has 23 rows");

// The keyword table by length and first letter, which tell its rows apart: each keyword is
// compared with one row at most.
constexpr DWORD KEYWORD_LENGTH_MAX = 15;
struct ModelKeywordRows {
  BYTE length[kModelKeywordCount];
  signed char row[KEYWORD_LENGTH_MAX + 1][32];  // by length and first byte & 31; -1 none
  BOOL distinct;  // no two rows share a cell
};
constexpr ModelKeywordRows ModelKeywordRowsMake() {
  ModelKeywordRows rows = {};
  for (auto &byLength : rows.row)
    for (signed char &cell : byLength) cell = -1;
  rows.distinct = TRUE;
  for (LONG row = 0; row < kModelKeywordCount; row++) {
    LPCSTR keyword = kModelKeywordTable[row].keyword;
    while (keyword[rows.length[row]]) rows.length[row]++;
    if (rows.length[row] > KEYWORD_LENGTH_MAX) rows.distinct = FALSE;
    signed char &cell = rows.row[rows.length[row] & KEYWORD_LENGTH_MAX][keyword[0] & 31];
    if (cell >= 0) rows.distinct = FALSE;
    cell = (signed char)row;
  }
  return rows;
}
constexpr ModelKeywordRows kModelKeywordRows = ModelKeywordRowsMake();
static_assert(kModelKeywordRows.distinct, "keywords differ in length or first letter");

BOOL ModelKeywordIs(LONG row, LPCSTR keyword, DWORD length) {
  return kModelKeywordRows.length[row] == length &&
         BytesEqual(kModelKeywordTable[row].keyword, keyword, length);
}

// The row of the keyword of `length` bytes, or -1: the row of the previous lookup first.
LONG ModelKeywordFind(CompileState *state, LPCSTR keyword, DWORD length) {
  LONG row = state->keywordRow;
  if (row >= 0 && row < kModelKeywordCount && ModelKeywordIs(row, keyword, length)) return row;
  if (length == 0 || length > KEYWORD_LENGTH_MAX) return -1;
  row = kModelKeywordRows.row[length][(BYTE)keyword[0] & 31];
  return row >= 0 && ModelKeywordIs(row, keyword, length) ? row : -1;
}

constexpr CHAR kDefaultPrefix[] = "Default";
constexpr DWORD kDefaultPrefixLength = sizeof kDefaultPrefix - 1;

}  // namespace

CompileState *CompileStateCreate(void) {
  CompileState *state = (CompileState *)MemAllocZeroed(sizeof(CompileState));
  if (state) state->keywordRow = -1;
  return state;
}

void CompileStateFree(CompileState *state) {
  if (!state) return;
  MemFree(state->header.uiResDllName);
  MemFree(state->header.excDepDllName);
  RuleNamesFree(state);
  KeyIndexFree(&state->nodeIndex);
  KeyIndexFree(&state->optionLists);
  ArenaFree(&state->optionArena);
  KeyIndexFree(&state->judgeIndex);
  JudgeScratchFree(state->judgeScratch);
  ModelReaderClose(state->input);
  for (Arena &arena : state->arenas) ArenaFree(&arena);
  MemFree(state);
}

void *CompAllocIn(CompileState *state, CompArea area, SIZE_T size) {
  return ArenaAlloc(&state->arenas[area], size);
}

void *CompAlloc(CompileState *state, SIZE_T size) { return CompAllocIn(state, AREA_NODES, size); }

LPSTR CompNextStringIn(CompileState *state, CompArea area, Token *token, BYTE *terminator) {
  DWORD length = 0;
  LPSTR text = ValueUnquote(token, &length, terminator);
  return length ? ArenaCopy(&state->arenas[area], text, length - 1) : nullptr;
}

LPSTR CompNextString(CompileState *state, Token *token, BYTE *terminator) {
  return CompNextStringIn(state, AREA_NODES, token, terminator);
}

BOOL CompNextText(CompileState *state, Token *token, BYTE *terminator, CompText *text) {
  *text = CompText{};
  DWORD start = token->cursor;
  // No scanner has written at or behind `start`: the token stands there as the data does, so
  // the quoted text is taken from the data without unquoting it here; only its lengths are
  // needed until the writer unquotes it into the image.
  if (start >= token->changed && state->textRefs && token->source) {
    DWORD length = 0, stored = 0;
    DWORD quote = ValueMeasureQuoted(token, &length, &stored, terminator);
    if (!length) return FALSE;
    *text = CompText{token->source + quote, stored, token->length - quote};
    return TRUE;
  }
  DWORD length = 0;
  LPSTR unquoted = ValueUnquote(token, &length, terminator);
  if (!length) return FALSE;
  DWORD stored = (DWORD)strlen(unquoted) + 1;
  // Behind bytes that a scanner changed, the quoted text is taken from the data only where it
  // unquotes to the same bytes.
  if (state->textRefs && token->source) {
    const BYTE *data = token->source;
    DWORD quote = start;
    while (quote < token->length && data[quote] != '"' && data[quote]) quote++;
    if (quote < token->length && data[quote] == '"' &&
        ValueUnquoteMatches(data + quote, token->length - quote, (const BYTE *)unquoted,
                            length - 1)) {
      *text = CompText{data + quote, stored, token->length - quote};
      return TRUE;
    }
  }
  LPSTR copy = ArenaCopy(&state->arenas[AREA_NODES], unquoted, stored - 1);
  if (!copy) return FALSE;
  *text = CompText{(const BYTE *)copy, stored, 0};
  return TRUE;
}

DWORD CompTextCopy(const CompText *text, BYTE *out) {
  if (!text->length) return 0;
  DWORD written = text->raw ? ValueUnquoteTo(text->bytes, text->raw, out, text->length - 1)
                            : text->length - 1;
  if (!text->raw) memcpy(out, text->bytes, written);
  out[written] = 0;
  return written + 1;
}

LONG ModelDispatchStatement(CompileState *state, StatementTokens *tokens) {
  LPCSTR keyword = (LPCSTR)tokens->keyword.text;
  // A keyword holds no 0 byte: its length is the token's. Names are compared by length first.
  DWORD length = tokens->keyword.length;
  if (state->openName) {
    DWORD open = state->openNameLength;
    if (length == open && BytesEqual(keyword, state->openName, open)) {
      KwOptionStatement(state, tokens);
      return MODEL_READ_OK;
    }
    if (length == kDefaultPrefixLength + open &&
        BytesEqual(keyword, kDefaultPrefix, kDefaultPrefixLength) &&
        BytesEqual(keyword + kDefaultPrefixLength, state->openName, open)) {
      KwDefaultStatement(state, tokens);
      return MODEL_READ_OK;
    }
  }
  LONG row = ModelKeywordFind(state, keyword, length);
  state->keywordRow = row;
  if (row < 0) return MODEL_READ_SYNTAX;
  return kModelKeywordTable[row].handler(state, tokens) == 1 ? MODEL_READ_OK : MODEL_READ_SYNTAX;
}

namespace {

// The compilation over `reader`; with `textRefs`, the node area's texts may refer to the data.
CompileState *CompileOver(ModelReader *reader, BOOL textRefs) {
  StatementTokens *tokens = TokensCreate();
  CompileState *state = CompileStateCreate();
  if (!tokens || !state) {
    TokensFree(tokens);
    CompileStateFree(state);
    return nullptr;
  }
  state->textRefs = textRefs;
  state->textBytes = reader->remaining;
  RuleNamesFree(state);
  LONG result = MODEL_READ_OK;
  while (result == MODEL_READ_OK || result == MODEL_READ_SYNTAX) {
    result = ModelReadStatement(tokens, reader);
    if (result == MODEL_READ_OK) ModelDispatchStatement(state, tokens);
  }
  // The registered names and the option indexes serve only while the text is read; freed here,
  // they are not alive beside the image written from the state.
  RuleNamesFree(state);
  KeyIndexFree(&state->optionLists);
  ArenaFree(&state->optionArena);
  TokensFree(tokens);
  if (result != MODEL_READ_END) {
    CompileStateFree(state);
    return nullptr;
  }
  return state;
}

CompileState *CompileMemory(const BYTE *data, DWORD size, BOOL textRefs) {
  ModelReader *reader = ModelReaderOpenMemory(data, size);
  if (!reader) return nullptr;
  CompileState *state = CompileOver(reader, textRefs);
  ModelReaderClose(reader);
  return state;
}

}  // namespace


// The state keeps the mapped file, so that its texts are read from the view and not copied.
CompileState *ModelCompile(LPCWSTR path) {
  ModelReader *reader = ModelReaderOpen(path);
  if (!reader) return nullptr;
  CompileState *state = CompileOver(reader, TRUE);
  if (state) state->input = reader;
  else ModelReaderClose(reader);
  return state;
}

CompileState *ModelCompileMemory(const BYTE *data, DWORD size) {
  return CompileMemory(data, size, FALSE);
}

CompileState *ModelCompileMemoryInPlace(const BYTE *data, DWORD size) {
  return CompileMemory(data, size, TRUE);
}
