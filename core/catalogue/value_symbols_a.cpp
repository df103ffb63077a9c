// Generated table: regenerate it rather than editing it by hand.
// Value symbol table A (searched first): {item id, symbol, value id, 0, flags, 0, name,
// value, 0}, grouped by item and symbol in table order; the first match wins.
// One row per line keeps the whole table, whose order decides which row a lookup finds,
// in one reviewable file although it passes 3000 lines.
#include "core/catalogue/tables.h"

namespace {

constexpr ValueSymbol kRows[] = {
    {  704,   10,     0, 0, 1, 0, "ZDMJOBBINDER_OFF",                                  0, 0},  // 0
    {  704,   10,     1, 0, 1, 0, "ZDMJOBBINDER_PASSTHROUGH",                          1, 0},
    {  704,   10,     2, 0, 1, 0, "ZDMJOBBINDER_JOBBINDER",                            2, 0},
    {  704,   10,     3, 0, 1, 0, "ZDMJOBBINDER_JBPASS",                               3, 0},
    {  704,   10,     4, 0, 1, 0, "ZDMJOBBINDER_QWENDARO",                             4, 0},
    {  704,   10,     5, 0, 1, 0, "ZDMJOBBINDER_QWPASS",                               5, 0},  // 5
    {  704,   10,     8, 0, 1, 0, "ZDMJOBBINDER_QWENDARO2",                            6, 0},
    {  704,   10,     9, 0, 1, 0, "ZDMJOBBINDER_QW2PASS",                              7, 0},
    {  704,   10,    16, 0, 1, 0, "ZDMJOBBINDER_QWENDARO3",                            8, 0},
    {  704,   10,    17, 0, 1, 0, "ZDMJOBBINDER_QW3PASS",                              9, 0},
    {  704,   10,    32, 0, 1, 0, "ZDMJOBBINDER_QWENDARO4",                           10, 0},  // 10
    {  704,   10,    33, 0, 1, 0, "ZDMJOBBINDER_QW4PASS",                             11, 0},
    {  705,   11,     0, 0, 1, 0, "ZDMQWINSTALLED_OFF",                                0, 0},
    {  705,   11,     1, 0, 1, 0, "ZDMQWINSTALLED_ON",                                 1, 0},
    {  706,   12,     0, 0, 1, 0, "ZDMCALLSRC_APPL",                                   0, 0},
    {  706,   12,     1, 0, 1, 0, "ZDMCALLSRC_PROPERTY",                               1, 0},  // 15
    {  707,   13,     0, 0, 1, 0, "ZDMOSKIND_95",                                      0, 0},
    {  707,   13,     1, 0, 1, 0, "ZDMOSKIND_NT40",                                    1, 0},
    {  707,   13,     2, 0, 1, 0, "ZDMOSKIND_2000",                                    2, 0},
    {  707,   13,     3, 0, 1, 0, "ZDMOSKIND_98",                                      3, 0},
    {  708,   14,     0, 0, 1, 0, "ZDMBATCHINST_OFF",                                  0, 0},  // 20
    {  708,   14,     1, 0, 1, 0, "ZDMBATCHINST_ON",                                   1, 0},
    {  709,   15,     0, 0, 1, 0, "ZDMPRINTLOG_OFF",                                   0, 0},
    {  709,   15,     1, 0, 1, 0, "ZDMPRINTLOG_ON",                                    1, 0},
    {  710,   16,     0, 0, 1, 0, "ZDMBIDIRECT_OFF",                                   0, 0},
    {  710,   16,     1, 0, 1, 0, "ZDMBIDIRECT_ON",                                    1, 0},  // 25
    {  711,   17,     0, 0, 1, 0, "ZDMNOPERMISSION_OFF",                               0, 0},
    {  711,   17,     1, 0, 1, 0, "ZDMNOPERMISSION_ON",                                1, 0},
    {  712,   18,     0, 0, 1, 0, "ZDMPRESENTUIMODE_TAB",                              0, 0},
    {  712,   18,     1, 0, 1, 0, "ZDMPRESENTUIMODE_PRESET",                           1, 0},
    {  713,   19,     0, 0, 1, 0, "ZDMBIDISUPPORT_OFF",                                0, 0},  // 30
    {  713,   19,     1, 0, 1, 0, "ZDMBIDISUPPORT_ON",                                 1, 0},
    {  714,   20,     0, 0, 1, 0, "ZDMSERVERCLIENT_SERVER",                            0, 0},
    {  714,   20,     1, 0, 1, 0, "ZDMSERVERCLIENT_CLIENT",                            1, 0},
    {  715,   21,     0, 0, 1, 0, "ZDMUSERCODEFIX_OFF",                                0, 0},
    {  715,   21,     1, 0, 1, 0, "ZDMUSERCODEFIX_ON",                                 1, 0},  // 35
    {  716,   22,     0, 0, 1, 0, "ZDMUSERCODEGET_OFF",                                0, 0},
    {  716,   22,     1, 0, 1, 0, "ZDMUSERCODEGET_ON",                                 1, 0},
    {  717,   23,     0, 0, 1, 0, "ZDMJBINSTALLED_OFF",                                0, 0},
    {  717,   23,     1, 0, 1, 0, "ZDMJBINSTALLED_ON",                                 1, 0},
    {  718,   24,     0, 0, 1, 0, "ZDMPROPERTY_DOCUMENT",                              0, 0},  // 40
    {  718,   24,     1, 0, 1, 0, "ZDMPROPERTY_PRINTER",                               1, 0},
    {  719,   25,     0, 0, 1, 0, "ZDMUSERCODEDLL_OFF",                                0, 0},
    {  719,   25,     1, 0, 1, 0, "ZDMUSERCODEDLL_ON",                                 1, 0},
    {  720,   26,     0, 0, 1, 0, "ZDMTSE_OFF",                                        0, 0},
    {  720,   26,     1, 0, 1, 0, "ZDMTSE_ON",                                         1, 0},  // 45
    {  721,   27,     0, 0, 1, 0, "ZDMADMIN_OFF",                                      0, 0},
    {  721,   27,     1, 0, 1, 0, "ZDMADMIN_ON",                                       1, 0},
    {    0,   30,     1, 0, 0, 0, "Opt_Step1",                                         0, 0},
    {    0,   30,     2, 0, 0, 0, "Opt_Step1x2",                                       0, 0},
    {    0,   30,     3, 0, 0, 0, "Opt_Duplex",                                        0, 0},  // 50
    {    0,   30,     4, 0, 0, 0, "Opt_UpperTray",                                     0, 0},
    {    0,   30,     5, 0, 0, 0, "Opt_MailBox4",                                      0, 0},
    {    0,   30,     6, 0, 0, 0, "Opt_HDD",                                           0, 0},
    {    0,   30,    30, 0, 0, 0, "Opt_Font32MB",                                      0, 0},
    {    0,   30,    33, 0, 0, 0, "Opt_Frame32MB",                                     0, 0},  // 55
    {    0,   30,    32, 0, 0, 0, "Opt_Font96MB",                                      0, 0},
    {    0,   30,    35, 0, 0, 0, "Opt_Frame96MB",                                     0, 0},
    {10175,   49,   204, 0, 1, 0, "IDS_UNKNOWN",                                       0, 0},
    {10175,   49, 13027, 0, 1, 0, "IDS_FREESIZE",                                    393, 0},
    {10175,   49,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},  // 60
    {10175,   49,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {10175,   49,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},
    {10175,   49,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {10175,   49,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {10175,   49,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},  // 65
    {10175,   49,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {10175,   49,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},
    {10175,   49,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {10175,   49,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {10175,   49,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},  // 70
    {10175,   49,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {10175,   49,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},
    {10175,   49,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {10175,   49,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {10175,   49,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},  // 75
    {10175,   49,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},
    {10175,   49,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {10175,   49,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {10175,   49,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {10175,   49,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},  // 80
    {10175,   49,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},
    {10175,   49,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {10175,   49,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {10175,   49,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {10175,   49,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},  // 85
    {10175,   49,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {10175,   49,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {10175,   49,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {10175,   49,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {10175,   49,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},  // 90
    {10175,   49,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {10176,   50,   204, 0, 1, 0, "IDS_UNKNOWN",                                       0, 0},
    {10176,   50, 13027, 0, 1, 0, "IDS_FREESIZE",                                    393, 0},
    {10176,   50,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {10176,   50,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},  // 95
    {10176,   50,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},
    {10176,   50,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {10176,   50,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {10176,   50,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {10176,   50,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},  // 100
    {10176,   50,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},
    {10176,   50,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {10176,   50,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {10176,   50,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {10176,   50,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},  // 105
    {10176,   50,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},
    {10176,   50,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {10176,   50,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {10176,   50,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {10176,   50,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},  // 110
    {10176,   50,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {10176,   50,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {10176,   50,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {10176,   50,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {10176,   50,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},  // 115
    {10176,   50,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {10176,   50,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {10176,   50,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {10176,   50,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},
    {10176,   50,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},  // 120
    {10176,   50,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {10176,   50,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {10176,   50,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {10176,   50,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},
    {10176,   50,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},  // 125
    {10177,   51,   204, 0, 1, 0, "IDS_UNKNOWN",                                       0, 0},
    {10177,   51, 13027, 0, 1, 0, "IDS_FREESIZE",                                    393, 0},
    {10177,   51,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {10177,   51,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {10177,   51,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},  // 130
    {10177,   51,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {10177,   51,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {10177,   51,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {10177,   51,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {10177,   51,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},  // 135
    {10177,   51,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {10177,   51,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {10177,   51,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {10177,   51,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {10177,   51,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},  // 140
    {10177,   51,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {10177,   51,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {10177,   51,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {10177,   51,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},
    {10177,   51,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},  // 145
    {10177,   51,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {10177,   51,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {10177,   51,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {10177,   51,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},
    {10177,   51,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},  // 150
    {10177,   51,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {10177,   51,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {10177,   51,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},
    {10177,   51,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {10177,   51,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},  // 155
    {10177,   51,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {10177,   51,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {10177,   51,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},
    {10177,   51,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {10203,   52,   204, 0, 1, 0, "IDS_UNKNOWN",                                       0, 0},  // 160
    {10203,   52, 13027, 0, 1, 0, "IDS_FREESIZE",                                    393, 0},
    {10203,   52,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {10203,   52,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {10203,   52,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},
    {10203,   52,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},  // 165
    {10203,   52,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {10203,   52,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {10203,   52,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {10203,   52,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},
    {10203,   52,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},  // 170
    {10203,   52,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {10203,   52,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {10203,   52,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {10203,   52,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},
    {10203,   52,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},  // 175
    {10203,   52,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {10203,   52,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {10203,   52,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},
    {10203,   52,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {10203,   52,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},  // 180
    {10203,   52,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {10203,   52,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {10203,   52,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},
    {10203,   52,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {10203,   52,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},  // 185
    {10203,   52,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {10203,   52,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},
    {10203,   52,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {10203,   52,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {10203,   52,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},  // 190
    {10203,   52,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {10203,   52,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},
    {10203,   52,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {10207,   53,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10207,   53,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},  // 195
    {10207,   53,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10207,   53,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10207,   53,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10207,   53,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10207,   53,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},  // 200
    {10207,   53,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10207,   53,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10207,   53,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10207,   53,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10207,   53,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},  // 205
    {10208,   54,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10208,   54,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10208,   54,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10208,   54,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10208,   54,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},  // 210
    {10208,   54,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10208,   54,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10208,   54,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10208,   54,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10208,   54,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},  // 215
    {10208,   54,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10208,   54,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10209,   55,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10209,   55,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10209,   55,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},  // 220
    {10209,   55,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10209,   55,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10209,   55,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10209,   55,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10209,   55,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},  // 225
    {10209,   55,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10209,   55,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10209,   55,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10209,   55,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10235,   56,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},  // 230
    {10235,   56,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10235,   56,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10235,   56,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10235,   56,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10235,   56,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},  // 235
    {10235,   56,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10235,   56,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10235,   56,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10235,   56,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10235,   56,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},  // 240
    {10235,   56,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {  117,   61,     0, 0, 1, 0, "ZDMWATER_OFF",                                      0, 0},
    {  117,   61,     1, 0, 1, 0, "ZDMWATER_TXT",                                      1, 0},
    {  117,   61,     2, 0, 1, 0, "ZDMWATER_IMG",                                      2, 0},
    {  117,   61,     3, 0, 1, 0, "ZDMWATER_OVL",                                      3, 0},  // 245
    {  117,   61,   128, 0, 1, 0, "ZDMWATER_QUILMEX",                                128, 0},
    {   14,   62,   150, 0, 1, 0, "DMRESO_150DPI",                                   150, 0},
    {   14,   62,   200, 0, 1, 0, "DMRESO_200DPI",                                   200, 0},
    {   14,   62,   300, 0, 1, 0, "DMRESO_300DPI",                                   300, 0},
    {   14,   62,   400, 0, 1, 0, "DMRESO_400DPI",                                   400, 0},  // 250
    {   14,   62,   600, 0, 1, 0, "DMRESO_600DPI",                                   600, 0},
    {   14,   62,  1200, 0, 1, 0, "DMRESO_1200DPI",                                 1200, 0},
    {   14,   62,  2400, 0, 1, 0, "DMRESO_2400DPI",                                 2400, 0},
    {   14,   62, 65532, 0, 1, 0, "DMRES_HIGH",                                    65532, 0},
    {   14,   62, 65533, 0, 1, 0, "DMRES_MEDIUM",                                  65533, 0},  // 255
    {   14,   62, 65534, 0, 1, 0, "DMRES_LOW",                                     65534, 0},
    {   14,   62, 65535, 0, 1, 0, "DMRES_DRAFT",                                   65535, 0},
    {   17,   63,   150, 0, 1, 0, "DMRESO_150DPI",                                   150, 0},
    {   17,   63,   200, 0, 1, 0, "DMRESO_200DPI",                                   200, 0},
    {   17,   63,   300, 0, 1, 0, "DMRESO_300DPI",                                   300, 0},  // 260
    {   17,   63,   400, 0, 1, 0, "DMRESO_400DPI",                                   400, 0},
    {   17,   63,   600, 0, 1, 0, "DMRESO_600DPI",                                   600, 0},
    {   17,   63,  1200, 0, 1, 0, "DMRESO_1200DPI",                                 1200, 0},
    {   17,   63,  2400, 0, 1, 0, "DMRESO_2400DPI",                                 2400, 0},
    {   17,   63, 65532, 0, 1, 0, "DMRES_HIGH",                                    65532, 0},  // 265
    {   17,   63, 65533, 0, 1, 0, "DMRES_MEDIUM",                                  65533, 0},
    {   17,   63, 65534, 0, 1, 0, "DMRES_LOW",                                     65534, 0},
    {   17,   63, 65535, 0, 1, 0, "DMRES_DRAFT",                                   65535, 0},
    {   39,   64,   150, 0, 1, 0, "ZDMRESO_150DPI",                                  150, 0},
    {   39,   64,   200, 0, 1, 0, "ZDMRESO_200DPI",                                  200, 0},  // 270
    {   39,   64,   300, 0, 1, 0, "ZDMRESO_300DPI",                                  300, 0},
    {   39,   64,   400, 0, 1, 0, "ZDMRESO_400DPI",                                  400, 0},
    {   39,   64,   600, 0, 1, 0, "ZDMRESO_600DPI",                                  600, 0},
    {   39,   64,  1200, 0, 1, 0, "ZDMRESO_1200DPI",                                1200, 0},
    {   39,   64,  2400, 0, 1, 0, "ZDMRESO_2400DPI",                                2400, 0},  // 275
    {  936,   72,     0, 0, 1, 0, "ZDMWUNIT_PAPER",                                    0, 0},
    {  936,   72,     1, 0, 1, 0, "ZDMWUNIT_PAGE",                                     1, 0},
    {10207,   74,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10207,   74,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10207,   74,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},  // 280
    {10207,   74,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10207,   74,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10207,   74,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10207,   74,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10207,   74,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},  // 285
    {10207,   74,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10207,   74,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10207,   74,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10207,   74,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10208,   75,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},  // 290
    {10208,   75,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10208,   75,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10208,   75,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10208,   75,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10208,   75,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},  // 295
    {10208,   75,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10208,   75,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10208,   75,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10208,   75,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10208,   75,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},  // 300
    {10208,   75,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10209,   76,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10209,   76,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10209,   76,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10209,   76,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},  // 305
    {10209,   76,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10209,   76,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10209,   76,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10209,   76,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10209,   76,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},  // 310
    {10209,   76,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10209,   76,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10209,   76,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10235,   77,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10235,   77,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},  // 315
    {10235,   77,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10235,   77,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10235,   77,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10235,   77,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10235,   77,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},  // 320
    {10235,   77,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10235,   77,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10235,   77,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10235,   77,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10235,   77,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},  // 325
    {10207,   78,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10207,   78,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10207,   78,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10207,   78,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10207,   78,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},  // 330
    {10207,   78,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10207,   78,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10207,   78,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10207,   78,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10207,   78,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},  // 335
    {10207,   78,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10207,   78,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10208,   79,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10208,   79,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10208,   79,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},  // 340
    {10208,   79,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10208,   79,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10208,   79,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10208,   79,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10208,   79,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},  // 345
    {10208,   79,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10208,   79,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10208,   79,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10208,   79,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10209,   80,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},  // 350
    {10209,   80,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10209,   80,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10209,   80,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10209,   80,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10209,   80,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},  // 355
    {10209,   80,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10209,   80,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10209,   80,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10209,   80,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10209,   80,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},  // 360
    {10209,   80,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10235,   81,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10235,   81,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10235,   81,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10235,   81,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},  // 365
    {10235,   81,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10235,   81,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10235,   81,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10235,   81,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10235,   81,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},  // 370
    {10235,   81,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10235,   81,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10235,   81,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10207,   82,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10207,   82,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},  // 375
    {10207,   82,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10207,   82,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10207,   82,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10207,   82,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10207,   82,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},  // 380
    {10207,   82,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10207,   82,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10207,   82,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10207,   82,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10207,   82,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},  // 385
    {10208,   83,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10208,   83,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10208,   83,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10208,   83,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10208,   83,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},  // 390
    {10208,   83,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10208,   83,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10208,   83,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10208,   83,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10208,   83,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},  // 395
    {10208,   83,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10208,   83,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10209,   84,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {10209,   84,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10209,   84,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},  // 400
    {10209,   84,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10209,   84,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10209,   84,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {10209,   84,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10209,   84,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},  // 405
    {10209,   84,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10209,   84,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10209,   84,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {10209,   84,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {10235,   85,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},  // 410
    {10235,   85,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},
    {10235,   85,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {10235,   85,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {10235,   85,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {10235,   85,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},  // 415
    {10235,   85,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},
    {10235,   85,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {10235,   85,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {10235,   85,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {10235,   85,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},  // 420
    {10235,   85,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},
    {  243,   87,     0, 0, 1, 0, "ZDMAPIUSEFLAG_OFF",                                 0, 0},
    {  243,   87,     1, 0, 1, 0, "ZDMAPIUSEFLAG_ON",                                  1, 0},
    {   39,   98,   150, 0, 1, 0, "ZDMRESO_150DPI",                                  150, 0},
    {   39,   98,   200, 0, 1, 0, "ZDMRESO_200DPI",                                  200, 0},  // 425
    {   39,   98,   300, 0, 1, 0, "ZDMRESO_300DPI",                                  300, 0},
    {   39,   98,   400, 0, 1, 0, "ZDMRESO_400DPI",                                  400, 0},
    {   39,   98,   600, 0, 1, 0, "ZDMRESO_600DPI",                                  600, 0},
    {   39,   98,  1200, 0, 1, 0, "ZDMRESO_1200DPI",                                1200, 0},
    {   39,   98,  2400, 0, 1, 0, "ZDMRESO_2400DPI",                                2400, 0},  // 430
    {  169,  102,     0, 0, 1, 0, "ZDMLANG_JAPANESE",                                  0, 0},
    {  169,  102,     1, 0, 1, 0, "ZDMLANG_ENGLISH",                                   1, 0},
    {  169,  102,     2, 0, 1, 0, "ZDMLANG_CZECH",                                     2, 0},
    {  169,  102,     3, 0, 1, 0, "ZDMLANG_DANISH",                                    3, 0},
    {  169,  102,     4, 0, 1, 0, "ZDMLANG_GERMAN",                                    4, 0},  // 435
    {  169,  102,     5, 0, 1, 0, "ZDMLANG_SPANISH",                                   5, 0},
    {  169,  102,     6, 0, 1, 0, "ZDMLANG_FRENCH",                                    6, 0},
    {  169,  102,     7, 0, 1, 0, "ZDMLANG_ITALIAN",                                   7, 0},
    {  169,  102,     8, 0, 1, 0, "ZDMLANG_HUNGARIAN",                                 8, 0},
    {  169,  102,     9, 0, 1, 0, "ZDMLANG_DUTCH",                                     9, 0},  // 440
    {  169,  102,    10, 0, 1, 0, "ZDMLANG_NORWEGIAN",                                10, 0},
    {  169,  102,    11, 0, 1, 0, "ZDMLANG_POLISH",                                   11, 0},
    {  169,  102,    12, 0, 1, 0, "ZDMLANG_PORTUGUESE",                               12, 0},
    {  169,  102,    13, 0, 1, 0, "ZDMLANG_FINNISH",                                  13, 0},
    {  169,  102,    14, 0, 1, 0, "ZDMLANG_SWEDISH",                                  14, 0},  // 445
    {  169,  102,    15, 0, 1, 0, "ZDMLANG_RUSSIAN",                                  15, 0},
    {  169,  102,    16, 0, 1, 0, "ZDMLANG_SIMPCHINESE",                              16, 0},
    {  169,  102,    17, 0, 1, 0, "ZDMLANG_TRADCHINESE",                              17, 0},
    {  169,  102,    18, 0, 1, 0, "ZDMLANG_KOREAN",                                   18, 0},
    {10276,  107,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",                                  1, 0},  // 450
    {10276,  107,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",                                  3, 0},
    {10276,  107,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",                                  2, 0},
    {10276,  107,     8, 0, 1, 0, "IDS_SOURCE_MULTI",                                  4, 0},
    {10277,  108,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",                                  1, 0},
    {10277,  108,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",                                  3, 0},  // 455
    {10277,  108,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",                                  2, 0},
    {10277,  108,     8, 0, 1, 0, "IDS_SOURCE_MULTI",                                  4, 0},
    {  242,  125,     0, 0, 1, 0, "ZDMDRIVERTYPE_DOM",                                 0, 0},
    {  242,  125,     1, 0, 1, 0, "ZDMDRIVERTYPE_EXP",                                 1, 0},
    { 1018,  130,     1, 0, 1, 0, "BUILT_IN_FUNC_RATE",                                1, 0},  // 460
    { 1018,  130,     2, 0, 1, 0, "BUILT_IN_FUNC_CLEAR_DIALOG",                        2, 0},
    { 1018,  130,     3, 0, 1, 0, "BUILT_IN_FUNC_PAPER_FREESIZEX",                     3, 0},
    { 1018,  130,     4, 0, 1, 0, "BUILT_IN_FUNC_PRINT_FREESIZEX",                     4, 0},
    { 1018,  130,   100, 0, 1, 0, "BUILT_IN_FUNC_RESET",                             100, 0},
    { 1018,  130,   101, 0, 1, 0, "BUILT_IN_FUNC_TEXT",                              101, 0},  // 465
    { 1018,  130,   102, 0, 1, 0, "BUILT_IN_FUNC_FIG",                               102, 0},
    { 1018,  130,   103, 0, 1, 0, "BUILT_IN_FUNC_PICT",                              103, 0},
    { 1018,  130,   104, 0, 1, 0, "BUILT_IN_FUNC_TEXT_R",                            104, 0},
    { 1018,  130,   105, 0, 1, 0, "BUILT_IN_FUNC_FIG_R",                             105, 0},
    { 1018,  130,   106, 0, 1, 0, "BUILT_IN_FUNC_PICT_R",                            106, 0},  // 470
    { 1018,  130,   107, 0, 1, 0, "BUILT_IN_FUNC_ALL",                               107, 0},
    { 1018,  130,   108, 0, 1, 0, "BUILT_IN_FUNC_ALL_R",                             108, 0},
    { 1018,  130,   109, 0, 1, 0, "BUILT_IN_FUNC_OBJECT",                            109, 0},
    { 1018,  130,   110, 0, 1, 0, "BUILT_IN_FUNC_ICM",                               110, 0},
    { 1018,  130,   111, 0, 1, 0, "BUILT_IN_FUNC_CMM_ADD",                           111, 0},  // 475
    { 1018,  130,   112, 0, 1, 0, "BUILT_IN_FUNC_CMM_DEL",                           112, 0},
    { 1018,  130,   113, 0, 1, 0, "BUILT_IN_FUNC_CMM_EDIT",                          113, 0},
    { 1018,  130,   114, 0, 1, 0, "BUILT_IN_FUNC_CMM_GET_ALL",                       114, 0},
    { 1018,  130,   115, 0, 1, 0, "BUILT_IN_FUNC_CMM_GET_TEXT",                      115, 0},
    { 1018,  130,   116, 0, 1, 0, "BUILT_IN_FUNC_CMM_GET_FIG",                       116, 0},  // 480
    { 1018,  130,   117, 0, 1, 0, "BUILT_IN_FUNC_CMM_GET_PICT",                      117, 0},
    { 1018,  130,   118, 0, 1, 0, "BUILT_IN_FUNC_CMM_SET_ALL",                       118, 0},
    { 1018,  130,   119, 0, 1, 0, "BUILT_IN_FUNC_CMM_SET_TEXT",                      119, 0},
    { 1018,  130,   120, 0, 1, 0, "BUILT_IN_FUNC_CMM_SET_FIG",                       120, 0},
    { 1018,  130,   121, 0, 1, 0, "BUILT_IN_FUNC_CMM_SET_PICT",                      121, 0},  // 485
    { 1018,  130,   122, 0, 1, 0, "BUILT_IN_FUNC_CMM_EDIT_OK",                       122, 0},
    { 1018,  130,   123, 0, 1, 0, "BUILT_IN_FUNC_CMM_ADD_OK",                        123, 0},
    { 1018,  130,   124, 0, 1, 0, "BUILT_IN_FUNC_CMM_GET_DATA",                      124, 0},
    { 1018,  130,   200, 0, 1, 0, "BUILT_IN_FUNC_PAPER",                             200, 0},
    { 1018,  130,   201, 0, 1, 0, "BUILT_IN_FUNC_PRINT",                             201, 0},  // 490
    { 1018,  130,   202, 0, 1, 0, "BUILT_IN_FUNC_FREE_LENGTH",                       202, 0},
    { 1018,  130,   203, 0, 1, 0, "BUILT_IN_FUNC_FREE_SET_PAPER",                    203, 0},
    { 1018,  130,   204, 0, 1, 0, "BUILT_IN_FUNC_FREE_SET_PRINT",                    204, 0},
    { 1018,  130,   205, 0, 1, 0, "BUILT_IN_FUNC_FREE_REGIST",                       205, 0},
    { 1018,  130,   250, 0, 1, 0, "BUILT_IN_FUNC_VERSION",                           250, 0},  // 495
    { 1018,  130,   300, 0, 1, 0, "BUILT_IN_FUNC_CHAP_ADD_DATA",                     300, 0},
    { 1018,  130,   301, 0, 1, 0, "BUILT_IN_FUNC_CHAP_DEL_DATA",                     301, 0},
    { 1018,  130,   302, 0, 1, 0, "BUILT_IN_FUNC_CHAP_DEL_ALL",                      302, 0},
    { 1018,  130,   303, 0, 1, 0, "BUILT_IN_FUNC_COVER_MEDIATYPE_COPY",              303, 0},
    { 1018,  130,   304, 0, 1, 0, "BUILT_IN_FUNC_BACKCOVER_MEDIATYPE_COPY",          304, 0},  // 500
    { 1018,  130,   305, 0, 1, 0, "BUILT_IN_FUNC_MARK_MEDIATYPE_COPY",               305, 0},
    { 1018,  130,   306, 0, 1, 0, "BUILT_IN_FUNC_CHAPTER_MEDIATYPE_COPY",            306, 0},
    { 1018,  130,   307, 0, 1, 0, "BUILT_IN_FUNC_REVERSECOVERMEDIATYPE_COPY",        307, 0},
    { 1018,  130,   308, 0, 1, 0, "BUILT_IN_FUNC_TONERSAVE_DENSITY_TYPE",            308, 0},
    { 1018,  130,   309, 0, 1, 0, "BUILT_IN_FUNC_EMF_MODE",                          309, 0},  // 505
    { 1018,  130,   310, 0, 1, 0, "BUILT_IN_FUNC_QUALITY_CHG_LIST",                  310, 0},
    { 1018,  130,   311, 0, 1, 0, "BUILT_IN_FUNC_QUALITY_READ_DEFAULT_NAME",         311, 0},
    { 1018,  130,   312, 0, 1, 0, "BUILT_IN_FUNC_INIT_LOCKINFO",                     312, 0},
    { 1018,  130,   313, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_0",                         313, 0},
    { 1018,  130,   314, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_1",                         314, 0},  // 510
    { 1018,  130,   315, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_2",                         315, 0},
    { 1018,  130,   316, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_3",                         316, 0},
    { 1018,  130,   317, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_4",                         317, 0},
    { 1018,  130,   318, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_LOCK_0",                    318, 0},
    { 1018,  130,   319, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_LOCK_1",                    319, 0},  // 515
    { 1018,  130,   320, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_LOCK_2",                    320, 0},
    { 1018,  130,   321, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_LOCK_3",                    321, 0},
    { 1018,  130,   322, 0, 1, 0, "BUILT_IN_FUNC_STAMPID_LOCK_4",                    322, 0},
    { 1018,  130,   323, 0, 1, 0, "BUILT_IN_FUNC_LOCK_UPDATE_DEVMODE",               323, 0},
    { 1018,  130,   324, 0, 1, 0, "BUILT_IN_FUNC_CALL_ALERT",                        324, 0},  // 520
    { 1018,  130,   325, 0, 1, 0, "BUILT_IN_FUNC_QUALITY_WRITE_FILE",                325, 0},
    { 1018,  130,   326, 0, 1, 0, "BUILT_IN_FUNC_LOCK_UPDATE_PRNMETHOD",             326, 0},
    { 1018,  130,   327, 0, 1, 0, "BUILT_IN_FUNC_STAMP_WRITE_FILE",                  327, 0},
    { 1018,  130,   900, 0, 1, 0, "BUILT_IN_FUNC_GAMMA",                             900, 0},
    { 1018,  130,   901, 0, 1, 0, "BUILT_IN_FUNC_COPYCOPIESTOSEPSHEETCYCLECOPIES",   901, 0},  // 525
    { 1018,  130, 10000, 0, 1, 0, "BF_zdmMachineID",                               10000, 0},
    { 1018,  130, 10001, 0, 1, 0, "BF_zdmUIModeChange",                            10001, 0},
    { 1018,  130, 10002, 0, 1, 0, "BF_zdmPresetNo",                                10002, 0},
    { 1018,  130, 10003, 0, 1, 0, "BF_zdmDstResolutionW",                          10003, 0},
    { 1018,  130, 10004, 0, 1, 0, "BF_zdmDstResolutionH",                          10004, 0},  // 530
    { 1018,  130, 10005, 0, 1, 0, "BF_zdmSrcPaperLengthDot",                       10005, 0},
    { 1018,  130, 10006, 0, 1, 0, "BF_zdmSrcPaperWidthDot",                        10006, 0},
    { 1018,  130, 10007, 0, 1, 0, "BF_zdmSrcPaperPrnLengthDot",                    10007, 0},
    { 1018,  130, 10008, 0, 1, 0, "BF_zdmSrcPaperPrnWidthDot",                     10008, 0},
    { 1018,  130, 10009, 0, 1, 0, "BF_zdmSrcXOffset",                              10009, 0},  // 535
    { 1018,  130, 10010, 0, 1, 0, "BF_zdmSrcYOffset",                              10010, 0},
    { 1018,  130, 10011, 0, 1, 0, "BF_zdmOutPaperSize",                            10011, 0},
    { 1018,  130, 10012, 0, 1, 0, "BF_zdmDstPaperLengthDot",                       10012, 0},
    { 1018,  130, 10013, 0, 1, 0, "BF_zdmDstPaperWidthDot",                        10013, 0},
    { 1018,  130, 10014, 0, 1, 0, "BF_zdmDstPaperPrnLengthDot",                    10014, 0},  // 540
    { 1018,  130, 10015, 0, 1, 0, "BF_zdmDstPaperPrnWidthDot",                     10015, 0},
    { 1018,  130, 10016, 0, 1, 0, "BF_zdmDstXOffset",                              10016, 0},
    { 1018,  130, 10017, 0, 1, 0, "BF_zdmDstYOffset",                              10017, 0},
    { 1018,  130, 10018, 0, 1, 0, "BF_zdmOutputTrayID",                            10018, 0},
    { 1018,  130, 10019, 0, 1, 0, "BF_zdmMediaType",                               10019, 0},  // 545
    { 1018,  130, 10020, 0, 1, 0, "BF_zdmFuncSelect_0",                            10020, 0},
    { 1018,  130, 10021, 0, 1, 0, "BF_zdmFuncSelect_1",                            10021, 0},
    { 1018,  130, 10022, 0, 1, 0, "BF_zdmFuncSelect_2",                            10022, 0},
    { 1018,  130, 10023, 0, 1, 0, "BF_zdmFuncSelect_3",                            10023, 0},
    { 1018,  130, 10024, 0, 1, 0, "BF_zdmFuncSelect_4",                            10024, 0},  // 550
    { 1018,  130, 10025, 0, 1, 0, "BF_zdmFuncSelect_5",                            10025, 0},
    { 1018,  130, 10026, 0, 1, 0, "BF_zdmFuncSelect_6",                            10026, 0},
    { 1018,  130, 10027, 0, 1, 0, "BF_zdmFuncSelect_7",                            10027, 0},
    { 1018,  130, 10028, 0, 1, 0, "BF_zdmFuncSelect_8",                            10028, 0},
    { 1018,  130, 10029, 0, 1, 0, "BF_zdmFuncSelect_9",                            10029, 0},  // 555
    { 1018,  130, 10030, 0, 1, 0, "BF_zdmFuncSelect_10",                           10030, 0},
    { 1018,  130, 10031, 0, 1, 0, "BF_zdmFuncSelect_11",                           10031, 0},
    { 1018,  130, 10032, 0, 1, 0, "BF_zdmFuncSelect_12",                           10032, 0},
    { 1018,  130, 10033, 0, 1, 0, "BF_zdmFuncSelect_13",                           10033, 0},
    { 1018,  130, 10034, 0, 1, 0, "BF_zdmFuncSelect_14",                           10034, 0},  // 560
    { 1018,  130, 10035, 0, 1, 0, "BF_zdmFuncSelect_15",                           10035, 0},
    { 1018,  130, 10036, 0, 1, 0, "BF_zdmFuncSelect_16",                           10036, 0},
    { 1018,  130, 10037, 0, 1, 0, "BF_zdmFuncSelect_17",                           10037, 0},
    { 1018,  130, 10038, 0, 1, 0, "BF_zdmFuncSelect_18",                           10038, 0},
    { 1018,  130, 10039, 0, 1, 0, "BF_zdmFuncSelect_19",                           10039, 0},  // 565
    { 1018,  130, 10040, 0, 1, 0, "BF_zdmFuncSelect_20",                           10040, 0},
    { 1018,  130, 10041, 0, 1, 0, "BF_zdmFuncSelect_21",                           10041, 0},
    { 1018,  130, 10042, 0, 1, 0, "BF_zdmFuncSelect_22",                           10042, 0},
    { 1018,  130, 10043, 0, 1, 0, "BF_zdmFuncSelect_23",                           10043, 0},
    { 1018,  130, 10044, 0, 1, 0, "BF_zdmFuncSelect_24",                           10044, 0},  // 570
    { 1018,  130, 10045, 0, 1, 0, "BF_zdmFuncSelect_25",                           10045, 0},
    { 1018,  130, 10046, 0, 1, 0, "BF_zdmFuncSelect_26",                           10046, 0},
    { 1018,  130, 10047, 0, 1, 0, "BF_zdmFuncSelect_27",                           10047, 0},
    { 1018,  130, 10048, 0, 1, 0, "BF_zdmFuncSelect_28",                           10048, 0},
    { 1018,  130, 10049, 0, 1, 0, "BF_zdmFuncSelect_29",                           10049, 0},  // 575
    { 1018,  130, 10050, 0, 1, 0, "BF_zdmFuncSelect_30",                           10050, 0},
    { 1018,  130, 10051, 0, 1, 0, "BF_zdmFuncSelect_31",                           10051, 0},
    { 1018,  130, 10052, 0, 1, 0, "BF_zdmScaleType",                               10052, 0},
    { 1018,  130, 10053, 0, 1, 0, "BF_zdmScaleCentering",                          10053, 0},
    { 1018,  130, 10054, 0, 1, 0, "BF_zdmScaleH",                                  10054, 0},  // 580
    { 1018,  130, 10055, 0, 1, 0, "BF_zdmScaleV",                                  10055, 0},
    { 1018,  130, 10056, 0, 1, 0, "BF_zdmNUPPOSTKind",                             10056, 0},
    { 1018,  130, 10057, 0, 1, 0, "BF_zdmNUPType",                                 10057, 0},
    { 1018,  130, 10058, 0, 1, 0, "BF_zdmNUPLine",                                 10058, 0},
    { 1018,  130, 10059, 0, 1, 0, "BF_zdmDuplexType",                              10059, 0},  // 585
    { 1018,  130, 10060, 0, 1, 0, "BF_zdmShiftDir",                                10060, 0},
    { 1018,  130, 10061, 0, 1, 0, "BF_zdmShiftMarginX",                            10061, 0},
    { 1018,  130, 10062, 0, 1, 0, "BF_zdmShiftMarginY",                            10062, 0},
    { 1018,  130, 10063, 0, 1, 0, "BF_zdmMarginOdd",                               10063, 0},
    { 1018,  130, 10064, 0, 1, 0, "BF_zdmMarginEven",                              10064, 0},  // 590
    { 1018,  130, 10065, 0, 1, 0, "BF_zdmHFFuncSelect_0",                          10065, 0},
    { 1018,  130, 10066, 0, 1, 0, "BF_zdmHFFuncSelect_1",                          10066, 0},
    { 1018,  130, 10067, 0, 1, 0, "BF_zdmHFFuncSelect_2",                          10067, 0},
    { 1018,  130, 10068, 0, 1, 0, "BF_zdmHFFuncSelect_3",                          10068, 0},
    { 1018,  130, 10069, 0, 1, 0, "BF_zdmHFFuncSelect_4",                          10069, 0},  // 595
    { 1018,  130, 10070, 0, 1, 0, "BF_zdmHFFuncSelect_5",                          10070, 0},
    { 1018,  130, 10071, 0, 1, 0, "BF_zdmHFFuncSelect_6",                          10071, 0},
    { 1018,  130, 10072, 0, 1, 0, "BF_zdmHFFuncSelect_7",                          10072, 0},
    { 1018,  130, 10073, 0, 1, 0, "BF_zdmHFDatePosi",                              10073, 0},
    { 1018,  130, 10074, 0, 1, 0, "BF_zdmHFDateForm",                              10074, 0},  // 600
    { 1018,  130, 10075, 0, 1, 0, "BF_zdmHFPagePosi",                              10075, 0},
    { 1018,  130, 10076, 0, 1, 0, "BF_zdmHFPageForm",                              10076, 0},
    { 1018,  130, 10077, 0, 1, 0, "BF_zdmHFStrPosi",                               10077, 0},
    { 1018,  130, 10078, 0, 1, 0, "BF_zdmHFStrForm",                               10078, 0},
    { 1018,  130, 10079, 0, 1, 0, "BF_zdmHFString",                                10079, 0},  // 605
    { 1018,  130, 10080, 0, 1, 0, "BF_zdmHFFontName",                              10080, 0},
    { 1018,  130, 10081, 0, 1, 0, "BF_zdmHFFontPoint",                             10081, 0},
    { 1018,  130, 10082, 0, 1, 0, "BF_zdmWmKind",                                  10082, 0},
    { 1018,  130, 10083, 0, 1, 0, "BF_zdmWmID",                                    10083, 0},
    { 1018,  130, 10084, 0, 1, 0, "BF_zdmSortType",                                10084, 0},  // 610
    { 1018,  130, 10085, 0, 1, 0, "BF_zdmPunchType",                               10085, 0},
    { 1018,  130, 10086, 0, 1, 0, "BF_zdmStapleType",                              10086, 0},
    { 1018,  130, 10087, 0, 1, 0, "BF_zdmMarkPaperType",                           10087, 0},
    { 1018,  130, 10088, 0, 1, 0, "BF_zdmMPInputTray",                             10088, 0},
    { 1018,  130, 10089, 0, 1, 0, "BF_zdmCoverType",                               10089, 0},  // 615
    { 1018,  130, 10090, 0, 1, 0, "BF_zdmCoverInputTray",                          10090, 0},
    { 1018,  130, 10091, 0, 1, 0, "BF_zdmBackCoverType",                           10091, 0},
    { 1018,  130, 10092, 0, 1, 0, "BF_zdmBackCoverInputTray",                      10092, 0},
    { 1018,  130, 10093, 0, 1, 0, "BF_zdmAdjustMode",                              10093, 0},
    { 1018,  130, 10094, 0, 1, 0, "BF_zdmAdjustObject",                            10094, 0},  // 620
    { 1018,  130, 10095, 0, 1, 0, "BF_zdmColorMatching",                           10095, 0},
    { 1018,  130, 10096, 0, 1, 0, "BF_zdmICMType",                                 10096, 0},
    { 1018,  130, 10097, 0, 1, 0, "BF_zdmICMIntent",                               10097, 0},
    { 1018,  130, 10098, 0, 1, 0, "BF_zdmColorMatchingMode",                       10098, 0},
    { 1018,  130, 10099, 0, 1, 0, "BF_zdmColorMode",                               10099, 0},  // 625
    { 1018,  130, 10100, 0, 1, 0, "BF_zdmCharBlack",                               10100, 0},
    { 1018,  130, 10101, 0, 1, 0, "BF_zdmAutoCorrectPhoto",                        10101, 0},
    { 1018,  130, 10102, 0, 1, 0, "BF_zdmDitherType",                              10102, 0},
    { 1018,  130, 10103, 0, 1, 0, "BF_zdmBrightness",                              10103, 0},
    { 1018,  130, 10104, 0, 1, 0, "BF_zdmContrast",                                10104, 0},  // 630
    { 1018,  130, 10105, 0, 1, 0, "BF_zdmSaturation",                              10105, 0},
    { 1018,  130, 10106, 0, 1, 0, "BF_zdmColorBalanceR",                           10106, 0},
    { 1018,  130, 10107, 0, 1, 0, "BF_zdmColorBalanceG",                           10107, 0},
    { 1018,  130, 10108, 0, 1, 0, "BF_zdmColorBalanceB",                           10108, 0},
    { 1018,  130, 10109, 0, 1, 0, "BF_zdmPlaneUseCMYK_0",                          10109, 0},  // 635
    { 1018,  130, 10110, 0, 1, 0, "BF_zdmPlaneUseCMYK_1",                          10110, 0},
    { 1018,  130, 10111, 0, 1, 0, "BF_zdmPlaneUseCMYK_2",                          10111, 0},
    { 1018,  130, 10112, 0, 1, 0, "BF_zdmPlaneUseCMYK_3",                          10112, 0},
    { 1018,  130, 10113, 0, 1, 0, "BF_zdmPlaneUseCMYK_4",                          10113, 0},
    { 1018,  130, 10114, 0, 1, 0, "BF_zdmPlaneUseCMYK_5",                          10114, 0},  // 640
    { 1018,  130, 10115, 0, 1, 0, "BF_zdmPlaneUseCMYK_6",                          10115, 0},
    { 1018,  130, 10116, 0, 1, 0, "BF_zdmPlaneUseCMYK_7",                          10116, 0},
    { 1018,  130, 10117, 0, 1, 0, "BF_zdmDstResolutionBoth",                       10117, 0},
    { 1018,  130, 10118, 0, 1, 0, "BF_zdmQualityFunc_0",                           10118, 0},
    { 1018,  130, 10119, 0, 1, 0, "BF_zdmQualityFunc_1",                           10119, 0},  // 645
    { 1018,  130, 10120, 0, 1, 0, "BF_zdmQualityFunc_2",                           10120, 0},
    { 1018,  130, 10121, 0, 1, 0, "BF_zdmQualityFunc_3",                           10121, 0},
    { 1018,  130, 10122, 0, 1, 0, "BF_zdmQualityFunc_4",                           10122, 0},
    { 1018,  130, 10123, 0, 1, 0, "BF_zdmQualityFunc_5",                           10123, 0},
    { 1018,  130, 10124, 0, 1, 0, "BF_zdmQualityFunc_6",                           10124, 0},  // 650
    { 1018,  130, 10125, 0, 1, 0, "BF_zdmQualityFunc_7",                           10125, 0},
    { 1018,  130, 10126, 0, 1, 0, "BF_zdmQualityFunc_8",                           10126, 0},
    { 1018,  130, 10127, 0, 1, 0, "BF_zdmQualityFunc_9",                           10127, 0},
    { 1018,  130, 10128, 0, 1, 0, "BF_zdmQualityFunc_10",                          10128, 0},
    { 1018,  130, 10129, 0, 1, 0, "BF_zdmQualityFunc_11",                          10129, 0},  // 655
    { 1018,  130, 10130, 0, 1, 0, "BF_zdmQualityFunc_12",                          10130, 0},
    { 1018,  130, 10131, 0, 1, 0, "BF_zdmQualityFunc_13",                          10131, 0},
    { 1018,  130, 10132, 0, 1, 0, "BF_zdmQualityFunc_14",                          10132, 0},
    { 1018,  130, 10133, 0, 1, 0, "BF_zdmQualityFunc_15",                          10133, 0},
    { 1018,  130, 10134, 0, 1, 0, "BF_zdmLanguageID",                              10134, 0},  // 660
    { 1018,  130, 10135, 0, 1, 0, "BF_zdmDspLanguageID",                           10135, 0},
    { 1018,  130, 10136, 0, 1, 0, "BF_zdmDspUnit",                                 10136, 0},
    { 1018,  130, 10137, 0, 1, 0, "BF_zdmLocaleID",                                10137, 0},
    { 1018,  130, 10138, 0, 1, 0, "BF_zdmExtPrintArea",                            10138, 0},
    { 1018,  130, 10139, 0, 1, 0, "BF_zdmImagePrint",                              10139, 0},  // 665
    { 1018,  130, 10140, 0, 1, 0, "BF_zdmColorProcess",                            10140, 0},
    { 1018,  130, 10141, 0, 1, 0, "BF_zdmUseUserMacro",                            10141, 0},
    { 1018,  130, 10142, 0, 1, 0, "BF_zdmPrintMacro",                              10142, 0},
    { 1018,  130, 10143, 0, 1, 0, "BF_zdmBalanceMacro",                            10143, 0},
    { 1018,  130, 10144, 0, 1, 0, "BF_zdmUserPrintMacro",                          10144, 0},  // 670
    { 1018,  130, 10145, 0, 1, 0, "BF_zdmTTFont",                                  10145, 0},
    { 1018,  130, 10146, 0, 1, 0, "BF_zdmResBorder",                               10146, 0},
    { 1018,  130, 10147, 0, 1, 0, "BF_zdmSmoothing",                               10147, 0},
    { 1018,  130, 10148, 0, 1, 0, "BF_zdmExtOutput_0",                             10148, 0},
    { 1018,  130, 10149, 0, 1, 0, "BF_zdmExtOutput_1",                             10149, 0},  // 675
    { 1018,  130, 10150, 0, 1, 0, "BF_zdmExtOutput_2",                             10150, 0},
    { 1018,  130, 10151, 0, 1, 0, "BF_zdmExtOutput_3",                             10151, 0},
    { 1018,  130, 10152, 0, 1, 0, "BF_zdmExtOutput_4",                             10152, 0},
    { 1018,  130, 10153, 0, 1, 0, "BF_zdmExtOutput_5",                             10153, 0},
    { 1018,  130, 10154, 0, 1, 0, "BF_zdmExtOutput_6",                             10154, 0},  // 680
    { 1018,  130, 10155, 0, 1, 0, "BF_zdmExtOutput_7",                             10155, 0},
    { 1018,  130, 10156, 0, 1, 0, "BF_zdmExtOutput_8",                             10156, 0},
    { 1018,  130, 10157, 0, 1, 0, "BF_zdmExtOutput_9",                             10157, 0},
    { 1018,  130, 10158, 0, 1, 0, "BF_zdmExtOutput_10",                            10158, 0},
    { 1018,  130, 10159, 0, 1, 0, "BF_zdmExtOutput_11",                            10159, 0},  // 685
    { 1018,  130, 10160, 0, 1, 0, "BF_zdmExtOutput_12",                            10160, 0},
    { 1018,  130, 10161, 0, 1, 0, "BF_zdmExtOutput_13",                            10161, 0},
    { 1018,  130, 10162, 0, 1, 0, "BF_zdmExtOutput_14",                            10162, 0},
    { 1018,  130, 10163, 0, 1, 0, "BF_zdmExtOutput_15",                            10163, 0},
    { 1018,  130, 10164, 0, 1, 0, "BF_zdmCosmeticLine",                            10164, 0},  // 690
    { 1018,  130, 10165, 0, 1, 0, "BF_zdmTonerSave",                               10165, 0},
    { 1018,  130, 10166, 0, 1, 0, "BF_zdmEmulation",                               10166, 0},
    { 1018,  130, 10167, 0, 1, 0, "BF_zdmUserID",                                  10167, 0},
    { 1018,  130, 10168, 0, 1, 0, "BF_zdmUserCode",                                10168, 0},
    { 1018,  130, 10169, 0, 1, 0, "BF_zdmOwnerName",                               10169, 0},  // 695
    { 1018,  130, 10170, 0, 1, 0, "BF_zdmMergeFileName",                           10170, 0},
    { 1018,  130, 10171, 0, 1, 0, "BF_zdmDocumentName",                            10171, 0},
    { 1018,  130, 10172, 0, 1, 0, "BF_zdmJOBPassword",                             10172, 0},
    { 1018,  130, 10173, 0, 1, 0, "BF_zdmStoredPassword",                          10173, 0},
    { 1018,  130, 10174, 0, 1, 0, "BF_zdmPrnMethod",                               10174, 0},  // 700
    { 1018,  130, 10175, 0, 1, 0, "BF_zdmTime",                                    10175, 0},
    { 1018,  130, 10176, 0, 1, 0, "BF_zdmAction_0",                                10176, 0},
    { 1018,  130, 10177, 0, 1, 0, "BF_zdmAction_1",                                10177, 0},
    { 1018,  130, 10178, 0, 1, 0, "BF_zdmAction_2",                                10178, 0},
    { 1018,  130, 10179, 0, 1, 0, "BF_zdmAction_3",                                10179, 0},  // 705
    { 1018,  130, 10180, 0, 1, 0, "BF_zdmAction_4",                                10180, 0},
    { 1018,  130, 10181, 0, 1, 0, "BF_zdmAction_5",                                10181, 0},
    { 1018,  130, 10182, 0, 1, 0, "BF_zdmAction_6",                                10182, 0},
    { 1018,  130, 10183, 0, 1, 0, "BF_zdmAction_7",                                10183, 0},
    { 1018,  130, 10184, 0, 1, 0, "BF_zdmAction_8",                                10184, 0},  // 710
    { 1018,  130, 10185, 0, 1, 0, "BF_zdmAction_9",                                10185, 0},
    { 1018,  130, 10186, 0, 1, 0, "BF_zdmAction_10",                               10186, 0},
    { 1018,  130, 10187, 0, 1, 0, "BF_zdmAction_11",                               10187, 0},
    { 1018,  130, 10188, 0, 1, 0, "BF_zdmAction_12",                               10188, 0},
    { 1018,  130, 10189, 0, 1, 0, "BF_zdmAction_13",                               10189, 0},  // 715
    { 1018,  130, 10190, 0, 1, 0, "BF_zdmAction_14",                               10190, 0},
    { 1018,  130, 10191, 0, 1, 0, "BF_zdmAction_15",                               10191, 0},
    { 1018,  130, 10192, 0, 1, 0, "BF_zdmLoadShare",                               10192, 0},
    { 1018,  130, 10193, 0, 1, 0, "BF_zdmRemotePrint",                             10193, 0},
    { 1018,  130, 10194, 0, 1, 0, "BF_zdmAddressType",                             10194, 0},  // 720
    { 1018,  130, 10195, 0, 1, 0, "BF_zdmAddrListSelectNo",                        10195, 0},
    { 1018,  130, 10196, 0, 1, 0, "BF_zdmTelNo",                                   10196, 0},
    { 1018,  130, 10197, 0, 1, 0, "BF_zdmTelLine",                                 10197, 0},
    { 1018,  130, 10198, 0, 1, 0, "BF_zdmZEPTVer",                                 10198, 0},
    { 1018,  130, 10199, 0, 1, 0, "BF_zdmMachineType_0",                           10199, 0},  // 725
    { 1018,  130, 10200, 0, 1, 0, "BF_zdmMachineType_1",                           10200, 0},
    { 1018,  130, 10201, 0, 1, 0, "BF_zdmMachineType_2",                           10201, 0},
    { 1018,  130, 10202, 0, 1, 0, "BF_zdmMachineType_3",                           10202, 0},
    { 1018,  130, 10203, 0, 1, 0, "BF_zdmMachineType_4",                           10203, 0},
    { 1018,  130, 10204, 0, 1, 0, "BF_zdmMachineType_5",                           10204, 0},  // 730
    { 1018,  130, 10205, 0, 1, 0, "BF_zdmMachineType_6",                           10205, 0},
    { 1018,  130, 10206, 0, 1, 0, "BF_zdmMachineType_7",                           10206, 0},
    { 1018,  130, 10207, 0, 1, 0, "BF_zdmDriverType",                              10207, 0},
    { 1018,  130, 10208, 0, 1, 0, "BF_zdmAPIUseFlag",                              10208, 0},
    { 1018,  130, 10209, 0, 1, 0, "BF_zdmInOptionSupport_0",                       10209, 0},  // 735
    { 1018,  130, 10210, 0, 1, 0, "BF_zdmInOptionSupport_1",                       10210, 0},
    { 1018,  130, 10211, 0, 1, 0, "BF_zdmInOptionSupport_2",                       10211, 0},
    { 1018,  130, 10212, 0, 1, 0, "BF_zdmInOptionSupport_3",                       10212, 0},
    { 1018,  130, 10213, 0, 1, 0, "BF_zdmInOptionSupport_4",                       10213, 0},
    { 1018,  130, 10214, 0, 1, 0, "BF_zdmInOptionSupport_5",                       10214, 0},  // 740
    { 1018,  130, 10215, 0, 1, 0, "BF_zdmInOptionSupport_6",                       10215, 0},
    { 1018,  130, 10216, 0, 1, 0, "BF_zdmInOptionSupport_7",                       10216, 0},
    { 1018,  130, 10217, 0, 1, 0, "BF_zdmInOptionSupport_8",                       10217, 0},
    { 1018,  130, 10218, 0, 1, 0, "BF_zdmInOptionSupport_9",                       10218, 0},
    { 1018,  130, 10219, 0, 1, 0, "BF_zdmInOptionSupport_10",                      10219, 0},  // 745
    { 1018,  130, 10220, 0, 1, 0, "BF_zdmInOptionSupport_11",                      10220, 0},
    { 1018,  130, 10221, 0, 1, 0, "BF_zdmInOptionSupport_12",                      10221, 0},
    { 1018,  130, 10222, 0, 1, 0, "BF_zdmInOptionSupport_13",                      10222, 0},
    { 1018,  130, 10223, 0, 1, 0, "BF_zdmInOptionSupport_14",                      10223, 0},
    { 1018,  130, 10224, 0, 1, 0, "BF_zdmInOptionSupport_15",                      10224, 0},  // 750
    { 1018,  130, 10225, 0, 1, 0, "BF_zdmInOptionSupport_16",                      10225, 0},
    { 1018,  130, 10226, 0, 1, 0, "BF_zdmInOptionSupport_17",                      10226, 0},
    { 1018,  130, 10227, 0, 1, 0, "BF_zdmInOptionSupport_18",                      10227, 0},
    { 1018,  130, 10228, 0, 1, 0, "BF_zdmInOptionSupport_19",                      10228, 0},
    { 1018,  130, 10229, 0, 1, 0, "BF_zdmInOptionSupport_20",                      10229, 0},  // 755
    { 1018,  130, 10230, 0, 1, 0, "BF_zdmInOptionSupport_21",                      10230, 0},
    { 1018,  130, 10231, 0, 1, 0, "BF_zdmInOptionSupport_22",                      10231, 0},
    { 1018,  130, 10232, 0, 1, 0, "BF_zdmInOptionSupport_23",                      10232, 0},
    { 1018,  130, 10233, 0, 1, 0, "BF_zdmInOptionSupport_24",                      10233, 0},
    { 1018,  130, 10234, 0, 1, 0, "BF_zdmInOptionSupport_25",                      10234, 0},  // 760
    { 1018,  130, 10235, 0, 1, 0, "BF_zdmInOptionSupport_26",                      10235, 0},
    { 1018,  130, 10236, 0, 1, 0, "BF_zdmInOptionSupport_27",                      10236, 0},
    { 1018,  130, 10237, 0, 1, 0, "BF_zdmInOptionSupport_28",                      10237, 0},
    { 1018,  130, 10238, 0, 1, 0, "BF_zdmInOptionSupport_29",                      10238, 0},
    { 1018,  130, 10239, 0, 1, 0, "BF_zdmInOptionSupport_30",                      10239, 0},  // 765
    { 1018,  130, 10240, 0, 1, 0, "BF_zdmInOptionSupport_31",                      10240, 0},
    { 1018,  130, 10241, 0, 1, 0, "BF_zdmOutOptionSupport_0",                      10241, 0},
    { 1018,  130, 10242, 0, 1, 0, "BF_zdmOutOptionSupport_1",                      10242, 0},
    { 1018,  130, 10243, 0, 1, 0, "BF_zdmOutOptionSupport_2",                      10243, 0},
    { 1018,  130, 10244, 0, 1, 0, "BF_zdmOutOptionSupport_3",                      10244, 0},  // 770
    { 1018,  130, 10245, 0, 1, 0, "BF_zdmOutOptionSupport_4",                      10245, 0},
    { 1018,  130, 10246, 0, 1, 0, "BF_zdmOutOptionSupport_5",                      10246, 0},
    { 1018,  130, 10247, 0, 1, 0, "BF_zdmOutOptionSupport_6",                      10247, 0},
    { 1018,  130, 10248, 0, 1, 0, "BF_zdmOutOptionSupport_7",                      10248, 0},
    { 1018,  130, 10249, 0, 1, 0, "BF_zdmOutOptionSupport_8",                      10249, 0},  // 775
    { 1018,  130, 10250, 0, 1, 0, "BF_zdmOutOptionSupport_9",                      10250, 0},
    { 1018,  130, 10251, 0, 1, 0, "BF_zdmOutOptionSupport_10",                     10251, 0},
    { 1018,  130, 10252, 0, 1, 0, "BF_zdmOutOptionSupport_11",                     10252, 0},
    { 1018,  130, 10253, 0, 1, 0, "BF_zdmOutOptionSupport_12",                     10253, 0},
    { 1018,  130, 10254, 0, 1, 0, "BF_zdmOutOptionSupport_13",                     10254, 0},  // 780
    { 1018,  130, 10255, 0, 1, 0, "BF_zdmOutOptionSupport_14",                     10255, 0},
    { 1018,  130, 10256, 0, 1, 0, "BF_zdmOutOptionSupport_15",                     10256, 0},
    { 1018,  130, 10257, 0, 1, 0, "BF_zdmOutOptionSupport_16",                     10257, 0},
    { 1018,  130, 10258, 0, 1, 0, "BF_zdmOutOptionSupport_17",                     10258, 0},
    { 1018,  130, 10259, 0, 1, 0, "BF_zdmOutOptionSupport_18",                     10259, 0},  // 785
    { 1018,  130, 10260, 0, 1, 0, "BF_zdmOutOptionSupport_19",                     10260, 0},
    { 1018,  130, 10261, 0, 1, 0, "BF_zdmOutOptionSupport_20",                     10261, 0},
    { 1018,  130, 10262, 0, 1, 0, "BF_zdmOutOptionSupport_21",                     10262, 0},
    { 1018,  130, 10263, 0, 1, 0, "BF_zdmOutOptionSupport_22",                     10263, 0},
    { 1018,  130, 10264, 0, 1, 0, "BF_zdmOutOptionSupport_23",                     10264, 0},  // 790
    { 1018,  130, 10265, 0, 1, 0, "BF_zdmOutOptionSupport_24",                     10265, 0},
    { 1018,  130, 10266, 0, 1, 0, "BF_zdmOutOptionSupport_25",                     10266, 0},
    { 1018,  130, 10267, 0, 1, 0, "BF_zdmOutOptionSupport_26",                     10267, 0},
    { 1018,  130, 10268, 0, 1, 0, "BF_zdmOutOptionSupport_27",                     10268, 0},
    { 1018,  130, 10269, 0, 1, 0, "BF_zdmOutOptionSupport_28",                     10269, 0},  // 795
    { 1018,  130, 10270, 0, 1, 0, "BF_zdmOutOptionSupport_29",                     10270, 0},
    { 1018,  130, 10271, 0, 1, 0, "BF_zdmOutOptionSupport_30",                     10271, 0},
    { 1018,  130, 10272, 0, 1, 0, "BF_zdmOutOptionSupport_31",                     10272, 0},
    { 1018,  130, 10273, 0, 1, 0, "BF_zdmOutOption2Support_0",                     10273, 0},
    { 1018,  130, 10274, 0, 1, 0, "BF_zdmOutOption2Support_1",                     10274, 0},  // 800
    { 1018,  130, 10275, 0, 1, 0, "BF_zdmOutOption2Support_2",                     10275, 0},
    { 1018,  130, 10276, 0, 1, 0, "BF_zdmOutOption2Support_3",                     10276, 0},
    { 1018,  130, 10277, 0, 1, 0, "BF_zdmOutOption2Support_4",                     10277, 0},
    { 1018,  130, 10278, 0, 1, 0, "BF_zdmOutOption2Support_5",                     10278, 0},
    { 1018,  130, 10279, 0, 1, 0, "BF_zdmOutOption2Support_6",                     10279, 0},  // 805
    { 1018,  130, 10280, 0, 1, 0, "BF_zdmOutOption2Support_7",                     10280, 0},
    { 1018,  130, 10281, 0, 1, 0, "BF_zdmOutOption2Support_8",                     10281, 0},
    { 1018,  130, 10282, 0, 1, 0, "BF_zdmOutOption2Support_9",                     10282, 0},
    { 1018,  130, 10283, 0, 1, 0, "BF_zdmOutOption2Support_10",                    10283, 0},
    { 1018,  130, 10284, 0, 1, 0, "BF_zdmOutOption2Support_11",                    10284, 0},  // 810
    { 1018,  130, 10285, 0, 1, 0, "BF_zdmOutOption2Support_12",                    10285, 0},
    { 1018,  130, 10286, 0, 1, 0, "BF_zdmOutOption2Support_13",                    10286, 0},
    { 1018,  130, 10287, 0, 1, 0, "BF_zdmOutOption2Support_14",                    10287, 0},
    { 1018,  130, 10288, 0, 1, 0, "BF_zdmOutOption2Support_15",                    10288, 0},
    { 1018,  130, 10289, 0, 1, 0, "BF_zdmOutOption2Support_16",                    10289, 0},  // 815
    { 1018,  130, 10290, 0, 1, 0, "BF_zdmOutOption2Support_17",                    10290, 0},
    { 1018,  130, 10291, 0, 1, 0, "BF_zdmOutOption2Support_18",                    10291, 0},
    { 1018,  130, 10292, 0, 1, 0, "BF_zdmOutOption2Support_19",                    10292, 0},
    { 1018,  130, 10293, 0, 1, 0, "BF_zdmOutOption2Support_20",                    10293, 0},
    { 1018,  130, 10294, 0, 1, 0, "BF_zdmOutOption2Support_21",                    10294, 0},  // 820
    { 1018,  130, 10295, 0, 1, 0, "BF_zdmOutOption2Support_22",                    10295, 0},
    { 1018,  130, 10296, 0, 1, 0, "BF_zdmOutOption2Support_23",                    10296, 0},
    { 1018,  130, 10297, 0, 1, 0, "BF_zdmOutOption2Support_24",                    10297, 0},
    { 1018,  130, 10298, 0, 1, 0, "BF_zdmOutOption2Support_25",                    10298, 0},
    { 1018,  130, 10299, 0, 1, 0, "BF_zdmOutOption2Support_26",                    10299, 0},  // 825
    { 1018,  130, 10300, 0, 1, 0, "BF_zdmOutOption2Support_27",                    10300, 0},
    { 1018,  130, 10301, 0, 1, 0, "BF_zdmOutOption2Support_28",                    10301, 0},
    { 1018,  130, 10302, 0, 1, 0, "BF_zdmOutOption2Support_29",                    10302, 0},
    { 1018,  130, 10303, 0, 1, 0, "BF_zdmOutOption2Support_30",                    10303, 0},
    { 1018,  130, 10304, 0, 1, 0, "BF_zdmOutOption2Support_31",                    10304, 0},  // 830
    { 1018,  130, 10305, 0, 1, 0, "BF_zdmPaperFreeSizeWidth",                      10305, 0},
    { 1018,  130, 10306, 0, 1, 0, "BF_zdmPaperFreeSizeLength",                     10306, 0},
    { 1018,  130, 10307, 0, 1, 0, "BF_zdmPaperFreeSizeTray",                       10307, 0},
    { 1018,  130, 10308, 0, 1, 0, "BF_zdmPaperFreeSizeOrient",                     10308, 0},
    { 1018,  130, 10309, 0, 1, 0, "BF_zdmPrintFreeSizeWidth",                      10309, 0},  // 835
    { 1018,  130, 10310, 0, 1, 0, "BF_zdmPrintFreeSizeLength",                     10310, 0},
    { 1018,  130, 10311, 0, 1, 0, "BF_zdmPrintFreeSizeTray",                       10311, 0},
    { 1018,  130, 10312, 0, 1, 0, "BF_zdmPrintFreeSizeOrient",                     10312, 0},
    { 1018,  130, 10313, 0, 1, 0, "BF_zdmFrontFunc",                               10313, 0},
    { 1018,  130, 10314, 0, 1, 0, "BF_zdmHiddenFunc_0",                            10314, 0},  // 840
    { 1018,  130, 10315, 0, 1, 0, "BF_zdmHiddenFunc_1",                            10315, 0},
    { 1018,  130, 10316, 0, 1, 0, "BF_zdmHiddenFunc_2",                            10316, 0},
    { 1018,  130, 10317, 0, 1, 0, "BF_zdmHiddenFunc_3",                            10317, 0},
    { 1018,  130, 10318, 0, 1, 0, "BF_zdmHiddenFunc_4",                            10318, 0},
    { 1018,  130, 10319, 0, 1, 0, "BF_zdmHiddenFunc_5",                            10319, 0},  // 845
    { 1018,  130, 10320, 0, 1, 0, "BF_zdmHiddenFunc_6",                            10320, 0},
    { 1018,  130, 10321, 0, 1, 0, "BF_zdmHiddenFunc_7",                            10321, 0},
    { 1018,  130, 10322, 0, 1, 0, "BF_zdmHiddenFunc_8",                            10322, 0},
    { 1018,  130, 10323, 0, 1, 0, "BF_zdmHiddenFunc_9",                            10323, 0},
    { 1018,  130, 10324, 0, 1, 0, "BF_zdmHiddenFunc_10",                           10324, 0},  // 850
    { 1018,  130, 10325, 0, 1, 0, "BF_zdmHiddenFunc_11",                           10325, 0},
    { 1018,  130, 10326, 0, 1, 0, "BF_zdmHiddenFunc_12",                           10326, 0},
    { 1018,  130, 10327, 0, 1, 0, "BF_zdmHiddenFunc_13",                           10327, 0},
    { 1018,  130, 10328, 0, 1, 0, "BF_zdmHiddenFunc_14",                           10328, 0},
    { 1018,  130, 10329, 0, 1, 0, "BF_zdmHiddenFunc_15",                           10329, 0},  // 855
    { 1018,  130, 10330, 0, 1, 0, "BF_zdmHiddenFunc_16",                           10330, 0},
    { 1018,  130, 10331, 0, 1, 0, "BF_zdmHiddenFunc_17",                           10331, 0},
    { 1018,  130, 10332, 0, 1, 0, "BF_zdmHiddenFunc_18",                           10332, 0},
    { 1018,  130, 10333, 0, 1, 0, "BF_zdmHiddenFunc_19",                           10333, 0},
    { 1018,  130, 10334, 0, 1, 0, "BF_zdmHiddenFunc_20",                           10334, 0},  // 860
    { 1018,  130, 10335, 0, 1, 0, "BF_zdmHiddenFunc_21",                           10335, 0},
    { 1018,  130, 10336, 0, 1, 0, "BF_zdmHiddenFunc_22",                           10336, 0},
    { 1018,  130, 10337, 0, 1, 0, "BF_zdmHiddenFunc_23",                           10337, 0},
    { 1018,  130, 10338, 0, 1, 0, "BF_zdmHiddenFunc_24",                           10338, 0},
    { 1018,  130, 10339, 0, 1, 0, "BF_zdmHiddenFunc_25",                           10339, 0},  // 865
    { 1018,  130, 10340, 0, 1, 0, "BF_zdmHiddenFunc_26",                           10340, 0},
    { 1018,  130, 10341, 0, 1, 0, "BF_zdmHiddenFunc_27",                           10341, 0},
    { 1018,  130, 10342, 0, 1, 0, "BF_zdmHiddenFunc_28",                           10342, 0},
    { 1018,  130, 10343, 0, 1, 0, "BF_zdmHiddenFunc_29",                           10343, 0},
    { 1018,  130, 10344, 0, 1, 0, "BF_zdmHiddenFunc_30",                           10344, 0},  // 870
    { 1018,  130, 10345, 0, 1, 0, "BF_zdmHiddenFunc_31",                           10345, 0},
    { 1018,  130, 10346, 0, 1, 0, "BF_zdmExtOutput2_0",                            10346, 0},
    { 1018,  130, 10347, 0, 1, 0, "BF_zdmExtOutput2_1",                            10347, 0},
    { 1018,  130, 10348, 0, 1, 0, "BF_zdmExtOutput2_2",                            10348, 0},
    { 1018,  130, 10349, 0, 1, 0, "BF_zdmExtOutput2_3",                            10349, 0},  // 875
    { 1018,  130, 10350, 0, 1, 0, "BF_zdmExtOutput2_4",                            10350, 0},
    { 1018,  130, 10351, 0, 1, 0, "BF_zdmExtOutput2_5",                            10351, 0},
    { 1018,  130, 10352, 0, 1, 0, "BF_zdmExtOutput2_6",                            10352, 0},
    { 1018,  130, 10353, 0, 1, 0, "BF_zdmExtOutput2_7",                            10353, 0},
    { 1018,  130, 10354, 0, 1, 0, "BF_zdmExtOutput2_8",                            10354, 0},  // 880
    { 1018,  130, 10355, 0, 1, 0, "BF_zdmExtOutput2_9",                            10355, 0},
    { 1018,  130, 10356, 0, 1, 0, "BF_zdmExtOutput2_10",                           10356, 0},
    { 1018,  130, 10357, 0, 1, 0, "BF_zdmExtOutput2_11",                           10357, 0},
    { 1018,  130, 10358, 0, 1, 0, "BF_zdmExtOutput2_12",                           10358, 0},
    { 1018,  130, 10359, 0, 1, 0, "BF_zdmExtOutput2_13",                           10359, 0},  // 885
    { 1018,  130, 10360, 0, 1, 0, "BF_zdmExtOutput2_14",                           10360, 0},
    { 1018,  130, 10361, 0, 1, 0, "BF_zdmExtOutput2_15",                           10361, 0},
    { 1018,  130, 10362, 0, 1, 0, "BF_zdmDryTimer",                                10362, 0},
    { 1018,  130, 10363, 0, 1, 0, "BF_zdmPassMode",                                10363, 0},
    { 1018,  130, 10364, 0, 1, 0, "BF_zdmGammaC",                                  10364, 0},  // 890
    { 1018,  130, 10365, 0, 1, 0, "BF_zdmGammaM",                                  10365, 0},
    { 1018,  130, 10366, 0, 1, 0, "BF_zdmGammaY",                                  10366, 0},
    { 1018,  130, 10367, 0, 1, 0, "BF_zdmGammaK",                                  10367, 0},
    { 1018,  130, 10368, 0, 1, 0, "BF_zdmOrientationManualTray",                   10368, 0},
    { 1018,  130, 10369, 0, 1, 0, "BF_zdmCoverMediaType",                          10369, 0},  // 895
    { 1018,  130, 10370, 0, 1, 0, "BF_zdmBackCoverMediaType",                      10370, 0},
    { 1018,  130, 10371, 0, 1, 0, "BF_zdmMPInputMediaType",                        10371, 0},
    { 1018,  130, 10372, 0, 1, 0, "BF_zdmChapterMediaType",                        10372, 0},
    { 1018,  130, 10373, 0, 1, 0, "BF_zdmReverseCoverInputTray",                   10373, 0},
    { 1018,  130, 10374, 0, 1, 0, "BF_zdmReverseCoverMediaType",                   10374, 0},  // 900
    { 1018,  130, 10375, 0, 1, 0, "BF_zdmReverseCoverType",                        10375, 0},
    { 1018,  130, 10376, 0, 1, 0, "BF_zdmSeparationSheetCycle",                    10376, 0},
    { 1018,  130, 10377, 0, 1, 0, "BF_zdmOutOption3Support_0",                     10377, 0},
    { 1018,  130, 10378, 0, 1, 0, "BF_zdmOutOption3Support_1",                     10378, 0},
    { 1018,  130, 10379, 0, 1, 0, "BF_zdmOutOption3Support_2",                     10379, 0},  // 905
    { 1018,  130, 10380, 0, 1, 0, "BF_zdmOutOption3Support_3",                     10380, 0},
    { 1018,  130, 10381, 0, 1, 0, "BF_zdmOutOption3Support_4",                     10381, 0},
    { 1018,  130, 10382, 0, 1, 0, "BF_zdmOutOption3Support_5",                     10382, 0},
    { 1018,  130, 10383, 0, 1, 0, "BF_zdmOutOption3Support_6",                     10383, 0},
    { 1018,  130, 10384, 0, 1, 0, "BF_zdmOutOption3Support_7",                     10384, 0},  // 910
    { 1018,  130, 10385, 0, 1, 0, "BF_zdmOutOption3Support_8",                     10385, 0},
    { 1018,  130, 10386, 0, 1, 0, "BF_zdmOutOption3Support_9",                     10386, 0},
    { 1018,  130, 10387, 0, 1, 0, "BF_zdmOutOption3Support_10",                    10387, 0},
    { 1018,  130, 10388, 0, 1, 0, "BF_zdmOutOption3Support_11",                    10388, 0},
    { 1018,  130, 10389, 0, 1, 0, "BF_zdmOutOption3Support_12",                    10389, 0},  // 915
    { 1018,  130, 10390, 0, 1, 0, "BF_zdmOutOption3Support_13",                    10390, 0},
    { 1018,  130, 10391, 0, 1, 0, "BF_zdmOutOption3Support_14",                    10391, 0},
    { 1018,  130, 10392, 0, 1, 0, "BF_zdmOutOption3Support_15",                    10392, 0},
    { 1018,  130, 10393, 0, 1, 0, "BF_zdmOutOption3Support_16",                    10393, 0},
    { 1018,  130, 10394, 0, 1, 0, "BF_zdmOutOption3Support_17",                    10394, 0},  // 920
    { 1018,  130, 10395, 0, 1, 0, "BF_zdmOutOption3Support_18",                    10395, 0},
    { 1018,  130, 10396, 0, 1, 0, "BF_zdmOutOption3Support_19",                    10396, 0},
    { 1018,  130, 10397, 0, 1, 0, "BF_zdmOutOption3Support_20",                    10397, 0},
    { 1018,  130, 10398, 0, 1, 0, "BF_zdmOutOption3Support_21",                    10398, 0},
    { 1018,  130, 10399, 0, 1, 0, "BF_zdmOutOption3Support_22",                    10399, 0},  // 925
    { 1018,  130, 10400, 0, 1, 0, "BF_zdmOutOption3Support_23",                    10400, 0},
    { 1018,  130, 10401, 0, 1, 0, "BF_zdmOutOption3Support_24",                    10401, 0},
    { 1018,  130, 10402, 0, 1, 0, "BF_zdmOutOption3Support_25",                    10402, 0},
    { 1018,  130, 10403, 0, 1, 0, "BF_zdmOutOption3Support_26",                    10403, 0},
    { 1018,  130, 10404, 0, 1, 0, "BF_zdmOutOption3Support_27",                    10404, 0},  // 930
    { 1018,  130, 10405, 0, 1, 0, "BF_zdmOutOption3Support_28",                    10405, 0},
    { 1018,  130, 10406, 0, 1, 0, "BF_zdmOutOption3Support_29",                    10406, 0},
    { 1018,  130, 10407, 0, 1, 0, "BF_zdmOutOption3Support_30",                    10407, 0},
    { 1018,  130, 10408, 0, 1, 0, "BF_zdmOutOption3Support_31",                    10408, 0},
    { 1018,  130, 10409, 0, 1, 0, "BF_zdmHiddenDstResolutionBoth",                 10409, 0},  // 935
    { 1018,  130, 10410, 0, 1, 0, "BF_zdmSkipCount",                               10410, 0},
    { 1018,  130, 10411, 0, 1, 0, "BF_zdmPrintSpeed",                              10411, 0},
    { 1018,  130, 10412, 0, 1, 0, "BF_zdmHidden2Func_0",                           10412, 0},
    { 1018,  130, 10413, 0, 1, 0, "BF_zdmHidden2Func_1",                           10413, 0},
    { 1018,  130, 10414, 0, 1, 0, "BF_zdmHidden2Func_2",                           10414, 0},  // 940
    { 1018,  130, 10415, 0, 1, 0, "BF_zdmHidden2Func_3",                           10415, 0},
    { 1018,  130, 10416, 0, 1, 0, "BF_zdmHidden2Func_4",                           10416, 0},
    { 1018,  130, 10417, 0, 1, 0, "BF_zdmHidden2Func_5",                           10417, 0},
    { 1018,  130, 10418, 0, 1, 0, "BF_zdmHidden2Func_6",                           10418, 0},
    { 1018,  130, 10419, 0, 1, 0, "BF_zdmHidden2Func_7",                           10419, 0},  // 945
    { 1018,  130, 10420, 0, 1, 0, "BF_zdmHidden2Func_8",                           10420, 0},
    { 1018,  130, 10421, 0, 1, 0, "BF_zdmHidden2Func_9",                           10421, 0},
    { 1018,  130, 10422, 0, 1, 0, "BF_zdmHidden2Func_10",                          10422, 0},
    { 1018,  130, 10423, 0, 1, 0, "BF_zdmHidden2Func_11",                          10423, 0},
    { 1018,  130, 10424, 0, 1, 0, "BF_zdmHidden2Func_12",                          10424, 0},  // 950
    { 1018,  130, 10425, 0, 1, 0, "BF_zdmHidden2Func_13",                          10425, 0},
    { 1018,  130, 10426, 0, 1, 0, "BF_zdmHidden2Func_14",                          10426, 0},
    { 1018,  130, 10427, 0, 1, 0, "BF_zdmHidden2Func_15",                          10427, 0},
    { 1018,  130, 10428, 0, 1, 0, "BF_zdmHidden2Func_16",                          10428, 0},
    { 1018,  130, 10429, 0, 1, 0, "BF_zdmHidden2Func_17",                          10429, 0},  // 955
    { 1018,  130, 10430, 0, 1, 0, "BF_zdmHidden2Func_18",                          10430, 0},
    { 1018,  130, 10431, 0, 1, 0, "BF_zdmHidden2Func_19",                          10431, 0},
    { 1018,  130, 10432, 0, 1, 0, "BF_zdmHidden2Func_20",                          10432, 0},
    { 1018,  130, 10433, 0, 1, 0, "BF_zdmHidden2Func_21",                          10433, 0},
    { 1018,  130, 10434, 0, 1, 0, "BF_zdmHidden2Func_22",                          10434, 0},  // 960
    { 1018,  130, 10435, 0, 1, 0, "BF_zdmHidden2Func_23",                          10435, 0},
    { 1018,  130, 10436, 0, 1, 0, "BF_zdmHidden2Func_24",                          10436, 0},
    { 1018,  130, 10437, 0, 1, 0, "BF_zdmHidden2Func_25",                          10437, 0},
    { 1018,  130, 10438, 0, 1, 0, "BF_zdmHidden2Func_26",                          10438, 0},
    { 1018,  130, 10439, 0, 1, 0, "BF_zdmHidden2Func_27",                          10439, 0},  // 965
    { 1018,  130, 10440, 0, 1, 0, "BF_zdmHidden2Func_28",                          10440, 0},
    { 1018,  130, 10441, 0, 1, 0, "BF_zdmHidden2Func_29",                          10441, 0},
    { 1018,  130, 10442, 0, 1, 0, "BF_zdmHidden2Func_30",                          10442, 0},
    { 1018,  130, 10443, 0, 1, 0, "BF_zdmHidden2Func_31",                          10443, 0},
    { 1018,  130, 10444, 0, 1, 0, "BF_zdmOutOption4Support_0",                     10444, 0},  // 970
    { 1018,  130, 10445, 0, 1, 0, "BF_zdmOutOption4Support_1",                     10445, 0},
    { 1018,  130, 10446, 0, 1, 0, "BF_zdmOutOption4Support_2",                     10446, 0},
    { 1018,  130, 10447, 0, 1, 0, "BF_zdmOutOption4Support_3",                     10447, 0},
    { 1018,  130, 10448, 0, 1, 0, "BF_zdmOutOption4Support_4",                     10448, 0},
    { 1018,  130, 10449, 0, 1, 0, "BF_zdmOutOption4Support_5",                     10449, 0},  // 975
    { 1018,  130, 10450, 0, 1, 0, "BF_zdmOutOption4Support_6",                     10450, 0},
    { 1018,  130, 10451, 0, 1, 0, "BF_zdmOutOption4Support_7",                     10451, 0},
    { 1018,  130, 10452, 0, 1, 0, "BF_zdmOutOption4Support_8",                     10452, 0},
    { 1018,  130, 10453, 0, 1, 0, "BF_zdmOutOption4Support_9",                     10453, 0},
    { 1018,  130, 10454, 0, 1, 0, "BF_zdmOutOption4Support_10",                    10454, 0},  // 980
    { 1018,  130, 10455, 0, 1, 0, "BF_zdmOutOption4Support_11",                    10455, 0},
    { 1018,  130, 10456, 0, 1, 0, "BF_zdmOutOption4Support_12",                    10456, 0},
    { 1018,  130, 10457, 0, 1, 0, "BF_zdmOutOption4Support_13",                    10457, 0},
    { 1018,  130, 10458, 0, 1, 0, "BF_zdmOutOption4Support_14",                    10458, 0},
    { 1018,  130, 10459, 0, 1, 0, "BF_zdmOutOption4Support_15",                    10459, 0},  // 985
    { 1018,  130, 10460, 0, 1, 0, "BF_zdmOutOption4Support_16",                    10460, 0},
    { 1018,  130, 10461, 0, 1, 0, "BF_zdmOutOption4Support_17",                    10461, 0},
    { 1018,  130, 10462, 0, 1, 0, "BF_zdmOutOption4Support_18",                    10462, 0},
    { 1018,  130, 10463, 0, 1, 0, "BF_zdmOutOption4Support_19",                    10463, 0},
    { 1018,  130, 10464, 0, 1, 0, "BF_zdmOutOption4Support_20",                    10464, 0},  // 990
    { 1018,  130, 10465, 0, 1, 0, "BF_zdmOutOption4Support_21",                    10465, 0},
    { 1018,  130, 10466, 0, 1, 0, "BF_zdmOutOption4Support_22",                    10466, 0},
    { 1018,  130, 10467, 0, 1, 0, "BF_zdmOutOption4Support_23",                    10467, 0},
    { 1018,  130, 10468, 0, 1, 0, "BF_zdmOutOption4Support_24",                    10468, 0},
    { 1018,  130, 10469, 0, 1, 0, "BF_zdmOutOption4Support_25",                    10469, 0},  // 995
    { 1018,  130, 10470, 0, 1, 0, "BF_zdmOutOption4Support_26",                    10470, 0},
    { 1018,  130, 10471, 0, 1, 0, "BF_zdmOutOption4Support_27",                    10471, 0},
    { 1018,  130, 10472, 0, 1, 0, "BF_zdmOutOption4Support_28",                    10472, 0},
    { 1018,  130, 10473, 0, 1, 0, "BF_zdmOutOption4Support_29",                    10473, 0},
    { 1018,  130, 10474, 0, 1, 0, "BF_zdmOutOption4Support_30",                    10474, 0},  // 1000
    { 1018,  130, 10475, 0, 1, 0, "BF_zdmOutOption4Support_31",                    10475, 0},
    { 1018,  130, 10476, 0, 1, 0, "BF_zdmFoldType",                                10476, 0},
    { 1018,  130, 10477, 0, 1, 0, "BF_zdmCopyProtectColor",                        10477, 0},
    { 1018,  130, 10478, 0, 1, 0, "BF_zdmCopyProtectDensity",                      10478, 0},
    { 1018,  130, 10479, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_0",                 10479, 0},  // 1005
    { 1018,  130, 10480, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_1",                 10480, 0},
    { 1018,  130, 10481, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_2",                 10481, 0},
    { 1018,  130, 10482, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_3",                 10482, 0},
    { 1018,  130, 10483, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_4",                 10483, 0},
    { 1018,  130, 10484, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_5",                 10484, 0},  // 1010
    { 1018,  130, 10485, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_6",                 10485, 0},
    { 1018,  130, 10486, 0, 1, 0, "BF_zdmCopyProtectFuncSelect_7",                 10486, 0},
    { 1018,  130, 10487, 0, 1, 0, "BF_zdmCopyProtectTileMask",                     10487, 0},
    { 1018,  130, 10488, 0, 1, 0, "BF_zdmCopyProtectPosi",                         10488, 0},
    { 1018,  130, 10489, 0, 1, 0, "BF_zdmCopyProtectChar",                         10489, 0},  // 1015
    { 1018,  130, 10490, 0, 1, 0, "BF_zdmCopyProtectFontName",                     10490, 0},
    { 1018,  130, 10491, 0, 1, 0, "BF_zdmCopyProtectFontStyle",                    10491, 0},
    { 1018,  130, 10492, 0, 1, 0, "BF_zdmCopyProtectFontPoint",                    10492, 0},
    { 1018,  130, 10493, 0, 1, 0, "BF_zdmCopyProtectAngle",                        10493, 0},
    { 1018,  130, 10494, 0, 1, 0, "BF_zdmCopyProtectLinePitch",                    10494, 0},  // 1020
    { 1018,  130, 10495, 0, 1, 0, "BF_zdmFunc2Select_0",                           10495, 0},
    { 1018,  130, 10496, 0, 1, 0, "BF_zdmFunc2Select_1",                           10496, 0},
    { 1018,  130, 10497, 0, 1, 0, "BF_zdmFunc2Select_2",                           10497, 0},
    { 1018,  130, 10498, 0, 1, 0, "BF_zdmFunc2Select_3",                           10498, 0},
    { 1018,  130, 10499, 0, 1, 0, "BF_zdmFunc2Select_4",                           10499, 0},  // 1025
    { 1018,  130, 10500, 0, 1, 0, "BF_zdmFunc2Select_5",                           10500, 0},
    { 1018,  130, 10501, 0, 1, 0, "BF_zdmFunc2Select_6",                           10501, 0},
    { 1018,  130, 10502, 0, 1, 0, "BF_zdmFunc2Select_7",                           10502, 0},
    { 1018,  130, 10503, 0, 1, 0, "BF_zdmFunc2Select_8",                           10503, 0},
    { 1018,  130, 10504, 0, 1, 0, "BF_zdmFunc2Select_9",                           10504, 0},  // 1030
    { 1018,  130, 10505, 0, 1, 0, "BF_zdmFunc2Select_10",                          10505, 0},
    { 1018,  130, 10506, 0, 1, 0, "BF_zdmFunc2Select_11",                          10506, 0},
    { 1018,  130, 10507, 0, 1, 0, "BF_zdmFunc2Select_12",                          10507, 0},
    { 1018,  130, 10508, 0, 1, 0, "BF_zdmFunc2Select_13",                          10508, 0},
    { 1018,  130, 10509, 0, 1, 0, "BF_zdmFunc2Select_14",                          10509, 0},  // 1035
    { 1018,  130, 10510, 0, 1, 0, "BF_zdmFunc2Select_15",                          10510, 0},
    { 1018,  130, 10511, 0, 1, 0, "BF_zdmFunc2Select_16",                          10511, 0},
    { 1018,  130, 10512, 0, 1, 0, "BF_zdmFunc2Select_17",                          10512, 0},
    { 1018,  130, 10513, 0, 1, 0, "BF_zdmFunc2Select_18",                          10513, 0},
    { 1018,  130, 10514, 0, 1, 0, "BF_zdmFunc2Select_19",                          10514, 0},  // 1040
    { 1018,  130, 10515, 0, 1, 0, "BF_zdmFunc2Select_20",                          10515, 0},
    { 1018,  130, 10516, 0, 1, 0, "BF_zdmFunc2Select_21",                          10516, 0},
    { 1018,  130, 10517, 0, 1, 0, "BF_zdmFunc2Select_22",                          10517, 0},
    { 1018,  130, 10518, 0, 1, 0, "BF_zdmFunc2Select_23",                          10518, 0},
    { 1018,  130, 10519, 0, 1, 0, "BF_zdmFunc2Select_24",                          10519, 0},  // 1045
    { 1018,  130, 10520, 0, 1, 0, "BF_zdmFunc2Select_25",                          10520, 0},
    { 1018,  130, 10521, 0, 1, 0, "BF_zdmFunc2Select_26",                          10521, 0},
    { 1018,  130, 10522, 0, 1, 0, "BF_zdmFunc2Select_27",                          10522, 0},
    { 1018,  130, 10523, 0, 1, 0, "BF_zdmFunc2Select_28",                          10523, 0},
    { 1018,  130, 10524, 0, 1, 0, "BF_zdmFunc2Select_29",                          10524, 0},  // 1050
    { 1018,  130, 10525, 0, 1, 0, "BF_zdmFunc2Select_30",                          10525, 0},
    { 1018,  130, 10526, 0, 1, 0, "BF_zdmFunc2Select_31",                          10526, 0},
    { 1018,  130, 10527, 0, 1, 0, "BF_zdmSupportFunc2Select_0",                    10527, 0},
    { 1018,  130, 10528, 0, 1, 0, "BF_zdmSupportFunc2Select_1",                    10528, 0},
    { 1018,  130, 10529, 0, 1, 0, "BF_zdmSupportFunc2Select_2",                    10529, 0},  // 1055
    { 1018,  130, 10530, 0, 1, 0, "BF_zdmSupportFunc2Select_3",                    10530, 0},
    { 1018,  130, 10531, 0, 1, 0, "BF_zdmSupportFunc2Select_4",                    10531, 0},
    { 1018,  130, 10532, 0, 1, 0, "BF_zdmSupportFunc2Select_5",                    10532, 0},
    { 1018,  130, 10533, 0, 1, 0, "BF_zdmSupportFunc2Select_6",                    10533, 0},
    { 1018,  130, 10534, 0, 1, 0, "BF_zdmSupportFunc2Select_7",                    10534, 0},  // 1060
    { 1018,  130, 10535, 0, 1, 0, "BF_zdmSupportFunc2Select_8",                    10535, 0},
    { 1018,  130, 10536, 0, 1, 0, "BF_zdmSupportFunc2Select_9",                    10536, 0},
    { 1018,  130, 10537, 0, 1, 0, "BF_zdmSupportFunc2Select_10",                   10537, 0},
    { 1018,  130, 10538, 0, 1, 0, "BF_zdmSupportFunc2Select_11",                   10538, 0},
    { 1018,  130, 10539, 0, 1, 0, "BF_zdmSupportFunc2Select_12",                   10539, 0},  // 1065
    { 1018,  130, 10540, 0, 1, 0, "BF_zdmSupportFunc2Select_13",                   10540, 0},
    { 1018,  130, 10541, 0, 1, 0, "BF_zdmSupportFunc2Select_14",                   10541, 0},
    { 1018,  130, 10542, 0, 1, 0, "BF_zdmSupportFunc2Select_15",                   10542, 0},
    { 1018,  130, 10543, 0, 1, 0, "BF_zdmSupportFunc2Select_16",                   10543, 0},
    { 1018,  130, 10544, 0, 1, 0, "BF_zdmSupportFunc2Select_17",                   10544, 0},  // 1070
    { 1018,  130, 10545, 0, 1, 0, "BF_zdmSupportFunc2Select_18",                   10545, 0},
    { 1018,  130, 10546, 0, 1, 0, "BF_zdmSupportFunc2Select_19",                   10546, 0},
    { 1018,  130, 10547, 0, 1, 0, "BF_zdmSupportFunc2Select_20",                   10547, 0},
    { 1018,  130, 10548, 0, 1, 0, "BF_zdmSupportFunc2Select_21",                   10548, 0},
    { 1018,  130, 10549, 0, 1, 0, "BF_zdmSupportFunc2Select_22",                   10549, 0},  // 1075
    { 1018,  130, 10550, 0, 1, 0, "BF_zdmSupportFunc2Select_23",                   10550, 0},
    { 1018,  130, 10551, 0, 1, 0, "BF_zdmSupportFunc2Select_24",                   10551, 0},
    { 1018,  130, 10552, 0, 1, 0, "BF_zdmSupportFunc2Select_25",                   10552, 0},
    { 1018,  130, 10553, 0, 1, 0, "BF_zdmSupportFunc2Select_26",                   10553, 0},
    { 1018,  130, 10554, 0, 1, 0, "BF_zdmSupportFunc2Select_27",                   10554, 0},  // 1080
    { 1018,  130, 10555, 0, 1, 0, "BF_zdmSupportFunc2Select_28",                   10555, 0},
    { 1018,  130, 10556, 0, 1, 0, "BF_zdmSupportFunc2Select_29",                   10556, 0},
    { 1018,  130, 10557, 0, 1, 0, "BF_zdmSupportFunc2Select_30",                   10557, 0},
    { 1018,  130, 10558, 0, 1, 0, "BF_zdmSupportFunc2Select_31",                   10558, 0},
    { 1018,  130, 10559, 0, 1, 0, "BF_zdmPaperINCHLength",                         10559, 0},  // 1085
    { 1018,  130, 10560, 0, 1, 0, "BF_zdmPaperINCHWidth",                          10560, 0},
    { 1018,  130, 10561, 0, 1, 0, "BF_zdmDstPaperLengthMM",                        10561, 0},
    { 1018,  130, 10562, 0, 1, 0, "BF_zdmDstPaperWidthMM",                         10562, 0},
    { 1018,  130, 10563, 0, 1, 0, "BF_zdmTrackID",                                 10563, 0},
    { 1018,  130, 10564, 0, 1, 0, "BF_zdmDuplexDryTimer",                          10564, 0},  // 1090
    { 1018,  130, 10565, 0, 1, 0, "BF_zdmDitherEDType",                            10565, 0},
    { 1018,  130, 10566, 0, 1, 0, "BF_zdmPreviewPrint",                            10566, 0},
    { 1018,  130, 10567, 0, 1, 0, "BF_zdmRotationMode",                            10567, 0},
    { 1018,  130, 10568, 0, 1, 0, "BF_zdmTonerSaveDensityType",                    10568, 0},
    { 1018,  130, 10569, 0, 1, 0, "BF_zdmTonerSaveDensityText",                    10569, 0},  // 1095
    { 1018,  130, 10570, 0, 1, 0, "BF_zdmTonerSaveDensityLine",                    10570, 0},
    { 1018,  130, 10571, 0, 1, 0, "BF_zdmTonerSaveDensityImage",                   10571, 0},
    { 1018,  130, 10572, 0, 1, 0, "BF_zdmSharedPrnData",                           10572, 0},
    { 1018,  130, 10573, 0, 1, 0, "BF_zdmPausePrintFileName",                      10573, 0},
    { 1018,  130, 10574, 0, 1, 0, "BF_zdmSavePrintFileName",                       10574, 0},  // 1100
    { 1018,  130, 10575, 0, 1, 0, "BF_zdmSavePrintPassword",                       10575, 0},
    { 1018,  130, 10576, 0, 1, 0, "BF_zdmPaperFitType",                            10576, 0},
    { 1018,  130, 10577, 0, 1, 0, "BF_zdmSpoolType",                               10577, 0},
    { 1018,  130, 10578, 0, 1, 0, "BF_zdmAuthUserNameCharSet",                     10578, 0},
    { 1018,  130, 10579, 0, 1, 0, "BF_zdmAuthPasswordCharSet",                     10579, 0},  // 1105
    { 1018,  130, 10580, 0, 1, 0, "BF_zdmHidden3Func_0",                           10580, 0},
    { 1018,  130, 10581, 0, 1, 0, "BF_zdmHidden3Func_1",                           10581, 0},
    { 1018,  130, 10582, 0, 1, 0, "BF_zdmHidden3Func_2",                           10582, 0},
    { 1018,  130, 10583, 0, 1, 0, "BF_zdmHidden3Func_3",                           10583, 0},
    { 1018,  130, 10584, 0, 1, 0, "BF_zdmHidden3Func_4",                           10584, 0},  // 1110
    { 1018,  130, 10585, 0, 1, 0, "BF_zdmHidden3Func_5",                           10585, 0},
    { 1018,  130, 10586, 0, 1, 0, "BF_zdmHidden3Func_6",                           10586, 0},
    { 1018,  130, 10587, 0, 1, 0, "BF_zdmHidden3Func_7",                           10587, 0},
    { 1018,  130, 10588, 0, 1, 0, "BF_zdmHidden3Func_8",                           10588, 0},
    { 1018,  130, 10589, 0, 1, 0, "BF_zdmHidden3Func_9",                           10589, 0},  // 1115
    { 1018,  130, 10590, 0, 1, 0, "BF_zdmHidden3Func_10",                          10590, 0},
    { 1018,  130, 10591, 0, 1, 0, "BF_zdmHidden3Func_11",                          10591, 0},
    { 1018,  130, 10592, 0, 1, 0, "BF_zdmHidden3Func_12",                          10592, 0},
    { 1018,  130, 10593, 0, 1, 0, "BF_zdmHidden3Func_13",                          10593, 0},
    { 1018,  130, 10594, 0, 1, 0, "BF_zdmHidden3Func_14",                          10594, 0},  // 1120
    { 1018,  130, 10595, 0, 1, 0, "BF_zdmHidden3Func_15",                          10595, 0},
    { 1018,  130, 10596, 0, 1, 0, "BF_zdmHidden3Func_16",                          10596, 0},
    { 1018,  130, 10597, 0, 1, 0, "BF_zdmHidden3Func_17",                          10597, 0},
    { 1018,  130, 10598, 0, 1, 0, "BF_zdmHidden3Func_18",                          10598, 0},
    { 1018,  130, 10599, 0, 1, 0, "BF_zdmHidden3Func_19",                          10599, 0},  // 1125
    { 1018,  130, 10600, 0, 1, 0, "BF_zdmHidden3Func_20",                          10600, 0},
    { 1018,  130, 10601, 0, 1, 0, "BF_zdmHidden3Func_21",                          10601, 0},
    { 1018,  130, 10602, 0, 1, 0, "BF_zdmHidden3Func_22",                          10602, 0},
    { 1018,  130, 10603, 0, 1, 0, "BF_zdmHidden3Func_23",                          10603, 0},
    { 1018,  130, 10604, 0, 1, 0, "BF_zdmHidden3Func_24",                          10604, 0},  // 1130
    { 1018,  130, 10605, 0, 1, 0, "BF_zdmHidden3Func_25",                          10605, 0},
    { 1018,  130, 10606, 0, 1, 0, "BF_zdmHidden3Func_26",                          10606, 0},
    { 1018,  130, 10607, 0, 1, 0, "BF_zdmHidden3Func_27",                          10607, 0},
    { 1018,  130, 10608, 0, 1, 0, "BF_zdmHidden3Func_28",                          10608, 0},
    { 1018,  130, 10609, 0, 1, 0, "BF_zdmHidden3Func_29",                          10609, 0},  // 1135
    { 1018,  130, 10610, 0, 1, 0, "BF_zdmHidden3Func_30",                          10610, 0},
    { 1018,  130, 10611, 0, 1, 0, "BF_zdmHidden3Func_31",                          10611, 0},
    { 1018,  130, 10612, 0, 1, 0, "BF_zdmHidden4Func_0",                           10612, 0},
    { 1018,  130, 10613, 0, 1, 0, "BF_zdmHidden4Func_1",                           10613, 0},
    { 1018,  130, 10614, 0, 1, 0, "BF_zdmHidden4Func_2",                           10614, 0},  // 1140
    { 1018,  130, 10615, 0, 1, 0, "BF_zdmHidden4Func_3",                           10615, 0},
    { 1018,  130, 10616, 0, 1, 0, "BF_zdmHidden4Func_4",                           10616, 0},
    { 1018,  130, 10617, 0, 1, 0, "BF_zdmHidden4Func_5",                           10617, 0},
    { 1018,  130, 10618, 0, 1, 0, "BF_zdmHidden4Func_6",                           10618, 0},
    { 1018,  130, 10619, 0, 1, 0, "BF_zdmHidden4Func_7",                           10619, 0},  // 1145
    { 1018,  130, 10620, 0, 1, 0, "BF_zdmHidden4Func_8",                           10620, 0},
    { 1018,  130, 10621, 0, 1, 0, "BF_zdmHidden4Func_9",                           10621, 0},
    { 1018,  130, 10622, 0, 1, 0, "BF_zdmHidden4Func_10",                          10622, 0},
    { 1018,  130, 10623, 0, 1, 0, "BF_zdmHidden4Func_11",                          10623, 0},
    { 1018,  130, 10624, 0, 1, 0, "BF_zdmHidden4Func_12",                          10624, 0},  // 1150
    { 1018,  130, 10625, 0, 1, 0, "BF_zdmHidden4Func_13",                          10625, 0},
    { 1018,  130, 10626, 0, 1, 0, "BF_zdmHidden4Func_14",                          10626, 0},
    { 1018,  130, 10627, 0, 1, 0, "BF_zdmHidden4Func_15",                          10627, 0},
    { 1018,  130, 10628, 0, 1, 0, "BF_zdmHidden4Func_16",                          10628, 0},
    { 1018,  130, 10629, 0, 1, 0, "BF_zdmHidden4Func_17",                          10629, 0},  // 1155
    { 1018,  130, 10630, 0, 1, 0, "BF_zdmHidden4Func_18",                          10630, 0},
    { 1018,  130, 10631, 0, 1, 0, "BF_zdmHidden4Func_19",                          10631, 0},
    { 1018,  130, 10632, 0, 1, 0, "BF_zdmHidden4Func_20",                          10632, 0},
    { 1018,  130, 10633, 0, 1, 0, "BF_zdmHidden4Func_21",                          10633, 0},
    { 1018,  130, 10634, 0, 1, 0, "BF_zdmHidden4Func_22",                          10634, 0},  // 1160
    { 1018,  130, 10635, 0, 1, 0, "BF_zdmHidden4Func_23",                          10635, 0},
    { 1018,  130, 10636, 0, 1, 0, "BF_zdmHidden4Func_24",                          10636, 0},
    { 1018,  130, 10637, 0, 1, 0, "BF_zdmHidden4Func_25",                          10637, 0},
    { 1018,  130, 10638, 0, 1, 0, "BF_zdmHidden4Func_26",                          10638, 0},
    { 1018,  130, 10639, 0, 1, 0, "BF_zdmHidden4Func_27",                          10639, 0},  // 1165
    { 1018,  130, 10640, 0, 1, 0, "BF_zdmHidden4Func_28",                          10640, 0},
    { 1018,  130, 10641, 0, 1, 0, "BF_zdmHidden4Func_29",                          10641, 0},
    { 1018,  130, 10642, 0, 1, 0, "BF_zdmHidden4Func_30",                          10642, 0},
    { 1018,  130, 10643, 0, 1, 0, "BF_zdmHidden4Func_31",                          10643, 0},
    { 1018,  130, 10644, 0, 1, 0, "BF_zdmNupLayout",                               10644, 0},  // 1170
    { 1018,  130, 10645, 0, 1, 0, "BF_zdmBookLayout",                              10645, 0},
    { 1018,  130, 10646, 0, 1, 0, "BF_zdmDiskSpace",                               10646, 0},
    { 1018,  130, 10647, 0, 1, 0, "BF_zdmPrintAndSavePassword",                    10647, 0},
    { 1018,  130, 10648, 0, 1, 0, "BF_zdmPrintAndSaveFileName",                    10648, 0},
    { 1018,  130, 10649, 0, 1, 0, "BF_zdmDriverID",                                10649, 0},  // 1175
    { 1018,  130, 10650, 0, 1, 0, "BF_zdmIntPrint",                                10650, 0},
    { 1018,  130, 10651, 0, 1, 0, "BF_zdmCharSet",                                 10651, 0},
    { 1018,  130, 10652, 0, 1, 0, "BF_zdmIniFileName",                             10652, 0},
    { 1018,  130, 10653, 0, 1, 0, "BF_zdmiCDCVerStr",                              10653, 0},
    { 1018,  130, 10654, 0, 1, 0, "BF_zdmiZPJLVerStr",                             10654, 0},  // 1180
    { 1018,  130, 10655, 0, 1, 0, "BF_zdmZcomMark",                                10655, 0},
    { 1018,  130, 10656, 0, 1, 0, "BF_zdmZcomVersion",                             10656, 0},
    { 1018,  130, 10657, 0, 1, 0, "BF_zdmZcomMember",                              10657, 0},
    { 1018,  130, 10658, 0, 1, 0, "BF_zdmZcomCaps",                                10658, 0},
    { 1018,  130, 10659, 0, 1, 0, "BF_zdmJobBinder",                               10659, 0},  // 1185
    { 1018,  130, 10660, 0, 1, 0, "BF_zdmQWInstalled",                             10660, 0},
    { 1018,  130, 10661, 0, 1, 0, "BF_zdmCallSrc",                                 10661, 0},
    { 1018,  130, 10662, 0, 1, 0, "BF_zdmOSKind",                                  10662, 0},
    { 1018,  130, 10663, 0, 1, 0, "BF_zdmBatchInst",                               10663, 0},
    { 1018,  130, 10664, 0, 1, 0, "BF_zdmPrintLog",                                10664, 0},  // 1190
    { 1018,  130, 10665, 0, 1, 0, "BF_zdmBiDirect",                                10665, 0},
    { 1018,  130, 10666, 0, 1, 0, "BF_zdmNoPermission",                            10666, 0},
    { 1018,  130, 10667, 0, 1, 0, "BF_zdmPresentUIMode",                           10667, 0},
    { 1018,  130, 10668, 0, 1, 0, "BF_zdmBidiSupport",                             10668, 0},
    { 1018,  130, 10669, 0, 1, 0, "BF_zdmServerClientMode",                        10669, 0},  // 1195
    { 1018,  130, 10670, 0, 1, 0, "BF_zdmUserCodeFIX",                             10670, 0},
    { 1018,  130, 10671, 0, 1, 0, "BF_zdmUserCodeGet",                             10671, 0},
    { 1018,  130, 10672, 0, 1, 0, "BF_zdmJBInstalled",                             10672, 0},
    { 1018,  130, 10673, 0, 1, 0, "BF_zdmPropertyType",                            10673, 0},
    { 1018,  130, 10674, 0, 1, 0, "BF_zdmUserCodeDLL",                             10674, 0},  // 1200
    { 1018,  130, 10675, 0, 1, 0, "BF_zdmTSE",                                     10675, 0},
    { 1018,  130, 10676, 0, 1, 0, "BF_zdmAdmin",                                   10676, 0},
    { 1018,  130, 10677, 0, 1, 0, "BF_zdmBidiFunc",                                10677, 0},
    { 1018,  130, 10678, 0, 1, 0, "BF_wdmJudgeHook1_0",                            10678, 0},
    { 1018,  130, 10679, 0, 1, 0, "BF_wdmJudgeHook1_1",                            10679, 0},  // 1205
    { 1018,  130, 10680, 0, 1, 0, "BF_wdmJudgeHook1_2",                            10680, 0},
    { 1018,  130, 10681, 0, 1, 0, "BF_wdmJudgeHook1_3",                            10681, 0},
    { 1018,  130, 10682, 0, 1, 0, "BF_wdmJudgeHook1_4",                            10682, 0},
    { 1018,  130, 10683, 0, 1, 0, "BF_wdmJudgeHook1_5",                            10683, 0},
    { 1018,  130, 10684, 0, 1, 0, "BF_wdmJudgeHook1_6",                            10684, 0},  // 1210
    { 1018,  130, 10685, 0, 1, 0, "BF_wdmJudgeHook1_7",                            10685, 0},
    { 1018,  130, 10686, 0, 1, 0, "BF_wdmJudgeHook1_8",                            10686, 0},
    { 1018,  130, 10687, 0, 1, 0, "BF_wdmJudgeHook1_9",                            10687, 0},
    { 1018,  130, 10688, 0, 1, 0, "BF_wdmJudgeHook1_10",                           10688, 0},
    { 1018,  130, 10689, 0, 1, 0, "BF_wdmJudgeHook1_11",                           10689, 0},  // 1215
    { 1018,  130, 10690, 0, 1, 0, "BF_wdmJudgeHook1_12",                           10690, 0},
    { 1018,  130, 10691, 0, 1, 0, "BF_wdmJudgeHook1_13",                           10691, 0},
    { 1018,  130, 10692, 0, 1, 0, "BF_wdmJudgeHook1_14",                           10692, 0},
    { 1018,  130, 10693, 0, 1, 0, "BF_wdmJudgeHook1_15",                           10693, 0},
    { 1018,  130, 10694, 0, 1, 0, "BF_wdmJudgeHook1_16",                           10694, 0},  // 1220
    { 1018,  130, 10695, 0, 1, 0, "BF_wdmJudgeHook1_17",                           10695, 0},
    { 1018,  130, 10696, 0, 1, 0, "BF_wdmJudgeHook1_18",                           10696, 0},
    { 1018,  130, 10697, 0, 1, 0, "BF_wdmJudgeHook1_19",                           10697, 0},
    { 1018,  130, 10698, 0, 1, 0, "BF_wdmJudgeHook1_20",                           10698, 0},
    { 1018,  130, 10699, 0, 1, 0, "BF_wdmJudgeHook1_21",                           10699, 0},  // 1225
    { 1018,  130, 10700, 0, 1, 0, "BF_wdmJudgeHook1_22",                           10700, 0},
    { 1018,  130, 10701, 0, 1, 0, "BF_wdmJudgeHook1_23",                           10701, 0},
    { 1018,  130, 10702, 0, 1, 0, "BF_wdmJudgeHook1_24",                           10702, 0},
    { 1018,  130, 10703, 0, 1, 0, "BF_wdmJudgeHook1_25",                           10703, 0},
    { 1018,  130, 10704, 0, 1, 0, "BF_wdmJudgeHook1_26",                           10704, 0},  // 1230
    { 1018,  130, 10705, 0, 1, 0, "BF_wdmJudgeHook1_27",                           10705, 0},
    { 1018,  130, 10706, 0, 1, 0, "BF_wdmJudgeHook1_28",                           10706, 0},
    { 1018,  130, 10707, 0, 1, 0, "BF_wdmJudgeHook1_29",                           10707, 0},
    { 1018,  130, 10708, 0, 1, 0, "BF_wdmJudgeHook1_30",                           10708, 0},
    { 1018,  130, 10709, 0, 1, 0, "BF_wdmJudgeHook1_31",                           10709, 0},  // 1235
    { 1018,  130, 10710, 0, 1, 0, "BF_wdmJudgeHook2_0",                            10710, 0},
    { 1018,  130, 10711, 0, 1, 0, "BF_wdmJudgeHook2_1",                            10711, 0},
    { 1018,  130, 10712, 0, 1, 0, "BF_wdmJudgeHook2_2",                            10712, 0},
    { 1018,  130, 10713, 0, 1, 0, "BF_wdmJudgeHook2_3",                            10713, 0},
    { 1018,  130, 10714, 0, 1, 0, "BF_wdmJudgeHook2_4",                            10714, 0},  // 1240
    { 1018,  130, 10715, 0, 1, 0, "BF_wdmJudgeHook2_5",                            10715, 0},
    { 1018,  130, 10716, 0, 1, 0, "BF_wdmJudgeHook2_6",                            10716, 0},
    { 1018,  130, 10717, 0, 1, 0, "BF_wdmJudgeHook2_7",                            10717, 0},
    { 1018,  130, 10718, 0, 1, 0, "BF_wdmJudgeHook2_8",                            10718, 0},
    { 1018,  130, 10719, 0, 1, 0, "BF_wdmJudgeHook2_9",                            10719, 0},  // 1245
    { 1018,  130, 10720, 0, 1, 0, "BF_wdmJudgeHook2_10",                           10720, 0},
    { 1018,  130, 10721, 0, 1, 0, "BF_wdmJudgeHook2_11",                           10721, 0},
    { 1018,  130, 10722, 0, 1, 0, "BF_wdmJudgeHook2_12",                           10722, 0},
    { 1018,  130, 10723, 0, 1, 0, "BF_wdmJudgeHook2_13",                           10723, 0},
    { 1018,  130, 10724, 0, 1, 0, "BF_wdmJudgeHook2_14",                           10724, 0},  // 1250
    { 1018,  130, 10725, 0, 1, 0, "BF_wdmJudgeHook2_15",                           10725, 0},
    { 1018,  130, 10726, 0, 1, 0, "BF_wdmJudgeHook2_16",                           10726, 0},
    { 1018,  130, 10727, 0, 1, 0, "BF_wdmJudgeHook2_17",                           10727, 0},
    { 1018,  130, 10728, 0, 1, 0, "BF_wdmJudgeHook2_18",                           10728, 0},
    { 1018,  130, 10729, 0, 1, 0, "BF_wdmJudgeHook2_19",                           10729, 0},  // 1255
    { 1018,  130, 10730, 0, 1, 0, "BF_wdmJudgeHook2_20",                           10730, 0},
    { 1018,  130, 10731, 0, 1, 0, "BF_wdmJudgeHook2_21",                           10731, 0},
    { 1018,  130, 10732, 0, 1, 0, "BF_wdmJudgeHook2_22",                           10732, 0},
    { 1018,  130, 10733, 0, 1, 0, "BF_wdmJudgeHook2_23",                           10733, 0},
    { 1018,  130, 10734, 0, 1, 0, "BF_wdmJudgeHook2_24",                           10734, 0},  // 1260
    { 1018,  130, 10735, 0, 1, 0, "BF_wdmJudgeHook2_25",                           10735, 0},
    { 1018,  130, 10736, 0, 1, 0, "BF_wdmJudgeHook2_26",                           10736, 0},
    { 1018,  130, 10737, 0, 1, 0, "BF_wdmJudgeHook2_27",                           10737, 0},
    { 1018,  130, 10738, 0, 1, 0, "BF_wdmJudgeHook2_28",                           10738, 0},
    { 1018,  130, 10739, 0, 1, 0, "BF_wdmJudgeHook2_29",                           10739, 0},  // 1265
    { 1018,  130, 10740, 0, 1, 0, "BF_wdmJudgeHook2_30",                           10740, 0},
    { 1018,  130, 10741, 0, 1, 0, "BF_wdmJudgeHook2_31",                           10741, 0},
    { 1018,  130, 10742, 0, 1, 0, "BF_wdmJudgeHook3_0",                            10742, 0},
    { 1018,  130, 10743, 0, 1, 0, "BF_wdmJudgeHook3_1",                            10743, 0},
    { 1018,  130, 10744, 0, 1, 0, "BF_wdmJudgeHook3_2",                            10744, 0},  // 1270
    { 1018,  130, 10745, 0, 1, 0, "BF_wdmJudgeHook3_3",                            10745, 0},
    { 1018,  130, 10746, 0, 1, 0, "BF_wdmJudgeHook3_4",                            10746, 0},
    { 1018,  130, 10747, 0, 1, 0, "BF_wdmJudgeHook3_5",                            10747, 0},
    { 1018,  130, 10748, 0, 1, 0, "BF_wdmJudgeHook3_6",                            10748, 0},
    { 1018,  130, 10749, 0, 1, 0, "BF_wdmJudgeHook3_7",                            10749, 0},  // 1275
    { 1018,  130, 10750, 0, 1, 0, "BF_wdmJudgeHook3_8",                            10750, 0},
    { 1018,  130, 10751, 0, 1, 0, "BF_wdmJudgeHook3_9",                            10751, 0},
    { 1018,  130, 10752, 0, 1, 0, "BF_wdmJudgeHook3_10",                           10752, 0},
    { 1018,  130, 10753, 0, 1, 0, "BF_wdmJudgeHook3_11",                           10753, 0},
    { 1018,  130, 10754, 0, 1, 0, "BF_wdmJudgeHook3_12",                           10754, 0},  // 1280
    { 1018,  130, 10755, 0, 1, 0, "BF_wdmJudgeHook3_13",                           10755, 0},
    { 1018,  130, 10756, 0, 1, 0, "BF_wdmJudgeHook3_14",                           10756, 0},
    { 1018,  130, 10757, 0, 1, 0, "BF_wdmJudgeHook3_15",                           10757, 0},
    { 1018,  130, 10758, 0, 1, 0, "BF_wdmJudgeHook3_16",                           10758, 0},
    { 1018,  130, 10759, 0, 1, 0, "BF_wdmJudgeHook3_17",                           10759, 0},  // 1285
    { 1018,  130, 10760, 0, 1, 0, "BF_wdmJudgeHook3_18",                           10760, 0},
    { 1018,  130, 10761, 0, 1, 0, "BF_wdmJudgeHook3_19",                           10761, 0},
    { 1018,  130, 10762, 0, 1, 0, "BF_wdmJudgeHook3_20",                           10762, 0},
    { 1018,  130, 10763, 0, 1, 0, "BF_wdmJudgeHook3_21",                           10763, 0},
    { 1018,  130, 10764, 0, 1, 0, "BF_wdmJudgeHook3_22",                           10764, 0},  // 1290
    { 1018,  130, 10765, 0, 1, 0, "BF_wdmJudgeHook3_23",                           10765, 0},
    { 1018,  130, 10766, 0, 1, 0, "BF_wdmJudgeHook3_24",                           10766, 0},
    { 1018,  130, 10767, 0, 1, 0, "BF_wdmJudgeHook3_25",                           10767, 0},
    { 1018,  130, 10768, 0, 1, 0, "BF_wdmJudgeHook3_26",                           10768, 0},
    { 1018,  130, 10769, 0, 1, 0, "BF_wdmJudgeHook3_27",                           10769, 0},  // 1295
    { 1018,  130, 10770, 0, 1, 0, "BF_wdmJudgeHook3_28",                           10770, 0},
    { 1018,  130, 10771, 0, 1, 0, "BF_wdmJudgeHook3_29",                           10771, 0},
    { 1018,  130, 10772, 0, 1, 0, "BF_wdmJudgeHook3_30",                           10772, 0},
    { 1018,  130, 10773, 0, 1, 0, "BF_wdmJudgeHook3_31",                           10773, 0},
    { 1018,  130, 10774, 0, 1, 0, "BF_wdmJudgeHook4_0",                            10774, 0},  // 1300
    { 1018,  130, 10775, 0, 1, 0, "BF_wdmJudgeHook4_1",                            10775, 0},
    { 1018,  130, 10776, 0, 1, 0, "BF_wdmJudgeHook4_2",                            10776, 0},
    { 1018,  130, 10777, 0, 1, 0, "BF_wdmJudgeHook4_3",                            10777, 0},
    { 1018,  130, 10778, 0, 1, 0, "BF_wdmJudgeHook4_4",                            10778, 0},
    { 1018,  130, 10779, 0, 1, 0, "BF_wdmJudgeHook4_5",                            10779, 0},  // 1305
    { 1018,  130, 10780, 0, 1, 0, "BF_wdmJudgeHook4_6",                            10780, 0},
    { 1018,  130, 10781, 0, 1, 0, "BF_wdmJudgeHook4_7",                            10781, 0},
    { 1018,  130, 10782, 0, 1, 0, "BF_wdmJudgeHook4_8",                            10782, 0},
    { 1018,  130, 10783, 0, 1, 0, "BF_wdmJudgeHook4_9",                            10783, 0},
    { 1018,  130, 10784, 0, 1, 0, "BF_wdmJudgeHook4_10",                           10784, 0},  // 1310
    { 1018,  130, 10785, 0, 1, 0, "BF_wdmJudgeHook4_11",                           10785, 0},
    { 1018,  130, 10786, 0, 1, 0, "BF_wdmJudgeHook4_12",                           10786, 0},
    { 1018,  130, 10787, 0, 1, 0, "BF_wdmJudgeHook4_13",                           10787, 0},
    { 1018,  130, 10788, 0, 1, 0, "BF_wdmJudgeHook4_14",                           10788, 0},
    { 1018,  130, 10789, 0, 1, 0, "BF_wdmJudgeHook4_15",                           10789, 0},  // 1315
    { 1018,  130, 10790, 0, 1, 0, "BF_wdmJudgeHook4_16",                           10790, 0},
    { 1018,  130, 10791, 0, 1, 0, "BF_wdmJudgeHook4_17",                           10791, 0},
    { 1018,  130, 10792, 0, 1, 0, "BF_wdmJudgeHook4_18",                           10792, 0},
    { 1018,  130, 10793, 0, 1, 0, "BF_wdmJudgeHook4_19",                           10793, 0},
    { 1018,  130, 10794, 0, 1, 0, "BF_wdmJudgeHook4_20",                           10794, 0},  // 1320
    { 1018,  130, 10795, 0, 1, 0, "BF_wdmJudgeHook4_21",                           10795, 0},
    { 1018,  130, 10796, 0, 1, 0, "BF_wdmJudgeHook4_22",                           10796, 0},
    { 1018,  130, 10797, 0, 1, 0, "BF_wdmJudgeHook4_23",                           10797, 0},
    { 1018,  130, 10798, 0, 1, 0, "BF_wdmJudgeHook4_24",                           10798, 0},
    { 1018,  130, 10799, 0, 1, 0, "BF_wdmJudgeHook4_25",                           10799, 0},  // 1325
    { 1018,  130, 10800, 0, 1, 0, "BF_wdmJudgeHook4_26",                           10800, 0},
    { 1018,  130, 10801, 0, 1, 0, "BF_wdmJudgeHook4_27",                           10801, 0},
    { 1018,  130, 10802, 0, 1, 0, "BF_wdmJudgeHook4_28",                           10802, 0},
    { 1018,  130, 10803, 0, 1, 0, "BF_wdmJudgeHook4_29",                           10803, 0},
    { 1018,  130, 10804, 0, 1, 0, "BF_wdmJudgeHook4_30",                           10804, 0},  // 1330
    { 1018,  130, 10805, 0, 1, 0, "BF_wdmJudgeHook4_31",                           10805, 0},
    { 1018,  130, 10806, 0, 1, 0, "BF_wdmJudgeHook5_0",                            10806, 0},
    { 1018,  130, 10807, 0, 1, 0, "BF_wdmJudgeHook5_1",                            10807, 0},
    { 1018,  130, 10808, 0, 1, 0, "BF_wdmJudgeHook5_2",                            10808, 0},
    { 1018,  130, 10809, 0, 1, 0, "BF_wdmJudgeHook5_3",                            10809, 0},  // 1335
    { 1018,  130, 10810, 0, 1, 0, "BF_wdmJudgeHook5_4",                            10810, 0},
    { 1018,  130, 10811, 0, 1, 0, "BF_wdmJudgeHook5_5",                            10811, 0},
    { 1018,  130, 10812, 0, 1, 0, "BF_wdmJudgeHook5_6",                            10812, 0},
    { 1018,  130, 10813, 0, 1, 0, "BF_wdmJudgeHook5_7",                            10813, 0},
    { 1018,  130, 10814, 0, 1, 0, "BF_wdmJudgeHook5_8",                            10814, 0},  // 1340
    { 1018,  130, 10815, 0, 1, 0, "BF_wdmJudgeHook5_9",                            10815, 0},
    { 1018,  130, 10816, 0, 1, 0, "BF_wdmJudgeHook5_10",                           10816, 0},
    { 1018,  130, 10817, 0, 1, 0, "BF_wdmJudgeHook5_11",                           10817, 0},
    { 1018,  130, 10818, 0, 1, 0, "BF_wdmJudgeHook5_12",                           10818, 0},
    { 1018,  130, 10819, 0, 1, 0, "BF_wdmJudgeHook5_13",                           10819, 0},  // 1345
    { 1018,  130, 10820, 0, 1, 0, "BF_wdmJudgeHook5_14",                           10820, 0},
    { 1018,  130, 10821, 0, 1, 0, "BF_wdmJudgeHook5_15",                           10821, 0},
    { 1018,  130, 10822, 0, 1, 0, "BF_wdmJudgeHook5_16",                           10822, 0},
    { 1018,  130, 10823, 0, 1, 0, "BF_wdmJudgeHook5_17",                           10823, 0},
    { 1018,  130, 10824, 0, 1, 0, "BF_wdmJudgeHook5_18",                           10824, 0},  // 1350
    { 1018,  130, 10825, 0, 1, 0, "BF_wdmJudgeHook5_19",                           10825, 0},
    { 1018,  130, 10826, 0, 1, 0, "BF_wdmJudgeHook5_20",                           10826, 0},
    { 1018,  130, 10827, 0, 1, 0, "BF_wdmJudgeHook5_21",                           10827, 0},
    { 1018,  130, 10828, 0, 1, 0, "BF_wdmJudgeHook5_22",                           10828, 0},
    { 1018,  130, 10829, 0, 1, 0, "BF_wdmJudgeHook5_23",                           10829, 0},  // 1355
    { 1018,  130, 10830, 0, 1, 0, "BF_wdmJudgeHook5_24",                           10830, 0},
    { 1018,  130, 10831, 0, 1, 0, "BF_wdmJudgeHook5_25",                           10831, 0},
    { 1018,  130, 10832, 0, 1, 0, "BF_wdmJudgeHook5_26",                           10832, 0},
    { 1018,  130, 10833, 0, 1, 0, "BF_wdmJudgeHook5_27",                           10833, 0},
    { 1018,  130, 10834, 0, 1, 0, "BF_wdmJudgeHook5_28",                           10834, 0},  // 1360
    { 1018,  130, 10835, 0, 1, 0, "BF_wdmJudgeHook5_29",                           10835, 0},
    { 1018,  130, 10836, 0, 1, 0, "BF_wdmJudgeHook5_30",                           10836, 0},
    { 1018,  130, 10837, 0, 1, 0, "BF_wdmJudgeHook5_31",                           10837, 0},
    { 1018,  130, 10838, 0, 1, 0, "BF_wdmJudgeHook6_0",                            10838, 0},
    { 1018,  130, 10839, 0, 1, 0, "BF_wdmJudgeHook6_1",                            10839, 0},  // 1365
    { 1018,  130, 10840, 0, 1, 0, "BF_wdmJudgeHook6_2",                            10840, 0},
    { 1018,  130, 10841, 0, 1, 0, "BF_wdmJudgeHook6_3",                            10841, 0},
    { 1018,  130, 10842, 0, 1, 0, "BF_wdmJudgeHook6_4",                            10842, 0},
    { 1018,  130, 10843, 0, 1, 0, "BF_wdmJudgeHook6_5",                            10843, 0},
    { 1018,  130, 10844, 0, 1, 0, "BF_wdmJudgeHook6_6",                            10844, 0},  // 1370
    { 1018,  130, 10845, 0, 1, 0, "BF_wdmJudgeHook6_7",                            10845, 0},
    { 1018,  130, 10846, 0, 1, 0, "BF_wdmJudgeHook6_8",                            10846, 0},
    { 1018,  130, 10847, 0, 1, 0, "BF_wdmJudgeHook6_9",                            10847, 0},
    { 1018,  130, 10848, 0, 1, 0, "BF_wdmJudgeHook6_10",                           10848, 0},
    { 1018,  130, 10849, 0, 1, 0, "BF_wdmJudgeHook6_11",                           10849, 0},  // 1375
    { 1018,  130, 10850, 0, 1, 0, "BF_wdmJudgeHook6_12",                           10850, 0},
    { 1018,  130, 10851, 0, 1, 0, "BF_wdmJudgeHook6_13",                           10851, 0},
    { 1018,  130, 10852, 0, 1, 0, "BF_wdmJudgeHook6_14",                           10852, 0},
    { 1018,  130, 10853, 0, 1, 0, "BF_wdmJudgeHook6_15",                           10853, 0},
    { 1018,  130, 10854, 0, 1, 0, "BF_wdmJudgeHook6_16",                           10854, 0},  // 1380
    { 1018,  130, 10855, 0, 1, 0, "BF_wdmJudgeHook6_17",                           10855, 0},
    { 1018,  130, 10856, 0, 1, 0, "BF_wdmJudgeHook6_18",                           10856, 0},
    { 1018,  130, 10857, 0, 1, 0, "BF_wdmJudgeHook6_19",                           10857, 0},
    { 1018,  130, 10858, 0, 1, 0, "BF_wdmJudgeHook6_20",                           10858, 0},
    { 1018,  130, 10859, 0, 1, 0, "BF_wdmJudgeHook6_21",                           10859, 0},  // 1385
    { 1018,  130, 10860, 0, 1, 0, "BF_wdmJudgeHook6_22",                           10860, 0},
    { 1018,  130, 10861, 0, 1, 0, "BF_wdmJudgeHook6_23",                           10861, 0},
    { 1018,  130, 10862, 0, 1, 0, "BF_wdmJudgeHook6_24",                           10862, 0},
    { 1018,  130, 10863, 0, 1, 0, "BF_wdmJudgeHook6_25",                           10863, 0},
    { 1018,  130, 10864, 0, 1, 0, "BF_wdmJudgeHook6_26",                           10864, 0},  // 1390
    { 1018,  130, 10865, 0, 1, 0, "BF_wdmJudgeHook6_27",                           10865, 0},
    { 1018,  130, 10866, 0, 1, 0, "BF_wdmJudgeHook6_28",                           10866, 0},
    { 1018,  130, 10867, 0, 1, 0, "BF_wdmJudgeHook6_29",                           10867, 0},
    { 1018,  130, 10868, 0, 1, 0, "BF_wdmJudgeHook6_30",                           10868, 0},
    { 1018,  130, 10869, 0, 1, 0, "BF_wdmJudgeHook6_31",                           10869, 0},  // 1395
    { 1018,  130, 10870, 0, 1, 0, "BF_wdmFreeSizeName",                            10870, 0},
    { 1018,  130, 10871, 0, 1, 0, "BF_wdmFreeSizeWidth",                           10871, 0},
    { 1018,  130, 10872, 0, 1, 0, "BF_wdmFreeSizeLength",                          10872, 0},
    { 1018,  130, 10873, 0, 1, 0, "BF_wdmFreeSizeTray",                            10873, 0},
    { 1018,  130, 10874, 0, 1, 0, "BF_wdmFreeSizeOrient",                          10874, 0},  // 1400
    { 1018,  130, 10875, 0, 1, 0, "BF_wdmSrcFreeSizeName",                         10875, 0},
    { 1018,  130, 10876, 0, 1, 0, "BF_wdmSrcFreeSizeWidth",                        10876, 0},
    { 1018,  130, 10877, 0, 1, 0, "BF_wdmSrcFreeSizeLength",                       10877, 0},
    { 1018,  130, 10878, 0, 1, 0, "BF_wdmSrcFreeSizeTray",                         10878, 0},
    { 1018,  130, 10879, 0, 1, 0, "BF_wdmSrcFreeSizeOrient",                       10879, 0},  // 1405
    { 1018,  130, 10880, 0, 1, 0, "BF_wdmPresetName",                              10880, 0},
    { 1018,  130, 10881, 0, 1, 0, "BF_wdmPresetComment",                           10881, 0},
    { 1018,  130, 10882, 0, 1, 0, "BF_wdmUserSetName",                             10882, 0},
    { 1018,  130, 10883, 0, 1, 0, "BF_wdmUserSetType",                             10883, 0},
    { 1018,  130, 10884, 0, 1, 0, "BF_wdmWmChar",                                  10884, 0},  // 1410
    { 1018,  130, 10885, 0, 1, 0, "BF_wdmWmImage",                                 10885, 0},
    { 1018,  130, 10886, 0, 1, 0, "BF_wdmWmCharName",                              10886, 0},
    { 1018,  130, 10887, 0, 1, 0, "BF_wdmWmImageName",                             10887, 0},
    { 1018,  130, 10888, 0, 1, 0, "BF_wdmWmFont",                                  10888, 0},
    { 1018,  130, 10889, 0, 1, 0, "BF_wdmWmNum",                                   10889, 0},  // 1415
    { 1018,  130, 10890, 0, 1, 0, "BF_wdmWmOpaque",                                10890, 0},
    { 1018,  130, 10891, 0, 1, 0, "BF_wdmWmUnit",                                  10891, 0},
    { 1018,  130, 10892, 0, 1, 0, "BF_wdmWmDensity",                               10892, 0},
    { 1018,  130, 10893, 0, 1, 0, "BF_wdmWmEffect",                                10893, 0},
    { 1018,  130, 10894, 0, 1, 0, "BF_wdmWmPosi",                                  10894, 0},  // 1420
    { 1018,  130, 10895, 0, 1, 0, "BF_wdmWmPage",                                  10895, 0},
    { 1018,  130, 10896, 0, 1, 0, "BF_wdmWmStartPage",                             10896, 0},
    { 1018,  130, 10897, 0, 1, 0, "BF_wdmWmEndPage",                               10897, 0},
    { 1018,  130, 10898, 0, 1, 0, "BF_wdmWmAngle",                                 10898, 0},
    { 1018,  130, 10899, 0, 1, 0, "BF_wdmWmFontName",                              10899, 0},  // 1425
    { 1018,  130, 10900, 0, 1, 0, "BF_wdmWmFontPoint",                             10900, 0},
    { 1018,  130, 10901, 0, 1, 0, "BF_wdmWmColor",                                 10901, 0},
    { 1018,  130, 10902, 0, 1, 0, "BF_wdmWmColorR",                                10902, 0},
    { 1018,  130, 10903, 0, 1, 0, "BF_wdmWmColorG",                                10903, 0},
    { 1018,  130, 10904, 0, 1, 0, "BF_wdmWmColorB",                                10904, 0},  // 1430
    { 1018,  130, 10905, 0, 1, 0, "BF_wdmWmFontStyle",                             10905, 0},
    { 1018,  130, 10906, 0, 1, 0, "BF_wdmWmFontScale",                             10906, 0},
    { 1018,  130, 10907, 0, 1, 0, "BF_wdmOvlPath",                                 10907, 0},
    { 1018,  130, 10908, 0, 1, 0, "BF_wdmNUPType",                                 10908, 0},
    { 1018,  130, 10909, 0, 1, 0, "BF_wdmDuplexType",                              10909, 0},  // 1435
    { 1018,  130, 10910, 0, 1, 0, "BF_wdmPunchType",                               10910, 0},
    { 1018,  130, 10911, 0, 1, 0, "BF_wdmStapleType",                              10911, 0},
    { 1018,  130, 10912, 0, 1, 0, "BF_wdmICMIntentText",                           10912, 0},
    { 1018,  130, 10913, 0, 1, 0, "BF_wdmICMIntentLine",                           10913, 0},
    { 1018,  130, 10914, 0, 1, 0, "BF_wdmICMIntentImage",                          10914, 0},  // 1440
    { 1018,  130, 10915, 0, 1, 0, "BF_wdmColorMatchingText",                       10915, 0},
    { 1018,  130, 10916, 0, 1, 0, "BF_wdmColorMatchingLine",                       10916, 0},
    { 1018,  130, 10917, 0, 1, 0, "BF_wdmColorMatchingImage",                      10917, 0},
    { 1018,  130, 10918, 0, 1, 0, "BF_wdmColorModeText",                           10918, 0},
    { 1018,  130, 10919, 0, 1, 0, "BF_wdmColorModeLine",                           10919, 0},  // 1445
    { 1018,  130, 10920, 0, 1, 0, "BF_wdmColorModeImage",                          10920, 0},
    { 1018,  130, 10921, 0, 1, 0, "BF_wdmDitherTypeText",                          10921, 0},
    { 1018,  130, 10922, 0, 1, 0, "BF_wdmDitherTypeLine",                          10922, 0},
    { 1018,  130, 10923, 0, 1, 0, "BF_wdmDitherTypeImage",                         10923, 0},
    { 1018,  130, 10924, 0, 1, 0, "BF_wdmBrightnessText",                          10924, 0},  // 1450
    { 1018,  130, 10925, 0, 1, 0, "BF_wdmBrightnessLine",                          10925, 0},
    { 1018,  130, 10926, 0, 1, 0, "BF_wdmBrightnessImage",                         10926, 0},
    { 1018,  130, 10927, 0, 1, 0, "BF_wdmContrastText",                            10927, 0},
    { 1018,  130, 10928, 0, 1, 0, "BF_wdmContrastLine",                            10928, 0},
    { 1018,  130, 10929, 0, 1, 0, "BF_wdmContrastImage",                           10929, 0},  // 1455
    { 1018,  130, 10930, 0, 1, 0, "BF_wdmSaturationText",                          10930, 0},
    { 1018,  130, 10931, 0, 1, 0, "BF_wdmSaturationLine",                          10931, 0},
    { 1018,  130, 10932, 0, 1, 0, "BF_wdmSaturationImage",                         10932, 0},
    { 1018,  130, 10933, 0, 1, 0, "BF_wdmColorBalanceRText",                       10933, 0},
    { 1018,  130, 10934, 0, 1, 0, "BF_wdmColorBalanceRLine",                       10934, 0},  // 1460
    { 1018,  130, 10935, 0, 1, 0, "BF_wdmColorBalanceRImage",                      10935, 0},
    { 1018,  130, 10936, 0, 1, 0, "BF_wdmColorBalanceGText",                       10936, 0},
    { 1018,  130, 10937, 0, 1, 0, "BF_wdmColorBalanceGLine",                       10937, 0},
    { 1018,  130, 10938, 0, 1, 0, "BF_wdmColorBalanceGImage",                      10938, 0},
    { 1018,  130, 10939, 0, 1, 0, "BF_wdmColorBalanceBText",                       10939, 0},  // 1465
    { 1018,  130, 10940, 0, 1, 0, "BF_wdmColorBalanceBLine",                       10940, 0},
    { 1018,  130, 10941, 0, 1, 0, "BF_wdmColorBalanceBImage",                      10941, 0},
    { 1018,  130, 10942, 0, 1, 0, "BF_wdmHFFont",                                  10942, 0},
    { 1018,  130, 10943, 0, 1, 0, "BF_wdmUIStart",                                 10943, 0},
    { 1018,  130, 10944, 0, 1, 0, "BF_wdmDllLogCode",                              10944, 0},  // 1470
    { 1018,  130, 10945, 0, 1, 0, "BF_wdmColorProfilePath",                        10945, 0},
    { 1018,  130, 10946, 0, 1, 0, "BF_wdmLogFileName",                             10946, 0},
    { 1018,  130, 10947, 0, 1, 0, "BF_wdmDriverFileName",                          10947, 0},
    { 1018,  130, 10948, 0, 1, 0, "BF_wdmChapterMax",                              10948, 0},
    { 1018,  130, 10949, 0, 1, 0, "BF_wdmChapterTrayMax",                          10949, 0},  // 1475
    { 1018,  130, 10950, 0, 1, 0, "BF_wdmChapterNum",                              10950, 0},
    { 1018,  130, 10951, 0, 1, 0, "BF_wdmChapterUseTray1",                         10951, 0},
    { 1018,  130, 10952, 0, 1, 0, "BF_wdmChapterUseTray2",                         10952, 0},
    { 1018,  130, 10953, 0, 1, 0, "BF_wdmChapterUseTray3",                         10953, 0},
    { 1018,  130, 10954, 0, 1, 0, "BF_wdmChapterTrayNum",                          10954, 0},  // 1480
    { 1018,  130, 10955, 0, 1, 0, "BF_wdmChapterPage",                             10955, 0},
    { 1018,  130, 10956, 0, 1, 0, "BF_wdmChapterKind",                             10956, 0},
    { 1018,  130, 10957, 0, 1, 0, "BF_wdmChapterTray",                             10957, 0},
    { 1018,  130, 10958, 0, 1, 0, "BF_wdmChapterPrint",                            10958, 0},
    { 1018,  130, 10959, 0, 1, 0, "BF_wdmChapterUseTray4",                         10959, 0},  // 1485
    { 1018,  130, 10960, 0, 1, 0, "BF_wdmChapterUseTray5",                         10960, 0},
    { 1018,  130, 10961, 0, 1, 0, "BF_wdmChapterUseTray6",                         10961, 0},
    { 1018,  130, 10962, 0, 1, 0, "BF_wdmChapterUseTray7",                         10962, 0},
    { 1018,  130, 10963, 0, 1, 0, "BF_wdmCtrlWork_0",                              10963, 0},
    { 1018,  130, 10964, 0, 1, 0, "BF_wdmCtrlWork_1",                              10964, 0},  // 1490
    { 1018,  130, 10965, 0, 1, 0, "BF_wdmCtrlWork_2",                              10965, 0},
    { 1018,  130, 10966, 0, 1, 0, "BF_wdmCtrlWork_3",                              10966, 0},
    { 1018,  130, 10967, 0, 1, 0, "BF_wdmCtrlWork_4",                              10967, 0},
    { 1018,  130, 10968, 0, 1, 0, "BF_wdmCtrlWork_5",                              10968, 0},
    { 1018,  130, 10969, 0, 1, 0, "BF_wdmCtrlWork_6",                              10969, 0},  // 1495
    { 1018,  130, 10970, 0, 1, 0, "BF_wdmCtrlWork_7",                              10970, 0},
    { 1018,  130, 10971, 0, 1, 0, "BF_wdmBuiltInFunc",                             10971, 0},
    { 1018,  130, 10972, 0, 1, 0, "BF_wdmInputFreeSizeType",                       10972, 0},
    { 1018,  130, 10973, 0, 1, 0, "BF_wdmConvertVersion",                          10973, 0},
    { 1018,  130, 10974, 0, 1, 0, "BF_wdmPrintPostTrayNo",                         10974, 0},  // 1500
    { 1018,  130, 10975, 0, 1, 0, "BF_wdmWmLinePitch",                             10975, 0},
    { 1018,  130, 10976, 0, 1, 0, "BF_wdmWmTextPattern",                           10976, 0},
    { 1018,  130, 10977, 0, 1, 0, "BF_wdmWmTilePattern",                           10977, 0},
    { 1018,  130, 10978, 0, 1, 0, "BF_wdmWmTileColor",                             10978, 0},
    { 1018,  130, 10979, 0, 1, 0, "BF_wdmWmTileColorR",                            10979, 0},  // 1505
    { 1018,  130, 10980, 0, 1, 0, "BF_wdmWmTileColorG",                            10980, 0},
    { 1018,  130, 10981, 0, 1, 0, "BF_wdmWmTileColorB",                            10981, 0},
    { 1018,  130, 10982, 0, 1, 0, "BF_wdmWmTileDensity",                           10982, 0},
    { 1018,  130, 10983, 0, 1, 0, "BF_wdmWmTileMask",                              10983, 0},
    { 1018,  130, 10984, 0, 1, 0, "BF_wdmWmTileRotate",                            10984, 0},  // 1510
    { 1018,  130, 10985, 0, 1, 0, "BF_wdmWmSecretPattern",                         10985, 0},
    { 1018,  130, 10986, 0, 1, 0, "BF_wdmQualityFuncText_0",                       10986, 0},
    { 1018,  130, 10987, 0, 1, 0, "BF_wdmQualityFuncText_1",                       10987, 0},
    { 1018,  130, 10988, 0, 1, 0, "BF_wdmQualityFuncText_2",                       10988, 0},
    { 1018,  130, 10989, 0, 1, 0, "BF_wdmQualityFuncText_3",                       10989, 0},  // 1515
    { 1018,  130, 10990, 0, 1, 0, "BF_wdmQualityFuncText_4",                       10990, 0},
    { 1018,  130, 10991, 0, 1, 0, "BF_wdmQualityFuncText_5",                       10991, 0},
    { 1018,  130, 10992, 0, 1, 0, "BF_wdmQualityFuncText_6",                       10992, 0},
    { 1018,  130, 10993, 0, 1, 0, "BF_wdmQualityFuncText_7",                       10993, 0},
    { 1018,  130, 10994, 0, 1, 0, "BF_wdmQualityFuncText_8",                       10994, 0},  // 1520
    { 1018,  130, 10995, 0, 1, 0, "BF_wdmQualityFuncText_9",                       10995, 0},
    { 1018,  130, 10996, 0, 1, 0, "BF_wdmQualityFuncText_10",                      10996, 0},
    { 1018,  130, 10997, 0, 1, 0, "BF_wdmQualityFuncText_11",                      10997, 0},
    { 1018,  130, 10998, 0, 1, 0, "BF_wdmQualityFuncText_12",                      10998, 0},
    { 1018,  130, 10999, 0, 1, 0, "BF_wdmQualityFuncText_13",                      10999, 0},  // 1525
    { 1018,  130, 11000, 0, 1, 0, "BF_wdmQualityFuncText_14",                      11000, 0},
    { 1018,  130, 11001, 0, 1, 0, "BF_wdmQualityFuncText_15",                      11001, 0},
    { 1018,  130, 11002, 0, 1, 0, "BF_wdmQualityFuncLine_0",                       11002, 0},
    { 1018,  130, 11003, 0, 1, 0, "BF_wdmQualityFuncLine_1",                       11003, 0},
    { 1018,  130, 11004, 0, 1, 0, "BF_wdmQualityFuncLine_2",                       11004, 0},  // 1530
    { 1018,  130, 11005, 0, 1, 0, "BF_wdmQualityFuncLine_3",                       11005, 0},
    { 1018,  130, 11006, 0, 1, 0, "BF_wdmQualityFuncLine_4",                       11006, 0},
    { 1018,  130, 11007, 0, 1, 0, "BF_wdmQualityFuncLine_5",                       11007, 0},
    { 1018,  130, 11008, 0, 1, 0, "BF_wdmQualityFuncLine_6",                       11008, 0},
    { 1018,  130, 11009, 0, 1, 0, "BF_wdmQualityFuncLine_7",                       11009, 0},  // 1535
    { 1018,  130, 11010, 0, 1, 0, "BF_wdmQualityFuncLine_8",                       11010, 0},
    { 1018,  130, 11011, 0, 1, 0, "BF_wdmQualityFuncLine_9",                       11011, 0},
    { 1018,  130, 11012, 0, 1, 0, "BF_wdmQualityFuncLine_10",                      11012, 0},
    { 1018,  130, 11013, 0, 1, 0, "BF_wdmQualityFuncLine_11",                      11013, 0},
    { 1018,  130, 11014, 0, 1, 0, "BF_wdmQualityFuncLine_12",                      11014, 0},  // 1540
    { 1018,  130, 11015, 0, 1, 0, "BF_wdmQualityFuncLine_13",                      11015, 0},
    { 1018,  130, 11016, 0, 1, 0, "BF_wdmQualityFuncLine_14",                      11016, 0},
    { 1018,  130, 11017, 0, 1, 0, "BF_wdmQualityFuncLine_15",                      11017, 0},
    { 1018,  130, 11018, 0, 1, 0, "BF_wdmQualityFuncImage_0",                      11018, 0},
    { 1018,  130, 11019, 0, 1, 0, "BF_wdmQualityFuncImage_1",                      11019, 0},  // 1545
    { 1018,  130, 11020, 0, 1, 0, "BF_wdmQualityFuncImage_2",                      11020, 0},
    { 1018,  130, 11021, 0, 1, 0, "BF_wdmQualityFuncImage_3",                      11021, 0},
    { 1018,  130, 11022, 0, 1, 0, "BF_wdmQualityFuncImage_4",                      11022, 0},
    { 1018,  130, 11023, 0, 1, 0, "BF_wdmQualityFuncImage_5",                      11023, 0},
    { 1018,  130, 11024, 0, 1, 0, "BF_wdmQualityFuncImage_6",                      11024, 0},  // 1550
    { 1018,  130, 11025, 0, 1, 0, "BF_wdmQualityFuncImage_7",                      11025, 0},
    { 1018,  130, 11026, 0, 1, 0, "BF_wdmQualityFuncImage_8",                      11026, 0},
    { 1018,  130, 11027, 0, 1, 0, "BF_wdmQualityFuncImage_9",                      11027, 0},
    { 1018,  130, 11028, 0, 1, 0, "BF_wdmQualityFuncImage_10",                     11028, 0},
    { 1018,  130, 11029, 0, 1, 0, "BF_wdmQualityFuncImage_11",                     11029, 0},  // 1555
    { 1018,  130, 11030, 0, 1, 0, "BF_wdmQualityFuncImage_12",                     11030, 0},
    { 1018,  130, 11031, 0, 1, 0, "BF_wdmQualityFuncImage_13",                     11031, 0},
    { 1018,  130, 11032, 0, 1, 0, "BF_wdmQualityFuncImage_14",                     11032, 0},
    { 1018,  130, 11033, 0, 1, 0, "BF_wdmQualityFuncImage_15",                     11033, 0},
    { 1018,  130, 11034, 0, 1, 0, "BF_wdmWMPrinterStamp_0",                        11034, 0},  // 1560
    { 1018,  130, 11035, 0, 1, 0, "BF_wdmWMPrinterStamp_1",                        11035, 0},
    { 1018,  130, 11036, 0, 1, 0, "BF_wdmWMPrinterStamp_2",                        11036, 0},
    { 1018,  130, 11037, 0, 1, 0, "BF_wdmWMPrinterStamp_3",                        11037, 0},
    { 1018,  130, 11038, 0, 1, 0, "BF_wdmWMPrinterStamp_4",                        11038, 0},
    { 1018,  130, 11039, 0, 1, 0, "BF_wdmWMPrinterStamp_5",                        11039, 0},  // 1565
    { 1018,  130, 11040, 0, 1, 0, "BF_wdmWMPrinterStamp_6",                        11040, 0},
    { 1018,  130, 11041, 0, 1, 0, "BF_wdmWMPrinterStamp_7",                        11041, 0},
    { 1018,  130, 11042, 0, 1, 0, "BF_wdmWMPrinterStamp_8",                        11042, 0},
    { 1018,  130, 11043, 0, 1, 0, "BF_wdmWMPrinterStamp_9",                        11043, 0},
    { 1018,  130, 11044, 0, 1, 0, "BF_wdmWMPrinterStamp_10",                       11044, 0},  // 1570
    { 1018,  130, 11045, 0, 1, 0, "BF_wdmWMPrinterStamp_11",                       11045, 0},
    { 1018,  130, 11046, 0, 1, 0, "BF_wdmWMPrinterStamp_12",                       11046, 0},
    { 1018,  130, 11047, 0, 1, 0, "BF_wdmWMPrinterStamp_13",                       11047, 0},
    { 1018,  130, 11048, 0, 1, 0, "BF_wdmWMPrinterStamp_14",                       11048, 0},
    { 1018,  130, 11049, 0, 1, 0, "BF_wdmWMPrinterStamp_15",                       11049, 0},  // 1575
    { 1018,  130, 11050, 0, 1, 0, "BF_wdmFoldType",                                11050, 0},
    { 1018,  130, 11051, 0, 1, 0, "BF_wdmWMFuncSelect_0",                          11051, 0},
    { 1018,  130, 11052, 0, 1, 0, "BF_wdmWMFuncSelect_1",                          11052, 0},
    { 1018,  130, 11053, 0, 1, 0, "BF_wdmWMFuncSelect_2",                          11053, 0},
    { 1018,  130, 11054, 0, 1, 0, "BF_wdmWMFuncSelect_3",                          11054, 0},  // 1580
    { 1018,  130, 11055, 0, 1, 0, "BF_wdmWMFuncSelect_4",                          11055, 0},
    { 1018,  130, 11056, 0, 1, 0, "BF_wdmWMFuncSelect_5",                          11056, 0},
    { 1018,  130, 11057, 0, 1, 0, "BF_wdmWMFuncSelect_6",                          11057, 0},
    { 1018,  130, 11058, 0, 1, 0, "BF_wdmWMFuncSelect_7",                          11058, 0},
    { 1018,  130, 11059, 0, 1, 0, "BF_wdmSpoolDirectoryAll",                       11059, 0},  // 1585
    { 1018,  130, 11060, 0, 1, 0, "BF_wdmCopyProtectColorR",                       11060, 0},
    { 1018,  130, 11061, 0, 1, 0, "BF_wdmCopyProtectColorG",                       11061, 0},
    { 1018,  130, 11062, 0, 1, 0, "BF_wdmCopyProtectColorB",                       11062, 0},
    { 1018,  130, 11063, 0, 1, 0, "BF_wdmCopyProtectTileMask",                     11063, 0},
    { 1018,  130, 11064, 0, 1, 0, "BF_wdmCopyProtectFont",                         11064, 0},  // 1590
    { 1018,  130, 11065, 0, 1, 0, "BF_wdmAuthenticationUserName",                  11065, 0},
    { 1018,  130, 11066, 0, 1, 0, "BF_wdmAuthenticationPassword",                  11066, 0},
    { 1018,  130, 11067, 0, 1, 0, "BF_wdmAuthenticationNetworkKey",                11067, 0},
    { 1018,  130, 11068, 0, 1, 0, "BF_wdmChkAuthenticationPassword",               11068, 0},
    { 1018,  130, 11069, 0, 1, 0, "BF_wdmChkAuthenticationNetworkKey",             11069, 0},  // 1595
    { 1018,  130, 11070, 0, 1, 0, "BF_wdmDspUnit",                                 11070, 0},
    { 1018,  130, 11071, 0, 1, 0, "BF_wdmFreeSize1Width",                          11071, 0},
    { 1018,  130, 11072, 0, 1, 0, "BF_wdmFreeSize1Length",                         11072, 0},
    { 1018,  130, 11073, 0, 1, 0, "BF_wdmFreeSize1Tray",                           11073, 0},
    { 1018,  130, 11074, 0, 1, 0, "BF_wdmFreeSize1Orient",                         11074, 0},  // 1600
    { 1018,  130, 11075, 0, 1, 0, "BF_wdmFreeSize2Width",                          11075, 0},
    { 1018,  130, 11076, 0, 1, 0, "BF_wdmFreeSize2Length",                         11076, 0},
    { 1018,  130, 11077, 0, 1, 0, "BF_wdmFreeSize2Tray",                           11077, 0},
    { 1018,  130, 11078, 0, 1, 0, "BF_wdmFreeSize2Orient",                         11078, 0},
    { 1018,  130, 11079, 0, 1, 0, "BF_wdmFreeSize3Width",                          11079, 0},  // 1605
    { 1018,  130, 11080, 0, 1, 0, "BF_wdmFreeSize3Length",                         11080, 0},
    { 1018,  130, 11081, 0, 1, 0, "BF_wdmFreeSize3Tray",                           11081, 0},
    { 1018,  130, 11082, 0, 1, 0, "BF_wdmFreeSize3Orient",                         11082, 0},
    { 1018,  130, 11083, 0, 1, 0, "BF_wdmFreeSize4Width",                          11083, 0},
    { 1018,  130, 11084, 0, 1, 0, "BF_wdmFreeSize4Length",                         11084, 0},  // 1610
    { 1018,  130, 11085, 0, 1, 0, "BF_wdmFreeSize4Tray",                           11085, 0},
    { 1018,  130, 11086, 0, 1, 0, "BF_wdmFreeSize4Orient",                         11086, 0},
    { 1018,  130, 11087, 0, 1, 0, "BF_wdmFreeSize5Width",                          11087, 0},
    { 1018,  130, 11088, 0, 1, 0, "BF_wdmFreeSize5Length",                         11088, 0},
    { 1018,  130, 11089, 0, 1, 0, "BF_wdmFreeSize5Tray",                           11089, 0},  // 1615
    { 1018,  130, 11090, 0, 1, 0, "BF_wdmFreeSize5Orient",                         11090, 0},
    { 1018,  130, 11091, 0, 1, 0, "BF_wdmFreeSize6Width",                          11091, 0},
    { 1018,  130, 11092, 0, 1, 0, "BF_wdmFreeSize6Length",                         11092, 0},
    { 1018,  130, 11093, 0, 1, 0, "BF_wdmFreeSize6Tray",                           11093, 0},
    { 1018,  130, 11094, 0, 1, 0, "BF_wdmFreeSize6Orient",                         11094, 0},  // 1620
    { 1018,  130, 11095, 0, 1, 0, "BF_wdmFreeSize7Width",                          11095, 0},
    { 1018,  130, 11096, 0, 1, 0, "BF_wdmFreeSize7Length",                         11096, 0},
    { 1018,  130, 11097, 0, 1, 0, "BF_wdmFreeSize7Tray",                           11097, 0},
    { 1018,  130, 11098, 0, 1, 0, "BF_wdmFreeSize7Orient",                         11098, 0},
    { 1018,  130, 11099, 0, 1, 0, "BF_wdmFreeSize8Width",                          11099, 0},  // 1625
    { 1018,  130, 11100, 0, 1, 0, "BF_wdmFreeSize8Length",                         11100, 0},
    { 1018,  130, 11101, 0, 1, 0, "BF_wdmFreeSize8Tray",                           11101, 0},
    { 1018,  130, 11102, 0, 1, 0, "BF_wdmFreeSize8Orient",                         11102, 0},
    { 1018,  130, 11103, 0, 1, 0, "BF_wdmFreeSize9Width",                          11103, 0},
    { 1018,  130, 11104, 0, 1, 0, "BF_wdmFreeSize9Length",                         11104, 0},  // 1630
    { 1018,  130, 11105, 0, 1, 0, "BF_wdmFreeSize9Tray",                           11105, 0},
    { 1018,  130, 11106, 0, 1, 0, "BF_wdmFreeSize9Orient",                         11106, 0},
    { 1018,  130, 11107, 0, 1, 0, "BF_wdmFreeSize10Width",                         11107, 0},
    { 1018,  130, 11108, 0, 1, 0, "BF_wdmFreeSize10Length",                        11108, 0},
    { 1018,  130, 11109, 0, 1, 0, "BF_wdmFreeSize10Tray",                          11109, 0},  // 1635
    { 1018,  130, 11110, 0, 1, 0, "BF_wdmFreeSize10Orient",                        11110, 0},
    { 1018,  130, 11111, 0, 1, 0, "BF_wdmTonerSaveDensityType",                    11111, 0},
    { 1018,  130, 11112, 0, 1, 0, "BF_wdmImageFormJob",                            11112, 0},
    { 1018,  130, 11113, 0, 1, 0, "BF_wdmImageFormNumber",                         11113, 0},
    { 1018,  130, 11114, 0, 1, 0, "BF_wdmImageFormName",                           11114, 0},  // 1640
    { 1018,  130, 11115, 0, 1, 0, "BF_wdmImageFormOrient",                         11115, 0},
    { 1018,  130, 11116, 0, 1, 0, "BF_wdmPaperFreeSizeOrient2",                    11116, 0},
    { 1018,  130, 11117, 0, 1, 0, "BF_wdmPaperFreeSizeOrient3",                    11117, 0},
    { 1018,  130, 11118, 0, 1, 0, "BF_wdmPrintFreeSizeOrient2",                    11118, 0},
    { 1018,  130, 11119, 0, 1, 0, "BF_wdmPrintFreeSizeOrient3",                    11119, 0},  // 1645
    { 1018,  130, 11120, 0, 1, 0, "BF_wdmFreeSizeOrient2",                         11120, 0},
    { 1018,  130, 11121, 0, 1, 0, "BF_wdmFreeSizeOrient3",                         11121, 0},
    { 1018,  130, 11122, 0, 1, 0, "BF_wdmSpecial1",                                11122, 0},
    { 1018,  130, 11123, 0, 1, 0, "BF_wdmSpecial2",                                11123, 0},
    { 1018,  130, 11124, 0, 1, 0, "BF_wdmSpecial3",                                11124, 0},  // 1650
    { 1018,  130, 11125, 0, 1, 0, "BF_wdmSpecial4",                                11125, 0},
    { 1018,  130, 11126, 0, 1, 0, "BF_wdmSpecial5",                                11126, 0},
    { 1018,  130, 11127, 0, 1, 0, "BF_wdmSpecial6",                                11127, 0},
    { 1018,  130, 11128, 0, 1, 0, "BF_wdmSpecial7",                                11128, 0},
    { 1018,  130, 11129, 0, 1, 0, "BF_wdmSpecial8",                                11129, 0},  // 1655
    { 1018,  130, 11130, 0, 1, 0, "BF_wdmSpecial9",                                11130, 0},
    { 1018,  130, 11131, 0, 1, 0, "BF_wdmSpecial10",                               11131, 0},
    { 1018,  130, 11132, 0, 1, 0, "BF_wdmSpecial11",                               11132, 0},
    { 1018,  130, 11133, 0, 1, 0, "BF_wdmSpecial12",                               11133, 0},
    { 1018,  130, 11134, 0, 1, 0, "BF_wdmSpecial13",                               11134, 0},  // 1660
    { 1018,  130, 11135, 0, 1, 0, "BF_wdmSpecial14",                               11135, 0},
    { 1018,  130, 11136, 0, 1, 0, "BF_wdmSpecial15",                               11136, 0},
    { 1018,  130, 11137, 0, 1, 0, "BF_wdmSpecial16",                               11137, 0},
    { 1018,  130, 11138, 0, 1, 0, "BF_wdmSpecial1Func_0",                          11138, 0},
    { 1018,  130, 11139, 0, 1, 0, "BF_wdmSpecial1Func_1",                          11139, 0},  // 1665
    { 1018,  130, 11140, 0, 1, 0, "BF_wdmSpecial1Func_2",                          11140, 0},
    { 1018,  130, 11141, 0, 1, 0, "BF_wdmSpecial1Func_3",                          11141, 0},
    { 1018,  130, 11142, 0, 1, 0, "BF_wdmSpecial1Func_4",                          11142, 0},
    { 1018,  130, 11143, 0, 1, 0, "BF_wdmSpecial1Func_5",                          11143, 0},
    { 1018,  130, 11144, 0, 1, 0, "BF_wdmSpecial1Func_6",                          11144, 0},  // 1670
    { 1018,  130, 11145, 0, 1, 0, "BF_wdmSpecial1Func_7",                          11145, 0},
    { 1018,  130, 11146, 0, 1, 0, "BF_wdmSpecial2Func_0",                          11146, 0},
    { 1018,  130, 11147, 0, 1, 0, "BF_wdmSpecial2Func_1",                          11147, 0},
    { 1018,  130, 11148, 0, 1, 0, "BF_wdmSpecial2Func_2",                          11148, 0},
    { 1018,  130, 11149, 0, 1, 0, "BF_wdmSpecial2Func_3",                          11149, 0},  // 1675
    { 1018,  130, 11150, 0, 1, 0, "BF_wdmSpecial2Func_4",                          11150, 0},
    { 1018,  130, 11151, 0, 1, 0, "BF_wdmSpecial2Func_5",                          11151, 0},
    { 1018,  130, 11152, 0, 1, 0, "BF_wdmSpecial2Func_6",                          11152, 0},
    { 1018,  130, 11153, 0, 1, 0, "BF_wdmSpecial2Func_7",                          11153, 0},
    { 1018,  130, 11154, 0, 1, 0, "BF_wdmLock000Info",                             11154, 0},  // 1680
    { 1018,  130, 11155, 0, 1, 0, "BF_wdmLock001Info",                             11155, 0},
    { 1018,  130, 11156, 0, 1, 0, "BF_wdmLock002Info",                             11156, 0},
    { 1018,  130, 11157, 0, 1, 0, "BF_wdmLock003Info",                             11157, 0},
    { 1018,  130, 11158, 0, 1, 0, "BF_wdmLock004Info",                             11158, 0},
    { 1018,  130, 11159, 0, 1, 0, "BF_wdmLock005Info",                             11159, 0},  // 1685
    { 1018,  130, 11160, 0, 1, 0, "BF_wdmLock006Info",                             11160, 0},
    { 1018,  130, 11161, 0, 1, 0, "BF_wdmLock007Info",                             11161, 0},
    { 1018,  130, 11162, 0, 1, 0, "BF_wdmLock008Info",                             11162, 0},
    { 1018,  130, 11163, 0, 1, 0, "BF_wdmLock009Info",                             11163, 0},
    { 1018,  130, 11164, 0, 1, 0, "BF_wdmLock010Info",                             11164, 0},  // 1690
    { 1018,  130, 11165, 0, 1, 0, "BF_wdmLock011Info",                             11165, 0},
    { 1018,  130, 11166, 0, 1, 0, "BF_wdmLock012Info",                             11166, 0},
    { 1018,  130, 11167, 0, 1, 0, "BF_wdmLock013Info",                             11167, 0},
    { 1018,  130, 11168, 0, 1, 0, "BF_wdmLock014Info",                             11168, 0},
    { 1018,  130, 11169, 0, 1, 0, "BF_wdmLock015Info",                             11169, 0},  // 1695
    { 1018,  130, 11170, 0, 1, 0, "BF_wdmDriverVersion",                           11170, 0},
    { 1018,  130, 11171, 0, 1, 0, "BF_wdmDitherFileName",                          11171, 0},
    { 1018,  130, 11172, 0, 1, 0, "BF_wdmHiddenMode_0",                            11172, 0},
    { 1018,  130, 11173, 0, 1, 0, "BF_wdmHiddenMode_1",                            11173, 0},
    { 1018,  130, 11174, 0, 1, 0, "BF_wdmHiddenMode_2",                            11174, 0},  // 1700
    { 1018,  130, 11175, 0, 1, 0, "BF_wdmHiddenMode_3",                            11175, 0},
    { 1018,  130, 11176, 0, 1, 0, "BF_wdmHiddenMode_4",                            11176, 0},
    { 1018,  130, 11177, 0, 1, 0, "BF_wdmHiddenMode_5",                            11177, 0},
    { 1018,  130, 11178, 0, 1, 0, "BF_wdmHiddenMode_6",                            11178, 0},
    { 1018,  130, 11179, 0, 1, 0, "BF_wdmHiddenMode_7",                            11179, 0},  // 1705
    { 1018,  130, 11180, 0, 1, 0, "BF_wdmJudgeHookUcf0_0",                         11180, 0},
    { 1018,  130, 11181, 0, 1, 0, "BF_wdmJudgeHookUcf0_1",                         11181, 0},
    { 1018,  130, 11182, 0, 1, 0, "BF_wdmJudgeHookUcf0_2",                         11182, 0},
    { 1018,  130, 11183, 0, 1, 0, "BF_wdmJudgeHookUcf0_3",                         11183, 0},
    { 1018,  130, 11184, 0, 1, 0, "BF_wdmJudgeHookUcf0_4",                         11184, 0},  // 1710
    { 1018,  130, 11185, 0, 1, 0, "BF_wdmJudgeHookUcf0_5",                         11185, 0},
    { 1018,  130, 11186, 0, 1, 0, "BF_wdmJudgeHookUcf0_6",                         11186, 0},
    { 1018,  130, 11187, 0, 1, 0, "BF_wdmJudgeHookUcf0_7",                         11187, 0},
    { 1018,  130, 11188, 0, 1, 0, "BF_wdmJudgeHookUcf0_8",                         11188, 0},
    { 1018,  130, 11189, 0, 1, 0, "BF_wdmJudgeHookUcf0_9",                         11189, 0},  // 1715
    { 1018,  130, 11190, 0, 1, 0, "BF_wdmJudgeHookUcf0_10",                        11190, 0},
    { 1018,  130, 11191, 0, 1, 0, "BF_wdmJudgeHookUcf0_11",                        11191, 0},
    { 1018,  130, 11192, 0, 1, 0, "BF_wdmJudgeHookUcf0_12",                        11192, 0},
    { 1018,  130, 11193, 0, 1, 0, "BF_wdmJudgeHookUcf0_13",                        11193, 0},
    { 1018,  130, 11194, 0, 1, 0, "BF_wdmJudgeHookUcf0_14",                        11194, 0},  // 1720
    { 1018,  130, 11195, 0, 1, 0, "BF_wdmJudgeHookUcf0_15",                        11195, 0},
    { 1018,  130, 11196, 0, 1, 0, "BF_wdmJudgeHookUcf1_0",                         11196, 0},
    { 1018,  130, 11197, 0, 1, 0, "BF_wdmJudgeHookUcf1_1",                         11197, 0},
    { 1018,  130, 11198, 0, 1, 0, "BF_wdmJudgeHookUcf1_2",                         11198, 0},
    { 1018,  130, 11199, 0, 1, 0, "BF_wdmJudgeHookUcf1_3",                         11199, 0},  // 1725
    { 1018,  130, 11200, 0, 1, 0, "BF_wdmJudgeHookUcf1_4",                         11200, 0},
    { 1018,  130, 11201, 0, 1, 0, "BF_wdmJudgeHookUcf1_5",                         11201, 0},
    { 1018,  130, 11202, 0, 1, 0, "BF_wdmJudgeHookUcf1_6",                         11202, 0},
    { 1018,  130, 11203, 0, 1, 0, "BF_wdmJudgeHookUcf1_7",                         11203, 0},
    { 1018,  130, 11204, 0, 1, 0, "BF_wdmJudgeHookUcf1_8",                         11204, 0},  // 1730
    { 1018,  130, 11205, 0, 1, 0, "BF_wdmJudgeHookUcf1_9",                         11205, 0},
    { 1018,  130, 11206, 0, 1, 0, "BF_wdmJudgeHookUcf1_10",                        11206, 0},
    { 1018,  130, 11207, 0, 1, 0, "BF_wdmJudgeHookUcf1_11",                        11207, 0},
    { 1018,  130, 11208, 0, 1, 0, "BF_wdmJudgeHookUcf1_12",                        11208, 0},
    { 1018,  130, 11209, 0, 1, 0, "BF_wdmJudgeHookUcf1_13",                        11209, 0},  // 1735
    { 1018,  130, 11210, 0, 1, 0, "BF_wdmJudgeHookUcf1_14",                        11210, 0},
    { 1018,  130, 11211, 0, 1, 0, "BF_wdmJudgeHookUcf1_15",                        11211, 0},
    { 1018,  130, 11212, 0, 1, 0, "BF_wdmJudgeHookUcf2_0",                         11212, 0},
    { 1018,  130, 11213, 0, 1, 0, "BF_wdmJudgeHookUcf2_1",                         11213, 0},
    { 1018,  130, 11214, 0, 1, 0, "BF_wdmJudgeHookUcf2_2",                         11214, 0},  // 1740
    { 1018,  130, 11215, 0, 1, 0, "BF_wdmJudgeHookUcf2_3",                         11215, 0},
    { 1018,  130, 11216, 0, 1, 0, "BF_wdmJudgeHookUcf2_4",                         11216, 0},
    { 1018,  130, 11217, 0, 1, 0, "BF_wdmJudgeHookUcf2_5",                         11217, 0},
    { 1018,  130, 11218, 0, 1, 0, "BF_wdmJudgeHookUcf2_6",                         11218, 0},
    { 1018,  130, 11219, 0, 1, 0, "BF_wdmJudgeHookUcf2_7",                         11219, 0},  // 1745
    { 1018,  130, 11220, 0, 1, 0, "BF_wdmJudgeHookUcf2_8",                         11220, 0},
    { 1018,  130, 11221, 0, 1, 0, "BF_wdmJudgeHookUcf2_9",                         11221, 0},
    { 1018,  130, 11222, 0, 1, 0, "BF_wdmJudgeHookUcf2_10",                        11222, 0},
    { 1018,  130, 11223, 0, 1, 0, "BF_wdmJudgeHookUcf2_11",                        11223, 0},
    { 1018,  130, 11224, 0, 1, 0, "BF_wdmJudgeHookUcf2_12",                        11224, 0},  // 1750
    { 1018,  130, 11225, 0, 1, 0, "BF_wdmJudgeHookUcf2_13",                        11225, 0},
    { 1018,  130, 11226, 0, 1, 0, "BF_wdmJudgeHookUcf2_14",                        11226, 0},
    { 1018,  130, 11227, 0, 1, 0, "BF_wdmJudgeHookUcf2_15",                        11227, 0},
    { 1018,  130, 11228, 0, 1, 0, "BF_wdmJudgeHookUcf3_0",                         11228, 0},
    { 1018,  130, 11229, 0, 1, 0, "BF_wdmJudgeHookUcf3_1",                         11229, 0},  // 1755
    { 1018,  130, 11230, 0, 1, 0, "BF_wdmJudgeHookUcf3_2",                         11230, 0},
    { 1018,  130, 11231, 0, 1, 0, "BF_wdmJudgeHookUcf3_3",                         11231, 0},
    { 1018,  130, 11232, 0, 1, 0, "BF_wdmJudgeHookUcf3_4",                         11232, 0},
    { 1018,  130, 11233, 0, 1, 0, "BF_wdmJudgeHookUcf3_5",                         11233, 0},
    { 1018,  130, 11234, 0, 1, 0, "BF_wdmJudgeHookUcf3_6",                         11234, 0},  // 1760
    { 1018,  130, 11235, 0, 1, 0, "BF_wdmJudgeHookUcf3_7",                         11235, 0},
    { 1018,  130, 11236, 0, 1, 0, "BF_wdmJudgeHookUcf3_8",                         11236, 0},
    { 1018,  130, 11237, 0, 1, 0, "BF_wdmJudgeHookUcf3_9",                         11237, 0},
    { 1018,  130, 11238, 0, 1, 0, "BF_wdmJudgeHookUcf3_10",                        11238, 0},
    { 1018,  130, 11239, 0, 1, 0, "BF_wdmJudgeHookUcf3_11",                        11239, 0},  // 1765
    { 1018,  130, 11240, 0, 1, 0, "BF_wdmJudgeHookUcf3_12",                        11240, 0},
    { 1018,  130, 11241, 0, 1, 0, "BF_wdmJudgeHookUcf3_13",                        11241, 0},
    { 1018,  130, 11242, 0, 1, 0, "BF_wdmJudgeHookUcf3_14",                        11242, 0},
    { 1018,  130, 11243, 0, 1, 0, "BF_wdmJudgeHookUcf3_15",                        11243, 0},
    { 1018,  130, 11244, 0, 1, 0, "BF_wdmJudgeHookUcf4_0",                         11244, 0},  // 1770
    { 1018,  130, 11245, 0, 1, 0, "BF_wdmJudgeHookUcf4_1",                         11245, 0},
    { 1018,  130, 11246, 0, 1, 0, "BF_wdmJudgeHookUcf4_2",                         11246, 0},
    { 1018,  130, 11247, 0, 1, 0, "BF_wdmJudgeHookUcf4_3",                         11247, 0},
    { 1018,  130, 11248, 0, 1, 0, "BF_wdmJudgeHookUcf4_4",                         11248, 0},
    { 1018,  130, 11249, 0, 1, 0, "BF_wdmJudgeHookUcf4_5",                         11249, 0},  // 1775
    { 1018,  130, 11250, 0, 1, 0, "BF_wdmJudgeHookUcf4_6",                         11250, 0},
    { 1018,  130, 11251, 0, 1, 0, "BF_wdmJudgeHookUcf4_7",                         11251, 0},
    { 1018,  130, 11252, 0, 1, 0, "BF_wdmJudgeHookUcf4_8",                         11252, 0},
    { 1018,  130, 11253, 0, 1, 0, "BF_wdmJudgeHookUcf4_9",                         11253, 0},
    { 1018,  130, 11254, 0, 1, 0, "BF_wdmJudgeHookUcf4_10",                        11254, 0},  // 1780
    { 1018,  130, 11255, 0, 1, 0, "BF_wdmJudgeHookUcf4_11",                        11255, 0},
    { 1018,  130, 11256, 0, 1, 0, "BF_wdmJudgeHookUcf4_12",                        11256, 0},
    { 1018,  130, 11257, 0, 1, 0, "BF_wdmJudgeHookUcf4_13",                        11257, 0},
    { 1018,  130, 11258, 0, 1, 0, "BF_wdmJudgeHookUcf4_14",                        11258, 0},
    { 1018,  130, 11259, 0, 1, 0, "BF_wdmJudgeHookUcf4_15",                        11259, 0},  // 1785
    { 1018,  130, 11260, 0, 1, 0, "BF_wdmJudgeHookUcf5_0",                         11260, 0},
    { 1018,  130, 11261, 0, 1, 0, "BF_wdmJudgeHookUcf5_1",                         11261, 0},
    { 1018,  130, 11262, 0, 1, 0, "BF_wdmJudgeHookUcf5_2",                         11262, 0},
    { 1018,  130, 11263, 0, 1, 0, "BF_wdmJudgeHookUcf5_3",                         11263, 0},
    { 1018,  130, 11264, 0, 1, 0, "BF_wdmJudgeHookUcf5_4",                         11264, 0},  // 1790
    { 1018,  130, 11265, 0, 1, 0, "BF_wdmJudgeHookUcf5_5",                         11265, 0},
    { 1018,  130, 11266, 0, 1, 0, "BF_wdmJudgeHookUcf5_6",                         11266, 0},
    { 1018,  130, 11267, 0, 1, 0, "BF_wdmJudgeHookUcf5_7",                         11267, 0},
    { 1018,  130, 11268, 0, 1, 0, "BF_wdmJudgeHookUcf5_8",                         11268, 0},
    { 1018,  130, 11269, 0, 1, 0, "BF_wdmJudgeHookUcf5_9",                         11269, 0},  // 1795
    { 1018,  130, 11270, 0, 1, 0, "BF_wdmJudgeHookUcf5_10",                        11270, 0},
    { 1018,  130, 11271, 0, 1, 0, "BF_wdmJudgeHookUcf5_11",                        11271, 0},
    { 1018,  130, 11272, 0, 1, 0, "BF_wdmJudgeHookUcf5_12",                        11272, 0},
    { 1018,  130, 11273, 0, 1, 0, "BF_wdmJudgeHookUcf5_13",                        11273, 0},
    { 1018,  130, 11274, 0, 1, 0, "BF_wdmJudgeHookUcf5_14",                        11274, 0},  // 1800
    { 1018,  130, 11275, 0, 1, 0, "BF_wdmJudgeHookUcf5_15",                        11275, 0},
    { 1018,  130, 11276, 0, 1, 0, "BF_wdmJudgeHookUcf6_0",                         11276, 0},
    { 1018,  130, 11277, 0, 1, 0, "BF_wdmJudgeHookUcf6_1",                         11277, 0},
    { 1018,  130, 11278, 0, 1, 0, "BF_wdmJudgeHookUcf6_2",                         11278, 0},
    { 1018,  130, 11279, 0, 1, 0, "BF_wdmJudgeHookUcf6_3",                         11279, 0},  // 1805
    { 1018,  130, 11280, 0, 1, 0, "BF_wdmJudgeHookUcf6_4",                         11280, 0},
    { 1018,  130, 11281, 0, 1, 0, "BF_wdmJudgeHookUcf6_5",                         11281, 0},
    { 1018,  130, 11282, 0, 1, 0, "BF_wdmJudgeHookUcf6_6",                         11282, 0},
    { 1018,  130, 11283, 0, 1, 0, "BF_wdmJudgeHookUcf6_7",                         11283, 0},
    { 1018,  130, 11284, 0, 1, 0, "BF_wdmJudgeHookUcf6_8",                         11284, 0},  // 1810
    { 1018,  130, 11285, 0, 1, 0, "BF_wdmJudgeHookUcf6_9",                         11285, 0},
    { 1018,  130, 11286, 0, 1, 0, "BF_wdmJudgeHookUcf6_10",                        11286, 0},
    { 1018,  130, 11287, 0, 1, 0, "BF_wdmJudgeHookUcf6_11",                        11287, 0},
    { 1018,  130, 11288, 0, 1, 0, "BF_wdmJudgeHookUcf6_12",                        11288, 0},
    { 1018,  130, 11289, 0, 1, 0, "BF_wdmJudgeHookUcf6_13",                        11289, 0},  // 1815
    { 1018,  130, 11290, 0, 1, 0, "BF_wdmJudgeHookUcf6_14",                        11290, 0},
    { 1018,  130, 11291, 0, 1, 0, "BF_wdmJudgeHookUcf6_15",                        11291, 0},
    { 1018,  130, 11292, 0, 1, 0, "BF_wdmJudgeHookUcf7_0",                         11292, 0},
    { 1018,  130, 11293, 0, 1, 0, "BF_wdmJudgeHookUcf7_1",                         11293, 0},
    { 1018,  130, 11294, 0, 1, 0, "BF_wdmJudgeHookUcf7_2",                         11294, 0},  // 1820
    { 1018,  130, 11295, 0, 1, 0, "BF_wdmJudgeHookUcf7_3",                         11295, 0},
    { 1018,  130, 11296, 0, 1, 0, "BF_wdmJudgeHookUcf7_4",                         11296, 0},
    { 1018,  130, 11297, 0, 1, 0, "BF_wdmJudgeHookUcf7_5",                         11297, 0},
    { 1018,  130, 11298, 0, 1, 0, "BF_wdmJudgeHookUcf7_6",                         11298, 0},
    { 1018,  130, 11299, 0, 1, 0, "BF_wdmJudgeHookUcf7_7",                         11299, 0},  // 1825
    { 1018,  130, 11300, 0, 1, 0, "BF_wdmJudgeHookUcf7_8",                         11300, 0},
    { 1018,  130, 11301, 0, 1, 0, "BF_wdmJudgeHookUcf7_9",                         11301, 0},
    { 1018,  130, 11302, 0, 1, 0, "BF_wdmJudgeHookUcf7_10",                        11302, 0},
    { 1018,  130, 11303, 0, 1, 0, "BF_wdmJudgeHookUcf7_11",                        11303, 0},
    { 1018,  130, 11304, 0, 1, 0, "BF_wdmJudgeHookUcf7_12",                        11304, 0},  // 1830
    { 1018,  130, 11305, 0, 1, 0, "BF_wdmJudgeHookUcf7_13",                        11305, 0},
    { 1018,  130, 11306, 0, 1, 0, "BF_wdmJudgeHookUcf7_14",                        11306, 0},
    { 1018,  130, 11307, 0, 1, 0, "BF_wdmJudgeHookUcf7_15",                        11307, 0},
    { 1018,  130, 11308, 0, 1, 0, "BF_wdmJudgeHookUcf8_0",                         11308, 0},
    { 1018,  130, 11309, 0, 1, 0, "BF_wdmJudgeHookUcf8_1",                         11309, 0},  // 1835
    { 1018,  130, 11310, 0, 1, 0, "BF_wdmJudgeHookUcf8_2",                         11310, 0},
    { 1018,  130, 11311, 0, 1, 0, "BF_wdmJudgeHookUcf8_3",                         11311, 0},
    { 1018,  130, 11312, 0, 1, 0, "BF_wdmJudgeHookUcf8_4",                         11312, 0},
    { 1018,  130, 11313, 0, 1, 0, "BF_wdmJudgeHookUcf8_5",                         11313, 0},
    { 1018,  130, 11314, 0, 1, 0, "BF_wdmJudgeHookUcf8_6",                         11314, 0},  // 1840
    { 1018,  130, 11315, 0, 1, 0, "BF_wdmJudgeHookUcf8_7",                         11315, 0},
    { 1018,  130, 11316, 0, 1, 0, "BF_wdmJudgeHookUcf8_8",                         11316, 0},
    { 1018,  130, 11317, 0, 1, 0, "BF_wdmJudgeHookUcf8_9",                         11317, 0},
    { 1018,  130, 11318, 0, 1, 0, "BF_wdmJudgeHookUcf8_10",                        11318, 0},
    { 1018,  130, 11319, 0, 1, 0, "BF_wdmJudgeHookUcf8_11",                        11319, 0},  // 1845
    { 1018,  130, 11320, 0, 1, 0, "BF_wdmJudgeHookUcf8_12",                        11320, 0},
    { 1018,  130, 11321, 0, 1, 0, "BF_wdmJudgeHookUcf8_13",                        11321, 0},
    { 1018,  130, 11322, 0, 1, 0, "BF_wdmJudgeHookUcf8_14",                        11322, 0},
    { 1018,  130, 11323, 0, 1, 0, "BF_wdmJudgeHookUcf8_15",                        11323, 0},
    { 1018,  130, 11324, 0, 1, 0, "BF_wdmJudgeHookUcf9_0",                         11324, 0},  // 1850
    { 1018,  130, 11325, 0, 1, 0, "BF_wdmJudgeHookUcf9_1",                         11325, 0},
    { 1018,  130, 11326, 0, 1, 0, "BF_wdmJudgeHookUcf9_2",                         11326, 0},
    { 1018,  130, 11327, 0, 1, 0, "BF_wdmJudgeHookUcf9_3",                         11327, 0},
    { 1018,  130, 11328, 0, 1, 0, "BF_wdmJudgeHookUcf9_4",                         11328, 0},
    { 1018,  130, 11329, 0, 1, 0, "BF_wdmJudgeHookUcf9_5",                         11329, 0},  // 1855
    { 1018,  130, 11330, 0, 1, 0, "BF_wdmJudgeHookUcf9_6",                         11330, 0},
    { 1018,  130, 11331, 0, 1, 0, "BF_wdmJudgeHookUcf9_7",                         11331, 0},
    { 1018,  130, 11332, 0, 1, 0, "BF_wdmJudgeHookUcf9_8",                         11332, 0},
    { 1018,  130, 11333, 0, 1, 0, "BF_wdmJudgeHookUcf9_9",                         11333, 0},
    { 1018,  130, 11334, 0, 1, 0, "BF_wdmJudgeHookUcf9_10",                        11334, 0},  // 1860
    { 1018,  130, 11335, 0, 1, 0, "BF_wdmJudgeHookUcf9_11",                        11335, 0},
    { 1018,  130, 11336, 0, 1, 0, "BF_wdmJudgeHookUcf9_12",                        11336, 0},
    { 1018,  130, 11337, 0, 1, 0, "BF_wdmJudgeHookUcf9_13",                        11337, 0},
    { 1018,  130, 11338, 0, 1, 0, "BF_wdmJudgeHookUcf9_14",                        11338, 0},
    { 1018,  130, 11339, 0, 1, 0, "BF_wdmJudgeHookUcf9_15",                        11339, 0},  // 1865
    { 1018,  130, 11340, 0, 1, 0, "BF_wdmJudgeHookCore0_0",                        11340, 0},
    { 1018,  130, 11341, 0, 1, 0, "BF_wdmJudgeHookCore0_1",                        11341, 0},
    { 1018,  130, 11342, 0, 1, 0, "BF_wdmJudgeHookCore0_2",                        11342, 0},
    { 1018,  130, 11343, 0, 1, 0, "BF_wdmJudgeHookCore0_3",                        11343, 0},
    { 1018,  130, 11344, 0, 1, 0, "BF_wdmJudgeHookCore0_4",                        11344, 0},  // 1870
    { 1018,  130, 11345, 0, 1, 0, "BF_wdmJudgeHookCore0_5",                        11345, 0},
    { 1018,  130, 11346, 0, 1, 0, "BF_wdmJudgeHookCore0_6",                        11346, 0},
    { 1018,  130, 11347, 0, 1, 0, "BF_wdmJudgeHookCore0_7",                        11347, 0},
    { 1018,  130, 11348, 0, 1, 0, "BF_wdmJudgeHookCore0_8",                        11348, 0},
    { 1018,  130, 11349, 0, 1, 0, "BF_wdmJudgeHookCore0_9",                        11349, 0},  // 1875
    { 1018,  130, 11350, 0, 1, 0, "BF_wdmJudgeHookCore0_10",                       11350, 0},
    { 1018,  130, 11351, 0, 1, 0, "BF_wdmJudgeHookCore0_11",                       11351, 0},
    { 1018,  130, 11352, 0, 1, 0, "BF_wdmJudgeHookCore0_12",                       11352, 0},
    { 1018,  130, 11353, 0, 1, 0, "BF_wdmJudgeHookCore0_13",                       11353, 0},
    { 1018,  130, 11354, 0, 1, 0, "BF_wdmJudgeHookCore0_14",                       11354, 0},  // 1880
    { 1018,  130, 11355, 0, 1, 0, "BF_wdmJudgeHookCore0_15",                       11355, 0},
    { 1018,  130, 11356, 0, 1, 0, "BF_wdmJudgeHookCore0_16",                       11356, 0},
    { 1018,  130, 11357, 0, 1, 0, "BF_wdmJudgeHookCore0_17",                       11357, 0},
    { 1018,  130, 11358, 0, 1, 0, "BF_wdmJudgeHookCore0_18",                       11358, 0},
    { 1018,  130, 11359, 0, 1, 0, "BF_wdmJudgeHookCore0_19",                       11359, 0},  // 1885
    { 1018,  130, 11360, 0, 1, 0, "BF_wdmJudgeHookCore0_20",                       11360, 0},
    { 1018,  130, 11361, 0, 1, 0, "BF_wdmJudgeHookCore0_21",                       11361, 0},
    { 1018,  130, 11362, 0, 1, 0, "BF_wdmJudgeHookCore0_22",                       11362, 0},
    { 1018,  130, 11363, 0, 1, 0, "BF_wdmJudgeHookCore0_23",                       11363, 0},
    { 1018,  130, 11364, 0, 1, 0, "BF_wdmJudgeHookCore0_24",                       11364, 0},  // 1890
    { 1018,  130, 11365, 0, 1, 0, "BF_wdmJudgeHookCore0_25",                       11365, 0},
    { 1018,  130, 11366, 0, 1, 0, "BF_wdmJudgeHookCore0_26",                       11366, 0},
    { 1018,  130, 11367, 0, 1, 0, "BF_wdmJudgeHookCore0_27",                       11367, 0},
    { 1018,  130, 11368, 0, 1, 0, "BF_wdmJudgeHookCore0_28",                       11368, 0},
    { 1018,  130, 11369, 0, 1, 0, "BF_wdmJudgeHookCore0_29",                       11369, 0},  // 1895
    { 1018,  130, 11370, 0, 1, 0, "BF_wdmJudgeHookCore0_30",                       11370, 0},
    { 1018,  130, 11371, 0, 1, 0, "BF_wdmJudgeHookCore0_31",                       11371, 0},
    { 1018,  130, 11372, 0, 1, 0, "BF_wdmDependsFileName",                         11372, 0},
    { 1018,  130, 11373, 0, 1, 0, "BF_wdmPrintPostTray1Name",                      11373, 0},
    { 1018,  130, 11374, 0, 1, 0, "BF_wdmPrintPostTray2Name",                      11374, 0},  // 1900
    { 1018,  130, 11375, 0, 1, 0, "BF_wdmPrintPostTray3Name",                      11375, 0},
    { 1018,  130, 11376, 0, 1, 0, "BF_wdmPrintPostTray4Name",                      11376, 0},
    { 1018,  130, 11377, 0, 1, 0, "BF_wdmPrintPostTray5Name",                      11377, 0},
    { 1018,  130, 11378, 0, 1, 0, "BF_wdmPrintPostTray6Name",                      11378, 0},
    { 1018,  130, 11379, 0, 1, 0, "BF_wdmPrintPostTray7Name",                      11379, 0},  // 1905
    { 1018,  130, 11380, 0, 1, 0, "BF_wdmPrintPostTray8Name",                      11380, 0},
    { 1018,  130, 11381, 0, 1, 0, "BF_wdmPrintPostTray9Name",                      11381, 0},
    { 1018,  130, 11382, 0, 1, 0, "BF_wdmCustomFunc_0",                            11382, 0},
    { 1018,  130, 11383, 0, 1, 0, "BF_wdmCustomFunc_1",                            11383, 0},
    { 1018,  130, 11384, 0, 1, 0, "BF_wdmCustomFunc_2",                            11384, 0},  // 1910
    { 1018,  130, 11385, 0, 1, 0, "BF_wdmCustomFunc_3",                            11385, 0},
    { 1018,  130, 11386, 0, 1, 0, "BF_wdmCustomFunc_4",                            11386, 0},
    { 1018,  130, 11387, 0, 1, 0, "BF_wdmCustomFunc_5",                            11387, 0},
    { 1018,  130, 11388, 0, 1, 0, "BF_wdmCustomFunc_6",                            11388, 0},
    { 1018,  130, 11389, 0, 1, 0, "BF_wdmCustomFunc_7",                            11389, 0},  // 1915
    { 1018,  130, 11390, 0, 1, 0, "BF_wdmCustomFunc_8",                            11390, 0},
    { 1018,  130, 11391, 0, 1, 0, "BF_wdmCustomFunc_9",                            11391, 0},
    { 1018,  130, 11392, 0, 1, 0, "BF_wdmCustomFunc_10",                           11392, 0},
    { 1018,  130, 11393, 0, 1, 0, "BF_wdmCustomFunc_11",                           11393, 0},
    { 1018,  130, 11394, 0, 1, 0, "BF_wdmCustomFunc_12",                           11394, 0},  // 1920
    { 1018,  130, 11395, 0, 1, 0, "BF_wdmCustomFunc_13",                           11395, 0},
    { 1018,  130, 11396, 0, 1, 0, "BF_wdmCustomFunc_14",                           11396, 0},
    { 1018,  130, 11397, 0, 1, 0, "BF_wdmCustomFunc_15",                           11397, 0},
    { 1018,  130, 11398, 0, 1, 0, "BF_wdmCustomFunc_16",                           11398, 0},
    { 1018,  130, 11399, 0, 1, 0, "BF_wdmCustomFunc_17",                           11399, 0},  // 1925
    { 1018,  130, 11400, 0, 1, 0, "BF_wdmCustomFunc_18",                           11400, 0},
    { 1018,  130, 11401, 0, 1, 0, "BF_wdmCustomFunc_19",                           11401, 0},
    { 1018,  130, 11402, 0, 1, 0, "BF_wdmCustomFunc_20",                           11402, 0},
    { 1018,  130, 11403, 0, 1, 0, "BF_wdmCustomFunc_21",                           11403, 0},
    { 1018,  130, 11404, 0, 1, 0, "BF_wdmCustomFunc_22",                           11404, 0},  // 1930
    { 1018,  130, 11405, 0, 1, 0, "BF_wdmCustomFunc_23",                           11405, 0},
    { 1018,  130, 11406, 0, 1, 0, "BF_wdmCustomFunc_24",                           11406, 0},
    { 1018,  130, 11407, 0, 1, 0, "BF_wdmCustomFunc_25",                           11407, 0},
    { 1018,  130, 11408, 0, 1, 0, "BF_wdmCustomFunc_26",                           11408, 0},
    { 1018,  130, 11409, 0, 1, 0, "BF_wdmCustomFunc_27",                           11409, 0},  // 1935
    { 1018,  130, 11410, 0, 1, 0, "BF_wdmCustomFunc_28",                           11410, 0},
    { 1018,  130, 11411, 0, 1, 0, "BF_wdmCustomFunc_29",                           11411, 0},
    { 1018,  130, 11412, 0, 1, 0, "BF_wdmCustomFunc_30",                           11412, 0},
    { 1018,  130, 11413, 0, 1, 0, "BF_wdmCustomFunc_31",                           11413, 0},
    { 1018,  130, 11414, 0, 1, 0, "BF_zdmServerLogCode",                           11414, 0},  // 1940
    { 1018,  130, 11415, 0, 1, 0, "BF_zdmLogCodeUse",                              11415, 0},
    { 1018,  130, 11416, 0, 1, 0, "BF_zdmLogCode",                                 11416, 0},
    { 1018,  130, 11417, 0, 1, 0, "BF_zdmFontTableNum",                            11417, 0},
    { 1018,  130, 11418, 0, 1, 0, "BF_zdmFontTable",                               11418, 0},
    { 1018,  130, 11419, 0, 1, 0, "BF_zdmDeviceFontNum",                           11419, 0},  // 1945
    { 1018,  130, 11420, 0, 1, 0, "BF_zdmDeviceFont",                              11420, 0},
    { 1018,  130, 11421, 0, 1, 0, "BF_zdmOptionFontNum",                           11421, 0},
    { 1018,  130, 11422, 0, 1, 0, "BF_zdmOptionFont",                              11422, 0},
    { 1018,  130, 11423, 0, 1, 0, "BF_zdmInstOptionFontNum",                       11423, 0},
    { 1018,  130, 11424, 0, 1, 0, "BF_zdmInstOptionFont",                          11424, 0},  // 1950
    { 1018,  130, 11425, 0, 1, 0, "BF_zdmPrinterMemory",                           11425, 0},
    { 1018,  130, 11426, 0, 1, 0, "BF_zdmMemoryType",                              11426, 0},
    { 1018,  130, 11427, 0, 1, 0, "BF_zdmSourceOptionType_0",                      11427, 0},
    { 1018,  130, 11428, 0, 1, 0, "BF_zdmSourceOptionType_1",                      11428, 0},
    { 1018,  130, 11429, 0, 1, 0, "BF_zdmSourceOptionType_2",                      11429, 0},  // 1955
    { 1018,  130, 11430, 0, 1, 0, "BF_zdmSourceOptionType_3",                      11430, 0},
    { 1018,  130, 11431, 0, 1, 0, "BF_zdmSourceOptionType_4",                      11431, 0},
    { 1018,  130, 11432, 0, 1, 0, "BF_zdmSourceOptionType_5",                      11432, 0},
    { 1018,  130, 11433, 0, 1, 0, "BF_zdmSourceOptionType_6",                      11433, 0},
    { 1018,  130, 11434, 0, 1, 0, "BF_zdmSourceOptionType_7",                      11434, 0},  // 1960
    { 1018,  130, 11435, 0, 1, 0, "BF_zdmSourceOptionType_8",                      11435, 0},
    { 1018,  130, 11436, 0, 1, 0, "BF_zdmSourceOptionType_9",                      11436, 0},
    { 1018,  130, 11437, 0, 1, 0, "BF_zdmSourceOptionType_10",                     11437, 0},
    { 1018,  130, 11438, 0, 1, 0, "BF_zdmSourceOptionType_11",                     11438, 0},
    { 1018,  130, 11439, 0, 1, 0, "BF_zdmSourceOptionType_12",                     11439, 0},  // 1965
    { 1018,  130, 11440, 0, 1, 0, "BF_zdmSourceOptionType_13",                     11440, 0},
    { 1018,  130, 11441, 0, 1, 0, "BF_zdmSourceOptionType_14",                     11441, 0},
    { 1018,  130, 11442, 0, 1, 0, "BF_zdmSourceOptionType_15",                     11442, 0},
    { 1018,  130, 11443, 0, 1, 0, "BF_zdmSourceOptionType_16",                     11443, 0},
    { 1018,  130, 11444, 0, 1, 0, "BF_zdmSourceOptionType_17",                     11444, 0},  // 1970
    { 1018,  130, 11445, 0, 1, 0, "BF_zdmSourceOptionType_18",                     11445, 0},
    { 1018,  130, 11446, 0, 1, 0, "BF_zdmSourceOptionType_19",                     11446, 0},
    { 1018,  130, 11447, 0, 1, 0, "BF_zdmSourceOptionType_20",                     11447, 0},
    { 1018,  130, 11448, 0, 1, 0, "BF_zdmSourceOptionType_21",                     11448, 0},
    { 1018,  130, 11449, 0, 1, 0, "BF_zdmSourceOptionType_22",                     11449, 0},  // 1975
    { 1018,  130, 11450, 0, 1, 0, "BF_zdmSourceOptionType_23",                     11450, 0},
    { 1018,  130, 11451, 0, 1, 0, "BF_zdmSourceOptionType_24",                     11451, 0},
    { 1018,  130, 11452, 0, 1, 0, "BF_zdmSourceOptionType_25",                     11452, 0},
    { 1018,  130, 11453, 0, 1, 0, "BF_zdmSourceOptionType_26",                     11453, 0},
    { 1018,  130, 11454, 0, 1, 0, "BF_zdmSourceOptionType_27",                     11454, 0},  // 1980
    { 1018,  130, 11455, 0, 1, 0, "BF_zdmSourceOptionType_28",                     11455, 0},
    { 1018,  130, 11456, 0, 1, 0, "BF_zdmSourceOptionType_29",                     11456, 0},
    { 1018,  130, 11457, 0, 1, 0, "BF_zdmSourceOptionType_30",                     11457, 0},
    { 1018,  130, 11458, 0, 1, 0, "BF_zdmSourceOptionType_31",                     11458, 0},
    { 1018,  130, 11459, 0, 1, 0, "BF_zdmOutputOptionType_0",                      11459, 0},  // 1985
    { 1018,  130, 11460, 0, 1, 0, "BF_zdmOutputOptionType_1",                      11460, 0},
    { 1018,  130, 11461, 0, 1, 0, "BF_zdmOutputOptionType_2",                      11461, 0},
    { 1018,  130, 11462, 0, 1, 0, "BF_zdmOutputOptionType_3",                      11462, 0},
    { 1018,  130, 11463, 0, 1, 0, "BF_zdmOutputOptionType_4",                      11463, 0},
    { 1018,  130, 11464, 0, 1, 0, "BF_zdmOutputOptionType_5",                      11464, 0},  // 1990
    { 1018,  130, 11465, 0, 1, 0, "BF_zdmOutputOptionType_6",                      11465, 0},
    { 1018,  130, 11466, 0, 1, 0, "BF_zdmOutputOptionType_7",                      11466, 0},
    { 1018,  130, 11467, 0, 1, 0, "BF_zdmOutputOptionType_8",                      11467, 0},
    { 1018,  130, 11468, 0, 1, 0, "BF_zdmOutputOptionType_9",                      11468, 0},
    { 1018,  130, 11469, 0, 1, 0, "BF_zdmOutputOptionType_10",                     11469, 0},  // 1995
    { 1018,  130, 11470, 0, 1, 0, "BF_zdmOutputOptionType_11",                     11470, 0},
    { 1018,  130, 11471, 0, 1, 0, "BF_zdmOutputOptionType_12",                     11471, 0},
    { 1018,  130, 11472, 0, 1, 0, "BF_zdmOutputOptionType_13",                     11472, 0},
    { 1018,  130, 11473, 0, 1, 0, "BF_zdmOutputOptionType_14",                     11473, 0},
    { 1018,  130, 11474, 0, 1, 0, "BF_zdmOutputOptionType_15",                     11474, 0},  // 2000
    { 1018,  130, 11475, 0, 1, 0, "BF_zdmOutputOptionType_16",                     11475, 0},
    { 1018,  130, 11476, 0, 1, 0, "BF_zdmOutputOptionType_17",                     11476, 0},
    { 1018,  130, 11477, 0, 1, 0, "BF_zdmOutputOptionType_18",                     11477, 0},
    { 1018,  130, 11478, 0, 1, 0, "BF_zdmOutputOptionType_19",                     11478, 0},
    { 1018,  130, 11479, 0, 1, 0, "BF_zdmOutputOptionType_20",                     11479, 0},  // 2005
    { 1018,  130, 11480, 0, 1, 0, "BF_zdmOutputOptionType_21",                     11480, 0},
    { 1018,  130, 11481, 0, 1, 0, "BF_zdmOutputOptionType_22",                     11481, 0},
    { 1018,  130, 11482, 0, 1, 0, "BF_zdmOutputOptionType_23",                     11482, 0},
    { 1018,  130, 11483, 0, 1, 0, "BF_zdmOutputOptionType_24",                     11483, 0},
    { 1018,  130, 11484, 0, 1, 0, "BF_zdmOutputOptionType_25",                     11484, 0},  // 2010
    { 1018,  130, 11485, 0, 1, 0, "BF_zdmOutputOptionType_26",                     11485, 0},
    { 1018,  130, 11486, 0, 1, 0, "BF_zdmOutputOptionType_27",                     11486, 0},
    { 1018,  130, 11487, 0, 1, 0, "BF_zdmOutputOptionType_28",                     11487, 0},
    { 1018,  130, 11488, 0, 1, 0, "BF_zdmOutputOptionType_29",                     11488, 0},
    { 1018,  130, 11489, 0, 1, 0, "BF_zdmOutputOptionType_30",                     11489, 0},  // 2015
    { 1018,  130, 11490, 0, 1, 0, "BF_zdmOutputOptionType_31",                     11490, 0},
    { 1018,  130, 11491, 0, 1, 0, "BF_zdmOutputOption2Type_0",                     11491, 0},
    { 1018,  130, 11492, 0, 1, 0, "BF_zdmOutputOption2Type_1",                     11492, 0},
    { 1018,  130, 11493, 0, 1, 0, "BF_zdmOutputOption2Type_2",                     11493, 0},
    { 1018,  130, 11494, 0, 1, 0, "BF_zdmOutputOption2Type_3",                     11494, 0},  // 2020
    { 1018,  130, 11495, 0, 1, 0, "BF_zdmOutputOption2Type_4",                     11495, 0},
    { 1018,  130, 11496, 0, 1, 0, "BF_zdmOutputOption2Type_5",                     11496, 0},
    { 1018,  130, 11497, 0, 1, 0, "BF_zdmOutputOption2Type_6",                     11497, 0},
    { 1018,  130, 11498, 0, 1, 0, "BF_zdmOutputOption2Type_7",                     11498, 0},
    { 1018,  130, 11499, 0, 1, 0, "BF_zdmOutputOption2Type_8",                     11499, 0},  // 2025
    { 1018,  130, 11500, 0, 1, 0, "BF_zdmOutputOption2Type_9",                     11500, 0},
    { 1018,  130, 11501, 0, 1, 0, "BF_zdmOutputOption2Type_10",                    11501, 0},
    { 1018,  130, 11502, 0, 1, 0, "BF_zdmOutputOption2Type_11",                    11502, 0},
    { 1018,  130, 11503, 0, 1, 0, "BF_zdmOutputOption2Type_12",                    11503, 0},
    { 1018,  130, 11504, 0, 1, 0, "BF_zdmOutputOption2Type_13",                    11504, 0},  // 2030
    { 1018,  130, 11505, 0, 1, 0, "BF_zdmOutputOption2Type_14",                    11505, 0},
    { 1018,  130, 11506, 0, 1, 0, "BF_zdmOutputOption2Type_15",                    11506, 0},
    { 1018,  130, 11507, 0, 1, 0, "BF_zdmOutputOption2Type_16",                    11507, 0},
    { 1018,  130, 11508, 0, 1, 0, "BF_zdmOutputOption2Type_17",                    11508, 0},
    { 1018,  130, 11509, 0, 1, 0, "BF_zdmOutputOption2Type_18",                    11509, 0},  // 2035
    { 1018,  130, 11510, 0, 1, 0, "BF_zdmOutputOption2Type_19",                    11510, 0},
    { 1018,  130, 11511, 0, 1, 0, "BF_zdmOutputOption2Type_20",                    11511, 0},
    { 1018,  130, 11512, 0, 1, 0, "BF_zdmOutputOption2Type_21",                    11512, 0},
    { 1018,  130, 11513, 0, 1, 0, "BF_zdmOutputOption2Type_22",                    11513, 0},
    { 1018,  130, 11514, 0, 1, 0, "BF_zdmOutputOption2Type_23",                    11514, 0},  // 2040
    { 1018,  130, 11515, 0, 1, 0, "BF_zdmOutputOption2Type_24",                    11515, 0},
    { 1018,  130, 11516, 0, 1, 0, "BF_zdmOutputOption2Type_25",                    11516, 0},
    { 1018,  130, 11517, 0, 1, 0, "BF_zdmOutputOption2Type_26",                    11517, 0},
    { 1018,  130, 11518, 0, 1, 0, "BF_zdmOutputOption2Type_27",                    11518, 0},
    { 1018,  130, 11519, 0, 1, 0, "BF_zdmOutputOption2Type_28",                    11519, 0},  // 2045
    { 1018,  130, 11520, 0, 1, 0, "BF_zdmOutputOption2Type_29",                    11520, 0},
    { 1018,  130, 11521, 0, 1, 0, "BF_zdmOutputOption2Type_30",                    11521, 0},
    { 1018,  130, 11522, 0, 1, 0, "BF_zdmOutputOption2Type_31",                    11522, 0},
    { 1018,  130, 11523, 0, 1, 0, "BF_zdm1StepOptionNum",                          11523, 0},
    { 1018,  130, 11524, 0, 1, 0, "BF_zdmTrayField_0",                             11524, 0},  // 2050
    { 1018,  130, 11525, 0, 1, 0, "BF_zdmTrayField_1",                             11525, 0},
    { 1018,  130, 11526, 0, 1, 0, "BF_zdmTrayField_2",                             11526, 0},
    { 1018,  130, 11527, 0, 1, 0, "BF_zdmTrayField_3",                             11527, 0},
    { 1018,  130, 11528, 0, 1, 0, "BF_zdmTrayField_4",                             11528, 0},
    { 1018,  130, 11529, 0, 1, 0, "BF_zdmTrayField_5",                             11529, 0},  // 2055
    { 1018,  130, 11530, 0, 1, 0, "BF_zdmTrayField_6",                             11530, 0},
    { 1018,  130, 11531, 0, 1, 0, "BF_zdmTrayField_7",                             11531, 0},
    { 1018,  130, 11532, 0, 1, 0, "BF_zdmTrayField_8",                             11532, 0},
    { 1018,  130, 11533, 0, 1, 0, "BF_zdmTrayField_9",                             11533, 0},
    { 1018,  130, 11534, 0, 1, 0, "BF_zdmTrayField_10",                            11534, 0},  // 2060
    { 1018,  130, 11535, 0, 1, 0, "BF_zdmTrayField_11",                            11535, 0},
    { 1018,  130, 11536, 0, 1, 0, "BF_zdmTrayField_12",                            11536, 0},
    { 1018,  130, 11537, 0, 1, 0, "BF_zdmTrayField_13",                            11537, 0},
    { 1018,  130, 11538, 0, 1, 0, "BF_zdmTrayField_14",                            11538, 0},
    { 1018,  130, 11539, 0, 1, 0, "BF_zdmTrayField_15",                            11539, 0},  // 2065
    { 1018,  130, 11540, 0, 1, 0, "BF_zdmTrayField_16",                            11540, 0},
    { 1018,  130, 11541, 0, 1, 0, "BF_zdmTrayField_17",                            11541, 0},
    { 1018,  130, 11542, 0, 1, 0, "BF_zdmTrayField_18",                            11542, 0},
    { 1018,  130, 11543, 0, 1, 0, "BF_zdmTrayField_19",                            11543, 0},
    { 1018,  130, 11544, 0, 1, 0, "BF_zdmTrayField_20",                            11544, 0},  // 2070
    { 1018,  130, 11545, 0, 1, 0, "BF_zdmTrayField_21",                            11545, 0},
    { 1018,  130, 11546, 0, 1, 0, "BF_zdmTrayField_22",                            11546, 0},
    { 1018,  130, 11547, 0, 1, 0, "BF_zdmTrayField_23",                            11547, 0},
    { 1018,  130, 11548, 0, 1, 0, "BF_zdmTrayField_24",                            11548, 0},
    { 1018,  130, 11549, 0, 1, 0, "BF_zdmTrayField_25",                            11549, 0},  // 2075
    { 1018,  130, 11550, 0, 1, 0, "BF_zdmTrayField_26",                            11550, 0},
    { 1018,  130, 11551, 0, 1, 0, "BF_zdmTrayField_27",                            11551, 0},
    { 1018,  130, 11552, 0, 1, 0, "BF_zdmTrayField_28",                            11552, 0},
    { 1018,  130, 11553, 0, 1, 0, "BF_zdmTrayField_29",                            11553, 0},
    { 1018,  130, 11554, 0, 1, 0, "BF_zdmTrayField_30",                            11554, 0},  // 2080
    { 1018,  130, 11555, 0, 1, 0, "BF_zdmTrayField_31",                            11555, 0},
    { 1018,  130, 11556, 0, 1, 0, "BF_zdmTrayOrient_0",                            11556, 0},
    { 1018,  130, 11557, 0, 1, 0, "BF_zdmTrayOrient_1",                            11557, 0},
    { 1018,  130, 11558, 0, 1, 0, "BF_zdmTrayOrient_2",                            11558, 0},
    { 1018,  130, 11559, 0, 1, 0, "BF_zdmTrayOrient_3",                            11559, 0},  // 2085
    { 1018,  130, 11560, 0, 1, 0, "BF_zdmTrayOrient_4",                            11560, 0},
    { 1018,  130, 11561, 0, 1, 0, "BF_zdmTrayOrient_5",                            11561, 0},
    { 1018,  130, 11562, 0, 1, 0, "BF_zdmTrayOrient_6",                            11562, 0},
    { 1018,  130, 11563, 0, 1, 0, "BF_zdmTrayOrient_7",                            11563, 0},
    { 1018,  130, 11564, 0, 1, 0, "BF_zdmTrayOrient_8",                            11564, 0},  // 2090
    { 1018,  130, 11565, 0, 1, 0, "BF_zdmTrayOrient_9",                            11565, 0},
    { 1018,  130, 11566, 0, 1, 0, "BF_zdmTrayOrient_10",                           11566, 0},
    { 1018,  130, 11567, 0, 1, 0, "BF_zdmTrayOrient_11",                           11567, 0},
    { 1018,  130, 11568, 0, 1, 0, "BF_zdmTrayOrient_12",                           11568, 0},
    { 1018,  130, 11569, 0, 1, 0, "BF_zdmTrayOrient_13",                           11569, 0},  // 2095
    { 1018,  130, 11570, 0, 1, 0, "BF_zdmTrayOrient_14",                           11570, 0},
    { 1018,  130, 11571, 0, 1, 0, "BF_zdmTrayOrient_15",                           11571, 0},
    { 1018,  130, 11572, 0, 1, 0, "BF_zdmTrayOrient_16",                           11572, 0},
    { 1018,  130, 11573, 0, 1, 0, "BF_zdmTrayOrient_17",                           11573, 0},
    { 1018,  130, 11574, 0, 1, 0, "BF_zdmTrayOrient_18",                           11574, 0},  // 2100
    { 1018,  130, 11575, 0, 1, 0, "BF_zdmTrayOrient_19",                           11575, 0},
    { 1018,  130, 11576, 0, 1, 0, "BF_zdmTrayOrient_20",                           11576, 0},
    { 1018,  130, 11577, 0, 1, 0, "BF_zdmTrayOrient_21",                           11577, 0},
    { 1018,  130, 11578, 0, 1, 0, "BF_zdmTrayOrient_22",                           11578, 0},
    { 1018,  130, 11579, 0, 1, 0, "BF_zdmTrayOrient_23",                           11579, 0},  // 2105
    { 1018,  130, 11580, 0, 1, 0, "BF_zdmTrayOrient_24",                           11580, 0},
    { 1018,  130, 11581, 0, 1, 0, "BF_zdmTrayOrient_25",                           11581, 0},
    { 1018,  130, 11582, 0, 1, 0, "BF_zdmTrayOrient_26",                           11582, 0},
    { 1018,  130, 11583, 0, 1, 0, "BF_zdmTrayOrient_27",                           11583, 0},
    { 1018,  130, 11584, 0, 1, 0, "BF_zdmTrayOrient_28",                           11584, 0},  // 2110
    { 1018,  130, 11585, 0, 1, 0, "BF_zdmTrayOrient_29",                           11585, 0},
    { 1018,  130, 11586, 0, 1, 0, "BF_zdmTrayOrient_30",                           11586, 0},
    { 1018,  130, 11587, 0, 1, 0, "BF_zdmTrayOrient_31",                           11587, 0},
    { 1018,  130, 11588, 0, 1, 0, "BF_zdmTray1Paper",                              11588, 0},
    { 1018,  130, 11589, 0, 1, 0, "BF_zdmTray2Paper",                              11589, 0},  // 2115
    { 1018,  130, 11590, 0, 1, 0, "BF_zdmTray3Paper",                              11590, 0},
    { 1018,  130, 11591, 0, 1, 0, "BF_zdmTray4Paper",                              11591, 0},
    { 1018,  130, 11592, 0, 1, 0, "BF_zdmTray5Paper",                              11592, 0},
    { 1018,  130, 11593, 0, 1, 0, "BF_zdmTray6Paper",                              11593, 0},
    { 1018,  130, 11594, 0, 1, 0, "BF_zdmTray7Paper",                              11594, 0},  // 2120
    { 1018,  130, 11595, 0, 1, 0, "BF_zdmTray8Paper",                              11595, 0},
    { 1018,  130, 11596, 0, 1, 0, "BF_zdmTray9Paper",                              11596, 0},
    { 1018,  130, 11597, 0, 1, 0, "BF_zdmTray10Paper",                             11597, 0},
    { 1018,  130, 11598, 0, 1, 0, "BF_zdmTray11Paper",                             11598, 0},
    { 1018,  130, 11599, 0, 1, 0, "BF_zdmTray12Paper",                             11599, 0},  // 2125
    { 1018,  130, 11600, 0, 1, 0, "BF_zdmTray13Paper",                             11600, 0},
    { 1018,  130, 11601, 0, 1, 0, "BF_zdmTray14Paper",                             11601, 0},
    { 1018,  130, 11602, 0, 1, 0, "BF_zdmTray15Paper",                             11602, 0},
    { 1018,  130, 11603, 0, 1, 0, "BF_zdmTray16Paper",                             11603, 0},
    { 1018,  130, 11604, 0, 1, 0, "BF_zdmTray17Paper",                             11604, 0},  // 2130
    { 1018,  130, 11605, 0, 1, 0, "BF_zdmTray18Paper",                             11605, 0},
    { 1018,  130, 11606, 0, 1, 0, "BF_zdmTray19Paper",                             11606, 0},
    { 1018,  130, 11607, 0, 1, 0, "BF_zdmTray20Paper",                             11607, 0},
    { 1018,  130, 11608, 0, 1, 0, "BF_zdmTray21Paper",                             11608, 0},
    { 1018,  130, 11609, 0, 1, 0, "BF_zdmTray22Paper",                             11609, 0},  // 2135
    { 1018,  130, 11610, 0, 1, 0, "BF_zdmTray23Paper",                             11610, 0},
    { 1018,  130, 11611, 0, 1, 0, "BF_zdmTray24Paper",                             11611, 0},
    { 1018,  130, 11612, 0, 1, 0, "BF_zdmTray25PaperDUP",                          11612, 0},
    { 1018,  130, 11613, 0, 1, 0, "BF_zdmTray26PaperLCT1",                         11613, 0},
    { 1018,  130, 11614, 0, 1, 0, "BF_zdmTray27PaperLCT2",                         11614, 0},  // 2140
    { 1018,  130, 11615, 0, 1, 0, "BF_zdmTray28PaperManual",                       11615, 0},
    { 1018,  130, 11616, 0, 1, 0, "BF_zdmTray29PaperMulti",                        11616, 0},
    { 1018,  130, 11617, 0, 1, 0, "BF_zdmTray30PaperExt1",                         11617, 0},
    { 1018,  130, 11618, 0, 1, 0, "BF_zdmTray31PaperExt2",                         11618, 0},
    { 1018,  130, 11619, 0, 1, 0, "BF_zdmTray32PaperExt3",                         11619, 0},  // 2145
    { 1018,  130, 11620, 0, 1, 0, "BF_zdmTray1Media",                              11620, 0},
    { 1018,  130, 11621, 0, 1, 0, "BF_zdmTray2Media",                              11621, 0},
    { 1018,  130, 11622, 0, 1, 0, "BF_zdmTray3Media",                              11622, 0},
    { 1018,  130, 11623, 0, 1, 0, "BF_zdmTray4Media",                              11623, 0},
    { 1018,  130, 11624, 0, 1, 0, "BF_zdmTray5Media",                              11624, 0},  // 2150
    { 1018,  130, 11625, 0, 1, 0, "BF_zdmTray6Media",                              11625, 0},
    { 1018,  130, 11626, 0, 1, 0, "BF_zdmTray7Media",                              11626, 0},
    { 1018,  130, 11627, 0, 1, 0, "BF_zdmTray8Media",                              11627, 0},
    { 1018,  130, 11628, 0, 1, 0, "BF_zdmTray9Media",                              11628, 0},
    { 1018,  130, 11629, 0, 1, 0, "BF_zdmTray10Media",                             11629, 0},  // 2155
    { 1018,  130, 11630, 0, 1, 0, "BF_zdmTray11Media",                             11630, 0},
    { 1018,  130, 11631, 0, 1, 0, "BF_zdmTray12Media",                             11631, 0},
    { 1018,  130, 11632, 0, 1, 0, "BF_zdmTray13Media",                             11632, 0},
    { 1018,  130, 11633, 0, 1, 0, "BF_zdmTray14Media",                             11633, 0},
    { 1018,  130, 11634, 0, 1, 0, "BF_zdmTray15Media",                             11634, 0},  // 2160
    { 1018,  130, 11635, 0, 1, 0, "BF_zdmTray16Media",                             11635, 0},
    { 1018,  130, 11636, 0, 1, 0, "BF_zdmTray17Media",                             11636, 0},
    { 1018,  130, 11637, 0, 1, 0, "BF_zdmTray18Media",                             11637, 0},
    { 1018,  130, 11638, 0, 1, 0, "BF_zdmTray19Media",                             11638, 0},
    { 1018,  130, 11639, 0, 1, 0, "BF_zdmTray20Media",                             11639, 0},  // 2165
    { 1018,  130, 11640, 0, 1, 0, "BF_zdmTray21Media",                             11640, 0},
    { 1018,  130, 11641, 0, 1, 0, "BF_zdmTray22Media",                             11641, 0},
    { 1018,  130, 11642, 0, 1, 0, "BF_zdmTray23Media",                             11642, 0},
    { 1018,  130, 11643, 0, 1, 0, "BF_zdmTray24Media",                             11643, 0},
    { 1018,  130, 11644, 0, 1, 0, "BF_zdmTray25MediaDUP",                          11644, 0},  // 2170
    { 1018,  130, 11645, 0, 1, 0, "BF_zdmTray26MediaLCT1",                         11645, 0},
    { 1018,  130, 11646, 0, 1, 0, "BF_zdmTray27MediaLCT2",                         11646, 0},
    { 1018,  130, 11647, 0, 1, 0, "BF_zdmTray28MediaManual",                       11647, 0},
    { 1018,  130, 11648, 0, 1, 0, "BF_zdmTray29MediaMulti",                        11648, 0},
    { 1018,  130, 11649, 0, 1, 0, "BF_zdmTray30MediaExt1",                         11649, 0},  // 2175
    { 1018,  130, 11650, 0, 1, 0, "BF_zdmTray31MediaExt2",                         11650, 0},
    { 1018,  130, 11651, 0, 1, 0, "BF_zdmTray32MediaExt3",                         11651, 0},
    { 1018,  130, 11652, 0, 1, 0, "BF_zdmTrayLock_0",                              11652, 0},
    { 1018,  130, 11653, 0, 1, 0, "BF_zdmTrayLock_1",                              11653, 0},
    { 1018,  130, 11654, 0, 1, 0, "BF_zdmTrayLock_2",                              11654, 0},  // 2180
    { 1018,  130, 11655, 0, 1, 0, "BF_zdmTrayLock_3",                              11655, 0},
    { 1018,  130, 11656, 0, 1, 0, "BF_zdmTrayLock_4",                              11656, 0},
    { 1018,  130, 11657, 0, 1, 0, "BF_zdmTrayLock_5",                              11657, 0},
    { 1018,  130, 11658, 0, 1, 0, "BF_zdmTrayLock_6",                              11658, 0},
    { 1018,  130, 11659, 0, 1, 0, "BF_zdmTrayLock_7",                              11659, 0},  // 2185
    { 1018,  130, 11660, 0, 1, 0, "BF_zdmTrayLock_8",                              11660, 0},
    { 1018,  130, 11661, 0, 1, 0, "BF_zdmTrayLock_9",                              11661, 0},
    { 1018,  130, 11662, 0, 1, 0, "BF_zdmTrayLock_10",                             11662, 0},
    { 1018,  130, 11663, 0, 1, 0, "BF_zdmTrayLock_11",                             11663, 0},
    { 1018,  130, 11664, 0, 1, 0, "BF_zdmTrayLock_12",                             11664, 0},  // 2190
    { 1018,  130, 11665, 0, 1, 0, "BF_zdmTrayLock_13",                             11665, 0},
    { 1018,  130, 11666, 0, 1, 0, "BF_zdmTrayLock_14",                             11666, 0},
    { 1018,  130, 11667, 0, 1, 0, "BF_zdmTrayLock_15",                             11667, 0},
    { 1018,  130, 11668, 0, 1, 0, "BF_zdmTrayLock_16",                             11668, 0},
    { 1018,  130, 11669, 0, 1, 0, "BF_zdmTrayLock_17",                             11669, 0},  // 2195
    { 1018,  130, 11670, 0, 1, 0, "BF_zdmTrayLock_18",                             11670, 0},
    { 1018,  130, 11671, 0, 1, 0, "BF_zdmTrayLock_19",                             11671, 0},
    { 1018,  130, 11672, 0, 1, 0, "BF_zdmTrayLock_20",                             11672, 0},
    { 1018,  130, 11673, 0, 1, 0, "BF_zdmTrayLock_21",                             11673, 0},
    { 1018,  130, 11674, 0, 1, 0, "BF_zdmTrayLock_22",                             11674, 0},  // 2200
    { 1018,  130, 11675, 0, 1, 0, "BF_zdmTrayLock_23",                             11675, 0},
    { 1018,  130, 11676, 0, 1, 0, "BF_zdmTrayLock_24",                             11676, 0},
    { 1018,  130, 11677, 0, 1, 0, "BF_zdmTrayLock_25",                             11677, 0},
    { 1018,  130, 11678, 0, 1, 0, "BF_zdmTrayLock_26",                             11678, 0},
    { 1018,  130, 11679, 0, 1, 0, "BF_zdmTrayLock_27",                             11679, 0},  // 2205
    { 1018,  130, 11680, 0, 1, 0, "BF_zdmTrayLock_28",                             11680, 0},
    { 1018,  130, 11681, 0, 1, 0, "BF_zdmTrayLock_29",                             11681, 0},
    { 1018,  130, 11682, 0, 1, 0, "BF_zdmTrayLock_30",                             11682, 0},
    { 1018,  130, 11683, 0, 1, 0, "BF_zdmTrayLock_31",                             11683, 0},
    { 1018,  130, 11684, 0, 1, 0, "BF_zdmSystemVersion",                           11684, 0},  // 2210
    { 1018,  130, 11685, 0, 1, 0, "BF_zdmEmulationVersion",                        11685, 0},
    { 1018,  130, 11686, 0, 1, 0, "BF_zdmDllLogCode",                              11686, 0},
    { 1018,  130, 11687, 0, 1, 0, "BF_zdmOther",                                   11687, 0},
    { 1018,  130, 11688, 0, 1, 0, "BF_zdmLogging",                                 11688, 0},
    { 1018,  130, 11689, 0, 1, 0, "BF_zdmCoverDefTray",                            11689, 0},  // 2215
    { 1018,  130, 11690, 0, 1, 0, "BF_zdmMPDefTray",                               11690, 0},
    { 1018,  130, 11691, 0, 1, 0, "BF_zdmChapterDefTray1",                         11691, 0},
    { 1018,  130, 11692, 0, 1, 0, "BF_zdmChapterDefTray2",                         11692, 0},
    { 1018,  130, 11693, 0, 1, 0, "BF_zdmChapterDefTray3",                         11693, 0},
    { 1018,  130, 11694, 0, 1, 0, "BF_zdmPrnGammaC",                               11694, 0},  // 2220
    { 1018,  130, 11695, 0, 1, 0, "BF_zdmPrnGammaM",                               11695, 0},
    { 1018,  130, 11696, 0, 1, 0, "BF_zdmPrnGammaY",                               11696, 0},
    { 1018,  130, 11697, 0, 1, 0, "BF_zdmPrnGammaK",                               11697, 0},
    { 1018,  130, 11698, 0, 1, 0, "BF_zdmTrayChapterSep1",                         11698, 0},
    { 1018,  130, 11699, 0, 1, 0, "BF_zdmTrayChapterSep2",                         11699, 0},  // 2225
    { 1018,  130, 11700, 0, 1, 0, "BF_zdmTrayChapterSep3",                         11700, 0},
    { 1018,  130, 11701, 0, 1, 0, "BF_zdmReverseCoverDefTray",                     11701, 0},
    { 1018,  130, 11702, 0, 1, 0, "BF_zdmTotalCounter",                            11702, 0},
    { 1018,  130, 11703, 0, 1, 0, "BF_zdmOutputOption3Type_0",                     11703, 0},
    { 1018,  130, 11704, 0, 1, 0, "BF_zdmOutputOption3Type_1",                     11704, 0},  // 2230
    { 1018,  130, 11705, 0, 1, 0, "BF_zdmOutputOption3Type_2",                     11705, 0},
    { 1018,  130, 11706, 0, 1, 0, "BF_zdmOutputOption3Type_3",                     11706, 0},
    { 1018,  130, 11707, 0, 1, 0, "BF_zdmOutputOption3Type_4",                     11707, 0},
    { 1018,  130, 11708, 0, 1, 0, "BF_zdmOutputOption3Type_5",                     11708, 0},
    { 1018,  130, 11709, 0, 1, 0, "BF_zdmOutputOption3Type_6",                     11709, 0},  // 2235
    { 1018,  130, 11710, 0, 1, 0, "BF_zdmOutputOption3Type_7",                     11710, 0},
    { 1018,  130, 11711, 0, 1, 0, "BF_zdmOutputOption3Type_8",                     11711, 0},
    { 1018,  130, 11712, 0, 1, 0, "BF_zdmOutputOption3Type_9",                     11712, 0},
    { 1018,  130, 11713, 0, 1, 0, "BF_zdmOutputOption3Type_10",                    11713, 0},
    { 1018,  130, 11714, 0, 1, 0, "BF_zdmOutputOption3Type_11",                    11714, 0},  // 2240
    { 1018,  130, 11715, 0, 1, 0, "BF_zdmOutputOption3Type_12",                    11715, 0},
    { 1018,  130, 11716, 0, 1, 0, "BF_zdmOutputOption3Type_13",                    11716, 0},
    { 1018,  130, 11717, 0, 1, 0, "BF_zdmOutputOption3Type_14",                    11717, 0},
    { 1018,  130, 11718, 0, 1, 0, "BF_zdmOutputOption3Type_15",                    11718, 0},
    { 1018,  130, 11719, 0, 1, 0, "BF_zdmOutputOption3Type_16",                    11719, 0},  // 2245
    { 1018,  130, 11720, 0, 1, 0, "BF_zdmOutputOption3Type_17",                    11720, 0},
    { 1018,  130, 11721, 0, 1, 0, "BF_zdmOutputOption3Type_18",                    11721, 0},
    { 1018,  130, 11722, 0, 1, 0, "BF_zdmOutputOption3Type_19",                    11722, 0},
    { 1018,  130, 11723, 0, 1, 0, "BF_zdmOutputOption3Type_20",                    11723, 0},
    { 1018,  130, 11724, 0, 1, 0, "BF_zdmOutputOption3Type_21",                    11724, 0},  // 2250
    { 1018,  130, 11725, 0, 1, 0, "BF_zdmOutputOption3Type_22",                    11725, 0},
    { 1018,  130, 11726, 0, 1, 0, "BF_zdmOutputOption3Type_23",                    11726, 0},
    { 1018,  130, 11727, 0, 1, 0, "BF_zdmOutputOption3Type_24",                    11727, 0},
    { 1018,  130, 11728, 0, 1, 0, "BF_zdmOutputOption3Type_25",                    11728, 0},
    { 1018,  130, 11729, 0, 1, 0, "BF_zdmOutputOption3Type_26",                    11729, 0},  // 2255
    { 1018,  130, 11730, 0, 1, 0, "BF_zdmOutputOption3Type_27",                    11730, 0},
    { 1018,  130, 11731, 0, 1, 0, "BF_zdmOutputOption3Type_28",                    11731, 0},
    { 1018,  130, 11732, 0, 1, 0, "BF_zdmOutputOption3Type_29",                    11732, 0},
    { 1018,  130, 11733, 0, 1, 0, "BF_zdmOutputOption3Type_30",                    11733, 0},
    { 1018,  130, 11734, 0, 1, 0, "BF_zdmOutputOption3Type_31",                    11734, 0},  // 2260
    { 1018,  130, 11735, 0, 1, 0, "BF_zdmOutputOption4Type_0",                     11735, 0},
    { 1018,  130, 11736, 0, 1, 0, "BF_zdmOutputOption4Type_1",                     11736, 0},
    { 1018,  130, 11737, 0, 1, 0, "BF_zdmOutputOption4Type_2",                     11737, 0},
    { 1018,  130, 11738, 0, 1, 0, "BF_zdmOutputOption4Type_3",                     11738, 0},
    { 1018,  130, 11739, 0, 1, 0, "BF_zdmOutputOption4Type_4",                     11739, 0},  // 2265
    { 1018,  130, 11740, 0, 1, 0, "BF_zdmOutputOption4Type_5",                     11740, 0},
    { 1018,  130, 11741, 0, 1, 0, "BF_zdmOutputOption4Type_6",                     11741, 0},
    { 1018,  130, 11742, 0, 1, 0, "BF_zdmOutputOption4Type_7",                     11742, 0},
    { 1018,  130, 11743, 0, 1, 0, "BF_zdmOutputOption4Type_8",                     11743, 0},
    { 1018,  130, 11744, 0, 1, 0, "BF_zdmOutputOption4Type_9",                     11744, 0},  // 2270
    { 1018,  130, 11745, 0, 1, 0, "BF_zdmOutputOption4Type_10",                    11745, 0},
    { 1018,  130, 11746, 0, 1, 0, "BF_zdmOutputOption4Type_11",                    11746, 0},
    { 1018,  130, 11747, 0, 1, 0, "BF_zdmOutputOption4Type_12",                    11747, 0},
    { 1018,  130, 11748, 0, 1, 0, "BF_zdmOutputOption4Type_13",                    11748, 0},
    { 1018,  130, 11749, 0, 1, 0, "BF_zdmOutputOption4Type_14",                    11749, 0},  // 2275
    { 1018,  130, 11750, 0, 1, 0, "BF_zdmOutputOption4Type_15",                    11750, 0},
    { 1018,  130, 11751, 0, 1, 0, "BF_zdmOutputOption4Type_16",                    11751, 0},
    { 1018,  130, 11752, 0, 1, 0, "BF_zdmOutputOption4Type_17",                    11752, 0},
    { 1018,  130, 11753, 0, 1, 0, "BF_zdmOutputOption4Type_18",                    11753, 0},
    { 1018,  130, 11754, 0, 1, 0, "BF_zdmOutputOption4Type_19",                    11754, 0},  // 2280
    { 1018,  130, 11755, 0, 1, 0, "BF_zdmOutputOption4Type_20",                    11755, 0},
    { 1018,  130, 11756, 0, 1, 0, "BF_zdmOutputOption4Type_21",                    11756, 0},
    { 1018,  130, 11757, 0, 1, 0, "BF_zdmOutputOption4Type_22",                    11757, 0},
    { 1018,  130, 11758, 0, 1, 0, "BF_zdmOutputOption4Type_23",                    11758, 0},
    { 1018,  130, 11759, 0, 1, 0, "BF_zdmOutputOption4Type_24",                    11759, 0},  // 2285
    { 1018,  130, 11760, 0, 1, 0, "BF_zdmOutputOption4Type_25",                    11760, 0},
    { 1018,  130, 11761, 0, 1, 0, "BF_zdmOutputOption4Type_26",                    11761, 0},
    { 1018,  130, 11762, 0, 1, 0, "BF_zdmOutputOption4Type_27",                    11762, 0},
    { 1018,  130, 11763, 0, 1, 0, "BF_zdmOutputOption4Type_28",                    11763, 0},
    { 1018,  130, 11764, 0, 1, 0, "BF_zdmOutputOption4Type_29",                    11764, 0},  // 2290
    { 1018,  130, 11765, 0, 1, 0, "BF_zdmOutputOption4Type_30",                    11765, 0},
    { 1018,  130, 11766, 0, 1, 0, "BF_zdmOutputOption4Type_31",                    11766, 0},
    { 1018,  130, 11767, 0, 1, 0, "BF_zdmPrnFunc_0",                               11767, 0},
    { 1018,  130, 11768, 0, 1, 0, "BF_zdmPrnFunc_1",                               11768, 0},
    { 1018,  130, 11769, 0, 1, 0, "BF_zdmPrnFunc_2",                               11769, 0},  // 2295
    { 1018,  130, 11770, 0, 1, 0, "BF_zdmPrnFunc_3",                               11770, 0},
    { 1018,  130, 11771, 0, 1, 0, "BF_zdmPrnFunc_4",                               11771, 0},
    { 1018,  130, 11772, 0, 1, 0, "BF_zdmPrnFunc_5",                               11772, 0},
    { 1018,  130, 11773, 0, 1, 0, "BF_zdmPrnFunc_6",                               11773, 0},
    { 1018,  130, 11774, 0, 1, 0, "BF_zdmPrnFunc_7",                               11774, 0},  // 2300
    { 1018,  130, 11775, 0, 1, 0, "BF_zdmPrnFunc_8",                               11775, 0},
    { 1018,  130, 11776, 0, 1, 0, "BF_zdmPrnFunc_9",                               11776, 0},
    { 1018,  130, 11777, 0, 1, 0, "BF_zdmPrnFunc_10",                              11777, 0},
    { 1018,  130, 11778, 0, 1, 0, "BF_zdmPrnFunc_11",                              11778, 0},
    { 1018,  130, 11779, 0, 1, 0, "BF_zdmPrnFunc_12",                              11779, 0},  // 2305
    { 1018,  130, 11780, 0, 1, 0, "BF_zdmPrnFunc_13",                              11780, 0},
    { 1018,  130, 11781, 0, 1, 0, "BF_zdmPrnFunc_14",                              11781, 0},
    { 1018,  130, 11782, 0, 1, 0, "BF_zdmPrnFunc_15",                              11782, 0},
    { 1018,  130, 11783, 0, 1, 0, "BF_zdmPrnFunc_16",                              11783, 0},
    { 1018,  130, 11784, 0, 1, 0, "BF_zdmPrnFunc_17",                              11784, 0},  // 2310
    { 1018,  130, 11785, 0, 1, 0, "BF_zdmPrnFunc_18",                              11785, 0},
    { 1018,  130, 11786, 0, 1, 0, "BF_zdmPrnFunc_19",                              11786, 0},
    { 1018,  130, 11787, 0, 1, 0, "BF_zdmPrnFunc_20",                              11787, 0},
    { 1018,  130, 11788, 0, 1, 0, "BF_zdmPrnFunc_21",                              11788, 0},
    { 1018,  130, 11789, 0, 1, 0, "BF_zdmPrnFunc_22",                              11789, 0},  // 2315
    { 1018,  130, 11790, 0, 1, 0, "BF_zdmPrnFunc_23",                              11790, 0},
    { 1018,  130, 11791, 0, 1, 0, "BF_zdmPrnFunc_24",                              11791, 0},
    { 1018,  130, 11792, 0, 1, 0, "BF_zdmPrnFunc_25",                              11792, 0},
    { 1018,  130, 11793, 0, 1, 0, "BF_zdmPrnFunc_26",                              11793, 0},
    { 1018,  130, 11794, 0, 1, 0, "BF_zdmPrnFunc_27",                              11794, 0},  // 2320
    { 1018,  130, 11795, 0, 1, 0, "BF_zdmPrnFunc_28",                              11795, 0},
    { 1018,  130, 11796, 0, 1, 0, "BF_zdmPrnFunc_29",                              11796, 0},
    { 1018,  130, 11797, 0, 1, 0, "BF_zdmPrnFunc_30",                              11797, 0},
    { 1018,  130, 11798, 0, 1, 0, "BF_zdmPrnFunc_31",                              11798, 0},
    { 1018,  130, 11799, 0, 1, 0, "BF_zdmLockInfo_0",                              11799, 0},  // 2325
    { 1018,  130, 11800, 0, 1, 0, "BF_zdmLockInfo_1",                              11800, 0},
    { 1018,  130, 11801, 0, 1, 0, "BF_zdmLockInfo_2",                              11801, 0},
    { 1018,  130, 11802, 0, 1, 0, "BF_zdmLockInfo_3",                              11802, 0},
    { 1018,  130, 11803, 0, 1, 0, "BF_zdmLockInfo_4",                              11803, 0},
    { 1018,  130, 11804, 0, 1, 0, "BF_zdmLockInfo_5",                              11804, 0},  // 2330
    { 1018,  130, 11805, 0, 1, 0, "BF_zdmLockInfo_6",                              11805, 0},
    { 1018,  130, 11806, 0, 1, 0, "BF_zdmLockInfo_7",                              11806, 0},
    { 1018,  130, 11807, 0, 1, 0, "BF_zdmLockInfo_8",                              11807, 0},
    { 1018,  130, 11808, 0, 1, 0, "BF_zdmLockInfo_9",                              11808, 0},
    { 1018,  130, 11809, 0, 1, 0, "BF_zdmLockInfo_10",                             11809, 0},  // 2335
    { 1018,  130, 11810, 0, 1, 0, "BF_zdmLockInfo_11",                             11810, 0},
    { 1018,  130, 11811, 0, 1, 0, "BF_zdmLockInfo_12",                             11811, 0},
    { 1018,  130, 11812, 0, 1, 0, "BF_zdmLockInfo_13",                             11812, 0},
    { 1018,  130, 11813, 0, 1, 0, "BF_zdmLockInfo_14",                             11813, 0},
    { 1018,  130, 11814, 0, 1, 0, "BF_zdmLockInfo_15",                             11814, 0},  // 2340
    { 1018,  130, 11815, 0, 1, 0, "BF_zdmLockInfo_16",                             11815, 0},
    { 1018,  130, 11816, 0, 1, 0, "BF_zdmLockInfo_17",                             11816, 0},
    { 1018,  130, 11817, 0, 1, 0, "BF_zdmLockInfo_18",                             11817, 0},
    { 1018,  130, 11818, 0, 1, 0, "BF_zdmLockInfo_19",                             11818, 0},
    { 1018,  130, 11819, 0, 1, 0, "BF_zdmLockInfo_20",                             11819, 0},  // 2345
    { 1018,  130, 11820, 0, 1, 0, "BF_zdmLockInfo_21",                             11820, 0},
    { 1018,  130, 11821, 0, 1, 0, "BF_zdmLockInfo_22",                             11821, 0},
    { 1018,  130, 11822, 0, 1, 0, "BF_zdmLockInfo_23",                             11822, 0},
    { 1018,  130, 11823, 0, 1, 0, "BF_zdmLockInfo_24",                             11823, 0},
    { 1018,  130, 11824, 0, 1, 0, "BF_zdmLockInfo_25",                             11824, 0},  // 2350
    { 1018,  130, 11825, 0, 1, 0, "BF_zdmLockInfo_26",                             11825, 0},
    { 1018,  130, 11826, 0, 1, 0, "BF_zdmLockInfo_27",                             11826, 0},
    { 1018,  130, 11827, 0, 1, 0, "BF_zdmLockInfo_28",                             11827, 0},
    { 1018,  130, 11828, 0, 1, 0, "BF_zdmLockInfo_29",                             11828, 0},
    { 1018,  130, 11829, 0, 1, 0, "BF_zdmLockInfo_30",                             11829, 0},  // 2355
    { 1018,  130, 11830, 0, 1, 0, "BF_zdmLockInfo_31",                             11830, 0},
    { 1018,  130, 11831, 0, 1, 0, "BF_zdmLock000InfoBit_0",                        11831, 0},
    { 1018,  130, 11832, 0, 1, 0, "BF_zdmLock000InfoBit_1",                        11832, 0},
    { 1018,  130, 11833, 0, 1, 0, "BF_zdmLock000InfoBit_2",                        11833, 0},
    { 1018,  130, 11834, 0, 1, 0, "BF_zdmLock000InfoBit_3",                        11834, 0},  // 2360
    { 1018,  130, 11835, 0, 1, 0, "BF_zdmLock000InfoBit_4",                        11835, 0},
    { 1018,  130, 11836, 0, 1, 0, "BF_zdmLock000InfoBit_5",                        11836, 0},
    { 1018,  130, 11837, 0, 1, 0, "BF_zdmLock000InfoBit_6",                        11837, 0},
    { 1018,  130, 11838, 0, 1, 0, "BF_zdmLock000InfoBit_7",                        11838, 0},
    { 1018,  130, 11839, 0, 1, 0, "BF_zdmLock001InfoBit_0",                        11839, 0},  // 2365
    { 1018,  130, 11840, 0, 1, 0, "BF_zdmLock001InfoBit_1",                        11840, 0},
    { 1018,  130, 11841, 0, 1, 0, "BF_zdmLock001InfoBit_2",                        11841, 0},
    { 1018,  130, 11842, 0, 1, 0, "BF_zdmLock001InfoBit_3",                        11842, 0},
    { 1018,  130, 11843, 0, 1, 0, "BF_zdmLock001InfoBit_4",                        11843, 0},
    { 1018,  130, 11844, 0, 1, 0, "BF_zdmLock001InfoBit_5",                        11844, 0},  // 2370
    { 1018,  130, 11845, 0, 1, 0, "BF_zdmLock001InfoBit_6",                        11845, 0},
    { 1018,  130, 11846, 0, 1, 0, "BF_zdmLock001InfoBit_7",                        11846, 0},
    { 1018,  130, 11847, 0, 1, 0, "BF_zdmLockDstResolutionBoth",                   11847, 0},
    { 1018,  130, 11848, 0, 1, 0, "BF_wdmWorkFunc_0",                              11848, 0},
    { 1018,  130, 11849, 0, 1, 0, "BF_wdmWorkFunc_1",                              11849, 0},  // 2375
    { 1018,  130, 11850, 0, 1, 0, "BF_wdmWorkFunc_2",                              11850, 0},
    { 1018,  130, 11851, 0, 1, 0, "BF_wdmWorkFunc_3",                              11851, 0},
    { 1018,  130, 11852, 0, 1, 0, "BF_wdmWorkFunc_4",                              11852, 0},
    { 1018,  130, 11853, 0, 1, 0, "BF_wdmWorkFunc_5",                              11853, 0},
    { 1018,  130, 11854, 0, 1, 0, "BF_wdmWorkFunc_6",                              11854, 0},  // 2380
    { 1018,  130, 11855, 0, 1, 0, "BF_wdmWorkFunc_7",                              11855, 0},
    { 1018,  130, 11856, 0, 1, 0, "BF_wdmWorkFunc_8",                              11856, 0},
    { 1018,  130, 11857, 0, 1, 0, "BF_wdmWorkFunc_9",                              11857, 0},
    { 1018,  130, 11858, 0, 1, 0, "BF_wdmWorkFunc_10",                             11858, 0},
    { 1018,  130, 11859, 0, 1, 0, "BF_wdmWorkFunc_11",                             11859, 0},  // 2385
    { 1018,  130, 11860, 0, 1, 0, "BF_wdmWorkFunc_12",                             11860, 0},
    { 1018,  130, 11861, 0, 1, 0, "BF_wdmWorkFunc_13",                             11861, 0},
    { 1018,  130, 11862, 0, 1, 0, "BF_wdmWorkFunc_14",                             11862, 0},
    { 1018,  130, 11863, 0, 1, 0, "BF_wdmWorkFunc_15",                             11863, 0},
    { 1018,  130, 11864, 0, 1, 0, "BF_wdmWorkFunc_16",                             11864, 0},  // 2390
    { 1018,  130, 11865, 0, 1, 0, "BF_wdmWorkFunc_17",                             11865, 0},
    { 1018,  130, 11866, 0, 1, 0, "BF_wdmWorkFunc_18",                             11866, 0},
    { 1018,  130, 11867, 0, 1, 0, "BF_wdmWorkFunc_19",                             11867, 0},
    { 1018,  130, 11868, 0, 1, 0, "BF_wdmWorkFunc_20",                             11868, 0},
    { 1018,  130, 11869, 0, 1, 0, "BF_wdmWorkFunc_21",                             11869, 0},  // 2395
    { 1018,  130, 11870, 0, 1, 0, "BF_wdmWorkFunc_22",                             11870, 0},
    { 1018,  130, 11871, 0, 1, 0, "BF_wdmWorkFunc_23",                             11871, 0},
    { 1018,  130, 11872, 0, 1, 0, "BF_wdmWorkFunc_24",                             11872, 0},
    { 1018,  130, 11873, 0, 1, 0, "BF_wdmWorkFunc_25",                             11873, 0},
    { 1018,  130, 11874, 0, 1, 0, "BF_wdmWorkFunc_26",                             11874, 0},  // 2400
    { 1018,  130, 11875, 0, 1, 0, "BF_wdmWorkFunc_27",                             11875, 0},
    { 1018,  130, 11876, 0, 1, 0, "BF_wdmWorkFunc_28",                             11876, 0},
    { 1018,  130, 11877, 0, 1, 0, "BF_wdmWorkFunc_29",                             11877, 0},
    { 1018,  130, 11878, 0, 1, 0, "BF_wdmWorkFunc_30",                             11878, 0},
    { 1018,  130, 11879, 0, 1, 0, "BF_wdmWorkFunc_31",                             11879, 0},  // 2405
    { 1018,  130, 11880, 0, 1, 0, "BF_dmDeviceName",                               11880, 0},
    { 1018,  130, 11881, 0, 1, 0, "BF_dmSpecVersion",                              11881, 0},
    { 1018,  130, 11882, 0, 1, 0, "BF_dmDriverVersion",                            11882, 0},
    { 1018,  130, 11883, 0, 1, 0, "BF_dmSize",                                     11883, 0},
    { 1018,  130, 11884, 0, 1, 0, "BF_dmDriverExtra",                              11884, 0},  // 2410
    { 1018,  130, 11885, 0, 1, 0, "BF_dmFields",                                   11885, 0},
    { 1018,  130, 11886, 0, 1, 0, "BF_dmOrientation",                              11886, 0},
    { 1018,  130, 11887, 0, 1, 0, "BF_dmPaperSize",                                11887, 0},
    { 1018,  130, 11888, 0, 1, 0, "BF_dmPaperLength",                              11888, 0},
    { 1018,  130, 11889, 0, 1, 0, "BF_dmPaperWidth",                               11889, 0},  // 2415
    { 1018,  130, 11890, 0, 1, 0, "BF_dmScale",                                    11890, 0},
    { 1018,  130, 11891, 0, 1, 0, "BF_dmCopies",                                   11891, 0},
    { 1018,  130, 11892, 0, 1, 0, "BF_dmDefaultSource",                            11892, 0},
    { 1018,  130, 11893, 0, 1, 0, "BF_dmPrintQuality",                             11893, 0},
    { 1018,  130, 11894, 0, 1, 0, "BF_dmColor",                                    11894, 0},  // 2420
    { 1018,  130, 11895, 0, 1, 0, "BF_dmDuplex",                                   11895, 0},
    { 1018,  130, 11896, 0, 1, 0, "BF_dmYResolution",                              11896, 0},
    { 1018,  130, 11897, 0, 1, 0, "BF_dmTTOption",                                 11897, 0},
    { 1018,  130, 11898, 0, 1, 0, "BF_dmCollate",                                  11898, 0},
    { 1018,  130, 11899, 0, 1, 0, "BF_dmFormName",                                 11899, 0},  // 2425
    { 1018,  130, 11900, 0, 1, 0, "BF_dmLogPixels",                                11900, 0},
    { 1018,  130, 11901, 0, 1, 0, "BF_dmBitsPerPel",                               11901, 0},
    { 1018,  130, 11902, 0, 1, 0, "BF_dmPelsWidth",                                11902, 0},
    { 1018,  130, 11903, 0, 1, 0, "BF_dmPelsHeight",                               11903, 0},
    { 1018,  130, 11904, 0, 1, 0, "BF_dmDisplayFlags",                             11904, 0},  // 2430
    { 1018,  130, 11905, 0, 1, 0, "BF_dmDisplayFrequency",                         11905, 0},
    { 1018,  130, 11906, 0, 1, 0, "BF_dmICMMethod",                                11906, 0},
    { 1018,  130, 11907, 0, 1, 0, "BF_dmICMIntent",                                11907, 0},
    { 1018,  130, 11908, 0, 1, 0, "BF_dmMediaType",                                11908, 0},
    { 1018,  130, 11909, 0, 1, 0, "BF_dmDitherType",                               11909, 0},  // 2435
    { 1018,  130, 11910, 0, 1, 0, "BF_dmICCManufacturer",                          11910, 0},
    { 1018,  130, 11911, 0, 1, 0, "BF_dmICCModel",                                 11911, 0},
    { 1018,  130, 11912, 0, 1, 0, "BF_dmReserved1",                                11912, 0},
    { 1018,  130, 11913, 0, 1, 0, "BF_dmReserved2",                                11913, 0},
    { 1018,  130, 11914, 0, 1, 0, "BF_dmPanningWidth",                             11914, 0},  // 2440
    { 1018,  130, 11915, 0, 1, 0, "BF_dmPanningHeight",                            11915, 0},
    { 1018,  130, 11916, 0, 1, 0, "BF_zdmGroupMediaType",                          11916, 0},
    { 1018,  130, 11917, 0, 1, 0, "BF_zdmPrintMode",                               11917, 0},
    { 1018,  130, 11918, 0, 1, 0, "BF_zdmLockPrnMethod",                           11918, 0},
    { 1018,  130, 11919, 0, 1, 0, "BF_zdmCornerPosi",                              11919, 0},  // 2445
    { 1018,  130, 11920, 0, 1, 0, "BF_zdmCreepMarginInside",                       11920, 0},
    { 1018,  130, 11921, 0, 1, 0, "BF_zdmCreepMarginOutside",                      11921, 0},
    { 1018,  130, 11922, 0, 1, 0, "BF_wdmChapterUseTray8",                         11922, 0},
    { 1018,  130, 11923, 0, 1, 0, "BF_zdmFoldingType",                             11923, 0},
    { 1018,  130, 11924, 0, 1, 0, "BF_zdmFoldingLongFanType",                      11924, 0},  // 2450
    { 1018,  130, 11925, 0, 1, 0, "BF_zdmFoldingCustomType",                       11925, 0},
    { 1018,  130, 11926, 0, 1, 0, "BF_zdmFoldingProgramType",                      11926, 0},
    { 1018,  130, 11927, 0, 1, 0, "BF_wdmCustomMediaMaxNum",                       11927, 0},
    { 1018,  130, 11928, 0, 1, 0, "BF_wdmCustomMediaDataNum",                      11928, 0},
    { 1018,  130, 11929, 0, 1, 0, "BF_wdmCustomMedia1Quot",                        11929, 0},  // 2455
    { 1018,  130, 11930, 0, 1, 0, "BF_wdmCustomMedia2Quot",                        11930, 0},
    { 1018,  130, 11931, 0, 1, 0, "BF_wdmCustomMedia3Quot",                        11931, 0},
    { 1018,  130, 11932, 0, 1, 0, "BF_wdmCustomMedia4Quot",                        11932, 0},
    { 1018,  130, 11933, 0, 1, 0, "BF_wdmCustomMedia5Quot",                        11933, 0},
    { 1018,  130, 11934, 0, 1, 0, "BF_wdmCustomMedia6Quot",                        11934, 0},  // 2460
    { 1018,  130, 11935, 0, 1, 0, "BF_wdmCustomMedia7Quot",                        11935, 0},
    { 1018,  130, 11936, 0, 1, 0, "BF_wdmCustomMedia8Quot",                        11936, 0},
    { 1018,  130, 11937, 0, 1, 0, "BF_wdmCustomMedia9Quot",                        11937, 0},
    { 1018,  130, 11938, 0, 1, 0, "BF_wdmCustomMedia10Quot",                       11938, 0},
    { 1018,  130, 11939, 0, 1, 0, "BF_wdmCustomMedia11Quot",                       11939, 0},  // 2465
    { 1018,  130, 11940, 0, 1, 0, "BF_wdmCustomMedia12Quot",                       11940, 0},
    { 1018,  130, 11941, 0, 1, 0, "BF_wdmCustomMedia13Quot",                       11941, 0},
    { 1018,  130, 11942, 0, 1, 0, "BF_wdmCustomMedia14Quot",                       11942, 0},
    { 1018,  130, 11943, 0, 1, 0, "BF_wdmCustomMedia15Quot",                       11943, 0},
    { 1018,  130, 11944, 0, 1, 0, "BF_wdmCustomMedia16Quot",                       11944, 0},  // 2470
    { 1018,  130, 11945, 0, 1, 0, "BF_wdmCustomMedia1Name",                        11945, 0},
    { 1018,  130, 11946, 0, 1, 0, "BF_wdmCustomMedia2Name",                        11946, 0},
    { 1018,  130, 11947, 0, 1, 0, "BF_wdmCustomMedia3Name",                        11947, 0},
    { 1018,  130, 11948, 0, 1, 0, "BF_wdmCustomMedia4Name",                        11948, 0},
    { 1018,  130, 11949, 0, 1, 0, "BF_wdmCustomMedia5Name",                        11949, 0},  // 2475
    { 1018,  130, 11950, 0, 1, 0, "BF_wdmCustomMedia6Name",                        11950, 0},
    { 1018,  130, 11951, 0, 1, 0, "BF_wdmCustomMedia7Name",                        11951, 0},
    { 1018,  130, 11952, 0, 1, 0, "BF_wdmCustomMedia8Name",                        11952, 0},
    { 1018,  130, 11953, 0, 1, 0, "BF_wdmCustomMedia9Name",                        11953, 0},
    { 1018,  130, 11954, 0, 1, 0, "BF_wdmCustomMedia10Name",                       11954, 0},  // 2480
    { 1018,  130, 11955, 0, 1, 0, "BF_wdmCustomMedia11Name",                       11955, 0},
    { 1018,  130, 11956, 0, 1, 0, "BF_wdmCustomMedia12Name",                       11956, 0},
    { 1018,  130, 11957, 0, 1, 0, "BF_wdmCustomMedia13Name",                       11957, 0},
    { 1018,  130, 11958, 0, 1, 0, "BF_wdmCustomMedia14Name",                       11958, 0},
    { 1018,  130, 11959, 0, 1, 0, "BF_wdmCustomMedia15Name",                       11959, 0},  // 2485
    { 1018,  130, 11960, 0, 1, 0, "BF_wdmCustomMedia16Name",                       11960, 0},
    { 1018,  130, 11961, 0, 1, 0, "BF_wdmMedia1NameCharSet",                       11961, 0},
    { 1018,  130, 11962, 0, 1, 0, "BF_wdmMedia2NameCharSet",                       11962, 0},
    { 1018,  130, 11963, 0, 1, 0, "BF_wdmMedia3NameCharSet",                       11963, 0},
    { 1018,  130, 11964, 0, 1, 0, "BF_wdmMedia4NameCharSet",                       11964, 0},  // 2490
    { 1018,  130, 11965, 0, 1, 0, "BF_wdmMedia5NameCharSet",                       11965, 0},
    { 1018,  130, 11966, 0, 1, 0, "BF_wdmMedia6NameCharSet",                       11966, 0},
    { 1018,  130, 11967, 0, 1, 0, "BF_wdmMedia7NameCharSet",                       11967, 0},
    { 1018,  130, 11968, 0, 1, 0, "BF_wdmMedia8NameCharSet",                       11968, 0},
    { 1018,  130, 11969, 0, 1, 0, "BF_wdmMedia9NameCharSet",                       11969, 0},  // 2495
    { 1018,  130, 11970, 0, 1, 0, "BF_wdmMedia10NameCharSet",                      11970, 0},
    { 1018,  130, 11971, 0, 1, 0, "BF_wdmMedia11NameCharSet",                      11971, 0},
    { 1018,  130, 11972, 0, 1, 0, "BF_wdmMedia12NameCharSet",                      11972, 0},
    { 1018,  130, 11973, 0, 1, 0, "BF_wdmMedia13NameCharSet",                      11973, 0},
    { 1018,  130, 11974, 0, 1, 0, "BF_wdmMedia14NameCharSet",                      11974, 0},  // 2500
    { 1018,  130, 11975, 0, 1, 0, "BF_wdmMedia15NameCharSet",                      11975, 0},
    { 1018,  130, 11976, 0, 1, 0, "BF_wdmMedia16NameCharSet",                      11976, 0},
    {  346,  133,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",                                  1, 0},
    {  346,  133,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",                                  3, 0},
    {  346,  133,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",                                  2, 0},  // 2505
    {  346,  133,     8, 0, 1, 0, "IDS_SOURCE_MULTI",                                  4, 0},
    {  347,  134,  2701, 0, 1, 0, "IDC_FREE_RADIO_PORTRAIT",                           1, 0},
    {  347,  134,  2702, 0, 1, 0, "IDC_FREE_RADIO_LANDSCAPE",                          2, 0},
    {  967,  136,   406, 0, 1, 0, "IDS_DITHERING_AUTO_PHOTO",                        513, 0},
    {  967,  136,   407, 0, 1, 0, "IDS_DITHERING_AUTO_DTP",                          514, 0},  // 2510
    {  967,  136,   408, 0, 1, 0, "IDS_DITHERING_AUTO_CAD",                          515, 0},
    {  967,  136,    92, 0, 1, 0, "IDS_DITHERING_AUTO",                              257, 0},
    {  967,  136,    94, 0, 1, 0, "IDS_DITHERING_TEXT",                              258, 0},
    {  967,  136,    93, 0, 1, 0, "IDS_DITHERING_PHOTO",                             259, 0},
    {  968,  137,   406, 0, 1, 0, "IDS_DITHERING_AUTO_PHOTO",                        513, 0},  // 2515
    {  968,  137,   407, 0, 1, 0, "IDS_DITHERING_AUTO_DTP",                          514, 0},
    {  968,  137,   408, 0, 1, 0, "IDS_DITHERING_AUTO_CAD",                          515, 0},
    {  968,  137,    92, 0, 1, 0, "IDS_DITHERING_AUTO",                              257, 0},
    {  968,  137,    94, 0, 1, 0, "IDS_DITHERING_TEXT",                              258, 0},
    {  968,  137,    93, 0, 1, 0, "IDS_DITHERING_PHOTO",                             259, 0},  // 2520
    {  969,  138,   406, 0, 1, 0, "IDS_DITHERING_AUTO_PHOTO",                        513, 0},
    {  969,  138,   407, 0, 1, 0, "IDS_DITHERING_AUTO_DTP",                          514, 0},
    {  969,  138,   408, 0, 1, 0, "IDS_DITHERING_AUTO_CAD",                          515, 0},
    {  969,  138,    92, 0, 1, 0, "IDS_DITHERING_AUTO",                              257, 0},
    {  969,  138,    94, 0, 1, 0, "IDS_DITHERING_TEXT",                              258, 0},  // 2525
    {  969,  138,    93, 0, 1, 0, "IDS_DITHERING_PHOTO",                             259, 0},
    {  924,  146,     1, 0, 1, 0, "DMORIENT_PORTRAIT",                                 1, 0},
    {  924,  146,     2, 0, 1, 0, "DMORIENT_LANDSCAPE",                                2, 0},
    {  170,  182,     0, 0, 1, 0, "ZDMLANG_JAPANESE",                                  0, 0},
    {  170,  182,     1, 0, 1, 0, "ZDMLANG_ENGLISH",                                   1, 0},  // 2530
    {  170,  182,     2, 0, 1, 0, "ZDMLANG_CZECH",                                     2, 0},
    {  170,  182,     3, 0, 1, 0, "ZDMLANG_DANISH",                                    3, 0},
    {  170,  182,     4, 0, 1, 0, "ZDMLANG_GERMAN",                                    4, 0},
    {  170,  182,     5, 0, 1, 0, "ZDMLANG_SPANISH",                                   5, 0},
    {  170,  182,     6, 0, 1, 0, "ZDMLANG_FRENCH",                                    6, 0},  // 2535
    {  170,  182,     7, 0, 1, 0, "ZDMLANG_ITALIAN",                                   7, 0},
    {  170,  182,     8, 0, 1, 0, "ZDMLANG_HUNGARIAN",                                 8, 0},
    {  170,  182,     9, 0, 1, 0, "ZDMLANG_DUTCH",                                     9, 0},
    {  170,  182,    10, 0, 1, 0, "ZDMLANG_NORWEGIAN",                                10, 0},
    {  170,  182,    11, 0, 1, 0, "ZDMLANG_POLISH",                                   11, 0},  // 2540
    {  170,  182,    12, 0, 1, 0, "ZDMLANG_PORTUGUESE",                               12, 0},
    {  170,  182,    13, 0, 1, 0, "ZDMLANG_FINNISH",                                  13, 0},
    {  170,  182,    14, 0, 1, 0, "ZDMLANG_SWEDISH",                                  14, 0},
    {  170,  182,    15, 0, 1, 0, "ZDMLANG_RUSSIAN",                                  15, 0},
    {  170,  182,    16, 0, 1, 0, "ZDMLANG_SIMPCHINESE",                              16, 0},  // 2545
    {  170,  182,    17, 0, 1, 0, "ZDMLANG_TRADCHINESE",                              17, 0},
    {  170,  182,    18, 0, 1, 0, "ZDMLANG_KOREAN",                                   18, 0},
    {   29,  185,     1, 0, 1, 0, "DMMEDIA_STANDARD",                                  1, 0},
    {   29,  185,     2, 0, 1, 0, "DMMEDIA_TRANSPARENCY",                              2, 0},
    {   29,  185,     3, 0, 1, 0, "DMMEDIA_GLOSSY",                                    3, 0},  // 2550
    {   29,  185,   257, 0, 1, 0, "DMMEDIA_THICK",                                   257, 0},
    {   29,  185,   258, 0, 1, 0, "DMMEDIA_SPECIAL",                                 258, 0},
    {   29,  185,   259, 0, 1, 0, "DMMEDIA_COATED",                                  259, 0},
    {   29,  185,   260, 0, 1, 0, "DMMEDIA_RECYCLED",                                260, 0},
    {   29,  185,   261, 0, 1, 0, "DMMEDIA_DUPLEX",                                  261, 0},  // 2555
    {   29,  185,   262, 0, 1, 0, "DMMEDIA_SEAL",                                    262, 0},
    {   29,  185,   263, 0, 1, 0, "DMMEDIA_TRACING",                                 263, 0},
    {   29,  185,   264, 0, 1, 0, "DMMEDIA_COLOR",                                   264, 0},
    {   29,  185,   265, 0, 1, 0, "DMMEDIA_LTHEAD",                                  265, 0},
    {   29,  185,   266, 0, 1, 0, "DMMEDIA_OLDPAP",                                  266, 0},  // 2560
    {   29,  185,   267, 0, 1, 0, "DMMEDIA_PUNCH",                                   267, 0},
    {   29,  185,   268, 0, 1, 0, "DMMEDIA_BOND",                                    268, 0},
    {   29,  185,   269, 0, 1, 0, "DMMEDIA_CARD",                                    269, 0},
    {   29,  185,   270, 0, 1, 0, "DMMEDIA_TAB",                                     270, 0},
    {   29,  185,   271, 0, 1, 0, "DMMEDIA_THIN",                                    271, 0},  // 2565
    {   29,  185,   272, 0, 1, 0, "DMMEDIA_INDEX",                                   272, 0},
    {   29,  185,   273, 0, 1, 0, "DMMEDIA_GLOSSY_FILM",                             273, 0},
    {   29,  185,   274, 0, 1, 0, "DMMEDIA_POSTCARD",                                274, 0},
    {   29,  185,   275, 0, 1, 0, "DMMEDIA_POSTCARD_IJ",                             275, 0},
    {   29,  185,   276, 0, 1, 0, "DMMEDIA_ENVELOPE",                                276, 0},  // 2570
    {   29,  185,   279, 0, 1, 0, "DMMEDIA_COLOR2",                                  279, 0},
    {   29,  185,   280, 0, 1, 0, "DMMEDIA_YELLOW",                                  280, 0},
    {   29,  185,   281, 0, 1, 0, "DMMEDIA_GREEN",                                   281, 0},
    {   29,  185,   282, 0, 1, 0, "DMMEDIA_BLUE",                                    282, 0},
    {   29,  185,   283, 0, 1, 0, "DMMEDIA_PURPLE",                                  283, 0},  // 2575
    {   29,  185,   284, 0, 1, 0, "DMMEDIA_IVORY",                                   284, 0},
    {   29,  185,   285, 0, 1, 0, "DMMEDIA_ORANGE",                                  285, 0},
    {   29,  185,   286, 0, 1, 0, "DMMEDIA_PINK",                                    286, 0},
    {   29,  185,   287, 0, 1, 0, "DMMEDIA_RED",                                     287, 0},
    {   29,  185,   288, 0, 1, 0, "DMMEDIA_GRAY",                                    288, 0},  // 2580
    {   29,  185,   289, 0, 1, 0, "DMMEDIA_COLOR1",                                  289, 0},
    {   29,  185,   290, 0, 1, 0, "DMMEDIA_SPECIAL1",                                290, 0},
    {   29,  185,   291, 0, 1, 0, "DMMEDIA_SPECIAL2",                                291, 0},
    {   29,  185,   292, 0, 1, 0, "DMMEDIA_THICK1",                                  292, 0},
    {   29,  185,   293, 0, 1, 0, "DMMEDIA_THICK2",                                  293, 0},  // 2585
    {   29,  185,   294, 0, 1, 0, "DMMEDIA_FILM",                                    294, 0},
    {   29,  185,   295, 0, 1, 0, "DMMEDIA_QUALITY",                                 295, 0},
    {   29,  185,   296, 0, 1, 0, "DMMEDIA_BACKCOPIED",                              296, 0},
    {   29,  185,   297, 0, 1, 0, "DMMEDIA_THICK3",                                  297, 0},
    {   29,  185,   298, 0, 1, 0, "DMMEDIA_SPECIAL3",                                298, 0},  // 2590
    {   29,  185,   299, 0, 1, 0, "DMMEDIA_MIDDLETHICK",                             299, 0},
    {   29,  185,   300, 0, 1, 0, "DMMEDIA_AUTO",                                    300, 0},
    {   29,  185,   301, 0, 1, 0, "DMMEDIA_NONE",                                    301, 0},
    {   29,  185,   302, 0, 1, 0, "DMMEDIA_COATED2",                                 302, 0},
    {   29,  185,   385, 0, 1, 0, "DMMEDIA_TRANSPARENCY_MARK",                       385, 0},  // 2595
    {   29,  185,   386, 0, 1, 0, "DMMEDIA_GLOSSY_FILM_MARK",                        386, 0},
    {   29,  185,   513, 0, 1, 0, "DMMEDIA_STANDARD_R",                              513, 0},
    {   29,  185,   514, 0, 1, 0, "DMMEDIA_TRANSPARENCY_R",                          514, 0},
    {   29,  185,   515, 0, 1, 0, "DMMEDIA_THICK_R",                                 515, 0},
    {   29,  185,   516, 0, 1, 0, "DMMEDIA_SPECIAL_R",                               516, 0},  // 2600
    {   29,  185,   517, 0, 1, 0, "DMMEDIA_POSTCARD_R",                              517, 0},
    {   29,  185,   518, 0, 1, 0, "DMMEDIA_THICK1_R",                                518, 0},
    {   29,  185,   519, 0, 1, 0, "DMMEDIA_THICK2_R",                                519, 0},
    {   29,  185,   520, 0, 1, 0, "DMMEDIA_THICK3_R",                                520, 0},
    {   29,  185,  1025, 0, 1, 0, "DMMEDIA_CUSTOM1",                                1025, 0},  // 2605
    {   29,  185,  1026, 0, 1, 0, "DMMEDIA_CUSTOM2",                                1026, 0},
    {   29,  185,  1027, 0, 1, 0, "DMMEDIA_CUSTOM3",                                1027, 0},
    {   29,  185,  1028, 0, 1, 0, "DMMEDIA_CUSTOM4",                                1028, 0},
    {   29,  185,  1029, 0, 1, 0, "DMMEDIA_CUSTOM5",                                1029, 0},
    {   29,  185,  1030, 0, 1, 0, "DMMEDIA_CUSTOM6",                                1030, 0},  // 2610
    {   29,  185,  1031, 0, 1, 0, "DMMEDIA_CUSTOM7",                                1031, 0},
    {   29,  185,  1032, 0, 1, 0, "DMMEDIA_CUSTOM8",                                1032, 0},
    {   29,  185,  1033, 0, 1, 0, "DMMEDIA_CUSTOM9",                                1033, 0},
    {   29,  185,  1034, 0, 1, 0, "DMMEDIA_CUSTOM10",                               1034, 0},
    {   29,  185,  1035, 0, 1, 0, "DMMEDIA_CUSTOM11",                               1035, 0},  // 2615
    {   29,  185,  1036, 0, 1, 0, "DMMEDIA_CUSTOM12",                               1036, 0},
    {   29,  185,  1037, 0, 1, 0, "DMMEDIA_CUSTOM13",                               1037, 0},
    {   29,  185,  1038, 0, 1, 0, "DMMEDIA_CUSTOM14",                               1038, 0},
    {   29,  185,  1039, 0, 1, 0, "DMMEDIA_CUSTOM15",                               1039, 0},
    {   29,  185,  1040, 0, 1, 0, "DMMEDIA_CUSTOM16",                               1040, 0},  // 2620
    {   37,  364,   119, 0, 1, 0, "IDS_PRESET_KEY1",                                   0, 0},
    {   37,  364,   120, 0, 1, 0, "IDS_PRESET_KEY2",                                   1, 0},
    {   37,  364,   121, 0, 1, 0, "IDS_PRESET_KEY3",                                   2, 0},
    {   37,  364,   122, 0, 1, 0, "IDS_PRESET_KEY4",                                   3, 0},
    {   37,  364,   123, 0, 1, 0, "IDS_PRESET_KEY5",                                   4, 0},  // 2625
    {   37,  364,   124, 0, 1, 0, "IDS_PRESET_KEY6",                                   5, 0},
    {   37,  364,   125, 0, 1, 0, "IDS_PRESET_KEY7",                                   6, 0},
    {   37,  364,   126, 0, 1, 0, "IDS_PRESET_KEY8",                                   7, 0},
    {   37,  364,   127, 0, 1, 0, "IDS_PRESET_KEY9",                                   8, 0},
    {   37,  364,   128, 0, 1, 0, "IDS_PRESET_KEY10",                                  9, 0},  // 2630
    {   37,  364,   129, 0, 1, 0, "IDS_PRESET_KEY11",                                 10, 0},
    {   37,  364,   130, 0, 1, 0, "IDS_PRESET_KEY12",                                 11, 0},
    {   37,  364,   131, 0, 1, 0, "IDS_PRESET_KEY13",                                 12, 0},
    {   37,  364,   132, 0, 1, 0, "IDS_PRESET_KEY14",                                 13, 0},
    {   37,  364,   133, 0, 1, 0, "IDS_PRESET_KEY15",                                 14, 0},  // 2635
    {   37,  364,   134, 0, 1, 0, "IDS_PRESET_KEY16",                                 15, 0},
    {    0,  366,  6183, 0, 0, 0, "IDB_CHANGE",                                        0, 0},
    {   54,  368, 50077, 0, 1, 0, "IDS_MEDIATYPE_AUTO",                              300, 0},
    {   54,  368,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {   54,  368,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},  // 2640
    {   54,  368,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {   54,  368,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {   54,  368,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {   54,  368,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {   54,  368,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},  // 2645
    {   54,  368,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {   54,  368,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {   54,  368,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {   54,  368,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {   54,  368,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},  // 2650
    {   13,  370,     1, 0, 1, 0, "IDS_SOURCE_AUTO",                                   7, 0},
    {   13,  370,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",                                  1, 0},
    {   13,  370,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",                                  3, 0},
    {   13,  370,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",                                  2, 0},
    {   13,  370,     8, 0, 1, 0, "IDS_SOURCE_MULTI",                                  4, 0},  // 2655
    {   53,  372,    24, 0, 1, 0, "IDS_OUTPUT_DEFAULT",                                0, 0},
    {   53,  372,   339, 0, 1, 0, "IDS_OUTPUT_STANDARD",                               2, 0},
    {   53,  372,    28, 0, 1, 0, "IDS_OUTPUT_UPPERBIN",                              13, 0},
    {   53,  372,    29, 0, 1, 0, "IDS_OUTPUT_PRINTPOST1",                            15, 0},
    {   53,  372,    30, 0, 1, 0, "IDS_OUTPUT_PRINTPOST2",                            16, 0},  // 2660
    {   53,  372,    31, 0, 1, 0, "IDS_OUTPUT_PRINTPOST3",                            17, 0},
    {   53,  372,    32, 0, 1, 0, "IDS_OUTPUT_PRINTPOST4",                            18, 0},
    {    8,  377,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {    8,  377,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {    8,  377,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},  // 2665
    {    8,  377,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {    8,  377,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {    8,  377,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {    8,  377,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {    8,  377,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},  // 2670
    {    8,  377,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {    8,  377,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {    8,  377,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {    8,  377,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {    8,  377,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},  // 2675
    {    8,  377,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {    8,  377,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {    8,  377,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {    8,  377,   510, 0, 1, 0, "IDS_PAPERSIZE_8K",                                517, 0},
    {    8,  377,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},  // 2680
    {    8,  377,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {    8,  377,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {    8,  377,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {    8,  377,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {    8,  377,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},  // 2685
    {    8,  377,   751, 0, 1, 0, "IDS_FREESIZE_INPUT",                              256, 0},
    {    8,  377,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {    8,  377,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {    8,  377,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {    8,  377,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},  // 2690
    {    8,  377,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {    8,  377,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {    8,  377,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {    8,  377,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {    8,  377,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},  // 2695
    {    8,  377,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {   46,  381,    52, 0, 1, 0, "IDS_PRINTSIZE_SAME",                             1024, 0},
    {   46,  381,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {   46,  381,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {   46,  381,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},  // 2700
    {   46,  381,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {   46,  381,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {   46,  381,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {   46,  381,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {   46,  381,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},  // 2705
    {   46,  381,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {   46,  381,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {   46,  381,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {   46,  381,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {   46,  381,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},  // 2710
    {   46,  381,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {   46,  381,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {   46,  381,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {   46,  381,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},
    {   46,  381,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},  // 2715
    {   46,  381,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {   46,  381,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {   46,  381,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {   46,  381,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},
    {   46,  381,   751, 0, 1, 0, "IDS_FREESIZE_INPUT",                              448, 0},  // 2720
    {   46,  381,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {   46,  381,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {   46,  381,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {   46,  381,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},
    {   46,  381,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},  // 2725
    {   46,  381,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {   46,  381,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {   46,  381,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {   46,  381,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},
    {   46,  381,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},  // 2730
    {    7,  383,  2026, 0, 1, 0, "IDC_PRESET_RADIO_PORTRAIT",                         1, 0},
    {    7,  383,  2027, 0, 1, 0, "IDC_PRESET_RADIO_LANDSCAPE",                        2, 0},
    {    0,  384,  6174, 0, 0, 0, "IDB_E_PORT",                                        0, 0},
    {    0,  384,  6176, 0, 0, 0, "IDB_E_LAND",                                        0, 0},
    {    0,  384,  6175, 0, 0, 0, "IDB_D_PORT",                                        0, 0},  // 2735
    {    0,  384,  6177, 0, 0, 0, "IDB_D_LAND",                                        0, 0},
    {  209,  389,    53, 0, 1, 0, "IDS_PRINTTYPE_NORMAL",                              0, 0},
    {  209,  389,    54, 0, 1, 0, "IDS_PRINTTYPE_MARGE",                               5, 0},
    {  209,  389,    55, 0, 1, 0, "IDS_PRINTTYPE_PROOF",                               2, 0},
    {  209,  389,    57, 0, 1, 0, "IDS_PRINTTYPE_SECURITY",                            1, 0},  // 2740
    {  209,  389,   432, 0, 1, 0, "IDS_PRINTTYPE_OVERLAY",                             7, 0},
    {   15,  393,    38, 0, 1, 0, "IDS_COLOR",                                         2, 0},
    {   15,  393,    39, 0, 1, 0, "IDS_MONO",                                          1, 0},
    {    0,  400,  6184, 0, 0, 0, "IDB_MAINTE",                                        0, 0},
    {    0,  402,  6178, 0, 0, 0, "IDB_E_SIZE_ORI",                                    0, 0},  // 2745
    {    0,  402,  6179, 0, 0, 0, "IDB_D_SIZE_ORI",                                    0, 0},
    {    0,  403,  6180, 0, 0, 0, "IDB_E_SIZE_PRI",                                    0, 0},
    {    0,  403,  6181, 0, 0, 0, "IDB_D_SIZE_PRI",                                    0, 0},
    {    0,  403,  7236, 0, 0, 0, "IDB_E_A4FIT",                                       0, 0},
    {    0,  403,  7237, 0, 0, 0, "IDB_D_A4FIT",                                       0, 0},  // 2750
    {    0,  404,  6186, 0, 0, 0, "IDB_ARR_PRE",                                       0, 0},
    {   37,  405,   119, 0, 1, 0, "IDS_PRESET_KEY1",                                   0, 0},
    {   37,  405,   120, 0, 1, 0, "IDS_PRESET_KEY2",                                   1, 0},
    {   37,  405,   121, 0, 1, 0, "IDS_PRESET_KEY3",                                   2, 0},
    {   37,  405,   122, 0, 1, 0, "IDS_PRESET_KEY4",                                   3, 0},  // 2755
    {   37,  405,   123, 0, 1, 0, "IDS_PRESET_KEY5",                                   4, 0},
    {   37,  405,   124, 0, 1, 0, "IDS_PRESET_KEY6",                                   5, 0},
    {   37,  405,   125, 0, 1, 0, "IDS_PRESET_KEY7",                                   6, 0},
    {   37,  405,   126, 0, 1, 0, "IDS_PRESET_KEY8",                                   7, 0},
    {   37,  405,   127, 0, 1, 0, "IDS_PRESET_KEY9",                                   8, 0},  // 2760
    {   37,  405,   128, 0, 1, 0, "IDS_PRESET_KEY10",                                  9, 0},
    {   37,  405,   129, 0, 1, 0, "IDS_PRESET_KEY11",                                 10, 0},
    {   37,  405,   130, 0, 1, 0, "IDS_PRESET_KEY12",                                 11, 0},
    {   37,  405,   131, 0, 1, 0, "IDS_PRESET_KEY13",                                 12, 0},
    {   37,  405,   132, 0, 1, 0, "IDS_PRESET_KEY14",                                 13, 0},  // 2765
    {   37,  405,   133, 0, 1, 0, "IDS_PRESET_KEY15",                                 14, 0},
    {   37,  405,   134, 0, 1, 0, "IDS_PRESET_KEY16",                                 15, 0},
    {    0,  406,  6184, 0, 0, 0, "IDB_MAINTE",                                        0, 0},
    {    0,  407,  6185, 0, 0, 0, "IDB_SAVE",                                          0, 0},
    {    0,  408,  6013, 0, 0, 0, "IDB_I_1_M_P",                                       0, 0},  // 2770
    {    0,  408,  6014, 0, 0, 0, "IDB_I_1_M_L",                                       0, 0},
    {    0,  408,  6015, 0, 0, 0, "IDB_I_2_M_P",                                       0, 0},
    {    0,  408,  6016, 0, 0, 0, "IDB_I_2_M_L",                                       0, 0},
    {    0,  408,  6017, 0, 0, 0, "IDB_I_4_M_P",                                       0, 0},
    {    0,  408,  6018, 0, 0, 0, "IDB_I_4_M_L",                                       0, 0},  // 2775
    {    0,  408,  6019, 0, 0, 0, "IDB_I_9_M_P",                                       0, 0},
    {    0,  408,  6020, 0, 0, 0, "IDB_I_9_M_L",                                       0, 0},
    {    0,  408,  6021, 0, 0, 0, "IDB_I_16_M_P",                                      0, 0},
    {    0,  408,  6022, 0, 0, 0, "IDB_I_16_M_L",                                      0, 0},
    {    0,  408,  6053, 0, 0, 0, "IDB_I_LIN_2_P",                                     0, 0},  // 2780
    {    0,  408,  6054, 0, 0, 0, "IDB_I_LIN_2_L",                                     0, 0},
    {    0,  408,  6055, 0, 0, 0, "IDB_I_LIN_4_P",                                     0, 0},
    {    0,  408,  6056, 0, 0, 0, "IDB_I_LIN_4_L",                                     0, 0},
    {    0,  408,  6057, 0, 0, 0, "IDB_I_LIN_9_P",                                     0, 0},
    {    0,  408,  6058, 0, 0, 0, "IDB_I_LIN_9_L",                                     0, 0},  // 2785
    {    0,  408,  6059, 0, 0, 0, "IDB_I_LIN_16_P",                                    0, 0},
    {    0,  408,  6060, 0, 0, 0, "IDB_I_LIN_16_L",                                    0, 0},
    {    0,  408,  6029, 0, 0, 0, "IDB_I_POS_2_M_P",                                   0, 0},
    {    0,  408,  6030, 0, 0, 0, "IDB_I_POS_2_M_L",                                   0, 0},
    {    0,  408,  6031, 0, 0, 0, "IDB_I_POS_4_M_P",                                   0, 0},  // 2790
    {    0,  408,  6032, 0, 0, 0, "IDB_I_POS_4_M_L",                                   0, 0},
    {    0,  408,  6033, 0, 0, 0, "IDB_I_POS_9_M_P",                                   0, 0},
    {    0,  408,  6034, 0, 0, 0, "IDB_I_POS_9_M_L",                                   0, 0},
    {    0,  408,  6038, 0, 0, 0, "IDB_I_BOO_AL_M_P",                                  0, 0},
    {    0,  408,  6039, 0, 0, 0, "IDB_I_BOO_AR_M_P",                                  0, 0},  // 2795
    {    0,  408,  6040, 0, 0, 0, "IDB_I_BOO_A_M_L",                                   0, 0},
    {    0,  408,  6044, 0, 0, 0, "IDB_I_BOO_BL_M_P",                                  0, 0},
    {    0,  408,  6045, 0, 0, 0, "IDB_I_BOO_BR_M_P",                                  0, 0},
    {    0,  408,  6046, 0, 0, 0, "IDB_I_BOO_B_M_L",                                   0, 0},
    {    0,  408,  6063, 0, 0, 0, "IDB_I_ARR_2A_P",                                    0, 0},  // 2800
    {    0,  408,  6064, 0, 0, 0, "IDB_I_ARR_2B_P",                                    0, 0},
    {    0,  408,  6065, 0, 0, 0, "IDB_I_ARR_2A_L",                                    0, 0},
    {    0,  408,  6066, 0, 0, 0, "IDB_I_ARR_4A_P",                                    0, 0},
    {    0,  408,  6067, 0, 0, 0, "IDB_I_ARR_4B_P",                                    0, 0},
    {    0,  408,  6068, 0, 0, 0, "IDB_I_ARR_4C_P",                                    0, 0},  // 2805
    {    0,  408,  6069, 0, 0, 0, "IDB_I_ARR_4D_P",                                    0, 0},
    {    0,  408,  6070, 0, 0, 0, "IDB_I_ARR_4A_L",                                    0, 0},
    {    0,  408,  6071, 0, 0, 0, "IDB_I_ARR_4B_L",                                    0, 0},
    {    0,  408,  6072, 0, 0, 0, "IDB_I_ARR_4C_L",                                    0, 0},
    {    0,  408,  6073, 0, 0, 0, "IDB_I_ARR_4D_L",                                    0, 0},  // 2810
    {    0,  408,  6082, 0, 0, 0, "IDB_I_ARR_9A_P",                                    0, 0},
    {    0,  408,  6083, 0, 0, 0, "IDB_I_ARR_9B_P",                                    0, 0},
    {    0,  408,  6084, 0, 0, 0, "IDB_I_ARR_9C_P",                                    0, 0},
    {    0,  408,  6085, 0, 0, 0, "IDB_I_ARR_9D_P",                                    0, 0},
    {    0,  408,  6086, 0, 0, 0, "IDB_I_ARR_9A_L",                                    0, 0},  // 2815
    {    0,  408,  6087, 0, 0, 0, "IDB_I_ARR_9B_L",                                    0, 0},
    {    0,  408,  6088, 0, 0, 0, "IDB_I_ARR_9C_L",                                    0, 0},
    {    0,  408,  6089, 0, 0, 0, "IDB_I_ARR_9D_L",                                    0, 0},
    {    0,  408,  6090, 0, 0, 0, "IDB_I_ARR_16A_P",                                   0, 0},
    {    0,  408,  6091, 0, 0, 0, "IDB_I_ARR_16B_P",                                   0, 0},  // 2820
    {    0,  408,  6092, 0, 0, 0, "IDB_I_ARR_16C_P",                                   0, 0},
    {    0,  408,  6093, 0, 0, 0, "IDB_I_ARR_16D_P",                                   0, 0},
    {    0,  408,  6094, 0, 0, 0, "IDB_I_ARR_16A_L",                                   0, 0},
    {    0,  408,  6095, 0, 0, 0, "IDB_I_ARR_16B_L",                                   0, 0},
    {    0,  408,  6096, 0, 0, 0, "IDB_I_ARR_16C_L",                                   0, 0},  // 2825
    {    0,  408,  6097, 0, 0, 0, "IDB_I_ARR_16D_L",                                   0, 0},
    {    0,  408,  6098, 0, 0, 0, "IDB_I_DUP_L_P",                                     0, 0},
    {    0,  408,  6099, 0, 0, 0, "IDB_I_DUP_L_L",                                     0, 0},
    {    0,  408,  6100, 0, 0, 0, "IDB_I_DUP_R_P",                                     0, 0},
    {    0,  408,  6101, 0, 0, 0, "IDB_I_DUP_R_L",                                     0, 0},  // 2830
    {    0,  408,  6102, 0, 0, 0, "IDB_I_DUP_T_P",                                     0, 0},
    {    0,  408,  6103, 0, 0, 0, "IDB_I_DUP_T_L",                                     0, 0},
    {    0,  408,  6047, 0, 0, 0, "IDB_I_SCA_S_P",                                     0, 0},
    {    0,  408,  6048, 0, 0, 0, "IDB_I_SCA_S_L",                                     0, 0},
    {    0,  408,  6049, 0, 0, 0, "IDB_I_SCA_L_P",                                     0, 0},  // 2835
    {    0,  408,  6050, 0, 0, 0, "IDB_I_SCA_L_L",                                     0, 0},
    {    0,  408,  6051, 0, 0, 0, "IDB_I_SCA_L_S_P",                                   0, 0},
    {    0,  408,  6052, 0, 0, 0, "IDB_I_SCA_L_S_L",                                   0, 0},
    {    0,  408,  6170, 0, 0, 0, "IDB_I_COVER_P",                                     0, 0},
    {    0,  408,  6171, 0, 0, 0, "IDB_I_COVER_L",                                     0, 0},  // 2840
    {    0,  408,  6172, 0, 0, 0, "IDB_I_SLIP_P",                                      0, 0},
    {    0,  408,  6173, 0, 0, 0, "IDB_I_SLIP_L",                                      0, 0},
    {    0,  408,  6967, 0, 0, 0, "IDB_I_OVER_P",                                      0, 0},
    {    0,  408,  6968, 0, 0, 0, "IDB_I_OVER_L",                                      0, 0},
    {    0,  408,  6977, 0, 0, 0, "IDB_I_HF",                                          0, 0},  // 2845
    {  209,  410,    53, 0, 1, 0, "IDS_PRINTTYPE_NORMAL",                              0, 0},
    {  209,  410,    54, 0, 1, 0, "IDS_PRINTTYPE_MARGE",                               5, 0},
    {  209,  410,    55, 0, 1, 0, "IDS_PRINTTYPE_PROOF",                               2, 0},
    {  209,  410,    57, 0, 1, 0, "IDS_PRINTTYPE_SECURITY",                            1, 0},
    {  209,  410,   432, 0, 1, 0, "IDS_PRINTTYPE_OVERLAY",                             7, 0},  // 2850
    {   15,  413,    38, 0, 1, 0, "IDS_COLOR",                                         2, 0},
    {   15,  413,    39, 0, 1, 0, "IDS_MONO",                                          1, 0},
    {    8,  416,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {    8,  416,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {    8,  416,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},  // 2855
    {    8,  416,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {    8,  416,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},
    {    8,  416,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {    8,  416,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {    8,  416,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},  // 2860
    {    8,  416,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {    8,  416,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},
    {    8,  416,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {    8,  416,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {    8,  416,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},  // 2865
    {    8,  416,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {    8,  416,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},
    {    8,  416,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {    8,  416,   510, 0, 1, 0, "IDS_PAPERSIZE_8K",                                517, 0},
    {    8,  416,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},  // 2870
    {    8,  416,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {    8,  416,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {    8,  416,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},
    {    8,  416,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {    8,  416,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},  // 2875
    {    8,  416,   751, 0, 1, 0, "IDS_FREESIZE_INPUT",                              256, 0},
    {    8,  416,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {    8,  416,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},
    {    8,  416,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {    8,  416,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},  // 2880
    {    8,  416,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {    8,  416,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {    8,  416,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},
    {    8,  416,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {    8,  416,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},  // 2885
    {    8,  416,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {    0,  417,  6178, 0, 0, 0, "IDB_E_SIZE_ORI",                                    0, 0},
    {    0,  417,  6179, 0, 0, 0, "IDB_D_SIZE_ORI",                                    0, 0},
    {    0,  418,  6187, 0, 0, 0, "IDB_ARR_BASE",                                      0, 0},
    {   46,  423,    52, 0, 1, 0, "IDS_PRINTSIZE_SAME",                             1024, 0},  // 2890
    {   46,  423,    40, 0, 1, 0, "IDS_PAPERSIZE_A3",                                  8, 0},
    {   46,  423,    41, 0, 1, 0, "IDS_PAPERSIZE_A4",                                  9, 0},
    {   46,  423,    42, 0, 1, 0, "IDS_PAPERSIZE_A5",                                 11, 0},
    {   46,  423,    43, 0, 1, 0, "IDS_PAPERSIZE_A6",                                 70, 0},
    {   46,  423,    44, 0, 1, 0, "IDS_PAPERSIZE_POSTCARD",                           43, 0},  // 2895
    {   46,  423,    45, 0, 1, 0, "IDS_PAPERSIZE_B4",                                 12, 0},
    {   46,  423,    46, 0, 1, 0, "IDS_PAPERSIZE_B5",                                 13, 0},
    {   46,  423,    47, 0, 1, 0, "IDS_PAPERSIZE_B6",                                 88, 0},
    {   46,  423,    48, 0, 1, 0, "IDS_PAPERSIZE_LETTER",                              1, 0},
    {   46,  423,    49, 0, 1, 0, "IDS_PAPERSIZE_LEGAL",                               5, 0},  // 2900
    {   46,  423,    50, 0, 1, 0, "IDS_PAPERSIZE_HLT",                                 6, 0},
    {   46,  423,    51, 0, 1, 0, "IDS_PAPERSIZE_DLT",                                 3, 0},
    {   46,  423,   501, 0, 1, 0, "IDS_PAPERSIZE_EXECUTIVE",                           7, 0},
    {   46,  423,   503, 0, 1, 0, "IDS_PAPERSIZE_FOOLSCAP",                          513, 0},
    {   46,  423,   502, 0, 1, 0, "IDS_PAPERSIZE_F",                                 514, 0},  // 2905
    {   46,  423,   504, 0, 1, 0, "IDS_PAPERSIZE_FOLIO",                              14, 0},
    {   46,  423,   511, 0, 1, 0, "IDS_PAPERSIZE_16K",                                93, 0},
    {   46,  423,   505, 0, 1, 0, "IDS_PAPERSIZE_COM10ENV",                           20, 0},
    {   46,  423,   506, 0, 1, 0, "IDS_PAPERSIZE_MONARCH",                            37, 0},
    {   46,  423,   508, 0, 1, 0, "IDS_PAPERSIZE_C6ENV",                              31, 0},  // 2910
    {   46,  423,   509, 0, 1, 0, "IDS_PAPERSIZE_C5ENV",                              28, 0},
    {   46,  423,   507, 0, 1, 0, "IDS_PAPERSIZE_DLENV",                              27, 0},
    {   46,  423,   751, 0, 1, 0, "IDS_FREESIZE_INPUT",                              448, 0},
    {   46,  423,   109, 0, 1, 0, "IDS_FREESIZE1",                                   384, 0},
    {   46,  423,   110, 0, 1, 0, "IDS_FREESIZE2",                                   385, 0},  // 2915
    {   46,  423,   111, 0, 1, 0, "IDS_FREESIZE3",                                   386, 0},
    {   46,  423,   112, 0, 1, 0, "IDS_FREESIZE4",                                   387, 0},
    {   46,  423,   113, 0, 1, 0, "IDS_FREESIZE5",                                   388, 0},
    {   46,  423,   114, 0, 1, 0, "IDS_FREESIZE6",                                   389, 0},
    {   46,  423,   115, 0, 1, 0, "IDS_FREESIZE7",                                   390, 0},  // 2920
    {   46,  423,   116, 0, 1, 0, "IDS_FREESIZE8",                                   391, 0},
    {   46,  423,   117, 0, 1, 0, "IDS_FREESIZE9",                                   392, 0},
    {   46,  423,   118, 0, 1, 0, "IDS_FREESIZE10",                                  393, 0},
    {    0,  424,  6180, 0, 0, 0, "IDB_E_SIZE_PRI",                                    0, 0},
    {    0,  424,  6181, 0, 0, 0, "IDB_D_SIZE_PRI",                                    0, 0},  // 2925
    {    0,  424,  7236, 0, 0, 0, "IDB_E_A4FIT",                                       0, 0},
    {    0,  424,  7237, 0, 0, 0, "IDB_D_A4FIT",                                       0, 0},
    {   87,  426,    61, 0, 1, 0, "IDS_SCALE_PAPER",                                   2, 0},
    {   87,  426,    62, 0, 1, 0, "IDS_SCALE_ZOOM",                                    1, 0},
    {   87,  426,    63, 0, 1, 0, "IDS_SCALE_INDEPENDENCE",                            3, 0},  // 2930
    { 1544,  427,  6229, 0, 1, 0, "IDB_M_BASE_VOSK",                                   0, 0},
    { 1544,  427,  6230, 0, 1, 0, "IDB_M_TRAY2_VOSK",                                  0, 0},
    { 1544,  427,  6231, 0, 1, 0, "IDB_M_TRAY3_VOSK",                                  0, 0},
    { 1544,  427,  6232, 0, 1, 0, "IDB_M_IN_1_VOSK",                                   0, 0},
    { 1544,  427,  6233, 0, 1, 0, "IDB_M_IN_2_VOSK",                                   0, 0},  // 2935
    { 1544,  427,  6234, 0, 1, 0, "IDB_M_IN_3_VOSK",                                   0, 0},
    { 1544,  427,  6235, 0, 1, 0, "IDB_M_IN_B_VOSK",                                   0, 0},
    { 1544,  427,  6801, 0, 1, 0, "IDB_M_OUT_S",                                       0, 0},
    { 1544,  427,  6802, 0, 1, 0, "IDB_M_OUT_BIN",                                     0, 0},
    { 1544,  427,  6803, 0, 1, 0, "IDB_M_OUT_1",                                       0, 0},  // 2940
    { 1544,  427,  6804, 0, 1, 0, "IDB_M_OUT_2",                                       0, 0},
    { 1544,  427,  6805, 0, 1, 0, "IDB_M_OUT_3",                                       0, 0},
    { 1544,  427,  6806, 0, 1, 0, "IDB_M_OUT_4",                                       0, 0},
    { 1544,  427,  6821, 0, 1, 0, "IDB_M_COVER_1",                                     0, 0},
    { 1544,  427,  6822, 0, 1, 0, "IDB_M_COVER_2",                                     0, 0},  // 2945
    { 1544,  427,  6823, 0, 1, 0, "IDB_M_COVER_3",                                     0, 0},
    { 1544,  427,  6826, 0, 1, 0, "IDB_M_COVER_B",                                     0, 0},
    { 1544,  427,  6831, 0, 1, 0, "IDB_M_SLIP_1",                                      0, 0},
    { 1544,  427,  6832, 0, 1, 0, "IDB_M_SLIP_2",                                      0, 0},
    { 1544,  427,  6833, 0, 1, 0, "IDB_M_SLIP_3",                                      0, 0},  // 2950
    { 1544,  427,  6836, 0, 1, 0, "IDB_M_SLIP_B",                                      0, 0},
    {    7,  436,  2026, 0, 1, 0, "IDC_PRESET_RADIO_PORTRAIT",                         1, 0},
    {    7,  436,  2027, 0, 1, 0, "IDC_PRESET_RADIO_LANDSCAPE",                        2, 0},
    {    0,  438,  6174, 0, 0, 0, "IDB_E_PORT",                                        0, 0},
    {    0,  438,  6176, 0, 0, 0, "IDB_E_LAND",                                        0, 0},  // 2955
    {    0,  438,  6175, 0, 0, 0, "IDB_D_PORT",                                        0, 0},
    {    0,  438,  6177, 0, 0, 0, "IDB_D_LAND",                                        0, 0},
    {   54,  444, 50077, 0, 1, 0, "IDS_MEDIATYPE_AUTO",                              300, 0},
    {   54,  444,    10, 0, 1, 0, "IDS_MEDIATYPE_NORMAL",                              1, 0},
    {   54,  444,    11, 0, 1, 0, "IDS_MEDIATYPE_RECYCLED",                          260, 0},  // 2960
    {   54,  444,    12, 0, 1, 0, "IDS_MEDIATYPE_SPECIAL",                           258, 0},
    {   54,  444,    16, 0, 1, 0, "IDS_MEDIATYPE_COLOR",                             264, 0},
    {   54,  444,    17, 0, 1, 0, "IDS_MEDIATYPE_LTHEAD",                            265, 0},
    {   54,  444,    18, 0, 1, 0, "IDS_MEDIATYPE_OLDPAPER",                          266, 0},
    {   54,  444,    19, 0, 1, 0, "IDS_MEDIATYPE_PUNCH",                             267, 0},  // 2965
    {   54,  444,    21, 0, 1, 0, "IDS_MEDIATYPE_BOND",                              268, 0},
    {   54,  444,    22, 0, 1, 0, "IDS_MEDIATYPE_CARD",                              269, 0},
    {   54,  444,    20, 0, 1, 0, "IDS_MEDIATYPE_SEAL",                              262, 0},
    {   54,  444,    15, 0, 1, 0, "IDS_MEDIATYPE_THICK",                             257, 0},
    {   54,  444,    13, 0, 1, 0, "IDS_MEDIATYPE_TRANSPARENCY",                        2, 0},  // 2970
    {   13,  446,     1, 0, 1, 0, "IDS_SOURCE_AUTO",                                   7, 0},
    {   13,  446,     2, 0, 1, 0, "IDS_SOURCE_TRAY1",                                  1, 0},
    {   13,  446,     3, 0, 1, 0, "IDS_SOURCE_TRAY2",                                  3, 0},
    {   13,  446,     5, 0, 1, 0, "IDS_SOURCE_TRAY3",                                  2, 0},
    {   13,  446,     8, 0, 1, 0, "IDS_SOURCE_MULTI",                                  4, 0},  // 2975
    {   53,  448,    24, 0, 1, 0, "IDS_OUTPUT_DEFAULT",                                0, 0},
    {   53,  448,   339, 0, 1, 0, "IDS_OUTPUT_STANDARD",                               2, 0},
    {   53,  448,    28, 0, 1, 0, "IDS_OUTPUT_UPPERBIN",                              13, 0},
    {   53,  448,    29, 0, 1, 0, "IDS_OUTPUT_PRINTPOST1",                            15, 0},
    {   53,  448,    30, 0, 1, 0, "IDS_OUTPUT_PRINTPOST2",                            16, 0},  // 2980
    {   53,  448,    31, 0, 1, 0, "IDS_OUTPUT_PRINTPOST3",                            17, 0},
    {   53,  448,    32, 0, 1, 0, "IDS_OUTPUT_PRINTPOST4",                            18, 0},
    {    0,  450,  6451, 0, 0, 0, "IDB_INPUT",                                         0, 0},
    {    0,  451,  6452, 0, 0, 0, "IDB_OUTPUT",                                        0, 0},
    {   37,  458,   119, 0, 1, 0, "IDS_PRESET_KEY1",                                   0, 0},  // 2985
    {   37,  458,   120, 0, 1, 0, "IDS_PRESET_KEY2",                                   1, 0},
    {   37,  458,   121, 0, 1, 0, "IDS_PRESET_KEY3",                                   2, 0},
    {   37,  458,   122, 0, 1, 0, "IDS_PRESET_KEY4",                                   3, 0},
    {   37,  458,   123, 0, 1, 0, "IDS_PRESET_KEY5",                                   4, 0},
    {   37,  458,   124, 0, 1, 0, "IDS_PRESET_KEY6",                                   5, 0},  // 2990
    {   37,  458,   125, 0, 1, 0, "IDS_PRESET_KEY7",                                   6, 0},
};

}  // namespace

extern const ValueSymbolTable gValueSymbolTableA = {sizeof kRows / sizeof kRows[0], kRows};
