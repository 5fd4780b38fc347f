#pragma once

#include "aktualneparametre.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>
#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The statements and rules of choosing the current parameters: the centre from
// `tDodav`, the customer company from `tOdb_pod`, and the one stored row of
// `tParam`. Statements throw DbError.
//
// The stored row passes through three states: none (after choosing to pick a
// centre), centre chosen ('000', '000', centre, '0') and company confirmed
// (the company and the invoicing flag written into the centre's row).
class Parametre {
public:
    struct Stredisko {
        QString spolocnost;
        QString stredisko;
        QString farma; // the pick text: company, " - ", centre, three blanks, centre name
    };
    struct NazvyStrediska {
        QString spol_nazov;
        QString stred_nazov;
    };
    struct Odberatel {
        QString podn_nazov;
        QString podn_sidlo;
        double cena_ukon = 0;
    };
    enum class Usporiadanie { Identifikacia, Nazov };
    struct Hladanie {
        QString krok;
        QString podn;
        QString nazov; // the place, matched with `podn_sidlo`
        bool isEmpty() const { return krok.isEmpty() && podn.isEmpty() && nazov.isEmpty(); }
    };

    explicit Parametre(db::TDMBovidat &dm) : m_dm(dm) {}

    // Every stored row of `tParam`, in the table's order: the one place the
    // current parameters are read from.
    static QList<AktualneParametre> ulozene(db::TDMBovidat &dm);
    // The last row of `tParam`; nullopt when it has none.
    std::optional<AktualneParametre> posledne();
    bool jeUlozene();
    // Discards the stored parameters.
    void zrusUlozene();
    // Stores the centre alone, replacing whatever row is stored, so that the
    // stored row always names the centre the screen shows.
    void ulozStredisko(const QString &spolocnost, const QString &stredisko);
    // Writes the company and the invoicing flag into the row of the parameters'
    // centre; answers the number of rows written.
    qint64 ulozPodnik(const AktualneParametre &parametre);

    bool maDodavatelov();
    QList<Stredisko> strediska();
    NazvyStrediska nazvyStrediska(const QString &spolocnost, const QString &stredisko);

    bool maOdberatelov();
    std::optional<Odberatel> odberatel(const QString &krok, const QString &podn);
    // The statement of the company pick list (`ADOQueryVybPod`) in the given order.
    static QString vyberPodnikov(Usporiadanie poradie);
    // Column positions of that statement.
    enum VyberPodnikovStlpec { StlpecKrok, StlpecPodn, StlpecNazov, StlpecSidlo, StlpecCena };

    // The first row of the pick list that matches the search, or -1: each filled
    // box is a prefix of its column (district, company, place), without regard
    // to case when the place is given. Fetches rows the model has not read yet.
    static int najdiPodnik(QAbstractItemModel &model, const Hladanie &hladanie);
    static bool zhoda(const Hladanie &hladanie, const QString &krok, const QString &podn, const QString &sidlo);

    // A district or company code as left in its box (width 3): trimmed and filled
    // with leading zeros; nullopt when it is not above "000" as text (empty, "0",
    // "000", a leading blank ...).
    static std::optional<QString> doplnKod(const QString &text);

    // Texts of the screen.
    static QString textAktParam(const AktualneParametre &p);
    static QString textVybStr(const AktualneParametre &p);
    static QString textVybPod(const AktualneParametre &p);
    static QString textFakt(const QString &fakturacia);
    static QString textOfakt(const QString &fakturacia);

private:
    db::TDMBovidat &m_dm;
};

// The company pick list `ADOQueryVybPod`: the customer companies with their
// place and price of an act, in the chosen order.
class VyberPodnikovModel : public QSqlQueryModel {
    Q_OBJECT
public:
    explicit VyberPodnikovModel(const QSqlDatabase &db, QObject *parent = nullptr);

    // Reads the list in that order; throws DbError.
    void open(Parametre::Usporiadanie poradie);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QSqlDatabase m_db;
};

} // namespace bovitrak::app
