#include "tframedata.h"

#include "ui/pagecontrol.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::exchange {

TFrameData::TFrameData(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameData"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlData = new QTabWidget(this);
    PageControlData->setObjectName(QStringLiteral("PageControlData"));
    layout->addWidget(PageControlData);

    ui::TabSheet t = ui::addTabSheet(PageControlData, QStringLiteral("TabSheetDatovySklad"), QStringLiteral("&Export dát"),
                                     QStringLiteral("GroupBoxDatovySklad"));
    TabSheetDatovySklad = t.sheet;
    GroupBoxDatovySklad = t.group;
    t = ui::addTabSheet(PageControlData, QStringLiteral("TabSheetInsTechnik"), QStringLiteral("&Technik"),
                        QStringLiteral("GroupBoxInsTechnik"));
    TabSheetInsTechnik = t.sheet;
    GroupBoxInsTechnik = t.group;
}

} // namespace bovitrak::exchange
