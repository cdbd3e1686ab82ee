#pragma once

// The program is a small front, rankery, and two modules it loads: the
// command-line actions in rankery-commands.so (QtCore and the data) and the
// windows in rankery-windows.so (the window system as well). The front itself
// links no Qt, so that --version starts no more than the C library, and an
// action never loads the window system. The windows in turn load the
// printing module, rankery-printing.so (app/PrintingModule.h), when a
// printer is first asked for.
namespace rankery::app {

// A module's entry point, looked up by its name: runs the program from the
// whole command line and gives the process's exit status.
using ModuleMainFunction = int(int argc, char **argv);

// Builds the application from the program's name alone, opens the windows
// and runs them to the end.
inline constexpr const char *WindowedModuleName = "rankery-windows.so";
inline constexpr const char *WindowedMainName = "RankeryWindowedMain";

// Reads the command line and carries out its action without a display.
inline constexpr const char *CommandsModuleName = "rankery-commands.so";
inline constexpr const char *CommandsMainName = "RankeryCommandsMain";

// Where the modules are looked for from the folder of the executable: beside
// it in a program folder, in ../libexec/rankery/ beside the live page server
// as the package installs them.
inline constexpr const char *InstalledModuleFolder = "../libexec/rankery/";

} // namespace rankery::app
