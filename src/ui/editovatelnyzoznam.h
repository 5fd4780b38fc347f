#pragma once

#include "ui/dialogs.h"

#include <QHash>
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

class QSqlTableModel;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::ui {

class DBNavigator;
class UsporiadanyModel;

// A list edited right in its grid, with a navigator of all its buttons: Insert
// appends a row, Edit opens the current cell, Post stores, Cancel drops the
// changes, Delete removes the current row after a question. Leaving a changed
// row stores it, as Post does. A store the server refuses shows why and keeps
// the row with what was typed, still unstored. Enter moves to the next column,
// from the last one back to the first.
class EditovatelnyZoznam : public QObject {
    Q_OBJECT
public:
    EditovatelnyZoznam(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, QObject *parent = nullptr);

    void nastavTabulku(const QString &tabulka)
    {
        m_tabulka = tabulka;
        m_znakyNacitane = false;
    }
    // The columns the grid shows, in order, with their titles; the others hide.
    void nastavStlpce(const QList<QPair<QString, QString>> &stlpce) { m_stlpce = stlpce; }
    // The order the server reads the rows in (empty: the table's own).
    void nastavPoradieCitania(const QString &stlpec) { m_poradieCitania = stlpec; }
    // The condition of the rows read (a WHERE clause without the word, built
    // by a logic class; empty: every row), taken at the next otvor().
    void nastavFilter(const QString &filter) { m_filter = filter; }
    // Columns shown but never edited in the grid (a key other rows refer to).
    void nastavLenNaCitanie(const QStringList &stlpce) { m_lenNaCitanie = stlpce; }

    // Reads the table (again) and stands on the first row; DbError when refused.
    // Changed rows are stored first; when that is refused the list stays as it is.
    void otvor();
    void zatvor();
    bool jeOtvoreny() const { return m_otvoreny; }

    // The client-side order of the open rows ("kokr ASC, technik ASC").
    void nastavPoradie(const QString &poradie);

    // A cell of a changed row was left: answers false when its value is refused
    // (the check has shown why); the grid goes back to the cell. The check may
    // put the value into its kept form with nastavHodnotu().
    std::function<bool(int riadok, const QString &stlpec)> kontrolaBunky;
    // Just before a changed row is stored (the row as the grid shows it).
    std::function<void(int riadok)> predUlozenim;
    // When set, the changed rows are stored in one db::Transaction and this
    // runs inside it with those rows (as the grid shows them) before they are
    // written: what else must change with them (throws db::DbError, which
    // rolls everything back and keeps the rows unstored, the reason shown).
    std::function<void(const QList<int> &riadky)> vTransakcii;
    // After the changed rows were stored (and the transaction committed).
    std::function<void()> poUlozeni;
    // The box that shows a refused store: its text (the reason follows on the
    // next lines, in Slovak for the usual refusals), caption and icon.
    QString spravaChyby = QStringLiteral("Záznam sa nepodarilo uložiť.");
    QString titulokChyby = QStringLiteral("Menovka");
    Dialogs::Icon ikonaChyby = Dialogs::Icon::Error;

    QString hodnota(int riadok, const QString &stlpec) const;
    void nastavHodnotu(int riadok, const QString &stlpec, const QVariant &hodnota);
    int stlpec(const QString &meno) const;

    // The navigator's buttons.
    void pridaj();
    void oprav();
    bool uloz();
    void zrus();
    bool zmaz();

    // Whether rows are changed and not yet stored.
    bool jeZmeneny() const;
    bool riadokZmeneny(int riadok) const;

    QSqlTableModel *data() const { return m_data; }
    UsporiadanyModel *model() const { return m_model; }
    QTableView *grid() const { return m_grid; }

private:
    void bunkaOpustena(const QModelIndex &aktualna, const QModelIndex &predchadzajuca);
    void dalsiStlpec();
    bool skontrolujZmeneneRiadky();
    void zobrazStlpce();
    void ukazOdmietnutie();
    void ukazOdmietnutie(const QString &dovod);
    bool zapis(const QList<int> &zmenene);

    db::TDMBovidat &m_dm;
    QTableView *m_grid;
    ui::DBNavigator *m_navigator;
    QSqlTableModel *m_data;
    UsporiadanyModel *m_model;
    QString m_tabulka;
    QString m_poradieCitania;
    QString m_filter;
    QStringList m_lenNaCitanie;
    QObject *m_delegatCitania = nullptr;
    QList<QPair<QString, QString>> m_stlpce;
    bool m_otvoreny = false;
    bool m_vracia = false;
    // The characters a value of each column needs (ui::znakyStlpcov), read at the first opening.
    QHash<QString, int> m_znaky;
    bool m_znakyNacitane = false;
};

} // namespace bovitrak::ui
