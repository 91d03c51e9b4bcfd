# The compiled help Mirtaz.chm, beside the program: the help document of docs/help compiled by
# chmcmd (Debian: fp-utils). Its project is written in code page 932, the Japanese system's own,
# so that the help viewer shows the title right; the title is the document's own.
find_program(MIRTAZ_CHMCMD chmcmd)
if(NOT MIRTAZ_CHMCMD)
    message(FATAL_ERROR "the compiled help needs chmcmd (Debian: fp-utils)")
endif()

set(MIRTAZ_HELP_DOCUMENT ${PROJECT_SOURCE_DIR}/docs/help/Mirtaz.html)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MIRTAZ_HELP_DOCUMENT})
file(STRINGS ${MIRTAZ_HELP_DOCUMENT} MIRTAZ_HELP_TITLE REGEX "<title>.*</title>" LIMIT_COUNT 1
     ENCODING UTF-8)
string(REGEX REPLACE ".*<title>(.*)</title>.*" "\\1" MIRTAZ_HELP_TITLE "${MIRTAZ_HELP_TITLE}")
if(MIRTAZ_HELP_TITLE STREQUAL "")
    message(FATAL_ERROR "${MIRTAZ_HELP_DOCUMENT} has no title")
endif()

set(help_folder ${CMAKE_BINARY_DIR}/help)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Mirtaz.hhp.in ${help_folder}/Mirtaz.hhp.in @ONLY)
mirtaz_cp932_text(${help_folder}/Mirtaz.hhp.in ${help_folder}/Mirtaz.hhp)

set(MIRTAZ_HELP_FILE ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Mirtaz.chm)
add_custom_command(OUTPUT ${MIRTAZ_HELP_FILE}
    COMMAND ${CMAKE_COMMAND} -E copy ${MIRTAZ_HELP_DOCUMENT} Mirtaz.html
    COMMAND ${CMAKE_COMMAND} -E remove -f Mirtaz.chm
    COMMAND ${MIRTAZ_CHMCMD} Mirtaz.hhp
    COMMAND ${CMAKE_COMMAND} -E copy Mirtaz.chm ${MIRTAZ_HELP_FILE}
    DEPENDS ${MIRTAZ_HELP_DOCUMENT} ${help_folder}/Mirtaz.hhp
    WORKING_DIRECTORY ${help_folder}
    COMMENT "Compiling the help Mirtaz.chm"
    VERBATIM)
add_custom_target(mirtaz_win32_help ALL DEPENDS ${MIRTAZ_HELP_FILE})
