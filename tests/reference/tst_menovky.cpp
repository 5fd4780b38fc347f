/*
 * Tests Menovky, which checks and stores supplier centres in tdodav, customers in todb_pod and
 * their herds in todb_chv, and builds their print and herd queries. A fresh database is created
 * for the run and dropped afterwards, and init empties all three tables before each test. The
 * helper builders fill every field of a record, so a test varies only the keys it cares about.
 * Code checks take the typed text by reference: they pad accepted codes in place and return an
 * empty text when accepted or a textyMenovky message when refused, leaving refused input as typed.
 */
#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "reference/menovky.h"
#include "support/testdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

namespace {
const QString DbName = QStringLiteral("tst_menovky");
} // namespace

class TestMenovky : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QVariant scalar(const QString &statement) { return test::scalar(dm, statement); }
    // Builds a customer with every field filled. Its price per service, 12.5, is checked again in
    // printedCustomers.
    static Odberatel company(const QString &krok, const QString &podn, const QString &name)
    {
        Odberatel o;
        o.krok = krok;
        o.podn = podn;
        o.nazov = name;
        o.sidlo = QStringLiteral("Nitra");
        o.psc = QStringLiteral("94901");
        o.cenaUkon = 12.5;
        return o;
    }
    // Builds a herd whose name is derived from its herd number, for example "Farma 001".
    static Chov herd(const QString &krok, const QString &podn, const QString &chma)
    {
        Chov c;
        c.krok = krok;
        c.podn = podn;
        c.chma = chma;
        c.nazov = QStringLiteral("Farma ") + chma;
        c.mstvk = 100;
        c.mstvj = 40;
        return c;
    }
    // Builds a supplier centre. Its postcodes 81101 and 94901 are later expected in print as "811
    // 01" and "949 01".
    static Dodavatel centre(const QString &spol, const QString &stred)
    {
        Dodavatel d;
        d.spolocnost = spol;
        d.stredisko = stred;
        d.spolNazov = QStringLiteral("Plemkont");
        d.spolNazZavod = QStringLiteral("Závod");
        d.spolUlicaCis = QStringLiteral("Hlavná 1");
        d.spolPSC = QStringLiteral("81101");
        d.spolSidlo = QStringLiteral("Bratislava");
        d.ico = QStringLiteral("0012345678");
        d.dico = QStringLiteral("2020123456");
        d.icdph = QStringLiteral("SK2020123456");
        d.stredNazov = QStringLiteral("Stredisko ") + stred;
        d.stredPSC = QStringLiteral("94901");
        d.stredSidlo = QStringLiteral("Nitra");
        return d;
    }

private slots:
    void initTestCase() { test::openFreshDatabase(dm, DbName); }
    void cleanupTestCase() { test::dropDatabase(dm, DbName); }
    void init()
    {
        // Suppliers, customers and herds are all cleared, so every test starts with empty lists.
        exec(QStringLiteral("DELETE FROM tdodav"));
        exec(QStringLiteral("DELETE FROM todb_pod"));
        exec(QStringLiteral("DELETE FROM todb_chv"));
    }

    // A company number is one or two digits and above zero. "5" is accepted and padded to "05".
    // "0", letters and three digits are refused and left exactly as typed.
    void companyNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("5 stored as 05") << "5"
                                        << "05"
                                        << "";
        QTest::newRow("0 refused") << "0"
                                   << "0" << textyMenovky::NespravnaSpolocnost;
        QTest::newRow("ab refused") << "ab"
                                    << "ab" << textyMenovky::NespravnaSpolocnost;
        QTest::newRow("three digits refused") << "123"
                                              << "123" << textyMenovky::NespravnaSpolocnost;
    }
    void companyNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        QString spol = typed;
        QCOMPARE(Menovky::skontrolujSpolocnost(spol), message);
        QCOMPARE(spol, kept);
    }

    // A centre number is padded to three digits. "1" is padded to "001" before the duplicate
    // check, which then finds centre 001 of company 05 stored below. "000" is refused as invalid,
    // not as a duplicate.
    void centre_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("new centre 2") << "2"
                                      << "002"
                                      << "";
        QTest::newRow("existing centre") << "1"
                                         << "001" << textyMenovky::StrediskoUzJe;
        QTest::newRow("zero") << "000"
                              << "000" << textyMenovky::NespravneStredisko;
    }
    void centre()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Menovky m(dm);
        m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("001")));
        QString stred = typed;
        QCOMPARE(m.skontrolujStredisko(QStringLiteral("05"), stred), message);
        QCOMPARE(stred, kept);
    }

    // udajeSpolocnosti gives nothing while company 05 has no centre. Once one exists, it returns
    // that centre's company-level data: name, works, street, postcode, seat and the three tax
    // numbers. The centre's own fields, such as stredNazov, stay empty, so a second centre of the
    // same company can reuse the company data without its first centre's name.
    void secondCentreTakesCompanyData()
    {
        Menovky m(dm);
        QVERIFY(!m.udajeSpolocnosti(QStringLiteral("05")));
        const Dodavatel prvy = centre(QStringLiteral("05"), QStringLiteral("001"));
        m.pridajDodavatela(prvy);
        const auto d = m.udajeSpolocnosti(QStringLiteral("05"));
        QVERIFY(d);
        QCOMPARE(d->spolNazov, prvy.spolNazov);
        QCOMPARE(d->spolNazZavod, prvy.spolNazZavod);
        QCOMPARE(d->spolUlicaCis, prvy.spolUlicaCis);
        QCOMPARE(d->spolPSC, prvy.spolPSC);
        QCOMPARE(d->spolSidlo, prvy.spolSidlo);
        QCOMPARE(d->ico, prvy.ico);
        QCOMPARE(d->dico, prvy.dico);
        QCOMPARE(d->icdph, prvy.icdph);
        QVERIFY(d->stredNazov.isEmpty());
    }

    // The district is checked alone first. A refused district such as "x1" ends the case before
    // the company is checked, so the last three columns are unused there. The company is padded to
    // three digits, and "1" collides with the stored 101/001 only after padding. Zero is refused
    // and kept as "0".
    void customerCodes_data()
    {
        QTest::addColumn<QString>("krokTyped");
        QTest::addColumn<QString>("podnTyped");
        QTest::addColumn<QString>("krokMessage");
        QTest::addColumn<QString>("podnMessage");
        QTest::addColumn<QString>("podnKept");
        QTest::newRow("new 101/7") << "101"
                                   << "7"
                                   << ""
                                   << ""
                                   << "007";
        QTest::newRow("existing 101/1") << "101"
                                        << "1"
                                        << "" << textyMenovky::OdberatelUzJe << "001";
        QTest::newRow("zero company") << "101"
                                      << "0"
                                      << "" << textyMenovky::NespravnyPodnik << "0";
        QTest::newRow("bad district") << "x1"
                                      << "1" << textyMenovky::NespravnyKrok << ""
                                      << "";
    }
    void customerCodes()
    {
        QFETCH(QString, krokTyped);
        QFETCH(QString, podnTyped);
        QFETCH(QString, krokMessage);
        QFETCH(QString, podnMessage);
        QFETCH(QString, podnKept);
        Menovky m(dm);
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("Agro")));
        QString krok = krokTyped;
        QCOMPARE(Menovky::skontrolujKrok(krok), krokMessage);
        // The company check runs only for an accepted district.
        if (!krokMessage.isEmpty())
            return;
        QString podn = podnTyped;
        QCOMPARE(m.skontrolujPodnik(krok, podn), podnMessage);
        QCOMPARE(podn, podnKept);
    }

    // Herd numbers are padded to three digits and checked for duplicates within one district and
    // company. Letters are refused unchanged.
    void herdCodes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::newRow("new herd 3") << "3"
                                    << "003"
                                    << "";
        QTest::newRow("existing herd") << "1"
                                       << "001" << textyMenovky::ChovUzJe;
        QTest::newRow("letters") << "a"
                                 << "a" << textyMenovky::NespravnyChov;
    }
    void herdCodes()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        Menovky m(dm);
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")));
        QString chma = typed;
        QCOMPARE(m.skontrolujChov(QStringLiteral("101"), QStringLiteral("001"), chma), message);
        QCOMPARE(chma, kept);
    }

    // Price per service, cow count and heifer count share the same limits. An empty entry means 0,
    // 99999.99 is accepted, and 100000 and negatives are refused. A kept value of -1 means the
    // refused check never wrote to its output.
    void boundedValues_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("kept");
        QTest::newRow("empty is 0") << "" << true << 0.0;
        QTest::newRow("99999.99") << "99999.99" << true << 99999.99;
        QTest::newRow("100000") << "100000" << false << -1.0;
        QTest::newRow("negative") << "-3" << false << -1.0;
    }
    void boundedValues()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, kept);
        // All three outputs start at -1 so that a refused input can be seen to leave them
        // untouched.
        double cena = -1, krav = -1, jalovic = -1;
        QCOMPARE(Menovky::skontrolujCenuUkonu(typed, cena), accepted ? QString() : textyMenovky::NespravnaCenaUkonu);
        QCOMPARE(Menovky::skontrolujStavKrav(typed, krav), accepted ? QString() : textyMenovky::NespravnyStavKrav);
        QCOMPARE(Menovky::skontrolujStavJalovic(typed, jalovic),
                 accepted ? QString() : textyMenovky::NespravnyStavJalovic);
        QCOMPARE(cena, kept);
        QCOMPARE(krav, kept);
        QCOMPARE(jalovic, kept);
    }

    // Text containing only blanks counts as empty. The message is passed in and returned as is, so
    // one check can serve several required fields.
    void requiredTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "  " << false;
        QTest::newRow("text") << "Agro" << true;
    }
    void requiredTexts()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(Menovky::skontrolujNeprazdne(typed, textyMenovky::NespravnyNazovChovu),
                 accepted ? QString() : textyMenovky::NespravnyNazovChovu);
    }

    // A four-digit postcode gets a leading zero to make five. A postcode with other characters is
    // kept as typed. An eight-digit company ID is padded with zeros to ten.
    void postcodeAndNumbers()
    {
        QCOMPARE(Menovky::doplnPSC(QStringLiteral("1234")), QStringLiteral("01234"));
        QCOMPARE(Menovky::doplnPSC(QStringLiteral("SK-12")), QStringLiteral("SK-12"));
        QCOMPARE(Menovky::doplnICO(QStringLiteral("12345678")), QStringLiteral("0012345678"));
    }

    // Adding a key that already exists throws db::DbError for centres, customers and herds alike.
    // The second customer, which has a different name, leaves the first row and its name "Agro"
    // unchanged.
    void duplicatesRefused()
    {
        Menovky m(dm);
        m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("001")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("001"))));
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("Agro")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"),
                                                                         QStringLiteral("B"))));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")));
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"))));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM todb_pod")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT podn_nazov FROM todb_pod")).toString(), QStringLiteral("Agro"));
    }

    // A 51-character customer name makes the insert throw, and no row is left behind.
    void tooLongNameRefused()
    {
        Menovky m(dm);
        QVERIFY_THROWS_EXCEPTION(db::DbError, m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"),
                                                                         QString(51, QLatin1Char('a')))));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM todb_pod")).toInt(), 0);
    }

    void nameWithQuoteAndBackslash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("quote") << "Agro 'Mier'";
        QTest::newRow("backslash") << "Agro\\Sever";
        QTest::newRow("both") << "D\\'Agro \"Ľ\"";
    }
    // The name is stored and read back unchanged, first on insert and again after opravOdberatela
    // changes it under the same key to end in a backslash.
    void nameWithQuoteAndBackslash()
    {
        QFETCH(QString, name);
        Menovky m(dm);
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"), name));
        QCOMPARE(scalar(QStringLiteral("SELECT podn_nazov FROM todb_pod")).toString(), name);
        Odberatel o = company(QStringLiteral("101"), QStringLiteral("001"), name + QStringLiteral("\\"));
        m.opravOdberatela(o);
        QCOMPARE(scalar(QStringLiteral("SELECT podn_nazov FROM todb_pod")).toString(), name + QStringLiteral("\\"));
    }

    // Deleting customer 101/001 also deletes its two herds and returns 2, the number of herds
    // removed. Customer 101/002 and its herd stay.
    void deletingCompanyDeletesItsHerds()
    {
        Menovky m(dm);
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("Agro")));
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("Druhý")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("001")));
        QCOMPARE(m.zmazOdberatela(QStringLiteral("101"), QStringLiteral("001")), qint64(2));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM todb_pod")).toInt(), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM todb_chv WHERE podn = '001'")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM todb_chv WHERE podn = '002'")).toInt(), 1);
    }

    // The herd list of the customers tab sheet: the herds of one company, by number;
    // a key is a value, never statement text.
    void herdsOfOneCompany_data()
    {
        QTest::addColumn<QString>("podn");
        QTest::addColumn<QStringList>("herds");
        QTest::newRow("two herds") << "001" << QStringList{"001", "002"};
        QTest::newRow("one herd") << "002" << QStringList{"001"};
        QTest::newRow("quote in the key") << "0' OR '1'='1" << QStringList{};
    }
    void herdsOfOneCompany()
    {
        QFETCH(QString, podn);
        QFETCH(QStringList, herds);
        Menovky m(dm);
        // Herds are added out of order and one belongs to district 102, so the expected lists show
        // that the query filters on both district and company and sorts by herd number.
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("001")));
        m.pridajChov(herd(QStringLiteral("102"), QStringLiteral("001"), QStringLiteral("003")));
        // The statement is run straight on the connection, and a failed exec reports the driver's
        // error text.
        QSqlQuery q(dm.connection());
        QVERIFY2(q.exec(Menovky::dotazChovov(QStringLiteral("101"), podn)), qPrintable(q.lastError().text()));
        QStringList found;
        while (q.next())
            found << q.value(QStringLiteral("chma")).toString();
        QCOMPARE(found, herds);
    }

    // The supplier and customer lists are checked separately: adding a centre makes only the
    // supplier list non-empty.
    void emptyLists()
    {
        Menovky m(dm);
        QVERIFY(!m.jeMenovkaDodavatelov());
        QVERIFY(!m.jeMenovkaOdberatelov());
        m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("001")));
        QVERIFY(m.jeMenovkaDodavatelov());
        QVERIFY(!m.jeMenovkaOdberatelov());
    }

    // otvorPreTlac opens the print query and returns its row count. Centres were added as 002 then
    // 001, yet 001 is printed first. Column names are lower-cased before comparing, so the check
    // does not depend on the case the database reports. Postcodes are printed with a blank after
    // the third digit.
    void printedSuppliers()
    {
        Menovky m(dm);
        m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("002")));
        m.pridajDodavatela(centre(QStringLiteral("05"), QStringLiteral("001")));
        auto q = dm.newQuery();
        QCOMPARE(Menovky::otvorPreTlac(q, Menovky::dotazDodavateliaPreTlac()), 2);
        const QStringList expected = {"spolocnost",  "stredisko",      "spol_nazov",  "spol_nazzavod", "spol_ulicacis",
                                      "spol_sidlo",  "uspol_psc",      "ico",         "dico",          "icdph",
                                      "stred_nazov", "stred_ulicacis", "stred_sidlo", "ustred_psc"};
        QStringList names = q.columnNames();
        for (QString &n : names)
            n = n.toLower();
        QCOMPARE(names, expected);
        QCOMPARE(q.asString(QStringLiteral("stredisko")), QStringLiteral("001"));
        QCOMPARE(q.asString(QStringLiteral("uspol_psc")), QStringLiteral("811 01"));
        QCOMPARE(q.asString(QStringLiteral("ustred_psc")), QStringLiteral("949 01"));
        q.next();
        QCOMPARE(q.asString(QStringLiteral("stredisko")), QStringLiteral("002"));
    }

    // The customer print has one row per herd, plus one row with a null herd for each customer
    // without herds: 2 + 1 = 3 rows here. Rows are sorted by district, company and herd. Every row
    // carries the customer's price per service.
    void printedCustomers()
    {
        Menovky m(dm);
        m.pridajOdberatela(company(QStringLiteral("102"), QStringLiteral("001"), QStringLiteral("Bez chovov")));
        m.pridajOdberatela(company(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("Agro")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("002")));
        m.pridajChov(herd(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")));
        auto q = dm.newQuery();
        QCOMPARE(Menovky::otvorPreTlac(q, Menovky::dotazOdberateliaPreTlac()), 3);
        const QList<QStringList> expected = {{"101", "001", "001"}, {"101", "001", "002"}, {"102", "001", ""}};
        for (const QStringList &row : expected) {
            QVERIFY(!q.eof());
            QCOMPARE(q.asString(QStringLiteral("krok")), row.at(0));
            QCOMPARE(q.asString(QStringLiteral("podn")), row.at(1));
            QCOMPARE(q.isNull(QStringLiteral("chma")), row.at(2).isEmpty());
            if (!row.at(2).isEmpty())
                QCOMPARE(q.asString(QStringLiteral("chma")), row.at(2));
            QCOMPARE(q.asFloat(QStringLiteral("cena_ukon")), 12.5);
            q.next();
        }
        QVERIFY(q.eof());
    }
};

QTEST_GUILESS_MAIN(TestMenovky)
#include "tst_menovky.moc"
