// Item and command statements of the model description: item blocks with their options,
// defaults and payloads, command strings and groups, fonts and the resource library names.
// Statements that name something unknown succeed without effect; only OpenUI and
// CommandString fail.
#include <string.h>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "core/model/model_names.h"
#include "core/system/memory.h"
#include "core/model/model_state.h"

namespace {

// Keys of the node index; the first node of each symbol stands in the symbol table instead.
ULONGLONG NodeKeyByVariant(SHORT symbol, SHORT link) {
  return 2ULL << 48 | (ULONGLONG)(WORD)symbol << 16 | (WORD)link;
}
ULONGLONG NodeKeyByItem(WORD itemId) { return 3ULL << 48 | itemId; }

// Nesting of command groups (Command and ElseIf) beyond this ends the entry list, so that no
// text can exhaust the stack.
constexpr int CMD_GROUP_DEPTH_MAX = 64;

typedef struct NamedValue {
  LPCSTR name;
  LONG value;
} NamedValue;

constexpr NamedValue kUiTypeTable[] = {
    {"PickOne",     UI_PICK_ONE},      // 0
    {"PickMany",    UI_PICK_MANY},
    {"Boolean",     UI_BOOLEAN},
    {"Numeric",     UI_NUMERIC},
    {"String",      UI_STRING},
    {"PickPage",    UI_PICK_PAGE},     // 5
    {"PickSlot",    UI_PICK_SLOT},
    {"FontTbl",     UI_FONT_TBL},
    {"Identity",    UI_IDENTITY},
    {"TypeUnknown", UI_TYPE_UNKNOWN},
};

constexpr NamedValue kStringInputTable[] = {
    {"MultiByte", 0x1},
    {"ASCII",     0x2},
    {"Numeric",   0x4},
    {"Capital",   0x8},
    {"Small",     0x10},
};

constexpr NamedValue kStringDisplayTable[] = {
    {"Password",    0x100},
    {"ShowCapital", 0x200},
    {"ShowSmall",   0x400},
};

constexpr NamedValue kBooleanTable[] = {
    {"True",  1},
    {"False", 0},
};

// Command groups: the value is the header slot.
constexpr NamedValue kCommandGroupTable[] = {
    {"JobStart",  CMD_GROUP_JOB_START},
    {"JobEnd",    CMD_GROUP_JOB_END},
    {"PageStart", CMD_GROUP_PAGE_START},
    {"PageEnd",   CMD_GROUP_PAGE_END},
    {"DocReset",  CMD_GROUP_DOC_RESET},
};

constexpr NamedValue kCommandKeyTable[] = {
    {"Command", 1},
    {"Type",    2},
};

constexpr NamedValue kCommandEntryTypeTable[] = {
    {"GroupType",  CMD_ENTRY_ITEM},
    {"StringType", CMD_ENTRY_STRING},
    {"FontType",   CMD_ENTRY_FONT},
};

template <size_t N>
LONG NamedFind(const NamedValue (&table)[N], LPCSTR name, LONG unknown) {
  if (name)
    for (const NamedValue &row : table)
      if (strcmp(row.name, name) == 0) return row.value;
  return unknown;
}

// The value id of the value name of `length` bytes at `name` (zero-terminated behind them), or
// -1.
LONG CompValueIdOf(LPCSTR name, SIZE_T length) {
  NameKey key = NameKeyOf(name, length);
  const ValueSymbol *row = CompNameFindKey(&key).value;
  return row ? row->valueId : -1;
}

// The value id of a value name, or -1.
LONG CompValueId(LPCSTR name) { return name ? CompValueIdOf(name, strlen(name)) : -1; }

// A word copied out of the value, so that the value itself is not changed.
typedef struct CompWord {
  CHAR text[256];
  DWORD length;
} CompWord;

// The value id of the word CompNextWord has read into `word` (null: none), or -1.
LONG CompWordValueId(LPCSTR text, const CompWord *word) {
  return text ? CompValueIdOf(text, word->length) : -1;
}

// The next word as ValueNextWord reads it, copied into `word`; a '{', '}' or '"' that ends it is
// left in place, so that the brace or quote is still seen by what follows (ValueNextWord would
// consume it). A word too long for the copy reads as the empty word, which names nothing. Null
// at the end of the text.
LPSTR CompNextWord(Token *token, CompWord *word, BYTE *terminator) {
  if (terminator) *terminator = 0;
  ValueSkipSpace(token);
  if (ValueAtEnd(token)) return nullptr;
  if (token->text[token->cursor] == '*') token->cursor++;
  DWORD start = token->cursor;
  while (!ValueAtEnd(token) && !ModelCharIs(token->text[token->cursor], MCC_DELIMITER))
    token->cursor++;
  DWORD length = token->cursor - start;
  if (length >= sizeof word->text) length = 0;
  memcpy(word->text, token->text + start, length);
  word->text[length] = 0;
  word->length = length;
  if (!ValueAtEnd(token)) {
    BYTE ended = token->text[token->cursor];
    if (terminator) *terminator = ended;
    if (ended != '{' && ended != '}' && ended != '"') token->cursor++;
  }
  return word->text;
}

// Moves the cursor behind the rest of the line.
void ValueSkipLineRest(Token *token) {
  while (!ValueAtEnd(token) && !ModelCharIs(token->text[token->cursor], MCC_LINE_END))
    token->cursor++;
}

// The number of {...} entries from the cursor to the brace that closes the list; quoted
// text (with its % escapes) is passed over. The cursor does not move.
LONG ValueCountEntries(const Token *token) {
  LONG count = 0;
  DWORD depth = 0;
  BOOL quoted = FALSE;
  for (DWORD i = token->cursor; i < token->length && token->text[i]; i++) {
    BYTE c = token->text[i];
    if (quoted) {
      if (c == '%') i++;
      else if (c == '"') quoted = FALSE;
    } else if (c == '"') {
      quoted = TRUE;
    } else if (c == '{') {
      if (depth++ == 0) count++;
    } else if (c == '}') {
      if (depth == 0) break;
      depth--;
    }
  }
  return count;
}

// Moves behind "IDList" and the '{' that follows it; FALSE when the value is no such list. A
// font list needs the brace next (blanks between); an option list (`anywhere`) takes the next
// '{' wherever it stands.
BOOL ValueOpenIdList(Token *token, BOOL anywhere) {
  CompWord scratch;
  token->cursor = 0;
  BYTE terminator = 0;
  LPSTR word = CompNextWord(token, &scratch, &terminator);
  if (!word || strcmp(word, "IDList") != 0 || terminator == 0) return FALSE;
  if (anywhere) return ValueSkipPast(token, '{');
  ValueSkipSpace(token);
  if (ValueAtEnd(token) || token->text[token->cursor] != '{') return FALSE;
  token->cursor++;
  return TRUE;
}

// The side index of one option list while the text is read: its options by position with their
// value ids side by side, so that the check for a value already in the list scans a few
// contiguous bytes instead of chasing records made far apart (the options of one item come from
// every round of its blocks), and a long list adds a table of positions by value id. Carved from
// the option arena and given back, with the map of lists, once the text is read.
}  // namespace

typedef struct CompOptionList {
  CompOption **options;  // by position
  WORD *ids;             // the value id of each position
  DWORD *table;          // value id << 16 | position + 1 (linear probing); null while the list is
                         // short enough to scan
  DWORD count;
  DWORD capacity;
  DWORD tableMask;
} CompOptionList;

namespace {

// Lists up to this length are scanned (two cache lines of ids); longer ones are looked up through
// their table. A list holds at most one option per value id, and the catalogue has fewer than
// 0xffff value rows, so a position fits the table's 16 bits.
constexpr DWORD OPTION_SCAN_MAX = 64;
// A multiple of eight, as every capacity after it: the ids are scanned eight at a time.
constexpr DWORD OPTION_FIRST_CAPACITY = 8;
constexpr DWORD OPTION_LIST_MAX = 0xfffe;

// An option list is known by its first option, which never changes once the list has one.
ULONGLONG OptionListKey(const CompOption *head) { return (ULONGLONG)(ULONG_PTR)head; }

// The list of the option statements' item is looked up again for every one of them: the list an
// option was last added to is remembered beside the map (while the map holds lists: it is freed
// with them once the text is read).
CompOptionList *OptionListOf(const CompileState *state, const CompOption *head) {
  if (!head) return nullptr;
  if (head == state->lastListHead && state->optionLists.count) return state->lastList;
  return (CompOptionList *)KeyIndexFind(&state->optionLists, OptionListKey(head));
}

DWORD OptionTableSlot(WORD valueId, DWORD mask) {
  return ((DWORD)valueId * 0x9E3779B1u >> 12) & mask;
}

void OptionTablePut(CompOptionList *list, WORD valueId, DWORD position) {
  DWORD slot = OptionTableSlot(valueId, list->tableMask);
  while (list->table[slot]) slot = (slot + 1) & list->tableMask;
  list->table[slot] = (DWORD)valueId << 16 | (position + 1);
}

// The position of the first option of `valueId` in the list, or -1.
LONG OptionListFind(const CompOptionList *list, WORD valueId) {
  if (!list) return -1;
  if (!list->table) {
#ifdef __SSE2__
    // Eight ids at a time: the array holds a multiple of eight (zero-filled), and the places past
    // the count are masked out.
    __m128i wanted = _mm_set1_epi16((SHORT)valueId);
    for (DWORD i = 0; i < list->count; i += 8) {
      __m128i ids = _mm_loadu_si128((const __m128i *)(list->ids + i));
      DWORD hits = (DWORD)_mm_movemask_epi8(_mm_cmpeq_epi16(ids, wanted));
      if (list->count - i < 8) hits &= (1u << 2 * (list->count - i)) - 1;
      if (hits) return (LONG)(i + (DWORD)__builtin_ctz(hits) / 2);
    }
#else
    for (DWORD i = 0; i < list->count; i++)
      if (list->ids[i] == valueId) return (LONG)i;
#endif
    return -1;
  }
  for (DWORD slot = OptionTableSlot(valueId, list->tableMask); list->table[slot];
       slot = (slot + 1) & list->tableMask)
    if (list->table[slot] >> 16 == valueId) return (LONG)(list->table[slot] & 0xffff) - 1;
  return -1;
}

// Makes room for one more option (arrays and table); FALSE when memory is short or the list is
// full.
BOOL OptionListReserve(CompileState *state, CompOptionList *list) {
  DWORD needed = list->count + 1;
  if (needed > OPTION_LIST_MAX) return FALSE;
  if (needed > list->capacity) {
    DWORD capacity = list->capacity ? list->capacity * 2 : OPTION_FIRST_CAPACITY;
    CompOption **options =
        (CompOption **)ArenaAlloc(&state->optionArena, (SIZE_T)capacity * sizeof(CompOption *));
    WORD *ids = options ? (WORD *)ArenaAlloc(&state->optionArena, (SIZE_T)capacity * sizeof(WORD))
                        : nullptr;
    if (!ids) return FALSE;
    if (list->count) {
      memcpy(options, list->options, (SIZE_T)list->count * sizeof(CompOption *));
      memcpy(ids, list->ids, (SIZE_T)list->count * sizeof(WORD));
    }
    list->options = options;
    list->ids = ids;
    list->capacity = capacity;
  }
  // The table is kept at most half full.
  if (needed <= OPTION_SCAN_MAX || (list->table && needed * 2 <= list->tableMask + 1)) return TRUE;
  DWORD size = 2 * OPTION_SCAN_MAX;
  while (size < needed * 2) size *= 2;
  DWORD *table = (DWORD *)ArenaAlloc(&state->optionArena, (SIZE_T)size * sizeof(DWORD));
  if (!table) return FALSE;
  list->table = table;
  list->tableMask = size - 1;
  for (DWORD i = 0; i < list->count; i++) OptionTablePut(list, list->ids[i], i);
  return TRUE;
}

// The first option of `valueId` in the list that starts at `head`.
CompOption *CompOptionFind(const CompileState *state, const CompOption *head, WORD valueId) {
  const CompOptionList *list = OptionListOf(state, head);
  LONG position = OptionListFind(list, valueId);
  return position < 0 ? nullptr : list->options[position];
}

WORD OptionRecordSize(WORD type) {
  WORD base = type & ~UI_LINK_BITS;
  if (base == UI_PICK_PAGE || base == UI_PICK_SLOT) return MODEL_OPTION_SIZE_PAGE_SLOT;
  if (base == UI_FONT_TBL) return MODEL_OPTION_SIZE_FONT;
  return MODEL_OPTION_SIZE_LIST;
}

// Adds an option of `valueId` with `command` (may be null) unless the list has that value.
void OptionAdd(CompileState *state, CompNode *node, WORD valueId, const CompText *command) {
  CompOption *head = (CompOption *)node->payload;
  CompOptionList *list = OptionListOf(state, head);
  if (head && !list) return;
  if (head) {
    state->lastListHead = head;
    state->lastList = list;
  }
  if (OptionListFind(list, valueId) >= 0) return;
  if (!list) {
    if (!KeyIndexReserve(&state->optionLists, 1)) return;
    list = (CompOptionList *)ArenaAlloc(&state->optionArena, sizeof(CompOptionList));
    if (!list) return;
  }
  if (!OptionListReserve(state, list)) return;
  WORD recordSize = OptionRecordSize(node->type);
  CompOption *option = (CompOption *)CompAlloc(
      state, recordSize == MODEL_OPTION_SIZE_LIST ? COMP_OPTION_LIST_BYTES : sizeof(CompOption));
  if (!option) return;
  option->valueId = valueId;
  option->recordSize = recordSize;
  if (command) option->command = *command;
  option->position = list->count;
  if (!head) {
    node->payload = option;
    node->payloadOwned = 1;
    KeyIndexAddFirst(&state->optionLists, OptionListKey(option), list);
    state->lastListHead = option;
    state->lastList = list;
  } else {
    list->options[list->count - 1]->next = option;
  }
  list->options[list->count] = option;
  list->ids[list->count] = valueId;
  list->count++;
  if (list->table) OptionTablePut(list, valueId, list->count - 1);
}

// Remembers the list of the open item's first node and fetches the lines its option statements
// will read: a list last added to far back in the text is out of the caches, and its misses then
// overlap with reading the statements that follow. A hashed (long) list is not fetched whole:
// each statement reads only a line or two of its table.
void OptionListFetch(CompileState *state, const CompOption *head) {
  CompOptionList *list = OptionListOf(state, head);
  if (!list || !list->count) return;
  state->lastListHead = head;
  state->lastList = list;
  if (!list->table)
    for (DWORD at = 0; at < list->count; at += 32) __builtin_prefetch(list->ids + at);
  __builtin_prefetch(list->options[list->count - 1]);
}

// The payload of the node's kind, made zero-filled when missing.
void *NodePayloadEnsure(CompileState *state, CompNode *node, SIZE_T size) {
  if (!node->payload) {
    node->payload = CompAlloc(state, size);
    node->payloadOwned = node->payload != nullptr;
  }
  return node->payload;
}

// The first node of the open item whose type is `baseType` (without the link bits), or null.
CompNode *OpenNodeOfType(const CompileState *state, WORD baseType) {
  if (!state->openName) return nullptr;
  CompNode *node = state->openFirst;
  return node && (node->type & ~UI_LINK_BITS) == baseType ? node : nullptr;
}

// The option of the paper, slot or font value name `name` in the node; null also for an option
// carved without the fields of those kinds.
CompOption *NodeOptionByName(const CompileState *state, CompNode *node, LPCSTR name) {
  LONG valueId = CompValueId(name);
  CompOption *option =
      valueId < 0 ? nullptr : CompOptionFind(state, (CompOption *)node->payload, (WORD)valueId);
  return option && CompOptionHasExtra(option) ? option : nullptr;
}

// The entry of `symbol` in the table of first nodes by symbol, its block of NODE_SYMBOL_BLOCK
// entries carved when `make` is set and the block is missing; null without the block.
CompNode **NodeSymbolEntry(CompileState *state, SHORT symbol, BOOL make) {
  WORD at = (WORD)symbol;
  CompNode **&block = state->nodeBySymbol[at / NODE_SYMBOL_BLOCK];
  if (!block && make)
    block = (CompNode **)CompAlloc(state, NODE_SYMBOL_BLOCK * sizeof(CompNode *));
  return block ? &block[at % NODE_SYMBOL_BLOCK] : nullptr;
}

// Appends the node to the node list and the indexes; the caller has reserved room for its keys
// and made its symbol's block. The item key serves only items outside the slot ranges, whose
// nodes are found by item id (the others by their slot). Gives the first node of the node's
// symbol and link field (the node itself when it is the first), found by the same probe that
// adds it.
CompNode *NodeAppend(CompileState *state, CompNode *node) {
  if (state->lastNode) state->lastNode->next = node;
  else state->header.firstNode = node;
  state->lastNode = node;
  state->nodeCount++;
  if (node->link) state->linkedNodeCount++;
  CompNode **first = NodeSymbolEntry(state, node->symbol, FALSE);
  if (first && !*first) *first = node;
  ULONGLONG key = NodeKeyByVariant(node->symbol, node->link);
  KeyIndexSlot *variant = KeyIndexPlace(&state->nodeIndex, key);
  if (!variant->key) KeyIndexFill(&state->nodeIndex, variant, key, node);
  CompNode *firstVariant = (CompNode *)variant->value;
  if (ModelSlotIndex(node->itemId) < 0)
    KeyIndexAddFirst(&state->nodeIndex, NodeKeyByItem(node->itemId), node);
  return firstVariant;
}

// Reads the type words of OpenUI into the node; handles Identity and its link.
void UiTypeParse(CompileState *state, Token *value, CompNode *node) {
  value->cursor = 0;
  WORD type = 0;
  BOOL identity = FALSE;
  BYTE terminator = 0;
  for (int word = 0; word < 2; word++) {
    LPSTR text = ValueNextWord(value, &terminator);
    WORD bits = (WORD)NamedFind(kUiTypeTable, text, UI_PICK_ONE);
    type |= bits;
    if (bits == UI_IDENTITY && !identity) {
      identity = TRUE;
      ValueSkipSpace(value);
      if (!ValueAtEnd(value) && value->text[value->cursor] == '*') {
        LPSTR name = ValueNextWord(value, &terminator);
        const ItemSymbol *linked = name ? CompItemSymbolByName(name) : nullptr;
        node->link = linked ? (SHORT)linked->symbol : 0;
      }
    }
    if (word == 1 || (terminator != '|' && !ValueSkipPast(value, '|'))) break;
  }
  node->type = type;
  if (identity && node->link) {
    CompNode *linked = CompFindNode(state, node->link);
    if (linked) {
      node->type = linked->type | UI_IDENTITY;
      node->defaultValue = linked->defaultValue;
      node->payload = linked->payload;
      node->payloadOwned = 0;
    }
  }
}

LONG FontListParse(CompileState *state, Token *value, ModelFont ***fonts, LONG *count) {
  if (!ValueOpenIdList(value, FALSE)) return FALSE;
  *fonts = nullptr;
  *count = 0;
  LONG entries = ValueCountEntries(value);
  if (entries <= 0) return TRUE;
  ModelFont **list =
      (ModelFont **)CompAllocIn(state, AREA_TEXT, (SIZE_T)entries * sizeof(ModelFont *));
  if (!list) return TRUE;
  LONG built = 0;
  while (built < entries) {
    if (!ValueSkipPast(value, '{')) break;
    BYTE terminator = 0;
    LPSTR name = CompNextStringIn(state, AREA_TEXT, value, &terminator);
    if (!name) break;
    ModelFont *font = (ModelFont *)CompAllocIn(state, AREA_TEXT, sizeof(ModelFont));
    if (!font) break;
    font->name = name;
    font->id = terminator ? ValueNextInt(value, nullptr) : 0;
    list[built++] = font;
    ValueSkipPast(value, '}');
  }
  if (built) {
    *fonts = list;
    *count = built;
  }
  return TRUE;
}

// A Judge reference of a command group: Judge<n>, a registered Judge name, else 0.
LONG CmdJudgeRef(const CompileState *state, LPCSTR word) {
  return word ? RuleRefResolve(state, word, RULE_JUDGE) : 0;
}

CompCommandGroup *CmdParseGroup(CompileState *state, Token *value, LONG condition, int depth);

// After "Command:" or "ElseIf:": the reference, the '{' and the nested group; null when the
// entry is dropped.
CompCommandEntry *CmdParseConditional(CompileState *state, Token *value, int depth) {
  CompWord scratch;
  LPSTR word = CompNextWord(value, &scratch, nullptr);
  LONG condition = CmdJudgeRef(state, word);
  if (depth >= CMD_GROUP_DEPTH_MAX || !ValueSkipPast(value, '{')) return nullptr;
  CompCommandGroup *group = CmdParseGroup(state, value, condition, depth + 1);
  if (!group || (!group->entries && !group->elseEntries)) return nullptr;
  CompCommandEntry *entry =
      (CompCommandEntry *)CompAllocIn(state, AREA_TEXT, sizeof(CompCommandEntry));
  if (!entry) return nullptr;
  entry->kind = CMD_ENTRY_GROUP;
  entry->group = group;
  return entry;
}

// After "Type:": an item, string or font entry; null when the entry is dropped.
CompCommandEntry *CmdParseTyped(CompileState *state, Token *value) {
  CompWord scratch;
  LPSTR word = CompNextWord(value, &scratch, nullptr);
  LONG kind = NamedFind(kCommandEntryTypeTable, word, 0);
  CompCommandEntry entry = {};
  entry.kind = (WORD)kind;
  if (kind == CMD_ENTRY_ITEM) {
    BYTE terminator = 0;
    LPSTR name = CompNextWord(value, &scratch, &terminator);
    const ItemSymbol *item = name ? CompItemSymbolByName(name) : nullptr;
    if (!item) {
      ValueSkipLineRest(value);
      return nullptr;
    }
    entry.itemSymbol = (SHORT)item->symbol;
    if (terminator && !ModelCharIs(terminator, MCC_LINE_END)) {
      while (!ValueAtEnd(value) && ModelCharIs(value->text[value->cursor], MCC_BLANK))
        value->cursor++;
      if (!ValueAtEnd(value) && !ModelCharIs(value->text[value->cursor], MCC_LINE_END)) {
        DWORD used = 0;
        entry.n = (SHORT)ValueParseInt((LPCSTR)value->text + value->cursor, &used);
        value->cursor += used;
      }
    }
  } else if (kind == CMD_ENTRY_STRING) {
    LPSTR number = CompNextWord(value, &scratch, nullptr);
    entry.stringNumber = number ? NumParseLoose(number) : 0;
    if (!entry.stringNumber) return nullptr;
  } else if (kind != CMD_ENTRY_FONT) {
    ValueSkipLineRest(value);
    return nullptr;
  }
  CompCommandEntry *made =
      (CompCommandEntry *)CompAllocIn(state, AREA_TEXT, sizeof(CompCommandEntry));
  if (made) *made = entry;
  return made;
}

// Looks for ElseIf or Else behind a group's closing brace.
void CmdParseElse(CompileState *state, Token *value, CompCommandGroup *group, int depth) {
  ValueSkipSpace(value);
  LPCSTR text = (LPCSTR)value->text + value->cursor;
  if (ValueAtEnd(value)) return;
  if (strncmp(text, "ElseIf", 6) == 0 && !ModelCharIs((BYTE)text[6], MCC_KEYWORD)) {
    value->cursor += 6;
    if (!ValueSkipPast(value, ':')) return;
    group->elseEntries = CmdParseConditional(state, value, depth);
  } else if (strncmp(text, "Else", 4) == 0 && !ModelCharIs((BYTE)text[4], MCC_KEYWORD)) {
    value->cursor += 4;
    if (depth >= CMD_GROUP_DEPTH_MAX || !ValueSkipPast(value, '{')) return;
    CompCommandGroup *branch = CmdParseGroup(state, value, 0, depth + 1);
    if (branch) group->elseEntries = branch->entries;
  }
}

// The entries from the cursor (just behind a '{') to the '}' that closes them, and for a
// conditional group its else branch.
CompCommandGroup *CmdParseGroup(CompileState *state, Token *value, LONG condition, int depth) {
  CompWord scratch;
  CompCommandGroup *group =
      (CompCommandGroup *)CompAllocIn(state, AREA_TEXT, sizeof(CompCommandGroup));
  if (!group) return nullptr;
  group->condition = condition;
  CompCommandEntry **tail = &group->entries;
  BOOL closed = FALSE;
  for (;;) {
    ValueSkipSpace(value);
    if (ValueAtEnd(value)) break;
    if (value->text[value->cursor] == '}') {
      value->cursor++;
      closed = TRUE;
      break;
    }
    BYTE terminator = 0;
    LPSTR word = CompNextWord(value, &scratch, &terminator);
    LONG key = NamedFind(kCommandKeyTable, word, 0);
    if (!key || (terminator != ':' && !ValueSkipPast(value, ':'))) break;
    CompCommandEntry *entry =
        key == 1 ? CmdParseConditional(state, value, depth) : CmdParseTyped(state, value);
    if (entry) {
      *tail = entry;
      tail = &entry->next;
    }
  }
  if (closed && condition) CmdParseElse(state, value, group, depth);
  return group;
}

}  // namespace

CompPayloadKind CompNodePayloadKind(WORD type) {
  WORD base = type & ~UI_LINK_BITS;
  if (base & (UI_PICK_ONE | UI_PICK_MANY)) return PAYLOAD_OPTIONS;
  if (base & UI_BOOLEAN) return PAYLOAD_BOOLEAN;
  if (base & UI_NUMERIC) return PAYLOAD_NUMERIC;
  if (base & UI_STRING) return PAYLOAD_STRING;
  return PAYLOAD_NONE;
}

CompNode *CompFindNode(const CompileState *state, SHORT symbol) {
  CompNode *const *block = state->nodeBySymbol[(WORD)symbol / NODE_SYMBOL_BLOCK];
  return block ? block[(WORD)symbol % NODE_SYMBOL_BLOCK] : nullptr;
}

CompNode *CompFindNodeVariant(const CompileState *state, SHORT symbol, SHORT variant) {
  return (CompNode *)KeyIndexFind(&state->nodeIndex, NodeKeyByVariant(symbol, variant));
}

CompOption *OptionFind(WORD valueId, CompOption *list) {
  for (; list; list = list->next)
    if (list->valueId == valueId) return list;
  return nullptr;
}

// The node an item's default is read from while compiling: the item's slot as it stands (the
// latest node opened without a variant number), or for an id outside the slot ranges the first
// node of the list with that item id.
static const CompNode *CompNodeOfItem(const CompileState *state, WORD itemId) {
  if (!itemId) return nullptr;
  LONG slot = ModelSlotIndex(itemId);
  if (slot >= 0) return state->header.slots[slot];
  return (const CompNode *)KeyIndexFind(&state->nodeIndex, NodeKeyByItem(itemId));
}

LONG CompDefaultValue(const CompileState *state, WORD itemId) {
  const CompNode *node = CompNodeOfItem(state, itemId);
  if (!node || !node->payload) return 0;
  // By the low byte of the type, as the image's readers take it: PickMany and combined list
  // words have no default value.
  switch (node->type & 0xff) {
    case UI_PICK_ONE: {
      if (node->defaultValue < 0) return 0;
      if (node->defaultKnown) return node->defaultId;
      const CompOptionList *list = OptionListOf(state, (const CompOption *)node->payload);
      if (list) return (DWORD)node->defaultValue < list->count ? list->ids[node->defaultValue] : 0;
      // The lists are given back once the text is read: the list itself is walked.
      const CompOption *option = (const CompOption *)node->payload;
      for (SHORT i = 0; option && i < node->defaultValue; i++) option = option->next;
      return option ? option->valueId : 0;
    }
    case UI_BOOLEAN:
      return (LONG)((const CompBoolean *)node->payload)->defaultValue;
    case UI_NUMERIC:
      return ((const NumericRange *)node->payload)->defaultValue;
    case UI_STRING:
      return (WORD)((const StringAttr *)node->payload)->defaultValue;
    default:
      return 0;
  }
}

// Statements outside item blocks.

LONG KwFileVersion(CompileState *state, StatementTokens *tokens) {
  ModelAnsiToWide(state->header.fileVersion, (LPCSTR)tokens->value.text, 15);
  return 1;
}

static void LibraryNameReplace(LPWSTR *name, Token *value) {
  value->cursor = 0;
  MemFree(*name);
  *name = ValueNextWideString(value, nullptr);
}

LONG KwUIResDLLName(CompileState *state, StatementTokens *tokens) {
  LibraryNameReplace(&state->header.uiResDllName, &tokens->value);
  return 1;
}

LONG KwExcDepDLLName(CompileState *state, StatementTokens *tokens) {
  LibraryNameReplace(&state->header.excDepDllName, &tokens->value);
  return 1;
}

// A font-list statement: the parsed list replaces `list` and `count`; a failed parse keeps them.
static LONG FontListStatement(CompileState *state, StatementTokens *tokens, ModelFont ***list,
                              LONG *count) {
  ModelFont **parsed = nullptr;
  LONG built = 0;
  if (FontListParse(state, &tokens->value, &parsed, &built)) {
    *list = parsed;
    *count = built;
  }
  return 1;
}

LONG KwDeviceFonts(CompileState *state, StatementTokens *tokens) {
  return FontListStatement(state, tokens, &state->header.deviceFonts,
                           &state->header.deviceFontCount);
}

LONG KwFontCartridge(CompileState *state, StatementTokens *tokens) {
  return FontListStatement(state, tokens, &state->header.cartridgeFonts,
                           &state->header.cartridgeFontCount);
}

LONG KwCommandString(CompileState *state, StatementTokens *tokens) {
  tokens->value.cursor = 0;
  LPSTR text = CompNextStringIn(state, AREA_TEXT, &tokens->value, nullptr);
  if (!text) return 0;
  CompCommandString *string =
      (CompCommandString *)CompAllocIn(state, AREA_TEXT, sizeof(CompCommandString));
  if (!string) return 0;
  string->number = NumParseLoose((LPCSTR)tokens->option1.text);
  string->length = (DWORD)strlen(text) + 1;
  string->text = text;
  if (state->lastCommandString) state->lastCommandString->next = string;
  else state->commandStrings = string;
  state->lastCommandString = string;
  state->commandStringCount++;
  return 1;
}

LONG KwCommandGroup(CompileState *state, StatementTokens *tokens) {
  CompWord scratch;
  Token *value = &tokens->value;
  value->cursor = 0;
  LPSTR name = CompNextWord(value, &scratch, nullptr);
  LONG slot = NamedFind(kCommandGroupTable, name, -1);
  if (slot < 0 || !ValueSkipPast(value, '{')) return 1;
  CompCommandGroup *group = CmdParseGroup(state, value, 0, 0);
  if (!group) return 1;
  state->header.groups[slot] = group;
  return 1;
}

// Item blocks.

LONG KwOpenUI(CompileState *state, StatementTokens *tokens) {
  LPCSTR option = (LPCSTR)tokens->option1.text;
  if (state->openName || option[0] != '*') return 0;
  // An option holds no 0 byte: the name's length is the option's without its '*'.
  NameKey key = NameKeyOf(option + 1, tokens->option1.length - 1);
  const ItemSymbol *item = CompNameFindKey(&key).item;
  if (!item) return 0;
  CompNode *node = (CompNode *)CompAlloc(state, sizeof(CompNode));
  if (!node || !KeyIndexReserve(&state->nodeIndex, 2) ||
      !NodeSymbolEntry(state, (SHORT)item->symbol, TRUE))
    return 0;
  CompNode *owner = tokens->option2.length ? CompFindNode(state, (SHORT)item->symbol) : nullptr;
  if (owner) {
    *node = *owner;
    node->next = nullptr;
    node->link = (SHORT)ValueParseInt((LPCSTR)tokens->option2.text, nullptr);
    node->payloadOwned = 0;
    node->commandsOwned = 0;
    node->variant = 1;
  } else {
    node->symbol = (SHORT)item->symbol;
    node->itemId = item->itemId;
    UiTypeParse(state, &tokens->value, node);
    LONG slot = ModelSlotIndex(item->itemId);
    if (slot >= 0) state->header.slots[slot] = node;
  }
  // The catalogue's name is the statement's name to the byte, and lives as long as the process.
  state->openName = item->name;
  state->openNameLength = (DWORD)key.length;
  state->openSymbol = node->symbol;
  state->openLink = node->link;
  // Neither changes while the item is open: each index keeps its first node.
  state->openVariant = NodeAppend(state, node);
  state->openFirst = CompFindNode(state, node->symbol);
  if (CompNodePayloadKind(state->openFirst->type) == PAYLOAD_OPTIONS)
    OptionListFetch(state, (const CompOption *)state->openFirst->payload);
  return 1;
}

LONG KwCloseUI(CompileState *state, StatementTokens *) {
  CompNode *node = state->openName ? state->openVariant : nullptr;
  if (node && (node->type & UI_PICK_ONE) && CompNodePayloadKind(node->type) == PAYLOAD_OPTIONS) {
    const CompOption *head = (const CompOption *)node->payload;
    const CompOptionList *list = OptionListOf(state, head);
    LONG position = OptionListFind(list, (WORD)node->defaultValue);
    LONG count = list ? (LONG)list->count : 0;
    if (position >= 0) node->defaultValue = (SHORT)position;
    else if (!(node->variant && node->defaultValue >= 0 && node->defaultValue < count))
      node->defaultValue = 0;
    node->defaultKnown = node->defaultValue >= 0 && node->defaultValue < count;
    if (node->defaultKnown) node->defaultId = list->ids[node->defaultValue];
  }
  state->openName = nullptr;
  state->openNameLength = 0;
  state->openSymbol = 0;
  state->openLink = 0;
  state->openFirst = nullptr;
  state->openVariant = nullptr;
  state->keywordRow = -1;
  return 1;
}

LONG KwOptionStatement(CompileState *state, StatementTokens *tokens) {
  CompWord scratch;
  CompNode *node = state->openFirst;
  if (!node) return 1;
  Token *value = &tokens->value;
  value->cursor = 0;
  CompPayloadKind kind = CompNodePayloadKind(node->type);
  if (!tokens->option1.length) {
    // The option list: *ItemName: IDList {ValueName {ValueName Q} ...}
    if (kind != PAYLOAD_OPTIONS || !ValueOpenIdList(value, TRUE)) return 1;
    for (;;) {
      ValueSkipSpace(value);
      if (ValueAtEnd(value) || value->text[value->cursor] == '}') break;
      BOOL braced = value->text[value->cursor] == '{';
      if (braced) value->cursor++;
      LPSTR word = CompNextWord(value, &scratch, nullptr);
      LONG valueId = CompWordValueId(word, &scratch);
      if (valueId < 0) break;
      CompText command = {};
      if (braced) {
        BYTE terminator = 0;
        CompNextText(state, value, &terminator, &command);
        if (terminator != '}') ValueSkipPast(value, '}');
        else value->cursor++;
      }
      OptionAdd(state, node, (WORD)valueId, &command);
    }
    return 1;
  }
  if (kind == PAYLOAD_OPTIONS) {
    // An option holds no 0 byte: its length is the name's.
    LONG valueId = CompValueIdOf((LPCSTR)tokens->option1.text, tokens->option1.length);
    if (valueId < 0) return 1;
    CompText command = {};
    if (value->length) CompNextText(state, value, nullptr, &command);
    OptionAdd(state, node, (WORD)valueId, &command);
  } else if (kind == PAYLOAD_BOOLEAN) {
    CompBoolean *flag = (CompBoolean *)NodePayloadEnsure(state, node, sizeof(CompBoolean));
    if (!flag || !value->length) return 1;
    CompText *command = strcmp((LPCSTR)tokens->option1.text, "True") == 0 ? &flag->trueCommand
                                                                          : &flag->falseCommand;
    CompNextText(state, value, nullptr, command);
  }
  return 1;
}

LONG KwDefaultStatement(CompileState *state, StatementTokens *tokens) {
  CompNode *node = state->openVariant;
  if (!node) return 1;
  Token *value = &tokens->value;
  DWORD length = 0;
  while (length < value->length && value->text[length] &&
         !ModelCharIs(value->text[length], MCC_BLANK))
    length++;
  value->text[length] = 0;
  LPCSTR word = (LPCSTR)value->text;
  CompPayloadKind kind = CompNodePayloadKind(node->type);
  if (node->type & UI_PICK_ONE && kind == PAYLOAD_OPTIONS) {
    LONG valueId = CompValueIdOf(word, length);
    if (valueId >= 0) {
      node->defaultValue = (SHORT)valueId;
      node->defaultKnown = 0;
    }
  } else if (kind == PAYLOAD_BOOLEAN) {
    CompBoolean *flag = (CompBoolean *)NodePayloadEnsure(state, node, sizeof(CompBoolean));
    if (flag) flag->defaultValue = strcmp(word, "True") == 0;
  } else if (kind == PAYLOAD_STRING) {
    LONG valueId = CompValueIdOf(word, length);
    StringAttr *attr =
        valueId >= 0 ? (StringAttr *)NodePayloadEnsure(state, node, sizeof(StringAttr)) : nullptr;
    if (attr) attr->defaultValue = (SHORT)valueId;
  }
  return 1;
}

LONG KwNumericValue(CompileState *state, StatementTokens *tokens) {
  CompWord scratch;
  CompNode *node = OpenNodeOfType(state, UI_NUMERIC);
  Token *value = &tokens->value;
  if (!node || !value->length) return 1;
  NumericRange *range = (NumericRange *)NodePayloadEnsure(state, node, sizeof(NumericRange));
  if (!range) return 1;
  memset(range, 0, sizeof *range);
  value->cursor = 0;
  while (!ValueAtEnd(value) && ModelCharIs(value->text[value->cursor], MCC_BLANK)) value->cursor++;
  BOOL quoted = !ValueAtEnd(value) && value->text[value->cursor] == '"';
  if (!quoted) {
    LPSTR word = CompNextWord(value, &scratch, nullptr);
    range->n = word ? (SHORT)ValueParseInt(word, nullptr) : 0;
  }
  if (!ValueSkipPast(value, '"')) return 1;
  LONG numbers[8] = {};
  for (int i = 0; i < 8; i++) {
    BYTE terminator = 0;
    numbers[i] = ValueNextInt(value, &terminator);
    if (terminator == 0 || terminator == '"') break;
  }
  range->q1 = (SHORT)numbers[0];
  range->defaultValue = numbers[1];
  range->minimum = numbers[2];
  range->maximum = numbers[3];
  range->scale = (SHORT)numbers[4];
  range->q6 = (SHORT)numbers[5];
  range->q7 = (SHORT)numbers[6];
  range->q8 = (SHORT)numbers[7];
  return 1;
}

LONG KwStringValue(CompileState *state, StatementTokens *tokens) {
  CompNode *node = OpenNodeOfType(state, UI_STRING);
  Token *value = &tokens->value;
  if (!node || !value->length) return 1;
  StringAttr *attr = (StringAttr *)NodePayloadEnsure(state, node, sizeof(StringAttr));
  if (!attr) return 1;
  attr->maxLength = 0;
  attr->input = 0;
  attr->display = 0;
  value->cursor = 0;
  BYTE terminator = 0;
  attr->maxLength = (SHORT)ValueNextInt(value, &terminator);
  if (terminator == 0) return 1;
  LPSTR input = ValueNextWord(value, &terminator);
  attr->input = (SHORT)NamedFind(kStringInputTable, input, 0x1);
  if (terminator == 0 || !ValueSkipPast(value, '|')) return 1;
  attr->display = (SHORT)NamedFind(kStringDisplayTable, ValueNextWord(value, nullptr), 0);
  return 1;
}

LONG KwPageValue(CompileState *state, StatementTokens *tokens) {
  CompWord scratch;
  CompNode *node = OpenNodeOfType(state, UI_PICK_PAGE);
  Token *value = &tokens->value;
  if (!node || !tokens->option2.length || !value->length) return 1;
  CompOption *option = NodeOptionByName(state, node, (LPCSTR)tokens->option2.text);
  if (!option) return 1;
  value->cursor = 0;
  CompPageValue page = {};
  LPSTR word = CompNextWord(value, &scratch, nullptr);
  LONG resolution = CompValueId(word);
  if (resolution < 0) resolution = word ? ValueParseInt(word, nullptr) : 0;
  if (!resolution) return 1;
  LONG orientation = CompValueId(CompNextWord(value, &scratch, nullptr));
  if (orientation < 0) return 1;
  page.resolution = (WORD)resolution;
  page.orientation = (WORD)orientation;
  while (!ValueAtEnd(value) && ModelCharIs(value->text[value->cursor], MCC_BLANK)) value->cursor++;
  if (!ValueAtEnd(value) && value->text[value->cursor] != '"') {
    const ItemSymbol *item = nullptr;
    LPSTR name = CompNextWord(value, &scratch, nullptr);
    if (name) item = CompItemSymbolByName(name);
    if (!item) return 1;
    LPSTR condition = CompNextWord(value, &scratch, nullptr);
    LONG conditionValue = CompValueId(condition);
    if (conditionValue < 0) conditionValue = NamedFind(kBooleanTable, condition, 0);
    page.conditionSymbol = (SHORT)item->symbol;
    page.conditionValue = (SHORT)conditionValue;
  }
  if (!ValueSkipPast(value, '"')) return 1;
  LONG numbers[6] = {};
  for (int i = 0; i < 6; i++) {
    BYTE terminator = 0;
    numbers[i] = ValueNextInt(value, &terminator);
    if (terminator == 0 || terminator == '"') break;
  }
  page.left = numbers[0];
  page.top = numbers[1];
  page.printableWidth = numbers[2];
  page.printableHeight = numbers[3];
  page.pageWidth = numbers[4];
  page.pageHeight = numbers[5];
  CompPageValue *made = (CompPageValue *)CompAlloc(state, sizeof(CompPageValue));
  if (!made) return 1;
  *made = page;
  if (option->lastPageValue) option->lastPageValue->next = made;
  else option->pageValues = made;
  option->lastPageValue = made;
  return 1;
}

LONG KwPageMMValue(CompileState *state, StatementTokens *tokens) {
  CompNode *node = OpenNodeOfType(state, UI_PICK_PAGE);
  Token *value = &tokens->value;
  if (!node || !tokens->option2.length || !value->length) return 1;
  CompOption *option = NodeOptionByName(state, node, (LPCSTR)tokens->option2.text);
  if (!option) return 1;
  value->cursor = 0;
  if (!ValueSkipPast(value, '"')) return 1;
  BYTE terminator = 0;
  option->width = ValueNextInt(value, &terminator);
  if (terminator != 0 && terminator != '"') option->length = ValueNextInt(value, nullptr);
  return 1;
}

LONG KwSlotPaper(CompileState *state, StatementTokens *tokens) {
  CompWord scratch;
  CompNode *node = OpenNodeOfType(state, UI_PICK_SLOT);
  Token *value = &tokens->value;
  if (!node || !tokens->option2.length || !value->length) return 1;
  CompOption *option = NodeOptionByName(state, node, (LPCSTR)tokens->option2.text);
  if (!option) return 1;
  value->cursor = 0;
  if (!ValueSkipPast(value, '{')) return 1;
  // One word takes at least one byte, so the rest of the value bounds the count.
  DWORD room = value->length - value->cursor + 1;
  WORD *papers = (WORD *)CompAlloc(state, (SIZE_T)room * sizeof(WORD));
  if (!papers) return 1;
  LONG count = 0;
  for (;;) {
    ValueSkipSpace(value);
    if (ValueAtEnd(value) || value->text[value->cursor] == '}') break;
    LONG valueId = CompValueId(CompNextWord(value, &scratch, nullptr));
    if (valueId < 0 || (DWORD)count >= room) return 1;
    papers[count++] = (WORD)valueId;
  }
  option->papers = count ? papers : nullptr;
  option->count = count;
  return 1;
}

LONG KwOptionCommand(CompileState *state, StatementTokens *tokens) {
  CompNode *node = state->openName ? state->openVariant : nullptr;
  Token *value = &tokens->value;
  value->cursor = 0;
  if (!node || !ValueSkipPast(value, '{')) return 1;
  CompCommandPair *pair = (CompCommandPair *)CompAlloc(state, sizeof(CompCommandPair));
  if (!pair) return 1;
  BYTE terminator = 0;
  CompNextText(state, value, &terminator, &pair->first);
  if (terminator) CompNextText(state, value, nullptr, &pair->second);
  node->commands = pair;
  node->commandsOwned = 1;
  return 1;
}

LONG KwTTFS(CompileState *state, StatementTokens *tokens) {
  CompNode *node = OpenNodeOfType(state, UI_FONT_TBL);
  Token *value = &tokens->value;
  if (!node || !tokens->option2.length) return 1;
  CompOption *option = NodeOptionByName(state, node, (LPCSTR)tokens->option2.text);
  if (!option || !ValueOpenIdList(value, FALSE)) return 1;
  LONG entries = ValueCountEntries(value);
  LPSTR *faces = nullptr;
  LPSTR *deviceFonts = nullptr;
  LONG built = 0;
  if (entries > 0) {
    faces = (LPSTR *)CompAlloc(state, (SIZE_T)entries * sizeof(LPSTR));
    deviceFonts = (LPSTR *)CompAlloc(state, (SIZE_T)entries * sizeof(LPSTR));
    if (!faces || !deviceFonts) return 1;
  }
  while (built < entries && ValueSkipPast(value, '{')) {
    BYTE terminator = 0;
    LPSTR face = CompNextString(state, value, &terminator);
    // The second string must stand in the same entry: a quote before the entry's '}'.
    if (terminator) ValueSkipSpace(value);
    BOOL paired = face && terminator && !ValueAtEnd(value) && value->text[value->cursor] == '"';
    LPSTR device = paired ? CompNextString(state, value, nullptr) : nullptr;
    if (!device) break;
    faces[built] = face;
    deviceFonts[built] = device;
    built++;
    ValueSkipPast(value, '}');
  }
  option->faces = faces;
  option->deviceFonts = deviceFonts;
  option->count = built;
  return 1;
}
