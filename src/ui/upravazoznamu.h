#pragma once

#include "ui/stavzoznamu.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QDataWidgetMapper;
class QLineEdit;
class QSqlQueryModel;
class QTableView;
class QWidget;

namespace bovitrak::db {
class DbError;
class TDMBovidat;
} // namespace bovitrak::db
namespace bovitrak::ui {

class DBNavigator;
class RadioGroup;
class FormatCisel;
class UsporiadanyModel;

// One list of the name lists bound to its controls: the data set shown in a
// read-only grid (sorted on the client), the edit boxes showing the current
// record, the action group and the navigator. It carries out the action pattern
// the lists share (StavZoznamu): "pridaj" empties the boxes for a new record,
// "oprav" opens the other boxes of the current one, "vymaž" leaves Delete; Post,
// Cancel or Delete on the navigator bring the list back to browsing. What is
// stored, and the checks of the boxes, are the work area's: it gives the store,
// the delete and the check of each box as functions and names the last required
// field. A check runs when its box is left and, for every box in Enter order,
// again when Post is pressed: a box passed over with the mouse, or Post pressed
// with the focus still in a box, stores nothing a check would refuse.
class UpravaZoznamu : public QObject {
    Q_OBJECT
public:
    UpravaZoznamu(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                  QObject *parent = nullptr);

    // An edit box showing the column `stlpec`, in the Enter order. Key boxes are
    // enabled only while a record is added. The box takes `dlzka` characters; 0:
    // as many as the column of nastavTabulku() holds, read when the list opens.
    void pridajPole(QLineEdit *box, const QString &stlpec, bool kluc = false, int dlzka = 0);
    // The table whose column widths limit the boxes.
    void nastavTabulku(const QString &tabulka) { m_tabulka = tabulka; }
    // The key of a new record is taken from a pick, never typed: its boxes stay
    // disabled.
    void nastavKlucePrevzate(bool prevzate) { m_klucePrevzate = prevzate; }

    // The check of a box: it refuses a value by throwing common::Odmietnutie and
    // may put an accepted one into its kept form. It runs while the record is
    // added or corrected (a key box's only while it is added), when the box is
    // left and on Post. A refusal is shown with `titulok` (empty: titulokChyby)
    // and the focus goes back to the box.
    void nastavKontrolu(QLineEdit *box, std::function<void()> kontrola, const QString &titulok = {});
    // The same with what follows a refusal: the box gets `hodnotaPo` when given,
    // `poOdmietnuti` runs with the message (a value that depends on which rule
    // refused) and the focus goes to `fokus` (nullptr: the box itself).
    // `lenPriPridani`: the check runs only while a record is added.
    struct KontrolaPola {
        std::function<void()> kontrola;
        QString titulok = {};
        std::optional<QString> hodnotaPo = {};
        std::function<void(const QString &sprava)> poOdmietnuti = {};
        QWidget *fokus = nullptr;
        bool lenPriPridani = false;
    };
    void nastavKontrolu(QLineEdit *box, KontrolaPola kontrola);
    // Whether a box is enabled while a record is added and while it is corrected
    // (pridajPole: a key box only while adding, any other box in both).
    void nastavPovolenie(QLineEdit *box, bool priPridani, bool priOprave);
    // What follows when the box is left and its check passed (not on Post): the
    // data a value brings along, a question, a jump to another box.
    void nastavPoOpusteni(QLineEdit *box, std::function<void()> akcia);
    // The last required field of a new record: left with a value its check
    // passes, Post is offered (once `zaznamUplny` answers true, when given); left
    // refused, Post is withdrawn.
    void nastavPoslednePovinne(QLineEdit *box, std::function<bool()> zaznamUplny = {});
    // Runs the checks of every box in Enter order; at the first refusal shows it,
    // puts the focus on its box and answers false.
    bool skontrolujZaznam();
    // The display format of a real column in the grid and its box ("###.##");
    // other real columns show their shortest form.
    void nastavFormat(const QString &stlpec, const QString &format);
    // The columns the grid shows, in order, with their titles; the others hide.
    void nastavStlpceGridu(const QList<QPair<QString, QString>> &stlpce) { m_stlpceGridu = stlpce; }
    // The statement of the data set (run by otvor()).
    void nastavDotaz(const QString &dotaz) { m_dotaz = dotaz; }
    // The key columns: a stored record is found again by them after a refresh.
    void nastavKluc(const QStringList &stlpce) { m_kluc = stlpce; }

    // Runs the statement, shows its rows from the first one and puts the list
    // into browsing. A refused statement arrives as DbError.
    void otvor();
    // Empties the grid and the boxes.
    void zatvor();
    bool jeOtvoreny() const { return m_otvoreny; }
    // Reads the data set again, keeping the order, and stands on the row whose
    // key columns hold `kluc` (or the first row).
    void obnov(const QStringList &kluc = {});

    // The client-side order ("byk_lin ASC, byk_reg ASC"); empty: the data set's own.
    void nastavPoradie(const QString &poradie);

    // The value of a column of the current row (empty without one).
    QString hodnota(const QString &stlpec) const;
    // The key of the current row, in the key's column order.
    QStringList aktualnyKluc() const;

    // What a box gives to the store. A box whose text the user did not change
    // gives the record's value as the data set holds it (NULL stays NULL, a
    // price keeps all its decimals, not the "###.##" it shows); a box of a new
    // record or one typed into gives what was typed.
    QVariant hodnotaPola(const QLineEdit *box) const;
    // The same as text: a null QString for NULL, a real number with all its
    // digits and a decimal comma ("13,456").
    QString textPola(const QLineEdit *box) const;
    // Whether the user typed into the box since the action began, or it holds
    // something other than what the record showed in it.
    bool poleZmenene(const QLineEdit *box) const;
    // Puts the grid on the first row (in the order shown) that matches, or
    // answers false.
    bool nastavNaRiadok(const QStringList &stlpce, const QStringList &hodnoty, Qt::CaseSensitivity velkost,
                        bool lenPredpona = false);

    QTableView *grid() const { return m_grid; }
    ui::DBNavigator *navigator() const { return m_navigator; }
    ui::RadioGroup *akcie() const { return m_akcie; }
    UsporiadanyModel *model() const { return m_model; }
    QSqlQueryModel *data() const { return m_data; }
    const StavZoznamu &stav() const { return m_stav; }
    const QList<QLineEdit *> &polia() const { return m_polia; }

    // Post: the store of the added or corrected record from the boxes, once
    // every check passed. A store the server refuses throws DbError, a value a
    // check refuses common::Odmietnutie (shown as the box check shows it); the
    // record stays in its edit state either way. While it runs, a box the user
    // did not change holds textPola(), so a store that reads the boxes stores
    // values, never their display form.
    std::function<void()> ulozenie;
    // Delete: deletes the current record (its key as aktualnyKluc()).
    std::function<void()> zmazanie;
    // Runs when a new record begins, once its boxes are empty: the values a new
    // record starts with.
    std::function<void()> novyZaznam;
    // Runs first when an action is chosen (not when it ends).
    std::function<void(Akcia)> priVolbe;
    // When set, "oprav" and "vymaž" on an empty list show this error box and
    // clear the action group (otherwise "oprav" clears it silently).
    QString spravaPrazdneho;
    QString titulokPrazdneho;
    // The first line and the caption of the box that shows the server's refusal.
    QString spravaChyby = QStringLiteral("Záznam sa nepodarilo uložiť.");
    QString titulokChyby = QStringLiteral("Menovka");
    // The first line of the box that shows a look-up the server could not
    // answer while a box is checked or left (captioned titulokChyby).
    QString spravaChybyOverenia = QStringLiteral("Údaje sa nepodarilo overiť.");

    // Runs what leaving or Enter on a box does beyond its check (a look-up, a
    // registration, a context): a database error is shown as a check's, captioned
    // titulokChyby, and the focus stays in the box. Answers false then.
    bool chranene(QWidget *box, const std::function<void()> &akcia);
    // When set, shows a store the server refused instead of the box above; the
    // record keeps its edit state all the same.
    std::function<void(const db::DbError &)> chybaUlozenia;
    // When set, shows a delete the server refused instead of the box above.
    std::function<void(const db::DbError &)> chybaZmazania;

    // The checks of the boxes report the last required field of a new record.
    void poslednePovinnePoleSpravne();
    void povinnePoleNespravne();

    // Chooses an action as the action group does (-1 back to browsing, as Cancel).
    void zvolAkciu(Akcia akcia);
    // The navigator's Post, Cancel and Delete.
    bool uloz();
    // Post without its end: every check, then the store; a refusal is shown and
    // the record keeps its edit state. Answers whether the record was stored.
    bool ulozZaznam();
    void zrus();
    bool zmaz();

    // Enables the boxes as the state says and shows the navigator's buttons.
    void zobrazStav();

signals:
    // An action was chosen; the work area hides its groups.
    void akciaZvolena(bovitrak::ui::Akcia akcia);
    // The action ended (Post, Cancel or Delete); the work area shows its groups.
    void akciaUkoncena();

protected:
    // Enter in a box: the next enabled box in Enter order, after the last one
    // the navigator.
    virtual void enterNaPoli(QLineEdit *box) { dalsiePole(box); }
    // The box a new record starts in.
    virtual QWidget *prvePole() const;
    // What leaving the box runs: its check and, when it passes, what follows.
    // Answers false when the check refused (the refusal is shown).
    bool opustPole(QLineEdit *box);
    // Moves the focus without the check of the box it leaves (that ran already).
    void presunBezKontroly(QWidget *kam);
    // Empties the boxes for a new record, gives it its starting values and puts
    // the focus into its first box.
    void zacniNovyZaznam();
    // Reads the data set again (the order and the titles stay).
    void nacitaj();
    // Runs a check as a box's check runs: a refusal is shown with its caption,
    // the box gets the value after it and the focus goes where it says.
    bool spustiKontrolu(QLineEdit *box, const KontrolaPola &kontrola);

private:
    void ukonci();
    // Enables the boxes as the action says.
    void povolPolia();
    void dalsiePole(QLineEdit *box);
    void nastavDlzky();
    void rozsirStlpce();
    bool kontrolaPlati(int pole) const;
    // Runs the check of a box; a refusal is shown and the focus goes back to the box.
    bool skontrolujPole(int pole);
    void sledujOpustenie(QLineEdit *box);
    // Empties the boxes of a new record and gives it its starting values.
    void pripravNovyZaznam();
    QModelIndex indexPola(const QLineEdit *box) const;

    db::TDMBovidat &m_dm;
    QTableView *m_grid;
    ui::DBNavigator *m_navigator;
    ui::RadioGroup *m_akcie;
    QSqlQueryModel *m_data;
    UsporiadanyModel *m_model;
    QDataWidgetMapper *m_mapper;
    FormatCisel *m_format;
    FormatCisel *m_formatBoxov;
    QList<QLineEdit *> m_polia;
    QList<bool> m_kluceBoxov;
    QList<int> m_dlzky;
    QHash<QLineEdit *, KontrolaPola> m_kontroly;
    QHash<QLineEdit *, std::function<void()>> m_poOpusteni;
    // Per box: enabled while adding, enabled while correcting.
    QList<std::pair<bool, bool>> m_povolenie;
    QList<QLineEdit *> m_sledovane;
    QLineEdit *m_poslednePovinne = nullptr;
    std::function<bool()> m_zaznamUplny;
    QString m_tabulka;
    bool m_dlzkyNastavene = false;
    bool m_klucePrevzate = false;
    // Post runs the checks, or the focus moves past a box already checked: the
    // focus moved runs no check of its own.
    bool m_bezKontroly = false;
    QSet<const QLineEdit *> m_napisane;
    QString m_dotaz;
    QStringList m_kluc;
    QList<QPair<QString, QString>> m_stlpceGridu;
    StavZoznamu m_stav;
    bool m_otvoreny = false;
    // The characters of a column's display format (its box is that wide), and of
    // its values as the table holds them.
    QHash<QString, int> m_znakyFormatu;
    QHash<QString, int> m_znakyStlpcov;
};

} // namespace bovitrak::ui
