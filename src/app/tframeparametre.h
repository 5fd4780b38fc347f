#pragma once

#include "aktualneparametre.h"
#include "parametre.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {
class RadioGroup;
}

namespace bovitrak::app {

// The parameters work area: choosing the current centre and customer company.
// The current parameters themselves are the main window's (`AktParametre`); the
// work area changes them and tells the main window what follows from them.
class TFrameParametre : public QWidget {
    Q_OBJECT
public:
    TFrameParametre(db::TDMBovidat &dm, AktualneParametre &parametre, QWidget *parent = nullptr);

    // The name of the customer company, known once a company is confirmed.
    const QString &podnikNazov() const { return m_podnikNazov; }

    // The entry of the command "Parametre": the work area shown with both tab
    // sheets captioned, then the show event of the selected tab sheet.
    void vstup();

signals:
    // The main window's `AktFarma`: a single blank while no company is current.
    void aktFarmaChanged(const QString &aktFarma);
    // The text of the main window's `LabelAktParam`.
    void aktParamChanged(const QString &text);
    // A company was confirmed; the animal tree is to show it.
    void podnikPotvrdeny();

public slots:
    void TabSheetVytvorenieShow();
    void TabSheetPrezeranieShow();
    void RadioGroupVytvorClick();
    void ComboBoxVyberStrChange(int index);
    void RadioGroupVybPodClick();
    void EditKrokExit();
    void EditPodnExit();
    void BitBtnVyhladajClick();
    void BitBtnVyberClick();

private:
    QTabWidget *PageControlParametre = nullptr;

    QWidget *TabSheetVytvorenie = nullptr;
    QGroupBox *GroupBoxVytvorenie = nullptr;
    ui::RadioGroup *RadioGroupVytvor = nullptr;
    QLabel *LabelVyberStr = nullptr;
    QComboBox *ComboBoxVyberStr = nullptr;
    QGroupBox *GroupBoxVybrane = nullptr;
    QLabel *LabelVybStr = nullptr;
    QLabel *LabelVybPod = nullptr;
    QLabel *LabelFakt = nullptr;
    QFrame *PanelVyberPod = nullptr;
    QTableView *DBGridVybPod = nullptr;
    VyberPodnikovModel *ADOQueryVybPod = nullptr;
    ui::RadioGroup *RadioGroupVybPod = nullptr;
    QGroupBox *GroupBoxVybPod = nullptr;
    QLineEdit *EditKrok = nullptr;
    QLineEdit *EditPodn = nullptr;
    QLineEdit *EditNazov = nullptr;
    QPushButton *BitBtnVyhladaj = nullptr;
    ui::RadioGroup *RadioGroupFaktur = nullptr;
    QPushButton *BitBtnVyber = nullptr;

    QWidget *TabSheetPrezeranie = nullptr;
    QGroupBox *GroupBoxPrezeranie = nullptr;
    QFrame *PanelPrezeranie = nullptr;
    QLabel *LabelPspol = nullptr;
    QLabel *LabelPspolN = nullptr;
    QLabel *LabelPstred = nullptr;
    QLabel *LabelPstredN = nullptr;
    QLabel *LabelOkrok = nullptr;
    QLabel *LabelOPodn = nullptr;
    QLabel *LabelOPodnN = nullptr;
    QLabel *LabelOfakt = nullptr;

    // Runs the show event of the selected tab sheet.
    void zobraz();
    void buildVytvorenie();
    void buildPrezeranie();
    void vyberStredisko();
    void vyberPodnik();
    void ukazStredisko(const QString &spolocnost, const QString &stredisko);
    void ukazUlozene();
    void kontrolaKodu(QLineEdit *edit, const QString &chyba);
    void otvorVyberPodnikov(Parametre::Usporiadanie poradie);
    void chybaDatabazy(const QString &message);

    Parametre m_logika;
    AktualneParametre &m_parametre;
    QString m_podnikNazov;
};

} // namespace bovitrak::app
