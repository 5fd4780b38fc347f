/*
 * Builds the data-exchange page: a tab widget with an export sheet and an import sheet. The export
 * sheet has two buttons over a read-only memo, and the import sheet has one button over its own
 * memo. vstup chooses which sheet and button a menu command shows. Each handler clears its memo
 * and runs the exchange call inside a modal progress window, feeding it a Hlasenie that writes
 * lines to the memo and percentages to the window. A ChybaVymeny ends in an error dialog plus its
 * text in the memo; success ends in an information dialog, and an import first reports the written
 * cows to the hooks.
 */
#include "tframedata.h"

#include "datatechnika.h"
#include "exportzvk.h"

#include "common/datumy.h"
#include "db/paths.h"
#include "ui/dialogs.h"
#include "ui/oknopriebehu.h"
#include "ui/pagecontrol.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

namespace bovitrak::exchange {

namespace {

// The memo's lines as the exchange steps tell them, painted at once.
Hlasenie hlasenieDo(QPlainTextEdit *memo, ui::OknoPriebehu &okno)
{
    Hlasenie h;
    // processEvents after each line repaints the memo during a long synchronous run.
    // ExcludeUserInputEvents keeps clicks and keys from starting another command meanwhile.
    h.riadok = [memo](const QString &text) {
        memo->appendPlainText(text);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // Appends the done text to the end of the memo's last line rather than on a new line, so a
    // step reads as its line followed by the mark.
    h.hotovo = [memo] {
        QTextCursor c(memo->document()->lastBlock());
        c.movePosition(QTextCursor::EndOfBlock);
        c.insertText(textyTechnika::vykonane);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    // okno is captured by reference, so the Hlasenie is only usable while that progress window
    // exists; each handler passes it straight into the call made inside the window's scope.
    h.priebeh = [&okno](const QString &text, int percento) { okno.nastav(text, percento); };
    return h;
}

// Prepares the folder and answers the same path, so a handler can do both in one expression.
QString priecinok(const QString &cesta)
{
    Paths::makePrivateFolder(cesta);
    return cesta;
}

QPushButton *tlacidlo(QWidget *parent, const QString &meno, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(meno);
    // With autoDefault a focused button also reacts to Enter, not only to Space.
    b->setAutoDefault(true);
    return b;
}

QPlainTextEdit *memo(QWidget *parent, const QString &meno)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(meno);
    m->setReadOnly(true);
    return m;
}

} // namespace

// addTabSheet answers both the sheet and its group box; the group box is what postavRozlozenie
// fills and what showOnlySheet receives.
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
    // The buttons exist only after postavRozlozenie, so the connects must follow it.
    postavRozlozenie();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(ButtonTechnik, &QPushButton::clicked, this, [this] { ButtonTechnikClick(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TFrameData::postavRozlozenie()
{
    // Button1 and ButtonTechnik share this sheet and MemoData; vstup shows only one of them at a
    // time.
    auto *export_ = new QVBoxLayout(GroupBoxDatovySklad);
    auto *tlacidla = new QHBoxLayout;
    Button1 = tlacidlo(GroupBoxDatovySklad, QStringLiteral("Button1"), textyZVK::tlacidlo);
    ButtonTechnik = tlacidlo(GroupBoxDatovySklad, QStringLiteral("ButtonTechnik"), textyTechnika::tlacidloExportu);
    tlacidla->addWidget(Button1);
    tlacidla->addWidget(ButtonTechnik);
    tlacidla->addStretch();
    export_->addLayout(tlacidla);
    MemoData = memo(GroupBoxDatovySklad, QStringLiteral("MemoData"));
    export_->addWidget(MemoData);

    // The import sheet has its own memo, so an import leaves the export's lines untouched.
    auto *import = new QVBoxLayout(GroupBoxInsTechnik);
    auto *tlacidlaImportu = new QHBoxLayout;
    Button2 = tlacidlo(GroupBoxInsTechnik, QStringLiteral("Button2"), textyTechnika::tlacidloImportu);
    tlacidlaImportu->addWidget(Button2);
    tlacidlaImportu->addStretch();
    import->addLayout(tlacidlaImportu);
    MemoDataTech = memo(GroupBoxInsTechnik, QStringLiteral("MemoDataTech"));
    import->addWidget(MemoDataTech);
}

void TFrameData::Button1Click()
{
    MemoData->clear();
    // The output folder is prepared before the export writes into it.
    const QString vystup = priecinok(Paths::output());
    QString nazov;
    try {
        ui::OknoPriebehu okno(this, textyZVK::titulok);
        // Today's date goes in; exportuj answers the written file's name, which the closing
        // message shows with the folder.
        nazov = ExportZVK::exportuj(m_dm, vystup, common::datum::dnes(), hlasenieDo(MemoData, okno));
    } catch (const ChybaVymeny &e) {
        ui::dialogs().error(textyZVK::chybaVytvorenia + e.text(), textyZVK::titulok);
        // The error text also stays in the memo, indented by two spaces, under the lines the run
        // had written.
        MemoData->appendPlainText(QStringLiteral("  ") + e.text());
        return;
    }
    // The folder is shown with the platform's native separators.
    ui::dialogs().information(textyZVK::hotovo(nazov, QDir::toNativeSeparators(vystup)), textyZVK::titulok);
}

void TFrameData::ButtonTechnikClick()
{
    // Shares MemoData with the central-office export, so either command clears the other's last
    // output.
    MemoData->clear();
    const QString vystup = priecinok(Paths::output());
    try {
        ui::OknoPriebehu okno(this, textyTechnika::titulokExportu);
        DataTechnika::exportuj(m_dm, vystup, hlasenieDo(MemoData, okno));
    } catch (const ChybaVymeny &e) {
        ui::dialogs().error(textyTechnika::chybaVytvorenia + e.text(), textyTechnika::titulokExportu);
        MemoData->appendPlainText(QStringLiteral("  ") + e.text());
        return;
    }
    ui::dialogs().information(textyTechnika::exportHotovy(QDir::toNativeSeparators(vystup)),
                              textyTechnika::titulokExportu);
}

void TFrameData::Button2Click()
{
    MemoDataTech->clear();
    VysledokImportu vysledok;
    try {
        ui::OknoPriebehu okno(this, textyTechnika::titulokImportu);
        // Imports from the input folder; the result names the cows written and tells whether the
        // whole herd is affected.
        vysledok = DataTechnika::importuj(m_dm, Paths::input(), hlasenieDo(MemoDataTech, okno));
    } catch (const ChybaVymeny &e) {
        ui::dialogs().error(textyTechnika::chyba + e.text(), textyTechnika::titulokImportu);
        MemoDataTech->appendPlainText(QStringLiteral("  ") + e.text());
        return;
    }
    // A large share of the herd is quicker rebuilt whole (no cows named).
    m_prepojenie.poZapise(vysledok.celeStado ? QStringList() : vysledok.kravy, textyTechnika::titulokImportu);
    ui::dialogs().information(textyTechnika::importHotovy, textyTechnika::titulokImportu);
}

void TFrameData::vstup(Vstup vstup)
{
    show();
    // ExportStredisko also clears and shows MemoData. ExportTechnik swaps which export button is
    // visible. The import cases change only the sheet, since Button2 is the only button there.
    switch (vstup) {
    case Vstup::ExportStredisko:
        ui::showOnlySheet(PageControlData, TabSheetDatovySklad, GroupBoxDatovySklad,
                          QStringLiteral("Export dát: Stredisko - ZVK-Kelmarov "));
        Button1->show();
        ButtonTechnik->hide();
        MemoData->clear();
        MemoData->show();
        break;
    case Vstup::ExportTechnik:
        ui::showOnlySheet(PageControlData, TabSheetDatovySklad, GroupBoxDatovySklad,
                          QStringLiteral("Export dát: Inseminačný technik - Stredisko "));
        ButtonTechnik->show();
        Button1->hide();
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
    // The command's one button takes Enter or Space at once.
    QPushButton *spusti = vstup == Vstup::ExportStredisko ? Button1
                          : vstup == Vstup::ExportTechnik ? ButtonTechnik
                                                          : Button2;
    spusti->setFocus(Qt::OtherFocusReason);
}

} // namespace bovitrak::exchange
