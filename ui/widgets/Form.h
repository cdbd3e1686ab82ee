#pragma once

#include "ui/widgets/Services.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace rankery::ui {

// What every window holder can do, so that all windows can go at once.
class FormHolder
{
public:
    FormHolder() = default;
    virtual ~FormHolder() = default;
    Q_DISABLE_COPY_MOVE(FormHolder)

    virtual void unload() = 0;
    virtual QWidget *window() const = 0;
};

// The one program-wide instance of a window, created when first loaded with
// the program's services. unload() destroys the window and everything on it,
// so a window loaded again afterwards starts fresh. Safe to call from the
// window's own event handlers: the widget is closed at once and deleted when
// control is back in the loop. A dialog unloads itself when it is done.
template<typename W> class Form final : public FormHolder
{
public:
    explicit Form(const Services &services)
        : m_services(services)
    {
    }

    W &load()
    {
        if (!m_window) {
            m_window = new W(m_services); // owned by this holder, released in unload()
            if constexpr (std::is_base_of_v<QDialog, W>)
                QObject::connect(m_window.data(), &QDialog::finished, m_window.data(),
                                 [this, window = m_window.data()] {
                                     if (m_window == window)
                                         unload();
                                 });
        }
        return *m_window;
    }

    void unload() override
    {
        W *window = m_window.data();
        m_window.clear();
        if (!window)
            return;
        if constexpr (std::is_base_of_v<QDialog, W>)
            window->done(QDialog::Rejected); // ends a modal wait
        window->hide();
        window->deleteLater();
    }

    QWidget *window() const override { return m_window.data(); }
    bool isLoaded() const { return !m_window.isNull(); }
    W *get() const { return m_window.data(); }
    W *operator->() { return &load(); }

private:
    Services m_services;
    QPointer<W> m_window;
};

// The program-wide windows, one of each class, made with the program's
// services. Made once by the program (or by a test) and handed to every
// window among its services.
class Windows
{
public:
    Windows(data::DBObject &database, data::Evening &evening, support::Logging &log,
            render::BoardPublisher &board, support::Settings &settings,
            const QString &programFolder, const QString &sharedFolder, Shell &shell,
            PrinterSystem &printers);
    ~Windows();
    Q_DISABLE_COPY_MOVE(Windows)

    const Services &services() const { return m_services; }

    // The holder of window class W.
    template<typename W> Form<W> &form()
    {
        const std::type_index type(typeid(W));
        for (const auto &[heldType, holder] : m_holders) {
            if (heldType == type)
                return static_cast<Form<W> &>(*holder);
        }
        m_holders.emplace_back(type, std::make_unique<Form<W>>(m_services));
        return static_cast<Form<W> &>(*m_holders.back().second);
    }

    // Unloads every window, in the reverse order of their holders' first
    // use, and deletes them at once: afterwards no window of the program is
    // left, shown or hidden.
    void UnloadAll();
    // Unloads window if it is the program-wide instance of its class, as a
    // window that closes itself does; false when it is not (a window made on
    // its own).
    bool Unload(const QWidget *window);

private:
    Services m_services;
    std::vector<std::pair<std::type_index, std::unique_ptr<FormHolder>>> m_holders;
};

} // namespace rankery::ui
