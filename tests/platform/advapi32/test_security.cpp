// SIDs, ACLs, security descriptors, AccessCheck and the enforcement of file descriptors: one
// user cannot open another user's files, explicit descriptors given at creation or set later
// are enforced.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <windows.h>
#include "tests/support/machine_fixture.h"
#include "zeptsim/users.h"

namespace test_security {

namespace {

// Seeds the last error, and some output variables, before a call under test. A failing call must
// replace it with the exact expected code, and where a row expects success the tests check that
// the value is still there. Most tests walk a table of rows this way and print the row index, so
// inserting a row shifts the numbers noted beside the tables.
const DWORD kPoison = 0xdeadbeef;

// A machine with users alice and bob (standard) and carol (administrator); every test ends
// acting as the Administrator again.
class SecurityTest : public zepttest::MachineTest {
 protected:
  // The base fixture runs first because the users are added to the machine it prepares. A failed
  // ASSERT here makes the test fail without running its body.
  void SetUp() override {
    MachineTest::SetUp();
    ASSERT_TRUE(ZeptUserAdd("alice", FALSE));
    ASSERT_TRUE(ZeptUserAdd("bob", FALSE));
    ASSERT_TRUE(ZeptUserAdd("carol", TRUE));
  }
  // Switches the identity back before the base class tears down, since a test may stop at a failed
  // ASSERT while still acting as alice or bob.
  void TearDown() override {
    ZeptProcessSetUser("Administrator", 1);
    MachineTest::TearDown();
  }
  // The ASSERT returns from this helper only. The calling test records the failure but keeps
  // running, under whatever user was active before.
  static void As(const char *user) { ASSERT_TRUE(ZeptProcessSetUser(user, 1)) << user; }
};

// SIDs built with AllocateAndInitializeSid, freed with the holder.
struct Sid {
  // Owned by this holder and released in the destructor. A copied Sid would share the pointer and
  // free it twice, so holders are built in place and passed on as p.
  PSID p = nullptr;
  Sid(SID_IDENTIFIER_AUTHORITY auth, std::vector<DWORD> subs) {
    subs.resize(8);
    AllocateAndInitializeSid(&auth, (BYTE)std::min<size_t>(subs.size(), 8), subs[0], subs[1], subs[2], subs[3],
                             subs[4], subs[5], subs[6], subs[7], &p);
  }
  // count decides how many of the subauthorities belong to the SID. With count 1, as in Everyone,
  // b is passed along but is not part of the result.
  Sid(SID_IDENTIFIER_AUTHORITY auth, BYTE count, DWORD a, DWORD b = 0) {
    AllocateAndInitializeSid(&auth, count, a, b, 0, 0, 0, 0, 0, 0, &p);
  }
  ~Sid() { FreeSid(p); }
};
// Returns a temporary that C++17 constructs directly in the caller's variable, so no copy is made
// and the SID is freed once.
Sid Admins() { return Sid(SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS); }
Sid Everyone() { return Sid(SECURITY_WORLD_SID_AUTHORITY, 1, SECURITY_WORLD_RID); }

// The SID of a user of the machine, from its token while acting as it.
std::vector<BYTE> UserSid(const char *user) {
  // Changes the user of the whole process and leaves it as Administrator at the end, whoever was
  // active before. A caller that needs another identity must call As again afterwards.
  ZeptProcessSetUser(user, 1);
  HANDLE tok = nullptr;
  // Stays empty if the token cannot be opened or queried, so callers would then pass on a null or
  // unusable SID pointer.
  std::vector<BYTE> out;
  if (OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tok)) {
    BYTE buf[256];
    DWORD len = 0;
    if (GetTokenInformation(tok, TokenUser, buf, sizeof buf, &len)) {
      // The SID lies inside buf, behind the TOKEN_USER header, so its bytes are copied out before
      // the buffer goes out of scope.
      PSID s = ((TOKEN_USER *)buf)->User.Sid;
      out.assign((BYTE *)s, (BYTE *)s + GetLengthSid(s));
    }
    CloseHandle(tok);
  }
  ZeptProcessSetUser("Administrator", 1);
  return out;
}

// An absolute descriptor with its ACL, built from ACE rows.
struct AceRow {
  bool deny;
  DWORD flags;
  DWORD mask;
  // Borrowed. Adding the ACE copies the SID into the list, so the pointer has to stay valid only
  // while the Descriptor is being constructed.
  PSID sid;
};
// Keeps the descriptor and the list it points to in one object. Copying it would leave the copy's
// sd pointing at the list of the original, so instances are used where they were built. The owner
// is held by pointer as well, so its SID must outlive the Descriptor.
struct Descriptor {
  SECURITY_DESCRIPTOR sd;
  std::vector<BYTE> acl = std::vector<BYTE>(1024);
  Descriptor(PSID owner, const std::vector<AceRow> &aces, bool withDacl = true, bool nullDacl = false) {
    InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION);
    InitializeAcl((PACL)acl.data(), (DWORD)acl.size(), ACL_REVISION);
    // Appends the rows in the given order without sorting denies to the front. The evaluation
    // tests depend on this, since they place an allow before a deny on purpose.
    for (const AceRow &a : aces) {
      if (a.deny) AddAccessDeniedAceEx((PACL)acl.data(), ACL_REVISION, a.flags, a.mask, a.sid);
      else AddAccessAllowedAceEx((PACL)acl.data(), ACL_REVISION, a.flags, a.mask, a.sid);
    }
    // Three cases must be kept apart: no DACL present, a DACL present but null, which grants
    // everything, and a real list with no entries, which grants nothing. With the default
    // arguments and no rows, the result is the last one.
    if (withDacl) SetSecurityDescriptorDacl(&sd, TRUE, nullDacl ? nullptr : (PACL)acl.data(), FALSE);
    // The owner serves as the group too. A null owner is accepted here and yields the incomplete
    // descriptor that AccessCheckArguments needs.
    SetSecurityDescriptorOwner(&sd, owner, FALSE);
    SetSecurityDescriptorGroup(&sd, owner, FALSE);
  }
};

// The administrator test of the driver: impersonate self, take the thread token (else the
// process token), and AccessCheck a descriptor that grants 3 to BUILTIN\Administrators for
// desired access 1 with the mapping {1, 2, 0, 3}. Returns the access status (0 on any failure).
BOOL DriverAdminCheck() {
  BOOL impersonated = ImpersonateSelf(SecurityImpersonation);
  HANDLE tok = nullptr;
  BOOL status = FALSE;
  // Falls back to the process token only when the thread has none. Any other failure skips the
  // whole check and leaves status FALSE.
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &tok) ||
      (GetLastError() == ERROR_NO_TOKEN && OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &tok))) {
    SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
    PSID admins = nullptr;
    if (AllocateAndInitializeSid(&nt, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS, 0, 0, 0, 0, 0, 0,
                                 &admins)) {
      SECURITY_DESCRIPTOR *sd = (SECURITY_DESCRIPTOR *)LocalAlloc(LPTR, SECURITY_DESCRIPTOR_MIN_LENGTH);
      // ACCESS_ALLOWED_ACE already contains the first DWORD of the SID as SidStart, so that DWORD
      // is subtracted before the full SID length is added. For the administrators SID this is 8 +
      // 12 - 4 + 16 = 32 bytes, an exact fit for one ACE.
      DWORD aclLen = sizeof(ACL) + sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(admins);
      PACL acl = (PACL)LocalAlloc(LPTR, aclLen);
      // Each step needs the one before it, and the short-circuit stops at the first failure,
      // leaving status FALSE so that a broken setup reads as not an administrator.
      if (sd && acl && InitializeSecurityDescriptor(sd, SECURITY_DESCRIPTOR_REVISION) &&
          InitializeAcl(acl, aclLen, ACL_REVISION) && AddAccessAllowedAce(acl, ACL_REVISION, 3, admins) &&
          SetSecurityDescriptorDacl(sd, TRUE, acl, FALSE) && SetSecurityDescriptorOwner(sd, admins, FALSE) &&
          SetSecurityDescriptorGroup(sd, admins, FALSE) && IsValidSecurityDescriptor(sd)) {
        GENERIC_MAPPING map = {1, 2, 0, 3};
        PRIVILEGE_SET ps;
        DWORD psLen = sizeof ps, granted = 0;
        // The return value says whether the check could be carried out, while status carries its
        // verdict. A plain denial returns TRUE with status FALSE, so a failed call has to be
        // turned into FALSE separately.
        if (!AccessCheck(sd, tok, 1, &map, &ps, &psLen, &granted, &status)) status = FALSE;
      }
      // The descriptor holds plain pointers to the list and the SID, so these are released only
      // after the check is over. LocalFree accepts null, which covers the case where one of the
      // two allocations failed.
      LocalFree(acl);
      LocalFree(sd);
      FreeSid(admins);
    }
    CloseHandle(tok);
  }
  // Undoes only an impersonation that was started here. Leaving it in place would keep a token on
  // the thread, which DriverAdministratorCheck tests for after each row.
  if (impersonated) RevertToSelf();
  return status;
}

// ---- SIDs -------------------------------------------------------------------------------------

TEST_F(SecurityTest, WellKnownSids) {
  struct Row {
    SID_IDENTIFIER_AUTHORITY auth;
    BYTE count;
    DWORD a, b;
    // The expected binary form, 8 bytes plus 4 for each subauthority: 12 bytes for the rows with
    // count 1 and 16 for the row with count 2.
    std::vector<BYTE> bytes;
  };
  const Row rows[] = {
      {SECURITY_WORLD_SID_AUTHORITY, 1, SECURITY_WORLD_RID, 0, {1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},  // 0
      {SECURITY_NT_AUTHORITY, 2, SECURITY_BUILTIN_DOMAIN_RID, DOMAIN_ALIAS_RID_ADMINS,
       {1, 2, 0, 0, 0, 0, 0, 5, 0x20, 0, 0, 0, 0x20, 2, 0, 0}},
      {SECURITY_NT_AUTHORITY, 1, SECURITY_LOCAL_SYSTEM_RID, 0, {1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    Sid s(rows[i].auth, rows[i].count, rows[i].a, rows[i].b);
    ASSERT_NE(s.p, nullptr) << "row " << i;
    EXPECT_TRUE(IsValidSid(s.p)) << "row " << i;
    // Must stop the test on a mismatch, because the memcmp below would otherwise read past the
    // shorter of the two buffers.
    ASSERT_EQ(GetLengthSid(s.p), rows[i].bytes.size()) << "row " << i;
    EXPECT_EQ(memcmp(s.p, rows[i].bytes.data(), rows[i].bytes.size()), 0) << "row " << i;
  }
  Sid a = Admins(), b = Admins(), e = Everyone();
  // a and b are separate allocations, so this shows that SIDs are compared by content and not by
  // address.
  EXPECT_TRUE(EqualSid(a.p, b.p));
  EXPECT_FALSE(EqualSid(a.p, e.p));
  SetLastError(kPoison);
  PSID out = (PSID)1;
  SID_IDENTIFIER_AUTHORITY nt = SECURITY_NT_AUTHORITY;
  // A SID made by this call can have at most 8 subauthorities, so 9 is the first count to be
  // refused.
  EXPECT_FALSE(AllocateAndInitializeSid(&nt, 9, 0, 0, 0, 0, 0, 0, 0, 0, &out));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_SID);
}

TEST_F(SecurityTest, CopySidSizeLadder) {
  Sid a = Admins();
  const DWORD need = GetLengthSid(a.p);
  // With the 16 byte administrators SID the sizes are 0, 15, 16 and 17: empty, one short, exact
  // and one spare.
  const DWORD sizes[] = {0, need - 1, need, need + 1};
  for (size_t i = 0; i < std::size(sizes); i++) {
    BYTE buf[64];
    memset(buf, 0xA5, sizeof buf);
    SetLastError(kPoison);
    BOOL ok = CopySid(sizes[i], buf, a.p);
    EXPECT_EQ(ok, sizes[i] >= need) << "row " << i;
    if (ok) {
      EXPECT_EQ(memcmp(buf, a.p, need), 0) << "row " << i;
    } else {
      EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER) << "row " << i;
    }
    // The byte just behind the SID must keep its fill value in every row. With size 17 this proves
    // that the SID's own length is copied and not the size of the buffer.
    EXPECT_EQ(buf[need], 0xA5) << "row " << i;
  }
}

// ---- ACLs -------------------------------------------------------------------------------------

TEST_F(SecurityTest, InitializeAclArguments) {
  struct Row {
    DWORD length;
    DWORD revision;
    DWORD error;  // 0: success
  };
  // The length limits are the 8 byte ACL header at the bottom and the 16 bit AclSize field at the
  // top, which cannot hold 0x10000. Revisions 1 and 5 lie just outside the accepted range of 2 to
  // 4.
  const Row rows[] = {
      {0, ACL_REVISION, ERROR_INSUFFICIENT_BUFFER},  // 0
      {sizeof(ACL) - 1, ACL_REVISION, ERROR_INSUFFICIENT_BUFFER},
      {sizeof(ACL), ACL_REVISION, 0},
      {64, ACL_REVISION_DS, 0},
      {64, 1, ERROR_INVALID_PARAMETER},
      {64, 5, ERROR_INVALID_PARAMETER},  // 5
      {0x10000, ACL_REVISION, ERROR_INVALID_PARAMETER},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    // As large as the biggest length in the table, so even the row that must be refused describes
    // memory that really exists.
    std::vector<BYTE> buf(0x10000, 0xA5);
    SetLastError(kPoison);
    BOOL ok = InitializeAcl((PACL)buf.data(), rows[i].length, rows[i].revision);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    if (ok) {
      EXPECT_TRUE(IsValidAcl((PACL)buf.data())) << "row " << i;
      // AclSize records the full capacity handed in, not the bytes in use. Later additions are
      // measured against it.
      EXPECT_EQ(((PACL)buf.data())->AclSize, rows[i].length) << "row " << i;
      EXPECT_EQ(((PACL)buf.data())->AceCount, 0) << "row " << i;
    }
  }
}

TEST_F(SecurityTest, AddAceSizeLadderAndFlags) {
  Sid s = Admins();
  // The same size formula as in DriverAdminCheck, without the list header: 12 - 4 + 16 = 24 bytes.
  const DWORD aceLen = sizeof(ACCESS_ALLOWED_ACE) - sizeof(DWORD) + GetLengthSid(s.p);
  struct Row {
    DWORD aclLen;
    DWORD flags;
    bool validSid;
    DWORD error;
  };
  // An exact list takes 8 + 24 = 32 bytes. Four bytes less must fail and four more must still
  // work. The last two rows have enough room, so their errors can come only from the flags or the
  // SID.
  const Row rows[] = {
      {(DWORD)sizeof(ACL) + aceLen, 0, true, 0},  // 0: exact
      {(DWORD)sizeof(ACL) + aceLen - 4, 0, true, ERROR_ALLOTTED_SPACE_EXCEEDED},
      {(DWORD)sizeof(ACL) + aceLen + 4, 0, true, 0},
      {(DWORD)sizeof(ACL) + aceLen, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, true, 0},
      {(DWORD)sizeof(ACL) + aceLen, 0x80, true, ERROR_INVALID_FLAGS},
      {(DWORD)sizeof(ACL) + aceLen, 0, false, ERROR_INVALID_SID},  // 5
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    std::vector<BYTE> buf(256, 0xA5);
    ASSERT_TRUE(InitializeAcl((PACL)buf.data(), rows[i].aclLen, ACL_REVISION)) << "row " << i;
    // The count of 1 fits the 12 bytes, so the revision byte 7 is what makes this SID invalid.
    BYTE badSid[12] = {7, 1};
    SetLastError(kPoison);
    BOOL ok = AddAccessAllowedAceEx((PACL)buf.data(), ACL_REVISION, rows[i].flags, FILE_GENERIC_READ,
                                    rows[i].validSid ? s.p : (PSID)badSid);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    // A refused ACE must not be counted, so the list stays empty after a failure.
    EXPECT_EQ(((PACL)buf.data())->AceCount, ok ? 1 : 0) << "row " << i;
    if (!ok) continue;
    ACCESS_ALLOWED_ACE *ace = nullptr;
    // The returned pointer refers into buf, so nothing is freed and it is valid only as long as
    // buf is.
    ASSERT_TRUE(GetAce((PACL)buf.data(), 0, (LPVOID *)&ace)) << "row " << i;
    EXPECT_EQ(ace->Header.AceType, ACCESS_ALLOWED_ACE_TYPE) << "row " << i;
    EXPECT_EQ(ace->Header.AceFlags, rows[i].flags) << "row " << i;
    EXPECT_EQ(ace->Header.AceSize, aceLen) << "row " << i;
    EXPECT_EQ(ace->Mask, (DWORD)FILE_GENERIC_READ) << "row " << i;
    EXPECT_TRUE(EqualSid(&ace->SidStart, s.p)) << "row " << i;
  }
}

// ---- descriptors --------------------------------------------------------------------------------

TEST_F(SecurityTest, DescriptorValidity) {
  Sid a = Admins();
  SECURITY_DESCRIPTOR sd;
  // Filled with garbage so that the zero checks below prove InitializeSecurityDescriptor clears
  // the fields itself.
  memset(&sd, 0xA5, sizeof sd);
  SetLastError(kPoison);
  EXPECT_FALSE(InitializeSecurityDescriptor(&sd, 2));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_UNKNOWN_REVISION);
  ASSERT_TRUE(InitializeSecurityDescriptor(&sd, SECURITY_DESCRIPTOR_REVISION));
  EXPECT_EQ(sd.Control, 0);
  EXPECT_EQ(sd.Owner, nullptr);
  EXPECT_EQ(sd.Dacl, nullptr);
  EXPECT_TRUE(IsValidSecurityDescriptor(&sd));

  // The revision is valid but the subauthority count of 40 is above the SID maximum of 15. The
  // setter stores the pointer without looking at it, and the fault shows up only in
  // IsValidSecurityDescriptor.
  BYTE badSid[12] = {1, 40};
  ASSERT_TRUE(SetSecurityDescriptorOwner(&sd, (PSID)badSid, FALSE));
  SetLastError(kPoison);
  EXPECT_FALSE(IsValidSecurityDescriptor(&sd));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_SECURITY_DESCR);
  ASSERT_TRUE(SetSecurityDescriptorOwner(&sd, a.p, TRUE));
  EXPECT_TRUE(IsValidSecurityDescriptor(&sd));
  PSID owner = nullptr;
  BOOL defaulted = FALSE;
  ASSERT_TRUE(GetSecurityDescriptorOwner(&sd, &owner, &defaulted));
  // Compares addresses on purpose: an absolute descriptor keeps the caller's pointer and makes no
  // copy of the SID.
  EXPECT_EQ(owner, a.p);
  EXPECT_TRUE(defaulted);

  // Damages the revision directly, because no setter can do it. Both the validity check and the
  // setters must then reject the descriptor, each with its own error code.
  sd.Revision = 2;
  SetLastError(kPoison);
  EXPECT_FALSE(IsValidSecurityDescriptor(&sd));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_SECURITY_DESCR);
  SetLastError(kPoison);
  EXPECT_FALSE(SetSecurityDescriptorDacl(&sd, TRUE, nullptr, FALSE));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_UNKNOWN_REVISION);
}

// ---- AccessCheck ----------------------------------------------------------------------------------

TEST_F(SecurityTest, DriverAdministratorCheck) {
  struct Row {
    const char *user;
    bool spoolerContext;  // between RevertToPrinterSelf and ImpersonatePrinterClient
    BOOL admin;
  };
  const Row rows[] = {
      {"Administrator", false, TRUE},  // 0
      {"carol", false, TRUE},
      {"alice", false, FALSE},
      {"bob", false, FALSE},
      {"SYSTEM", false, TRUE},
      {"alice", true, TRUE},  // 5: the spooler's own identity
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    // Only the spooler row gets a handle, so it also tells the code below whether there is a
    // client to return to. The check in between runs as the spooler and not as alice, which is why
    // alice's row expects TRUE.
    HANDLE client = rows[i].spoolerContext ? RevertToPrinterSelf() : nullptr;
    EXPECT_EQ(DriverAdminCheck(), rows[i].admin) << "row " << i;
    if (client) {
      EXPECT_TRUE(ImpersonatePrinterClient(client)) << "row " << i;
    }
    HANDLE tok;
    SetLastError(kPoison);
    // No thread token may remain after the check, otherwise the next row could be judged by the
    // token of the previous user.
    EXPECT_FALSE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &tok)) << "row " << i;
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_NO_TOKEN) << "row " << i;
  }
}

TEST_F(SecurityTest, AccessCheckEvaluation) {
  Sid ev = Everyone(), adm = Admins();
  struct Row {
    // ACEs are read in order until the wanted bits are all granted or one still missing is denied.
    // Row 4 denies 1 before the allow of 3, so access 1 fails; row 7 allows 1 first and the later
    // deny has no effect. In row 6 bit 1 is granted, but the deny of 2 refuses the whole request
    // for 3.
    std::vector<AceRow> aces;
    // Separates the first two rows, which both have no ACEs: the null DACL grants the access and
    // the empty one refuses it.
    bool nullDacl;
    DWORD desired;
    BOOL status;
    // A refused request reports 0, never a partial grant. For MAXIMUM_ALLOWED each bit goes by the
    // first ACE that mentions it: allow 7 then deny 2 gives 7, while deny 2 then allow 7 gives 7 -
    // 2 = 5.
    DWORD granted;
  };
  // Acting as alice, a standard user; the owner is BUILTIN\Administrators.
  const Row rows[] = {
      {{}, true, 1, TRUE, 1},  // 0: null DACL
      {{}, false, 1, FALSE, 0},
      {{{false, 0, 3, ev.p}}, false, 1, TRUE, 1},
      {{{false, 0, 3, ev.p}}, false, 4, FALSE, 0},
      {{{true, 0, 1, ev.p}, {false, 0, 3, ev.p}}, false, 1, FALSE, 0},
      {{{true, 0, 1, ev.p}, {false, 0, 3, ev.p}}, false, 2, TRUE, 2},  // 5
      {{{false, 0, 1, ev.p}, {true, 0, 2, ev.p}}, false, 3, FALSE, 0},
      {{{false, 0, 1, ev.p}, {true, 0, 1, ev.p}}, false, 1, TRUE, 1},
      {{{false, 0, 3, adm.p}}, false, 1, FALSE, 0},
      {{{false, INHERIT_ONLY_ACE, 3, ev.p}}, false, 1, FALSE, 0},
      {{{false, 0, 3, ev.p}}, false, MAXIMUM_ALLOWED, TRUE, 3},  // 10
      {{{false, 0, 7, ev.p}, {true, 0, 2, ev.p}}, false, MAXIMUM_ALLOWED, TRUE, 7},
      {{{true, 0, 2, ev.p}, {false, 0, 7, ev.p}}, false, MAXIMUM_ALLOWED, TRUE, 5},
      {{}, false, MAXIMUM_ALLOWED, FALSE, 0},
  };
  As("alice");
  // AccessCheck accepts only an impersonation token, so the process token of alice would not do
  // here.
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  HANDLE tok;
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &tok));
  GENERIC_MAPPING map = {1, 2, 4, 7};
  for (size_t i = 0; i < std::size(rows); i++) {
    // The administrators own each descriptor, so alice gains no owner rights and the result
    // depends on the list alone.
    Descriptor d(adm.p, rows[i].aces, true, rows[i].nullDacl);
    PRIVILEGE_SET ps;
    memset(&ps, 0xA5, sizeof ps);
    DWORD psLen = sizeof ps, granted = kPoison;
    // Neither TRUE nor FALSE, so a status that the call forgets to write fails the comparison.
    BOOL status = 0x55;
    SetLastError(kPoison);
    // The call itself must succeed in the denied rows too. There the refusal appears as status
    // FALSE together with ERROR_ACCESS_DENIED as the last error.
    ASSERT_TRUE(AccessCheck(&d.sd, tok, rows[i].desired, &map, &ps, &psLen, &granted, &status)) << "row " << i;
    EXPECT_EQ(status, rows[i].status) << "row " << i;
    EXPECT_EQ(granted, rows[i].granted) << "row " << i;
    EXPECT_EQ(ps.PrivilegeCount, 0u) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].status ? kPoison : (DWORD)ERROR_ACCESS_DENIED) << "row " << i;
  }
  // The owner holds READ_CONTROL and WRITE_DAC whatever the DACL says.
  std::vector<BYTE> alice = UserSid("alice");
  As("alice");
  // The empty list grants nothing, so the two rights can come only from alice being the owner. The
  // token opened earlier as alice is used again.
  Descriptor own((PSID)alice.data(), {});
  PRIVILEGE_SET ps;
  DWORD psLen = sizeof ps, granted = 0;
  BOOL status = FALSE;
  ASSERT_TRUE(AccessCheck(&own.sd, tok, READ_CONTROL | WRITE_DAC, &map, &ps, &psLen, &granted, &status));
  EXPECT_TRUE(status);
  EXPECT_EQ(granted, (DWORD)(READ_CONTROL | WRITE_DAC));
  CloseHandle(tok);
  RevertToSelf();
}

TEST_F(SecurityTest, AccessCheckArguments) {
  Sid ev = Everyone();
  Descriptor good(ev.p, {{false, 0, 3, ev.p}});
  Descriptor noOwner(nullptr, {{false, 0, 3, ev.p}});
  HANDLE primary, imp, ident, anon;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &primary));
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &imp));
  // Replaces the thread's token, while imp keeps referring to the earlier one. ident and anon are
  // both opened on this identification level token and differ only in the access requested.
  ASSERT_TRUE(ImpersonateSelf(SecurityIdentification));
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &ident));
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_DUPLICATE, TRUE, &anon));  // no TOKEN_QUERY
  RevertToSelf();
  struct Row {
    PSECURITY_DESCRIPTOR sd;
    HANDLE token;
    DWORD desired;
    DWORD psLen;
    DWORD error;       // 0: the call succeeds
    // A length that is too small is replaced by the required one, while a larger one is left as it
    // was, as full + 8 in the last row shows.
    DWORD psLenAfter;  // the length reported back
  };
  const DWORD full = sizeof(PRIVILEGE_SET);
  // Each failing row departs from the good first row in a single argument, so the error can be
  // traced to it. The GENERIC_READ row shows that a mapping passed along does not excuse the
  // caller from mapping generic bits in the desired access first.
  const Row rows[] = {
      {&good.sd, imp, 1, full, 0, full},  // 0
      {&good.sd, ident, 1, full, 0, full},
      {&good.sd, primary, 1, full, ERROR_NO_IMPERSONATION_TOKEN, full},
      {&good.sd, anon, 1, full, ERROR_ACCESS_DENIED, full},
      {&good.sd, (HANDLE)(ULONG_PTR)0x7ff0, 1, full, ERROR_INVALID_HANDLE, full},
      {&noOwner.sd, imp, 1, full, ERROR_INVALID_SECURITY_DESCR, full},  // 5
      {&good.sd, imp, GENERIC_READ, full, ERROR_GENERIC_NOT_MAPPED, full},
      {&good.sd, imp, 1, 0, ERROR_INSUFFICIENT_BUFFER, full},
      {&good.sd, imp, 1, full - 1, ERROR_INSUFFICIENT_BUFFER, full},
      {&good.sd, imp, 1, full + 8, 0, full + 8},
  };
  GENERIC_MAPPING map = {1, 2, 0, 3};
  for (size_t i = 0; i < std::size(rows); i++) {
    // Larger than the longest length claimed in the table, full + 8, so the call may use all the
    // room it is told about.
    BYTE ps[64];
    DWORD psLen = rows[i].psLen, granted = kPoison;
    BOOL status = 0x55;
    SetLastError(kPoison);
    BOOL ok = AccessCheck(rows[i].sd, rows[i].token, rows[i].desired, &map, (PPRIVILEGE_SET)ps, &psLen, &granted,
                          &status);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
    EXPECT_EQ(psLen, rows[i].psLenAfter) << "row " << i;
    if (ok) {
      EXPECT_TRUE(status) << "row " << i;
    }
  }
  for (HANDLE h : {primary, imp, ident, anon}) CloseHandle(h);
}

// ---- file security ----------------------------------------------------------------------------

HANDLE OpenAs(const char *user, const char16_t *path, DWORD access, DWORD disposition, DWORD &error,
              LPSECURITY_ATTRIBUTES sa = nullptr) {
  ZeptProcessSetUser(user, 1);
  SetLastError(kPoison);
  // Sharing for read and write keeps a handle that is still open from causing a sharing violation,
  // which would hide the access result under test.
  HANDLE h = CreateFileW(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, sa, disposition, 0, nullptr);
  // Read before the user is switched back, since that call may change the last error. Success is
  // reported as 0, whatever the last error holds.
  error = h == INVALID_HANDLE_VALUE ? GetLastError() : 0;
  ZeptProcessSetUser("Administrator", 1);
  return h;
}

// Opens and closes; the error (0 when the open succeeded).
DWORD TryOpen(const char *user, const char16_t *path, DWORD access, DWORD disposition) {
  DWORD error;
  HANDLE h = OpenAs(user, path, access, disposition, error);
  // Only the handle goes away. A file made with CREATE_NEW stays on the machine, and later rows
  // open it.
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  return error;
}

TEST_F(SecurityTest, ProfilesArePrivate) {
  DWORD error;
  HANDLE h = OpenAs("alice", u"C:\\Users\\alice\\secret.txt", GENERIC_WRITE, CREATE_NEW, error);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << error;
  DWORD put = 0;
  // The process is acting as Administrator again by now, but the right to write was settled when
  // alice opened the handle.
  EXPECT_TRUE(WriteFile(h, "x", 1, &put, nullptr));
  CloseHandle(h);
  struct Row {
    const char *user;
    const char16_t *path;
    DWORD access;
    DWORD disposition;
    DWORD error;
  };
  // The order matters: bob creates shared.txt in row 9 and alice opens it in row 10. The refused
  // CREATE_NEW rows expect access denied although the file does not exist, because the folder
  // decides there.
  const Row rows[] = {
      {"alice", u"C:\\Users\\alice\\secret.txt", GENERIC_WRITE, OPEN_EXISTING, 0},  // 0
      {"alice", u"C:\\Users\\alice\\secret.txt", GENERIC_READ, OPEN_EXISTING, 0},
      {"bob", u"C:\\Users\\alice\\secret.txt", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {"bob", u"C:\\Users\\alice\\secret.txt", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {"bob", u"C:\\Users\\alice\\new.txt", GENERIC_WRITE, CREATE_NEW, ERROR_ACCESS_DENIED},
      {"alice", u"C:\\Users\\bob\\new.txt", GENERIC_WRITE, CREATE_NEW, ERROR_ACCESS_DENIED},  // 5
      {"carol", u"C:\\Users\\alice\\secret.txt", GENERIC_WRITE, OPEN_EXISTING, 0},
      {"Administrator", u"C:\\Users\\alice\\secret.txt", GENERIC_READ, OPEN_EXISTING, 0},
      {"SYSTEM", u"C:\\Users\\alice\\secret.txt", GENERIC_WRITE, OPEN_EXISTING, 0},
      {"bob", u"C:\\Windows\\Temp\\shared.txt", GENERIC_WRITE, CREATE_NEW, 0},
      {"alice", u"C:\\Windows\\Temp\\shared.txt", GENERIC_WRITE, OPEN_EXISTING, 0},  // 10
      {"bob", u"C:\\Users\\bob\\own.txt", GENERIC_WRITE, CREATE_NEW, 0},
      {"alice", u"C:\\Users\\Administrator\\x.txt", GENERIC_WRITE, CREATE_NEW, ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(TryOpen(rows[i].user, rows[i].path, rows[i].access, rows[i].disposition), rows[i].error) << "row " << i;
}

TEST_F(SecurityTest, ExplicitDescriptorAtCreation) {
  std::vector<BYTE> alice = UserSid("alice");
  Sid ev = Everyone();
  // alice's file that everyone may read and only she may write.
  Descriptor d((PSID)alice.data(), {{false, 0, GENERIC_ALL, (PSID)alice.data()}, {false, 0, GENERIC_READ, ev.p}});
  // The last member only says that the handle is not inheritable by child processes. It has
  // nothing to do with the inheritance of ACEs.
  SECURITY_ATTRIBUTES sa = {sizeof sa, &d.sd, FALSE};
  DWORD error;
  HANDLE h = OpenAs("alice", u"C:\\Windows\\Temp\\mine.txt", GENERIC_WRITE, CREATE_NEW, error, &sa);
  ASSERT_NE(h, INVALID_HANDLE_VALUE) << error;
  CloseHandle(h);
  // A folder only alice may use; its files inherit that.
  Descriptor box((PSID)alice.data(),
                 {{false, OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE, FILE_ALL_ACCESS, (PSID)alice.data()}});
  // The two inherit flags pass the ACE on to files and subfolders. Without INHERIT_ONLY_ACE it
  // applies to the folder itself as well.
  SECURITY_ATTRIBUTES bsa = {sizeof bsa, &box.sd, FALSE};
  As("alice");
  ASSERT_TRUE(CreateDirectoryW(u"C:\\Windows\\Temp\\box", &bsa));
  As("Administrator");
  struct Row {
    const char *user;
    const char16_t *path;
    DWORD access;
    DWORD disposition;
    DWORD error;
  };
  // carol is refused although she is an administrator, because this list names only alice and, for
  // reading, everyone. Row 4 creates in.txt without a descriptor, and rows 5 and 6 then test what
  // it inherited from the folder.
  const Row rows[] = {
      {"alice", u"C:\\Windows\\Temp\\mine.txt", GENERIC_WRITE, OPEN_EXISTING, 0},  // 0
      {"bob", u"C:\\Windows\\Temp\\mine.txt", GENERIC_READ, OPEN_EXISTING, 0},
      {"bob", u"C:\\Windows\\Temp\\mine.txt", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {"carol", u"C:\\Windows\\Temp\\mine.txt", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {"alice", u"C:\\Windows\\Temp\\box\\in.txt", GENERIC_WRITE, CREATE_NEW, 0},
      {"alice", u"C:\\Windows\\Temp\\box\\in.txt", GENERIC_READ, OPEN_EXISTING, 0},  // 5
      {"bob", u"C:\\Windows\\Temp\\box\\in.txt", GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
      {"bob", u"C:\\Windows\\Temp\\box\\other.txt", GENERIC_WRITE, CREATE_NEW, ERROR_ACCESS_DENIED},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(TryOpen(rows[i].user, rows[i].path, rows[i].access, rows[i].disposition), rows[i].error) << "row " << i;

  // The stored owner is alice.
  BYTE buf[512];
  DWORD need = 0;
  As("alice");
  ASSERT_TRUE(GetFileSecurityW(u"C:\\Windows\\Temp\\box\\in.txt", OWNER_SECURITY_INFORMATION, buf, sizeof buf, &need));
  PSID owner = nullptr;
  BOOL defaulted;
  // The descriptor was written into buf in self-relative form, so owner points into buf and is
  // compared by content.
  ASSERT_TRUE(GetSecurityDescriptorOwner(buf, &owner, &defaulted));
  EXPECT_TRUE(EqualSid(owner, (PSID)alice.data()));
}

TEST_F(SecurityTest, SetFileSecurityIsEnforced) {
  std::vector<BYTE> alice = UserSid("alice"), bob = UserSid("bob");
  Sid ev = Everyone(), adm = Admins();
  ASSERT_EQ(TryOpen("alice", u"C:\\Users\\Public\\doc.txt", GENERIC_WRITE, CREATE_NEW), 0u);
  // No descriptor on the way: everyone may write.
  EXPECT_EQ(TryOpen("bob", u"C:\\Users\\Public\\doc.txt", GENERIC_WRITE, OPEN_EXISTING), 0u);

  // alice denies bob writing; everyone else may do everything.
  Descriptor d((PSID)alice.data(), {{true, 0, FILE_WRITE_DATA, (PSID)bob.data()}, {false, 0, GENERIC_ALL, ev.p}});
  As("alice");
  // Only the DACL is taken from d. The owner and group it also carries are ignored, because the
  // information flags do not name them.
  ASSERT_TRUE(SetFileSecurityW(u"C:\\Users\\Public\\doc.txt", DACL_SECURITY_INFORMATION, &d.sd));
  As("Administrator");
  struct Row {
    const char *user;
    DWORD access;
    DWORD error;
  };
  // The deny names FILE_WRITE_DATA alone. GENERIC_WRITE includes that bit and fails with it, while
  // GENERIC_READ does not and passes through the ACE for everyone.
  const Row rows[] = {
      {"bob", GENERIC_WRITE, ERROR_ACCESS_DENIED},  // 0
      {"bob", FILE_WRITE_DATA, ERROR_ACCESS_DENIED},
      {"bob", GENERIC_READ, 0},
      {"alice", GENERIC_WRITE, 0},
      {"carol", GENERIC_WRITE, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++)
    EXPECT_EQ(TryOpen(rows[i].user, u"C:\\Users\\Public\\doc.txt", rows[i].access, OPEN_EXISTING), rows[i].error)
        << "row " << i;

  // Changing the security needs WRITE_DAC / WRITE_OWNER, and only some owners may be given.
  // From here only alice and the administrators hold rights on the file.
  Descriptor restricted((PSID)alice.data(), {{false, 0, GENERIC_ALL, (PSID)alice.data()}, {false, 0, GENERIC_ALL, adm.p}});
  As("alice");
  ASSERT_TRUE(SetFileSecurityW(u"C:\\Users\\Public\\doc.txt", DACL_SECURITY_INFORMATION, &restricted.sd));
  Descriptor onlyBob((PSID)bob.data(), {{false, 0, GENERIC_ALL, (PSID)bob.data()}});
  // Has an empty list, which does no harm because it is used only with the owner and SACL flags.
  Descriptor adminOwned(adm.p, {});
  struct SetRow {
    const char *user;
    SECURITY_INFORMATION info;
    PSECURITY_DESCRIPTOR sd;
    DWORD error;
  };
  // bob has no right on the file and is stopped at once. alice may change the owner, but the group
  // is not one she can assign, and the SACL needs a privilege she lacks. carol comes last because
  // her call succeeds and changes the file.
  const SetRow sets[] = {
      {"bob", DACL_SECURITY_INFORMATION, &onlyBob.sd, ERROR_ACCESS_DENIED},  // 0
      {"bob", OWNER_SECURITY_INFORMATION, &onlyBob.sd, ERROR_ACCESS_DENIED},
      {"alice", OWNER_SECURITY_INFORMATION, &adminOwned.sd, ERROR_INVALID_OWNER},
      {"alice", SACL_SECURITY_INFORMATION, &adminOwned.sd, ERROR_PRIVILEGE_NOT_HELD},
      {"carol", OWNER_SECURITY_INFORMATION, &adminOwned.sd, 0},
  };
  for (size_t i = 0; i < std::size(sets); i++) {
    As(sets[i].user);
    SetLastError(kPoison);
    BOOL ok = SetFileSecurityW(u"C:\\Users\\Public\\doc.txt", sets[i].info, sets[i].sd);
    EXPECT_EQ(ok, sets[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), sets[i].error ? sets[i].error : kPoison) << "row " << i;
  }
  As("Administrator");
  // Confirms that the refused calls changed nothing: had bob's first row taken effect, his own
  // list would let him read.
  EXPECT_EQ(TryOpen("bob", u"C:\\Users\\Public\\doc.txt", GENERIC_READ, OPEN_EXISTING), (DWORD)ERROR_ACCESS_DENIED);
}

// Taking ownership: an administrator may make the Administrators group the owner of a file whose
// list grants the administrators nothing; a standard user may not, even with full control.
TEST_F(SecurityTest, AdministratorTakesOwnership) {
  std::vector<BYTE> alice = UserSid("alice"), bob = UserSid("bob");
  Sid adm = Admins();
  ASSERT_EQ(TryOpen("alice", u"C:\\Users\\Public\\kept.txt", GENERIC_WRITE, CREATE_NEW), 0u);
  Descriptor aliceOnly((PSID)alice.data(), {{false, 0, GENERIC_ALL, (PSID)alice.data()}});
  As("alice");
  ASSERT_TRUE(SetFileSecurityW(u"C:\\Users\\Public\\kept.txt", DACL_SECURITY_INFORMATION, &aliceOnly.sd));
  Descriptor adminOwned(adm.p, {});
  Descriptor bobOwned((PSID)bob.data(), {});
  struct Row {
    const char *user;
    PSECURITY_DESCRIPTOR sd;
    DWORD error;
  };
  // carol gets two different answers. Both times she passes the access check despite the list, but
  // the new owner must be herself or a suitable group of hers, so bob's SID fails with
  // ERROR_INVALID_OWNER. The row that changes the owner has to stay last.
  const Row rows[] = {
      {"bob", &bobOwned.sd, ERROR_ACCESS_DENIED},      // 0: no right on the file
      {"alice", &adminOwned.sd, ERROR_INVALID_OWNER},  // full control, but not an administrator
      {"carol", &bobOwned.sd, ERROR_INVALID_OWNER},    // an administrator gives no other user's SID
      {"carol", &adminOwned.sd, 0},
  };
  for (size_t i = 0; i < std::size(rows); i++) {
    As(rows[i].user);
    SetLastError(kPoison);
    BOOL ok = SetFileSecurityW(u"C:\\Users\\Public\\kept.txt", OWNER_SECURITY_INFORMATION, rows[i].sd);
    EXPECT_EQ(ok, rows[i].error == 0) << "row " << i;
    EXPECT_EQ(GetLastError(), rows[i].error ? rows[i].error : kPoison) << "row " << i;
  }
  // The owner changed, and only the owner part: the administrators, now owning it, may read and
  // rewrite the list, and alice keeps her access.
  As("carol");
  BYTE buf[512];
  DWORD need = 0;
  ASSERT_TRUE(GetFileSecurityW(u"C:\\Users\\Public\\kept.txt", OWNER_SECURITY_INFORMATION, buf, sizeof buf, &need));
  PSID owner = nullptr;
  BOOL defaulted;
  ASSERT_TRUE(GetSecurityDescriptorOwner(buf, &owner, &defaulted));
  EXPECT_TRUE(EqualSid(owner, adm.p));
  As("Administrator");
  EXPECT_EQ(TryOpen("alice", u"C:\\Users\\Public\\kept.txt", GENERIC_WRITE, OPEN_EXISTING), 0u);
  // Owning the file brings carol's group READ_CONTROL and WRITE_DAC but no right to the data. The
  // list still names only alice, so opening for writing fails until someone rewrites it.
  EXPECT_EQ(TryOpen("carol", u"C:\\Users\\Public\\kept.txt", GENERIC_WRITE, OPEN_EXISTING), (DWORD)ERROR_ACCESS_DENIED);
}

TEST_F(SecurityTest, GetFileSecuritySizeLadder) {
  ASSERT_EQ(TryOpen("alice", u"C:\\Users\\alice\\f.txt", GENERIC_WRITE, CREATE_NEW), 0u);
  As("alice");
  DWORD need = 0;
  SetLastError(kPoison);
  EXPECT_FALSE(GetFileSecurityW(u"C:\\Users\\alice\\f.txt", OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                                nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_INSUFFICIENT_BUFFER);
  // The fixed header of a self-relative descriptor takes 20 bytes, and the owner and the list must
  // add to it. Stopping here also keeps need - 1 below from wrapping around.
  ASSERT_GT(need, 20u);
  const DWORD sizes[] = {need - 1, need, need + 1};
  for (size_t i = 0; i < std::size(sizes); i++) {
    // Eight bytes longer than needed, so that the byte at index need exists and can show a write
    // past the end, even when the call is told it has need + 1 bytes.
    std::vector<BYTE> buf(need + 8, 0xA5);
    DWORD got = 0;
    SetLastError(kPoison);
    BOOL ok = GetFileSecurityW(u"C:\\Users\\alice\\f.txt", OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                               buf.data(), sizes[i], &got);
    EXPECT_EQ(ok, sizes[i] >= need) << "row " << i;
    // The required size is reported on success as well as on failure, and a larger buffer does not
    // change it.
    EXPECT_EQ(got, need) << "row " << i;
    EXPECT_EQ(buf[need], 0xA5) << "row " << i;
    if (ok) {
      EXPECT_TRUE(IsValidSecurityDescriptor(buf.data())) << "row " << i;
    }
  }
  // bob may not read the descriptor of alice's file.
  As("bob");
  SetLastError(kPoison);
  // The null buffer of size 0 would give ERROR_INSUFFICIENT_BUFFER to someone with access. bob
  // must get ERROR_ACCESS_DENIED instead, so the right to read is tested before the size.
  EXPECT_FALSE(GetFileSecurityW(u"C:\\Users\\alice\\f.txt", OWNER_SECURITY_INFORMATION, nullptr, 0, &need));
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
}

}  // namespace

}  // namespace test_security
