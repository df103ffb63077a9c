// A program the installation tests list as an expand program. Started with an empty command
// line, it appends its current folder as one line to "C:\expand_runs.log" on its machine, so a
// test can count the runs and see where each ran.
#include <windows.h>

int main() {
  WCHAR dir[MAX_PATH] = {};
  DWORD n = GetCurrentDirectoryW(MAX_PATH, dir);
  if (n == 0 || n >= MAX_PATH) return 1;
  HANDLE log = CreateFileW(u"C:\\expand_runs.log", GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
  if (log == INVALID_HANDLE_VALUE) return 2;
  SetFilePointer(log, 0, nullptr, FILE_END);
  char line[MAX_PATH + 1];
  for (DWORD i = 0; i < n; i++) line[i] = (char)dir[i];
  line[n] = '\n';
  DWORD written = 0;
  BOOL ok = WriteFile(log, line, n + 1, &written, nullptr);
  CloseHandle(log);
  return ok ? 0 : 3;
}
