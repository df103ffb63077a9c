// Message boxes and the status window of the interface library.
#include "ui64/ui/messages.h"

#include <wchar16.h>

#include "core/context/driver_names.h"
#include "core/system/memory.h"
#include "ui64/ui/message_format.h"
#include "ui64/ui/resources.h"

namespace {

// Size in bytes, so 1024 wide characters before the inserts and the surrounding texts are added.
constexpr SIZE_T kBaseBytes = 2048;
constexpr SIZE_T kBytesPerNumber = 32;
constexpr WORD kIconWarning = MB_ICONWARNING;
constexpr DWORD kLangUserDefault = 0x400;  // LANG_USER_DEFAULT
constexpr WCHAR kBreaks[] = W("\r\n\r\n");

// Counts the terminator too: a text of 9 characters takes 20 bytes, a null one none.
SIZE_T TextBytes(LPCWSTR text) { return text ? (WcsLen(text) + 1) * sizeof(WCHAR) : 0; }

// The three buffers of one message, freed together.
struct Buffers {
  LPWSTR message = nullptr;
  LPWSTR formatted = nullptr;
  LPWSTR format = nullptr;
  // The zeroed memory makes each buffer start as an empty string, which the appending functions
  // rely on because they continue after the text already there.
  explicit Buffers(SIZE_T bytes) {
    message = (LPWSTR)MemAllocZeroed(bytes);
    formatted = (LPWSTR)MemAllocZeroed(bytes);
    format = (LPWSTR)MemAllocZeroed(bytes);
  }
  // Frees on every return after construction. The struct must not be copied, or both copies would
  // free the same buffers.
  ~Buffers() {
    MemFree(message);
    MemFree(formatted);
    MemFree(format);
  }
  bool ok() const { return message && formatted && format; }
};

// The printer name, cut to a caption.
void PrinterCaption(DriverContext *context, LPWSTR caption) {
  // The append measures the existing text first, so an uninitialised caption must be terminated
  // here. Without a context or a name it stays empty.
  caption[0] = 0;
  LPCWSTR name = context ? PrnGetPrinterName(context) : nullptr;
  MsgAppend(caption, MSG_CAPTION_CHARS, name);
}

// GetActiveWindow sees only windows of the calling thread and may give null, which leaves the box
// without an owner.
HWND OwnerOrActive(HWND owner) { return owner ? owner : GetActiveWindow(); }

}  // namespace

// Returns the button pressed, or 0 when the record is refused, memory runs out or the box cannot
// be shown. A null `owner` is passed on as it is; the wrappers substitute the active window before
// calling.
int UiShowMessageRecord(DriverContext *context, const MessageRecord *record, HWND owner) {
  if (!record) return 0;
  const bool inserts = record->inserts != nullptr;
  // Inserts without a kind cannot be interpreted, so nothing is shown. The reverse, a text kind
  // with null inserts, is accepted and shows the text unfilled.
  if (inserts && record->insertKind == MSG_INSERT_NONE) return 0;
  if (record->insertKind == MSG_INSERT_NUMBERS && record->numberCount == 0) return 0;
  SIZE_T bytes = kBaseBytes + TextBytes(record->leading) + TextBytes(record->trailing);
  if (inserts && record->insertKind == MSG_INSERT_TEXT) bytes += TextBytes((LPCWSTR)record->inserts);
  // Two numbers give 2048 + 64 = 2112 bytes, which is 1056 characters.
  if (inserts && record->insertKind == MSG_INSERT_NUMBERS) bytes += kBytesPerNumber * record->numberCount;
  Buffers buffers(bytes);
  if (!buffers.ok()) return 0;
  // The append and format functions take their capacity in characters, so passing `bytes` would
  // let them write past the buffers.
  const SIZE_T chars = bytes / sizeof(WCHAR);

  WCHAR caption[MSG_CAPTION_CHARS] = {};
  if (record->captionId)
    ResLoadString(context, record->captionId, caption, MSG_CAPTION_CHARS, TRUE);
  else
    PrinterCaption(context, caption);

  if (record->leading) {
    MsgAppend(buffers.message, chars, record->leading);
    MsgAppend(buffers.message, chars, kBreaks);
  }
  // The format buffer holds the text's 1024 characters and more.
  ResLoadString(context, record->textId, buffers.format, MSG_TEXT_CHARS, TRUE);
  if (inserts && (record->insertKind == MSG_INSERT_TEXT || record->insertKind == MSG_INSERT_NUMBERS)) {
    // The same pointer is passed as text and as numbers; insertKind decides which of the two is
    // read.
    MsgFormatText(buffers.format, record->insertKind, (LPCWSTR)record->inserts, (const WORD *)record->inserts,
                  record->numberCount, buffers.formatted, chars);
    MsgAppend(buffers.message, chars, buffers.formatted);
  } else {
    // Without inserts the text is not run through the formatter, so its placeholders, "%%"
    // included, appear as written.
    MsgAppend(buffers.message, chars, buffers.format);
  }
  if (record->trailing) {
    MsgAppend(buffers.message, chars, kBreaks);
    MsgAppend(buffers.message, chars, record->trailing);
    MsgAppend(buffers.message, chars, kBreaks);
  }
  return MessageBoxW(owner, buffers.message, caption, (UINT)(record->buttonStyle | record->iconStyle));
}

int UiShowMessage(DriverContext *context, HWND owner, WORD textId, WORD iconStyle, WORD buttonStyle) {
  MessageRecord record = {};
  record.textId = textId;
  record.iconStyle = iconStyle;
  record.buttonStyle = buttonStyle;
  return UiShowMessageRecord(context, &record, OwnerOrActive(owner));
}

int UiShowWarningEx(DriverContext *context, HWND owner, WORD textId, WORD buttonStyle) {
  return UiShowMessage(context, owner, textId, kIconWarning, buttonStyle);
}

int UiShowWarning(DriverContext *context, HWND owner, WORD textId) {
  return UiShowWarningEx(context, owner, textId, MB_OK);
}

int UiShowWarningOkCancel(DriverContext *context, HWND owner, WORD textId) {
  return UiShowWarningEx(context, owner, textId, MB_OKCANCEL);
}

// A null `text` still shows the warning, with its placeholder left in place.
int UiShowWarningWithText(DriverContext *context, HWND owner, WORD textId, LPCWSTR text) {
  MessageRecord record = {};
  record.textId = textId;
  record.iconStyle = kIconWarning;
  record.buttonStyle = MB_OK;
  record.insertKind = MSG_INSERT_TEXT;
  record.inserts = text;
  return UiShowMessageRecord(context, &record, OwnerOrActive(owner));
}

int UiShowSystemError(DriverContext *context, DWORD error, HWND owner) {
  LPWSTR text = nullptr;
  // The system allocates the buffer and stores its address in `text`, hence the cast. Inserts are
  // ignored because no arguments are supplied for them.
  DWORD n = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_ALLOCATE_BUFFER,
                           nullptr, error, kLangUserDefault, (LPWSTR)&text, 0, nullptr);
  if (n && text) {
    WCHAR caption[MSG_CAPTION_CHARS];
    PrinterCaption(context, caption);
    MessageBoxW(owner, text, caption, MB_ICONWARNING | MB_OK);
  }
  // A buffer allocated by FormatMessageW must be released with LocalFree, not MemFree.
  if (text) LocalFree(text);
  // The result is 1 even when the system has no text for the error and no box appeared.
  return 1;
}

// Returns a modeless window that stays until the caller hands it to UiCloseStatusWindow, or null
// when it could not be created.
HWND UiShowStatusWindow(DriverContext *context, WORD stringId) {
  if (!context || !context->workArea) return nullptr;
  HMODULE library = ResLoadLanguageDll(context);
  if (!library) return nullptr;
  HWND window = CreateDialogParamW(library, MAKEINTRESOURCEW(MSG_STATUS_DIALOG), GetActiveWindow(), nullptr, 0);
  if (!window) return nullptr;
  // The string is loaded into the context's shared work text, overwriting whatever that held.
  LPWSTR text = context->workArea->text;
  ResLoadString(context, stringId, text, WORK_TEXT_CHARS, TRUE);
  WCHAR caption[MSG_CAPTION_CHARS];
  PrinterCaption(context, caption);
  SetWindowTextW(window, caption);
  SetDlgItemTextW(window, MSG_STATUS_TEXT_CONTROL, text);
  return window;
}

// DestroyWindow works only on the thread that created the window, so close it from the thread that
// showed it.
BOOL UiCloseStatusWindow(HWND window) { return DestroyWindow(window); }
