// Running the model's rules: the Transact rules of an item (the Actions whose conditions hold),
// the built-in functions an Action names through item 1018, the first Alert whose condition
// holds, and the AlertAction of the answer the user gave to its message.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// The item through which an Action runs a built-in function.
constexpr WORD ITEM_BUILT_IN_FUNC = 1018;
// Action target kinds.
constexpr WORD ACTION_TARGET_ITEM = 0;
constexpr WORD ACTION_TARGET_PAGE = 1;

// Built-in function codes the core answers itself.
enum BuiltInFunc : WORD {
  BUILT_IN_FUNC_RATE = 1,
  BUILT_IN_FUNC_CLEAR_DIALOG = 2,
  BUILT_IN_FUNC_PAPER_FREESIZEX = 3,
  BUILT_IN_FUNC_PRINT_FREESIZEX = 4,
};
// The change flag that BUILT_IN_FUNC_CLEAR_DIALOG adds.
constexpr DWORD CHANGE_FLAG_CLEAR_DIALOG = 0x10000000;

// What the property-page engine lends the rules in the library that has one. Without it (the
// service and graphics libraries) an Action on item 1018 stores its value like any other item
// and an AlertAction moves no focus.
typedef struct RuleUiServices {
  void (*runCommand)(DriverContext *context, WORD code);
  void (*setFocus)(DriverContext *context, PageRecord *page, WORD controlId);
} RuleUiServices;
// Selects the services of the library (null: none). Called once at process attach.
void RuleSetUiServices(const RuleUiServices *services);
const RuleUiServices *RuleGetUiServices(void);

// The built-in functions of item 1018: codes 1, 3 and 4 run the paper functions, code 2 adds
// change flag 0x10000000, every other code goes to the feature handler sets' commands.
// Nothing for a null context.
void RuleRunBuiltInFunc(DriverContext *context, WORD code);

// Runs a Transact list from its first entry: the actions of each entry whose condition holds
// (an entry without one always holds; an entry with the same condition as the previous one,
// which did not hold, is skipped without a second evaluation). Returns the page id of the first
// page target (the run stops there), else 0.
WORD RuleRunTransact(const TransactRuleEntry *first, DriverContext *context);
// The same from a tagged link of the context's model.
WORD RuleRunTransactLink(ULONGLONG tagged, DriverContext *context);
// The first Transact of the node's ExclusiveRecord; 0 without a record.
WORD RuleRunActions(const UiNode *node, DriverContext *context);
// RuleRunActions for the effective node of every item of the context's item table, in order.
void RuleRunAllActions(DriverContext *context);
// The first Transact of the record of an item symbol; 0 without a record.
WORD RuleRunActionsForSymbol(SHORT symbol, DriverContext *context);

// The first Alert entry whose condition holds (an entry without one never holds), or null.
const AlertRuleEntry *RuleAlertFindFirst(const AlertRuleEntry *first, DriverContext *context);
// Its message number; 0 when none holds.
WORD RuleAlertFindMessage(const AlertRuleEntry *first, DriverContext *context);
// The first Alert entry of a node's ExclusiveRecord, or null.
const AlertRuleEntry *RuleGetAlerts(const UiNode *node, DriverContext *context);
// RuleAlertFindMessage on the node's alerts; 0 without a record.
WORD RuleFirstAlertMessage(const UiNode *node, DriverContext *context);
// Runs the AlertAction of `answer` of the entry: its Transact list, then the focus moves to
// its control when its page is in the context's page table. Returns the Transact's page id;
// 0 for no entry or no AlertAction of that answer.
WORD RuleRunAlertAction(const AlertRuleEntry *alert, LONG answer, DriverContext *context);
WORD RuleRunAlertActionFor(const UiNode *node, const AlertRuleEntry *alert, LONG answer,
                           DriverContext *context);
