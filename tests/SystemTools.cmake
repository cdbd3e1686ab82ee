# The tools the system tests run. Each test is registered whatever is
# installed; a tool that is missing is noted here with the Debian package
# that brings it (./setup.sh test installs them all), and
# rankery_check_system_tools() then stops the configuration, naming them.
# Configure with -DRANKERY_SYSTEM_TESTS=OFF to build without the system tests
# on purpose.

# rankery_require_tool(VARIABLE PROGRAM PACKAGE [FOLDER...]): finds PROGRAM
# where the test scripts run it from, on PATH (or in the FOLDERs given), into
# VARIABLE.
function(rankery_require_tool variable program package)
    find_program(${variable} NAMES ${program} PATHS ${ARGN}
                 NO_PACKAGE_ROOT_PATH NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
                 NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
    if(NOT ${variable})
        set_property(GLOBAL APPEND PROPERTY RANKERY_MISSING_TOOLS "${program} (package ${package})")
        set_property(GLOBAL APPEND PROPERTY RANKERY_MISSING_PACKAGES "${package}")
    endif()
endfunction()

# rankery_require_file(FILE PACKAGE): a file a test needs, such as a driver.
function(rankery_require_file file package)
    if(NOT EXISTS "${file}")
        set_property(GLOBAL APPEND PROPERTY RANKERY_MISSING_TOOLS "${file} (package ${package})")
        set_property(GLOBAL APPEND PROPERTY RANKERY_MISSING_PACKAGES "${package}")
    endif()
endfunction()

function(rankery_check_system_tools)
    get_property(missing GLOBAL PROPERTY RANKERY_MISSING_TOOLS)
    get_property(packages GLOBAL PROPERTY RANKERY_MISSING_PACKAGES)
    if(NOT missing)
        return()
    endif()
    list(REMOVE_DUPLICATES missing)
    list(REMOVE_DUPLICATES packages)
    list(JOIN missing "\n  " tools)
    list(JOIN packages " " install)
    message(FATAL_ERROR "The system tests need tools that are missing:\n  ${tools}\n"
                        "Install them (./setup.sh test does: apt-get install ${install}), "
                        "or configure with -DRANKERY_SYSTEM_TESTS=OFF to build without the "
                        "system tests.")
endfunction()

# What every test on a display uses (tests/system/lib.sh).
macro(rankery_require_display_tools)
    rankery_require_tool(RANKERY_XVFB Xvfb xvfb)
    rankery_require_tool(RANKERY_XDOTOOL xdotool xdotool)
    rankery_require_tool(RANKERY_XDPYINFO xdpyinfo x11-utils)
    rankery_require_tool(RANKERY_XWININFO xwininfo x11-utils)
    rankery_require_tool(RANKERY_XAUTH xauth xauth)
    rankery_require_tool(RANKERY_SQLITE3 sqlite3 sqlite3)
    rankery_require_tool(RANKERY_IMAGEMAGICK convert imagemagick)
endmacro()
