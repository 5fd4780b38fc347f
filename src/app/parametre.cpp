/*
 * Reads and writes the current parameters kept in tParam, and looks up the insemination centres in
 * tdodav and the customer companies in todb_pod that they refer to. The look-ups run on the data
 * module's shared query, each clearing it first. Saving takes two steps: ulozStredisko replaces
 * the table with one row for the chosen centre and placeholder company codes, then ulozPodnik
 * fills in the company on that centre's row. VyberPodnikovModel loads the company list for a
 * picker, and najdiPodnik searches that list with the prefix rules of zhoda. The text helpers
 * build the labels that show the parameters.
 */
#include "parametre.h"

#include "common/displayformat.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

#include "db/dberror.h"
#include "db/loadmodel.h"

#include <QAbstractItemModel>
#include <QSqlError>
#include <QSqlQuery>

namespace bovitrak::app {

QList<AktualneParametre> Parametre::ulozene(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM tParam "));
    q.open();
    QList<AktualneParametre> riadky;
    for (; !q.eof(); q.next()) {
        riadky << AktualneParametre{
            q.asString(QStringLiteral("param_krok")),       q.asString(QStringLiteral("param_podn")),
            q.asString(QStringLiteral("param_spolocnost")), q.asString(QStringLiteral("param_stredisko")),
            q.asString(QStringLiteral("param_fakturacia")),
        };
    }
    q.close();
    return riadky;
}

std::optional<AktualneParametre> Parametre::posledne()
{
    // An empty table gives no parameters; with several rows, the last one returned is taken.
    const QList<AktualneParametre> riadky = ulozene(m_dm);
    if (riadky.isEmpty())
        return std::nullopt;
    return riadky.constLast();
}

bool Parametre::jeUlozene()
{
    return !ulozene(m_dm).isEmpty();
}

void Parametre::zrusUlozene()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("TRUNCATE tParam "));
    q.exec();
}

void Parametre::ulozStredisko(const QString &spolocnost, const QString &stredisko)
{
    // The delete and the insert commit together; if either statement throws, commit is never
    // reached.
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM tParam"));
    q.exec();
    q.clear();
    q.add(QStringLiteral(
        "INSERT INTO tParam (param_krok, param_podn, param_spolocnost, param_stredisko, param_fakturacia)"));
    // The company codes start as '000' and invoicing as '0' until ulozPodnik sets them.
    q.add(QStringLiteral("VALUES ('000', '000', %1, %2, '0')").arg(sql::text(spolocnost), sql::text(stredisko)));
    q.exec();
    t.commit();
}

qint64 Parametre::ulozPodnik(const AktualneParametre &p)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("UPDATE tParam"));
    q.add(QStringLiteral("SET param_krok = %1, param_podn = %2, param_fakturacia = %3")
              .arg(sql::text(p.param_krok), sql::text(p.param_podn), sql::text(p.param_fakturacia)));
    q.add(QStringLiteral("WHERE param_spolocnost = %1 AND param_stredisko = %2")
              .arg(sql::text(p.param_spolocnost), sql::text(p.param_stredisko)));
    // Only the row of the given centre is changed, so ulozStredisko must have stored that centre
    // first; the result of exec is passed on to the caller.
    return q.exec();
}

bool Parametre::maDodavatelov()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM tdodav LIMIT 1"));
    q.open();
    // LIMIT 1 keeps the check to at most one row, and any row means the table is not empty.
    const bool any = q.recordCount() > 0;
    q.close();
    return any;
}

QList<Parametre::Stredisko> Parametre::strediska()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT spolocnost, stredisko,"));
    // For example, centre '12', stredisko '3' and name 'Sever' give '12 - 3   Sever'; a missing
    // name gives two blanks in its place.
    q.add(QStringLiteral("CONCAT(spolocnost,' - ',stredisko,'   ',IF(stred_nazov IS NULL,'  ',stred_nazov)) AS farma"));
    q.add(QStringLiteral("FROM tdodav"));
    q.open();
    QList<Stredisko> out;
    for (; !q.eof(); q.next()) {
        out << Stredisko{q.asString(QStringLiteral("spolocnost")), q.asString(QStringLiteral("stredisko")),
                         q.asString(QStringLiteral("farma"))};
    }
    q.close();
    return out;
}

Parametre::NazvyStrediska Parametre::nazvyStrediska(const QString &spolocnost, const QString &stredisko)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT spol_nazov, stred_nazov FROM tdodav"));
    q.add(QStringLiteral("WHERE spolocnost = %1 AND stredisko = %2").arg(sql::text(spolocnost), sql::text(stredisko)));
    q.open();
    NazvyStrediska n;
    // A centre not found in tdodav leaves n as it was default-constructed.
    if (!q.eof())
        n = {q.asString(QStringLiteral("spol_nazov")), q.asString(QStringLiteral("stred_nazov"))};
    q.close();
    return n;
}

bool Parametre::maOdberatelov()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM todb_pod LIMIT 1"));
    q.open();
    const bool any = q.recordCount() > 0;
    q.close();
    return any;
}

std::optional<Parametre::Odberatel> Parametre::odberatel(const QString &krok, const QString &podn)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT podn_nazov, podn_sidlo, cena_ukon FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = %1 AND podn = %2").arg(sql::text(krok), sql::text(podn)));
    q.open();
    std::optional<Odberatel> o;
    // An unknown company gives no value.
    if (!q.eof()) {
        o = Odberatel{q.asString(QStringLiteral("podn_nazov")), q.asString(QStringLiteral("podn_sidlo")),
                      q.asFloat(QStringLiteral("cena_ukon"))};
    }
    q.close();
    return o;
}

QString Parametre::vyberPodnikov(Usporiadanie poradie)
{
    QStringList lines{QStringLiteral("SELECT krok, podn, podn_nazov, podn_sidlo, cena_ukon ")};
    // Sorted by name, or otherwise by district and then company code.
    if (poradie == Usporiadanie::Nazov)
        lines << QStringLiteral("FROM todb_pod ORDER BY podn_nazov");
    else
        lines << QStringLiteral("FROM todb_pod ORDER BY krok,podn");
    return lines.join(QLatin1Char('\n'));
}

bool Parametre::zhoda(const Hladanie &h, const QString &krok, const QString &podn, const QString &sidlo)
{
    // Each non-empty search field must be a prefix of its column: krok of the district, podn of
    // the code and nazov of the place (sidlo). Empty fields match anything, and case is ignored
    // only when nazov is given. For example, krok '1' with nazov 'br' matches district '12' at
    // 'Brezno'.
    const Qt::CaseSensitivity cs = h.nazov.isEmpty() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return (h.krok.isEmpty() || krok.startsWith(h.krok, cs)) && (h.podn.isEmpty() || podn.startsWith(h.podn, cs)) &&
           (h.nazov.isEmpty() || sidlo.startsWith(h.nazov, cs));
}

int Parametre::najdiPodnik(QAbstractItemModel &model, const Hladanie &h)
{
    // Every pending row is fetched first, so the search covers the whole list and not only the
    // part loaded so far.
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    // EditRole reads the stored values, not the formatted price text that data gives for
    // DisplayRole.
    const auto text = [&model](int row, int column) { return model.index(row, column).data(Qt::EditRole).toString(); };
    for (int row = 0; row < model.rowCount(); ++row) {
        if (zhoda(h, text(row, StlpecKrok), text(row, StlpecPodn), text(row, StlpecSidlo)))
            return row;
    }
    return -1;
}

std::optional<QString> Parametre::doplnKod(const QString &text)
{
    // The check runs before trimming. Text that sorts at or below '000' is rejected: empty text,
    // '0', '00' and text starting with a space all fail, while '001' passes.
    if (!(text > QStringLiteral("000")))
        return std::nullopt;
    const QString code = text.trimmed();
    // Short codes are padded with leading zeros: '5' gives '005' and '12 ' gives '012'. Longer
    // codes are kept as they are.
    return code.size() < 3 ? code.rightJustified(3, QLatin1Char('0')) : code;
}

QString Parametre::textAktParam(const AktualneParametre &p)
{
    // For example, centre 12, stredisko 3, district 101 and company 005 give '12 - 3   >>   101
    // 005'.
    return p.param_spolocnost + QStringLiteral(" - ") + p.param_stredisko + QStringLiteral("   >>   ") + p.param_krok +
           QStringLiteral("  ") + p.param_podn;
}

QString Parametre::textVybStr(const AktualneParametre &p)
{
    return p.param_spolocnost + QStringLiteral("   ") + p.param_stredisko;
}

QString Parametre::textVybPod(const AktualneParametre &p)
{
    return p.param_krok + QLatin1Char(' ') + p.param_podn;
}

QString Parametre::textFakt(const QString &fakturacia)
{
    // Only '1' means invoiced; any other value reads as not invoiced.
    return fakturacia == QStringLiteral("1") ? QStringLiteral("- faktúrovať") : QStringLiteral("- nefaktúrovať");
}

QString Parametre::textOfakt(const QString &fakturacia)
{
    return fakturacia == QStringLiteral("1") ? QStringLiteral("- úkon sa bude faktúrovať")
                                             : QStringLiteral("- úkon sa nebude faktúrovať");
}

VyberPodnikovModel::VyberPodnikovModel(const QSqlDatabase &db, QObject *parent) : QSqlQueryModel(parent), m_db(db) {}

void VyberPodnikovModel::open(Parametre::Usporiadanie poradie)
{
    const QString statement = Parametre::vyberPodnikov(poradie);
    db::loadWholeModel(*this, statement, m_db);
}

QVariant VyberPodnikovModel::data(const QModelIndex &index, int role) const
{
    // The price is shown from its raw value with the format '###.##'; a NULL price shows blank.
    if (role == Qt::DisplayRole && index.column() == Parametre::StlpecCena) {
        const QVariant v = QSqlQueryModel::data(index, Qt::EditRole);
        return v.isNull() ? QVariant() : QVariant(common::format::number(v.toDouble(), QStringLiteral("###.##")));
    }
    if (role == Qt::TextAlignmentRole && index.column() == Parametre::StlpecCena)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QSqlQueryModel::data(index, role);
}

QVariant VyberPodnikovModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const QStringList titles = {
        QStringLiteral("krOkr"),
        QStringLiteral("pod"),
        QStringLiteral("   názov p. podniku"),
        QStringLiteral("  miesto"),
        QStringLiteral("  cena za úkon"),
    };
    // Only the five horizontal display titles are replaced; other sections and roles fall through
    // to the base model.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < titles.size())
        return titles.at(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

} // namespace bovitrak::app
