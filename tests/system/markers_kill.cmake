# A marker's score with the program killed between Save and answer, 100 times
# (tests/system/markers_kill.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_PYTHON3 python3 python3)
rankery_require_tool(RANKERY_SQLITE3 sqlite3 sqlite3)
add_test(NAME system.markers_kill
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/markers_kill.sh" "${RANKERY_PROGRAM_DIR}" 100)
set_tests_properties(system.markers_kill PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 900)
