# The live page of the real program in a real browser (tests/system/live.sh).
find_program(RANKERY_CHROMIUM chromium)
add_executable(livecheck "${CMAKE_CURRENT_LIST_DIR}/livecheck.cpp")
target_include_directories(livecheck PRIVATE "${PROJECT_SOURCE_DIR}")
target_link_libraries(livecheck PRIVATE Qt6::Network Qt6::WebSockets)
if(RANKERY_XVFB AND RANKERY_XDOTOOL AND RANKERY_CHROMIUM)
    add_test(NAME system.live
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/live.sh" "${RANKERY_PROGRAM_DIR}"
                "$<TARGET_FILE:livecheck>" "${CMAKE_BINARY_DIR}/test-artifacts/live")
    set_tests_properties(system.live PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 600)
endif()
