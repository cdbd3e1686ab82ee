# The settings-file reader, the number conversion, the stores reading a
# random database file and the board laid out from random settings under
# libFuzzer, 60 s each (tests/fuzz/run.sh). clang builds them as a project of
# their own (tests/fuzz/CMakeLists.txt), one of this build's targets, so that
# they compile in parallel with the rest.
include(ExternalProject)
rankery_require_tool(RANKERY_CLANGXX clang++ clang)
rankery_require_tool(RANKERY_CLANG clang clang)
if(RANKERY_CLANGXX)
    # libFuzzer's own library comes in a package of its own.
    execute_process(COMMAND "${RANKERY_CLANGXX}" --print-runtime-dir
                    OUTPUT_VARIABLE clang_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
    rankery_require_file("${clang_runtime}/libclang_rt.fuzzer-x86_64.a" libclang-rt-14-dev)
endif()
if(RANKERY_CLANGXX AND RANKERY_CLANG)
    ExternalProject_Add(rankery_fuzzers
        SOURCE_DIR "${PROJECT_SOURCE_DIR}/tests/fuzz"
        BINARY_DIR "${CMAKE_BINARY_DIR}/fuzz"
        CMAKE_ARGS "-DCMAKE_CXX_COMPILER=${RANKERY_CLANGXX}" "-DCMAKE_C_COMPILER=${RANKERY_CLANG}"
        BUILD_ALWAYS TRUE
        INSTALL_COMMAND "")
endif()
foreach(target profile convert stores board)
    add_test(NAME system.fuzz.${target}
        COMMAND sh "${PROJECT_SOURCE_DIR}/tests/fuzz/run.sh" 60 ${target})
    set_tests_properties(system.fuzz.${target} PROPERTIES LABELS system TIMEOUT 300
        ENVIRONMENT "RANKERY_FUZZ_BUILD=${CMAKE_BINARY_DIR}/fuzz")
endforeach()
