// The plug-in list: registry and ini entries merged, read by an ordinary user, with unsafe install
// paths and malformed entries left out. Each row uses its own plug-in type so that all rows share
// one registry and one ini file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "ui64/devicecomm/plugin_list.h"
#include "zeptsim/users.h"

namespace test_plugin_list {

namespace {

// Describes ten configurations as data, writes them all to the registry and a single ini file as
// administrator, then reads each row's list back as an ordinary user and compares it entry by
// entry. A row's index supplies its type, T0 to T9, in both passes, so the digits inside its ini
// text must match its position. Setup is finished before the user switch, so only the reads run
// under the ordinary account.
struct RegValue {
  const char16_t *name;
  DWORD type;
  std::u16string text;  // REG_SZ
  DWORD number;         // REG_DWORD
};
struct RegPlugin {
  std::u16string id;
  std::vector<RegValue> values;
};
// One expected entry. Its position in the row's vector is checked too, so registry entries are
// listed before ini ones.
struct Want {
  std::string id;
  const char *name;  // null: absent
  std::string path;  // empty: absent
  DWORD forceRaw, perPrinter;
};
// The ini text must open with its own section header and end in a newline, because the texts of
// all rows are joined without separators.
struct Case {
  const char *name;
  std::vector<RegPlugin> registry;
  std::string ini;  // sections of this row's type and ids
  std::vector<Want> want;
  bool none;        // no list at all
};

RegValue Sz(const char16_t *name, std::u16string text) { return {name, REG_SZ, std::move(text), 0}; }
RegValue Dword(const char16_t *name, DWORD v) { return {name, REG_DWORD, u"", v}; }

const std::string kDir = "C:\\drv";

// Append new rows at the end, since inserting one shifts the types of those after it. Ten is the
// limit: the registry pass builds the type from a single character, so index 10 would give "T:"
// there but "T10" when reading.
std::vector<Case> Cases() {
  // One character longer than the path below, so the two together pin the limit: 250 is kept and
  // 251 counts as absent.
  std::string longName(251, 'n');
  std::string fitPath = "C:\\" + std::string(247, 'x');  // 250 characters
  return {
      {"registry first, an ini id the registry has (any case) dropped",
       {{u"A0", {Sz(u"Name", u"Alpha"), Sz(u"InstallPath", u"C:\\p\\a.dll"), Dword(u"ForceRAW", 1)}},
        {u"b0", {Sz(u"InstallPath", u"C:\\p\\b.dll"), Dword(u"PerPrinter", 3)}}},
       "[T0]\nCount=2\nPluginID0=B0\nPluginID1=C0\n[C0]\nInstallPath=sub\\x.dll\nForceRAW=2\n",
       {{"A0", "Alpha", "C:\\p\\a.dll", 1, 0}, {"b0", nullptr, "C:\\p\\b.dll", 0, 3}, {"C0", nullptr, kDir + "\\sub\\x.dll", 2, 0}},
       false},
      {"Count 2 with only the second id; no install path gives the directory",
       {},
       "[T1]\nCount=2\nPluginID1=E1\n[E1]\nName=Eee\nPerPrinter=1\n",
       {{"E1", "Eee", kDir + "\\", 0, 1}},
       false},
      {"a subkey that cannot be opened is left out without a gap",
       {{u"\u01002", {Sz(u"InstallPath", u"C:\\p\\o.dll")}}, {u"F2", {Sz(u"InstallPath", u"C:\\p\\f.dll")}}},
       "",
       {{"F2", nullptr, "C:\\p\\f.dll", 0, 0}},
       false},
      {"install paths: registry ones absolute, ini ones inside the directory",
       {{u"G3", {Sz(u"InstallPath", u"relative\\g.dll")}},
        {u"H3", {Sz(u"InstallPath", u"\\\\srv\\share\\h.dll")}},
        {u"H3b", {Sz(u"InstallPath", u"D:/plug/h.dll")}}},
       "[T3]\nCount=6\nPluginID0=I3\nPluginID1=J3\nPluginID2=K3\nPluginID3=L3\nPluginID4=M3\nPluginID5=N3\n"
       "[I3]\nInstallPath=..\\evil.dll\n[J3]\nInstallPath=C:\\evil.dll\n[K3]\nInstallPath=sub\\..\\..\\x.dll\n"
       "[L3]\nInstallPath=ok\\l..dll\nForceRAW=1\n[M3]\nInstallPath=\\\\srv\\x.dll\n[N3]\nInstallPath=sub/../../x.dll\n",
       {{"H3", nullptr, "\\\\srv\\share\\h.dll", 0, 0}, {"H3b", nullptr, "D:/plug/h.dll", 0, 0},
        {"L3", nullptr, kDir + "\\ok\\l..dll", 1, 0}},
       false},
      {"nothing registered", {}, "[T4]\nCount=0\n", {}, true},
      // 5
      {"over-long strings count as absent, over-long ini ids are skipped",
       {{u"M5", {Sz(u"Name", std::u16string(longName.begin(), longName.end())),
                 Sz(u"InstallPath", std::u16string(fitPath.begin(), fitPath.end()))}}},
       "[T5]\nCount=2\nPluginID0=" + longName + "\nPluginID1=N5\n[N5]\nName=" + longName + "\nInstallPath=" + longName + "\n",
       {{"M5", nullptr, fitPath, 0, 0}, {"N5", nullptr, "", 0, 0}},
       false},
      {"numbers of another type read as 0",
       {{u"O6", {Sz(u"ForceRAW", u"1"), Dword(u"PerPrinter", 7)}}},
       "",
       {{"O6", nullptr, "", 0, 7}},
       false},
      {"duplicates within the ini stay", {}, "[T7]\nCount=2\nPluginID0=P7\nPluginID1=p7\n",
       {{"P7", nullptr, kDir + "\\", 0, 0}, {"p7", nullptr, kDir + "\\", 0, 0}}, false},
      {"empty ini ids are skipped", {}, "[T8]\nCount=1\nPluginID0=\n", {}, true},
      {"a huge count reads only what is there", {}, "[T9]\nCount=-1\nPluginID3=Q9\n", {{"Q9", nullptr, kDir + "\\", 0, 0}}, false},
  };
}

class PluginListTest : public zepttest::MachineTest {
 protected:
  // The process stays administrator after this, because the test body still has to create
  // machine-wide keys and the plug-in directory.
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptProcessSetUser("Administrator", 1));
  }
};

TEST_F(PluginListTest, MergesRegistryAndIniForAnOrdinaryUser) {
  std::vector<Case> cases = Cases();
  std::string ini;
  for (size_t i = 0; i < cases.size(); i++) {
    ini += cases[i].ini;
    // For row 3 this gives T3, the same text the reading loop gets from to_string.
    std::u16string type = u"T" + std::u16string(1, char16_t(u'0' + i));
    for (const RegPlugin &p : cases[i].registry) {
      std::u16string path = u"Software\\ZORVA\\ZeptPlugins\\" + type + u"\\" + p.id;
      HKEY k;
      ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
                ERROR_SUCCESS)
          << "row " << i;
      for (const RegValue &v : p.values) {
        // The size is in bytes and includes the terminator: "Alpha" is stored as (5 + 1) * 2 = 12
        // bytes.
        if (v.type == REG_SZ)
          RegSetValueExW(k, v.name, 0, REG_SZ, reinterpret_cast<const BYTE *>(v.text.c_str()), DWORD((v.text.size() + 1) * 2));
        else
          RegSetValueExW(k, v.name, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&v.number), 4);
      }
      RegCloseKey(k);
    }
  }
  ASSERT_TRUE(CreateDirectoryW(u"C:\\drv", nullptr));
  char host[4096];
  // The ini file is written through the host's file system, so its simulated path is translated
  // first; 0 means there is no translation.
  ASSERT_NE(ZeptHostPathOf(u"C:\\drv\\ZEPTPLUG.ini", host, sizeof host), 0u);
  zepttest::WriteHostFile(host, ini);

  ASSERT_TRUE(ZeptProcessSetUser("alice", 1));
  for (size_t i = 0; i < cases.size(); i++) {
    const Case &c = cases[i];
    std::string type = "T" + std::to_string(i);
    PluginList *list = PluginListRead(type.c_str(), kDir.c_str());
    // Nothing to list is reported as a null pointer, not as an empty list. The free call still
    // releases a list that was returned unexpectedly.
    if (c.none) {
      EXPECT_EQ(list, nullptr) << "row " << i << " " << c.name;
      PluginListFree(list);
      continue;
    }
    ASSERT_NE(list, nullptr) << "row " << i << " " << c.name;
    // Stops the test on a mismatch, so the loop below cannot index past the entries.
    ASSERT_EQ(list->count, c.want.size()) << "row " << i << " " << c.name;
    for (size_t k = 0; k < c.want.size(); k++) {
      const PluginEntry *e = list->entries[k];
      const Want &w = c.want[k];
      EXPECT_STREQ(e->id, w.id.c_str()) << "row " << i << " entry " << k;
      // With a null expectation this passes only if the field itself is null; an empty string
      // would fail.
      EXPECT_STREQ(e->Name, w.name) << "row " << i << " entry " << k;
      // An empty expected path is turned into null, so an absent path must also be null in the
      // entry.
      EXPECT_STREQ(e->InstallPath, w.path.empty() ? nullptr : w.path.c_str()) << "row " << i << " entry " << k;
      EXPECT_EQ(e->ForceRAW, w.forceRaw) << "row " << i << " entry " << k;
      EXPECT_EQ(e->PerPrinter, w.perPrinter) << "row " << i << " entry " << k;
    }
    PluginListFree(list);
  }
  // Both free functions must accept null.
  PluginListFree(nullptr);
  PluginIdListFree(nullptr);
}

}  // namespace

}  // namespace test_plugin_list
