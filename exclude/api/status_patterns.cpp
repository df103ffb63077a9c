// What the status identifier handlers share.
#include "exclude/api/status_patterns.h"
