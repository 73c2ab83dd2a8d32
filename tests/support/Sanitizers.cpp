// The graphics driver keeps some memory until the program ends, which is no leak of ours. The leak checker can tell
// whose it is only while the driver is still loaded.
#if __has_feature(address_sanitizer)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:_dri.so\nleak:libEGL_mesa.so\n";
}

#endif
