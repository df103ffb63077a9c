// The model code of the driver build and the groups of model codes that change the computed
// items' rules. Every other code, the shipped 148 among them, takes the general branch.
#pragma once
#include <windows.h>

#include <initializer_list>

#include "core/catalogue/context_template.h"

// The model code of the context's descriptor (zdmMachineID always equals it); 0 without one.
inline WORD CalcGetModelCode(const DriverContext *context) {
  if (context == nullptr || context->descriptor == nullptr) return 0;
  return (WORD)context->descriptor->slots[DESC_MODEL_CODE].value;
}

// The driver variant of the context's descriptor (the driver type, zdmDriverType).
inline ULONGLONG CalcGetDriverVariant(const DriverContext *context) {
  if (context == nullptr || context->descriptor == nullptr) return 0;
  return context->descriptor->slots[DESC_DRIVER_TYPE].value;
}

inline bool CalcModelIsOneOf(const DriverContext *context, std::initializer_list<WORD> codes) {
  WORD model = CalcGetModelCode(context);
  for (WORD code : codes) {
    if (model == code) return true;
  }
  return false;
}

// Models whose tray 5 has paper, orientation and lock items of its own; elsewhere tray 5 reads
// the large-capacity tray's.
inline bool CalcModelHasOwnTray5(const DriverContext *context) {
  return CalcModelIsOneOf(context, {144, 150});
}

// Models whose bypass is always the manual tray.
inline bool CalcModelHasManualBypass(const DriverContext *context) {
  return CalcModelIsOneOf(context, {143, 147, 149, 164});
}

// Models whose second-generation finisher reads the FIN4 option items.
inline bool CalcModelHasFin4Finisher(const DriverContext *context) {
  return CalcModelIsOneOf(context, {158, 165});
}
