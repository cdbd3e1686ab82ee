#include "app/PrintingModule.h"
#include "ui/results/CupsPrinterSystem.h"

#include "support/Failure.h"

#include "tests/common/TestFolder.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// The printing module as the windows load it: from the first place that has
// it, with every call failing in words while none does.
namespace rankery::test {
namespace {

using Places = std::vector<std::filesystem::path>;

// Every call of the printer system, each of which loads the module first.
const std::vector<std::pair<const char *, std::function<void(ui::PrinterSystem &)>>> Calls = {
    {"PrinterNames", [](ui::PrinterSystem &p) { p.PrinterNames(); }},
    {"DefaultPrinter", [](ui::PrinterSystem &p) { p.DefaultPrinter(); }},
    {"MakeDefault", [](ui::PrinterSystem &p) { p.MakeDefault(QStringLiteral("Queue")); }},
    {"OpenDefaultPrinter", [](ui::PrinterSystem &p) { p.OpenDefaultPrinter(); }},
};

// The failure a call raises; a number of 0 when it raises none.
support::Failure Raised(const std::function<void()> &call)
{
    try {
        call();
    } catch (const support::Failure &failure) {
        return failure;
    }
    return support::Failure(0, QString());
}

TEST(PrintingModule, WithoutTheFileEveryCallRaises53NamingEachPlace)
{
    TestFolder folder;
    const Places places{folder.file(QStringLiteral("bin/rankery-printing.so")).toStdString(),
                        folder.file(QStringLiteral("libexec/rankery-printing.so")).toStdString()};
    app::ModulePrinterSystem printers(places);
    for (const auto &[name, each] : Calls) {
        SCOPED_TRACE(name);
        const auto &call = each; // a lambda cannot name a structured binding
        // Asked again, it looks again: a failed load is not kept.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const support::Failure failure = Raised([&] { call(printers); });
            EXPECT_EQ(failure.number(), support::err::FileNotFound);
            for (const auto &place : places)
                EXPECT_TRUE(failure.description().contains(QString::fromStdString(place.string())))
                    << failure.description().toStdString();
        }
    }
}

TEST(PrintingModule, AFileThatIsNoModuleRaisesAPrinterFailureInTheLoadersWords)
{
    TestFolder folder;
    const QString file = folder.file(QStringLiteral("rankery-printing.so"));
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no module\n");
    text.close();
    app::ModulePrinterSystem printers({"/no/such/folder/rankery-printing.so", file.toStdString()});
    for (const auto &[name, each] : Calls) {
        SCOPED_TRACE(name);
        const auto &call = each; // a lambda cannot name a structured binding
        const support::Failure failure = Raised([&] { call(printers); });
        EXPECT_EQ(failure.number(), support::err::PrinterError);
        EXPECT_TRUE(failure.description().contains(file)) << failure.description().toStdString();
    }
}

// The module built beside the program answers as CUPS does in this process.
TEST(PrintingModule, TheProgramsModuleIsTheCupsPrinterSystem)
{
    app::ModulePrinterSystem printers(
        {"/no/such/folder/rankery-printing.so", RANKERY_PROGRAM_DIR "/rankery-printing.so"});
    ui::CupsPrinterSystem cups;
    EXPECT_EQ(printers.PrinterNames(), cups.PrinterNames());
    EXPECT_EQ(printers.DefaultPrinter(), cups.DefaultPrinter());
    EXPECT_FALSE(printers.MakeDefault(QString()));
    const std::unique_ptr<ui::PrintJob> job = printers.OpenDefaultPrinter();
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->PrinterName(), cups.OpenDefaultPrinter()->PrinterName());
}

} // namespace
} // namespace rankery::test
