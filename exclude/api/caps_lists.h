// The list and name routines the capability getters share, and the bound on a filling call.
//
// A caller of ZeptDrvGetCaps first asks without a buffer for the number of entries, then
// passes a buffer of that many. The front end remembers, per handle and identifier, the number
// last answered without a buffer and bounds the filling call by it (CapsFillLimit): every list
// routine here writes at most that many entries and answers the number written, so a preset or
// watermark that another program adds between the two calls cannot overrun the caller's buffer.
#pragma once
#include <windows.h>

struct DriverContext;

// Slot sizes of the name lists, in bytes.
constexpr DWORD CAPS_NAME_SLOT_BIN = 24;
constexpr DWORD CAPS_NAME_SLOT = 64;
constexpr DWORD CAPS_NAME_SLOT_LONG = 260;
// Characters of the buffer a resource string is loaded into before it is converted.
constexpr DWORD CAPS_LOAD_CHARS = 1025;
// No bound on a filling call.
constexpr LONG CAPS_FILL_UNBOUNDED = 0x7FFFFFFF;

// Most entries a filling call may write on this thread; unbounded unless a CapsFillLimit is in
// force.
LONG CapsFillCapacity(void);
// Bounds the filling calls of this thread to `entries` (negative: 0) while it lives.
class CapsFillLimit {
 public:
  explicit CapsFillLimit(LONG entries);
  ~CapsFillLimit();
  CapsFillLimit(const CapsFillLimit &) = delete;
  CapsFillLimit &operator=(const CapsFillLimit &) = delete;

 private:
  LONG saved_;
};

// The count a handle was last answered for an identifier without a buffer; FALSE when it never
// asked. Kept per handle value (handle values are never reused).
void CapsRememberCount(DWORD handle, DWORD id, LONG count);
BOOL CapsGetRememberedCount(DWORD handle, DWORD id, LONG *count);

// Value-list and name-list routines the names routines take.
typedef LONG (*CapsValueListProc)(DriverContext *context, WORD *output, WORD item);
typedef LONG (*CapsNameListProc)(DriverContext *context, WCHAR *output, DWORD slotChars, WORD item);

// The values of the item that are available now (the option-exclusion trial of each); for
// zdmOutputTrayID a leading 0 and the non-zero trays, only the 0 when at most one other is
// available. 0 when none.
LONG CapsListAvailableValues(DriverContext *context, DWORD id, DWORD *output, WORD item);
// The names of CapsListAvailableValues' entries in slots of `slot` bytes: the name of the same
// value in the item's full lists, or the unknown-value string (every value's, when the model
// gives the item no list). -1 without available values or when the full value and name lists do
// not match, with a buffer or without (a count the fill would refuse is not answered).
LONG CapsListAvailableNames(DriverContext *context, DWORD id, BYTE *output, WORD item, DWORD slot,
                            CapsValueListProc values, CapsNameListProc names);
// Modes of CapsListEnabledNames.
enum CapsNameMode : DWORD {
  CAPS_NAMES_BY_TABLE = 0,     // the value's string from ValueNameStringTable
  CAPS_NAMES_BY_VALUE_ID = 1,  // the string whose id is the value id
};
// The names of the item's enabled choices in slots of `slot` bytes; a slot whose value has no
// name is written empty. -1 when the item has no enabled choice or a name does not convert.
LONG CapsListEnabledNames(DriverContext *context, DWORD id, BYTE *output, WORD item, DWORD slot, DWORD mode);
// A 16-bit value list widened to 32 bits.
LONG CapsWidenValueList(DriverContext *context, DWORD id, DWORD *output, WORD item, CapsValueListProc values);
// A wide name list converted into ANSI slots of `slot` bytes; stops at the first name that does
// not convert (-1).
LONG CapsConvertNameList(DriverContext *context, DWORD id, BYTE *output, DWORD slot, WORD item,
                         CapsNameListProc names);
// The values and the names of every option of the item's PickOne node, in chain order; -1 for
// another node or an option without a usable value symbol.
LONG CapsListOptionValues(DriverContext *context, WORD *output, WORD item);
LONG CapsListOptionNames(DriverContext *context, WCHAR *output, DWORD slotChars, WORD item);

// The resource string of a value id in ValueNameStringTable; 0 when the table has no row.
WORD ValueNameStringTable(WORD valueId);

// Converts a wide text into an ANSI slot of `slot` bytes (terminated). FALSE, with the slot
// emptied, when it does not fit or does not convert.
BOOL CapsConvertName(LPCWSTR text, BYTE *slot, DWORD slotBytes);
