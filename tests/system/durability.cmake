# Every commit syncs the database's folder after the journal is gone
# (tests/system/durability.sh, under strace).
rankery_require_tool(RANKERY_STRACE strace strace)
add_test(NAME system.durability
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/durability.sh" "$<TARGET_FILE:rankery_data_tests>")
set_tests_properties(system.durability PROPERTIES LABELS system TIMEOUT 120)
