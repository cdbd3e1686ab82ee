# The live page of the real program in a real browser (tests/system/live.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_CHROMIUM chromium chromium)
rankery_require_tool(RANKERY_CURL curl curl)
rankery_require_tool(RANKERY_PYTHON3 python3 python3)
add_executable(livecheck "${CMAKE_CURRENT_LIST_DIR}/livecheck.cpp")
target_include_directories(livecheck PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(livecheck PRIVATE Qt6::Network Qt6::WebSockets)
add_test(NAME system.live
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/live.sh" "${RANKERY_PROGRAM_DIR}"
            "$<TARGET_FILE:livecheck>" "${CMAKE_BINARY_DIR}/test-artifacts/live")
set_tests_properties(system.live PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 600)
