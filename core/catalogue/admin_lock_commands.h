// The administrator-lock command table: the built-in function codes of the model's actions that
// reset one item to its value in the administrator's lock-default devmode.
#pragma once
#include <windows.h>

typedef struct AdminLockCommandPair {
  WORD code;  // built-in function code; 0 ends the table
  WORD item;  // the item the code resets
} AdminLockCommandPair;

// The codes' range ("BF_zdmMachineID" to "BF_wdmMedia16NameCharSet").
constexpr WORD ADMIN_LOCK_COMMAND_FIRST = 10000;
constexpr WORD ADMIN_LOCK_COMMAND_LAST = 11976;
// Rows of the table, the end row not counted.
constexpr LONG ADMIN_LOCK_COMMAND_ROWS = 1783;

// The table in ascending code order, ended by a zero pair.
const AdminLockCommandPair *AdminLockGetCommandTable(void);
