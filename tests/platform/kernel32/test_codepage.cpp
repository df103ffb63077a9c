// Code pages: the machine's code pages, conversions with Windows' size and error rules, the
// native conversion forms and the locale identifiers.
#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>
#include "tests/support/child.h"
#include "tests/support/machine_fixture.h"

namespace test_codepage {

namespace {

using zepttest::MachineTest;
using zepttest::Narrow;

const DWORD kPoison = 0xdeadbeef;
const WCHAR kWPattern = 0xA5A5;
const char kPattern = (char)0xA5;

class CodePage : public MachineTest {};

TEST_F(CodePage, MachineCodePagesAndLocale) {
  struct Row {
    const char *acp;   // setting, or null for none
    const char *lcid;  // setting, or null for none
    UINT wantAcp, wantOem;
    BOOL lead82;       // IsDBCSLeadByte(0x82)
    LCID wantLcid;
  };
  const Row rows[] = {
      {nullptr, nullptr, 1252, 437, FALSE, 0x0409},
      {"932", nullptr, 932, 932, TRUE, 0x0411},
      {"932", "0x0409", 932, 932, TRUE, 0x0409},
      {"1250", nullptr, 1250, 852, FALSE, 0x0409},
      {"1251", "1049", 1251, 866, FALSE, 0x0419},  // 4
      {"936", "0x0804", 936, 936, TRUE, 0x0804},
      {"65001", nullptr, 1252, 437, FALSE, 0x0409},  // not an ANSI code page: the default
      {"bogus", nullptr, 1252, 437, FALSE, 0x0409},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp ? r.acp : "")) << "row " << i;
    ASSERT_TRUE(ZeptMachineSetSetting("lcid", r.lcid ? r.lcid : "")) << "row " << i;
    EXPECT_EQ(GetACP(), r.wantAcp) << "row " << i;
    EXPECT_EQ(GetOEMCP(), r.wantOem) << "row " << i;
    EXPECT_EQ(IsDBCSLeadByte(0x82), r.lead82) << "row " << i;
    EXPECT_EQ(IsDBCSLeadByteEx(CP_ACP, 0x82), r.lead82) << "row " << i;
    EXPECT_EQ(GetUserDefaultLCID(), r.wantLcid) << "row " << i;
    EXPECT_EQ(GetSystemDefaultLCID(), r.wantLcid) << "row " << i;
    EXPECT_EQ(GetUserDefaultLangID(), (LANGID)r.wantLcid) << "row " << i;
    EXPECT_EQ(GetSystemDefaultLangID(), (LANGID)r.wantLcid) << "row " << i;
  }
}

TEST_F(CodePage, LeadBytesOfExplicitCodePages) {
  struct Row {
    UINT cp;
    BYTE b;
    BOOL want;
    DWORD error;  // kPoison: unchanged
  };
  const Row rows[] = {
      {932, 0x81, TRUE, kPoison},  {932, 0x9F, TRUE, kPoison},  {932, 0xA0, FALSE, kPoison},
      {932, 0xE0, TRUE, kPoison},  {932, 0x41, FALSE, kPoison},
      {936, 0x81, TRUE, kPoison},  {949, 0xB0, TRUE, kPoison},  {950, 0xA4, TRUE, kPoison},  // 5
      {1252, 0x82, FALSE, kPoison}, {CP_UTF8, 0xC3, FALSE, kPoison},
      {12345, 0x82, FALSE, ERROR_INVALID_PARAMETER},  // 10
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    SetLastError(kPoison);
    EXPECT_EQ(IsDBCSLeadByteEx(rows[i].cp, rows[i].b), rows[i].want) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
  }
}

TEST_F(CodePage, MultiByteToWideCharCases) {
  struct Row {
    UINT cp;
    DWORD flags;
    std::string in;
    std::u16string want;  // when error is 0
    DWORD error;
  };
  const Row rows[] = {
      {1252, 0, "abc", u"abc", 0},
      {1252, 0, "\x80\x9f\xe9", u"\u20ac\u0178\u00e9", 0},
      {1252, MB_ERR_INVALID_CHARS, "\x81\x8d\x8f\x90\x9d", u"\u0081\u008d\u008f\u0090\u009d", 0},
      {437, 0, "\x82\xe1", u"\u00e9\u00df", 0},
      {1250, 0, "\x8a", u"\u0160", 0},  // 4
      {1251, 0, "\xc0", u"\u0410", 0},
      {932, 0, "\x82\xa0\x83\x41\x5c\xb1", u"\u3042\u30a2\u005c\uff71", 0},
      {932, 0, "a\x82", u"a\u30fb", 0},
      {932, MB_ERR_INVALID_CHARS, "a\x82", u"", ERROR_NO_UNICODE_TRANSLATION},
      {932, 0, "\x82\x0a", u"\u30fb\n", 0},  // 9: a line feed is never a trail byte
      {936, 0, "\xc4\xe3", u"\u4f60", 0},
      {949, 0, "\xb0\xa1", u"\uac00", 0},
      {950, 0, "\xa4\xa4", u"\u4e2d", 0},
      {CP_UTF8, 0, "\xc3\xa9\xf0\x9f\x98\x80", u"\u00e9\U0001F600", 0},
      {CP_UTF8, 0, "a\xc3z\xed\xa0\x80", u"a\ufffdz\ufffd\ufffd\ufffd", 0},  // 14: one per byte of a surrogate
      {CP_UTF8, MB_ERR_INVALID_CHARS, "a\xc3", u"", ERROR_NO_UNICODE_TRANSLATION},
      {CP_UTF8, MB_PRECOMPOSED, "a", u"", ERROR_INVALID_FLAGS},
      {1252, MB_PRECOMPOSED | 2 /*MB_COMPOSITE*/, "a", u"", ERROR_INVALID_FLAGS},
      {1252, 0x100, "a", u"", ERROR_INVALID_FLAGS},
      {12345, 0, "a", u"", ERROR_INVALID_PARAMETER},  // 19
      {CP_ACP, 0, "\xe9", u"\u00e9", 0},
      {CP_OEMCP, 0, "\x82", u"\u00e9", 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WCHAR buf[32];
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    SetLastError(kPoison);
    int n = MultiByteToWideChar(r.cp, r.flags, r.in.data(), (int)r.in.size(), buf, 32);
    if (r.error) {
      EXPECT_EQ(n, 0) << "row " << i;
      EXPECT_EQ(GetLastError(), r.error) << "row " << i;
      continue;
    }
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
    EXPECT_EQ(std::u16string(buf, n > 0 ? n : 0), r.want) << "row " << i << ": " << Narrow(std::u16string(buf, n > 0 ? n : 0));
    EXPECT_EQ(buf[r.want.size()], kWPattern) << "row " << i;
  }
}

TEST_F(CodePage, Cp1252EveryByteRoundTrips) {
  for (int b = 1; b < 256; b++) {
    char in = (char)b, back = 0;
    WCHAR w = 0;
    ASSERT_EQ(MultiByteToWideChar(1252, MB_ERR_INVALID_CHARS, &in, 1, &w, 1), 1) << "byte " << b;
    BOOL used = TRUE;
    ASSERT_EQ(WideCharToMultiByte(1252, 0, &w, 1, &back, 1, nullptr, &used), 1) << "byte " << b;
    EXPECT_EQ((unsigned char)back, b) << "byte " << b;
    EXPECT_FALSE(used) << "byte " << b;
  }
}

TEST_F(CodePage, MultiByteToWideCharSizeLadder) {
  struct Row {
    const char *in;
    int inLen;
    bool nullOut;
    int outSize;
    int want;
    DWORD error;  // kPoison: unchanged
    int written;  // characters written into the buffer
  };
  const Row rows[] = {
      {"abc", -1, true, 0, 4, kPoison, 0},     // size query includes the terminator
      {"abc", -1, false, 4, 4, kPoison, 4},    // exact
      {"abc", -1, false, 3, 0, ERROR_INSUFFICIENT_BUFFER, 3},
      {"abc", -1, false, 5, 4, kPoison, 4},
      {"abc", 3, false, 3, 3, kPoison, 3},     // 4: no terminator with an explicit length
      {"abc", 3, false, 2, 0, ERROR_INSUFFICIENT_BUFFER, 2},
      {nullptr, 3, false, 4, 0, ERROR_INVALID_PARAMETER, 0},
      {"abc", 0, false, 4, 0, ERROR_INVALID_PARAMETER, 0},
      {"abc", -2, false, 4, 0, ERROR_INVALID_PARAMETER, 0},
      {"abc", 3, true, 4, 0, ERROR_INVALID_PARAMETER, 0},  // 9: null buffer with a size
      {"abc", 3, false, -1, 0, ERROR_INVALID_PARAMETER, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    WCHAR buf[8];
    std::fill(std::begin(buf), std::end(buf), kWPattern);
    SetLastError(kPoison);
    int n = MultiByteToWideChar(1252, 0, r.in, r.inLen, r.nullOut ? nullptr : buf, r.outSize);
    EXPECT_EQ(n, r.want) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    for (int k = 0; k < r.written; k++) EXPECT_EQ(buf[k], (WCHAR)"abc"[k]) << "row " << i << " char " << k;
    EXPECT_EQ(buf[r.written], kWPattern) << "row " << i;
  }
}

TEST_F(CodePage, WideCharToMultiByteCases) {
  struct Row {
    UINT cp;
    DWORD flags;
    std::u16string in;
    const char *defaultChar;
    bool askUsed;
    std::string want;
    BOOL wantUsed;
    DWORD error;
  };
  const Row rows[] = {
      {1252, 0, u"abc\u00e9\u20ac", nullptr, true, "abc\xe9\x80", FALSE, 0},
      {1252, 0, u"a\u0100", nullptr, true, "a?", TRUE, 0},
      {1252, 0, u"a\u0100", "*", true, "a*", TRUE, 0},
      {1252, WC_NO_BEST_FIT_CHARS, u"\u3042", nullptr, true, "?", TRUE, 0},
      {1252, 0, u"\U0001F600x", nullptr, true, "?x", TRUE, 0},  // 4: a surrogate pair is one character
      {1252, 0, u"\xd800x", nullptr, true, "?x", TRUE, 0},
      {932, 0, u"a\u3042\uff71\u00e9", nullptr, true, "a\x82\xa0\xb1?", TRUE, 0},
      {932, 0, u"\u00e9", "\x81\x45", true, "\x81\x45", TRUE, 0},  // a double-byte default
      {936, 0, u"\u4f60", nullptr, false, "\xc4\xe3", FALSE, 0},
      {949, 0, u"\uac00", nullptr, false, "\xb0\xa1", FALSE, 0},  // 9
      {950, 0, u"\u4e2d", nullptr, false, "\xa4\xa4", FALSE, 0},
      {437, 0, u"\u00e9", nullptr, false, "\x82", FALSE, 0},
      {CP_UTF8, 0, u"\u00e9\U0001F600", nullptr, false, "\xc3\xa9\xf0\x9f\x98\x80", FALSE, 0},
      {CP_UTF8, 0, u"a\xd800", nullptr, false, "a\xef\xbf\xbd", FALSE, 0},
      {CP_UTF8, WC_ERR_INVALID_CHARS, u"a\xd800", nullptr, false, "", FALSE, ERROR_NO_UNICODE_TRANSLATION},  // 14
      {CP_UTF8, 0, u"a", nullptr, true, "", FALSE, ERROR_INVALID_PARAMETER},
      {CP_UTF8, 0, u"a", "?", false, "", FALSE, ERROR_INVALID_PARAMETER},
      {CP_UTF8, WC_NO_BEST_FIT_CHARS, u"a", nullptr, false, "", FALSE, ERROR_INVALID_FLAGS},
      {1252, WC_ERR_INVALID_CHARS, u"a", nullptr, false, "", FALSE, ERROR_INVALID_FLAGS},
      {12345, 0, u"a", nullptr, false, "", FALSE, ERROR_INVALID_PARAMETER},  // 19
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    char buf[32];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    BOOL used = 7;
    SetLastError(kPoison);
    int n = WideCharToMultiByte(r.cp, r.flags, r.in.data(), (int)r.in.size(), buf, 32, r.defaultChar,
                                r.askUsed ? &used : nullptr);
    if (r.error) {
      EXPECT_EQ(n, 0) << "row " << i;
      EXPECT_EQ(GetLastError(), r.error) << "row " << i;
      continue;
    }
    EXPECT_EQ(GetLastError(), kPoison) << "row " << i;
    EXPECT_EQ(std::string(buf, n > 0 ? n : 0), r.want) << "row " << i;
    EXPECT_EQ(buf[r.want.size()], kPattern) << "row " << i;
    if (r.askUsed) {
      EXPECT_EQ(used, r.wantUsed) << "row " << i;
    }
  }
}

TEST_F(CodePage, WideCharToMultiByteSizeLadderKeepsWholeCharacters) {
  const std::u16string in = u"a\u3042b";  // 932: "a", two bytes, "b", terminator = 5 bytes
  struct Row {
    int outSize;
    int want;
    DWORD error;
    std::string written;
  };
  const Row rows[] = {
      {0, 5, kPoison, ""},
      {5, 5, kPoison, std::string("a\x82\xa0" "b\0", 5)},
      {4, 0, ERROR_INSUFFICIENT_BUFFER, "a\x82\xa0" "b"},
      {6, 5, kPoison, std::string("a\x82\xa0" "b\0", 5)},
      {2, 0, ERROR_INSUFFICIENT_BUFFER, "a"},  // 4: the double-byte character is not split
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    char buf[8];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    SetLastError(kPoison);
    int n = WideCharToMultiByte(932, 0, in.c_str(), -1, r.outSize ? buf : nullptr, r.outSize, nullptr, nullptr);
    EXPECT_EQ(n, r.want) << "row " << i;
    EXPECT_EQ(GetLastError(), r.error) << "row " << i;
    EXPECT_EQ(std::string(buf, r.written.size()), r.written) << "row " << i;
    EXPECT_EQ(buf[r.written.size()], kPattern) << "row " << i;
  }
}

TEST_F(CodePage, NativeFormsUseTheAnsiCodePageAndTruncate) {
  struct Row {
    const char *acp;
    std::string mb;
    std::u16string wide;
    ULONG maxBytes;     // output size of each direction
    ULONG wantToWide;   // bytes written by RtlMultiByteToUnicodeN
    ULONG wantToMb;     // bytes written by RtlUnicodeToMultiByteN
  };
  const Row rows[] = {
      {"1252", "ab\xe9", u"ab\u00e9", 64, 6, 3},
      {"1252", "ab\xe9", u"ab\u00e9", 4, 4, 3},   // two characters fit in 4 bytes of UTF-16
      {"1252", "ab\xe9", u"ab\u00e9", 2, 2, 2},
      {"932", "a\x82\xa0", u"a\u3042", 64, 4, 3},
      {"932", "a\x82\xa0", u"a\u3042", 2, 2, 1},  // 4: the double-byte character does not fit
      // 5
      {"1252", "ab\xe9", u"ab\u00e9", 3, 2, 3},  // half a unit is not written
      {"1252", "ab\xe9", u"ab\u00e9", 0, 0, 0},
      {"932", "\x82\xa0\x82\xa2", u"\u3042\u3044", 2, 2, 2},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    const Row &r = rows[i];
    ASSERT_TRUE(ZeptMachineSetSetting("acp", r.acp));
    WCHAR wbuf[32];
    std::fill(std::begin(wbuf), std::end(wbuf), (WCHAR)0xCCCC);
    char mbuf[32];
    ULONG got = 12345;
    EXPECT_EQ(RtlMultiByteToUnicodeN(wbuf, r.maxBytes, &got, r.mb.data(), (ULONG)r.mb.size()), STATUS_SUCCESS) << "row " << i;
    EXPECT_EQ(got, r.wantToWide) << "row " << i;
    EXPECT_EQ(std::u16string(wbuf, got / 2), r.wide.substr(0, got / 2)) << "row " << i;
    EXPECT_EQ(wbuf[got / 2], (WCHAR)0xCCCC) << "row " << i << ": written past the text";
    got = 12345;
    EXPECT_EQ(RtlUnicodeToMultiByteN(mbuf, r.maxBytes, &got, r.wide.data(), (ULONG)r.wide.size() * 2), STATUS_SUCCESS)
        << "row " << i;
    EXPECT_EQ(got, r.wantToMb) << "row " << i;
    EXPECT_EQ(std::string(mbuf, got), r.mb.substr(0, got)) << "row " << i;
  }
}

TEST_F(CodePage, TablesBuildOnceUnderConcurrentFirstUse) {
  std::vector<std::thread> threads;
  std::vector<int> ok(4, 0);
  for (int t = 0; t < 4; t++)
    threads.emplace_back([t, &ok] {
      WCHAR w[2] = {};
      for (int k = 0; k < 50; k++) {
        int n = MultiByteToWideChar(949, 0, "\xb0\xa1", 2, w, 2);
        if (n == 1 && w[0] == 0xAC00) ok[t]++;
      }
    });
  for (auto &th : threads) th.join();
  for (int t = 0; t < 4; t++) EXPECT_EQ(ok[t], 50) << "thread " << t;
}

// Characters of double-byte code pages, each with every encoding that decodes to it; `want` is the
// one the host converter writes for it (not always the first in byte order).
struct EncodingRow {
  UINT cp;
  const char *hostName;
  WCHAR unit;
  const char *want;
  std::vector<const char *> others;  // further encodings of the same character
};
const EncodingRow kEncodingRows[] = {
    {932, "CP932", 0x2252, "\x81\xe0", {"\x87\x90"}},
    {932, "CP932", 0x2235, "\x81\xe6", {"\x87\x9a", "\xfa\x5b"}},
    {932, "CP932", 0xFFE2, "\x81\xca", {"\xee\xf9", "\xfa\x54"}},
    {932, "CP932", 0x2160, "\x87\x54", {"\xfa\x4a"}},
    {932, "CP932", 0x2170, "\xfa\x40", {"\xee\xef"}},  // 4: the later encoding is chosen
    {932, "CP932", 0x7E8A, "\xfa\x5c", {"\xed\x40"}},
    {932, "CP932", 0x9ED1, "\xfc\x4b", {"\xee\xec"}},
    {950, "CP950", 0x2550, "\xa2\xa4", {"\xf9\xf9"}},
    {932, "CP932", 0x3042, "\x82\xa0", {}},  // 8: one encoding
    {932, "CP932", 0xFF5E, "\x81\x60", {}},
    {950, "CP950", 0x4E2D, "\xa4\xa4", {}},
};

// What the host converter writes for one UTF-16 unit; empty when it cannot.
std::string HostEncode(const char *hostName, WCHAR unit) {
  iconv_t cd = iconv_open(hostName, "UTF-16LE");
  if (cd == (iconv_t)-1) return "";
  char in[2] = {(char)(unit & 0xFF), (char)(unit >> 8)};
  char out[8];
  char *inp = in, *outp = out;
  size_t inLeft = 2, outLeft = sizeof out;
  size_t r = iconv(cd, &inp, &inLeft, &outp, &outLeft);
  iconv_close(cd);
  return r == (size_t)-1 ? "" : std::string(out, outp - out);
}

TEST_F(CodePage, SeveralEncodingsGiveTheHostConvertersChoice) {
  for (size_t i = 0; i < std::size(kEncodingRows); i++) {
    const EncodingRow &r = kEncodingRows[i];
    EXPECT_EQ(HostEncode(r.hostName, r.unit), r.want) << "row " << i << ": the host converter's choice";
    std::vector<const char *> all = r.others;
    all.push_back(r.want);
    for (size_t k = 0; k < all.size(); k++) {
      WCHAR w[2] = {};
      EXPECT_EQ(MultiByteToWideChar(r.cp, MB_ERR_INVALID_CHARS, all[k], 2, w, 2), 1) << "row " << i << " encoding " << k;
      EXPECT_EQ(w[0], r.unit) << "row " << i << " encoding " << k;
    }
    char buf[4];
    std::fill(std::begin(buf), std::end(buf), kPattern);
    BOOL used = 7;
    EXPECT_EQ(WideCharToMultiByte(r.cp, 0, &r.unit, 1, buf, 4, nullptr, &used), 2) << "row " << i;
    EXPECT_EQ(std::string(buf, 2), r.want) << "row " << i;
    EXPECT_EQ(buf[2], kPattern) << "row " << i;
    EXPECT_FALSE(used) << "row " << i;
  }
}

// The rows' characters of one code page as one text, and their encodings in the same order.
void EncodingText(UINT cp, std::u16string &text, std::string &want) {
  for (const EncodingRow &r : kEncodingRows)
    if (r.cp == cp) {
      text += r.unit;
      want += r.want;
    }
}

// Several threads encode at once as the process's first use of code page 932, so that they race
// to build its tables: 0 when every thread writes the expected bytes, else the number that did not.
ZEPT_CHILD(EncodeFirstUseFromThreads) {
  (void)args;
  std::u16string text;
  std::string want;
  EncodingText(932, text, want);
  const int kThreads = 8;
  std::atomic<int> ready{0};
  std::vector<std::string> got(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; t++)
    threads.emplace_back([&, t] {
      ready++;
      while (ready.load() < kThreads) std::this_thread::yield();
      char buf[64];
      int n = WideCharToMultiByte(932, 0, text.data(), (int)text.size(), buf, sizeof buf, nullptr, nullptr);
      got[t].assign(buf, n > 0 ? n : 0);
    });
  for (auto &th : threads) th.join();
  int wrong = 0;
  for (int t = 0; t < kThreads; t++)
    if (got[t] != want) wrong++;
  return wrong;
}

TEST_F(CodePage, ConcurrentFirstEncodingsAgree) {
  EXPECT_EQ(zepttest::RunChild("EncodeFirstUseFromThreads"), 0);
}

}  // namespace

// The code page follows the machine in use and its settings as read at each choice, whatever
// was converted before.
TEST(CodePageMachines, FollowTheMachineChosen) {
  zepttest::TempMachine second;
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "1251"));
  zepttest::TempMachine first;  // chosen last
  ASSERT_TRUE(ZeptMachineSetSetting("acp", "932"));
  struct Row {
    const std::string *root;
    UINT want;
    const char *byte;  // one byte and the character it stands for in that code page
    WCHAR wide;
  };
  const Row rows[] = {{&first.root(), 932, "\xb1", 0xff71},
                      {&second.root(), 1251, "\xe0", 0x0430},
                      {&first.root(), 932, "\xb1", 0xff71},
                      {&second.root(), 1251, "\xe0", 0x0430}};
  for (size_t i = 0; i < std::size(rows); i++) {
    ASSERT_TRUE(ZeptMachineUse(rows[i].root->c_str())) << "row " << i;
    EXPECT_EQ(rows[i].want, GetACP()) << "row " << i;
    WCHAR wide[2] = {};
    EXPECT_EQ(1, MultiByteToWideChar(CP_ACP, 0, rows[i].byte, 1, wide, 2)) << "row " << i;
    EXPECT_EQ(rows[i].wide, wide[0]) << "row " << i;
    EXPECT_EQ(rows[i].want, GetACP()) << "row " << i << " after a conversion";
  }
}

}  // namespace test_codepage
