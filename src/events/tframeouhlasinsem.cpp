#include "tframeouhlasinsem.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::events {

TFrameOUHlasInsem::TFrameOUHlasInsem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameOUHlasInsem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlOUHlasInsem = new QTabWidget(this);
    PageControlOUHlasInsem->setObjectName(QStringLiteral("PageControlOUHlasInsem"));
    layout->addWidget(PageControlOUHlasInsem);

    ui::TabSheet t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetInseminacie"),
                                     QStringLiteral("&Inseminácie"), QStringLiteral("GroupBoxInseminacie"));
    TabSheetInseminacie = t.sheet;
    GroupBoxInseminacie = t.group;
    t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetTelnost"), QStringLiteral("&Teľnosť"),
                        QStringLiteral("GroupBoxTelnost"));
    TabSheetTelnost = t.sheet;
    GroupBoxTelnost = t.group;
    t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetOtelenia"), QStringLiteral("&Otelenia"),
                        QStringLiteral("GroupBoxOtelenia"));
    TabSheetOtelenia = t.sheet;
    GroupBoxOtelenia = t.group;
}

void TFrameOUHlasInsem::vstup()
{
    show();
    GroupBoxInseminacie->setTitle(QStringLiteral("Hlásenie inseminácií "));
    GroupBoxTelnost->setTitle(QStringLiteral("Hlásenie teľnosti "));
    GroupBoxOtelenia->setTitle(QStringLiteral("Hlásenie otelenia "));
    ui::showOnlyTabSheets(PageControlOUHlasInsem, {TabSheetInseminacie, TabSheetTelnost, TabSheetOtelenia});
}

} // namespace bovitrak::events
