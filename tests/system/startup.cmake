# Start-up of the real program seen from outside: the splash held, one program
# per program folder, where the data goes (tests/system/startup.sh). The
# watcher and the empty window come with the benchmarks; without them that
# part is skipped.
rankery_require_display_tools()
add_test(NAME system.startup
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/startup.sh" "${RANKERY_PROGRAM_DIR}"
            "${CMAKE_BINARY_DIR}/bin/rankery_startup_watch"
            "${CMAKE_BINARY_DIR}/bin/rankery_empty_window")
set_tests_properties(system.startup PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 300)
