# mirtaz_add_test_suite(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>]
#                       [TIMEOUT <seconds>])
# One GoogleTest executable whose cases ctest lists one by one. LIBS names the module under test
# and the test-support layer it may reach, nothing more. Every case has a time-out (default 60 s),
# so a case that hangs fails instead of stalling the run. Without BUILD_TESTING it does nothing.
# In a cross build each executable is one test, run through the emulator (Wine): one start per
# case would cost seconds each.
# A test's own code needs no optimisation (the code it tests keeps the build's), and with GCC
# every suite without Qt reads GoogleTest from one precompiled header (mirtaz_test_pch, made in
# TestFramework.cmake): the build spends most of its time on test sources.
function(mirtaz_speed_up_test_build target)
    if(MSVC)
        return()
    endif()
    # Fortified calls need optimisation; test code is not shipped.
    target_compile_options(${target} PRIVATE -O0 -U_FORTIFY_SOURCE)
    get_target_property(libs ${target} LINK_LIBRARIES)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT "mirtaz_ui" IN_LIST libs
       AND NOT "mirtaz_test_window" IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM mirtaz_test_pch)
    endif()
endfunction()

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
    mirtaz_speed_up_test_build(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT 600)
        return()
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT ${ARG_TIMEOUT})
endfunction()
