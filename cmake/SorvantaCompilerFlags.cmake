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
