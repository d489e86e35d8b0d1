// Qt's font database and platform plugins keep allocations for the life of
// the process, which LeakSanitizer would report at exit. Test programs that
// link Qt therefore run without leak checking (read by AddressSanitizer at
// start-up; unused in builds without it). Pure vxcore tests keep it.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
