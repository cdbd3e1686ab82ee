# The printer tests against a real CUPS server with two PDF queues. The script
# starts the server itself (as root) and stops it again by its pid.
rankery_require_tool(RANKERY_CUPSD cupsd cups /usr/sbin /sbin)
rankery_require_tool(RANKERY_LPADMIN lpadmin cups-client /usr/sbin /sbin)
rankery_require_file(/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd printer-driver-cups-pdf)
add_test(NAME system.cups
    COMMAND sh "${CMAKE_CURRENT_LIST_DIR}/cups_test.sh" "$<TARGET_FILE:rankery_ui_tests>")
set_tests_properties(system.cups PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 180 RUN_SERIAL TRUE LABELS system)
