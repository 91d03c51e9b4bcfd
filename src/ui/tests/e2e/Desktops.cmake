# The real program under the compositors of the desktops: weston (where Qt draws the title bar),
# GNOME Shell and KWin. Each test reports itself skipped, with the reason, when its compositor or
# a tool is missing or does not start.
if(BUILD_TESTING AND NOT WIN32)
    mirtaz_add_program_test(ui_weston_e2e TIMEOUT 120 SKIP_RETURN_CODE 77
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/weston_e2e.sh $<TARGET_FILE:mirtaz> ${MIRTAZ_APP_ID})
endif()
