#include "tests/support/machine_fixture.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zepttest {

void MachineTest::SetUp() { machine = new TempMachine(); }
void MachineTest::TearDown() {
  delete machine;
  machine = nullptr;
}

EveryoneOnlyDescriptor::EveryoneOnlyDescriptor(DWORD mask) {
  SID_IDENTIFIER_AUTHORITY world = SECURITY_WORLD_SID_AUTHORITY;
  ok = AllocateAndInitializeSid(&world, 1, SECURITY_WORLD_RID, 0, 0, 0, 0, 0, 0, 0, &everyone) &&
       InitializeAcl((PACL)acl, sizeof acl, ACL_REVISION) &&
       AddAccessAllowedAce((PACL)acl, ACL_REVISION, mask, everyone) &&
       InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION) &&
       SetSecurityDescriptorDacl(&sd, TRUE, (PACL)acl, FALSE);
}

EveryoneOnlyDescriptor::~EveryoneOnlyDescriptor() {
  if (everyone) FreeSid(everyone);
}

bool GrantEveryoneOnly(const char16_t *path, DWORD mask) {
  EveryoneOnlyDescriptor desc(mask);
  return desc.ok && SetFileSecurityW(path, DACL_SECURITY_INFORMATION, &desc.sd);
}

void WriteHostFile(const std::string &path, const std::string &data) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(data.data(), (std::streamsize)data.size());
}

std::string ReadHostFile(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool HostFileExists(const std::string &path) { return std::filesystem::exists(path); }

std::string Narrow(const std::u16string &s) {
  std::string out;
  for (char16_t c : s) {
    if (c >= 32 && c < 127) {
      out += (char)c;
    } else {
      char buf[12];
      snprintf(buf, sizeof buf, "\\u%04x", (unsigned)c);
      out += buf;
    }
  }
  return out;
}

std::string DescribeDifference(const std::string &want, const std::string &got) {
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) i++;
  if (i == want.size() && i == got.size()) return "identical";
  std::ostringstream os;
  os << "lengths want " << want.size() << " got " << got.size() << ", first difference at " << i << "\n";
  size_t from = i >= 16 ? i - 16 : 0;
  auto dump = [&](const char *label, const std::string &s) {
    os << label;
    for (size_t k = from; k < s.size() && k < from + 48; k++) {
      char b[4];
      snprintf(b, sizeof b, "%02x", (unsigned char)s[k]);
      os << (k == i ? "[" : " ") << b;
    }
    os << "\n";
  };
  dump("want:", want);
  dump("got: ", got);
  return os.str();
}

}  // namespace zepttest
