# The manual pages, the copyright file and the changelog where a distribution looks for them:
# pages and changelog compressed with gzip -9n, so that the same sources give the same bytes.
find_program(MIRTAZ_GZIP gzip REQUIRED)
mark_as_advanced(MIRTAZ_GZIP)

set(compressed)
# mirtaz_gzip_configured(<source .in> <name in the build folder> <install folder>)
function(mirtaz_gzip_configured source name destination)
    set(plain ${CMAKE_CURRENT_BINARY_DIR}/${name})
    configure_file(${source} ${plain} @ONLY)
    add_custom_command(OUTPUT ${plain}.gz
        COMMAND ${MIRTAZ_GZIP} -9nkf ${plain}
        DEPENDS ${plain}
        VERBATIM)
    install(FILES ${plain}.gz DESTINATION ${destination})
    set(compressed ${compressed} ${plain}.gz PARENT_SCOPE)
endfunction()

mirtaz_gzip_configured(${PROJECT_SOURCE_DIR}/docs/man/mirtaz.1.in man/mirtaz.1
                       ${CMAKE_INSTALL_MANDIR}/man1)
mirtaz_gzip_configured(${PROJECT_SOURCE_DIR}/docs/man/ja/mirtaz.1.in man/ja/mirtaz.1
                       ${CMAKE_INSTALL_MANDIR}/ja/man1)
# The package's name, not the project's (CMAKE_INSTALL_DOCDIR would be share/doc/Mirtaz).
set(docdir ${CMAKE_INSTALL_DATADIR}/doc/mirtaz)
mirtaz_gzip_configured(changelog.in changelog ${docdir})
add_custom_target(mirtaz_documentation ALL DEPENDS ${compressed})

install(FILES copyright DESTINATION ${docdir})
