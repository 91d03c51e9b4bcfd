# The real program under the compositors of the desktops: weston (where Qt draws the title bar),
# GNOME Shell and KWin. Each test reports itself skipped, with the reason, when its compositor or
# a tool is missing or does not start. The compositors draw in software, each keeping a core
# busy: they take turns (with sway's test, Wayland.cmake), so that none waits on the others.
if(BUILD_TESTING AND NOT WIN32)
    mirtaz_add_program_test(ui_weston_e2e TIMEOUT 120 SKIP_RETURN_CODE 77
        RESOURCE_LOCK mirtaz_compositor
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/weston_e2e.sh $<TARGET_FILE:mirtaz> ${MIRTAZ_APP_ID})
    mirtaz_add_program_test(ui_gnome_e2e TIMEOUT 180 SKIP_RETURN_CODE 77
        RESOURCE_LOCK mirtaz_compositor
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/gnome_e2e.sh $<TARGET_FILE:mirtaz> ${MIRTAZ_APP_ID}
                ${CMAKE_CURRENT_LIST_DIR}/gnome_shell_probe.js
                ${PROJECT_SOURCE_DIR}/packaging/Mirtaz.desktop)
    # The keys and clicks come from the Wayland test helper (Wayland.cmake).
    mirtaz_add_program_test(ui_kde_e2e TIMEOUT 180 SKIP_RETURN_CODE 77
        RESOURCE_LOCK mirtaz_compositor
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/kde_e2e.sh $<TARGET_FILE:mirtaz> ${wayland_helper}
                ${MIRTAZ_APP_ID} ${PROJECT_SOURCE_DIR}/packaging/Mirtaz.desktop)
endif()
