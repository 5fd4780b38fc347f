/*
 * Checks the fields of one insemination record, looks up the code lists, customers, herds and
 * responders they name, and reads and writes the batch table davka_ins. Every refusal is thrown as
 * common::Odmietnutie carrying a message text from textyDavkyInseminacii. kontextKravy gathers a
 * cow's latest posted (tplem_in) and batched inseminations and her latest calving into a
 * KontextKravy, from which navrhniPoradie, jeInyBykVTenDen and jeTaIstaInseminacia decide the
 * insemination and re-insemination orders. ceny fills prices and supplier before uloz writes the
 * record. Every look-up clears and reuses the one query object m_dm.ADOQueryMy(), so each call
 * discards the previous result.
 */
#include "davkainseminacii.h"

#include "common/datumy.h"
#include "common/kodlinie.h"
#include "common/odmietnutie.h"
#include "db/splice.h"

#include <algorithm>

namespace bovitrak::events {

namespace T = textyDavkyInseminacii;
using common::Odmietnutie;

// Maps a field to what its refusal answers: a title and a replacement text or none, plus two flags
// on some entries. The static table is built on the first call only, so dveMedzery matters just
// then.
const OdpovedOdmietnutia &odpoved(Policko policko)
{
    const QString dveMedzery = QStringLiteral("  ");
    static const QHash<Policko, OdpovedOdmietnutia> tabulka = {
        {Policko::CisloChovu, {T::TitulokA, QStringLiteral("000")}},
        {Policko::ChovVMenovke, {T::TitulokA, std::nullopt}},
        {Policko::ZnakStatu, {T::TitulokA, dveMedzery}},
        {Policko::CisloPlemennice, {T::TitulokA, QStringLiteral("0")}},
        {Policko::Kategoria, {T::TitulokB, QString()}},
        {Policko::DatumInseminacie, {T::TitulokB, QString(), true}},
        {Policko::Linia, {T::TitulokB, dveMedzery}},
        {Policko::Register, {T::TitulokB, QStringLiteral("000")}},
        {Policko::InyBykVTenDen, {T::TitulokB, QStringLiteral("000"), false, true}},
        {Policko::Technologia, {T::TitulokB, QStringLiteral("0")}},
        {Policko::SexovaneSemeno, {T::TitulokB, QStringLiteral("0")}},
        {Policko::Telnost, {T::TitulokB, QStringLiteral("88")}},
        {Policko::Technik, {T::TitulokB, QStringLiteral("0")}},
        {Policko::DatumOtelenia, {T::TitulokB, QString()}},
        {Policko::PohlavieOtelenia, {T::TitulokB, QStringLiteral("00")}},
        {Policko::PoradieInseminacie, {T::TitulokB, std::nullopt}},
        {Policko::PoradieRE, {T::TitulokB, std::nullopt}},
        {Policko::Donor, {T::TitulokB, dveMedzery}},
        {Policko::TechnologiaPrenosu, {T::TitulokB, QString()}},
        {Policko::CenaUkonu, {T::TitulokB, QStringLiteral("0")}},
        {Policko::CenaDavky, {T::TitulokB, QStringLiteral("0")}},
        {Policko::DodavatelStredisko, {T::TitulokB, std::nullopt}},
        {Policko::Responder, {QString(), std::nullopt}},
    };
    return *tabulka.find(policko);
}

namespace {

// True only for a non-empty text of ASCII digits 0-9: "", "12a" and "-1" give false.
bool suLenCislice(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(),
                                          [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A code of one or two digits in its two-digit form ("5" -> "05").
std::optional<QString> dvojmiestnyKod(const QString &text)
{
    // Trims first, so " 7 " gives "07"; "", "123" and "7a" give nullopt.
    const QString kod = text.trimmed();
    if (!suLenCislice(kod) || kod.size() > 2)
        return std::nullopt;
    return common::doplnNuly(kod, 2);
}

// Turns a code that failed its check into a refusal with the caller's message.
QString kodAleboOdmietni(const std::optional<QString> &kod, const QString &sprava)
{
    if (!kod)
        throw Odmietnutie(sprava);
    return *kod;
}

// An order typed into a box: a whole number above 0.
double kladnePoradie(const QString &text, const QString &sprava)
{
    const QString t = text.trimmed();
    bool ok = false;
    // toLongLong would accept "+5" or "-3"; suLenCislice rules out signs, ok is false for a digit
    // string beyond qint64, and hodnota <= 0 refuses "0" and "00". "3" gives 3.0.
    const qint64 hodnota = t.toLongLong(&ok);
    if (!suLenCislice(t) || !ok || hodnota <= 0)
        throw Odmietnutie(sprava);
    return double(hodnota);
}

double cena(const QString &text, const QString &fakturacia, const QString &sprava)
{
    // A text from which common::hodnotaDo100000 gives no value is refused.
    const std::optional<double> hodnota = common::hodnotaDo100000(text);
    if (!hodnota)
        throw Odmietnutie(sprava);
    // Without invoicing a record carries no prices.
    if (fakturacia != QLatin1String("1") && *hodnota != 0.0)
        throw Odmietnutie(sprava);
    return *hodnota;
}

// Only an embryo transfer names a donor and a transfer technology, and then both.
QString udajPrenosu(const QString &text, const QString &technologia, int sirka, const QString &sprava)
{
    // Upper-cased, so a lower-case donor is kept in capitals.
    const QString t = text.trimmed().toUpper();
    // With any technology but "99" the field must stay blank and the result is empty; with "99" it
    // must be non-blank and at most sirka characters (14 for the donor, 1 for the transfer
    // technology).
    if (technologia.trimmed() != QLatin1String("99")) {
        if (!t.isEmpty())
            throw Odmietnutie(sprava);
        return {};
    }
    if (t.isEmpty() || t.size() > sirka)
        throw Odmietnutie(sprava);
    return t;
}

bool rovnakyByk(const QString &linia1, const QString &register1, const QString &linia2, const QString &register2)
{
    // Lines are compared in their tvarKoduLinie form and registers after trimming, so "12" and "12
    // " are the same register.
    return common::tvarKoduLinie(linia1) == common::tvarKoduLinie(linia2) && register1.trimmed() == register2.trimmed();
}

QString poradieText(double poradie)
{
    // Orders are whole numbers held as double; 2.0 prints as "2".
    return QString::number(poradie, 'f', 0);
}

// Later by date, and among the same day the higher re-insemination order.
bool jeNeskorsia(const Inseminacia &a, const Inseminacia &b)
{
    // An insemination without a valid date is earlier than any dated one, and two undated ones are
    // not later than each other. This lets posledna start from an empty Inseminacia.
    if (!b.datum.isValid())
        return a.datum.isValid();
    if (!a.datum.isValid())
        return false;
    if (a.datum != b.datum)
        return a.datum > b.datum;
    return a.poradieRE > b.poradieRE;
}

// Starts from a default Inseminacia, so when nothing matches the result has an invalid date.
// Because jeNeskorsia is strict, the first of equal candidates is kept.
Inseminacia posledna(const QList<Inseminacia> &zoznam, const auto &podmienka)
{
    Inseminacia vysledok;
    for (const Inseminacia &i : zoznam) {
        if (podmienka(i) && jeNeskorsia(i, vysledok))
            vysledok = i;
    }
    return vysledok;
}

} // namespace

// --- Pure checks ---------------------------------------------------------------------------

QString DavkaInseminacii::skontrolujCisloChovu(const QString &text)
{
    // A number of width common::SirkaChovu, or a refusal.
    return kodAleboOdmietni(common::ciselnyKod(text, common::SirkaChovu), T::NespravnyChov);
}

QString DavkaInseminacii::skontrolujZnakStatu(const QString &text)
{
    // Exactly two letters A-Z once upper-cased: neither a digit, a mark nor a
    // letter outside A-Z ("Ä") passes.
    const QString znak = text.trimmed().toUpper();
    const auto pismenoAZ = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (znak.size() != 2 || !pismenoAZ(znak[0]) || !pismenoAZ(znak[1]))
        throw Odmietnutie(T::NieJeZnakStatu);
    return znak;
}

QString DavkaInseminacii::skontrolujCisloPlemennice(const QString &text)
{
    return kodAleboOdmietni(common::ciselnyKod(text, common::SirkaCislaPlemennice), T::NespravneCisloPlemennice);
}

// Joins the two letters, upper-cased, and the number padded with zeros to
// common::SirkaCislaPlemennice. Nothing is checked here, so callers pass parts already checked;
// plemennicaResponderu splits such a number back at its third character.
QString DavkaInseminacii::cisloPlemennice(const QString &znakStatu, const QString &cislo)
{
    return znakStatu.trimmed().toUpper() + common::doplnNuly(cislo, common::SirkaCislaPlemennice);
}

QString DavkaInseminacii::skontrolujKategoriu(const QString &text)
{
    const QString ktg = text.trimmed();
    // Only the categories "1" and "3" pass, after trimming.
    if (ktg != QLatin1String("1") && ktg != QLatin1String("3"))
        throw Odmietnutie(T::NespravnaKategoria);
    return ktg;
}

QDate DavkaInseminacii::skontrolujDatumInseminacie(const QString &text)
{
    // An unreadable date and any date after today are refused; today itself passes.
    const QDate datum = common::datum::zTextu(text);
    if (!datum.isValid())
        throw Odmietnutie(T::NespravnyDatumInseminacie);
    if (datum > common::datum::dnes())
        throw Odmietnutie(T::DatumVBuducnosti);
    return datum;
}

QString DavkaInseminacii::skontrolujKodLinie(const QString &text)
{
    // The normalized form is both checked and returned, so callers store what was checked.
    const QString linia = common::tvarKoduLinie(text);
    if (!common::jeKodLinieSpravny(linia))
        throw Odmietnutie(T::NespravnyKodLinie);
    return linia;
}

QString DavkaInseminacii::skontrolujRegister(const QString &text)
{
    return kodAleboOdmietni(common::ciselnyKod(text, common::SirkaRegistra), T::NespravnyRegister);
}

QString DavkaInseminacii::skontrolujTechnologiu(const QString &text)
{
    return kodAleboOdmietni(dvojmiestnyKod(text), T::NespravnaTechnologia);
}

QString DavkaInseminacii::skontrolujSexovaneSemeno(const QString &text)
{
    const QString kod = text.trimmed();
    // Only "0", "1" or "2" after trimming; "00" is refused.
    if (kod != QLatin1String("0") && kod != QLatin1String("1") && kod != QLatin1String("2"))
        throw Odmietnutie(T::NespravneSexovaneSemeno);
    return kod;
}

QString DavkaInseminacii::skontrolujTelnost(const QString &text)
{
    return kodAleboOdmietni(dvojmiestnyKod(text), T::NespravnaTelnost);
}

QString DavkaInseminacii::skontrolujCisloTechnika(const QString &text)
{
    return kodAleboOdmietni(common::ciselnyKod(text, common::SirkaTechnika), T::NespravnyTechnik);
}

QDate DavkaInseminacii::skontrolujDatumOtelenia(const QString &text, const QDate &datumInseminacie)
{
    // A blank text means no calving and gives an invalid QDate.
    if (text.trimmed().isEmpty())
        return {};
    const QDate datum = common::datum::zTextu(text);
    // The calving must lie strictly before the insemination when that date is valid: the same day
    // is refused. Without a valid insemination date only the future is checked.
    if (!datum.isValid() || datum > common::datum::dnes() || (datumInseminacie.isValid() && datum >= datumInseminacie))
        throw Odmietnutie(T::NespravnyDatumOtelenia);
    return datum;
}

bool DavkaInseminacii::varovatObdobieOtelenia(const QDate &prvaInseminacia, const QDate &otelenie)
{
    const std::optional<qint64> dni = common::datum::dniMedzi(prvaInseminacia, otelenie);
    // Warns outside 255..315 days inclusive: 250 or 320 days warn, 285 does not. When dniMedzi
    // gives no value there is no warning.
    return dni && (*dni < 255 || *dni > 315);
}

QString DavkaInseminacii::skontrolujPohlavie(const QString &text, const QString &sprava)
{
    return kodAleboOdmietni(dvojmiestnyKod(text), sprava);
}

double DavkaInseminacii::skontrolujPoradie(const QString &text)
{
    return kladnePoradie(text, T::NespravnePoradie);
}

double DavkaInseminacii::skontrolujPoradieRE(const QString &text)
{
    return kladnePoradie(text, T::NespravnePoradieRE);
}

QString DavkaInseminacii::skontrolujDonora(const QString &text, const QString &technologia)
{
    return udajPrenosu(text, technologia, 14, T::NespravnaDonorMatka);
}

QString DavkaInseminacii::skontrolujTechnologiuPrenosu(const QString &text, const QString &technologia) const
{
    // An empty result means no embryo transfer, so the code list is not read.
    const QString znak = udajPrenosu(text, technologia, 1, T::NespravnaTechnologiaPrenosu);
    if (znak.isEmpty())
        return znak;
    // Only a technology of the code list ctprenet.
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT znak_PRET FROM ctprenet WHERE znak_PRET = ") + sql::text(znak));
    q.open();
    if (q.eof())
        throw Odmietnutie(T::NespravnaTechnologiaPrenosu);
    return znak;
}

double DavkaInseminacii::skontrolujCenuUkonu(const QString &text, const QString &fakturacia)
{
    return cena(text, fakturacia, T::NespravnaCenaUkonu);
}

double DavkaInseminacii::skontrolujCenuDavky(const QString &text, const QString &fakturacia)
{
    return cena(text, fakturacia, T::NespravnaCenaDavky);
}

QString DavkaInseminacii::skontrolujDodavatelaStredisko(const QString &text)
{
    const QString stredisko = text.trimmed();
    // A text comparison, not a number: "" and "000" are refused, "001" passes, and so does any
    // text sorting after "000".
    if (!(stredisko > QLatin1String("000")))
        throw Odmietnutie(T::NespravnyDodavatelStredisko);
    return stredisko;
}

// --- Look-ups --------------------------------------------------------------------------------

bool DavkaInseminacii::existujeChov(const QString &krok, const QString &podn, const QString &chom) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT chma FROM todb_chv"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn) +
          QStringLiteral(" AND chma = ") + sql::text(chom));
    q.open();
    // True when at least one row of todb_chv matches all three keys.
    return !q.eof();
}

void DavkaInseminacii::overChov(const QString &krok, const QString &podn, const QString &chom,
                                const QString &sprava) const
{
    if (!existujeChov(krok, podn, chom))
        throw Odmietnutie(sprava);
}

QString DavkaInseminacii::nazovPodniku(const QString &krok, const QString &podn) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT podn_nazov FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn));
    q.open();
    // A name only when exactly one row matches; no row or several give an empty string.
    return q.recordCount() == 1 ? q.asString(QStringLiteral("podn_nazov")) : QString();
}

QString DavkaInseminacii::nazovChovu(const QString &krok, const QString &podn, const QString &chom) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT chov_nazov FROM todb_chv"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn) +
          QStringLiteral(" AND chma = ") + sql::text(chom));
    q.open();
    return q.recordCount() == 1 ? q.asString(QStringLiteral("chov_nazov")) : QString();
}

QString DavkaInseminacii::skontrolujLiniu(const QString &text) const
{
    // The form is checked before the table is read, so a malformed code never reaches the query.
    const QString linia = skontrolujKodLinie(text);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT lin FROM tlinia WHERE lin = ") + sql::text(linia));
    q.open();
    if (q.eof())
        throw Odmietnutie(T::LiniaNieJeVSubore);
    return linia;
}

QString DavkaInseminacii::menoTechnika(const QString &technik) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT meno FROM ttechnik WHERE technik = ") + sql::text(technik));
    // When several rows share the technician number, any one name is taken.
    q.add(QStringLiteral("LIMIT 1"));
    q.open();
    if (q.eof())
        throw Odmietnutie(T::TechnikNieJeVZozname);
    return q.asString(QStringLiteral("meno"));
}

std::pair<QString, QString> DavkaInseminacii::plemennicaResponderu(const QString &krok, const QString &podn,
                                                                   const QString &chom, const QString &responder) const
{
    const QString t = responder.trimmed();
    bool ok = false;
    const qint64 cislo = t.toLongLong(&ok);
    // Digits only, as for the orders, but 0 is allowed here.
    if (!suLenCislice(t) || !ok)
        throw Odmietnutie(T::ZiadnyResponder);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT cis_plem FROM t_resp"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") + sql::text(podn) +
          QStringLiteral(" AND chom = ") + sql::text(chom) + QStringLiteral(" AND cis_resp = ") + sql::integer(cislo));
    q.open();
    if (q.eof())
        throw Odmietnutie(T::ZiadnyResponder);
    const QString krava = q.asString(QStringLiteral("cis_plem"));
    // The first two characters are the country letters and the rest the number, the reverse of
    // cisloPlemennice.
    return {krava.left(2), krava.mid(2)};
}

// --- The cow context and the order -------------------------------------------------------------

QString KontextKravy::textInseminacie() const
{
    // Empty when there is no first insemination; otherwise date, order and znakTel, spaced for a
    // fixed layout.
    if (!prvaInseminacia.datum.isValid())
        return {};
    return common::datum::naText(prvaInseminacia.datum) + QStringLiteral("  ") + poradieText(prvaInseminacia.poradie) +
           QStringLiteral("     ") + prvaInseminacia.znakTel;
}

namespace {
QString textSPoradimRE(const Inseminacia &i)
{
    if (!i.datum.isValid())
        return {};
    // Date, then order and re-insemination order joined by a dash: order 2 and RE 1 print "2-1".
    return common::datum::naText(i.datum) + QStringLiteral("  ") + poradieText(i.poradie) + QLatin1Char('-') +
           poradieText(i.poradieRE) + QStringLiteral("  ") + i.znakTel;
}
} // namespace

QString KontextKravy::textReinseminacie() const
{
    return textSPoradimRE(reinseminacia);
}

QString KontextKravy::textPoslednejZaznamenanej() const
{
    return textSPoradimRE(poslednaZaznamenana);
}

QString KontextKravy::textOtelenia() const
{
    return common::datum::naText(posledneOtelenie);
}

KontextKravy DavkaInseminacii::zostavKontext(const QList<Inseminacia> &archiv, const QList<Inseminacia> &davka,
                                             const QDate &posledneOtelenie)
{
    KontextKravy k;
    k.posledneOtelenie = posledneOtelenie;
    // A re-insemination order of 0 marks a first insemination.
    const auto prva = [](const Inseminacia &i) { return i.poradieRE == 0; };

    // The kept first insemination: the posted one, unless the batch holds a later one.
    k.prvaInseminacia = posledna(archiv, prva);
    const Inseminacia prvaVDavke = posledna(davka, prva);
    // The batch wins only when strictly later; a tie keeps the posted record.
    if (jeNeskorsia(prvaVDavke, k.prvaInseminacia))
        k.prvaInseminacia = prvaVDavke;
    const QDate od = k.prvaInseminacia.datum;

    if (od.isValid()) {
        // Re-inseminations before the kept first insemination belong to an earlier cycle and are
        // ignored.
        const auto reOdPrvej = [od](const Inseminacia &i) { return i.poradieRE > 0 && i.datum >= od; };
        k.reinseminacia = posledna(archiv, reOdPrvej);
        const Inseminacia reVDavke = posledna(davka, reOdPrvej);
        if (jeNeskorsia(reVDavke, k.reinseminacia))
            k.reinseminacia = reVDavke;
        // Counts any batch record dated on or after the kept first insemination, the first itself
        // included when it is in the batch.
        k.davkaMaInseminaciuOdPrvej =
            std::any_of(davka.begin(), davka.end(), [od](const Inseminacia &i) { return i.datum >= od; });
        // A calving on the day of the first insemination does not count; only a later one does.
        k.otelenaPoPrvej = posledneOtelenie.isValid() && posledneOtelenie > od;
    }
    if (!k.reinseminacia.datum.isValid())
        k.reinseminacia.poradieRE = 0;

    const auto kazda = [](const Inseminacia &) { return true; };
    // Line and register come from the newest record of any kind, posted or batched, and the batch
    // wins only when strictly later.
    k.poslednaZaznamenana = posledna(archiv, kazda);
    Inseminacia najnovsia = k.poslednaZaznamenana;
    if (const Inseminacia vDavke = posledna(davka, kazda); jeNeskorsia(vDavke, najnovsia))
        najnovsia = vDavke;
    if (najnovsia.datum.isValid()) {
        k.linia = najnovsia.linia;
        k.register_ = najnovsia.register_;
    }

    // A calving posted since, or an insemination already in the batch, ends the
    // expected pregnancy: no calving is proposed then.
    if (!k.davkaMaInseminaciuOdPrvej && !k.otelenaPoPrvej)
        k.navrhOtelenia = navrhOtelenia(k.prvaInseminacia);
    return k;
}

KontextKravy DavkaInseminacii::kontextKravy(const QString &krava) const
{
    // One round trip of at most seven rows, whatever the cow's history: from the
    // posted records and from the batch the latest first insemination, the latest
    // re-insemination and the latest insemination of any kind, and the latest
    // posted calving. Each part reads the end of a range of a cow-number key.
    // zostavKontext needs no more: the latest re-insemination is the only one
    // that can fall on or after the kept first insemination if any does.
    const QString cis = sql::text(krava);
    // Five columns; with zdroj and datum each part has seven, which the calving part's NULLs must
    // match for UNION ALL.
    const QString stlpce = QStringLiteral("por_insem,por_REinsem,byk_lin,byk_reg,znak_TEL");
    const auto poslednyRiadok = [&](const QString &zdroj, const QString &tabulka, const QString &datum,
                                    const QString &podmienka) {
        // Each part is in parentheses so its ORDER BY and LIMIT 1 apply to that part alone, taking
        // its latest row.
        return QStringLiteral("(SELECT '") + zdroj + QStringLiteral("' AS zdroj,") + datum +
               QStringLiteral(" AS datum,") + stlpce + QStringLiteral(" FROM ") + tabulka +
               QStringLiteral(" WHERE cis_plem = ") + cis + podmienka + QStringLiteral(" ORDER BY ") + datum +
               QStringLiteral(" DESC,por_REinsem DESC LIMIT 1)");
    };
    // Batch rows without a date are left out of every batch part.
    const QString vDavke = QStringLiteral(" AND Dat_insem IS NOT NULL");
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(poslednyRiadok(QStringLiteral("A"), QStringLiteral("tplem_in"), QStringLiteral("dat_insem"),
                         QStringLiteral(" AND por_REinsem = 0")));
    q.add(QStringLiteral("UNION ALL"));
    q.add(poslednyRiadok(QStringLiteral("A"), QStringLiteral("tplem_in"), QStringLiteral("dat_insem"),
                         QStringLiteral(" AND por_REinsem > 0")));
    q.add(QStringLiteral("UNION ALL"));
    q.add(poslednyRiadok(QStringLiteral("A"), QStringLiteral("tplem_in"), QStringLiteral("dat_insem"), QString()));
    q.add(QStringLiteral("UNION ALL"));
    q.add(poslednyRiadok(QStringLiteral("D"), QStringLiteral("davka_ins"), QStringLiteral("Dat_insem"),
                         vDavke + QStringLiteral(" AND COALESCE(por_REinsem,0) = 0")));
    q.add(QStringLiteral("UNION ALL"));
    q.add(poslednyRiadok(QStringLiteral("D"), QStringLiteral("davka_ins"), QStringLiteral("Dat_insem"),
                         vDavke + QStringLiteral(" AND por_REinsem > 0")));
    q.add(QStringLiteral("UNION ALL"));
    q.add(poslednyRiadok(QStringLiteral("D"), QStringLiteral("davka_ins"), QStringLiteral("Dat_insem"), vDavke));
    q.add(QStringLiteral("UNION ALL"));
    // MAX makes this part yield one row even for a cow that never calved, with a NULL date then.
    q.add(QStringLiteral("SELECT 'O',MAX(dat_otel),NULL,NULL,NULL,NULL,NULL FROM tplem_ot WHERE cis_plem = ") + cis);
    q.open();
    QList<Inseminacia> archiv, davka;
    QDate otelenie;
    // Rows tagged "A" go to the posted list, "D" to the batch list and "O" gives the calving date.
    // The third part of each source may repeat a row of the first two, which posledna tolerates.
    for (; !q.eof(); q.next()) {
        const QString zdroj = q.asString(QStringLiteral("zdroj"));
        if (zdroj == QLatin1String("O")) {
            otelenie = q.asDate(QStringLiteral("datum"));
            continue;
        }
        Inseminacia i;
        i.datum = q.asDate(QStringLiteral("datum"));
        i.poradie = q.asFloat(QStringLiteral("por_insem"));
        i.poradieRE = q.asFloat(QStringLiteral("por_REinsem"));
        i.linia = q.asString(QStringLiteral("byk_lin"));
        i.register_ = q.asString(QStringLiteral("byk_reg"));
        i.znakTel = q.asString(QStringLiteral("znak_TEL"));
        (zdroj == QLatin1String("A") ? archiv : davka).append(i);
    }
    return zostavKontext(archiv, davka, otelenie);
}

bool DavkaInseminacii::jeInyBykVTenDen(const KontextKravy &k, const QDate &datum, const QString &linia,
                                       const QString &register_)
{
    // The day compared is the latest re-insemination's, else the kept first insemination's.
    const QDate den = k.reinseminacia.datum.isValid() ? k.reinseminacia.datum : k.prvaInseminacia.datum;
    // True for a different bull on that very day; both checks need a valid day.
    return den.isValid() && datum == den && !rovnakyByk(linia, register_, k.linia, k.register_);
}

bool DavkaInseminacii::jeTaIstaInseminacia(const KontextKravy &k, const QDate &datum, const QString &linia,
                                           const QString &register_)
{
    const QDate den = k.reinseminacia.datum.isValid() ? k.reinseminacia.datum : k.prvaInseminacia.datum;
    // The same bull on that day, with no calving since the first insemination, means the record
    // repeats one already known.
    return den.isValid() && datum == den && !k.otelenaPoPrvej && rovnakyByk(linia, register_, k.linia, k.register_);
}

void DavkaInseminacii::skontrolujDen(const KontextKravy &k, const QDate &datum, const QString &linia,
                                     const QString &register_)
{
    // Refuses a second bull on the day already used; the same bull on that day passes.
    if (jeInyBykVTenDen(k, datum, linia, register_))
        throw Odmietnutie(T::InyBykVTenDen);
}

NavrhPoradia DavkaInseminacii::navrhniPoradie(const KontextKravy &k, const QDate &datum, const QString &linia,
                                              const QString &register_, const QDate &datumOtelenia)
{
    // A calving reported in the record, or posted since the kept first
    // insemination, starts a new cycle.
    if (datumOtelenia.isValid())
        return {1, 0, false, QStringLiteral("1")};
    // Order 1, RE 0 when the cow calved since or has no first insemination; a calving in the
    // record additionally gives "1" as the fourth value.
    if (k.otelenaPoPrvej || !k.prvaInseminacia.datum.isValid())
        return {1, 0, false, {}};
    const std::optional<qint64> dni = common::datum::dniMedzi(k.prvaInseminacia.datum, datum);
    // A date before the first insemination, or no day count, gives zeros.
    if (!dni || *dni < 0)
        return {0, 0, false, {}};
    // Within 16 days and with the same bull it is a re-insemination of the same order, offered
    // when more than 3 days have passed. First insemination order 2, last RE order 1: day 5 gives
    // {2, 2, true}, day 2 gives {2, 2, false}, day 20 or another bull gives {3, 0, false}.
    if (*dni <= 16 && rovnakyByk(linia, register_, k.linia, k.register_))
        return {k.prvaInseminacia.poradie, k.reinseminacia.poradieRE + 1, *dni > 3, {}};
    return {k.prvaInseminacia.poradie + 1, 0, false, {}};
}

bool DavkaInseminacii::jeOknoReinseminacie(const KontextKravy &k, const QDate &datum, const QString &linia,
                                           const QString &register_, const QDate &datumOtelenia)
{
    // True only in the same-bull case more than 3 and at most 16 days after the first
    // insemination.
    return navrhniPoradie(k, datum, linia, register_, datumOtelenia).ponukniRE;
}

QDate DavkaInseminacii::navrhOtelenia(const Inseminacia &prva)
{
    // A calving is proposed only for a first insemination whose znakTel trims to "09", 285 days
    // after it: day D gives D + 285.
    if (!prva.datum.isValid() || prva.znakTel.trimmed() != QLatin1String("09"))
        return {};
    return prva.datum.addDays(285);
}

QString DavkaInseminacii::textDni(const QDate &prvaInseminacia, const QDate &datum)
{
    // An empty text when dniMedzi gives no value.
    const std::optional<qint64> dni = common::datum::dniMedzi(prvaInseminacia, datum);
    return dni ? QString::number(*dni) : QString();
}

// --- Prices and supplier ------------------------------------------------------------------------

double DavkaInseminacii::cenaUkonu(const QString &aktKrok, const QString &aktPodn) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT Cena_ukon FROM todb_pod"));
    q.add(QStringLiteral("WHERE krok = ") + sql::text(aktKrok) + QStringLiteral(" AND podn = ") + sql::text(aktPodn));
    q.open();
    // A customer missing from todb_pod gives the price 0.
    return q.eof() ? 0.0 : q.asFloat(QStringLiteral("Cena_ukon"));
}

double DavkaInseminacii::cenaDavky(const QString &linia, const QString &register_, const QString &krok,
                                   const QString &podn) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT cena_davka FROM tbykodb"));
    q.add(QStringLiteral("WHERE byk_lin = ") + sql::text(linia) + QStringLiteral(" AND byk_reg = ") +
          sql::text(register_) + QStringLiteral(" AND krok = ") + sql::text(krok) + QStringLiteral(" AND podn = ") +
          sql::text(podn));
    q.open();
    // The dose price of this bull for this customer, or 0 when tbykodb lists none.
    return q.eof() ? 0.0 : q.asFloat(QStringLiteral("cena_davka"));
}

CenyZaznamu DavkaInseminacii::ceny(const QString &fakturacia, const QString &aktKrok, const QString &aktPodn,
                                   const ZaznamInseminacie &z, const QString &spolocnost,
                                   const QString &stredisko) const
{
    CenyZaznamu c;
    c.dodavatelSpol = spolocnost;
    c.dodavatelStr = stredisko;
    // With invoicing "0" only the supplier is set and the prices keep their CenyZaznamu defaults.
    if (fakturacia.trimmed() == QLatin1String("0"))
        return c;
    c.cenaUkon = cenaUkonu(aktKrok, aktPodn);
    // A record's blank company or customer falls back to the active ones, as prikazUlozenia does
    // when saving.
    c.cenaDavka = cenaDavky(z.bykLin, z.bykReg, z.krok.trimmed().isEmpty() ? aktKrok : z.krok,
                            z.podn.trimmed().isEmpty() ? aktPodn : z.podn);
    return c;
}

// --- The batch -------------------------------------------------------------------------------------

QString DavkaInseminacii::dotazDavky()
{
    // Newest records first, by their generated key.
    return QStringLiteral("SELECT * FROM davka_ins ORDER BY Davka_ins_ID DESC");
}

QString DavkaInseminacii::dotazArchivuKravy(const QString &krava)
{
    // Both cow queries return the same column names (Dat_insem is renamed), so one reader serves
    // posted and batched records.
    return QStringLiteral("SELECT dat_insem,por_insem,por_REinsem,byk_lin,byk_reg,znak_TEL FROM tplem_in\n"
                          "WHERE cis_plem = ") +
           sql::text(krava) + QStringLiteral(" ORDER BY cis_plem, dat_insem DESC");
}

QString DavkaInseminacii::dotazDavkyKravy(const QString &krava)
{
    return QStringLiteral("SELECT Dat_insem AS dat_insem,por_insem,por_REinsem,byk_lin,byk_reg,znak_TEL FROM "
                          "davka_ins\nWHERE cis_plem = ") +
           sql::text(krava) + QStringLiteral(" ORDER BY cis_plem, Dat_insem DESC");
}

bool DavkaInseminacii::jeDavkaPrazdna() const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT Davka_ins_ID FROM davka_ins LIMIT 1"));
    q.open();
    // True when davka_ins has no row at all.
    return q.eof();
}

ZaznamInseminacie DavkaInseminacii::nacitaj(int id) const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT * FROM davka_ins WHERE Davka_ins_ID = ") + sql::integer(id));
    q.open();
    ZaznamInseminacie z;
    // An unknown id gives a default-constructed record.
    if (q.eof())
        return z;
    const auto s = [&q](const char *stlpec) { return q.asString(QLatin1String(stlpec)); };
    z.id = int(q.asInteger(QStringLiteral("Davka_ins_ID")));
    z.cisPlemZ = s("cis_plemZ");
    z.cisPlemC = s("cis_plemC");
    z.krok = s("krok");
    z.podn = s("podn");
    z.chom = s("chom");
    z.datumInseminacie = q.asDate(QStringLiteral("Dat_insem"));
    z.technik = s("technik");
    z.znakKTG = s("znak_KTG");
    z.porInsem = q.asFloat(QStringLiteral("por_insem"));
    z.porREinsem = q.asFloat(QStringLiteral("por_REinsem"));
    z.bykLin = s("byk_lin");
    z.bykReg = s("byk_reg");
    z.znakTCHL = s("znak_TCHL");
    z.znakSEXS = s("znak_SEXS");
    z.znakTEL = s("znak_TEL");
    z.matka = s("matka");
    z.znakPRET = s("znak_PRET");
    z.cenaUkon = q.asFloat(QStringLiteral("cena_ukon"));
    z.cenaDavka = q.asFloat(QStringLiteral("cena_davka"));
    z.dodavatelSpol = s("dodavatel_spol");
    z.dodavatelStr = s("dodavatel_str");
    z.znakPOHL = s("znak_POHL");
    z.datumOtelenia = q.asDate(QStringLiteral("Dat_otel"));
    return z;
}

QString DavkaInseminacii::prikazUlozenia(const ZaznamInseminacie &z, const QString &aktKrok, const QString &aktPodn)
{
    // Blank company and customer fields take the active ones, so a stored row always names them.
    const QString krok = z.krok.trimmed().isEmpty() ? aktKrok : z.krok;
    const QString podn = z.podn.trimmed().isEmpty() ? aktPodn : z.podn;
    // One list of columns and values feeds both INSERT and UPDATE, so a column added here reaches
    // both statements.
    const QList<std::pair<const char *, QString>> hodnoty = {
        {"cis_plem", sql::text(z.cisPlem())},
        {"cis_plemZ", sql::text(z.cisPlemZ)},
        {"cis_plemC", sql::text(z.cisPlemC)},
        {"krok", sql::text(krok)},
        {"podn", sql::text(podn)},
        {"chom", sql::text(z.chom)},
        {"Dat_insem", sql::date(z.datumInseminacie)},
        {"technik", sql::text(z.technik)},
        {"znak_KTG", sql::text(z.znakKTG)},
        {"por_insem", sql::decimal(z.porInsem)},
        {"por_REinsem", sql::decimal(z.porREinsem)},
        {"byk_lin", sql::text(z.bykLin)},
        {"byk_reg", sql::text(z.bykReg)},
        {"znak_TCHL", sql::text(z.znakTCHL)},
        {"znak_SEXS", sql::text(z.znakSEXS)},
        {"znak_TEL", sql::text(z.znakTEL)},
        {"matka", sql::text(z.matka)},
        {"znak_PRET", sql::text(z.znakPRET)},
        {"cena_ukon", sql::decimal(z.cenaUkon)},
        {"cena_davka", sql::decimal(z.cenaDavka)},
        {"dodavatel_spol", sql::text(z.dodavatelSpol)},
        {"dodavatel_str", sql::text(z.dodavatelStr)},
        {"znak_POHL", sql::text(z.znakPOHL)},
        {"Dat_otel", sql::date(z.datumOtelenia)},
    };
    QStringList stlpce, vlozene, priradenia;
    for (const auto &[stlpec, hodnota] : hodnoty) {
        stlpce << QLatin1String(stlpec);
        vlozene << hodnota;
        priradenia << QLatin1String(stlpec) + QStringLiteral(" = ") + hodnota;
    }
    // An id of 0 marks a record not yet stored.
    if (z.id == 0) {
        return QStringLiteral("INSERT INTO davka_ins (") + stlpce.join(QLatin1Char(',')) +
               QStringLiteral(")\nVALUES(") + vlozene.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return QStringLiteral("UPDATE davka_ins SET ") + priradenia.join(QLatin1Char(',')) +
           QStringLiteral("\nWHERE Davka_ins_ID = ") + sql::integer(z.id);
}

int DavkaInseminacii::uloz(const ZaznamInseminacie &z, bool zaregistrovalaKravu, const QString &aktKrok,
                           const QString &aktPodn)
{
    // The animal list's category and the record together: a refused record leaves
    // the category as it was.
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    // The animal list's category is updated only for a cow registered together with this record.
    if (zaregistrovalaKravu) {
        q.clear();
        q.add(QStringLiteral("UPDATE tanimal SET znak_KTG = ") + sql::text(z.znakKTG));
        q.add(QStringLiteral("WHERE cis_plem = ") + sql::text(z.cisPlem()));
        q.exec();
    }
    q.clear();
    q.add(prikazUlozenia(z, aktKrok, aktPodn));
    int id = z.id;
    if (id == 0)
        id = int(q.insertReturningId());
    else
        q.exec();
    // Commits the category and the record together; an exception before this line skips the
    // commit.
    t.commit();
    return id;
}

void DavkaInseminacii::zmaz(int id)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // An id with no row deletes nothing.
    q.add(QStringLiteral("DELETE FROM davka_ins WHERE Davka_ins_ID = ") + sql::integer(id));
    q.exec();
}

} // namespace bovitrak::events
