#pragma once

#include "events/opravyudajov.h"
#include "ui/prepojenie.h"
#include "ui/stavzoznamu.h"
#include "ui/tabulkapoli.h"

#include <QSet>

#include <QWidget>
#include <functional>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class DavkaZaznamov;
class DBNavigator;
class PoleDatumu;
class RadioGroup;
class UpravaZoznamu;
} // namespace bovitrak::ui
namespace bovitrak::events {

// The corrections work area: changes and deletions of posted inseminations,
// embryo transfers and calvings, the removal of a cow and the prints of the
// correction logs. One cow list of the company's living cows stands behind
// both tab sheets; the inseminations, the transfer of the current insemination
// and the calvings are lists of the batch-entry binding, corrected by its
// "oprav" and deleted by its Delete; the SQL and the rules are OpravyUdajov's.
class TFrameOUOpravInsem : public QWidget {
    Q_OBJECT
public:
    TFrameOUOpravInsem(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent = nullptr);

    // The entry of the command "Oprava údajov": the two tab sheets, the living
    // cows of the current company, every box disabled, the navigators moving
    // only, the groups cleared and the print panels hidden.
    void vstup();

private:
    using Z = TFrameOUOpravInsem;
    static ui::TabulkaPoli<Z> poliaInseminacie();
    static ui::TabulkaPoli<Z> poliaPrenosu();
    static ui::TabulkaPoli<Z> poliaOtelenia();

    void postavRozlozenie();
    QWidget *postavInseminacie();
    QWidget *postavOtelenia();
    QWidget *postavPanelObdobia(const QString &meno, ui::PoleDatumu *&od, ui::PoleDatumu *&po, QPushButton *&potvrd,
                                QPushButton *&zrus, const QString &pripona);
    void naviaz();
    void nastavKontroly();
    void nastavTlac();

    // The cow list moved: her inseminations and calvings.
    void nacitajKravu();
    // The insemination moved: its transfer.
    void nacitajPrenos();
    Plemennica plemennica() const;
    KlucInseminacie klucInseminacie() const;
    // "Vyhľadaj" of either sheet.
    void vyhladaj(QLineEdit *cislo);
    // "Zruš" of "Plemennica:".
    void zrusPlemennicu();
    void zvolInseminacie(int polozka);
    void zvolPrenos();
    void zvolOtelenia(int polozka);
    // The end of an action of the insemination or transfer list.
    void ukonciInseminacie();
    // "Potvrď" of a print panel.
    void tlacLogu(Log log);
    void ukazPanelObdobia(QWidget *panel, ui::PoleDatumu *od, ui::PoleDatumu *po);
    // After a committed change: the overviews of the cow, the tree, the message.
    void poZmene(const QString &krava, const QString &sprava);

    // The checks of the insemination and transfer boxes; leaving a box the user
    // visited keeps its value in the correction memory.
    void kontrola(QLineEdit *box, std::function<void()> f, const QString &titulok,
                  std::optional<QString> hodnotaPo = {}, std::function<void(const QString &)> poOdmietnuti = {});
    bool navstivene(QLineEdit *box) const { return m_navstivene.contains(box); }
    void sledujNavstevu(QLineEdit *box);
    OpravaInseminacie opravaZBoxov() const;
    // The cow list and its searches, closed while a record is corrected.
    void povolZoznamKrav(bool povolit);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    db::TDMBovidat &m_dm;
    ui::Prepojenie m_prepojenie;
    OpravyUdajov m_opravy;
    PamatOpravy m_pamat;
    QSet<const QLineEdit *> m_navstivene;
    // A deletion of "zruš" keeps Delete offered until another item is chosen.
    bool m_ostavaZrus = false;

    QTabWidget *PageControlOUOpravInsem = nullptr;
    QWidget *TabSheetInseminacie = nullptr;
    QGroupBox *GroupBoxInseminacie = nullptr;
    QWidget *TabSheetOtelenia = nullptr;
    QGroupBox *GroupBoxOtelenia = nullptr;

    // "&Inseminácie"
    QTableView *DBGridZU = nullptr;
    ui::DBNavigator *DBNavigatorZU = nullptr;
    QGroupBox *GroupBoxZU = nullptr;
    QLineEdit *EditPlem = nullptr;
    QPushButton *BitBtnVyhladajPlem = nullptr;
    QPushButton *BitBtnZrusPlem = nullptr;
    QTableView *DBGridIN = nullptr;
    QWidget *PanelInsA = nullptr;
    ui::RadioGroup *RadioGroupIN = nullptr;
    ui::DBNavigator *DBNavigatorIN = nullptr;
    QTableView *DBGridET = nullptr;
    ui::RadioGroup *RadioGroupET = nullptr;
    ui::DBNavigator *DBNavigatorET = nullptr;
    QWidget *PanelInsM = nullptr;
    QLineEdit *DBEditPlemC = nullptr;
    QLineEdit *DBEditKTG = nullptr;
    QLineEdit *DBEditDatIns = nullptr;
    QLineEdit *DBEditPIns = nullptr;
    QLineEdit *DBEditpRE = nullptr;
    QLineEdit *DBEditBLin = nullptr;
    QLineEdit *DBEditBReg = nullptr;
    QLineEdit *DBEditTCHL = nullptr;
    QLineEdit *DBEditSEXS = nullptr;
    QLineEdit *DBEditTEL = nullptr;
    QLineEdit *DBEditTechnik = nullptr;
    QLineEdit *DBEditETmatka = nullptr;
    QLineEdit *DBEditETznak = nullptr;
    QLineEdit *DBEditFaktU = nullptr;
    QLineEdit *DBEditFaktD = nullptr;
    QLineEdit *DBEditDodSp = nullptr;
    QLineEdit *DBEditDodSt = nullptr;
    QPushButton *BitBtnReportIN = nullptr;
    QWidget *PanelObdIDat = nullptr;
    ui::PoleDatumu *DateTimePickerIOd = nullptr;
    ui::PoleDatumu *DateTimePickerIDo = nullptr;
    QPushButton *BitBtnPotvrdI = nullptr;
    QPushButton *BitBtnZrusI = nullptr;

    // "&Otelenia"
    QTableView *DBGridZUO = nullptr;
    ui::DBNavigator *DBNavigatorZUO = nullptr;
    QGroupBox *GroupBoxZUO = nullptr;
    QLineEdit *EditPlemO = nullptr;
    QPushButton *BitBtnVyhladajPlemO = nullptr;
    QTableView *DBGridOT = nullptr;
    QWidget *PanelOtlA = nullptr;
    ui::RadioGroup *RadioGroupOT = nullptr;
    ui::DBNavigator *DBNavigatorOT = nullptr;
    QWidget *PanelOtlM = nullptr;
    QLineEdit *DBEditPlemCO = nullptr;
    QLineEdit *DBEditDatOtl = nullptr;
    QLineEdit *DBEditPohOtl = nullptr;
    QPushButton *BitBtnReportOT = nullptr;
    QWidget *PanelObdDat = nullptr;
    ui::PoleDatumu *DateTimePickerOd = nullptr;
    ui::PoleDatumu *DateTimePickerDo = nullptr;
    QPushButton *BitBtnPotvrd = nullptr;
    QPushButton *BitBtnZrus = nullptr;

    // The data sets: the one cow list, her inseminations, the transfer of the
    // current insemination, her calvings.
    ui::UpravaZoznamu *zoznamKrav = nullptr;
    ui::DavkaZaznamov *inseminacie = nullptr;
    ui::DavkaZaznamov *prenos = nullptr;
    ui::DavkaZaznamov *otelenia = nullptr;
};

} // namespace bovitrak::events
