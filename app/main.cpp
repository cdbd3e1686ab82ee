#include "app/CommandLine.h"
#include "app/Language.h"
#include "app/Program.h"
#include "app/WindowedProgram.h"

#include <QCoreApplication>

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// The windowed program from beside the executable, or from where the package
// installs it; it links the window system, which the command-line actions
// never load.
int runWindows(int argc, char **argv)
{
    std::error_code error;
    const std::filesystem::path folder
        = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    std::string tried;
    for (const char *place : {"", rankery::app::InstalledModuleFolder}) {
        const std::filesystem::path module = folder / place / rankery::app::WindowedModuleName;
        if (!std::filesystem::exists(module, error)) {
            tried += tried.empty() ? module.string() : " nor " + module.string();
            continue;
        }
        void *handle = ::dlopen(module.c_str(), RTLD_LAZY | RTLD_LOCAL);
        auto *entry = handle ? reinterpret_cast<rankery::app::WindowedMainFunction *>(
                          ::dlsym(handle, rankery::app::WindowedMainName))
                             : nullptr;
        if (!entry) {
            std::fprintf(stderr, "Rankery: cannot load %s: %s\n", module.c_str(), ::dlerror());
            return 1;
        }
        return entry(argc, argv);
    }
    std::fprintf(stderr, "Rankery: cannot open the windows: there is no %s\n", tried.c_str());
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    rankery::app::Program program;
    if (rankery::app::ParseCommandLine(arguments).action
        == rankery::app::CommandLine::Action::Windows)
        return runWindows(argc, argv);
    // No window and no display: the help, the import and the export run
    // anywhere, in the desktop's language, which the words of a wrong command
    // line already need.
    QCoreApplication app(argc, argv);
    rankery::app::InstallTranslations(QString());
    return rankery::app::RunCommandLine(program, rankery::app::ParseCommandLine(arguments));
}
