/*
 * Builds the bull work area with two tab sheets, bulls and bull lines, each group box holding its
 * own content widget. vstup shows one sheet with its caption and hands the matching table,
 * messages and open and close calls to ui::otvorMenovku.
 */
#include "tframehdbyky.h"

#include "byky.h"

#include "zalozkabyky.h"
#include "zalozkalinie.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>

#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameHDByky::TFrameHDByky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent), m_dm(dm)
{
    setObjectName(QStringLiteral("FrameHDByky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlHDByky = new QTabWidget(this);
    PageControlHDByky->setObjectName(QStringLiteral("PageControlHDByky"));
    layout->addWidget(PageControlHDByky);

    ui::TabSheet t =
        ui::addTabSheet(PageControlHDByky, QStringLiteral("TabSheetAktualizacia"), QStringLiteral("&Aktualizácia"),
                        QStringLiteral("GroupBoxAktualizacia"), QStringLiteral("Býky"));
    TabSheetAktualizacia = t.sheet;
    GroupBoxAktualizacia = t.group;
    // The lines group box is created without a caption; vstup sets the caption of whichever sheet
    // it shows.
    t = ui::addTabSheet(PageControlHDByky, QStringLiteral("TabSheetLinieBykov"), QStringLiteral("&Línie býkov"),
                        QStringLiteral("GroupBoxLinieBykov"));
    TabSheetLinieBykov = t.sheet;
    GroupBoxLinieBykov = t.group;

    Byky = new ZalozkaByky(dm, GroupBoxAktualizacia);
    (new QVBoxLayout(GroupBoxAktualizacia))->addWidget(Byky);
    Linie = new ZalozkaLinie(dm, GroupBoxLinieBykov);
    (new QVBoxLayout(GroupBoxLinieBykov))->addWidget(Linie);
}

bool TFrameHDByky::vstup(Vstup vstup)
{
    show();
    // Any value other than Byky, that is Linie, falls through to the lines sheet.
    if (vstup == Vstup::Byky) {
        ui::showOnlySheet(PageControlHDByky, TabSheetAktualizacia, GroupBoxAktualizacia, textyByky::SkupinaByky);
        // The answer is that of otvorMenovku for the table tbyci; the callbacks open or close the
        // bull sheet's content.
        return ui::otvorMenovku(m_dm,
                                {QStringLiteral("tbyci"), textyByky::MenovkaBykovPrazdna, textyByky::Titulok,
                                 [this] { Byky->otvor(); }, [this] { Byky->zatvor(); }},
                                QStringLiteral("Bovitrak"));
    }
    ui::showOnlySheet(PageControlHDByky, TabSheetLinieBykov, GroupBoxLinieBykov, textyByky::SkupinaLinie);
    // The same path for the table tlinia with the lines content.
    return ui::otvorMenovku(m_dm,
                            {QStringLiteral("tlinia"), textyByky::MenovkaLiniiPrazdna, textyByky::Titulok,
                             [this] { Linie->otvor(); }, [this] { Linie->zatvor(); }},
                            QStringLiteral("Bovitrak"));
}

} // namespace bovitrak::reference
