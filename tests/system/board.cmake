# Every name and total read back from the real program's board with OCR
# (tests/system/board.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_TESSERACT tesseract tesseract-ocr)
add_test(NAME system.board
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/board.sh" "${RANKERY_PROGRAM_DIR}"
            "${CMAKE_BINARY_DIR}/test-artifacts/board")
set_tests_properties(system.board PROPERTIES LABELS system TIMEOUT 600)
