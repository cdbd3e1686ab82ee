# The whole evening on the real program under Xvfb (tests/system/evening.sh).
rankery_require_display_tools()
add_test(NAME system.evening
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/evening.sh" "${RANKERY_PROGRAM_DIR}"
            "${CMAKE_BINARY_DIR}/test-artifacts/evening")
set_tests_properties(system.evening PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 600)
