// The "@PJL SET" command text: the line parser and the search, the line writer, the growable text
// buffer, and the change comparison and base rebuild of the engine.
//
// The merges look every line of the texts they compare up in an index of the other texts, built
// once per call: a hash of the names of the lines before the first one that does not parse, the
// first line of a name winning as it does for ExcFindCommandValue. Their time is thus linear in
// the texts, whatever the size of a caller's command base.
#include "exclude/exclusion/set_line.h"

#include <climits>
#include <cstring>

#include "core/system/memory.h"
#include "exclude/exclusion/command_values.h"

namespace {

// A token of a line: where it starts in the text and how many bytes it has.
struct Span {
  LPCSTR start;
  SIZE_T length;
};

// One parsed line.
struct ParsedLine {
  Span name;
  Span value;
  SIZE_T length;  // bytes the line takes
};

enum ParseResult { PARSE_END = 0, PARSE_LINE = 1, PARSE_ERROR = -1 };

bool IsBlank(char c) { return c == '\t' || c == ' '; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

LPCSTR SkipBlanks(LPCSTR p) {
  while (IsBlank(*p)) p++;
  return p;
}

// Takes the token at `p` (after blanks); false when it is longer than a token buffer holds.
bool TakeToken(LPCSTR *p, Span *token) {
  LPCSTR start = SkipBlanks(*p);
  LPCSTR end = start;
  while (*end && !IsBlank(*end) && !IsLineEnd(*end)) end++;
  token->start = start;
  token->length = (SIZE_T)(end - start);
  *p = end;
  return token->length < (SIZE_T)EXC_TOKEN_SIZE;
}

// Takes `keyword` at `p`; strncmp stops at the text's zero.
bool TakeKeyword(LPCSTR *p, LPCSTR keyword, SIZE_T length) {
  if (strncmp(*p, keyword, length) != 0) return false;
  *p += length;
  return true;
}

// The grammar of one line; see set_line.h.
ParseResult ParseLine(LPCSTR text, ParsedLine *line) {
  LPCSTR p = SkipBlanks(text);
  if (!*p) return PARSE_END;
  if (!TakeKeyword(&p, "@PJL", 4)) return PARSE_ERROR;
  p = SkipBlanks(p);
  if (!TakeKeyword(&p, "SET", 3)) return PARSE_ERROR;
  if (!TakeToken(&p, &line->name)) return PARSE_ERROR;
  p = SkipBlanks(p);
  if (!TakeKeyword(&p, "=", 1)) return PARSE_ERROR;
  if (!TakeToken(&p, &line->value)) return PARSE_ERROR;
  p = SkipBlanks(p);
  if (!TakeKeyword(&p, "\r\n", 2)) return PARSE_ERROR;
  line->length = (SIZE_T)(p - text);
  // A line of blanks beyond the range of the answer cannot be reported; it is refused.
  return line->length <= (SIZE_T)INT_MAX ? PARSE_LINE : PARSE_ERROR;
}

void CopyToken(const Span &token, LPSTR buffer) {
  memcpy(buffer, token.start, token.length);
  buffer[token.length] = 0;
}

bool SpanEquals(const Span &a, const Span &b) {
  return a.length == b.length && memcmp(a.start, b.start, a.length) == 0;
}

// The names of a text's lines, up to the first line that does not parse.
struct LineIndex {
  ParsedLine *slots = nullptr;  // open addressing; a slot without name start is free
  SIZE_T mask = 0;
};

ULONGLONG HashSpan(const Span &s) {
  ULONGLONG h = 1469598103934665603ull;  // FNV-1a
  for (SIZE_T i = 0; i < s.length; i++) h = (h ^ (BYTE)s.start[i]) * 1099511628211ull;
  return h;
}

const ParsedLine *IndexFind(const LineIndex &index, const Span &name) {
  if (!index.slots) return nullptr;
  for (SIZE_T i = HashSpan(name) & index.mask;; i = (i + 1) & index.mask) {
    const ParsedLine &slot = index.slots[i];
    if (!slot.name.start) return nullptr;
    if (SpanEquals(slot.name, name)) return &slot;
  }
}

// Indexes `text` (null: an empty index). false when memory cannot be had.
bool IndexBuild(LineIndex *index, LPCSTR text) {
  *index = LineIndex();
  if (!text) return true;
  SIZE_T lines = 0;
  ParsedLine line;
  for (LPCSTR p = text; ParseLine(p, &line) == PARSE_LINE; p += line.length) lines++;
  if (lines == 0) return true;
  SIZE_T size = 2;
  while (size < lines * 2) size *= 2;
  index->slots = (ParsedLine *)MemAllocZeroed(size * sizeof(ParsedLine));
  if (!index->slots) return false;
  index->mask = size - 1;
  for (LPCSTR p = text; ParseLine(p, &line) == PARSE_LINE; p += line.length) {
    SIZE_T i = HashSpan(line.name) & index->mask;
    while (index->slots[i].name.start && !SpanEquals(index->slots[i].name, line.name))
      i = (i + 1) & index->mask;
    if (!index->slots[i].name.start) index->slots[i] = line;  // the first line of a name wins
  }
  return true;
}

void IndexFree(LineIndex *index) {
  MemFree(index->slots);
  *index = LineIndex();
}

// Appends the line "name = value" of two spans.
INT WriteSpans(ExcText *output, const Span &name, const Span &value) {
  char nameText[EXC_TOKEN_SIZE];
  char valueText[EXC_TOKEN_SIZE];
  CopyToken(name, nameText);
  CopyToken(value, valueText);
  return ExcWriteSetLine(output, nameText, valueText);
}

}  // namespace

INT ExcParseSetLine(LPCSTR text, LPSTR name, LPSTR value) {
  if (!text || !name || !value) return 0;
  ParsedLine line;
  ParseResult result = ParseLine(text, &line);
  if (result != PARSE_LINE) return result;
  CopyToken(line.name, name);
  CopyToken(line.value, value);
  return (INT)line.length;
}

INT ExcFindCommandValue(LPCSTR text, LPCSTR name, LPSTR value) {
  if (value) value[0] = 0;
  if (!text || !name || !value) return 0;
  const Span wanted = {name, strlen(name)};
  SIZE_T offset = 0;
  ParsedLine line;
  while (ParseLine(text + offset, &line) == PARSE_LINE) {
    if (SpanEquals(line.name, wanted)) {
      CopyToken(line.value, value);
      break;
    }
    offset += line.length;
  }
  return offset <= (SIZE_T)INT_MAX ? (INT)offset : INT_MAX;
}

INT ExcWriteSetLine(ExcText *buffer, LPCSTR name, LPCSTR value) {
  if (!buffer) return -1;
  const INT start = buffer->length;
  if (ExcTextAppend(buffer, "@PJL SET ") == 0 && ExcTextAppend(buffer, name) == 0 &&
      ExcTextAppend(buffer, " = ") == 0 && ExcTextAppend(buffer, value) == 0 &&
      ExcTextAppend(buffer, " \r\n") == 0)
    return 0;
  ExcTextTruncate(buffer, start);
  return -1;
}

INT ExcTextInit(ExcText *buffer) {
  if (!buffer) return -1;
  buffer->length = 0;
  buffer->buffer = (LPSTR)MemAllocZeroed(EXC_TEXT_STEP);
  buffer->capacity = buffer->buffer ? EXC_TEXT_STEP : 0;
  return buffer->buffer ? 0 : -1;
}

INT ExcTextFree(ExcText *buffer) {
  if (!buffer) return 0;
  MemFree(buffer->buffer);
  buffer->buffer = nullptr;
  buffer->capacity = 0;
  buffer->length = 0;
  return 0;
}

// The sum is taken in 64 bits of two numbers below the limit, so no count can wrap it.
INT ExcTextReserve(ExcText *buffer, SIZE_T count) {
  if (!buffer || buffer->length < 0 || buffer->capacity < 0 || count > EXC_TEXT_MAX) return -1;
  const ULONGLONG needed = (ULONGLONG)buffer->length + count;
  if (buffer->buffer && needed <= (ULONGLONG)buffer->capacity) return 0;
  if (needed > EXC_TEXT_MAX) return -1;
  ULONGLONG capacity = (needed + EXC_TEXT_STEP - 1) / EXC_TEXT_STEP * EXC_TEXT_STEP;
  const ULONGLONG doubled = (ULONGLONG)buffer->capacity * 2;
  if (capacity < doubled) capacity = doubled < EXC_TEXT_MAX ? doubled : EXC_TEXT_MAX;
  LPSTR grown = buffer->buffer ? (LPSTR)MemReAllocZeroed(buffer->buffer, (SIZE_T)capacity)
                               : (LPSTR)MemAllocZeroed((SIZE_T)capacity);
  if (!grown) return -1;
  buffer->buffer = grown;
  buffer->capacity = (INT)capacity;
  return 0;
}

INT ExcTextAppend(ExcText *buffer, LPCSTR string) {
  if (!string) string = "";
  const SIZE_T length = strlen(string);
  if (ExcTextReserve(buffer, length + 1) != 0) return -1;
  memcpy(buffer->buffer + buffer->length, string, length + 1);
  buffer->length += (INT)length;
  return 0;
}

INT ExcTextAppendByte(ExcText *buffer, BYTE byte) {
  if (ExcTextReserve(buffer, 1) != 0) return -1;
  buffer->buffer[buffer->length++] = (char)byte;
  return 0;
}

void ExcTextTruncate(ExcText *buffer, INT length) {
  if (!buffer || !buffer->buffer || length < 0 || length > buffer->length) return;
  memset(buffer->buffer + length, 0, (SIZE_T)(buffer->length - length));
  buffer->length = length;
}

INT ExcDiffCommands(ExcText *output, LPCSTR base, LPCSTR newText, LPCSTR update) {
  if (!output) return -1;
  if (!base || !newText) return 0;
  LineIndex baseIndex, updateIndex;
  if (!IndexBuild(&baseIndex, base)) return -1;
  if (!IndexBuild(&updateIndex, update)) {
    IndexFree(&baseIndex);
    return -1;
  }
  const INT start = output->length;
  INT result = 0;
  ParsedLine line;
  for (LPCSTR p = newText; result == 0 && ParseLine(p, &line) == PARSE_LINE; p += line.length) {
    const ParsedLine *inBase = IndexFind(baseIndex, line.name);
    if (!inBase) continue;
    const ParsedLine *inUpdate = IndexFind(updateIndex, line.name);
    const bool changed = !SpanEquals(inBase->value, line.value);
    // A changed command is reported unless the update asked for this very value; a kept one
    // only when the update asked for another value that did not take.
    const bool report = changed ? !(inUpdate && SpanEquals(inUpdate->value, line.value))
                                : (inUpdate && !SpanEquals(inUpdate->value, line.value));
    if (report) result = WriteSpans(output, line.name, line.value);
  }
  IndexFree(&updateIndex);
  IndexFree(&baseIndex);
  if (result != 0) ExcTextTruncate(output, start);
  return result;
}

INT ExcRebuildBase(ExcText *output, ExcHandle *handle, LPCSTR base, LPCSTR newText, LPCSTR update) {
  if (!output) return -1;
  if (!base) return 0;
  LineIndex newIndex, updateIndex;
  if (!IndexBuild(&newIndex, newText)) return -1;
  if (!IndexBuild(&updateIndex, update)) {
    IndexFree(&newIndex);
    return -1;
  }
  const INT start = output->length;
  INT result = 0;
  ParsedLine line;
  char name[EXC_TOKEN_SIZE];
  for (LPCSTR p = base; result == 0 && ParseLine(p, &line) == PARSE_LINE; p += line.length) {
    if (const ParsedLine *inNew = IndexFind(newIndex, line.name)) {
      result = WriteSpans(output, line.name, inNew->value);
      continue;
    }
    if (!update) continue;
    CopyToken(line.name, name);
    if (!ExcOptionFindByName(handle, name, EXC_KIND_COMMAND)) continue;
    const ParsedLine *inUpdate = IndexFind(updateIndex, line.name);
    result = WriteSpans(output, line.name, inUpdate ? inUpdate->value : line.value);
  }
  IndexFree(&updateIndex);
  IndexFree(&newIndex);
  if (result != 0) ExcTextTruncate(output, start);
  return result;
}
