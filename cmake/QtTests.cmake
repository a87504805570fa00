# Qt Test suites: each is one program, run as a test of its name on the offscreen platform in
# the C locale.

# quenlor_qt_test(NAME LINK library... [SOURCES file...] [TIMEOUT seconds] [ENVIRONMENT VAR=value...])
# builds NAME from NAME.cpp and the further SOURCES. ENVIRONMENT adds to the settings above or
# overrides them.
function(quenlor_qt_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TIMEOUT" "LINK;SOURCES;ENVIRONMENT")
    add_executable(${name} ${name}.cpp ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINK} Qt6::Test quenlor_warnings)
    set(run_options)
    if(arg_TIMEOUT)
        list(APPEND run_options TIMEOUT ${arg_TIMEOUT})
    endif()
    quenlor_qt_test_run(${name} ${name} ${run_options} ENVIRONMENT ${arg_ENVIRONMENT})
endfunction()

# A suite run under an emulator (Wine) on a loaded machine takes several times as long.
set(QUENLOR_TEST_TIMEOUT_FACTOR 1 CACHE STRING "What the suites' time limits are multiplied by")

# quenlor_qt_test_run(NAME PROGRAM [TIMEOUT seconds] [ENVIRONMENT VAR=value...]) runs a suite
# built above as the test NAME, so that one suite can run under several settings.
function(quenlor_qt_test_run name program)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "TIMEOUT" "ENVIRONMENT")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 60)
    endif()
    math(EXPR arg_TIMEOUT "${arg_TIMEOUT} * ${QUENLOR_TEST_TIMEOUT_FACTOR}")
    add_test(NAME ${name} COMMAND ${program})
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${arg_ENVIRONMENT})
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT} ENVIRONMENT "${environment}")
endfunction()
