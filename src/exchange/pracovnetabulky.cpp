/*
 * Lists the work tables and staging tables that a backup or export clears, and clears them through
 * the connection's shared query. VycistiPracovneTabulky first asks neprazdne which listed tables
 * exist and hold rows. It truncates only those, one statement each, then drops the staging tables
 * with DROP TABLE IF EXISTS. Every step catches db::DbError, so the caller goes on whatever the
 * server answers.
 */
#include "pracovnetabulky.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"

#include <QSet>

namespace bovitrak::exchange {

// The list's order is the order of truncation. Case need not match the server's, because neprazdne
// compares names lowered, though TRUNCATE uses the name as written here.
QStringList pracovneTabulky()
{
    return {
        QStringLiteral("embtr"),
        QStringLiteral("insvyk"),
        QStringLiteral("na_prip"),
        QStringLiteral("sexsem"),
        QStringLiteral("t_CasIns"),
        QStringLiteral("t_JalKrav"),
        QStringLiteral("t_MaxIns"),
        QStringLiteral("t_MaxOtl"),
        QStringLiteral("t_pinExpZVK"),
        QStringLiteral("t_plemIns"),
        QStringLiteral("t_plemPoh"),
        QStringLiteral("t_PosByk"),
        QStringLiteral("t_potExpZVK"),
        QStringLiteral("t_PripKrav"),
        QStringLiteral("t_sdni"),
        QStringLiteral("t_siviac"),
        QStringLiteral("t_spoc"),
        QStringLiteral("t_sviac"),
        QStringLiteral("t_TechIns"),
        QStringLiteral("t_TypByk"),
        QStringLiteral("t_TypIns"),
        QStringLiteral("t_VysKrav"),
        QStringLiteral("t_z2insem"),
        QStringLiteral("t10"),
        QStringLiteral("t12"),
        QStringLiteral("t14"),
        QStringLiteral("t16"),
        QStringLiteral("t18"),
        QStringLiteral("t2"),
        QStringLiteral("t20"),
        QStringLiteral("t4"),
        QStringLiteral("t6"),
        QStringLiteral("t8"),
        QStringLiteral("ti"),
        QStringLiteral("tinsmerge"),
        QStringLiteral("tr10"),
        QStringLiteral("tr12"),
        QStringLiteral("tr14"),
        QStringLiteral("tr16"),
        QStringLiteral("tr18"),
        QStringLiteral("tr2"),
        QStringLiteral("tr20"),
        QStringLiteral("tr4"),
        QStringLiteral("tr6"),
        QStringLiteral("tr8"),
        QStringLiteral("treinsmerge"),
        QStringLiteral("trvysbyky10"),
        QStringLiteral("trvysbyky12"),
        QStringLiteral("trvysbyky14"),
        QStringLiteral("trvysbyky16"),
        QStringLiteral("trvysbyky18"),
        QStringLiteral("trvysbyky2"),
        QStringLiteral("trvysbyky20"),
        QStringLiteral("trvysbyky4"),
        QStringLiteral("trvysbyky6"),
        QStringLiteral("trvysbyky8"),
        QStringLiteral("tvysbykovdruhacast"),
        QStringLiteral("tvysbyky1cast"),
        QStringLiteral("tvysbyky2cast"),
        QStringLiteral("tvysbyky3cast"),
        QStringLiteral("tvysbyky4cast"),
        QStringLiteral("zs"),
        QStringLiteral("davka_inso"),
        QStringLiteral("davka_otlo"),
    };
}

// These are dropped rather than emptied, each by its own statement, in this order.
QStringList stagingTabulky()
{
    return {QStringLiteral("stplem_in"), QStringLiteral("stplem_ot"), QStringLiteral("stplem_et"),
            QStringLiteral("stplem_zu"), QStringLiteral("stanimal")};
}

namespace {

// The work tables that hold rows now; every one when the server cannot say.
// A table that is missing or already empty is passed over: the end is the
// same as its TRUNCATE's (an error ignored, or an empty table), without
// making an InnoDB table's file again.
QStringList neprazdne(db::TDMBovidat &dm, const QStringList &tabulky)
{
    QStringList vysledok;
    try {
        auto &q = dm.ADOQueryMy();
        q.clear();
        // Catalogue names and listed names are both lowered, so t_CasIns matches however the
        // server spells it.
        q.add(QStringLiteral("SELECT LOWER(TABLE_NAME) AS t FROM information_schema.TABLES"));
        q.add(QStringLiteral("WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'"));
        q.open();
        QSet<QString> su;
        for (; !q.eof(); q.next())
            su.insert(q.asString(0));
        q.close();
        // Each existing table costs one probe; EXISTS stops at the first row instead of counting
        // them all.
        for (const QString &t : tabulky) {
            if (!su.contains(t.toLower()))
                continue;
            q.clear();
            q.add(QStringLiteral("SELECT EXISTS(SELECT 1 FROM ") + t + QStringLiteral(") AS plna"));
            q.open();
            // plna is 1 when the table has at least one row and 0 when it is empty.
            if (q.asInteger(QStringLiteral("plna")) != 0)
                vysledok << t;
            q.close();
        }
    } catch (const db::DbError &) {
        // Any failure, of the catalogue read or of a single probe, discards the partial result and
        // answers the whole list, so every table is truncated.
        return tabulky;
    }
    return vysledok;
}

} // namespace

void VycistiPracovneTabulky(db::TDMBovidat &dm)
{
    // One query object serves every statement; clear() before each add keeps earlier statement
    // text out of the next exec.
    auto &q = dm.ADOQueryMy();
    // The list of tables with rows is taken once, before the first TRUNCATE.
    for (const QString &tabulka : neprazdne(dm, pracovneTabulky())) {
        try {
            q.clear();
            q.add(QStringLiteral("TRUNCATE ") + tabulka);
            q.exec();
        } catch (const db::DbError &) {
            // A table in use or damaged: the next one follows.
        }
    }
    // Unlike the truncations, one try encloses the whole drop loop rather than each drop.
    try {
        for (const QString &tabulka : stagingTabulky()) {
            q.clear();
            q.add(QStringLiteral("DROP TABLE IF EXISTS ") + tabulka);
            q.exec();
        }
    } catch (const db::DbError &) {
        // The remaining drops are left to the next cleaning.
    }
}

} // namespace bovitrak::exchange
