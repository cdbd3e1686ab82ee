/*
 * Gathers edits in order, remembers the first problem among the checked ones, and writes them into
 * a settings object on request.
 */
#include "ui/settings/SettingEdits.h"

#include "ui/settings/SettingsControls.h"

#include "support/SettingsTable.h"

namespace rankery::ui {

void SettingEdits::Add(const char *key, const QString &value)
{
    m_values.push_back({&settings::SettingOf(key), value});
}

void SettingEdits::AddChecked(const char *key, const QString &value, QWidget *box,
                              const QString &what)
{
    const QString problem = support::SettingProblem(settings::SettingOf(key), value);
    // Later problems do not replace the first. The edit is queued either way, so callers ask Bad()
    // before ApplyTo.
    if (!m_bad && !problem.isEmpty()) {
        m_bad = box;
        m_what = what;
        m_problem = problem;
    }
    Add(key, value);
}

void SettingEdits::ApplyTo(support::Settings &settings) const
{
    for (const Edit &edit : m_values) {
        // Empty text is assigned directly and does not pass through StoreSetting.
        if (edit.setting->holdsText() && edit.value.isEmpty())
            settings.*edit.setting->text = edit.value;
        else
            support::StoreSetting(settings, *edit.setting, edit.value);
    }
}

} // namespace rankery::ui
