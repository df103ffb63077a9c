// The installed-options rule and tray tables.
#include "core/items/option_tables.h"

namespace {

constexpr WORD kMemory = 10012;       // zdmPrinterMemory
constexpr WORD kMemoryType = 10013;   // zdmMemoryType
constexpr WORD kDuplex = 10014;       // zdmSourceOptionTypeDuplex
constexpr WORD kOneStep = 10023;      // zdmSourceOptionType1Step
constexpr WORD kHardDisk = 10070;     // zdmOutputOptionTypeHDD
constexpr WORD kOneStepCount = 10110;  // zdm1StepOptionNum

constexpr OptionItemValue kNoOneStep[] = {{kOneStepCount, 0}, {0, 0}};
constexpr OptionItemValue kBaseMemory[] = {{kMemoryType, 1}, {kMemory, 32}, {0, 0}};
constexpr OptionItemValue kMemory64[] = {{kMemoryType, 1}, {kMemory, 64}, {0, 0}};

constexpr OptionRule kRules[] = {
    // row, first item/value, second item/value, disable, group, check, uncheck, rebuild, repaint
    {143, kOneStep, 1, kOneStepCount, 1, nullptr, nullptr, nullptr, kNoOneStep, 1, 1},
    {144, kOneStep, 1, kOneStepCount, 2, nullptr, nullptr, nullptr, kNoOneStep, 1, 1},
    {146, kDuplex, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 1},
    {145, kHardDisk, 1, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 1},
    {603, kMemoryType, 197, kMemory, 603, nullptr, nullptr, nullptr, kBaseMemory, 0, 1},
    {605, kMemoryType, 197, kMemory, 605, nullptr, nullptr, nullptr, kBaseMemory, 0, 1},
    {607, kMemoryType, 197, kMemory, 607, nullptr, nullptr, kMemory64, kBaseMemory, 0, 1},
    {611, kMemoryType, 197, kMemory, 611, nullptr, nullptr, nullptr, kBaseMemory, 0, 1},
    {0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr, 0, 0},
};

// {tray number, value id, name string id}; the name is the value id's string but for tray 1.
constexpr TrayTableRow kTrays[] = {
    {0, 2, 13445},        {1, 3, 3},            {2, 5, 5},            {3, 6, 6},
    {25, 7, 7},           {25, 169, 169},       {27, 4, 4},           {27, 618, 618},
    {28, 8, 8},           {25, 800, 800},       {25, 801, 801},       {29, 823, 823},
    {4, 439, 439},        {5, 839, 839},        {6, 837, 837},        {3, 865, 865},
    {4, 866, 866},        {16, 13260, 13260},   {17, 13261, 13261},   {18, 13262, 13262},
    {19, 13263, 13263},   {14, 13738, 13738},   {15, 13663, 13663},   {14, 13254, 13254},
    {15, 13255, 13255},   {13, 13364, 13364},   {286, 13551, 13551},  {299, 13552, 13552},
    {1, 13624, 13624},    {2, 13625, 13625},    {3, 13626, 13626},    {4, 13627, 13627},
    {0, 0, 0},
};

}  // namespace

const OptionRule *OptionsGetRuleTable(DWORD) { return kRules; }

const OptionRule *OptionsFindRule(WORD valueId, DWORD modelCode) {
  if (!valueId) return nullptr;
  for (const OptionRule *rule = OptionsGetRuleTable(modelCode); rule->rowId; rule++)
    if (rule->rowId == valueId) return rule;
  return nullptr;
}

const TrayTableRow *TrayRowFromValue(WORD valueId) {
  const TrayTableRow *row = kTrays;
  while (row->valueId && row->valueId != valueId) row++;
  return row;
}

LONG TrayNumberFromValue(WORD valueId) { return TrayRowFromValue(valueId)->tray; }

BOOL TrayNumberHasItems(LONG tray) { return tray >= 0 && tray < TRAY_ITEM_COUNT; }
