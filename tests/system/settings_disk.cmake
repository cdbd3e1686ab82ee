# The settings window's save on a full disk, on the real program under Xvfb
# (tests/system/settings_disk.sh).
rankery_require_display_tools()
add_test(NAME system.settings_disk
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/settings_disk.sh" "${RANKERY_PROGRAM_DIR}")
set_tests_properties(system.settings_disk PROPERTIES LABELS system RUN_SERIAL TRUE
    TIMEOUT 120 SKIP_RETURN_CODE 77)
