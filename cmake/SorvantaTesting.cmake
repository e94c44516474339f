# What every test runs under. The sanitizer settings only take effect in a SORVANTA_SANITIZE
# build; the leak canary (tests/sanitizers) runs under these same settings, so a
# suppression wide enough to hide our own leaks makes it fail.
#
# intercept_tls_get_addr=0: the sanitizer runtimes of GCC 12 and Clang 14 take a
# thread-local block of a library loaded later (libjpeg's, once Qt's JPEG reader is loaded)
# whose address lies 16 bytes past a 4 KiB boundary for one with a header of an old C
# library, read a start and a size from the allocator's own header in front of it, and the
# leak check's tracer then reads that range and dies ("Tracer caught signal 11"). Where the
# block lands depends on every allocation made before it, so the locale, the user or the
# build folder decide which machine fails. Without the interception the leak check still
# reaches those blocks, since it counts what the dynamic linker allocates as reachable and
# reads it; the leak canary shows our own leaks are still reported.
set(SORVANTA_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:intercept_tls_get_addr=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# Tests that need the tools of a Linux system (ldd, sh and bash, mounts, poppler's readers)
# are registered only there; on another system the rest of the tests still build and run.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(SORVANTA_LINUX_TOOLS ON)
else()
    set(SORVANTA_LINUX_TOOLS OFF)
endif()

# The Python that reads the Excel export back (tests/exports/read_xlsx.py): the first one
# found that has openpyxl, since a Python of one's own may come before the system's on the
# PATH and lack it; else plain python3, and the tests that need it fail saying what is missing.
# Looked for at every configure, so that installing openpyxl needs no cache edit.
set(SORVANTA_XLSX_PYTHON "")
set(_sorvanta_pythons)
find_program(_sorvanta_python NAMES python3 python NO_CACHE)
if(_sorvanta_python)
    list(APPEND _sorvanta_pythons ${_sorvanta_python})
endif()
if(EXISTS /usr/bin/python3)
    list(APPEND _sorvanta_pythons /usr/bin/python3)
endif()
foreach(_python IN LISTS _sorvanta_pythons)
    execute_process(COMMAND ${_python} -c "import openpyxl" RESULT_VARIABLE _missing
                    OUTPUT_QUIET ERROR_QUIET TIMEOUT 30)
    if(_missing EQUAL 0)
        set(SORVANTA_XLSX_PYTHON ${_python})
        break()
    endif()
endforeach()
if(NOT SORVANTA_XLSX_PYTHON)
    set(SORVANTA_XLSX_PYTHON python3)
    message(STATUS "No Python with openpyxl (Debian: python3-openpyxl): the Excel export's "
                   "tests will fail")
endif()

# sorvanta_xlsx_reader(<test>): lets the test read a workbook back with
# tests/exports/xlsx_reader.h, which runs read_xlsx.py with that Python.
function(sorvanta_xlsx_reader test)
    target_include_directories(${test} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${test} PRIVATE
        "SORVANTA_XLSX_PYTHON=\"${SORVANTA_XLSX_PYTHON}\""
        "SORVANTA_READ_XLSX=\"${PROJECT_SOURCE_DIR}/tests/exports/read_xlsx.py\"")
endfunction()

# sorvanta_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [COMMAND <args...>]
#                   [SCALES <factors...>])
#
# Builds one Qt Test executable and registers it with CTest. GUI tests run on the
# offscreen platform at 96 dpi, on a screen of 1920 x 1200 pixels (tests/screens), so that
# font metrics and geometry hold on any machine and the main window fits whole up to scale 2.
# COMMAND runs something else in the test's place (a checker of the program's output, say);
# the program is then $<TARGET_FILE:<name>>. SCALES registers the GUI test once more for each
# other QT_SCALE_FACTOR, as <name>_scale_<factor> (1.5 gives <name>_scale_1_5).
function(sorvanta_add_test name)
    cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;COMMAND;SCALES" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${ARG_LIBS})
    # A test of the exports writes workbooks with the writer linked in; the program loads it
    # as a module.
    if(TARGET sorvanta_workbook_linked)
        _sorvanta_linked(${name} linked ALL)
        if("sorvanta_exports" IN_LIST linked)
            target_link_libraries(${name} PRIVATE sorvanta_workbook_linked)
        endif()
    endif()
    sorvanta_target_defaults(${name})
    if(ARG_COMMAND)
        add_test(NAME ${name} COMMAND ${ARG_COMMAND})
    else()
        add_test(NAME ${name} COMMAND ${name})
    endif()

    set(env ${SORVANTA_TEST_ENVIRONMENT})
    if(ARG_GUI)
        # The screen's file by a name relative to the test's folder: Qt splits the platform's
        # arguments at colons, which a path with a drive letter holds.
        set_tests_properties(${name} PROPERTIES
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/screens)
        list(APPEND env
             "QT_QPA_PLATFORM=offscreen:configfile=desktop.json"
             "QT_FONT_DPI=96" "QT_ENABLE_HIGHDPI_SCALING=0"
             "QT_SCALE_FACTOR=1")
    endif()
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)

    foreach(scale IN LISTS ARG_SCALES)
        if(scale STREQUAL "1")
            continue()
        endif()
        string(REPLACE "." "_" suffix "${scale}")
        add_test(NAME ${name}_scale_${suffix} COMMAND ${name})
        if(ARG_GUI)
            set_tests_properties(${name}_scale_${suffix} PROPERTIES
                WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/tests/screens)
        endif()
        set_tests_properties(${name}_scale_${suffix} PROPERTIES
            ENVIRONMENT "${env}" ENVIRONMENT_MODIFICATION "QT_SCALE_FACTOR=set:${scale}"
            TIMEOUT 300)
    endforeach()
endfunction()
