#include "tframeouopravinsem.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::events {

TFrameOUOpravInsem::TFrameOUOpravInsem(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameOUOpravInsem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlOUOpravInsem = new QTabWidget(this);
    PageControlOUOpravInsem->setObjectName(QStringLiteral("PageControlOUOpravInsem"));
    layout->addWidget(PageControlOUOpravInsem);

    ui::TabSheet t = ui::addTabSheet(PageControlOUOpravInsem, QStringLiteral("TabSheetInseminacie"),
                                     QStringLiteral("&Inseminácie"), QStringLiteral("GroupBoxInseminacie"));
    TabSheetInseminacie = t.sheet;
    GroupBoxInseminacie = t.group;
    t = ui::addTabSheet(PageControlOUOpravInsem, QStringLiteral("TabSheetOtelenia"), QStringLiteral("&Otelenia"),
                        QStringLiteral("GroupBoxOtelenia"));
    TabSheetOtelenia = t.sheet;
    GroupBoxOtelenia = t.group;
}

void TFrameOUOpravInsem::vstup()
{
    show();
    GroupBoxInseminacie->setTitle(QStringLiteral("Oprava inseminácií "));
    GroupBoxOtelenia->setTitle(QStringLiteral("Oprava otelenia "));
    ui::showOnlyTabSheets(PageControlOUOpravInsem, {TabSheetInseminacie, TabSheetOtelenia});
}

} // namespace bovitrak::events
