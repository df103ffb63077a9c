// Options of the leak checker for every test program (not for the processes they start).
//
// The checker does not scan thread-local storage: libraries the tests load and unload (the
// driver's deliverables, companions, test modules) leave their thread-local blocks behind in the
// threads' TLS vectors, and scanning those at exit can crash the checker. This is stricter, not
// looser: an object reachable only from thread-local storage is reported as a leak. The one such
// object of the C library, the message buffer of a failed dlopen kept for dlerror, is passed over.
extern "C" const char *__lsan_default_options() { return "use_tls=0"; }
extern "C" const char *__lsan_default_suppressions() { return "leak:_dlerror_run\n"; }
