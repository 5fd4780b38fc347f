/*
 * Registers cows and bulls in the herd records and moves a cow between herds, all through the data
 * module's shared query `m_dm.ADOQueryMy()`, which each method clears and refills, so each result
 * is read out before the next method runs. A cow stands in two tables: tplem_zu holds her herd
 * (district, company, herd) and intervals, and tanimal holds the farm code krok+podn with her
 * category and tree group. Registration and move write both tables inside one db::Transaction.
 * kategoria derives "1" or "3" from her calvings and batch rows, and nastavKategoriu writes such a
 * category into tanimal.
 */
#include "registracia.h"

#include "common/datumy.h"
#include "db/splice.h"

namespace bovitrak::events {

Registracia::Registracia(db::TDMBovidat &dm) : m_dm(dm) {}

std::optional<Ustajnenie> Registracia::ustajnenie(const QString &krava) const
{
    // The shared query, read from its current row after open; no row means the cow is not
    // registered.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT krok,podn,chom FROM tplem_zu"));
    q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(krava));
    q.open();
    if (q.eof())
        return std::nullopt;
    return Ustajnenie{q.asString(QStringLiteral("krok")), q.asString(QStringLiteral("podn")),
                      q.asString(QStringLiteral("chom"))};
}

QString Registracia::stromovaSkupina(const QString &farma, const QString &chom) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT strom_chom FROM tanimal"));
    q.add(QStringLiteral("WHERE cislo_farmy = ") + sql::text(farma) + QStringLiteral(" AND chom = ") + sql::text(chom));
    q.add(QStringLiteral("LIMIT 1"));
    q.open();
    // No row for that farm and herd, or a row whose group is NULL, gives group "1". LIMIT 1 takes
    // the group of any one row already there, so a new cow joins the group her herd-mates are
    // shown under.
    if (q.eof() || q.isNull(QStringLiteral("strom_chom")))
        return QStringLiteral("1");
    return q.asString(QStringLiteral("strom_chom"));
}

void Registracia::zaregistrujPlemennicu(const QString &krava, const Ustajnenie &chov, bool sIntervalmi)
{
    // The farm code is the district followed by the company: krok "101" and podn "205" give
    // "101205", the value both stromovaSkupina and the tanimal insert use.
    const QString farma = chov.krok + chov.podn;
    // The same value goes into pInt, pSer and pMed: 0 when her intervals are to be counted, SQL
    // NULL otherwise.
    const QString intervaly = sIntervalmi ? QStringLiteral("0") : sql::null();

    // A cow without her tree row would be invisible in the animal tree: both rows or none.
    db::Transaction t(m_dm);
    // Read before the shared query is cleared for the insert, because stromovaSkupina runs on that
    // same query object.
    const QString skupina = stromovaSkupina(farma, chov.chom);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Beside the herd and the number, fixed defaults: znak_ET '0', empty parents, otec_reg '000',
    // dovod_vyr '00', category '3', and today as the entry date.
    q.add(QStringLiteral("INSERT INTO tplem_zu (krok,podn,chom,cis_plem,znak_ET,ppl1,pkr1,ppl2,pkr2,ppl3,pkr3,"
                         "ppl4,pkr4,ppl5,matka,otec_lin,otec_reg,dat_nar,dat_vyr,dovod_vyr,znak_KTG,pInt,pSer,"
                         "pMed,Dat_vstupu)"));
    q.add(QStringLiteral("VALUES(") + sql::text(chov.krok) + QLatin1Char(',') + sql::text(chov.podn) +
          QLatin1Char(',') + sql::text(chov.chom) + QLatin1Char(',') + sql::text(krava) +
          QStringLiteral(",'0',NULL,0,NULL,0,NULL,0,NULL,0,NULL,NULL,NULL,'000',NULL,NULL,'00','3',") + intervaly +
          QLatin1Char(',') + intervaly + QLatin1Char(',') + intervaly + QLatin1Char(',') +
          sql::date(common::datum::dnes()) + QLatin1Char(')'));
    q.exec();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tanimal (cislo_farmy,cis_plem,znak_KTG,chom,strom_chom)"));
    q.add(QStringLiteral("VALUES(") + sql::text(farma) + QLatin1Char(',') + sql::text(krava) + QStringLiteral(",'3',") +
          sql::text(chov.chom) + QLatin1Char(',') + sql::text(skupina) + QLatin1Char(')'));
    q.exec();
    // Reached only after both inserts; an exception from either exec skips the commit.
    t.commit();
}

void Registracia::presunPlemennicu(const QString &krava, const Ustajnenie &chov)
{
    const QString farma = chov.krok + chov.podn;

    // A cow half moved would stand in one herd in the records and in another in the tree.
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // The cow number is the only selector, so a cow missing from tplem_zu changes nothing here,
    // and the INSERT ... SELECT below then finds no row either.
    q.add(QStringLiteral("UPDATE tplem_zu SET krok = ") + sql::text(chov.krok) + QStringLiteral(",podn = ") +
          sql::text(chov.podn) + QStringLiteral(",chom = ") + sql::text(chov.chom));
    q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(krava));
    q.exec();
    // The tree group of the new herd, read after the update; a herd with no cows in tanimal yet
    // gives "1".
    const QString skupina = stromovaSkupina(farma, chov.chom);
    q.clear();
    q.add(QStringLiteral("INSERT INTO tanimal (cislo_farmy,cis_plem,znak_KTG,chom,strom_chom)"));
    // The tanimal row is built from her tplem_zu row, so its category is the stored one. ON
    // DUPLICATE KEY UPDATE turns the insert into an update where a row with the same unique key
    // already exists.
    q.add(QStringLiteral("SELECT ") + sql::text(farma) + QStringLiteral(",z.cis_plem,z.znak_KTG,") +
          sql::text(chov.chom) + QLatin1Char(',') + sql::text(skupina));
    q.add(QStringLiteral("FROM tplem_zu z WHERE z.cis_plem = ") + sql::text(krava));
    q.add(QStringLiteral("ON DUPLICATE KEY UPDATE cislo_farmy = VALUES(cislo_farmy),znak_KTG = VALUES(znak_KTG),"
                         "chom = VALUES(chom),strom_chom = VALUES(strom_chom)"));
    q.exec();
    t.commit();
}

QString Registracia::kategoria(const QString &krava) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Two EXISTS tests joined by OR give 1 or 0 under the alias otelena: either a posted calving
    // in tplem_ot, or an insemination batch row of hers with category '1'.
    q.add(QStringLiteral("SELECT EXISTS(SELECT 1 FROM tplem_ot WHERE cis_plem = ") + sql::text(krava) +
          QStringLiteral(")"));
    q.add(QStringLiteral("OR EXISTS(SELECT 1 FROM davka_ins WHERE cis_plem = ") + sql::text(krava) +
          QStringLiteral(" AND znak_KTG = '1') AS otelena"));
    q.open();
    // Example: a heifer with no posted calving and only category '3' batch rows gives 0, hence
    // "3".
    return q.asInteger(QStringLiteral("otelena")) != 0 ? QStringLiteral("1") : QStringLiteral("3");
}

void Registracia::nastavKategoriu(const QString &krava, const QString &kategoria)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // Every tanimal row of the cow is updated, whatever farm it names.
    q.add(QStringLiteral("UPDATE tanimal SET znak_KTG = ") + sql::text(kategoria));
    q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(krava));
    q.exec();
}

bool Registracia::bykJeZnamy(const QString &linia, const QString &register_) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT byk_lin FROM tbyci"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(linia) + QStringLiteral(" AND byk_reg = ") +
          sql::text(register_));
    q.open();
    // Known when at least one tbyci row matches both the line and the register.
    return !q.eof();
}

void Registracia::zaregistrujByka(const QString &linia, const QString &register_)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tbyci (byk_lin,byk_reg,byk_meno,ppl1,pkr1,ppl2,pkr2,ppl3,pkr3,ppl4,pkr4,ppl5,"
                         "matka,otec_lin,otec_reg,dodavatel_spol,cena_davka)"));
    // Only the line and the register are given. The supplier becomes an empty string, the batch
    // price 0, and the name, pedigree and parents NULL.
    q.add(QStringLiteral("VALUES(") + sql::text(linia) + QLatin1Char(',') + sql::text(register_) +
          QStringLiteral(",NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,NULL,'',0)"));
    q.exec();
}

} // namespace bovitrak::events
