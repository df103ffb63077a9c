// The print orientation flag.
#include "rules/computed/print_orientation.h"

#include "rules/computed/item_getters.h"

namespace {

constexpr SHORT kOrientationPortrait = 1;  // dmOrientation
constexpr WORD kNupTwoUpFirst = 1;         // zdmNUPType 1-18: 2-up layouts
constexpr WORD kNupTwoUpLast = 18;
constexpr BYTE kDuplexBookletFirst = 17;   // zdmDuplexType 17 and above: booklet bindings

}  // namespace

int CalcPrintPaperOrient(const DriverContext *context) {
  bool portrait = (SHORT)CalcGetOrientation(context) == kOrientationPortrait;
  WORD nup = (WORD)CalcGetNUPType(context);
  // A 2-up layout and a booklet turn the page, so a portrait document lies in landscape.
  bool turned = (CalcGetFuncSelectNup(context) == 1 && nup >= kNupTwoUpFirst && nup <= kNupTwoUpLast) ||
                (CalcGetFuncSelectDuplex(context) == 1 &&
                 (BYTE)CalcGetDuplexType(context) >= kDuplexBookletFirst);
  return turned ? (portrait ? 1 : 0) : (portrait ? 0 : 1);
}
