# cmake -DPROGRAM=<leak_canary> -P expect_leaks.cmake
# Runs the canary under the environment CTest gives it and succeeds only when its test
# functions all passed and LeakSanitizer reported both of its leaks, each with the function
# that made it.
execute_process(COMMAND "${PROGRAM}" RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
message("${out}")

set(faults "")
if(NOT out MATCHES "Totals: 4 passed, 0 failed")
    string(APPEND faults "the canary's test functions did not all pass\n")
endif()
if(status EQUAL 0)
    string(APPEND faults "the canary ended with status 0, so no leak was reported\n")
endif()
if(NOT out MATCHES "ERROR: LeakSanitizer: detected memory leaks")
    string(APPEND faults "LeakSanitizer reported nothing\n")
endif()
# Each leak as LeakSanitizer writes it: the size, then the stack, "#0" being operator new and
# "#1" the function of ours that called it.
foreach(leaker IN ITEMS leakFromTestFunction LeakFromSlot)
    if(NOT out MATCHES "Direct leak of 32 byte[^\n]*\n[^\n]*#0 [^\n]*operator new[^\n]*\n[^\n]*#1 [^\n]* in [^\n]*${leaker}")
        string(APPEND faults "no leak reported from ${leaker}\n")
    endif()
endforeach()
if(faults)
    message(FATAL_ERROR "${faults}")
endif()
message(STATUS "both leaks reported")
