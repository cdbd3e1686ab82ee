# The real program against broken files and folders (tests/system/faults.sh).
rankery_require_display_tools()
add_test(NAME system.faults
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/faults.sh" "${RANKERY_PROGRAM_DIR}")
set_tests_properties(system.faults PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 600)
