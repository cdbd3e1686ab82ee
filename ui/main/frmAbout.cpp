#include "ui/main/frmAbout.h"

#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"
#include "ui/widgets/TextFit.h"

#include "support/Version.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace rankery::ui {

namespace {

// The parent owns the label and deletes it. The size is in points, while the geometry is already
// in pixels.
QLabel *makeLabel(QWidget *parent, const QRect &geometry, qreal points, bool bold)
{
    auto *label = new QLabel(parent);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

frmAbout::frmAbout(const Services &services, QWidget *parent)
    : EntryDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(Px(5190), Px(3375));
    // Background and text colour are set together, so a dark desktop theme cannot put light text
    // on the white ground.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);
    setAutoFillBackground(true);

    imgIcon = new QLabel(this);
    imgIcon->setObjectName(QStringLiteral("imgIcon"));
    // The negative top puts the first 180 units of the picture above the window's edge, where they
    // are cut off; 1740 of 1920 remain visible.
    imgIcon->setGeometry(PxRect(45, -180, 1920, 1920));
    imgIcon->setScaledContents(true);
    imgIcon->setPixmap(Picture(QStringLiteral("Program")));

    lblProductName = makeLabel(this, PxRect(1935, 270, 3120, 600), 24, true);
    lblProductName->setObjectName(QStringLiteral("lblProductName"));
    lblVersion = makeLabel(this, PxRect(2070, 855, 2940, 375), 15.75, false);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblCopyRight = makeLabel(this, PxRect(90, 2655, 4965, 600), 11.25, false);
    lblCopyRight->setObjectName(QStringLiteral("lblCopyRight"));
    lblCopyRight->setWordWrap(true);

    lblDataFolder = makeLabel(this, PxRect(2070, 1350, 2985, 780), 9, false);
    lblDataFolder->setObjectName(QStringLiteral("lblDataFolder"));
    lblDataFolder->setWordWrap(true);

    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(PxRect(4140, 2205, 960, 375));
    FitLeftwards(*cmdClose);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    SetFirstControl(cmdClose);
    SetPlacement(Placement::OnScreen);

    Form_Load();
}

QString frmAbout::VersionText()
{
    return QStringLiteral("%1.%2.%3")
        .arg(version::Major)
        .arg(version::Minor)
        .arg(version::Revision);
}

void frmAbout::Form_Load()
{
    lblProductName->setText(QString::fromUtf8(version::ProductName));
    lblVersion->setText(VersionText());
    lblCopyRight->setText(QString::fromUtf8(version::LegalCopyright));
    // A long path may break after any "/", not only at blanks.
    QString folder = m_services.programFolder;
    // U+200B has no width but allows a line break. It goes into a copy, so the path in m_services
    // stays usable.
    folder.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
    lblDataFolder->setText(tr("Your data is in\n%1").arg(folder));
    lblDataFolder->setVisible(!m_services.programFolder.isEmpty());
}

void frmAbout::cmdClose_Click()
{
    // Names the base class on purpose: a plain reject() would call the override below, which calls
    // this method again without end.
    QDialog::reject();
}

void frmAbout::reject()
{
    // isVisibleTo asks whether the button itself was hidden, whether or not the window is on the
    // screen at the moment.
    if (cmdClose->isVisibleTo(this))
        cmdClose_Click();
}

void frmAbout::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel past the rectangle's size: for a window 100 wide, a
    // width of 99 covers pixels 0 to 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace rankery::ui
