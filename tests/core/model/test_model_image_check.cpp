// The check an image read from a cache file must pass: an image laid out by the writer passes;
// each damage below (links that climb, cycle, share another owner's records, leave the grid of
// their kind or run past the image) is refused, and the check reads nothing outside the image
// (each damaged image lies in a block of exactly its size, so the sanitizer sees any overrun).
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <memory>
#include <string>

#include "core/catalogue/tables.h"
#include "core/system/memory.h"
#include "core/model/model_image.h"
#include "tests/core/model_test_support.h"

namespace test_model_image_check {

namespace {

constexpr SHORT kColor = 393;  // ZVX_IDC_PRESET_CHOICE_COLOR, item 15
constexpr SHORT kPaper = 377;  // ZVX_IDC_PRESET_CHOICE_PAPERSIZE, item 8
constexpr SHORT kTray = 370;   // ZVX_IDC_PRESET_CHOICE_SOURCETRAY, item 13
constexpr WORD kColorItem = 15;

// One model holding every record kind: nodes of every list kind with a variant, rules of every
// kind with ExclusiveRecords, nested command groups, fonts and library names.
std::string AllKindsText() {
  return zepttest::ReadModelFixture("rules.zmd") + zepttest::ReadModelFixture("paper.zmd") +
         zepttest::ReadModelFixture("commands.zmd") + zepttest::ReadModelFixture("fonts.zmd");
}

// The image being damaged, read and written field by field.
struct Image {
  std::string bytes;
  ULONGLONG Get(ULONGLONG offset) const {
    ULONGLONG v = 0;
    if (offset + 8 <= bytes.size()) memcpy(&v, &bytes[offset], 8);
    return v;
  }
  WORD Get16(ULONGLONG offset) const {
    WORD v = 0;
    if (offset + 2 <= bytes.size()) memcpy(&v, &bytes[offset], 2);
    return v;
  }
  void Put(ULONGLONG offset, ULONGLONG v) { memcpy(&bytes[offset], &v, 8); }
  void Put32(ULONGLONG offset, DWORD v) { memcpy(&bytes[offset], &v, 4); }
  DWORD Size() const { return (DWORD)bytes.size(); }

  // The nodes in list order.
  template <typename Match>
  ULONGLONG Node(Match match) const {
    for (ULONGLONG node = Get(offsetof(ModelImageHeader, firstNode)); node;
         node = Get(node + offsetof(UiNode, next)))
      if (match(node)) return node;
    return 0;
  }
  SHORT Symbol(ULONGLONG node) const { return (SHORT)Get16(node + offsetof(UiNode, symbol)); }
  SHORT Link(ULONGLONG node) const { return (SHORT)Get16(node + offsetof(UiNode, link)); }
  // The node of `symbol` with link field 0, or a linked one.
  ULONGLONG Owner(SHORT symbol) const {
    return Node([&](ULONGLONG n) { return Symbol(n) == symbol && Link(n) == 0; });
  }
  ULONGLONG Linked(SHORT symbol) const {
    return Node([&](ULONGLONG n) { return Symbol(n) == symbol && Link(n) != 0; });
  }
  ULONGLONG Payload(ULONGLONG node) const { return Get(node + offsetof(UiNode, payload)); }
  // The last option of a list.
  ULONGLONG LastOption(ULONGLONG first) const {
    while (first && Get(first)) first = Get(first);
    return first;
  }
  // An option of the list whose u64 at `field` is not 0.
  ULONGLONG OptionWith(ULONGLONG first, size_t field) const {
    for (; first; first = Get(first))
      if (Get(first + field)) return first;
    return 0;
  }
  ULONGLONG Exclusive(int index) const {
    return Get(offsetof(ModelImageHeader, exclusives)) + (ULONGLONG)index * sizeof(ExclusiveRecord);
  }
  ULONGLONG Group(int slot) const {
    return Get(offsetof(ModelImageHeader, groups) + 8 * (ULONGLONG)slot);
  }
  // The first entry of a kind in a group's entry list.
  ULONGLONG Entry(ULONGLONG group, ULONGLONG kind) const {
    for (ULONGLONG e = Get(group + offsetof(CommandGroup, entries)); e; e = Get(e))
      if (Get(e + offsetof(CommandEntry, kind)) == kind) return e;
    return 0;
  }
};

ULONGLONG Tag(ULONGLONG offset) { return offset * 16 + 1; }
ULONGLONG Untag(ULONGLONG tagged) { return tagged >> 4; }

// A damage applied to the image; false when the image lacks what it damages.
typedef bool (*Damage)(Image &image);

// Rules.
bool RuleNextNotBehind(Image &m) {
  ULONGLONG entry = Untag(m.Get(m.Exclusive(0) + offsetof(ExclusiveRecord, transact)));
  if (!entry) return false;
  m.Put(entry, Tag(entry));  // the entry's next is itself
  return true;
}
bool RuleStartOffGrid(Image &m) {
  ULONGLONG record = m.Exclusive(0);
  ULONGLONG entry = Untag(m.Get(record + offsetof(ExclusiveRecord, transact)));
  if (!entry) return false;
  m.Put(record + offsetof(ExclusiveRecord, transact2), Tag(entry + 8));
  return true;
}
bool RuleStartAmongExclusives(Image &m) {
  m.Put(m.Exclusive(0) + offsetof(ExclusiveRecord, options), Tag(m.Exclusive(0)));
  return true;
}
bool RuleRunsIntoExclusives(Image &m) {
  // The Alert entries are the last before the ExclusiveRecords.
  ULONGLONG entry = Untag(m.Get(m.Exclusive(0) + offsetof(ExclusiveRecord, alert)));
  if (!entry || entry + sizeof(AlertRuleEntry) != m.Exclusive(0)) return false;
  m.Put(entry, Tag(entry + sizeof(AlertRuleEntry)));
  return true;
}
bool JudgeOffGrid(Image &m) {
  ULONGLONG field = m.Exclusive(0) + offsetof(ExclusiveRecord, disabled);
  if (!m.Get(field)) return false;
  m.Put(field, Tag(Untag(m.Get(field)) + 2));
  return true;
}
bool JudgeWithoutEnd(Image &m) {
  // A Judge on the last cell of the image, which is no end cell.
  DWORD last = (m.Size() - 4) & ~3u;
  m.Put32(last, 0x77777777);
  m.Put(m.Exclusive(1) + offsetof(ExclusiveRecord, lock), Tag(last));
  return true;
}
bool GroupJudgeWithoutEnd(Image &m) {
  ULONGLONG group = m.Group(0);
  if (!group) return false;
  DWORD last = (m.Size() - 4) & ~3u;
  m.Put32(last, 0x77777777);
  m.Put(group + offsetof(CommandGroup, condition), Tag(last));
  return true;
}
bool NodeExclusiveOffTheChain(Image &m) {
  ULONGLONG node = m.Owner(kColor);
  m.Put(node + offsetof(UiNode, exclusive), m.Exclusive(0) + 8);
  return true;
}

// Nodes and their payloads.
bool NodeNextClimbs(Image &m) {
  ULONGLONG first = m.Get(offsetof(ModelImageHeader, firstNode));
  ULONGLONG second = m.Get(first);
  if (!second) return false;
  m.Put(second, first);
  return true;
}
bool OptionIntoAnotherNode(Image &m) {
  // The color list's last option goes on into the tray's list, which lies below the next node.
  ULONGLONG color = m.Owner(kColor);
  ULONGLONG tray = m.Owner(kTray);
  if (!color || !tray || tray > color) return false;
  m.Put(m.LastOption(m.Payload(color)), m.Payload(tray));
  return true;
}
bool OptionNextClimbs(Image &m) {
  ULONGLONG first = m.Payload(m.Owner(kColor));
  ULONGLONG second = m.Get(first);
  if (!second) return false;
  m.Put(second, first);
  return true;
}
bool PageValueCycle(Image &m) {
  ULONGLONG option = m.OptionWith(m.Payload(m.Owner(kPaper)), offsetof(UiPageOption, pageValues));
  ULONGLONG value = m.Get(option + offsetof(UiPageOption, pageValues));
  if (!value) return false;
  while (m.Get(value)) value = m.Get(value);
  m.Put(value, m.Get(option + offsetof(UiPageOption, pageValues)));
  return true;
}
bool PageValuesOfAnotherOption(Image &m) {
  // The first option (A3, without page values) takes A4's, which lie below the option after it.
  ULONGLONG first = m.Payload(m.Owner(kPaper));
  ULONGLONG owner = m.OptionWith(first, offsetof(UiPageOption, pageValues));
  if (!owner || owner == first) return false;
  m.Put(first + offsetof(UiPageOption, pageValues), m.Get(owner + offsetof(UiPageOption, pageValues)));
  return true;
}
bool LinkedPayloadMidList(Image &m) {
  ULONGLONG variant = m.Linked(kPaper);
  ULONGLONG second = m.Get(m.Payload(m.Owner(kPaper)));
  if (!variant || !second) return false;
  m.Put(variant + offsetof(UiNode, payload), second);
  return true;
}
bool LinkedPayloadOtherKind(Image &m) {
  ULONGLONG variant = m.Linked(kPaper);
  if (!variant) return false;
  m.Put(variant + offsetof(UiNode, payload), m.Payload(m.Owner(kTray)));
  return true;
}
bool SlotOfAnotherItem(Image &m) {
  ULONGLONG slot = offsetof(ModelImageHeader, slots) + 8 * (ULONGLONG)(kColorItem - 1);
  if (!m.Get(slot)) return false;
  m.Put(slot, m.Owner(kPaper));
  return true;
}
bool PaperArrayPastItsOption(Image &m) {
  ULONGLONG option = m.OptionWith(m.Payload(m.Owner(kTray)), offsetof(UiSlotOption, papers));
  if (!option) return false;
  m.Put32(option + offsetof(UiSlotOption, count), 1000);
  return true;
}
bool FontArrayPastItsOption(Image &m) {
  ULONGLONG node = m.Node([&](ULONGLONG n) {
    return ModelOptionKindOf(m.Get16(n + offsetof(UiNode, type))) == OPTION_KIND_FONT;
  });
  ULONGLONG option = node ? m.OptionWith(m.Payload(node), offsetof(UiFontOption, faces)) : 0;
  if (!option) return false;
  m.Put32(option + offsetof(UiFontOption, count), 1000);
  return true;
}
bool CommandPastLastZero(Image &m) {
  // The last 8 bytes become text without a terminator, and an option's command points there.
  memset(&m.bytes[m.Size() - 8], 'x', 8);
  m.Put(m.Payload(m.Owner(kColor)) + offsetof(UiOption, command), m.Size() - 8);
  return true;
}

// Command groups.
bool EntryCycle(Image &m) {
  ULONGLONG entry = m.Get(m.Group(0) + offsetof(CommandGroup, entries));
  if (!entry) return false;
  m.Put(entry, entry);
  return true;
}
bool NestedGroupAboveItsEntry(Image &m) {
  ULONGLONG entry = m.Entry(m.Group(0), CMD_ENTRY_GROUP);
  if (!entry) return false;
  m.Put(entry + offsetof(CommandEntry, group), m.Group(0));
  return true;
}
bool ElseSharesTheEntries(Image &m) {
  ULONGLONG group = m.Group(0);
  if (!group) return false;
  m.Put(group + offsetof(CommandGroup, elseEntries), m.Get(group + offsetof(CommandGroup, entries)));
  return true;
}
bool TextPastTheImage(Image &m) {
  ULONGLONG entry = m.Entry(m.Group(0), CMD_ENTRY_STRING);
  if (!entry || !m.Get(entry + offsetof(CommandEntry, text))) return false;
  m.Put(entry + offsetof(CommandEntry, length), m.Size());
  return true;
}
bool TwoSlotsOneGroup(Image &m) {
  if (!m.Group(0) || !m.Group(4)) return false;
  m.Put(offsetof(ModelImageHeader, groups) + 8 * 4, m.Group(0));
  return true;
}
bool DeviceFontCountHuge(Image &m) {
  m.Put32(offsetof(ModelImageHeader, deviceFontCount), 1u << 20);
  return true;
}
bool DeviceFontOutOfRange(Image &m) {
  ULONGLONG array = m.Get(offsetof(ModelImageHeader, deviceFonts));
  if (!array) return false;
  m.Put(array, m.Size());
  return true;
}

// Runs the check on a block of exactly the image's size.
BOOL Check(const std::string &bytes) {
  std::unique_ptr<BYTE[]> block(new BYTE[bytes.size()]);
  memcpy(block.get(), bytes.data(), bytes.size());
  return ModelRelocate((const CompiledModel *)block.get(), (DWORD)bytes.size());
}

TEST(ModelImageCheck, DamagedImagesAreRefused) {
  struct Case {
    const char *name;
    Damage damage;
  };
  const Case kCases[] = {
      {"rule entry's next not the entry behind it", RuleNextNotBehind},  // 0
      {"rule start off its kind's grid", RuleStartOffGrid},
      {"rule start among the ExclusiveRecords", RuleStartAmongExclusives},
      {"rule running into the ExclusiveRecords", RuleRunsIntoExclusives},
      {"Judge link off the 4-byte grid", JudgeOffGrid},
      {"Judge code without an end cell", JudgeWithoutEnd},  // 5
      {"group condition without an end cell", GroupJudgeWithoutEnd},
      {"node's record off the chain's grid", NodeExclusiveOffTheChain},
      {"node's next above the node", NodeNextClimbs},
      {"option list going on into another node's", OptionIntoAnotherNode},
      {"option's next above the option", OptionNextClimbs},  // 10
      {"page value cycle", PageValueCycle},
      {"page values of another option", PageValuesOfAnotherOption},
      {"linked node sharing a list from its middle", LinkedPayloadMidList},
      {"linked node sharing a list of another kind", LinkedPayloadOtherKind},
      {"slot holding a node of another item", SlotOfAnotherItem},  // 15
      {"paper array past its option", PaperArrayPastItsOption},
      {"font arrays past their option", FontArrayPastItsOption},
      {"command string past the last 0 byte", CommandPastLastZero},
      {"command entry cycle", EntryCycle},
      {"nested group above its entry", NestedGroupAboveItsEntry},  // 20
      {"else branch sharing the entry list", ElseSharesTheEntries},
      {"command text running past the image", TextPastTheImage},
      {"two command slots on one group", TwoSlotsOneGroup},
      {"device font count past the image", DeviceFontCountHuge},
      {"device font outside the image", DeviceFontOutOfRange},  // 25
  };
  const std::string good = zepttest::CompiledImageBytes(AllKindsText());
  ASSERT_FALSE(good.empty());
  ASSERT_TRUE(Check(good)) << "the undamaged image passes";
  for (size_t i = 0; i < sizeof kCases / sizeof kCases[0]; i++) {
    Image image = {good};
    ASSERT_TRUE(kCases[i].damage(image)) << "row " << i << " " << kCases[i].name
                                         << ": the model lacks what the row damages";
    ASSERT_NE(image.bytes, good) << "row " << i;
    EXPECT_FALSE(Check(image.bytes)) << "row " << i << " " << kCases[i].name;
  }
}

// A model of `count` items, each with a variant node that shares the item's option list.
std::string SharedListsText(int count) {
  std::string text;
  int items = 0;
  for (ULONGLONG i = 0; i < gItemSymbolTable.count && items < count; i++) {
    const ItemSymbol &row = gItemSymbolTable.rows[i];
    if (!row.itemId || !row.name) continue;
    const std::string name = row.name;
    text += "*OpenUI *" + name + ": PickOne\n*" + name + " IDS_MONO: \"M\"\n*" + name +
            " IDS_COLOR: \"C\"\n*CloseUI\n*OpenUI *" + name + " 1: PickOne\n*CloseUI\n";
    items++;
  }
  return text;
}

// Around the number of lists the check keeps in its own rows before it takes a block for them:
// every count passes, and a linked node moved into another list is refused at every count.
TEST(ModelImageCheck, SharedListsAroundTheCheckRowsLimit) {
  const int kCounts[] = {1, 2, 63, 64, 65, 66, 130};
  for (size_t row = 0; row < std::size(kCounts); row++) {
    const std::string good = zepttest::CompiledImageBytes(SharedListsText(kCounts[row]));
    ASSERT_FALSE(good.empty()) << "row " << row;
    Image image = {good};
    int linked = 0;
    ULONGLONG first = 0, last = 0;  // the first and last linked nodes walked
    image.Node([&](ULONGLONG n) {
      if (image.Link(n) && image.Payload(n)) {
        linked++;
        if (!first) first = n;
        last = n;
      }
      return false;
    });
    EXPECT_EQ(kCounts[row], linked) << "row " << row;
    EXPECT_TRUE(Check(good)) << "row " << row;
    for (ULONGLONG node : {first, last}) {
      Image damaged = {good};
      damaged.Put(node + offsetof(UiNode, payload), damaged.Get(damaged.Payload(node)));
      EXPECT_FALSE(Check(damaged.bytes)) << "row " << row << " node " << node;
    }
  }
}

// Many items, each with a variant node that shares its option list, in the writer's order: the
// shared lists are matched (more than fit the check's own rows), and one shared list moved onto
// another list's second option is refused.
TEST(ModelImageCheck, ManySharedListsAreMatched) {
  const std::string text = SharedListsText(300);
  const std::string good = zepttest::CompiledImageBytes(text);
  ASSERT_FALSE(good.empty());
  Image image = {good};
  int linked = 0;
  ULONGLONG variant = 0;
  image.Node([&](ULONGLONG n) {
    if (image.Link(n) && image.Payload(n)) {
      linked++;
      variant = n;
    }
    return false;
  });
  EXPECT_GT(linked, 200);
  EXPECT_TRUE(Check(good));
  ASSERT_NE(variant, 0u);
  image.Put(variant + offsetof(UiNode, payload), image.Get(image.Payload(variant)));
  EXPECT_FALSE(Check(image.bytes));
}

// A shared list is looked up among the lists of the nodes with link field 0: the first and the
// last of them (the highest and the lowest offset) are found, an offset beyond either end or
// between two lists is not.
TEST(ModelImageCheck, SharedListAtTheEndsOfTheOwnedLists) {
  const std::string good = zepttest::CompiledImageBytes(SharedListsText(40));
  ASSERT_FALSE(good.empty());
  const Image image = {good};
  ULONGLONG highest = 0, lowest = 0, variant = 0;
  image.Node([&](ULONGLONG n) {
    if (!image.Payload(n)) return false;
    if (image.Link(n)) {
      variant = n;
    } else {
      if (!highest) highest = image.Payload(n);
      lowest = image.Payload(n);
    }
    return false;
  });
  ASSERT_NE(variant, 0u);
  ASSERT_GT(highest, lowest);
  const struct {
    ULONGLONG payload;
    bool passes;
  } kCases[] = {
      {highest, true},             // 0
      {lowest, true},
      {highest + 8, false},
      {lowest - 8, false},
      {lowest + 8, false},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    Image damaged = {good};
    damaged.Put(variant + offsetof(UiNode, payload), kCases[i].payload);
    EXPECT_EQ(kCases[i].passes, Check(damaged.bytes) != FALSE) << "row " << i;
  }
}

// Prefixes of an image, and every byte of it set to a few values: the check answers without
// reading outside the block (the sanitizer watches). A prefix loses the records written last,
// which the header links, so none passes.
TEST(ModelImageCheck, TruncatedAndFlippedImagesStayInside) {
  const std::string good = zepttest::CompiledImageBytes(AllKindsText());
  ASSERT_FALSE(good.empty());
  for (size_t size = MODEL_HEADER_SIZE; size < good.size(); size += 8) {
    std::string cut = good.substr(0, size);
    DWORD length = (DWORD)size;
    memcpy(&cut[offsetof(ModelImageHeader, imageSize)], &length, 4);
    EXPECT_FALSE(Check(cut)) << "cut to " << size << " bytes";
  }
  static const BYTE kValues[] = {0x00, 0x01, 0x11, 0x80, 0xff};
  for (size_t at = MODEL_HEADER_SIZE; at < good.size(); at++)
    for (BYTE value : kValues) {
      std::string flipped = good;
      flipped[at] = (char)value;
      Check(flipped);
    }
}

}  // namespace

}  // namespace test_model_image_check
