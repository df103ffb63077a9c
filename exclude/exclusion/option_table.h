// Records of the option table of the option-exclusion commands: one ExcOption row per
// "@PJL SET" command name, with its list of ExcValue rows and the condition and companion chains
// they carry, and the lookups of the table. The printer interface library compiles the table in
// as well: the search for the values an item offers walks it.
#pragma once
#include <cstddef>

#include <windows.h>

#include "core/catalogue/item_types.h"

// One element of a condition chain or a companion chain. In a companion chain only the item and
// the value count: item := value.
typedef struct ExcCondition {
  const struct ExcCondition *next;  // null ends the chain
  DWORD flags;                      // ExcConditionFlags
  DWORD itemId;                     // the item tested or set; a code in coded chains
  INT value;
} ExcCondition;

enum ExcConditionFlags : DWORD {
  EXC_CONDITION_ALTERNATIVE = 0,  // one of a run of alternatives
  EXC_CONDITION_REQUIRED = 1,     // must hold
  EXC_CONDITION_LINK = 2,         // links an alternative
};

// A further name/value line written after a value's own line; no row of the table has one.
struct ExcExtraLine;

// One named value of an option.
typedef struct ExcValue {
  ULONGLONG flags;                  // ExcValueFlags
  ULONGLONG value;                  // the stored value of the option's item
  LPCSTR text;                      // the value's name in the command text
  LPCSTR name;                      // names the command for a row of a command without a name
  const ExcCondition *companions;   // settings that go with the value; for zdmNUPType values the
                                    // first element's value is the N-up kind
  const ExcCondition *condition;    // the printer options the value needs; null: none
  const ExcExtraLine *extraLines;
} ExcValue;

enum ExcValueFlags : ULONGLONG {
  EXC_VALUE_OFF = 0x1,             // the value that switches the function off; written whenever its
                                   // companions agree, applying it sets only its companions
  EXC_VALUE_ALTERNATIVE = 0x10,    // a further stored value under the text of an earlier row
  EXC_VALUE_NEVER_OFFERED = 0x100, // never offered; no row of the table has it
};

typedef CountedTable<const ExcValue> ExcValueList;

// Limits of a number option; only the condition is read.
typedef struct ExcNumberLimits {
  DWORD maximum;
  DWORD minimum;
  const ExcCondition *condition;
} ExcNumberLimits;

// One row of the option table.
typedef struct ExcOption {
  ULONGLONG itemId;                 // the devmode item the option sets; 0: none
  DWORD linkSymbol;                 // link symbol of the node of node-based options
  ULONGLONG flags;                  // ExcOptionFlags
  ULONGLONG kind;                   // ExcOptionKind bits
  ULONGLONG valueType;              // ExcValueType
  LPCSTR name;                      // the command name
  const ExcCondition *companions;   // set with every trial of a value
  union {
    const ExcValueList *values;     // options with EXC_OPTION_VALUE_LIST
    const ExcNumberLimits *limits;  // number options with limits; null for the others
  };
  const ExcCondition *entryCondition;  // coded chain; applies with EXC_KIND_PRINTER_OPTION
} ExcOption;

enum ExcOptionFlags : ULONGLONG {
  EXC_OPTION_VALUE_LIST = 0x1,  // the values are the rows of a value list
  EXC_OPTION_NODE_VALUE = 0x2,  // the value goes through the item's node of the compiled model
  EXC_OPTION_TRY_VALUES = 0x8,  // the option's values are tried by setting them
  EXC_OPTION_BINDING = 0x10800, // the binding command
  EXC_OPTION_BOOKLET = 0x11000, // the booklet command
};

// How a command's value text is read and written.
enum ExcValueType : ULONGLONG {
  EXC_VALUE_TYPE_CHOICE = 1,        // a named value
  EXC_VALUE_TYPE_BOOLEAN = 4,
  EXC_VALUE_TYPE_NUMBER = 8,
  EXC_VALUE_TYPE_QUOTED_TEXT = 16,  // text between double quotes
};

enum ExcOptionKind : ULONGLONG {
  EXC_KIND_COMMAND = 0x1,         // a command; such rows answer available-value queries
  EXC_KIND_PRINTER_OPTION = 0x2,  // a printer option; its entry condition applies
  EXC_KIND_PRINTER_VALUE = 0x4,   // a printer value
};

// The table is laid out field by field as the rows are compiled.
static_assert(sizeof(void *) == 8);
static_assert(offsetof(ExcCondition, next) == 0 && offsetof(ExcCondition, flags) == 8 &&
              offsetof(ExcCondition, itemId) == 12 && offsetof(ExcCondition, value) == 16 &&
              sizeof(ExcCondition) == 24);
static_assert(offsetof(ExcValue, flags) == 0 && offsetof(ExcValue, value) == 8 &&
              offsetof(ExcValue, text) == 16 && offsetof(ExcValue, name) == 24 &&
              offsetof(ExcValue, companions) == 32 && offsetof(ExcValue, condition) == 40 &&
              offsetof(ExcValue, extraLines) == 48 && sizeof(ExcValue) == 56);
static_assert(offsetof(ExcNumberLimits, maximum) == 0 && offsetof(ExcNumberLimits, minimum) == 4 &&
              offsetof(ExcNumberLimits, condition) == 8 && sizeof(ExcNumberLimits) == 16);
static_assert(offsetof(ExcOption, itemId) == 0 && offsetof(ExcOption, linkSymbol) == 8 &&
              offsetof(ExcOption, flags) == 16 && offsetof(ExcOption, kind) == 24 &&
              offsetof(ExcOption, valueType) == 32 && offsetof(ExcOption, name) == 40 &&
              offsetof(ExcOption, companions) == 48 && offsetof(ExcOption, values) == 56 &&
              offsetof(ExcOption, limits) == 56 && offsetof(ExcOption, entryCondition) == 64 &&
              sizeof(ExcOption) == 72);
static_assert(sizeof(ExcValueList) == 16);

typedef CountedTable<const ExcOption> ExcOptionTable;
static_assert(sizeof(ExcOptionTable) == 16);

// The command table: 38 rows, searched in order.
const ExcOptionTable *ExcOptionGetTable(void);
// The number of rows of the command table.
INT ExcOptionGetCount(void);
// The row count of a value list of the command table; 0 for null or any other list.
INT ExcValueListGetCount(const ExcValueList *list);
