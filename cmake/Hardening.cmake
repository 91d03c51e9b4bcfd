# The distribution's hardening for the program on Linux: fortified C library calls, stack
# protector, format checks, position-independent executables and full RELRO with immediate
# binding. The program reads text from the clipboard and from files, so these stay on in every
# optimised GCC or Clang build. Sanitizer builds (their own instrumentation) and other systems
# keep their flags.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux" OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang"
   OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# What dpkg-buildflags gives with every hardening feature on, less its optimisation, debug and
# path-mapping flags, which the build type sets; Debian 12's values where it is not installed.
set(mirtaz_hardening_cppflags "-Wdate-time -D_FORTIFY_SOURCE=2")
set(mirtaz_hardening_cxxflags "-fstack-protector-strong -Wformat -Werror=format-security")
set(mirtaz_hardening_ldflags "-Wl,-z,relro -Wl,-z,now")
find_program(MIRTAZ_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(MIRTAZ_DPKG_BUILDFLAGS)
if(MIRTAZ_DPKG_BUILDFLAGS)
    foreach(kind cppflags cxxflags ldflags)
        string(TOUPPER ${kind} name)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${MIRTAZ_DPKG_BUILDFLAGS} --get ${name}
            OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
        if(NOT failed)
            set(mirtaz_hardening_${kind} "${flags}")
        endif()
    endforeach()
endif()

foreach(kind cppflags cxxflags ldflags)
    separate_arguments(flags UNIX_COMMAND "${mirtaz_hardening_${kind}}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O).*|^-f(file|debug|macro)-prefix-map=")
    set(mirtaz_hardening_${kind} ${flags})
endforeach()

# The fortified calls need optimisation; without it the C library only warns.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${mirtaz_hardening_cppflags}>"
                    ${mirtaz_hardening_cxxflags})
add_link_options(${mirtaz_hardening_ldflags})
