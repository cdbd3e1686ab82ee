# The season's standings read back from the real program's board with OCR
# (tests/system/season_board.sh).
find_program(RANKERY_TESSERACT tesseract)
if(RANKERY_XVFB AND RANKERY_XDOTOOL AND RANKERY_TESSERACT)
    add_test(NAME system.season_board
        COMMAND "${CMAKE_CURRENT_LIST_DIR}/season_board.sh" "${RANKERY_PROGRAM_DIR}"
                "${CMAKE_BINARY_DIR}/test-artifacts/season_board")
    set_tests_properties(system.season_board PROPERTIES LABELS system TIMEOUT 600)
endif()
