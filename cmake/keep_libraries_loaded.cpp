// Linked into the game and its tests in the sanitize preset. LeakSanitizer looks for pointers only in
// libraries that are still loaded, so once SDL had unloaded the graphics driver, all that the driver held
// would count as lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
