// Candidate validation and the validated setters on a model with per-option constraints and
// the switches of the item rules, the N-up adjustment, the preset number, the scale clamp, and
// the public-field checks against the sample model and against a model without nodes.
#include <gtest/gtest.h>

#include "rules/item_validate.h"
#include "tests/rules/rule_test_support.h"

namespace test_item_validate {

namespace {

using namespace ruletest;

constexpr char kValidateModel[] =
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: PickOne\n"
    "*ZVX_IDC_PRESET_CHOICE_COLOR IDS_COLOR: \"C\"\n*ZVX_IDC_PRESET_CHOICE_COLOR IDS_MONO: \"M\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_COLOR: IDS_COLOR\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE: PickOne\n"
    "*ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE: IDList {IDB_E_DUP_T_P IDB_E_DUP_R_P IDB_E_DUP_L_P}\n"
    "*DefaultZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE: IDB_E_DUP_T_P\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP: Boolean\n*DefaultZVX_IDC_EDIT_CHOICE_NUP: False\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_EDIT_CHOICE_NUP_TYPE: PickOne\n"
    "*ZVX_IDC_EDIT_CHOICE_NUP_TYPE: IDList {IDB_E_LAY_2A_P IDB_E_LAY_2B_P IDB_E_LAY_4A_P IDB_E_LAY_9C_P}\n"
    "*DefaultZVX_IDC_EDIT_CHOICE_NUP_TYPE: IDB_E_LAY_2A_P\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_CHOICE_PAPERSIZE: PickPage\n"
    "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A4: \"A4\"\n"
    "*ZVX_IDC_PRESET_CHOICE_PAPERSIZE IDS_PAPERSIZE_A5: \"A5\"\n"
    "*DefaultZVX_IDC_PRESET_CHOICE_PAPERSIZE: IDS_PAPERSIZE_A4\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n*NumericValue: 3 \"1 1 1 999 0 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_EDIT_SCALE: Numeric\n*NumericValue: 3 \"1 100 20 400 0 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRESET_ICONLIST: Numeric\n*NumericValue: 3 \"1 0 0 15 0 0 0 0\"\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRINTTYPE_EDIT_PASSWORD: String\n*StringValue: 8 Numeric | Password\n*CloseUI\n"
    "*OpenUI *ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: PickOne\n"
    "*ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: IDList {IDS_QUALITY_KEY1 IDS_QUALITY_KEY2}\n"
    "*DefaultZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE: IDS_QUALITY_KEY1\n*CloseUI\n"
    "*Judge 1=IsMono: ZVX_IDC_PRESET_CHOICE_COLOR == IDS_MONO\n"
    "*Judge 2=IsA5: ZVX_IDC_PRESET_CHOICE_PAPERSIZE == IDS_PAPERSIZE_A5\n"
    "*Judge 3=IsDuplex: ZVX_IDC_EDIT_CHOICE_DUPLEX == 1\n"
    "*Item 1=DuplexTypes: { {IDB_E_DUP_R_P IsMono NULL NULL} }\n"
    "*Item 2=Colors: { {IDS_MONO NULL IsDuplex NULL} }\n"
    "*Item 3=NupTypes: { {IDB_E_LAY_2B_P IsMono NULL NULL} }\n"
    "*Item 4=Papers: { {IDS_PAPERSIZE_A5 IsDuplex NULL NULL} }\n"
    "*Exclusive: {\n"
    "  {ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE NULL NULL DuplexTypes NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_PRESET_CHOICE_COLOR NULL NULL Colors NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_NUP_TYPE NULL NULL NupTypes NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_PRESET_CHOICE_PAPERSIZE NULL NULL Papers NULL NULL NULL NULL}\n"
    "  {ZVX_IDC_EDIT_CHOICE_DUPLEX IsA5 NULL NULL NULL NULL NULL NULL}\n"
    "}\n";

// Stored values.
constexpr DWORD MONO = 1, COLOR = 2, A4 = 9, A5 = 11, FOLIO = 14;
constexpr DWORD DUP_T = 1, DUP_R = 2;

struct State {
  DWORD color = COLOR, paper = A4, duplex = 0, nup = 0, nupKind = 1, orientation = 1;
};

void ApplyState(DriverContext *c, const State &s) {
  ItemSetValueById(c, 15, s.color);
  ItemSetValueById(c, 8, s.paper);
  ItemSetValueById(c, 58, s.duplex);
  ItemSetValueById(c, 56, s.nup);
  ItemSetValueById(c, 91, s.nupKind);
  ItemSetValueById(c, 7, s.orientation);
}

State With(void (*change)(State &)) {
  State s;
  change(s);
  return s;
}

TEST(ItemValidate, Candidates) {
  RuleContext rc(kValidateModel);
  ASSERT_NE(nullptr, rc.model);
  const State plain;
  const State mono = With([](State &s) { s.color = MONO; });
  const State monoDuplex = With([](State &s) { s.color = MONO; s.duplex = 1; });
  const State monoDuplexA5 = With([](State &s) { s.color = MONO; s.duplex = 1; s.paper = A5; });
  const State duplex = With([](State &s) { s.duplex = 1; });
  struct Row {
    const State *state;
    WORD item;
    DWORD candidate;
    DWORD want;
  };
  const Row rows[] = {
      {&plain, 15, COLOR, CANDIDATE_OK},  // 0
      {&duplex, 15, MONO, CANDIDATE_HIDDEN},  // the option's hidden condition
      {&plain, 15, 3, CANDIDATE_REJECTED},    // no entry in the value map
      {&plain, 15, 39, CANDIDATE_REJECTED},   // equals a value id, but is no stored value
      {&plain, 8, A4, CANDIDATE_OK},
      // 5
      {&duplex, 8, A5, CANDIDATE_DISABLED},
      {&plain, 8, FOLIO, CANDIDATE_REJECTED},  // mapped, but not an option of the node
      {&plain, 58, 1, CANDIDATE_OK},           // Boolean
      {&plain, 58, 2, CANDIDATE_REJECTED},
      {&plain, 12, 1, CANDIDATE_OK},  // Numeric range 1-999
      // 10
      {&plain, 12, 999, CANDIDATE_OK},
      {&plain, 12, 0, CANDIDATE_REJECTED},
      {&plain, 12, 1000, CANDIDATE_REJECTED},
      {&plain, 12, 0xffffffff, CANDIDATE_REJECTED},  // -1, signed
      {&plain, 94, DUP_R, CANDIDATE_OK},                // disabled option, switch off
      // 15
      {&mono, 94, DUP_R, CANDIDATE_OK},
      {&monoDuplex, 94, DUP_R, CANDIDATE_DISABLED},  // switch on
      {&monoDuplexA5, 94, DUP_R, CANDIDATE_OK},      // the switch's node is disabled
      {&monoDuplex, 94, DUP_T, CANDIDATE_OK},
      {&plain, 94, 17, CANDIDATE_REJECTED},  // mapped, not an option
      // 20: the user quality: the stored settings the list offers, and the current settings
      // (160), which no option names
      {&plain, 179, 33, CANDIDATE_OK},
      {&plain, 179, 34, CANDIDATE_REJECTED},
      {&plain, 179, 160, CANDIDATE_OK},
      {&plain, 179, 161, CANDIDATE_REJECTED},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ApplyState(rc.context, *r.state);
    ItemRow *row = ItemFindById(rc.context, r.item);
    const UiNode *node = ModelGetEffectiveNode(r.item, rc.context);
    ASSERT_NE(nullptr, node) << "row " << i;
    EXPECT_EQ(r.want, ItemValidateCandidate(row, r.item, r.candidate, rc.context, node)) << "row " << i;
    // The plain form: disabled options rejected, hidden ones accepted, no item rules.
    DWORD basic = ItemValidateCandidateBasic(row, r.item, r.candidate, rc.context);
    DWORD wantBasic = r.want == CANDIDATE_OK || r.want == CANDIDATE_HIDDEN;
    if (r.item == 94 && r.candidate == DUP_R && r.state != &plain) wantBasic = r.state->color != MONO;
    if (r.item == 179 && r.candidate == 160) wantBasic = 0;  // an item rule, which the plain form lacks
    EXPECT_EQ(wantBasic, basic) << "row " << i;
  }
  // The string node accepts anything.
  EXPECT_EQ(CANDIDATE_OK, ItemValidateCandidate(ItemFindById(rc.context, ItemOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD")),
                                                ItemOf("ZVX_IDC_PRINTTYPE_EDIT_PASSWORD"), 12345, rc.context,
                                                NodeOf(rc.context, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD")));
}

TEST(ItemValidate, NupAdjustment) {
  struct Row {
    DWORD nup, kind, orientation, color;
    DWORD candidate;
    DWORD wantKind, wantType;  // wantType 0: the type is not written
  };
  const Row rows[] = {
      {1, 1, 1, COLOR, 33, 2, 0},   // 0: a kind-2 type while the kind is 1: the kind follows
      {1, 2, 1, COLOR, 1, 1, 1},    // a kind-1 type while the kind is 2: kind 1, type 1 (portrait)
      {1, 2, 2, COLOR, 2, 1, 3},    // landscape: type 3
      {1, 1, 1, COLOR, 2, 1, 0},    // same kind, option enabled: nothing
      {1, 1, 1, MONO, 2, 1, 1},     // same kind, option disabled: type reset
      // 5
      {1, 1, 2, MONO, 2, 1, 3},
      {0, 2, 1, COLOR, 1, 2, 0},    // switch off: nothing
      {1, 5, 1, COLOR, 1, 5, 0},    // kind outside the adjusted kinds
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc(kValidateModel);
    const Row &r = rows[i];
    State s;
    s.nup = r.nup;
    s.nupKind = r.kind;
    s.orientation = r.orientation;
    s.color = r.color;
    ApplyState(rc.context, s);
    ItemSetValueById(rc.context, 92, 0);
    EXPECT_EQ(1u, ItemCanSet(92, r.candidate, rc.context)) << "row " << i;  // always acceptable
    EXPECT_EQ(r.wantKind, ItemGetValueById(rc.context, 91, nullptr)) << "row " << i;
    EXPECT_EQ(r.wantType, ItemGetValueById(rc.context, 92, nullptr)) << "row " << i;
  }
  const struct {
    DWORD type;
    LONG kind, pages;
  } kinds[] = {{1, 1, 1},     {3, 1, 2},     {38, 2, 1},    {70, 3, 1}, {102, 4, 1},
               {130, 11, 1},  {164, 10, 1},  {32771, 9, 1}, {4, 0, 1},  {0, 0, 1}};
  for (size_t i = 0; i < std::size(kinds); i++) {
    LONG pages = -1;
    EXPECT_EQ(kinds[i].kind, NupKindFromType(kinds[i].type, &pages)) << "row " << i;
    EXPECT_EQ(kinds[i].pages, pages) << "row " << i;
  }
}

TEST(ItemValidate, Setters) {
  enum Call { RESET, CAN, RESET_BASIC, CAN_BASIC };
  struct Row {
    Call call;
    WORD item;
    DWORD stored;  // the item's value, which is also the candidate
    DWORD flags;   // merge flags
    DWORD wantResult;
    DWORD wantStored;
  };
  const Row rows[] = {
      {RESET, 15, COLOR, 0, 1, COLOR},  // 0
      {RESET, 15, 3, 0, 1, COLOR},      // rejected: the model default
      {RESET, 8, A5, 0, 1, A4},         // disabled (duplex below): the default
      {RESET, 8, A5, MERGE_KEEP_DISABLED, 1, A5},  // kept under the merge flag
      {RESET, 89, 500, MERGE_CLAMP_SCALE, 1, 400},  // clamped
      // 5
      {RESET, 89, 5, MERGE_CLAMP_SCALE, 1, 20},
      {RESET, 89, 500, 0, 1, 100},  // the default otherwise
      {RESET, 12, 0, MERGE_CLAMP_SCALE, 1, 1},  // only the scales clamp
      {RESET, 37, 255, 0, 1, 0xffffffff},  // a preset number that stays (-1 as an 8-bit number)
      {RESET, 37, 100, 0, 1, 100},
      // 10
      {RESET, 37, 200, 0, 1, 0},
      {RESET, 37, 120, 0, 1, 120},  // value id 120 is preset 1
      {RESET, 35, 7, 0, 2, 7},     // no UI symbol
      {RESET, 13, 3, 0, 3, 3},     // no node
      {CAN, 8, A5, 0, 0, A5},
      // 15
      {CAN, 15, MONO, 0, 1, MONO},  // hidden counts as settable
      {CAN, 15, 3, 0, 0, 3},
      {CAN, 13, 3, 0, 3, 3},
      {RESET_BASIC, 15, 3, 0, 0, 3},  // a mapped list item: no entry in the map, unchanged
      {RESET_BASIC, 8, A5, 0, 1, A5},  // in the map: answered 1, unchanged
      // 20
      {RESET_BASIC, 12, 0, 0, 1, 1},   // reset to the default
      {RESET_BASIC, 37, 200, 0, 1, 0},
      {CAN_BASIC, 8, A5, 0, 0, A5},
      {CAN_BASIC, 8, A4, 0, 1, A4},
      {CAN_BASIC, 35, 7, 0, 2, 7},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    RuleContext rc(kValidateModel);
    const Row &r = rows[i];
    State s;
    s.duplex = 1;
    ApplyState(rc.context, s);
    ItemSetValueById(rc.context, r.item, r.stored);
    DWORD candidate = (DWORD)ItemGetValueById(rc.context, r.item, nullptr);
    rc.context->workArea->mergeFlags = r.flags;
    DWORD result = 0;
    switch (r.call) {
      case RESET: result = ItemValidateOrReset(r.item, candidate, rc.context); break;
      case CAN: result = ItemCanSet(r.item, candidate, rc.context); break;
      case RESET_BASIC: result = ItemValidateOrResetBasic(r.item, candidate, rc.context); break;
      case CAN_BASIC: result = ItemCanSetBasic(r.item, candidate, rc.context); break;
    }
    EXPECT_EQ(r.wantResult, result) << "row " << i;
    EXPECT_EQ(r.wantStored, (DWORD)ItemGetValueById(rc.context, r.item, nullptr)) << "row " << i;
  }
}

TEST(ItemValidate, TypeUnknownNode) {
  RuleContext rc("*OpenUI *ZVX_IDC_PRESET_CHOICE_COLOR: TypeUnknown\n*CloseUI\n");
  const UiNode *node = ModelGetNode(15, rc.context);
  ASSERT_NE(nullptr, node);
  ASSERT_EQ(UI_TYPE_UNKNOWN, node->type);
  EXPECT_EQ(3u, ItemValidateOrReset(15, 1, rc.context));
  EXPECT_EQ(3u, ItemCanSet(15, 1, rc.context));
  EXPECT_EQ(3u, ItemValidateOrResetBasic(15, 1, rc.context));
  EXPECT_EQ(3u, ItemCanSetBasic(15, 1, rc.context));
}

TEST(ItemValidate, PublicFields) {
  typedef BOOL (*Check)(LONG, DriverContext *);
  struct Row {
    Check check;
    LONG value;
    BOOL withModel, withoutModel;  // the sample model; a model without these nodes
  };
  const Row rows[] = {
      {DevmodeIsValidPaperSize, 9, 1, 0},  // 0: without a node the paper size is rejected
      {DevmodeIsValidPaperSize, 14, 0, 0},
      {DevmodeIsValidDefaultSource, 7, 1, 1},
      {DevmodeIsValidDefaultSource, 15, 0, 1},
      {DevmodeIsValidDefaultSource, 16, 0, 0},
      // 5
      {DevmodeIsValidDuplex, 3, 1, 1},
      {DevmodeIsValidDuplex, 4, 0, 0},
      {DevmodeIsValidColor, 2, 1, 1},
      {DevmodeIsValidColor, 3, 0, 0},
      {DevmodeIsValidTTOption, 4, 1, 1},
      // 10
      {DevmodeIsValidTTOption, 0, 0, 0},
      {DevmodeIsValidMediaType, 3, 1, 1},
      {DevmodeIsValidDitherType, 10, 1, 1},
      {DevmodeIsValidDitherType, 5, 0, 0},
      {DevmodeIsValidICMMethod, 4, 1, 1},
      // 15
      {DevmodeIsValidICMIntent, 2, 1, 1},
      {DevmodeIsValidOrientation, 2, 1, 1},
      {DevmodeIsValidOrientation, 3, 0, 0},
      {DevmodeIsValidPrintQuality, 2400, 1, 1},
      {DevmodeIsValidPrintQuality, 450, 0, 0},
  };
  RuleContext sample;
  RuleContext bare("*OpenUI *ZVX_IDC_PRESET_EDIT_COPIES: Numeric\n*NumericValue: 3 \"1 1 1 999 0 0 0 0\"\n*CloseUI\n");
  for (size_t i = 0; i < std::size(rows); i++) {
    EXPECT_EQ(rows[i].withModel, rows[i].check(rows[i].value, sample.context)) << "row " << i;
    EXPECT_EQ(rows[i].withoutModel, rows[i].check(rows[i].value, bare.context)) << "row " << i;
  }
  EXPECT_TRUE(DevmodeIsValidFormName(u"anything", sample.context));
  const struct {
    LONG value;
    BOOL want;
  } qualities[] = {{-4, 1}, {-1, 1}, {0, 0}, {-5, 0}, {600, 0}};
  for (size_t i = 0; i < std::size(qualities); i++)
    EXPECT_EQ(qualities[i].want, DevmodeIsDmresQuality(qualities[i].value)) << "row " << i;
  EXPECT_TRUE(DevmodeIsStdPaperSize(118));
  EXPECT_FALSE(DevmodeIsStdPaperSize(119 + 0x10000 - 0x10000 + 0));
  EXPECT_TRUE(DevmodeIsStdOrientOrColor(0x10001));  // 16-bit fields compare as 16-bit numbers
}

}  // namespace

namespace {

// The stored value of an item for a value name, through the item's value map.
DWORD StoredOf(DriverContext *c, WORD item, const char *name) {
  return (DWORD)ItemMapUiToStored(c, ItemFindById(c, item), ValueOf(name));
}

TEST(ItemValidate, SampleModel) {
  RuleContext rc;
  ASSERT_NE(nullptr, rc.model);
  DriverContext *c = rc.context;
  Settings duplex;
  duplex.duplex = 1;
  const Settings plain;
  struct Row {
    const Settings *settings;
    WORD item;
    DWORD candidate;
    DWORD wantCandidate;
    DWORD wantReset;     // ItemValidateOrReset
    DWORD wantAfter;     // the stored value afterwards
  };
  const DWORD a4 = StoredOf(c, 8, "IDS_PAPERSIZE_A4"), a5 = StoredOf(c, 8, "IDS_PAPERSIZE_A5");
  const DWORD automatic = StoredOf(c, 13, "IDS_SOURCE_AUTO"), bypass = StoredOf(c, 13, "IDS_SOURCE_MULTI");
  const DWORD mono = StoredOf(c, 15, "IDS_MONO");
  const DWORD bindTop = StoredOf(c, 94, "IDB_E_DUP_T_P"), bindLeft = StoredOf(c, 94, "IDB_E_DUP_L_P");
  const Row rows[] = {
      {&plain, 8, a5, CANDIDATE_OK, 1, a5},  // 0
      {&duplex, 8, a5, CANDIDATE_DISABLED, 1, a4},  // reset to the model's default
      {&plain, 8, 14, CANDIDATE_REJECTED, 1, a4},   // Folio: not offered
      {&duplex, 13, bypass, CANDIDATE_DISABLED, 1, automatic},
      {&plain, 13, bypass, CANDIDATE_OK, 1, bypass},
      // 5
      {&plain, 15, mono, CANDIDATE_OK, 1, mono},
      {&plain, 12, 1000, CANDIDATE_REJECTED, 1, 1},  // copies 1-999, default 1
      {&plain, 58, 1, CANDIDATE_OK, 1, 1},
      {&duplex, 94, bindTop, CANDIDATE_OK, 1, bindTop},  // duplex binding edge
      {&duplex, 94, 17, CANDIDATE_REJECTED, 1, bindLeft},  // 10: mapped, not an option; the default
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    Apply(c, *r.settings);
    ItemSetValueById(c, r.item, r.candidate);
    const UiNode *node = ModelGetEffectiveNode(r.item, c);
    ASSERT_NE(nullptr, node) << "row " << i;
    EXPECT_EQ(r.wantCandidate, ItemValidateCandidate(ItemFindById(c, r.item), r.item, r.candidate, c, node))
        << "row " << i;
    EXPECT_EQ(r.wantReset, ItemValidateOrReset(r.item, r.candidate, c)) << "row " << i;
    EXPECT_EQ(r.wantAfter, (DWORD)ItemGetValueById(c, r.item, nullptr)) << "row " << i;
  }
}

}  // namespace

}  // namespace test_item_validate
