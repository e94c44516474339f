# What every test runs under. The sanitizer settings only take effect in a SORVANTA_SANITIZE
# build; the leak canary (tests/sanitizers) runs under these same settings, so a
# suppression wide enough to hide our own leaks makes it fail.
set(SORVANTA_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# sorvanta_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [COMMAND <args...>])
#
# Builds one Qt Test executable and registers it with CTest. GUI tests run on the
# offscreen platform at 96 dpi so that font metrics and geometry hold on any machine.
# COMMAND runs something else in the test's place (a checker of the program's output, say);
# the program is then $<TARGET_FILE:<name>>.
function(sorvanta_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;COMMAND" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    if(ARG_COMMAND)
        add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()

    set(env ${SORVANTA_TEST_ENVIRONMENT})
    if(ARG_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen" "QT_FONT_DPI=96" "QT_ENABLE_HIGHDPI_SCALING=0"
             "QT_SCALE_FACTOR=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
