/*
 * Loads the printing module when a printer is first asked for and keeps the printer system its
 * entry function makes. The public calls go through loaded(), which after a failure leaves
 * m_system empty, so the next call tries again from the first place.
 */
#include "app/PrintingModule.h"

#include "support/Failure.h"

#include <dlfcn.h>
#include <system_error>

namespace rankery::app {

ModulePrinterSystem::ModulePrinterSystem(std::vector<std::filesystem::path> places)
    : m_places(std::move(places))
{
}

ui::PrinterSystem &ModulePrinterSystem::loaded()
{
    if (m_system)
        return *m_system;
    std::error_code error;
    QString tried;
    for (const std::filesystem::path &module : m_places) {
        // Only a missing file moves the search on. The first file that exists decides: if it
        // cannot be loaded, the failure is raised and later places are not tried.
        if (!std::filesystem::exists(module, error)) {
            tried += (tried.isEmpty() ? QString() : QStringLiteral(", "))
                     + QString::fromStdString(module.string());
            continue;
        }
        // Never closed: the printer system and its jobs run the module's code.
        void *handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        auto *entry
            = handle ? reinterpret_cast<PrinterSystemFunction *>(::dlsym(handle, PrintingEntryName))
                     : nullptr;
        // Reached when either dlopen or dlsym failed; dlerror gives the text of the latest
        // failure, so one test serves both.
        if (!entry)
            support::raise(support::err::PrinterError, QString::fromLocal8Bit(::dlerror()));
        m_system.reset(entry());
        return *m_system;
    }
    support::raise(support::err::FileNotFound,
                   support::Failure::standardDescription(support::err::FileNotFound)
                       + QStringLiteral(": ") + tried);
}

} // namespace rankery::app
