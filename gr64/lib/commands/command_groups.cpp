// Command groups of the job and the page. The template expansion is not built yet: every group
// gives empty text, so its block goes out with length 0.
#include "gr64/lib/commands/command_groups.h"

namespace {

int EmptyGroup(int capacity, char *buffer, int *length) {
  if (capacity > 0 && buffer) buffer[0] = 0;
  if (length) *length = 0;
  return 0;
}

}  // namespace

int CmdExpandJobStart(DriverContext *, int capacity, char *buffer, int *length) { return EmptyGroup(capacity, buffer, length); }
int CmdExpandPageStart(DriverContext *, int capacity, char *buffer, int *length) { return EmptyGroup(capacity, buffer, length); }
int CmdExpandPageEnd(DriverContext *, int capacity, char *buffer, int *length) { return EmptyGroup(capacity, buffer, length); }
