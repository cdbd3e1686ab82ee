# Plants, in a scratch tree, a use of each program-wide name that app::Program
# owns, in a layer below app, in a test of one and in a fixture, and a call for
# program-wide settings anywhere (app and the benchmarks too), and a static
# that keeps one of the program's parts below app, and expects
# layers.cmake to fail on every one of them and on nothing else: the other
# names in app, as members or inside longer names pass, and so do statics in
# app, in tests and of other types.
#   cmake -DLAYERS=<layers.cmake> -DSCRATCH=<empty folder> -P layers_planted.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${SCRATCH}")
# The planted lines hold no ";", which would split them as CMake lists.
set(planted
    "support/Path.cpp|void f() { AppPath = folder }"
    "data/Shared.cpp|void f() { rankery::AppSharedPath.clear() }"
    "render/Log.cpp|void f() { AppLog().Record() }"
    "live/Tools.cpp|void f() { AppUtilities ().FileExists(name) }"
    "ui/Session.cpp|void f() { AppSession() }"
    "tests/data/Reset_test.cpp|void f() { support::ResetProgramState() }"
    "tests/render/Put_test.cpp|void f() { support::OnProgramReset(name, back) }"
    "tests/ui/Hook_test.cpp|void f() { support::InstallLog(&log) }"
    "tests/common/Fixture.h|void f() { app::SetExitHandler({}) }"
    "app/Options.cpp|void f() { AppSettings().FontName }"
    "bench/look_bench.cpp|void f() { rankery::AppSettings ().Footer }"
    "support/Read.cpp|void f() { AppSettings() = read(file) }"
    "tests/common/Settings.h|void f() { support::InstallSettings(&settings) }"
    "data/Ids.cpp|QString f() { static support::Utilities held = {} return held.GenerateUnique() }"
    "render/Look.cpp|const auto &f() { static const Settings read = load() return read }"
    "live/Keep.cpp|auto &f() { static rankery::data::DBObject database = {} return database }"
    "ui/Server.cpp|void f() { static QPointer<Server> server = make() }")
set(passing
    "app/Program.cpp|void f() { AppPath = folder, AppLog() }"
    "ui/Member.cpp|void f() { m_log.AppLog(), program->AppSession(), AppPathLength() }"
    "app/Shell.cpp|void f() { services.settings.Footer, ReadAppSettings(file), m.AppSettings() }"
    "app/Start.cpp|void f() { static QPointer<FolderServer> server = {} static Settings read = {} }"
    "data/Count.cpp|int f() { static const int SettingsCount = 3, static UtilitiesTable table = {} }"
    "tests/data/Ids_test.cpp|void f() { static support::Utilities generator = {} }")
foreach(entry ${planted} ${passing})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} name)
    math(EXPR from "${bar} + 1")
    string(SUBSTRING "${entry}" ${from} -1 text)
    file(WRITE "${SCRATCH}/${name}" "${text}\n")
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" "-DSOURCE_DIR=${SCRATCH}" -P "${LAYERS}"
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE said)
set(faults)
if(NOT failed)
    list(APPEND faults "layers.cmake passed a tree that reaches for the program's state")
endif()
foreach(entry ${planted})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} name)
    string(FIND "${said}" "${name}:" at)
    if(at EQUAL -1)
        list(APPEND faults "not found: ${name}")
    endif()
endforeach()
foreach(entry ${passing})
    string(FIND "${entry}" "|" bar)
    string(SUBSTRING "${entry}" 0 ${bar} name)
    string(FIND "${said}" "${name}:" at)
    if(NOT at EQUAL -1)
        list(APPEND faults "refused wrongly: ${name}")
    endif()
endforeach()
file(REMOVE_RECURSE "${SCRATCH}")
if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${text}\nlayers.cmake said:\n${said}")
endif()
message(STATUS "Every planted reach was found")
