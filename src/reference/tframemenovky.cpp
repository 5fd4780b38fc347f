#include "tframemenovky.h"

#include "zalozkabykodberatel.h"
#include "zalozkadodavatelia.h"
#include "zalozkaodberatelia.h"
#include "zalozkaresponder.h"
#include "zalozkatechnici.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>

#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameMenovky::TFrameMenovky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameMenovky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlMenovky = new QTabWidget(this);
    PageControlMenovky->setObjectName(QStringLiteral("PageControlMenovky"));
    layout->addWidget(PageControlMenovky);

    const auto add = [this](const QString &name, const QString &caption, QWidget *&sheet, QGroupBox *&group,
                            const QString &groupCaption = QString()) {
        const ui::TabSheet t = ui::addTabSheet(PageControlMenovky, QStringLiteral("TabSheet") + name, caption,
                                               QStringLiteral("GroupBox") + name, groupCaption);
        sheet = t.sheet;
        group = t.group;
    };
    add(QStringLiteral("Dodavatelia"), QStringLiteral("&Dodávatelia"), TabSheetDodavatelia, GroupBoxDodavatelia);
    add(QStringLiteral("Odberatelia"), QStringLiteral("&Odberatelia"), TabSheetOdberatelia, GroupBoxOdberatelia);
    add(QStringLiteral("Technici"), QStringLiteral("&Technici"), TabSheetTechnici, GroupBoxTechnici);
    add(QStringLiteral("BykOdberatel"), QStringLiteral("&Býk-Odberateľ"), TabSheetBykOdberatel, GroupBoxBykOdberatel);
    add(QStringLiteral("Responder"), QStringLiteral("Zoznam &responderov"), TabSheetResponder, GroupBoxResponder,
        QStringLiteral("Čísla responderov  "));

    const auto place = [](QGroupBox *group, QWidget *content) { (new QVBoxLayout(group))->addWidget(content); };
    Dodavatelia = new ZalozkaDodavatelia(dm, GroupBoxDodavatelia);
    place(GroupBoxDodavatelia, Dodavatelia);
    Odberatelia = new ZalozkaOdberatelia(dm, GroupBoxOdberatelia);
    place(GroupBoxOdberatelia, Odberatelia);
    Technici = new ZalozkaTechnici(dm, GroupBoxTechnici);
    place(GroupBoxTechnici, Technici);
    BykOdberatel = new ZalozkaBykOdberatel(dm, GroupBoxBykOdberatel);
    place(GroupBoxBykOdberatel, BykOdberatel);
    Responder = new ZalozkaResponder(dm, GroupBoxResponder);
    place(GroupBoxResponder, Responder);
}

} // namespace bovitrak::reference
