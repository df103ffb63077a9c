// The computed items of conditions (ids 723-914): the one place where the evaluator asks for
// them. Every id reads 0 until the items' rules are in place.
#include "rules/rule_eval.h"

LONG CalcItemValue(DriverContext *context, WORD id) {
  (void)context;
  (void)id;
  return 0;
}
