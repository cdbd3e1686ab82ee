#pragma once

#include <QString>

#include <vector>

class QWidget;

namespace rankery::support {
struct Setting;
struct Settings;
} // namespace rankery::support

namespace rankery::ui {

// What a save of the settings window would store, key by key in the order the
// parts give them, and the first value that cannot be stored, if any: while
// there is one, nothing is taken from the window.
class SettingEdits
{
public:
    struct Edit
    {
        const support::Setting *setting;
        QString value;
    };

    void Add(const char *key, const QString &value);
    // Adds the value typed in box, unless it is outside the key's range;
    // what names the value in the message.
    void AddChecked(const char *key, const QString &value, QWidget *box, const QString &what);

    const std::vector<Edit> &Values() const { return m_values; }
    // The first box whose value cannot be stored; null when every value can.
    QWidget *Bad() const { return m_bad; }
    // "Width must be a number from 1 to 1000", without the full stop.
    QString Problem() const { return m_what + u' ' + m_problem; }

    // Into settings: an empty text clears its key.
    void ApplyTo(support::Settings &settings) const;

private:
    std::vector<Edit> m_values;
    QWidget *m_bad = nullptr;
    QString m_what;
    QString m_problem;
};

} // namespace rankery::ui
