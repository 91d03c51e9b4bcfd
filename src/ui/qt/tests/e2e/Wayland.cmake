# The real program on a headless Wayland compositor (sway). The test reports itself skipped when
# the compositor or one of its tools is missing; its helper needs the Wayland client library,
# xkbcommon and wayland-scanner.
if(BUILD_TESTING)
    find_package(PkgConfig QUIET)
    find_program(MIRTAZ_WAYLAND_SCANNER wayland-scanner)
    if(PkgConfig_FOUND)
        pkg_check_modules(MIRTAZ_WAYLAND QUIET IMPORTED_TARGET wayland-client xkbcommon)
    endif()
    set(wayland_helper none)
    if(MIRTAZ_WAYLAND_SCANNER AND MIRTAZ_WAYLAND_FOUND)
        enable_language(C)
        set(protocol_sources)
        foreach(protocol virtual-keyboard-unstable-v1 wlr-data-control-unstable-v1 fake-input)
            set(xml ${CMAKE_CURRENT_LIST_DIR}/protocols/${protocol}.xml)
            set(out ${CMAKE_CURRENT_BINARY_DIR}/protocols/${protocol})
            add_custom_command(OUTPUT ${out}-client-protocol.h ${out}-protocol.c
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/protocols
                COMMAND ${MIRTAZ_WAYLAND_SCANNER} client-header ${xml} ${out}-client-protocol.h
                COMMAND ${MIRTAZ_WAYLAND_SCANNER} private-code ${xml} ${out}-protocol.c
                DEPENDS ${xml})
            list(APPEND protocol_sources ${out}-client-protocol.h ${out}-protocol.c)
        endforeach()
        add_executable(ui_wayland_helper ${CMAKE_CURRENT_LIST_DIR}/WaylandHelper.cpp
                       ${protocol_sources})
        target_include_directories(ui_wayland_helper PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/protocols)
        target_link_libraries(ui_wayland_helper PRIVATE PkgConfig::MIRTAZ_WAYLAND)
        set_target_properties(ui_wayland_helper PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        set(wayland_helper $<TARGET_FILE:ui_wayland_helper>)
    endif()
    mirtaz_add_program_test(ui_wayland_e2e TIMEOUT 180 SKIP_RETURN_CODE 77
        RESOURCE_LOCK mirtaz_compositor
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/wayland_e2e.sh $<TARGET_FILE:mirtaz> ${wayland_helper}
                ${MIRTAZ_APP_ID})
endif()
