# mirtaz_add_test_suite(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>]
#                       [TIMEOUT <seconds>])
# One GoogleTest executable whose cases ctest lists one by one. LIBS names the module under test
# and the test-support layer it may reach, nothing more. Every case has a time-out (default 60 s),
# so a case that hangs fails instead of stalling the run. Without BUILD_TESTING it does nothing.
# In a cross build each executable is one test, run through the emulator (Wine): one start per
# case would cost seconds each.
function(mirtaz_add_test_suite name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT 600)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT})
endfunction()
