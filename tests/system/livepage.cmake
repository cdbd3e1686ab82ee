# The live page on TVs and phones, in a real browser (tests/system/livepage.sh).
find_program(RANKERY_CHROMIUM chromium)
foreach(tool RANKERY_XVFB RANKERY_XDOTOOL RANKERY_CHROMIUM)
    if(NOT ${tool})
        message(FATAL_ERROR "system.livepage needs ${tool}: run ./setup.sh test")
    endif()
endforeach()
add_test(NAME system.livepage
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/livepage.sh" "${RANKERY_PROGRAM_DIR}"
            "$<TARGET_FILE:livecheck>" "${CMAKE_BINARY_DIR}/test-artifacts/livepage")
set_tests_properties(system.livepage PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 900)
