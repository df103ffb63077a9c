// The named fields of the status structures: group Job.
#include "api_status_layouts.h"

StatusFieldTable StatusFieldsJob() { return {nullptr, 0}; }
