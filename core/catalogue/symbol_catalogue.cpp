// Generated table: regenerate it rather than editing it by hand.
// Item symbols 1-1700 in symbol order {item id, symbol, 0, name}, then the 30 message
// symbols {message number, string id, 0, name}.
#include "core/catalogue/tables.h"

namespace {

// Symbols run without gaps from 1, so symbol s stands at index s - 1: symbol 364 is at index 363
// and gives item 37. A dropped or inserted row would shift every later one. Item id 0 marks a
// symbol with no item, such as a button, label, message (255-284) or page (285-363). Items repeat,
// since several controls can show one setting: item 12 belongs to symbols 386, 387, 440 and 441,
// so going from item to symbol has no single answer. The HiddenFunc items come in three blocks of
// 32, starting at items 349, 447 and 615, so their numbers jump between blocks.
constexpr ItemSymbol kItemSymbolRows[] = {
    {    0,    1, 0, "IDOKBUTTON"},  // 0
    {    0,    2, 0, "IDCANCELBUTTON"},
    {    0,    3, 0, "IDABORTBUTTON"},
    {    0,    4, 0, "IDRETRYBUTTON"},
    {    0,    5, 0, "IDIGNOREBUTTON"},
    {    0,    6, 0, "IDYESBUTTON"},  // 5
    {    0,    7, 0, "IDNOBUTTON"},
    {    0,    8, 0, "IDCLOSEBUTTON"},
    {    0,    9, 0, "IDHELPBUTTON"},
    {  704,   10, 0, "ZVX_zdmJobBinder"},
    {  705,   11, 0, "ZVX_zdmQWInstalled"},  // 10
    {  706,   12, 0, "ZVX_zdmCallSrc"},
    {  707,   13, 0, "ZVX_zdmOSKind"},
    {  708,   14, 0, "ZVX_zdmBatchInst"},
    {  709,   15, 0, "ZVX_zdmPrintLog"},
    {  710,   16, 0, "ZVX_zdmBiDirect"},  // 15
    {  711,   17, 0, "ZVX_zdmNoPermission"},
    {  712,   18, 0, "ZVX_zdmPresentUIMode"},
    {  713,   19, 0, "ZVX_zdmBidiSupport"},
    {  714,   20, 0, "ZVX_zdmServerClientMode"},
    {  715,   21, 0, "ZVX_zdmUserCodeFIX"},  // 20
    {  716,   22, 0, "ZVX_zdmUserCodeGet"},
    {  717,   23, 0, "ZVX_zdmJBInstalled"},
    {  718,   24, 0, "ZVX_zdmPropertyType"},
    {  719,   25, 0, "ZVX_zdmUserCodeDLL"},
    {  720,   26, 0, "ZVX_zdmTSE"},  // 25
    {  721,   27, 0, "ZVX_zdmAdmin"},
    {  722,   28, 0, "ZVX_zdmBidiFunc"},
    {    0,   29, 0, "ZVX_ConvertDevmode"},
    {    0,   30, 0, "ZVX_ConditionOption"},
    {10056,   31, 0, "ZVX_OptionUpperBin"},  // 30
    {10057,   32, 0, "ZVX_OptionMailBox2"},
    {10023,   33, 0, "ZVX_Option1Step"},
    {10110,   34, 0, "ZVX_Option1StepNum"},
    {10014,   35, 0, "ZVX_OptionDuplex"},
    {10070,   36, 0, "ZVX_OptionHDD"},  // 35
    {   40,   37, 0, "ZVX_SrcPaperLength"},
    {   41,   38, 0, "ZVX_SrcPaperWidth"},
    {   42,   39, 0, "ZVX_SrcPaperPrnLength"},
    {   43,   40, 0, "ZVX_SrcPaperPrnWidth"},
    {   44,   41, 0, "ZVX_SrcXOffset"},  // 40
    {   45,   42, 0, "ZVX_SrcYOffset"},
    {   47,   43, 0, "ZVX_DstPaperLength"},
    {   48,   44, 0, "ZVX_DstPaperWidth"},
    {   49,   45, 0, "ZVX_DstPaperPrnLength"},
    {   50,   46, 0, "ZVX_DstPaperPrnWidth"},  // 45
    {   51,   47, 0, "ZVX_DstXOffset"},
    {   52,   48, 0, "ZVX_DstYOffset"},
    {10175,   49, 0, "ZVX_Tray1PaperSize"},
    {10176,   50, 0, "ZVX_Tray2PaperSize"},
    {10177,   51, 0, "ZVX_Tray3PaperSize"},  // 50
    {10203,   52, 0, "ZVX_MultiPaperSize"},
    {10207,   53, 0, "ZVX_Tray1MediaType"},
    {10208,   54, 0, "ZVX_Tray2MediaType"},
    {10209,   55, 0, "ZVX_Tray3MediaType"},
    {10235,   56, 0, "ZVX_MultiMediaType"},  // 55
    {10143,   57, 0, "ZVX_Tray1Orient"},
    {10144,   58, 0, "ZVX_Tray2Orient"},
    {10145,   59, 0, "ZVX_Tray3Orient"},
    {10171,   60, 0, "ZVX_MultiOrient"},
    {  117,   61, 0, "ZVX_StampKind"},  // 60
    {   14,   62, 0, "ZVX_PrintQuality"},
    {   17,   63, 0, "ZVX_YResolution"},
    {   39,   64, 0, "ZVX_DstResolutionH"},
    {  210,   65, 0, "ZVX_PrintMethodTime"},
    {  942,   66, 0, "ZVX_WmStartPage"},  // 65
    {  943,   67, 0, "ZVX_WmEndPage"},
    {  948,   68, 0, "ZVX_WmColorR"},
    {  949,   69, 0, "ZVX_WmColorG"},
    {  950,   70, 0, "ZVX_WmColorB"},
    {  945,   71, 0, "ZVX_WmFontName"},  // 70
    {  936,   72, 0, "ZVX_WmUnit"},
    {10013,   73, 0, "ZVX_OptionRAMType"},
    {10207,   74, 0, "ZVX_Tray1CoverMediaType"},
    {10208,   75, 0, "ZVX_Tray2CoverMediaType"},
    {10209,   76, 0, "ZVX_Tray3CoverMediaType"},  // 75
    {10235,   77, 0, "ZVX_MultiCoverMediaType"},
    {10207,   78, 0, "ZVX_Tray1OHPMediaType"},
    {10208,   79, 0, "ZVX_Tray2OHPMediaType"},
    {10209,   80, 0, "ZVX_Tray3OHPMediaType"},
    {10235,   81, 0, "ZVX_MultiOHPMediaType"},  // 80
    {10207,   82, 0, "ZVX_Tray1SlipMediaType"},
    {10208,   83, 0, "ZVX_Tray2SlipMediaType"},
    {10209,   84, 0, "ZVX_Tray3SlipMediaType"},
    {10235,   85, 0, "ZVX_MultiSlipMediaType"},
    {  234,   86, 0, "ZVX_MachineColor"},  // 85
    {  243,   87, 0, "ZVX_APIUseFlag"},
    {    1,   88, 0, "ZVX_DeviceName"},
    {  697,   89, 0, "ZVX_IniFileName"},
    {  698,   90, 0, "ZVX_iCDCVersion"},
    {  699,   91, 0, "ZVX_iZPJLVersion"},  // 90
    { 1021,   92, 0, "ZVX_PrintPostTrayNo"},
    {  989,   93, 0, "ZVX_UIStart"},
    {10239,   94, 0, "ZVX_Tray1Lock"},
    {10240,   95, 0, "ZVX_Tray2Lock"},
    {10241,   96, 0, "ZVX_Tray3Lock"},  // 95
    {10267,   97, 0, "ZVX_MultiLock"},
    {   39,   98, 0, "ZVX_DstPaperResolutionH"},
    {  348,   99, 0, "ZVX_FrontFunc"},
    {  835,  100, 0, "ZVX_ResolutionOverCheck"},
    {  819,  101, 0, "ZVX_PrintPaperOrient"},  // 100
    {  169,  102, 0, "ZVX_LanguageID"},
    {  836,  103, 0, "ZVX_SamePaperCoverSrcTray"},
    {  837,  104, 0, "ZVX_SamePaperMarkSrcTray"},
    {  118,  105, 0, "ZVX_WmID"},
    {10273,  106, 0, "ZVX_DllUserCode"},  // 105
    {10276,  107, 0, "ZVX_CoverDefaultTray"},
    {10277,  108, 0, "ZVX_MarkDefaultTray"},
    {10275,  109, 0, "ZVX_Logging"},
    {  992,  110, 0, "ZVX_LogFileName"},
    {  993,  111, 0, "ZVX_DriverFileName"},  // 110
    {10274,  112, 0, "ZVX_Other"},
    {10022,  113, 0, "ZVX_OptionMultiTray"},
    {  253,  114, 0, "ZVX_OptSupport1Step"},
    {  244,  115, 0, "ZVX_OptSupportDuplex"},
    {  286,  116, 0, "ZVX_OptSupportUpperBin"},  // 115
    {  287,  117, 0, "ZVX_OptSupportMailBox2"},
    {  300,  118, 0, "ZVX_OptSupportHDD"},
    {  252,  119, 0, "ZVX_OptSupportMulti"},
    {10111,  120, 0, "ZVX_Tray1Field"},
    {10112,  121, 0, "ZVX_Tray2Field"},  // 120
    {10113,  122, 0, "ZVX_Tray3Field"},
    {10139,  123, 0, "ZVX_MultiField"},
    {  235,  124, 0, "ZVX_MachineFeed"},
    {  242,  125, 0, "ZVX_DriverType"},
    {  942,  126, 0, "ZVX_OverlayStarPage"},  // 125
    {  943,  127, 0, "ZVX_OverleyEndPage"},
    {  953,  128, 0, "ZVX_OverlayDataPath"},
    {  115,  129, 0, "ZVX_HFFontName"},
    { 1018,  130, 0, "ZVX_BuiltInFunc"},
    {  344,  131, 0, "ZVX_PrintFreeWid"},  // 130
    {  345,  132, 0, "ZVX_PrintFreeLen"},
    {  346,  133, 0, "ZVX_PrintFreeTray"},
    {  347,  134, 0, "ZVX_PrintFreeOrient"},
    { 1019,  135, 0, "ZVX_InputFreeSizeType"},
    {  967,  136, 0, "ZVX_DitherTypeText"},  // 135
    {  968,  137, 0, "ZVX_DitherTypeLine"},
    {  969,  138, 0, "ZVX_DitherTypeImage"},
    {  970,  139, 0, "ZVX_BrightnessText"},
    {  971,  140, 0, "ZVX_BrightnessLine"},
    {  972,  141, 0, "ZVX_BrightnessImage"},  // 140
    {  973,  142, 0, "ZVX_ContrastText"},
    {  974,  143, 0, "ZVX_ContrastLine"},
    {  975,  144, 0, "ZVX_ContrastImage"},
    { 1010,  145, 0, "ZVX_UIPromptFalg"},
    {  924,  146, 0, "ZVX_FreeSizeSrcOrient"},  // 145
    { 1251,  147, 0, "ZVX_DitherFileName"},
    {  349,  148, 0, "ZVX_HiddenFunc00"},
    {  350,  149, 0, "ZVX_HiddenFunc01"},
    {  351,  150, 0, "ZVX_HiddenFunc02"},
    {  352,  151, 0, "ZVX_HiddenFunc03"},  // 150
    {  353,  152, 0, "ZVX_HiddenFunc04"},
    {  354,  153, 0, "ZVX_HiddenFunc05"},
    {  355,  154, 0, "ZVX_HiddenFunc06"},
    {  356,  155, 0, "ZVX_HiddenFunc07"},
    {  357,  156, 0, "ZVX_HiddenFunc08"},  // 155
    {  358,  157, 0, "ZVX_HiddenFunc09"},
    {  359,  158, 0, "ZVX_HiddenFunc10"},
    {  360,  159, 0, "ZVX_HiddenFunc11"},
    {  361,  160, 0, "ZVX_HiddenFunc12"},
    {  362,  161, 0, "ZVX_HiddenFunc13"},  // 160
    {  363,  162, 0, "ZVX_HiddenFunc14"},
    {  364,  163, 0, "ZVX_HiddenFunc15"},
    {  365,  164, 0, "ZVX_HiddenFunc16"},
    {  366,  165, 0, "ZVX_HiddenFunc17"},
    {  367,  166, 0, "ZVX_HiddenFunc18"},  // 165
    {  368,  167, 0, "ZVX_HiddenFunc19"},
    {  369,  168, 0, "ZVX_HiddenFunc20"},
    {  370,  169, 0, "ZVX_HiddenFunc21"},
    {  371,  170, 0, "ZVX_HiddenFunc22"},
    {  372,  171, 0, "ZVX_HiddenFunc23"},  // 170
    {  373,  172, 0, "ZVX_HiddenFunc24"},
    {  374,  173, 0, "ZVX_HiddenFunc25"},
    {  375,  174, 0, "ZVX_HiddenFunc26"},
    {  376,  175, 0, "ZVX_HiddenFunc27"},
    {  377,  176, 0, "ZVX_HiddenFunc28"},  // 175
    {  378,  177, 0, "ZVX_HiddenFunc29"},
    {  379,  178, 0, "ZVX_HiddenFunc30"},
    {  380,  179, 0, "ZVX_HiddenFunc31"},
    {  386,  180, 0, "ZVX_OrientationManualTray"},
    { 1404,  181, 0, "ZVX_JudgeHookUcf90"},  // 180
    {  170,  182, 0, "ZVX_DispLangID"},
    {  172,  183, 0, "ZVX_LocaleID"},
    {  841,  184, 0, "ZVX_FittingCondition"},
    {   29,  185, 0, "ZVX_9xMediaDefType"},
    {  166,  186, 0, "ZVX_TextBitmapSupport"},  // 185
    {    9,  187, 0, "ZVX_SrcPaperLengthMM"},
    {   10,  188, 0, "ZVX_SrcPaperWidthMM"},
    {  596,  189, 0, "ZVX_DstPaperLengthMM"},
    {  597,  190, 0, "ZVX_DstPaperWidthMM"},
    {  447,  191, 0, "ZVX_HiddenFunc32"},  // 190
    {  448,  192, 0, "ZVX_HiddenFunc33"},
    {  449,  193, 0, "ZVX_HiddenFunc34"},
    {  450,  194, 0, "ZVX_HiddenFunc35"},
    {  451,  195, 0, "ZVX_HiddenFunc36"},
    {  452,  196, 0, "ZVX_HiddenFunc37"},  // 195
    {  453,  197, 0, "ZVX_HiddenFunc38"},
    {  454,  198, 0, "ZVX_HiddenFunc39"},
    {  455,  199, 0, "ZVX_HiddenFunc40"},
    {  456,  200, 0, "ZVX_HiddenFunc41"},
    {  457,  201, 0, "ZVX_HiddenFunc42"},  // 200
    {  458,  202, 0, "ZVX_HiddenFunc43"},
    {  459,  203, 0, "ZVX_HiddenFunc44"},
    {  460,  204, 0, "ZVX_HiddenFunc45"},
    {  461,  205, 0, "ZVX_HiddenFunc46"},
    {  462,  206, 0, "ZVX_HiddenFunc47"},  // 205
    {  463,  207, 0, "ZVX_HiddenFunc48"},
    {  464,  208, 0, "ZVX_HiddenFunc49"},
    {  465,  209, 0, "ZVX_HiddenFunc50"},
    {  466,  210, 0, "ZVX_HiddenFunc51"},
    {  467,  211, 0, "ZVX_HiddenFunc52"},  // 210
    {  468,  212, 0, "ZVX_HiddenFunc53"},
    {  469,  213, 0, "ZVX_HiddenFunc54"},
    {  470,  214, 0, "ZVX_HiddenFunc55"},
    {  471,  215, 0, "ZVX_HiddenFunc56"},
    {  472,  216, 0, "ZVX_HiddenFunc57"},  // 215
    {  473,  217, 0, "ZVX_HiddenFunc58"},
    {  474,  218, 0, "ZVX_HiddenFunc59"},
    {  475,  219, 0, "ZVX_HiddenFunc60"},
    {  476,  220, 0, "ZVX_HiddenFunc61"},
    {  477,  221, 0, "ZVX_HiddenFunc62"},  // 220
    {  478,  222, 0, "ZVX_HiddenFunc63"},
    {  615,  223, 0, "ZVX_HiddenFunc64"},
    {  616,  224, 0, "ZVX_HiddenFunc65"},
    {  617,  225, 0, "ZVX_HiddenFunc66"},
    {  618,  226, 0, "ZVX_HiddenFunc67"},  // 225
    {  619,  227, 0, "ZVX_HiddenFunc68"},
    {  620,  228, 0, "ZVX_HiddenFunc69"},
    {  621,  229, 0, "ZVX_HiddenFunc70"},
    {  622,  230, 0, "ZVX_HiddenFunc71"},
    {  623,  231, 0, "ZVX_HiddenFunc72"},  // 230
    {  624,  232, 0, "ZVX_HiddenFunc73"},
    {  625,  233, 0, "ZVX_HiddenFunc74"},
    {  626,  234, 0, "ZVX_HiddenFunc75"},
    {  627,  235, 0, "ZVX_HiddenFunc76"},
    {  628,  236, 0, "ZVX_HiddenFunc77"},  // 235
    {  629,  237, 0, "ZVX_HiddenFunc78"},
    {  630,  238, 0, "ZVX_HiddenFunc79"},
    {  631,  239, 0, "ZVX_HiddenFunc80"},
    {  632,  240, 0, "ZVX_HiddenFunc81"},
    {  633,  241, 0, "ZVX_HiddenFunc82"},  // 240
    {  634,  242, 0, "ZVX_HiddenFunc83"},
    {  635,  243, 0, "ZVX_HiddenFunc84"},
    {  636,  244, 0, "ZVX_HiddenFunc85"},
    {  637,  245, 0, "ZVX_HiddenFunc86"},
    {  638,  246, 0, "ZVX_HiddenFunc87"},  // 245
    {  639,  247, 0, "ZVX_HiddenFunc88"},
    {  640,  248, 0, "ZVX_HiddenFunc89"},
    {  641,  249, 0, "ZVX_HiddenFunc90"},
    {  642,  250, 0, "ZVX_HiddenFunc91"},
    {  643,  251, 0, "ZVX_HiddenFunc92"},  // 250
    {  644,  252, 0, "ZVX_HiddenFunc93"},
    {  645,  253, 0, "ZVX_HiddenFunc94"},
    {  646,  254, 0, "ZVX_HiddenFunc95"},
    {    0,  255, 0, "ZVX_ScaleIllegalMessage"},
    {    0,  256, 0, "ZVX_ProofUserIDNullMessage"},  // 255
    {    0,  257, 0, "ZVX_SecurityUserIDNullMessage"},
    {    0,  258, 0, "ZVX_SecurityPasswordNullMessage"},
    {    0,  259, 0, "ZVX_CopiesIllegalMessage"},
    {    0,  260, 0, "ZVX_DeviceNotExistMessage"},
    {    0,  261, 0, "ZVX_MargeIllegalMessage"},  // 260
    {    0,  262, 0, "ZVX_DuplexOnMessage"},
    {    0,  263, 0, "ZVX_MarginIllegalMessage"},
    {    0,  264, 0, "ZVX_MenteDelMessage"},
    {    0,  265, 0, "ZVX_StampDelMessage"},
    {    0,  266, 0, "ZVX_StampBuffNullMessage"},  // 265
    {    0,  267, 0, "ZVX_PresetSaveMessage"},
    {    0,  268, 0, "ZVX_UserSaveMessage"},
    {    0,  269, 0, "ZVX_FreeSizeIllegalMessage"},
    {    0,  270, 0, "ZVX_UserCodeOnNullMessage"},
    {    0,  271, 0, "ZVX_UserCodeServerOnNullMessage"},  // 270
    {    0,  272, 0, "ZVX_PrintSizeIllegalMessage"},
    {    0,  273, 0, "ZVX_ProofMarkMessage"},
    {    0,  274, 0, "ZVX_ResolutionSizeOverMessage"},
    {    0,  275, 0, "ZVX_PrintTypePasswordMessage"},
    {    0,  276, 0, "ZVX_CoverMessage"},  // 275
    {    0,  277, 0, "ZVX_MarkMessage"},
    {    0,  278, 0, "ZVX_SecurityMarkMessage"},
    {    0,  279, 0, "ZVX_NupOnMessage"},
    {    0,  280, 0, "ZVX_OverlayBuffNullMessage"},
    {    0,  281, 0, "ZVX_OverlayStampMessage"},  // 280
    {    0,  282, 0, "ZVX_OverlayIllegalMessage"},
    {    0,  283, 0, "ZVX_OverlaySaveBuffNuffMessage"},
    {    0,  284, 0, "ZVX_DuplexSetMessage"},
    {    0,  285, 0, "ZVX_IDD_PRESET"},
    {    0,  286, 0, "ZVX_IDD_BASIC"},  // 285
    {    0,  287, 0, "ZVX_IDD_EDIT"},
    {    0,  288, 0, "ZVX_IDD_FINISH"},
    {    0,  289, 0, "ZVX_IDD_OTHERS"},
    {    0,  290, 0, "ZVX_IDD_PRINTQUALITY"},
    {    0,  291, 0, "ZVX_IDD_DIALOG_INIT"},  // 290
    {    0,  292, 0, "ZVX_IDD_DIALOG_OPTION"},
    {    0,  293, 0, "ZVX_IDD_TTF"},
    {    0,  294, 0, "ZVX_IDD_USER_CODE"},
    {    0,  295, 0, "ZVX_IDD_DIALOG_PRINTPOST"},
    {    0,  296, 0, "ZVX_IDD_MAINTENANCE"},  // 295
    {    0,  297, 0, "ZVX_IDD_DIALOG_ROTATION"},
    {    0,  298, 0, "ZVX_IDD_DIALOG_UNIT"},
    {    0,  299, 0, "ZVX_IDD_DIALOG_SORT"},
    {    0,  300, 0, "ZVX_IDD_DIALOG_ACTION"},
    {    0,  301, 0, "ZVX_IDD_DIALOG_FREESIZE"},  // 300
    {    0,  302, 0, "ZVX_IDD_DIALOG_SCALE"},
    {    0,  303, 0, "ZVX_IDD_DIALOG_PRINTTYPE"},
    {    0,  304, 0, "ZVX_IDD_DIALOG_STATUS"},
    {    0,  305, 0, "ZVX_IDD_DIALOG_USER_PQC"},
    {    0,  306, 0, "ZVX_IDD_DIALOG_USER_BALANCE"},  // 305
    {    0,  307, 0, "ZVX_IDD_DIALOG_USER_TTF"},
    {    0,  308, 0, "ZVX_IDD_DIALOG_USER_OTHERS"},
    {    0,  309, 0, "ZVX_IDD_DIALOG_STAMP_CHAR"},
    {    0,  310, 0, "ZVX_IDD_DIALOG_STAMP_IMAGE"},
    {    0,  311, 0, "ZVX_IDD_DIALOG_MARGIN"},  // 310
    {    0,  312, 0, "ZVX_IDD_DIALOG_COVER"},
    {    0,  313, 0, "ZVX_IDD_DIALOG_MARK"},
    {    0,  314, 0, "ZVX_IDD_DIALOG_REMOTE"},
    {    0,  315, 0, "ZVX_IDD_DIALOG_FREESIZE_INPUT"},
    {    0,  316, 0, "ZVX_IDD_DIALOG_ADDRESS"},  // 315
    {    0,  317, 0, "ZVX_IDD_DIALOG_ICM"},
    {    0,  318, 0, "ZVX_IDD_DIALOG_OVERLAY"},
    {    0,  319, 0, "ZVX_IDD_DIALOG_INPUT_HFSTRING"},
    {    0,  320, 0, "ZVX_IDD_DIALOG_COMMAND"},
    {    0,  321, 0, "ZVX_IDD_CVRMARK"},  // 320
    {    0,  322, 0, "ZVX_IDD_DIALOG_BACKCOVER"},
    {    0,  323, 0, "ZVX_IDD_DIALOG_CHAPTER"},
    {    0,  324, 0, "ZVX_IDD_DIALOG_REVERSECOVER"},
    {    0,  325, 0, "ZVX_IDD_DIALOG_CREATE_MIDFILES"},
    {    0,  326, 0, "ZVX_IDD_MASTERPRINT"},  // 325
    {    0,  327, 0, "ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT"},
    {    0,  328, 0, "ZVX_IDD_DIALOG_PAPER_POS"},
    {    0,  329, 0, "ZVX_IDD_ADVANCED"},
    {    0,  330, 0, "ZVX_IDD_DIALOG_ATPASSWORD_INPUT"},
    {    0,  331, 0, "ZVX_IDD_DIALOG_NETWORK_KEY_INPUT"},  // 330
    {    0,  332, 0, "ZVX_IDD_DIALOG_AUTHENTICATION"},
    {    0,  333, 0, "ZVX_IDD_UTILITY"},
    {    0,  334, 0, "ZVX_IDD_DIALOG_DENSITY"},
    {    0,  335, 0, "ZVX_IDD_DIALOG_IMAGEOVERLAY"},
    {    0,  336, 0, "ZVX_IDD_DIALOG_ROTATION2"},  // 335
    {    0,  337, 0, "ZVX_IDD_DIALOG_VERSION2"},
    {    0,  338, 0, "ZVX_IDD_DIALOG_ROTATION3"},
    {    0,  339, 0, "ZVX_IDD_DIALOG_DISKLIMIT"},
    {    0,  340, 0, "ZVX_IDD_MASTERPRINT2"},
    {    0,  341, 0, "ZVX_IDD_DIALOG_LIMITATION"},  // 340
    {    0,  342, 0, "ZVX_IDD_DIALOG_LIMITATION_STATUS"},
    {    0,  343, 0, "ZVX_IDD_DIALOG_EXTENSIONS"},
    {    0,  344, 0, "ZVX_IDD_DIALOG_FOLDING"},
    {    0,  345, 0, "ZVX_IDD_DIALOG_HIDDEN_FUNC"},
    {    0,  346, 0, "ZVX_IDD_DIALOG_SAVE_PRESET"},  // 345
    {    0,  347, 0, "ZVX_IDD_DIALOG_SAVE_USER"},
    {    0,  348, 0, "ZVX_IDD_DIALOG_VERSION"},
    {    0,  349, 0, "ZVX_IDD_DIALOG_USERCODE_CHANGE"},
    {    0,  350, 0, "ZVX_IDD_DIALOG_USERCODE_INPUT"},
    {    0,  351, 0, "ZVX_IDD_DIALOG_USERCODE_CONFIRMATION"},  // 350
    {    0,  352, 0, "ZVX_IDD_DIALOG_PASSWORD_INPUT"},
    {    0,  353, 0, "ZVX_IDD_DLG_STATUS"},
    {    0,  354, 0, "ZVX_FILEOPEN"},
    {    0,  355, 0, "ZVX_ZSTOPENSAVE"},
    {    0,  356, 0, "ZVX_FILEREFER"},  // 355
    {    0,  357, 0, "ZVX_ZPOSAVE"},
    {    0,  358, 0, "ZVX_ZPOREFER"},
    {    0,  359, 0, "ZVX_FILESAVE"},
    {    0,  360, 0, "ZVX_IDD_DIALOG_USER_ICMMODE"},
    {    0,  361, 0, "ZVX_IDD_CMMADDPROFILE"},  // 360
    {    0,  362, 0, "ZVX_IDD_CMMMODPROFILE"},
    {    0,  363, 0, "ZVX_IDD_DIALOG_ORIENTATION"},
    {   37,  364, 0, "ZVX_IDC_PRESET_ICONLIST"},
    {    0,  365, 0, "ZVX_IDC_PRESET_GROUP_COPIES"},
    {    0,  366, 0, "ZVX_IDC_PRESET_BUTTON_CHANGE"},  // 365
    {    0,  367, 0, "ZVX_IDC_PRESET_STATIC_MEDIATYPE"},
    {   54,  368, 0, "ZVX_IDC_PRESET_CHOICE_MEDIATYPE"},
    {    0,  369, 0, "ZVX_IDC_PRESET_STATIC_SOURCETRAY"},
    {   13,  370, 0, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY"},
    {    0,  371, 0, "ZVX_IDC_PRESET_STATIC_OUTPUT"},  // 370
    {   53,  372, 0, "ZVX_IDC_PRESET_CHOICE_OUTPUT"},
    {    0,  373, 0, "ZVX_IDC_PRESET_BUTTON_INIT"},
    {    0,  374, 0, "ZVX_IDC_PRESET_BUTTON_UTILITY"},
    {    0,  375, 0, "ZVX_IDC_PRESET_BUTTON_VERSION"},
    {    0,  376, 0, "ZVX_IDC_PRESET_STATIC_PAPERSIZE"},  // 375
    {    8,  377, 0, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE"},
    {    0,  378, 0, "ZVX_IDC_PRESET_STATIC_SCALE"},
    {   89,  379, 0, "ZVX_IDC_PRESET_EDIT_SCALE"},
    {    0,  380, 0, "ZVX_IDC_PRESET_STATIC_PRINTSIZE"},
    {   46,  381, 0, "ZVX_IDC_PRESET_CHOICE_PRINTSIZE"},  // 380
    {    0,  382, 0, "ZVX_IDC_PRESET_GROUP_ORIENTATION"},
    {    7,  383, 0, "ZVX_RADIOLIST_1"},
    {    0,  384, 0, "ZVX_IDC_PRESET_BMP_ORIENTATION"},
    {    0,  385, 0, "ZVX_IDC_PRESET_STATIC_COPIES"},
    {   12,  386, 0, "ZVX_IDC_PRESET_EDIT_COPIES"},  // 385
    {   12,  387, 0, "ZVX_IDC_PRESET_SPIN_COPIES"},
    {    0,  388, 0, "ZVX_IDC_PRESET_STATIC_PRINTTYPE"},
    {  209,  389, 0, "ZVX_IDC_PRESET_CHOICE_PRINTTYPE"},
    {    0,  390, 0, "ZVX_IDC_PRESET_BUTTON_PRINTTYPE"},
    {    0,  391, 0, "ZVX_IDC_PRESET_BUTTON_DEFAULT"},  // 390
    {    0,  392, 0, "ZVX_IDC_PRESET_STATIC_COLOR"},
    {   15,  393, 0, "ZVX_IDC_PRESET_CHOICE_COLOR"},
    {    0,  394, 0, "ZVX_IDC_PRESET_STATIC_SCALE_V"},
    {   90,  395, 0, "ZVX_IDC_PRESET_EDIT_SCALE_V"},
    {    0,  396, 0, "ZVX_IDC_PRESET_STATIC_SCALE_H"},  // 395
    {   89,  397, 0, "ZVX_IDC_PRESET_EDIT_SCALE_H"},
    {    0,  398, 0, "ZVX_IDC_PRESET_STATIC_PRESETNAME"},
    {    0,  399, 0, "ZVX_IDC_PRESET_EDIT_PRESETNAME"},
    {    0,  400, 0, "ZVX_IDC_PRESET_BUTTON_MAINTENANCE"},
    {    0,  401, 0, "ZVX_IDC_PRESET_BMP_COLOR"},  // 400
    {    0,  402, 0, "ZVX_IDC_PRESET_BMP_PAPERSIZE"},
    {    0,  403, 0, "ZVX_IDC_PRESET_BMP_PRINTSIZE"},
    {    0,  404, 0, "ZVX_IDC_PRESET_BMP_ARROW_SCALE"},
    {   37,  405, 0, "ZVX_IDC_BASIC_CHOICE_PRESETNAME"},
    {    0,  406, 0, "ZVX_IDC_BASIC_BUTTON_MAINTENANCE"},  // 405
    {    0,  407, 0, "ZVX_IDC_BASIC_BUTTON_PRESETSAVE"},
    {    0,  408, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW"},
    {    0,  409, 0, "ZVX_IDC_BASIC_STATIC_PRINT_TYPE"},
    {  209,  410, 0, "ZVX_IDC_BASIC_CHOICE_PRINT_TYPE"},
    {    0,  411, 0, "ZVX_IDC_BASIC_BUTTON_PRINT_TYPE"},  // 410
    {    0,  412, 0, "ZVX_IDC_BASIC_STATIC_COLOR"},
    {   15,  413, 0, "ZVX_IDC_BASIC_CHOICE_COLOR"},
    {    0,  414, 0, "ZVX_IDC_BASIC_BMP_COLOR"},
    {    0,  415, 0, "ZVX_IDC_BASIC_STATIC_PAPERSIZE"},
    {    8,  416, 0, "ZVX_IDC_PRESET_CHOICE_PAPERSIZE2"},  // 415
    {    0,  417, 0, "ZVX_IDC_BASIC_BMP_PAPERSIZE"},
    {    0,  418, 0, "ZVX_IDC_BASIC_BMP_ARROW_SCALE"},
    {    0,  419, 0, "ZVX_IDC_BASIC_STATIC_SCALE"},
    {   89,  420, 0, "ZVX_IDC_BASIC_EDIT_SCALE"},
    {   89,  421, 0, "ZVX_IDC_BASIC_SPIN_SCALE"},  // 420
    {    0,  422, 0, "ZVX_IDC_BASIC_STATIC_PRINTSIZE"},
    {   46,  423, 0, "ZVX_IDC_BASIC_CHOICE_PRINTSIZE"},
    {    0,  424, 0, "ZVX_IDC_BASIC_BMP_PRINTSIZE"},
    {   55,  425, 0, "ZVX_IDC_BASIC_CHOICE_SCALE"},
    {   87,  426, 0, "ZVX_IDC_BASIC_CHOICE_SCALE_TYPE"},  // 425
    { 1544,  427, 0, "ZVX_IDC_BASIC_BMP_PRINTER"},
    {    0,  428, 0, "ZVX_IDC_BASIC_BMP_EXTENSIONS"},
    {    0,  429, 0, "ZVX_IDC_BASIC_BUTTON_EXTENSIONS"},
    {   65,  430, 0, "ZVX_IDC_BASIC_CHOICE_COVER"},
    {    0,  431, 0, "ZVX_IDC_BASIC_BUTTON_COVER"},  // 430
    {   64,  432, 0, "ZVX_IDC_BASIC_CHOICE_MARKPAPER"},
    {    0,  433, 0, "ZVX_IDC_BASIC_BUTTON_MARKPAPER"},
    {    0,  434, 0, "ZVX_IDC_BASIC_BUTTON_VERSION"},
    {    0,  435, 0, "ZVX_IDC_BASIC_GROUP_ORIENTATION"},
    {    7,  436, 0, "ZVX_RADIOLIST_2"},  // 435
    {    0,  437, 0, "ZVX_IDC_BASIC_GROUP_COPIES"},
    {    0,  438, 0, "ZVX_IDC_BASIC_BMP_ORIENTATION"},
    {    0,  439, 0, "ZVX_IDC_BASIC_STATIC_COPIES"},
    {   12,  440, 0, "ZVX_IDC_BASIC_EDIT_COPIES"},
    {   12,  441, 0, "ZVX_IDC_BASIC_SPIN_COPIES"},  // 440
    {   88,  442, 0, "ZVX_IDC_BASIC_CHOICE_CENTERING"},
    {    0,  443, 0, "ZVX_IDC_BASIC_STATIC_MEDIATYPE"},
    {   54,  444, 0, "ZVX_IDC_BASIC_CHOICE_MEDIATYPE"},
    {    0,  445, 0, "ZVX_IDC_BASIC_STATIC_SOURCETRAY"},
    {   13,  446, 0, "ZVX_IDC_PRESET_CHOICE_SOURCETRAY2"},  // 445
    {    0,  447, 0, "ZVX_IDC_BASIC_STATIC_OUTPUT"},
    {   53,  448, 0, "ZVX_IDC_BASIC_CHOICE_OUTPUT"},
    {    0,  449, 0, "ZVX_IDC_BASIC_BUTTON_DEFAULT"},
    {    0,  450, 0, "ZVX_IDC_BASIC_BMP_INPUT"},
    {    0,  451, 0, "ZVX_IDC_BASIC_BMP_OUTPUT"},  // 450
    {    0,  452, 0, "ZVX_IDC_BASIC_STATIC_SCALE_V"},
    {    0,  453, 0, "ZVX_IDC_BASIC_STATIC_SCALE_H"},
    {   90,  454, 0, "ZVX_IDC_BASIC_EDIT_SCALE_V"},
    {   89,  455, 0, "ZVX_IDC_BASIC_EDIT_SCALE_H"},
    {  925,  456, 0, "ZVX_IDC_BASIC_EDIT_NAME"},  // 455
    {    0,  457, 0, "ZVX_IDC_BASIC_STATIC_PRESETNAME"},
    {   37,  458, 0, "ZVX_IDC_EDIT_CHOICE_PRESETNAME"},
    {    0,  459, 0, "ZVX_IDC_EDIT_BUTTON_MAINTENANCE"},
    {    0,  460, 0, "ZVX_IDC_EDIT_BUTTON_PRESETSAVE"},
    {    0,  461, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW2"},  // 460
    {    0,  462, 0, "ZVX_IDC_EDIT_BUTTON_DEFAULT"},
    {    0,  463, 0, "ZVX_IDC_EDIT_STATIC_MARGIN_POSITION"},
    {   96,  464, 0, "ZVX_IDC_EDIT_EDIT_MARGIN"},
    {    0,  465, 0, "ZVX_IDC_EDIT_STATIC_SHIFT_Y"},
    {    0,  466, 0, "ZVX_IDC_EDIT_EDIT_SHIFT_Y"},  // 465
    {    0,  467, 0, "ZVX_IDC_EDIT_STATIC_NUP_TERM"},
    {    0,  468, 0, "ZVX_IDC_EDIT_STATIC_DUPLEX_TERM"},
    {   67,  469, 0, "ZVX_IDC_FINISH_CHOICE_MARGIN"},
    {    0,  470, 0, "ZVX_IDC_EDIT_STATIC_MARGIN_FACE"},
    {   98,  471, 0, "ZVX_IDC_EDIT_EDIT_MARGIN_FACE"},  // 470
    {    0,  472, 0, "ZVX_IDC_EDIT_STATIC_MARGIN_BACK"},
    {   99,  473, 0, "ZVX_IDC_EDIT_EDIT_MARGIN_BACK"},
    {    0,  474, 0, "ZVX_IDC_FINISH_BUTTON_MARGIN"},
    {    0,  475, 0, "ZVX_IDC_EDIT_STATIC_PAPERSIZE"},
    {    0,  476, 0, "ZVX_IDC_EDIT_STATUS_PAPERSIZE"},  // 475
    {    0,  477, 0, "ZVX_IDC_EDIT_BMP_ARROW_SCALE"},
    {    0,  478, 0, "ZVX_IDC_EDIT_STATIC_PRINTSIZE"},
    {    0,  479, 0, "ZVX_IDC_EDIT_STATUS_PRINTSIZE"},
    {   56,  480, 0, "ZVX_IDC_EDIT_CHOICE_NUP"},
    {    0,  481, 0, "ZVX_IDC_EDIT_CHOICE_REPEAT"},  // 480
    {  954,  482, 0, "ZVX_IDC_EDIT_STATIC_NUP"},
    {   91,  483, 0, "ZVX_IDC_EDIT_CHOICE_NUP_KIND"},
    {   93,  484, 0, "ZVX_IDC_EDIT_CHOICE_NUP_LINE"},
    {   92,  485, 0, "ZVX_IDC_EDIT_CHOICE_NUP_TYPE"},
    {   92,  486, 0, "ZVX_IDC_EDIT_CHOICE_NUP_TYPE_LAND"},  // 485
    {   58,  487, 0, "ZVX_IDC_EDIT_CHOICE_DUPLEX"},
    {  955,  488, 0, "ZVX_IDC_EDIT_STATIC_DUPLEX"},
    {   94,  489, 0, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE"},
    {   94,  490, 0, "ZVX_IDC_EDIT_CHOICE_DUPLEX_TYPE_LAND"},
    {   60,  491, 0, "ZVX_IDC_EDIT_CHOICE_STAMP"},  // 490
    {  118,  492, 0, "ZVX_IDC_EDIT_CHOICE_STAMP_TYPE"},
    {    0,  493, 0, "ZVX_IDC_EDIT_BUTTON_STAMP"},
    {    0,  494, 0, "ZVX_IDC_EDIT_BUTTON_STAMP_DEL"},
    {    0,  495, 0, "ZVX_IDC_EDIT_BUTTON_OVERLAY"},
    {    0,  496, 0, "ZVX_IDC_EDIT_BUTTON_CHARSTAMP"},  // 495
    {    0,  497, 0, "ZVX_IDC_EDIT_BUTTON_IMAGESTAMP"},
    {    0,  498, 0, "ZVX_IDC_EDIT_BMP_ILLEGALCOPY_PROTECT"},
    {    0,  499, 0, "ZVX_IDC_EDIT_CHOICE_ILLEGALCOPY_PROTECT"},
    {    0,  500, 0, "ZVX_IDC_EDIT_BUTTON_ILLEGALCOPY_PROTECT"},
    {  925,  501, 0, "ZVX_IDC_EDIT_EDIT_NAME"},  // 500
    {    0,  502, 0, "ZVX_IDC_EDIT_STATIC_PRESETNAME"},
    {   37,  503, 0, "ZVX_IDC_FINISH_CHOICE_PRESETNAME"},
    {    0,  504, 0, "ZVX_IDC_FINISH_BUTTON_MAINTENANCE"},
    {    0,  505, 0, "ZVX_IDC_FINISH_BUTTON_PRESETSAVE"},
    {    0,  506, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW3"},  // 505
    {    0,  507, 0, "ZVX_IDC_FINISH_BUTTON_DEFAULT"},
    {    0,  508, 0, "ZVX_IDC_FINISH_STATIC_STAPLE_TERM"},
    {    0,  509, 0, "ZVX_IDC_FINISH_STATIC_PUNCH_TERM"},
    {    0,  510, 0, "ZVX_IDC_FINISH_STATIC_Z_FOLD_TERM"},
    {   61,  511, 0, "ZVX_IDC_FINISH_CHOICE_SORT"},  // 510
    {    0,  512, 0, "ZVX_IDC_FINISH_CHOICE_SEPARATIONSHEET"},
    {    0,  513, 0, "ZVX_IDC_FINISH_STATIC_SEPARATIONSHEETCYCLE"},
    {    0,  514, 0, "ZVX_IDC_FINISH_EDIT_SEPARATIONSHEETCYCLE"},
    {    0,  515, 0, "ZVX_IDC_FINISH_SPIN_SEPARATIONSHEETCYCLE"},
    {   63,  516, 0, "ZVX_IDC_FINISH_CHOICE_STAPLE"},  // 515
    {    0,  517, 0, "ZVX_IDC_FINISH_STATIC_STAPLE"},
    {    0,  518, 0, "ZVX_IDC_FINISH_CHOICE_STAPLE_TYPE"},
    {    0,  519, 0, "ZVX_IDC_FINISH_CHOICE_STAPLE_TYPE_LAND"},
    {   62,  520, 0, "ZVX_IDC_FINISH_CHOICE_PUNCH"},
    {    0,  521, 0, "ZVX_IDC_FINISH_STATIC_PUNCH"},  // 520
    {    0,  522, 0, "ZVX_IDC_FINISH_CHOICE_PUNCH_TYPE"},
    {    0,  523, 0, "ZVX_IDC_FINISH_CHOICE_PUNCH_TYPE_LAND"},
    {    0,  524, 0, "ZVX_IDC_FINISH_CHOICE_Z_FOLD"},
    {    0,  525, 0, "ZVX_IDC_FINISH_STATIC_Z_FOLD"},
    {    0,  526, 0, "ZVX_IDC_FINISH_CHOICE_Z_FOLD_TYPE"},  // 525
    {    0,  527, 0, "ZVX_IDC_FINISH_STATIC_SEPARATE_LINE"},
    {    0,  528, 0, "ZVX_IDC_FINISH_CHOICE_PRINTERSTAMP"},
    {    0,  529, 0, "ZVX_IDC_FINISH_CHOICE_FOLDING"},
    {    0,  530, 0, "ZVX_IDC_FINISH_BUTTON_FOLDING"},
    {  925,  531, 0, "ZVX_IDC_FINISH_EDIT_NAME"},  // 530
    {    0,  532, 0, "ZVX_IDC_FINISH_STATIC_PRESETNAME"},
    {   37,  533, 0, "ZVX_IDC_OTHERS_CHOICE_PRESETNAME"},
    {    0,  534, 0, "ZVX_IDC_OTHERS_BUTTON_MAINTENANCE"},
    {    0,  535, 0, "ZVX_IDC_OTHERS_BUTTON_PRESETSAVE"},
    {    0,  536, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW4"},  // 535
    {    0,  537, 0, "ZVX_IDC_OTHERS_BUTTON_DEFAULT"},
    {    0,  538, 0, "ZVX_IDC_OTHERS_CHOICE_INDEX_ROTATION"},
    {    0,  539, 0, "ZVX_IDC_OTHERS_CHOICE_INDEX"},
    {  183,  540, 0, "ZVX_IDC_OTHERS_CHOICE_DIRECTION"},
    {  184,  541, 0, "ZVX_IDC_OTHERS_CHOICE_ORDER"},  // 540
    {  192,  542, 0, "ZVX_IDC_OTHERS_CHOICE_APPLICATIONSORT"},
    {    0,  543, 0, "ZVX_IDC_OTHERS_CHOICE_JAMBACKUPOFF"},
    {    0,  544, 0, "ZVX_IDC_OTHERS_CHOICE_FACE_UP"},
    {  193,  545, 0, "ZVX_IDC_OTHERS_CHOICE_EMFSPOOL"},
    {  187,  546, 0, "ZVX_IDC_OTHERS_CHOICE_REVERSAL"},  // 545
    {    0,  547, 0, "ZVX_IDC_OTHERS_CHOICE_SPACE"},
    {    0,  548, 0, "ZVX_IDC_OTHERS_BUTTON_SAVE_RESTORE"},
    {    0,  549, 0, "ZVX_IDC_OTHERS_STATIC_EMULATION"},
    {  201,  550, 0, "ZVX_IDC_OTHERS_CHOICE_EMULATION"},
    {  925,  551, 0, "ZVX_IDC_OTHERS_EDIT_NAME"},  // 550
    {    0,  552, 0, "ZVX_IDC_OTHERS_STATIC_PRESETNAME"},
    {    0,  553, 0, "ZVX_IDC_PRINTQUALITY_GROUP_PRINTMODE"},
    {    0,  554, 0, "ZVX_IDC_PRINTQUALITY_BMP_STANDARD"},
    {    0,  555, 0, "ZVX_IDC_PRINTQUALITY_BMP_PHOTO"},
    {    0,  556, 0, "ZVX_IDC_PRINTQUALITY_BMP_TONERSAVE"},  // 555
    {    0,  557, 0, "ZVX_IDC_PRINTQUALITY_BMP_DTP"},
    {    0,  558, 0, "ZVX_IDC_PRINTQUALITY_BMP_CAD"},
    {    0,  559, 0, "ZVX_IDC_PRINTQUALITY_BMP_POP"},
    {  177,  560, 0, "ZVX_RADIOLIST_3"},
    {    0,  561, 0, "ZVX_IDC_PRINTQUALITY_GROUP_PRINT_BALANCE"},  // 560
    {    0,  562, 0, "ZVX_IDC_PRINTQUALITY_BMP_PRINT_BALANCE"},
    {    0,  563, 0, "ZVX_IDC_PRINTQUALITY_STATIC_MEDIATYPE"},
    {    0,  564, 0, "ZVX_IDC_PRINTQUALITY_STATIC_MEDIATYPE_TYPE"},
    {    0,  565, 0, "ZVX_RADIOLIST_32"},
    {    0,  566, 0, "ZVX_IDC_PRINTQUALITY_HELP"},  // 565
    {    0,  567, 0, "ZVX_IDC_PRINTQUALITY_HELP_PRINT_BALANCE"},
    {    0,  568, 0, "ZVX_IDC_PRINTQUALITY_GROUP_BALANCE"},
    {  178,  569, 0, "ZVX_RADIOLIST_4"},
    {   68,  570, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE_MODE"},
    {    0,  571, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_INKSAVE_MODE"},  // 570
    {    0,  572, 0, "ZVX_IDC_PRINTQUALITY_STATIC_DENSITY"},
    {  200,  573, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_DENSITY"},
    {  176,  574, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_USER"},
    {    0,  575, 0, "ZVX_IDC_PRINTQUALITY_BUTTON_USER"},
    {    0,  576, 0, "ZVX_IDC_PRINTQUALITY_BUTTON_DEFAULT"},  // 575
    {    0,  577, 0, "ZVX_IDC_PRINTQUALITY_BMP_SPEED"},
    {  179,  578, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_USER_TYPE"},
    {    0,  579, 0, "ZVX_IDC_PRINTQUALITY_BUTTON_STATUS"},
    {  200,  580, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_TONERSAVE"},
    {    0,  581, 0, "ZVX_IDC_INIT_STATIC_PRINTAREA"},  // 580
    {    0,  582, 0, "ZVX_IDC_INIT_GROUP_SHOWTYPE"},
    {  173,  583, 0, "ZVX_IDC_INIT_CHOICE_PRINTAREA"},
    {    0,  584, 0, "ZVX_IDC_INIT_CHOICE_NEAR_STANDARD_SIZE"},
    {    0,  585, 0, "ZVX_IDC_INIT_BUTTON_USERCODE"},
    {    0,  586, 0, "ZVX_IDC_INIT_BUTTON_AUTHENTICATION"},  // 585
    {    0,  587, 0, "ZVX_IDC_INIT_BUTTON_ROTATION"},
    {    0,  588, 0, "ZVX_IDC_INIT_BUTTON_COMMAND"},
    {    0,  589, 0, "ZVX_IDC_INIT_BUTTON_SORT"},
    {    0,  590, 0, "ZVX_IDC_INIT_BUTTON_PRINTPOST"},
    {    0,  591, 0, "ZVX_IDC_INIT_BUTTON_MULTITRAY_ORIENTATION"},  // 590
    {    0,  592, 0, "ZVX_IDC_INIT_BUTTON_PAPER_POS"},
    {    0,  593, 0, "ZVX_IDC_INIT_BMP_A4FIT"},
    {  383,  594, 0, "ZVX_IDC_INIT_CHOICE_A4FIT"},
    {    0,  595, 0, "ZVX_IDC_INIT_BUTTON_ACTION"},
    {    0,  596, 0, "ZVX_IDC_INIT_BUTTON_FREESIZE"},  // 595
    {    0,  597, 0, "ZVX_IDC_INIT_GROUP_OPTION"},
    {    0,  598, 0, "ZVX_IDC_INIT_BMP_PRINTER"},
    {    0,  599, 0, "ZVX_IDC_INIT_BMP_EXTENSIONS"},
    {    0,  600, 0, "ZVX_IDC_INIT_BUTTON_EXTENSIONS"},
    {    0,  601, 0, "ZVX_IDC_INIT_BUTTON_OPTION"},  // 600
    {    0,  602, 0, "ZVX_IDD_DIALOG_INIT_OK"},
    {    0,  603, 0, "ZVX_IDC_INIT_BUTTON_MIDFILES"},
    {    0,  604, 0, "ZVX_IDD_DIALOG_INIT_CANCEL"},
    {    0,  605, 0, "ZVX_IDC_INIT_BUTTON_DEFAULT"},
    {    0,  606, 0, "ZVX_IDC_INIT_STATIC_RAMTYPE"},  // 605
    {    0,  607, 0, "ZVX_IDC_INIT_STATIC_TOTALRAM"},
    {    0,  608, 0, "ZVX_IDC_INIT_STATIC_OPTIONRAM"},
    {    0,  609, 0, "ZVX_IDC_INIT_STATIC_OPTIONRAM_TYPE"},
    {    0,  610, 0, "ZVX_IDC_INIT_STATIC_OPTIONRAM_SUB"},
    {    0,  611, 0, "ZVX_IDC_INIT_STATIC_TRAY4"},  // 610
    {    0,  612, 0, "ZVX_IDC_INIT_STATIC_LCTTRAY"},
    {    0,  613, 0, "ZVX_IDC_INIT_STATIC_MANUALTRAY"},
    {    0,  614, 0, "ZVX_IDC_INIT_BMP_SHOWTYPE_PRESET"},
    {    0,  615, 0, "ZVX_IDC_INIT_BMP_SHOWTYPE_TAB"},
    {   36,  616, 0, "ZVX_RADIOLIST_12"},  // 615
    {    0,  617, 0, "ZVX_IDD_DIALOG_INIT_HELP"},
    {    0,  618, 0, "ZVX_IDC_OTHERS_BUTTON_VERSION"},
    {    0,  619, 0, "ZVX_IDC_INIT_STATIC_TRAY1"},
    {    0,  620, 0, "ZVX_IDC_INIT_STATIC_MULTITRAY"},
    {    0,  621, 0, "ZVX_IDC_INIT_STATIC_TRAY5"},  // 620
    {    0,  622, 0, "ZVX_IDC_INIT_STATIC_NTRAY5"},
    {    0,  623, 0, "ZVX_IDC_INIT_STATIC_TRAY2"},
    {    0,  624, 0, "ZVX_IDC_INIT_STATIC_TRAY3"},
    {    0,  625, 0, "ZVX_IDC_PRINTTYPE_STATIC_USERID"},
    {  202,  626, 0, "ZVX_IDC_PRINTTYPE_EDIT_USERID"},  // 625
    {    0,  627, 0, "ZVX_IDC_PRINTTYPE_EDIT_USERID_PROOF"},
    {    0,  628, 0, "ZVX_IDC_INIT_STATIC_BORDER"},
    {    0,  629, 0, "ZVX_IDC_OPTION_BMP_PRINTER"},
    {    0,  630, 0, "ZVX_IDC_OPTION_BMP_EXTENSIONS"},
    {    0,  631, 0, "ZVX_IDC_OPTION_BUTTON_EXTENSIONS"},  // 630
    {    0,  632, 0, "ZVX_IDC_OPTION_STATIC_OPTION"},
    { 1546,  633, 0, "ZVX_IDC_OPTION_CHOICE_OPTION"},
    {    0,  634, 0, "ZVX_IDC_OPTION_STATIC_TOTALRAM"},
    {10012,  635, 0, "ZVX_IDC_OPTION_CHOICE_TOTALRAM"},
    {    0,  636, 0, "ZVX_IDC_OPTION_STATIC_OPTIONRAM"},  // 635
    {    0,  637, 0, "ZVX_IDC_OPTION_STATIC_OPTIONRAM_TYPE"},
    {    0,  638, 0, "ZVX_IDC_OPTION_STATIC_OPTIONRAM_SUB"},
    {    0,  639, 0, "ZVX_IDC_OPTION_STATIC_SOURCE"},
    { 1547,  640, 0, "ZVX_IDC_OPTION_CHOICE_SOURCE"},
    {    0,  641, 0, "ZVX_IDC_OPTION_STATIC_PAPERSIZE"},  // 640
    { 1548,  642, 0, "ZVX_IDC_OPTION_CHOICE_PAPERSIZE"},
    {    0,  643, 0, "ZVX_IDC_OPTION_STATIC_PAPERMEDIA"},
    { 1549,  644, 0, "ZVX_IDC_OPTION_CHOICE_PAPERMEDIA"},
    {    0,  645, 0, "ZVX_IDC_OPTION_GROUP_ORIENTATION"},
    {    0,  646, 0, "ZVX_IDC_OPTION_BMP_PORTLAIT"},  // 645
    { 1550,  647, 0, "ZVX_RADIOLIST_5"},
    {    0,  648, 0, "ZVX_IDD_DIALOG_OPTION_OK"},
    {    0,  649, 0, "ZVX_IDD_DIALOG_OPTION_CANCEL"},
    {    0,  650, 0, "ZVX_IDC_OPTION_BMP_LANDSCAPE"},
    {    0,  651, 0, "ZVX_IDC_OPTION_BUTTON_DEFAULT"},  // 650
    {    0,  652, 0, "ZVX_IDD_DIALOG_OPTION_HELP"},
    {    0,  653, 0, "ZVX_IDC_OPTION_BUTTON_VERSION"},
    { 1553,  654, 0, "ZVX_IDC_OPTION_CHOICE_TRAYLOCK"},
    {    0,  655, 0, "ZVX_IDC_TTF_STATIC_LIST"},
    {    0,  656, 0, "ZVX_IDC_TTF_STATIC_DEVICE"},  // 655
    {    0,  657, 0, "ZVX_IDC_TTF_SELECT_TTF"},
    {    0,  658, 0, "ZVX_IDC_TTF_CHOICE_TTF"},
    {    0,  659, 0, "ZVX_IDC_TTF_STATIC_TTF"},
    {    0,  660, 0, "ZVX_IDC_TTF_CHOICE_DEVICEFONT"},
    {    0,  661, 0, "ZVX_IDC_TTF_BUTTON_DEFAULT"},  // 660
    {    0,  662, 0, "ZVX_IDD_TTF_OK"},
    {    0,  663, 0, "ZVX_IDD_TTF_CANCEL"},
    {    0,  664, 0, "ZVX_IDD_TTF_HELP"},
    {10001,  665, 0, "ZVX_IDC_USERCODE_CHOICE_SERVER"},
    {10002,  666, 0, "ZVX_IDC_USERCODE_CHOICE_USERCODE"},  // 665
    {    0,  667, 0, "ZVX_IDC_USERCODE_STATIC_USERCODE"},
    {  203,  668, 0, "ZVX_IDC_USERCODE_EDIT_USERCODE"},
    {    0,  669, 0, "ZVX_IDC_USERCODE_BUTTON_CHANGE"},
    {    0,  670, 0, "ZVX_IDC_PRINTPOST_BMP_PRINTER"},
    {    0,  671, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY1"},  // 670
    { 1453,  672, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME1"},
    {    0,  673, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY2"},
    { 1454,  674, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME2"},
    {    0,  675, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY3"},
    { 1455,  676, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME3"},  // 675
    {    0,  677, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY4"},
    { 1456,  678, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME4"},
    {    0,  679, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY5"},
    { 1457,  680, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME5"},
    {    0,  681, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY6"},  // 680
    { 1458,  682, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME6"},
    {    0,  683, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY7"},
    { 1459,  684, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME7"},
    {    0,  685, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY8"},
    { 1460,  686, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME8"},  // 685
    {    0,  687, 0, "ZVX_IDC_PRINTPOST_STATIC_TRAY9"},
    { 1461,  688, 0, "ZVX_IDC_PRINTPOST_EDIT_TRAYNAME9"},
    {    0,  689, 0, "ZVX_IDD_DIALOG_PRINTPOST_OK"},
    {    0,  690, 0, "ZVX_IDD_DIALOG_PRINTPOST_CANCEL"},
    {    0,  691, 0, "ZVX_IDD_DIALOG_PRINTPOST_HELP"},  // 690
    {    0,  692, 0, "ZVX_IDC_PRINTPOST_BUTTON_DEFAULT"},
    { 1545,  693, 0, "ZVX_IDC_MAINTENANCE_ICONLIST"},
    {    0,  694, 0, "ZVX_IDC_MAINTENANCE_STATIC_STATUS"},
    {    0,  695, 0, "ZVX_IDC_MAINTENANCE_BUTTON_REFRESH"},
    {    0,  696, 0, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_DELETE"},  // 695
    {    0,  697, 0, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_SAVE"},
    {    0,  698, 0, "ZVX_IDC_MAINTENANCE_STATIC_PRESETNAME"},
    {  925,  699, 0, "ZVX_IDC_MAINTENANCE_EDIT_PRESETNAME"},
    {    0,  700, 0, "ZVX_IDC_MAINTENANCE_BUTTON_PRESET_LOAD"},
    {    0,  701, 0, "ZVX_IDD_MAINTENANCE_CLOSE"},  // 700
    {    0,  702, 0, "ZVX_IDD_MAINTENANCE_HELP"},
    {    0,  703, 0, "ZVX_IDC_MAINTENANCE_BUTTON_MOVEBACK"},
    {    0,  704, 0, "ZVX_IDC_MAINTENANCE_BUTTON_MOVENEXT"},
    {    0,  705, 0, "ZVX_IDC_MAINTENANCE_STATUS"},
    {  926,  706, 0, "ZVX_IDC_MAINTENANCE_EDIT_HELP"},  // 705
    {    0,  707, 0, "ZVX_IDC_ROTATION_STATIC_PORTRAIT"},
    {    0,  708, 0, "ZVX_IDC_ROTATION_STATIC_LANDSCAPE"},
    {    0,  709, 0, "ZVX_IDC_ROTATION_BMP_ILLUSTRATION1"},
    {    0,  710, 0, "ZVX_IDC_ROTATION_BMP_ILLUSTRATION2"},
    {  194,  711, 0, "ZVX_IDC_ROTATION_CHOICE_DIRECTION"},  // 710
    {    0,  712, 0, "ZVX_IDD_DIALOG_ROTATION_OK"},
    {    0,  713, 0, "ZVX_IDD_DIALOG_ROTATION_CANCEL"},
    {    0,  714, 0, "ZVX_IDD_DIALOG_ROTATION_HELP"},
    {    0,  715, 0, "ZVX_IDC_UNIT_GROUP_UNIT"},
    {  171,  716, 0, "ZVX_RADIOLIST_6"},  // 715
    {    0,  717, 0, "ZVX_IDD_DIALOG_UNIT_OK"},
    {    0,  718, 0, "ZVX_IDD_DIALOG_UNIT_CANCEL"},
    {    0,  719, 0, "ZVX_IDD_DIALOG_UNIT_HELP"},
    {    0,  720, 0, "ZVX_IDC_SORT_GROUP_SORT"},
    {  119,  721, 0, "ZVX_RADIOLIST_7"},  // 720
    {    0,  722, 0, "ZVX_IDD_DIALOG_SORT_OK"},
    {    0,  723, 0, "ZVX_IDD_DIALOG_SORT_CANCEL"},
    {    0,  724, 0, "ZVX_IDC_SORT_BMP_STANDARD"},
    {    0,  725, 0, "ZVX_IDC_SORT_BMP_ROTATION"},
    {    0,  726, 0, "ZVX_IDC_SORT_BMP_SHIFT"},  // 725
    {    0,  727, 0, "ZVX_IDC_SORT_BUTTON_DEFAULT"},
    {    0,  728, 0, "ZVX_IDD_DIALOG_SORT_HELP"},
    {  215,  729, 0, "ZVX_IDC_ACTION_CHOICE_MERGE"},
    {  212,  730, 0, "ZVX_IDC_ACTION_CHOICE_PROOF"},
    {  213,  731, 0, "ZVX_IDC_ACTION_CHOICE_STORED"},  // 730
    {    0,  732, 0, "ZVX_IDC_ACTION_CHOICE_STORE_FILE"},
    {  217,  733, 0, "ZVX_IDC_ACTION_CHOICE_OVERLAY"},
    {    0,  734, 0, "ZVX_IDC_ACTION_CHOICE_HOLD"},
    {    0,  735, 0, "ZVX_IDC_ACTION_CHOICE_SAVE"},
    {    0,  736, 0, "ZVX_IDC_ACTION_CHOICE_PRINT_AND_SAVE"},  // 735
    {  216,  737, 0, "ZVX_IDC_ACTION_CHOICE_REMOTE"},
    {    0,  738, 0, "ZVX_IDD_DIALOG_ACTION_OK"},
    {    0,  739, 0, "ZVX_IDD_DIALOG_ACTION_CANCEL"},
    {    0,  740, 0, "ZVX_IDC_ACTION_BUTTON_DEFAULT"},
    {    0,  741, 0, "ZVX_IDD_DIALOG_ACTION_HELP"},  // 740
    {  211,  742, 0, "ZVX_IDC_ACTION_CHOICE_SECURITY"},
    {    0,  743, 0, "ZVX_IDC_FREESIZE_STATIC_SOURCETRAY"},
    {  918,  744, 0, "ZVX_IDC_FREESIZE_CHOICE_SOURCETRAY"},
    {    0,  745, 0, "ZVX_IDC_FREESIZE_GROUP_ORIENTATION"},
    {    0,  746, 0, "ZVX_IDC_FREESIZE_BMP_PORTLAIT"},  // 745
    {    0,  747, 0, "ZVX_IDC_FREESIZE_BMP_LANDSCAPE"},
    {    0,  748, 0, "ZVX_IDC_FREESIZE_BMP_PORTRAIT_ROLL1"},
    {    0,  749, 0, "ZVX_IDC_FREESIZE_BMP_LANDSCAPE_ROLL1"},
    {    0,  750, 0, "ZVX_IDC_FREESIZE_BMP_LANDSCAPE_ROLL2"},
    {    0,  751, 0, "ZVX_IDC_FREESIZE_BMP_PORTRAIT_ROLL2"},  // 750
    {  919,  752, 0, "ZVX_RADIOLIST_18"},
    {    0,  753, 0, "ZVX_RADIOLIST_26"},
    {    0,  754, 0, "ZVX_RADIOLIST_27"},
    {    0,  755, 0, "ZVX_IDC_FREESIZE_STATIC_LENGTH"},
    {  917,  756, 0, "ZVX_IDC_FREESIZE_EDIT_LENGTH_MM"},  // 755
    {  917,  757, 0, "ZVX_IDC_FREESIZE_SPIN_LENGTH_MM"},
    {    0,  758, 0, "ZVX_IDC_FREESIZE_STATIC_WIDTH"},
    {  916,  759, 0, "ZVX_IDC_FREESIZE_EDIT_WIDTH_MM"},
    {  916,  760, 0, "ZVX_IDC_FREESIZE_SPIN_WIDTH_MM"},
    {    0,  761, 0, "ZVX_IDC_FREESIZE_BUTTON_DEFAULT"},  // 760
    {    0,  762, 0, "ZVX_IDC_FREESIZE_STATIC_ENTRY"},
    {    0,  763, 0, "ZVX_IDC_FREESIZE_CHOICE_ENTRY"},
    {    0,  764, 0, "ZVX_IDC_FREESIZE_STATIC_NAME"},
    {  915,  765, 0, "ZVX_IDC_FREESIZE_EDIT_NAME"},
    {    0,  766, 0, "ZVX_IDC_FREESIZE_BUTTON_UNIT"},  // 765
    {    0,  767, 0, "ZVX_IDD_DIALOG_FREESIZE_OK"},
    {    0,  768, 0, "ZVX_IDD_DIALOG_FREESIZE_CANCEL"},
    {    0,  769, 0, "ZVX_IDD_DIALOG_FREESIZE_HELP"},
    {  917,  770, 0, "ZVX_IDC_FREESIZE_EDIT_LENGTH_INCH"},
    {  917,  771, 0, "ZVX_IDC_FREESIZE_SPIN_LENGTH_INCH"},  // 770
    {  917,  772, 0, "ZVX_IDC_FREESIZE_EDIT_LENGTH_MISC"},
    {  917,  773, 0, "ZVX_IDC_FREESIZE_SPIN_LENGTH_MISC"},
    {  916,  774, 0, "ZVX_IDC_FREESIZE_EDIT_WIDTH_INCH"},
    {  916,  775, 0, "ZVX_IDC_FREESIZE_SPIN_WIDTH_INCH"},
    {  916,  776, 0, "ZVX_IDC_FREESIZE_EDIT_WIDTH_MISC"},  // 775
    {  916,  777, 0, "ZVX_IDC_FREESIZE_SPIN_WIDTH_MISC"},
    {    0,  778, 0, "ZVX_IDC_FREESIZE_STATIC_LENGTHRANGE"},
    {    0,  779, 0, "ZVX_IDC_FREESIZE_STATIC_WIDTHRANGE"},
    {    0,  780, 0, "ZVX_IDC_SCALE_GROUP_SCALE"},
    {    0,  781, 0, "ZVX_IDC_SCALE_BMP_LENGTH"},  // 780
    {    0,  782, 0, "ZVX_IDC_SCALE_STATIC_LENGTH"},
    {   90,  783, 0, "ZVX_IDC_SCALE_EDIT_LENGTH"},
    {   90,  784, 0, "ZVX_IDC_SCALE_SPIN_LENGTH"},
    {    0,  785, 0, "ZVX_IDC_SCALE_BMP_WIDTH"},
    {    0,  786, 0, "ZVX_IDC_SCALE_STATIC_WIDTH"},  // 785
    {   89,  787, 0, "ZVX_IDC_SCALE_EDIT_WIDTH"},
    {   89,  788, 0, "ZVX_IDC_SCALE_SPIN_WIDTH"},
    {    0,  789, 0, "ZVX_IDD_DIALOG_SCALE_OK"},
    {    0,  790, 0, "ZVX_IDD_DIALOG_SCALE_CANCEL"},
    {    0,  791, 0, "ZVX_IDD_DIALOG_SCALE_HELP"},  // 790
    {    0,  792, 0, "ZVX_IDC_SCALE_BMP_ILLUSTRATION"},
    {    0,  793, 0, "ZVX_IDC_PRINTTYPE_STATIC_NAME"},
    {    0,  794, 0, "ZVX_IDC_PRINTTYPE_STATIC_USER_ID"},
    {  202,  795, 0, "ZVX_IDC_PRINTTYPE_EDIT_USERID2"},
    {    0,  796, 0, "ZVX_IDC_PRINTTYPE_STATIC_USERID_HELP"},  // 795
    {  205,  797, 0, "ZVX_IDC_PRINTTYPE_EDIT_NAME"},
    {    0,  798, 0, "ZVX_IDC_PRINTTYPE_STATIC_PASSWORD"},
    {  207,  799, 0, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD"},
    {    0,  800, 0, "ZVX_IDD_DIALOG_PRINTTYPE_OK"},
    {    0,  801, 0, "ZVX_IDD_DIALOG_PRINTTYPE_CANCEL"},  // 800
    {    0,  802, 0, "ZVX_IDD_DIALOG_PRINTTYPE_HELP"},
    {    0,  803, 0, "ZVX_IDC_PRINTTYPE_BUTTON_DEFAULT"},
    {    0,  804, 0, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_STORED"},
    {    0,  805, 0, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_SAVE"},
    {    0,  806, 0, "ZVX_IDC_PRINTTYPE_EDIT_PASSWORD_PRINT_AND_SAVE"},  // 805
    {    0,  807, 0, "ZVX_IDC_PRINTTYPE_STATIC_PASSWORD_HELP2"},
    {    0,  808, 0, "ZVX_IDC_PRINTTYPE_STATIC_OWNER_HELP"},
    {    0,  809, 0, "ZVX_IDC_PRINTTYPE_STATIC_DOCUMENT_HELP"},
    {    0,  810, 0, "ZVX_IDC_PRINTTYPE_STATIC_FILE_HELP"},
    {    0,  811, 0, "ZVX_IDC_PRINTTYPE_STATIC_PASSWORD_HELP"},  // 810
    {    0,  812, 0, "ZVX_IDC_PRINTTYPE_STATIC_BORDER"},
    {    0,  813, 0, "ZVX_IDC_PRINTTYPE_CHOICE_SHARED_PRNDATA"},
    {    0,  814, 0, "ZVX_IDC_PRINTTYPE_EDIT_DOCUMENT"},
    {    0,  815, 0, "ZVX_IDC_PRINTTYPE_EDIT_NAME_HOLD"},
    {    0,  816, 0, "ZVX_IDC_PRINTTYPE_EDIT_NAME_SAVE"},  // 815
    {    0,  817, 0, "ZVX_IDC_PRINTTYPE_EDIT_NAME_PRINT_AND_SAVE"},
    {    0,  818, 0, "ZVX_IDC_PRINTTYPE_STATIC_OWNER"},
    {    0,  819, 0, "ZVX_IDC_PRINTTYPE_EDIT_OWNER"},
    {    0,  820, 0, "ZVX_IDC_STATUS_STATIC_LIST"},
    {    0,  821, 0, "ZVX_IDC_STATUS_LIST"},  // 820
    {    0,  822, 0, "ZVX_IDD_DIALOG_STATUS_OK"},
    {    0,  823, 0, "ZVX_IDC_USER_QUALITY_GROUP_SETTING"},
    {    0,  824, 0, "ZVX_IDC_USER_QUALITY_STATIC_NAME"},
    {  927,  825, 0, "ZVX_IDC_USER_QUALITY_EDIT_NAME"},
    {    0,  826, 0, "ZVX_IDC_USER_QUALITY_STATIC_MODE"},  // 825
    {    0,  827, 0, "ZVX_IDC_USER_QUALITY_STATIC_MODE2"},
    { 1554,  828, 0, "ZVX_IDC_USER_QUALITY_CHOICE_MODE"},
    {  128,  829, 0, "ZVX_RADIOLIST_13"},
    {  129,  830, 0, "ZVX_RADIOLIST_14"},
    {    0,  831, 0, "ZVX_IDC_USER_QUALITY_STATIC_ICMMODE"},  // 830
    {    0,  832, 0, "ZVX_IDC_USER_QUALITY_CHOICE_ICMMODE"},
    {    0,  833, 0, "ZVX_IDC_USER_QUALITY_STATIC_GLAYMODE"},
    {    0,  834, 0, "ZVX_IDC_USER_QUALITY_CHOICE_GLAYMODE"},
    {  182,  835, 0, "ZVX_IDC_USER_QUALITY_CHOICE_SMOOTHING"},
    {    0,  836, 0, "ZVX_IDC_USER_OTHERS_CHOICE_COLORREVISION"},  // 835
    {    0,  837, 0, "ZVX_IDC_USER_QUALITY_CHOICE_ICMPROGRAM"},
    {    0,  838, 0, "ZVX_IDC_ICM_STATIC_TYPE"},
    {    0,  839, 0, "ZVX_IDC_ICM_CHOICE_TYPE"},
    {    0,  840, 0, "ZVX_IDC_ICM_STATIC_INTENT"},
    {    0,  841, 0, "ZVX_IDC_ICM_CHOICE_INTENT"},  // 840
    {  135,  842, 0, "ZVX_IDC_USER_QUALITY_CHOICE_CHARBLACK"},
    {  164,  843, 0, "ZVX_IDC_USER_QUALITY_CHOICE_ENHANCEBOLD"},
    {    0,  844, 0, "ZVX_IDC_USER_QUALITY_CHOICE_INCREASEBOLD"},
    {    0,  845, 0, "ZVX_IDC_USER_QUALITY_CHOICE_AUTOCOR"},
    {    0,  846, 0, "ZVX_IDC_USER_QUALITY_STATIC_RESOLUTION"},  // 845
    {   38,  847, 0, "ZVX_IDC_USER_QUALITY_CHOICE_RESOLUTION"},
    {    0,  848, 0, "ZVX_IDC_USER_QUALITY_STATIC_MEDIATYPE"},
    {    0,  849, 0, "ZVX_IDC_USER_QUALITY_STATIC_MODE2_MEDIATYPE"},
    {    0,  850, 0, "ZVX_IDC_USER_QUALITY_STATIC_IMAGE"},
    {  181,  851, 0, "ZVX_IDC_USER_QUALITY_CHOICE_IMAGE"},  // 850
    {    0,  852, 0, "ZVX_IDC_USER_QUALITY_STATIC_DITHERING"},
    {  137,  853, 0, "ZVX_IDC_USER_QUALITY_CHOICE_DITHERING"},
    {    0,  854, 0, "ZVX_IDC_USER_QUALITY_BUTTON_DEFAULT"},
    {  181,  855, 0, "ZVX_IDC_USER_QUALITY_CHOICE_IMAGE600"},
    {  128,  856, 0, "ZVX_RADIOLIST_15"},  // 855
    {  129,  857, 0, "ZVX_RADIOLIST_16"},
    {    0,  858, 0, "ZVX_IDC_USER_QUALITY_SAMPLE"},
    {    0,  859, 0, "ZVX_IDC_USER_QUALITY_STATIC_BRIGHTNESS"},
    {  138,  860, 0, "ZVX_IDC_USER_QUALITY_EDIT_BRIGHTNESS"},
    {  138,  861, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_BRIGHTNESS"},  // 860
    {    0,  862, 0, "ZVX_IDC_USER_QUALITY_STATIC_CONTRAST"},
    {  139,  863, 0, "ZVX_IDC_USER_QUALITY_EDIT_CONTRAST"},
    {  139,  864, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_CONTRAST"},
    {    0,  865, 0, "ZVX_IDC_USER_QUALITY_STATIC_SATURATION"},
    {    0,  866, 0, "ZVX_IDC_USER_QUALITY_EDIT_SATURATION"},  // 865
    {    0,  867, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_SATURATION"},
    {    0,  868, 0, "ZVX_IDC_USER_QUALITY_STATIC_COLORBALANCE"},
    {    0,  869, 0, "ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCER"},
    {    0,  870, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCER"},
    {    0,  871, 0, "ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCEG"},  // 870
    {    0,  872, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCEG"},
    {    0,  873, 0, "ZVX_IDC_USER_QUALITY_EDIT_COLORBALANCEB"},
    {    0,  874, 0, "ZVX_IDC_USER_QUALITY_SCROLLBAR_COLORBALANCEB"},
    {    0,  875, 0, "ZVX_IDC_USER_QUALITY_BUTTON_COLORBALANCEDOWN"},
    {    0,  876, 0, "ZVX_IDC_USER_QUALITY_BUTTON_COLORBALANCEUP"},  // 875
    {    0,  877, 0, "ZVX_IDC_USER_BALANCE_BUTTON_DEFAULT"},
    {  180,  878, 0, "ZVX_RADIOLIST_8"},
    {    0,  879, 0, "ZVX_IDC_USER_TTF_STATIC_DEVICE"},
    {    0,  880, 0, "ZVX_IDC_TTF_CHOICE_TTF2"},
    {    0,  881, 0, "ZVX_IDC_USER_TTF_STATIC_LIST"},  // 880
    {    0,  882, 0, "ZVX_IDC_USER_TTF_SELECT_TTF"},
    {    0,  883, 0, "ZVX_IDC_USER_TTF_STATIC_TTF"},
    {    0,  884, 0, "ZVX_IDC_TTF_CHOICE_DEVICEFONT2"},
    {    0,  885, 0, "ZVX_IDC_USER_TTF_BUTTON_DEFAULT"},
    {    0,  886, 0, "ZVX_IDD_DIALOG_USER_TTF_OK"},  // 885
    {    0,  887, 0, "ZVX_IDD_DIALOG_USER_TTF_CANCEL"},
    {    0,  888, 0, "ZVX_IDD_DIALOG_USER_TTF_HELP"},
    {  174,  889, 0, "ZVX_IDC_USER_OTHERS_CHOICE_IMAGE"},
    {  175,  890, 0, "ZVX_IDC_USER_OTHERS_CHOICE_APPLICATION"},
    {    0,  891, 0, "ZVX_IDC_USER_OTHERS_BUTTON_DEFAULT"},  // 890
    {    0,  892, 0, "ZVX_IDC_USER_OTHERS_GROUP_CMYK"},
    {    0,  893, 0, "ZVX_IDC_USER_OTHERS_CHOICE_C"},
    {    0,  894, 0, "ZVX_IDC_USER_OTHERS_CHOICE_Y"},
    {    0,  895, 0, "ZVX_IDC_USER_OTHERS_CHOICE_M"},
    {    0,  896, 0, "ZVX_IDC_USER_OTHERS_CHOICE_K"},  // 895
    {    0,  897, 0, "ZVX_IDC_USER_OTHERS_CHOICE_TONERSAVE_MODE"},
    {    0,  898, 0, "ZVX_IDC_USER_OTHERS_CHOICE_TONERSAVE"},
    {    0,  899, 0, "ZVX_IDC_USER_OTHERS_CHOICE_LINE168"},
    {    0,  900, 0, "ZVX_IDC_USER_OTHERS_CHOICE_TTF"},
    {    0,  901, 0, "ZVX_IDC_USER_OTHERS_BUTTON_TTFMOD"},  // 900
    {  165,  902, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_OUTPUT_RESOLUTION_MODE"},
    {  444,  903, 0, "ZVX_IDC_PRINTQUALITY_CHOICE_OUTPUT_RESOLUTION"},
    {    0,  904, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW5"},
    {    0,  905, 0, "ZVX_IDC_STAMP_CHAR_STATIC_POSITION"},
    {  939,  906, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_POSITION"},  // 905
    {  940,  907, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_TILING"},
    {  935,  908, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_OPAQUE"},
    {  941,  909, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_PAGE"},
    {    0,  910, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_ORIGINALPAGE"},
    {    0,  911, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_2PLANEPRINT"},  // 910
    {    0,  912, 0, "ZVX_IDC_STAMP_CHAR_STATIC_NAME"},
    {  931,  913, 0, "ZVX_IDC_STAMP_CHAR_EDIT_NAME"},
    {    0,  914, 0, "ZVX_IDC_STAMP_CHAR_STATIC_CHAR"},
    {  929,  915, 0, "ZVX_IDC_STAMP_CHAR_EDIT_CHAR"},
    {    0,  916, 0, "ZVX_IDC_STAMP_CHAR_STATIC_FONT"},  // 915
    {  933,  917, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_FONT"},
    {    0,  918, 0, "ZVX_IDC_STAMP_CHAR_STATIC_FONTSTYLE"},
    {  951,  919, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_FONTSTYLE"},
    {    0,  920, 0, "ZVX_IDC_STAMP_CHAR_STATIC_EFFECT"},
    {  938,  921, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_EFFECT"},  // 920
    {    0,  922, 0, "ZVX_IDC_STAMP_CHAR_STATIC_COLOR"},
    {  947,  923, 0, "ZVX_IDC_STAMP_CHAR_CHOICE_COLOR"},
    {    0,  924, 0, "ZVX_IDC_STAMP_CHAR_STATIC_DENSITY"},
    {  937,  925, 0, "ZVX_IDC_STAMP_CHAR_EDIT_DENSITY"},
    {  937,  926, 0, "ZVX_IDC_STAMP_CHAR_SCROLLBAR_DENSITY"},  // 925
    {    0,  927, 0, "ZVX_IDC_STAMP_CHAR_STATIC_SIZE"},
    {  946,  928, 0, "ZVX_IDC_STAMP_CHAR_EDIT_SIZE"},
    {  946,  929, 0, "ZVX_IDC_STAMP_CHAR_SCROLLBAR_SIZE"},
    {    0,  930, 0, "ZVX_IDC_STAMP_CHAR_STATIC_ANGLE"},
    {  944,  931, 0, "ZVX_IDC_STAMP_CHAR_EDIT_ANGLE"},  // 930
    {  944,  932, 0, "ZVX_IDC_STAMP_CHAR_SCROLLBAR_ANGLE"},
    {    0,  933, 0, "ZVX_IDD_DIALOG_STAMP_CHAR_OK"},
    {    0,  934, 0, "ZVX_IDD_DIALOG_STAMP_CHAR_CANCEL"},
    {    0,  935, 0, "ZVX_IDC_STAMP_CHAR_BUTTON_DEFAULT"},
    {    0,  936, 0, "ZVX_IDD_DIALOG_STAMP_CHAR_HELP"},  // 935
    {    0,  937, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW6"},
    {    0,  938, 0, "ZVX_IDC_STAMP_IMAGE_STATIC_POSITION"},
    {  939,  939, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_POSITION"},
    {  940,  940, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_TILING"},
    {  935,  941, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_OPAQUE"},  // 940
    {  941,  942, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_PAGE"},
    {    0,  943, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_ORIGINALPAGE"},
    {    0,  944, 0, "ZVX_IDC_STAMP_IMAGE_CHOICE_2PLANEPRINT"},
    {    0,  945, 0, "ZVX_IDC_STAMP_IMAGE_STATIC_NAME"},
    {  932,  946, 0, "ZVX_IDC_STAMP_IMAGE_EDIT_NAME"},  // 945
    {    0,  947, 0, "ZVX_IDC_STAMP_IMAGE_STATIC_FILE"},
    {  930,  948, 0, "ZVX_IDC_STAMP_IMAGE_EDIT_FILE"},
    {    0,  949, 0, "ZVX_IDC_STAMP_IMAGE_STATIC_SIZE"},
    {  952,  950, 0, "ZVX_IDC_STAMP_IMAGE_EDIT_SIZE"},
    {  952,  951, 0, "ZVX_IDC_STAMP_IMAGE_SCROLLBAR_SIZE"},  // 950
    {    0,  952, 0, "ZVX_IDD_DIALOG_STAMP_IMAGE_OK"},
    {    0,  953, 0, "ZVX_IDD_DIALOG_STAMP_IMAGE_CANCEL"},
    {    0,  954, 0, "ZVX_IDC_STAMP_IMAGE_BUTTON_DEFAULT"},
    {    0,  955, 0, "ZVX_IDD_DIALOG_STAMP_IMAGE_HELP"},
    {    0,  956, 0, "ZVX_IDC_STAMP_IMAGE_BUTTON_REFERENCE"},  // 955
    {    0,  957, 0, "ZVX_IDC_MARGIN_STATIC_POSITION"},
    {    0,  958, 0, "ZVX_IDC_HF_GROUP_TITLE"},
    {    0,  959, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW7"},
    {    0,  960, 0, "ZVX_IDC_HF_STATIC_FONT"},
    {  988,  961, 0, "ZVX_IDC_HF_CHOICE_FONT"},  // 960
    {    0,  962, 0, "ZVX_IDC_HF_STATIC_SIZE"},
    {  116,  963, 0, "ZVX_IDC_HF_EDIT_SIZE"},
    {  116,  964, 0, "ZVX_IDC_HF_SCROLLBAR_SIZE"},
    {    0,  965, 0, "ZVX_IDC_HF_CHOICE_ORIGINALPAGE"},
    {  100,  966, 0, "ZVX_IDC_HF_CHOICE_DATE"},  // 965
    {    0,  967, 0, "ZVX_IDC_HF_STATIC_DATE_POS"},
    {  108,  968, 0, "ZVX_IDC_HF_CHOICE_DATE_POS"},
    {    0,  969, 0, "ZVX_IDC_HF_STATIC_DATE_FORM"},
    {  109,  970, 0, "ZVX_IDC_HF_CHOICE_DATE_FORM"},
    {  101,  971, 0, "ZVX_IDC_HF_CHOICE_PAGE"},  // 970
    {    0,  972, 0, "ZVX_IDC_HF_STATIC_PAGE_POS"},
    {  110,  973, 0, "ZVX_IDC_HF_CHOICE_PAGE_POS"},
    {    0,  974, 0, "ZVX_IDC_HF_STATIC_PAGE_FORM"},
    {  111,  975, 0, "ZVX_IDC_HF_CHOICE_PAGE_FORM"},
    {  102,  976, 0, "ZVX_IDC_HF_CHOICE_STR"},  // 975
    {    0,  977, 0, "ZVX_IDC_HF_STATIC_STR_POS"},
    {  112,  978, 0, "ZVX_IDC_HF_CHOICE_STR_POS"},
    {    0,  979, 0, "ZVX_IDC_HF_STATIC_STR_FORM"},
    {  113,  980, 0, "ZVX_IDC_HF_CHOICE_STR_FORM"},
    {    0,  981, 0, "ZVX_IDC_MARGIN_GROUP_EDGECORNER"},  // 980
    {    0,  982, 0, "ZVX_IDC_MARGIN_CHOICE_EDGE_CORNER"},
    {    0,  983, 0, "ZVX_IDC_MARGIN_BMP_EDGECORNER"},
    {    0,  984, 0, "ZVX_IDC_MARGIN_CHOICE_EDGECORNER"},
    {    0,  985, 0, "ZVX_IDC_MARGIN_CHOICE_COMMBO_EDGECORNER"},
    {    0,  986, 0, "ZVX_IDC_MARGIN_CHOICE_CROPS"},  // 985
    {    0,  987, 0, "ZVX_IDC_MARGIN_CHOICE_CROPS_FIRST_PAGE"},
    {    0,  988, 0, "ZVX_IDC_MARGIN_GROUP_SIMPLEX_MARGIN"},
    {    0,  989, 0, "ZVX_IDC_MARGIN_BMP_SIMPLEX"},
    {    0,  990, 0, "ZVX_IDD_DIALOG_MARGIN_OK"},
    {    0,  991, 0, "ZVX_IDD_DIALOG_MARGIN_CANCEL"},  // 990
    {   95,  992, 0, "ZVX_IDC_MARGIN_CHOICE_POSITION"},
    {    0,  993, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN"},
    {   96,  994, 0, "ZVX_IDC_MARGIN_EDIT_MARGIN"},
    {   96,  995, 0, "ZVX_IDC_MARGIN_SPIN_MARGIN"},
    {    0,  996, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN_WIDTHRANGE"},  // 995
    {    0,  997, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN_TB"},
    {   97,  998, 0, "ZVX_IDC_MARGIN_EDIT_MARGIN_TB"},
    {   97,  999, 0, "ZVX_IDC_MARGIN_SPIN_MARGIN_TB"},
    {    0, 1000, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN_WIDTHRANGE_TB"},
    {    0, 1001, 0, "ZVX_IDC_MARGIN_GROUP_DUPLEX_MARGIN"},  // 1000
    {    0, 1002, 0, "ZVX_IDC_MARGIN_BMP_DUPLEX"},
    {    0, 1003, 0, "ZVX_IDC_MARGIN_BUTTON_UNIT"},
    {    0, 1004, 0, "ZVX_IDC_MARGIN_STATIC_FACE"},
    {   98, 1005, 0, "ZVX_IDC_MARGIN_EDIT_FACE_MM"},
    {   98, 1006, 0, "ZVX_IDC_MARGIN_SPIN_FACE_MM"},  // 1005
    {    0, 1007, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN_FACERANGE"},
    {    0, 1008, 0, "ZVX_IDC_MARGIN_STATIC_BACK"},
    {   99, 1009, 0, "ZVX_IDC_MARGIN_EDIT_BACK_MM"},
    {   99, 1010, 0, "ZVX_IDC_MARGIN_SPIN_BACK_MM"},
    {    0, 1011, 0, "ZVX_IDC_MARGIN_STATIC_MARGIN_BACKRANGE"},  // 1010
    {    0, 1012, 0, "ZVX_IDC_MARGIN_GROUP_CREEP"},
    {    0, 1013, 0, "ZVX_IDC_MARGIN_BMP_CREEP"},
    {    0, 1014, 0, "ZVX_IDC_MARGIN_STATIC_CREEP_INSIDE_PAGE"},
    {    0, 1015, 0, "ZVX_IDC_MARGIN_EDIT_CREEP_INSIDE_PAGE"},
    {    0, 1016, 0, "ZVX_IDC_MARGIN_SPIN_CREEP_INSIDE_PAGE"},  // 1015
    {    0, 1017, 0, "ZVX_IDC_MARGIN_STATIC_RANGE_CREEP_INSIDE_PAGE"},
    {    0, 1018, 0, "ZVX_IDC_MARGIN_STATIC_CREEP_OUTSIDE_PAGE"},
    {    0, 1019, 0, "ZVX_IDC_MARGIN_EDIT_CREEP_OUTSIDE_PAGE"},
    {    0, 1020, 0, "ZVX_IDC_MARGIN_SPIN_CREEP_OUTSIDE_PAGE"},
    {    0, 1021, 0, "ZVX_IDC_MARGIN_STATIC_RANGE_CREEP_OUTSIDE_PAGE"},  // 1020
    {    0, 1022, 0, "ZVX_IDC_MARGIN_BUTTON_DEFAULT"},
    {    0, 1023, 0, "ZVX_IDC_MARGIN_STATIC_POINT"},
    {    0, 1024, 0, "ZVX_IDD_DIALOG_MARGIN_HELP"},
    {    0, 1025, 0, "ZVX_IDC_COVER_BMP_PRINTER"},
    {    0, 1026, 0, "ZVX_IDC_COVER_STATIC_TRAYC"},  // 1025
    {  125, 1027, 0, "ZVX_IDC_COVER_CHOICE_TRAY"},
    {    0, 1028, 0, "ZVX_IDC_COVER_STATIC_TRAYN"},
    {    0, 1029, 0, "ZVX_IDC_COVER_GROUP_PRINTTYPE"},
    {    0, 1030, 0, "ZVX_IDC_COVER_BMP_NOPRINT"},
    {    0, 1031, 0, "ZVX_IDC_COVER_BMP_SPRINT"},  // 1030
    {    0, 1032, 0, "ZVX_IDC_COVER_BMP_DPRINT"},
    {  124, 1033, 0, "ZVX_RADIOLIST_9"},
    {    0, 1034, 0, "ZVX_IDD_DIALOG_COVER_OK"},
    {    0, 1035, 0, "ZVX_IDD_DIALOG_COVER_CANCEL"},
    {    0, 1036, 0, "ZVX_IDC_COVER_BUTTON_DEFAULT"},  // 1035
    {    0, 1037, 0, "ZVX_IDD_DIALOG_COVER_HELP"},
    {    0, 1038, 0, "ZVX_IDC_COVER_BMP_COVER"},
    {    0, 1039, 0, "ZVX_IDC_COVER_BMP_INPUT"},
    {  125, 1040, 0, "ZVX_IDC_COVER_STATIC_TRAY1_COVER"},
    {   13, 1041, 0, "ZVX_IDC_COVER_STATIC_TRAY1_NORMAL"},  // 1040
    {   13, 1042, 0, "ZVX_IDC_COVER_STATIC_TRAY2_NORMAL"},
    {    0, 1043, 0, "ZVX_IDC_COVER_STATIC_MEDIATYPE"},
    {  404, 1044, 0, "ZVX_IDC_COVER_CHOICE_MEDIATYPE"},
    {  125, 1045, 0, "ZVX_IDC_COVER_STATIC_TRAY2_COVER"},
    {    0, 1046, 0, "ZVX_IDC_MARK_BMP_PRINTER"},  // 1045
    {    0, 1047, 0, "ZVX_IDC_MARK_STATIC_TRAYM"},
    {  123, 1048, 0, "ZVX_IDC_MARK_CHOICE_TRAY"},
    {  123, 1049, 0, "ZVX_IDC_MARK_STATIC_TRAY1_MARK"},
    {  123, 1050, 0, "ZVX_IDC_MARK_STATIC_TRAY2_MARK"},
    {    0, 1051, 0, "ZVX_IDC_MARK_STATIC_TRAYN"},  // 1050
    {    0, 1052, 0, "ZVX_IDC_MARK_GROUP_PRINTTYPE"},
    {    0, 1053, 0, "ZVX_IDC_MARK_BMP_NOPRINT"},
    {    0, 1054, 0, "ZVX_IDC_MARK_BMP_PRINT"},
    {  122, 1055, 0, "ZVX_RADIOLIST_10"},
    {    0, 1056, 0, "ZVX_IDD_DIALOG_MARK_OK"},  // 1055
    {    0, 1057, 0, "ZVX_IDD_DIALOG_MARK_CANCEL"},
    {    0, 1058, 0, "ZVX_IDC_MARK_BUTTON_DEFAULT"},
    {    0, 1059, 0, "ZVX_IDD_DIALOG_MARK_HELP"},
    {    0, 1060, 0, "ZVX_IDC_MARK_BMP_MARK"},
    {    0, 1061, 0, "ZVX_IDC_MARK_BMP_INPUT"},  // 1060
    {   13, 1062, 0, "ZVX_IDC_COVER_STATIC_TRAY1_NORMAL2"},
    {   13, 1063, 0, "ZVX_IDC_COVER_STATIC_TRAY2_NORMAL2"},
    {    0, 1064, 0, "ZVX_IDC_MARK_STATIC_MEDIATYPE"},
    {  406, 1065, 0, "ZVX_IDC_MARK_CHOICE_MEDIATYPE"},
    {    0, 1066, 0, "ZVX_RADIOLIST_11"},  // 1065
    {    0, 1067, 0, "ZVX_IDC_REMOTE_CHOICE_ADDRESS"},
    {    0, 1068, 0, "ZVX_IDC_REMOTE_EDIT_TELNO"},
    {    0, 1069, 0, "ZVX_IDC_REMOTE_STATIC_TELLINE"},
    {    0, 1070, 0, "ZVX_IDC_REMOTE_CHOICE_TELLINE"},
    {    0, 1071, 0, "ZVX_IDD_DIALOG_REMOTE_OK"},  // 1070
    {    0, 1072, 0, "ZVX_IDD_DIALOG_REMOTE_CANCEL"},
    {    0, 1073, 0, "ZVX_IDC_REMOTE_BUTTON_ADDRESS"},
    {    0, 1074, 0, "ZVX_IDD_DIALOG_REMOTE_HELP"},
    {    0, 1075, 0, "ZVX_IDC_FREE_STATIC_LENGTH"},
    {  341, 1076, 0, "ZVX_IDC_FREE_EDIT_LENGTH1"},  // 1075
    {  341, 1077, 0, "ZVX_IDC_FREE_SPIN_LENGTH1"},
    {  341, 1078, 0, "ZVX_IDC_FREE_EDIT_LENGTH2"},
    {  341, 1079, 0, "ZVX_IDC_FREE_SPIN_LENGTH2"},
    {  341, 1080, 0, "ZVX_IDC_FREE_EDIT_LENGTH3"},
    {  341, 1081, 0, "ZVX_IDC_FREE_SPIN_LENGTH3"},  // 1080
    {    0, 1082, 0, "ZVX_IDC_FREE_STATIC_WIDTH"},
    {  340, 1083, 0, "ZVX_IDC_FREE_EDIT_WIDTH1"},
    {  340, 1084, 0, "ZVX_IDC_FREE_SPIN_WIDTH1"},
    {  340, 1085, 0, "ZVX_IDC_FREE_EDIT_WIDTH2"},
    {  340, 1086, 0, "ZVX_IDC_FREE_SPIN_WIDTH2"},  // 1085
    {  340, 1087, 0, "ZVX_IDC_FREE_EDIT_WIDTH3"},
    {  340, 1088, 0, "ZVX_IDC_FREE_SPIN_WIDTH3"},
    {    0, 1089, 0, "ZVX_IDC_FREE_STATIC_LENGTHRANGE"},
    {    0, 1090, 0, "ZVX_IDC_FREE_STATIC_WIDTHRANGE"},
    {    0, 1091, 0, "ZVX_IDC_FREE_BUTTON_UNIT"},  // 1090
    {    0, 1092, 0, "ZVX_IDC_FREE_STATIC_SOURCETRAY"},
    {  342, 1093, 0, "ZVX_IDC_FREE_CHOICE_SOURCETRAY"},
    {    0, 1094, 0, "ZVX_IDC_FREE_GROUP_ORIENTATION"},
    {    0, 1095, 0, "ZVX_IDC_FREE_BMP_PORTLAIT"},
    {    0, 1096, 0, "ZVX_IDC_FREE_BMP_LANDSCAPE"},  // 1095
    {    0, 1097, 0, "ZVX_IDC_FREE_BMP_PORTRAIT_ROLL1"},
    {    0, 1098, 0, "ZVX_IDC_FREE_BMP_LANDSCAPE_ROLL1"},
    {    0, 1099, 0, "ZVX_IDC_FREE_BMP_LANDSCAPE_ROLL2"},
    {    0, 1100, 0, "ZVX_IDC_FREE_BMP_PORTRAIT_ROLL2"},
    {  343, 1101, 0, "ZVX_RADIOLIST_19"},  // 1100
    {    0, 1102, 0, "ZVX_RADIOLIST_28"},
    {    0, 1103, 0, "ZVX_RADIOLIST_29"},
    {    0, 1104, 0, "ZVX_IDC_FREE_BUTTON_FREESIZE"},
    {    0, 1105, 0, "ZVX_IDC_FREE_BUTTON_DEFAULT"},
    {    0, 1106, 0, "ZVX_IDD_DIALOG_FREESIZE_INPUT_OK"},  // 1105
    {    0, 1107, 0, "ZVX_IDD_DIALOG_FREESIZE_INPUT_CANCEL"},
    {    0, 1108, 0, "ZVX_IDD_DIALOG_FREESIZE_INPUT_HELP"},
    {    0, 1109, 0, "ZVX_IDC_ADDRESS_STATIC_ADDRESS"},
    {    0, 1110, 0, "ZVX_IDC_ADDRESS_ADDRESSLIST"},
    {    0, 1111, 0, "ZVX_IDC_ADDRESS_STATIC_NAME"},  // 1110
    {    0, 1112, 0, "ZVX_IDC_ADDRESS_EDIT_NAME"},
    {    0, 1113, 0, "ZVX_IDC_ADDRESS_STATIC_TELNO"},
    {    0, 1114, 0, "ZVX_IDC_ADDRESS_EDIT_TELNO"},
    {    0, 1115, 0, "ZVX_IDC_ADDRESS_STATIC_TELLINE"},
    {    0, 1116, 0, "ZVX_IDC_ADDRESS_CHOICE_TELLINE"},  // 1115
    {    0, 1117, 0, "ZVX_IDC_ADDRESS_BUTTON_ADD"},
    {    0, 1118, 0, "ZVX_IDC_ADDRESS_BUTTON_WRITE"},
    {    0, 1119, 0, "ZVX_IDC_ADDRESS_BUTTON_DELETE"},
    {    0, 1120, 0, "ZVX_IDD_DIALOG_ADDRESS_CLOSE"},
    {    0, 1121, 0, "ZVX_IDD_DIALOG_ADDRESS_HELP"},  // 1120
    {    0, 1122, 0, "ZVX_IDC_ICM_BUTTON_DEFAULT"},
    {    0, 1123, 0, "ZVX_IDD_DIALOG_ICM_OK"},
    {    0, 1124, 0, "ZVX_IDD_DIALOG_ICM_CANCEL"},
    {    0, 1125, 0, "ZVX_IDD_DIALOG_ICM_HELP"},
    {    0, 1126, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW8"},  // 1125
    {  935, 1127, 0, "ZVX_IDC_OVERLAY_CHOICE_FRONT"},
    {  941, 1128, 0, "ZVX_IDC_OVERLAY_CHOICE_PAGE"},
    {    0, 1129, 0, "ZVX_IDC_OVERLAY_STATIC_NAME"},
    {  932, 1130, 0, "ZVX_IDC_OVERLAY_EDIT_NAME"},
    {    0, 1131, 0, "ZVX_IDC_OVERLAY_STATIC_FILE"},  // 1130
    {  930, 1132, 0, "ZVX_IDC_OVERLAY_EDIT_FILE"},
    {    0, 1133, 0, "ZVX_IDC_OVERLAY_BUTTON_REFERENCE"},
    {    0, 1134, 0, "ZVX_IDD_DIALOG_OVERLAY_OK"},
    {    0, 1135, 0, "ZVX_IDD_DIALOG_OVERLAY_CANCEL"},
    {    0, 1136, 0, "ZVX_IDC_OVERLAY_BUTTON_DEFAULT"},  // 1135
    {    0, 1137, 0, "ZVX_IDD_DIALOG_OVERLAY_HELP"},
    {    0, 1138, 0, "ZVX_IDC_INPUT_HF_STATIC_STRING"},
    {  114, 1139, 0, "ZVX_IDC_INPUT_HF_EDIT_STRING"},
    {    0, 1140, 0, "ZVX_IDC_INPUT_HF_STATIC_HELP"},
    {    0, 1141, 0, "ZVX_IDD_DIALOG_INPUT_HFSTRING_OK"},  // 1140
    {    0, 1142, 0, "ZVX_IDD_DIALOG_INPUT_HFSTRING_CANCEL"},
    {  227, 1143, 0, "ZVX_RADIOLIST_17"},
    {    0, 1144, 0, "ZVX_IDC_COMMAND_BUTTON_DEFAULT"},
    {    0, 1145, 0, "ZVX_IDD_DIALOG_COMMAND_OK"},
    {    0, 1146, 0, "ZVX_IDD_DIALOG_COMMAND_CANCEL"},  // 1145
    {    0, 1147, 0, "ZVX_IDD_DIALOG_COMMAND_HELP"},
    {    0, 1148, 0, "ZVX_IDC_CVRMARK_PRESETNAME"},
    {    0, 1149, 0, "ZVX_IDC_CVRMARK_CHOICE_PRESETNAME"},
    {    0, 1150, 0, "ZVX_IDC_CVRMARK_EDIT_NAME"},
    {    0, 1151, 0, "ZVX_IDC_CVRMARK_BUTTON_MAINTENANCE"},  // 1150
    {    0, 1152, 0, "ZVX_IDC_CVRMARK_BUTTON_PRESETSAVE"},
    {    0, 1153, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW9"},
    {   65, 1154, 0, "ZVX_IDC_BASIC_CHOICE_COVER2"},
    {    0, 1155, 0, "ZVX_IDC_CVRMARK_BUTTON_COVER"},
    {    0, 1156, 0, "ZVX_IDC_CVRMARK_CHOICE_BACKCOVER"},  // 1155
    {    0, 1157, 0, "ZVX_IDC_CVRMARK_BUTTON_BACKCOVER"},
    {    0, 1158, 0, "ZVX_IDC_CVRMARK_CHOICE_REVERSECOVER"},
    {    0, 1159, 0, "ZVX_IDC_CVRMARK_BUTTON_REVERSECOVER"},
    {    0, 1160, 0, "ZVX_IDC_CVRMARK_CHOICE_CHAPTER"},
    {    0, 1161, 0, "ZVX_IDC_CVRMARK_BUTTON_CHAPTER"},  // 1160
    {   64, 1162, 0, "ZVX_IDC_BASIC_CHOICE_MARKPAPER2"},
    {    0, 1163, 0, "ZVX_IDC_CVRMARK_BUTTON_MARKPAPER"},
    {    0, 1164, 0, "ZVX_IDC_CVRMARK_STATIC_STATUS"},
    {    0, 1165, 0, "ZVX_IDC_CVRMARK_STATIC_NUMBER"},
    {    0, 1166, 0, "ZVX_IDC_CVRMARK_STATIC_PAGE"},  // 1165
    {    0, 1167, 0, "ZVX_IDC_CVRMARK_STATIC_KIND"},
    {    0, 1168, 0, "ZVX_IDC_CVRMARK_STATIC_COLON"},
    {    0, 1169, 0, "ZVX_IDC_CVRMARK_STATIC_TRAY"},
    {    0, 1170, 0, "ZVX_IDC_CVRMARK_STATIC_PRINT"},
    {    0, 1171, 0, "ZVX_IDC_CVRMARK_CHOICE_CHAPTERLIST"},  // 1170
    {    0, 1172, 0, "ZVX_IDC_CVRMARK_BMP_TRAY"},
    {    0, 1173, 0, "ZVX_IDC_CVRMARK_BUTTON_DEFAULT"},
    {    0, 1174, 0, "ZVX_IDC_BACKCOVER_BMP_PRINTER"},
    {    0, 1175, 0, "ZVX_IDC_BACKCOVER_BMP_COVER"},
    {    0, 1176, 0, "ZVX_IDC_BACKCOVER_STATIC_TRAY"},  // 1175
    {    0, 1177, 0, "ZVX_IDC_BACKCOVER_CHOICE_TRAY"},
    {    0, 1178, 0, "ZVX_IDC_BACKCOVER_STATIC_TRAY1_BACKCOVER"},
    {    0, 1179, 0, "ZVX_IDC_BACKCOVER_STATIC_TRAY2_BACKCOVER"},
    {    0, 1180, 0, "ZVX_IDC_BACKCOVER_BMP_INPUT"},
    {    0, 1181, 0, "ZVX_IDC_BACKCOVER_STATIC_TRAYN"},  // 1180
    {   13, 1182, 0, "ZVX_IDC_COVER_STATIC_TRAY1_NORMAL3"},
    {   13, 1183, 0, "ZVX_IDC_COVER_STATIC_TRAY2_NORMAL3"},
    {    0, 1184, 0, "ZVX_IDC_BACKCOVER_STATIC_MEDIATYPE"},
    {    0, 1185, 0, "ZVX_IDC_BACKCOVER_CHOICE_MEDIATYPE"},
    {    0, 1186, 0, "ZVX_IDC_BACKCOVER_GROUP_PRINTTYPE"},  // 1185
    {    0, 1187, 0, "ZVX_IDC_BACKCOVER_BMP_NOPRINT"},
    {    0, 1188, 0, "ZVX_IDC_BACKCOVER_BMP_SPRINT"},
    {    0, 1189, 0, "ZVX_IDC_BACKCOVER_BMP_DPRINT"},
    {    0, 1190, 0, "ZVX_RADIOLIST_20"},
    {    0, 1191, 0, "ZVX_IDC_BACKCOVER_CHOICE_OUTSIDE"},  // 1190
    {    0, 1192, 0, "ZVX_IDC_BACKCOVER_BUTTON_DEFAULT"},
    {    0, 1193, 0, "ZVX_IDD_DIALOG_BACKCOVER_OK"},
    {    0, 1194, 0, "ZVX_IDD_DIALOG_BACKCOVER_CANCEL"},
    {    0, 1195, 0, "ZVX_IDD_DIALOG_BACKCOVER_HELP"},
    {    0, 1196, 0, "ZVX_IDC_CHAPTER_STATIC_CHAPTER"},  // 1195
    {    0, 1197, 0, "ZVX_IDC_CHAPTER_STATIC_ORDER1"},
    {    0, 1198, 0, "ZVX_IDC_CHAPTER_PAGE"},
    {    0, 1199, 0, "ZVX_IDC_CHAPTER_STATIC_PREVIEW"},
    {    0, 1200, 0, "ZVX_IDC_CHAPTER_STATIC_ORDER2"},
    {    0, 1201, 0, "ZVX_IDC_CHAPTER_CHOICE_KIND"},  // 1200
    {    0, 1202, 0, "ZVX_IDC_CHAPTER_BMP_CHAPTER"},
    {    0, 1203, 0, "ZVX_IDC_CHAPTER_STATIC_ORDER3"},
    {    0, 1204, 0, "ZVX_IDC_CHAPTER_CHOICE_TRAY"},
    {    0, 1205, 0, "ZVX_IDC_CHAPTER_STATIC_TRAY1_COVER"},
    {    0, 1206, 0, "ZVX_IDC_CHAPTER_STATIC_TRAY2_COVER"},  // 1205
    {    0, 1207, 0, "ZVX_IDC_CHAPTER_STATIC_MEDIATYPE"},
    {    0, 1208, 0, "ZVX_IDC_CHAPTER_CHOICE_MEDIATYPE"},
    {    0, 1209, 0, "ZVX_IDC_CHAPTER_BMP_INPUT"},
    {    0, 1210, 0, "ZVX_IDC_CHAPTER_STATIC_TRAYN"},
    {   13, 1211, 0, "ZVX_IDC_COVER_STATIC_TRAY1_NORMAL4"},  // 1210
    {   13, 1212, 0, "ZVX_IDC_COVER_STATIC_TRAY2_NORMAL4"},
    {    0, 1213, 0, "ZVX_IDC_CHAPTER_STATIC_ORDER4"},
    {    0, 1214, 0, "ZVX_IDC_CHAPTER_CHOICE_PRINT"},
    {    0, 1215, 0, "ZVX_IDC_CHAPTER_BUTTON_ADD"},
    {    0, 1216, 0, "ZVX_IDC_CHAPTER_STATIC_STATUS"},  // 1215
    {    0, 1217, 0, "ZVX_IDC_CHAPTER_STATIC_NUMBER"},
    {    0, 1218, 0, "ZVX_IDC_CHAPTER_STATIC_PAGE"},
    {    0, 1219, 0, "ZVX_IDC_CHAPTER_STATIC_KIND"},
    {    0, 1220, 0, "ZVX_IDC_CHAPTER_STATIC_COLON"},
    {    0, 1221, 0, "ZVX_IDC_CHAPTER_STATIC_TRAY"},  // 1220
    {    0, 1222, 0, "ZVX_IDC_CHAPTER_STATIC_PRINT"},
    {    0, 1223, 0, "ZVX_IDC_CHAPTER_CHOICE_CHAPTER"},
    {    0, 1224, 0, "ZVX_IDC_CHAPTER_BMP_TRAY"},
    {    0, 1225, 0, "ZVX_IDC_CHAPTER_BUTTON_DELL"},
    {    0, 1226, 0, "ZVX_IDC_CHAPTER_BUTTON_DELLALL"},  // 1225
    {    0, 1227, 0, "ZVX_IDD_DIALOG_CHAPTER_OK"},
    {    0, 1228, 0, "ZVX_IDD_DIALOG_CHAPTER_CANCEL"},
    {    0, 1229, 0, "ZVX_IDD_DIALOG_CHAPTER_HELP"},
    {    0, 1230, 0, "ZVX_IDC_CHAPTER_STATIC_DUPLEX"},
    {    0, 1231, 0, "ZVX_IDC_CHAPTER_STATIC_NUP"},  // 1230
    {    0, 1232, 0, "ZVX_IDC_CHAPTER_BMP_ILLUSTRATION"},
    {    0, 1233, 0, "ZVX_IDC_REVERSECOVER_BMP_PRINTER"},
    {    0, 1234, 0, "ZVX_IDC_REVERSECOVER_BMP_REVERSECOVER"},
    {    0, 1235, 0, "ZVX_IDC_REVERSECOVER_STATIC_TRAY"},
    {    0, 1236, 0, "ZVX_IDC_REVERSECOVER_CHOICE_TRAY"},  // 1235
    {    0, 1237, 0, "ZVX_IDC_REVERSECOVER_STATIC_TRAY1_REVERSECOVER"},
    {    0, 1238, 0, "ZVX_IDC_REVERSECOVER_STATIC_TRAY2_REVERSECOVER"},
    {    0, 1239, 0, "ZVX_IDC_REVERSECOVER_BMP_INPUT"},
    {    0, 1240, 0, "ZVX_IDC_REVERSECOVER_STATIC_TRAYN"},
    {   13, 1241, 0, "ZVX_IDC_COVER_STATIC_TRAY1_NORMAL5"},  // 1240
    {   13, 1242, 0, "ZVX_IDC_COVER_STATIC_TRAY2_NORMAL5"},
    {    0, 1243, 0, "ZVX_IDC_REVERSECOVER_STATIC_MEDIATYPE"},
    {    0, 1244, 0, "ZVX_IDC_REVERSECOVER_CHOICE_MEDIATYPE"},
    {    0, 1245, 0, "ZVX_IDC_REVERSECOVER_GROUP_PRINTTYPE"},
    {    0, 1246, 0, "ZVX_IDC_REVERSECOVER_BMP_NOPRINT"},  // 1245
    {    0, 1247, 0, "ZVX_IDC_REVERSECOVER_BMP_PRINT"},
    {    0, 1248, 0, "ZVX_RADIOLIST_24"},
    {    0, 1249, 0, "ZVX_IDC_REVERSECOVER_CHOICE_OUTSIDE"},
    {    0, 1250, 0, "ZVX_IDC_REVERSECOVER_BUTTON_DEFAULT"},
    {    0, 1251, 0, "ZVX_IDD_DIALOG_REVERSECOVER_OK"},  // 1250
    {    0, 1252, 0, "ZVX_IDD_DIALOG_REVERSECOVER_CANCEL"},
    {    0, 1253, 0, "ZVX_IDD_DIALOG_REVERSECOVER_HELP"},
    {    0, 1254, 0, "ZVX_ITEM_10887"},
    {    0, 1255, 0, "ZVX_ITEM_11217"},
    {    0, 1256, 0, "ZVX_IDC_CREATE_MIDFILES_CHOICE_ALL_PRINTERS"},  // 1255
    {    0, 1257, 0, "ZVX_ITEM_10917"},
    {    0, 1258, 0, "ZVX_ITEM_11377"},
    {    0, 1259, 0, "ZVX_IDD_DIALOG_CREATE_MIDFILES_OK"},
    {    0, 1260, 0, "ZVX_IDD_DIALOG_CREATE_MIDFILES_CANCEL"},
    {    0, 1261, 0, "ZVX_ITEM_10377"},  // 1260
    {    0, 1262, 0, "ZVX_IDC_CREATE_MIDFILES_BUTTON_DEFAULT"},
    {    0, 1263, 0, "ZVX_ITEM_11527"},
    {    0, 1264, 0, "ZVX_IDC_MASTERPRINT_STATIC_PRESETNAME"},
    {    0, 1265, 0, "ZVX_IDC_MASTERPRINT_CHOICE_PRESETNAME"},
    {    0, 1266, 0, "ZVX_IDC_MASTERPRINT_EDIT_NAME"},  // 1265
    {    0, 1267, 0, "ZVX_IDC_MASTERPRINT_BUTTON_MAINTENANCE"},
    {    0, 1268, 0, "ZVX_IDC_MASTERPRINT_BUTTON_PRESETSAVE"},
    {    0, 1269, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW10"},
    {    0, 1270, 0, "ZVX_IDC_MASTERPRINT_CHOICE_PRNSIDE"},
    {    0, 1271, 0, "ZVX_IDC_MASTERPRINT_CHOICE_AUTO_PRINT"},  // 1270
    {    0, 1272, 0, "ZVX_IDC_MASTERPRINT_STATIC_BORDER1"},
    {    0, 1273, 0, "ZVX_IDC_MASTERPRINT_CHOICE_JOBSEPARATOR"},
    {    0, 1274, 0, "ZVX_IDC_MASTERPRINT_CHOICE_SORT"},
    {    0, 1275, 0, "ZVX_IDC_MASTERPRINT_CHOICE_SKIPFEED"},
    {    0, 1276, 0, "ZVX_IDC_MASTERPRINT_STATIC_SKIPFEED"},  // 1275
    {    0, 1277, 0, "ZVX_IDC_MASTERPRINT_EDIT_SKIPFEED"},
    {    0, 1278, 0, "ZVX_IDC_MASTERPRINT_SPIN_SKIPFEED"},
    {    0, 1279, 0, "ZVX_IDC_MASTERPRINT_CHOICE_ECOMODE"},
    {    0, 1280, 0, "ZVX_IDC_MASTERPRINT_CHOICE_ECOMODE_TYPE"},
    {    0, 1281, 0, "ZVX_IDC_MASTERPRINT_STATIC_SPEED"},  // 1280
    {    0, 1282, 0, "ZVX_IDC_MASTERPRINT_CHOICE_SPEED_TYPE"},
    {    0, 1283, 0, "ZVX_IDC_MASTERPRINT_CHOICE_ENABLE_SMASTER"},
    {    0, 1284, 0, "ZVX_IDC_MASTERPRINT_BUTTON_DEFAULT"},
    {    0, 1285, 0, "ZVX_IDC_MASTERPRINT_JOBSEPARATOR_SHOW"},
    {    0, 1286, 0, "ZVX_IDC_MASTERPRINT_SORT_SHOW"},  // 1285
    {    0, 1287, 0, "ZVX_IDC_MASTERPRINT_BMP_JOBSEPARATOR"},
    {    0, 1288, 0, "ZVX_IDC_MASTERPRINT_BMP_SORT"},
    {    0, 1289, 0, "ZVX_IDC_MASTERPRINT_STATIC_BORDER2"},
    {    0, 1290, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_BMP_PRINDED"},
    {    0, 1291, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PRINDED"},  // 1290
    {    0, 1292, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PRINDED_PREVIEW"},
    {    0, 1293, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_BMP_ARROW_PREVIEW"},
    {    0, 1294, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_BMP_COPIED"},
    {    0, 1295, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COPIED"},
    {    0, 1296, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COPIED_PREVIEW"},  // 1295
    {    0, 1297, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_GROUP_PATTERN"},
    {    0, 1298, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_COPY_GUARD"},
    {    0, 1299, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_COLOR"},
    {    0, 1300, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_COLOR"},
    {    0, 1301, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_DENSITY"},  // 1300
    {    0, 1302, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_DENSITY"},
    {    0, 1303, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_DENSITY"},
    {    0, 1304, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_PATTERN"},
    {    0, 1305, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_PATTERN_TYPE"},
    {    0, 1306, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_PATTERN_TYPE"},  // 1305
    {    0, 1307, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_SWITCH"},
    {    0, 1308, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_GROUP_TEXT"},
    {    0, 1309, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_CHAR"},
    {    0, 1310, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_CHAR"},
    {    0, 1311, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_FONT"},  // 1310
    {    0, 1312, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_FONT"},
    {    0, 1313, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_FONTSTYLE"},
    {    0, 1314, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_FONTSTYLE"},
    {    0, 1315, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_POSITION"},
    {    0, 1316, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_POSITION"},  // 1315
    {    0, 1317, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_SIZE"},
    {    0, 1318, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_SIZE"},
    {    0, 1319, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_SIZE"},
    {    0, 1320, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_ANGLE"},
    {    0, 1321, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_ANGLE"},  // 1320
    {    0, 1322, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_ANGLE"},
    {    0, 1323, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_SPACE"},
    {    0, 1324, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_EDIT_SPACE"},
    {    0, 1325, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_SCROLLBAR_SPACE"},
    {    0, 1326, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_STATIC_BORDER"},  // 1325
    {    0, 1327, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_TILING"},
    {    0, 1328, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_RETURN"},
    {    0, 1329, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_OUTLINE"},
    {    0, 1330, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_CHOICE_BG_WHITE"},
    {    0, 1331, 0, "ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_OK"},  // 1330
    {    0, 1332, 0, "ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_CANCEL"},
    {    0, 1333, 0, "ZVX_IDD_DIALOG_ILLEGALCOPY_PROTECT_HELP"},
    {    0, 1334, 0, "ZVX_IDC_ILLEGALCOPY_PROTECT_BUTTON_DEFAULT"},
    {    0, 1335, 0, "ZVX_IDC_DIALOG_PAPER_POS_CHOICE_ORIENTATION"},
    {    0, 1336, 0, "ZVX_IDC_PAPER_POS_GROUP_ORIENTATION"},  // 1335
    {    0, 1337, 0, "ZVX_IDC_PAPER_POS_BMP_PORTLAIT"},
    {    0, 1338, 0, "ZVX_IDC_PAPER_POS_BMP_LANDSCAPE"},
    {    0, 1339, 0, "ZVX_RADIOLIST_25"},
    {    0, 1340, 0, "ZVX_IDC_PAPER_POS_BUTTON_DEFAULT"},
    {    0, 1341, 0, "ZVX_IDD_DIALOG_PAPER_POS_OK"},  // 1340
    {    0, 1342, 0, "ZVX_IDD_DIALOG_PAPER_POS_CANCEL"},
    {    0, 1343, 0, "ZVX_IDD_DIALOG_PAPER_POS_HELP"},
    {    0, 1344, 0, "ZVX_IDC_ADVANCED_GROUP_AUTHENTICATION"},
    {    0, 1345, 0, "ZVX_IDC_ADVANCED_CHOICE_AUTHENTICATION"},
    {    0, 1346, 0, "ZVX_IDC_ADVANCED_CHOICE_NETWORK"},  // 1345
    {    0, 1347, 0, "ZVX_IDC_ADVANCED_STATIC_NETWORK_KEY"},
    {    0, 1348, 0, "ZVX_IDC_ADVANCED_EDIT_NETWORK_KEY"},
    {    0, 1349, 0, "ZVX_IDC_ADVANCED_STATIC_NETWORK_KEY_HELP"},
    {    0, 1350, 0, "ZVX_IDC_ADVANCED_BUTTON_TTFMOD"},
    {    0, 1351, 0, "ZVX_IDC_ADVANCED_BUTTON_PRINTPOST"},  // 1350
    {    0, 1352, 0, "ZVX_IDC_ADVANCED_CHOICE_APPLICATION_STATUS_CHANGE"},
    {    0, 1353, 0, "ZVX_IDC_ADVANCED_CHOICE_REDUCE_FONT"},
    {    0, 1354, 0, "ZVX_IDC_ADVANCED_CHOICE_LIMITATION_SETTING"},
    {    0, 1355, 0, "ZVX_IDC_ADVANCED_BUTTON_DEFAULT"},
    {    0, 1356, 0, "ZVX_IDC_ATPASSWORD_INPUT_STATIC_INPUT"},  // 1355
    {    0, 1357, 0, "ZVX_IDC_ATPASSWORD_INPUT_EDIT_PASSWORD"},
    {    0, 1358, 0, "ZVX_IDC_ATPASSWORD_INPUT_STATIC_INPUT2"},
    {    0, 1359, 0, "ZVX_IDD_DIALOG_ATPASSWORD_INPUT_OK"},
    {    0, 1360, 0, "ZVX_IDD_DIALOG_ATPASSWORD_INPUT_CANCEL"},
    {    0, 1361, 0, "ZVX_IDC_NETWORK_KEY_INPUT_STATIC_INPUT"},  // 1360
    {    0, 1362, 0, "ZVX_IDC_NETWORK_KEY_INPUT_EDIT_KEY"},
    {    0, 1363, 0, "ZVX_IDC_NETWORK_KEY_INPUT_STATIC_INPUT2"},
    {    0, 1364, 0, "ZVX_IDD_DIALOG_NETWORK_KEY_INPUT_OK"},
    {    0, 1365, 0, "ZVX_IDD_DIALOG_NETWORK_KEY_INPUT_CANCEL"},
    {    0, 1366, 0, "ZVX_IDC_AUTHENTICATION_CHOICE_AUTHENTICATION"},  // 1365
    {    0, 1367, 0, "ZVX_IDC_AUTHENTICATION_STATIC_BORDER"},
    {    0, 1368, 0, "ZVX_IDC_AUTHENTICATION_STATIC_USER"},
    {    0, 1369, 0, "ZVX_IDC_AUTHENTICATION_EDIT_USER"},
    {    0, 1370, 0, "ZVX_IDC_AUTHENTICATION_STATIC_USER_HELP"},
    {    0, 1371, 0, "ZVX_IDC_AUTHENTICATION_STATIC_PASSWORD"},  // 1370
    {    0, 1372, 0, "ZVX_IDC_AUTHENTICATION_EDIT_PASSWORD"},
    {    0, 1373, 0, "ZVX_IDC_AUTHENTICATION_STATIC_PASSWORD_HELP"},
    {    0, 1374, 0, "ZVX_IDC_AUTHENTICATION_BUTTON_DEFAULT"},
    {    0, 1375, 0, "ZVX_IDD_DIALOG_AUTHENTICATION_OK"},
    {    0, 1376, 0, "ZVX_IDD_DIALOG_AUTHENTICATION_CANCEL"},  // 1375
    {    0, 1377, 0, "ZVX_IDD_DIALOG_AUTHENTICATION_HELP"},
    {    0, 1378, 0, "ZVX_IDC_UTILITY_GROUP_NOTIFICATION"},
    {    0, 1379, 0, "ZVX_IDC_UTILITY_BUTTON_REFRESH_INFO"},
    {    0, 1380, 0, "ZVX_IDC_UTILITY_CHOICE_NOTIFY_PRINTOUT"},
    {    0, 1381, 0, "ZVX_IDC_UTILITY_CHOICE_NOTIFY_ERROR"},  // 1380
    {    0, 1382, 0, "ZVX_IDC_UTILITY_CHOICE_IMAGEOVERLAY"},
    {    0, 1383, 0, "ZVX_IDC_UTILITY_BUTTON_IMAGEOVERLAY"},
    {    0, 1384, 0, "ZVX_IDC_UTILITY_CHOICE_PREVIEW"},
    {    0, 1385, 0, "ZVX_IDD_UTILITY_OK"},
    {    0, 1386, 0, "ZVX_IDD_UTILITY_CANCEL"},  // 1385
    {    0, 1387, 0, "ZVX_IDD_UTILITY_HELP"},
    {    0, 1388, 0, "ZVX_IDC_UTILITY_BUTTON_DEFAULT"},
    {    0, 1389, 0, "ZVX_IDC_DENSITY_BMP_SAMPLE"},
    {    0, 1390, 0, "ZVX_IDC_DENSITY_STATIC_TYPE_DENSITY"},
    {    0, 1391, 0, "ZVX_IDC_DENSITY_CHOICE_TYPE_DENSITY"},  // 1390
    {    0, 1392, 0, "ZVX_IDC_DENSITY_STATIC_DEEPLY"},
    {    0, 1393, 0, "ZVX_IDC_DENSITY_STATIC_LIGHTLY"},
    {    0, 1394, 0, "ZVX_IDC_DENSITY_STATIC_TEXT"},
    {    0, 1395, 0, "ZVX_IDC_DENSITY_EDIT_TEXT"},
    {    0, 1396, 0, "ZVX_IDC_DENSITY_SCROLLBAR_TEXT"},  // 1395
    {    0, 1397, 0, "ZVX_IDC_DENSITY_STATIC_LINE"},
    {    0, 1398, 0, "ZVX_IDC_DENSITY_EDIT_LINE"},
    {    0, 1399, 0, "ZVX_IDC_DENSITY_SCROLLBAR_LINE"},
    {    0, 1400, 0, "ZVX_IDC_DENSITY_STATIC_PHOTO"},
    {    0, 1401, 0, "ZVX_IDC_DENSITY_EDIT_PHOTO"},  // 1400
    {    0, 1402, 0, "ZVX_IDC_DENSITY_SCROLLBAR_PHOTO"},
    {    0, 1403, 0, "ZVX_IDC_DENSITY_BUTTON_DEFAULT"},
    {    0, 1404, 0, "ZVX_IDD_DIALOG_DENSITY_OK"},
    {    0, 1405, 0, "ZVX_IDD_DIALOG_DENSITY_CANCEL"},
    {    0, 1406, 0, "ZVX_IDD_DIALOG_DENSITY_HELP"},  // 1405
    {    0, 1407, 0, "ZVX_IDC_IMAGEOVERLAY_EDIT_ENTRY_NUMBER"},
    {    0, 1408, 0, "ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER"},
    {    0, 1409, 0, "ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER_HELP"},
    {    0, 1410, 0, "ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NUMBER_HELP2"},
    {    0, 1411, 0, "ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NAME"},  // 1410
    {    0, 1412, 0, "ZVX_IDC_IMAGEOVERLAY_EDIT_ENTRY_NAME"},
    {    0, 1413, 0, "ZVX_IDC_IMAGEOVERLAY_STATIC_ENTRY_NAME_HELP"},
    {    0, 1414, 0, "ZVX_IDC_IMAGEOVERLAY_GROUP_DIRECTION"},
    {    0, 1415, 0, "ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_SAME"},
    {    0, 1416, 0, "ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_SAME2"},  // 1415
    {    0, 1417, 0, "ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_ROTATION"},
    {    0, 1418, 0, "ZVX_IDC_IMAGEOVERLAY_BMP_DIRECTION_ROTATION2"},
    {    0, 1419, 0, "ZVX_RADIOLIST_30"},
    {    0, 1420, 0, "ZVX_IDC_IMAGEOVERLAY_BUTTON_DEFAULT"},
    {    0, 1421, 0, "ZVX_IDD_DIALOG_IMAGEOVERLAY_OK"},  // 1420
    {    0, 1422, 0, "ZVX_IDD_DIALOG_IMAGEOVERLAY_CANCEL"},
    {    0, 1423, 0, "ZVX_IDD_DIALOG_IMAGEOVERLAY_HELP"},
    {    0, 1424, 0, "ZVX_RADIOLIST_31"},
    {    0, 1425, 0, "ZVX_IDC_ROTATION2_CHOICE_DIRECTION"},
    {    0, 1426, 0, "ZVX_IDC_ROTATION2_STATIC_PRINT_RESULT"},  // 1425
    {    0, 1427, 0, "ZVX_IDC_ROTATION2_STATIC_PORTRAIT"},
    {    0, 1428, 0, "ZVX_IDC_ROTATION2_STATIC_LANDSCAPE"},
    {    0, 1429, 0, "ZVX_IDC_ROTATION2_BMP_ILLUSTRATION1"},
    {    0, 1430, 0, "ZVX_IDC_ROTATION2_BMP_ILLUSTRATION2"},
    {    0, 1431, 0, "ZVX_IDD_DIALOG_ROTATION2_OK"},  // 1430
    {    0, 1432, 0, "ZVX_IDD_DIALOG_ROTATION2_CANCEL"},
    {    0, 1433, 0, "ZVX_IDD_DIALOG_ROTATION2_HELP"},
    {    0, 1434, 0, "ZVX_IDC_VERSION2_BMP_BRAND"},
    {    0, 1435, 0, "ZVX_IDC_VERSION2_STATUS_LIST"},
    {    0, 1436, 0, "ZVX_IDD_DIALOG_VERSION2_OK"},  // 1435
    {    0, 1437, 0, "ZVX_RADIOLIST_33"},
    {    0, 1438, 0, "ZVX_IDC_ROTATION3_GROUP_PRINT_RESULT"},
    {    0, 1439, 0, "ZVX_IDC_ROTATION3_CHOICE_DIRECTION"},
    {    0, 1440, 0, "ZVX_IDC_ROTATION3_STATIC_BORDER"},
    {    0, 1441, 0, "ZVX_IDC_ROTATION3_STATIC_PORTRAIT"},  // 1440
    {    0, 1442, 0, "ZVX_IDC_ROTATION3_STATIC_LANDSCAPE"},
    {    0, 1443, 0, "ZVX_IDC_ROTATION3_BMP_ILLUSTRATION1"},
    {    0, 1444, 0, "ZVX_IDC_ROTATION3_BMP_ILLUSTRATION2"},
    {    0, 1445, 0, "ZVX_IDC_ROTATION3_GROUP_LAYOUT"},
    {    0, 1446, 0, "ZVX_IDC_ROTATION3_BMP_LAYOUT1"},  // 1445
    {    0, 1447, 0, "ZVX_IDC_ROTATION3_BMP_LAYOUT2"},
    {    0, 1448, 0, "ZVX_IDC_ROTATION3_CHOICE_LAYOUT"},
    {    0, 1449, 0, "ZVX_IDC_ROTATION3_GROUP_BOOKLET"},
    {    0, 1450, 0, "ZVX_IDC_ROTATION3_BMP_BOOKLET1"},
    {    0, 1451, 0, "ZVX_IDC_ROTATION3_BMP_BOOKLET2"},  // 1450
    {    0, 1452, 0, "ZVX_IDC_ROTATION3_CHOICE_BOOKLET"},
    {    0, 1453, 0, "ZVX_IDC_ROTATION3_BUTTON_DEFAULT"},
    {    0, 1454, 0, "ZVX_IDD_DIALOG_ROTATION3_OK"},
    {    0, 1455, 0, "ZVX_IDD_DIALOG_ROTATION3_CANCEL"},
    {    0, 1456, 0, "ZVX_IDD_DIALOG_ROTATION3_HELP"},  // 1455
    {    0, 1457, 0, "ZVX_IDC_DISKLIMIT_EDIT_DISKLIMIT"},
    {    0, 1458, 0, "ZVX_IDD_DIALOG_DISKLIMIT_OK"},
    {    0, 1459, 0, "ZVX_IDD_DIALOG_DISKLIMIT_CANCEL"},
    {    0, 1460, 0, "ZVX_IDC_MASTERPRINT2_STATIC_PRESETNAME"},
    {    0, 1461, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_PRESETNAME"},  // 1460
    {    0, 1462, 0, "ZVX_IDC_MASTERPRINT2_EDIT_NAME"},
    {    0, 1463, 0, "ZVX_IDC_MASTERPRINT2_BUTTON_MAINTENANCE"},
    {    0, 1464, 0, "ZVX_IDC_MASTERPRINT2_BUTTON_PRESETSAVE"},
    {    0, 1465, 0, "ZVX_IDC_BASIC_STATIC_PREVIEW11"},
    {    0, 1466, 0, "ZVX_IDC_MASTERPRINT2_STATIC"},  // 1465
    {    0, 1467, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_PRNSIDE"},
    {    0, 1468, 0, "ZVX_IDC_MASTERPRINT2_STATIC_CYCLE_SETTING"},
    {    0, 1469, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_CYCLE_SETTING"},
    {    0, 1470, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_AUTO_PRINT"},
    {    0, 1471, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER1"},  // 1470
    {    0, 1472, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_JOBSEPARATOR"},
    {    0, 1473, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_SORT"},
    {    0, 1474, 0, "ZVX_IDC_MASTERPRINT2_JOBSEPARATOR_SHOW"},
    {    0, 1475, 0, "ZVX_IDC_MASTERPRINT2_SORT_SHOW"},
    {    0, 1476, 0, "ZVX_IDC_MASTERPRINT2_BMP_JOBSEPARATOR"},  // 1475
    {    0, 1477, 0, "ZVX_IDC_MASTERPRINT2_BMP_SORT"},
    {    0, 1478, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER2"},
    {    0, 1479, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_SKIPFEED"},
    {    0, 1480, 0, "ZVX_IDC_MASTERPRINT2_STATIC_SKIPFEED"},
    {    0, 1481, 0, "ZVX_IDC_MASTERPRINT2_EDIT_SKIPFEED"},  // 1480
    {    0, 1482, 0, "ZVX_IDC_MASTERPRINT2_SPIN_SKIPFEED"},
    {    0, 1483, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_ECOMODE"},
    {    0, 1484, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_ECOMODE_TYPE"},
    {    0, 1485, 0, "ZVX_IDC_MASTERPRINT2_STATIC_SPEED"},
    {    0, 1486, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_SPEED_TYPE"},  // 1485
    {    0, 1487, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_RESET_PRNPANEL"},
    {    0, 1488, 0, "ZVX_IDC_MASTERPRINT2_CHOICE_ENABLE_SMASTER"},
    {    0, 1489, 0, "ZVX_IDC_MASTERPRINT2_BUTTON_DEFAULT"},
    {    0, 1490, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_1"},
    {    0, 1491, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_2"},  // 1490
    {    0, 1492, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_3"},
    {    0, 1493, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_4"},
    {    0, 1494, 0, "ZVX_IDC_MASTERPRINT2_STATIC_BORDER_GROUP_5"},
    {    0, 1495, 0, "ZVX_IDC_LIMITATION_CHOICE_SOURCETRAY"},
    {    0, 1496, 0, "ZVX_IDC_LIMITATION_EDIT_SOURCETRAY"},  // 1495
    {    0, 1497, 0, "ZVX_IDC_LIMITATION_CHOICE_PRINT_TYPE"},
    {    0, 1498, 0, "ZVX_IDC_LIMITATION_EDIT_PRINT_TYPE"},
    {    0, 1499, 0, "ZVX_IDC_LIMITATION_CHOICE_MEDIATYPE"},
    {    0, 1500, 0, "ZVX_IDC_LIMITATION_EDIT_MEDIATYPE"},
    {    0, 1501, 0, "ZVX_IDC_LIMITATION_CHOICE_RESOLUTION"},  // 1500
    {    0, 1502, 0, "ZVX_IDC_LIMITATION_CHOICE_COMBO_RESOLUTION"},
    {    0, 1503, 0, "ZVX_IDC_LIMITATION_CHOICE_NUP"},
    {    0, 1504, 0, "ZVX_IDC_LIMITATION_EDIT_NUP"},
    {    0, 1505, 0, "ZVX_IDC_LIMITATION_CHOICE_NUP_ALL_EFFECTIVELY"},
    {    0, 1506, 0, "ZVX_IDC_LIMITATION_CHOICE_DUPLEX"},  // 1505
    {    0, 1507, 0, "ZVX_IDC_LIMITATION_CHOICE_COLOR"},
    {    0, 1508, 0, "ZVX_IDC_LIMITATION_EDIT_COLOR"},
    {    0, 1509, 0, "ZVX_IDC_LIMITATION_GROUP_DRIVER_DEFAULT_SETTING"},
    {    0, 1510, 0, "ZVX_IDC_LIMITATION_CHOICE_DOCUMENT_DEFAULT"},
    {    0, 1511, 0, "ZVX_IDC_LIMITATION_BUTTON_STATUS"},  // 1510
    {    0, 1512, 0, "ZVX_IDC_LIMITATION_BUTTON_DEFAULT"},
    {    0, 1513, 0, "ZVX_IDD_DIALOG_LIMITATION_OK"},
    {    0, 1514, 0, "ZVX_IDD_DIALOG_LIMITATION_CANCEL"},
    {    0, 1515, 0, "ZVX_IDD_DIALOG_LIMITATION_HELP"},
    {    0, 1516, 0, "ZVX_IDC_LIMITATION_STATUS_STATIC_LIST"},  // 1515
    {    0, 1517, 0, "ZVX_IDC_LIMITATION_STATUS_EDIT_LIST"},
    {    0, 1518, 0, "ZVX_IDD_DIALOG_LIMITATION_STATUS_OK"},
    {    0, 1519, 0, "ZVX_IDC_EXTENSIONS_BMP_PRINTER"},
    {    0, 1520, 0, "ZVX_IDD_DIALOG_EXTENSIONS_OK"},
    {    0, 1521, 0, "ZVX_IDC_FOLDING_STATIC_PAPERSIZE"},  // 1520
    {    0, 1522, 0, "ZVX_IDC_FOLDING_STATIC_PAPERSIZE_OUTPUT"},
    {    0, 1523, 0, "ZVX_IDC_FOLDING_GROUP_FOLDING_SETUP"},
    {    0, 1524, 0, "ZVX_RADIOLIST_34"},
    {    0, 1525, 0, "ZVX_IDC_FOLDING_COMMBO_LONGFAN"},
    {    0, 1526, 0, "ZVX_IDC_FOLDING_COMMBO_PROGRAM"},  // 1525
    {    0, 1527, 0, "ZVX_IDC_FOLDING_COMMBO_CUSTOM"},
    {    0, 1528, 0, "ZVX_IDC_FOLDING_CHOICE_FOLD_CORNER"},
    {    0, 1529, 0, "ZVX_IDC_FOLDING_CHOICE_PUNCH"},
    {    0, 1530, 0, "ZVX_IDC_FOLDING_BUTTON_DEFAULT"},
    {    0, 1531, 0, "ZVX_IDD_DIALOG_FOLDING_OK"},  // 1530
    {    0, 1532, 0, "ZVX_IDD_DIALOG_FOLDING_CANCEL"},
    {    0, 1533, 0, "ZVX_IDD_DIALOG_FOLDING_HELP"},
    {    0, 1534, 0, "ZVX_IDD_DIALOG_HIDDEN_FUNC_OK"},
    {    0, 1535, 0, "ZVX_IDD_DIALOG_HIDDEN_FUNC_CANCEL"},
    { 1555, 1536, 0, "ZVX_IDC_HIDDEN_FUNC"},  // 1535
    {    0, 1537, 0, "ZVX_IDC_SAVE_PRESET_STATIC_PRESETNAME"},
    { 1551, 1538, 0, "ZVX_IDC_SAVE_PRESET_EDIT_PRESETNAME"},
    {    0, 1539, 0, "ZVX_IDC_SAVE_PRESET_STATIC_PRESETHELP"},
    {    0, 1540, 0, "ZVX_IDC_SAVE_PRESET_EDIT_HELP"},
    {    0, 1541, 0, "ZVX_IDD_DIALOG_SAVE_PRESET_OK"},  // 1540
    {    0, 1542, 0, "ZVX_IDD_DIALOG_SAVE_PRESET_CANCEL"},
    {    0, 1543, 0, "ZVX_IDD_DIALOG_SAVE_PRESET_HELP"},
    {    0, 1544, 0, "ZVX_IDC_SAVE_USER_STATIC_NAME"},
    {  927, 1545, 0, "ZVX_IDC_SAVE_USER_EDIT_NAME"},
    {    0, 1546, 0, "ZVX_IDC_SAVE_USER_STATIC_ICON"},  // 1545
    {  928, 1547, 0, "ZVX_IDC_SAVE_USER_CHOICE_USER_TYPE"},
    {    0, 1548, 0, "ZVX_IDC_SAVE_USER_STATIC_POSITION_HELP"},
    {    0, 1549, 0, "ZVX_IDD_DIALOG_SAVE_USER_OK"},
    {    0, 1550, 0, "ZVX_IDD_DIALOG_SAVE_USER_CANCEL"},
    {    0, 1551, 0, "ZVX_IDD_DIALOG_SAVE_USER_HELP"},  // 1550
    {    0, 1552, 0, "ZVX_IDC_VERSION_STATIC_DRIVER_NAME"},
    {    0, 1553, 0, "ZVX_IDD_DIALOG_VERSION_OK"},
    {    0, 1554, 0, "ZVX_IDC_VERSION_STATIC_DRIVER_VERSION"},
    { 1250, 1555, 0, "ZVX_IDC_VERSION_EDIT_DRIVER_VERSION"},
    {    0, 1556, 0, "ZVX_IDC_VERSION_STATIC_NOTICE1"},  // 1555
    {    0, 1557, 0, "ZVX_IDC_VERSION_STATIC_NOTICE2"},
    {    0, 1558, 0, "ZVX_IDC_VERSION_STATIC_NOTICE3"},
    {    0, 1559, 0, "ZVX_IDC_VERSION_STATIC_USERCODE"},
    {  203, 1560, 0, "ZVX_IDC_VERSION_EDIT_USERCODE"},
    {    0, 1561, 0, "ZVX_IDC_VERSION_STATIC_SYSTEM"},  // 1560
    {    0, 1562, 0, "ZVX_IDC_VERSION_STATIC_ZEPT"},
    {10271, 1563, 0, "ZVX_IDC_VERSION_EDIT_SYSTEM"},
    {10272, 1564, 0, "ZVX_IDC_VERSION_EDIT_ZEPT"},
    {    0, 1565, 0, "ZVX_IDC_USERCODE_CHANGE_STATIC_CONFIRMATION"},
    {    0, 1566, 0, "ZVX_IDD_DIALOG_USERCODE_CHANGE_YES"},  // 1565
    {    0, 1567, 0, "ZVX_IDD_DIALOG_USERCODE_CHANGE_NO"},
    {    0, 1568, 0, "ZVX_IDC_USERCODE_INPUT_STATIC_INPUT"},
    {    0, 1569, 0, "ZVX_IDC_USERCODE_INPUT_STATIC_USERCODE"},
    {10003, 1570, 0, "ZVX_IDC_USERCODE_INPUT_EDIT_USERCODE"},
    {    0, 1571, 0, "ZVX_IDC_USERCODE_INPUT_STATIC_MAX"},  // 1570
    {    0, 1572, 0, "ZVX_IDD_DIALOG_USERCODE_INPUT_OK"},
    {    0, 1573, 0, "ZVX_IDD_DIALOG_USERCODE_INPUT_CANCEL"},
    {    0, 1574, 0, "ZVX_IDC_USERCODE_CONFIRMATION_STATIC_USERCODE"},
    {10003, 1575, 0, "ZVX_IDC_USERCODE_CONFIRMATION_USERCODE"},
    {    0, 1576, 0, "ZVX_IDC_USERCODE_CONFIRMATION_STATIC_CONFIRMATION"},  // 1575
    {    0, 1577, 0, "ZVX_IDD_DIALOG_USERCODE_CONFIRMATION_YES"},
    {    0, 1578, 0, "ZVX_IDD_DIALOG_USERCODE_CONFIRMATION_NO"},
    {    0, 1579, 0, "ZVX_IDC_PASSWORD_INPUT_STATIC_INPUT"},
    {    0, 1580, 0, "ZVX_IDC_PASSWORD_INPUT_STATIC_INPUT2"},
    { 1552, 1581, 0, "ZVX_IDC_PASSWORD_INPUT_EDIT_PASSWORD"},  // 1580
    {    0, 1582, 0, "ZVX_IDD_DIALOG_PASSWORD_INPUT_OK"},
    {    0, 1583, 0, "ZVX_IDD_DIALOG_PASSWORD_INPUT_CANCEL"},
    {    0, 1584, 0, "ZVX_IDC_STATUS_MESSAGE"},
    {    0, 1585, 0, "ZVX_ITEM_1090"},
    {    0, 1586, 0, "ZVX_ITEM_1152"},  // 1585
    {    0, 1587, 0, "ZVX_ITEM_1120"},
    {    0, 1588, 0, "ZVX_ITEM_1088"},
    {    0, 1589, 0, "ZVX_ITEM_1121"},
    {    0, 1590, 0, "ZVX_ITEM_1089"},
    {    0, 1591, 0, "ZVX_ITEM_1136"},  // 1590
    {    0, 1592, 0, "ZVX_ITEM_1091"},
    {    0, 1593, 0, "ZVX_ITEM_1137"},
    {    0, 1594, 0, "ZVX_FILEOPEN_OK"},
    {    0, 1595, 0, "ZVX_FILEOPEN_CANCEL"},
    {    0, 1596, 0, "ZVX_ITEM_1037"},  // 1595
    {    0, 1597, 0, "ZVX_ITEM_10902"},
    {    0, 1598, 0, "ZVX_ITEM_11522"},
    {    0, 1599, 0, "ZVX_ITEM_11202"},
    {    0, 1600, 0, "ZVX_ITEM_10882"},
    {    0, 1601, 0, "ZVX_ITEM_11212"},  // 1600
    {    0, 1602, 0, "ZVX_ITEM_10892"},
    {    0, 1603, 0, "ZVX_ITEM_11362"},
    {    0, 1604, 0, "ZVX_ITEM_10912"},
    {    0, 1605, 0, "ZVX_ITEM_11372"},
    {    0, 1606, 0, "ZVX_IDC_BUTTON_NEW"},  // 1605
    {    0, 1607, 0, "ZVX_IDC_BUTTON_READ"},
    {    0, 1608, 0, "ZVX_IDC_BUTTON_DEL"},
    {    0, 1609, 0, "ZVX_ZSTOPENSAVE_OK"},
    {    0, 1610, 0, "ZVX_ZSTOPENSAVE_CANCEL"},
    {    0, 1611, 0, "ZVX_ITEM_10372"},  // 1610
    {    0, 1612, 0, "ZVX_ITEM_10903"},
    {    0, 1613, 0, "ZVX_ITEM_11523"},
    {    0, 1614, 0, "ZVX_ITEM_11203"},
    {    0, 1615, 0, "ZVX_ITEM_10883"},
    {    0, 1616, 0, "ZVX_ITEM_11213"},  // 1615
    {    0, 1617, 0, "ZVX_ITEM_10893"},
    {    0, 1618, 0, "ZVX_ITEM_11363"},
    {    0, 1619, 0, "ZVX_ITEM_10913"},
    {    0, 1620, 0, "ZVX_ITEM_11373"},
    {    0, 1621, 0, "ZVX_FILEREFER_OK"},  // 1620
    {    0, 1622, 0, "ZVX_FILEREFER_CANCEL"},
    {    0, 1623, 0, "ZVX_ITEM_10373"},
    {    0, 1624, 0, "ZVX_ITEM_10904"},
    {    0, 1625, 0, "ZVX_ITEM_11524"},
    {    0, 1626, 0, "ZVX_ITEM_11204"},  // 1625
    {    0, 1627, 0, "ZVX_ITEM_10884"},
    {    0, 1628, 0, "ZVX_ITEM_11214"},
    {    0, 1629, 0, "ZVX_ITEM_10894"},
    {    0, 1630, 0, "ZVX_ITEM_11364"},
    {    0, 1631, 0, "ZVX_ITEM_10914"},  // 1630
    {    0, 1632, 0, "ZVX_ITEM_11374"},
    {    0, 1633, 0, "ZVX_IDC_BUTTON_DEL2"},
    {    0, 1634, 0, "ZVX_ZPOSAVE_OK"},
    {    0, 1635, 0, "ZVX_ZPOSAVE_CANCEL"},
    {    0, 1636, 0, "ZVX_ITEM_10374"},  // 1635
    {    0, 1637, 0, "ZVX_ITEM_10905"},
    {    0, 1638, 0, "ZVX_ITEM_11525"},
    {    0, 1639, 0, "ZVX_ITEM_11205"},
    {    0, 1640, 0, "ZVX_ITEM_10885"},
    {    0, 1641, 0, "ZVX_ITEM_11215"},  // 1640
    {    0, 1642, 0, "ZVX_ITEM_10895"},
    {    0, 1643, 0, "ZVX_ITEM_11365"},
    {    0, 1644, 0, "ZVX_ITEM_10915"},
    {    0, 1645, 0, "ZVX_ITEM_11375"},
    {    0, 1646, 0, "ZVX_ZPOREFER_OK"},  // 1645
    {    0, 1647, 0, "ZVX_ZPOREFER_CANCEL"},
    {    0, 1648, 0, "ZVX_ITEM_10375"},
    {    0, 1649, 0, "ZVX_ITEM_10906"},
    {    0, 1650, 0, "ZVX_ITEM_11526"},
    {    0, 1651, 0, "ZVX_ITEM_11206"},  // 1650
    {    0, 1652, 0, "ZVX_ITEM_10886"},
    {    0, 1653, 0, "ZVX_ITEM_11216"},
    {    0, 1654, 0, "ZVX_ITEM_10896"},
    {    0, 1655, 0, "ZVX_ITEM_11366"},
    {    0, 1656, 0, "ZVX_ITEM_10916"},  // 1655
    {    0, 1657, 0, "ZVX_ITEM_11376"},
    {    0, 1658, 0, "ZVX_FILESAVE_OK"},
    {    0, 1659, 0, "ZVX_FILESAVE_CANCEL"},
    {    0, 1660, 0, "ZVX_ITEM_10376"},
    {    0, 1661, 0, "ZVX_RADIOLIST_21"},  // 1660
    {    0, 1662, 0, "ZVX_RADIOLIST_22"},
    {    0, 1663, 0, "ZVX_IDC_USER_QUALITY_STATIC_ICMMODE2"},
    {    0, 1664, 0, "ZVX_IDC_USER_QUALITY_CHOICE_ICMMODE2"},
    {    0, 1665, 0, "ZVX_IDC_EDIT_BUTTON_ICMMODE_ADD"},
    {    0, 1666, 0, "ZVX_IDC_EDIT_BUTTON_ICMMODE_DELL"},  // 1665
    {    0, 1667, 0, "ZVX_IDC_EDIT_BUTTON_ICMMODE_MOD"},
    {    0, 1668, 0, "ZVX_IDC_USER_QUALITY_CHOICE_PRINTERSIDE"},
    {    0, 1669, 0, "ZVX_IDC_USER_QUALITY_CHOICE_ICMPROGRAM2"},
    {    0, 1670, 0, "ZVX_IDC_ICM_STATIC_TYPE2"},
    {    0, 1671, 0, "ZVX_IDC_ICM_CHOICE_TYPE2"},  // 1670
    {    0, 1672, 0, "ZVX_IDC_ICM_STATIC_INTENT2"},
    {    0, 1673, 0, "ZVX_IDC_ICM_CHOICE_INTENT2"},
    {    0, 1674, 0, "ZVX_IDC_USER_QUALITY_ICMMODE_DEFAULT"},
    {    0, 1675, 0, "ZVX_IDC_CMM_STATIC_NAME"},
    {    0, 1676, 0, "ZVX_IDC_CMM_EDIT_NAME"},  // 1675
    {    0, 1677, 0, "ZVX_IDC_CMM_STATIC_FILE"},
    {    0, 1678, 0, "ZVX_IDC_CMM_EDIT_FILE"},
    {    0, 1679, 0, "ZVX_IDC_CMM_BUTTON_REFERENCE"},
    {    0, 1680, 0, "ZVX_IDD_CMMADDPROFILE_OK"},
    {    0, 1681, 0, "ZVX_IDD_CMMADDPROFILE_CANCEL"},  // 1680
    {    0, 1682, 0, "ZVX_IDD_CMMADDPROFILE_HELP"},
    {    0, 1683, 0, "ZVX_IDC_CMM_STATIC_NAME2"},
    {    0, 1684, 0, "ZVX_IDC_CMM_EDIT_NAME2"},
    {    0, 1685, 0, "ZVX_IDC_CMM_STATIC_FILE2"},
    {    0, 1686, 0, "ZVX_IDC_CMM_EDIT_FILE2"},  // 1685
    {    0, 1687, 0, "ZVX_IDC_CMM_BUTTON_REFERENCE2"},
    {    0, 1688, 0, "ZVX_IDD_CMMMODPROFILE_OK"},
    {    0, 1689, 0, "ZVX_IDD_CMMMODPROFILE_CANCEL"},
    {    0, 1690, 0, "ZVX_IDD_CMMMODPROFILE_HELP"},
    {    0, 1691, 0, "ZVX_IDC_ORIENTATION_GROUP_ORIENTATION"},  // 1690
    {  386, 1692, 0, "ZVX_IDC_ORIENTATION_CHOICE_ORIENTATION"},
    {  386, 1693, 0, "ZVX_IDC_ORIENTATION_CHOICE_ORIENTATION_MULTI"},
    {    0, 1694, 0, "ZVX_IDC_ORIENTATION_BMP_PORTLAIT"},
    {    0, 1695, 0, "ZVX_IDC_ORIENTATION_BMP_LANDSCAPE"},
    {  403, 1696, 0, "ZVX_RADIOLIST_23"},  // 1695
    {    0, 1697, 0, "ZVX_IDC_ORIENTATION_BUTTON_DEFAULT"},
    {    0, 1698, 0, "ZVX_IDD_DIALOG_ORIENTATION_OK"},
    {    0, 1699, 0, "ZVX_IDD_DIALOG_ORIENTATION_CANCEL"},
    {    0, 1700, 0, "ZVX_IDD_DIALOG_ORIENTATION_HELP"},
};

// Message numbers are the symbols 255 to 284 of the item table, where the same names carry item id
// 0; the string id is found only here. Number m stands at index m - 255: 274 is at index 19 and
// gives string 10044. The string ids follow no order (263 gives 10021, 264 gives 10016) and two of
// them, 235 and 239, lie far from the rest, so a string id cannot be computed from the message
// number. The closing {} value-initialises the last member, so it starts out empty in each row.
constexpr MessageSymbol kMessageSymbolRows[] = {
    {255,   235, 0, "ZVX_ScaleIllegalMessage", {}},  // 0
    {256, 10003, 0, "ZVX_ProofUserIDNullMessage", {}},
    {257, 10004, 0, "ZVX_SecurityUserIDNullMessage", {}},
    {258, 10005, 0, "ZVX_SecurityPasswordNullMessage", {}},
    {259,   239, 0, "ZVX_CopiesIllegalMessage", {}},
    {260, 10008, 0, "ZVX_DeviceNotExistMessage", {}},  // 5
    {261, 10010, 0, "ZVX_MargeIllegalMessage", {}},
    {262, 10020, 0, "ZVX_DuplexOnMessage", {}},
    {263, 10021, 0, "ZVX_MarginIllegalMessage", {}},
    {264, 10016, 0, "ZVX_MenteDelMessage", {}},
    {265, 10029, 0, "ZVX_StampDelMessage", {}},  // 10
    {266, 10030, 0, "ZVX_StampBuffNullMessage", {}},
    {267, 10031, 0, "ZVX_PresetSaveMessage", {}},
    {268, 10033, 0, "ZVX_UserSaveMessage", {}},
    {269, 10022, 0, "ZVX_FreeSizeIllegalMessage", {}},
    {270, 10036, 0, "ZVX_UserCodeOnNullMessage", {}},  // 15
    {271, 10037, 0, "ZVX_UserCodeServerOnNullMessage", {}},
    {272, 10002, 0, "ZVX_PrintSizeIllegalMessage", {}},
    {273, 10013, 0, "ZVX_ProofMarkMessage", {}},
    {274, 10044, 0, "ZVX_ResolutionSizeOverMessage", {}},
    {275, 10048, 0, "ZVX_PrintTypePasswordMessage", {}},  // 20
    {276, 10046, 0, "ZVX_CoverMessage", {}},
    {277, 10047, 0, "ZVX_MarkMessage", {}},
    {278, 10057, 0, "ZVX_SecurityMarkMessage", {}},
    {279, 10055, 0, "ZVX_NupOnMessage", {}},
    {280, 10061, 0, "ZVX_OverlayBuffNullMessage", {}},  // 25
    {281, 10058, 0, "ZVX_OverlayStampMessage", {}},
    {282, 10059, 0, "ZVX_OverlayIllegalMessage", {}},
    {283, 10062, 0, "ZVX_OverlaySaveBuffNuffMessage", {}},
    {284, 10080, 0, "ZVX_DuplexSetMessage", {}},
};

}  // namespace

// The count is taken from the array, 1700 rows, and there is no end row to stop at. Symbol 0 has
// no row, so code that turns a symbol into an index must reject 0 before subtracting 1, and must
// reject symbols above the count. The extern gives the const table external linkage, while the row
// array stays local to this file and is reached only through this pointer.
extern const ItemSymbolTable gItemSymbolTable = {
    sizeof kItemSymbolRows / sizeof kItemSymbolRows[0], kItemSymbolRows};
// Holds 30 rows, one for each number from 255 to 284. An index is relative to 255, not to 1 as in
// the item table, so a number outside that range must be turned away before the subtraction: 254
// would give -1 and 285 would give 30, one past the last row. As with the item table, the count is
// the only end mark.
extern const MessageSymbolTable gMessageSymbolTable = {
    sizeof kMessageSymbolRows / sizeof kMessageSymbolRows[0], kMessageSymbolRows};
