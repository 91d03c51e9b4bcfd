# Without the tests the program and its libraries build without GoogleTest or any test tool.
option(BUILD_TESTING "Build the tests (needs GoogleTest)" ${MIRTAZ_DEVELOPER})
# A cross build has no GoogleTest for its target: it builds one from these sources instead
# (Debian: /usr/src/googletest).
set(MIRTAZ_GTEST_SOURCE_DIR "" CACHE PATH "GoogleTest sources to build with the project's compiler")

if(BUILD_TESTING)
    enable_testing()
    if(MIRTAZ_GTEST_SOURCE_DIR)
        set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
        add_subdirectory(${MIRTAZ_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
        foreach(lib gtest gtest_main gmock gmock_main)
            # Not our sources: built as they come, without our warning flags' noise.
            target_compile_options(${lib} PRIVATE -w)
            if(NOT TARGET GTest::${lib})
                add_library(GTest::${lib} ALIAS ${lib})
            endif()
        endforeach()
    else()
        find_package(GTest REQUIRED)
    endif()
    include(GoogleTest)
    include(${CMAKE_CURRENT_LIST_DIR}/TestTools.cmake)
endif()

# The program admits one copy per user (a lock in the abstract socket namespace), so two tests
# that start it at the same time would end each other's copy. Where this user may make network
# namespaces (root), each such test runs in one of its own, which brings an abstract socket
# namespace of its own, and the tests run side by side; elsewhere they take turns.
if(BUILD_TESTING AND NOT WIN32)
    find_program(MIRTAZ_UNSHARE unshare)
    set(MIRTAZ_OWN_NAMESPACE OFF)
    if(MIRTAZ_UNSHARE)
        execute_process(COMMAND ${MIRTAZ_UNSHARE} --net true RESULT_VARIABLE unshare_result
                        OUTPUT_QUIET ERROR_QUIET)
        if(unshare_result EQUAL 0)
            set(MIRTAZ_OWN_NAMESPACE ON)
        endif()
    endif()
endif()

# The test suites' shared precompiled GoogleTest header (see mirtaz_speed_up_test_build).
if(BUILD_TESTING AND NOT MSVC)
    # An executable, so that it is compiled exactly as the suites are (position-independent
    # executables included).
    add_executable(mirtaz_test_pch EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/TestPch.cpp)
    target_link_libraries(mirtaz_test_pch PRIVATE GTest::gmock GTest::gtest)
    target_compile_options(mirtaz_test_pch PRIVATE -O0 -U_FORTIFY_SOURCE)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_precompile_headers(mirtaz_test_pch PRIVATE <gtest/gtest.h> <string> <string_view>
                                  <vector> <cstdint>)
    endif()
endif()


# No include crosses the layers; the check itself is proven on a tree with a crossing of each kind.
if(BUILD_TESTING)
    add_test(NAME layers_no_crossing
        COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake)
    add_test(NAME layers_check_refuses_crossings
        COMMAND ${CMAKE_COMMAND} -DCHECK=${CMAKE_CURRENT_LIST_DIR}/CheckLayers.cmake
                -DFIXTURE=${CMAKE_CURRENT_LIST_DIR}/tests/layers -P ${CMAKE_CURRENT_LIST_DIR}/tests/CheckLayersTest.cmake)
endif()
