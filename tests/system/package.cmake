# The Debian package: built with cpack, checked by desktop-file-validate,
# appstreamcli and lintian, installed into a throwaway root and used there
# (tests/system/package.sh, as root). The two metadata files are also checked
# on their own, quickly, with every test run.
rankery_require_display_tools()
rankery_require_tool(RANKERY_DESKTOP_FILE_VALIDATE desktop-file-validate desktop-file-utils)
rankery_require_tool(RANKERY_APPSTREAMCLI appstreamcli appstream)
rankery_require_tool(RANKERY_LINTIAN lintian lintian)
rankery_require_tool(RANKERY_MAN man man-db)
add_test(NAME package.desktop_entry
    COMMAND "${RANKERY_DESKTOP_FILE_VALIDATE}" "${PROJECT_SOURCE_DIR}/packaging/org.rankery.Rankery.desktop")
add_test(NAME package.metainfo
    COMMAND "${RANKERY_APPSTREAMCLI}" validate --no-net
            "${CMAKE_BINARY_DIR}/packaging/files/org.rankery.Rankery.metainfo.xml")
add_test(NAME system.package COMMAND "${CMAKE_CURRENT_LIST_DIR}/package.sh" "${CMAKE_BINARY_DIR}")
set_tests_properties(system.package PROPERTIES
    LABELS system RUN_SERIAL TRUE TIMEOUT 600 SKIP_RETURN_CODE 77)
