/*
 * Builds the eight fixed code lists and the read-only model that shows one of them. vsetky() makes
 * every list once, on its first call, mostly through dvojstlpcovy, which gives a list its code
 * column and the "popis" column. Pohlavie alone gets a third column, "skratka". CiselnikModel
 * reads its list's table whole in open() and keeps those rows until close(). Header titles and the
 * grid's shown columns come from matching the record's field names, case ignored, against the
 * list's columns.
 */
#include "ciselniky.h"

#include "db/dberror.h"
#include "db/loadmodel.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace bovitrak::reference {

namespace {

// Column titles as the grid shows them; the leading blanks are part of the caption.
const QString Kod = QStringLiteral("kód");
const QString Popis = QStringLiteral("   popis");
const QString Skratka = QStringLiteral("  skratka");

// A list of two columns: the code field named by `kod`, titled "kód", then "popis".
Ciselnik dvojstlpcovy(const char *meno, const QString &zalozka, const QString &skupina, const char *tabulka,
                      const char *kod)
{
    return Ciselnik{QString::fromLatin1(meno),
                    zalozka,
                    skupina,
                    QString::fromLatin1(tabulka),
                    {{QString::fromLatin1(kod), Kod}, {QStringLiteral("popis"), Popis}}};
}

} // namespace

const QList<Ciselnik> &Ciselnik::vsetky()
{
    // The static is built on the first call only, and the reference it answers stays valid for the
    // rest of the program.
    static const QList<Ciselnik> all = [] {
        QList<Ciselnik> l;
        l << dvojstlpcovy("Technologia", QStringLiteral("&Technológia INS"),
                          QStringLiteral("Typy technológie inseminácie "), "ctechnol", "znak_TCHL");
        l << dvojstlpcovy("TechnologiaET", QStringLiteral("&Technológia ET"),
                          QStringLiteral("Typy technológie prenosu ET "), "ctprenet", "znak_PRET");
        l << dvojstlpcovy("ZnakyTelnosti", QStringLiteral("&Znaky teľnosti"), QStringLiteral("Znaky teľnosti "),
                          "ctelnost", "znak_TEL");
        l << dvojstlpcovy("SexSemeno", QStringLiteral("&Sexované semeno"), QStringLiteral("Kódy sexovaného semena "),
                          "csexsem", "znak_SEXS");
        Ciselnik pohlavie = dvojstlpcovy("Pohlavie", QStringLiteral("&Pohlavie"),
                                         QStringLiteral("Kódy pohlavia pri otelení "), "cpohlav", "znak_POHL");
        // Only Pohlavie has a third column, added after the code and the description.
        pohlavie.stlpce << Ciselnik::Stlpec{QStringLiteral("skratka"), Skratka};
        l << pohlavie;
        l << dvojstlpcovy("KategoriaHD", QStringLiteral("&Kategória HD"),
                          QStringLiteral("Kategórie hovädzieho dobytka "), "chdkateg", "znak_KTG");
        l << dvojstlpcovy("PovodHD", QStringLiteral("&Pôvod HD"), QStringLiteral("Kódy pôvodu hovädzieho dobytka "),
                          "chdpovod", "znak_ET");
        l << dvojstlpcovy("DovodVyradenia", QStringLiteral("&Dovod vyradenia"), QStringLiteral("Dôvody vyradenia "),
                          "cdovvyr", "dovod_vyr");
        return l;
    }();
    return all;
}

CiselnikModel::CiselnikModel(const Ciselnik &ciselnik, const QSqlDatabase &db, QObject *parent)
    : QSqlQueryModel(parent), m_ciselnik(ciselnik), m_db(db)
{
}

QString CiselnikModel::statement() const
{
    return QStringLiteral("SELECT * FROM ") + m_ciselnik.tabulka + QLatin1Char(';');
}

void CiselnikModel::open()
{
    if (m_open)
        return;
    // A code list is short; reading it whole keeps it as it was when opened.
    db::loadWholeModel(*this, statement(), m_db);
    // Set only after the load returns, so if loadWholeModel throws the model stays closed and the
    // next open() tries the read again.
    m_open = true;
}

void CiselnikModel::close()
{
    // clear() drops the rows and the query, so the next open() reads the table anew.
    clear();
    m_open = false;
}

// Maps a model column to its place in the list's columns by field name, case ignored, or to -1 for
// a table field the list does not show. For Pohlavie, the field "skratka" gives 2.
int CiselnikModel::stlpecCiselnika(int column) const
{
    const QString field = record().fieldName(column);
    for (int i = 0; i < m_ciselnik.stlpce.size(); ++i) {
        if (m_ciselnik.stlpce.at(i).pole.compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool CiselnikModel::jeZobrazeny(int column) const
{
    return stlpecCiselnika(column) >= 0;
}

QVariant CiselnikModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const int i = stlpecCiselnika(section);
        if (i >= 0 && role == Qt::DisplayRole)
            return m_ciselnik.stlpce.at(i).titulok;
        // Only the header of the list's first column, the code, is centred.
        if (i == 0 && role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
    }
    // Other roles, unknown columns and the vertical header fall back to the base model.
    return QSqlQueryModel::headerData(section, orientation, role);
}

} // namespace bovitrak::reference
