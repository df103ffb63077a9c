// Generated table: regenerate it rather than editing it by hand.
// Value maps of the item table, kept in one pool of {stored value, model value id} pairs.
// Each map is a list ended by a row whose value id is 0, starting at its VALUE_MAP_ index;
// ITEM_VALUE_NONE marks a stored value without a model value. Identical maps are shared and
// named after the first item that uses them. The maps of zdmNUPType and zdmDuplexType hold a
// second list, used in landscape, right after the first.
#pragma once
#include "core/catalogue/item_types.h"

enum ValueMapStart : DWORD {
  VALUE_MAP_dmOrientation              =    0,
  VALUE_MAP_dmPaperSize                =    3,
  VALUE_MAP_dmDefaultSource            =  190,
  VALUE_MAP_dmColor                    =  240,
  VALUE_MAP_zdmUIModeChange            =  243,
  VALUE_MAP_zdmPresetNo                =  246,
  VALUE_MAP_zdmDstResolutionW          =  263,
  VALUE_MAP_zdmOutPaperSize            =  271,
  VALUE_MAP_zdmOutputTrayID            =  462,
  VALUE_MAP_zdmMediaType               =  515,
  VALUE_MAP_zdmScaleType               =  589,
  VALUE_MAP_zdmNUPPOSTKind             =  594,
  VALUE_MAP_zdmNUPType                 =  611,
  VALUE_MAP_zdmDuplexType              =  699,
  VALUE_MAP_zdmShiftDir                =  721,
  VALUE_MAP_zdmHFDatePosi              =  727,
  VALUE_MAP_zdmHFDateForm              =  735,
  VALUE_MAP_zdmHFPagePosi              =  748,
  VALUE_MAP_zdmHFPageForm              =  766,
  VALUE_MAP_zdmHFStrForm               =  772,
  VALUE_MAP_zdmSortType                =  776,
  VALUE_MAP_zdmMarkPaperType           =  784,
  VALUE_MAP_zdmMPInputTray             =  788,
  VALUE_MAP_zdmCoverType               =  838,
  VALUE_MAP_zdmAdjustMode              =  843,
  VALUE_MAP_zdmAdjustObject            =  846,
  VALUE_MAP_zdmDitherType              =  850,
  VALUE_MAP_zdmDspUnit                 =  865,
  VALUE_MAP_zdmExtPrintArea            =  868,
  VALUE_MAP_zdmPrintMacro              =  875,
  VALUE_MAP_zdmBalanceMacro            =  883,
  VALUE_MAP_zdmUserPrintMacro          =  890,
  VALUE_MAP_zdmTTFont                  =  900,
  VALUE_MAP_zdmResBorder               =  907,
  VALUE_MAP_zdmSmoothing               =  913,
  VALUE_MAP_zdmTonerSave               =  918,
  VALUE_MAP_zdmEmulation               =  922,
  VALUE_MAP_zdmPrnMethod               =  955,
  VALUE_MAP_zdmLoadShare               =  967,
  VALUE_MAP_zdmPaperFreeSizeOrient     =  974,
  VALUE_MAP_zdmOrientationManualTray   =  977,
  VALUE_MAP_zdmCoverMediaType          =  980,
  VALUE_MAP_zdmHiddenDstResolutionBoth = 1054,
  VALUE_MAP_wdmFreeSizeOrient          = 1071,
  VALUE_MAP_wdmUserSetType             = 1074,
  VALUE_MAP_wdmWmEffect                = 1083,
  VALUE_MAP_wdmWmPosi                  = 1089,
  VALUE_MAP_wdmWmColor                 = 1104,
  VALUE_MAP_wdmWmFontStyle             = 1113,
  VALUE_MAP_wdmNUPType                 = 1118,
  VALUE_MAP_wdmDuplexType              = 1162,
  VALUE_MAP_wdmDitherTypeText          = 1173,
  VALUE_MAP_zdmPrinterMemory           = 1187,
  VALUE_MAP_zdmTray1Paper              = 1196,
  VALUE_MAP_zdmTray1Media              = 1383,
};

constexpr DWORD VALUE_MAP_POOL_SIZE = 1458;

extern const ValueMapEntry gValueMapPool[VALUE_MAP_POOL_SIZE];
