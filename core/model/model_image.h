// The CompiledModel image: one block holding the whole compiled model, every link an offset
// from the first byte of the block. The same bytes are written to the cache file, read back by
// all three libraries and later versions, and serve every reader of the model in memory.
//
// Two kinds of link are stored: plain offsets (header, node area, text area, the chain of
// ExclusiveRecords) and tagged offsets, offset x 16 + 1 (every link inside the rule area and the
// condition of a command group). 0 means none for both.
//
// Caveat: the image is not rewritten into addresses. A u16 paper array is not padded, so any
// record after it may stand on a 2-byte boundary; the record types below are therefore declared
// with 2-byte packing and read in place through the checked accessors, which also keep a
// malformed cache file from leading a reader outside the block.
#pragma once
#include <windows.h>

#include <stddef.h>

#include "core/model/model_state.h"

// Images stay below 2^28 bytes: a tagged offset is read from its low 32 bits.
constexpr DWORD MODEL_IMAGE_MAX = 1u << 28;
constexpr DWORD MODEL_FILE_VERSION_CHARS = 16;

#pragma pack(push, 2)

// The header, 15952 bytes at offset 0.
typedef struct ModelImageHeader {
  WCHAR fileVersion[MODEL_FILE_VERSION_CHARS];  // at most 14 characters, zero-filled
  DWORD imageSize;  // the whole image, header included
  DWORD zero;
  ULONGLONG firstNode;
  ULONGLONG slots[MODEL_SLOT_COUNT];  // by ModelSlotIndex
  ULONGLONG uiResDllName;   // wide string
  ULONGLONG excDepDllName;  // wide string
  ULONGLONG groups[CMD_GROUP_SLOTS];  // JobStart, JobEnd, DocReset, PageStart, PageEnd
  ULONGLONG deviceFonts;     // array of ModelFontRecord offsets
  ULONGLONG cartridgeFonts;  // array of ModelFontRecord offsets
  ULONGLONG exclusives;      // first ExclusiveRecord
  LONG deviceFontCount;
  LONG cartridgeFontCount;
} ModelImageHeader;

// The model as handed to its readers: the header, followed in the same block by the areas.
typedef struct CompiledModel {
  ModelImageHeader header;
} CompiledModel;

typedef struct UiNode {
  ULONGLONG next;
  ULONGLONG commands;   // OptionCommand
  ULONGLONG exclusive;  // first ExclusiveRecord of the node's symbol
  ULONGLONG payload;
  SHORT symbol;
  SHORT link;  // linked symbol of an Identity node, variant number of a variant node
  WORD itemId;
  WORD type;
  SHORT defaultIndex;  // types with bit 0 set
  BYTE zero[6];
} UiNode;

typedef struct OptionCommand {
  ULONGLONG first;   // string
  ULONGLONG second;  // string
} OptionCommand;

// The first three fields of every option record.
typedef struct UiOption {
  ULONGLONG next;
  ULONGLONG valueId;  // 16 bits used
  ULONGLONG command;  // string
} UiOption;

typedef struct UiBoolean {
  ULONGLONG defaultValue;  // 0 or 1
  ULONGLONG trueCommand;
  ULONGLONG falseCommand;
} UiBoolean;

typedef struct UiPageOption {
  UiOption option;
  LONG width;
  LONG length;
  ULONGLONG pageValues;  // first PageValue
} UiPageOption;

typedef struct UiSlotOption {
  UiOption option;
  LONG count;
  DWORD zero;
  ULONGLONG papers;  // count u16 paper value ids
} UiSlotOption;

typedef struct UiFontOption {
  UiOption option;
  LONG count;
  DWORD zero;
  ULONGLONG faces;        // count string offsets
  ULONGLONG deviceFonts;  // count string offsets
} UiFontOption;

typedef struct PageValue {
  ULONGLONG next;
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
} PageValue;

// Rule area records; every link is tagged.
typedef struct ExclusiveOption {
  ULONGLONG next;
  ULONGLONG disabled;  // Judge code
  ULONGLONG hidden;
  ULONGLONG lock;
  WORD valueId;
  BYTE zero[6];
} ExclusiveOption;

typedef struct ActionRuleEntry {
  ULONGLONG next;
  WORD target;
  WORD targetKind;  // 1 page, 0 item
  DWORD zero;
  LONG value;
  DWORD zero2;
} ActionRuleEntry;

typedef struct TransactRuleEntry {
  ULONGLONG next;
  ULONGLONG condition;  // Judge code
  ULONGLONG action;     // first ActionRuleEntry
} TransactRuleEntry;

typedef struct AlertActionRuleEntry {
  ULONGLONG next;
  WORD button;
  BYTE zero[6];
  ULONGLONG transact;  // first TransactRuleEntry
  WORD pageId;
  WORD controlId;
  DWORD zero2;
} AlertActionRuleEntry;

typedef struct AlertRuleEntry {
  ULONGLONG next;
  ULONGLONG condition;  // Judge code
  WORD message;
  WORD icon;
  WORD buttons;
  WORD mode;
  ULONGLONG alertAction;  // first AlertActionRuleEntry
} AlertRuleEntry;

// `next` is a plain offset; the seven references are tagged.
typedef struct ExclusiveRecord {
  ULONGLONG next;
  ULONGLONG disabled;   // Judge code
  ULONGLONG hidden;     // Judge code
  ULONGLONG options;    // first ExclusiveOption (the Item rule)
  ULONGLONG alert;      // first AlertRuleEntry
  ULONGLONG transact;   // first TransactRuleEntry
  ULONGLONG transact2;  // first TransactRuleEntry
  ULONGLONG lock;       // Judge code
  WORD symbol;
  BYTE zero[6];
} ExclusiveRecord;

// Text area records.
typedef struct CommandGroup {
  ULONGLONG condition;    // tagged: Judge code; 0 unconditional
  ULONGLONG entries;      // first CommandEntry
  ULONGLONG elseEntries;  // first CommandEntry of the else branch
} CommandGroup;

// A command entry; its size depends on its kind (CommandEntryKind): 24, 32, 24 or 16 bytes.
// Only the fields of its kind may be read (ModelCommandEntryAt checks the kind's size).
typedef struct CommandEntry {
  ULONGLONG next;
  ULONGLONG kind;
  union {
    struct {
      SHORT itemSymbol;
      SHORT n;
      DWORD zero;
    } item;              // kind 1
    ULONGLONG length;    // kind 2: text bytes, terminator included
    ULONGLONG group;     // kind 3: nested CommandGroup
  };
  ULONGLONG text;        // kind 2: CommandString text
} CommandEntry;

typedef struct ModelFontRecord {
  LONG id;
  DWORD zero;
  ULONGLONG name;  // string
} ModelFontRecord;

#pragma pack(pop)

#define MODEL_LAYOUT(type, size) static_assert(sizeof(type) == (size), #type " size")
MODEL_LAYOUT(ModelImageHeader, MODEL_HEADER_SIZE);
MODEL_LAYOUT(UiNode, MODEL_NODE_SIZE);
MODEL_LAYOUT(OptionCommand, 16);
MODEL_LAYOUT(UiOption, MODEL_OPTION_SIZE_LIST);
MODEL_LAYOUT(UiBoolean, 24);
MODEL_LAYOUT(UiPageOption, MODEL_OPTION_SIZE_PAGE_SLOT);
MODEL_LAYOUT(UiSlotOption, MODEL_OPTION_SIZE_PAGE_SLOT);
MODEL_LAYOUT(UiFontOption, MODEL_OPTION_SIZE_FONT);
MODEL_LAYOUT(PageValue, 40);
MODEL_LAYOUT(ExclusiveOption, 40);
MODEL_LAYOUT(ActionRuleEntry, 24);
MODEL_LAYOUT(TransactRuleEntry, 24);
MODEL_LAYOUT(AlertActionRuleEntry, 32);
MODEL_LAYOUT(AlertRuleEntry, 32);
MODEL_LAYOUT(ExclusiveRecord, 72);
MODEL_LAYOUT(CommandGroup, 24);
MODEL_LAYOUT(CommandEntry, 32);
MODEL_LAYOUT(ModelFontRecord, 16);
#undef MODEL_LAYOUT
static_assert(offsetof(ModelImageHeader, imageSize) == 32, "size field");
static_assert(offsetof(ModelImageHeader, firstNode) == 40, "first node");
static_assert(offsetof(ModelImageHeader, slots) == 48, "slots");
static_assert(offsetof(ModelImageHeader, uiResDllName) == 15864, "library names");
static_assert(offsetof(ModelImageHeader, groups) == 15880, "command groups");
static_assert(offsetof(ModelImageHeader, deviceFonts) == 15920, "font arrays");
static_assert(offsetof(ModelImageHeader, exclusives) == 15936, "exclusive chain");
static_assert(offsetof(ModelImageHeader, deviceFontCount) == 15944, "font counts");
static_assert(offsetof(UiNode, symbol) == 32 && offsetof(UiNode, defaultIndex) == 40, "UiNode");
static_assert(offsetof(PageValue, left) == 16, "PageValue");
static_assert(offsetof(ExclusiveRecord, symbol) == 64, "ExclusiveRecord");
static_assert(offsetof(CommandEntry, text) == 24, "CommandEntry");
static_assert(alignof(UiNode) == 2 && alignof(CommandEntry) == 2, "records may stand on 2 bytes");

// Image sizes of command entries by kind (index 0 unused).
static constexpr DWORD kCommandEntrySize[] = {
    0,   // none
    24,  // CMD_ENTRY_ITEM
    32,  // CMD_ENTRY_STRING
    24,  // CMD_ENTRY_GROUP
    16,  // CMD_ENTRY_FONT
};
static_assert(sizeof kCommandEntrySize / sizeof kCommandEntrySize[0] == CMD_ENTRY_FONT + 1,
              "one size per entry kind");

// Tagged links.
inline ULONGLONG ModelTagOffset(DWORD offset) { return offset ? (ULONGLONG)offset * 16 + 1 : 0; }
// The offset of a tagged link (0 for none or a link without its tag bit).
inline DWORD ModelUntagOffset(ULONGLONG tagged) {
  return (tagged & 1) ? (DWORD)tagged >> 4 : 0;
}

// Option records of the list types, chosen from the type without the link bits.
enum ModelOptionKind {
  OPTION_KIND_NONE = 0,  // not a list type
  OPTION_KIND_LIST = 1,  // PickOne, PickMany and other list combinations: 24 bytes
  OPTION_KIND_PAGE = 2,  // PickPage: 40 bytes
  OPTION_KIND_SLOT = 3,  // PickSlot: 40 bytes
  OPTION_KIND_FONT = 4,  // FontTbl: 48 bytes
};
ModelOptionKind ModelOptionKindOf(WORD type);
DWORD ModelOptionRecordSize(ModelOptionKind kind);

// Writer (model_image.cpp).

// Bytes of the image of the compile state; 0 when it would reach MODEL_IMAGE_MAX or scratch
// memory is short.
DWORD ModelImageSize(const CompileState *state);
// Lays the compile state out into `image`, a zero-filled block of `size` bytes (ModelImageSize):
// rule area, node area, text area, then the header. TRUE when the writers filled it exactly.
// The state is left as it was.
BOOL ModelImageFill(BYTE *image, DWORD size, const CompileState *state);
// ModelImageFill, then frees the compile state with everything it held; each area's records
// are given back as soon as that area is written.
BOOL ModelImageWrite(BYTE *image, DWORD size, CompileState *state);
// A new image of the compile state, or null; the state is freed in every case, each area's
// records as soon as that area is written. The records are walked once: the block grows as the
// writers need room and is cut to the image's size. The image is freed with MemFree.
CompiledModel *ModelImageMake(CompileState *state);
// A new image of the compile state (ModelImageSize, a zero-filled block, ModelImageFill), or
// null. The state is left as it was; the image is freed with MemFree.
CompiledModel *ModelImageBuild(const CompileState *state);

// Checked access (model_relocate.cpp).

// Checks every link of an image before it is used: the header's size field against `size`,
// every plain and tagged link inside the image and on a record boundary the reader can use,
// tags on tagged links, every walk ending (no cycles), counts in range, records where the writer
// lays them out. There are no addresses to write: readers resolve offsets through the accessors
// below. TRUE when the image is sound.
BOOL ModelRelocate(const CompiledModel *model, DWORD size);

// The record of `size` bytes at a plain offset, or null when the offset is 0, odd, inside the
// header or the record does not fit in the image. Inline: every record lookup asks it.
inline const void *ModelImageAt(const CompiledModel *model, ULONGLONG offset, DWORD size) {
  if (!model || offset < MODEL_HEADER_SIZE || (offset & 1)) return nullptr;
  const DWORD imageSize = model->header.imageSize;
  if (offset > imageSize || size > imageSize - offset) return nullptr;
  return (const BYTE *)model + offset;
}
// A zero-terminated 8-bit string at a plain offset, or null.
LPCSTR ModelStringAt(const CompiledModel *model, ULONGLONG offset);
// A zero-terminated wide string at a plain offset, or null.
LPCWSTR ModelWideStringAt(const CompiledModel *model, ULONGLONG offset);
// Judge code at a tagged link, or null; it runs to its end cell inside the image.
const ConditionCell *ModelJudgeAt(const CompiledModel *model, ULONGLONG tagged);

const UiNode *ModelNodeAt(const CompiledModel *model, ULONGLONG offset);
const OptionCommand *ModelOptionCommandAt(const CompiledModel *model, ULONGLONG offset);
// An option record of the kind's size.
const UiOption *ModelOptionAt(const CompiledModel *model, ULONGLONG offset, ModelOptionKind kind);
const PageValue *ModelPageValueAt(const CompiledModel *model, ULONGLONG offset);
const ExclusiveRecord *ModelExclusiveAt(const CompiledModel *model, ULONGLONG offset);
const CommandGroup *ModelCommandGroupAt(const CompiledModel *model, ULONGLONG offset);
// A command entry whose kind is 1-4 and whose kind's size fits.
const CommandEntry *ModelCommandEntryAt(const CompiledModel *model, ULONGLONG offset);
const ModelFontRecord *ModelFontAt(const CompiledModel *model, ULONGLONG offset);
// Rule entries at tagged links.
const ExclusiveOption *ModelExclusiveOptionAt(const CompiledModel *model, ULONGLONG tagged);
const ActionRuleEntry *ModelActionAt(const CompiledModel *model, ULONGLONG tagged);
const TransactRuleEntry *ModelTransactAt(const CompiledModel *model, ULONGLONG tagged);
const AlertActionRuleEntry *ModelAlertActionAt(const CompiledModel *model, ULONGLONG tagged);
const AlertRuleEntry *ModelAlertAt(const CompiledModel *model, ULONGLONG tagged);
// The `index`-th element (u64 offset) of an array at a plain offset; 0 when outside the image.
ULONGLONG ModelArrayElement(const CompiledModel *model, ULONGLONG array, LONG index);
// The `index`-th u16 of an array at a plain offset; 0 when outside the image.
WORD ModelWordElement(const CompiledModel *model, ULONGLONG array, LONG index);
// Offset of a record inside the image (for links compared with the header's fields).
inline DWORD ModelOffsetOf(const CompiledModel *model, const void *record) {
  return record ? (DWORD)((const BYTE *)record - (const BYTE *)model) : 0;
}
