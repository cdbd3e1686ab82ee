# Every name and total read back from the real program's board with OCR
# (tests/system/board.sh).
find_program(RANKERY_TESSERACT tesseract)
if(RANKERY_XVFB AND RANKERY_XDOTOOL AND RANKERY_TESSERACT)
    add_test(NAME system.board
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/board.sh" "${RANKERY_PROGRAM_DIR}"
                "${CMAKE_BINARY_DIR}/test-artifacts/board")
    set_tests_properties(system.board PROPERTIES LABELS system TIMEOUT 600)
endif()
