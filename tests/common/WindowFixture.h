#pragma once

#include "ui/results/CupsPrinterSystem.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Shell.h"

#include "data/EveningHistory.h"
#include "render/BoardLook.h"
#include "render/BoardSnapshot.h"

#include "tests/common/Modal.h"
#include "tests/common/ProgramFixture.h"

#include <QPrinter>

#include <functional>
#include <memory>

namespace rankery::test {

// The shell a test's windows are handed: it passes every call on to the one
// in use, which answers as for windows shown on their own until a test puts
// in another.
class TestShell final : public ui::Shell
{
public:
    void use(std::shared_ptr<ui::Shell> shell)
    {
        m_shell = shell ? std::move(shell) : std::make_shared<ui::NoShell>();
    }

    bool RoundEntry() override { return m_shell->RoundEntry(); }
    bool TeamEntry() override { return m_shell->TeamEntry(); }
    bool ResultEntry(const QString &roundId) override { return m_shell->ResultEntry(roundId); }
    bool ViewResults(qint32 mode, qint32 firstVisiblePosition, const QString &roundId) override
    {
        return m_shell->ViewResults(mode, firstVisiblePosition, roundId);
    }
    bool ShowAbout() override { return m_shell->ShowAbout(); }
    bool Settings(qint32 mode) override { return m_shell->Settings(mode); }
    bool SaveSettings(const support::Settings &settings) override
    {
        return m_shell->SaveSettings(settings);
    }
    void ExitApp() override { m_shell->ExitApp(); }

private:
    std::shared_ptr<ui::Shell> m_shell = std::make_shared<ui::NoShell>();
};

// The printers a test's windows are handed: CUPS unless a test puts in others.
class TestPrinters final : public ui::PrinterSystem
{
public:
    void use(std::shared_ptr<ui::PrinterSystem> printers)
    {
        m_printers = printers ? std::move(printers) : std::make_shared<ui::CupsPrinterSystem>();
    }

    QStringList PrinterNames() override { return m_printers->PrinterNames(); }
    QString DefaultPrinter() override { return m_printers->DefaultPrinter(); }
    bool MakeDefault(const QString &name) override { return m_printers->MakeDefault(name); }
    std::unique_ptr<ui::PrintJob> OpenDefaultPrinter() override
    {
        return m_printers->OpenDefaultPrinter();
    }

private:
    std::shared_ptr<ui::PrinterSystem> m_printers = std::make_shared<ui::CupsPrinterSystem>();
};

// A fresh program for a test that shows windows: the program fixture, the
// board's publisher, a shell and printers, and the program-wide windows made
// on them; the program's shell where the test program has one, and a
// watchdog for modal windows. Every window of the program goes at the end of
// each test.
class WindowFixture : public ProgramFixture
{
public:
    // Set by a test program that links the whole program, so that the windows
    // reach the real launchers; the windows' own tests run without one.
    static inline std::function<std::shared_ptr<ui::Shell>(ui::Windows &, render::BoardPublisher &)>
        installShell;

protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFixture::SetUp());
        if (installShell)
            shell.use(installShell(windows, publisher));
    }

    void TearDown() override
    {
        windows.UnloadAll();
        shell.use(nullptr);
        ProgramFixture::TearDown();
    }

    const ui::Services &services() const { return windows.services(); }
    // The program-wide holder of window class W.
    template<typename W> ui::Form<W> &form() const { return windows.form<W>(); }
    // The board's look as the program's settings now give it.
    render::BoardLook boardLook() const { return render::BoardLookOf(m_settings, programFolder); }

    render::BoardPublisher publisher;
    data::Evening history; // what the test's entry windows and markers can take back
    TestShell shell;
    TestPrinters printers;
    mutable ui::Windows windows{connection(),  history,      log(), publisher, m_settings,
                                programFolder, sharedFolder, shell, printers};
    ModalWatchdog watchdog;
};

} // namespace rankery::test
