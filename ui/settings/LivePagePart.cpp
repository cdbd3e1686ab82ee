/*
 * Edits the live page's switch and port and shows at once what phones would open. Load fills the
 * controls and ApplyTo writes them back; in between, a change of the tick or the port text runs
 * showAddress, which rebuilds the address text and the QR code. Port judges the typed text for its
 * callers, and each answers an empty result in its own way: ApplyTo keeps the old port,
 * showAddress says what is wrong, and the markers' window falls back on m_loadedPort.
 */
#include "ui/settings/LivePagePart.h"

#include "ui/settings/MarkersPart.h"
#include "ui/settings/SettingsControls.h"
#include "ui/widgets/Screen.h"

#include "data/DBObject.h"
#include "support/Convert.h"
#include "support/Settings.h"
#include "support/net/PageAddresses.h"
#include "support/net/QrCode.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace rankery::ui {

namespace {

std::optional<qint32> PortNumber(const QString &text)
{
    if (!support::IsDecimal(text))
        return std::nullopt;
    const double value = text.trimmed().toDouble();
    if (value < 1 || value > 65535 || value != std::floor(value))
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

QPixmap QrPixmap(const QByteArray &text, int pixels, bool on)
{
    const support::QrCode code = support::EncodeQr(text);
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::white);
    if (code.Size == 0)
        return picture;
    // The quiet zone on both sides adds 8. A code of 25 modules needs 33, so in 132 pixels a
    // module is 4 pixels wide and the code starts at (132 - 100) / 2 = 16, exactly four modules
    // in. With 29 modules it is 132 / 37 = 3 pixels, and the remainder widens the margin; whole
    // pixels keep the modules equally wide.
    const int modules = code.Size + 8;
    const int module = std::max(1, pixels / modules);
    const int offset = (pixels - module * code.Size) / 2;
    QPainter painter(&picture);
    const QColor dark = on ? QColor(Qt::black) : QColor(160, 160, 160);
    for (qint32 y = 0; y < code.Size; ++y) {
        for (qint32 x = 0; x < code.Size; ++x) {
            if (code.IsDark(x, y))
                painter.fillRect(offset + x * module, offset + y * module, module, module, dark);
        }
    }
    return picture;
}

LivePagePart::LivePagePart(data::DBObject *db, QWidget *parent)
    : QGroupBox(tr("Live Page"), parent)
    , m_on(new QCheckBox(tr("Live page"), this))
    , m_port(new QLineEdit(this))
    , m_address(new QLabel(this))
    , m_code(new QLabel(this))
    , m_grid(new QGridLayout(this))
    , m_markersButton(new QPushButton(tr("Markers..."), this))
    , m_db(db)
{
    setObjectName(QStringLiteral("fraLivePage"));
    m_on->setObjectName(QStringLiteral("chkLivePage"));
    m_port->setObjectName(QStringLiteral("txtLivePort"));
    m_port->setMaxLength(5);
    m_port->setFixedWidth(Px(1000));
    m_address->setObjectName(QStringLiteral("lblLiveAddress"));
    m_address->setTextFormat(Qt::PlainText);
    m_address->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_address->setWordWrap(true);
    m_code->setObjectName(QStringLiteral("imgLiveCode"));
    m_code->setAccessibleName(tr("QR code"));
    m_code->setFixedSize(CodePixels, CodePixels);

    m_grid->addWidget(m_on, 0, 0, 1, 2);
    m_grid->addWidget(settings::Caption(tr("Port:"), m_port, this), 1, 0);
    m_grid->addWidget(m_port, 1, 1, Qt::AlignLeft);
    m_markersButton->setToolTip(tr("The helpers who enter scores from their phones"));
    m_grid->addWidget(m_markersButton, 1, 1, Qt::AlignRight);
    m_grid->addWidget(m_address, 2, 0, 1, 2);
    m_grid->addWidget(m_code, 0, 2, 4, 1, Qt::AlignRight | Qt::AlignTop);
    m_grid->setRowStretch(3, 1);
    m_grid->setColumnStretch(1, 1);

    connect(m_markersButton, &QPushButton::clicked, this, &LivePagePart::showMarkers);
    // showMarkers dereferences m_db, so the button must stay hidden when there is no database.
    m_markersButton->setVisible(db != nullptr);
    connect(m_on, &QCheckBox::toggled, this, &LivePagePart::showAddress);
    connect(m_port, &QLineEdit::textChanged, this, &LivePagePart::showAddress);
}

void LivePagePart::Load(const support::Settings &values)
{
    m_on->setChecked(values.LivePage == 1);
    m_loadedPort = values.LivePort;
    m_port->setText(QString::number(values.LivePort));
    // setChecked and setText signal only a real change, so loading values equal to those shown
    // would otherwise not refresh the addresses.
    showAddress();
}

void LivePagePart::ApplyTo(support::Settings &values) const
{
    values.LivePage = IsOn() ? 1 : 0;
    if (const std::optional<qint32> port = Port())
        values.LivePort = *port;
}

bool LivePagePart::IsOn() const
{
    return m_on->isChecked();
}

std::optional<qint32> LivePagePart::Port() const
{
    return PortNumber(m_port->text());
}

QString LivePagePart::AddressText() const
{
    return m_address->text();
}

bool LivePagePart::AddressEnabled() const
{
    return m_address->isEnabled();
}

QPixmap LivePagePart::Code() const
{
    return m_code->pixmap();
}

void LivePagePart::showMarkers()
{
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Markers"));
    // The port is asked for when a link is made, not copied now. The part and the button are
    // children of dialog and go with it when this method returns.
    auto *markers = new MarkersPart(
        *m_db, [this] { return static_cast<quint16>(Port().value_or(m_loadedPort)); }, &dialog);
    auto *close = new QPushButton(tr("Close"), &dialog);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(markers);
    layout->addWidget(close, 0, Qt::AlignRight);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    markers->Load();
    dialog.exec();
}

void LivePagePart::showAddress()
{
    const std::optional<qint32> port = Port();
    const QStringList addresses
        = port ? support::PageAddresses(static_cast<quint16>(*port)) : QStringList();
    const bool on = IsOn();
    m_address->setEnabled(on);
    m_code->setEnabled(on);
    // The list is empty for two reasons, and port tells them apart. The code is cleared as well,
    // so none is left from an earlier port or network.
    if (addresses.isEmpty()) {
        m_address->setText(port ? tr("This computer is on no network.")
                                : tr("The port is a number from 1 to 65535."));
        m_code->clear();
        return;
    }
    // One address a line, so that none is broken in two.
    m_address->setText((on ? tr("Phones open:\n") : tr("Once ticked and saved, phones open:\n"))
                       + addresses.join(QLatin1Char('\n')));
    m_code->setPixmap(QrPixmap(addresses.front().toUtf8(), CodePixels, on));
}

} // namespace rankery::ui
