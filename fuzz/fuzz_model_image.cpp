// Feeds arbitrary bytes to the check of a compiled-model cache image and, when the check passes,
// walks every record the driver reaches through the checked accessors: node slots and the node
// list, option lists of every kind, page values, paper and font arrays, ExclusiveRecords with
// their rule entries and judge code, font lists and command groups. The bytes are copied into a
// block of exactly their size so that any read past the image is seen.
//
// With -zept_seed=<folder> it writes the images of the compiler's fixtures and of the sample
// model into the folder (a seed corpus) and exits.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/system/memory.h"
#include "core/model/model_image.h"
#include "core/model/model_nodes.h"

namespace {

// A chain without cycles holds fewer records than the image has 16-byte units.
struct Budget {
  ULONGLONG left;
  void Step() {
    if (!left--) __builtin_trap();  // the check let a cycle through
  }
};

__attribute__((used)) ULONGLONG g_sink;

void Touch(const void *record, size_t size) {
  const BYTE *bytes = (const BYTE *)record;
  ULONGLONG sum = 0;
  for (size_t i = 0; i < size; i++) sum += bytes[i];
  g_sink += sum;
}

void WalkString(const CompiledModel *model, ULONGLONG offset) {
  LPCSTR text = ModelStringAt(model, offset);
  if (text) g_sink += strlen(text);
}

void WalkJudge(const CompiledModel *model, ULONGLONG tagged) {
  DWORD offset = ModelUntagOffset(tagged);
  if (!offset) return;
  for (DWORD at = offset;; at += sizeof(ConditionCell)) {
    const ConditionCell *cell =
        (const ConditionCell *)ModelImageAt(model, at, sizeof(ConditionCell));
    if (!cell) __builtin_trap();  // the check accepted judge code without its end
    if (cell->op == COND_OP_OPERATOR && cell->arg == COND_END) return;
  }
}

void WalkActions(const CompiledModel *model, ULONGLONG tagged, Budget &budget) {
  for (const ActionRuleEntry *a = ModelActionAt(model, tagged); a; a = ModelActionAt(model, a->next)) {
    budget.Step();
    Touch(a, sizeof *a);
  }
}

void WalkTransacts(const CompiledModel *model, ULONGLONG tagged, Budget &budget) {
  for (const TransactRuleEntry *t = ModelTransactAt(model, tagged); t;
       t = ModelTransactAt(model, t->next)) {
    budget.Step();
    WalkJudge(model, t->condition);
    WalkActions(model, t->action, budget);
  }
}

void WalkExclusive(const CompiledModel *model, const ExclusiveRecord *record, Budget &budget) {
  Touch(record, sizeof *record);
  WalkJudge(model, record->disabled);
  WalkJudge(model, record->hidden);
  WalkJudge(model, record->lock);
  for (const ExclusiveOption *o = ModelExclusiveOptionAt(model, record->options); o;
       o = ModelExclusiveOptionAt(model, o->next)) {
    budget.Step();
    WalkJudge(model, o->disabled);
    WalkJudge(model, o->hidden);
    WalkJudge(model, o->lock);
    if (ModelFindExclusiveOption(model, record, o->valueId) == nullptr) __builtin_trap();
  }
  for (const AlertRuleEntry *a = ModelAlertAt(model, record->alert); a;
       a = ModelAlertAt(model, a->next)) {
    budget.Step();
    WalkJudge(model, a->condition);
    for (const AlertActionRuleEntry *aa = ModelAlertActionAt(model, a->alertAction); aa;
         aa = ModelAlertActionAt(model, aa->next)) {
      budget.Step();
      WalkTransacts(model, aa->transact, budget);
    }
  }
  WalkTransacts(model, record->transact, budget);
  WalkTransacts(model, record->transact2, budget);
}

void WalkOptions(const CompiledModel *model, const UiNode *node, Budget &budget) {
  ModelOptionKind kind = ModelOptionKindOf(node->type);
  if (kind == OPTION_KIND_NONE) return;
  for (const UiOption *option = ModelOptionAt(model, node->payload, kind); option;
       option = ModelOptionAt(model, option->next, kind)) {
    budget.Step();
    WalkString(model, option->command);
    if (kind == OPTION_KIND_PAGE) {
      const UiPageOption *page = (const UiPageOption *)option;
      for (const PageValue *v = ModelPageValueAt(model, page->pageValues); v;
           v = ModelPageValueAt(model, v->next)) {
        budget.Step();
        Touch(v, sizeof *v);
      }
    } else if (kind == OPTION_KIND_SLOT) {
      const UiSlotOption *slot = (const UiSlotOption *)option;
      for (LONG i = 0; i < slot->count; i++) g_sink += ModelWordElement(model, slot->papers, i);
    } else if (kind == OPTION_KIND_FONT) {
      const UiFontOption *font = (const UiFontOption *)option;
      for (LONG i = 0; i < font->count; i++) {
        WalkString(model, ModelArrayElement(model, font->faces, i));
        WalkString(model, ModelArrayElement(model, font->deviceFonts, i));
      }
    }
  }
}

void WalkNode(const CompiledModel *model, DriverContext *context, const UiNode *node,
              Budget &budget) {
  Touch(node, sizeof *node);
  if (const OptionCommand *pair = ModelOptionCommandAt(model, node->commands)) {
    WalkString(model, pair->first);
    WalkString(model, pair->second);
  }
  if (const ExclusiveRecord *record = ModelExclusiveAt(model, node->exclusive))
    WalkExclusive(model, record, budget);
  WalkOptions(model, node, budget);
  NumericRange range;
  StringAttr attr;
  ModelReadNumericRange(model, node, &range);
  ModelReadStringAttr(model, node, &attr);
  g_sink += ListCount(model, node);
  WORD item = node->itemId;
  g_sink += ModelGetNodeType(item, context) + ModelGetNodeTypeRaw(item, context);
  g_sink += ModelGetDefaultValue(item, context) + ModelImageDefaultValue(item, model);
  SHORT defaultIndex = 0;
  const void *list = ModelGetOptionList(item, context, &defaultIndex);
  g_sink += (ULONGLONG)ModelGetOptionCount(item, context);
  if (list && (node->type & 0xff) <= 2) {
    const UiOption *option = (const UiOption *)list;
    for (int i = 0; option && i < 1 << 16; i++) {
      const ExclusiveOption *entries = nullptr;
      g_sink += ModelGetOptionValueId(context, node, option, &entries);
      option = ModelGetNextOption(context, node, option);
    }
  }
  ModelFindNodeBySymbol(node->symbol, context);
  ModelFindExclusive(node->symbol, context);
}

void WalkEntries(const CompiledModel *model, ULONGLONG first, Budget &budget, int depth);

void WalkGroup(const CompiledModel *model, ULONGLONG offset, Budget &budget, int depth) {
  const CommandGroup *group = ModelCommandGroupAt(model, offset);
  if (!group) return;
  if (depth > 1000) __builtin_trap();
  WalkJudge(model, group->condition);
  WalkEntries(model, group->entries, budget, depth);
  WalkEntries(model, group->elseEntries, budget, depth);
}

void WalkEntries(const CompiledModel *model, ULONGLONG first, Budget &budget, int depth) {
  for (const CommandEntry *entry = ModelCommandEntryAt(model, first); entry;
       entry = ModelCommandEntryAt(model, entry->next)) {
    budget.Step();
    switch (entry->kind) {
      case CMD_ENTRY_ITEM:
        g_sink += (ULONGLONG)entry->item.itemSymbol;
        break;
      case CMD_ENTRY_STRING:
        if (entry->text) {
          const BYTE *text = (const BYTE *)ModelImageAt(model, entry->text, 1);
          // The driver sends `length` bytes from the text.
          if (!text || !ModelImageAt(model, entry->text & ~1ull, 0) ||
              entry->length > model->header.imageSize - entry->text)
            __builtin_trap();
          Touch(text, entry->length);
        }
        break;
      case CMD_ENTRY_GROUP:
        WalkGroup(model, entry->group, budget, depth + 1);
        break;
      default:
        break;
    }
  }
}

void WalkModel(const CompiledModel *model, DWORD size) {
  Budget budget = {size};
  DriverContext context = {};
  context.model = const_cast<CompiledModel *>(model);  // only read
  const ModelImageHeader *header = &model->header;
  for (ULONGLONG slot : header->slots)
    if (slot && !ModelNodeAt(model, slot)) __builtin_trap();
  for (const UiNode *node = ModelNodeAt(model, header->firstNode); node;
       node = ModelNodeAt(model, node->next)) {
    budget.Step();
    WalkNode(model, &context, node, budget);
  }
  for (WORD item = 0; item < 1100; item++) ModelImageGetNode(item, model);
  for (WORD item = 10001; item <= 10434; item++) ModelImageGetNode(item, model);
  for (ULONGLONG at = header->exclusives; const ExclusiveRecord *record = ModelExclusiveAt(model, at);
       at = record->next) {
    budget.Step();
    WalkExclusive(model, record, budget);
    if (!record->next) break;
  }
  if (LPCWSTR name = ModelWideStringAt(model, header->uiResDllName)) g_sink += name[0];
  if (LPCWSTR name = ModelWideStringAt(model, header->excDepDllName)) g_sink += name[0];
  if (LPCWSTR name = ModelGetUIResDLLName(&context)) g_sink += name[0];
  for (ULONGLONG group : header->groups) WalkGroup(model, group, budget, 0);
  LONG count = 0;
  MemFree(ModelGetDeviceFontList(&context, &count));
  MemFree(ModelGetCartridgeFontList(&context, &count));
  MemFree(ModelGetFontSubstTable(&context, &count));
  for (LONG i = 0; i < header->deviceFontCount; i++)
    if (const ModelFontRecord *font = ModelFontAt(model, ModelArrayElement(model, header->deviceFonts, i)))
      WalkString(model, font->name);
  for (LONG i = 0; i < header->cartridgeFontCount; i++)
    if (const ModelFontRecord *font = ModelFontAt(model, ModelArrayElement(model, header->cartridgeFonts, i)))
      WalkString(model, font->name);
}

std::string ReadFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteSeeds(const char *folder) {
  static const char *kSources[] = {
      "tests/core/fixtures/model/commands.zmd", "tests/core/fixtures/model/fonts.zmd",
      "tests/core/fixtures/model/items_pickone.zmd", "tests/core/fixtures/model/items_types.zmd",
      "tests/core/fixtures/model/items_values.zmd", "tests/core/fixtures/model/options.zmd",
      "tests/core/fixtures/model/paper.zmd", "tests/core/fixtures/model/rules.zmd",
      "data/models/zept148.zmd",
  };
  int written = 0;
  for (const char *source : kSources) {
    std::string text = ReadFile(std::string(ZEPT_SOURCE_DIR) + "/" + source);
    CompileState *state = ModelCompileMemory((const BYTE *)text.data(), (DWORD)text.size());
    CompiledModel *model = state ? ModelImageBuild(state) : nullptr;
    CompileStateFree(state);
    if (!model) continue;
    std::string name = source;
    name = name.substr(name.rfind('/') + 1);
    std::ofstream out(std::string(folder) + "/" + name + ".img", std::ios::binary);
    out.write((const char *)model, model->header.imageSize);
    if (!ModelRelocate(model, model->header.imageSize)) printf("%s: the check refuses it\n", source);
    MemFree(model);
    written++;
  }
  printf("%d seed images written to %s\n", written, folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  for (int i = 1; i < *argc; i++)
    if (!strncmp((*argv)[i], "-zept_seed=", 11)) {
      WriteSeeds((*argv)[i] + 11);
      exit(0);
    }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  if (size < MODEL_HEADER_SIZE || size > 1u << 22) return 0;
  // libFuzzer's copy already ends where the input does; a fresh block keeps that true whatever
  // the harness does, and gives the records the allocator's alignment.
  BYTE *image = (BYTE *)malloc(size);
  if (!image) return 0;
  memcpy(image, data, size);
  // Let the size field follow the input so that mutations reach the walk.
  DWORD imageSize = (DWORD)size;
  memcpy(image + offsetof(ModelImageHeader, imageSize), &imageSize, sizeof imageSize);
  const CompiledModel *model = (const CompiledModel *)image;
  if (ModelRelocate(model, (DWORD)size)) WalkModel(model, (DWORD)size);
  free(image);
  return 0;
}
