/*
 * Posts the typed insemination, pregnancy and calving batches into the herd tables with SQL built
 * as text and run through the data module's shared query. Each posting first checks its
 * precondition and throws common::Odmietnutie before any write. It then refreshes t_MaxOtl with
 * the batch cows' last calvings outside the transaction and reads the cows and the print rows.
 * Inside one db::Transaction it inserts the records, writes the interval columns through
 * zapisInterval, keeps the print through PoslednaDavka and commits last. pocet, kravy and citaj
 * are the readers every step uses.
 */
#include "prihratie.h"

#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/poslednadavka.h"

namespace bovitrak::events {

namespace {

// A date counts only when its year is after 1900.
QString platny(const QString &stlpec)
{
    // Example: platny("d.Dat_otel") gives IF(YEAR(d.Dat_otel) > 1900,d.Dat_otel,NULL), so a date
    // in 1900 or earlier becomes NULL and takes no part in DATEDIFF or GREATEST below.
    return QStringLiteral("IF(YEAR(%1) > 1900,%1,NULL)").arg(stlpec);
}

// A pregnancy sign that means pregnant for the service period: above "06", not "88".
QString telna(const QString &stlpec)
{
    // The sign is compared as text: '07' and '10' pass, while '06', '02' and '88' do not. It has
    // no parentheses, so callers place it as one operand of an AND inside IF.
    return QStringLiteral("%1 > '06' AND %1 <> '88'").arg(stlpec);
}

// Writes into tplem_zu.`stlpec` the value of the LAST batch row (in the order
// given) of each cow whose value is not NULL; `zdroj` is a FROM clause with the
// batch as alias d, `podmienka` (or empty) limits its rows.
QString zapisInterval(const QString &stlpec, const QString &hodnota, const QString &zdroj, const QString &podmienka,
                      const QString &poradie)
{
    // Rows that give no value are filtered out before ranking, so they never take rank 1 and an
    // earlier row of the same cow can win instead. With podmienka empty, kde is just "(hodnota) IS
    // NOT NULL".
    const QString kde = (podmienka.isEmpty() ? QString() : podmienka + QStringLiteral(" AND ")) + QStringLiteral("(") +
                        hodnota + QStringLiteral(") IS NOT NULL");
    // ROW_NUMBER per cis_plem in the given order keeps one row per cow. A cow with no qualifying
    // row is not joined, so her column keeps its old value rather than becoming NULL.
    return QStringLiteral("UPDATE tplem_zu AS z JOIN (SELECT cis_plem,v FROM (SELECT d.cis_plem,%1 AS v,"
                          "ROW_NUMBER() OVER (PARTITION BY d.cis_plem ORDER BY %2) AS poradie %3 WHERE %4) "
                          "AS r WHERE r.poradie = 1) AS x ON (x.cis_plem = z.cis_plem) SET z.%5 = x.v")
        .arg(hodnota, poradie, zdroj, kde, stlpec);
}

// The run of a printed batch; its rows are read by the posting.
reports::ReportRun zostava(const QString &report, const QString &udaje, const QHash<QString, QString> &parametre = {})
{
    // parametre are the report's parameters, such as RozPl for the pregnancy print; the other
    // prints pass none.
    reports::ReportRun run;
    run.report = report;
    run.dataSet = udaje;
    run.params = parametre;
    return run;
}

// The batch row's insemination is still recorded (alias of the batch given).
QString inseminaciaJe(const QString &alias)
{
    // Only the tplem_in record with por_REinsem = 0 counts. The alias must name a table with
    // cis_plem and Dat_insem, as the final DELETE does with "davka_tel".
    return QStringLiteral("EXISTS (SELECT 1 FROM tplem_in AS n WHERE n.cis_plem = %1.cis_plem "
                          "AND n.dat_insem = %1.Dat_insem AND n.por_REinsem = 0)")
        .arg(alias);
}

} // namespace

// The data module is held by reference and must outlive this object.
Prihratie::Prihratie(db::TDMBovidat &dm) : m_dm(dm) {}

qint64 Prihratie::pocet(const QString &statement) const
{
    // pocet, kravy and citaj all reuse ADOQueryMy, clearing it first, so each replaces whatever
    // statement the query held.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    // The number is read from the first column by its name, so the statement must put the count
    // first, as the "COUNT(*) AS pocet" statements do.
    const qint64 n = q.asInteger(q.columnNames().first());
    q.close();
    return n;
}

QStringList Prihratie::kravy(const QString &statement) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    QStringList result;
    // One cis_plem per row, in the statement's order; duplicates stay unless the SQL uses DISTINCT
    // or the caller removes them, as with dlhe.
    for (q.first(); !q.eof(); q.next())
        result << q.asString(QStringLiteral("cis_plem"));
    q.close();
    return result;
}

reports::DataTable Prihratie::citaj(const QString &statement) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    // The table is built from the open query before close, and it is what the print uses after the
    // posting deletes the batch rows.
    reports::DataTable table = reports::DataTable::fromScratch(q);
    q.close();
    return table;
}

// ---------------------------------------------------------------------------
// Preconditions

namespace {

// The batch checks' rule for posting a batch: not empty, checked, no refused record.
void overPrihratie(db::TDMBovidat &dm, Davka davka, bool skontrolovana)
{
    // A local StavKontroly that carries only the caller's checked flag, so KontrolaDavky judges
    // the batch without the work area's record.
    StavKontroly stav;
    stav.nastavSkontrolovanu(davka, skontrolovana);
    // Any obstacle (empty, not checked, refused records) is thrown here, before the posting reads
    // or writes anything.
    if (const auto prekazka = KontrolaDavky(dm, stav).prekazkaPrihratia(davka))
        throw common::Odmietnutie(*prekazka);
}

} // namespace

void Prihratie::skontrolujInseminacie(bool skontrolovana) const
{
    overPrihratie(m_dm, Davka::Inseminacie, skontrolovana);
}

void Prihratie::skontrolujTelnost() const
{
    // At least one row must have status_zaznamu = 1; with none, the posting is refused with
    // nieSuVysetrene.
    if (pocet(QStringLiteral("SELECT COUNT(*) AS pocet FROM davka_tel WHERE status_zaznamu = 1")) == 0)
        throw common::Odmietnutie(textyPrihratia::nieSuVysetrene());
}

void Prihratie::skontrolujOtelenia(bool skontrolovana) const
{
    overPrihratie(m_dm, Davka::Otelenia, skontrolovana);
}

void Prihratie::skontrolujOpisOteleni(bool prihrata) const
{
    // The calving description needs a posted batch; the caller says whether it was posted.
    if (!prihrata)
        throw common::Odmietnutie(textyPrihratia::nebolaPrihrata());
}

// ---------------------------------------------------------------------------
// Last calvings

void Prihratie::obnovMaxOtl(const QString &davka, const QString &podmienka)
{
    // Emptied and filled before the posting's transaction: TRUNCATE commits.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("TRUNCATE t_MaxOtl"));
    q.exec();
    q.clear();
    q.add(QStringLiteral("INSERT INTO t_MaxOtl (cis_plem,krok,podn,datum_otl)"));
    // One row per batch cow with her latest dat_otel in tplem_ot. Only cows of the batch that meet
    // podmienka on alias d get a row; the pregnancy posting passes d.status_zaznamu = 1.
    q.add(QStringLiteral("SELECT o.cis_plem,o.krok,o.podn,max(o.dat_otel) AS datum_otl FROM tplem_ot AS o"));
    q.add(QStringLiteral("WHERE o.cis_plem IN (SELECT d.cis_plem FROM ") + davka + QStringLiteral(" AS d") +
          (podmienka.isEmpty() ? QString() : QStringLiteral(" WHERE ") + podmienka) + QStringLiteral(")"));
    q.add(QStringLiteral("GROUP BY o.cis_plem ORDER BY o.cis_plem"));
    q.exec();
}

// ---------------------------------------------------------------------------
// Inseminations

QString Prihratie::dotazDIn()
{
    // The print query, also handed to PoslednaDavka::uloz so the last posted batch can be read and
    // printed again.
    return QStringLiteral(
        "SELECT i.cis_plem,i.krok,i.podn,i.chom,i.dat_insem,i.por_insem,i.por_REinsem,i.technik,i.byk_lin,i.byk_reg,"
        "i.znak_tchl,i.znak_sexs,i.znak_tel,i.matka,i.znak_pret,i.dat_otel,c.chov_nazov,p.podn_nazov,i.cena_ukon,"
        "i.cena_davka FROM davka_ins AS i LEFT JOIN todb_chv AS c ON (c.krok = i.krok AND c.podn = i.podn AND "
        "c.chma = i.chom) LEFT JOIN todb_pod AS p ON (p.krok = i.krok AND p.podn = i.podn) "
        "ORDER BY krok,podn,chom,cis_plem,dat_insem");
}

VysledokPrihratia Prihratie::prihrajInseminacie(bool skontrolovana)
{
    // Refused before anything is read or written.
    skontrolujInseminacie(skontrolovana);
    // Today's date as an SQL literal, stamped into dat_vstupu of each written record.
    const QString dnes = sql::date(common::datum::dnes());

    VysledokPrihratia v;
    // Filled before the insert into tplem_ot below, so L is the cow's last calving without this
    // batch's own calvings.
    obnovMaxOtl(QStringLiteral("davka_ins"));
    v.kravy = kravy(QStringLiteral("SELECT DISTINCT cis_plem FROM davka_ins ORDER BY cis_plem"));
    // The print rows are read now, while davka_ins still holds them; the DELETE near the end
    // empties it.
    v.tlac = {zostava(QStringLiteral("ReportDIn"), QStringLiteral("DavkaIns")), citaj(dotazDIn())};

    // The dates that count: C the record's calving, L the cow's last calving
    // before the posting, K the later of the two.
    const QString C = platny(QStringLiteral("d.Dat_otel"));
    const QString L = platny(QStringLiteral("m.datum_otl"));
    // K is the later of C and L when both are valid, the one that is valid otherwise, and NULL
    // only when neither is.
    const QString K =
        QStringLiteral("(CASE WHEN %1 IS NULL THEN %2 WHEN %2 IS NULL THEN %1 ELSE GREATEST(%1,%2) END)").arg(C, L);
    const QString zdroj = QStringLiteral("FROM davka_ins AS d LEFT JOIN t_MaxOtl AS m ON (m.cis_plem = d.cis_plem)");
    // The latest insemination counts first; on the same date, the row typed later wins.
    const QString poradie = QStringLiteral("d.Dat_insem DESC,d.Davka_ins_ID DESC");

    // Every write from here on is committed together by t.commit() at the end.
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    // spusti returns exec's result; the tplem_in insert uses it as the posted count.
    const auto spusti = [&q](const QString &statement) {
        q.clear();
        q.add(statement);
        return q.exec();
    };
    // A batch record that carries a calving date also registers that calving, with por_lakt 0.
    spusti(QStringLiteral("INSERT INTO tplem_ot (krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu) "
                          "SELECT krok,podn,chom,cis_plem,Dat_otel,0,znak_POHL,%1 FROM davka_ins "
                          "WHERE Dat_otel IS NOT NULL ORDER BY cis_plem,Dat_insem")
               .arg(dnes));
    // Only records with a non-blank matka go into tplem_et.
    spusti(QStringLiteral("INSERT INTO tplem_et (krok,podn,chom,cis_plem,dat_insem,matka,znak_PRET) "
                          "SELECT krok,podn,chom,cis_plem,Dat_insem,matka,znak_PRET FROM davka_ins "
                          "WHERE matka IS NOT NULL AND TRIM(matka) <> '' ORDER BY cis_plem,Dat_insem"));
    // A missing por_REinsem is stored as 0, which is the value inseminaciaJe later looks for when
    // pregnancy results are posted.
    v.pocet = int(spusti(
        QStringLiteral("INSERT INTO tplem_in (krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,znak_ktg,byk_lin,"
                       "byk_reg,technik,znak_tchl,znak_sexs,znak_tel,dodavatel_spol,dodavatel_str,cena_ukon,"
                       "cena_davka,dat_vstupu) "
                       "SELECT krok,podn,chom,cis_plem,Dat_insem,por_insem,COALESCE(por_REinsem,0),znak_KTG,byk_lin,"
                       "byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,cena_ukon,"
                       "cena_davka,%1 FROM davka_ins ORDER BY cis_plem,Dat_insem")
            .arg(dnes)));
    // A heifer reported as a cow becomes one, in the animal list and in the herd records.
    for (const char *tabulka : {"tanimal", "tplem_zu"}) {
        // Only a row whose znak_KTG is '3' changes to '1', and only for cows that carry '1' in the
        // batch.
        spusti(QStringLiteral("UPDATE %1 AS a JOIN (SELECT DISTINCT cis_plem FROM davka_ins WHERE znak_KTG = '1') "
                              "AS d ON (d.cis_plem = a.cis_plem) SET a.znak_KTG = '1' WHERE a.znak_KTG = '3'")
                   .arg(QLatin1String(tabulka)));
    }
    // Intervals: each column takes the cow's last record that gives it a value above 0.
    spusti(
        zapisInterval(QStringLiteral("pInt"),
                      QStringLiteral("IF(d.por_insem = 1 AND d.Dat_insem > %1,DATEDIFF(d.Dat_insem,%1),NULL)").arg(C),
                      zdroj, {}, poradie));
    // pSer: the days from K to the insemination, for a pregnant sign only. For example, an
    // insemination 90 days after the later calving with sign '07' writes 90.
    spusti(zapisInterval(QStringLiteral("pSer"),
                         QStringLiteral("IF(%1 AND d.Dat_insem > %2,DATEDIFF(d.Dat_insem,%2),NULL)")
                             .arg(telna(QStringLiteral("d.znak_TEL")), K),
                         zdroj, {}, poradie));
    // pMed: the days between the record's calving and the previous last calving. L comes from
    // t_MaxOtl, so a calving 400 days after it writes 400 and is never compared with itself.
    spusti(zapisInterval(QStringLiteral("pMed"), QStringLiteral("IF(%1 > %2,DATEDIFF(%1,%2),NULL)").arg(C, L), zdroj,
                         {}, poradie));
    // What this posting prints is kept as the last posted batch, with it or not at all.
    PoslednaDavka(m_dm).uloz(DruhDavky::Inseminacie, dotazDIn());
    // The batch is deleted inside the transaction, after its rows were read for the print and kept
    // by uloz.
    spusti(QStringLiteral("DELETE FROM davka_ins"));
    // The commit comes after every write, so a failure before it leaves the batch as it was.
    t.commit();
    return v;
}

// ---------------------------------------------------------------------------
// Pregnancy results

QString Prihratie::dotazVTel()
{
    return QStringLiteral(
               "SELECT i.cis_plem,i.krok,i.podn,i.chom,i.dat_insem,i.technik,i.znak_KTG,i.nKTG,i.por_insem,i.byk_lin,"
               "i.byk_reg,i.znak_TEL,i.nTEL,i.znak_vTEL,m.popis,c.chov_nazov,p.podn_nazov FROM davka_tel AS i "
               "LEFT JOIN ctelnost AS m ON (m.znak_TEL = i.znak_vTEL) LEFT JOIN todb_chv AS c ON (c.krok = i.krok "
               "AND c.podn = i.podn AND c.chma = i.chom) LEFT JOIN todb_pod AS p ON (p.krok = i.krok AND "
               "p.podn = i.podn) WHERE status_zaznamu = 1 AND %1 ORDER BY i.krok,i.podn,i.chom,i.cis_plem")
        .arg(inseminaciaJe(QStringLiteral("i")));
}

VysledokPrihratia Prihratie::prihrajTelnost(const QString &obdobie)
{
    skontrolujTelnost();
    const QString dnes = sql::date(common::datum::dnes());
    // je keeps rows whose insemination is recorded; posielane adds the checked flag and marks the
    // rows this posting writes and deletes.
    const QString je = inseminaciaJe(QStringLiteral("d"));
    const QString posielane = QStringLiteral("d.status_zaznamu = 1 AND ") + je;

    VysledokPrihratia v;
    // Only checked rows decide which cows get their last calving in t_MaxOtl.
    obnovMaxOtl(QStringLiteral("davka_tel"), QStringLiteral("d.status_zaznamu = 1"));

    // The service period of a pregnant cow: from her last calving to the insemination.
    const QString L = platny(QStringLiteral("m.datum_otl"));
    // Example: a cow with sign '07' inseminated 85 days after her last valid calving gives 85; a
    // non-pregnant sign or no valid calving gives NULL.
    const QString servis = QStringLiteral("IF(%1 AND d.Dat_insem > %2,DATEDIFF(d.Dat_insem,%2),NULL)")
                               .arg(telna(QStringLiteral("d.znak_vTEL")), L);
    const QString zdroj = QStringLiteral("FROM davka_tel AS d LEFT JOIN t_MaxOtl AS m ON (m.cis_plem = d.cis_plem)");
    // Of several results for one insemination the last typed one counts.
    const QString posledne = QStringLiteral(
        "(SELECT d.cis_plem,d.Dat_insem,d.znak_vTEL FROM davka_tel AS d JOIN (SELECT MAX(Davka_tel_ID) AS id "
        "FROM davka_tel WHERE status_zaznamu = 1 GROUP BY cis_plem,Dat_insem) AS l ON (l.id = d.Davka_tel_ID))");

    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    const auto spusti = [&q](const QString &statement) {
        q.clear();
        q.add(statement);
        return q.exec();
    };
    // Checked rows whose insemination is not recorded; the final DELETE has the same condition, so
    // these rows stay in the batch.
    v.neprihrate = kravy(QStringLiteral("SELECT d.cis_plem FROM davka_tel AS d WHERE d.status_zaznamu = 1 AND NOT ") +
                         je + QStringLiteral(" ORDER BY d.Davka_tel_ID"));
    v.tlac = {zostava(QStringLiteral("ReportVTel"), QStringLiteral("DavkaTel"), {{QStringLiteral("RozPl"), obdobie}}),
              citaj(dotazVTel())};
    // The count is the number of print rows, which are filtered like the posted rows (status 1
    // with a recorded insemination).
    v.pocet = v.tlac.riadky.rowCount();
    v.kravy = kravy(QStringLiteral("SELECT DISTINCT d.cis_plem FROM davka_tel AS d WHERE ") + posielane +
                    QStringLiteral(" ORDER BY d.cis_plem"));
    // NULL > 999 is not true, so only a known service period above 999 days lists the cow.
    QStringList dlhe = kravy(QStringLiteral("SELECT d.cis_plem ") + zdroj + QStringLiteral(" WHERE ") + posielane +
                             QStringLiteral(" AND ") + servis + QStringLiteral(" > 999 ORDER BY d.Davka_tel_ID"));
    // One box for all of them, each cow once, in the batch's order.
    dlhe.removeDuplicates();
    if (!dlhe.isEmpty())
        v.upozornenia << textyPrihratia::servisperiodaNad999(dlhe);

    // Joined on the record with por_REinsem = 0, so a result whose insemination is missing updates
    // nothing. Each cow and date takes the row with the highest Davka_tel_ID.
    spusti(QStringLiteral("UPDATE tplem_in AS i JOIN %1 AS r ON (i.cis_plem = r.cis_plem AND i.dat_insem = r.Dat_insem "
                          "AND i.por_REinsem = 0) SET i.znak_TEL = r.znak_vTEL,i.dat_vstupu = %2")
               .arg(posledne, dnes));
    // A posted result with sign '02' or '03' sets dovod_vyr to '60' and dat_vyr and dat_vstupu to
    // today in the cow's herd record.
    spusti(QStringLiteral("UPDATE tplem_zu AS z JOIN (SELECT DISTINCT d.cis_plem FROM davka_tel AS d WHERE %1 AND "
                          "d.znak_vTEL IN ('02','03')) AS r ON (r.cis_plem = z.cis_plem) "
                          "SET z.dovod_vyr = '60',z.dat_vyr = %2,z.dat_vstupu = %2")
               .arg(posielane, dnes));
    // Among the posted rows, the cow's latest typed row with a service period gives pSer.
    spusti(zapisInterval(QStringLiteral("pSer"), servis, zdroj, posielane, QStringLiteral("d.Davka_tel_ID DESC")));
    // obdobie is kept with the print, so a reprint shows the same period.
    PoslednaDavka(m_dm).uloz(DruhDavky::Telnost, dotazVTel(), obdobie);
    // Only the posted rows go; unchecked rows and rows without a recorded insemination remain.
    spusti(QStringLiteral("DELETE FROM davka_tel WHERE status_zaznamu = 1 AND ") +
           inseminaciaJe(QStringLiteral("davka_tel")));
    // Counted before the commit (the deletion keeps every row without a result):
    // COMMIT is the posting's last statement, so a failure after it cannot pass
    // for a posting undone.
    v.zostatok = int(pocet(QStringLiteral("SELECT COUNT(*) AS pocet FROM davka_tel WHERE status_zaznamu = 0")));
    // Commit is the last statement, after the remaining count was read.
    t.commit();
    return v;
}

// ---------------------------------------------------------------------------
// Calvings

QString Prihratie::dotazDOt()
{
    return QStringLiteral(
        "SELECT i.cis_plem,i.krok,i.podn,i.chom,i.znak_pohl,i.dat_otel,c.chov_nazov,p.podn_nazov FROM davka_otl AS i "
        "LEFT JOIN todb_chv AS c ON (c.krok = i.krok AND c.podn = i.podn AND c.chma = i.chom) "
        "LEFT JOIN todb_pod AS p ON (p.krok = i.krok AND p.podn = i.podn) ORDER BY krok,podn,chom,cis_plem,dat_otel");
}

VysledokPrihratia Prihratie::prihrajOtelenia(bool skontrolovana)
{
    skontrolujOtelenia(skontrolovana);
    const QString dnes = sql::date(common::datum::dnes());

    VysledokPrihratia v;
    // Refreshed before the tplem_ot insert, so L excludes this batch's calvings.
    obnovMaxOtl(QStringLiteral("davka_otl"));
    v.kravy = kravy(QStringLiteral("SELECT DISTINCT cis_plem FROM davka_otl ORDER BY cis_plem"));

    const QString C = platny(QStringLiteral("d.Dat_otel"));
    const QString L = platny(QStringLiteral("m.datum_otl"));

    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    const auto spusti = [&q](const QString &statement) {
        q.clear();
        q.add(statement);
        return q.exec();
    };
    // Only rows with Dat_otel are inserted, and pocet counts those.
    v.pocet = int(spusti(QStringLiteral("INSERT INTO tplem_ot (krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,"
                                        "dat_vstupu) SELECT krok,podn,chom,cis_plem,Dat_otel,0,znak_POHL,%1 "
                                        "FROM davka_otl WHERE Dat_otel IS NOT NULL ORDER BY Davka_otl_ID")
                             .arg(dnes)));
    // The cow's latest typed calving row decides pMed; L is read from t_MaxOtl as in the
    // insemination posting.
    spusti(zapisInterval(QStringLiteral("pMed"), QStringLiteral("IF(%1 > %2,DATEDIFF(%1,%2),NULL)").arg(C, L),
                         QStringLiteral("FROM davka_otl AS d LEFT JOIN t_MaxOtl AS m ON (m.cis_plem = d.cis_plem)"), {},
                         QStringLiteral("d.Davka_otl_ID DESC")));
    // A calved heifer is a cow.
    for (const char *tabulka : {"tanimal", "tplem_zu"}) {
        // Here every batch cow still marked '3' becomes '1', whatever the batch row says.
        spusti(QStringLiteral("UPDATE %1 AS a JOIN (SELECT DISTINCT cis_plem FROM davka_otl) AS d "
                              "ON (d.cis_plem = a.cis_plem) SET a.znak_KTG = '1' WHERE a.znak_KTG = '3'")
                   .arg(QLatin1String(tabulka)));
    }
    // The batch stays for "opis záznamov dávky"; its print is kept as the last posted calvings.
    PoslednaDavka(m_dm).uloz(DruhDavky::Otelenia, dotazDOt());
    // davka_otl is not deleted here; vymazDavkuOteleni empties it later.
    t.commit();
    return v;
}

TlacovaZostava Prihratie::opisOteleni(bool prihrata) const
{
    skontrolujOpisOteleni(prihrata);
    // Read from davka_otl, which the posting left in place, with the same query the posting kept.
    return {zostava(QStringLiteral("ReportDOt"), QStringLiteral("DavkaOtl")), citaj(dotazDOt())};
}

void Prihratie::vymazDavkuOteleni()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Empties the whole calving batch as one statement, with no transaction of its own here.
    q.add(QStringLiteral("DELETE FROM davka_otl"));
    q.exec();
}

} // namespace bovitrak::events
