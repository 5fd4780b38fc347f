/*
 * Tests KontrolaDavky. It checks the insemination batch (davka_ins) and the calving batch
 * (davka_otl) against each cow's posted history and writes every record's Status_zaznamu and
 * ERR_oznam. A StavKontroly keeps, per batch, whether that batch is checked and whether it is
 * posted. Histories are written in a compact text form by napisHistoriu, which refreshes
 * PrehladInseminacii afterwards, and batch records are inserted directly. The tests also cover the
 * culled-cow questions asked before an insemination check, undoing a culling, all-or-nothing
 * writes under trigger faults, the preconditions for posting, and the printed report of refused
 * records.
 */
#include "common/prehladinseminacii.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/kontroladavky.h"
#include "reports/engine/reportproject.h"
#include "support/pdftext.h"
#include "support/scripteddialogs.h"
#include "support/testdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Registering Davka and ChybneZaznamy as metatypes lets them serve as QTest data columns and
// QFETCH targets.
Q_DECLARE_METATYPE(bovitrak::events::Davka)
Q_DECLARE_METATYPE(bovitrak::events::ChybneZaznamy)

using namespace bovitrak;
using namespace bovitrak::events;
namespace T = bovitrak::events::textyKontroly;

namespace {

// Krava is registered in most tests. Ina is often left unregistered so that her records draw the
// neevidovana mark.
const QString Krava = QStringLiteral("SK000000000001");
const QString Ina = QStringLiteral("SK000000000002");

// A cow's history written compactly: "I 2023-05-05 09" a first insemination with
// its sign of pregnancy, "R 2023-05-25 00" a re-insemination the same way,
// "O 2024-02-10" a calving; events separated by ';'.
struct Udalost {
    // 'I' for a first insemination, 'R' for a re-insemination, 'O' for a calving.
    QChar druh;
    QDate datum;
    // The sign of pregnancy; empty for a calving.
    QString znak;
};

// Empty parts are skipped, so "" gives no events. Each part needs at least a kind and a date,
// since p[1] is read unchecked; a missing sign becomes empty through p.value(2). For example "I
// 2023-05-05 09" gives {'I', 2023-05-05, "09"}.
QList<Udalost> historia(const QString &text)
{
    QList<Udalost> udalosti;
    for (const QString &cast : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList p = cast.trimmed().split(QLatin1Char(' '));
        udalosti.append({p[0][0], QDate::fromString(p[1], Qt::ISODate), p.value(2)});
    }
    return udalosti;
}

// A record of a batch written compactly: insemination batch "2024-03-01/0/2024-02-10"
// (insemination date / re-insemination order / calving date, empty when none),
// calving batch "2024-02-10" (empty: no date).
struct Zaznam {
    QDate datInsem;
    int re = 0;
    QDate datOtel;
};

// A missing order reads as 0 and an empty third field gives a null date. So "2024-03-01/1/" is a
// re-insemination of order 1 with no calving date.
Zaznam zaznamIns(const QString &text)
{
    const QStringList p = text.split(QLatin1Char('/'));
    return {QDate::fromString(p[0], Qt::ISODate), p.value(1).toInt(), QDate::fromString(p.value(2), Qt::ISODate)};
}

} // namespace

class TestKontrolaDavky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;
    // Holds the PDFs written by printsTheRefusedRecords and is removed together with the test
    // object.
    QTemporaryDir dir;

    void exec(const QString &statement) { test::exec(dm, statement); }
    int count(const QString &statement) { return test::scalar(dm, statement).toInt(); }

    void napisHistoriu(const QString &cow, const QString &text)
    {
        int poradie = 0;
        for (const Udalost &u : historia(text)) {
            if (u.druh == QLatin1Char('O')) {
                test::addCalving(dm, cow, u.datum);
                continue;
            }
            const int re = u.druh == QLatin1Char('R') ? 1 : 0;
            poradie += 1 - re;
            test::addInsemination(dm, cow, u.datum, poradie, re);
            exec(QStringLiteral(
                     "UPDATE tplem_in SET znak_TEL = %1 WHERE cis_plem = %2 AND dat_insem = %3 AND por_REinsem = %4")
                     .arg(sql::text(u.znak), sql::text(cow), sql::date(u.datum), sql::integer(re)));
        }
        // Refreshes the insemination overview once the whole history is written.
        common::PrehladInseminacii::obnov(dm);
    }

    // cis_plemC is the cow number without its first two characters. The record starts with status
    // 1 and message ' ', which spravy reads as passed, so a record the check leaves untouched
    // shows as passed. Returns the new id from LAST_INSERT_ID on the same connection.
    int pridajInseminaciu(const QString &cow, const Zaznam &z, const QString &krok = QStringLiteral("101"),
                          const QString &podn = QStringLiteral("001"))
    {
        exec(QStringLiteral(
                 "INSERT INTO davka_ins (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_insem,technik,znak_KTG,"
                 "por_insem,por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,cena_ukon,cena_davka,"
                 "dodavatel_spol,dodavatel_str,Dat_otel,Status_zaznamu,ERR_oznam) VALUES (%1,'SK',%2,%3,%4,'001',"
                 "%5,'000001','1',1,%6,' HF','101','00','0','  ',12.5,20,'01','001',%7,1,' ')")
                 .arg(sql::text(cow), sql::text(cow.mid(2)), sql::text(krok), sql::text(podn), sql::date(z.datInsem),
                      sql::integer(z.re), sql::date(z.datOtel)));
        return test::scalar(dm, QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // Same pattern as pridajInseminaciu for the calving batch. The herd is always '001', and so is
    // the company code podn.
    int pridajOtelenie(const QString &cow, const QDate &datum, const QString &krok = QStringLiteral("101"))
    {
        exec(QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,znak_POHL,"
                            "Status_zaznamu,ERR_oznam) VALUES (%1,'SK',%2,%3,'001','001',%4,'01',1,' ')")
                 .arg(sql::text(cow), sql::text(cow.mid(2)), sql::text(krok), sql::date(datum)));
        return test::scalar(dm, QStringLiteral("SELECT LAST_INSERT_ID()")).toInt();
    }

    // The message of each record in the batch's order; "" for a passed record,
    // "?" for a record whose status and message disagree.
    QStringList spravy(Davka davka)
    {
        const bool ins = davka == Davka::Inseminacie;
        QSqlQuery q(dm.connection());
        const bool ok =
            q.exec(ins ? QStringLiteral("SELECT Status_zaznamu,ERR_oznam FROM davka_ins ORDER BY Davka_ins_ID")
                       : QStringLiteral("SELECT Status_zaznamu,ERR_oznam FROM davka_otl ORDER BY Davka_otl_ID"));
        // The failure is only logged; the empty list then fails the caller's comparison.
        if (!ok)
            qWarning("%s", qPrintable(q.lastError().text()));
        QStringList out;
        while (q.next()) {
            const int status = q.value(0).toInt();
            const QString sprava = q.value(1).toString();
            if (status == 1)
                out << (sprava == QStringLiteral(" ") ? QString() : QStringLiteral("?") + sprava);
            else
                out << (status == 0 ? sprava : QStringLiteral("?"));
        }
        return out;
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, QStringLiteral("tst_kontroladavky")); }
    void cleanupTestCase() { test::dropDatabase(dm, QStringLiteral("tst_kontroladavky")); }
    // todb_pod and todb_chv are not cleared here, which is why printsTheRefusedRecords empties
    // them itself. The overview is refreshed after the delete so it starts empty.
    void init()
    {
        for (const char *table : {"tplem_in", "tplem_ot", "tplem_et", "tplem_zu", "tanimal", "davka_ins", "davka_otl"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        exec(QStringLiteral("DROP TRIGGER IF EXISTS kontrola_zlyha"));
        common::PrehladInseminacii::obnov(dm);
    }

    void insemination_data()
    {
        QTest::addColumn<QString>("stav");     // "", "neevidovana", "vyradena"
        QTest::addColumn<bool>("zrusit");      // the answer to the culled-cow question
        QTest::addColumn<QString>("udalosti"); // the cow's posted history
        QTest::addColumn<QStringList>("zaznamy");
        QTest::addColumn<QStringList>("ocakavane");

        // Yes clears the culling before the check, so the record passes.
        QTest::newRow("culled, Yes undoes the culling")
            << "vyradena" << true << "" << QStringList{"2024-03-01/0/"} << QStringList{""};
        QTest::newRow("culled, No refuses")
            << "vyradena" << false << "" << QStringList{"2024-03-01/0/"} << QStringList{T::insVyradena};
        // One question is asked for the cow, as the size check in insemination confirms, yet No
        // marks both of her records.
        QTest::newRow("culled, No refuses every record of the cow")
            << "vyradena" << false << "" << QStringList{"2024-03-01/0/", "2024-03-01/1/"}
            << QStringList{T::insVyradena, T::insVyradena};
        QTest::newRow("unregistered") << "neevidovana" << false << "" << QStringList{"2024-03-01/0/"}
                                      << QStringList{T::neevidovana};
        // Same date and re-insemination order 0 as the posted 'I', so the insemination counts as
        // already reported. Order 1 on the same date passes in the next row.
        QTest::newRow("insemination reported")
            << "" << false << "I 2024-03-01 88" << QStringList{"2024-03-01/0/"} << QStringList{T::insNahlasena};
        QTest::newRow("another re-insemination order passes")
            << "" << false << "I 2024-03-01 88" << QStringList{"2024-03-01/1/"} << QStringList{""};
        QTest::newRow("one faulty record of two with one cow and date marks one")
            << "" << false << "I 2024-03-01 88" << QStringList{"2024-03-01/0/", "2024-03-01/1/"}
            << QStringList{T::insNahlasena, ""};
        // The record's calving date 2024-02-10 is already posted as an 'O'.
        QTest::newRow("calving reported") << "" << false << "I 2023-05-05 09;O 2024-02-10"
                                          << QStringList{"2024-04-01/0/2024-02-10"} << QStringList{T::otlNahlasene};
        // Records one and three repeat each other; only the later, third, is refused.
        QTest::newRow("insemination twice in the batch: the later one")
            << "" << false << "" << QStringList{"2024-03-01/0/", "2024-03-05/0/", "2024-03-01/0/"}
            << QStringList{"", "", T::insNahlasena};
        // Two records carry the same calving date, and the second gets the duplicate mark.
        QTest::newRow("calving twice in the batch: the later one")
            << "" << false << "I 2023-05-05 09" << QStringList{"2024-03-01/0/2024-02-10", "2024-03-05/1/2024-02-10"}
            << QStringList{"", T::otlDuplicitne};
        // The sign is read from the last first insemination on or before the record's calving
        // date. '09' passes and '00' is refused. Re-inseminations and inseminations after the
        // calving are ignored, and without a calving date the sign is not read.
        QTest::newRow("last event 09 passes")
            << "" << false << "I 2023-05-05 09" << QStringList{"2024-03-01/0/2024-02-10"} << QStringList{""};
        QTest::newRow("last event 00 refused")
            << "" << false << "I 2023-05-05 00" << QStringList{"2024-03-01/0/2024-02-10"}
            << QStringList{T::znakTelnosti};
        QTest::newRow("no event passes") << "" << false << "" << QStringList{"2024-03-01/0/2024-02-10"}
                                         << QStringList{""};
        QTest::newRow("a calving last passes") << "" << false << "I 2022-05-05 00;O 2023-02-10"
                                               << QStringList{"2024-03-01/0/2024-02-10"} << QStringList{""};
        QTest::newRow("a re-insemination does not decide") << "" << false << "I 2023-05-05 09;R 2023-05-25 00"
                                                           << QStringList{"2024-03-01/0/2024-02-10"} << QStringList{""};
        QTest::newRow("an insemination after the calving does not decide")
            << "" << false << "I 2023-05-05 09;I 2024-03-01 00" << QStringList{"2024-04-01/0/2024-02-10"}
            << QStringList{""};
        QTest::newRow("an insemination on the calving day decides")
            << "" << false << "I 2023-05-05 09;I 2024-02-10 00" << QStringList{"2024-04-01/0/2024-02-10"}
            << QStringList{T::znakTelnosti};
        QTest::newRow("no calving date: the sign is not read")
            << "" << false << "I 2023-05-05 00" << QStringList{"2024-03-01/0/"} << QStringList{""};
    }
    // Order matters: vyradenePlemennice asks its questions first, and each Yes is applied through
    // zrusVyradenie before skontroluj runs.
    void insemination()
    {
        QFETCH(QString, stav);
        QFETCH(bool, zrusit);
        QFETCH(QString, udalosti);
        QFETCH(QStringList, zaznamy);
        QFETCH(QStringList, ocakavane);

        if (stav != QStringLiteral("neevidovana"))
            test::addCow(dm, Krava);
        if (stav == QStringLiteral("vyradena")) {
            // Culling sets dat_vyr and dovod_vyr and removes the cow from tanimal. Undoing must
            // restore both, as checked at the end.
            exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2023-12-01',dovod_vyr = '60'"));
            exec(QStringLiteral("DELETE FROM tanimal"));
        }
        napisHistoriu(Krava, udalosti);
        for (const QString &z : zaznamy)
            pridajInseminaciu(Krava, zaznamIns(z));

        StavKontroly stavKontroly;
        KontrolaDavky kontrola(dm, stavKontroly);
        const QList<VyradenaPlemennica> otazky = kontrola.vyradenePlemennice();
        QCOMPARE(otazky.size(), stav == QStringLiteral("vyradena") ? 1 : 0);
        for (const VyradenaPlemennica &k : otazky)
            if (zrusit)
                kontrola.zrusVyradenie(k);
        const SuhrnKontroly suhrn = kontrola.skontroluj(Davka::Inseminacie);

        QCOMPARE(spravy(Davka::Inseminacie), ocakavane);
        QCOMPARE(suhrn.pocet, int(zaznamy.size()));
        // The refused count equals the non-empty expected messages.
        QCOMPARE(suhrn.chybne, int(ocakavane.size() - ocakavane.count(QString())));
        QVERIFY(stavKontroly.skontrolovana(Davka::Inseminacie));
        QCOMPARE(suhrn.bezChyb(), suhrn.chybne == 0);
        if (stav == QStringLiteral("vyradena")) {
            // After Yes the culling record has no date and reason '00', and the cow is back in
            // tanimal.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tplem_zu WHERE dat_vyr IS NULL AND dovod_vyr = '00'")),
                     zrusit ? 1 : 0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tanimal")), zrusit ? 1 : 0);
        }
    }

    void calving_data()
    {
        QTest::addColumn<QString>("stav");
        QTest::addColumn<QString>("udalosti");
        QTest::addColumn<QStringList>("zaznamy"); // calving dates, "" none
        QTest::addColumn<QStringList>("ocakavane");

        QTest::newRow("culled") << "vyradena"
                                << "I 2023-05-05 09" << QStringList{"2024-02-10"} << QStringList{T::otlVyradena};
        QTest::newRow("unregistered") << "neevidovana"
                                      << "" << QStringList{"2024-02-10"} << QStringList{T::neevidovana};
        QTest::newRow("recorded") << ""
                                  << "I 2023-05-05 09;O 2024-02-10" << QStringList{"2024-02-10"}
                                  << QStringList{T::otlEvidovane};
        // 2023-05-05 + 250 days = 2024-01-10
        QTest::newRow("250 days after a 09")
            << ""
            << "I 2023-05-05 09" << QStringList{"2024-01-10"} << QStringList{T::datumOtelenia};
        // 2023-05-05 plus 255 days is 2024-01-15. The accepted span reaches 315 days, which is
        // 2024-03-15 across the leap day, so 2024-03-16 at 316 days is refused.
        QTest::newRow("255 days passes") << ""
                                         << "I 2023-05-05 09" << QStringList{"2024-01-15"} << QStringList{""};
        QTest::newRow("315 days passes") << ""
                                         << "I 2023-05-05 08" << QStringList{"2024-03-15"} << QStringList{""};
        QTest::newRow("316 days") << ""
                                  << "I 2023-05-05 07" << QStringList{"2024-03-16"} << QStringList{T::datumOtelenia};
        QTest::newRow("sign 00") << ""
                                 << "I 2023-05-05 00" << QStringList{"2024-02-10"} << QStringList{T::znakTelnosti};
        // When both the sign and the date fail, the sign's message is written.
        QTest::newRow("sign 00 and 250 days: the sign")
            << ""
            << "I 2023-05-05 00" << QStringList{"2024-01-10"} << QStringList{T::znakTelnosti};
        QTest::newRow("no insemination") << ""
                                         << "" << QStringList{"2024-02-10"} << QStringList{T::bezInseminacie};
        // An insemination before an earlier calving does not count for this one.
        QTest::newRow("only a calving before")
            << ""
            << "I 2022-05-05 09;O 2023-02-10" << QStringList{"2024-02-10"} << QStringList{T::bezInseminacie};
        QTest::newRow("a re-insemination does not decide")
            << ""
            << "I 2023-05-05 09;R 2023-05-26 00" << QStringList{"2024-02-10"} << QStringList{""};
        // A calving without a date draws the date message.
        QTest::newRow("no date") << ""
                                 << "I 2023-05-05 09" << QStringList{""} << QStringList{T::datumOtelenia};
        QTest::newRow("twice in the batch: the later one")
            << ""
            << "I 2023-05-05 09" << QStringList{"2024-02-10", "2024-02-10"} << QStringList{"", T::otlDuplicitne};
    }
    // The calving check asks no culled-cow question and sets only its own batch's checked flag.
    void calving()
    {
        QFETCH(QString, stav);
        QFETCH(QString, udalosti);
        QFETCH(QStringList, zaznamy);
        QFETCH(QStringList, ocakavane);

        if (stav != QStringLiteral("neevidovana"))
            test::addCow(dm, Krava);
        if (stav == QStringLiteral("vyradena"))
            exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2023-12-01',dovod_vyr = '60'"));
        napisHistoriu(Krava, udalosti);
        for (const QString &z : zaznamy)
            pridajOtelenie(Krava, QDate::fromString(z, Qt::ISODate));

        StavKontroly stavKontroly;
        KontrolaDavky kontrola(dm, stavKontroly);
        const SuhrnKontroly suhrn = kontrola.skontroluj(Davka::Otelenia);
        QCOMPARE(spravy(Davka::Otelenia), ocakavane);
        QCOMPARE(suhrn.chybne, int(ocakavane.size() - ocakavane.count(QString())));
        QVERIFY(stavKontroly.skontrolovana(Davka::Otelenia));
        QVERIFY(!stavKontroly.skontrolovana(Davka::Inseminacie));
        // The calving check never undoes a culling.
        if (stav == QStringLiteral("vyradena"))
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM tplem_zu WHERE dat_vyr IS NULL")), 0);
    }

    // The second check must replace the first check's message, not add to it, while the record
    // itself stays in the batch.
    void aSecondCheckClearsOldMarks()
    {
        test::addCow(dm, Krava);
        const int id = pridajOtelenie(Krava, QDate(2024, 2, 10));
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        kontrola.skontroluj(Davka::Otelenia);
        QCOMPARE(spravy(Davka::Otelenia), QStringList{T::bezInseminacie});
        napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
        kontrola.skontroluj(Davka::Otelenia);
        QCOMPARE(spravy(Davka::Otelenia), QStringList{""});
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM davka_otl WHERE Davka_otl_ID = %1").arg(id)), 1);
    }

    // Builds histories for two batch cows in different companies and one cow outside the batch,
    // then reads t_plemPoh to see which cows the time line holds.
    void timeLineHoldsTheBatchsCowsOfAnyCompany()
    {
        // The other company's cow has a history that refuses her calving; a cow
        // outside the batch stays out of the time line.
        const QString mimo = QStringLiteral("SK000000000003");
        test::addCow(dm, Krava);
        test::addCow(dm, Ina, QStringLiteral("205"), QStringLiteral("006"));
        test::addCow(dm, mimo);
        test::addInsemination(dm, Ina, QDate(2023, 5, 5), 1, 0, QStringLiteral("205"), QStringLiteral("006"));
        // At this point only Ina's insemination exists, so only her sign becomes '00'. Krava's
        // '09' is written later by napisHistoriu.
        exec(QStringLiteral("UPDATE tplem_in SET znak_TEL = '00'"));
        test::addInsemination(dm, mimo, QDate(2023, 5, 5));
        napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
        pridajInseminaciu(Krava, zaznamIns(QStringLiteral("2024-03-01/0/2024-02-10")));
        pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-01/0/2024-02-10")), QStringLiteral("205"),
                          QStringLiteral("006"));

        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        kontrola.skontroluj(Davka::Inseminacie);
        QCOMPARE(spravy(Davka::Inseminacie), (QStringList{"", T::znakTelnosti}));
        // The time line holds both batch cows, including Ina from company 205, but not the cow
        // without records.
        QCOMPARE(test::rowsText(dm, QStringLiteral("SELECT cis_plem,krok,typ,datum FROM t_plemPoh ORDER BY cis_plem"),
                                QLatin1Char(' '), QLatin1Char('|')),
                 QStringLiteral("SK000000000001 101 1 2023-05-05|SK000000000002 205 1 2023-05-05"));
    }

    void questionsComeOncePerCulledCow()
    {
        test::addCow(dm, Krava);
        test::addCow(dm, Ina);
        test::addCow(dm, QStringLiteral("SK000000000003"));
        // Ina and Krava are culled while the third cow is not. Ina has two records yet gets one
        // question.
        exec(QStringLiteral(
            "UPDATE tplem_zu SET dat_vyr = '2023-12-01',dovod_vyr = '60' WHERE cis_plem <> 'SK000000000003'"));
        pridajInseminaciu(QStringLiteral("SK000000000003"), zaznamIns(QStringLiteral("2024-03-01/0/")));
        const int b = pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-02/0/")));
        pridajInseminaciu(Krava, zaznamIns(QStringLiteral("2024-03-03/0/")));
        pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-04/0/")));

        StavKontroly stav;
        // Set beforehand so the test can show that asking clears it.
        stav.nastavSkontrolovanu(Davka::Inseminacie, true);
        KontrolaDavky kontrola(dm, stav);
        const QList<VyradenaPlemennica> otazky = kontrola.vyradenePlemennice();
        QCOMPARE(otazky.size(), 2);
        // Questions come in order of each cow's first record: Ina's record id b comes before
        // Krava's.
        QCOMPARE(otazky[0], (VyradenaPlemennica{b, Ina, "101", "001", "001", "1"}));
        QCOMPARE(otazky[1].cisPlem, Krava);
        // Asking begins a check: the batch no longer counts as checked.
        QVERIFY(!stav.skontrolovana(Davka::Inseminacie));

        // Yes for the first, No for the second.
        kontrola.zrusVyradenie(otazky[0]);
        kontrola.skontroluj(Davka::Inseminacie);
        // After Yes for Ina both her records pass, and only Krava's record is refused as culled.
        QCOMPARE(spravy(Davka::Inseminacie), (QStringList{"", "", T::insVyradena, ""}));
    }

    void undoingACullingPutsTheCowBackIntoTheAnimalList_data()
    {
        QTest::addColumn<bool>("vZozname");   // the cow is still in tanimal
        QTest::addColumn<QString>("skupina"); // tree group of her herd's other cows, "" none
        QTest::addColumn<QString>("ocakavany");

        // A missing cow is added back with the farm number krok+podn and znak_KTG taken from the
        // question. Her tree group comes from herd mates in the same herd, or '1' when there are
        // none. A cow still listed keeps her row as it is.
        QTest::newRow("missing, herd's group") << false << "S7"
                                               << "101001 3 001 S7";
        QTest::newRow("missing, no herd mates") << false << ""
                                                << "101001 3 001 1";
        QTest::newRow("still there") << true << "S7"
                                     << "101001 1 001 1";
    }
    void undoingACullingPutsTheCowBackIntoTheAnimalList()
    {
        QFETCH(bool, vZozname);
        QFETCH(QString, skupina);
        QFETCH(QString, ocakavany);

        test::addCow(dm, Krava);
        exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2023-12-01',dovod_vyr = '60'"));
        if (!vZozname)
            exec(QStringLiteral("DELETE FROM tanimal"));
        if (!skupina.isEmpty()) {
            test::addCow(dm, Ina);
            exec(QStringLiteral("UPDATE tanimal SET strom_chom = %1 WHERE cis_plem = %2")
                     .arg(sql::text(skupina), sql::text(Ina)));
            // A cow of another herd of the farm does not give her group.
            test::addCow(dm, QStringLiteral("SK000000000000"), QStringLiteral("101"), QStringLiteral("001"),
                         QStringLiteral("002"));
            exec(QStringLiteral("UPDATE tanimal SET strom_chom = 'X' WHERE chom = '002'"));
        }
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        kontrola.zrusVyradenie({1, Krava, "101", "001", "001", "3"});
        QCOMPARE(test::rowsText(
                     dm,
                     QStringLiteral("SELECT cislo_farmy,znak_KTG,chom,strom_chom FROM tanimal WHERE cis_plem = ") +
                         sql::text(Krava),
                     QLatin1Char(' '), QLatin1Char('|')),
                 ocakavany);
        // The null date prints as an empty field, so " 00" means no date and reason '00'.
        QCOMPARE(test::rowsText(
                     dm, QStringLiteral("SELECT dat_vyr,dovod_vyr FROM tplem_zu WHERE cis_plem = ") + sql::text(Krava),
                     QLatin1Char(' '), QLatin1Char('|')),
                 QStringLiteral(" 00"));
    }

    void undoingACullingIsAllOrNothing()
    {
        test::addCow(dm, Krava);
        exec(QStringLiteral("UPDATE tplem_zu SET dat_vyr = '2023-12-01',dovod_vyr = '60'"));
        exec(QStringLiteral("DELETE FROM tanimal"));
        // Every insert into tanimal fails, so restoring the cow to the list cannot succeed.
        exec(QStringLiteral("CREATE TRIGGER kontrola_zlyha BEFORE INSERT ON tanimal FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'zoznam zvierat je zamknutý'"));
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        try {
            kontrola.zrusVyradenie({1, Krava, "101", "001", "001", "3"});
            QFAIL("the failing insert was not reported");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("zoznam zvierat je zamknutý")), qPrintable(e.message()));
        }
        // The cow stays culled as a whole.
        QCOMPARE(test::rowsText(dm, QStringLiteral("SELECT dat_vyr,dovod_vyr FROM tplem_zu"), QLatin1Char(' '),
                                QLatin1Char('|')),
                 QStringLiteral("2023-12-01 60"));
    }

    void aCheckBrokenHalfWayLeavesTheBatchUnchecked_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QString>("tabulka");
        QTest::newRow("inseminations") << Davka::Inseminacie << "davka_ins";
        QTest::newRow("calvings") << Davka::Otelenia << "davka_otl";
    }
    void aCheckBrokenHalfWayLeavesTheBatchUnchecked()
    {
        QFETCH(Davka, davka);
        QFETCH(QString, tabulka);

        test::addCow(dm, Krava);
        if (davka == Davka::Inseminacie) {
            pridajInseminaciu(Krava, zaznamIns(QStringLiteral("2024-03-01/0/")));
            pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-01/0/")));
        } else {
            napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
            pridajOtelenie(Krava, QDate(2024, 2, 10));
            pridajOtelenie(Ina, QDate(2024, 2, 10));
        }
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        // Ina is unregistered, so the first check refuses one record and the batch needs printing.
        QVERIFY(kontrola.skontroluj(davka).chybne == 1);
        QCOMPARE(kontrola.chybneZaznamy(davka), ChybneZaznamy::Tlac);

        // The server refuses the mark of the unregistered cow.
        exec(QStringLiteral(
                 "CREATE TRIGGER kontrola_zlyha BEFORE UPDATE ON %1 FOR EACH ROW "
                 "IF NEW.ERR_oznam = %2 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'skúšobná chyba'; END IF")
                 .arg(tabulka, sql::text(T::neevidovana)));
        QString sprava;
        try {
            kontrola.skontroluj(davka);
        } catch (const db::DbError &e) {
            // Builds the text the way a caller would, prefixing nespravneUkoncenie to the database
            // message.
            sprava = T::nespravneUkoncenie + e.message();
        }
        QVERIFY2(sprava.startsWith(QStringLiteral("Nesprávne ukončenie kontroly dávky: ")), qPrintable(sprava));
        QVERIFY2(sprava.contains(QStringLiteral("skúšobná chyba")), qPrintable(sprava));
        // A broken check leaves the batch unchecked, and prekazkaPrihratia then blocks posting
        // with the not-checked message.
        QVERIFY(!stav.skontrolovana(davka));
        QCOMPARE(kontrola.chybneZaznamy(davka), ChybneZaznamy::Neskontrolovana);
        QCOMPARE(kontrola.prekazkaPrihratia(davka), std::optional<QString>(T::neskontrolovana(davka)));
        QCOMPARE(T::neskontrolovana(Davka::Inseminacie), QStringLiteral("Dávka inseminácií nie je skontrolovaná !"));
        // The marks are written all or nothing: those of the last finished check stay.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Status_zaznamu = 0").arg(tabulka)), 1);
    }

    void preconditions_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QString>("postup"); // what happened to the batch
        QTest::addColumn<ChybneZaznamy>("chybne");
        QTest::addColumn<QString>("prekazka"); // "" none

        for (const Davka d : {Davka::Inseminacie, Davka::Otelenia}) {
            const bool ins = d == Davka::Inseminacie;
            const char *nazov = ins ? "inseminations" : "calvings";
            // Five states per batch: empty, never checked, checked then changed, checked with
            // refused records, and checked clean. Only the clean state has no obstacle.
            QTest::addRow("%s: empty", nazov)
                << d << "prazdna" << ChybneZaznamy::PrazdnaDavka
                << (ins ? "Nie je vytvorená dávka inseminácií !" : "Nie je vytvorená dávka otelení !");
            QTest::addRow("%s: not checked", nazov)
                << d << "neskontrolovana" << ChybneZaznamy::Neskontrolovana
                << (ins ? "Dávka inseminácií nie je skontrolovaná !" : "Dávka otelení nie je skontrolovaná !");
            QTest::addRow("%s: changed after its check", nazov)
                << d << "zmenena" << ChybneZaznamy::Neskontrolovana
                << (ins ? "Dávka inseminácií nie je skontrolovaná !" : "Dávka otelení nie je skontrolovaná !");
            QTest::addRow("%s: refused records", nazov)
                << d << "chybna" << ChybneZaznamy::Tlac
                << (ins ? "Dávka inseminácií obsahuje chybné záznamy !" : "Dávka otelení obsahuje chybné záznamy !");
            QTest::addRow("%s: clean", nazov) << d << "cista" << ChybneZaznamy::BezChyb << "";
        }
    }
    void preconditions()
    {
        QFETCH(Davka, davka);
        QFETCH(QString, postup);
        QFETCH(ChybneZaznamy, chybne);
        QFETCH(QString, prekazka);

        test::addCow(dm, Krava);
        napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
        // In the "chybna" case the record belongs to Ina, who is unregistered, so the check
        // refuses it.
        const QString krava = postup == QStringLiteral("chybna") ? Ina : Krava; // Ina is not registered
        if (postup != QStringLiteral("prazdna")) {
            if (davka == Davka::Inseminacie)
                pridajInseminaciu(krava, zaznamIns(QStringLiteral("2024-03-01/0/2024-02-10")));
            else
                pridajOtelenie(krava, QDate(2024, 2, 10));
        }
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        if (postup != QStringLiteral("neskontrolovana") && postup != QStringLiteral("prazdna"))
            kontrola.skontroluj(davka);
        if (postup == QStringLiteral("zmenena"))
            stav.zrus(davka); // "vytvorenie/ oprava dávky"
        QCOMPARE(kontrola.chybneZaznamy(davka), chybne);
        // A clean batch returns no obstacle, which value_or maps to "".
        QCOMPARE(kontrola.prekazkaPrihratia(davka).value_or(QString()), prekazka);
    }

    void checkedStateIsPerBatch()
    {
        StavKontroly stav;
        // The checked and posted flags are separate per batch and per flag. zrus clears both flags
        // of its batch and leaves the other batch alone.
        stav.nastavSkontrolovanu(Davka::Inseminacie, true);
        stav.nastavPrihratu(Davka::Otelenia, true);
        QVERIFY(!stav.skontrolovana(Davka::Otelenia));
        stav.nastavSkontrolovanu(Davka::Otelenia, true);
        stav.zrus(Davka::Otelenia);
        QVERIFY(stav.skontrolovana(Davka::Inseminacie));
        QVERIFY(!stav.skontrolovana(Davka::Otelenia));
        QVERIFY(!stav.prihrata(Davka::Otelenia));
    }

    void aCleanCheckCountsTheBatchAsNotPosted()
    {
        test::addCow(dm, Krava);
        napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
        pridajOtelenie(Krava, QDate(2024, 2, 10));
        StavKontroly stav;
        // A clean check clears the posted flag, so the checked batch counts as not posted yet.
        stav.nastavPrihratu(Davka::Otelenia, true);
        KontrolaDavky kontrola(dm, stav);
        QVERIFY(kontrola.skontroluj(Davka::Otelenia).bezChyb());
        QVERIFY(!stav.prihrata(Davka::Otelenia));
    }

    void refusedRecordsStatement()
    {
        test::addCow(dm, Krava);
        pridajInseminaciu(Krava, zaznamIns(QStringLiteral("2024-03-01/0/")));
        const int zla = pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-01/0/")));
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        kontrola.skontroluj(Davka::Inseminacie);
        QCOMPARE(test::rowsText(dm,
                                KontrolaDavky::dotazChybnychZaznamov(Davka::Inseminacie).replace("*", "Davka_ins_ID"),
                                QLatin1Char(' '), QLatin1Char('|')),
                 QString::number(zla));
        QCOMPARE(kontrola.pocetChybnych(Davka::Inseminacie), 1);
        // The count text puts two spaces before the number.
        QCOMPARE(T::pocetKs(kontrola.pocetZaznamov(Davka::Inseminacie)), QStringLiteral(" počet ks:  2"));
    }

    void printsTheRefusedRecords_data()
    {
        QTest::addColumn<Davka>("davka");
        QTest::addColumn<QStringList>("ocakavane");
        QTest::newRow("ReportChDIn")
            << Davka::Inseminacie
            << QStringList{
                   "Chybné záznamy dávky inseminácií",
                   "chov plemennica dát. insem. línia reg. dát. otel. chybový oznam názov chovu",
                   "podnik 101 001 Agro Lúčky",
                   "001 SK000000000002 01.03.2024 HF 101 10.02.2024 * Plemennica nie je evidovaná ! Farma Ľadová",
                   "Chybných záznamov podniku: 1",
                   "podnik 205 006 Agro Borský Mikuláš, s.r.o.",
                   "001 SK000000000004 02.03.2024 HF 101 * Plemennica nie je evidovaná !",
                   "Chybných záznamov podniku: 1",
                   "Počet chybných záznamov: 2"};
        // The calving for company 205 is in herd '001', and no todb_pod row matches 205/001, so
        // its heading prints with no name.
        QTest::newRow("ReportChDOt") << Davka::Otelenia
                                     << QStringList{"Chybné záznamy dávky otelení",
                                                    "chov plemennica dát. otelenia pohlavie chybový oznam",
                                                    "podnik 101 001 Agro Lúčky",
                                                    "001 SK000000000002 10.02.2024 01 * Plemennica nie je evidovaná !",
                                                    "Chybných záznamov podniku: 1",
                                                    "podnik 205 001",
                                                    "001 SK000000000004 11.02.2024 01 * Plemennica nie je evidovaná !",
                                                    "Počet chybných záznamov: 2"};
    }
    void printsTheRefusedRecords()
    {
        QFETCH(Davka, davka);
        QFETCH(QStringList, ocakavane);

        // Names are set up here because init does not clear these tables.
        exec(QStringLiteral("DELETE FROM todb_pod"));
        exec(QStringLiteral("DELETE FROM todb_chv"));
        exec(QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov) VALUES ('101','001','Agro Lúčky'),"
                            "('205','006','Agro Borský Mikuláš, s.r.o.')"));
        exec(QStringLiteral(
            "INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES ('101','001','001','Farma Ľadová')"));
        test::addCow(dm, Krava);
        napisHistoriu(Krava, QStringLiteral("I 2023-05-05 09"));
        if (davka == Davka::Inseminacie) {
            pridajInseminaciu(Krava, zaznamIns(QStringLiteral("2024-03-01/0/2024-02-10")));
            pridajInseminaciu(Ina, zaznamIns(QStringLiteral("2024-03-01/0/2024-02-10")));
            pridajInseminaciu(QStringLiteral("SK000000000004"), zaznamIns(QStringLiteral("2024-03-02/0/")),
                              QStringLiteral("205"), QStringLiteral("006"));
        } else {
            pridajOtelenie(Krava, QDate(2024, 2, 10));
            pridajOtelenie(Ina, QDate(2024, 2, 10));
            pridajOtelenie(QStringLiteral("SK000000000004"), QDate(2024, 2, 11), QStringLiteral("205"));
        }
        StavKontroly stav;
        KontrolaDavky kontrola(dm, stav);
        QCOMPARE(kontrola.skontroluj(davka).chybne, 2);
        QCOMPARE(kontrola.chybneZaznamy(davka), ChybneZaznamy::Tlac);

        const reports::ReportRun run = KontrolaDavky::zostavaChybnych(davka);
        QCOMPARE(run.report,
                 davka == Davka::Inseminacie ? QStringLiteral("ReportChDIn") : QStringLiteral("ReportChDOt"));
        QCOMPARE(run.caption, QStringLiteral("Chybné záznamy dávky"));
        // Records any dialog the report run would open; a dialog fails the test and its texts are
        // shown.
        test::ScriptedDialogs dialogs;
        QSqlQuery query(dm.connection());
        // The run's own statement is executed on the test connection and handed to the report as
        // its data set.
        QVERIFY2(query.exec(run.statement), qPrintable(query.lastError().text()));
        reports::ReportProject rp; // the project file the program ships
        rp.setDataSet(run.dataSet, &query);
        const QString file = dir.filePath(run.report + QStringLiteral(".pdf"));
        rp.setOutput(reports::ReportProject::Output::Pdf, file);
        QVERIFY(rp.open());
        QVERIFY(rp.executeReport(run.report));
        rp.close();
        QVERIFY2(dialogs.entries.isEmpty(), qPrintable(dialogs.texts().join(QLatin1Char('\n'))));

        const QStringList pages = test::pdfPages(file);
        QCOMPARE(pages.size(), 1);
        const QStringList lines = test::simplifiedLines(pages.first());
        int at = 0;
        for (const QString &line : ocakavane) {
            // Searching from just after the previous match enforces the expected order, while
            // unrelated lines in between are allowed.
            const int found = int(lines.indexOf(line, at));
            QVERIFY2(found >= 0, qPrintable(QStringLiteral("missing or out of order: %1\nprinted:\n%2")
                                                .arg(line, lines.join(QLatin1Char('\n')))));
            at = found + 1;
        }
        // The passed record is not listed.
        QVERIFY(!lines.join(QLatin1Char('\n')).contains(Krava));
    }
};

QTEST_MAIN(TestKontrolaDavky)
#include "tst_kontroladavky.moc"
