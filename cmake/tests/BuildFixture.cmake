# Builds one include fixture: with REFUSED set, the build must fail because that header is not
# on the target's include path; without, it must succeed.
#   cmake -DBUILD_DIR=<build> -DTARGET=<fixture target> [-DREFUSED=<header>] -P BuildFixture.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT REFUSED)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "an allowed include did not compile:\n${out}")
    endif()
    return()
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "${TARGET} compiled, but its target must not reach ${REFUSED}")
endif()
# GCC and Clang word it alike; anything else (a broken fixture) is not proof.
string(FIND "${out}" "${REFUSED}' file not found" clang)
string(FIND "${out}" "${REFUSED}: No such file or directory" gcc)
if(clang EQUAL -1 AND gcc EQUAL -1)
    message(FATAL_ERROR "${TARGET} failed, but not for want of ${REFUSED}:\n${out}")
endif()
