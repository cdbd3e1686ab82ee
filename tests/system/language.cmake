# The real program in German and under LANG=C (tests/system/language.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_TESSERACT tesseract tesseract-ocr)
add_test(NAME system.language
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/language.sh" "${RANKERY_PROGRAM_DIR}"
            "${CMAKE_BINARY_DIR}/test-artifacts/language")
set_tests_properties(system.language PROPERTIES LABELS system TIMEOUT 300)
