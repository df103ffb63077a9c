// Environment variables: the two-call size rules, missing and empty variables, case and text
// conversion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <windows.h>

namespace test_environ {

namespace {

const WCHAR kName[] = u"ZEPT_TEST_ENV_VALUE";

class Environ : public ::testing::Test {
 protected:
  void TearDown() override { SetEnvironmentVariableW(kName, nullptr); }
};

TEST_F(Environ, SizeLadder) {
  const std::u16string value = u"C:\\Windows\\Temp";  // 15 characters
  ASSERT_TRUE(SetEnvironmentVariableW(kName, value.c_str()));
  const DWORD len = (DWORD)value.size();
  struct Row {
    bool nullBuffer;
    DWORD size;
    DWORD result;
    bool copied;
  };
  const Row rows[] = {
      {true, 0, len + 1, false},
      {false, 0, len + 1, false},
      {false, 1, len + 1, false},
      {false, len, len + 1, false},  // no room for the terminator
      {false, len + 1, len, true},
      {false, len + 2, len, true},  // 5
      {true, 100, len + 1, false},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[64];
    for (WCHAR &c : buf) c = 0xA5A5;
    SetLastError(0xdeadbeef);
    DWORD got = GetEnvironmentVariableW(kName, rows[i].nullBuffer ? nullptr : buf, rows[i].size);
    EXPECT_EQ(got, rows[i].result) << "row " << i;
    EXPECT_EQ(GetLastError(), 0xdeadbeefu) << "row " << i;
    if (rows[i].copied) {
      EXPECT_EQ(std::u16string(buf), value) << "row " << i;
      EXPECT_EQ(buf[len + 1], 0xA5A5) << "row " << i;
    } else {
      EXPECT_EQ(buf[0], 0xA5A5) << "row " << i;
    }
  }
}

TEST_F(Environ, MissingEmptyAndBadNames) {
  struct Row {
    const WCHAR *name;
    DWORD error;
  };
  const Row rows[] = {
      {kName, ERROR_ENVVAR_NOT_FOUND},
      {u"", ERROR_ENVVAR_NOT_FOUND},
      {u"A=B", ERROR_ENVVAR_NOT_FOUND},
      {nullptr, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    WCHAR buf[8] = {0xA5A5};
    SetLastError(0xdeadbeef);
    EXPECT_EQ(GetEnvironmentVariableW(rows[i].name, buf, 8), 0u) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error) << "row " << i;
    EXPECT_EQ(buf[0], 0xA5A5) << "row " << i;
  }

  // An empty value exists: 0 characters, the terminator written, no error.
  ASSERT_TRUE(SetEnvironmentVariableW(kName, u""));
  WCHAR buf[4] = {0xA5A5, 0xA5A5};
  SetLastError(0xdeadbeef);
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 4), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_SUCCESS);
  EXPECT_EQ(buf[0], 0);
  SetLastError(0xdeadbeef);
  EXPECT_EQ(GetEnvironmentVariableW(kName, nullptr, 0), 1u);
  EXPECT_EQ(GetLastError(), 0xdeadbeefu);

  // Removing, and removing again.
  EXPECT_TRUE(SetEnvironmentVariableW(kName, nullptr));
  EXPECT_TRUE(SetEnvironmentVariableW(kName, nullptr));
  SetLastError(0xdeadbeef);
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 4), 0u);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ENVVAR_NOT_FOUND);
}

TEST_F(Environ, SetRejectsBadNames) {
  const WCHAR *const bad[] = {nullptr, u"", u"A=B", u"=C:"};
  for (size_t i = 0; i < std::size(bad); i++) {
    SetLastError(0xdeadbeef);
    EXPECT_FALSE(SetEnvironmentVariableW(bad[i], u"x")) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_PARAMETER) << "row " << i;
  }
}

TEST_F(Environ, NamesIgnoreCase) {
  ASSERT_TRUE(SetEnvironmentVariableW(kName, u"one"));
  WCHAR buf[16];
  EXPECT_EQ(GetEnvironmentVariableW(u"zept_test_env_value", buf, 16), 3u);
  EXPECT_EQ(std::u16string(buf), u"one");
  // Setting another spelling replaces the variable rather than adding a second one.
  ASSERT_TRUE(SetEnvironmentVariableW(u"Zept_Test_Env_Value", u"two"));
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 16), 3u);
  EXPECT_EQ(std::u16string(buf), u"two");
  EXPECT_EQ(getenv("ZEPT_TEST_ENV_VALUE"), nullptr);
  ASSERT_TRUE(SetEnvironmentVariableW(u"zept_test_env_value", nullptr));
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 16), 0u);
}

TEST_F(Environ, TextIsUtf8OnTheHost) {
  const std::u16string value = u"Gr\u00fc\u00dfe \u65e5\u672c \U0001F600";
  ASSERT_TRUE(SetEnvironmentVariableW(kName, value.c_str()));
  const char *host = getenv("ZEPT_TEST_ENV_VALUE");
  ASSERT_NE(host, nullptr);
  EXPECT_STREQ(host, "Gr\xc3\xbc\xc3\x9f" "e \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x98\x80");
  WCHAR buf[32];
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 32), (DWORD)value.size());
  EXPECT_EQ(std::u16string(buf), value);

  // A variable set by the host process is seen too.
  setenv("ZEPT_TEST_ENV_VALUE", "from host", 1);
  EXPECT_EQ(GetEnvironmentVariableW(kName, buf, 32), 9u);
  EXPECT_EQ(std::u16string(buf), u"from host");
}

}  // namespace

}  // namespace test_environ
