# The settings-file reader, the number conversion, the stores reading a
# random database file and the board laid out from random settings under
# libFuzzer, 60 s each (tests/fuzz/run.sh builds
# them with clang).
find_program(RANKERY_CLANGXX clang++)
if(RANKERY_CLANGXX)
    add_test(NAME system.fuzz COMMAND sh "${PROJECT_SOURCE_DIR}/tests/fuzz/run.sh" 60)
    set_tests_properties(system.fuzz PROPERTIES LABELS system TIMEOUT 900
        ENVIRONMENT "RANKERY_FUZZ_BUILD=${CMAKE_BINARY_DIR}/fuzz")
endif()
