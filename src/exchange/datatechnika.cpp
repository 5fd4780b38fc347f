/*
 * Carries the technicians' herd records between installations through one SQL dump file. Export
 * copies each staging table from its herd table and dumps them. Import never runs the file: it
 * rebuilds the staging tables like the herd tables, then a line reader checks every line against
 * the shapes the dump tool writes, decodes each INSERT tuple, checks its value count and gathers
 * the rows into batched multi-row INSERTs inside one transaction. Any refused line makes the
 * reader stop writing, and the import lists the refusals and throws; otherwise it collects the
 * touched cows and runs the five merges in a second transaction.
 */
#include "datatechnika.h"

#include "pracovnetabulky.h"

#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace bovitrak::exchange {

namespace {

using namespace textyTechnika;

// A row read from the file, as the values of an INSERT spliced anew.
struct Zaznam {
    // The file line the row came from, so a row the server refuses when retried alone can name its
    // line.
    qint64 riadok = 0;
    QString hodnoty; // "(…,…)"
};

// The file's statements, line by line, as the dump tool writes them.
class CitanieSuboru {
public:
    // The keys of m_stlpce are the only table names accepted and its values the column count each
    // tuple must have; both references must outlive the reader.
    CitanieSuboru(db::TDMBovidat &dm, const QHash<QString, int> &stlpce) : m_dm(dm), m_stlpce(stlpce) {}

    // Lines must come in file order. State carried between calls decides the path: a statement
    // being skipped, a CREATE body, an INSERT running on from an earlier line, and only then a new
    // statement.
    void riadok(qint64 cislo, QByteArray text)
    {
        // Stripping both '\n' and '\r' lets the ';' tests and the '$' anchors of the patterns see
        // only the statement text, for either line ending.
        while (text.endsWith('\n') || text.endsWith('\r'))
            text.chop(1);
        // Set first so that any chyba() call for this line reports its number.
        m_cislo = cislo;
        if (m_preskoc) {
            // The rest of a statement already refused.
            m_preskoc = !text.trimmed().endsWith(';');
            return;
        }
        if (m_vCreate) {
            // The definition is never run (the tables are made like the
            // herd's), yet only the dump's own lines of it are taken: a
            // column or a key each, and the closing line with the table's
            // options.
            if (text.startsWith(')') && text.endsWith(';') && text.count(';') == 1) {
                m_vCreate = false;
                return;
            }
            // A body line must start with exactly two spaces and then a backquoted column name, a
            // key or a constraint; anything else is reported, yet the reader stays inside the
            // definition.
            static const QRegularExpression castDefinicie(QStringLiteral(
                "^  (`[^`]+` [^;]*|(PRIMARY |UNIQUE |FULLTEXT |SPATIAL |FOREIGN )?KEY [^;]*|CONSTRAINT [^;]*)$"));
            const QString riadokText = QString::fromUtf8(text);
            if (!castDefinicie.match(riadokText).hasMatch())
                chyba(nepatriaci + riadokText.trimmed().left(60));
            return;
        }
        // An INSERT whose rows run over several lines: the next row starts at column 0.
        if (!m_tabulka.isEmpty()) {
            zaznamy(text, 0);
            return;
        }
        // Only "--" alone or "-- " followed by text is a comment; "--x" falls through and is
        // refused.
        if (text.trimmed().isEmpty() || text == "--" || text.startsWith("-- "))
            return;
        if (nastavenie(text))
            return;
        static const QRegularExpression drop(QStringLiteral("^DROP TABLE IF EXISTS `([^`]*)`;$"));
        static const QRegularExpression create(QStringLiteral("^CREATE TABLE `([^`]*)` \\($"));
        static const QRegularExpression lock(QStringLiteral("^LOCK TABLES `([^`]*)` WRITE;$"));
        static const QRegularExpression insert(QStringLiteral("^INSERT INTO `([^`]*)` VALUES ?"));
        const QString riadokText = QString::fromUtf8(text);
        if (riadokText == QStringLiteral("UNLOCK TABLES;"))
            return;
        // DROP, CREATE and LOCK need nothing more than an accepted table name; a foreign name is
        // reported by nasaTabulka and reading goes on. Only CREATE enters the definition body.
        for (const auto *vzor : {&drop, &create, &lock}) {
            const auto zhoda = vzor->match(riadokText);
            if (zhoda.hasMatch()) {
                nasaTabulka(zhoda.captured(1));
                m_vCreate = vzor == &create;
                return;
            }
        }
        const auto zhoda = insert.match(riadokText);
        if (zhoda.hasMatch()) {
            // A foreign table's INSERT is reported; when it does not end on this line, its
            // remaining lines are skipped up to one ending in ';'.
            if (!nasaTabulka(zhoda.captured(1))) {
                m_preskoc = !text.trimmed().endsWith(';');
                return;
            }
            // m_prikazov counts the accepted INSERT statements; the tuples are parsed from just
            // past the matched "INSERT INTO `t` VALUES " head.
            m_tabulka = zhoda.captured(1);
            m_prikazov++;
            zaznamy(text, zhoda.capturedLength(0));
            return;
        }
        chyba(nepatriaci + riadokText.left(60));
    }

    void koniec()
    {
        if (!m_tabulka.isEmpty() || m_vCreate)
            chyba(neukoncenyPrikaz);
        zapis();
        if (m_prikazov == 0 && m_chyb == 0 && m_tabuliek == 0) {
            m_cislo = 1;
            chyba(prazdnySubor);
        }
    }

    qint64 chyb() const { return m_chyb; }
    const QStringList &vypisane() const { return m_vypisane; }
    qint64 zaznamov() const { return m_zaznamov; }

private:
    // A /*!…*/ setting of the dump: one comment, nothing after it.
    static bool nastavenie(const QByteArray &text)
    {
        if (!text.startsWith("/*!") && !text.startsWith("/*M!"))
            return false;
        const QByteArray t = text.trimmed();
        const qsizetype koniec = t.indexOf("*/");
        return koniec >= 0 && (koniec + 2 == t.size() || (koniec + 3 == t.size() && t.endsWith(';'))) &&
               !t.left(koniec).contains(';');
    }

    bool nasaTabulka(const QString &tabulka)
    {
        // Every accepted mention counts, so m_tabuliek is nonzero once any known table appears.
        if (m_stlpce.contains(tabulka)) {
            ++m_tabuliek;
            return true;
        }
        chyba(cudziaTabulka(tabulka));
        return false;
    }

    void chyba(const QString &dovod) { chyba(m_cislo, dovod); }
    void chyba(qint64 riadok, const QString &dovod)
    {
        // Only the first VypisanychChyb texts are kept; the count goes on, so the caller can
        // report the rest as a number.
        if (m_chyb < VypisanychChyb)
            m_vypisane << chybnyRiadok(riadok, dovod);
        ++m_chyb;
    }

    // The rows of an INSERT from `od`: each a tuple of values, followed by a
    // comma (more to come, on this line or the next) or by the semicolon that
    // ends the statement.
    void zaznamy(const QByteArray &text, qsizetype od)
    {
        qsizetype i = od;
        const auto medzery = [&] {
            while (i < text.size() && (text.at(i) == ' ' || text.at(i) == '\t'))
                ++i;
        };
        for (;;) {
            medzery();
            // The line ended after a comma: the next row comes on the next line.
            if (i >= text.size())
                return; // the next line goes on
            QString hodnoty;
            int pocet = 0;
            // A malformed tuple abandons the whole statement, and its further lines are skipped
            // when this one does not end in ';'.
            if (!zaznam(text, i, hodnoty, pocet)) {
                chyba(chybnyZaznam);
                m_tabulka.clear();
                m_preskoc = !text.trimmed().endsWith(';');
                return;
            }
            const int treba = m_stlpce.value(m_tabulka);
            // A row with the wrong value count is reported and not gathered; after any error no
            // row is gathered, since nothing will be written, but parsing goes on to find further
            // errors.
            if (pocet != treba)
                chyba(pocetHodnot(pocet, treba));
            else if (m_chyb == 0)
                pridaj(hodnoty);
            // Every parsed row counts, refused or not.
            ++m_zaznamov;
            medzery();
            if (i < text.size() && text.at(i) == ',') {
                ++i;
                continue;
            }
            if (i < text.size() && text.at(i) == ';') {
                ++i;
                medzery();
                // Only blanks may follow the ';'. The batch is flushed even then, and zapis
                // discards it once an error is counted.
                if (i != text.size())
                    chyba(nepatriaci + QString::fromUtf8(text.mid(i, 60)));
                zapis();
                m_tabulka.clear();
                return;
            }
            // Anything other than ',' or ';' after a tuple, such as a second '(', is malformed.
            chyba(chybnyZaznam);
            m_tabulka.clear();
            m_preskoc = !text.trimmed().endsWith(';');
            return;
        }
    }

    // A number as the dump writes it: -?digits[.digits][e[-+]digits], nothing else.
    static bool jeCislo(const QByteArray &h)
    {
        // Accepts "-12.5e+3" and "0"; refuses "", "+5", ".5", "12." and "1e", since each part
        // needs at least one digit.
        qsizetype i = 0;
        const auto cislice = [&] {
            const qsizetype z = i;
            while (i < h.size() && h.at(i) >= '0' && h.at(i) <= '9')
                ++i;
            return i > z;
        };
        if (i < h.size() && h.at(i) == '-')
            ++i;
        if (!cislice())
            return false;
        if (i < h.size() && h.at(i) == '.') {
            ++i;
            if (!cislice())
                return false;
        }
        if (i < h.size() && (h.at(i) == 'e' || h.at(i) == 'E')) {
            ++i;
            if (i < h.size() && (h.at(i) == '-' || h.at(i) == '+'))
                ++i;
            if (!cislice())
                return false;
        }
        return i == h.size();
    }

    // One tuple "(v,v,…)" from i: NULL, a number or a quoted text with the
    // dump's escapes; the values spliced anew.
    static bool zaznam(const QByteArray &text, qsizetype &i, QString &hodnoty, int &pocet)
    {
        // The caller passes pocet as 0; it also decides where the commas between values go.
        if (i >= text.size() || text.at(i) != '(')
            return false;
        ++i;
        hodnoty = QStringLiteral("(");
        for (;;) {
            if (i >= text.size())
                return false;
            if (pocet > 0)
                hodnoty += QLatin1Char(',');
            const char c = text.at(i);
            if (c == '\'') {
                QByteArray hodnota;
                ++i;
                bool koniec = false;
                while (i < text.size()) {
                    const char z = text.at(i++);
                    if (z == '\\') {
                        if (i >= text.size())
                            return false;
                        const char e = text.at(i++);
                        switch (e) {
                        case '0':
                            hodnota += '\0';
                            break;
                        case 'n':
                            hodnota += '\n';
                            break;
                        case 'r':
                            hodnota += '\r';
                            break;
                        case 't':
                            hodnota += '\t';
                            break;
                        case 'b':
                            hodnota += '\b';
                            break;
                        case 'Z':
                            hodnota += '\x1a';
                            break;
                        default:
                            hodnota += e;
                        }
                    } else if (z == '\'') {
                        if (i < text.size() && text.at(i) == '\'') {
                            hodnota += '\'';
                            ++i;
                        } else {
                            koniec = true;
                            break;
                        }
                    } else {
                        hodnota += z;
                    }
                }
                if (!koniec)
                    return false;
                // The decoded bytes are read as UTF-8 and spliced through sql::text, so the INSERT
                // sent is built from the decoded value, not from the file's own text.
                hodnoty += sql::text(QString::fromUtf8(hodnota));
            } else if (text.mid(i, 4) == "NULL") {
                i += 4;
                hodnoty += QStringLiteral("NULL");
            } else {
                // A bare value runs up to the next ',' or ')' and must pass jeCislo, so an
                // unquoted word is refused.
                const qsizetype z = i;
                while (i < text.size() && text.at(i) != ',' && text.at(i) != ')')
                    ++i;
                const QByteArray hodnota = text.mid(z, i - z);
                if (!jeCislo(hodnota))
                    return false;
                hodnoty += QLatin1String(hodnota);
            }
            ++pocet;
            if (i >= text.size())
                return false;
            if (text.at(i) == ',') {
                ++i;
                continue;
            }
            if (text.at(i) == ')') {
                ++i;
                hodnoty += QLatin1Char(')');
                return true;
            }
            return false;
        }
    }

    // A batch holds one table's rows, so a change of table flushes it first. It is also flushed
    // past 1,048,576 characters of values or at 5000 rows.
    void pridaj(const QString &hodnoty)
    {
        if (m_davkaTabulka != m_tabulka)
            zapis();
        m_davkaTabulka = m_tabulka;
        m_davka.append({m_cislo, hodnoty});
        m_velkost += hodnoty.size();
        if (m_velkost > 1024 * 1024 || m_davka.size() >= 5000)
            zapis();
    }

    // The rows gathered go in by one multi-row INSERT; when the server refuses
    // it, row by row, so each refused row names its line.
    void zapis()
    {
        // Once any error is counted, gathered rows are dropped instead of written, because the
        // import will fail.
        if (m_davka.isEmpty() || m_chyb > 0) {
            m_davka.clear();
            m_velkost = 0;
            return;
        }
        auto &q = m_dm.ADOQueryMy();
        const QString zaciatok = QStringLiteral("INSERT INTO ") + m_davkaTabulka + QStringLiteral(" VALUES ");
        QString prikaz = zaciatok;
        // The reserved length covers the values, one comma per row and the head.
        prikaz.reserve(int(m_velkost + m_davka.size() + zaciatok.size()));
        for (qsizetype k = 0; k < m_davka.size(); ++k) {
            if (k > 0)
                prikaz += QLatin1Char(',');
            prikaz += m_davka.at(k).hodnoty;
        }
        // When the multi-row INSERT is refused, every row is retried alone. Rows that succeed stay
        // written, and each refused row is recorded with its file line and the server's message,
        // which fails the import.
        try {
            q.clear();
            q.add(prikaz);
            q.exec();
        } catch (const db::DbError &) {
            for (const Zaznam &z : std::as_const(m_davka)) {
                try {
                    q.clear();
                    q.add(zaciatok + z.hodnoty);
                    q.exec();
                } catch (const db::DbError &e) {
                    chyba(z.riadok, e.message());
                }
            }
        }
        m_davka.clear();
        m_velkost = 0;
    }

    db::TDMBovidat &m_dm;
    const QHash<QString, int> &m_stlpce;
    qint64 m_cislo = 0;
    bool m_vCreate = false;
    bool m_preskoc = false;
    QString m_tabulka; // inside an INSERT of this table
    qint64 m_chyb = 0;
    QStringList m_vypisane;
    qint64 m_zaznamov = 0;
    int m_prikazov = 0;
    int m_tabuliek = 0;
    QList<Zaznam> m_davka;
    QString m_davkaTabulka;
    qint64 m_velkost = 0;
};

// Each staging table is dropped when it exists; a DbError goes on to the caller.
void zmazStaging(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    for (const QString &t : stagingTabulky()) {
        q.clear();
        q.add(QStringLiteral("DROP TABLE IF EXISTS ") + t);
        q.exec();
    }
}

} // namespace

// "stanimal" maps to "tanimal"; every other name loses its first character, so "stplem_in" gives
// "tplem_in".
QString DataTechnika::tabulkaStada(const QString &staging)
{
    return staging == QStringLiteral("stanimal") ? QStringLiteral("tanimal") : staging.mid(1);
}

// Each merge REPLACEs herd rows with SELECT * from a staging table, so the staging columns must
// come in the listed order. A row whose key already exists is overwritten. The long statements are
// split into fragments that are added to the query one after the other.
QList<QStringList> DataTechnika::zlucenie()
{
    return {
        {QStringLiteral("REPLACE INTO `tplem_in` (`krok`,`podn`,`chom`,`cis_plem`,`dat_insem`,`por_insem`,"
                        "`por_REinsem`,`znak_KTG`,`byk_lin`,`byk_reg`,`technik`,"),
         QStringLiteral("`znak_TCHL`,`znak_SEXS`,`znak_TEL`,`dodavatel_spol`,`dodavatel_str`,`cena_ukon`,"
                        "`cena_davka`,`dat_vstupu`) SELECT * FROM stplem_in")},
        {QStringLiteral("REPLACE INTO `tplem_ot` (`krok`,`podn`,`chom`,`cis_plem`,`dat_otel`,`por_lakt`,`znak_POHL`,"
                        "`dat_vstupu`) SELECT * FROM stplem_ot")},
        {QStringLiteral("Replace INTO `tplem_et` (`krok`,`podn`,`chom`,`cis_plem`,`dat_insem`,`matka`,`znak_PRET`) "
                        "SELECT * FROM stplem_et")},
        {QStringLiteral("Replace INTO `tplem_zu` (`krok`,`podn`,`chom`,`cis_plem`,`znak_ET`,`ppl1`,`pkr1`,`ppl2`,"
                        "`pkr2`,`ppl3`,`pkr3`,`ppl4`,`pkr4`,`ppl5`,"),
         QStringLiteral("`matka`,`otec_lin`,`otec_reg`,`dat_nar`,`dat_vyr`,`dovod_vyr`,`znak_KTG`,`pInt`,`pSer`,"
                        "`pMed`,`Dat_vstupu`) SELECT * FROM stplem_zu")},
        {QStringLiteral("Replace INTO `tanimal` (`cislo_farmy`,`cis_plem`,`znak_KTG`,`chom`,`strom_chom`) SELECT * "
                        "FROM stanimal")},
    };
}

// Steps run in order: VycistiPracovneTabulky, then CREATE TABLE … SELECT copies each herd table
// into its staging table, then the dump of the staging tables. Only the dump's ChybaVymeny is
// rewrapped.
QString DataTechnika::exportuj(db::TDMBovidat &dm, const QString &vystup, const Hlasenie &hlasenie)
{
    hlasenie.pridaj(pripravaExportu);
    VycistiPracovneTabulky(dm);
    hlasenie.dokoncene();

    hlasenie.pridaj(vytvaranieTabuliek);
    auto &q = dm.ADOQueryMy();
    for (const QString &t : stagingTabulky()) {
        q.clear();
        q.add(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" SELECT * FROM ") + tabulkaStada(t));
        q.exec();
    }
    hlasenie.dokoncene();

    hlasenie.pridaj(exportDatabazy);
    const QString subor = QDir(vystup).filePath(textyTechnika::subor);
    try {
        vypisDatabazy(dm,
                      {.subor = subor,
                       .volby = {QStringLiteral("--single-transaction"), QStringLiteral("--skip-triggers"),
                                 QStringLiteral("--default-character-set=utf8mb4")},
                       .tabulky = stagingTabulky(),
                       .bezRiadkuSandbox = true},
                      hlasenie.priebeh);
    } catch (const ChybaVymeny &e) {
        // The tool's text goes on a line below the fixed header.
        throw ChybaVymeny(exportZlyhal + QLatin1Char('\n') + e.text());
    }
    hlasenie.dokoncene();
    return subor;
}

VysledokImportu DataTechnika::importuj(db::TDMBovidat &dm, const QString &vstup, const Hlasenie &hlasenie)
{
    hlasenie.pridaj(importZoSuboru);
    QFile f(QDir(vstup).filePath(textyTechnika::subor));
    // A missing or unreadable file throws, naming the folder with native separators, before the
    // database is touched.
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaVymeny(suborChyba(QDir::toNativeSeparators(vstup)));

    VysledokImportu vysledok;
    try {
        // The staging tables made like the herd tables, whatever the file says.
        zmazStaging(dm);
        QHash<QString, int> stlpce;
        auto &q = dm.ADOQueryMy();
        for (const QString &t : stagingTabulky()) {
            q.clear();
            // LIKE copies the herd table's structure, its indexes included; the non-primary ones
            // are dropped next.
            q.add(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" LIKE ") + tabulkaStada(t));
            q.exec();
            // Only the primary key is kept: the rows are read whole by the
            // merges, and each further index would slow every row's insert.
            q.clear();
            q.add(QStringLiteral("SELECT DISTINCT INDEX_NAME FROM information_schema.STATISTICS"));
            q.add(QStringLiteral("WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") + sql::text(t));
            q.add(QStringLiteral("AND INDEX_NAME <> 'PRIMARY'"));
            q.open();
            QStringList indexy;
            // Backquotes inside a name are doubled so the quoted name holds; all drops go into one
            // ALTER TABLE.
            for (; !q.eof(); q.next())
                indexy << QStringLiteral("DROP INDEX `") +
                              q.asString(0).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`');
            q.close();
            if (!indexy.isEmpty()) {
                q.clear();
                q.add(QStringLiteral("ALTER TABLE ") + t + QLatin1Char(' ') + indexy.join(QStringLiteral(", ")));
                q.exec();
            }
            q.clear();
            q.add(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.COLUMNS"));
            q.add(QStringLiteral("WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") + sql::text(t));
            q.open();
            // The column count each tuple of this table must match.
            stlpce.insert(t, int(q.asInteger(QStringLiteral("n"))));
            q.close();
        }

        CitanieSuboru citanie(dm, stlpce);
        // The minimum of 1 keeps the progress percentage from dividing by zero on an empty file.
        const qint64 velkost = qMax<qint64>(f.size(), 1);
        qint64 cislo = 0;
        {
            // The staging rows in one transaction (one flush, not one per
            // INSERT); the rows are checked against the keys when merged.
            db::Transaction staging(dm);
            while (!f.atEnd()) {
                const QByteArray riadok = f.readLine();
                citanie.riadok(++cislo, riadok);
                // Progress is sent every 2000 lines, as a percentage of the bytes read.
                if (hlasenie.priebeh && cislo % 2000 == 0)
                    hlasenie.priebeh(textyNastrojov::castSuboru(textyTechnika::subor), int(100 * f.pos() / velkost));
            }
            // Called inside the transaction, so the last batch is committed with the others.
            citanie.koniec();
            staging.commit();
        }
        // With any refusal, the kept lines and the count of the rest go to the memo, the staging
        // tables are dropped and nothing is merged.
        if (citanie.chyb() > 0) {
            for (const QString &r : citanie.vypisane())
                hlasenie.pridaj(r);
            if (citanie.chyb() > VypisanychChyb)
                hlasenie.pridaj(dalsieChyby(citanie.chyb() - VypisanychChyb));
            zmazStaging(dm);
            throw ChybaVymeny(chybneRiadky(citanie.chyb()));
        }
        vysledok.riadkov = citanie.zaznamov();
        hlasenie.dokoncene();

        hlasenie.pridaj(aktualizovanie);
        q.clear();
        // UNION removes duplicates, so each cow appears once across the five tables.
        q.add(QStringLiteral("SELECT cis_plem FROM stplem_in UNION SELECT cis_plem FROM stplem_ot"));
        q.add(QStringLiteral("UNION SELECT cis_plem FROM stplem_et UNION SELECT cis_plem FROM stplem_zu"));
        q.add(QStringLiteral("UNION SELECT cis_plem FROM stanimal"));
        q.open();
        for (; !q.eof(); q.next())
            vysledok.kravy << q.asString(0);
        q.close();
        q.clear();
        q.add(QStringLiteral("SELECT COUNT(*) AS n FROM tplem_zu"));
        q.open();
        const qint64 stado = q.asInteger(QStringLiteral("n"));
        q.close();
        // "Whole herd" when the touched cows outnumber a tenth of tplem_zu's rows: 150 cows
        // against 1200 rows gives 1500 > 1200, so true.
        vysledok.celeStado = qint64(vysledok.kravy.size()) * 10 > stado;

        db::Transaction t(dm);
        // The five merges are committed together by the single commit below.
        for (const QStringList &prikaz : zlucenie()) {
            q.clear();
            for (const QString &fragment : prikaz)
                q.add(fragment);
            q.exec();
        }
        t.commit();
    } catch (const db::DbError &e) {
        // Only database errors are rewrapped here; the ChybaVymeny thrown above passes through
        // unchanged.
        throw ChybaVymeny(e.message());
    }
    hlasenie.dokoncene();
    return vysledok;
}

} // namespace bovitrak::exchange
