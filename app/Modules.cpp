/*
 * Finds the executable's folder through the Linux link /proc/self/exe and builds the candidate
 * paths from it, without checking that a file is there.
 */
#include "app/Modules.h"

#include "app/ProgramModules.h"

#include <system_error>

namespace rankery::app {

std::vector<std::filesystem::path> ModulePlaces(const char *fileName)
{
    std::error_code error;
    const std::filesystem::path folder
        = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    return {folder / fileName, folder / InstalledModuleFolder / fileName};
}

} // namespace rankery::app
