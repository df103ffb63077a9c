// Binding a full context's controls on small page tables: items, nodes, kind-23 buddies and
// alias ids on every page, once per context with a model and at every page without one; the
// chapter list's limit; the preset name and comment, the watermark and the first history level;
// the brushes and record copies made once (the context frees them: the leak checker watches).
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/model/model_nodes.h"
#include "core/system/ini.h"
#include "core/system/memory.h"
#include "storage/stamps.h"
#include "tests/storage/storage_test_support.h"
#include "tests/ui64/pages/page_fixture.h"
#include "ui64/pages/page_bind.h"
#include "ui64/pages/table_fixups.h"

namespace test_page_bind {

namespace {

using pagetest::Control;
using pagetest::FixturePages;
using pagetest::Sym;

constexpr WORD kItemPresetName = 925, kItemPresetComment = 926;

class BindTest : public storagetest::StorageContextTest {
 protected:
  void TearDown() override {
    pages.Remove();
    if (model) context->model = model;
    StorageContextTest::TearDown();
  }
  // Takes the context's model away (restored at the end), as a model-less context has none.
  void DropModel() {
    model = context->model;
    context->model = nullptr;
  }
  DWORD Depth() const { return context->workArea->historyDepth; }
  std::string Field(WORD id, size_t bytes) {
    const BYTE *at = ItemGetAddress(context, ItemFindById(context, id));
    return std::string((const char *)at, bytes);
  }
  void WriteUserKey(const std::u16string &key, const std::u16string &value) {
    ASSERT_TRUE(IniSetString(IniGetPrinterSection(context), key.c_str(), value.c_str(), userFile.c_str()));
  }

  FixturePages pages;
  CompiledModel *model = nullptr;
};

TEST_F(BindTest, BindsEveryPageOnce) {
  const SHORT paper = Sym("ZVX_IDC_PRESET_CHOICE_PAPERSIZE"), color = Sym("ZVX_IDC_PRESET_CHOICE_COLOR");
  ControlRecord buddyOfPaper = Control(2100, color, 23), buddyMissing = Control(2101, color, 23);
  buddyOfPaper.buddy = 2017;
  buddyMissing.buddy = 999;
  ControlRecord aliased = Control(2103, Sym("ZVX_IDC_PRESET_EDIT_COPIES"), 61);
  aliased.aliasId = 77;
  const SHORT noNode = Sym("ZVX_IDC_BASIC_STATIC_PREVIEW");
  ControlRecord pictureById = Control(2104, noNode, 23), pictureBySymbol = Control(2105, noNode, 23);
  pictureById.buddy = 2017;
  pictureBySymbol.buddy = paper;
  pages.Add(1001, {Control(2017, paper, 41), buddyOfPaper, buddyMissing, Control(2102, noNode, 84), aliased,
                   pictureById, pictureBySymbol});
  pages.Add(1002, {Control(2030, color, 41)});
  pages.Install(context);
  Set(989, 0);
  Set(994, 10);
  Set(12, 2);
  ChangeFlagsAdd(context, 0x10000);
  const UiNode *paperNode = ModelGetNodeBySymbol(context, paper);
  const UiNode *colorNode = ModelGetNodeBySymbol(context, color);
  ASSERT_NE(nullptr, paperNode);
  ASSERT_NE(nullptr, colorNode);
  const DWORD depth = Depth();

  PageBindControls(context, nullptr);
  const struct {
    WORD page, control;
    WORD item;  // 0: none
    const UiNode *node;
    WORD alias;
  } rows[] = {
      {1001, 2017, 8, paperNode, 2017},  // 0
      {1001, 2100, 15, paperNode, 2100},  // the buddy's node
      {1001, 2101, 15, colorNode, 2101},  // no such buddy: its own
      {1001, 2102, 0, nullptr, 2102},
      {1001, 2103, 12, nullptr, 77},
      {1002, 2030, 15, colorNode, 2030},  // 5
      {1001, 2104, 0, paperNode, 2104},  // a picture without a node of its own
      {1001, 2105, 0, paperNode, 2105},  // a buddy named by its symbol
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const ControlRecord *c = pages.At(rows[i].page, rows[i].control);
    EXPECT_EQ(rows[i].item ? ItemFindById(context, rows[i].item) : nullptr, c->item) << "row " << i;
    if (rows[i].control != 2103) {
      EXPECT_EQ(rows[i].node, c->node) << "row " << i;
    }
    EXPECT_EQ(rows[i].alias, c->aliasId) << "row " << i;
  }
  const PageEngineState &state = context->workArea->pages;
  EXPECT_EQ(1u, Get(989));
  EXPECT_NE(nullptr, state.chapterList);
  EXPECT_EQ(11u, state.chapterCount);
  EXPECT_EQ(GetSysColor(COLOR_BTNFACE), state.buttonFace);
  EXPECT_NE(nullptr, context->workArea->gdiObjects[0]);
  EXPECT_NE(nullptr, context->workArea->gdiObjects[1]);
  // The accumulated flags start anew; the free-size load marks its own.
  EXPECT_EQ(0u, ChangeFlagsGet(context) & 0x11f0000);
  EXPECT_EQ(0u, context->workArea->dirty);
  for (ULONGLONG i = 0; i < context->itemTable->count; i++)
    ASSERT_EQ(0u, context->itemTable->rows[i].state & 0x3) << "item row " << i;
  EXPECT_EQ(depth + 1, Depth()) << "the first display is the Undo state";

  // Bound: a later page's initialisation changes nothing.
  Set(12, 3);
  HANDLE brush = context->workArea->gdiObjects[0];
  PageBindControls(context, pages.Page(1002));
  EXPECT_EQ(depth + 1, Depth());
  EXPECT_EQ(1u, context->workArea->dirty);
  EXPECT_EQ(brush, context->workArea->gdiObjects[0]);
}

// Without a model nothing gets a node, so every page's initialisation binds again; what the
// binding makes is made once.
TEST_F(BindTest, WithoutModelBindsAtEveryPage) {
  static const WORD tone[9] = {1, 0, 0, 0, 0, 0, 0, 0, 0};
  pages.Add(1001, {Control(2017, Sym("ZVX_IDC_PRESET_CHOICE_PAPERSIZE"), 41)});
  pages.Add(1038, {Control(2249, 0, 84)});
  pages.At(1038, 2249)->extra = tone;
  pages.Install(context);
  DropModel();
  PageBindControls(context, nullptr);
  const WorkArea *work = context->workArea;
  const HANDLE brushes[2] = {work->gdiObjects[0], work->gdiObjects[1]};
  const BYTE *chapters = work->pages.chapterList;
  const void *copies = work->pages.extraCopies;
  ASSERT_NE(nullptr, copies);
  EXPECT_EQ(nullptr, pages.At(1001, 2017)->node);
  EXPECT_EQ(ItemFindById(context, 8), pages.At(1001, 2017)->item);
  const DWORD depth = Depth();
  Set(12, 3);
  PageBindControls(context, pages.Page(1038));
  EXPECT_EQ(0u, work->dirty) << "bound again";
  EXPECT_EQ(depth + 1, Depth());
  EXPECT_EQ(brushes[0], work->gdiObjects[0]);
  EXPECT_EQ(brushes[1], work->gdiObjects[1]);
  EXPECT_EQ(chapters, work->pages.chapterList);
  EXPECT_EQ(copies, work->pages.extraCopies);
}

// Each binding reads the item rows as they are then: a symbol another row took up since, before
// or after the row carrying it, or a row that gave its symbol up, binds as the rows now say.
TEST_F(BindTest, BindsTheRowsAsTheyAreNow) {
  const SHORT paper = Sym("ZVX_IDC_PRESET_CHOICE_PAPERSIZE");
  pages.Add(1001, {Control(2017, paper, 41)});
  pages.Install(context);
  DropModel();
  ItemRow *own = ItemFindById(context, 8);
  ASSERT_NE(nullptr, own);
  ASSERT_EQ((WORD)paper, own->uiSymbol);
  const struct {
    WORD taker;      // the row given the symbol as well (0: none)
    bool ownKeeps;   // whether item 8 keeps it
    WORD bound;      // the item the control shows (0: the symbol table's)
  } rows[] = {
      {0, true, 8},
      {12, true, 8},  // a later row: the first row in table order still wins
      {7, true, 7},   // an earlier row
      {7, false, 7},
      {0, false, 0},  // no row: the symbol table's item
  };
  const ItemSymbol *named = ItemSymbolFindById((WORD)paper);
  for (size_t i = 0; i < std::size(rows); i++) {
    ItemRow *taker = rows[i].taker ? ItemFindById(context, rows[i].taker) : nullptr;
    const WORD takerSymbol = taker ? taker->uiSymbol : 0;
    if (taker) taker->uiSymbol = (WORD)paper;
    if (!rows[i].ownKeeps) own->uiSymbol = 0;
    PageBindControls(context, nullptr);
    const ItemRow *expected = rows[i].bound ? ItemFindById(context, rows[i].bound)
                                            : (named && named->itemId ? ItemFindById(context, named->itemId) : nullptr);
    EXPECT_EQ(expected, pages.At(1001, 2017)->item) << "row " << i;
    if (taker) taker->uiSymbol = takerSymbol;
    own->uiSymbol = (WORD)paper;
  }
}

// The chapter list holds item 994 + 1 rows, never more than 512.
TEST_F(BindTest, ChapterListLimit) {
  pages.Install(context);
  // The settings file names the limit 0, so the deferred load the binding asks for keeps it.
  WriteUserKey(u"wdmChapterMax", u"0");
  const struct {
    ULONGLONG max;
    DWORD rows;
  } rows[] = {{0, 1}, {10, 11}, {511, 512}, {512, 512}, {65535, 512}};
  PageEngineState &state = context->workArea->pages;
  for (size_t i = 0; i < std::size(rows); i++) {
    MemFree(state.chapterList);
    state.chapterList = nullptr;
    Set(994, rows[i].max);
    PageBindControls(context, nullptr);
    ASSERT_NE(nullptr, state.chapterList) << "row " << i;
    EXPECT_EQ(rows[i].rows, state.chapterCount) << "row " << i;
    // Every row is there and zeroed.
    EXPECT_EQ(0, state.chapterList[rows[i].rows * 38 - 1]) << "row " << i;
  }
}

// The selected preset's name and comment come from the user's list, cut to their items.
TEST_F(BindTest, PresetNameAndComment) {
  pages.Install(context);
  DropModel();
  const std::u16string longName(50, u'n'), longComment(600, u'c');
  WriteUserKey(u"PresetList0Name", longName);
  WriteUserKey(u"PresetList2Name", u"Second");
  WriteUserKey(u"PresetList2Comment", longComment);
  const ItemRow *comment = ItemFindById(context, kItemPresetComment);
  BYTE *after = ItemGetAddress(context, comment) + 513;
  const struct {
    ULONGLONG preset;  // stored zdmPresetNo
    std::string name, comment;
  } rows[] = {
      {(ULONGLONG)-1, std::string("keep\0", 5), std::string("keep\0", 5)},  // no preset
      {2, std::string("Second\0", 7), std::string(513, 'c')},
      {0, std::string(37, 'n'), std::string(1, '\0')},
      {16, std::string("keep\0", 5), std::string("keep\0", 5)},  // no such preset
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetText(kItemPresetName, u"keep");
    SetText(kItemPresetComment, u"keep");
    *after = 0x5a;
    Set(37, rows[i].preset);
    PageBindControls(context, nullptr);
    EXPECT_EQ(rows[i].name, Field(kItemPresetName, rows[i].name.size())) << "row " << i;
    EXPECT_EQ(rows[i].comment, Field(kItemPresetComment, rows[i].comment.size())) << "row " << i;
    EXPECT_EQ(0x5a, *after) << "row " << i << ": written past the comment";
  }
}

// The watermark stays on only for a kind of 1-3 and an index inside the user's list.
TEST_F(BindTest, Watermark) {
  pages.Install(context);
  DropModel();
  ASSERT_TRUE(StampSaveByIndex(context, 0));
  ASSERT_TRUE(StampSaveByIndex(context, 1));
  ASSERT_EQ(2, StampGetCount(context));
  const struct {
    ULONGLONG on, kind, index;
    ULONGLONG wantOn, wantIndex;
  } rows[] = {
      {1, 1, 1, 1, 1},  // 0
      {1, 3, 0, 1, 0},
      {1, 1, 2, 0, 0},  // the index equals the count
      {0, 1, 1, 0, 0},
      {1, 0, 1, 1, 1},  // another kind: left as it is
      {1, 2, 300, 0, 0},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Set(60, rows[i].on);
    Set(117, rows[i].kind);
    Set(118, rows[i].index);
    PageBindControls(context, nullptr);
    EXPECT_EQ(rows[i].wantOn, Get(60)) << "row " << i;
    EXPECT_EQ(rows[i].wantIndex, Get(118)) << "row " << i;
  }
}

}  // namespace

namespace {

// The user quality setting (macro value - 32) loads only when the user's list has that entry;
// its name (item 927) shows whether it was loaded.
TEST_F(BindTest, UserQualityInsideTheList) {
  pages.Install(context);
  DropModel();
  WriteUserKey(u"QualityCount", u"2");
  WriteUserKey(u"QualityList0Name", u"Q0");
  WriteUserKey(u"QualityList1Name", u"Q1");
  WriteUserKey(u"QualityList3Name", u"Q3");
  const struct {
    ULONGLONG use, macro;
    const char *name;
  } rows[] = {
      {1, 33, "Q1"},    // 0
      {1, 32, "Q0"},
      {1, 35, "keep"},  // past the count
      {0, 33, "keep"},  // no user setting in use
      {1, 31, "keep"},  // below the list
      {1, 160, "keep"},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetText(927, u"keep");
    Set(176, rows[i].use);
    Set(179, rows[i].macro);
    PageBindControls(context, nullptr);
    EXPECT_EQ(std::string(rows[i].name), Field(927, 32).c_str()) << "row " << i;
  }
}

}  // namespace

namespace {

// The context's own copy of the library's page table: every control bound to the item of its
// symbol, its alias id set, and the joins of the fix-ups wherever their controls are present.
TEST_F(BindTest, LibraryPagesBind) {
  PageBindControls(context, nullptr);
  const PageRowTable *table = context->pageTable;
  ASSERT_NE(nullptr, table);
  for (ULONGLONG p = 0; p < table->count; p++) {
    const PageRecord &page = table->rows[p];
    for (SHORT c = 0; c < page.controlCount; c++) {
      const ControlRecord &control = page.controls[c];
      // A field whose symbol names no item shows the item the fix-ups give it.
      ItemRow *expected = ItemFindBySymbol(context, (WORD)control.symbol);
      if (!expected && PageFixedItemOf(page.pageId, control.controlId))
        expected = ItemFindById(context, PageFixedItemOf(page.pageId, control.controlId));
      EXPECT_EQ(expected, control.item) << "page " << page.pageId << " control " << control.controlId;
      EXPECT_NE(0, control.aliasId) << "page " << page.pageId << " control " << control.controlId;
    }
  }
  const ControlRecord *combo = CtlFindById(context, PageFindById(context, 1002), 2036);
  const ControlRecord *edit = CtlFindById(context, PageFindById(context, 1003), 2078);
  if (combo && edit) {
    EXPECT_EQ(combo->symbol, edit->symbol);
  }
  const ControlRecord *preview = CtlFindById(context, PageFindById(context, 1002), 2039);
  if (preview && preview->extra) {
    const WORD *record = (const WORD *)preview->extra;
    EXPECT_EQ(8, record[0]);
    EXPECT_EQ(945, record[2]);
    const ControlRecord *icons = CtlFindById(context, PageFindById(context, 1001), 2001);
    if (icons) {
      EXPECT_EQ(preview->extra, icons->extra);
    }
  }
}

}  // namespace

namespace {

// Under a double-byte code page the preset name is cut before a character that would not fit.
TEST_F(BindTest, PresetNameCutOnCharacterBoundary) {
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  pages.Install(context);
  WriteUserKey(u"PresetList1Name", std::u16string(20, u'\u3042'));
  Set(37, 1);
  PageBindControls(context, nullptr);
  std::string want;
  for (int i = 0; i < 18; i++) want += "\x82\xa0";
  EXPECT_EQ(want + std::string(1, '\0'), Field(kItemPresetName, 37));
}

}  // namespace

}  // namespace test_page_bind
