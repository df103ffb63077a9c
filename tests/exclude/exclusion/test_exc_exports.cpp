// The workers of the Exc* exports on the test printer (sample model): buffer conventions (sizes
// asked first, a null destination counting as room 0 whatever the size says), the command base
// and its change text, the 8-bit devmode and the handle's life.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include <winspool.h>
#include "core/context/driver_paths.h"
#include "core/devmode/devmode_layout.h"
#include "core/items/item_values.h"
#include "exclude/api/exc_api.h"
#include "storage/stamps.h"
#include "core/items/item_text.h"
#include "tests/core/ctx_context_support.h"
#include "tests/devicecomm/jobinfo_test_support.h"

namespace test_exc_exports {

namespace {

constexpr char kPrinterName[] = "Zept Office";
constexpr LONG kHuge = 0x7FFFFFFF;
constexpr char kGuard = (char)0xA5;

// A5 paper turns duplex printing off (a rule of the sample model).
constexpr char kBase[] =
    "@PJL SET APLPAGESIZE = A4 \r\n"
    "@PJL SET APLPAGELAYOUT = PORTRAIT \r\n"
    "@PJL SET PAPER = SAME \r\n"
    "@PJL SET TRAY = ALL \r\n"
    "@PJL SET DUPLEX = ON \r\n";

class ExcExportsTest : public ctxtest::ContextTest {
 protected:
  void SetUp() override {
    ContextTest::SetUp();
    handle = ExcApiGetExclusive(kPrinterName);
    ASSERT_NE(handle, nullptr);
  }
  void TearDown() override {
    ExcApiFreeExclusive(handle);
    ContextTest::TearDown();
  }
  // A text fetched as a program does: the size first, then a buffer of exactly that size with a
  // guard after it. "" when there is nothing.
  template <typename Call>
  static std::string Fetch(Call call) {
    LONG size = -1;
    LONG first = call(0, nullptr, &size);
    if (first == 0) {
      EXPECT_EQ(0, size);
      return "";
    }
    EXPECT_EQ(1, first);
    EXPECT_GT(size, 0);
    std::vector<char> buffer((size_t)size + 16, kGuard);
    LONG again = -1;
    EXPECT_EQ(0, call(size, buffer.data(), &again));
    EXPECT_EQ(size, again);
    for (size_t k = (size_t)size; k < buffer.size(); k++) EXPECT_EQ(kGuard, buffer[k]) << "byte " << k;
    return std::string(buffer.data(), (size_t)size);
  }
  std::string Change() {
    return Fetch([this](LONG n, LPSTR out, LONG *got) { return ExcApiGetCommandChange(handle, n, out, got); });
  }
  std::string Base() {
    return Fetch([this](LONG n, LPSTR out, LONG *got) { return ExcApiGetCommandBase(handle, n, out, got); });
  }
  ExcHandle *handle = nullptr;
};

TEST_F(ExcExportsTest, SetCommandBase) {
  struct Case {
    const char *text;
    LONG result;
    bool keepsBase;
  };
  static const Case kCases[] = {
      {kBase, 0, true},
      {"@PJL SET APLPAGESIZE = A4 \r\n@PJL SET APLPAGELAYOUT = PORTRAIT \r\n@PJL SET PAPER = SAME \r\n", -2, false},
      {"@pjl set APLPAGESIZE = A4 \r\n", -1, false},
      {"@PJL SET APLPAGESIZE = A4 \n", -1, false},                    // LF alone
      {"@PJL SET APLPAGESIZE= A4 \r\n", -1, false},                   // name and "=" together
      {"@PJL SET TRAY = ALL \r\n\r\n", -1, false},                    // empty line
      {"@PJL ECHO HELLO \r\n", -1, false},
      {"   \t ", -2, false},                                            // blanks only
      {"", -2, false},
      // Unknown names and printer values are passed over; lines keep their order.
      {"@PJL SET FOO = BAR \r\n@PJL SET TRAYPAPER1 = A4 \r\n@PJL SET APLPAGESIZE = A4 \r\n"
       "@PJL SET APLPAGELAYOUT = PORTRAIT \r\n@PJL SET PAPER = SAME \r\n@PJL SET TRAY = ALL \r\n",
       0, true},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    LONG size = -1;
    EXPECT_EQ(c.result, ExcApiSetCommandBase(handle, c.text, &size)) << "case " << i;
    EXPECT_EQ(0, size) << "case " << i;
    EXPECT_EQ(c.keepsBase, handle->baseLength > 0) << "case " << i;
  }
  // The rebuilt base keeps only what the engine writes back.
  EXPECT_EQ(std::string("@PJL SET APLPAGESIZE = A4 \r\n@PJL SET APLPAGELAYOUT = PORTRAIT \r\n@PJL SET PAPER = SAME \r\n"
                        "@PJL SET TRAY = ALL \r\n") + '\0',
            Base());
  EXPECT_EQ(-2, ExcApiSetCommandBase(handle, nullptr, nullptr));
  EXPECT_EQ("", Base());
}

TEST_F(ExcExportsTest, HostileBases) {
  std::string longName = "@PJL SET " + std::string(300, 'A') + " = 1 \r\n" + kBase;
  std::string longValue = std::string(kBase) + "@PJL SET TRAY = " + std::string(300, 'B') + " \r\n";
  std::string many;
  for (int i = 0; i < 100000; i++) many += "@PJL SET COPIES = 1 \r\n";
  many += kBase;
  std::string big = std::string(kBase);
  while (big.size() < (1u << 20)) big += "@PJL SET MEDIATYPE = PLAIN \r\n";
  struct Case {
    const std::string *text;
    LONG result;
  };
  // Over-long tokens are syntax errors; the long bases end, and keep only the commands the
  // engine writes, once each.
  const Case kCases[] = {{&longName, -1}, {&longValue, -1}, {&many, 0}, {&big, 0}};
  for (size_t i = 0; i < std::size(kCases); i++) {
    LONG size = -1;
    EXPECT_EQ(kCases[i].result, ExcApiSetCommandBase(handle, kCases[i].text->c_str(), &size)) << "case " << i;
    EXPECT_EQ(0, size) << "case " << i;
    EXPECT_EQ(kCases[i].result == 0, handle->baseLength > 0) << "case " << i;
  }
}

TEST_F(ExcExportsTest, UpdateAndChange) {
  // Without a base nothing is applicable.
  LONG size = -1;
  EXPECT_EQ(0, ExcApiUpdateCommand(handle, "@PJL SET DUPLEX = OFF \r\n", &size));
  EXPECT_EQ(0, size);

  ASSERT_EQ(0, ExcApiSetCommandBase(handle, kBase, &size));
  struct Case {
    const char *text;
    LONG result;
    const char *change;  // after the call, fetched once
  };
  static const Case kCases[] = {
      {"@PJL SET NUP = OFF \r\n", 0, ""},            // not in the base
      {"@PJL SET TRAYPAPER1 = A4 \r\n", 0, ""},      // a printer value
      // An empty value has no row: nothing is applied, and the value kept comes back.
      {"@PJL SET DUPLEX = \r\n", 1, "@PJL SET DUPLEX = ON \r\n"},
      {"@PJL SET DUPLEX = ON\r\n", 0, ""},           // unchanged
      {"@pjl SET DUPLEX = ON \r\n", -1, ""},
      {"@PJL SET APLPAGESIZE = A5 \r\n", 1, "@PJL SET DUPLEX = OFF \r\n"},
      // The update did not take: the value it keeps comes back.
      {"@PJL SET DUPLEX = ON \r\n", 1, "@PJL SET DUPLEX = OFF \r\n"},
      {"@PJL SET APLPAGESIZE = A4 \r\n", 0, ""},
      {"@PJL SET DUPLEX = ON \r\n", 0, ""},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    size = -1;
    EXPECT_EQ(c.result, ExcApiUpdateCommand(handle, c.text, &size)) << "case " << i;
    LONG length = c.change[0] ? (LONG)strlen(c.change) + 1 : 0;
    EXPECT_EQ(length, size) << "case " << i;
    EXPECT_EQ(c.change[0] ? std::string(c.change) + '\0' : "", Change()) << "case " << i;
  }
  size = 77;
  EXPECT_EQ(0, ExcApiUpdateCommand(handle, nullptr, &size));
  EXPECT_EQ(77, size);
}

// An update of BOOKLET moves the recorded binding into the new family; a trial of BINDING then
// accepts each binding only in that family.
TEST_F(ExcExportsTest, BookletUpdateKeepsTheBindingInItsFamily) {
  const std::string base = std::string(kBase) + "@PJL SET BINDING = LEFT \r\n@PJL SET BOOKLET = OFF \r\n";
  LONG size = -1;
  ASSERT_EQ(0, ExcApiSetCommandBase(handle, base.c_str(), &size));
  EXPECT_EQ(3, (LONG)ItemGetValueById(handle->context, 94, nullptr));
  EXPECT_EQ(0, ExcApiUpdateCommand(handle, "@PJL SET BOOKLET = BOOKLETC \r\n", &size));
  EXPECT_EQ(19, (LONG)ItemGetValueById(handle->context, 94, nullptr));
  EXPECT_EQ(1, handle->values[724 - 1]);
  EXPECT_EQ(std::string("LEFT\0RIGHT\0TOP\0", 16),
            Fetch([this](LONG n, LPSTR out, LONG *s) { return ExcApiGetCommandValue(handle, "BINDING", 1, n, out, s); }));
  EXPECT_EQ(0, ExcApiUpdateCommand(handle, "@PJL SET BINDING = TOP \r\n", &size));
  EXPECT_EQ(17, (LONG)ItemGetValueById(handle->context, 94, nullptr));
  EXPECT_EQ(std::string(kBase) + "@PJL SET BINDING = TOP \r\n@PJL SET BOOKLET = BOOKLETC \r\n" + '\0', Base());
}

TEST_F(ExcExportsTest, ChangeIsHandedOutOnce) {
  LONG size = -1;
  ASSERT_EQ(0, ExcApiSetCommandBase(handle, kBase, &size));
  ASSERT_EQ(1, ExcApiUpdateCommand(handle, "@PJL SET APLPAGESIZE = A5 \r\n", &size));
  ASSERT_EQ(25, size);
  std::vector<char> small(24, kGuard);
  LONG got = -1;
  EXPECT_EQ(1, ExcApiGetCommandChange(handle, (LONG)small.size(), small.data(), &got));
  EXPECT_EQ(25, got);
  for (char c : small) EXPECT_EQ(kGuard, c);
  EXPECT_EQ(1, ExcApiGetCommandChange(handle, kHuge, nullptr, &got));  // no destination: room 0
  EXPECT_EQ("@PJL SET DUPLEX = OFF \r\n" + std::string(1, '\0'), Change());
  EXPECT_EQ(0, ExcApiGetCommandChange(handle, 0, nullptr, &got));
  EXPECT_EQ(0, got);
}

// Every export that writes through a destination: a null one with the largest size writes
// nothing and answers as for room 0.
TEST_F(ExcExportsTest, NullDestinationsWithLargeSizes) {
  LONG size = -1;
  ASSERT_EQ(0, ExcApiSetCommandBase(handle, kBase, &size));
  ASSERT_EQ(1, ExcApiUpdateCommand(handle, "@PJL SET APLPAGESIZE = A5 \r\n", &size));
  struct Case {
    const char *what;
    LONG (*call)(ExcHandle *, LONG *);
    LONG result;
    bool sized;  // the size out is positive
  };
  static const Case kCases[] = {
      {"ini", [](ExcHandle *, LONG *s) { return ExcApiGetIniFileName(kPrinterName, kHuge, nullptr, s); }, 1, true},
      {"devmode", [](ExcHandle *, LONG *s) { return ExcApiGetDriverDevmode(kPrinterName, 1, kHuge, nullptr, s); }, 1,
       true},
      {"option", [](ExcHandle *h, LONG *s) { return ExcApiGetPrinterOption(h, "TRAY", kHuge, nullptr, s); }, 1, true},
      {"value", [](ExcHandle *h, LONG *s) { return ExcApiGetPrinterValue(h, "TRAYPAPER1", kHuge, nullptr, s); }, 1,
       true},
      {"watermarks", [](ExcHandle *h, LONG *s) { return ExcApiGetWaterMarkList(h, 0, kHuge, nullptr, s); }, 0, false},
      {"base", [](ExcHandle *h, LONG *s) { return ExcApiGetCommandBase(h, kHuge, nullptr, s); }, 1, true},
      {"change", [](ExcHandle *h, LONG *s) { return ExcApiGetCommandChange(h, kHuge, nullptr, s); }, 1, true},
      {"values", [](ExcHandle *h, LONG *s) { return ExcApiGetCommandValue(h, "PAPER", 0, kHuge, nullptr, s); }, 1,
       true},
      {"values trial", [](ExcHandle *h, LONG *s) { return ExcApiGetCommandValue(h, "PAPER", 1, kHuge, nullptr, s); },
       1, true},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    LONG got = -1;
    EXPECT_EQ(kCases[i].result, kCases[i].call(handle, &got)) << kCases[i].what;
    EXPECT_EQ(kCases[i].sized, got > 0) << kCases[i].what;
    // The size out may be null.
    EXPECT_EQ(kCases[i].result, kCases[i].call(handle, nullptr)) << kCases[i].what;
  }
}

TEST_F(ExcExportsTest, NullHandles) {
  char buffer[16];
  LONG size = 5;
  EXPECT_EQ(-1, ExcApiGetPrinterOption(nullptr, "TRAY", 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiGetPrinterValue(nullptr, "MEMORYSIZE", 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiGetWaterMarkList(nullptr, 0, 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiSetCommandBase(nullptr, kBase, &size));
  EXPECT_EQ(-1, ExcApiGetCommandBase(nullptr, 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiUpdateCommand(nullptr, kBase, &size));
  EXPECT_EQ(-1, ExcApiGetCommandChange(nullptr, 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiGetCommandValue(nullptr, "PAPER", 0, 16, buffer, &size));
  EXPECT_EQ(5, size);
  ExcApiFreeExclusive(nullptr);
  EXPECT_EQ(nullptr, ExcApiGetExclusive("No Such Printer"));
  EXPECT_EQ(nullptr, ExcApiGetExclusive(nullptr));
  EXPECT_EQ(-1, ExcApiGetIniFileName("No Such Printer", 16, buffer, &size));
  EXPECT_EQ(-1, ExcApiGetDriverDevmode("No Such Printer", 1, 2000, (BYTE *)buffer, &size));
}

TEST_F(ExcExportsTest, PrinterOptionsAndValues) {
  struct Case {
    const char *what;
    bool option;
    const char *name;
    std::string text;  // "" when nothing
  };
  const Case kCases[] = {
      {"tray options", true, "TRAY", std::string("ALL\0TRAY1\0MULTI\0", 17)},
      {"not an option", true, "APLPAGESIZE", ""},
      {"unknown", true, "NOSUCH", ""},
      {"empty user code", false, "USERCODE", ""},
      {"tray 1 paper", false, "TRAYPAPER1", ""},
      {"not a value", false, "TRAY", ""},
  };
  for (const Case &c : kCases) {
    std::string got = Fetch([&](LONG n, LPSTR out, LONG *s) {
      return c.option ? ExcApiGetPrinterOption(handle, c.name, n, out, s)
                      : ExcApiGetPrinterValue(handle, c.name, n, out, s);
    });
    if (std::string(c.name) == "TRAYPAPER1") {
      EXPECT_FALSE(got.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(c.text, got) << c.what;
  }
  EXPECT_EQ("", Fetch([this](LONG n, LPSTR out, LONG *s) { return ExcApiGetWaterMarkList(handle, 0, n, out, s); }));
  EXPECT_EQ("", Fetch([this](LONG n, LPSTR out, LONG *s) { return ExcApiGetWaterMarkList(handle, 1, n, out, s); }));
}

TEST_F(ExcExportsTest, IniFileName) {
  std::string path =
      Fetch([](LONG n, LPSTR out, LONG *s) { return ExcApiGetIniFileName(kPrinterName, n, out, s); });
  ASSERT_GT(path.size(), 12u);
  EXPECT_EQ(std::string("\\zeptset.ini") + '\0', path.substr(path.size() - 13));
}

TEST_F(ExcExportsTest, DriverDevmode) {
  struct Case {
    LONG mode;
    LONG size;
    bool destination;
    LONG result;
  };
  static const Case kCases[] = {
      {1, kHuge, false, 1},
      {1, 1171, true, 1},
      {2, 1172, true, -1},
      {0, 4096, true, -1},
      {1, 1172, true, 0},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    const Case &c = kCases[i];
    std::vector<BYTE> out(1200, 0xA5);
    LONG size = -1;
    EXPECT_EQ(c.result, ExcApiGetDriverDevmode(kPrinterName, c.mode, c.size, c.destination ? out.data() : nullptr,
                                               &size))
        << "case " << i;
    EXPECT_EQ(1172, size) << "case " << i;
    for (size_t k = c.result == 0 ? 1172 : 0; k < out.size(); k++) ASSERT_EQ(0xA5, out[k]) << "case " << i;
    if (c.result != 0) continue;
    // The 8-bit form: the name, then the public fields 64 bytes earlier than in the wide form.
    EXPECT_STREQ(kPrinterName, (const char *)out.data());
    WORD dmSize, dmExtra;
    memcpy(&dmSize, out.data() + 36, 2);
    memcpy(&dmExtra, out.data() + 38, 2);
    EXPECT_EQ(156, dmSize);
    EXPECT_EQ(1016, dmExtra);
    // The private part follows at once, with its tag.
    EXPECT_EQ(0, memcmp(out.data() + 156, "ZEPT", 4));
  }
}

TEST_F(ExcExportsTest, DevmodeNameIsCutTo31Bytes) {
  const char16_t kLong[] = u"A printer with a name of forty letters!!";
  static_assert(std::size(kLong) == 41);
  PRINTER_INFO_2W pi = {};
  pi.pPrinterName = (LPWSTR)kLong;
  pi.pPortName = (LPWSTR)u"LPT1:";
  pi.pDriverName = (LPWSTR)prntest::kDriver;
  pi.Attributes = PRINTER_ATTRIBUTE_LOCAL;
  HANDLE h = AddPrinterW(nullptr, 2, (LPBYTE)&pi);
  ASSERT_NE(nullptr, h) << GetLastError();
  ClosePrinter(h);
  std::vector<BYTE> out(1172, 0xA5);
  ASSERT_EQ(0, ExcApiGetDriverDevmode("A printer with a name of forty letters!!", 1, 1172, out.data(), nullptr));
  EXPECT_EQ(std::string("A printer with a name of forty "), std::string((const char *)out.data()));
  EXPECT_EQ(0, out[31]);
}

// The user's watermarks of one kind, one block each with the starting values of its dialog (no
// text or file was entered, so those rows are left out); loading them leaves the settings as they
// were.
TEST_F(ExcExportsTest, WatermarksOfOneKind) {
  DriverContext *context = handle->context;
  constexpr WORD kItemWmKind = 117;
  std::u16string file = PathGetUserSettingsFile(context);
  CreateDirectoryW(file.substr(0, file.rfind(u'\\')).c_str(), nullptr);
  for (LONG n = 0; n < 3; n++) {
    ItemSetValueById(context, kItemWmKind, n == 1 ? 2 : 1);  // text, image, text
    ASSERT_TRUE(StampSaveByIndex(context, n));
  }
  ItemSetValueById(context, kItemWmKind, 0);
  std::vector<BYTE> before(CtxGetDevmode(context), CtxGetDevmode(context) + DevmodeGetBufferSize());
  const std::string both = "@PJL SET WMKORDER = PAPER \r\n@PJL SET WMKPOS = CENTER \r\n"
                           "@PJL SET WMKOPAQUE = OFF \r\n";
  const std::string block = both +
                            "@PJL SET WMKDENSITY = 50 \r\n@PJL SET WMKEFFECT = NONE \r\n"
                            "@PJL SET WMKANGLE = 0 \r\n@PJL SET WMKPOINT = 72 \r\n"
                            "@PJL SET WMKSTYLE = NORMAL \r\n" + '\0';
  const std::string image = both + "@PJL SET WMKSCALE = 100 \r\n" + '\0';
  EXPECT_EQ(block + block + '\0',
            Fetch([this](LONG n, LPSTR out, LONG *s) { return ExcApiGetWaterMarkList(handle, 0, n, out, s); }));
  EXPECT_EQ(image + '\0',
            Fetch([this](LONG n, LPSTR out, LONG *s) { return ExcApiGetWaterMarkList(handle, 1, n, out, s); }));
  EXPECT_EQ(0, memcmp(before.data(), CtxGetDevmode(context), before.size()));
}

// A new handle asks the job-information library for the user code, kept to 8 bytes, and stores
// it in zdmUserCode, which the USERCODE printer value reads through the sample's user code node.
using ExcUserCodeTest = jobinfotest::JobInfoTest;

TEST_F(ExcUserCodeTest, NewHandleTakesTheUserCode) {
  struct Case {
    std::u16string stored;  // empty: none stored
    std::u16string code;    // zdmUserCode of the handle's context
  };
  const Case kCases[] = {
      {u"123456789012", u"12345678"},
      {u"U1", u"U1"},
      {u"", u""},
  };
  for (size_t i = 0; i < std::size(kCases); i++) {
    if (kCases[i].stored.empty()) Store({});
    else Store({{1, kCases[i].stored}});
    ExcHandle *handle = ExcApiGetExclusive(PrinterName().c_str());
    ASSERT_NE(handle, nullptr) << "case " << i;
    WCHAR code[64] = {};
    ItemRow *row = nullptr;
    ItemGetValueById(handle->context, 203, &row);
    ASSERT_NE(nullptr, ItemGetText(handle->context, row, code)) << "case " << i;
    EXPECT_EQ(kCases[i].code, std::u16string(code)) << "case " << i;
    // The printer value is the code in quotes; an empty code gives none.
    LONG size = -1;
    const bool some = !kCases[i].code.empty();
    EXPECT_EQ(some ? 1 : 0, ExcApiGetPrinterValue(handle, "USERCODE", 0, nullptr, &size)) << "case " << i;
    EXPECT_EQ(some ? (LONG)kCases[i].code.size() + 3 : 0, size) << "case " << i;
    ExcApiFreeExclusive(handle);
  }
}

}  // namespace

}  // namespace test_exc_exports
