// The inserts of a message text. Texts of the language library are never used as printf
// formats: a text's placeholders are filled here, each only where an insert of its kind is
// given, and everything else of the text is copied as it stands.
#pragma once
#include <windows.h>

// Insert kinds of a message.
constexpr SHORT MSG_INSERT_NONE = 0;
constexpr SHORT MSG_INSERT_TEXT = 1;     // one wide string
constexpr SHORT MSG_INSERT_NUMBERS = 2;  // 16-bit numbers
// Numbers a message may carry; a longer list is formatted with its first number only.
constexpr WORD MSG_NUMBERS_MAX = 8;

// Appends `format` to `out` (`capacity` characters, holding a terminated text) with its
// placeholders filled: kind MSG_INSERT_TEXT fills the first text placeholder ("%s", "%ls", "%S",
// with optional '-' and width) with `text`; kind MSG_INSERT_NUMBERS fills the first `count`
// numeric placeholders ("%d", "%i", "%u", "%x", "%X", with optional '-', '0', width and 'h' or
// 'l') with `numbers` in order, as unsigned 16-bit values. "%%" gives '%'. Every other
// placeholder, "%n" among them, and placeholders beyond the inserts stay as text. The result is
// cut to the capacity and always terminated. FALSE for a null `out`, a capacity of 0, or a
// missing insert of the kind.
BOOL MsgFormatText(LPCWSTR format, SHORT kind, LPCWSTR text, const WORD *numbers, WORD count, LPWSTR out,
                   SIZE_T capacity);
// Appends `text` to `out` within `capacity` characters; FALSE when it was cut.
BOOL MsgAppend(LPWSTR out, SIZE_T capacity, LPCWSTR text);
