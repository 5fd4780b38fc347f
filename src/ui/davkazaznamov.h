#pragma once

#include "ui/upravazoznamu.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLineEdit;

namespace bovitrak::ui {

// A batch of records typed one after another (inseminations, calvings,
// pregnancy checks, corrections), bound to its controls: the batch table in a
// read-only grid, the boxes of the current record, the "Dávka:" group
// ("pridaj", "oprav", "zruš") and the navigator, on the rules of StavZoznamu
// (Cancel alone while adding, Post and Cancel while correcting, a confirmed
// Delete). It is a list binding (UpravaZoznamu) with what fast keyboard entry
// adds:
//
// - an Enter chain given by the sheet as a table: while adding, Enter on a box
//   runs its check, then the row's step (defaults written, a context worked
//   out), which may name the box to go to; while correcting Enter runs the check
//   and goes to the next enabled box of the chain, the last one to the
//   navigator;
// - checks with their own caption, value after the message and focus;
// - store and continue: the record stored, the batch shown newest first and the
//   next record begun with the values the sheet carries over;
// - the refused records of a batch check (Status_zaznamu = 0) and a search by
//   the beginning of the cow number.
//
//   ui::DavkaZaznamov *davka = new ui::DavkaZaznamov(dm, DBGridOtlD, DBNavigatorOtlDV, RadioGroupOtlDV, this);
//   davka->nastavDavku("davka_otl", "Davka_otl_ID");
//   davka->pridajPole(DBEditChovO, "chom");            // … every box
//   davka->nastavRetaz({
//       {DBEditChovO, [this] { DBEditPlemZO->setText("SK"); return nullptr; }},
//       {DBEditPlemZO},
//       {DBEditPlemCO},
//       {DBEditPohOtlO},
//       {DBEditDatOtlO, [davka] { return davka->ulozAPokracuj(); }},
//   });
//   davka->nastavKontrolu(DBEditChovO, {.kontrola = …, .hodnotaPo = "000"});
//   davka->ulozenie = [this] { logika.uloz(…); };
//   davka->novyZaznam = [this] { DBEditChovO->setText(poslednyChov); };
class DavkaZaznamov : public UpravaZoznamu {
    Q_OBJECT
public:
    DavkaZaznamov(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                  QObject *parent = nullptr);

    // The batch table and its record number column; the data set is the whole
    // table (or its refused records), shown newest first once a record is
    // stored.
    void nastavDavku(const QString &tabulka, const QString &cisloZaznamu);
    const QString &tabulkaDavky() const { return m_tabulkaDavky; }
    const QString &cisloZaznamu() const { return m_cisloZaznamu; }

    // One row of the Enter chain. `priPridani` runs while a record is added,
    // after the box's check passed; it answers the control the focus goes to
    // (nullptr: `dalej`, or else the next row's box; the box itself: the focus
    // stays). While correcting the chain only moves on, to the next enabled box
    // of the chain (after the last one, the navigator); `priOprave`, when given,
    // runs first and may answer another control in the same way.
    struct KrokRetaze {
        QLineEdit *box = nullptr;
        std::function<QWidget *()> priPridani = {};
        QWidget *dalej = nullptr;
        std::function<QWidget *()> priOprave = {};
    };
    void nastavRetaz(const QList<KrokRetaze> &retaz);
    // Enter on the box, as the chain says (tests and the sheet's own keys).
    void enter(QLineEdit *box);

    // The check of a box with its caption, the value after the message and the
    // focus (UpravaZoznamu::nastavKontrolu):
    //   davka->nastavKontrolu(DBEditChovO, {.kontrola = …, .hodnotaPo = "000"});
    using Kontrola = UpravaZoznamu::KontrolaPola;

    // The check of a group of boxes (district, company and herd): it runs when
    // the focus leaves the group for a control outside it, while a record is
    // added (and corrected, unless `lenPriPridani`); a refusal is shown as a box
    // check's, `box` taking the value after it and the focus (or `fokus`).
    void nastavKontroluSkupiny(const QList<QLineEdit *> &skupina, QLineEdit *box, const Kontrola &kontrola);

    // Called from a check's follow-up (nastavPoOpusteni) or a step of the chain:
    // the chain stops there and the focus goes to `box` (a question answered
    // "&Nie" empties the box and keeps the focus in it).
    void zostanNa(QWidget *box);

    // The inherited hooks a batch sheet gives: `novyZaznam` puts the carried-over
    // values into a new record ("pridaj" and after each store), `priVolbe` runs
    // first when an item of "Dávka:" is chosen (the entry memory is reset),
    // `ulozenie` stores the record (insert while adding, update while
    // correcting, by `cisloZaznamu()` of the current row).

    // Store and continue: the record is checked and stored; the batch is read
    // again newest first, the stored record on top, and the next record begins
    // (novyZaznam, the focus on the chain's first box). A refused store keeps the
    // record with everything typed and answers the focused box; a stored one
    // answers the first box of the next record.
    QWidget *ulozAPokracuj();

    // The date a box gives to the store: the text shown ("dd.mm.yyyy"), or, in
    // a box the user left alone while a correction is stored, the record's own
    // date ("yyyy-mm-dd", textPola). An invalid date when it holds neither.
    QDate datumPola(const QLineEdit *box) const;

    // Opens the whole batch or only the records the batch check refused.
    void otvorDavku(bool lenOdmietnute = false);
    bool lenOdmietnute() const { return m_lenOdmietnute; }
    bool jePrazdna() const;

    // The search "Plemennica v dávke:": leaving `cislo` puts a whole number into
    // the cow-number form ("SK" and 12 digits); `hladaj` positions the batch on
    // the first cow number that begins with the text. The messages are captioned
    // `titulokHladania`.
    void naviazHladanie(QLineEdit *cislo, QAbstractButton *hladaj);
    // Positions the batch on the first record whose cow number begins with
    // `zaciatok`; answers false when none does.
    bool najdiPlemennicu(const QString &zaciatok);

    QString titulokHladania = QStringLiteral("Plemennica v dávke");

signals:
    // A record was stored by store and continue (the sheet shows the grid).
    void zaznamUlozeny();

protected:
    void enterNaPoli(QLineEdit *box) override;
    QWidget *prvePole() const override;

private:
    int indexVRetazi(const QWidget *box) const;
    QWidget *dalsiPovoleny(int riadok) const;
    void presunFokus(QWidget *kam);

    QString m_tabulkaDavky;
    QString m_cisloZaznamu;
    bool m_lenOdmietnute = false;
    QList<KrokRetaze> m_retaz;
    QPointer<QWidget> m_zostanNa;
};

} // namespace bovitrak::ui
