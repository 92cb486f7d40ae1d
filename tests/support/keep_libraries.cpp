// Loaded before everything else in the sanitizer run. The GL driver keeps memory for as long as it is loaded and
// is unloaded when the last context goes; the leak checker would then see that memory as lost, in a library that
// no longer has a name. Keeping every library loaded until the process ends leaves only our own leaks to report.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
