#pragma once

#include <filesystem>
#include <vector>

namespace rankery::app {

// The places a module of the program with that file name is looked for, in
// order: beside the executable, as in a program folder, then where the
// package installs it (InstalledModuleFolder, app/ProgramModules.h).
std::vector<std::filesystem::path> ModulePlaces(const char *fileName);

} // namespace rankery::app
