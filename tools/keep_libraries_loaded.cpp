// Linked into sanitized programs only. Closing a window unloads the GL driver, and with its globals gone,
// LeakSanitizer would take the tables that they point to for leaks.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}
