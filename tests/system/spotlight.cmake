# "Reveal: spotlight" on the real program's board, read with OCR, and on its
# live page in Chromium (tests/system/spotlight.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_TESSERACT tesseract tesseract-ocr)
rankery_require_tool(RANKERY_CHROMIUM chromium chromium)
add_test(NAME system.spotlight
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/spotlight.sh" "${RANKERY_PROGRAM_DIR}"
            "$<TARGET_FILE:livecheck>" "${CMAKE_BINARY_DIR}/test-artifacts/spotlight")
set_tests_properties(system.spotlight PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 300)
