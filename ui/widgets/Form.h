#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <type_traits>

namespace rankery::ui {

// What every window holder can do, so that all windows can go at once.
class FormHolder
{
public:
    virtual void unload() = 0;
    virtual QWidget *window() const = 0;

protected:
    FormHolder();
    ~FormHolder() = default;
    Q_DISABLE_COPY_MOVE(FormHolder)
};

// Unloads every program-wide window, in the reverse order of their holders'
// first use, and deletes them at once: afterwards no window of the program is
// left, shown or hidden.
void UnloadAllForms();
// Unloads window if it is the program-wide instance of its class, as a window
// that closes itself does; false when it is not (a window made on its own).
bool UnloadForm(const QWidget *window);

// The one program-wide instance of a window, created when first loaded.
// unload() destroys the window and everything on it, so a window loaded again
// afterwards starts fresh. Safe to call from the window's own event handlers:
// the widget is closed at once and deleted when control is back in the loop.
template<typename W> class Form final : public FormHolder
{
public:
    Form() = default;

    W &load()
    {
        if (!m_window)
            m_window = new W(); // owned by this holder, released in unload()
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
    QPointer<W> m_window;
};

// The program-wide holder of window class W.
template<typename W> Form<W> &form()
{
    static Form<W> holder;
    return holder;
}

} // namespace rankery::ui
