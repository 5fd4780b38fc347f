#include "tframehdbyky.h"

#include "zalozkabyky.h"
#include "zalozkalinie.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>

#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::reference {

TFrameHDByky::TFrameHDByky(db::TDMBovidat &dm, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameHDByky"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlHDByky = new QTabWidget(this);
    PageControlHDByky->setObjectName(QStringLiteral("PageControlHDByky"));
    layout->addWidget(PageControlHDByky);

    ui::TabSheet t = ui::addTabSheet(PageControlHDByky, QStringLiteral("TabSheetAktualizacia"), QStringLiteral("&Aktualizácia"),
                                     QStringLiteral("GroupBoxAktualizacia"), QStringLiteral("Býky"));
    TabSheetAktualizacia = t.sheet;
    GroupBoxAktualizacia = t.group;
    t = ui::addTabSheet(PageControlHDByky, QStringLiteral("TabSheetLinieBykov"), QStringLiteral("&Línie býkov"),
                        QStringLiteral("GroupBoxLinieBykov"));
    TabSheetLinieBykov = t.sheet;
    GroupBoxLinieBykov = t.group;

    Byky = new ZalozkaByky(dm, GroupBoxAktualizacia);
    (new QVBoxLayout(GroupBoxAktualizacia))->addWidget(Byky);
    Linie = new ZalozkaLinie(dm, GroupBoxLinieBykov);
    (new QVBoxLayout(GroupBoxLinieBykov))->addWidget(Linie);
}

} // namespace bovitrak::reference
