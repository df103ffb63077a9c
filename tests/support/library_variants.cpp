// The deliverables' variant tables for the tests; their headers are included first, outside the
// namespaces, so only the tables themselves are compiled under them.
#include "tests/support/library_variants.h"

#include "core/devmode/paper_geometry.h"
#include "core/devmode/public_fields.h"
#include "core/items/services.h"
#include "core/system/companions.h"
#include "gr64/lib/settings/render_settings.h"
#include "ui64/pages/feature_sets.h"

namespace ui {
#include "ui64/deliverable/variants.cpp"
}
namespace gr {
#include "gr64/deliverable/variants.cpp"
}
namespace exc {
#include "exclude/deliverable/variants.cpp"
}
