// The library's own messages to the user: message boxes whose texts are strings of the
// language library, optionally framed by free texts and filled with inserts, with the printer's
// name as the default caption; the message box of a system error text; and the modeless status
// window that long operations show while they run.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"

// One message.
typedef struct MessageRecord {
  WORD textId;         // the message text in the language library
  WORD captionId;      // the caption's string; 0: the printer name
  WORD iconStyle;      // MB_ICON... value
  WORD buttonStyle;    // MB_ button value; the box's style is buttonStyle | iconStyle
  LPCWSTR leading;     // shown before the message and two line breaks; null: none
  SHORT insertKind;    // MSG_INSERT_NONE, _TEXT or _NUMBERS (message_format.h)
  WORD numberCount;    // numbers of MSG_INSERT_NUMBERS (1-8)
  const void *inserts; // the wide string or the WORD numbers; null: no inserts, whatever the kind
  LPCWSTR trailing;    // shown after the message between two line breaks each side; null: none
} MessageRecord;

// Characters of a message text and of a caption read from the language library.
constexpr INT MSG_TEXT_CHARS = 1024;
constexpr INT MSG_CAPTION_CHARS = 261;
// The status window's dialog template and its text control.
constexpr WORD MSG_STATUS_DIALOG = 4006;
constexpr int MSG_STATUS_TEXT_CONTROL = 5005;

// Formats and shows `record` with MessageBoxW owned by `owner`: the box's answer, 0 for a
// refused record (null; inserts with kind 0; kind 2 with a count of 0) or when memory runs out.
int UiShowMessageRecord(DriverContext *context, const MessageRecord *record, HWND owner);
// The wrappers: caption the printer name, no framing texts; a null owner is the active window.
int UiShowWarningEx(DriverContext *context, HWND owner, WORD textId, WORD buttonStyle);
int UiShowWarning(DriverContext *context, HWND owner, WORD textId);
int UiShowWarningOkCancel(DriverContext *context, HWND owner, WORD textId);
int UiShowWarningWithText(DriverContext *context, HWND owner, WORD textId, LPCWSTR text);
int UiShowMessage(DriverContext *context, HWND owner, WORD textId, WORD iconStyle, WORD buttonStyle);
// Shows the system's text of `error` with the printer name as caption (warning, OK); nothing for
// a code without text. Always 1.
int UiShowSystemError(DriverContext *context, DWORD error, HWND owner);
// The modeless status window (dialog MSG_STATUS_DIALOG of the language library, owned by the
// active window) with the printer name as caption and string `stringId` as its text; null when
// the dialog cannot be created. It belongs to the calling thread, which closes it.
HWND UiShowStatusWindow(DriverContext *context, WORD stringId);
BOOL UiCloseStatusWindow(HWND window);
