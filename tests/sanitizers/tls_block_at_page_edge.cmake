# cmake -DPROGRAM=<windows_at_scale_test> -DSHIFT=<heap_shift module> [-DRUNTIME=<libasan>]
#       -P tls_block_at_page_edge.cmake
# Runs the window test with the thread-local block of libjpeg (loaded by Qt's JPEG reader
# for the sponsor pictures) placed 16 bytes past a 4 KiB boundary, the place where the
# sanitizer runtime takes it for one with an old C library's header and, when it watches
# __tls_get_addr, hands the leak check a range that kills its tracer. Where the block lands
# otherwise depends on the locale, the user and the folders, so a machine meets it or not
# by chance; here it is met on purpose, and the test must pass under the environment every
# test gets.
#
# The runtime reports each block it sees at verbosity 2; the first run finds where the block
# lands, the second shifts the heap by whole 32-byte places (a block of 16 bytes and its
# header) onto the boundary and checks it got there, the third is the test itself.
set(sanitizer_options "$ENV{ASAN_OPTIONS}")
set(preload "${SHIFT}")
if(RUNTIME)
    # GCC's runtime must come first among the libraries loaded.
    set(preload "${RUNTIME} ${SHIFT}")
endif()

# Where the first block the runtime cannot place (a heap address) lands, as an offset in
# its 4 KiB page; the caller's variable is empty when no such block was reported.
function(block_offset shift result)
    set(ENV{ASAN_OPTIONS}
        "${sanitizer_options}:detect_leaks=0:intercept_tls_get_addr=1:verbosity=2")
    set(ENV{SORVANTA_HEAP_SHIFT} ${shift})
    set(ENV{LD_PRELOAD} "${preload}")
    execute_process(COMMAND "${PROGRAM}" OUTPUT_VARIABLE out ERROR_VARIABLE out)
    set(${result} "" PARENT_SCOPE)
    if(out MATCHES "tls_beg: 0x(6[0-9a-f]+);[^\n]*\n[^\n]*__tls_get_addr: (glibc >=2.19 suspected|Can't guess)")
        math(EXPR offset "0x${CMAKE_MATCH_1} & 4095")
        set(${result} ${offset} PARENT_SCOPE)
    endif()
endfunction()

block_offset(0 offset)
if(offset STREQUAL "")
    message(FATAL_ERROR "the runtime reported no thread-local block on the heap; "
                        "was the JPEG reader loaded?")
endif()
math(EXPR shift "((4096 + 16 - ${offset}) % 4096) / 32")
block_offset(${shift} shifted)
if(NOT shifted EQUAL 16)
    message(FATAL_ERROR "the block at offset ${offset} moved to offset '${shifted}', not 16, "
                        "after ${shift} blocks of 16 bytes")
endif()
message(STATUS "the block lands at offset 16 after ${shift} blocks of 16 bytes")

set(ENV{ASAN_OPTIONS} "${sanitizer_options}")
set(ENV{SORVANTA_HEAP_SHIFT} ${shift})
set(ENV{LD_PRELOAD} "${preload}")
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
message("${out}")
if(NOT status EQUAL 0 OR NOT out MATCHES "Totals: [0-9]+ passed, 0 failed")
    message(FATAL_ERROR "the test ended with status ${status}")
endif()
