#include "tframedata.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::exchange {

TFrameData::TFrameData(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameData"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlData = new QTabWidget(this);
    PageControlData->setObjectName(QStringLiteral("PageControlData"));
    layout->addWidget(PageControlData);

    ui::TabSheet t = ui::addTabSheet(PageControlData, QStringLiteral("TabSheetDatovySklad"),
                                     QStringLiteral("&Export dát"), QStringLiteral("GroupBoxDatovySklad"));
    TabSheetDatovySklad = t.sheet;
    GroupBoxDatovySklad = t.group;
    t = ui::addTabSheet(PageControlData, QStringLiteral("TabSheetInsTechnik"), QStringLiteral("&Technik"),
                        QStringLiteral("GroupBoxInsTechnik"));
    TabSheetInsTechnik = t.sheet;
    GroupBoxInsTechnik = t.group;
}

void TFrameData::vstup(Vstup vstup)
{
    show();
    switch (vstup) {
    case Vstup::ExportStredisko:
        ui::showOnlySheet(PageControlData, TabSheetDatovySklad, GroupBoxDatovySklad,
                          QStringLiteral("Export dát: Stredisko - ZVK-Kelmarov "));
        break;
    case Vstup::ExportTechnik:
        ui::showOnlySheet(PageControlData, TabSheetDatovySklad, GroupBoxDatovySklad,
                          QStringLiteral("Export dát: Inseminačný technik - Stredisko "));
        break;
    case Vstup::ImportPC:
        ui::showOnlySheet(PageControlData, TabSheetInsTechnik, GroupBoxInsTechnik,
                          QStringLiteral("Import dát od ins. technika/ PC "));
        break;
    case Vstup::ImportPDA:
        ui::showOnlySheet(PageControlData, TabSheetInsTechnik, GroupBoxInsTechnik,
                          QStringLiteral("Import dát od ins. technika/ PDA "));
        break;
    }
}

} // namespace bovitrak::exchange
