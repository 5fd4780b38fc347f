/*
 * Builds the monthly export for the breeding-records office. exportuj empties the working and
 * exchange tables, has Plemennice rebuild the basic file, and fills insvyk, embtr and sexsem with
 * the INSERT … SELECT statements of prikazyTabuliek. It then dumps the database to N.sql through
 * vypisDatabazy and packs that into N.zip with zbal. nazov makes N from the centre code in tdodav,
 * using the data module's shared ADOQueryMy query. Each step adds its report line only after it
 * succeeds, so the report shows how far the export got.
 */
#include "exportzvk.h"

#include "pracovnetabulky.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "herd/plemennice.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

namespace bovitrak::exchange {

namespace {

// Gives a libzip error's text in the local 8-bit encoding; the caller keeps ownership of chyba and
// frees it.
QString zipChyba(zip_error_t *chyba)
{
    return QString::fromLocal8Bit(zip_error_strerror(chyba));
}

} // namespace

QList<QStringList> ExportZVK::prikazyTabuliek()
{
    // exportuj adds each statement's fragments to the query in turn, in the order insvyk, embtr,
    // sexsem. In insvyk a positive por_REinsem turns the insemination order into 99, and a
    // znak_TEL of '88' becomes a blank, otherwise its second character. The left joins take
    // calvings before the insemination date, so an insemination with no earlier calving still
    // gives a row, with a NULL calving date. sexsem splits cis_plem into its first 2 and next 12
    // characters and takes only rows with znak_SEXS above '0'.
    return {
        {QStringLiteral("INSERT INTO insvyk "), QStringLiteral("(ikokr,ipod,ichma,iplca,"),
         QStringLiteral("idain,ipoin,ikrja,ivyse,"), QStringLiteral("iblin,ibreg,itech,itchl,"),
         QStringLiteral("iceuk,iceda,icvys,idaot,"), QStringLiteral("ispot,"), QStringLiteral("icido,istr)"),
         QStringLiteral("SELECT "), QStringLiteral("i.krok,i.podn,i.chom,i.cis_plem,"),
         QStringLiteral("i.dat_insem,IF(i.por_REinsem > 0,99,i.por_insem),i.znak_KTG,IF(i.znak_TEL = '88',' ',"
                        "SUBSTRING(i.znak_TEL FROM 2 FOR 1)),"),
         QStringLiteral("i.byk_lin,i.Byk_reg,i.technik,i.znak_TCHL,"),
         QStringLiteral("i.cena_ukon,i.cena_davka,0,m.dat_otel,"), QStringLiteral("'0',"),
         QStringLiteral("i.dodavatel_spol,i.dodavatel_str "), QStringLiteral("FROM tplem_in AS i "),
         QStringLiteral("LEFT JOIN t_potExpZVK AS m ON "),
         QStringLiteral("((m.cis_plem = i.cis_plem) AND (m.dat_otel < i.dat_insem)) ")},
        {QStringLiteral("INSERT INTO embtr "), QStringLiteral("(ikokr,ipod,ichma,iplca,"),
         QStringLiteral("idain,ikrja,imatk,"), QStringLiteral("iblin,ibreg,"), QStringLiteral("idaot,"),
         QStringLiteral("itepr)"), QStringLiteral("SELECT "), QStringLiteral("i.krok,i.podn,i.chom,i.cis_plem,"),
         QStringLiteral("i.dat_insem,m.znak_KTG,i.matka,"), QStringLiteral("m.byk_lin,m.byk_reg,"),
         QStringLiteral("n.dat_otel,"), QStringLiteral("i.znak_PRET "), QStringLiteral("FROM tplem_et AS i "),
         QStringLiteral("LEFT JOIN tplem_in AS m ON "), QStringLiteral("((m.cis_plem = i.cis_plem) AND "),
         QStringLiteral("(m.dat_insem = i.dat_insem)) "), QStringLiteral("LEFT JOIN t_potExpZVK AS n ON "),
         QStringLiteral("((n.cis_plem = i.cis_plem) AND (n.dat_otel < i.dat_insem))")},
        {QStringLiteral("INSERT INTO sexsem "), QStringLiteral("(ikokr,ipod,ichma,ist,iplca12,"),
         QStringLiteral("idain,ipoin,"), QStringLiteral("iblin,ibreg,"), QStringLiteral("iznak,icido,istr )"),
         QStringLiteral("SELECT "),
         QStringLiteral("krok,podn,chom,SUBSTRING(cis_plem FROM 1 FOR 2),SUBSTRING(cis_plem FROM 3 FOR 12),"),
         QStringLiteral("dat_insem,IF(por_REinsem > 0,99,por_insem),"), QStringLiteral("byk_lin,Byk_reg,"),
         QStringLiteral("'1',dodavatel_spol,dodavatel_str "), QStringLiteral("FROM tplem_in "),
         QStringLiteral("WHERE znak_SEXS > '0'")},
    };
}

QString ExportZVK::nazov(db::TDMBovidat &dm, const QDate &datum)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT stredisko FROM tdodav WHERE stredisko <> '000'"));
    q.add(QStringLiteral("ORDER BY spolocnost, stredisko LIMIT 1"));
    q.open();
    // An empty tdodav, or one holding only centre '000', gives STR. Otherwise the order by company
    // and centre with LIMIT 1 picks a single row.
    const QString kod = q.recordCount() > 0 ? q.asString(QStringLiteral("stredisko")) : QStringLiteral("STR");
    q.close();
    // The code becomes part of file names, so anything but ASCII letters and digits is refused
    // before a file is made. That includes an empty code, since the pattern needs at least one
    // character.
    static const QRegularExpression pismenaCislice(QStringLiteral("^[A-Za-z0-9]+$"));
    if (!pismenaCislice.match(kod).hasMatch())
        throw ChybaVymeny(textyZVK::zlyKod(kod));
    // MMyy pads both parts to two digits, so code AB, month 3 and a year ending in 5 give RAB0305.
    return QStringLiteral("R") + kod + datum.toString(QStringLiteral("MMyy"));
}

void ExportZVK::zbal(const QString &sql, const QString &zip, const QString &polozka, const Priebeh &priebeh)
{
    int kod = 0;
    // ZIP_TRUNCATE makes an existing archive start empty instead of keeping its old entries.
    zip_t *archiv = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &kod);
    if (!archiv) {
        zip_error_t chyba;
        // zip_open reports failure only as an int, so the int is wrapped in a zip_error_t to get
        // its text and freed before the throw.
        zip_error_init_with_code(&chyba, kod);
        const QString text = zipChyba(&chyba);
        zip_error_fini(&chyba);
        throw ChybaVymeny(textyNastrojov::nedaSaZapisat(QDir::toNativeSeparators(zip), text));
    }
    // The archive is written under a temporary name and renamed by zip_close,
    // so a packing that fails leaves the old archive as it was.
    const auto zlyhanie = [&](const QString &text) {
        // zip_discard frees the archive without writing it, so every failure after the open leaves
        // the target file untouched. The lambda returns the exception for the caller to throw.
        zip_discard(archiv);
        return ChybaVymeny(text);
    };
    zip_source_t *zdroj = zip_source_file(archiv, QFile::encodeName(sql).constData(), 0, -1);
    if (!zdroj)
        throw zlyhanie(
            textyNastrojov::nedaSaCitat(QDir::toNativeSeparators(sql), QString::fromLocal8Bit(zip_strerror(archiv))));
    // The entry name is passed as UTF-8.
    const zip_int64_t index = zip_file_add(archiv, polozka.toUtf8().constData(), zdroj, ZIP_FL_OVERWRITE);
    if (index < 0) {
        // A source that failed to be added still belongs to the caller, so it is freed here; once
        // added, the archive owns it.
        zip_source_free(zdroj);
        throw zlyhanie(QString::fromLocal8Bit(zip_strerror(archiv)));
    }
    // Level 6, zlib's own default: a quarter of the time of the best
    // compression for an archive some 7 % larger.
    if (zip_set_file_compression(archiv, zip_uint64_t(index), ZIP_CM_DEFLATE, 6) < 0)
        throw zlyhanie(QString::fromLocal8Bit(zip_strerror(archiv)));
    // The callback receives only a void pointer, so the Priebeh travels inside this struct, which
    // stays on the stack until zip_close returns.
    struct Stav {
        const Priebeh *priebeh;
    } stav{&priebeh};
    // Runs during zip_close at each step of 1 %. podiel runs from 0 to 1, so 0.37 is reported as
    // 37.
    zip_register_progress_callback_with_state(
        archiv, 0.01,
        [](zip_t *, double podiel, void *ud) {
            const auto *s = static_cast<Stav *>(ud);
            if (*s->priebeh)
                (*s->priebeh)(textyZVK::balenie, int(podiel * 100));
        },
        nullptr, &stav);
    // zip_close frees the archive only when it succeeds, so after a failure zlyhanie still has to
    // discard it.
    if (zip_close(archiv) < 0)
        throw zlyhanie(
            textyNastrojov::nedaSaZapisat(QDir::toNativeSeparators(zip), QString::fromLocal8Bit(zip_strerror(archiv))));
}

QString ExportZVK::exportuj(db::TDMBovidat &dm, const QString &vystup, const QDate &datum, const Hlasenie &hlasenie)
{
    VycistiPracovneTabulky(dm);
    auto &q = dm.ADOQueryMy();
    // The exchange tables are emptied before they are filled, so rows of an earlier export are not
    // carried into this one.
    for (const char *tabulka : {"t_pinExpZVK", "t_potExpZVK", "zs", "insvyk", "embtr", "sexsem"}) {
        q.clear();
        q.add(QStringLiteral("TRUNCATE ") + QLatin1String(tabulka));
        q.exec();
    }
    herd::Plemennice::VytvorZakladnySubor(dm);
    hlasenie.pridaj(textyZVK::zakladnySubor);
    const QStringList riadky{textyZVK::insvyk, textyZVK::embtr, textyZVK::sexsem};
    const QList<QStringList> prikazy = prikazyTabuliek();
    // prikazy and riadky are matched by index, so the statements must stay in the order of the
    // three report lines.
    for (int i = 0; i < prikazy.size(); ++i) {
        q.clear();
        for (const QString &fragment : prikazy.at(i))
            q.add(fragment);
        q.exec();
        hlasenie.pridaj(riadky.at(i));
    }

    // The name is read only after the tables are filled. A bad centre code therefore stops the
    // export at this point, before any file is written.
    const QString n = nazov(dm, datum);
    const QString sql = QDir(vystup).filePath(n + QStringLiteral(".sql"));
    try {
        // The whole database, its routines and triggers left out; the MySQL
        // clients of the office stop at the sandbox line, so it goes too.
        vypisDatabazy(dm,
                      {.subor = sql,
                       .volby = {QStringLiteral("--single-transaction"), QStringLiteral("--skip-triggers"),
                                 QStringLiteral("--default-character-set=utf8mb4")},
                       .tabulky = {},
                       .bezRiadkuSandbox = true},
                      hlasenie.priebeh);
    } catch (const ChybaVymeny &e) {
        // The headline text comes first and the step's own text on the next line; the same pattern
        // is used for packing below.
        throw ChybaVymeny(textyZVK::exportZlyhal + QLatin1Char('\n') + e.text());
    }
    hlasenie.pridaj(textyZVK::exportDatabazy);
    try {
        // The entry inside the archive carries the dump file's own name, N.sql.
        zbal(sql, QDir(vystup).filePath(n + QStringLiteral(".zip")), n + QStringLiteral(".sql"), hlasenie.priebeh);
    } catch (const ChybaVymeny &e) {
        throw ChybaVymeny(textyZVK::komprimaciaZlyhala + QLatin1Char('\n') + e.text());
    }
    hlasenie.pridaj(textyZVK::komprimacia);
    return n;
}

} // namespace bovitrak::exchange
