// The installed-options tables: the rules that turn a line of the options check list into
// printer-level item values, and the trays by value id with their tray numbers and names.
// Both are read-only and the same for every model.
#pragma once
#include <windows.h>

// One {item; UI value} pair; a list of them ends with item 0.
typedef struct OptionItemValue {
  WORD item;
  LONG value;
} OptionItemValue;

// A group entry: a non-zero marker and the row id of a rule in the group; a zero marker ends.
typedef struct OptionGroupEntry {
  WORD marker;
  WORD rowId;
} OptionGroupEntry;

// A line of the options check list. The line is checked when the first item's UI value is
// firstValue and, with a second item, the second item's UI value is secondValue.
typedef struct OptionRule {
  WORD rowId;  // the option's value id, also the string id of its text; 0 ends the table
  WORD firstItem;
  LONG firstValue;
  WORD secondItem;  // 0: none
  LONG secondValue;
  const OptionItemValue *disable;    // the line is disabled while this item has this UI value
  const OptionGroupEntry *group;     // none in this build
  const OptionItemValue *checkList;  // applied when the line is checked
  const OptionItemValue *uncheckList;  // applied when the line is unchecked
  DWORD rebuild;  // non-zero: a toggle rebuilds the tray list
  DWORD repaint;  // non-zero: a toggle repaints the option list
} OptionRule;

// A tray: its tray number, its value id and the string id of its name; value id 0 ends.
typedef struct TrayTableRow {
  LONG tray;
  WORD valueId;
  WORD nameId;
} TrayTableRow;

// The tray items exist for tray numbers 0-31 only.
constexpr LONG TRAY_ITEM_COUNT = 32;

// The rule table for a model code; the same table for every model.
const OptionRule *OptionsGetRuleTable(DWORD modelCode);
// The rule whose row id is valueId, or null.
const OptionRule *OptionsFindRule(WORD valueId, DWORD modelCode);
// The tray number of the tray with this value id; 0 (tray 1) when the id is not listed.
LONG TrayNumberFromValue(WORD valueId);
// The tray row with this value id, or the all-zero row that ends the table.
const TrayTableRow *TrayRowFromValue(WORD valueId);
// Whether the tray number has tray items (0-31); trays 286 and 299 of the table have none.
BOOL TrayNumberHasItems(LONG tray);
