# mirtaz_win32_package(<target>)
# `make package-windows`: Mirtaz-<version>-win64.zip in the build folder, holding a folder Mirtaz
# with the program <target> as Mirtaz.exe, the compiled help and a short read-me in Japanese
# (code page 932 with CR LF, as Notepad on every Japanese Windows reads it). Unpacked anywhere,
# the folder is the program: a new version unpacked over an old one keeps its settings.
set(MIRTAZ_WIN32_ZIP ${CMAKE_BINARY_DIR}/Mirtaz-${PROJECT_VERSION}-win64.zip)
set(package_folder ${CMAKE_BINARY_DIR}/package-windows)
configure_file(${CMAKE_CURRENT_LIST_DIR}/Readme.txt.in ${package_folder}/Readme.txt.in @ONLY)
mirtaz_cp932_text(${package_folder}/Readme.txt.in ${package_folder}/Readme.txt)

function(mirtaz_win32_package target)
    add_custom_command(OUTPUT ${MIRTAZ_WIN32_ZIP}
        COMMAND ${CMAKE_COMMAND} -E rm -rf Mirtaz ${MIRTAZ_WIN32_ZIP}
        COMMAND ${CMAKE_COMMAND} -E make_directory Mirtaz
        COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:${target}> Mirtaz/Mirtaz.exe
        COMMAND ${CMAKE_COMMAND} -E copy ${MIRTAZ_HELP_FILE} Readme.txt Mirtaz/
        COMMAND ${CMAKE_COMMAND} -E tar cf ${MIRTAZ_WIN32_ZIP} --format=zip Mirtaz
        DEPENDS ${target} ${MIRTAZ_HELP_FILE} ${package_folder}/Readme.txt
        WORKING_DIRECTORY ${package_folder}
        COMMENT "Packing ${MIRTAZ_WIN32_ZIP}"
        VERBATIM)
    add_custom_target(mirtaz_win32_package ALL DEPENDS ${MIRTAZ_WIN32_ZIP})
endfunction()
