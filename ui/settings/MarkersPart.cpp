/*
 * Lists the markers by name and hands out their links. The database holds the truth: add and
 * remove change it first and then refill the list through Load. add ends in showLink, which works
 * on the list's current item, so the new marker has to be selected before that call. The link and
 * its code are kept only in the two labels.
 */
#include "ui/settings/MarkersPart.h"

#include "ui/settings/LivePagePart.h"
#include "ui/settings/SettingsControls.h"

#include "data/DBObject.h"
#include "data/MarkerDAO.h"
#include "support/MessageBox.h"
#include "support/net/PageAddresses.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace rankery::ui {

MarkersPart::MarkersPart(data::DBObject &db, std::function<quint16()> port, QWidget *parent)
    : QGroupBox(tr("Markers"), parent)
    , m_db(db)
    , m_port(std::move(port))
    , m_list(new QListWidget(this))
    , m_name(new QLineEdit(this))
    , m_add(new QPushButton(tr("Add"), this))
    , m_remove(new QPushButton(tr("Remove"), this))
    , m_show(new QPushButton(tr("Show link"), this))
    , m_link(new QLabel(this))
    , m_code(new QLabel(this))
{
    setObjectName(QStringLiteral("fraMarkers"));
    m_list->setAccessibleName(tr("Markers"));
    m_list->setMaximumHeight(90);
    m_name->setAccessibleName(tr("Marker's name"));
    m_name->setPlaceholderText(tr("Name, then Add"));
    m_name->setMaxLength(60);
    m_link->setTextFormat(Qt::PlainText);
    m_link->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_link->setAccessibleName(tr("Marker's link"));
    m_code->setAccessibleName(tr("Marker's QR code"));
    m_code->setFixedSize(LivePagePart::CodePixels, LivePagePart::CodePixels);
    m_code->hide();

    auto *grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 3, 1);
    grid->addWidget(m_name, 0, 1);
    grid->addWidget(m_add, 0, 2);
    grid->addWidget(m_remove, 1, 2);
    grid->addWidget(m_show, 2, 2);
    grid->addWidget(m_link, 4, 0, 1, 4);
    grid->addWidget(m_code, 0, 3, 4, 1, Qt::AlignRight | Qt::AlignTop);
    grid->setColumnStretch(0, 1);

    connect(m_add, &QPushButton::clicked, this, &MarkersPart::add);
    connect(m_name, &QLineEdit::returnPressed, this, &MarkersPart::add);
    connect(m_remove, &QPushButton::clicked, this, &MarkersPart::remove);
    connect(m_show, &QPushButton::clicked, this, &MarkersPart::showLink);
}

void MarkersPart::Load()
{
    // Clearing also drops the selection, so a caller that needs a current item must set it again.
    m_list->clear();
    if (!m_db.database())
        return; // no file open: no markers to show
    for (const data::Marker &marker : data::MarkerDAO(m_db).GetMarkerList())
        m_list->addItem(marker.Name);
}

QStringList MarkersPart::Names() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}

QString MarkersPart::LinkText() const
{
    return m_link->text();
}

bool MarkersPart::HasCode() const
{
    return !m_code->isHidden() && !m_code->pixmap().isNull();
}

void MarkersPart::add()
{
    // Outer blanks go and inner runs shrink to one space, so a name of blanks only counts as empty
    // and adds nothing.
    const QString name = m_name->text().simplified();
    if (name.isEmpty())
        return;
    // An empty token means failure, and the typed name then stays in the box for another try. This
    // token is not the one shown: showLink issues a fresh one.
    if (data::MarkerDAO(m_db).IssueToken(name).isEmpty())
        return; // reported by the store
    m_name->clear();
    Load();
    // MatchFixedString ignores case, so the marker is found even if the list holds the name with
    // other capitals.
    const QList<QListWidgetItem *> added = m_list->findItems(name, Qt::MatchFixedString);
    if (!added.isEmpty())
        m_list->setCurrentItem(added.front());
    showLink();
}

void MarkersPart::remove()
{
    const QListWidgetItem *selected = m_list->currentItem();
    if (!selected)
        return;
    const QString name = selected->text();
    if (support::MsgBox(tr("Remove %1? %1's link stops working at once.").arg(name),
                        support::MsgButtons::YesNo, support::MsgIcon::Question, tr("Markers"),
                        support::MsgDefault::Second)
        != support::MsgAnswer::Yes)
        return;
    data::MarkerDAO(m_db).Remove(name);
    // The link on show may be the removed marker's, so it is taken away without asking whose it
    // is.
    m_link->clear();
    m_code->hide();
    Load();
}

void MarkersPart::showLink()
{
    const QListWidgetItem *selected = m_list->currentItem();
    if (!selected)
        return;
    // More than a display: the call replaces the marker's token, so pressing the button twice ends
    // the first link.
    const QString token = data::MarkerDAO(m_db).IssueToken(selected->text());
    if (token.isEmpty())
        return;
    // After "#", the token is never sent in a request line.
    const QString link
        = support::PageAddresses(m_port()).value(0) + QStringLiteral("mark#") + token;
    // Both values go in with one arg call, so a name containing %2 is not taken for the link's
    // place.
    m_link->setText(
        tr("%1's link (any older one has stopped working):\n%2").arg(selected->text(), link));
    m_code->setPixmap(QrPixmap(link.toUtf8(), LivePagePart::CodePixels, true));
    m_code->show();
}

} // namespace rankery::ui
