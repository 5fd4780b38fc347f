#include "tframehdplemennice.h"

#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::herd {

TFrameHDPlemennice::TFrameHDPlemennice(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie)
{
    setObjectName(QStringLiteral("FrameHDPlemennice"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlPlemennice = new QTabWidget(this);
    PageControlPlemennice->setObjectName(QStringLiteral("PageControlPlemennice"));
    layout->addWidget(PageControlPlemennice);

    const auto add = [this](const QString &name, const QString &caption, QWidget *&sheet, QGroupBox *&group) {
        const ui::TabSheet t = ui::addTabSheet(PageControlPlemennice, QStringLiteral("TabSheet") + name, caption,
                                               QStringLiteral("GroupBox") + name);
        sheet = t.sheet;
        group = t.group;
    };
    add(QStringLiteral("Inseminacie"), QStringLiteral("&Inseminácie"), TabSheetInseminacie, GroupBoxInseminacie);
    add(QStringLiteral("SexSemeno"), QStringLiteral("&SexSemeno"), TabSheetSexSemeno, GroupBoxSexSemeno);
    add(QStringLiteral("EmbryoT"), QStringLiteral("&EmbryoT"), TabSheetEmbryoT, GroupBoxEmbryoT);
    add(QStringLiteral("JalKr"), QStringLiteral("&Jalové kravy"), TabSheetJalKr, GroupBoxJalKr);
    add(QStringLiteral("Prehlady"), QStringLiteral("&Prehľady"), TabSheetPrehlady, GroupBoxPrehlady);
    add(QStringLiteral("Plemennica"), QStringLiteral("&Plemennica"), TabSheetPlemennica, GroupBoxPlemennica);
    add(QStringLiteral("ZoznPlem"), QStringLiteral("Z&oznam plemenníc"), TabSheetZoznPlem, GroupBoxZoznPlem);
    add(QStringLiteral("ZakSubor"), QStringLiteral("&Základný súbor"), TabSheetZakSubor, GroupBoxZakSubor);
}

void TFrameHDPlemennice::vstup(Vstup vstup)
{
    switch (vstup) {
    case Vstup::Podnik:
        zobrazPrehlady(false);
        break;
    case Vstup::Chov:
        zobrazPrehlady(true);
        break;
    case Vstup::Plemennica:
        zobrazPlemennicu();
        break;
    case Vstup::HladanaPlemennica:
        zobrazHladanuPlemennicu();
        break;
    }
}

void TFrameHDPlemennice::zobrazPrehlady(bool chov)
{
    const QString level = chov ? QStringLiteral("v chove ") : QStringLiteral("v podniku ");
    if (!chov)
        PageControlPlemennice->setCurrentWidget(TabSheetInseminacie);
    show();
    GroupBoxJalKr->setTitle(QStringLiteral("Jalové kravy "));
    GroupBoxInseminacie->setTitle(QStringLiteral("Inseminácie plemenníc ") + level);
    GroupBoxSexSemeno->setTitle(QStringLiteral("Sexované semeno plemenníc ") + level);
    GroupBoxEmbryoT->setTitle(QStringLiteral("Embryo transfer plemenníc ") + level);
    GroupBoxPrehlady->setTitle(QStringLiteral("Prehľady plemenníc ") + level);
    PageControlPlemennice->setTabText(PageControlPlemennice->indexOf(TabSheetPrehlady), QStringLiteral("Prehľady "));
    ui::showOnlyTabSheets(PageControlPlemennice, {TabSheetInseminacie, TabSheetSexSemeno, TabSheetEmbryoT,
                                                  TabSheetJalKr, TabSheetPrehlady, TabSheetZoznPlem, TabSheetZakSubor});
    // A company selects the first sheet before the page control gets the focus,
    // a herd after it; both end on the first visible sheet.
    if (chov)
        PageControlPlemennice->setCurrentWidget(ui::visibleTabSheets(PageControlPlemennice).constFirst());
    PageControlPlemennice->setFocus();
    PageControlPlemennice->setCurrentWidget(ui::visibleTabSheets(PageControlPlemennice).constFirst());
}

void TFrameHDPlemennice::zobrazPlemennicu()
{
    GroupBoxPlemennica->setTitle(QStringLiteral("Údaje o plemennici "));
    ui::showOnlyTabSheets(PageControlPlemennice, {TabSheetPlemennica});
    show();
    PageControlPlemennice->setFocus();
}

void TFrameHDPlemennice::zobrazHladanuPlemennicu()
{
    show();
    GroupBoxPlemennica->setTitle(QStringLiteral("Údaje o plemennici "));
    PageControlPlemennice->setTabVisible(PageControlPlemennice->indexOf(TabSheetPlemennica), true);
    for (QWidget *sheet : {TabSheetJalKr, TabSheetInseminacie, TabSheetSexSemeno, TabSheetEmbryoT, TabSheetPrehlady})
        PageControlPlemennice->setTabVisible(PageControlPlemennice->indexOf(sheet), false);
    // The card is what was asked for, whichever list sheet was selected before.
    PageControlPlemennice->setCurrentWidget(TabSheetPlemennica);
}

} // namespace bovitrak::herd
