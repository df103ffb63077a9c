// Node and list access over a written image, and the round trip: what the accessors reach in
// the image equals what the compiler produced.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/items/item_values.h"
#include "core/model/judge_compiler.h"
#include "core/system/memory.h"
#include "core/model/model_cache.h"
#include "core/model/model_nodes.h"
#include "tests/core/item_test_context.h"
#include "tests/core/model_test_support.h"

namespace test_model_nodes {

namespace {

using zepttest::CompileModelText;
using zepttest::ReadModelFixture;

// A compiled and written model with a bare context that reads it.
struct LoadedModel {
  CompileState *state = nullptr;
  CompiledModel *model = nullptr;
  DriverContext context = {};
  // When the text does not compile, both pointers stay null, so the tests assert on them before
  // use. The context borrows the image and does not own it.
  explicit LoadedModel(const std::string &text) {
    state = CompileModelText(text);
    model = state ? ModelImageBuild(state) : nullptr;
    context.model = model;
  }
  // State and image are separate allocations, each released with its own call. Nodes and records
  // taken from the image must not be used after this.
  ~LoadedModel() {
    CompileStateFree(state);
    MemFree(model);
  }
};

std::string Str(LPCSTR text) { return text ? text : "-"; }
// An empty text prints as "-", the same as a null pointer in the overload above. The image must
// therefore give no string for an empty text, or the two sides differ.
std::string Str(const CompText &text) {
  return text.length ? zepttest::CompTextString(text) : "-";
}

std::string Image(const CompiledModel *m, ULONGLONG offset) { return Str(ModelStringAt(m, offset)); }

// Canonical texts of nodes, one per node, from the compile state and from the image. Linked
// nodes show no payload here (the image gives them their key's payload; tested separately).
std::string StateNodeText(const CompNode *n) {
  // The default is printed only for types with the lowest bit set and is 0 otherwise. The image
  // side prints its defaultIndex as it stands, so the image has to hold 0 for the other types.
  std::string s = std::to_string(n->symbol) + "/" + std::to_string(n->link) + " item " +
                  std::to_string(n->itemId) + " type " + std::to_string(n->type) + " default " +
                  std::to_string((n->type & 1) ? n->defaultValue : 0);
  if (n->commands) s += " cmd " + Str(n->commands->first) + "|" + Str(n->commands->second);
  if (n->link || !n->payload) return s;
  // Both text builders pick the payload's layout from the node's type through this same function,
  // so payload is cast according to one rule on the two sides.
  switch (CompNodePayloadKind(n->type)) {
    case PAYLOAD_OPTIONS:
      for (const CompOption *o = (const CompOption *)n->payload; o; o = o->next) {
        s += " [" + std::to_string(o->valueId) + " " + Str(o->command);
        // The state uses one CompOption for every kind and fills just the members that kind needs,
        // so the kind decides which members go into the text.
        ModelOptionKind kind = ModelOptionKindOf(n->type);
        if (kind == OPTION_KIND_PAGE) {
          s += " " + std::to_string(o->width) + "x" + std::to_string(o->length);
          for (const CompPageValue *p = o->pageValues; p; p = p->next)
            s += " pv" + std::to_string(p->resolution) + "," + std::to_string(p->orientation) + "," +
                 std::to_string(p->conditionSymbol) + "," + std::to_string(p->conditionValue) +
                 "," + std::to_string(p->left) + "," + std::to_string(p->pageHeight);
        } else if (kind == OPTION_KIND_SLOT) {
          // Without a papers array nothing is printed, whatever count says. The image loop has no
          // such test, so there the count itself must be 0.
          for (LONG i = 0; o->papers && i < o->count; i++) s += " p" + std::to_string(o->papers[i]);
        } else if (kind == OPTION_KIND_FONT) {
          // The two arrays run in parallel: entry i of faces belongs to entry i of deviceFonts,
          // and a shift between them shows up as a wrong pair.
          for (LONG i = 0; o->faces && i < o->count; i++)
            s += " " + Str(o->faces[i]) + "=" + Str(o->deviceFonts[i]);
        }
        s += "]";
      }
      break;
    case PAYLOAD_BOOLEAN: {
      const CompBoolean *b = (const CompBoolean *)n->payload;
      s += " bool " + std::to_string(b->defaultValue) + " " + Str(b->trueCommand) + "|" +
           Str(b->falseCommand);
      break;
    }
    case PAYLOAD_NUMERIC: {
      const NumericRange *r = (const NumericRange *)n->payload;
      s += " num " + std::to_string(r->n) + "," + std::to_string(r->q1) + "," +
           std::to_string(r->defaultValue) + "," + std::to_string(r->minimum) + "," +
           std::to_string(r->maximum) + "," + std::to_string(r->scale);
      break;
    }
    case PAYLOAD_STRING: {
      const StringAttr *a = (const StringAttr *)n->payload;
      s += " str " + std::to_string(a->defaultValue) + "," + std::to_string(a->maxLength) + "," +
           std::to_string(a->input) + "," + std::to_string(a->display);
      break;
    }
    default:
      break;
  }
  return s;
}

// Builds the same text as StateNodeText, but by following offsets through the accessors. The two
// are compared as strings, so a change to the format, even to a space, has to be made in both.
std::string ImageNodeText(const CompiledModel *m, const UiNode *n) {
  std::string s = std::to_string(n->symbol) + "/" + std::to_string(n->link) + " item " +
                  std::to_string(n->itemId) + " type " + std::to_string(n->type) + " default " +
                  std::to_string(n->defaultIndex);
  // A node without commands adds nothing here, as on the state side, so a command pair that
  // appears on one side only is caught.
  if (const OptionCommand *pair = ModelOptionCommandAt(m, n->commands))
    s += " cmd " + Image(m, pair->first) + "|" + Image(m, pair->second);
  if (n->link || !n->payload) return s;
  switch (CompNodePayloadKind(n->type)) {
    case PAYLOAD_OPTIONS: {
      ModelOptionKind kind = ModelOptionKindOf(n->type);
      // The kind goes into every step of the walk because page, slot and font options have longer
      // records than the plain one. The common members are read through UiOption, the rest through
      // the casts below.
      for (const UiOption *o = ModelOptionAt(m, n->payload, kind); o;
           o = ModelOptionAt(m, o->next, kind)) {
        s += " [" + std::to_string(o->valueId) + " " + Image(m, o->command);
        if (kind == OPTION_KIND_PAGE) {
          const UiPageOption *po = (const UiPageOption *)o;
          s += " " + std::to_string(po->width) + "x" + std::to_string(po->length);
          for (const PageValue *p = ModelPageValueAt(m, po->pageValues); p;
               p = ModelPageValueAt(m, p->next))
            s += " pv" + std::to_string(p->resolution) + "," + std::to_string(p->orientation) + "," +
                 std::to_string(p->conditionSymbol) + "," + std::to_string(p->conditionValue) +
                 "," + std::to_string(p->left) + "," + std::to_string(p->pageHeight);
        } else if (kind == OPTION_KIND_SLOT) {
          const UiSlotOption *so = (const UiSlotOption *)o;
          // The papers are words in an array of their own, reached by the array's offset and an
          // index.
          for (LONG i = 0; i < so->count; i++)
            s += " p" + std::to_string(ModelWordElement(m, so->papers, i));
        } else if (kind == OPTION_KIND_FONT) {
          const UiFontOption *fo = (const UiFontOption *)o;
          // The array elements are themselves string offsets, so each name takes two steps: the
          // element gives the offset and Image turns that into text.
          for (LONG i = 0; i < fo->count; i++)
            s += " " + Image(m, ModelArrayElement(m, fo->faces, i)) + "=" +
                 Image(m, ModelArrayElement(m, fo->deviceFonts, i));
        }
        s += "]";
      }
      break;
    }
    case PAYLOAD_BOOLEAN: {
      const UiBoolean *b = (const UiBoolean *)ModelImageAt(m, n->payload, sizeof(UiBoolean));
      s += " bool " + std::to_string(b->defaultValue) + " " + Image(m, b->trueCommand) + "|" +
           Image(m, b->falseCommand);
      break;
    }
    case PAYLOAD_NUMERIC: {
      NumericRange r;
      // The reader copies the range out and reports success, so an unreadable payload fails here
      // as well as in the text comparison.
      EXPECT_TRUE(ModelReadNumericRange(m, n, &r));
      s += " num " + std::to_string(r.n) + "," + std::to_string(r.q1) + "," +
           std::to_string(r.defaultValue) + "," + std::to_string(r.minimum) + "," +
           std::to_string(r.maximum) + "," + std::to_string(r.scale);
      break;
    }
    case PAYLOAD_STRING: {
      StringAttr a;
      EXPECT_TRUE(ModelReadStringAttr(m, n, &a));
      s += " str " + std::to_string(a.defaultValue) + "," + std::to_string(a.maxLength) + "," +
           std::to_string(a.input) + "," + std::to_string(a.display);
      break;
    }
    default:
      break;
  }
  return s;
}

// Judge code as text; "J0" for none.
std::string StateJudge(const CompileState *state, LONG number) {
  // The rules of the compile state name their conditions by number, and the code is fetched from
  // the judge list. A number that is not found gives the same "J0" as no condition.
  const JudgeRule *judge = JudgeFindByNumber(state, (DWORD)number);
  // The size is passed along because the code is binary and may hold zero bytes, at which a plain
  // C string would end.
  return judge ? "J" + std::string((const char *)judge->code, judge->codeSize) : "J0";
}

std::string ImageJudge(const CompiledModel *m, ULONGLONG tagged) {
  const ConditionCell *code = ModelJudgeAt(m, tagged);
  if (!code) return "J0";
  // The image is read here without a stored size, so the length comes from walking to the end
  // operator. With that operator in cell 3, cells stops at 3 and four cells are copied, which
  // means codeSize in the state must count the end cell too.
  size_t cells = 0;
  while (!(code[cells].op == COND_OP_OPERATOR && code[cells].arg == COND_END)) cells++;
  return "J" + std::string((const char *)code, (cells + 1) * sizeof(ConditionCell));
}

const RuleEntry *StateRule(const CompileState *state, int kind, LONG number) {
  // Number 0 stands for "no rule" and stops the loop before it starts, so callers can pass a field
  // without testing it first.
  for (const CompRule *rule = state->rules[kind]; number && rule; rule = rule->next)
    if ((LONG)rule->number == number) return rule->entries;
  return nullptr;
}

// Gives one "{T ...}" group per transact entry, with the condition's code followed by the actions.
// In the state an entry names its action rule by number, so StateRule is asked again for every
// entry.
std::string StateTransacts(const CompileState *s, LONG number) {
  std::string out;
  for (const RuleEntry *e = StateRule(s, RULE_TRANSACT, number); e; e = e->next) {
    out += "{T " + StateJudge(s, e->field[TRANSACT_F_CONDITION]);
    // Rule fields are LONG, while the image is printed from its own record members. The cast to
    // WORD brings a target of -1 to 65535, and the page flag is reduced to 1 or 0 to match
    // targetKind.
    for (const RuleEntry *a = StateRule(s, RULE_ACTION, e->field[TRANSACT_F_ACTION]); a; a = a->next)
      out += " A" + std::to_string((WORD)a->field[ACTION_F_TARGET]) + "," +
             std::to_string(a->field[ACTION_F_IS_PAGE] ? 1 : 0) + "," +
             std::to_string(a->field[ACTION_F_VALUE]);
    out += "}";
  }
  return out;
}

// Here the rule numbers have become offsets: e->action leads straight to the first action entry.
// The output has to match StateTransacts letter for letter.
std::string ImageTransacts(const CompiledModel *m, ULONGLONG first) {
  std::string out;
  for (const TransactRuleEntry *e = ModelTransactAt(m, first); e; e = ModelTransactAt(m, e->next)) {
    out += "{T " + ImageJudge(m, e->condition);
    for (const ActionRuleEntry *a = ModelActionAt(m, e->action); a; a = ModelActionAt(m, a->next))
      out += " A" + std::to_string(a->target) + "," + std::to_string(a->targetKind) + "," +
             std::to_string(a->value);
    out += "}";
  }
  return out;
}

// Prints the exclusive records in list order with everything that hangs from them. Unlike the node
// texts these are not sorted before the comparison, so the image must keep the order of the
// records, options and alerts.
std::string StateExclusives(const CompileState *s) {
  std::string out;
  for (const RuleEntry *r = s->header.exclusives; r; r = r->next) {
    const LONG *f = r->field;
    // The three conditions stand side by side without a separator, and the leading J of each keeps
    // them apart. A record without conditions shows "J0J0J0".
    out += "<" + std::to_string((WORD)f[EXCL_F_SYMBOL]) + " " + StateJudge(s, f[EXCL_F_DISABLED]) +
           StateJudge(s, f[EXCL_F_HIDDEN]) + StateJudge(s, f[EXCL_F_LOCK]);
    for (const RuleEntry *o = StateRule(s, RULE_ITEM, f[EXCL_F_ITEM]); o; o = o->next)
      out += " O" + std::to_string((WORD)o->field[ITEM_F_VALUE]) +
             StateJudge(s, o->field[ITEM_F_DISABLED]) + StateJudge(s, o->field[ITEM_F_HIDDEN]) +
             StateJudge(s, o->field[ITEM_F_LOCK]);
    for (const RuleEntry *a = StateRule(s, RULE_ALERT, f[EXCL_F_ALERT]); a; a = a->next) {
      out += " L" + StateJudge(s, a->field[ALERT_F_CONDITION]) + std::to_string((WORD)a->field[ALERT_F_MESSAGE]) +
             "," + std::to_string((WORD)a->field[ALERT_F_ICON]) + "," +
             std::to_string((WORD)a->field[ALERT_F_BUTTONS]) + "," + std::to_string((WORD)a->field[ALERT_F_MODE]);
      // An alert's button can start a transact list of its own, so this level nests the transact
      // text once more.
      for (const RuleEntry *aa = StateRule(s, RULE_ALERT_ACTION, a->field[ALERT_F_ALERT_ACTION]); aa;
           aa = aa->next)
        out += " B" + std::to_string((WORD)aa->field[ALERT_ACTION_F_BUTTON]) + "," +
               std::to_string((WORD)aa->field[ALERT_ACTION_F_PAGE]) + "," +
               std::to_string((WORD)aa->field[ALERT_ACTION_F_CONTROL]) +
               StateTransacts(s, aa->field[ALERT_ACTION_F_TRANSACT]);
    }
    // The slash divides the two transact lists, so an entry that moved from one list to the other
    // changes the text even though the entry itself is the same.
    out += StateTransacts(s, f[EXCL_F_TRANSACT]) + "/" + StateTransacts(s, f[EXCL_F_TRANSACT2]) + ">";
  }
  return out;
}

std::string ImageExclusives(const CompiledModel *m) {
  std::string out;
  ULONGLONG offset = m->header.exclusives;
  // The first offset is resolved as it stands, while a next of 0 ends the walk before
  // ModelExclusiveAt is asked again.
  for (const ExclusiveRecord *r = ModelExclusiveAt(m, offset); r;
       r = r->next ? ModelExclusiveAt(m, r->next) : nullptr) {
    out += "<" + std::to_string(r->symbol) + " " + ImageJudge(m, r->disabled) +
           ImageJudge(m, r->hidden) + ImageJudge(m, r->lock);
    for (const ExclusiveOption *o = ModelExclusiveOptionAt(m, r->options); o;
         o = ModelExclusiveOptionAt(m, o->next))
      out += " O" + std::to_string(o->valueId) + ImageJudge(m, o->disabled) +
             ImageJudge(m, o->hidden) + ImageJudge(m, o->lock);
    // Alerts, their buttons and the transact lists below them are printed in the same nesting as
    // in StateExclusives, with record members in place of numbered fields.
    for (const AlertRuleEntry *a = ModelAlertAt(m, r->alert); a; a = ModelAlertAt(m, a->next)) {
      out += " L" + ImageJudge(m, a->condition) + std::to_string(a->message) + "," +
             std::to_string(a->icon) + "," + std::to_string(a->buttons) + "," + std::to_string(a->mode);
      for (const AlertActionRuleEntry *aa = ModelAlertActionAt(m, a->alertAction); aa;
           aa = ModelAlertActionAt(m, aa->next))
        out += " B" + std::to_string(aa->button) + "," + std::to_string(aa->pageId) + "," +
               std::to_string(aa->controlId) + ImageTransacts(m, aa->transact);
    }
    out += ImageTransacts(m, r->transact) + "/" + ImageTransacts(m, r->transact2) + ">";
  }
  return out;
}

// Declared ahead because groups and entries call each other: a group prints its two entry lists,
// and an entry may hold a further group.
std::string StateEntries(const CompileState *s, const CompCommandEntry *e);
std::string StateGroup(const CompileState *s, const CompCommandGroup *g) {
  // A missing group gives "{}", while a group that exists but is empty gives "{J0 |}", so the
  // comparison tells the two apart.
  if (!g) return "{}";
  return "{" + StateJudge(s, g->condition) + " " + StateEntries(s, g->entries) + "|" +
         StateEntries(s, g->elseEntries) + "}";
}
std::string StateEntries(const CompileState *s, const CompCommandEntry *e) {
  std::string out;
  for (; e; e = e->next) {
    // The kind decides what is printed, and an entry of a kind not tested here leaves no trace in
    // the text. A font entry shows just its place in the list.
    if (e->kind == CMD_ENTRY_ITEM) out += " i" + std::to_string(e->itemSymbol) + "/" + std::to_string(e->n);
    if (e->kind == CMD_ENTRY_FONT) out += " f";
    if (e->kind == CMD_ENTRY_GROUP) out += " " + StateGroup(s, e->group);
    if (e->kind == CMD_ENTRY_STRING) {
      // A string entry holds the number of its text, which is looked up in the state's list. An
      // unknown number prints " s-:0", so the image must have no string and length 0 for it.
      const CompCommandString *str = s->commandStrings;
      while (str && str->number != e->stringNumber) str = str->next;
      out += " s" + (str ? Str(str->text) + ":" + std::to_string(str->length) : "-:0");
    }
  }
  return out;
}

// The image side recurses in the same way, from group to entries and back, so it needs the same
// declaration ahead.
std::string ImageEntries(const CompiledModel *m, ULONGLONG first);
std::string ImageGroup(const CompiledModel *m, ULONGLONG offset) {
  const CommandGroup *g = ModelCommandGroupAt(m, offset);
  if (!g) return "{}";
  return "{" + ImageJudge(m, g->condition) + " " + ImageEntries(m, g->entries) + "|" +
         ImageEntries(m, g->elseEntries) + "}";
}
std::string ImageEntries(const CompiledModel *m, ULONGLONG first) {
  std::string out;
  // The image entry carries its text's offset and length itself, so no search by number is needed
  // here.
  for (const CommandEntry *e = ModelCommandEntryAt(m, first); e; e = ModelCommandEntryAt(m, e->next)) {
    if (e->kind == CMD_ENTRY_ITEM)
      out += " i" + std::to_string(e->item.itemSymbol) + "/" + std::to_string(e->item.n);
    if (e->kind == CMD_ENTRY_FONT) out += " f";
    if (e->kind == CMD_ENTRY_GROUP) out += " " + ImageGroup(m, e->group);
    if (e->kind == CMD_ENTRY_STRING) out += " s" + Image(m, e->text) + ":" + std::to_string(e->length);
  }
  return out;
}

// Everything the accessors reach, against the compile state.
void ExpectRoundTrip(const std::string &name, const std::string &text) {
  // An ASSERT in this helper leaves the helper only, not the calling test, so one bad fixture does
  // not keep the next ones from being tried. The name in each message tells which text failed.
  LoadedModel loaded(text);
  ASSERT_NE(loaded.state, nullptr) << name;
  ASSERT_NE(loaded.model, nullptr) << name;
  const CompiledModel *m = loaded.model;
  // A freshly built image must pass ModelRelocate with its own size before its offsets are
  // followed below.
  ASSERT_TRUE(ModelRelocate(m, m->header.imageSize)) << name;
  std::vector<std::string> want, got;
  for (const CompNode *n = loaded.state->header.firstNode; n; n = n->next) want.push_back(StateNodeText(n));
  for (const UiNode *n = ModelNodeAt(m, m->header.firstNode); n; n = ModelNodeAt(m, n->next))
    got.push_back(ImageNodeText(m, n));
  // The image may list the nodes in another order than the state, so both lists are sorted first.
  // A node that is missing or doubled still shows, because the lists then differ in length.
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  EXPECT_EQ(want, got) << name;
  EXPECT_EQ(StateExclusives(loaded.state), ImageExclusives(m)) << name;
  // Groups are compared slot by slot, so a group stored under the wrong slot fails even if its
  // contents are right.
  for (int slot = 0; slot < CMD_GROUP_SLOTS; slot++)
    EXPECT_EQ(StateGroup(loaded.state, loaded.state->header.groups[slot]), ImageGroup(m, m->header.groups[slot]))
        << name << " group " << slot;
  EXPECT_EQ(m->header.deviceFontCount, loaded.state->header.deviceFontCount) << name;
  for (LONG i = 0; i < loaded.state->header.deviceFontCount; i++) {
    // The array gives the offset of the font record and ModelFontAt the record itself. A null
    // result stops the helper, since the record is read right after.
    const ModelFontRecord *font = ModelFontAt(m, ModelArrayElement(m, m->header.deviceFonts, i));
    ASSERT_NE(font, nullptr) << name << " font " << i;
    EXPECT_EQ(font->id, loaded.state->header.deviceFonts[i]->id) << name << " font " << i;
    EXPECT_EQ(Image(m, font->name), Str(loaded.state->header.deviceFonts[i]->name)) << name << " font " << i;
  }
  // Every slot of the compile state that holds a node with link field 0 names the same item.
  for (LONG slot = 0; slot < (LONG)MODEL_SLOT_COUNT; slot++) {
    const CompNode *node = loaded.state->header.slots[slot];
    const UiNode *image = ModelNodeAt(m, m->header.slots[slot]);
    // Presence is compared in both directions, so a slot filled only in the image fails too. The
    // item ids are compared only when both nodes are there.
    EXPECT_EQ(node != nullptr, image != nullptr) << name << " slot " << slot;
    if (node && image) {
      EXPECT_EQ(node->itemId, image->itemId) << name << " slot " << slot;
    }
  }
}

TEST(ModelNodes, FixturesRoundTrip) {
  const char *const kFixtures[] = {
      "commands.zmd",  // 0
      "fonts.zmd",
      "items_pickone.zmd",
      "items_types.zmd",
      "items_values.zmd",
      "paper.zmd",  // 5
      "rules.zmd",
  };
  // The fixtures are also joined into one text, so that items, rules and fonts from different
  // files meet in a single image.
  std::string all;
  for (const char *name : kFixtures) {
    ExpectRoundTrip(name, ReadModelFixture(name));
    all += ReadModelFixture(name);
  }
  ExpectRoundTrip("all fixtures", all);
}

TEST(ModelNodes, SampleModelRoundTrips) {
  std::string path = std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd";
  // The file is opened here just to see whether it exists. GTEST_SKIP leaves the test, so a
  // missing sample counts as skipped and not as failed.
  FILE *file = fopen(path.c_str(), "rb");
  if (!file) GTEST_SKIP() << "no sample model yet";
  fclose(file);
  // Binary mode hands the compiler the file's bytes with their line ends unchanged.
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ExpectRoundTrip("zept148.zmd", text);
}

TEST(ModelNodes, NodeLookupBySlotAndList) {
  LoadedModel loaded(
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_PAPERSIZE_A4: \"X\"\n"
      "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_zdmPrintLog: Boolean\n"
      "*DefaultZVX_zdmPrintLog: True\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n"
      "*NumericValue: \"1 7 1 999\"\n"
      "*CloseUI\n"
      "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP: PickMany\n"
      "*CloseUI\n");
  ASSERT_NE(loaded.model, nullptr);
  const DriverContext *ctx = &loaded.context;
  // These ids come from the catalogue by name, so the table below does not depend on their
  // numbers. The color item is written directly as 15.
  const WORD log = ItemSymbolFindByName("ZVX_zdmPrintLog")->itemId;
  const WORD copies = ItemSymbolFindByName("ZVX_IDC_PRESET_EDIT_COPIES")->itemId;
  const WORD many = ItemSymbolFindByName("ZVX_IDC_EDIT_CHOICE_NUP")->itemId;
  struct Case {
    WORD item;
    bool found;
    WORD type;
    DWORD defaultValue;
    LONG options;
  };
  // Item 15 defaults to IDS_COLOR, whose value id is 38, and the numeric item to 7, the second
  // number of its range. An option count of -1 means there is no node, while 0 means a node
  // without options, as for the PickMany item.
  const Case kCases[] = {
      {0, false, 0, 0, -1},  // 0
      {15, true, UI_PICK_ONE, 38, 3},
      {log, true, UI_BOOLEAN, 1, 0},
      {copies, true, UI_NUMERIC, 7, 0},
      {many, true, UI_PICK_MANY, 0, 0},
      {1544, false, 0, 0, -1},  // 5
      {10434, false, 0, 0, -1},
  };
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; i++) {
    const Case &c = kCases[i];
    EXPECT_EQ(ModelGetNode(c.item, ctx) != nullptr, c.found) << "row " << i;
    EXPECT_EQ(ModelGetNodeType(c.item, ctx), c.type) << "row " << i;
    EXPECT_EQ(ModelGetDefaultValue(c.item, ctx), c.defaultValue) << "row " << i;
    EXPECT_EQ(ModelGetOptionCount(c.item, ctx), c.options) << "row " << i;
  }
  // The start value -7 shows whether the call writes the index. On success it becomes 1, the place
  // of IDS_COLOR counted from 0, and for an unknown item it stays -7.
  SHORT index = -7;
  const UiOption *first = (const UiOption *)ModelGetOptionList(15, ctx, &index);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(ListCount(loaded.model, first), 3);
  index = -7;
  EXPECT_EQ(ModelGetOptionList(1544, ctx, &index), nullptr);
  EXPECT_EQ(index, -7);
  // A context without a model answers as for an unknown item.
  DriverContext empty = {};
  EXPECT_EQ(ModelGetNode(15, &empty), nullptr);
  EXPECT_EQ(ModelGetOptionCount(15, &empty), -1);
  EXPECT_EQ(ModelGetUIResDLLName(&empty), nullptr);
}

TEST(ModelNodes, DefaultIndexBeyondTheListGivesZero) {
  LoadedModel loaded(
      "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
      "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
      "*CloseUI\n");
  ASSERT_NE(loaded.model, nullptr);
  // Set the default index in a copy of the image, as a variant's copied index can be.
  std::string bytes((const char *)loaded.model, loaded.model->header.imageSize);
  // The change is made in a second buffer, so the image owned by loaded keeps its own index.
  CompiledModel *copy = (CompiledModel *)MemAllocZeroed(bytes.size());
  memcpy(copy, bytes.data(), bytes.size());
  UiNode *node = (UiNode *)ModelGetNode(15, &loaded.context);
  ASSERT_NE(node, nullptr);
  // Links inside an image are offsets from its start, so a node found in the original lies at the
  // same distance in the copy.
  UiNode *copied = (UiNode *)((BYTE *)copy + ModelOffsetOf(loaded.model, node));
  // The list holds one option, so index 5 finds nothing and the answer is 0. With index 0 the same
  // call gives 39, the value id of IDS_MONO.
  copied->defaultIndex = 5;
  EXPECT_EQ(ModelImageDefaultValue(15, copy), 0u);
  copied->defaultIndex = 0;
  EXPECT_EQ(ModelImageDefaultValue(15, copy), 39u);
  MemFree(copy);
}

TEST(ModelNodes, SymbolsExclusivesAndOptions) {
  LoadedModel loaded(ReadModelFixture("rules.zmd"));
  ASSERT_NE(loaded.model, nullptr);
  const DriverContext *ctx = &loaded.context;
  const UiNode *color = ModelFindNodeBySymbol(393, ctx);
  ASSERT_NE(color, nullptr);
  // Both symbol lookups must return the same node and not merely equal ones.
  EXPECT_EQ(ModelLookupNodeBySymbol(393, ctx), color);
  // Symbol 377 has no node in this model, yet an exclusive record for it is found further down: a
  // record does not depend on a node being present.
  EXPECT_EQ(ModelFindNodeBySymbol(377, ctx), nullptr);
  const ExclusiveRecord *record = ModelFindExclusive(393, ctx);
  ASSERT_NE(record, nullptr);
  // The offset stored in the node and the search by symbol must lead to one and the same record.
  EXPECT_EQ(ModelExclusiveAt(loaded.model, color->exclusive), record);
  EXPECT_NE(ModelFindExclusive(377, ctx), nullptr);
  EXPECT_EQ(ModelFindExclusive(1, ctx), nullptr);
  // Of the values asked for, 39 has an option entry with a disabled condition, 38 has an entry,
  // and 40 has none and gives null.
  const ExclusiveOption *mono = ModelFindExclusiveOption(loaded.model, record, 39);
  ASSERT_NE(mono, nullptr);
  EXPECT_NE(mono->disabled, 0u);
  EXPECT_NE(ModelFindExclusiveOption(loaded.model, record, 38), nullptr);
  EXPECT_EQ(ModelFindExclusiveOption(loaded.model, record, 40), nullptr);

  // A model without exclusive rules answers null for a symbol whose node exists, and an option
  // list that was never filled counts 0, not -1.
  LoadedModel none("*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n*CloseUI\n");
  EXPECT_EQ(ModelFindExclusive(393, &none.context), nullptr);
  EXPECT_EQ(ModelGetOptionCount(15, &none.context), 0);
}

TEST(ModelNodes, FontListsAndSubstitutionTable) {
  LoadedModel loaded(
      "*DeviceFonts: IDList {{\"Courier\" 1} {\"A font name of exactly forty characters!\" 2}}\n"
      "*UIResDLLName: \"zept148res.dll\"\n"
      "*OpenUI *ZVX_RADIOLIST_8: FontTbl\n"
      "*ZVX_RADIOLIST_8 IDS_MONO: \"a\"\n"
      "*ZVX_RADIOLIST_8 IDC_USER_TTF_RADIO_TABLE: \"b\"\n"
      "*TTFS any IDC_USER_TTF_RADIO_TABLE: IDList {{\"Arial\" \"Helvetica\"} {\"Times New Roman\" "
      "\"Times\"}}\n"
      "*CloseUI\n");
  ASSERT_NE(loaded.model, nullptr);
  const DriverContext *ctx = &loaded.context;
  LONG count = -1;
  // The list is a new allocation that the caller releases with MemFree, and count receives the
  // number of entries.
  DeviceFontEntry *devices = ModelGetDeviceFontList(ctx, &count);
  ASSERT_NE(devices, nullptr);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(devices[0].id, 1u);
  EXPECT_EQ(std::u16string(devices[0].name), u"Courier");
  // The forty characters are cut to 31. The string built here ends at the terminator, so the cut
  // name must still have one.
  EXPECT_EQ(std::u16string(devices[1].name), u"A font name of exactly forty ch");  // 31
  MemFree(devices);
  count = -1;
  // With a model that declares no such fonts the result is null but count is set to 0. The context
  // without a model further down leaves count at -1.
  EXPECT_EQ(ModelGetCartridgeFontList(ctx, &count), nullptr);
  EXPECT_EQ(count, 0);
  count = -1;
  FontSubstEntry *table = ModelGetFontSubstTable(ctx, &count);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(count, 2);
  // Checking the second pair shows that the order of the pairs is kept and that a name with spaces
  // stays whole.
  EXPECT_EQ(std::u16string(table[1].face), u"Times New Roman");
  EXPECT_EQ(std::u16string(table[1].deviceFont), u"Times");
  MemFree(table);
  EXPECT_EQ(std::u16string(ModelGetUIResDLLName(ctx)), u"zept148res.dll");
  DriverContext empty = {};
  count = -1;
  EXPECT_EQ(ModelGetDeviceFontList(&empty, &count), nullptr);
  EXPECT_EQ(ModelGetFontSubstTable(&empty, &count), nullptr);
  EXPECT_EQ(count, -1);
  // Callers may hand back a null list without testing it, so releasing null must do nothing.
  MemFree(nullptr);
}

// A disabled test that holds for the first width node's record, seeing item 1019 as it runs.
ULONGLONG gSeenFreeSizeType = 0;
BOOL DisabledForWidth1(DriverContext *context, const ExclusiveRecord *record, DWORD) {
  // The value is read through the context the lookup works on, so this records what the item holds
  // at the moment the test is called.
  gSeenFreeSizeType = ItemGetValueById(context, ITEM_INPUT_FREE_SIZE_TYPE, nullptr);
  return record->symbol == 1083;  // ZVX_IDC_FREE_EDIT_WIDTH1
}

TEST(ModelNodes, EffectiveFreeSizeNode) {
  // Both width nodes exist, but the exclusive rule names just the first. The test function above
  // decides by the record's symbol and does not evaluate Judge 1.
  LoadedModel loaded(
      "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH1: Numeric\n*NumericValue: \"0 100 10 200\"\n*CloseUI\n"
      "*OpenUI *ZVX_IDC_FREE_EDIT_WIDTH2: Numeric\n*NumericValue: \"0 150 10 300\"\n*CloseUI\n"
      "*Judge 1: ZVX_IDC_PRESET_CHOICE_COLOR\n"
      "*Exclusive: { {ZVX_IDC_FREE_EDIT_WIDTH1 Judge1 NULL NULL NULL NULL NULL NULL} }\n");
  ASSERT_NE(loaded.model, nullptr);
  // Declared after loaded and so destroyed before it, which keeps the image alive for as long as
  // this context points to it.
  auto tc = itemtest::MakeTestContext();
  tc->context.model = loaded.model;
  DriverContext *ctx = &tc->context;
  // The item starts at 2. The disabled test must see 1 while the lookup runs, and afterwards the
  // item must be 2 again, so the lookup has to restore what it changed.
  ItemSetValueById(ctx, ITEM_INPUT_FREE_SIZE_TYPE, 2);
  // The second entry, the hidden test, is left null, so a lookup that asks for it has to cope with
  // its absence.
  const ModelConditionTests tests = {DisabledForWidth1, nullptr};
  const UiNode *slot = ModelGetNode(ITEM_PAPER_FREE_SIZE_WIDTH, ctx);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->symbol, 1083);
  // The first width node, symbol 1083, is reported as disabled, so the lookup moves on to symbol
  // 1085, the second width node.
  const UiNode *effective = ModelGetEffectiveNodeWith(ITEM_PAPER_FREE_SIZE_WIDTH, ctx, &tests);
  ASSERT_NE(effective, nullptr);
  EXPECT_EQ(effective->symbol, 1085);
  EXPECT_EQ(gSeenFreeSizeType, 1u);
  EXPECT_EQ(ItemGetValueById(ctx, ITEM_INPUT_FREE_SIZE_TYPE, nullptr), 2u);
  // Without tests asked for, the item's node; with the hidden test alone, too.
  EXPECT_EQ(ModelFindUsableNodeWith(ITEM_PAPER_FREE_SIZE_WIDTH, ctx, 0, &tests), slot);
  EXPECT_EQ(ModelFindUsableNodeWith(ITEM_PAPER_FREE_SIZE_WIDTH, ctx, MODEL_TEST_HIDDEN, &tests), slot);
  // This model has no node for item 15, so there is nothing to start from and the result is null.
  EXPECT_EQ(ModelGetEffectiveNodeWith(15, ctx, &tests), nullptr);
}

// The node the bounded walk of the node list meets first with the symbol.
const UiNode *WalkForSymbol(const CompiledModel *model, SHORT symbol) {
  // The bound is one more than the number of nodes that could lie side by side in the image. If a
  // node took 100 bytes, an image of 1000 bytes would allow 11 steps. A proper list is not cut
  // short, and a cycle still ends.
  DWORD bound = model->header.imageSize / sizeof(UiNode) + 1;
  for (const UiNode *node = ModelNodeAt(model, model->header.firstNode); node && bound--;
       node = ModelNodeAt(model, node->next))
    if (node->symbol == symbol) return node;
  return nullptr;
}

// A listed model answers every symbol, and every item id without a slot, from its index with the
// node the walk finds, on the sample model and on images whose node list holds duplicates,
// extreme symbols and item ids, a cycle or a cut; an image the list does not hold is walked.
TEST(ModelNodes, SymbolIndexAnswersAsTheWalk) {
  // The fixture is the fallback. If the sample model can be opened its text replaces the
  // fixture's, so the test runs either way.
  std::string text = ReadModelFixture("rules.zmd");
  std::ifstream in(std::string(ZEPT_SOURCE_DIR) + "/data/models/zept148.zmd", std::ios::binary);
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  CompileState *state = CompileModelText(text);
  ASSERT_NE(state, nullptr);
  CompiledModel *built = ModelImageBuild(state);
  // The image holds no pointers into the compile state, so the state can go before the image is
  // used.
  CompileStateFree(state);
  ASSERT_NE(built, nullptr);
  std::vector<UiNode *> nodes;
  // The limit keeps a list that never ends from filling memory.
  for (UiNode *node = (UiNode *)ModelNodeAt(built, built->header.firstNode); node && nodes.size() < 100000;
       node = (UiNode *)ModelNodeAt(built, node->next))
    nodes.push_back(node);
  // The shapes below change nodes by index up to 5 and also the last two, so at least six nodes
  // are needed.
  ASSERT_GE(nodes.size(), 6u);
  // Offsets are measured in built and hold for the copies as well, because a copy has the same
  // layout.
  auto offsetOf = [&](const UiNode *node) { return (ULONGLONG)((const BYTE *)node - (const BYTE *)built); };
  const size_t last = nodes.size() - 1;
  // Describes one set of changes to a copy of the image. Node 0 cannot have its link changed,
  // because linkFrom 0 means no change.
  struct Shape {
    const char *name;
    std::vector<std::pair<size_t, SHORT>> symbols;  // node index, new symbol
    size_t linkFrom;   // the node whose next is changed (0: none)
    LONGLONG linkTo;   // index of the node it then leads to; -1: past the image
    std::vector<std::pair<size_t, WORD>> items;  // node index, new item id
  };
  // The "duplicates" shape gives the second node's symbol to later nodes. The index must then
  // return the first of them in list order, as the walk does.
  const SHORT dup = nodes[1]->symbol;
  // Item ids without a slot, a slotted one and none.
  const Shape shapes[] = {
      {"as compiled", {}, 0, 0, {}},
      {"duplicates", {{2, dup}, {3, dup}, {last, dup}, {4, nodes[last - 1]->symbol}}, 0, 0,
       {{1, 1544}, {2, 1544}, {3, 20000}, {last, 20000}, {4, 15}}},
      {"extremes", {{1, -32768}, {2, 32767}, {3, -1}, {4, 0}, {5, 0}}, 0, 0,
       {{1, 65535}, {2, 0}, {3, 1555}, {4, 10435}, {5, 696}}},
      {"cycle", {{last, 32767}}, last - 1, 2, {{last, 1550}, {2, 1551}}},
      {"cut", {{last, -5}}, 3, -1, {{last, 1552}, {2, 1553}}},
  };
  for (size_t i = 0; i < std::size(shapes); i++) {
    const Shape &shape = shapes[i];
    // Each shape starts from a fresh copy, so changes do not add up from one shape to the next.
    CompiledModel *model = (CompiledModel *)MemAllocZeroed(built->header.imageSize);
    ASSERT_NE(model, nullptr);
    memcpy(model, built, built->header.imageSize);
    auto at = [&](size_t n) { return (UiNode *)((BYTE *)model + offsetOf(nodes[n])); };
    for (const auto &change : shape.symbols) at(change.first)->symbol = change.second;
    for (const auto &change : shape.items) at(change.first)->itemId = change.second;
    // In "cycle" the last node but one leads back to node 2, and in "cut" node 3 leads 8 bytes
    // past the image. Either way the last node can no longer be reached, so neither the walk nor
    // the index may find it.
    if (shape.linkFrom)
      at(shape.linkFrom)->next = shape.linkTo < 0 ? (ULONGLONG)model->header.imageSize + 8 : offsetOf(nodes[shape.linkTo]);
    DriverContext context = {};
    context.model = model;
    // Unlisted first: walked.
    EXPECT_EQ(ModelCacheSymbolIndex(model), nullptr) << shape.name;
    EXPECT_EQ(ModelFindNodeBySymbol(dup, &context), WalkForSymbol(model, dup)) << shape.name;
    // The answers for all 65536 item ids are taken while the image is still unlisted, so they come
    // from the walk and serve as the reference for the index.
    std::vector<const UiNode *> walked(65536);
    for (size_t id = 0; id < walked.size(); id++) walked[id] = ModelGetNode((WORD)id, &context);
    // The path differs from shape to shape, so the copies are listed under separate names.
    std::wstring path = L"C:\\zept\\index" + std::to_wstring(i) + L".zmd";
    // Copied character by character because wchar_t and WCHAR need not be the same type.
    std::basic_string<WCHAR> wide(path.begin(), path.end());
    ModelCacheAdd(model, wide.c_str());
    ASSERT_NE(ModelCacheSymbolIndex(model), nullptr) << shape.name;
    int found = 0;
    // The counter is a LONG since a SHORT could not go past 32767 to end the loop. The ASSERT
    // stops at the first mismatch instead of reporting thousands.
    for (LONG symbol = -32768; symbol <= 32767; symbol++) {
      const UiNode *expected = WalkForSymbol(model, (SHORT)symbol);
      found += expected != nullptr;
      ASSERT_EQ(ModelFindNodeBySymbol((SHORT)symbol, &context), expected) << shape.name << " symbol " << symbol;
      ASSERT_EQ(ModelGetNodeBySymbol(&context, (SHORT)symbol), expected) << shape.name << " symbol " << symbol;
    }
    // Guards against a comparison that passes merely because both sides found nothing.
    EXPECT_GT(found, 1) << shape.name;
    int items = 0;
    for (size_t id = 0; id < walked.size(); id++) {
      // Counts only ids without a slot, since these are the ones the item index has to answer.
      items += walked[id] != nullptr && ModelSlotIndex((WORD)id) < 0;
      ASSERT_EQ(ModelGetNode((WORD)id, &context), walked[id]) << shape.name << " item " << id;
    }
    // The unchanged image need not hold an id without a slot. The other shapes each plant one on a
    // node that stays reachable, such as 1551 on node 2 in "cycle".
    if (!shape.items.empty()) {
      EXPECT_GT(items, 0) << shape.name;
    }
  }
  // The original was never added to the cache and is freed directly. The copies stay listed until
  // the cache is emptied, which keeps them from leaking into later tests.
  MemFree(built);
  ModelCacheFreeAll();
}

}  // namespace

}  // namespace test_model_nodes
