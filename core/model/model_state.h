// The compile state of one model description: the header under construction, the nodes with
// their options and payloads, the command strings and groups, the fonts, the Judges, the rule
// lists, the Exclusive records and the registered names. Everything the image writer lays out
// is held here; references between rules are kept as rule numbers until the image is written.
#pragma once
#include <windows.h>

#include <stddef.h>

#include "core/model/model_arena.h"
#include "core/model/model_index.h"
#include "core/model/model_reader.h"

// UiType bits.
enum UiTypeBits : WORD {
  UI_PICK_ONE = 0x1,
  UI_PICK_MANY = 0x2,
  UI_BOOLEAN = 0x4,
  UI_NUMERIC = 0x8,
  UI_STRING = 0x10,
  UI_PICK_PAGE = 0x101,
  UI_PICK_SLOT = 0x201,
  UI_FONT_TBL = 0x401,
  UI_IDENTITY = 0x1000,
  UI_TYPE_UNKNOWN = 0x2000,
  UI_LINK_BITS = 0x3000,  // taken away to choose the payload
};

// Sizes of the records the image writer lays out.
constexpr DWORD MODEL_HEADER_SIZE = 15952;
constexpr DWORD MODEL_NODE_SIZE = 48;
constexpr DWORD MODEL_OPTION_SIZE_LIST = 24;
constexpr DWORD MODEL_OPTION_SIZE_PAGE_SLOT = 40;
constexpr DWORD MODEL_OPTION_SIZE_FONT = 48;
constexpr DWORD MODEL_SLOT_COUNT = 1977;
// UI symbols per block of the compile state's table of nodes by symbol.
constexpr DWORD NODE_SYMBOL_BLOCK = 256;

// A text of the compilation as the image stores it: `length` is its bytes up to the first 0
// byte plus one (0: no text). With `raw` 0, `bytes` is the text itself, zero-terminated; else
// `bytes` is the quoted text in the data being compiled (its opening quote first, `raw` bytes
// to the end of its value), which the image writer unquotes in place of a copy. The data
// stays with the compile state until the writer has laid out the node area (CompileState).
typedef struct CompText {
  const BYTE *bytes;
  DWORD length;
  DWORD raw;
} CompText;

// One PageValue of a paper option, in dots at its resolution.
typedef struct CompPageValue {
  struct CompPageValue *next;
  WORD resolution;   // value id or number
  WORD orientation;  // value id
  SHORT conditionSymbol;  // 0: none
  SHORT conditionValue;
  LONG left;
  LONG top;
  LONG printableWidth;
  LONG printableHeight;
  LONG pageWidth;
  LONG pageHeight;
} CompPageValue;

// One option of a list node. `recordSize` is the image size of the record by the node's type;
// the fields past `command` belong to PickPage (width, length, page values), PickSlot (count,
// papers) and FontTbl (count, faces, deviceFonts). An option of the plain list types (record
// size MODEL_OPTION_SIZE_LIST) is carved without them (COMP_OPTION_LIST_BYTES): they may be
// read only when CompOptionHasExtra says so.
typedef struct CompOption {
  struct CompOption *next;
  WORD valueId;
  WORD recordSize;
  DWORD position;  // in its list, from 0
  CompText command;
  LONG width;
  LONG length;
  CompPageValue *pageValues;
  CompPageValue *lastPageValue;  // the chain's tail, so that adding one costs one step
  LONG count;
  WORD *papers;
  LPSTR *faces;
  LPSTR *deviceFonts;
} CompOption;
constexpr SIZE_T COMP_OPTION_LIST_BYTES = offsetof(CompOption, width);
inline BOOL CompOptionHasExtra(const CompOption *option) {
  return option->recordSize != MODEL_OPTION_SIZE_LIST;
}

// Payload of a Boolean node.
typedef struct CompBoolean {
  LONGLONG defaultValue;
  CompText trueCommand;
  CompText falseCommand;
} CompBoolean;

// Payload of a Numeric node, in the image's field order.
typedef struct NumericRange {
  SHORT n;
  SHORT q1;
  SHORT scale;  // power of ten from the displayed to the stored number
  SHORT q6;
  SHORT q7;
  SHORT q8;
  LONG defaultValue;
  LONG minimum;
  LONG maximum;
} NumericRange;
static_assert(sizeof(NumericRange) == 24, "NumericRange is 24 bytes");

// Payload of a String node.
typedef struct StringAttr {
  SHORT defaultValue;  // value id
  SHORT maxLength;
  SHORT input;
  SHORT display;
} StringAttr;
static_assert(sizeof(StringAttr) == 8, "StringAttr is 8 bytes");

// A command pair of OptionCommand. A variant node may share the pair of the node it copies: a
// pair is never changed once made, and a new pair of either node replaces only its own pointer.
typedef struct CompCommandPair {
  CompText first;
  CompText second;
} CompCommandPair;

// A node of the node list. `payload` is by type (without UI_LINK_BITS): the first CompOption of
// the list types, CompBoolean, NumericRange or StringAttr. Variant and Identity nodes share the
// payload and the pair of the node they copy; the owned flags say which node made them.
typedef struct CompNode {
  struct CompNode *next;
  CompCommandPair *commands;
  void *payload;
  SHORT symbol;
  SHORT link;  // linked symbol of an Identity node, variant number of a variant node
  WORD itemId;
  WORD type;
  SHORT defaultValue;  // value id until CloseUI makes it an option index
  BYTE payloadOwned;
  BYTE commandsOwned;
  BYTE variant;  // made by OpenUI with a variant number
  // While compiling: the value id of the default option, known once CloseUI has found the
  // default's position in the list (the list only grows, so it stays that option's); the
  // Default statement forgets it. Spare bytes of the record, not part of the image.
  BYTE defaultKnown;
  WORD defaultId;
} CompNode;
static_assert(sizeof(CompNode) == 40, "the remembered default takes the record's spare bytes");

// What a node's payload holds, chosen from its type without UI_LINK_BITS: the list types (bit 0
// or 1) hold options; otherwise Boolean, Numeric and String in that order of the bits.
enum CompPayloadKind {
  PAYLOAD_NONE,
  PAYLOAD_OPTIONS,
  PAYLOAD_BOOLEAN,
  PAYLOAD_NUMERIC,
  PAYLOAD_STRING,
};
CompPayloadKind CompNodePayloadKind(WORD type);

// A string of CommandString N.
typedef struct CompCommandString {
  struct CompCommandString *next;
  LONG number;
  DWORD length;  // bytes up to the first 0 byte, plus one
  LPSTR text;
} CompCommandString;

// Kinds of a command entry.
enum CommandEntryKind : WORD {
  CMD_ENTRY_ITEM = 1,
  CMD_ENTRY_STRING = 2,
  CMD_ENTRY_GROUP = 3,
  CMD_ENTRY_FONT = 4,
};

struct CompCommandGroup;

typedef struct CompCommandEntry {
  struct CompCommandEntry *next;
  WORD kind;
  SHORT itemSymbol;  // item entry
  SHORT n;           // item entry
  LONG stringNumber;  // string entry: the CommandString number
  struct CompCommandGroup *group;  // group entry
} CompCommandEntry;

// A command group: its condition (a Judge number, 0 unconditional), its entries and its else
// branch (an entry list).
typedef struct CompCommandGroup {
  LONG condition;
  CompCommandEntry *entries;
  CompCommandEntry *elseEntries;
} CompCommandGroup;

// Header slots of the command groups, in the image's order.
enum CommandGroupSlot {
  CMD_GROUP_JOB_START = 0,
  CMD_GROUP_JOB_END = 1,
  CMD_GROUP_DOC_RESET = 2,
  CMD_GROUP_PAGE_START = 3,
  CMD_GROUP_PAGE_END = 4,
  CMD_GROUP_SLOTS = 5,
};

typedef struct ModelFont {
  LONG id;
  LPSTR name;
} ModelFont;

// One 4-byte cell of Judge code.
typedef struct ConditionCell {
  SHORT op;
  WORD arg;
} ConditionCell;
static_assert(sizeof(ConditionCell) == 4, "a cell is 4 bytes");

enum ConditionOp : SHORT {
  COND_OP_ITEM = 1,
  COND_OP_CONSTANT = 2,
  COND_OP_OPERATOR = 3,
  COND_OP_GROUP_END = 4,  // only while compiling
};

enum ConditionOperator : WORD {
  COND_EQ = 1,
  COND_NE = 2,
  COND_AND = 3,
  COND_OR = 4,
  COND_NOT = 5,
  COND_GT = 6,
  COND_LT = 7,
  COND_GE = 8,
  COND_LE = 9,
  COND_END = 10,
};

typedef struct JudgeRule {
  struct JudgeRule *next;
  DWORD number;
  DWORD codeSize;  // bytes, end cell included
  ConditionCell *code;
  LONG peak;       // the most values pending while the code runs, so that a copy of the code
                   // inside another Judge is checked without walking it again
} JudgeRule;

// Rule kinds: the index of the registered-name list and of the rule list.
enum RuleKind {
  RULE_JUDGE = 0,
  RULE_ITEM = 1,
  RULE_ACTION = 2,
  RULE_TRANSACT = 3,
  RULE_ALERT_ACTION = 4,
  RULE_ALERT = 5,
  RULE_KINDS = 6,
};

constexpr int RULE_FIELDS_MAX = 8;

// One entry of an Item, Action, Transact, AlertAction or Alert rule, or one Exclusive record:
// its fields in the order of the text (the field enums below), as many as its kind holds (the
// kind's frame in the rule statements carves it). References hold rule numbers.
typedef struct RuleEntry {
  struct RuleEntry *next;
  LONG field[RULE_FIELDS_MAX];
} RuleEntry;

enum ItemRuleField { ITEM_F_VALUE, ITEM_F_DISABLED, ITEM_F_HIDDEN, ITEM_F_LOCK };
enum ActionRuleField { ACTION_F_TARGET, ACTION_F_VALUE, ACTION_F_IS_PAGE };
enum TransactRuleField { TRANSACT_F_CONDITION, TRANSACT_F_ACTION };
enum AlertRuleField {
  ALERT_F_CONDITION, ALERT_F_MESSAGE, ALERT_F_ICON, ALERT_F_BUTTONS, ALERT_F_MODE,
  ALERT_F_ALERT_ACTION
};
enum AlertActionRuleField {
  ALERT_ACTION_F_BUTTON, ALERT_ACTION_F_TRANSACT, ALERT_ACTION_F_PAGE, ALERT_ACTION_F_CONTROL
};
enum ExclusiveField {
  EXCL_F_SYMBOL, EXCL_F_DISABLED, EXCL_F_HIDDEN, EXCL_F_ITEM, EXCL_F_ALERT, EXCL_F_TRANSACT,
  EXCL_F_TRANSACT2, EXCL_F_LOCK
};

// A rule of kind Item to Alert: its number and its entries.
typedef struct CompRule {
  struct CompRule *next;
  DWORD number;
  RuleEntry *entries;
} CompRule;

// A registered name of a rule kind.
typedef struct RuleName {
  struct RuleName *next;
  LPSTR name;
  LONG number;
} RuleName;

// The header under construction, in the image's layout; links are pointers until written.
typedef struct CompHeader {
  WCHAR fileVersion[16];
  DWORD imageSize;
  DWORD zero;
  CompNode *firstNode;
  CompNode *slots[MODEL_SLOT_COUNT];  // see ModelSlotIndex
  LPWSTR uiResDllName;
  LPWSTR excDepDllName;
  CompCommandGroup *groups[CMD_GROUP_SLOTS];
  ModelFont **deviceFonts;
  ModelFont **cartridgeFonts;
  RuleEntry *exclusives;  // the ExclusiveRecord chain
  LONG deviceFontCount;
  LONG cartridgeFontCount;
} CompHeader;
static_assert(sizeof(CompHeader) == MODEL_HEADER_SIZE, "the header is 15952 bytes");

// The arenas of a compilation, one per image area, so that the writer can give each back as
// soon as it has laid that area out.
enum CompArea {
  AREA_NODES = 0,  // nodes, options, payloads, command pairs and their strings
  AREA_RULES = 1,  // Judges and their code, rules and their entries, Exclusive records
  AREA_TEXT = 2,   // command strings, command groups and entries, fonts
  COMP_AREAS = 3,
};

// The state of one compilation. Every record the compilation makes is carved from the arena of
// the image area it goes to and given back with the state (or, by the image writer, once that
// area is written); the registered names come from `nameArena` and the option lists' side
// indexes from `optionArena`, both given back once the text is read; the DLL names are separate
// blocks.
typedef struct CompileState {
  CompHeader header;
  LPCSTR openName;  // the open item's name (the catalogue's); null when no item is open
  DWORD openNameLength;
  SHORT openSymbol;
  SHORT openLink;
  struct CompNode *openFirst;    // the first node of the open symbol
  struct CompNode *openVariant;  // the first node of the open symbol and link field
  LONG keywordRow;  // the row of the previous keyword lookup; -1 none
  CompCommandString *commandStrings;
  JudgeRule *judges;
  CompRule *rules[RULE_KINDS];  // index RULE_ITEM..RULE_ALERT; RULE_JUDGE unused
  RuleName *names[RULE_KINDS];
  DWORD judgeCells;  // cells of every Judge so far, bounded by JUDGE_TOTAL_CELLS_MAX
  // The number of records of each list and the last record, so that neither counting nor
  // appending walks the list.
  DWORD nodeCount;
  DWORD commandStringCount;
  DWORD judgeCount;
  DWORD ruleCount[RULE_KINDS];
  CompNode *lastNode;
  CompCommandString *lastCommandString;
  JudgeRule *lastJudge;
  CompRule *lastRule[RULE_KINDS];
  RuleName *lastName[RULE_KINDS];
  RuleEntry *lastExclusive;
  // Indexes kept as records are added, so that each lookup of the text costs one step: nodes
  // by UI symbol (a table in blocks of NODE_SYMBOL_BLOCK symbols, carved as symbols appear), by
  // symbol and link field and by item id (the first of each); options; Judges by number (the
  // first); registered names of each kind (the first).
  struct CompNode **nodeBySymbol[0x10000 / NODE_SYMBOL_BLOCK];
  KeyIndex nodeIndex;
  KeyIndex optionLists;  // the side index of each option list by its first option (freed, with
                         // the option arena, once the text is read)
  const struct CompOption *lastListHead;  // the list an option was last added to, by its first
  struct CompOptionList *lastList;        // option (valid while `optionLists` holds lists)
  KeyIndex judgeIndex;
  NameIndex nameIndex[RULE_KINDS];
  struct JudgeScratch *judgeScratch;  // the Judge compiler's buffers, reused by every Judge
  Arena arenas[COMP_AREAS];
  Arena nameArena;
  Arena optionArena;
  // The texts of the node area may refer to the data being compiled (CompText) when
  // `textRefs` is set: the caller keeps that data until the node area is written, or the
  // state owns its reader (`input`, closed once the node area is written or with the state).
  BOOL textRefs;
  ModelReader *input;
  DWORD textBytes;  // bytes of the compiled data
  DWORD linkedNodeCount;  // the nodes with a link field other than 0, counted as they are added
} CompileState;

// A zero-filled record of the compilation in the arena of `area`, or null when memory is short.
void *CompAllocIn(CompileState *state, CompArea area, SIZE_T size);
// A node-area record (CompAllocIn with AREA_NODES).
void *CompAlloc(CompileState *state, SIZE_T size);
// The next quoted string of the token as a string of the compilation in the arena of `area`, or
// null when it is empty or memory is short.
LPSTR CompNextStringIn(CompileState *state, CompArea area, Token *token, BYTE *terminator);
// A node-area string (CompNextStringIn with AREA_NODES).
LPSTR CompNextString(CompileState *state, Token *token, BYTE *terminator);
// The next quoted string of the token as a node-area text: a reference into the data being
// compiled where the state allows it and the token's bytes there unquote to the same text,
// else a copy. FALSE (and no text) when it is empty or memory is short.
BOOL CompNextText(CompileState *state, Token *token, BYTE *terminator, CompText *text);
// Copies the text, zero-terminated, into `out` (text->length bytes); the bytes written.
DWORD CompTextCopy(const CompText *text, BYTE *out);

// Slot index of an item id (1-696, 10001-10434, 697-1543), or -1. Inline: every node lookup asks it.
inline LONG ModelSlotIndex(WORD itemId) {
  if (itemId >= 1 && itemId <= 696) return itemId - 1;
  if (itemId >= 10001 && itemId <= 10434) return 696 + (itemId - 10001);
  if (itemId >= 697 && itemId <= 1543) return 1130 + (itemId - 697);
  return -1;
}

// A zero-filled compile state, or null.
CompileState *CompileStateCreate(void);
// Frees the state and everything it holds.
void CompileStateFree(CompileState *state);

// The compilation of the data file at `path`, or null.
CompileState *ModelCompile(LPCWSTR path);
// The compilation of `size` bytes of text in memory.
CompileState *ModelCompileMemory(const BYTE *data, DWORD size);
// The same, keeping the texts of the node area as references into `data`, which the caller
// keeps unchanged until the state is freed or its image written.
CompileState *ModelCompileMemoryInPlace(const BYTE *data, DWORD size);
// Hands one statement to its handler: 0 done, 3 the statement failed.
LONG ModelDispatchStatement(CompileState *state, StatementTokens *tokens);

// Handlers: 1 done, 0 the statement fails.
typedef LONG (*ModelKeywordProc)(CompileState *state, StatementTokens *tokens);

// Item and command statements.
LONG KwFileVersion(CompileState *state, StatementTokens *tokens);
LONG KwOpenUI(CompileState *state, StatementTokens *tokens);
LONG KwCloseUI(CompileState *state, StatementTokens *tokens);
LONG KwNumericValue(CompileState *state, StatementTokens *tokens);
LONG KwStringValue(CompileState *state, StatementTokens *tokens);
LONG KwPageValue(CompileState *state, StatementTokens *tokens);
LONG KwPageMMValue(CompileState *state, StatementTokens *tokens);
LONG KwSlotPaper(CompileState *state, StatementTokens *tokens);
LONG KwOptionCommand(CompileState *state, StatementTokens *tokens);
LONG KwCommandGroup(CompileState *state, StatementTokens *tokens);
LONG KwDeviceFonts(CompileState *state, StatementTokens *tokens);
LONG KwFontCartridge(CompileState *state, StatementTokens *tokens);
LONG KwTTFS(CompileState *state, StatementTokens *tokens);
LONG KwCommandString(CompileState *state, StatementTokens *tokens);
LONG KwUIResDLLName(CompileState *state, StatementTokens *tokens);
LONG KwExcDepDLLName(CompileState *state, StatementTokens *tokens);
// The option statement and the default statement of the open item.
LONG KwOptionStatement(CompileState *state, StatementTokens *tokens);
LONG KwDefaultStatement(CompileState *state, StatementTokens *tokens);

// Rule statements.
LONG KwJudge(CompileState *state, StatementTokens *tokens);
LONG KwItem(CompileState *state, StatementTokens *tokens);
LONG KwAction(CompileState *state, StatementTokens *tokens);
LONG KwTransact(CompileState *state, StatementTokens *tokens);
LONG KwAlertAction(CompileState *state, StatementTokens *tokens);
LONG KwAlert(CompileState *state, StatementTokens *tokens);
LONG KwExclusive(CompileState *state, StatementTokens *tokens);

// Nodes and options.
CompNode *CompFindNode(const CompileState *state, SHORT symbol);
CompNode *CompFindNodeVariant(const CompileState *state, SHORT symbol, SHORT variant);
CompOption *OptionFind(WORD valueId, CompOption *list);
// The model default of the item compiled so far, read from the item's slot as it stands (ids
// outside the slot ranges: the first node with the id), by the low byte of its type: PickOne
// the value id of its default option, Boolean, Numeric and String their payload default; any
// other type (PickMany included) 0.
LONG CompDefaultValue(const CompileState *state, WORD itemId);

// Registered names and references.
void RuleNameRegister(CompileState *state, LPCSTR name, LONG number, int kind);
LONG RuleNameLookup(const CompileState *state, LPCSTR name, int kind);
void RuleNamesFree(CompileState *state);
// Reference kinds of RuleRefParse.
enum RuleRefKind {
  REF_NONE = 0,
  REF_JUDGE = 1,
  REF_ITEM = 2,
  REF_ACTION = 3,
  REF_TRANSACT = 4,
  REF_ALERT = 5,
  REF_ALERT_ACTION = 6,
  REF_NAME = 7,  // a registered name
};
LONG RuleRefParse(LPCSTR word, LONG *number);
// The number a reference word gives in a field that expects `kind` (a RuleKind).
LONG RuleRefResolve(const CompileState *state, LPCSTR word, int kind);

