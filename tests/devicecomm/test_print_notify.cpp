// The print-notification query: the library's two answers into the four notice items, and what
// is left when the library, an export or an answer is missing.
#include <gtest/gtest.h>

#include <string>

#include "companions/zmpninf/notify_setting.h"
#include "core/items/services.h"
#include "tests/devicecomm/bidi_test_support.h"

namespace test_print_notify {

namespace {

using bidites::BidiTest;

class PrintNotifyTest : public BidiTest {
 protected:
  static std::u16string LibraryPath() { return std::u16string(ctxtest::kSystemFolder) + u"ZMPNInf.dll"; }
  void SetNotices(const std::string &printer, const std::string &text) {
    ASSERT_TRUE(ZeptMachineSetSetting(notifysetting::Key(printer).c_str(), text.c_str()));
  }
  // The four items: support completion, support error, chosen completion, chosen error.
  std::string Items() {
    std::string s;
    for (WORD id : {562, 563, 530, 531}) s += (char)('0' + Item(id));
    return s;
  }
};

TEST_F(PrintNotifyTest, NoticesFromTheLibrary) {
  struct Row {
    bool library;
    const char *setting;  // null: none for the printer
    DWORD mode;
    const char *items;    // from "1111"
  };
  const Row rows[] = {
      {true, "caps=3 values=2", 0, "1101"},
      {true, "caps=2 values=3", 0, "0111"},
      {true, "caps=3 values=0", 1, "1111"},  // mode 1: the values are not asked
      {true, "caps=1 values=0 fail=value", 0, "1011"},
      {true, "caps=3 values=0 fail=capability", 0, "0011"},  // 4
      {true, nullptr, 0, "0011"},
      {false, "caps=3 values=0", 0, "0011"},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    DeleteFileW(LibraryPath().c_str());
    if (r.library) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZMPNInf.dll"), LibraryPath()));
    }
    SetNotices("Zept Office", r.setting ? r.setting : "");
    for (WORD id : {562, 563, 530, 531}) ItemSetValueById(context, id, 1);
    PrintNotifyQuery(context, r.mode);
    EXPECT_EQ(Items(), r.items) << "row " << i;
  }
}

// A printer name whose 8-bit form and zero do not fit 260 bytes reports both notices
// unavailable: in code page 932 each kana takes two bytes.
TEST_F(PrintNotifyTest, OverlongNameHasNoNotices) {
  ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZMPNInf.dll"), LibraryPath()));
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  struct Row {
    size_t ascii, kana;  // characters of each kind
    const char *items;
  };
  const Row rows[] = {{259, 0, "1111"}, {1, 129, "1111"}, {2, 129, "0011"}, {0, 200, "0011"}};
  LPWSTR buffer = PrnGetPrinterName(context);
  const std::u16string kept = buffer;
  for (size_t i = 0; i < std::size(rows); i++) {
    std::u16string wide(rows[i].ascii, u'P');
    wide.append(rows[i].kana, u'\u30A2');
    char narrow[600] = {};
    WideCharToMultiByte(CP_ACP, 0, (LPCWSTR)wide.c_str(), -1, narrow, sizeof narrow, nullptr, nullptr);
    SetNotices(narrow, "caps=3 values=3");
    // The name the query reads is the context's printer-name buffer.
    ASSERT_LT(wide.size(), (size_t)WORK_PATH_CHARS);
    lstrcpynW(buffer, (LPCWSTR)wide.c_str(), (int)wide.size() + 1);
    for (WORD id : {562, 563, 530, 531}) ItemSetValueById(context, id, 1);
    PrintNotifyQuery(context, 0);
    EXPECT_EQ(Items(), rows[i].items) << "row " << i;
  }
  lstrcpynW(buffer, (LPCWSTR)kept.c_str(), (int)kept.size() + 1);
  ZeptMachineSetSetting("acp", "1252");
}

}  // namespace

}  // namespace test_print_notify
