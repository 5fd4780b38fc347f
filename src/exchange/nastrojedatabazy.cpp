/*
 * Runs the MariaDB command-line tools through db::runProcess, with arguments from
 * db::ClientArguments, to dump and restore the database, and checks dump files. vypisDatabazy lets
 * the dump tool write into a temporary file next to the target and uses SledovanieVypisu to show
 * progress as the file grows. It then checks the last line, optionally copies the file without its
 * sandbox first line into a second temporary file, and renames the result into place.
 * prekazkaObnovy scans a file before a restore. spustiSkript streams the file into the mariadb
 * client in whole lines, each batch passed through bezDefinera. The helpers use the data module's
 * one ADOQueryMy object and close it before returning.
 */
#include "nastrojedatabazy.h"

#include "db/clientarguments.h"
#include "db/dberror.h"
#include "db/processrunner.h"
#include "db/tdmbovidat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace bovitrak::exchange {

namespace {

// 1 MiB, the piece size for copying and for feeding the client; prekazkaObnovy reads four at once.
constexpr qint64 Kus = 1 << 20;

QString nazov(const QString &subor)
{
    return QDir::toNativeSeparators(subor);
}

// Gives the connection's current database, which the tools are pointed at.
QString aktualnaDatabaza(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT DATABASE() AS db"));
    q.open();
    const QString meno = q.asString(QStringLiteral("db"));
    q.close();
    return meno;
}

std::unique_ptr<db::ClientArguments> klient(db::TDMBovidat &dm)
{
    try {
        // A DbError while building the arguments becomes ChybaVymeny, so callers catch one
        // exception type.
        return std::make_unique<db::ClientArguments>(dm.connectionSettings());
    } catch (const db::DbError &e) {
        throw ChybaVymeny(e.message());
    }
}

// The tables in the order the tool dumps them (by name), for the progress.
QStringList tabulkyDatabazy(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT TABLE_NAME AS t FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    // BINARY sorts by bytes, case-sensitively. The list supplies the position and the total shown
    // in the progress.
    q.add(QStringLiteral("ORDER BY BINARY TABLE_NAME"));
    q.open();
    QStringList tabulky;
    for (; !q.eof(); q.next())
        tabulky << q.asString(0);
    q.close();
    return tabulky;
}

// The table the dump has reached, read off the end of the file being written.
class SledovanieVypisu {
public:
    // m_priebeh is a reference, so the Priebeh passed in must outlive this object; vypisDatabazy
    // keeps both in one scope.
    SledovanieVypisu(const QString &subor, const QStringList &tabulky, const Priebeh &priebeh)
        : m_subor(subor), m_tabulky(tabulky), m_priebeh(priebeh)
    {
    }

    void ukaz()
    {
        if (!m_priebeh)
            return;
        // If the file cannot be opened, nothing is shown, and the next call tries again.
        if (!m_citanie.isOpen() && !m_citanie.open(QIODevice::ReadOnly))
            return;
        static const QByteArray Znacka = "-- Table structure for table `";
        const qint64 velkost = m_citanie.size();
        // Only bytes written since the previous call are examined, and of those at most the last
        // Okno.
        if (velkost > m_precitane) {
            // Only the newest part: a large table's rows are never read back.
            const qint64 od = qMax(m_precitane, velkost - Okno);
            m_citanie.seek(od);
            const QByteArray koniec = m_citanie.read(velkost - od);
            m_precitane = velkost;
            // The newest table header in the window wins. The table name lies between the marker's
            // backquote and the next backquote.
            const qsizetype i = koniec.lastIndexOf(Znacka);
            const qsizetype k = i < 0 ? -1 : koniec.indexOf('`', i + Znacka.size());
            // If the closing backquote is not found, the previous table name stays.
            if (k > 0)
                m_tabulka = QString::fromUtf8(koniec.mid(i + Znacka.size(), k - i - Znacka.size()));
        }
        if (m_tabulka.isEmpty())
            return;
        // pocet is at least 1, so there is no division by zero. With 40 tables and the dump at
        // table 10, this shows 10 of 40 and 100*9/40 = 22 %, the share of tables finished.
        const int pocet = int(qMax<qsizetype>(m_tabulky.size(), 1));
        // A table missing from the list gives -1 + 1 = 0, which is shown as table 1 at 0 %.
        const int poradie = int(m_tabulky.indexOf(m_tabulka)) + 1;
        m_priebeh(textyNastrojov::tabulkaVypisu(m_tabulka, qMax(poradie, 1), pocet),
                  qMin(100, 100 * qMax(poradie - 1, 0) / pocet));
    }

private:
    static constexpr qint64 Okno = 256 * 1024;
    const QString m_subor;
    QFile m_citanie{m_subor};
    const QStringList m_tabulky;
    const Priebeh &m_priebeh;
    // The file size at the previous look, so each byte is examined at most once.
    qint64 m_precitane = 0;
    QString m_tabulka;
};

// The last line of a file ends "-- Dump completed …".
bool vypisUplny(QFile &f)
{
    // Only the last 512 bytes are read. trimmed drops the final newline, so the last element is
    // the last line of text.
    f.seek(qMax<qint64>(0, f.size() - 512));
    const QList<QByteArray> riadky = f.read(512).trimmed().split('\n');
    return !riadky.isEmpty() && riadky.last().startsWith("-- Dump completed");
}

// The file without its first line, copied by the kernel into `ciel`.
void bezPrvehoRiadku(QFile &zdroj, QFile &ciel)
{
    zdroj.seek(0);
    const QByteArray zaciatok = zdroj.read(4096);
    qint64 od = 0;
    // Only a file that starts with the sandbox marker loses its first line; any other file is
    // copied whole from offset 0. If no newline falls within the first 4096 bytes, all 4096 bytes
    // are skipped.
    if (zaciatok.startsWith("/*M!999999")) {
        const qsizetype koniec = zaciatok.indexOf('\n');
        od = koniec < 0 ? zaciatok.size() : koniec + 1;
    }
    // copy_file_range advances z and c itself; the QFiles' own positions are not used by it.
    loff_t z = od;
    loff_t c = 0;
    const qint64 spolu = zdroj.size() - od;
    while (c < spolu) {
        // The kernel copies the data; a short copy simply loops with the advanced offsets.
        const ssize_t n = ::copy_file_range(zdroj.handle(), &z, ciel.handle(), &c, size_t(spolu - c), 0);
        // A return of 0, when the source ends early, also falls back to reading and writing.
        if (n <= 0) {
            // copy_file_range is not there or not allowed here: read and write.
            if (!zdroj.seek(z) || !ciel.seek(c))
                throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(ciel.fileName()), ciel.errorString()));
            for (;;) {
                const QByteArray kus = zdroj.read(Kus);
                if (kus.isEmpty())
                    break;
                if (ciel.write(kus) != kus.size())
                    throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(ciel.fileName()), ciel.errorString()));
            }
            // QFile buffers writes, so an error could otherwise stay hidden until the file is
            // closed.
            if (!ciel.flush())
                throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(ciel.fileName()), ciel.errorString()));
            return;
        }
        c += n;
    }
}

// A temporary file beside `subor`, removed unless it takes the file's name.
std::unique_ptr<QTemporaryFile> docasnySubor(const QString &subor)
{
    const QFileInfo info(subor);
    auto f = std::make_unique<QTemporaryFile>(
        info.absoluteDir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".XXXXXX")));
    if (!f->open())
        throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(subor), f->errorString()));
    return f;
}

// The temporary file takes the file's name in one step (an old file is replaced whole).
void premenuj(QTemporaryFile &docasny, const QString &subor)
{
    // Closing first writes out QFile's buffer before the file changes its name.
    docasny.close();
    if (::rename(QFile::encodeName(docasny.fileName()).constData(), QFile::encodeName(subor).constData()) != 0)
        throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(subor), QString::fromLocal8Bit(std::strerror(errno))));
    // Auto-removal is turned off only after a successful rename, so after a failure the temporary
    // file is deleted together with its object.
    docasny.setAutoRemove(false);
}

} // namespace

void vypisDatabazy(db::TDMBovidat &dm, const Vypis &vypis, const Priebeh &priebeh)
{
    const QString databaza = aktualnaDatabaza(dm);
    // The table list is used only for the progress. Only vypis.tabulky goes to the tool, so an
    // empty list dumps the whole database.
    const QStringList tabulky = vypis.tabulky.isEmpty() ? tabulkyDatabazy(dm) : vypis.tabulky;
    const auto klientNastroja = klient(dm);

    // The tool writes straight into a temporary file beside the target: the
    // dump never passes through the program.
    const auto docasny = docasnySubor(vypis.subor);
    SledovanieVypisu sledovanie(docasny->fileName(), tabulky, priebeh);
    db::ProcessRun run;
    run.program = db::ClientArguments::dumpProgram();
    // "--" keeps a database or table name from being read as an option.
    run.arguments =
        klientNastroja->arguments(vypis.volby + QStringList{QStringLiteral("--"), databaza} + vypis.tabulky);
    run.stdoutFile = docasny->fileName();
    run.letEventLoopRun = true;
    // Each call checks how far the file has grown and reports the table reached.
    run.whileWaiting = [&] { sledovanie.ukaz(); };
    const db::ProcessResult vysledok = db::runProcess(run);
    if (!vysledok.succeeded())
        throw ChybaVymeny(vysledok.failureText());

    QFile hotovy(docasny->fileName());
    if (!hotovy.open(QIODevice::ReadOnly))
        throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(docasny->fileName()), hotovy.errorString()));
    if (!vypisUplny(hotovy))
        throw ChybaVymeny(textyNastrojov::vypisNeuplny);
    // Without stripping, the tool's file takes the name. With stripping, the copy takes it, and
    // the tool's file is removed when docasny goes out of scope.
    if (!vypis.bezRiadkuSandbox) {
        premenuj(*docasny, vypis.subor);
        return;
    }
    const auto bez = docasnySubor(vypis.subor);
    bezPrvehoRiadku(hotovy, *bez);
    premenuj(*bez, vypis.subor);
}

QString prekazkaObnovy(const QString &subor)
{
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
    if (f.size() == 0)
        return QStringLiteral("Súbor %1 je prázdny.").arg(nazov(subor));

    const QByteArray hlava = f.read(4096);
    bool hlavicka = false;
    const QList<QByteArray> prve = hlava.split('\n');
    // The header is looked for in the first three lines of the first 4096 bytes. prve.size() - 1
    // leaves out the last piece, which may be a cut-off line, so a one-line file without a newline
    // has no line checked and is refused.
    for (int i = 0; i < qMin<qsizetype>(prve.size() - 1, 3) && !hlavicka; ++i)
        hlavicka = prve.at(i).startsWith("-- MariaDB dump") || prve.at(i).startsWith("-- MySQL dump");
    if (!hlavicka)
        return QStringLiteral("Súbor %1 nie je záloha databázy (chýba hlavička výpisu mariadb-dump).")
            .arg(nazov(subor));

    // A line that begins with a backslash is a command of the client, never
    // a statement: a dump holds none.
    f.seek(0);
    // riadok is the 1-based number of the line where the current chunk's scan stands.
    qint64 riadok = 1;
    // The last byte of the previous chunk. Starting at '\n' lets the first line be checked like
    // any other.
    char predchadzajuci = '\n';
    QByteArray koniec;
    while (!f.atEnd()) {
        const QByteArray kus = f.read(4 * Kus);
        if (kus.isEmpty())
            throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
        qsizetype od = 0;
        // A backslash at the very start of a chunk is caught here, because the search for "\n\\"
        // below cannot see a newline that ended the previous chunk.
        if (predchadzajuci == '\n' && kus.startsWith('\\'))
            return QStringLiteral("Riadok %1 súboru %2 je príkaz programu mariadb (%3), nie príkaz SQL.")
                .arg(riadok)
                .arg(nazov(subor), QString::fromUtf8(kus.left(kus.indexOf('\n')).left(40)));
        for (;;) {
            const qsizetype i = kus.indexOf("\n\\", od);
            if (i < 0)
                break;
            riadok += kus.mid(od, i - od + 1).count('\n');
            const qsizetype k = kus.indexOf('\n', i + 1);
            return QStringLiteral("Riadok %1 súboru %2 je príkaz programu mariadb (%3), nie príkaz SQL.")
                .arg(riadok)
                .arg(nazov(subor), QString::fromUtf8(kus.mid(i + 1, k < 0 ? 40 : qMin<qsizetype>(k - i - 1, 40))));
        }
        riadok += kus.mid(od).count('\n');
        predchadzajuci = kus.back();
        // Keeps the last 512 bytes across chunks for the final check, as vypisUplny does for a
        // whole file.
        koniec = (koniec + kus).right(512);
    }
    const QList<QByteArray> posledne = koniec.trimmed().split('\n');
    if (posledne.isEmpty() || !posledne.last().startsWith("-- Dump completed"))
        return QStringLiteral("Súbor %1 nie je úplná záloha (chýba jej posledný riadok „-- Dump completed“).")
            .arg(nazov(subor));
    return {};
}

QByteArray bezDefinera(const QByteArray &riadky)
{
    static const QByteArray Definer = "DEFINER=`";
    // A batch without the marker is returned unchanged, with no copy made.
    if (!riadky.contains(Definer))
        return riadky;
    QByteArray vysledok;
    vysledok.reserve(riadky.size());
    qsizetype od = 0;
    for (;;) {
        const qsizetype i = riadky.indexOf(Definer, od);
        if (i < 0)
            break;
        const qsizetype zaciatokRiadku = riadky.lastIndexOf('\n', i) + 1;
        // `user`@`host`, a doubled backquote standing for one inside a name.
        const auto koniecMena = [&](qsizetype z) -> qsizetype {
            for (qsizetype j = z; j < riadky.size(); ++j) {
                if (riadky.at(j) == '\n')
                    return -1;
                if (riadky.at(j) == '`') {
                    if (j + 1 < riadky.size() && riadky.at(j + 1) == '`') {
                        ++j;
                        continue;
                    }
                    return j;
                }
            }
            return -1;
        };
        const qsizetype k1 = koniecMena(i + Definer.size());
        const bool dataRiadok = riadky.mid(zaciatokRiadku, 12).startsWith("INSERT INTO ");
        // A DEFINER inside an INSERT line is row data, and one not followed by `user`@`host` on
        // its own line is left alone. Both are copied through the marker, and the search goes on
        // after it.
        if (dataRiadok || k1 < 0 || riadky.mid(k1 + 1, 2) != "@`") {
            vysledok += riadky.mid(od, i + Definer.size() - od);
            od = i + Definer.size();
            continue;
        }
        const qsizetype k2 = koniecMena(k1 + 3);
        if (k2 < 0) {
            vysledok += riadky.mid(od, i + Definer.size() - od);
            od = i + Definer.size();
            continue;
        }
        // `a`@`b` PROCEDURE becomes DEFINER=CURRENT_USER PROCEDURE, with od moving past the host's
        // closing backquote.
        vysledok += riadky.mid(od, i - od);
        vysledok += "DEFINER=CURRENT_USER";
        od = k2 + 1;
    }
    vysledok += riadky.mid(od);
    return vysledok;
}

void spustiSkript(db::TDMBovidat &dm, const QString &subor, const Priebeh &priebeh)
{
    const QString databaza = aktualnaDatabaza(dm);
    QFile f(subor);
    if (!f.open(QIODevice::ReadOnly))
        throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
    // At least 1, so an empty file does not divide by zero in the progress.
    const qint64 velkost = qMax<qint64>(f.size(), 1);
    const auto klientNastroja = klient(dm);

    QByteArray zvysok;
    qint64 precitane = 0;
    db::ProcessRun run;
    run.program = db::ClientArguments::clientProgram();
    // --sandbox makes the client refuse its file and shell commands. utf8mb4 matches the character
    // set the dump was made with.
    run.arguments =
        klientNastroja->arguments({QStringLiteral("--sandbox"), QStringLiteral("--default-character-set=utf8mb4"),
                                   QStringLiteral("--database=") + databaza});
    // Whole lines go to the client, so a DEFINER clause is never cut between two pieces.
    run.stdinSource = [&]() -> QByteArray {
        // Each call returns one batch ending at a newline. At the end of the file the unfinished
        // last line is sent alone, and later calls return empty.
        while (!f.atEnd()) {
            QByteArray kus = f.read(Kus);
            if (kus.isEmpty())
                throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
            precitane += kus.size();
            kus.prepend(zvysok);
            const qsizetype posledny = kus.lastIndexOf('\n');
            // A piece without a newline is carried whole into the next read.
            if (posledny < 0) {
                zvysok = kus;
                continue;
            }
            zvysok = kus.mid(posledny + 1);
            kus.truncate(posledny + 1);
            return bezDefinera(kus);
        }
        QByteArray posledny = bezDefinera(zvysok);
        zvysok.clear();
        return posledny;
    };
    run.letEventLoopRun = true;
    run.whileWaiting = [&] {
        if (priebeh)
            priebeh(textyNastrojov::castSuboru(QFileInfo(subor).fileName()), int(100 * precitane / velkost));
    };
    const db::ProcessResult vysledok = db::runProcess(run);
    if (!vysledok.succeeded())
        throw ChybaVymeny(vysledok.failureText());
}

} // namespace bovitrak::exchange
