# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic)

if(SORVANTA_SANITIZE)
    set(_sorvanta_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_sorvanta_san})
    add_link_options(${_sorvanta_san})
endif()

# Qt's safety switches, as KDE's projects set them: no silent conversions from char* or
# QByteArray, no narrowing in connect, no Qt keywords that clash with other libraries, none
# of the API deprecated up to the oldest Qt we build with. Included after Qt is found, so
# that every target from there on (each one that uses Qt) gets them.
macro(sorvanta_qt_safety_switches)
    add_compile_definitions(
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
endmacro()

# sorvanta_library_headers(<target>): puts on <target>'s public include path its own folder
# of src/ and nothing else, under the same path ("ui/main_window/main_window.h"). A target
# then finds another subsystem's headers only by linking that subsystem's library, so the
# dependencies written in CMake are the ones the code has.
function(sorvanta_library_headers target)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
