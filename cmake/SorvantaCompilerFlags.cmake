# Warnings and sanitizers shared by every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic)

if(SORVANTA_SANITIZE)
    set(_sorvanta_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${_sorvanta_san})
    add_link_options(${_sorvanta_san})
endif()

# Qt's safety switches for every Qt-using target: no silent conversions from char*.
function(sorvanta_qt_defaults target)
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                 QT_USE_QSTRINGBUILDER QT_NO_URL_CAST_FROM_STRING)
endfunction()
