# The ends of a session that do not pass through the close box (signals, a session manager), on
# an X server of the test's own. The test session manager needs libSM and libICE; without them
# the test reports itself skipped.
if(BUILD_TESTING)
    pkg_check_modules(MIRTAZ_SESSION_MANAGEMENT QUIET IMPORTED_TARGET sm ice)
    set(session_manager none)
    if(MIRTAZ_SESSION_MANAGEMENT_FOUND)
        add_executable(ui_session_manager ${CMAKE_CURRENT_LIST_DIR}/SessionManager.cpp)
        target_link_libraries(ui_session_manager PRIVATE PkgConfig::MIRTAZ_SESSION_MANAGEMENT)
        set_target_properties(ui_session_manager PROPERTIES
            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
        set(session_manager $<TARGET_FILE:ui_session_manager>)
    endif()
    mirtaz_add_program_test(ui_session_end_e2e TIMEOUT 120 SKIP_RETURN_CODE 77
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/session_end_e2e.sh $<TARGET_FILE:mirtaz>
                ${session_manager} $<TARGET_FILE:ui_x11_clipboard_owner>)
endif()
