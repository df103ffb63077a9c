// The service library's stand-alone job-information query: the buffer size of each category,
// the cut of a longer value, the result rules (any answer but 13 goes on; only a reading get
// that answers 0 reads a value, else the buffer is emptied), and everything released.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "exclude/api/api_jobinfo.h"
#include "tests/devicecomm/jobinfo_test_support.h"

namespace test_jobinfo_query {

namespace {

using namespace jobinfotest;

TEST_F(JobInfoTest, QueryValueRules) {
  struct Row {
    const char *state;
    DWORD category;
    std::u16string stored;  // empty: not stored
    bool missing;           // no library
    DWORD answer;
    std::u16string text;    // the buffer's text on 1
    DWORD bytes;            // the buffer size the query takes
  };
  const Row kRows[] = {
      {"", 1, u"123456789012", false, 1, u"12345678", 18},   // 8 characters and a zero
      {"", 2, u"Ann", false, 1, u"Ann", 34},
      {"", 6, u"+49 30 1234567", false, 1, u"+49 30 1234567", 130},
      {"", 7, u"12", false, 1, u"12", 18},
      {"", 9, u"ann", false, 1, u"", 2},                     // any other category: one character
      // 5
      {"", 1, u"", false, 0, u"", 18},                       // nothing stored: 13
      {"answer13", 1, u"U1", false, 0, u"", 18},
      {"empty", 1, u"U1", false, 0, u"", 18},                // no size
      {"huge", 1, u"U1", false, 0, u"", 18},                 // a size over 64 KiB
      {"failread", 1, u"U1", false, 0, u"", 18},             // the reading get fails: emptied
      // 10
      {"v516", 1, u"U1", false, 0, u"", 18},
      {"", 1, u"U1", true, 0, u"", 18},
      {"", 12, u"", false, 0, u"", 2},                       // a category the library does not keep
  };
  for (size_t r = 0; r < std::size(kRows); r++) {
    const Row &row = kRows[r];
    if (row.stored.empty()) Store({});
    else Store({{row.category, row.stored}});
    if (row.missing) {
      ASSERT_TRUE(DeleteFileW(Library().c_str())) << "row " << r;
    }
    ASSERT_TRUE(ZeptMachineSetSetting("jobinfo.state", row.state));
    EXPECT_EQ(row.bytes, JobInfoQueryValueBytes(row.category)) << "row " << r;
    WCHAR buffer[100];
    for (WCHAR &w : buffer) w = 0x5555;
    EXPECT_EQ(row.answer, JobInfoQueryValue(printer, row.category, 1, buffer)) << "row " << r;
    if (row.answer) {
      EXPECT_EQ(row.text, std::u16string(buffer)) << "row " << r;
    } else {
      for (DWORD i = 0; i < row.bytes / 2; i++) EXPECT_EQ(0, buffer[i]) << "row " << r << " unit " << i;
    }
    EXPECT_EQ(0x5555, buffer[row.bytes / 2]) << "row " << r << ": written past the buffer";
    // Everything taken is given back: every open closed, every interface disposed.
    const std::string calls = Joined(Calls());
    size_t opens = 0, closes = 0, grants = 0, disposes = 0;
    for (size_t at = 0; (at = calls.find("open \"", at)) != std::string::npos; at++) opens++;
    for (size_t at = 0; (at = calls.find("close -> 0", at)) != std::string::npos; at++) closes++;
    for (size_t at = 0; (at = calls.find("getinterface 517 -> 0", at)) != std::string::npos; at++) grants++;
    for (size_t at = 0; (at = calls.find("dispose 517", at)) != std::string::npos; at++) disposes++;
    EXPECT_EQ(opens, closes) << "row " << r << "\n" << calls;
    EXPECT_EQ(grants, disposes) << "row " << r << "\n" << calls;
    EXPECT_EQ(calls.find("get " + std::to_string(row.category) + " kind 1 buffer") != std::string::npos,
              row.stored.size() && !row.missing && (std::string(row.state).empty() || std::string(row.state) == "failread"))
        << "row " << r << "\n" << calls;
    if (row.missing) {
      ASSERT_TRUE(prntest::InstallHostFile(*machine, prntest::CompanionFile("ZORJC64.DLL"), Library()));
    }
  }
}

}  // namespace

}  // namespace test_jobinfo_query
