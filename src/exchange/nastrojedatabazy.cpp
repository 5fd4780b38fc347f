#include "nastrojedatabazy.h"

#include "db/clientarguments.h"
#include "db/dberror.h"
#include "db/processrunner.h"
#include "db/tdmbovidat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace bovitrak::exchange {

namespace {

constexpr qint64 Kus = 1 << 20;

QString nazov(const QString &subor)
{
    return QDir::toNativeSeparators(subor);
}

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

int pocetTabuliek(db::TDMBovidat &dm)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS n FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE()"));
    q.open();
    const int n = int(q.asInteger(QStringLiteral("n")));
    q.close();
    return n;
}

std::unique_ptr<db::ClientArguments> klient(db::TDMBovidat &dm)
{
    try {
        return std::make_unique<db::ClientArguments>(dm.connectionSettings());
    } catch (const db::DbError &e) {
        throw ChybaVymeny(e.message());
    }
}

// The dump as it comes from the tool: into the save file, its first line
// left out when asked, the table it has reached and its last line noted.
class ZapisVypisu {
public:
    ZapisVypisu(const Vypis &vypis, int tabuliek, const Priebeh &priebeh)
        : m_vypis(vypis), m_subor(vypis.subor), m_tabuliek(qMax(tabuliek, 1)), m_priebeh(priebeh),
          m_prvyRiadok(vypis.bezRiadkuSandbox)
    {
        if (!m_subor.open(QIODevice::WriteOnly))
            throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(vypis.subor), m_subor.errorString()));
    }

    void zapis(QByteArray kus)
    {
        if (m_prvyRiadok) {
            m_zaciatok += kus;
            const qsizetype koniec = m_zaciatok.indexOf('\n');
            if (koniec < 0 && m_zaciatok.size() < 4096)
                return;
            m_prvyRiadok = false;
            kus = m_zaciatok;
            m_zaciatok.clear();
            if (kus.startsWith("/*M!999999"))
                kus = koniec < 0 ? QByteArray() : kus.mid(koniec + 1);
        }
        sledujTabulky(kus);
        m_koniec = (m_koniec + kus).right(512);
        if (m_subor.write(kus) != kus.size())
            throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(m_vypis.subor), m_subor.errorString()));
    }

    void ukaz() const
    {
        if (m_priebeh && !m_tabulka.isEmpty())
            m_priebeh(textyNastrojov::tabulkaVypisu(m_tabulka, m_poradie, m_tabuliek),
                      qMin(100, 100 * qMax(m_poradie - 1, 0) / m_tabuliek));
    }

    // Renames the file into place once the dump is known whole.
    void dokonci()
    {
        if (m_prvyRiadok)
            zapis({});
        QList<QByteArray> riadky = m_koniec.trimmed().split('\n');
        if (riadky.isEmpty() || !riadky.last().startsWith("-- Dump completed"))
            throw ChybaVymeny(textyNastrojov::vypisNeuplny);
        if (!m_subor.commit())
            throw ChybaVymeny(textyNastrojov::nedaSaZapisat(nazov(m_vypis.subor), m_subor.errorString()));
    }

private:
    void sledujTabulky(const QByteArray &kus)
    {
        static const QByteArray Znacka = "-- Table structure for table `";
        const QByteArray text = m_zvysok + kus;
        qsizetype od = 0;
        for (;;) {
            const qsizetype i = text.indexOf(Znacka, od);
            if (i < 0)
                break;
            const qsizetype z = i + Znacka.size();
            const qsizetype k = text.indexOf('`', z);
            if (k < 0)
                break;
            if (i >= m_zvysok.size() || k >= m_zvysok.size()) {
                m_tabulka = QString::fromUtf8(text.mid(z, k - z));
                ++m_poradie;
            }
            od = k + 1;
        }
        m_zvysok = text.right(Znacka.size() + 80);
    }

    const Vypis &m_vypis;
    QSaveFile m_subor;
    int m_tabuliek;
    const Priebeh &m_priebeh;
    bool m_prvyRiadok;
    QByteArray m_zaciatok;
    QByteArray m_koniec;
    QByteArray m_zvysok;
    QString m_tabulka;
    int m_poradie = 0;
};

} // namespace

void vypisDatabazy(db::TDMBovidat &dm, const Vypis &vypis, const Priebeh &priebeh)
{
    const QString databaza = aktualnaDatabaza(dm);
    const int tabuliek = vypis.tabulky.isEmpty() ? pocetTabuliek(dm) : int(vypis.tabulky.size());
    const auto klientNastroja = klient(dm);
    ZapisVypisu zapis(vypis, tabuliek, priebeh);

    db::ProcessRun run;
    run.program = db::ClientArguments::dumpProgram();
    // "--" keeps a database or table name from being read as an option.
    run.arguments =
        klientNastroja->arguments(vypis.volby + QStringList{QStringLiteral("--"), databaza} + vypis.tabulky);
    run.stdoutSink = [&](const QByteArray &kus) { zapis.zapis(kus); };
    run.letEventLoopRun = true;
    run.whileWaiting = [&] { zapis.ukaz(); };
    const db::ProcessResult vysledok = db::runProcess(run);
    if (!vysledok.succeeded())
        throw ChybaVymeny(vysledok.failureText());
    zapis.dokonci();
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
    for (int i = 0; i < qMin<qsizetype>(prve.size() - 1, 3) && !hlavicka; ++i)
        hlavicka = prve.at(i).startsWith("-- MariaDB dump") || prve.at(i).startsWith("-- MySQL dump");
    if (!hlavicka)
        return QStringLiteral("Súbor %1 nie je záloha databázy (chýba hlavička výpisu mariadb-dump).")
            .arg(nazov(subor));

    // A line that begins with a backslash is a command of the client, never
    // a statement: a dump holds none.
    f.seek(0);
    qint64 riadok = 1;
    char predchadzajuci = '\n';
    QByteArray koniec;
    while (!f.atEnd()) {
        const QByteArray kus = f.read(4 * Kus);
        if (kus.isEmpty())
            throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
        qsizetype od = 0;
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
    const qint64 velkost = qMax<qint64>(f.size(), 1);
    const auto klientNastroja = klient(dm);

    QByteArray zvysok;
    qint64 precitane = 0;
    db::ProcessRun run;
    run.program = db::ClientArguments::clientProgram();
    run.arguments =
        klientNastroja->arguments({QStringLiteral("--sandbox"), QStringLiteral("--default-character-set=utf8mb4"),
                                   QStringLiteral("--database=") + databaza});
    // Whole lines go to the client, so a DEFINER clause is never cut between two pieces.
    run.stdinSource = [&]() -> QByteArray {
        while (!f.atEnd()) {
            QByteArray kus = f.read(Kus);
            if (kus.isEmpty())
                throw ChybaVymeny(textyNastrojov::nedaSaCitat(nazov(subor), f.errorString()));
            precitane += kus.size();
            kus.prepend(zvysok);
            const qsizetype posledny = kus.lastIndexOf('\n');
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
