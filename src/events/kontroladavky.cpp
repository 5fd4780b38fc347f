/*
 * Checks an insemination batch (davka_ins) or a calving batch (davka_otl) before posting and
 * reports the records it refused. skontroluj first rebuilds t_plemPoh with the event history of
 * every cow the batch names. Inside one transaction it then runs the statements from
 * prikazyOznacenia, which set every record to pass and then refuse records by setting
 * Status_zaznamu to 0 with an ERR_oznam message. It counts all and refused records and stores in
 * the shared StavKontroly that the batch is checked and not posted; chybneZaznamy and
 * prekazkaPrihratia read these counts and flags to decide what may follow. vyradenePlemennice and
 * zrusVyradenie list the culled cows of the insemination batch and undo a cull.
 */
#include "kontroladavky.h"

#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::events {

namespace {

// Any value other than Davka::Inseminacie selects the calving table, and kluc follows the same
// rule, so a table and its key always match.
QString tabulka(Davka davka)
{
    return davka == Davka::Inseminacie ? QStringLiteral("davka_ins") : QStringLiteral("davka_otl");
}

QString kluc(Davka davka)
{
    return davka == Davka::Inseminacie ? QStringLiteral("Davka_ins_ID") : QStringLiteral("Davka_otl_ID");
}

// Signs of a pregnancy an insemination must carry for a calving to follow it.
const QString ZnakyTelnosti = QStringLiteral("('07','08','09')");

// The cow's last event before or on the record's calving that is not a
// re-insemination, one row per record of the batch that still passes and has a
// calving date: the record's key `id`, the event's `typ`, `datum` and
// `znak_TEL`. On one day a calving counts after an insemination.
QStringList poslednaUdalost(Davka davka)
{
    // Events up to the calving date are ranked newest first per record, and ties on one day go to
    // the higher typ, so poradie = 1 leaves exactly one event per record. Records already refused,
    // or without Dat_otel, get no row.
    const QString t = tabulka(davka), id = kluc(davka);
    return {
        QStringLiteral("SELECT id,typ,datum,znak_TEL FROM ("),
        QStringLiteral("SELECT b.%1 AS id,p.typ,p.datum,p.znak_TEL,").arg(id),
        QStringLiteral("ROW_NUMBER() OVER (PARTITION BY b.%1 ORDER BY p.datum DESC,p.typ DESC) AS poradie").arg(id),
        QStringLiteral("FROM %1 AS b JOIN t_plemPoh AS p").arg(t),
        QStringLiteral("ON (p.cis_plem = b.cis_plem AND p.por_REinsem = 0 AND p.datum <= b.Dat_otel)"),
        QStringLiteral("WHERE b.Status_zaznamu = 1 AND b.Dat_otel IS NOT NULL"),
        QStringLiteral(") AS u WHERE poradie = 1"),
    };
}

} // namespace

KontrolaDavky::KontrolaDavky(db::TDMBovidat &dm, StavKontroly &stav) : m_dm(dm), m_stav(stav) {}

int KontrolaDavky::pocetZaznamov(Davka davka) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM %1").arg(tabulka(davka)));
    q.open();
    const int pocet = int(q.asInteger(QStringLiteral("pocet")));
    q.close();
    return pocet;
}

// Uses the same filterChybnych text as dotazChybnychZaznamov, so this count matches the rows that
// query lists.
int KontrolaDavky::pocetChybnych(Davka davka) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT COUNT(*) AS pocet FROM %1 WHERE %2").arg(tabulka(davka), filterChybnych()));
    q.open();
    const int pocet = int(q.asInteger(QStringLiteral("pocet")));
    q.close();
    return pocet;
}

void KontrolaDavky::obnovCasovuOs(Davka davka)
{
    spusti(prikazyCasovejOsi(davka));
}

// DISTINCT keeps a cow named on several records from having her events copied once per record.
// TRUNCATE runs first, so t_plemPoh holds only this batch's cows.
QList<QStringList> KontrolaDavky::prikazyCasovejOsi(Davka davka)
{
    // Every cow the batch names, of any company: a cow moves, and a batch holds
    // other companies' cows.
    return {
        {QStringLiteral("TRUNCATE t_plemPoh")},
        {
            QStringLiteral(
                "INSERT INTO t_plemPoh (krok,podn,chom,cis_plem,datum,typ,por_insem,zn_REinsem,por_REinsem,"),
            QStringLiteral(
                "znak_KTG,byk_lin,byk_reg,technik,znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,"),
            QStringLiteral("cena_ukon,cena_davka,dat_vstupu,ET_matka,ET_znak,por_lakt,znak_pohl)"),
            QStringLiteral(
                "SELECT v.krok,v.podn,v.chom,v.cis_plem,v.datum,v.typ,v.por_insem,v.zn_REinsem,v.por_REinsem,"),
            QStringLiteral(
                "v.znak_KTG,v.byk_lin,v.Byk_reg,v.technik,v.znak_TCHL,v.znak_SEXS,v.znak_TEL,v.dodavatel_spol,"),
            QStringLiteral(
                "v.dodavatel_str,v.cena_ukon,v.cena_davka,v.dat_vstupu,v.ET_matka,v.ET_znak,v.por_lakt,v.znak_POHL"),
            QStringLiteral("FROM (SELECT DISTINCT cis_plem FROM %1) AS b").arg(tabulka(davka)),
            QStringLiteral("JOIN t_VprBykIns AS v ON (v.cis_plem = b.cis_plem)"),
            QStringLiteral("ORDER BY v.cis_plem,v.datum"),
        },
    };
}

// Listing marks the insemination batch unchecked. zrusVyradenie changes tplem_zu, which the
// registration step reads, so a check counted before it cannot stay current. The MIN subquery
// keeps one row per culled cow: a cow on records 4 and 11 is listed once, as 4.
QList<VyradenaPlemennica> KontrolaDavky::vyradenePlemennice()
{
    m_stav.nastavSkontrolovanu(Davka::Inseminacie, false);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT d.Davka_ins_ID,d.cis_plem,d.krok,d.podn,d.chom,d.znak_KTG"));
    q.add(QStringLiteral("FROM davka_ins AS d JOIN tplem_zu AS z ON (z.cis_plem = d.cis_plem)"));
    q.add(QStringLiteral("WHERE z.dat_vyr IS NOT NULL AND d.Davka_ins_ID = ("));
    q.add(QStringLiteral("SELECT MIN(e.Davka_ins_ID) FROM davka_ins AS e WHERE e.cis_plem = d.cis_plem)"));
    q.add(QStringLiteral("ORDER BY d.Davka_ins_ID"));
    q.open();
    QList<VyradenaPlemennica> kravy;
    for (; !q.eof(); q.next())
        kravy.append({int(q.asInteger(QStringLiteral("Davka_ins_ID"))), q.asString(QStringLiteral("cis_plem")),
                      q.asString(QStringLiteral("krok")), q.asString(QStringLiteral("podn")),
                      q.asString(QStringLiteral("chom")), q.asString(QStringLiteral("znak_KTG"))});
    q.close();
    return kravy;
}

// Both statements run under one transaction. The cull is cleared and dovod_vyr set to '00'. The
// tanimal row is added only when no row has her cis_plem, so a second call adds no duplicate.
// farma is krok and podn joined, compared with cislo_farmy.
void KontrolaDavky::zrusVyradenie(const VyradenaPlemennica &krava)
{
    const QString farma = krava.krok + krava.podn;
    auto &q = m_dm.ADOQueryMy();
    db::Transaction t(m_dm);
    q.clear();
    q.add(QStringLiteral("UPDATE tplem_zu SET dat_vyr = NULL,dovod_vyr = '00'"));
    q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(krava.cisPlem));
    q.exec();
    // Back into the animal list when she is missing there, in the tree group of
    // her herd's other cows ("1" when none).
    q.clear();
    q.add(QStringLiteral("INSERT INTO tanimal (cislo_farmy,cis_plem,znak_KTG,chom,strom_chom)"));
    q.add(QStringLiteral("SELECT ") + sql::text(farma) + QLatin1Char(',') + sql::text(krava.cisPlem) +
          QLatin1Char(',') + sql::textOrNull(krava.znakKTG) + QLatin1Char(',') + sql::text(krava.chom) +
          QLatin1Char(','));
    q.add(QStringLiteral("COALESCE((SELECT s.strom_chom FROM tanimal AS s"));
    q.add(QStringLiteral("WHERE s.cislo_farmy = ") + sql::text(farma) + QStringLiteral(" AND s.chom = ") +
          sql::text(krava.chom));
    // ORDER BY s.cis_plem decides the group when the herd's cows sit in different tree groups: the
    // cow with the lowest number wins.
    q.add(QStringLiteral("ORDER BY s.cis_plem LIMIT 1),'1')"));
    q.add(QStringLiteral("FROM DUAL WHERE NOT EXISTS (SELECT 1 FROM tanimal AS a WHERE a.cis_plem = ") +
          sql::text(krava.cisPlem) + QLatin1Char(')'));
    q.exec();
    t.commit();
}

// The batch is flagged unchecked before anything runs, so an exception from the timeline or the
// marking leaves it unchecked. A completed check always clears the posted flag, so the batch must
// be posted again.
SuhrnKontroly KontrolaDavky::skontroluj(Davka davka)
{
    m_stav.nastavSkontrolovanu(davka, false);
    // The marking statements read t_plemPoh through poslednaUdalost, so the timeline is rebuilt
    // before them, outside their transaction.
    obnovCasovuOs(davka);
    {
        // The inner scope ends t right after commit, before the counts are read.
        db::Transaction t(m_dm);
        spusti(prikazyOznacenia(davka));
        t.commit();
    }
    SuhrnKontroly suhrn;
    suhrn.pocet = pocetZaznamov(davka);
    suhrn.chybne = pocetChybnych(davka);
    m_stav.nastavSkontrolovanu(davka, true);
    m_stav.nastavPrihratu(davka, false);
    return suhrn;
}

// Each inner list is one statement whose lines are added in order and run before the next list
// starts; the outer list's order is the execution order.
void KontrolaDavky::spusti(const QList<QStringList> &prikazy)
{
    auto &q = m_dm.ADOQueryMy();
    for (const QStringList &prikaz : prikazy) {
        q.clear();
        for (const QString &riadok : prikaz)
            q.add(riadok);
        q.exec();
    }
}

namespace {

// Builds only a SET clause for the given alias, with the message quoted by sql::text. Status 0 is
// what filterChybnych counts as refused.
QString odmietni(const QString &alias, const QString &sprava)
{
    return QStringLiteral("SET %1.Status_zaznamu = 0,%1.ERR_oznam = %2").arg(alias, sql::text(sprava));
}

// The steps both checks share: the cow must be registered and not culled.
QList<QStringList> registracia(const QString &t, const QString &vyradena)
{
    // A record whose cow has dat_vyr set gets the caller's culled message. One whose cow has no
    // tplem_zu row gets textyKontroly::neevidovana. The first needs a tplem_zu row, so one record
    // never meets both.
    return {
        {QStringLiteral("UPDATE %1 AS d JOIN tplem_zu AS z ON (z.cis_plem = d.cis_plem)").arg(t),
         odmietni(QStringLiteral("d"), vyradena), QStringLiteral("WHERE z.dat_vyr IS NOT NULL")},
        {QStringLiteral("UPDATE %1 AS d").arg(t), odmietni(QStringLiteral("d"), textyKontroly::neevidovana),
         QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM tplem_zu AS z WHERE z.cis_plem = d.cis_plem)")},
    };
}

// A calving the batch names twice: the later record is refused.
QStringList duplicitneOtelenie(const QString &t, const QString &id)
{
    // Only records with a calving date take part. Records 5 and 9 with the same cow and Dat_otel:
    // 9 is refused, and 5 is left to the other steps.
    return {QStringLiteral("UPDATE %1 AS d").arg(t), odmietni(QStringLiteral("d"), textyKontroly::otlDuplicitne),
            QStringLiteral("WHERE d.Dat_otel IS NOT NULL AND EXISTS (SELECT 1 FROM %1 AS e").arg(t),
            QStringLiteral("WHERE e.cis_plem = d.cis_plem AND e.Dat_otel = d.Dat_otel AND e.%1 < d.%1)").arg(id)};
}

QList<QStringList> prikazyInseminacii()
{
    const QString t = tabulka(Davka::Inseminacie), id = kluc(Davka::Inseminacie);
    // After registration, a record matching tplem_in on cow, date and por_REinsem is refused as
    // already posted; a null por_REinsem in the batch counts as 0.
    QList<QStringList> kroky = registracia(t, textyKontroly::insVyradena);
    // Posted already, or named twice in the batch (the later record).
    kroky.append({QStringLiteral("UPDATE %1 AS d JOIN tplem_in AS i").arg(t),
                  QStringLiteral("ON (i.cis_plem = d.cis_plem AND i.dat_insem = d.Dat_insem"),
                  QStringLiteral("AND i.por_REinsem = COALESCE(d.por_REinsem,0))"),
                  odmietni(QStringLiteral("d"), textyKontroly::insNahlasena)});
    // Both sides go through COALESCE, so a null and a 0 count as the same insemination here; the
    // record with the lower key passes this step.
    kroky.append(
        {QStringLiteral("UPDATE %1 AS d").arg(t), odmietni(QStringLiteral("d"), textyKontroly::insNahlasena),
         QStringLiteral("WHERE EXISTS (SELECT 1 FROM %1 AS e WHERE e.cis_plem = d.cis_plem").arg(t),
         QStringLiteral("AND e.Dat_insem = d.Dat_insem AND COALESCE(e.por_REinsem,0) = COALESCE(d.por_REinsem,0)"),
         QStringLiteral("AND e.%1 < d.%1)").arg(id)});
    // The calving reported with the insemination: posted already, or twice.
    kroky.append({QStringLiteral("UPDATE %1 AS d JOIN tplem_ot AS o").arg(t),
                  QStringLiteral("ON (o.cis_plem = d.cis_plem AND o.dat_otel = d.Dat_otel)"),
                  odmietni(QStringLiteral("d"), textyKontroly::otlNahlasene)});
    // The tplem_ot join and this step compare Dat_otel by equality, so records without a calving
    // date skip both.
    kroky.append(duplicitneOtelenie(t, id));
    // A calving must follow an insemination that left the cow pregnant; without
    // an insemination before it, or after an earlier calving, it passes.
    QStringList znak = {QStringLiteral("UPDATE %1 AS d JOIN (").arg(t)};
    znak += poslednaUdalost(Davka::Inseminacie);
    // Traces of the latest event. typ '1' with znak_TEL '08' passes, while typ '1' with another
    // sign or none gets znakTelnosti. typ '2' passes, and any other typ is refused. A record with
    // no earlier event finds no row in the inner join and passes.
    znak +=
        {QStringLiteral(") AS u ON (u.id = d.%1)").arg(id), odmietni(QStringLiteral("d"), textyKontroly::znakTelnosti),
         QStringLiteral("WHERE u.typ <> '2' AND NOT (u.typ = '1' AND COALESCE(u.znak_TEL,'') IN %1)")
             .arg(ZnakyTelnosti)};
    kroky.append(znak);
    return kroky;
}

QList<QStringList> prikazyOteleni()
{
    const QString t = tabulka(Davka::Otelenia), id = kluc(Davka::Otelenia);
    QList<QStringList> kroky = registracia(t, textyKontroly::otlVyradena);
    kroky.append({QStringLiteral("UPDATE %1 AS d JOIN tplem_ot AS o").arg(t),
                  QStringLiteral("ON (o.cis_plem = d.cis_plem AND o.dat_otel = d.Dat_otel)"),
                  odmietni(QStringLiteral("d"), textyKontroly::otlEvidovane)});
    kroky.append(duplicitneOtelenie(t, id));
    // Posting a calving without its date would make a heifer a cow without a calving.
    kroky.append({QStringLiteral("UPDATE %1 AS d").arg(t), odmietni(QStringLiteral("d"), textyKontroly::datumOtelenia),
                  QStringLiteral("WHERE d.Dat_otel IS NULL")});
    // The insemination before the calving: 255 to 315 days before it, with a
    // sign of pregnancy; the sign's message wins when both are wrong.
    QStringList inseminacia = {QStringLiteral("UPDATE %1 AS d LEFT JOIN (").arg(t)};
    // This LEFT JOIN, unlike the insemination batch's inner join, gives a record with no earlier
    // event a null typ, which is refused with bezInseminacie.
    inseminacia += poslednaUdalost(Davka::Otelenia);
    // Traces: a '07' insemination 280 days before passes. One 250 days before gets datumOtelenia.
    // One 250 days before with sign '03' gets znakTelnosti. The ERR_oznam and Status_zaznamu CASE
    // lists must keep the same conditions, or a message would be written while the record still
    // passes.
    inseminacia += {
        QStringLiteral(") AS u ON (u.id = d.%1)").arg(id),
        QStringLiteral("SET d.ERR_oznam = CASE"),
        QStringLiteral("WHEN u.typ IS NULL OR u.typ = '2' THEN ") + sql::text(textyKontroly::bezInseminacie),
        QStringLiteral("WHEN COALESCE(u.znak_TEL,'') NOT IN %1 THEN ").arg(ZnakyTelnosti) +
            sql::text(textyKontroly::znakTelnosti),
        QStringLiteral("WHEN DATEDIFF(d.Dat_otel,u.datum) NOT BETWEEN 255 AND 315 THEN ") +
            sql::text(textyKontroly::datumOtelenia),
        QStringLiteral("ELSE d.ERR_oznam END,"),
        QStringLiteral("d.Status_zaznamu = CASE"),
        QStringLiteral("WHEN u.typ IS NULL OR u.typ = '2' THEN 0"),
        QStringLiteral("WHEN COALESCE(u.znak_TEL,'') NOT IN %1 THEN 0").arg(ZnakyTelnosti),
        QStringLiteral("WHEN DATEDIFF(d.Dat_otel,u.datum) NOT BETWEEN 255 AND 315 THEN 0"),
        QStringLiteral("ELSE d.Status_zaznamu END"),
        QStringLiteral("WHERE d.Status_zaznamu = 1 AND d.Dat_otel IS NOT NULL"),
    };
    // Appended last, so this check sees every earlier refusal; its WHERE leaves those records and
    // their messages as they are.
    kroky.append(inseminacia);
    return kroky;
}

} // namespace

// Every statement marks by the record's key, so a mark never reaches another
// record of the same cow and date; a later mark on a record replaces an earlier
// one, and the check of the cow's history reads only records not refused so far.
QList<QStringList> KontrolaDavky::prikazyOznacenia(Davka davka)
{
    // The first statement resets every record to status 1 with a blank message. A rerun starts
    // afresh, and a record passes unless a later step refuses it.
    QList<QStringList> prikazy = {
        {QStringLiteral("UPDATE %1 SET Status_zaznamu = 1,ERR_oznam = ' '").arg(tabulka(davka))}};
    prikazy += davka == Davka::Inseminacie ? prikazyInseminacii() : prikazyOteleni();
    return prikazy;
}

ChybneZaznamy KontrolaDavky::chybneZaznamy(Davka davka) const
{
    // An empty batch is reported before an unchecked one, and refused records are counted only for
    // a checked batch.
    if (pocetZaznamov(davka) == 0)
        return ChybneZaznamy::PrazdnaDavka;
    if (!m_stav.skontrolovana(davka))
        return ChybneZaznamy::Neskontrolovana;
    return pocetChybnych(davka) > 0 ? ChybneZaznamy::Tlac : ChybneZaznamy::BezChyb;
}

// Same order of tests as chybneZaznamy, answering the message to show. std::nullopt means the
// batch is non-empty, checked and has no refused records.
std::optional<QString> KontrolaDavky::prekazkaPrihratia(Davka davka) const
{
    if (pocetZaznamov(davka) == 0)
        return textyKontroly::prazdna(davka);
    if (!m_stav.skontrolovana(davka))
        return textyKontroly::neskontrolovana(davka);
    if (pocetChybnych(davka) > 0)
        return davka == Davka::Inseminacie ? textyKontroly::chybnaInseminacie : textyKontroly::chybnaOtelenia;
    return std::nullopt;
}

QString KontrolaDavky::filterChybnych()
{
    return QStringLiteral("Status_zaznamu = 0");
}

QString KontrolaDavky::dotazChybnychZaznamov(Davka davka)
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY %3").arg(tabulka(davka), filterChybnych(), kluc(davka));
}

// The LEFT JOINs keep refused records whose herd or company has no name row. The insemination list
// also prints dat_otel, for a calving reported with an insemination.
QString KontrolaDavky::dotazTlaceChybnych(Davka davka)
{
    const QString spojenia =
        QStringLiteral("LEFT JOIN todb_chv AS c ON (c.krok = i.krok AND c.podn = i.podn AND c.chma = i.chom)\n"
                       "LEFT JOIN todb_pod AS p ON (p.krok = i.krok AND p.podn = i.podn)\n");
    if (davka == Davka::Inseminacie)
        return QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,i.dat_insem,i.byk_lin,i.byk_reg,i.dat_otel,"
                              "i.status_zaznamu,i.ERR_oznam,c.chov_nazov,p.podn_nazov\nFROM davka_ins AS i\n") +
               spojenia + QStringLiteral("WHERE status_zaznamu = 0\nORDER BY krok,podn,chom,cis_plem,dat_insem");
    return QStringLiteral("SELECT i.krok,i.podn,i.chom,i.cis_plem,i.dat_otel,i.znak_pohl,i.status_zaznamu,i.ERR_oznam,"
                          "c.chov_nazov,p.podn_nazov\nFROM davka_otl AS i\n") +
           spojenia + QStringLiteral("WHERE status_zaznamu = 0\nORDER BY krok,podn,chom,cis_plem,dat_otel");
}

reports::ReportRun KontrolaDavky::zostavaChybnych(Davka davka)
{
    reports::ReportRun run;
    const bool ins = davka == Davka::Inseminacie;
    run.report = ins ? QStringLiteral("ReportChDIn") : QStringLiteral("ReportChDOt");
    run.dataSet = ins ? QStringLiteral("ChybneInseminacie") : QStringLiteral("ChybneOtelenia");
    run.statement = dotazTlaceChybnych(davka);
    run.caption = textyKontroly::titulokChybnych;
    return run;
}

} // namespace bovitrak::events
