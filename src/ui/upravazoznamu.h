#pragma once

#include "ui/stavzoznamu.h"

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QDataWidgetMapper;
class QLineEdit;
class QSqlQueryModel;
class QTableView;

namespace bovitrak::db {
class DbError;
class TDMBovidat;
}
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
// stored, and the checks of the boxes, are the work area's: it gives the store
// and the delete as functions and reports a valid last required field.
class UpravaZoznamu : public QObject {
    Q_OBJECT
public:
    UpravaZoznamu(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                  QObject *parent = nullptr);

    // An edit box showing the column `stlpec`, in the Enter order. Key boxes are
    // enabled only while a record is added.
    void pridajPole(QLineEdit *box, const QString &stlpec, bool kluc = false);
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

    // Post: the store of the added or corrected record from the boxes; a refused
    // store throws DbError and the record stays in its edit state. While it runs,
    // a box the user did not change holds textPola(), so a store that reads the
    // boxes stores values, never their display form.
    std::function<void()> ulozenie;
    // Delete: deletes the current record (its key as aktualnyKluc()).
    std::function<void()> zmazanie;
    // The first line and the caption of the box that shows the server's refusal.
    QString spravaChyby = QStringLiteral("Záznam sa nepodarilo uložiť.");
    QString titulokChyby = QStringLiteral("Menovka");
    // When set, shows a store the server refused instead of the box above; the
    // record keeps its edit state all the same.
    std::function<void(const db::DbError &)> chybaUlozenia;

    // The checks of the boxes report the last required field of a new record.
    void poslednePovinnePoleSpravne();
    void povinnePoleNespravne();

    // Chooses an action as the action group does (-1 back to browsing, as Cancel).
    void zvolAkciu(Akcia akcia);
    // The navigator's Post, Cancel and Delete.
    bool uloz();
    void zrus();
    bool zmaz();

    // Enables the boxes as the state says and shows the navigator's buttons.
    void zobrazStav();

signals:
    // An action was chosen; the work area hides its groups.
    void akciaZvolena(bovitrak::ui::Akcia akcia);
    // The action ended (Post, Cancel or Delete); the work area shows its groups.
    void akciaUkoncena();

private:
    void nacitaj();
    void ukonci();
    void dalsiePole(QLineEdit *box);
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
    QSet<const QLineEdit *> m_napisane;
    QString m_dotaz;
    QStringList m_kluc;
    QList<QPair<QString, QString>> m_stlpceGridu;
    StavZoznamu m_stav;
    bool m_otvoreny = false;
};

} // namespace bovitrak::ui
