// Rule statements of the model description (Item, Action, Transact, Alert, AlertAction and
// Exclusive), the references between rules and the registered names. Entries are delimited by
// counting fields, not by their braces; references are kept as rule numbers.
#include <stddef.h>
#include <string.h>

#include "core/catalogue/context_template.h"
#include "core/catalogue/item_lookup.h"
#include "core/model/expr_scan.h"
#include "core/model/judge_compiler.h"
#include "core/model/model_names.h"
#include "core/system/memory.h"
#include "core/model/model_state.h"

namespace {

typedef struct RefPrefix {
  LPCSTR prefix;
  size_t length;
  LONG kind;
} RefPrefix;

// AlertAction stands before Alert, so that "AlertAction3" is an AlertAction reference.
constexpr RefPrefix kRefPrefixTable[] = {
    {"Judge",       5,  REF_JUDGE},
    {"Item",        4,  REF_ITEM},
    {"Action",      6,  REF_ACTION},
    {"Transact",    8,  REF_TRANSACT},
    {"AlertAction", 11, REF_ALERT_ACTION},
    {"Alert",       5,  REF_ALERT},
    {"NULL",        4,  REF_NONE},
};

constexpr bool RefPrefixLengthsHold() {
  for (const RefPrefix &row : kRefPrefixTable) {
    size_t length = 0;
    for (; row.prefix[length]; length++) {
      char c = row.prefix[length];
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    }
    if (length != row.length) return false;
  }
  return true;
}
static_assert(RefPrefixLengthsHold(), "each prefix is letters, and its length is its own");

// The prefixes as two little-endian words each, with masks of their bytes, made from the table:
// the first sixteen bytes of a word are compared with each prefix by two masked comparisons.
constexpr size_t REF_PREFIX_ROWS = sizeof kRefPrefixTable / sizeof kRefPrefixTable[0];

struct RefPrefixWords {
  ULONGLONG word[REF_PREFIX_ROWS][2];
  ULONGLONG mask[REF_PREFIX_ROWS][2];
};

constexpr RefPrefixWords RefPrefixWordsBuild() {
  RefPrefixWords t{};
  for (size_t r = 0; r < REF_PREFIX_ROWS; r++)
    for (size_t i = 0; i < kRefPrefixTable[r].length && i < 16; i++) {
      t.word[r][i / 8] |= (ULONGLONG)(BYTE)kRefPrefixTable[r].prefix[i] << (8 * (i % 8));
      t.mask[r][i / 8] |= 0xffull << (8 * (i % 8));
    }
  return t;
}

constexpr RefPrefixWords kRefPrefixWords = RefPrefixWordsBuild();

// By a word's first byte, the first row whose prefix begins with it (REF_PREFIX_ROWS for none):
// no row before it can match, so the search starts there and keeps the table's order.
struct RefPrefixStarts {
  BYTE row[256];
};

constexpr RefPrefixStarts RefPrefixStartsBuild() {
  RefPrefixStarts t{};
  for (int c = 0; c < 256; c++) {
    t.row[c] = (BYTE)REF_PREFIX_ROWS;
    for (size_t r = REF_PREFIX_ROWS; r-- > 0;)
      if ((BYTE)kRefPrefixTable[r].prefix[0] == c) t.row[c] = (BYTE)r;
  }
  return t;
}

constexpr RefPrefixStarts kRefPrefixStarts = RefPrefixStartsBuild();

constexpr bool RefPrefixesFitTwoWords() {
  for (const RefPrefix &row : kRefPrefixTable)
    if (row.length > 16 || row.length == 0) return false;
  return true;
}
static_assert(RefPrefixesFitTwoWords(), "each prefix is compared within sixteen bytes");

// The first row of the prefix table with which the zero-terminated word at `bytes` begins, or
// null. Sixteen bytes at `bytes` must be readable; bytes behind the word's terminator decide
// nothing (no prefix holds a 0 byte, so the terminator itself differs from a longer prefix).
const RefPrefix *RefPrefixOf(const BYTE *bytes) {
  ULONGLONG low;
  ULONGLONG high;
  memcpy(&low, bytes, 8);
  memcpy(&high, bytes + 8, 8);
  for (size_t r = kRefPrefixStarts.row[bytes[0]]; r < REF_PREFIX_ROWS; r++)
    if ((low & kRefPrefixWords.mask[r][0]) == kRefPrefixWords.word[r][0] &&
        (high & kRefPrefixWords.mask[r][1]) == kRefPrefixWords.word[r][1])
      return &kRefPrefixTable[r];
  return nullptr;
}

// The reference kind a field of each rule kind expects, by RuleKind.
constexpr LONG kRefKindOfRule[RULE_KINDS] = {
    REF_JUDGE,         // RULE_JUDGE
    REF_ITEM,          // RULE_ITEM
    REF_ACTION,        // RULE_ACTION
    REF_TRANSACT,      // RULE_TRANSACT
    REF_ALERT_ACTION,  // RULE_ALERT_ACTION
    REF_ALERT,         // RULE_ALERT
};

typedef struct AlertWord {
  LPCSTR name;
  LONG value;
} AlertWord;

constexpr AlertWord kAlertIconTable[] = {
    {"MB_ICONEXCLAMATION", 0x30},
    {"MB_ICONINFORMATION", 0x40},
    {"MB_ICONQUESTION",    0x20},
    {"MB_ICONSTOP",        0x10},
};

constexpr AlertWord kAlertButtonsTable[] = {
    {"MB_ABORTRETRYIGNORE", 2},
    {"MB_OK",               0},
    {"MB_OKCANCEL",         1},
    {"MB_RETRYCANCEL",      5},
    {"MB_YESNO",            4},
    {"MB_YESNOCANCEL",      3},
};

constexpr AlertWord kAlertModeTable[] = {
    {"AlertAtOnce",   0},
    {"AlertProperty", 1},
    {"AlertOkApply",  2},
    {"AlertDialog",   3},
};

constexpr LONG ALERT_WORD_UNKNOWN = 0xffff;

template <size_t N>
LONG AlertWordFind(const AlertWord (&table)[N], LPCSTR name) {
  for (const AlertWord &row : table)
    if (strcmp(row.name, name) == 0) return row.value;
  return ALERT_WORD_UNKNOWN;
}

// The text of a field token, or null for a token too long to name anything.
LPCSTR FieldText(const ExprToken *token) { return token->tooLong ? nullptr : token->text; }

// The key of a field token's text, made once for every index it is looked up in; its name is
// null for a token too long to name anything (every lookup then finds nothing).
NameKey FieldKey(const ExprToken *token) {
  return token->tooLong ? NameKey{} : NameKeyOf(token->text, token->length);
}

// The number the reference `word` (`length` bytes, zero-terminated) gives in a field that
// expects `kind` (a RuleKind): a prefixed rule number when the prefix is the kind's own, a name
// registered for the kind, else 0. `head` holds the word's first sixteen bytes (RefPrefixOf).
LONG RefResolve(const CompileState *state, const BYTE *head, LPCSTR word, SIZE_T length,
                int kind) {
  const RefPrefix *row = RefPrefixOf(head);
  if (row) {
    if (row->kind != kRefKindOfRule[kind]) return 0;
    // The loose number rule over the word; the prefix is letters, which it passes over. Digits
    // up to the end, as a rule number is written, are read here without a call.
    DWORD number = 0;
    SIZE_T at = row->length;
    for (; at < length && (BYTE)(word[at] - '0') < 10; at++)
      number = number * 10 + (DWORD)(word[at] - '0');
    return at < length ? NumParseLoose(word + row->length) : (LONG)number;
  }
  if (!state->nameIndex[kind].count) return 0;
  NameKey key = NameKeyOf(word, length);
  const NameIndexSlot *slot = NameIndexFindKey(&state->nameIndex[kind], &key);
  return slot ? slot->number : 0;
}

// The first sixteen bytes of a zero-terminated word, zero-filled behind it.
void RefHead(LPCSTR word, BYTE (&head)[16]) {
  memset(head, 0, sizeof head);
  for (size_t i = 0; i < sizeof head && word[i]; i++) head[i] = (BYTE)word[i];
}

// RuleRefResolve for a field token.
LONG FieldRef(const CompileState *state, const ExprToken *token, int kind) {
  static_assert(sizeof token->text >= 16, "a token's text holds the bytes a prefix compares");
  return token->tooLong
             ? 0
             : RefResolve(state, (const BYTE *)token->text, token->text, token->length, kind);
}

// Field handlers: each stores one token into the entry.
typedef void (*RuleFieldProc)(const CompileState *state, RuleEntry *entry, int field,
                              const ExprToken *token);

void FieldJudge(const CompileState *state, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_JUDGE);
}

void FieldItemRef(const CompileState *state, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_ITEM);
}

void FieldActionRef(const CompileState *state, RuleEntry *entry, int field,
                    const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_ACTION);
}

void FieldTransactRef(const CompileState *state, RuleEntry *entry, int field,
                      const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_TRANSACT);
}

void FieldAlertRef(const CompileState *state, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_ALERT);
}

void FieldAlertActionRef(const CompileState *state, RuleEntry *entry, int field,
                         const ExprToken *token) {
  entry->field[field] = FieldRef(state, token, RULE_ALERT_ACTION);
}

void FieldValueName(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  NameKey key = FieldKey(token);
  const ValueSymbol *row = CompNameFindKey(&key).value;
  entry->field[field] = row ? row->valueId : 0;
}

// The UI symbol of an item-symbol name (Exclusive item, AlertAction button).
void FieldSymbol(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  NameKey key = FieldKey(token);
  const ItemSymbol *row = CompNameFindKey(&key).item;
  entry->field[field] = row ? row->symbol : 0;
}

// A page name first, then an item name; the name is hashed once for both.
void FieldActionTarget(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  NameKey key = FieldKey(token);
  const PageRecord *page = CompPageByKey(&key);
  if (page) {
    entry->field[field] = page->pageId;
    entry->field[ACTION_F_IS_PAGE] = 1;
    return;
  }
  const ItemSymbol *item = CompNameFindKey(&key).item;
  entry->field[field] = item ? item->itemId : 0;
  entry->field[ACTION_F_IS_PAGE] = 0;
}

void FieldActionValue(const CompileState *state, RuleEntry *entry, int field,
                      const ExprToken *token) {
  static constexpr char kDefault[] = "Default";
  if (token->kind == EXPR_NUMBER) {
    entry->field[field] = (LONG)token->number;
  } else if (!token->tooLong && token->length == sizeof kDefault - 1 &&
             memcmp(token->text, kDefault, sizeof kDefault - 1) == 0) {
    entry->field[field] = entry->field[ACTION_F_IS_PAGE]
                              ? 0
                              : CompDefaultValue(state, (WORD)entry->field[ACTION_F_TARGET]);
  } else {
    FieldValueName(state, entry, field, token);
  }
}

void FieldMessage(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  const MessageSymbol *row =
      FieldText(token) ? CompMessageByName(token->text) : nullptr;
  entry->field[field] = row ? row->number : 0;
}

void FieldIcon(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldText(token) ? AlertWordFind(kAlertIconTable, token->text)
                                         : ALERT_WORD_UNKNOWN;
}

void FieldButtons(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldText(token) ? AlertWordFind(kAlertButtonsTable, token->text)
                                         : ALERT_WORD_UNKNOWN;
}

void FieldMode(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  entry->field[field] = FieldText(token) ? AlertWordFind(kAlertModeTable, token->text)
                                         : ALERT_WORD_UNKNOWN;
}

void FieldPage(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  const PageRecord *page = FieldText(token) ? CompPageByName(token->text) : nullptr;
  entry->field[field] = page ? page->pageId : 0;
}

// A control named by its symbol, looked up across all pages of the page table.
void FieldControl(const CompileState *, RuleEntry *entry, int field, const ExprToken *token) {
  const ControlRecord *control = FieldText(token) ? CompControlBySymbolName(token->text) : nullptr;
  entry->field[field] = control ? control->controlId : 0;
}

// The fields of one rule kind: those of the text, in its order, and the fields an entry of the
// kind holds (those of the text and any a field handler sets behind them); an entry is carved
// with these only.
typedef struct RuleFrame {
  int kind;  // RuleKind; -1 for Exclusive
  int fieldCount;
  int entryFields;
  RuleFieldProc fields[RULE_FIELDS_MAX];
} RuleFrame;

// A frame of the text's field handlers, with `behind` fields set behind them.
template <typename... Procs>
constexpr RuleFrame Frame(int kind, int behind, Procs... procs) {
  return RuleFrame{kind, (int)sizeof...(procs), (int)sizeof...(procs) + behind, {procs...}};
}

constexpr RuleFrame kItemFrame =
    Frame(RULE_ITEM, 0, FieldValueName, FieldJudge, FieldJudge, FieldJudge);
// FieldActionTarget sets the page flag behind the two fields of the text.
constexpr RuleFrame kActionFrame = Frame(RULE_ACTION, 1, FieldActionTarget, FieldActionValue);
constexpr RuleFrame kTransactFrame = Frame(RULE_TRANSACT, 0, FieldJudge, FieldActionRef);
constexpr RuleFrame kAlertFrame = Frame(RULE_ALERT, 0, FieldJudge, FieldMessage, FieldIcon,
                                        FieldButtons, FieldMode, FieldAlertActionRef);
constexpr RuleFrame kAlertActionFrame =
    Frame(RULE_ALERT_ACTION, 0, FieldSymbol, FieldTransactRef, FieldPage, FieldControl);
constexpr RuleFrame kExclusiveFrame =
    Frame(-1, 0, FieldSymbol, FieldJudge, FieldJudge, FieldItemRef, FieldAlertRef,
          FieldTransactRef, FieldTransactRef, FieldJudge);

constexpr bool FrameHolds(const RuleFrame &frame, int lastField) {
  return frame.fieldCount <= frame.entryFields && frame.entryFields <= RULE_FIELDS_MAX &&
         lastField < frame.entryFields;
}
static_assert(FrameHolds(kItemFrame, ITEM_F_LOCK) && FrameHolds(kActionFrame, ACTION_F_IS_PAGE) &&
                  FrameHolds(kTransactFrame, TRANSACT_F_ACTION) &&
                  FrameHolds(kAlertFrame, ALERT_F_ALERT_ACTION) &&
                  FrameHolds(kAlertActionFrame, ALERT_ACTION_F_CONTROL) &&
                  FrameHolds(kExclusiveFrame, EXCL_F_LOCK),
              "every field lies inside its kind's entry");
static_assert(ACTION_F_IS_PAGE == kActionFrame.fieldCount,
              "the page flag lies behind the Action fields");

// Scans the braces and fields of a rule value; the entries in `entries`. FALSE when the value
// ends before its outermost brace closes, or memory is short.
BOOL RuleParseEntries(CompileState *state, Token *value, const RuleFrame *frame,
                      RuleEntry **entries, RuleEntry **last) {
  *entries = nullptr;
  *last = nullptr;
  ExprToken tokenRoom;
  ExprToken *token = &tokenRoom;
  value->cursor = 0;
  DWORD depth = 0;
  int field = frame->fieldCount;  // the next token starts a new entry
  const SIZE_T entryBytes = offsetof(RuleEntry, field) + (SIZE_T)frame->entryFields * sizeof(LONG);
  BOOL ok = FALSE;
  for (;;) {
    LONG kind = expr_scan::ScanToken(value, token);
    if (kind == EXPR_OTHER && token->length == 0) break;  // the end of the value
    if (kind == EXPR_BRACKET && token->text[0] == '{') {
      depth++;
      continue;
    }
    if (kind == EXPR_BRACKET && token->text[0] == '}') {
      if (depth > 0 && --depth == 0) {
        ok = TRUE;
        break;
      }
      if (depth == 0) continue;
      continue;
    }
    if (field >= frame->fieldCount) {
      RuleEntry *entry = (RuleEntry *)CompAllocIn(state, AREA_RULES, entryBytes);
      if (!entry) break;
      if (*last) (*last)->next = entry;
      else *entries = entry;
      *last = entry;
      field = 0;
    }
    frame->fields[field](state, *last, field, token);
    field++;
  }
  if (!ok) {
    *entries = nullptr;
    *last = nullptr;
  }
  return ok;
}

// The common frame of Item, Action, Transact, Alert and AlertAction.
LONG RuleStatement(CompileState *state, StatementTokens *tokens, const RuleFrame *frame) {
  LPCSTR option = (LPCSTR)tokens->option1.text;
  LONG number = NumParseLoose(option);
  if (!number) return 0;
  LPCSTR equals = strchr(option, '=');
  if (equals && equals[1]) RuleNameRegister(state, equals + 1, number, frame->kind);
  RuleEntry *entries = nullptr;
  RuleEntry *last = nullptr;
  if (!RuleParseEntries(state, &tokens->value, frame, &entries, &last)) return 0;
  CompRule *rule = (CompRule *)CompAllocIn(state, AREA_RULES, sizeof(CompRule));
  if (!rule) return 0;
  rule->number = (DWORD)number;
  rule->entries = entries;
  if (state->lastRule[frame->kind]) state->lastRule[frame->kind]->next = rule;
  else state->rules[frame->kind] = rule;
  state->lastRule[frame->kind] = rule;
  state->ruleCount[frame->kind]++;
  return 1;
}

}  // namespace

LONG RuleRefParse(LPCSTR word, LONG *number) {
  *number = 0;
  BYTE head[16];
  RefHead(word, head);
  const RefPrefix *row = RefPrefixOf(head);
  if (!row) return REF_NAME;
  if (row->kind != REF_NONE) *number = NumParseLoose(word);
  return row->kind;
}

LONG RuleRefResolve(const CompileState *state, LPCSTR word, int kind) {
  BYTE head[16];
  RefHead(word, head);
  return RefResolve(state, head, word, strlen(word), kind);
}

void RuleNameRegister(CompileState *state, LPCSTR name, LONG number, int kind) {
  if (!name[0]) return;
  // Entries and names come from an arena of their own, given back once the text is read; a name
  // stands behind its entry. Each copy has a zero byte behind its terminator, in which the Judge
  // compiler marks what it learnt of the name.
  SIZE_T length = strlen(name);
  RuleName *entry = (RuleName *)ArenaAlloc(&state->nameArena, sizeof(RuleName) + length + 2);
  LPSTR copy = entry ? (LPSTR)(entry + 1) : nullptr;
  if (copy) memcpy(copy, name, length);
  // The index keeps the first registration of a name; the list holds every name.
  if (!copy || !NameIndexAddFirst(&state->nameIndex[kind], copy, number)) return;
  entry->name = copy;
  entry->number = number;
  if (state->lastName[kind]) state->lastName[kind]->next = entry;
  else state->names[kind] = entry;
  state->lastName[kind] = entry;
}

LONG RuleNameLookup(const CompileState *state, LPCSTR name, int kind) {
  const NameIndexSlot *slot = NameIndexFind(&state->nameIndex[kind], name);
  return slot ? slot->number : 0;
}

void RuleNamesFree(CompileState *state) {
  for (int kind = 0; kind < RULE_KINDS; kind++) {
    NameIndexFree(&state->nameIndex[kind]);
    state->names[kind] = nullptr;
    state->lastName[kind] = nullptr;
  }
  ArenaFree(&state->nameArena);
  // The Judge compiler's operand memo holds registered names: it goes with them.
  JudgeScratchFree(state->judgeScratch);
  state->judgeScratch = nullptr;
}

LONG KwItem(CompileState *state, StatementTokens *tokens) {
  return RuleStatement(state, tokens, &kItemFrame);
}

LONG KwAction(CompileState *state, StatementTokens *tokens) {
  return RuleStatement(state, tokens, &kActionFrame);
}

LONG KwTransact(CompileState *state, StatementTokens *tokens) {
  return RuleStatement(state, tokens, &kTransactFrame);
}

LONG KwAlert(CompileState *state, StatementTokens *tokens) {
  return RuleStatement(state, tokens, &kAlertFrame);
}

LONG KwAlertAction(CompileState *state, StatementTokens *tokens) {
  return RuleStatement(state, tokens, &kAlertActionFrame);
}

LONG KwExclusive(CompileState *state, StatementTokens *tokens) {
  RuleEntry *records = nullptr;
  RuleEntry *last = nullptr;
  if (!RuleParseEntries(state, &tokens->value, &kExclusiveFrame, &records, &last)) return 0;
  if (!records) return 1;
  if (state->lastExclusive) state->lastExclusive->next = records;
  else state->header.exclusives = records;
  state->lastExclusive = last;
  return 1;
}
