// The watermark commands every library answers.
#include "storage/stamp_commands.h"

INT WatermarkOnCommand(DriverContext *, WORD, void *) { return 0; }
