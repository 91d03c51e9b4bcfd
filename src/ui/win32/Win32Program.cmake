# The Windows program's resources and help, made once for whichever target is Mirtaz.exe.
#
# mirtaz_win32_program(<target>)
# Makes <target> the Windows program Mirtaz.exe: a GUI program with the Unicode entry point
# (wWinMain), linked static so that it needs no DLL beyond the system's, carrying the version
# information, the manifest (per-monitor DPI awareness, common controls 6, run as invoker) and the
# application icon in every size and the key pictures, with the compiled help Mirtaz.chm built beside it; the package
# of `make package-windows` holds it (mirtaz_win32_package).

# The version information and the icon, which every Windows build of the program carries
# (generated/Mirtaz.rc); what follows is the mingw-w64 build's alone.
set(MIRTAZ_ICON_FILE ${PROJECT_SOURCE_DIR}/resources/icon/Mirtaz.ico)
set(MIRTAZ_WIN32_RESOURCES_H ${CMAKE_CURRENT_LIST_DIR}/Resources.h)
set(MIRTAZ_WIN32_RC ${CMAKE_BINARY_DIR}/generated/Mirtaz.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Mirtaz.rc.in ${MIRTAZ_WIN32_RC} @ONLY)
# The script names these files: a change to one rebuilds the resources.
set_source_files_properties(${MIRTAZ_WIN32_RC} PROPERTIES
    OBJECT_DEPENDS "${MIRTAZ_ICON_FILE};${MIRTAZ_WIN32_RESOURCES_H}")
if(NOT MINGW)
    return()
endif()

set(MIRTAZ_WIN32_MANIFEST ${CMAKE_BINARY_DIR}/generated/Mirtaz.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Mirtaz.manifest.in ${MIRTAZ_WIN32_MANIFEST} @ONLY)
set(MIRTAZ_WIN32_MANIFEST_RC ${CMAKE_BINARY_DIR}/generated/Manifest.rc)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Manifest.rc.in ${MIRTAZ_WIN32_MANIFEST_RC} @ONLY)
set_source_files_properties(${MIRTAZ_WIN32_MANIFEST_RC} PROPERTIES
    OBJECT_DEPENDS ${MIRTAZ_WIN32_MANIFEST})

# mirtaz_cp932_text(<input> <output>)
# A UTF-8 text with LF line ends as the code page 932 text with CR LF that Windows tools of a
# Japanese system read: the help compiler's project, the read-me.
find_program(MIRTAZ_ICONV iconv)
if(NOT MIRTAZ_ICONV)
    message(FATAL_ERROR "texts for Windows are converted with iconv (Debian: libc-bin)")
endif()
function(mirtaz_cp932_text input output)
    file(READ ${input} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    file(WRITE ${output}.utf8 "${text}")
    execute_process(COMMAND ${MIRTAZ_ICONV} -f UTF-8 -t CP932 ${output}.utf8
                    OUTPUT_FILE ${output} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${input} does not convert to code page 932")
    endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/KeyPictures.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/help/CompiledHelp.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/package/Package.cmake)

function(mirtaz_win32_program target)
    target_sources(${target} PRIVATE ${MIRTAZ_WIN32_RC} ${MIRTAZ_WIN32_MANIFEST_RC}
                                     ${MIRTAZ_KEY_PICTURES_RC})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    target_compile_definitions(${target} PRIVATE UNICODE _UNICODE)
    target_link_options(${target} PRIVATE -municode -static)
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME Mirtaz
        WIN32_EXECUTABLE ON
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
    add_dependencies(${target} mirtaz_win32_help)
    mirtaz_win32_package(${target})
endfunction()
