// ROP3 and MIX tables.
#include "gr64/lib/rop/rop_codes.h"

#include <iterator>

namespace {

// The sixteen pattern-only ROP3 codes in MIX order: row m - 1 is the ROP3 of MIX m.
constexpr BYTE kPatternRop3[16] = {
    0x00, 0x05, 0x0A, 0x0F,  // R2_BLACK ..
    0x50, 0x55, 0x5A, 0x5F,
    0xA0, 0xA5, 0xAA, 0xAF,  // .. R2_NOP (11) ..
    0xF0, 0xF5, 0xFA, 0xFF,  // R2_COPYPEN (13) .. R2_WHITE (16)
};

// MIX to ROP3 with the source in place of the pattern, indexed by the MIX.
constexpr BYTE kRopOfMix[17] = {
    0xCC,                    // 0: no MIX
    0x00, 0x11, 0x22, 0x33,  // 1-4
    0x44, 0x55, 0x66, 0x77,  // 5-8
    0x88, 0x99, 0xAA, 0xBB,  // 9-12
    0xCC, 0xDD, 0xEE, 0xFF,  // 13-16
};

// The 256-entry ROP3-to-MIX table, built from the pattern codes.
struct MixTable {
  BYTE mix[256] = {};
  constexpr MixTable() {
    for (int m = 0; m < 16; m++) mix[kPatternRop3[m]] = BYTE(m + 1);
  }
};
constexpr MixTable kMixOfRop3;

static_assert(kMixOfRop3.mix[0x00] == R2_BLACK && kMixOfRop3.mix[0xAA] == R2_NOP &&
                  kMixOfRop3.mix[0xF0] == R2_COPYPEN && kMixOfRop3.mix[0xFF] == R2_WHITE,
              "MIX values of the pattern-only ROP3 codes");
static_assert(kRopOfMix[R2_BLACK] == 0x00 && kRopOfMix[R2_NOP] == 0xAA && kRopOfMix[R2_COPYPEN] == 0xCC &&
                  kRopOfMix[R2_WHITE] == 0xFF,
              "ROP3 codes of the MIX values");

}  // namespace

BYTE Rop3FromRopCode(DWORD code) { return BYTE(code >> 16); }

BYTE MixFromRop3(BYTE rop3) { return kMixOfRop3.mix[rop3]; }

WORD MixFromRop4(ROP4 rop4) {
  return WORD(kMixOfRop3.mix[rop4 & 0xFF] | (kMixOfRop3.mix[(rop4 >> 8) & 0xFF] << 8));
}

BYTE RopFromMix(ULONG mix) { return mix < std::size(kRopOfMix) ? kRopOfMix[mix] : BYTE(0xCC); }
