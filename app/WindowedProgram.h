#pragma once

// The windowed program is a module of its own, rankery-windows.so, which the
// front, rankery, loads only to open the windows: the command-line actions
// then run without the window system's libraries.
namespace rankery::app {

// The module's entry point, looked up by this name: builds the application
// from the program's name alone, opens the windows and runs them to the end.
// Gives the process's exit status.
using WindowedMainFunction = int(int argc, char **argv);
inline constexpr const char *WindowedMainName = "RankeryWindowedMain";

// The module's file name, and where it is looked for from the folder of the
// executable: beside it in a program folder, in ../libexec/rankery/ beside
// the live page server as the package installs it.
inline constexpr const char *WindowedModuleName = "rankery-windows.so";
inline constexpr const char *InstalledModuleFolder = "../libexec/rankery/";

} // namespace rankery::app
