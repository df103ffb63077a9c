// The tokenizer of Judge expressions and rule values, inline for the Judge compiler and the rule
// statements, which take every token of their values through it (ExprNextToken is the same
// tokenizer out of line).
#pragma once
#include <windows.h>

#include <string.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/model/judge_compiler.h"

namespace expr_scan {

// Classes of the tokenizer, one lookup per byte: the name (keyword), digit and blank or line-end
// classes of the model reader's, and the operator and bracket bytes.
enum ExprCharBit : BYTE {
  ECC_NAME = 0x01,
  ECC_DIGIT = 0x02,
  ECC_SPACE = 0x04,
  ECC_OPERATOR = 0x08,
  ECC_BRACKET = 0x10,
};

struct ExprCharTable {
  BYTE bits[256];
};

// The name characters: the reader's two ranges of keyword bytes.
inline constexpr BYTE NAME_LOW_FIRST = MCC_KEYWORD_LOW_FIRST;
inline constexpr BYTE NAME_LOW_LAST = MCC_KEYWORD_LOW_LAST;
inline constexpr BYTE NAME_HIGH_FIRST = MCC_KEYWORD_HIGH_FIRST;
inline constexpr BYTE NAME_HIGH_LAST = MCC_KEYWORD_HIGH_LAST;

constexpr ExprCharTable ExprCharsBuild() {
  ExprCharTable t{};
  for (int c = 0; c < 256; c++) {
    const BYTE reader = ModelCharClassOf(c);
    if (reader & MCC_KEYWORD) t.bits[c] |= ECC_NAME;
    if (reader & MCC_DIGIT) t.bits[c] |= ECC_DIGIT;
    if (reader & (MCC_BLANK | MCC_LINE_END)) t.bits[c] |= ECC_SPACE;
  }
  for (const char *c = "=!&|><"; *c; c++) t.bits[(BYTE)*c] |= ECC_OPERATOR;
  for (const char *c = "(){}"; *c; c++) t.bits[(BYTE)*c] |= ECC_BRACKET;
  return t;
}

inline constexpr ExprCharTable kExprChars = ExprCharsBuild();

// The end of the run of name characters from `at`; the text's terminator ends it. Sixteen
// bytes at a time while they lie within the `room` bytes of the buffer (bytes from 0x80 on
// compare as negative, below both ranges).
inline DWORD NameRunEnd(const BYTE *text, DWORD at, SIZE_T room) {
#ifdef __SSE2__
  const __m128i lowAbove = _mm_set1_epi8(NAME_LOW_FIRST - 1);
  const __m128i lowBelow = _mm_set1_epi8(NAME_LOW_LAST + 1);
  const __m128i highAbove = _mm_set1_epi8(NAME_HIGH_FIRST - 1);
  const __m128i highBelow = _mm_set1_epi8(NAME_HIGH_LAST + 1);
  for (; at + (SIZE_T)16 <= room; at += 16) {
    __m128i bytes = _mm_loadu_si128((const __m128i *)(text + at));
    __m128i low = _mm_and_si128(_mm_cmpgt_epi8(bytes, lowAbove), _mm_cmplt_epi8(bytes, lowBelow));
    __m128i high =
        _mm_and_si128(_mm_cmpgt_epi8(bytes, highAbove), _mm_cmplt_epi8(bytes, highBelow));
    unsigned others = ~(unsigned)_mm_movemask_epi8(_mm_or_si128(low, high)) & 0xffffu;
    if (others) return at + (DWORD)__builtin_ctz(others);
  }
#endif
  while (kExprChars.bits[text[at]] & ECC_NAME) at++;
  return at;
}

// The next token of the value from its cursor; the cursor moves behind it (ExprNextToken).
__attribute__((always_inline)) inline LONG ScanToken(Token *value, ExprToken *token) {
  const BYTE *text = value->text;
  const DWORD length = value->length;
  DWORD start = value->cursor;
  token->tooLong = FALSE;
  token->number = 0;
  // Every scan below stops at the token's terminator (no class holds the byte 0), so none
  // compares positions with the length; a token without it is taken as ended, so that no scan
  // can run past its buffer.
  if (start <= length && text[length] == 0) {
    while (kExprChars.bits[text[start]] & ECC_SPACE) start++;
  } else {
    start = length;
  }
  value->cursor = start;
  if (start >= length || text[start] == 0) {
    token->kind = EXPR_OTHER;
    token->length = 0;
    token->text[0] = 0;
    return EXPR_OTHER;
  }

  // The buffer holds capacity + 1 bytes: the word-wise scan and copy read no further.
  const SIZE_T room = (SIZE_T)value->capacity + 1;
  const BYTE classes = kExprChars.bits[text[start]];
  DWORD end = start + 1;
  LONG kind = EXPR_OTHER;
  if (classes & ECC_NAME) {
    end = NameRunEnd(text, start, room);
    kind = EXPR_NAME;
    // Digits not followed by a name character are a number; a name may begin with digits.
    if (classes & ECC_DIGIT) {
      DWORD at = start;
      DWORD number = 0;
      for (; kExprChars.bits[text[at]] & ECC_DIGIT; at++) number = number * 10 + (text[at] - '0');
      if (at == end) {
        kind = EXPR_NUMBER;
        token->number = number;
      }
    }
  } else if (classes & ECC_BRACKET) {
    kind = EXPR_BRACKET;
  } else if (classes & ECC_OPERATOR) {
    while (kExprChars.bits[text[end]] & ECC_OPERATOR) end++;
    kind = EXPR_OPERATOR;
  }
  token->kind = kind;
  token->length = end - start;
  DWORD copy = token->length;
  if (copy > EXPR_TOKEN_TEXT_MAX) {
    copy = EXPR_TOKEN_TEXT_MAX;
    token->tooLong = TRUE;
  }
  // Names are short: one fixed 32-byte copy where the buffer holds it (the bytes behind the
  // token are overwritten by its terminator), else eight bytes at a time; a block-copy
  // instruction's start costs more than either.
  const BYTE *from = text + start;
  if (copy <= 32 && start + (SIZE_T)32 <= room) {
    memcpy(token->text, from, 32);
  } else {
    DWORD i = 0;
    for (; i + 8 <= copy; i += 8) {
      ULONGLONG word;
      memcpy(&word, from + i, 8);
      memcpy(token->text + i, &word, 8);
    }
    for (; i < copy; i++) token->text[i] = (CHAR)from[i];
  }
  token->text[copy] = 0;
  value->cursor = end;
  return kind;
}

}  // namespace expr_scan
