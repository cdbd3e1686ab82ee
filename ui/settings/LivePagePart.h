#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QString>
#include <QtGlobal>

#include <optional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rankery::data {
class DBObject;
}

namespace rankery::support {
struct Settings;
}

namespace rankery::ui {

// The code of text drawn black on white with the quiet zone of four modules
// that scanners need around it; grey while the page is off.
QPixmap QrPixmap(const QByteArray &text, int pixels, bool on);

// The settings window's "Live Page" frame: the tick, its port, the addresses
// phones open and a QR code of the first one, greyed while the tick is off.
class LivePagePart : public QGroupBox
{
    Q_OBJECT

public:
    // db holds the markers; without one the frame offers none.
    explicit LivePagePart(data::DBObject *db = nullptr, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(LivePagePart)

    void Load(const support::Settings &values);
    // The tick, and the port unless the one typed is outside 1 to 65535:
    // then the port in use stays.
    void ApplyTo(support::Settings &values) const;
    bool IsOn() const;
    // The port typed, when it is a whole number from 1 to 65535.
    std::optional<qint32> Port() const;

    // What the frame shows: the addresses (or why there are none) and the code.
    QString AddressText() const;
    bool AddressEnabled() const;
    QPixmap Code() const;

    // Large enough for a phone to read the code off a laptop screen at arm's length.
    static constexpr int CodePixels = 132;

private:
    void showAddress();
    void showMarkers(); // the markers' own window

    QCheckBox *m_on;
    QLineEdit *m_port;
    QLabel *m_address;
    QLabel *m_code;
    QGridLayout *m_grid;
    QPushButton *m_markersButton;
    data::DBObject *m_db;
    qint32 m_loadedPort = 0; // what the markers' links name while the port typed is wrong
};

} // namespace rankery::ui
