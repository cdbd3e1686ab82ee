#include "ui/results/CupsPrinterSystem.h"

#include "ui/results/QtPrintJob.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <dlfcn.h>
#include <span>

namespace rankery::ui {

namespace {

// libcups is opened the first time a printer is asked for, not linked: with
// it come gnutls, krb5 and p11-kit, which cost every start about 5 ms and
// 3 MB, also on the evenings nothing is printed. Without libcups there are
// no printers.
struct CupsLibrary
{
    int (*getDests)(http_t *, cups_dest_t **) = nullptr;
    void (*freeDests)(int, cups_dest_t *) = nullptr;
    int (*setDests)(http_t *, int, cups_dest_t *) = nullptr;

    CupsLibrary()
    {
        void *library = ::dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return;
        getDests = symbol<decltype(getDests)>(library, "cupsGetDests2");
        freeDests = symbol<decltype(freeDests)>(library, "cupsFreeDests");
        setDests = symbol<decltype(setDests)>(library, "cupsSetDests2");
        if (!getDests || !freeDests || !setDests)
            getDests = nullptr;
    }

    template<typename Function> static Function symbol(void *library, const char *name)
    {
        return reinterpret_cast<Function>(::dlsym(library, name));
    }

    bool loaded() const { return getDests != nullptr; }
};

const CupsLibrary &cups()
{
    static const CupsLibrary library; // kept open until the process ends
    return library;
}

// The destinations of one cupsGetDests2 call, freed on every path.
class Destinations
{
public:
    Destinations()
    {
        if (cups().loaded())
            m_count = cups().getDests(CUPS_HTTP_DEFAULT, &m_dests);
    }
    ~Destinations()
    {
        if (m_dests)
            cups().freeDests(m_count, m_dests);
    }
    Q_DISABLE_COPY_MOVE(Destinations)

    std::span<cups_dest_t> all() const
    {
        if (!m_dests || m_count <= 0)
            return {};
        return {m_dests, static_cast<std::size_t>(m_count)};
    }
    int count() const { return m_count; }
    cups_dest_t *data() const { return m_dests; }

private:
    cups_dest_t *m_dests = nullptr;
    int m_count = 0;
};

// A destination's name as Qt and lpstat show it: an instance follows a "/".
QString displayName(const cups_dest_t &dest)
{
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance)
        name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
    return name;
}

} // namespace

QStringList CupsPrinterSystem::PrinterNames()
{
    const Destinations dests;
    QStringList names;
    for (const cups_dest_t &dest : dests.all())
        names.append(displayName(dest));
    return names;
}

QString CupsPrinterSystem::DefaultPrinter()
{
    const Destinations dests;
    for (const cups_dest_t &dest : dests.all()) {
        if (dest.is_default)
            return displayName(dest);
    }
    return {};
}

bool CupsPrinterSystem::MakeDefault(const QString &name)
{
    if (name.isEmpty())
        return false;
    const Destinations dests;
    // CUPS compares printer names without regard to letter case.
    cups_dest_t *chosen = nullptr;
    for (cups_dest_t &dest : dests.all()) {
        if (displayName(dest).compare(name, Qt::CaseInsensitive) == 0) {
            chosen = &dest;
            break;
        }
    }
    if (!chosen)
        return false;
    for (cups_dest_t &dest : dests.all())
        dest.is_default = 0;
    chosen->is_default = 1;
    return cups().setDests(CUPS_HTTP_DEFAULT, dests.count(), dests.data()) == 0;
}

std::unique_ptr<PrintJob> CupsPrinterSystem::OpenDefaultPrinter()
{
    // Asked afresh: Qt reads the default from CUPS on every call.
    return std::make_unique<QtPrintJob>(
        std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution));
}

} // namespace rankery::ui
