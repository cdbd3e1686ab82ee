#include "app/ProgramModules.h"

#include "support/Version.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

// The front: C library calls only, so that the executable links no Qt and no
// C++ library, and "rankery --version" costs what starting a C program costs.

namespace {

// "rankery (Rankery) 1.0.0" and the copyright, as CommandLine's VersionText
// writes them.
int printVersion()
{
    std::printf("rankery (%s) %d.%d.%d\n%s\n", rankery::version::ProductName,
                rankery::version::Major, rankery::version::Minor, rankery::version::Revision,
                rankery::version::LegalCopyright);
    std::fflush(stdout);
    return 0;
}

// The module from beside the executable, or from where the package installs
// it, run with the whole command line.
int runModule(const char *name, const char *entryName, const char *purpose, int argc, char **argv)
{
    char folder[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", folder, sizeof folder - 1);
    folder[length > 0 ? length : 0] = '\0';
    if (char *slash = std::strrchr(folder, '/'))
        slash[1] = '\0';
    char tried[2 * PATH_MAX + 8] = "";
    const char *const places[] = {"", rankery::app::InstalledModuleFolder};
    for (const char *place : places) {
        char module[PATH_MAX];
        if (std::snprintf(module, sizeof module, "%s%s%s", folder, place, name)
            >= static_cast<int>(sizeof module))
            continue;
        if (::access(module, F_OK) != 0) {
            const std::size_t used = std::strlen(tried);
            std::snprintf(tried + used, sizeof tried - used, "%s%s", used ? " nor " : "", module);
            continue;
        }
        void *handle = ::dlopen(module, RTLD_LAZY | RTLD_LOCAL);
        auto *entry
            = handle
                  ? reinterpret_cast<rankery::app::ModuleMainFunction *>(::dlsym(handle, entryName))
                  : nullptr;
        if (!entry) {
            std::fprintf(stderr, "Rankery: cannot load %s: %s\n", module, ::dlerror());
            return 1;
        }
        return entry(argc, argv);
    }
    std::fprintf(stderr, "Rankery: cannot %s: there is no %s\n", purpose, tried);
    return 1;
}

bool isVersion(const char *argument)
{
    return std::strcmp(argument, "--version") == 0 || std::strcmp(argument, "-v") == 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Without an argument the windows open; any argument is the command
    // line's to read, and the version alone is answered here.
    if (argc <= 1)
        return runModule(rankery::app::WindowedModuleName, rankery::app::WindowedMainName,
                         "open the windows", argc, argv);
    if (argc == 2 && isVersion(argv[1]))
        return printVersion();
    return runModule(rankery::app::CommandsModuleName, rankery::app::CommandsMainName,
                     "run the command line", argc, argv);
}
