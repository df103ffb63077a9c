// A test library without DllMain: a constant and a counter that shows whether two loads share
// one instance.
#define EXPORT extern "C" __attribute__((visibility("default")))

static int gCount = 0;

EXPORT int ModValue() { return 42; }
EXPORT int ModBump() { return ++gCount; }
