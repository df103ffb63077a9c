// Node and list access over a loaded CompiledModel: the node of an item, its type, default,
// option list and count; the node usable for the free paper sizes; nodes, ExclusiveRecords and
// per-value entries of a UI symbol; the language resource library name; the model's font lists
// as flat arrays. A context without a model answers as for an unknown item. Records returned
// point into the model, which the accessors only read; links inside them are offsets that the
// accessors of core/model_image.h resolve.
#pragma once
#include <windows.h>

#include "core/catalogue/context_template.h"
#include "core/model/model_image.h"

// One device font or font cartridge: its id and its name (at most 31 characters).
typedef struct DeviceFontEntry {
  DWORD id;
  WCHAR name[32];
} DeviceFontEntry;
static_assert(sizeof(DeviceFontEntry) == 68, "DeviceFontEntry is 68 bytes");

// One pair of the font substitution table (at most 31 characters each).
typedef struct FontSubstEntry {
  WCHAR face[32];
  WCHAR deviceFont[32];
} FontSubstEntry;
static_assert(sizeof(FontSubstEntry) == 128, "FontSubstEntry is 128 bytes");

// Free paper size items and the item that selects the free-size node.
constexpr WORD ITEM_PAPER_FREE_SIZE_WIDTH = 340;
constexpr WORD ITEM_PAPER_FREE_SIZE_LENGTH = 341;
constexpr WORD ITEM_INPUT_FREE_SIZE_TYPE = 1019;

// Flags of ModelFindUsableNode.
constexpr DWORD MODEL_TEST_DISABLED = 0x1;
constexpr DWORD MODEL_TEST_HIDDEN = 0x2;

// The model of a context, or null.
inline const CompiledModel *ModelOfContext(const DriverContext *context) {
  return context ? context->model : nullptr;
}

// The node of an item: id 0 none; ids 1-696, 697-1543 and 10001-10434 the item's slot; any
// other id the first node of the node list with that item id (a listed model answers those from
// the index made when it was listed).
const UiNode *ModelGetNode(WORD itemId, const DriverContext *context);
const UiNode *ModelImageGetNode(WORD itemId, const CompiledModel *model);
// The node's UiType without the bits 0x1000 and 0x2000; 0 without a node.
WORD ModelGetNodeType(WORD itemId, const DriverContext *context);
// The full UiType; 0 without a node.
WORD ModelGetNodeTypeRaw(WORD itemId, const DriverContext *context);
// The model default of an item by the low byte of its node's type: 1 the value id of the option
// at the default index (0 when the list is shorter), 4 the Boolean default, 8 the NumericRange
// default, 0x10 the StringAttr default value id; any other type, no node or no payload: 0.
DWORD ModelGetDefaultValue(WORD itemId, const DriverContext *context);
DWORD ModelImageDefaultValue(WORD itemId, const CompiledModel *model);
// The payload of the item's node (for list types the first UiOption), or null. For a type with
// bit 0 set the default index is stored in `defaultIndex` (may be null); without a node it stays
// as it was. Numeric and String payloads may stand on 2-byte boundaries: read them with
// ModelReadNumericRange and ModelReadStringAttr.
const void *ModelGetOptionList(WORD itemId, const DriverContext *context, SHORT *defaultIndex);
// -1 without a node; 0 for Boolean, Numeric and String; else the number of options.
LONG ModelGetOptionCount(WORD itemId, const DriverContext *context);
// Copies of the Numeric and String payloads of a node; FALSE when the node has none.
BOOL ModelReadNumericRange(const CompiledModel *model, const UiNode *node, NumericRange *range);
BOOL ModelReadStringAttr(const CompiledModel *model, const UiNode *node, StringAttr *attr);

// A test of a condition of a node's ExclusiveRecord (the disabled or the hidden condition)
// for value 0: TRUE when the condition holds.
typedef BOOL (*ModelConditionTestProc)(DriverContext *context, const ExclusiveRecord *record,
                                       DWORD value);
typedef struct ModelConditionTests {
  ModelConditionTestProc disabled;
  ModelConditionTestProc hidden;
} ModelConditionTests;

// The item's node when it passes every test that `flags` asks for (none holds), else the first
// node of the node list with that item id and link field 0 that passes them; null when none
// does. Without flags the item's node.
const UiNode *ModelFindUsableNodeWith(WORD itemId, DriverContext *context, DWORD flags,
                                      const ModelConditionTests *tests);
// ModelGetNode, except for the free-size width and length (340, 341): with item 1019 set to 1
// for the search (its value restored before returning), the node found by
// ModelFindUsableNodeWith testing the disabled condition.
const UiNode *ModelGetEffectiveNodeWith(WORD itemId, DriverContext *context,
                                        const ModelConditionTests *tests);

// The first node of the node list with the UI symbol, or null. A listed model answers from the
// symbol index made when it was listed.
const UiNode *ModelFindNodeBySymbol(SHORT symbol, const DriverContext *context);
// The first node of each UI symbol of a model, by symbol, and of each item id without a slot,
// by item id: the node the bounded walk of the node list meets first. Made once for a model that
// no longer changes.
typedef struct ModelSymbolEntry {
  SHORT symbol;
  ULONGLONG offset;
} ModelSymbolEntry;
struct ModelSymbolIndex;
// The index of the model's nodes, or null without a model or memory (freed through
// ModelSymbolIndexFree).
ModelSymbolIndex *ModelSymbolIndexBuild(const CompiledModel *model);
void ModelSymbolIndexFree(ModelSymbolIndex *index);
// The first node of the symbol in the model the index was made of, or null.
const UiNode *ModelSymbolIndexFind(const ModelSymbolIndex *index, const CompiledModel *model, SHORT symbol);
// The first node of an item id without a slot in the model the index was made of, or null.
const UiNode *ModelSymbolIndexFindItem(const ModelSymbolIndex *index, const CompiledModel *model, WORD itemId);
// The items of the model the index was made of whose node (ModelImageGetNode) has an
// ExclusiveRecord with a Transact list (never id 0): one bit per item id (id / 8 the byte,
// id % 8 the bit), MODEL_ACTION_ITEM_BYTES bytes; null for no index.
constexpr DWORD MODEL_ACTION_ITEM_BYTES = 0x10000 / 8;
const BYTE *ModelSymbolIndexActionItems(const ModelSymbolIndex *index);
inline BOOL ModelActionItemsHas(const BYTE *items, WORD itemId) { return (items[itemId >> 3] >> (itemId & 7)) & 1; }
const UiNode *ModelLookupNodeBySymbol(SHORT symbol, const DriverContext *context);
// The first ExclusiveRecord of the chain with the UI symbol, or null.
const ExclusiveRecord *ModelFindExclusive(SHORT symbol, const DriverContext *context);
const ExclusiveRecord *ModelImageFindExclusive(SHORT symbol, const CompiledModel *model);
// The first ExclusiveOption of the record's Item rule with the value id, or null.
const ExclusiveOption *ModelFindExclusiveOption(const CompiledModel *model,
                                                const ExclusiveRecord *record, WORD valueId);
// The node of the UI symbol (ModelFindNodeBySymbol), or null.
const UiNode *ModelGetNodeBySymbol(const DriverContext *context, SHORT symbol);
// The value id of an option record of the node: for the list nodes (PickOne, PickMany, PickPage,
// PickSlot, FontTbl) the option's value id, for String nodes the first u16 of the record, 0 for other types or
// without node or option. With `list` it also gives the first per-option entry of the node's
// ExclusiveRecord when the value id is not 0 and the record and its entries exist, else null.
WORD ModelGetOptionValueId(const DriverContext *context, const UiNode *node, const void *option,
                           const ExclusiveOption **list);
// The first option of a list node (PickOne, PickMany, PickPage, PickSlot, FontTbl); null for
// other node types.
const UiOption *ModelGetFirstOption(const DriverContext *context, const UiNode *node);
// The option after `option` of a list node; null at the end of the list and for other node types.
const UiOption *ModelGetNextOption(const DriverContext *context, const UiNode *node, const UiOption *option);
// The header's UIResDLLName, or null.
LPCWSTR ModelGetUIResDLLName(const DriverContext *context);

// The device fonts and the font cartridges as new arrays (MemFree), one entry per font of the
// header's array; `count` gets the number of entries. An empty list, or no memory, gives null
// and the count 0; no model gives null and leaves the count as it was.
DeviceFontEntry *ModelGetDeviceFontList(const DriverContext *context, LONG *count);
DeviceFontEntry *ModelGetCartridgeFontList(const DriverContext *context, LONG *count);
// The pairs of the first option with pairs of the first node whose type is exactly FontTbl, as
// a new array (MemFree); null, with the count as it was, when there is no such node or option.
FontSubstEntry *ModelGetFontSubstTable(const DriverContext *context, LONG *count);

// The number of elements of a chain linked by plain offsets in its first u64 (options, page
// values, nodes, command entries), counted from `first`; 0 for none.
LONG ListCount(const CompiledModel *model, const void *first);

// ModelFindUsableNodeWith and ModelGetEffectiveNodeWith with the rule engine's disabled and
// hidden tests of the node's ExclusiveRecord (value 0).
const UiNode *ModelFindUsableNode(WORD itemId, DriverContext *context, DWORD flags);
const UiNode *ModelGetEffectiveNode(WORD itemId, DriverContext *context);
