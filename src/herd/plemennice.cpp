/*
 * Builds the herd's insemination data. It derives the basic file zs from tplem_zu and the latest
 * insemination and calving of each cow. It fills one cow's card into t_plemIns and supplies the
 * card's report statement. It also supplies the list and basic-file filters and columns, and the
 * district, company and herd choices read from zs. Statements are assembled as lists of lines and
 * run through the connection's shared query by vykonaj and hodnoty. VytvorZakladnySubor must run
 * before zs holds current data, and ZobrazKartuPlemennice fills the table that dotazKarty reads.
 */
#include "herd/plemennice.h"

#include "common/cisloplemennice.h"
#include "common/zivakrava.h"
#include "db/scratchquery.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::herd {

namespace {

// Shared by the INSERT column list and its SELECT, so both keep the same order. sPredponou splits
// on bare commas, so the names are written without spaces.
const QString StlpceVyberuInseminacie = QStringLiteral(
    "krok,podn,chom,cis_plem,dat_insem,por_insem,znak_KTG,byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,"
    "dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu");
const QString StlpceVyberuOtelenia = QStringLiteral("krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_pohl,dat_vstupu");

// Example: alias i with "krok,podn" gives "i.krok,i.podn".
QString sPredponou(const QString &alias, const QString &stlpce)
{
    QStringList s = stlpce.split(QLatin1Char(','));
    for (QString &meno : s)
        meno.prepend(alias + QLatin1Char('.'));
    return s.join(QLatin1Char(','));
}

// Runs one statement made of the lines in order; errors from exec are not caught here.
void vykonaj(db::TDMBovidat &dm, const QStringList &riadky)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    for (const QString &riadok : riadky)
        q.add(riadok);
    q.exec();
}

// Answers one column of every row, located by name once before the loop. The query is closed
// afterwards, freeing the shared object for the next statement.
QStringList hodnoty(db::TDMBovidat &dm, const QStringList &riadky, const QString &stlpec)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    for (const QString &riadok : riadky)
        q.add(riadok);
    q.open();
    QStringList vysledok;
    const int pozicia = q.indexOf(stlpec);
    for (; !q.eof(); q.next())
        vysledok << q.asString(pozicia);
    q.close();
    return vysledok;
}

} // namespace

void Plemennice::VytvorZakladnySubor(db::TDMBovidat &dm)
{
    // The three targets are emptied first, each in its own statement, so a rerun rebuilds them
    // from nothing.
    vykonaj(dm, {QStringLiteral("TRUNCATE t_pinExpZVK")});
    vykonaj(dm, {QStringLiteral("TRUNCATE t_potExpZVK")});
    vykonaj(dm, {QStringLiteral("TRUNCATE zs")});
    // The latest day of each cow is found once per cow (a grouped derived
    // table) instead of once per record: the same rows as a correlated
    // subquery, read in one pass over the primary key.
    vykonaj(dm, {QStringLiteral("INSERT INTO t_pinExpZVK (") + StlpceVyberuInseminacie + QStringLiteral(")"),
                 QStringLiteral("SELECT ") + sPredponou(QStringLiteral("i"), StlpceVyberuInseminacie),
                 QStringLiteral("FROM tplem_in AS i"),
                 QStringLiteral("JOIN (SELECT j.cis_plem,MAX(j.dat_insem) AS posledny FROM tplem_in AS j"),
                 QStringLiteral("WHERE j.por_REinsem = 0 GROUP BY j.cis_plem) AS m"),
                 QStringLiteral("ON (m.cis_plem = i.cis_plem AND m.posledny = i.dat_insem)"),
                 QStringLiteral("WHERE i.por_REinsem = 0"), QStringLiteral("ORDER BY i.cis_plem")});
    // Calvings get the same latest-per-cow pick without the re-insemination filter. Because the
    // join matches on the date, a cow with two records on her latest day keeps both rows.
    vykonaj(dm, {QStringLiteral("INSERT INTO t_potExpZVK (") + StlpceVyberuOtelenia + QStringLiteral(")"),
                 QStringLiteral("SELECT ") + sPredponou(QStringLiteral("i"), StlpceVyberuOtelenia),
                 QStringLiteral("FROM tplem_ot AS i"),
                 QStringLiteral("JOIN (SELECT j.cis_plem,MAX(j.dat_otel) AS posledny FROM tplem_ot AS j"),
                 QStringLiteral("GROUP BY j.cis_plem) AS m"),
                 QStringLiteral("ON (m.cis_plem = i.cis_plem AND m.posledny = i.dat_otel)"),
                 QStringLiteral("ORDER BY i.cis_plem")});
    // Gives one zs row per tplem_zu row. The LEFT JOINs keep a cow with no insemination or
    // calving, leaving those columns NULL, but two t_pinExpZVK rows for a cow give her two zs
    // rows. cpop and znmb get fixed texts. znak_TEL '88' becomes a blank, and any other value
    // gives its second character, so 'A3' gives '3'.
    vykonaj(dm, {QStringLiteral("INSERT INTO zs (krok,podn,chom,plca,cpop,znet,krja,tech,znmb,pint,pser,pmed,blin,breg,"
                                "dapi,pori,znbr,daot,dovy,davy)"),
                 QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,'0000',i.znak_et,i.znak_KTG,j.technik,'0',"
                                "i.pInt,i.pSer,i.pMed,j.byk_lin,j.Byk_reg,j.dat_insem,j.por_insem,"),
                 QStringLiteral("IF(j.znak_TEL = '88',' ',SUBSTRING(j.znak_TEL FROM 2 FOR 1)),"
                                "m.dat_otel,i.dovod_vyr,i.dat_vyr"),
                 QStringLiteral("FROM tplem_zu AS i"),
                 QStringLiteral("LEFT JOIN t_pinExpZVK AS j ON (j.cis_plem = i.cis_plem)"),
                 QStringLiteral("LEFT JOIN t_potExpZVK AS m ON (m.cis_plem = i.cis_plem)")});
}

bool Plemennice::ZobrazKartuPlemennice(db::TDMBovidat &dm, const QString &uzol)
{
    // Only the node text's first 14 characters, the cow number, are used.
    const QString krava = uzol.left(14);
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT cis_plem FROM tplem_zu"));
    q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(krava));
    q.open();
    // The row count only decides whether the cow exists in tplem_zu.
    const bool je = q.recordCount() > 0;
    q.close();
    // The card of the cow shown before stays whole, also for its print.
    if (!je)
        return false;
    vykonaj(dm, {QStringLiteral("TRUNCATE t_plemIns")});
    // Joins five breeds and four shares. A NULL breed and a share not above zero each become a
    // blank, with a space after every share position. Example: ppl1 'A' with pkr1 50 and the rest
    // empty starts 'A50 '.
    const QString plemeno = QStringLiteral("CONCAT(IF(z.ppl1 IS NOT NULL,z.ppl1,' '),IF(z.pkr1>0,z.pkr1,' '),' ',"
                                           "IF(z.ppl2 IS NOT NULL,z.ppl2,' '),IF(z.pkr2>0,z.pkr2,' '),' ',"
                                           "IF(z.ppl3 IS NOT NULL,z.ppl3,' '),IF(z.pkr3>0,z.pkr3,' '),' ',"
                                           "IF(z.ppl4 IS NOT NULL,z.ppl4,' '),IF(z.pkr4>0,z.pkr4,' '),' ',"
                                           "IF(z.ppl5 IS NOT NULL,z.ppl5,' ')) AS plemeno");
    // Gives one t_plemIns row per t_VprBykIns row of the cow, or a single row with empty event
    // columns when she has none. The name lookups are LEFT JOINs, so a missing company, herd or
    // bull leaves its name NULL instead of dropping the cow.
    vykonaj(dm,
            {QStringLiteral("INSERT INTO t_plemIns (krok,podn,chom,cis_plem,nazov_podnik,nazov_chov,dat_nar,plemeno,"
                            "matka,otec_lin,otec_reg,nazov_otec,datum,typ,por_insem,zn_REinsem,por_REinsem,znak_KTG,"
                            "byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,ET_matka,ET_znak,znak_pohl)"),
             QStringLiteral("SELECT z.krok,z.podn,z.chom,z.cis_plem,p.podn_nazov,c.chov_nazov,z.dat_nar,"),
             plemeno + ",",
             QStringLiteral("z.matka,z.otec_lin,z.otec_reg,b.byk_meno,v.datum,v.typ,v.por_insem,v.zn_REinsem,"
                            "v.por_REinsem,v.znak_KTG,v.byk_lin,v.Byk_reg,v.technik,v.znak_TCHL,v.znak_SEXS,"
                            "v.znak_TEL,v.ET_matka,v.ET_znak,v.znak_POHL"),
             QStringLiteral("FROM tplem_zu AS z"),
             QStringLiteral("LEFT JOIN todb_pod AS p ON (p.krok = z.krok AND p.podn = z.podn)"),
             QStringLiteral("LEFT JOIN todb_chv AS c ON (c.krok = z.krok AND c.podn = z.podn AND c.chma = z.chom)"),
             QStringLiteral("LEFT JOIN tbyci AS b ON (b.byk_lin = z.otec_lin AND b.byk_reg = z.otec_reg)"),
             QStringLiteral("LEFT JOIN t_VprBykIns AS v ON (v.cis_plem = z.cis_plem)"),
             QStringLiteral("WHERE z.cis_plem = ") + sql::text(krava)});
    return true;
}

// Reads t_plemIns as ZobrazKartuPlemennice left it. cis1 and cis2 split the cow number into its
// first 2 and next 12 characters. typ '2' shows as a calving, and '1' as an insemination or, with
// por_REinsem above 0, a re-insemination. The order numbers show only for typ '1'.
QString Plemennice::dotazKarty()
{
    return QStringList{
        QStringLiteral("SELECT v.krok,v.podn,v.chom,v.cis_plem,"),
        QStringLiteral("SUBSTRING(v.cis_plem FROM 1 FOR 2) AS cis1,SUBSTRING(v.cis_plem FROM 3 FOR 12) AS cis2,"),
        QStringLiteral("v.nazov_podnik,v.nazov_chov,v.dat_nar,v.plemeno,v.matka,v.otec_lin,v.otec_reg,v.nazov_otec,"),
        QStringLiteral("v.datum,v.typ,"),
        // A cow without records has one row of her base record, empty below.
        QStringLiteral("IF(v.typ='2',' otelenie',IF(v.typ='1',IF(v.por_REinsem > 0,' -reinseminácia',' inseminácia'),"
                       "' ')) AS ntyp,"),
        QStringLiteral("IF(v.typ='1',v.por_insem,' ') AS pins,v.zn_REinsem,"),
        QStringLiteral("IF(v.typ='1',v.por_REinsem,' ') AS pREins,"),
        QStringLiteral("v.znak_KTG,v.byk_lin,v.byk_reg,v.technik,v.znak_TCHL,v.znak_SEXS,v.znak_TEL,"),
        QStringLiteral("v.ET_matka,v.ET_znak,v.znak_pohl,"),
        // The pregnancy description belongs to an insemination in its own right.
        QStringLiteral("IF(IF(v.typ='1',v.por_REinsem,' ')='0',t.popis,' ') AS telnost,"),
        QStringLiteral("h.skratka,k.popis AS popis,s.popis AS popis_1,t.popis AS popis_2,n.meno,"
                       "l.popis AS popis_3"),
        QStringLiteral("FROM t_plemIns AS v"), QStringLiteral("LEFT JOIN cpohlav AS h ON (h.znak_pohl = v.znak_pohl)"),
        QStringLiteral("LEFT JOIN chdkateg AS k ON (k.znak_ktg = v.znak_ktg)"),
        QStringLiteral("LEFT JOIN csexsem AS s ON (s.znak_sexs = v.znak_sexs)"),
        QStringLiteral("LEFT JOIN ctelnost AS t ON (t.znak_tel = v.znak_tel)"),
        QStringLiteral("LEFT JOIN ttechnik AS n ON (n.kokr = v.krok AND n.technik = v.technik)"),
        QStringLiteral("LEFT JOIN ctechnol AS l ON (l.znak_TCHL = v.znak_TCHL)"),
        // The time line: a calving before an insemination of its day, a
        // re-insemination after the one it repeats.
        QStringLiteral("ORDER BY v.datum,v.typ DESC,v.por_REinsem")}
        .join(QLatin1Char('\n'));
}

// Column and heading pairs for the card grid, in display order; each first name is a column or
// alias that dotazKarty selects, and ntyp has no heading.
QList<QPair<QString, QString>> Plemennice::stlpceKarty()
{
    return {{QStringLiteral("ntyp"), QString()},
            {QStringLiteral("datum"), QStringLiteral("dátum")},
            {QStringLiteral("pins"), QStringLiteral("ins")},
            {QStringLiteral("pREins"), QStringLiteral("REin")},
            {QStringLiteral("popis"), QStringLiteral("KTG")},
            {QStringLiteral("byk_lin"), QStringLiteral("línia")},
            {QStringLiteral("byk_reg"), QStringLiteral("reg")},
            {QStringLiteral("technik"), QStringLiteral("technik")},
            {QStringLiteral("znak_TCHL"), QStringLiteral("TCHL")},
            {QStringLiteral("popis_1"), QStringLiteral("semeno")},
            {QStringLiteral("telnost"), QStringLiteral("teľnosť")},
            {QStringLiteral("ET_matka"), QStringLiteral("ET-matka")},
            {QStringLiteral("ET_znak"), QStringLiteral("ET-tchl")},
            {QStringLiteral("skratka"), QStringLiteral("ot-pohl")}};
}

// Ties the report, its data set and its caption to dotazKarty's statement.
reports::ReportRun Plemennice::zostavaKarty()
{
    reports::ReportRun run;
    run.report = textyPlemennic::ReportKarty;
    run.dataSet = textyPlemennic::DataSetKarty;
    run.statement = dotazKarty();
    run.caption = textyPlemennic::TitulokKarty;
    return run;
}

// true answers an empty filter, meaning every cow; false keeps cows that common::zivaKrava accepts
// and that have no dat_vyr.
QString Plemennice::filterZoznamu(bool vyradene)
{
    if (vyradene)
        return {};
    return QStringLiteral("(") + common::zivaKrava() + QStringLiteral(") AND (dat_vyr IS NULL)");
}

// Column and heading pairs for the cow list, in display order; the breed columns use their own
// names as headings.
QList<QPair<QString, QString>> Plemennice::stlpceZoznamu()
{
    return {{QStringLiteral("cis_plem"), QStringLiteral("plemenica")},
            {QStringLiteral("krok"), QStringLiteral("kraj/okres")},
            {QStringLiteral("podn"), QStringLiteral("podnik")},
            {QStringLiteral("chom"), QStringLiteral("chovateľ")},
            {QStringLiteral("dat_nar"), QStringLiteral("datum narodenia")},
            {QStringLiteral("ppl1"), QStringLiteral("ppl1")},
            {QStringLiteral("pkr1"), QStringLiteral("pkr1")},
            {QStringLiteral("ppl2"), QStringLiteral("ppl2")},
            {QStringLiteral("pkr2"), QStringLiteral("pkr2")},
            {QStringLiteral("ppl3"), QStringLiteral("ppl3")},
            {QStringLiteral("pkr3"), QStringLiteral("pkr3")},
            {QStringLiteral("ppl4"), QStringLiteral("ppl4")},
            {QStringLiteral("pkr4"), QStringLiteral("pkr4")},
            {QStringLiteral("matka"), QStringLiteral("matka")},
            {QStringLiteral("otec_lin"), QStringLiteral("línia otca")},
            {QStringLiteral("otec_reg"), QStringLiteral("register otca")},
            {QStringLiteral("znak_KTG"), QStringLiteral("znak KTG")},
            {QStringLiteral("dovod_vyr"), QStringLiteral("dôvod vyradenia")},
            {QStringLiteral("dat_vyr"), QStringLiteral("dátum vyradenia")}};
}

// One UPDATE per animal, each its own round trip. cislo_farmy is krok and podn joined, so krok
// '01' with podn '234' gives '01234'. An animal with no tanimal row changes nothing.
void Plemennice::zosuladZvierata(db::TDMBovidat &dm, const QList<ZvieraStromu> &zvierata)
{
    // The tree reads the farm (district and company), the herd and the
    // category of each cow from here.
    for (const ZvieraStromu &z : zvierata)
        vykonaj(dm, {QStringLiteral("UPDATE tanimal"),
                     QStringLiteral("SET cislo_farmy = ") + sql::text(z.krok + z.podn) + QStringLiteral(",chom = ") +
                         sql::text(z.chom) + QStringLiteral(",znak_KTG = ") + sql::text(z.znakKtg),
                     QStringLiteral("WHERE cis_plem = ") + sql::text(z.cisPlem)});
}

// Conditions narrow from district to company to herd: podn counts only with krok, and chom only
// with both. Example: krok 'K', empty podn and chom 'C' filter on krok alone. Live cows are judged
// on zs's dovy and davy, and without conditions the WHERE line is left out.
results::ResultRun Plemennice::zakladnySubor(const VyberZakladnehoSuboru &vyber)
{
    QStringList podmienky;
    if (!vyber.krok.isEmpty()) {
        podmienky << QStringLiteral("krok = ") + sql::text(vyber.krok);
        if (!vyber.podn.isEmpty()) {
            podmienky << QStringLiteral("podn = ") + sql::text(vyber.podn);
            if (!vyber.chom.isEmpty())
                podmienky << QStringLiteral("chom = ") + sql::text(vyber.chom);
        }
    }
    if (!vyber.vyradene)
        podmienky << QStringLiteral("(") + common::zivaKravaStlpec(QStringLiteral("dovy")) +
                         QStringLiteral(") AND (davy IS NULL)");
    QStringList riadky{QStringLiteral("SELECT * FROM zs")};
    if (!podmienky.isEmpty())
        riadky << QStringLiteral("WHERE ") + podmienky.join(QStringLiteral(" AND "));
    riadky << QStringLiteral("ORDER BY plca");

    results::ResultRun run;
    run.statement = riadky.join(QLatin1Char('\n'));
    run.caption = textyPlemennic::TitulokZakladnehoSuboru;
    run.sheet.title = textyPlemennic::HarokZakladnehoSuboru;
    run.sheet.caption = textyPlemennic::TitulokExcelu;
    run.sheet.errorPrefix = textyPlemennic::ChybnyPrevod;
    return run;
}

// The grid shows these 13 zs columns with their own names as headings.
QList<QPair<QString, QString>> Plemennice::stlpceZakladnehoSuboru()
{
    QList<QPair<QString, QString>> stlpce;
    for (const char *s :
         {"krok", "podn", "chom", "plca", "krja", "pint", "pser", "dapi", "znbr", "daot", "pmed", "dovy", "davy"})
        stlpce.append({QString::fromLatin1(s), QString::fromLatin1(s)});
    return stlpce;
}

// Reads zs, so it answers nothing until VytvorZakladnySubor has filled it.
QStringList Plemennice::kroky(db::TDMBovidat &dm)
{
    return hodnoty(dm, {QStringLiteral("SELECT DISTINCT krok FROM zs"), QStringLiteral("ORDER BY krok")},
                   QStringLiteral("krok"));
}

QStringList Plemennice::podniky(db::TDMBovidat &dm, const QString &krok)
{
    // DISTINCT runs over krok and podn but only podn is answered; within one krok each company
    // appears once.
    return hodnoty(dm,
                   {QStringLiteral("SELECT DISTINCT krok,podn FROM zs"),
                    QStringLiteral("WHERE krok = ") + sql::text(krok), QStringLiteral("ORDER BY krok,podn")},
                   QStringLiteral("podn"));
}

QStringList Plemennice::chovy(db::TDMBovidat &dm, const QString &krok, const QString &podn)
{
    // Answers the herds of one district and company, each once, in order.
    return hodnoty(
        dm,
        {QStringLiteral("SELECT DISTINCT krok,podn,chom FROM zs"),
         QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn),
         QStringLiteral("ORDER BY krok,podn,chom")},
        QStringLiteral("chom"));
}

QString Plemennice::hladaneCislo(const QString &text)
{
    const std::optional<QString> cislo = common::normalizujCisloPlemennice(text);
    // Answers the normalized number cut to 14 characters and upper-cased, or an empty string when
    // the text is rejected. 14 is the width ZobrazKartuPlemennice takes from a node.
    return cislo ? cislo->left(14).toUpper() : QString();
}

} // namespace bovitrak::herd
