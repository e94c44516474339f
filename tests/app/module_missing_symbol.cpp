// A workbook module that needs a function no library provides, as when the installed
// libxlsxwriter is older than the one the module was built against. Linked to bind lazily,
// so that a loader that does not bind everything at load only fails at the call. It has both
// entry points, so that such a loader does call it.
extern "C" void sorvanta_test_function_nobody_provides();

extern "C" __attribute__((visibility("default"))) bool sorvanta_workbook_write(const void*, void*,
                                                                               void*) {
    return false;
}

extern "C" __attribute__((visibility("default"))) unsigned long long sorvanta_workbook_interface() {
    sorvanta_test_function_nobody_provides();
    return 0;
}
