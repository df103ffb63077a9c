// The routines of the command table of the option-exclusion commands: lookups by name and item,
// the choice of a value row for a value text and for a stored value, the value conversions
// through an item's UiNode of the compiled model, the writers that turn recorded values back
// into command lines, printer values, the booklet and binding families and the watermark lines.
// The table rows themselves are in option_table.h.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"
#include "exclude/exclusion/option_table.h"
#include "exclude/exclusion/set_line.h"

struct ExcHandle;

// Items the command routines know by number.
enum ExcItemId : DWORD {
  EXC_ITEM_DST_RESOLUTION_W = 38,  // zdmDstResolutionW: the resolution of length scaling
  EXC_ITEM_DUPLEX_TYPE = 94,       // zdmDuplexType: the binding
  EXC_ITEM_WM_PAGE = 941,          // wdmWmPage: 0 leaves out the start and end page lines
  EXC_ITEM_BOOKLET = 724,          // the booklet value; recorded, never stored
  EXC_ITEM_LAST_STORED = 722,      // items above are recorded but not stored in the devmode
};

// One pair of the booklet families: a BOOKLET value and the first binding value of its family.
// A binding value is the first value plus 0 for TOP, 1 for RIGHT, 2 for LEFT.
typedef struct ExcBookletFamily {
  DWORD booklet;
  DWORD firstBinding;
} ExcBookletFamily;

// One line of a watermark's command block.
typedef struct ExcWatermarkRow {
  DWORD selector;   // EXC_WATERMARK_TEXT, EXC_WATERMARK_IMAGE or EXC_WATERMARK_BOTH
  INT skipCount;    // rows jumped over after this one was written (see ExcWriteWatermarkCommands)
  DWORD valueType;  // ExcValueType, or EXC_WATERMARK_LITERAL
  INT item;         // the item; for a literal line, the index of its name in the literal list
} ExcWatermarkRow;

enum ExcWatermarkSelector : DWORD {
  EXC_WATERMARK_TEXT = 0,
  EXC_WATERMARK_IMAGE = 1,
  EXC_WATERMARK_BOTH = 16,  // any of the bits 0xF0
};
// Value type of a literal line: its name and value are two strings of the literal list.
constexpr DWORD EXC_WATERMARK_LITERAL = 256;

// The items of the commands a command base must hold, in order; `count` receives their number.
const DWORD *ExcRequiredCommandItems(INT *count);
// The booklet families, in order; `count` receives their number.
const ExcBookletFamily *ExcBookletFamilies(INT *count);
// The watermark rows, in order; `count` receives their number.
const ExcWatermarkRow *ExcWatermarkRows(INT *count);

// The first row named `name` when its kind shares a bit with `kind` and, for a printer option
// with an entry condition, that condition holds in the handle's context; a name whose row is of
// another kind finds nothing. Null handle: entry conditions do not hold.
const ExcOption *ExcOptionFindByName(ExcHandle *handle, LPCSTR name, ULONGLONG kind);
// The first row of `item` when its kind shares a bit with `kind`; else null.
const ExcOption *ExcOptionFindFirstByItem(DWORD item, ULONGLONG kind, DriverContext *context);
// The item whose command writes `item` as a companion (119 for 61), else 0.
DWORD ExcCompanionOwnerItem(DWORD item);

// The row an applied value text chooses: the first row of that text whose condition holds, else
// the first row of that text; null when no row carries it.
const ExcValue *ExcChoiceFindByText(DriverContext *context, const ExcOption *command, LPCSTR text);
// The text (the row's name with `wantName`) of the row that writes the stored `value`, its
// companions agreeing with the handle's recorded values (every companion agrees without a
// handle). Returns the size (length + 1), copying the text into `destination` when `room`
// suffices, and the row's index through `rowIndex` (may be null); 0 when no row applies.
INT ExcChoiceText(ExcHandle *handle, const ExcOption *command, DWORD value, INT room,
                  LPSTR destination, BOOL wantName, INT *rowIndex);

// The UiNode of `item` for a node-based command: the first node of the item with `linkSymbol`
// and command strings, else the last one with `linkSymbol`, else the item's first node; null
// when the model has none.
const UiNode *ExcFindNode(DriverContext *context, DWORD item, DWORD linkSymbol);
// Converts a value text through `node` into the stored value in `*value`. Returns 0, or -1 when
// the text gives no value the item can take (a number over 10 digits, a zero scale factor or
// resolution, a result beyond 32 bits, or a value type without a text form); `*value` is then 0.
INT ExcNodeTextToValue(DriverContext *context, const UiNode *node, ULONGLONG valueType,
                       LPCSTR text, DWORD *value);
// The value text of `value` through `node`: returns its size (length + 1), copying it into
// `destination` when `room` suffices; 0 when there is no text.
INT ExcNodeValueToText(DriverContext *context, const UiNode *node, DWORD value,
                       ULONGLONG valueType, INT room, LPSTR destination);

// Writers of command lines; each returns 0, or -1 when the handle (context) or memory is missing.
// The command set of the handle's recorded items, in item order, ended by a zero counted in the
// length.
INT ExcWriteAllCommands(ExcText *buffer, ExcHandle *handle);
// The line of a list command for the stored `value`; nothing when no row applies.
INT ExcWriteChoiceCommand(ExcText *buffer, ExcHandle *handle, const ExcOption *command, DWORD value);
// The line of a node-based command: the node's first command string, the value text and its
// second command string; nothing without a node.
INT ExcWriteNodeCommand(ExcText *buffer, ExcHandle *handle, const ExcOption *command, DWORD value);
// The value text of `value` through `node`, its zero not counted in the length.
INT ExcAppendNodeValue(ExcText *buffer, DriverContext *context, const UiNode *node, DWORD value,
                       ULONGLONG valueType);
// The lines of the watermark loaded in the context for `selector` (EXC_WATERMARK_TEXT or
// EXC_WATERMARK_IMAGE), ended by a zero counted in the length when any line was written.
INT ExcWriteWatermarkCommands(ExcText *buffer, DriverContext *context, DWORD selector);

// The text of a printer value: its size (length + 1, 0 without a text) goes to `*size`, the text
// to `destination` when `room` suffices. Returns 1 when the room is too small, else 0.
INT ExcFormatPrinterValue(DriverContext *context, const ExcOption *command, INT room,
                          LPSTR destination, INT *size);

// The binding value `binding` moved into the family of the recorded BOOKLET value; unchanged
// without a recorded BOOKLET value or for one outside the families.
DWORD ExcBookletBindingValue(ExcHandle *handle, DWORD binding);
// Records as BOOKLET the family of the recorded binding, when both are recorded and a family
// starts there.
void ExcBookletFromBinding(ExcHandle *handle);
