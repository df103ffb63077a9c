// The named fields of the status structures: group Basic.
#include "api_status_layouts.h"

StatusFieldTable StatusFieldsBasic() { return {nullptr, 0}; }
