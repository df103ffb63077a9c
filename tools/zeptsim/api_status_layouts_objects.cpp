// The named fields of the status structures: group Objects.
#include "api_status_layouts.h"

StatusFieldTable StatusFieldsObjects() { return {nullptr, 0}; }
