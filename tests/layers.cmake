# Fails when a file reaches up the layers (support <- data <- render <- live
# <- ui <- app), when a window or its test includes the live page (the windows
# and the page both build on render and support/net; app joins them), when a
# layer below the windows includes the window system, or when a test program
# of those layers links it.
#   cmake -DSOURCE_DIR=<tree> [-DQT_HEADERS=<Qt's include folder>]
#         [-DCORE_PROGRAMS=<program>|<program>...] [-DSCORING_PROGRAM=<rankery>]
#         [-DCOMMANDS_PROGRAM=<rankery-commands.so>]
#         [-DWINDOWED_PROGRAM=<rankery-windows.so>] -P layers.cmake
# The scoring program itself links no network or web server module: only its
# live page server (rankery-live) faces the network. Its front, rankery, links
# no Qt and no C++ library at all, and its command-line module no window
# system, printing or QR code library: the command-line actions run without
# them, and only a windowed start loads the windowed program. That links no
# printing library: the printing module it loads when a printer is first
# asked for brings them.

cmake_minimum_required(VERSION 3.25)

set(layers support data render live ui app)
set(window_modules QtWidgets QtGui QtPrintSupport)
# The layers that are handed their parts by app, and what reaching for a
# shared instance looks like there (the evening's history is the program's
# too, handed to the windows and the markers).
set(handed_layers data render live ui)
set(reached_for "#[ \t]*include[ \t]*[\"<]support/Globals\\.h|[A-Za-z_]::instance\\(\\)|(^|[^A-Za-z_:.>])(AppDatabase|AppLog|AppUtilities|AppSession|DBEngine)\\(|(^|[^A-Za-z_.>])((rankery::)?data::)?EveningHistory[ \t]*\\(|(^|[^A-Za-z_.>])form<[A-Za-z_:]+>\\(\\)")
# The program's folders, log, session and exit handler belong to app::Program
# (and to the test fixtures that stand in for it), which hands them down: no
# part below app, no test of one and no fixture names a program-wide one.
set(program_owned "(^|[^A-Za-z_0-9.>])(AppPath|AppSharedPath)([^A-Za-z_0-9]|$)|(^|[^A-Za-z_0-9.>])(AppLog|AppUtilities|AppSession|InstallLog|ResetProgramState|OnProgramReset|SetExitHandler)[ \t]*\\(")
# Nor does a part below app keep one of the program's parts (a generator, the
# log, a session, the settings, a connection, the evening, the board's
# publisher, the live service, a window's server) in a static of its own,
# where the next caller would find it. data/Records.cpp keeps the records'
# generator: a record takes its identifier where it is made.
set(held_statics "(^|[^A-Za-z_0-9])static[ \t]+(const[ \t]+)?((rankery::)?(support|data|render|live)::)?(Utilities|Logging|Session|Settings|DBObject|Evening|BoardPublisher|LiveService)[ \t]+[A-Za-z_]|(^|[^A-Za-z_0-9])static[ \t]+QPointer[ \t]*<")
set(held_statics_kept "data/Records.cpp")

# Every class header of the window modules (<QWidget>, <QColor>, ...).
set(window_headers)
if(QT_HEADERS)
    foreach(module ${window_modules})
        file(GLOB names RELATIVE "${QT_HEADERS}/${module}" "${QT_HEADERS}/${module}/Q*")
        list(APPEND window_headers ${names})
    endforeach()
endif()

set(faults)
list(LENGTH layers count)
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
    list(GET layers ${index} layer)
    # The layers above this one.
    math(EXPR next "${index} + 1")
    set(above)
    if(next LESS count)
        list(SUBLIST layers ${next} -1 above)
    endif()
    file(GLOB_RECURSE files
        "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp"
        "${SOURCE_DIR}/tests/${layer}/*.h" "${SOURCE_DIR}/tests/${layer}/*.cpp")
    foreach(file ${files})
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
        file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
        # Below the program object the parts are handed what they use: no
        # shared instance made on first use, reached from anywhere.
        if(layer IN_LIST handed_layers AND NOT name MATCHES "^tests/")
            file(STRINGS "${file}" reached REGEX "${reached_for}")
            foreach(line ${reached})
                string(STRIP "${line}" line)
                list(APPEND faults "${name}: ${line}")
            endforeach()
        endif()
        if(NOT layer STREQUAL "app")
            file(STRINGS "${file}" reached REGEX "${program_owned}")
            foreach(line ${reached})
                string(STRIP "${line}" line)
                list(APPEND faults "${name}: ${line}")
            endforeach()
        endif()
        if(NOT layer STREQUAL "app" AND NOT name MATCHES "^tests/"
           AND NOT name IN_LIST held_statics_kept)
            file(STRINGS "${file}" reached REGEX "${held_statics}")
            foreach(line ${reached})
                string(STRIP "${line}" line)
                list(APPEND faults "${name}: ${line}")
            endforeach()
        endif()
        foreach(line ${includes})
            foreach(upper ${above})
                if(line MATCHES "[\"<](tests/)?${upper}/")
                    list(APPEND faults "${name}: ${line}")
                endif()
            endforeach()
            # The windows show the live page's addresses and QR code from
            # support/net; the page itself is the program's (app) to run.
            if(layer STREQUAL "ui" AND line MATCHES "[\"<](tests/)?live/")
                list(APPEND faults "${name}: ${line}")
            endif()
            if(NOT layer STREQUAL "ui" AND NOT layer STREQUAL "app")
                if(line MATCHES "<([A-Za-z]+)(/[A-Za-z]+)?(\\.h)?>")
                    set(first "${CMAKE_MATCH_1}")
                    if(first IN_LIST window_modules OR first IN_LIST window_headers)
                        list(APPEND faults "${name}: ${line}")
                    endif()
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE fixtures "${SOURCE_DIR}/tests/common/*.h" "${SOURCE_DIR}/tests/common/*.cpp")
foreach(file ${fixtures})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" reached REGEX "${program_owned}")
    foreach(line ${reached})
        string(STRIP "${line}" line)
        list(APPEND faults "${name}: ${line}")
    endforeach()
endforeach()

# The settings are one value that app::Program owns and hands down, by value
# or by reference: no file of any layer, test or benchmark, app included,
# calls for program-wide ones.
set(settings_reached "(^|[^A-Za-z_0-9.>])(AppSettings|InstallSettings)[ \t]*\\(")
set(everywhere)
foreach(folder ${layers} bench tests tools)
    file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND everywhere ${found})
endforeach()
foreach(file ${everywhere})
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    file(STRINGS "${file}" reached REGEX "${settings_reached}")
    foreach(line ${reached})
        string(STRIP "${line}" line)
        list(APPEND faults "${name}: ${line}")
    endforeach()
endforeach()

# The programs that test the layers below the windows load none of them.
string(REPLACE "|" ";" programs "${CORE_PROGRAMS}")
foreach(program ${programs})
    execute_process(COMMAND readelf -d "${program}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed)
        list(APPEND faults "cannot read ${program}")
        continue()
    endif()
    string(REGEX MATCHALL "\\[lib[^]]*\\]" needed "${dynamic}")
    foreach(library ${needed})
        if(library MATCHES "Qt6(Widgets|Gui|PrintSupport)|libcups")
            get_filename_component(base "${program}" NAME)
            list(APPEND faults "${base} links ${library}")
        endif()
    endforeach()
endforeach()

foreach(program SCORING_PROGRAM COMMANDS_PROGRAM WINDOWED_PROGRAM)
    if(NOT ${program})
        continue()
    endif()
    execute_process(COMMAND readelf -d "${${program}}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
    if(failed OR NOT dynamic MATCHES "NEEDED")
        list(APPEND faults "cannot read ${${program}}")
    endif()
    get_filename_component(name "${${program}}" NAME)
    string(REGEX MATCHALL "\\[libQt6(Network|HttpServer|WebSockets)[^]]*\\]" network "${dynamic}")
    foreach(library ${network})
        list(APPEND faults "${name} links ${library}")
    endforeach()
    if(program STREQUAL "SCORING_PROGRAM")
        string(REGEX MATCHALL "\\[lib(Qt6[A-Za-z]*|stdc\\+\\+|icu[a-z0-9]*|sqlite3)[^]]*\\]" front "${dynamic}")
        foreach(library ${front})
            list(APPEND faults "${name} links ${library}: the front runs on the C library alone")
        endforeach()
    elseif(program STREQUAL "COMMANDS_PROGRAM")
        string(REGEX MATCHALL "\\[lib(Qt6(Widgets|Gui|PrintSupport|OpenGL)|cups|qrencode|X11|xcb|GL)[^]]*\\]"
               windows "${dynamic}")
        foreach(library ${windows})
            list(APPEND faults "${name} links ${library}")
        endforeach()
    else()
        if(NOT dynamic MATCHES "\\[libQt6Widgets")
            list(APPEND faults "${name} does not link QtWidgets: is it the windowed program?")
        endif()
        string(REGEX MATCHALL "\\[lib(Qt6PrintSupport|cups)[^]]*\\]" printing "${dynamic}")
        foreach(library ${printing})
            list(APPEND faults "${name} links ${library}")
        endforeach()
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Dependencies must point one way:\n  ${text}")
endif()
message(STATUS "Layers are in order")
