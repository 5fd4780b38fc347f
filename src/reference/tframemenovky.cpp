/*
 * Builds the name-list work area: five tab sheets, each a group box holding one content widget.
 * vstup shows only the requested sheet with its caption; for the four tabled lists it fills a
 * ui::MenovkaZalozky with the table, the empty-list message and open and close calls and leaves
 * the opening to ui::otvorMenovku, while the responder list is opened directly instead.
 */
#include "tframemenovky.h"

#include "cenybykodb.h"
#include "menovky.h"
#include "respondery.h"
#include "technici.h"

#include "zalozkabykodberatel.h"
#include "zalozkadodavatelia.h"
#include "zalozkaodberatelia.h"
#include "zalozkaresponder.h"
#include "zalozkatechnici.h"

#include "db/dberror.h"
#include "ui/dialogs.h"
#include "ui/pagecontrol.h"

#include <QGroupBox>

#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameMenovky::TFrameMenovky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrameMenovky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlMenovky = new QTabWidget(this);
    PageControlMenovky->setObjectName(QStringLiteral("PageControlMenovky"));
    layout->addWidget(PageControlMenovky);

    // Adds one tab sheet and writes its widgets back through the reference parameters; the group
    // caption defaults to empty.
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
    // Only the responder group gets a caption at construction; vstup later sets the caption of the
    // sheet it shows.
    add(QStringLiteral("Responder"), QStringLiteral("Zoznam &responderov"), TabSheetResponder, GroupBoxResponder,
        QStringLiteral("Čísla responderov  "));

    // Gives the group box a vertical layout holding the content widget.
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

bool TFrameMenovky::vstup(Menovka menovka)
{
    // The caption of every error box raised from this call.
    const QString chyba = QStringLiteral("Bovitrak");
    show();
    ui::MenovkaZalozky m;
    // The title of the empty-list message is the same for all four tabled lists.
    m.prazdnaTitulok = textyMenovky::TitulokMenovka;
    switch (menovka) {
    case Menovka::Dodavatelia:
        ui::showOnlySheet(PageControlMenovky, TabSheetDodavatelia, GroupBoxDodavatelia,
                          textyMenovky::SkupinaDodavatelia);
        m.tabulka = QStringLiteral("tdodav");
        m.prazdna = textyMenovky::MenovkaDodavatelovPrazdna;
        // The callbacks capture this, so otvorMenovku can open or close the content widget without
        // knowing its type.
        m.otvor = [this] { Dodavatelia->otvor(); };
        m.zatvor = [this] { Dodavatelia->zatvor(); };
        break;
    case Menovka::Odberatelia:
        ui::showOnlySheet(PageControlMenovky, TabSheetOdberatelia, GroupBoxOdberatelia,
                          textyMenovky::SkupinaOdberatelia);
        m.tabulka = QStringLiteral("todb_pod");
        m.prazdna = textyMenovky::MenovkaOdberatelovPrazdna;
        m.otvor = [this] { Odberatelia->otvor(); };
        m.zatvor = [this] { Odberatelia->zatvor(); };
        break;
    case Menovka::Technici:
        ui::showOnlySheet(PageControlMenovky, TabSheetTechnici, GroupBoxTechnici, textyTechnici::Skupina);
        m.tabulka = QStringLiteral("ttechnik");
        m.prazdna = textyTechnici::MenovkaPrazdna;
        m.otvor = [this] { Technici->otvor(); };
        m.zatvor = [this] { Technici->zatvor(); };
        break;
    case Menovka::BykOdberatel:
        ui::showOnlySheet(PageControlMenovky, TabSheetBykOdberatel, GroupBoxBykOdberatel, textyCenyBykOdb::Skupina);
        m.tabulka = QStringLiteral("tbykodb");
        m.prazdna = textyCenyBykOdb::MenovkaPrazdna;
        m.otvor = [this] { BykOdberatel->otvor(); };
        m.zatvor = [this] { BykOdberatel->zatvor(); };
        break;
    case Menovka::Responder:
        ui::showOnlySheet(PageControlMenovky, TabSheetResponder, GroupBoxResponder, textyRespondery::Skupina);
        // Bypasses otvorMenovku: a DbError while opening is shown and answers false, a successful
        // open answers true.
        try {
            Responder->otvor();
        } catch (const db::DbError &e) {
            ui::dialogs().error(e.message(), chyba);
            return false;
        }
        return true;
    }
    // Reached only by the four tabled lists, since the Responder case returns on both of its
    // paths.
    return ui::otvorMenovku(m_dm, m, chyba);
}

} // namespace bovitrak::reference
