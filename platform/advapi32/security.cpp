// Security identifiers, access-control lists, security descriptors and AccessCheck.
//
// Descriptors are read into plain records (SdRec) for evaluation and stored in self-relative
// form. Caveats: system ACLs, object ACEs, conditional ACEs, privileges and integrity levels
// are not modelled; AccessCheck never reports privileges (PrivilegeCount 0).
#include <cstring>
#include <iterator>
#include <set>

#include "platform/internal/security.h"
#include "windows.h"

namespace plat {

// Implements the SID, ACL and security-descriptor calls of the Win32 API over a small set of
// byte-level readers and writers. Descriptors in memory are parsed into SdRec and AceRec records
// holding SIDs as binary strings; SdEvaluate decides access on those records, and SdToSelfRelative
// packs them back into bytes. Most exported functions check their arguments, let a helper return
// an error code and pass it to Finish, which turns it into the last error and a BOOL. Building a
// descriptor needs an order: InitializeAcl before the Add calls, which parse the ACL first, and
// InitializeSecurityDescriptor before the Set calls, which check the revision.
const char kSidEveryone[] = "S-1-1-0";
const char kSidSystem[] = "S-1-5-18";
const char kSidAdministrators[] = "S-1-5-32-544";
const char kSidUsers[] = "S-1-5-32-545";
const char kSidAuthenticated[] = "S-1-5-11";

namespace {

// 64-bit layouts of the two descriptor forms.
struct SdAbsolute {
  BYTE Revision;
  BYTE Sbz1;
  WORD Control;
  // These four are plain pointers. The Set functions store the caller's pointer without copying
  // what it points to, so the SIDs and the ACL must outlive the descriptor.
  PSID Owner;
  PSID Group;
  PACL Sacl;
  PACL Dacl;
};
// The packed form: the last four fields are byte offsets from the start of the descriptor, with 0
// for an absent part. Zero can serve as that mark because the header itself sits there.
struct SdRelative {
  BYTE Revision;
  BYTE Sbz1;
  WORD Control;
  DWORD Owner;
  DWORD Group;
  DWORD Sacl;
  DWORD Dacl;
};
// AbsoluteOf casts the caller's SECURITY_DESCRIPTOR to SdAbsolute, so the sizes must agree.
// SdToSelfRelative writes the other header field by field and uses sizeof as the offset of the
// first part, which holds only without padding: 1 + 1 + 2 + 4 * 4 = 20.
static_assert(sizeof(SdAbsolute) == sizeof(SECURITY_DESCRIPTOR) && sizeof(SdRelative) == 20);

const size_t kAceFixed = 8;  // ACE header + mask, the SID follows
// Together 0x1F. AddAce refuses a request with any other bit, such as the audit flags 0x40 and
// 0x80.
const uint8_t kValidAceFlags = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE | NO_PROPAGATE_INHERIT_ACE |
                               INHERIT_ONLY_ACE | INHERITED_ACE;

// Success leaves the last error as it was, so callers may read it only after FALSE.
BOOL Finish(DWORD err) {
  if (err) SetLastError(err);
  return err ? FALSE : TRUE;
}

// Reads byte by byte, low byte first, so p needs no alignment: 14 00 gives 0x0014 = 20.
uint16_t Rd16(const uint8_t *p) { return (uint16_t)(p[0] | p[1] << 8); }
// Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would overflow
// when shifted by 24.
uint32_t Rd32(const uint8_t *p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }
void Put16(std::string &s, uint16_t v) {
  s += (char)(v & 0xff);
  s += (char)(v >> 8);
}
void Put32(std::string &s, uint32_t v) {
  for (int i = 0; i < 4; i++) s += (char)((v >> (8 * i)) & 0xff);
}

// Length of the SID at p when it fits in `avail` bytes and is well formed; 0 otherwise.
size_t SidLengthBounded(const uint8_t *p, size_t avail) {
  // The length test comes before the reads of p[0] and p[1], so a short buffer is refused without
  // being touched.
  if (!p || avail < 8 || p[0] != SID_REVISION || p[1] > SID_MAX_SUB_AUTHORITIES) return 0;
  // Eight bytes hold the revision, the count and the 6-byte authority, then come 4 per
  // sub-authority: S-1-5-32-544 has two, so 8 + 4 * 2 = 16.
  size_t len = 8 + 4 * (size_t)p[1];
  return len <= avail ? len : 0;
}

// Reads `count` ACEs after the ACL header at `acl` (AclSize bytes).
uint32_t ParseAces(const uint8_t *acl, size_t size, std::vector<AceRec> &out) {
  // On an error, entries read before the bad one stay in out, so callers must go by the return
  // code.
  out.clear();
  // The size in the ACL's own header must equal the size given; a mismatch is refused even when
  // the entries would fit.
  if (size < sizeof(ACL) || (acl[0] != ACL_REVISION && acl[0] != 3 && acl[0] != ACL_REVISION_DS) ||
      Rd16(acl + 2) != size)
    return ERROR_INVALID_ACL;
  size_t count = Rd16(acl + 4), off = sizeof(ACL);
  for (size_t i = 0; i < count; i++) {
    // The subtraction cannot wrap: off starts at the header size, which size is known to reach,
    // and grows only by an aceSize checked against what is left.
    if (size - off < kAceFixed) return ERROR_INVALID_ACL;
    const uint8_t *a = acl + off;
    size_t aceSize = Rd16(a + 2);
    // The minimum size guarantees that the loop moves forward, and the multiple of 4 keeps the
    // next ACE aligned for its 32-bit mask.
    if (aceSize < kAceFixed || aceSize > size - off || aceSize % 4) return ERROR_INVALID_ACL;
    AceRec r;
    r.type = a[0];
    r.flags = a[1];
    r.mask = Rd32(a + 4);
    // ACEs of other types are kept with an empty SID rather than skipped. AclEnd and GetAce rely
    // on this, as they use the number of records as the number of ACEs in memory.
    if (r.type == ACCESS_ALLOWED_ACE_TYPE || r.type == ACCESS_DENIED_ACE_TYPE) {
      // The SID may be shorter than the space in its ACE; spare bytes after it are not carried
      // into the record.
      size_t sl = SidLengthBounded(a + kAceFixed, aceSize - kAceFixed);
      if (!sl) return ERROR_INVALID_ACL;
      r.sid.assign((const char *)a + kAceFixed, sl);
    }
    out.push_back(std::move(r));
    off += aceSize;
  }
  return 0;
}

// The entries are built first because the header needs their total size. One ACE for S-1-1-0 (a
// 12-byte SID) takes 8 + 12 = 20 bytes, so AclSize becomes 8 + 20 = 28.
std::string AclBytes(const std::vector<AceRec> &aces) {
  std::string body;
  for (const AceRec &a : aces) {
    size_t size = kAceFixed + a.sid.size();
    body += (char)a.type;
    body += (char)a.flags;
    Put16(body, (uint16_t)size);
    Put32(body, a.mask);
    body += a.sid;
  }
  std::string acl;
  acl += (char)ACL_REVISION;
  acl += '\0';
  Put16(acl, (uint16_t)(sizeof(ACL) + body.size()));
  Put16(acl, (uint16_t)aces.size());
  Put16(acl, 0);
  return acl + body;
}

// Validates an ACL in caller memory and finds where its ACEs end.
uint32_t AclEnd(PACL acl, size_t &end) {
  if (!acl) return ERROR_INVALID_ACL;
  const uint8_t *p = (const uint8_t *)acl;
  std::vector<AceRec> aces;
  // Only the ACL's own AclSize says how large it is, so the caller must really own that many
  // bytes.
  if (uint32_t e = ParseAces(p, acl->AclSize, aces)) return e;
  end = sizeof(ACL);
  // Walks by the size stored in each ACE, not by SID length, since an ACE may hold spare bytes.
  // ParseAces has already checked these sizes, so the walk stays inside the ACL.
  for (size_t i = 0; i < aces.size(); i++) end += Rd16(p + end + 2);
  return 0;
}

// Appends one ACE behind the last one in use. All checks come before the first write, so a refused
// call leaves the ACL unchanged.
uint32_t AddAce(PACL acl, DWORD aceRevision, BYTE type, DWORD flags, DWORD mask, PSID sid) {
  size_t end = 0;
  if (uint32_t e = AclEnd(acl, end)) return e;
  if (aceRevision < ACL_REVISION || aceRevision > ACL_REVISION_DS) return ERROR_REVISION_MISMATCH;
  if (flags & ~(DWORD)kValidAceFlags) return ERROR_INVALID_FLAGS;
  size_t sl = SidLengthOf(sid);
  if (!sl) return ERROR_INVALID_SID;
  size_t aceSize = kAceFixed + sl;
  // AclSize is the full capacity, not the part in use. An ACL set up with 28 bytes takes one
  // 20-byte ACE (8 + 20 = 28); a second would need 48 and is refused.
  if (end + aceSize > acl->AclSize) return ERROR_ALLOTTED_SPACE_EXCEEDED;
  uint8_t *a = (uint8_t *)acl + end;
  a[0] = type;
  a[1] = (uint8_t)flags;
  a[2] = (uint8_t)(aceSize & 0xff);
  a[3] = (uint8_t)(aceSize >> 8);
  memcpy(a + 4, &mask, 4);
  memcpy(a + kAceFixed, sid, sl);
  acl->AceCount++;
  // The revision is only ever raised, so adding an entry with a lower revision does not downgrade
  // the ACL.
  if (acl->AclRevision < aceRevision) acl->AclRevision = (BYTE)aceRevision;
  return 0;
}

// The absolute form of a caller's descriptor, or null when it is not one (or not valid).
SdAbsolute *AbsoluteOf(PSECURITY_DESCRIPTOR sd, uint32_t &err) {
  // err is nonzero exactly when null is returned, so the Set functions can hand it to Finish in
  // both cases. A self-relative descriptor is refused because its fields are 4-byte offsets with
  // no room for pointers.
  err = 0;
  if (!sd) {
    err = ERROR_INVALID_PARAMETER;
    return nullptr;
  }
  SdAbsolute *a = (SdAbsolute *)sd;
  if (a->Revision != SECURITY_DESCRIPTOR_REVISION) err = ERROR_UNKNOWN_REVISION;
  else if (a->Control & SE_SELF_RELATIVE) err = ERROR_INVALID_SECURITY_DESCR;
  return err ? nullptr : a;
}

bool HasSid(const std::set<std::string> &sids, const std::string &sid) { return sids.count(sid) != 0; }

}  // namespace

// The bound is the largest legal SID, 8 + 4 * 15 = 68 bytes, so the count byte in the SID alone
// decides the length. Null or a malformed SID gives 0, which callers treat as invalid.
size_t SidLengthOf(const void *sid) { return SidLengthBounded((const uint8_t *)sid, 8 + 4 * SID_MAX_SUB_AUTHORITIES); }

// Accepts decimal parts only. bin is to be used only after true: a sub-authority over 32 bits is
// noticed when bin is already partly filled.
bool SidFromText(const std::string &text, std::string &bin) {
  if (text.size() < 5 || text.compare(0, 4, "S-1-") != 0) return false;
  // The authority and the sub-authorities; a text with more parts than a SID holds is only
  // checked on to its end, as its count refuses it anyway.
  uint64_t parts[1 + SID_MAX_SUB_AUTHORITIES];
  size_t count = 0;
  size_t i = 4;
  // Running up to and including size() catches a trailing dash: in "S-1-5-" the second round
  // starts at 6, finds an empty part and fails. After a normal last part, i is size() + 1 and the
  // loop ends.
  while (i <= text.size()) {
    size_t j = text.find('-', i);
    if (j == std::string::npos) j = text.size();
    // Fifteen digits keep v below 10^15, far from overflowing 64 bits, yet cover the largest
    // 48-bit authority, 281474976710655.
    if (j == i || j - i > 15) return false;
    uint64_t v = 0;
    for (size_t k = i; k < j; k++) {
      if (text[k] < '0' || text[k] > '9') return false;
      v = v * 10 + (uint64_t)(text[k] - '0');
    }
    if (count < std::size(parts)) parts[count] = v;
    count++;
    i = j + 1;
  }
  if (count == 0 || count - 1 > SID_MAX_SUB_AUTHORITIES || parts[0] >= (1ULL << 48)) return false;
  bin.clear();
  bin.reserve(8 + 4 * (count - 1));
  bin += (char)SID_REVISION;
  bin += (char)(count - 1);
  // The authority is stored high byte first, unlike the sub-authorities, which Put32 writes low
  // byte first. S-1-5-18 becomes 01 01, 00 00 00 00 00 05, 12 00 00 00.
  for (int b = 5; b >= 0; b--) bin += (char)((parts[0] >> (8 * b)) & 0xff);
  for (size_t k = 1; k < count; k++) {
    if (parts[k] > 0xffffffffULL) return false;
    Put32(bin, (uint32_t)parts[k]);
  }
  return true;
}

// Inverse of SidFromText. Malformed bytes give an empty string, and bytes beyond the length the
// SID states are ignored.
std::string SidToText(const std::string &bin) {
  const uint8_t *p = (const uint8_t *)bin.data();
  if (!SidLengthBounded(p, bin.size())) return std::string();
  uint64_t auth = 0;
  for (int b = 0; b < 6; b++) auth = auth << 8 | p[2 + b];
  std::string s = "S-1-" + std::to_string(auth);
  for (int k = 0; k < p[1]; k++) s += "-" + std::to_string(Rd32(p + 8 + 4 * k));
  return s;
}

// Lists, as text, the SIDs an identity matches in an ACL: its own, then the groups that follow
// from it. The system account does not count as a member of Users; administrator membership comes
// only from id.admin.
std::vector<std::string> IdentitySids(const Identity &id) {
  std::vector<std::string> out = {id.sid, kSidEveryone};
  if (id.sid == "S-1-0-0") return out;  // an unknown account holds no other group
  out.push_back(kSidAuthenticated);
  if (id.sid != kSidSystem) out.push_back(kSidUsers);
  if (id.admin) out.push_back(kSidAdministrators);
  return out;
}

uint32_t AclFromMemory(const void *acl, std::vector<AceRec> &out) {
  if (!acl) return ERROR_INVALID_ACL;
  return ParseAces((const uint8_t *)acl, ((const ACL *)acl)->AclSize, out);
}

// Reads either form, told apart by the SE_SELF_RELATIVE bit. No total length is known here, so the
// descriptor's own offsets, pointers and sizes are followed; for data of known length use
// SdFromBytes, which checks them against it.
uint32_t SdFromMemory(const void *sdp, SdRec &out) {
  out = SdRec();
  if (!sdp) return ERROR_INVALID_SECURITY_DESCR;
  const uint8_t *p = (const uint8_t *)sdp;
  if (p[0] != SECURITY_DESCRIPTOR_REVISION) return ERROR_INVALID_SECURITY_DESCR;
  uint16_t control = Rd16(p + 2);
  const uint8_t *owner, *group, *dacl;
  if (control & SE_SELF_RELATIVE) {
    const SdRelative *r = (const SdRelative *)sdp;
    owner = r->Owner ? p + r->Owner : nullptr;
    group = r->Group ? p + r->Group : nullptr;
    dacl = r->Dacl ? p + r->Dacl : nullptr;
  } else {
    const SdAbsolute *a = (const SdAbsolute *)sdp;
    owner = (const uint8_t *)a->Owner;
    group = (const uint8_t *)a->Group;
    dacl = (const uint8_t *)a->Dacl;
  }
  // The record belongs to neither form, so the form bit is dropped; SdToSelfRelative sets it
  // again.
  out.control = control & (uint16_t)~SE_SELF_RELATIVE;
  if (owner) {
    size_t n = SidLengthOf(owner);
    if (!n) return ERROR_INVALID_SECURITY_DESCR;
    out.owner.assign((const char *)owner, n);
  }
  if (group) {
    size_t n = SidLengthOf(group);
    if (!n) return ERROR_INVALID_SECURITY_DESCR;
    out.group.assign((const char *)group, n);
  }
  out.daclPresent = (control & SE_DACL_PRESENT) != 0;
  // Three cases stay distinct: no DACL, where a stray pointer is ignored; a null DACL, with the
  // bit set but nothing behind it; and a real ACL, which may have zero entries.
  if (out.daclPresent) {
    out.daclNull = dacl == nullptr;
    if (dacl && AclFromMemory(dacl, out.dacl)) return ERROR_INVALID_SECURITY_DESCR;
  }
  return 0;
}

uint32_t SdFromBytes(const void *data, size_t len, SdRec &out) {
  out = SdRec();
  const uint8_t *p = (const uint8_t *)data;
  if (!p || len < sizeof(SdRelative) || p[0] != SECURITY_DESCRIPTOR_REVISION) return ERROR_INVALID_SECURITY_DESCR;
  SdRelative r;
  // Copied out because data may come from a byte buffer without the alignment the struct needs.
  memcpy(&r, p, sizeof r);
  if (!(r.Control & SE_SELF_RELATIVE)) return ERROR_INVALID_SECURITY_DESCR;
  out.control = r.Control & (uint16_t)~SE_SELF_RELATIVE;
  // Offset 0 is an absent SID and succeeds with dst left empty. The range test comes first so that
  // len - off cannot wrap.
  auto sidAt = [&](DWORD off, std::string &dst) {
    if (!off) return true;
    if (off >= len) return false;
    size_t n = SidLengthBounded(p + off, len - off);
    if (!n) return false;
    dst.assign((const char *)p + off, n);
    return true;
  };
  if (!sidAt(r.Owner, out.owner) || !sidAt(r.Group, out.group)) return ERROR_INVALID_SECURITY_DESCR;
  out.daclPresent = (r.Control & SE_DACL_PRESENT) != 0;
  if (out.daclPresent) {
    out.daclNull = r.Dacl == 0;
    if (r.Dacl) {
      // len is at least 20 here, so the subtraction cannot wrap. The test makes sure the 8-byte
      // ACL header lies inside the data before its size is read.
      if (r.Dacl > len - sizeof(ACL)) return ERROR_INVALID_SECURITY_DESCR;
      size_t size = Rd16(p + r.Dacl + 2);
      if (size > len - r.Dacl || ParseAces(p + r.Dacl, size, out.dacl)) return ERROR_INVALID_SECURITY_DESCR;
    }
  }
  return 0;
}

// Packs the parts chosen by info in the order owner, group, DACL behind the 20-byte header. A part
// that is not chosen or is empty gets offset 0.
std::string SdToSelfRelative(const SdRec &sd, uint32_t info) {
  std::string owner = (info & OWNER_SECURITY_INFORMATION) ? sd.owner : std::string();
  std::string group = (info & GROUP_SECURITY_INFORMATION) ? sd.group : std::string();
  bool dacl = (info & DACL_SECURITY_INFORMATION) && sd.daclPresent;
  // A null DACL produces no bytes but still sets SE_DACL_PRESENT below. Present with offset 0 is
  // what the readers turn back into daclNull.
  std::string aclBytes = dacl && !sd.daclNull ? AclBytes(sd.dacl) : std::string();
  // The DACL bits are cleared first so that a descriptor written without its DACL does not claim
  // one. Only the protected bit is taken over again, and only together with the DACL.
  uint16_t control = (uint16_t)((sd.control & ~(SE_DACL_PRESENT | SE_DACL_DEFAULTED | SE_DACL_PROTECTED)) | SE_SELF_RELATIVE);
  if (dacl) control |= (uint16_t)(SE_DACL_PRESENT | (sd.control & SE_DACL_PROTECTED));
  std::string out;
  out += (char)SECURITY_DESCRIPTOR_REVISION;
  out += '\0';
  Put16(out, control);
  // With a 12-byte owner and a 16-byte group, the owner lies at 20, the group at 32 and the DACL
  // at 48. The order of these additions must match the order of concatenation in the return.
  uint32_t off = sizeof(SdRelative);
  uint32_t ownerOff = owner.empty() ? 0 : off;
  off += (uint32_t)owner.size();
  uint32_t groupOff = group.empty() ? 0 : off;
  off += (uint32_t)group.size();
  uint32_t daclOff = aclBytes.empty() ? 0 : off;
  Put32(out, ownerOff);
  Put32(out, groupOff);
  Put32(out, 0);
  Put32(out, daclOff);
  return out + owner + group + aclBytes;
}

// Replaces each generic bit by the object's specific rights and keeps the others. With GenericRead
// = 0x120089, GENERIC_READ | 0x2 becomes 0x12008B.
uint32_t MapGeneric(uint32_t mask, const GENERIC_MAPPING &map) {
  uint32_t out = mask & ~(uint32_t)(GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL);
  if (mask & GENERIC_READ) out |= map.GenericRead;
  if (mask & GENERIC_WRITE) out |= map.GenericWrite;
  if (mask & GENERIC_EXECUTE) out |= map.GenericExecute;
  if (mask & GENERIC_ALL) out |= map.GenericAll;
  return out;
}

// Walks the DACL in order, and for each bit the first matching ACE decides. With deny 0x2 before
// allow 0x3, a request for 0x1 passes and one for 0x3 fails; in the reverse order 0x3 passes.
// Returns 0 or ERROR_ACCESS_DENIED, with granted 0 on refusal. Generic bits in desired are not
// mapped here, so callers must map them first.
uint32_t SdEvaluate(const SdRec &sd, const Identity &id, uint32_t desired, const GENERIC_MAPPING &map,
                    uint32_t &granted) {
  granted = 0;
  bool wantMax = (desired & MAXIMUM_ALLOWED) != 0;
  uint32_t want = desired & ~(uint32_t)MAXIMUM_ALLOWED;
  if (sd.OpenToAll()) {
    granted = wantMax ? (map.GenericAll | want) : want;
    return 0;
  }
  std::set<std::string> sids;
  // ACEs hold binary SIDs, so the text forms are converted once for direct comparison. A text that
  // does not parse is left out and so matches nothing.
  for (const std::string &t : IdentitySids(id)) {
    std::string bin;
    if (SidFromText(t, bin)) sids.insert(bin);
  }
  uint32_t allowed = 0, denied = 0;
  // The owner may read the descriptor and change its DACL whatever the ACEs say. Since this is set
  // before the loop, a later deny ACE cannot take it back.
  if (!sd.owner.empty() && HasSid(sids, sd.owner)) allowed |= READ_CONTROL | WRITE_DAC;
  for (const AceRec &a : sd.dacl) {
    // An inherit-only ACE exists for children of the object and has no say on the object itself.
    if ((a.flags & INHERIT_ONLY_ACE) || !HasSid(sids, a.sid)) continue;
    if (a.type == ACCESS_DENIED_ACE_TYPE) {
      // Bits already allowed by an earlier entry are masked out, just as the allow branch masks
      // out denied ones, so the two sets never overlap.
      denied |= a.mask & ~allowed;
      // A wanted bit denied now can never be allowed later, so the walk may stop. For
      // MAXIMUM_ALLOWED it goes on, as the remaining bits are still to be collected.
      if (!wantMax && (a.mask & want & ~allowed)) return ERROR_ACCESS_DENIED;
    } else if (a.type == ACCESS_ALLOWED_ACE_TYPE) {
      allowed |= a.mask & ~denied;
    }
    if (!wantMax && (want & ~allowed) == 0) break;
  }
  // Bits that no ACE mentioned are refused as well. Specific rights asked for along with
  // MAXIMUM_ALLOWED must also be covered in full.
  if (want & ~allowed) return ERROR_ACCESS_DENIED;
  if (wantMax) {
    if (!allowed) return ERROR_ACCESS_DENIED;
    granted = allowed | want;
  } else {
    granted = want;
  }
  return 0;
}

// Derives a new child's ACEs from its parent's, keeping their order, masks and SIDs. Flags are
// rebuilt from scratch, so an ACE that was inherit-only on the parent can take effect on the
// child.
std::vector<AceRec> InheritAces(const std::vector<AceRec> &parent, bool childIsDir) {
  std::vector<AceRec> out;
  for (const AceRec &a : parent) {
    bool oi = a.flags & OBJECT_INHERIT_ACE, ci = a.flags & CONTAINER_INHERIT_ACE;
    bool np = a.flags & NO_PROPAGATE_INHERIT_ACE;
    AceRec c = a;
    if (!childIsDir) {
      if (!oi) continue;
      // A file has no children, so no inheritance flag is passed to it.
      c.flags = INHERITED_ACE;
    } else if (ci) {
      // Object plus container inherit (0x3) becomes 0x13 on a subdirectory, so it travels further
      // down. With no-propagate (0x7) it becomes 0x10: it applies here and stops.
      c.flags = (uint8_t)(INHERITED_ACE | (np ? 0 : (a.flags & (OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE))));
    } else if (oi && !np) {
      // Flag 0x1 alone becomes 0x19. Inherit-only makes SdEvaluate skip it on the directory, while
      // files created inside still receive it.
      c.flags = INHERITED_ACE | INHERIT_ONLY_ACE | OBJECT_INHERIT_ACE;  // passes on to files only
    } else {
      continue;
    }
    out.push_back(std::move(c));
  }
  return out;
}

}  // namespace plat

using namespace plat;

// ---- SIDs -----------------------------------------------------------------------------------

WINADVAPI BOOL WINAPI AllocateAndInitializeSid(PSID_IDENTIFIER_AUTHORITY pIdentifierAuthority,
                                               BYTE nSubAuthorityCount, DWORD s0, DWORD s1, DWORD s2, DWORD s3,
                                               DWORD s4, DWORD s5, DWORD s6, DWORD s7, PSID *pSid) {
  DWORD err = 0;
  if (!pIdentifierAuthority || !pSid) {
    err = ERROR_INVALID_PARAMETER;
  } else if (nSubAuthorityCount > 8) {
    err = ERROR_INVALID_SID;
  } else {
    // Only the first nSubAuthorityCount values are copied; the rest are ignored.
    const DWORD subs[8] = {s0, s1, s2, s3, s4, s5, s6, s7};
    size_t len = 8 + 4 * (size_t)nSubAuthorityCount;
    // The block passes to the caller, who releases it with FreeSid. On failure *pSid is not
    // written.
    uint8_t *p = (uint8_t *)LocalAlloc(LMEM_FIXED, len);
    if (!p) {
      err = ERROR_NOT_ENOUGH_MEMORY;
    } else {
      p[0] = SID_REVISION;
      p[1] = nSubAuthorityCount;
      memcpy(p + 2, pIdentifierAuthority->Value, 6);
      memcpy(p + 8, subs, 4 * (size_t)nSubAuthorityCount);
      *pSid = p;
    }
  }
  return Finish(err);
}

// Matches the LocalAlloc above, and like LocalFree returns null on success.
WINADVAPI PVOID WINAPI FreeSid(PSID pSid) { return LocalFree(pSid); }

WINADVAPI BOOL WINAPI IsValidSid(PSID pSid) { return SidLengthOf(pSid) ? TRUE : FALSE; }

WINADVAPI DWORD WINAPI GetLengthSid(PSID pSid) {
  size_t n = SidLengthOf(pSid);
  if (!n) SetLastError(ERROR_INVALID_SID);
  return (DWORD)n;
}

WINADVAPI BOOL WINAPI EqualSid(PSID pSid1, PSID pSid2) {
  size_t a = SidLengthOf(pSid1), b = SidLengthOf(pSid2);
  if (!a || !b) {
    SetLastError(ERROR_INVALID_SID);
    return FALSE;
  }
  SetLastError(ERROR_SUCCESS);  // FALSE also means "different": callers tell them apart this way
  // Lengths are compared first, so memcmp never reads beyond the shorter SID.
  return a == b && memcmp(pSid1, pSid2, a) == 0;
}

WINADVAPI BOOL WINAPI CopySid(DWORD nDestinationSidLength, PSID pDestinationSid, PSID pSourceSid) {
  // The source is checked before the buffer, so a bad SID is reported even when the buffer is also
  // too small. memmove allows the two to overlap.
  size_t n = SidLengthOf(pSourceSid);
  DWORD err = 0;
  if (!n) err = ERROR_INVALID_SID;
  else if (nDestinationSidLength < n || !pDestinationSid) err = ERROR_INSUFFICIENT_BUFFER;
  else memmove(pDestinationSid, pSourceSid, n);
  return Finish(err);
}

// ---- ACLs -----------------------------------------------------------------------------------

WINADVAPI BOOL WINAPI InitializeAcl(PACL pAcl, DWORD nAclLength, DWORD dwAclRevision) {
  DWORD err = 0;
  if (!pAcl) err = ERROR_INVALID_PARAMETER;
  else if (nAclLength < sizeof(ACL)) err = ERROR_INSUFFICIENT_BUFFER;
  else if (nAclLength > 0xffff || dwAclRevision < ACL_REVISION || dwAclRevision > ACL_REVISION_DS)
    err = ERROR_INVALID_PARAMETER;
  if (!err) {
    pAcl->AclRevision = (BYTE)dwAclRevision;
    pAcl->Sbz1 = 0;
    // Records the whole buffer as the ACL's size, because AddAce measures free space against it.
    // The field is 16 bits wide, hence the 0xffff limit above.
    pAcl->AclSize = (WORD)nAclLength;
    pAcl->AceCount = 0;
    pAcl->Sbz2 = 0;
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI IsValidAcl(PACL pAcl) {
  std::vector<AceRec> aces;
  return pAcl && AclFromMemory(pAcl, aces) == 0 ? TRUE : FALSE;
}

WINADVAPI BOOL WINAPI AddAccessAllowedAce(PACL pAcl, DWORD dwAceRevision, DWORD AccessMask, PSID pSid) {
  return Finish(AddAce(pAcl, dwAceRevision, ACCESS_ALLOWED_ACE_TYPE, 0, AccessMask, pSid));
}

WINADVAPI BOOL WINAPI AddAccessAllowedAceEx(PACL pAcl, DWORD dwAceRevision, DWORD AceFlags, DWORD AccessMask,
                                            PSID pSid) {
  return Finish(AddAce(pAcl, dwAceRevision, ACCESS_ALLOWED_ACE_TYPE, AceFlags, AccessMask, pSid));
}

// Like the allow variants, this appends at the end. Since evaluation goes in order, a deny added
// after an allow for the same right and SID has no effect on it.
WINADVAPI BOOL WINAPI AddAccessDeniedAce(PACL pAcl, DWORD dwAceRevision, DWORD AccessMask, PSID pSid) {
  return Finish(AddAce(pAcl, dwAceRevision, ACCESS_DENIED_ACE_TYPE, 0, AccessMask, pSid));
}

WINADVAPI BOOL WINAPI AddAccessDeniedAceEx(PACL pAcl, DWORD dwAceRevision, DWORD AceFlags, DWORD AccessMask,
                                           PSID pSid) {
  return Finish(AddAce(pAcl, dwAceRevision, ACCESS_DENIED_ACE_TYPE, AceFlags, AccessMask, pSid));
}

WINADVAPI BOOL WINAPI GetAce(PACL pAcl, DWORD dwAceIndex, LPVOID *pAce) {
  std::vector<AceRec> aces;
  DWORD err = 0;
  // Parsing the whole ACL first proves the stored sizes that the walk below steps over.
  if (!pAcl || !pAce || AclFromMemory(pAcl, aces)) err = ERROR_INVALID_PARAMETER;
  else if (dwAceIndex >= aces.size()) err = ERROR_INVALID_PARAMETER;
  if (!err) {
    // The result points into the caller's ACL rather than to a copy, so writes through it change
    // the ACL.
    uint8_t *p = (uint8_t *)pAcl + sizeof(ACL);
    for (DWORD i = 0; i < dwAceIndex; i++) p += Rd16(p + 2);
    *pAce = p;
  }
  return Finish(err);
}

// ---- security descriptors -------------------------------------------------------------------

WINADVAPI BOOL WINAPI InitializeSecurityDescriptor(PSECURITY_DESCRIPTOR pSecurityDescriptor, DWORD dwRevision) {
  DWORD err = 0;
  if (!pSecurityDescriptor) err = ERROR_INVALID_PARAMETER;
  else if (dwRevision != SECURITY_DESCRIPTOR_REVISION) err = ERROR_UNKNOWN_REVISION;
  else {
    // All zero means absolute form, no owner, no group and no DACL; the Set functions fill it in
    // from there.
    memset(pSecurityDescriptor, 0, sizeof(SdAbsolute));
    ((SdAbsolute *)pSecurityDescriptor)->Revision = SECURITY_DESCRIPTOR_REVISION;
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI IsValidSecurityDescriptor(PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  SdRec r;
  DWORD err = SdFromMemory(pSecurityDescriptor, r);
  return Finish(err);
}

WINADVAPI DWORD WINAPI GetSecurityDescriptorLength(PSECURITY_DESCRIPTOR pSecurityDescriptor) {
  SdRec r;
  // An invalid descriptor gives 0, and the last error is not set here.
  if (SdFromMemory(pSecurityDescriptor, r)) return 0;
  if (((SdAbsolute *)pSecurityDescriptor)->Control & SE_SELF_RELATIVE) return (DWORD)SdToSelfRelative(r).size();
  // Absolute form: the record plus what it points to.
  size_t n = sizeof(SdAbsolute) + r.owner.size() + r.group.size();
  // Counts the ACL's full AclSize, including room not yet filled with ACEs.
  if (r.daclPresent && !r.daclNull) n += ((SdAbsolute *)pSecurityDescriptor)->Dacl->AclSize;
  return (DWORD)n;
}

WINADVAPI BOOL WINAPI SetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR pSecurityDescriptor, BOOL bDaclPresent,
                                                PACL pDacl, BOOL bDaclDefaulted) {
  uint32_t err;
  SdAbsolute *a = AbsoluteOf(pSecurityDescriptor, err);
  if (a) {
    // Starts from "no DACL", so with bDaclPresent FALSE the other two arguments are ignored.
    // Present with a null pDacl stores a null DACL, which SdFromMemory keeps apart from an absent
    // one.
    a->Control &= (WORD)~(SE_DACL_PRESENT | SE_DACL_DEFAULTED);
    a->Dacl = nullptr;
    if (bDaclPresent) {
      a->Control |= SE_DACL_PRESENT;
      a->Dacl = pDacl;
      if (bDaclDefaulted) a->Control |= SE_DACL_DEFAULTED;
    }
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI SetSecurityDescriptorOwner(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID pOwner,
                                                 BOOL bOwnerDefaulted) {
  uint32_t err;
  SdAbsolute *a = AbsoluteOf(pSecurityDescriptor, err);
  if (a) {
    // The SID is not checked here; a malformed one shows up when SdFromMemory reads the
    // descriptor. Null removes the owner, and AccessCheck then refuses the descriptor.
    a->Owner = pOwner;
    a->Control = (WORD)((a->Control & ~SE_OWNER_DEFAULTED) | (bOwnerDefaulted ? SE_OWNER_DEFAULTED : 0));
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI SetSecurityDescriptorGroup(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID pGroup,
                                                 BOOL bGroupDefaulted) {
  uint32_t err;
  SdAbsolute *a = AbsoluteOf(pSecurityDescriptor, err);
  if (a) {
    a->Group = pGroup;
    a->Control = (WORD)((a->Control & ~SE_GROUP_DEFAULTED) | (bGroupDefaulted ? SE_GROUP_DEFAULTED : 0));
  }
  return Finish(err);
}

namespace {
// Pointers to the parts of a descriptor in either form.
uint32_t PartsOf(PSECURITY_DESCRIPTOR sd, PSID &owner, PSID &group, PACL &dacl, WORD &control) {
  // The outputs are set only when 0 is returned, so callers must test the result before using
  // them. For the self-relative form the pointers lead into the descriptor itself and are valid
  // only as long as it is.
  if (!sd) return ERROR_INVALID_PARAMETER;
  uint8_t *p = (uint8_t *)sd;
  if (p[0] != SECURITY_DESCRIPTOR_REVISION) return ERROR_UNKNOWN_REVISION;
  control = Rd16(p + 2);
  if (control & SE_SELF_RELATIVE) {
    const SdRelative *r = (const SdRelative *)sd;
    owner = r->Owner ? p + r->Owner : nullptr;
    group = r->Group ? p + r->Group : nullptr;
    dacl = r->Dacl ? (PACL)(p + r->Dacl) : nullptr;
  } else {
    const SdAbsolute *a = (const SdAbsolute *)sd;
    owner = a->Owner;
    group = a->Group;
    dacl = a->Dacl;
  }
  return 0;
}
}  // namespace

WINADVAPI BOOL WINAPI GetSecurityDescriptorDacl(PSECURITY_DESCRIPTOR pSecurityDescriptor, LPBOOL lpbDaclPresent,
                                                PACL *pDacl, LPBOOL lpbDaclDefaulted) {
  PSID owner, group;
  PACL dacl;
  WORD control;
  DWORD err = PartsOf(pSecurityDescriptor, owner, group, dacl, control);
  if (!err && (!lpbDaclPresent || !pDacl || !lpbDaclDefaulted)) err = ERROR_INVALID_PARAMETER;
  if (!err) {
    *lpbDaclPresent = (control & SE_DACL_PRESENT) ? TRUE : FALSE;
    // Without a DACL the other two outputs keep their old contents, so callers must look at
    // *lpbDaclPresent first.
    if (*lpbDaclPresent) {
      *pDacl = dacl;
      *lpbDaclDefaulted = (control & SE_DACL_DEFAULTED) ? TRUE : FALSE;
    }
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI GetSecurityDescriptorOwner(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID *pOwner,
                                                 LPBOOL lpbOwnerDefaulted) {
  PSID owner, group;
  PACL dacl;
  WORD control;
  DWORD err = PartsOf(pSecurityDescriptor, owner, group, dacl, control);
  // A descriptor without an owner is not an error: the call succeeds and yields a null pointer.
  if (!err && (!pOwner || !lpbOwnerDefaulted)) err = ERROR_INVALID_PARAMETER;
  if (!err) {
    *pOwner = owner;
    *lpbOwnerDefaulted = (control & SE_OWNER_DEFAULTED) ? TRUE : FALSE;
  }
  return Finish(err);
}

WINADVAPI BOOL WINAPI GetSecurityDescriptorGroup(PSECURITY_DESCRIPTOR pSecurityDescriptor, PSID *pGroup,
                                                 LPBOOL lpbGroupDefaulted) {
  PSID owner, group;
  PACL dacl;
  WORD control;
  DWORD err = PartsOf(pSecurityDescriptor, owner, group, dacl, control);
  if (!err && (!pGroup || !lpbGroupDefaulted)) err = ERROR_INVALID_PARAMETER;
  if (!err) {
    *pGroup = group;
    *lpbGroupDefaulted = (control & SE_GROUP_DEFAULTED) ? TRUE : FALSE;
  }
  return Finish(err);
}

// ---- access checks --------------------------------------------------------------------------

WINADVAPI void WINAPI MapGenericMask(PDWORD AccessMask, PGENERIC_MAPPING GenericMapping) {
  if (AccessMask && GenericMapping) *AccessMask = MapGeneric(*AccessMask, *GenericMapping);
}

// Caveat: like Windows, generic rights inside the descriptor's ACEs are not mapped; objects
// made by the stand-in store their ACEs mapped already.
WINADVAPI BOOL WINAPI AccessCheck(PSECURITY_DESCRIPTOR pSecurityDescriptor, HANDLE ClientToken,
                                  DWORD DesiredAccess, PGENERIC_MAPPING GenericMapping,
                                  PPRIVILEGE_SET PrivilegeSet, LPDWORD PrivilegeSetLength,
                                  LPDWORD GrantedAccess, LPBOOL AccessStatus) {
  const DWORD kPrivSetSize = sizeof(PRIVILEGE_SET);
  DWORD err = 0;
  SdRec sd;
  std::shared_ptr<TokenObj> tok;
  // The order of this chain decides which error is reported when several things are wrong. It also
  // guards the later steps: the token is read only once it was found, and the output pointers are
  // written only after this first test.
  if (!GenericMapping || !PrivilegeSetLength || !GrantedAccess || !AccessStatus) {
    err = ERROR_NOACCESS;
  } else if (SdFromMemory(pSecurityDescriptor, sd) || sd.owner.empty() || sd.group.empty()) {
    err = ERROR_INVALID_SECURITY_DESCR;
  } else if (!(tok = HandleGetAs<TokenObj>(ClientToken, ObjType::Token))) {
    err = ERROR_INVALID_HANDLE;
  } else if (!tok->impersonation) {
    err = ERROR_NO_IMPERSONATION_TOKEN;
  } else if (tok->level < SecurityIdentification) {
    err = ERROR_BAD_IMPERSONATION_LEVEL;
  } else if (!(tok->access & TOKEN_QUERY)) {
    err = ERROR_ACCESS_DENIED;
  } else if (DesiredAccess & (GENERIC_READ | GENERIC_WRITE | GENERIC_EXECUTE | GENERIC_ALL)) {
    // Callers run MapGenericMask on the request first. MAXIMUM_ALLOWED is not among these bits and
    // goes through to SdEvaluate.
    err = ERROR_GENERIC_NOT_MAPPED;
  } else if (*PrivilegeSetLength < kPrivSetSize) {
    *PrivilegeSetLength = kPrivSetSize;
    // The required size has just been written back, so the caller can enlarge the buffer and call
    // again.
    err = ERROR_INSUFFICIENT_BUFFER;
  } else if (!PrivilegeSet) {
    err = ERROR_NOACCESS;
  }
  // Kept apart from err because a refusal sets a last error while the call itself still returns
  // TRUE.
  DWORD lastError = err;
  if (!err) {
    PrivilegeSet->PrivilegeCount = 0;
    PrivilegeSet->Control = 0;
    uint32_t granted = 0;
    bool allowed = SdEvaluate(sd, tok->id, DesiredAccess, *GenericMapping, granted) == 0;
    *GrantedAccess = allowed ? granted : 0;
    *AccessStatus = allowed ? TRUE : FALSE;
    // The call succeeds either way; a refusal is in the status, its reason in the last error.
    if (!allowed) lastError = ERROR_ACCESS_DENIED;
  }
  // When access is granted, the last error stays as it was.
  if (lastError) SetLastError(lastError);
  return err ? FALSE : TRUE;
}
