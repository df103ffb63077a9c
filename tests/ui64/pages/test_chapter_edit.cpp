// The chapter dialog's Add, Delete and Delete all commands on the chapter page of a sheets
// context: the page text's syntax and limits, the merge rules and the tray and print checks as
// one table of cases, hostile texts, and the deletions with their list-box selection. The page
// text field and the chapter list box are real windows; texts come from a fixture language
// library whose strings name their ids.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <wchar16.h>
#include <windows.h>
#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_text.h"
#include "core/items/item_values.h"
#include "core/items/notify_records.h"
#include "core/system/memory.h"
#include "storage/chapter_list.h"
#include "tests/storage/storage_test_support.h"
#include "tests/support/bundles.h"
#include "tests/support/message_boxes.h"
#include "tools/zeptres/bundle_writer.h"
#include "ui64/pages/chapter_edit.h"
#include "ui64/ui/resources.h"
#include "zeptsim/ui.h"

namespace test_chapter_edit {

namespace {

constexpr WORD kPageChapter = 1044, kCtlPageText = 2776, kCtlChapterList = 2800;
constexpr WORD kItemPageText = 1001;
constexpr WORD kItemCoverOn = 65, kItemCoverType = 124;
constexpr WORD kMessages[] = {10064, 10065, 10066, 10068, 10073, 12001, 12045, 12046, 12047, 12049};

// A chapter as the tests write it: page, kind, tray, print, range text.
struct Chapter {
  WORD page;
  BYTE kind;
  SHORT tray;
  BYTE print;
  const char16_t *range = nullptr;
};

std::u16string MessageText(WORD id) {
  const std::string text = "message " + std::to_string(id);
  return std::u16string(text.begin(), text.end());
}

class ChapterEditTest : public storagetest::StorageContextTest {
 protected:
  void SetUp() override {
    StorageContextTest::SetUp();
    zeptres::StringSet strings;
    for (WORD id : kMessages) strings[0x409][id] = MessageText(id);
    ResFreeDlls(context);
    zepttest::WriteHostFile(machine->HostPath(PathGetLangResDll(context)), zepttest::BundleBytes(strings, {}));
    // The chapter list as the page binding makes it: the most entries there may be.
    PageEngineState &state = context->workArea->pages;
    if (!state.chapterList) {
      state.chapterList = (BYTE *)MemAllocZeroed(512 * sizeof(ChapterEntry));
      ASSERT_NE(state.chapterList, nullptr);
      state.chapterCount = 512;
    }
    list = (ChapterEntry *)state.chapterList;
    // The chapter page with its page text field and its chapter list box.
    page = PageFindById(context, kPageChapter);
    ASSERT_NE(page, nullptr);
    ownControls = page->controls;
    ownCount = page->controlCount;
    window = CreateWindowExW(0, u"Static", u"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    controls[0].controlId = controls[0].aliasId = kCtlPageText;
    controls[0].item = ItemFindById(context, kItemPageText);
    controls[0].window = CreateWindowExW(0, u"Edit", u"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 12, window,
                                         (HMENU)(ULONG_PTR)kCtlPageText, nullptr, nullptr);
    controls[1].controlId = controls[1].aliasId = kCtlChapterList;
    controls[1].window = CreateWindowExW(0, u"ListBox", u"", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 20, 200, 150,
                                         window, (HMENU)(ULONG_PTR)kCtlChapterList, nullptr, nullptr);
    ASSERT_TRUE(controls[0].item && controls[0].window && controls[1].window);
    page->controls = controls;
    page->controlCount = 2;
    page->window = window;
    Limits(10, 8);
  }
  void TearDown() override {
    if (page) {
      page->controls = ownControls;
      page->controlCount = ownCount;
      page->window = nullptr;
    }
    if (window) DestroyWindow(window);
    if (context) ResFreeDlls(context);
    StorageContextTest::TearDown();
  }

  // wdmChapterMax and wdmChapterTrayMax; the list box shows one row per possible chapter.
  void Limits(ULONGLONG max, ULONGLONG trayMax) {
    Set(CHAPTER_ITEM_MAX, max);
    Set(CHAPTER_ITEM_TRAY_MAX, trayMax);
    HWND box = controls[1].window;
    SendMessageW(box, LB_RESETCONTENT, 0, 0);
    for (ULONGLONG i = 0; i < max && i < 600; i++) SendMessageW(box, LB_ADDSTRING, 0, (LPARAM)u"ABCDEFG");
  }
  void Fill(const std::vector<Chapter> &chapters) {
    memset(list, 0, 512 * sizeof(ChapterEntry));
    for (size_t i = 0; i < chapters.size(); i++) {
      list[i].page = chapters[i].page;
      list[i].kind = chapters[i].kind;
      list[i].tray = chapters[i].tray;
      list[i].print = chapters[i].print;
      lstrcpynW(list[i].range, chapters[i].range ? chapters[i].range : u"", 16);
    }
    Set(CHAPTER_ITEM_NUM, chapters.size());
  }
  void Choose(BYTE kind, SHORT tray, BYTE print) {
    Set(CHAPTER_ITEM_KIND, kind);
    Set(CHAPTER_ITEM_TRAY, (ULONGLONG)(LONGLONG)tray);
    Set(CHAPTER_ITEM_PRINT, print);
  }
  // The list as "page/kind/tray/print[/range]" entries joined by spaces, up to the first free
  // entry; the count item must agree.
  std::string Show() {
    std::string out;
    DWORD n = 0;
    for (; n < 511 && list[n].page; n++) {
      if (!out.empty()) out += ' ';
      out += std::to_string(list[n].page) + "/" + std::to_string(list[n].kind) + "/" + std::to_string(list[n].tray) +
             "/" + std::to_string(list[n].print);
      if (list[n].range[0]) out += "/" + zepttest::Narrow(list[n].range);
    }
    EXPECT_EQ(n, Get(CHAPTER_ITEM_NUM)) << out;
    return out;
  }
  // Runs `code` with the answers queued; the ids of the messages it showed.
  std::vector<WORD> Run(WORD code, std::vector<int> answers = {}) {
    types.clear();
    if (!answers.empty()) ZeptUiQueueAnswers(answers.data(), (DWORD)answers.size());
    const DWORD from = ZeptUiLogCount();
    EXPECT_EQ(1, ChapterEditOnCommand(context, code));
    std::vector<WORD> ids;
    for (const zepttest::LoggedBox &box : zepttest::BoxesSince(from)) {
      WORD id = 0;
      for (WORD m : kMessages)
        if (box.text == MessageText(m)) id = m;
      EXPECT_NE(id, 0) << zepttest::Narrow(box.text);
      EXPECT_EQ(box.caption, std::u16string(PrnGetPrinterName(context)));
      ids.push_back(id);
      types.push_back(box.type);
    }
    return ids;
  }
  // Add with `text` typed: the message shown (0 none).
  WORD Add(const std::u16string &text) {
    SetText(kItemPageText, text.c_str());
    SetFocus(controls[1].window);
    const std::vector<WORD> ids = Run(300);
    EXPECT_LE(ids.size(), 1u);
    if (!ids.empty()) {
      EXPECT_EQ(GetFocus(), controls[0].window) << "the focus goes back to the page text";
      EXPECT_EQ((UINT)(MB_ICONWARNING | MB_OK), types[0]);
    }
    return ids.empty() ? 0 : ids[0];
  }
  LRESULT Selection() { return SendMessageW(controls[1].window, LB_GETCURSEL, 0, 0); }

  ChapterEntry *list = nullptr;
  PageRecord *page = nullptr;
  ControlRecord *ownControls = nullptr;
  SHORT ownCount = 0;
  ControlRecord controls[2] = {};
  HWND window = nullptr;
  std::vector<UINT> types;  // the styles of the boxes the last Run showed
};

// Every case of the Add command: the page text, the dialog's kind (tray 2, print 0 unless
// given), wdmChapterMax and the stored list give either the new list or the one message
// shown; a refusal leaves the list, the count and the tray items as they were.
TEST_F(ChapterEditTest, AddTable) {
  struct Row {
    const char16_t *text;
    BYTE kind;
    WORD max;
    std::vector<Chapter> stored;
    const char *after;  // the list afterwards; null: unchanged
    WORD message;       // 0: none
    SHORT tray = 2;
    BYTE print = 0;
    WORD trayMax = 8;
    ULONGLONG coverType = 0;  // 0: no front cover; else zdmCoverType
  };
  const Row kRows[] = {
      {u"3,1-4", 0, 10, {}, "1/0/2/0 2/0/2/0 3/0/2/0 4/0/2/0", 0},
      {u"5-2", 0, 10, {}, "2/0/2/0 3/0/2/0 4/0/2/0 5/0/2/0", 0},
      {u"1-5", 3, 10, {}, "1/3/2/0/1-5", 0},
      {u"5-2,9", 3, 10, {}, "2/3/2/0/2-5 9/3/2/0/9", 0},
      {u"3", 3, 10, {{1, 3, 2, 0, u"1-5"}}, nullptr, 12045},
      {u"2,12", 0, 10, {{1, 0, 2, 0}, {10, 3, 2, 0, u"10-15"}}, nullptr, 12045},  // a range further on
      {u"6-9", 3, 10, {{2, 0, 2, 0}, {7, 1, 0, 0}}, nullptr, 12045},  // a stored page inside a new range
      {u"1-5,3-7", 3, 10, {}, nullptr, 12045},  // new ranges overlapping one another
      {u"1-5,1-3", 3, 10, {}, "1/3/2/0/1-5", 0},  // the same first page is taken once
      {u"1-", 0, 10, {}, nullptr, 10073},
      {u"-3", 0, 10, {}, nullptr, 10073},
      {u"1--3", 0, 10, {}, nullptr, 10073},
      {u"1-3-5", 0, 10, {}, nullptr, 10073},
      {u",1-3", 0, 10, {}, nullptr, 10073},
      {u"1,,3", 0, 10, {}, nullptr, 10073},
      {u"1-,3", 0, 10, {}, nullptr, 10073},
      {u"2,-3", 0, 10, {}, nullptr, 10073},
      {u"0", 0, 10, {}, nullptr, 10073},
      {u"30001", 0, 10, {}, nullptr, 10073},
      {u"0-3", 3, 10, {}, nullptr, 10073},
      {u"29999-30001", 0, 10, {}, nullptr, 10073},
      {u"30000", 0, 10, {}, "30000/0/2/0", 0},
      {u"1a", 0, 10, {}, nullptr, 12049},
      {u"1 2", 0, 10, {}, nullptr, 12049},
      {u"", 0, 10, {{4, 0, 2, 0}}, "4/0/2/0", 0},
      {u"2,4,", 0, 10, {}, "2/0/2/0 4/0/2/0", 0},
      {u"2,4,4", 0, 10, {}, "2/0/2/0 4/0/2/0", 0},
      {u"1-3,2,3-4", 0, 10, {}, "1/0/2/0 2/0/2/0 3/0/2/0 4/0/2/0", 0},
      {u"1-20", 0, 10, {{7, 0, 2, 0}}, nullptr, 10065},
      {u"1-9", 0, 10, {{20, 0, 2, 0}, {30, 0, 2, 0}}, nullptr, 10065},  // the merged list is too long
      {u"1-10", 0, 10, {}, "1/0/2/0 2/0/2/0 3/0/2/0 4/0/2/0 5/0/2/0 6/0/2/0 7/0/2/0 8/0/2/0 9/0/2/0 10/0/2/0", 0},
      {u"1-5,7-9,11-13", 3, 2, {}, nullptr, 10065},
      {u"3", 0, 10, {{1, 0, 2, 0}, {3, 0, 2, 0}, {5, 0, 2, 0}}, "1/0/2/0 3/0/5/1 5/0/2/0", 0, 5, 1, 8},  // replaced
      {u"3", 0, 3, {{1, 0, 2, 0}, {3, 0, 2, 0}, {5, 0, 2, 0}}, "1/0/2/0 3/0/2/0 5/0/2/0", 0},  // full, no growth
      {u"4", 1, 10, {{2, 0, 2, 0}}, "2/0/2/0 4/1/0/0", 0, 5, 1},  // kind 1: no tray, no print
      {u"4", 2, 10, {{2, 0, 2, 0}}, "2/0/2/0 4/2/0/0", 0, 5, 2, 1},  // and no tray count
      {u"6", 0, 10, {{3, 0, 2, 0}}, nullptr, 10066, 5, 0, 1},
      {u"6", 0, 10, {{3, 0, 2, 0}}, "3/0/2/0 6/0/2/0", 0, 2, 0, 1},  // the same tray counts once
      {u"6", 0, 10, {{4, 0, 2, 1}}, nullptr, 10068, 2, 2},
      {u"6", 0, 10, {{4, 0, 2, 1}}, "4/0/2/1 6/0/3/2", 0, 3, 2},
      {u"1-3", 3, 10, {}, nullptr, 12046, 2, 0, 8, 2},  // a printed front cover
      {u"1-3", 3, 10, {}, "1/3/2/0/1-3", 0, 2, 0, 8, 1},  // a blank one
      {u"2-3", 3, 10, {}, "2/3/2/0/2-3", 0, 2, 0, 8, 2},
      {u"1", 0, 10, {}, "1/0/2/0", 0, 2, 0, 8, 2},  // only range chapters meet the cover
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Limits(r.max, r.trayMax);
    Fill(r.stored);
    const std::string before = Show();
    Choose(r.kind, r.tray, r.print);
    Set(kItemCoverOn, r.coverType ? 1 : 0);
    Set(kItemCoverType, r.coverType ? r.coverType : 1);
    // Tray items that a refused merge must not touch.
    Set(CHAPTER_ITEM_TRAY_NUM, 7);
    for (WORD id : CHAPTER_USE_TRAY_ITEMS) Set(id, 99);
    EXPECT_EQ(r.message, Add(r.text)) << "row " << i;
    EXPECT_EQ(r.after ? std::string(r.after) : before, Show()) << "row " << i;
    if (r.message) {
      EXPECT_EQ(7u, Get(CHAPTER_ITEM_TRAY_NUM)) << "row " << i;
      for (WORD id : CHAPTER_USE_TRAY_ITEMS) EXPECT_EQ(99u, Get(id)) << "row " << i << " item " << id;
    } else if (r.text[0] && r.after && r.after[0]) {
      EXPECT_EQ((LRESULT)Get(CHAPTER_ITEM_NUM) - 1, Selection()) << "row " << i << ": the last row is selected";
    }
  }
}

// A successful merge counts the kind-0 chapters' distinct trays in list order into the tray
// items; nine distinct trays never fit the eight items, whatever wdmChapterTrayMax says.
TEST_F(ChapterEditTest, AddCountsTraysUpToEight) {
  Limits(20, 20);
  Fill({});
  static const SHORT kDistinct[] = {2, 3, 5, 6, 7, 4, 8, 823, 439};
  for (size_t i = 0; i < std::size(kDistinct); i++) {
    Choose(0, kDistinct[i], 0);
    const std::string page = std::to_string(10 + i);
    EXPECT_EQ(i < 8 ? 0 : 10066, Add(std::u16string(page.begin(), page.end()))) << "tray " << i;
  }
  EXPECT_EQ(8u, Get(CHAPTER_ITEM_TRAY_NUM));
  for (size_t k = 0; k < 8; k++) EXPECT_EQ((ULONGLONG)kDistinct[k], Get(CHAPTER_USE_TRAY_ITEMS[k])) << k;
  EXPECT_EQ(8u, Get(CHAPTER_ITEM_NUM));
}

// Hostile texts and limits: a long digit run saturates instead of wrapping into range, leading
// zeros are no problem, a text longer than the field is cut to it, and wdmChapterMax 65535
// still allows no more than 511 chapters.
TEST_F(ChapterEditTest, HostileTextsAndLimits) {
  Choose(0, 2, 0);
  Fill({});
  // 4294967297 and its like would wrap to small pages in 32 bits.
  EXPECT_EQ(10073, Add(u"1" + std::u16string(511, u'0')));
  EXPECT_EQ(10073, Add(u"4294967297"));
  EXPECT_EQ(10073, Add(u"3-4294967297"));
  EXPECT_EQ("", Show());
  EXPECT_EQ(0, Add(std::u16string(511, u'0') + u"3"));
  EXPECT_EQ("3/0/2/0", Show());

  // 600 characters of single pages: the field keeps its first 512 characters.
  Fill({});
  Limits(511, 8);
  std::u16string text;
  for (int p = 1; text.size() < 600; p++) {
    const std::string n = std::to_string(p) + ",";
    text += std::u16string(n.begin(), n.end());
  }
  EXPECT_EQ(0, Add(text));
  std::set<int> pages;  // the distinct pages of the field's text
  const std::string kept = zepttest::Narrow(text.substr(0, 512));
  for (size_t at = 0; at < kept.size();) {
    const size_t comma = std::min(kept.find(',', at), kept.size());
    pages.insert(std::stoi(kept.substr(at, comma - at)));
    at = comma + 1;
  }
  EXPECT_EQ(pages.size(), Get(CHAPTER_ITEM_NUM));
  EXPECT_EQ(*pages.rbegin(), list[pages.size() - 1].page);

  Limits(65535, 8);
  Fill({});
  EXPECT_EQ(10065, Add(u"1-512"));
  EXPECT_EQ("", Show());
  EXPECT_EQ(0, Add(u"1-511"));
  EXPECT_EQ(511u, Get(CHAPTER_ITEM_NUM));
  EXPECT_EQ(511, list[510].page);
  EXPECT_EQ(0, list[511].page);
  EXPECT_EQ(10065, Add(u"600"));
  EXPECT_EQ(511u, Get(CHAPTER_ITEM_NUM));
}

// The dialog as a user goes through it: "1-5" added as a range chapter and kept with OK; on
// the next opening "3" is refused as overlapping it, the chapter is deleted, and Cancel takes
// back both the entry (the history copy made at the opening) and the count (saved by the
// deletion).
TEST_F(ChapterEditTest, ScriptedDialogCancelTakesBackTheDeletion) {
  void *work[1] = {nullptr};  // the set's work block: the history copy
  NotifyDialogButton ok = {page, nullptr, IDOK}, cancel = {page, nullptr, IDCANCEL};
  Fill({});
  Choose(3, 2, 0);
  ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, work);
  EXPECT_EQ(0, Add(u"1-5"));
  EXPECT_EQ("1/3/2/0/1-5", Show());
  ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &ok, work);

  ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_PUSH, nullptr, work);
  EXPECT_EQ(12045, Add(u"3"));
  EXPECT_EQ("1/3/2/0/1-5", Show());
  SendMessageW(controls[1].window, LB_SETCURSEL, 0, 0);
  EXPECT_EQ(std::vector<WORD>{10064}, Run(301, {IDOK}));
  EXPECT_EQ("", Show());
  ChapterOnNotify(context, FEATURE_NOTIFY_DIALOG_BUTTON, &cancel, work);
  ChapterOnNotify(context, FEATURE_NOTIFY_HISTORY_RESTORE, nullptr, work);
  EXPECT_EQ("1/3/2/0/1-5", Show());
  ChapterOnNotify(context, FEATURE_NOTIFY_FREE, nullptr, work);
}

// The readers on their own: 512 distinct single pages do not fit the 511 value slots (the
// last one stays 0), and the sort keeps range texts with their values and clears the rest.
TEST_F(ChapterEditTest, ReadersKeepTheLastSlotFree) {
  Limits(511, 8);
  std::u16string text;
  for (int p = 1; p <= 512; p++) {
    const std::string n = std::to_string(p) + (p < 512 ? "," : "");
    text += std::u16string(n.begin(), n.end());
  }
  std::vector<LONG> values(512, 0);
  std::vector<WCHAR> textStore(512 * 16, 0);
  WCHAR(*texts)[16] = reinterpret_cast<WCHAR(*)[16]>(textStore.data());
  std::vector<WCHAR> buffer(text.begin(), text.end());
  buffer.push_back(0);
  const DWORD from = ZeptUiLogCount();
  EXPECT_EQ(-1, ChapterParseSinglePages(context, page, values.data(), 0, buffer.data(), texts));
  ASSERT_EQ(1u, zepttest::BoxesSince(from).size());
  EXPECT_EQ(MessageText(10065), zepttest::BoxesSince(from)[0].text);
  EXPECT_EQ(0, values[511]);

  std::vector<LONG> sorted = {9, 3, 7, 3, 1};
  sorted.resize(512, 77);
  lstrcpynW(texts[0], u"9-12", 16);
  lstrcpynW(texts[1], u"3", 16);
  lstrcpynW(texts[2], u"7-8", 16);
  lstrcpynW(texts[3], u"3-4", 16);
  lstrcpynW(texts[4], u"1", 16);
  ChapterSortPages(sorted.data(), 5, texts);
  const std::vector<std::string> expect = {"1", "3", "3-4", "7-8", "9-12"};
  for (size_t k = 0; k < 5; k++) EXPECT_EQ(expect[k], zepttest::Narrow(texts[k])) << k;
  EXPECT_EQ((std::vector<LONG>{1, 3, 3, 7, 9}), std::vector<LONG>(sorted.begin(), sorted.begin() + 5));
  for (size_t k = 5; k < 512; k++) ASSERT_EQ(0, sorted[k]) << k;
}

// Delete removes the selected row after OK: the last row of three leaves row 1 selected, row 0
// keeps row 0; the count before goes to the work area. Cancel, or no selection, changes
// nothing. Delete all clears the list after OK and selects row 0.
TEST_F(ChapterEditTest, DeleteSelectedAndAll) {
  const std::vector<Chapter> three = {{3, 0, 2, 0}, {5, 3, 2, 1, u"5-6"}, {8, 1, 0, 0}};
  struct Row {
    LRESULT selected;
    int answer;
    const char *after;
    LRESULT selectedAfter;
  };
  const Row kRows[] = {
      {2, IDOK, "3/0/2/0 5/3/2/1/5-6", 1},
      {0, IDOK, "5/3/2/1/5-6 8/1/0/0", 0},
      {1, IDOK, "3/0/2/0 8/1/0/0", 1},
      {1, IDCANCEL, "3/0/2/0 5/3/2/1/5-6 8/1/0/0", 1},
      {-1, IDOK, "3/0/2/0 5/3/2/1/5-6 8/1/0/0", -1},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    Limits(3, 8);  // a full list: the last position is the one cleared
    Fill(three);
    context->workArea->chapterCountAtOpen = 77;
    SendMessageW(controls[1].window, LB_SETCURSEL, (WPARAM)kRows[i].selected, 0);
    EXPECT_EQ(std::vector<WORD>{10064}, Run(301, {kRows[i].answer})) << "row " << i;
    EXPECT_EQ(std::vector<UINT>{MB_OKCANCEL}, types) << "row " << i;
    EXPECT_EQ(kRows[i].after, Show()) << "row " << i;
    EXPECT_EQ(kRows[i].selectedAfter, Selection()) << "row " << i;
    // The count Cancel restores is the one the dialog opened with, whatever is deleted.
    EXPECT_EQ(77u, context->workArea->chapterCountAtOpen) << "row " << i;
  }

  Limits(10, 8);
  Fill(three);
  SendMessageW(controls[1].window, LB_SETCURSEL, 2, 0);
  EXPECT_EQ(std::vector<WORD>{12001}, Run(302, {IDCANCEL}));
  EXPECT_EQ("3/0/2/0 5/3/2/1/5-6 8/1/0/0", Show());
  EXPECT_EQ(std::vector<WORD>{12001}, Run(302, {IDOK}));
  EXPECT_EQ("", Show());
  EXPECT_EQ(0, Selection());
  EXPECT_EQ(77u, context->workArea->chapterCountAtOpen);
  for (DWORD k = 0; k < 11; k++) EXPECT_EQ(0, list[k].range[0]) << k;

  // Codes outside the dialog's three are not this handler's.
  EXPECT_EQ(0, ChapterEditOnCommand(context, 303));
  EXPECT_EQ(0, ChapterEditOnCommand(context, 299));
}

}  // namespace

}  // namespace test_chapter_edit
