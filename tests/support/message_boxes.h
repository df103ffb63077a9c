// The message boxes the simulated window system logged, read back in tests.
#pragma once
#include <string>
#include <vector>

#include <windows.h>
#include "zeptsim/ui.h"

namespace zepttest {

// One logged message box: its caption, text, style and the button that answered it.
struct LoggedBox {
  std::u16string caption, text;
  UINT type = 0;
  int answer = 0;
};

// The message boxes logged from entry `from` on.
inline std::vector<LoggedBox> BoxesSince(DWORD from) {
  std::vector<LoggedBox> out;
  const DWORD count = ZeptUiLogCount();
  for (DWORD i = from; i < count; i++) {
    ZEPT_UI_LOG_ENTRY entry = {};
    std::vector<WCHAR> caption(4096), text(8192);
    if (!ZeptUiLogEntry(i, &entry, caption.data(), (DWORD)caption.size(), text.data(), (DWORD)text.size())) break;
    out.push_back({caption.data(), text.data(), entry.type, entry.answer});
  }
  return out;
}

}  // namespace zepttest
