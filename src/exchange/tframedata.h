#pragma once

#include "ui/prepojenie.h"

#include <QWidget>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// The data-exchange work area: export to the central office and the
// technicians' export and import. The work is ExportZVK's and DataTechnika's;
// the frame shows their memo lines, a modal progress window while they run
// and their closing message.
class TFrameData : public QWidget {
    Q_OBJECT
public:
    // The commands of the menu "Dáta".
    enum class Vstup { ExportStredisko, ExportTechnik, ImportPC, ImportPDA };

    TFrameData(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // Shows the work area with only the command's tab sheet, captioned for it.
    void vstup(Vstup vstup);

private:
    void postavRozlozenie();
    void Button1Click();
    void ButtonTechnikClick();
    void Button2Click();

    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
    QTabWidget *PageControlData = nullptr;
    QWidget *TabSheetDatovySklad = nullptr;
    QGroupBox *GroupBoxDatovySklad = nullptr;
    QWidget *TabSheetInsTechnik = nullptr;
    QGroupBox *GroupBoxInsTechnik = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *ButtonTechnik = nullptr;
    QPlainTextEdit *MemoData = nullptr;
    QPushButton *Button2 = nullptr;
    QPlainTextEdit *MemoDataTech = nullptr;
};

} // namespace bovitrak::exchange
