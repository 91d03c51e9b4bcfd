# mirtaz_add_test_suite(<name> SOURCES <files...> LIBS <targets...> [ENVIRONMENT <VAR=value...>]
#                       [TIMEOUT <seconds>] [RESOURCE_LOCK <names...>])
# One GoogleTest executable whose cases ctest lists one by one. LIBS names the module under test
# and the test-support layer it may reach, nothing more. Every case has a time-out (default 60 s),
# so a case that hangs fails instead of stalling the run. Without BUILD_TESTING it does nothing.
# In a cross build each executable is one test, run through the emulator (Wine): one start per
# case would cost seconds each; without the emulator it reports itself skipped.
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
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT "mirtaz_qt" IN_LIST libs
       AND NOT "mirtaz_test_qt" IN_LIST libs)
        target_precompile_headers(${target} REUSE_FROM mirtaz_test_pch)
    endif()
endfunction()

function(mirtaz_add_test_suite name)
    if(NOT BUILD_TESTING)
        return()
    endif()
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT;RESOURCE_LOCK" ${ARGN})
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest GTest::gtest_main)
    mirtaz_speed_up_test_build(${name})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(CMAKE_CROSSCOMPILING)
        # Without an emulator (Wine) the suite is built but cannot run here.
        set(MIRTAZ_EMULATOR ${CMAKE_CROSSCOMPILING_EMULATOR})
        mirtaz_tests_need(can_run TESTS ${name} NEEDS MIRTAZ_EMULATOR)
        if(NOT can_run)
            return()
        endif()
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT 600)
        return()
    endif()
    set(locks)
    if(ARG_RESOURCE_LOCK)
        set(locks RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
        PROPERTIES TIMEOUT ${ARG_TIMEOUT} ${locks})
    # The environment once the cases are known: passed with the properties above, a list of more
    # than one variable would be read as further properties.
    if(ARG_ENVIRONMENT)
        set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
        file(GENERATE OUTPUT ${script} CONTENT
             "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
endfunction()

# mirtaz_add_program_test(<name> TIMEOUT <seconds> COMMAND <command...> [SKIP_RETURN_CODE <code>]
#                         [RESOURCE_LOCK <names...>])
# A test that starts the real program: in a namespace of its own or in turns with the others (see
# MIRTAZ_OWN_NAMESPACE in TestFramework.cmake).
function(mirtaz_add_program_test name)
    cmake_parse_arguments(ARG "" "TIMEOUT;SKIP_RETURN_CODE" "COMMAND;RESOURCE_LOCK" ${ARGN})
    set(locks ${ARG_RESOURCE_LOCK})
    if(MIRTAZ_OWN_NAMESPACE)
        add_test(NAME ${name} COMMAND ${MIRTAZ_UNSHARE} --net -- ${ARG_COMMAND})
    else()
        add_test(NAME ${name} COMMAND ${ARG_COMMAND})
        list(APPEND locks mirtaz_instance)
    endif()
    # Long beside the unit tests: started first, before ctest has timed them.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} COST 20)
    if(ARG_SKIP_RETURN_CODE)
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE ${ARG_SKIP_RETURN_CODE})
    endif()
    if(locks)
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK "${locks}")
    endif()
endfunction()
