# Two markers on their phones against the real program, in Chromium, with
# Result Entry read by OCR (tests/system/markers.sh).
rankery_require_display_tools()
rankery_require_tool(RANKERY_TESSERACT tesseract tesseract-ocr)
rankery_require_tool(RANKERY_CHROMIUM chromium chromium)
rankery_require_tool(RANKERY_CURL curl curl)
rankery_require_tool(RANKERY_PYTHON3 python3 python3)
add_test(NAME system.markers
    COMMAND "${CMAKE_CURRENT_LIST_DIR}/markers.sh" "${RANKERY_PROGRAM_DIR}"
            "$<TARGET_FILE:livecheck>" "${CMAKE_BINARY_DIR}/test-artifacts/markers")
set_tests_properties(system.markers PROPERTIES LABELS system RUN_SERIAL TRUE TIMEOUT 600)
