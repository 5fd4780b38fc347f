/*
 * Binds a batch table to its grid, navigator and action group on top of UpravaZoznamu, adding fast
 * keyboard entry. nastavDavku names the table and its record-number column; otvorDavku then builds
 * the SELECT and opens it. The Enter chain from nastavRetaz is walked by enterNaPoli only while
 * adding or correcting. m_zostanNa is the shared stop signal: zostanNa, a refused ulozAPokracuj or
 * a chain step sets it, and enterNaPoli clears it before each Enter and checks it after the check
 * and after the step. naviazHladanie wires a cow-number box and a button to najdiPlemennicu.
 */
#include "ui/davkazaznamov.h"

#include "common/cisloplemennice.h"
#include "common/datumy.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/grid.h"
#include "ui/groupexit.h"
#include "ui/usporiadanie.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTableView>

namespace bovitrak::ui {

namespace {

const QString TitulokDavky = QStringLiteral("Vytvorenie/ oprava dávky");
const QString PrazdnaDavka = QStringLiteral("Nie je vytvorená dávka !");
const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
const QString NieJeVDavke = QStringLiteral("Uvedená plemennica nie je v dávke !");
const QString TitulokProgramu = QStringLiteral("Bovitrak");

// A null widget answers false; isVisibleTo the window lets a box on a page not shown right now
// count as hidden.
bool mozeMatFokus(const QWidget *w)
{
    return w && w->isEnabled() && w->isVisibleTo(w->window());
}

} // namespace

DavkaZaznamov::DavkaZaznamov(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                             QObject *parent)
    : UpravaZoznamu(dm, grid, navigator, akcie, parent)
{
    // The inherited error and empty-batch messages all carry the batch's caption.
    titulokChyby = TitulokDavky;
    spravaPrazdneho = PrazdnaDavka;
    titulokPrazdneho = TitulokDavky;
}

// Must come before otvorDavku, which builds its statement from m_tabulkaDavky; the record-number
// column becomes the key of the binding.
void DavkaZaznamov::nastavDavku(const QString &tabulka, const QString &cisloZaznamu)
{
    m_tabulkaDavky = tabulka;
    m_cisloZaznamu = cisloZaznamu;
    nastavTabulku(tabulka);
    nastavKluc({cisloZaznamu});
}

void DavkaZaznamov::otvorDavku(bool lenOdmietnute)
{
    // Kept so lenOdmietnute() tells which of the two data sets is open.
    m_lenOdmietnute = lenOdmietnute;
    // The table's name is the program's own, never typed text.
    QString dotaz = QStringLiteral("SELECT * FROM ") + m_tabulkaDavky;
    if (lenOdmietnute)
        dotaz += QStringLiteral("\nWHERE Status_zaznamu = 0");
    nastavDotaz(dotaz);
    // An empty order leaves the rows as the statement gives them; only ulozAPokracuj switches to
    // newest first.
    model()->nastavPoradie(QString());
    otvor();
}

// The displayed "dd.mm.yyyy" form is tried first; when it does not parse, the same text is read as
// ISO "yyyy-mm-dd", and neither form gives an invalid date.
QDate DavkaZaznamov::datumPola(const QLineEdit *box) const
{
    const QString text = textPola(box).trimmed();
    const QDate zobrazeny = common::datum::zTextu(text);
    return zobrazeny.isValid() ? zobrazeny : QDate::fromString(text, Qt::ISODate);
}

bool DavkaZaznamov::jePrazdna() const
{
    return model()->rowCount() == 0;
}

void DavkaZaznamov::nastavRetaz(const QList<KrokRetaze> &retaz)
{
    m_retaz = retaz;
}

// Linear search by pointer; -1 for a box that is not in the chain.
int DavkaZaznamov::indexVRetazi(const QWidget *box) const
{
    for (int i = 0; i < m_retaz.size(); ++i) {
        if (m_retaz.at(i).box == box)
            return i;
    }
    return -1;
}

// Searches only rows after `riadok`, skipping boxes that cannot take the focus; when none is left
// (for example after the last row), the navigator is the target.
QWidget *DavkaZaznamov::dalsiPovoleny(int riadok) const
{
    for (int j = riadok + 1; j < m_retaz.size(); ++j) {
        if (mozeMatFokus(m_retaz.at(j).box))
            return m_retaz.at(j).box;
    }
    return navigator();
}

QWidget *DavkaZaznamov::prvePole() const
{
    // With no chain set, the first box comes from the inherited rule.
    return m_retaz.isEmpty() ? UpravaZoznamu::prvePole() : m_retaz.first().box;
}

void DavkaZaznamov::nastavKontroluSkupiny(const QList<QLineEdit *> &skupina, QLineEdit *box, const Kontrola &kontrola)
{
    QList<QWidget *> widgety;
    for (QLineEdit *b : skupina)
        widgety << b;
    // `box` and `kontrola` are captured by value; the action is read when the focus leaves the
    // group, not when the check is set up.
    ui::onGroupExit(widgety, [this, box, kontrola] {
        const Akcia akcia = stav().akcia();
        if (akcia == Akcia::Pridaj || (akcia == Akcia::Oprav && !kontrola.lenPriPridani))
            spustiKontrolu(box, kontrola);
    });
}

void DavkaZaznamov::zostanNa(QWidget *box)
{
    // A QPointer, so a box deleted meanwhile reads as null and no longer stops the chain.
    m_zostanNa = box;
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

void DavkaZaznamov::enter(QLineEdit *box)
{
    enterNaPoli(box);
}

void DavkaZaznamov::enterNaPoli(QLineEdit *box)
{
    const Akcia akcia = stav().akcia();
    const int riadok = indexVRetazi(box);
    // Boxes outside the chain, or Enter while neither adding nor correcting, keep the inherited
    // behaviour.
    if (riadok < 0 || (akcia != Akcia::Pridaj && akcia != Akcia::Oprav)) {
        UpravaZoznamu::enterNaPoli(box);
        return;
    }
    // Cleared first so that only a zostanNa made during this Enter stops the chain.
    m_zostanNa = nullptr;
    // opustPole runs the box's check; a refusal, or a check that called zostanNa, ends the Enter
    // here.
    if (!opustPole(box) || m_zostanNa)
        return;
    const KrokRetaze krok = m_retaz.at(riadok);
    // The step is picked by the action: priPridani while adding, priOprave while correcting;
    // either may be empty.
    const auto &priKroku = akcia == Akcia::Pridaj ? krok.priPridani : krok.priOprave;
    QWidget *kam = nullptr;
    // The step runs through chranene; when that answers false the chain stops without moving the
    // focus.
    if (priKroku && !chranene(box, [&] { kam = priKroku(); }))
        return;
    // A step that ended the action, or kept the focus, leaves it where it is.
    if (m_zostanNa || stav().akcia() != akcia)
        return;
    // A step answering its own box keeps the focus there, with the text selected for retyping.
    if (kam == box) {
        box->selectAll();
        return;
    }
    // `dalej` applies only while adding; while correcting a null answer goes straight to the next
    // enabled row.
    if (!kam)
        kam = akcia == Akcia::Pridaj && krok.dalej ? krok.dalej : nullptr;
    // A target that cannot take the focus is replaced by the next enabled box after it; a target
    // outside the chain falls back to the next one after the current row.
    if (kam && !mozeMatFokus(kam)) {
        // A box that does not apply to this record: on to the next one of the chain.
        const int jeho = indexVRetazi(kam);
        kam = jeho >= 0 ? dalsiPovoleny(jeho) : nullptr;
    }
    // Example: chain A, B, C with B disabled and no steps; Enter on A goes to C, Enter on C goes
    // to the navigator.
    presunBezKontroly(kam ? kam : dalsiPovoleny(riadok));
}

QWidget *DavkaZaznamov::ulozAPokracuj()
{
    // Only while adding; in any other state nothing is stored and nullptr is answered.
    if (stav().akcia() != Akcia::Pridaj)
        return nullptr;
    // Remembered in case the refusal leaves no widget focused.
    QWidget *pred = QApplication::focusWidget();
    if (!ulozZaznam()) {
        // The record keeps what it holds; the focus stays where the refusal put it.
        QWidget *tu = QApplication::focusWidget() ? QApplication::focusWidget() : pred;
        // Setting m_zostanNa makes enterNaPoli stop after the step that called this, so the focus
        // is not moved on.
        m_zostanNa = tu;
        return tu;
    }
    nacitaj();
    // For a column "Davka_otl_ID" the order becomes "Davka_otl_ID DESC", putting the highest
    // record number on top.
    model()->nastavPoradie(m_cisloZaznamu + QStringLiteral(" DESC"));
    ui::toFirstRow(grid());
    emit zaznamUlozeny();
    // The new record begins only after the signal, so receivers see the stored batch first.
    zacniNovyZaznam();
    return prvePole();
}

bool DavkaZaznamov::najdiPlemennicu(const QString &zaciatok)
{
    // A case-insensitive match on the start of cis_plem, so "sk12" finds "SK12…".
    return nastavNaRiadok({QStringLiteral("cis_plem")}, {zaciatok}, Qt::CaseInsensitive, true);
}

void DavkaZaznamov::naviazHladanie(QLineEdit *cislo, QAbstractButton *hladaj)
{
    // On leaving, a number that normalizes replaces the text; otherwise an error is shown and the
    // typed text is kept.
    ui::onExit(cislo, [this, cislo] {
        const std::optional<QString> plemennica = common::normalizujCisloPlemennice(cislo->text());
        if (!plemennica) {
            dialogs().error(common::NeuvedeneCislo(), titulokHladania);
            return;
        }
        cislo->setText(*plemennica);
    });
    // Enter in the box moves to the button, and pressOnEnter makes Enter there press it.
    ui::onEnter(cislo, [hladaj] { hladaj->setFocus(Qt::TabFocusReason); });
    ui::pressOnEnter(hladaj);
    connect(hladaj, &QAbstractButton::clicked, this, [this, cislo] {
        const QString text = cislo->text().trimmed();
        // An empty box is refused before any search; a search that finds nothing only informs,
        // without an error icon.
        if (text.isEmpty()) {
            dialogs().error(NieSuPodmienky, titulokHladania);
            return;
        }
        if (!najdiPlemennicu(text))
            dialogs().message(NieJeVDavke, TitulokProgramu, Dialogs::Icon::None);
        // Whether found or not, the box is emptied and the focus goes to the grid.
        cislo->clear();
        grid()->setFocus(Qt::OtherFocusReason);
    });
}

} // namespace bovitrak::ui
