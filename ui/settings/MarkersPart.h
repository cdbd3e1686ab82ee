#pragma once

#include <QGroupBox>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rankery::data {
class DBObject;
}

namespace rankery::ui {

// The live page's markers: helpers who enter scores from their phones. Add
// makes a marker of the name typed, Remove ends the selected one's access at
// once, Show link shows a new link of the selected marker as a QR code and as
// text (the file keeps only a hash of each token, so every link shown is a
// new one, and the marker's older link stops working). Changes go to the
// database at once, whatever the settings window does afterwards.
class MarkersPart : public QGroupBox
{
    Q_OBJECT

public:
    // port gives the port the links name.
    MarkersPart(data::DBObject &db, std::function<quint16()> port, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(MarkersPart)

    void Load(); // the markers not removed, by name
    QStringList Names() const;
    QString LinkText() const; // empty until Show link
    bool HasCode() const;

private:
    void add();
    void remove();
    void showLink();

    data::DBObject &m_db;
    std::function<quint16()> m_port;
    QListWidget *m_list;
    QLineEdit *m_name;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_show;
    QLabel *m_link;
    QLabel *m_code;
};

} // namespace rankery::ui
