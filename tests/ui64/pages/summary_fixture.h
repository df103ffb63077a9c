// The summary lines of the maintenance dialog's status text and of the status dialog's quality
// list as fixture records (the words of a template's `extra` statement), shared by the summary
// tests and the summary benchmark.
#pragma once
#include <iterator>
#include <vector>

#include <windows.h>
#include "ui64/pages/summary_text.h"

namespace summarytest {

// The maintenance dialog's status lines: {label, symbol A, symbol B}.
inline constexpr SummaryLine kStatusLines[] = {
    {1001, 0, 370},    {1002, 0, 368},    {1003, 0, 372},    {1004, 0, 389},    {253, 425, 426},     // 0
    {1006, 0, 454},    {1007, 0, 455},    {1008, 0, 420},    {1009, 430, 0},    {1010, 0, 1027},     // 5
    {1011, 0, 1033},   {1145, 0, 1044},   {1015, 432, 0},    {1016, 0, 1048},   {1017, 0, 1055},     // 10
    {1145, 0, 1065},   {254, 480, 482},   {1201, 0, 483},    {1201, 0, 482},    {1020, 484, 0},      // 15
    {255, 487, 488},   {256, 491, 0},     {1021, 0, 492},    {1022, 0, 915},    {1023, 0, 71},       // 20
    {1024, 0, 919},    {1025, 0, 921},    {1026, 0, 923},    {1027, 0, 925},    {1028, 0, 928},      // 25
    {1029, 0, 931},    {1030, 0, 906},    {1031, 907, 0},    {1032, 908, 0},    {1033, 909, 0},      // 30
    {1021, 0, 492},    {1030, 0, 939},    {1034, 0, 950},    {1031, 940, 0},    {1032, 941, 0},      // 35
    {1033, 942, 0},    {1035, 0, 492},    {1036, 1127, 0},   {1033, 1128, 0},   {258, 469, 0},       // 40
    {1037, 0, 0},      {1038, 0, 129},    {1039, 0, 963},    {1040, 966, 0},    {1043, 0, 968},      // 45
    {1044, 0, 970},    {1041, 971, 0},    {1043, 0, 973},    {1044, 0, 975},    {1042, 976, 0},      // 50
    {1043, 0, 978},    {1044, 0, 980},    {1045, 0, 0},      {1046, 0, 992},    {1047, 0, 994},      // 55
    {1048, 0, 994},    {1049, 0, 998},    {1050, 0, 998},    {1051, 0, 0},      {1052, 0, 1005},     // 60
    {1053, 0, 1009},   {257, 511, 0},     {1054, 540, 0},    {1055, 541, 0},    {1056, 546, 0},      // 65
    {1057, 545, 0},                                                                                  // 70
};
static_assert(std::size(kStatusLines) == 71);
// The status dialog's quality lines (no conditions).
inline constexpr SummaryLine kQualityLines[] = {
    {240, 0, 847},  {388, 0, 835},  {241, 0, 851},  {1101, 842, 0}, {1105, 889, 0},  // 0
    {1106, 890, 0}, {1149, 570, 573}, {1202, 0, 0}, {1112, 0, 0},   {244, 0, 853},   // 5
    {1114, 0, 860}, {1115, 0, 863}, {1121, 0, 0},   {1122, 0, 0},   {244, 0, 136},   // 10
    {1114, 0, 139}, {1115, 0, 142}, {1123, 0, 0},   {244, 0, 137},  {1114, 0, 140},  // 15
    {1115, 0, 143}, {1124, 0, 0},   {244, 0, 138},  {1114, 0, 141}, {1115, 0, 144},  // 20
};
static_assert(std::size(kQualityLines) == 25);

// An extra record of summary lines as a template's `extra` statement gives it.
inline std::vector<WORD> Record(const SummaryLine *lines, size_t count, SHORT countWord) {
  std::vector<WORD> words = {SUMMARY_EXTRA_KIND, (WORD)countWord};
  for (size_t i = 0; i < count; i++) words.insert(words.end(), {lines[i].label, lines[i].symbolA, lines[i].symbolB});
  return words;
}
template <size_t N>
inline std::vector<WORD> Record(const SummaryLine (&lines)[N]) {
  return Record(lines, N, (SHORT)N);
}

}  // namespace summarytest
