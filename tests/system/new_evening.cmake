# New Evening killed at random moments (tests/system/new_evening.sh).
rankery_require_tool(RANKERY_SQLITE3 sqlite3 sqlite3)
add_test(NAME system.new_evening
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/new_evening.sh" "${RANKERY_PROGRAM_DIR}" 100)
set_tests_properties(system.new_evening PROPERTIES LABELS system TIMEOUT 600)
