#include "ui/davkazaznamov.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace bovitrak::ui {

DavkaZaznamov::DavkaZaznamov(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                             QObject *parent)
    : UpravaZoznamu(dm, grid, navigator, akcie, parent)
{
}

void DavkaZaznamov::nastavDavku(const QString &tabulka, const QString &cisloZaznamu)
{
    m_tabulkaDavky = tabulka;
    m_cisloZaznamu = cisloZaznamu;
}

// TODO: the bodies below are filled in by the next commit.
void DavkaZaznamov::nastavRetaz(const QList<KrokRetaze> &retaz) { m_retaz = retaz; }
void DavkaZaznamov::enter(QLineEdit *box) { enterNaPoli(box); }
void DavkaZaznamov::nastavKontrolu(QLineEdit *, const Kontrola &) {}
void DavkaZaznamov::nastavPovolenie(QLineEdit *, bool, bool) {}
void DavkaZaznamov::zostanNa(QWidget *box) { m_zostanNa = box; }
QWidget *DavkaZaznamov::ulozAPokracuj() { return nullptr; }
void DavkaZaznamov::otvorDavku(bool lenOdmietnute) { m_lenOdmietnute = lenOdmietnute; }
bool DavkaZaznamov::jePrazdna() const { return true; }
void DavkaZaznamov::naviazHladanie(QLineEdit *, QAbstractButton *) {}
bool DavkaZaznamov::najdiPlemennicu(const QString &) { return false; }
void DavkaZaznamov::enterNaPoli(QLineEdit *box) { UpravaZoznamu::enterNaPoli(box); }
int DavkaZaznamov::indexVRetazi(const QWidget *) const { return -1; }
QWidget *DavkaZaznamov::dalsiPovoleny(int) const { return nullptr; }
void DavkaZaznamov::presunFokus(QWidget *) {}

} // namespace bovitrak::ui
