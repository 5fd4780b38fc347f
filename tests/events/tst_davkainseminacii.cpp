/*
 * Tests the insemination batch class DavkaInseminacii against a freshly created test database.
 * Each test seeds only the rows it needs through the small SQL helpers below. It then calls the
 * box checks, order proposals, cow context texts, storage and query methods, and compares their
 * results with expected values. Before every test, init empties eleven tables, drops the two
 * refusal triggers and reinserts the company, herd, line, technician and responder rows that many
 * cases share, so each test starts from the same state. Today is fixed in initTestCase so date
 * checks give the same answer on any run. Each data-driven test pairs a _data method that fills
 * QTest columns with a method that fetches them row by row.
 */
#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "events/davkainseminacii.h"
#include "events/davkaoteleni.h"
#include "support/testdb.h"

#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::events;
namespace T = bovitrak::events::textyDavkyInseminacii;
using D = DavkaInseminacii;

// Registering Policko as a Qt metatype lets QTest::addColumn<Policko> and QFETCH carry the enum
// through the data tables of boxChecks.
Q_DECLARE_METATYPE(bovitrak::events::Policko)

namespace {
// Name of the database that initTestCase creates and cleanupTestCase drops again.
const QString DbName = QStringLiteral("tst_davkainseminacii");
// Full number of the cow used by almost every test: country code SK followed by the twelve-digit
// number that record() and inBatch() store separately.
const QString Krava = QStringLiteral("SK000000001234");
const QDate Dnes(2025, 6, 1);
// The kept first insemination of the order cases.
const QDate D0(2025, 3, 1);
// Default passed to hodnotaPo.value_or, so an answer that leaves the box untouched compares
// differently from one that sets the box to an empty string.
const QString Nezmenene = QStringLiteral("<unchanged>");
} // namespace

// Keeps one TDMBovidat for the whole run; every helper and every DavkaInseminacii built here goes
// through it.
class TestDavkaInseminacii : public QObject {
    Q_OBJECT
    db::TDMBovidat dm;

    void exec(const QString &statement) { test::exec(dm, statement); }
    QVariant scalar(const QString &statement) { return test::scalar(dm, statement); }
    QString rows(const QString &statement)
    {
        // Columns are joined with '|' and rows with '\n'. The expected strings in storeAndCorrect
        // and cowGrids, and the newline counts in cowGrids, rely on these separators.
        return test::rowsText(dm, statement, QLatin1Char('|'), QLatin1Char('\n'));
    }

    // Inserts a row into tplem_in for Krava in 101/001/001; the tests treat these rows as posted
    // inseminations. The default line " HF" has a leading blank, matching the three-character line
    // codes in tlinia. The default register is 101 and the default sign is 88.
    void posted(const QDate &date, int order, int reOrder, const QString &line = QStringLiteral(" HF"),
                const QString &reg = QStringLiteral("101"), const QString &sign = QStringLiteral("88"))
    {
        // Every value passes through the sql:: helpers instead of being pasted in raw, so dates
        // and texts are quoted in the form the database expects.
        exec(QStringLiteral("INSERT INTO tplem_in (krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,byk_lin,"
                            "byk_reg,znak_TEL) VALUES ('101','001','001',%1,%2,%3,%4,%5,%6,%7)")
                 .arg(sql::text(Krava), sql::date(date), sql::integer(order), sql::integer(reOrder), sql::text(line),
                      sql::text(reg), sql::text(sign)));
    }
    // Inserts a row into davka_ins, the batch still being entered, with the country and number
    // columns split as uloz stores them; the sign is fixed to 88 and the category to 3.
    void inBatch(const QDate &date, int order, int reOrder, const QString &line = QStringLiteral(" HF"),
                 const QString &reg = QStringLiteral("101"))
    {
        exec(
            QStringLiteral("INSERT INTO davka_ins (cis_plem,cis_plemZ,cis_plemC,Dat_insem,por_insem,por_REinsem,"
                           "byk_lin,byk_reg,znak_TEL,znak_KTG) VALUES (%1,'SK','000000001234',%2,%3,%4,%5,%6,'88','3')")
                .arg(sql::text(Krava), sql::date(date), sql::integer(order), sql::integer(reOrder), sql::text(line),
                     sql::text(reg)));
    }
    // Creates a trigger that fails every matching row with SQLSTATE 45000 and the text 'odmietnute
    // testom', using MySQL/MariaDB SIGNAL syntax. refusedStoreWritesNothing looks for that text in
    // the DbError message.
    void refuse(const QString &name, const QString &when)
    {
        // init only drops the names refuse_store and refuse_correction, so a trigger created under
        // any other name would survive into the following tests.
        exec(QStringLiteral("CREATE TRIGGER ") + name + QLatin1Char(' ') + when +
             QStringLiteral(" FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'odmietnute testom'"));
    }
    // Baseline record that the tests modify: technician 000001 matches the row init inserts, and
    // the date 20.05.2025 is the insemination date that check() also uses for calving dates.
    static ZaznamInseminacie record()
    {
        ZaznamInseminacie z;
        z.cisPlemC = QStringLiteral("000000001234");
        z.krok = QStringLiteral("101");
        z.podn = QStringLiteral("001");
        z.chom = QStringLiteral("001");
        z.datumInseminacie = QDate(2025, 5, 20);
        z.technik = QStringLiteral("000001");
        z.znakKTG = QStringLiteral("3");
        z.porInsem = 1;
        z.bykLin = QStringLiteral(" HF");
        z.bykReg = QStringLiteral("101");
        z.znakTCHL = QStringLiteral("00");
        z.znakSEXS = QStringLiteral("0");
        z.znakTEL = QStringLiteral("88");
        // 12.5 and 7.25 are exact in binary floating point, so storeAndCorrect can compare the
        // stored prices with QCOMPARE without a tolerance.
        z.cenaUkon = 12.5;
        z.cenaDavka = 7.25;
        z.dodavatelSpol = QStringLiteral("01");
        z.dodavatelStr = QStringLiteral("002");
        z.znakPOHL = QStringLiteral("00");
        return z;
    }

    // Runs the check of one box the way the screen does; the kept value as text.
    QString check(Policko box, const QString &typed, const QString &context)
    {
        // Built fresh for every call; only the boxes that read the database (herd, line,
        // technician, transfer technology, responder) use this instance, the rest are static.
        D davka(dm);
        // Calving dates are checked against this day; "calving on the day" types the same date and
        // must be refused.
        const QDate insemination(2025, 5, 20);
        switch (box) {
        case Policko::CisloChovu:
            return D::skontrolujCisloChovu(typed);
        case Policko::ChovVMenovke:
            // Only a thrown Odmietnutie marks refusal here; on success the typed text itself is
            // returned as the kept value.
            davka.overChov(QStringLiteral("101"), QStringLiteral("001"), typed);
            return typed;
        case Policko::ZnakStatu:
            return D::skontrolujZnakStatu(typed);
        case Policko::CisloPlemennice:
            return D::skontrolujCisloPlemennice(typed);
        case Policko::Kategoria:
            return D::skontrolujKategoriu(typed);
        case Policko::DatumInseminacie:
            // The parsed date is turned back into text, so the kept column holds dates as
            // dd.MM.yyyy, e.g. "01.06.2025".
            return common::datum::naText(D::skontrolujDatumInseminacie(typed));
        case Policko::Linia:
            return davka.skontrolujLiniu(typed);
        case Policko::Register:
            return D::skontrolujRegister(typed);
        case Policko::Technologia:
            return D::skontrolujTechnologiu(typed);
        case Policko::SexovaneSemeno:
            return D::skontrolujSexovaneSemeno(typed);
        case Policko::Telnost:
            return D::skontrolujTelnost(typed);
        case Policko::Technik: {
            const QString technik = D::skontrolujCisloTechnika(typed);
            // The padded number is followed by the name from ttechnik, e.g. typed "1" gives
            // "000001 Ján Novák".
            return technik + QLatin1Char(' ') + davka.menoTechnika(technik);
        }
        case Policko::DatumOtelenia:
            return common::datum::naText(D::skontrolujDatumOtelenia(typed, insemination));
        case Policko::PohlavieOtelenia:
            return D::skontrolujPohlavie(typed);
        case Policko::PoradieInseminacie:
            return QString::number(D::skontrolujPoradie(typed));
        case Policko::PoradieRE:
            return QString::number(D::skontrolujPoradieRE(typed));
        case Policko::Donor:
            return D::skontrolujDonora(typed, context);
        case Policko::TechnologiaPrenosu:
            return davka.skontrolujTechnologiuPrenosu(typed, context);
        case Policko::CenaUkonu:
            return QString::number(D::skontrolujCenuUkonu(typed, context));
        case Policko::CenaDavky:
            return QString::number(D::skontrolujCenuDavky(typed, context));
        case Policko::DodavatelStredisko:
            return D::skontrolujDodavatelaStredisko(typed);
        case Policko::Responder: {
            // The lookup returns a country part and a number part; they are joined with '|', so
            // typed 5 gives "SK|000000000055" from the t_resp row that init inserts.
            const auto [znak, cislo] =
                davka.plemennicaResponderu(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"), typed);
            return znak + QLatin1Char('|') + cislo;
        }
        // This box has no single-value check in this switch; sameDayOtherBull covers it, and here
        // it falls through to the empty result.
        case Policko::InyBykVTenDen:
            break;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // Creates the database from scratch so no rows from an earlier run remain.
        test::openFreshDatabase(dm, DbName);
        // Without this, the "date today" and "date tomorrow" rows would depend on the real date.
        common::datum::nastavDnes(Dnes);
    }
    void cleanupTestCase()
    {
        // A null QDate undoes the fixed today before the database is dropped.
        common::datum::nastavDnes(QDate());
        test::dropDatabase(dm, DbName);
    }
    void init()
    {
        // Every table any test writes or reads is emptied, so rows posted by one test cannot
        // change the proposals or counts of the next.
        for (const char *t : {"tplem_in", "tplem_ot", "davka_ins", "tanimal", "tplem_zu", "todb_chv", "todb_pod",
                              "tlinia", "ttechnik", "tbykodb", "t_resp"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        // Drops the refusal triggers; a trigger left from refusedStoreWritesNothing would
        // otherwise make every later store fail.
        for (const char *t : {"refuse_store", "refuse_correction"})
            exec(QStringLiteral("DROP TRIGGER IF EXISTS ") + QLatin1String(t));
        // Two companies of krok 101; prices relies on the 12.5 service price of company 001, and
        // names() relies on 002 existing without a name lookup for 009.
        exec(QStringLiteral("INSERT INTO todb_pod (krok,podn,podn_nazov,Cena_ukon) VALUES ('101','001','Agro Kopčany',"
                            "12.5), ('101','002','Družstvo',3)"));
        // Herd 001 belongs to company 001 and herd 003 to company 002, which is why "herd of
        // another company" refuses 003 for 001 and existujeChov finds 003 only under 002.
        exec(
            QStringLiteral("INSERT INTO todb_chv (krok,podn,chma,chov_nazov) VALUES ('101','001','001','Farma Hrušky'),"
                           " ('101','002','003','Iný chov')"));
        // Line codes are stored padded to three characters, so the typed "hf" must come back as "
        // HF".
        exec(QStringLiteral("INSERT INTO tlinia (lin,nazlin) VALUES (' HF','HOLSTEIN'), ('  H','H')"));
        exec(QStringLiteral("INSERT INTO ttechnik (kokr,technik,meno) VALUES ('101','000001','Ján Novák')"));
        // The only responder: number 5 of cow SK000000000055 in herd 101/001/001; the "responder
        // unknown" and "responder not a number" rows rely on nothing else matching.
        exec(QStringLiteral("INSERT INTO t_resp (krok,podn,chom,cis_plem,cis_resp) VALUES "
                            "('101','001','001','SK000000000055',5)"));
    }

    // An empty message means the box must accept the value and return kept. A non-empty message
    // means the box must throw exactly that text. caption and valueAfter describe the answer
    // odpoved(box) gives after a refusal.
    void boxChecks_data()
    {
        QTest::addColumn<Policko>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("valueAfter");
        // The u value marks boxes whose answer leaves the typed value as it is.
        const QString A = T::TitulokA, B = T::TitulokB, u = Nezmenene;
        using P = Policko;
        // A herd number is padded to three digits ("7" becomes "007"); after a refusal the box is
        // reset to "000".
        QTest::newRow("herd 7") << P::CisloChovu << "7"
                                << ""
                                << ""
                                << "007" << A << "000";
        QTest::newRow("herd 0") << P::CisloChovu << "0"
                                << "" << T::NespravnyChov << "" << A << "000";
        QTest::newRow("herd abc") << P::CisloChovu << "abc"
                                  << "" << T::NespravnyChov << "" << A << "000";
        QTest::newRow("herd known") << P::ChovVMenovke << "001"
                                    << ""
                                    << ""
                                    << "001" << A << u;
        QTest::newRow("herd unknown") << P::ChovVMenovke << "009"
                                      << "" << T::ChovNieJeVMenovke << "" << A << u;
        QTest::newRow("herd of another company") << P::ChovVMenovke << "003"
                                                 << "" << T::ChovNieJeVMenovke << "" << A << u;
        // The leading blank is dropped and the letters upper-cased; a refusal leaves two blanks in
        // the box.
        QTest::newRow("country sk") << P::ZnakStatu << " sk"
                                    << ""
                                    << ""
                                    << "SK" << A << "  ";
        QTest::newRow("country empty") << P::ZnakStatu << "  "
                                       << "" << T::NieJeZnakStatu << "" << A << "  ";
        // The cow number is padded to twelve digits: "1234" becomes "000000001234".
        QTest::newRow("number 1234") << P::CisloPlemennice << "1234"
                                     << ""
                                     << ""
                                     << "000000001234" << A << "0";
        QTest::newRow("number 0") << P::CisloPlemennice << "0"
                                  << "" << T::NespravneCisloPlemennice << "" << A << "0";
        QTest::newRow("number 12a") << P::CisloPlemennice << "12a"
                                    << "" << T::NespravneCisloPlemennice << "" << A << "0";
        QTest::newRow("KTG 1") << P::Kategoria << "1"
                               << ""
                               << ""
                               << "1" << B << "";
        QTest::newRow("KTG 2") << P::Kategoria << "2"
                               << "" << T::NespravnaKategoria << "" << B << "";
        // Accepted because today is fixed at 01.06.2025; one day later is refused with a different
        // message than an unparsable or impossible date such as 31.02.2024.
        QTest::newRow("date today") << P::DatumInseminacie << "01.06.2025"
                                    << ""
                                    << ""
                                    << "01.06.2025" << B << "";
        QTest::newRow("date tomorrow") << P::DatumInseminacie << "02.06.2025"
                                       << "" << T::DatumVBuducnosti << "" << B << "";
        QTest::newRow("date 31.02.2024") << P::DatumInseminacie << "31.02.2024"
                                         << "" << T::NespravnyDatumInseminacie << "" << B << "";
        QTest::newRow("date abc") << P::DatumInseminacie << "abc"
                                  << "" << T::NespravnyDatumInseminacie << "" << B << "";
        QTest::newRow("date empty") << P::DatumInseminacie << ""
                                    << "" << T::NespravnyDatumInseminacie << "" << B << "";
        // An unknown code ("xy") and a blank code are refused with different messages; only codes
        // present in tlinia pass.
        QTest::newRow("line hf") << P::Linia << "hf"
                                 << ""
                                 << ""
                                 << " HF" << B << "  ";
        QTest::newRow("line unknown") << P::Linia << "xy"
                                      << "" << T::LiniaNieJeVSubore << "" << B << "  ";
        QTest::newRow("line empty") << P::Linia << " "
                                    << "" << T::NespravnyKodLinie << "" << B << "  ";
        QTest::newRow("register 7") << P::Register << "7"
                                    << ""
                                    << ""
                                    << "007" << B << "000";
        QTest::newRow("register 0") << P::Register << "0"
                                    << "" << T::NespravnyRegister << "" << B << "000";
        QTest::newRow("register abc") << P::Register << "abc"
                                      << "" << T::NespravnyRegister << "" << B << "000";
        // Technology, telnost sign and calving sex are padded to two digits: "5" becomes "05", "9"
        // becomes "09", "1" becomes "01".
        QTest::newRow("technology 5") << P::Technologia << "5"
                                      << ""
                                      << ""
                                      << "05" << B << "0";
        QTest::newRow("technology abc") << P::Technologia << "abc"
                                        << "" << T::NespravnaTechnologia << "" << B << "0";
        QTest::newRow("sexed semen 2") << P::SexovaneSemeno << "2"
                                       << ""
                                       << ""
                                       << "2" << B << "0";
        QTest::newRow("sexed semen 3") << P::SexovaneSemeno << "3"
                                       << "" << T::NespravneSexovaneSemeno << "" << B << "0";
        QTest::newRow("sexed semen x") << P::SexovaneSemeno << "x"
                                       << "" << T::NespravneSexovaneSemeno << "" << B << "0";
        QTest::newRow("sign 9") << P::Telnost << "9"
                                << ""
                                << ""
                                << "09" << B << "88";
        QTest::newRow("sign ab") << P::Telnost << "ab"
                                 << "" << T::NespravnaTelnost << "" << B << "88";
        QTest::newRow("technician 1") << P::Technik << "1"
                                      << ""
                                      << ""
                                      << "000001 Ján Novák" << B << "0";
        QTest::newRow("technician 0") << P::Technik << "0"
                                      << "" << T::NespravnyTechnik << "" << B << "0";
        QTest::newRow("technician unknown") << P::Technik << "2"
                                            << "" << T::TechnikNieJeVZozname << "" << B << "0";
        // A calving date must lie before the insemination date 20.05.2025; an empty date is
        // accepted and kept as empty text.
        QTest::newRow("calving before") << P::DatumOtelenia << "01.08.2024"
                                        << ""
                                        << ""
                                        << "01.08.2024" << B << "";
        QTest::newRow("calving none") << P::DatumOtelenia << ""
                                      << ""
                                      << ""
                                      << "" << B << "";
        QTest::newRow("calving on the day") << P::DatumOtelenia << "20.05.2025"
                                            << "" << T::NespravnyDatumOtelenia << "" << B << "";
        QTest::newRow("calving 31.02.2024") << P::DatumOtelenia << "31.02.2024"
                                            << "" << T::NespravnyDatumOtelenia << "" << B << "";
        QTest::newRow("sex 1") << P::PohlavieOtelenia << "1"
                               << ""
                               << ""
                               << "01" << B << "00";
        QTest::newRow("sex x") << P::PohlavieOtelenia << "x"
                               << "" << T::NespravnePohlavie << "" << B << "00";
        // Order checks return a number, shown here as text; zero and non-numbers are refused, and
        // the answer leaves the box unchanged.
        QTest::newRow("order 2") << P::PoradieInseminacie << "2"
                                 << ""
                                 << ""
                                 << "2" << B << u;
        QTest::newRow("order 0") << P::PoradieInseminacie << "0"
                                 << "" << T::NespravnePoradie << "" << B << u;
        QTest::newRow("order abc") << P::PoradieInseminacie << "abc"
                                   << "" << T::NespravnePoradie << "" << B << u;
        QTest::newRow("RE 0") << P::PoradieRE << "0"
                              << "" << T::NespravnePoradieRE << "" << B << u;
        // The context is the technology code. A donor is required when it is "99" and refused
        // otherwise, and an accepted donor is upper-cased ("sk12" becomes "SK12").
        QTest::newRow("donor for 99") << P::Donor << "sk12"
                                      << "99"
                                      << ""
                                      << "SK12" << B << "  ";
        QTest::newRow("99 without donor") << P::Donor << ""
                                          << "99" << T::NespravnaDonorMatka << "" << B << "  ";
        QTest::newRow("donor without 99") << P::Donor << "SK12"
                                          << "00" << T::NespravnaDonorMatka << "" << B << "  ";
        QTest::newRow("no donor, no transfer") << P::Donor << ""
                                               << "00"
                                               << ""
                                               << "" << B << "  ";
        // With technology 99 a transfer technology is required; only '0' to '4' pass, the leading
        // blank of " 0" is dropped, and "x", "X" and "5" are refused.
        QTest::newRow("99 without transfer technology") << P::TechnologiaPrenosu << ""
                                                        << "99" << T::NespravnaTechnologiaPrenosu << "" << B << "";
        QTest::newRow("transfer technology for 99") << P::TechnologiaPrenosu << "2"
                                                    << "99"
                                                    << ""
                                                    << "2" << B << "";
        // Only a technology of the code list ctprenet ('0'..'4').
        QTest::newRow("transfer technology X") << P::TechnologiaPrenosu << "X"
                                               << "99" << T::NespravnaTechnologiaPrenosu << "" << B << "";
        QTest::newRow("transfer technology x") << P::TechnologiaPrenosu << "x"
                                               << "99" << T::NespravnaTechnologiaPrenosu << "" << B << "";
        QTest::newRow("transfer technology 5") << P::TechnologiaPrenosu << "5"
                                               << "99" << T::NespravnaTechnologiaPrenosu << "" << B << "";
        QTest::newRow("transfer technology 0") << P::TechnologiaPrenosu << " 0"
                                               << "99"
                                               << ""
                                               << "0" << B << "";
        QTest::newRow("transfer technology 4") << P::TechnologiaPrenosu << "4"
                                               << "99"
                                               << ""
                                               << "4" << B << "";
        // The context is the invoicing flag: with "1" a decimal comma is read ("12,5" gives 12.5)
        // and negatives are refused; with "0" only a zero price passes.
        QTest::newRow("service price 12,5") << P::CenaUkonu << "12,5"
                                            << "1"
                                            << ""
                                            << "12.5" << B << "0";
        QTest::newRow("service price negative") << P::CenaUkonu << "-1"
                                                << "1" << T::NespravnaCenaUkonu << "" << B << "0";
        QTest::newRow("service price abc") << P::CenaUkonu << "abc"
                                           << "1" << T::NespravnaCenaUkonu << "" << B << "0";
        QTest::newRow("service price without invoicing") << P::CenaUkonu << "5"
                                                         << "0" << T::NespravnaCenaUkonu << "" << B << "0";
        QTest::newRow("zero price without invoicing") << P::CenaUkonu << "0"
                                                      << "0"
                                                      << ""
                                                      << "0" << B << "0";
        QTest::newRow("dose price negative") << P::CenaDavky << "-0.5"
                                             << "1" << T::NespravnaCenaDavky << "" << B << "0";
        QTest::newRow("centre 001") << P::DodavatelStredisko << "001"
                                    << ""
                                    << ""
                                    << "001" << B << u;
        QTest::newRow("centre 000") << P::DodavatelStredisko << "000"
                                    << "" << T::NespravnyDodavatelStredisko << "" << B << u;
        // Responder answers have an empty caption, unlike the A and B captions of the other boxes.
        QTest::newRow("responder 5") << P::Responder << "5"
                                     << ""
                                     << ""
                                     << "SK|000000000055"
                                     << "" << u;
        QTest::newRow("responder unknown") << P::Responder << "6"
                                           << "" << T::ZiadnyResponder << ""
                                           << "" << u;
        // A typed value with quotes must be refused like any unknown number and must not match the
        // stored responder row.
        QTest::newRow("responder not a number") << P::Responder << "5' OR '1'='1"
                                                << "" << T::ZiadnyResponder << ""
                                                << "" << u;
    }
    void boxChecks()
    {
        QFETCH(Policko, box);
        QFETCH(QString, typed);
        QFETCH(QString, context);
        QFETCH(QString, message);
        QFETCH(QString, kept);
        QFETCH(QString, caption);
        QFETCH(QString, valueAfter);
        // If the check returns although a message was expected, QVERIFY2 fails and shows the value
        // that was accepted.
        try {
            const QString result = check(box, typed, context);
            QVERIFY2(message.isEmpty(), qPrintable(QStringLiteral("accepted as ") + result));
            QCOMPARE(result, kept);
        } catch (const common::Odmietnutie &e) {
            QCOMPARE(e.sprava(), message);
        }
        // The answer is checked for every row whether the value was accepted or refused, because
        // it depends only on the box.
        const OdpovedOdmietnutia &answer = odpoved(box);
        QCOMPARE(answer.titulok, caption);
        // value_or turns "leave the box as typed" into Nezmenene, so an answer that sets an empty
        // value compares as "" and fails against u.
        QCOMPARE(answer.hodnotaPo.value_or(Nezmenene), valueAfter);
        // Among the boxes in these rows, only the insemination date box asks for the order to be
        // cleared.
        QCOMPARE(answer.vynulujPoradie, box == Policko::DatumInseminacie);
        // None of these boxes moves focus to the line box; sameDayOtherBull expects that only for
        // InyBykVTenDen.
        QVERIFY(!answer.fokusNaLiniu);
    }

    // The country code of the cow number, in both batches: exactly two letters
    // A-Z once upper-cased; anything else is refused with the box's message.
    void countryCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // empty: refused
        QTest::newRow("SK") << "SK"
                            << "SK";
        QTest::newRow("sk") << " sk"
                            << "SK";
        QTest::newRow("cZ") << "cZ"
                            << "CZ";
        QTest::newRow("AZ") << "AZ"
                            << "AZ";
        // A quote, a digit, an accented letter, a blank or a dash makes the code fail even when
        // its length is two.
        QTest::newRow("O'") << "O'"
                            << "";
        QTest::newRow("1A") << "1A"
                            << "";
        QTest::newRow("A1") << "A1"
                            << "";
        QTest::newRow("12") << "12"
                            << "";
        QTest::newRow("Ä") << "Ä"
                           << "";
        QTest::newRow("äb") << "äb"
                            << "";
        QTest::newRow("ŠK") << "ŠK"
                            << "";
        QTest::newRow("one letter") << "S"
                                    << "";
        QTest::newRow("three letters") << "SKA"
                                       << "";
        QTest::newRow("letter and blank") << "S K"
                                          << "";
        QTest::newRow("dash") << "S-"
                              << "";
        QTest::newRow("empty") << "  "
                               << "";
    }
    void countryCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // DavkaInseminacii and DavkaOteleni must agree on every row, and both must refuse with the
        // same NieJeZnakStatu text.
        for (int batch = 0; batch < 2; ++batch) {
            try {
                const QString result =
                    batch == 0 ? D::skontrolujZnakStatu(typed) : DavkaOteleni::skontrolujZnakStatu(typed);
                QVERIFY2(!kept.isEmpty(), qPrintable(QStringLiteral("accepted as ") + result));
                QCOMPARE(result, kept);
            } catch (const common::Odmietnutie &e) {
                QVERIFY2(kept.isEmpty(), qPrintable(QStringLiteral("refused: ") + e.sprava()));
                QCOMPARE(e.sprava(), T::NieJeZnakStatu);
            }
        }
        // After a refusal the country box keeps the A caption and is reset to two blanks.
        const OdpovedOdmietnutia &answer = odpoved(Policko::ZnakStatu);
        QCOMPARE(answer.titulok, T::TitulokA);
        QCOMPARE(answer.hodnotaPo.value_or(Nezmenene), QStringLiteral("  "));
    }

    void sameDayOtherBull_data()
    {
        // day is the offset from D0 of the tested insemination, reg the bull register tried,
        // withRE whether a posted re-insemination exists on D0+5, and refused the expected
        // outcome.
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<bool>("withRE");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same day, other bull") << 0 << "102" << false << true;
        QTest::newRow("same day, same bull") << 0 << "101" << false << false;
        QTest::newRow("next day, other bull") << 1 << "102" << false << false;
        // Per these rows, once a re-insemination on D0+5 exists, another bull is refused on D0+5
        // but accepted on D0, so the comparison follows the latest posted day.
        QTest::newRow("day of the RE, other bull") << 5 << "102" << true << true;
        QTest::newRow("first day after an RE, other bull") << 0 << "102" << true << false;
    }
    void sameDayOtherBull()
    {
        QFETCH(int, day);
        QFETCH(QString, reg);
        QFETCH(bool, withRE);
        QFETCH(bool, refused);
        // The kept first insemination: order 2 on D0 with bull HF 101.
        posted(D0, 2, 0);
        if (withRE)
            posted(D0.addDays(5), 2, 1);
        // The cow's history is loaded once into KontextKravy, and both static checks below read
        // only that snapshot.
        const KontextKravy k = D(dm).kontextKravy(Krava);
        // The boolean query and the throwing check must give the same answer; the throwing check
        // is fed "hf", so a lower-case line without the leading blank still counts as HF.
        QCOMPARE(D::jeInyBykVTenDen(k, D0.addDays(day), QStringLiteral(" HF"), reg), refused);
        try {
            D::skontrolujDen(k, D0.addDays(day), QStringLiteral("hf"), reg);
            QVERIFY(!refused);
        } catch (const common::Odmietnutie &e) {
            QVERIFY(refused);
            QCOMPARE(e.sprava(), T::InyBykVTenDen);
        }
        // After this refusal the register box is reset to "000" and focus moves to the line box.
        QCOMPARE(odpoved(Policko::InyBykVTenDen).hodnotaPo.value_or(Nezmenene), QStringLiteral("000"));
        QVERIFY(odpoved(Policko::InyBykVTenDen).fokusNaLiniu);
    }

    void orderProposal_data()
    {
        // history picks the seeded rows, days the offset from D0 of the proposed date,
        // calvingInRecord whether a calving date is typed into the record, and the remaining
        // columns the expected proposal.
        QTest::addColumn<QString>("history");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<bool>("calvingInRecord");
        QTest::addColumn<double>("order");
        QTest::addColumn<double>("reOrder");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("category");
        // Kept first insemination: order 3 on D0 with bull HF 101.
        QTest::newRow("+10 same bull") << "first" << 10 << "101" << false << 3.0 << 1.0 << true << "";
        // Per these rows, the same bull on D0+4 to D0+16 keeps order 3 as a re-insemination and
        // offers it. Days +2 and +3 keep 3-1 without offering it. Day +17, or another bull, starts
        // order 4 with RE 0.
        QTest::newRow("+10 other bull") << "first" << 10 << "102" << false << 4.0 << 0.0 << false << "";
        QTest::newRow("+2 same bull") << "first" << 2 << "101" << false << 3.0 << 1.0 << false << "";
        QTest::newRow("+3 same bull") << "first" << 3 << "101" << false << 3.0 << 1.0 << false << "";
        QTest::newRow("+4 same bull") << "first" << 4 << "101" << false << 3.0 << 1.0 << true << "";
        QTest::newRow("+16 same bull") << "first" << 16 << "101" << false << 3.0 << 1.0 << true << "";
        QTest::newRow("+17 same bull") << "first" << 17 << "101" << false << 4.0 << 0.0 << false << "";
        // An existing re-insemination 3-1 on D0+2 raises the next re-order to 2. An RE of order 2
        // on D0-38 belongs to the earlier cycle and leaves it at 1.
        QTest::newRow("+10 same bull after an RE") << "firstRE" << 10 << "101" << false << 3.0 << 2.0 << true << "";
        QTest::newRow("+10 same bull, an RE of the cycle before")
            << "oldRE" << 10 << "101" << false << 3.0 << 1.0 << true << "";
        // A calving typed into the record restarts the count at order 1 and proposes category "1".
        QTest::newRow("calving in the record") << "first" << 10 << "101" << true << 1.0 << 0.0 << false << "1";
        QTest::newRow("no history") << "none" << 0 << "101" << false << 1.0 << 0.0 << false << "";
        // A date before the kept first insemination gets order 0 and RE 0.
        QTest::newRow("before the kept date") << "first" << -5 << "101" << false << 0.0 << 0.0 << false << "";
        QTest::newRow("calving posted since") << "calvedSince" << 80 << "101" << false << 1.0 << 0.0 << false << "";
        // A batch row of order 4 with bull 102 on D0+30 is counted, so bull 102 on D0+35 becomes
        // re-insemination 4-1.
        QTest::newRow("later first insemination in the batch")
            << "batchLater" << 35 << "102" << false << 4.0 << 1.0 << true << "";
    }
    void orderProposal()
    {
        QFETCH(QString, history);
        QFETCH(int, days);
        QFETCH(QString, reg);
        QFETCH(bool, calvingInRecord);
        QFETCH(double, order);
        QFETCH(double, reOrder);
        QFETCH(bool, offered);
        QFETCH(QString, category);
        if (history != QLatin1String("none")) {
            // The earlier insemination, order 2 on D0-40 with bull 105, gives the rows a previous
            // cycle.
            posted(D0.addDays(-40), 2, 0, QStringLiteral(" HF"), QStringLiteral("105"));
            posted(D0, 3, 0);
        }
        if (history == QLatin1String("firstRE"))
            posted(D0.addDays(2), 3, 1);
        if (history == QLatin1String("oldRE"))
            posted(D0.addDays(-38), 2, 1);
        // A calving posted on D0+60 lies between the kept insemination and the tested date D0+80,
        // so the order restarts at 1.
        if (history == QLatin1String("calvedSince"))
            test::addCalving(dm, Krava, D0.addDays(60));
        if (history == QLatin1String("batchLater"))
            inBatch(D0.addDays(30), 4, 0, QStringLiteral(" HF"), QStringLiteral("102"));
        const KontextKravy k = D(dm).kontextKravy(Krava);
        // A null date means no calving typed into the record.
        const QDate calving = calvingInRecord ? D0.addDays(-100) : QDate();
        const QDate date = D0.addDays(days);
        const NavrhPoradia n = D::navrhniPoradie(k, date, QStringLiteral(" HF"), reg, calving);
        QCOMPARE(n.poradie, order);
        QCOMPARE(n.poradieRE, reOrder);
        QCOMPARE(n.ponukniRE, offered);
        QCOMPARE(n.kategoria, category);
        // The window query must agree with ponukniRE on every row.
        QCOMPARE(D::jeOknoReinseminacie(k, date, QStringLiteral(" HF"), reg, calving), offered);
    }

    void context_data()
    {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("proposal");
        QTest::addColumn<QString>("insText");
        QTest::addColumn<QString>("reText");
        QTest::addColumn<QString>("calvingText");
        // For sign 09 the proposed calving is the insemination date plus 285 days: 01.03.2025 +
        // 285 gives 11.12.2025. Sign 88 gives no proposal.
        QTest::newRow("09 proposes +285") << "09"
                                          << "11.12.2025"
                                          << "01.03.2025  3     09"
                                          << ""
                                          << "";
        QTest::newRow("88 proposes none") << "88"
                                          << ""
                                          << "01.03.2025  3     88"
                                          << ""
                                          << "";
        // A batch insemination after the first one, or a calving posted after it, removes the
        // proposal; a posted re-insemination does not.
        QTest::newRow("09 but an insemination in the batch since") << "09batch"
                                                                   << ""
                                                                   << "01.03.2025  3     09"
                                                                   << "21.03.2025  3-1  88"
                                                                   << "";
        QTest::newRow("09 but a calving posted since") << "09calved"
                                                       << ""
                                                       << "01.03.2025  3     09"
                                                       << ""
                                                       << "20.05.2025";
        QTest::newRow("09 with an RE") << "09RE"
                                       << "11.12.2025"
                                       << "01.03.2025  3     09"
                                       << "05.03.2025  3-1  88"
                                       << "";
        QTest::newRow("no history") << "none"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
    }
    void context()
    {
        QFETCH(QString, history);
        QFETCH(QString, proposal);
        QFETCH(QString, insText);
        QFETCH(QString, reText);
        QFETCH(QString, calvingText);
        // The sign is taken from the first two characters of the history name, so "09batch",
        // "09calved" and "09RE" all post sign 09.
        if (history != QLatin1String("none"))
            posted(D0, 3, 0, QStringLiteral(" HF"), QStringLiteral("101"), history.left(2));
        // Batch re-insemination 3-1 on D0+20, i.e. 21.03.2025, as the expected reText shows.
        if (history == QLatin1String("09batch"))
            inBatch(D0.addDays(20), 3, 1);
        // Calving 20.05.2025, after the first insemination on 01.03.2025.
        if (history == QLatin1String("09calved"))
            test::addCalving(dm, Krava, QDate(2025, 5, 20));
        if (history == QLatin1String("09RE"))
            posted(D0.addDays(4), 3, 1);
        const KontextKravy k = D(dm).kontextKravy(Krava);
        QCOMPARE(common::datum::naText(k.navrhOtelenia), proposal);
        // The insemination text shows date, order and sign ("01.03.2025  3     09"); the RE text
        // adds the re-order after a dash ("3-1").
        QCOMPARE(k.textInseminacie(), insText);
        QCOMPARE(k.textReinseminacie(), reText);
        QCOMPARE(k.textOtelenia(), calvingText);
        // Set only when a batch insemination follows the first one.
        QCOMPARE(k.davkaMaInseminaciuOdPrvej, history == QLatin1String("09batch"));
        // Set only when a calving was posted after the first one.
        QCOMPARE(k.otelenaPoPrvej, history == QLatin1String("09calved"));
    }

    // The calving entry shows the latest posted insemination of any kind, never one of the batch.
    void latestPostedInsemination_data()
    {
        QTest::addColumn<bool>("withRE");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("first insemination 09") << false << "01.03.2025  3-0  09"
                                               << "11.12.2025";
        QTest::newRow("re-insemination after it") << true << "05.03.2025  3-1  88"
                                                  << "";
    }
    void latestPostedInsemination()
    {
        QFETCH(bool, withRE);
        QFETCH(QString, text);
        QFETCH(QString, proposal);
        // The first insemination carries sign 09, which alone would yield the proposal 11.12.2025.
        posted(D0, 3, 0, QStringLiteral(" HF"), QStringLiteral("101"), QStringLiteral("09"));
        if (withRE)
            posted(D0.addDays(4), 3, 1);
        // A later batch row of order 4 on D0+20 must be ignored by this text, which takes posted
        // rows only.
        inBatch(D0.addDays(20), 4, 0);
        const KontextKravy k = D(dm).kontextKravy(Krava);
        // Unlike textInseminacie, this text always shows the re-order, "3-0" for a first
        // insemination.
        QCOMPARE(k.textPoslednejZaznamenanej(), text);
        // When the latest posted row is the re-insemination with sign 88, no calving date is
        // proposed.
        QCOMPARE(common::datum::naText(D::navrhOtelenia(k.poslednaZaznamenana)), proposal);
    }

    void calvingWarning_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("warns");
        // Per these rows, a warning is given for calving fewer than 255 or more than 315 days
        // after the first insemination; 255 and 315 themselves pass, and without a first
        // insemination there is no warning.
        QTest::newRow("240") << D0 << 240 << true;
        QTest::newRow("254") << D0 << 254 << true;
        QTest::newRow("255") << D0 << 255 << false;
        QTest::newRow("315") << D0 << 315 << false;
        QTest::newRow("316") << D0 << 316 << true;
        QTest::newRow("no first insemination") << QDate() << 240 << false;
    }
    void calvingWarning()
    {
        QFETCH(QDate, first);
        QFETCH(int, days);
        QFETCH(bool, warns);
        QCOMPARE(D::varovatObdobieOtelenia(first, D0.addDays(days)), warns);
    }

    void dayCount()
    {
        // The day count is signed text (a date before the start gives "-5"), and a null start date
        // gives an empty string.
        QCOMPARE(D::textDni(D0, D0.addDays(10)), QStringLiteral("10"));
        QCOMPARE(D::textDni(D0, D0.addDays(-5)), QStringLiteral("-5"));
        QCOMPARE(D::textDni(D0, D0), QStringLiteral("0"));
        QCOMPARE(D::textDni(QDate(), D0), QString());
    }

    void cowNumber()
    {
        // The checked country code and the padded twelve-digit number join into the full number
        // "SK000000001234".
        QCOMPARE(D::cisloPlemennice(D::skontrolujZnakStatu(QStringLiteral("SK")),
                                    D::skontrolujCisloPlemennice(QStringLiteral("1234"))),
                 Krava);
        ZaznamInseminacie z = record();
        z.cisPlemC = D::skontrolujCisloPlemennice(QStringLiteral("1234"));
        // uloz takes the record, the registered flag and the krok and podn to use, and returns the
        // Davka_ins_ID of the row; the stored cis_plem is built from the record's parts.
        const int id = D(dm).uloz(z, false, QStringLiteral("101"), QStringLiteral("001"));
        QCOMPARE(scalar(QStringLiteral("SELECT cis_plem FROM davka_ins WHERE Davka_ins_ID = %1").arg(id)).toString(),
                 Krava);
    }

    void storeAndCorrect()
    {
        D davka(dm);
        ZaznamInseminacie z = record();
        // With krok empty and podn blank, uloz fills them from its arguments, so the record reads
        // back as 102/007.
        z.krok.clear();
        z.podn = QStringLiteral(" ");
        z.znakTCHL = QStringLiteral("99");
        // A quote and a backslash must round-trip unchanged through the store and the load.
        z.matka = QStringLiteral("O'B\\1");
        z.znakPRET = QStringLiteral("2");
        z.datumOtelenia = QDate(2024, 8, 1);
        const int id = davka.uloz(z, false, QStringLiteral("102"), QStringLiteral("007"));
        QVERIFY(id > 0);
        QVERIFY(!davka.jeDavkaPrazdna());
        ZaznamInseminacie back = davka.nacitaj(id);
        QCOMPARE(back.id, id);
        QCOMPARE(back.krok, QStringLiteral("102"));
        QCOMPARE(back.podn, QStringLiteral("007"));
        QCOMPARE(back.matka, QStringLiteral("O'B\\1"));
        QCOMPARE(back.datumOtelenia, QDate(2024, 8, 1));
        QCOMPARE(back.cenaDavka, 7.25);
        // The stored row also splits the number into country and digits, keeps the leading blank
        // of " HF" and stores 12.5 as the service price.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,cis_plemZ,cis_plemC,chom,Dat_insem,technik,znak_KTG,por_insem,"
                                     "por_REinsem,byk_lin,byk_reg,znak_TCHL,znak_SEXS,znak_TEL,znak_PRET,cena_ukon,"
                                     "dodavatel_spol,dodavatel_str,znak_POHL FROM davka_ins")),
                 QStringLiteral("SK000000001234|SK|000000001234|001|2025-05-20|000001|3|1|0| HF|101|99|0|88|2|12.5|01|"
                                "002|00"));

        // A correction changes the record in place.
        back.znakPOHL = QStringLiteral("02");
        // Stored again with the same id, the record must be updated in place rather than added as
        // a second row.
        back.porREinsem = 2;
        // Clearing the calving date must store NULL, shown as '-' by the COALESCE below.
        back.datumOtelenia = QDate();
        QCOMPARE(davka.uloz(back, false, QStringLiteral("101"), QStringLiteral("001")), id);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM davka_ins")).toInt(), 1);
        // The correction keeps krok 102 and podn 007 read back from the row, although 101/001 are
        // passed this time.
        QCOMPARE(rows(QStringLiteral("SELECT cis_plem,krok,podn,znak_POHL,por_REinsem,COALESCE(Dat_otel,'-') FROM "
                                     "davka_ins")),
                 QStringLiteral("SK000000001234|102|007|02|2|-"));
        // After the only row is deleted, the batch counts as empty again.
        davka.zmaz(id);
        QVERIFY(davka.jeDavkaPrazdna());
    }

    void storeSetsTheCategoryOfARegisteredCow_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::addColumn<QString>("category");
        QTest::newRow("registered by the record") << true << "1";
        QTest::newRow("registered before") << false << "3";
    }
    void storeSetsTheCategoryOfARegisteredCow()
    {
        QFETCH(bool, registered);
        QFETCH(QString, category);
        // The cow is listed in tanimal with category 3 before the record is stored.
        test::addCow(dm, Krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        ZaznamInseminacie z = record();
        z.znakKTG = QStringLiteral("1");
        // With the registered flag set, storing copies the record's category "1" into tanimal;
        // without it, the listed category 3 stays.
        D(dm).uloz(z, registered, QStringLiteral("101"), QStringLiteral("001"));
        QCOMPARE(scalar("SELECT znak_KTG FROM tanimal WHERE cis_plem = '" + Krava + "'").toString(), category);
    }

    // A refused record leaves neither the row nor the animal list's category.
    void refusedStoreWritesNothing_data()
    {
        QTest::addColumn<bool>("correction");
        QTest::newRow("adding") << false;
        QTest::newRow("correcting") << true;
    }
    void refusedStoreWritesNothing()
    {
        QFETCH(bool, correction);
        test::addCow(dm, Krava, QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001"),
                     QStringLiteral("3"));
        D davka(dm);
        ZaznamInseminacie z = record();
        // For the correction case, the record is stored first so that the refused call below takes
        // the update path.
        if (correction)
            z.id = davka.uloz(z, false, QStringLiteral("101"), QStringLiteral("001"));
        // The trigger matches the statement that the call will use: UPDATE for a correction,
        // INSERT for a new record.
        refuse(QStringLiteral("refuse_store"), correction ? QStringLiteral("BEFORE UPDATE ON davka_ins")
                                                          : QStringLiteral("BEFORE INSERT ON davka_ins"));
        const QString before = rows(QStringLiteral("SELECT * FROM davka_ins"));
        z.znakKTG = QStringLiteral("1");
        z.znakPOHL = QStringLiteral("01");
        try {
            // The flag is set, so a successful store would also have changed the category in
            // tanimal.
            davka.uloz(z, true, QStringLiteral("101"), QStringLiteral("001"));
            QFAIL("the refusal was not reported");
        } catch (const db::DbError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("odmietnute testom")), qPrintable(e.message()));
        }
        // The batch must be byte-for-byte as before, and tanimal must still hold 3, so the row
        // write and the category write succeed or fail together.
        QCOMPARE(rows(QStringLiteral("SELECT * FROM davka_ins")), before);
        QCOMPARE(scalar("SELECT znak_KTG FROM tanimal WHERE cis_plem = '" + Krava + "'").toString(),
                 QStringLiteral("3"));
    }

    void prices_data()
    {
        QTest::addColumn<QString>("invoicing");
        QTest::addColumn<QString>("reg");
        QTest::addColumn<QString>("herdCompany");
        QTest::addColumn<double>("service");
        QTest::addColumn<double>("dose");
        // Invoicing 0 zeroes both prices. Otherwise the service price comes from the company row,
        // and the dose price from tbykodb for the bull and the record's company: 30 for 001, 44
        // for 002, and 0 for bull 102, which is priced only for 009.
        QTest::newRow("invoicing 0") << "0"
                                     << "101"
                                     << "001" << 0.0 << 0.0;
        QTest::newRow("invoicing 1") << "1"
                                     << "101"
                                     << "001" << 12.5 << 30.0;
        QTest::newRow("herd of another company") << "1"
                                                 << "101"
                                                 << "002" << 12.5 << 44.0;
        QTest::newRow("bull without a price") << "1"
                                              << "102"
                                              << "001" << 12.5 << 0.0;
    }
    void prices()
    {
        QFETCH(QString, invoicing);
        QFETCH(QString, reg);
        QFETCH(QString, herdCompany);
        QFETCH(double, service);
        QFETCH(double, dose);
        // Dose prices keyed by line, register, krok and company; bull 102 has a price only under
        // company 009.
        exec(QStringLiteral("INSERT INTO tbykodb (byk_lin,byk_reg,krok,podn,cena_davka) VALUES "
                            "(' HF','101','101','001',30), (' HF','101','101','002',44), (' HF','102','101','009',5)"));
        ZaznamInseminacie z = record();
        z.bykReg = reg;
        z.podn = herdCompany;
        // The supplier company and centre passed in must come back unchanged in the result.
        const CenyZaznamu c = D(dm).ceny(invoicing, QStringLiteral("101"), QStringLiteral("001"), z,
                                         QStringLiteral("03"), QStringLiteral("004"));
        QCOMPARE(c.cenaUkon, service);
        QCOMPARE(c.cenaDavka, dose);
        QCOMPARE(c.dodavatelSpol, QStringLiteral("03"));
        QCOMPARE(c.dodavatelStr, QStringLiteral("004"));
    }

    void names()
    {
        D davka(dm);
        // A company or herd that is not found gives an empty QString rather than an error.
        QCOMPARE(davka.nazovPodniku(QStringLiteral("101"), QStringLiteral("001")), QStringLiteral("Agro Kopčany"));
        QCOMPARE(davka.nazovPodniku(QStringLiteral("101"), QStringLiteral("009")), QString());
        QCOMPARE(davka.nazovChovu(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("001")),
                 QStringLiteral("Farma Hrušky"));
        QCOMPARE(davka.nazovChovu(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("003")), QString());
        // Herd 003 exists only under company 002, so the same herd under 001 is reported as
        // missing.
        QVERIFY(davka.existujeChov(QStringLiteral("101"), QStringLiteral("002"), QStringLiteral("003")));
        QVERIFY(!davka.existujeChov(QStringLiteral("101"), QStringLiteral("001"), QStringLiteral("003")));
    }

    // The small grids of the cow: hers only, newest first.
    void cowGrids()
    {
        // Two posted inseminations and one batch row of Krava.
        posted(D0, 1, 0);
        posted(D0.addDays(30), 2, 0);
        inBatch(D0.addDays(60), 3, 0);
        // A batch row of another cow, which the cow grids must leave out but the whole-batch query
        // must include.
        exec(QStringLiteral("INSERT INTO davka_ins (cis_plem, Dat_insem) VALUES ('SK000000000001', '2025-05-01')"));
        // Newest first: the archive starts with D0+30, i.e. 2025-03-31, with order 2.
        QCOMPARE(rows(D::dotazArchivuKravy(Krava)).section(QLatin1Char('\n'), 0, 0).section(QLatin1Char('|'), 0, 1),
                 QStringLiteral("2025-03-31|2"));
        // One row separator means two rows, the two posted inseminations of this cow.
        QCOMPARE(rows(D::dotazArchivuKravy(Krava)).count(QLatin1Char('\n')), 1);
        // The cow's batch grid holds only the D0+60 row, 2025-04-30 with order 3.
        QCOMPARE(rows(D::dotazDavkyKravy(Krava)).section(QLatin1Char('|'), 0, 1), QStringLiteral("2025-04-30|3"));
        // The whole-batch query returns two rows, this cow's and the other cow's.
        QCOMPARE(rows(D::dotazDavky()).count(QLatin1Char('\n')), 1);
    }
};

// Runs the tests without creating a GUI application; the moc include below is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestDavkaInseminacii)
#include "tst_davkainseminacii.moc"
