# Checks that the built program carries the hardening of an optimised build: immediate binding,
# read-only relocations, stack protector and fortified C library calls.
execute_process(COMMAND readelf --dynamic --program-headers --dyn-syms --wide ${BINARY}
                OUTPUT_VARIABLE elf RESULT_VARIABLE result)
if(result)
    message(FATAL_ERROR "readelf failed on ${BINARY}")
endif()
foreach(check "BIND_NOW:linked without -z now"
              "GNU_RELRO:linked without -z relro"
              "__stack_chk_fail:built without the stack protector"
              "__[a-z]+_chk@:built without _FORTIFY_SOURCE")
    string(REGEX MATCH "^([^:]+):(.*)$" _ "${check}")
    set(pattern "${CMAKE_MATCH_1}")
    set(fault "${CMAKE_MATCH_2}")
    if(NOT elf MATCHES "${pattern}")
        message(FATAL_ERROR "${BINARY}: ${fault}")
    endif()
endforeach()
message(STATUS "hardened: bind now, relro, stack protector, fortify")
