# Sanitizers instrument every target of the tree alike, libraries and tests together. MSVC
# has AddressSanitizer alone.
if(SORVANTA_SANITIZE)
    if(MSVC)
        add_compile_options(/fsanitize=address)
    else()
        set(_sorvanta_san -fsanitize=address,undefined -fno-sanitize-recover=all
                          -fno-omit-frame-pointer)
        add_compile_options(${_sorvanta_san})
        add_link_options(${_sorvanta_san})
        # A Debug build under the sanitizers runs at -O1: every check stays (the frame pointer
        # keeps the reports' stacks whole), and the tests that walk many random sites take
        # less than half the time they take at -O0, the compiler's default that CMake's Debug
        # flags leave in place. The other build types keep their own optimisation.
        add_compile_options($<$<CONFIG:Debug>:-O1>)
    endif()
endif()

# Our warnings, on the targets that link this (each of ours does, through
# sorvanta_target_defaults), and on nothing else that the tree may build.
# Flags per compiler: GCC and Clang here, MSVC with its own; /utf-8 because every library
# holds Chinese literals (the model's option lists included) in UTF-8 sources, which MSVC
# would otherwise read in the system's code page.
add_library(sorvanta_warnings INTERFACE)
target_compile_options(sorvanta_warnings INTERFACE
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /permissive- /utf-8 /Zc:__cplusplus>
    $<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-Wall -Wextra -Wpedantic>)

# Qt's safety switches, as KDE's projects set them: no silent conversions from char* or
# QByteArray, no narrowing in connect, no Qt keywords that clash with other libraries, none
# of the API deprecated up to the oldest Qt we build with. For every target of ours that
# uses Qt; the model, plain C++, does without.
add_library(sorvanta_qt_defaults INTERFACE)
target_compile_definitions(sorvanta_qt_defaults INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_USE_QSTRINGBUILDER
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_NO_KEYWORDS
    # The first is Qt 6.5's name, the second what Debian's Qt 6.4 reads.
    QT_DISABLE_DEPRECATED_UP_TO=0x060400
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
target_link_libraries(sorvanta_qt_defaults INTERFACE sorvanta_warnings)

# sorvanta_target_defaults(<target> [PLAIN]): our warnings and, unless PLAIN (no Qt), Qt's
# safety switches, for <target> itself.
function(sorvanta_target_defaults target)
    cmake_parse_arguments(ARG "PLAIN" "" "" ${ARGN})
    if(ARG_PLAIN)
        target_link_libraries(${target} PRIVATE sorvanta_warnings)
    else()
        target_link_libraries(${target} PRIVATE sorvanta_qt_defaults)
    endif()
endfunction()

# sorvanta_library(<target> [PLAIN]): a library of src/. Its headers are included by their
# path under src/ ("ui/main_window/main_window.h"), through src/ on the public include path;
# sorvanta_check_includes holds every library to the libraries it links.
function(sorvanta_library target)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    sorvanta_target_defaults(${target} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY SORVANTA_LIBRARIES ${target})
endfunction()

# The libraries that <target> links, directly or through what they pass on, into <out>;
# with ALL, also those that static libraries link privately, which end up in the same program.
function(_sorvanta_linked target out)
    cmake_parse_arguments(ARG "ALL" "" "" ${ARGN})
    set(seen)
    get_target_property(queue ${target} LINK_LIBRARIES)
    while(queue)
        list(POP_FRONT queue item)
        if(ARG_ALL)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.+)>$" "\\1" item "${item}")
        endif()
        if(NOT TARGET "${item}" OR item IN_LIST seen)
            continue() # a generator expression, a plain library or one already seen
        endif()
        list(APPEND seen ${item})
        get_target_property(passed ${item} INTERFACE_LINK_LIBRARIES)
        if(passed)
            list(APPEND queue ${passed})
        endif()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# sorvanta_check_includes(): with src/ on every library's include path the compiler no longer
# stops a library from including another subsystem's header without linking it; this does,
# at configure time. A header of src/<folder> belongs to the libraries built in that folder;
# including one needs one of them linked (or being one of them).
function(sorvanta_check_includes)
    get_property(libraries GLOBAL PROPERTY SORVANTA_LIBRARIES)
    foreach(library IN LISTS libraries)
        get_target_property(dir ${library} SOURCE_DIR)
        file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${dir})
        list(APPEND owners_${folder} ${library})
    endforeach()
    foreach(library IN LISTS libraries)
        get_target_property(dir ${library} SOURCE_DIR)
        get_target_property(sources ${library} SOURCES)
        # Its files: those it builds, the header of each, and the folder's headers that go
        # with no source file (two libraries may share a folder).
        set(files)
        foreach(source IN LISTS sources)
            string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
            list(APPEND files ${source} ${header})
        endforeach()
        file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
        foreach(header IN LISTS headers)
            string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
            if(NOT EXISTS ${dir}/${source})
                list(APPEND files ${header})
            endif()
        endforeach()
        list(REMOVE_DUPLICATES files)
        _sorvanta_linked(${library} linked)
        list(APPEND linked ${library})
        foreach(source IN LISTS files)
            if(NOT EXISTS ${dir}/${source})
                continue()
            endif()
            if(NOT source MATCHES "\\.(cpp|h)$")
                continue()
            endif()
            file(STRINGS ${dir}/${source} includes REGEX "^#include \"")
            foreach(line IN LISTS includes)
                if(NOT line MATCHES "^#include \"(.+)/[^/]+\"")
                    continue()
                endif()
                set(folder ${CMAKE_MATCH_1})
                if(NOT DEFINED owners_${folder})
                    continue() # not a folder of src/ (assets, the generated build values)
                endif()
                set(found FALSE)
                foreach(owner IN LISTS owners_${folder})
                    if(owner IN_LIST linked)
                        set(found TRUE)
                    endif()
                endforeach()
                if(NOT found)
                    message(FATAL_ERROR "${dir}/${source} includes a header of src/${folder} "
                                        "but ${library} links none of ${owners_${folder}}")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()

# sorvanta_check_calls(<library> REASON <why> CALLS <name>...): stops the configure step where
# a source or header of <library> calls one of the model's functions named (as
# "model::<name>("). The plan's figures are worked out once, by the analysis the document
# owns; the libraries that word them, write them and show them read that analysis and never
# work a figure out again.
function(sorvanta_check_calls library)
    cmake_parse_arguments(ARG "" "REASON" "CALLS" ${ARGN})
    if(NOT TARGET ${library})
        return()
    endif()
    list(JOIN ARG_CALLS "|" names)
    get_target_property(dir ${library} SOURCE_DIR)
    file(GLOB files ${dir}/*.cpp ${dir}/*.h)
    foreach(file IN LISTS files)
        file(STRINGS ${file} calls REGEX "model::(${names})\\(")
        if(calls)
            list(GET calls 0 first)
            string(STRIP "${first}" first)
            message(FATAL_ERROR "${file} calls the model's computing (${first}): ${ARG_REASON}")
        endif()
    endforeach()
endfunction()
