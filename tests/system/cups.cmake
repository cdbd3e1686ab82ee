# The printer tests against a real CUPS server with two PDF queues. The script
# starts the server itself (as root) and stops it again by its pid.
if(TARGET rankery_ui_tests)
    add_test(NAME system.cups
        COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/cups_test.sh" "$<TARGET_FILE:rankery_ui_tests>")
    set_tests_properties(system.cups PROPERTIES
        SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE LABELS system)
endif()
