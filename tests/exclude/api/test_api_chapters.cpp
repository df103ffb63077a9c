// The chapter list of a settings-API handle and the requests on it: insertion with the merge
// rules, range collisions, the cover rule, tray limits and the print rule; deletion, clearing,
// stored chapters and comparisons; the capacity fixed at enable against hostile limits and
// page numbers; the list is the one the chapter page loads and saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/item_lookup.h"
#include "core/context/driver_names.h"
#include "core/context/driver_paths.h"
#include "core/items/item_values.h"
#include "exclude/api/api_shared.h"
#include "storage/chapter_list.h"
#include "tests/exclude/api/api_handle_support.h"

namespace test_api_chapters {

namespace {

constexpr WORD kItemChapterMax = 994;
constexpr WORD kItemChapterTrayMax = 995;
constexpr WORD kItemChapterNum = 996;
constexpr WORD kItemChapterTrayNum = 1000;
constexpr WORD kItemUseTray1 = 997;
constexpr WORD kItemKind = 1002;
constexpr WORD kItemTray = 1003;
constexpr WORD kItemPrint = 1004;
constexpr WORD kItemCoverOn = 65;
constexpr WORD kItemCoverType = 124;

// A chapter as the tests write it: page, kind, tray, print, range text.
struct Chapter {
  WORD page;
  BYTE kind;
  SHORT tray;
  BYTE print;
  const char16_t *range = nullptr;
};

class ApiChapters : public apitest::ApiHandleTest {
 protected:
  // A handle whose stored limits are `max` chapters and `trayMax` trays.
  DriverContext *EnableWith(const char16_t *max, const char16_t *trayMax) {
    DWORD probe = Enable(16);
    if (!probe) return nullptr;
    DriverContext *context = ApiGetContext(probe);
    HANDLE printer = nullptr;
    EXPECT_TRUE(ApiOpenPrinter(context, &printer, nullptr));
    file = PathGetUserSettingsFile(context);
    section = IniGetPrinterSection(context);
    ApiClosePrinter(context, printer);
    CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
    WritePrivateProfileStringW(section.c_str(), u"wdmChapterMax", max, file.c_str());
    WritePrivateProfileStringW(section.c_str(), u"wdmChapterTrayMax", trayMax, file.c_str());
    DWORD handle = Enable(16);
    return handle ? ApiGetContext(handle) : nullptr;
  }
  static void Fill(DriverContext *context, const std::vector<Chapter> &chapters) {
    DWORD capacity = 0;
    ChapterEntry *list = ApiGetChapterList(context, &capacity);
    ASSERT_NE(list, nullptr);
    ASSERT_LE(chapters.size(), capacity);
    memset(list, 0, (capacity + 1) * sizeof(ChapterEntry));
    for (size_t i = 0; i < chapters.size(); i++) {
      list[i].page = chapters[i].page;
      list[i].kind = chapters[i].kind;
      list[i].tray = chapters[i].tray;
      list[i].print = chapters[i].print;
      lstrcpynW(list[i].range, chapters[i].range ? chapters[i].range : u"", 16);
    }
    ItemSetValueById(context, kItemChapterNum, chapters.size());
  }
  // The list as "page/kind/tray/print[/range]" entries joined by spaces.
  static std::string Show(DriverContext *context) {
    DWORD capacity = 0;
    ChapterEntry *list = ApiGetChapterList(context, &capacity);
    std::string out;
    for (DWORD i = 0; list && i < capacity && list[i].page; i++) {
      if (!out.empty()) out += ' ';
      out += std::to_string(list[i].page) + "/" + std::to_string(list[i].kind) + "/" + std::to_string(list[i].tray) +
             "/" + std::to_string(list[i].print);
      if (list[i].range[0]) out += "/" + std::string(list[i].range, list[i].range + lstrlenW(list[i].range));
    }
    return out;
  }
  static void Choose(DriverContext *context, BYTE kind, SHORT tray, BYTE print) {
    ItemSetValueById(context, kItemKind, kind);
    ItemSetValueById(context, kItemTray, (ULONGLONG)(LONGLONG)tray);
    ItemSetValueById(context, kItemPrint, print);
  }
  static DWORD Insert(DriverContext *context, DWORD first, DWORD last) {
    ApiChapterRequest block = {};
    block.field[0] = first;
    block.field[2] = last;
    block.field[3] = 99;
    EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_INSERT, &block));
    return block.field[3];
  }
  std::u16string file, section;
};

TEST_F(ApiChapters, InsertMergesByPage) {
  DriverContext *context = EnableWith(u"4", u"8");
  ASSERT_NE(context, nullptr);
  struct Row {
    std::vector<Chapter> before;
    BYTE kind;
    SHORT tray;
    BYTE print;
    DWORD first, last;
    DWORD refused;
    const char *after;  // the list afterwards (the old one when refused)
  };
  const Row kRows[] = {
      {{}, 0, 2, 0, 5, 0, 0, "5/0/2/0"},
      {{{3, 0, 2, 0}, {8, 0, 2, 0}}, 0, 2, 0, 5, 0, 0, "3/0/2/0 5/0/2/0 8/0/2/0"},
      {{{3, 0, 2, 0}, {5, 0, 2, 0}, {8, 0, 2, 0}}, 0, 3, 1, 5, 5, 0, "3/0/2/0 5/0/3/1 8/0/2/0"},  // replaced
      {{{3, 0, 2, 0}}, 1, 7, 2, 9, 0, 0, "3/0/2/0 9/1/0/0"},  // kinds 1, 2 carry no tray or print
      {{{5, 3, 2, 0, u"5-9"}}, 3, 2, 0, 4, 6, 1, "5/3/2/0/5-9"},  // 4: overlaps a range
      {{{5, 3, 2, 0, u"5-9"}}, 3, 2, 0, 6, 7, 1, "5/3/2/0/5-9"},
      {{{5, 3, 2, 0, u"5-9"}}, 3, 2, 0, 10, 12, 0, "5/3/2/0/5-9 10/3/2/0/10-12"},
      {{{5, 0, 2, 0}}, 3, 2, 0, 4, 6, 1, "5/0/2/0"},  // a range over a single page
      {{{2, 0, 2, 0}}, 3, 2, 0, 3, 3, 0, "2/0/2/0 3/3/2/0/3"},  // one page: its own text
      {{{1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 2, 0}, {4, 0, 2, 0}}, 0, 2, 0, 9, 0, 1,
       "1/0/2/0 2/0/2/0 3/0/2/0 4/0/2/0"},  // 9: the list is full
      {{{1, 0, 2, 0}, {2, 0, 2, 0}, {3, 0, 2, 0}, {4, 0, 2, 0}}, 0, 3, 0, 2, 0, 0,
       "1/0/2/0 2/0/3/0 3/0/2/0 4/0/2/0"},  // replacing in a full list is no growth
      {{{4, 0, 2, 1}}, 0, 2, 2, 6, 0, 1, "4/0/2/1"},  // back side on a front side's tray
      {{{4, 0, 2, 1}}, 0, 3, 2, 6, 0, 0, "4/0/2/1 6/0/3/2"},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    const Row &r = kRows[i];
    Fill(context, r.before);
    Choose(context, r.kind, r.tray, r.print);
    EXPECT_EQ(r.refused, Insert(context, r.first, r.last)) << "row " << i;
    EXPECT_EQ(r.after, Show(context)) << "row " << i;
  }
}

TEST_F(ApiChapters, TraysAndCoversLimitInsertion) {
  DriverContext *context = EnableWith(u"20", u"1");
  ASSERT_NE(context, nullptr);
  Fill(context, {{3, 0, 2, 0}});
  // A refused insertion leaves the tray items as they were.
  ItemSetValueById(context, kItemChapterTrayNum, 7);
  ItemSetValueById(context, kItemUseTray1, 99);
  Choose(context, 0, 5, 0);  // tray value 5 is another tray than 2
  EXPECT_EQ(1u, Insert(context, 6, 0));
  EXPECT_EQ("3/0/2/0", Show(context));
  EXPECT_EQ(7u, ItemGetValueById(context, kItemChapterTrayNum, nullptr));
  EXPECT_EQ(99u, ItemGetValueById(context, kItemUseTray1, nullptr));
  Choose(context, 0, 2, 0);
  EXPECT_EQ(0u, Insert(context, 6, 0));
  EXPECT_EQ(1u, ItemGetValueById(context, kItemChapterTrayNum, nullptr));
  // A printed front cover takes page 1: a range from page 1 is refused while it is on.
  ItemSetValueById(context, kItemCoverOn, 1);
  ItemSetValueById(context, kItemCoverType, 2);
  Choose(context, 3, 2, 0);
  EXPECT_EQ(1u, Insert(context, 1, 2));
  ItemSetValueById(context, kItemCoverType, 1);
  EXPECT_EQ(0u, Insert(context, 1, 2));
  // Nine distinct trays never fit the eight tray items, whatever the stored limit says.
  ApiChapterReadLimits(context, 20);
  ItemSetValueById(context, kItemChapterTrayMax, 50);
  Fill(context, {});
  static const SHORT kTrays[] = {2, 3, 5, 6, 7, 4, 8, 9, 10};
  DWORD refused = 0;
  for (size_t i = 0; i < std::size(kTrays); i++) {
    Choose(context, 0, kTrays[i], 0);
    refused += Insert(context, (DWORD)(10 + i), 0);
  }
  EXPECT_EQ(0u, refused);  // trays 9 and 10 are unlisted: tray number 0, the same as tray 2
  Fill(context, {});
  static const SHORT kDistinct[] = {2, 3, 5, 6, 7, 4, 8, 823, 439};
  for (size_t i = 0; i < std::size(kDistinct); i++) {
    Choose(context, 0, kDistinct[i], 0);
    EXPECT_EQ(i < 8 ? 0u : 1u, Insert(context, (DWORD)(10 + i), 0)) << "tray " << i;
  }
  EXPECT_EQ(8u, ItemGetValueById(context, kItemChapterTrayNum, nullptr));
}

TEST_F(ApiChapters, HostilePagesAndLimits) {
  DriverContext *context = EnableWith(u"4294967295", u"4294967295");
  ASSERT_NE(context, nullptr);
  DWORD capacity = 0;
  ASSERT_NE(ApiGetChapterList(context, &capacity), nullptr);
  // The chapter page's limits: 511 entries, pages 1-30000.
  EXPECT_EQ(CHAPTER_LIST_LIMIT, capacity);
  Choose(context, 0, 2, 0);
  struct Row {
    DWORD first, last, refused;
  };
  static const Row kRows[] = {
      {0, 0, 1},
      {4294967295u, 0, 1},
      {30001, 0, 1},
      {30000, 0, 0},
      {7, 3, 1},  // 4: the last page before the first
      {7, 30001, 1},
      {8, 30000, 0},
  };
  for (size_t i = 0; i < std::size(kRows); i++)
    EXPECT_EQ(kRows[i].refused, Insert(context, kRows[i].first, kRows[i].last)) << "row " << i;
  EXPECT_EQ("8/0/2/0 30000/0/2/0", Show(context));
  // Deleting past the count and reading a stored chapter past the last number touch nothing.
  ApiChapterRequest block = {};
  block.field[0] = 4294967295u;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DELETE, &block));
  EXPECT_EQ(1u, block.field[1]);
  block = {};
  block.field[0] = 4294967295u;
  block.field[5] = 77;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_STORED, &block));
  EXPECT_EQ(0u, block.field[1]);
  EXPECT_EQ(77u, block.field[5]);
  EXPECT_FALSE(ApiChapterProfileRequest(context, 7, &block));
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_CLEAR, nullptr));
  EXPECT_EQ("8/0/2/0 30000/0/2/0", Show(context));
}

TEST_F(ApiChapters, DeleteClearAndCompare) {
  DriverContext *context = EnableWith(u"5", u"8");
  ASSERT_NE(context, nullptr);
  struct Row {
    DWORD index;
    DWORD refused;
    const char *after;
    DWORD count;
  };
  static const Row kRows[] = {
      {0, 0, "5/0/2/0 8/0/2/0", 2},
      {1, 0, "3/0/2/0 8/0/2/0", 2},
      {2, 0, "3/0/2/0 5/0/2/0", 2},
      {3, 1, "3/0/2/0 5/0/2/0 8/0/2/0", 3},
  };
  ApiBlock *api = nullptr;
  for (DWORD h : handles)
    if (ApiGetContext(h) == context) api = ApiGetBlock(h);
  ASSERT_NE(api, nullptr);
  // Deletion needs the chapter page's list control, which this build's page table leaves out.
  PageRecord *page = PageFindById(context, 1044);
  ASSERT_NE(page, nullptr);
  ApiChapterRequest refused = {};
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DELETE, &refused));
  EXPECT_EQ(1u, refused.field[1]);
  ControlRecord list = {};
  list.controlId = 2800;
  ControlRecord *controls = page->controls;
  SHORT controlCount = page->controlCount;
  page->controls = &list;
  page->controlCount = 1;
  for (size_t i = 0; i < std::size(kRows); i++) {
    Fill(context, {{3, 0, 2, 0}, {5, 0, 2, 0}, {8, 0, 2, 0}});
    ApiChapterRequest block = {};
    block.field[0] = kRows[i].index;
    EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DELETE, &block));
    EXPECT_EQ(kRows[i].refused, block.field[1]) << "row " << i;
    EXPECT_EQ(kRows[i].after, Show(context)) << "row " << i;
    EXPECT_EQ(kRows[i].count, ItemGetValueById(context, kItemChapterNum, nullptr)) << "row " << i;
    if (!kRows[i].refused) { EXPECT_EQ(3u, api->chapterPreviousCount) << "row " << i; }
  }
  page->controls = controls;
  page->controlCount = controlCount;
  ApiChapterRequest block = {};
  block.field[0] = 9;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_CLEAR, &block));
  EXPECT_EQ(0u, block.field[0]);
  EXPECT_EQ("", Show(context));
  EXPECT_EQ(0u, ItemGetValueById(context, kItemChapterNum, nullptr));

  // Comparison of the first wdmChapterNum entries, not their texts.
  ChapterEntry a[3] = {{3, 2, 0, 0, {}}, {5, 2, 3, 0, {u'5'}}};
  ChapterEntry b[3] = {{3, 2, 0, 0, {}}, {5, 2, 3, 0, {u'6'}}};
  ItemSetValueById(context, kItemChapterNum, 2);
  block = {};
  block.listA = a;
  block.listB = b;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DIFFERS, &block));
  EXPECT_EQ(0u, block.field[2]);
  b[1].print = 1;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DIFFERS, &block));
  EXPECT_EQ(1u, block.field[2]);
  block.listB = nullptr;
  EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_DIFFERS, &block));
  EXPECT_EQ(1u, block.field[2]);
}

TEST_F(ApiChapters, StoredChaptersAndProfiles) {
  DriverContext *context = EnableWith(u"5", u"8");
  ASSERT_NE(context, nullptr);
  struct Key {
    const char16_t *key, *value;
  };
  static const Key kKeys[] = {
      {u"wdmChapterPage1", u"4"}, {u"wdmChapterKind1", u"3"}, {u"wdmChapterTray1", u"5"},
      {u"wdmChapterPrint1", u"1"}, {u"wdmChapterPageRange1", u"4-11"},
      {u"wdmChapterPage2", u"20"}, {u"wdmChapterKind2", u"3"}, {u"wdmChapterPageRange2", u""},
      {u"wdmChapterPage3", u"30"}, {u"wdmChapterKind3", u"0"}, {u"wdmChapterPageRange3", u"31"},
  };
  for (const Key &k : kKeys) WritePrivateProfileStringW(section.c_str(), k.key, k.value, file.c_str());
  struct Row {
    DWORD index;
    DWORD page, kind, tray, print, last;
  };
  static const Row kRows[] = {
      {0, 4, 3, 5, 1, 11},
      {1, 20, 3, 0, 0, 20},  // an empty range text: the page itself
      {2, 30, 0, 0, 0, 77},  // not a range: the last page is left as it was
      {7, 0, 0, 0, 0, 77},
  };
  for (size_t i = 0; i < std::size(kRows); i++) {
    ApiChapterRequest block = {};
    block.field[0] = kRows[i].index;
    block.field[5] = 77;
    EXPECT_TRUE(ApiChapterProfileRequest(context, API_REQUEST_CHAPTER_STORED, &block));
    const DWORD want[] = {kRows[i].page, kRows[i].kind, kRows[i].tray, kRows[i].print, kRows[i].last};
    for (int f = 0; f < 5; f++) EXPECT_EQ(want[f], block.field[f + 1]) << "row " << i << " field " << f + 1;
  }

  // Colour profiles: the count and a name, never past the count or the caller's buffer. The
  // profile dialog's name control is missing from this build's page table: the name request
  // then does nothing; with the control (bound here to a long text item) it gives the name.
  PageRecord *page = PageFindById(context, 4011);
  ASSERT_NE(page, nullptr);
  LPCWSTR lang = u"us";
  WritePrivateProfileStringW(lang, u"CmmCount", u"2", file.c_str());
  WritePrivateProfileStringW(u"ColorMatching1us", u"zdmColorMatchingMode", u"Proof profile", file.c_str());
  EXPECT_EQ(2, ApiGetColorProfileCount(context));
  WCHAR name[8];
  lstrcpyW(name, u"#");
  EXPECT_TRUE(ApiGetColorProfileName(context, 1, name, 8));
  EXPECT_EQ(std::u16string(u"#"), name);
  ControlRecord control = {};
  control.controlId = 2823;
  control.symbol = 706;  // wdmPresetComment, 512 characters
  ControlRecord *controls = page->controls;
  SHORT controlCount = page->controlCount;
  page->controls = &control;
  page->controlCount = 1;
  EXPECT_TRUE(ApiGetColorProfileName(context, 1, name, 8));
  EXPECT_EQ(std::u16string(u"Proof p"), name);
  lstrcpyW(name, u"#");
  EXPECT_TRUE(ApiGetColorProfileName(context, 2, name, 8));
  EXPECT_EQ(std::u16string(u"#"), name);
  page->controls = controls;
  page->controlCount = controlCount;
}

// A list the API writes is the chapter page's own: saved, loaded by the page's loader and saved
// again (as the sheet's OK does), it stays as written; a page past the page's last is refused at
// once rather than cut from the list later.
TEST_F(ApiChapters, AListTheApiWritesSurvivesThePages) {
  DriverContext *context = EnableWith(u"600", u"8");
  ASSERT_NE(context, nullptr);
  DWORD capacity = 0;
  ASSERT_NE(ApiGetChapterList(context, &capacity), nullptr);
  EXPECT_EQ(CHAPTER_LIST_LIMIT, capacity) << "the page's limit, not the stored 600";
  Choose(context, 0, 2, 0);
  for (DWORD page : {5u, 40u, 30000u}) EXPECT_EQ(0u, Insert(context, page, 0)) << page;
  EXPECT_EQ(1u, Insert(context, 40000, 0));
  const std::string written = Show(context);
  ASSERT_EQ("5/0/2/0 40/0/2/0 30000/0/2/0", written);
  ChapterSaveAll(context, nullptr);
  auto stored = [&] {
    std::string out;
    for (DWORD n = 1; n <= 4; n++) {
      WCHAR text[16] = {};
      const std::u16string key = u"wdmChapterPage" + std::u16string(1, char16_t(u'0' + n));
      GetPrivateProfileStringW(section.c_str(), key.c_str(), u"-", text, 16, file.c_str());
      out += std::string(text, text + lstrlenW(text)) + " ";
    }
    return out;
  };
  const std::string before = stored();
  EXPECT_EQ(3u, ChapterLoadAll(context, nullptr, 0));
  EXPECT_EQ(written, Show(context));
  ChapterSaveAll(context, nullptr);
  EXPECT_EQ(before, stored());
}

}  // namespace

}  // namespace test_api_chapters
