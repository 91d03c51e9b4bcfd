# Pasting from clipboard owners that misbehave, on an X server of the test's own. The test
# reports itself skipped when Xvfb or xdotool is missing.
if(BUILD_TESTING)
    add_executable(ui_x11_clipboard_owner ${CMAKE_CURRENT_LIST_DIR}/X11ClipboardOwner.cpp)
    target_link_libraries(ui_x11_clipboard_owner PRIVATE X11::X11 X11::Xfixes)
    set_target_properties(ui_x11_clipboard_owner PROPERTIES
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    mirtaz_add_program_test(ui_clipboard_owners_e2e TIMEOUT 300 SKIP_RETURN_CODE 77
        COMMAND ${CMAKE_CURRENT_LIST_DIR}/clipboard_owners_e2e.sh $<TARGET_FILE:mirtaz>
                $<TARGET_FILE:ui_x11_clipboard_owner>)
endif()
