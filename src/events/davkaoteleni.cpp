/*
 * Carries out the calving batch entry on top of the insemination batch. Box checks go to
 * DavkaInseminacii's checks, and the sex check uses the calving wording. The herd check and the
 * cow context use a temporary DavkaInseminacii on the same data module, and registration goes
 * through Registracia. The cow context is cut down to her latest posted insemination and calving.
 * Rows of davka_otl are read and written through the shared scratch query, which each method
 * clears before filling.
 */
#include "events/davkaoteleni.h"

#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"

namespace bovitrak::events {

namespace T = textyDavkyOteleni;
using common::Odmietnutie;

QString KontextOtelenia::textInseminacie() const
{
    // The latest insemination of any kind reads as the insemination entry shows a
    // re-insemination: date, order-RE order, sign.
    KontextKravy riadok;
    // The insemination sits in the re-insemination slot only to borrow that text's format; the
    // other fields of riadok stay at their defaults.
    riadok.reinseminacia = poslednaInseminacia;
    return riadok.textReinseminacie();
}

QString KontextOtelenia::textOtelenia() const
{
    return common::datum::naText(posledneOtelenie);
}

QString ZaznamOtelenia::cisPlem() const
{
    return DavkaInseminacii::cisloPlemennice(cisPlemZ, cisPlemC);
}

QString DavkaOteleni::skontrolujChov(const QString &text)
{
    return DavkaInseminacii::skontrolujCisloChovu(text);
}

QString DavkaOteleni::skontrolujZnakStatu(const QString &text)
{
    return DavkaInseminacii::skontrolujZnakStatu(text);
}

QString DavkaOteleni::skontrolujCisloPlemennice(const QString &text)
{
    return DavkaInseminacii::skontrolujCisloPlemennice(text);
}

QString DavkaOteleni::skontrolujPohlavie(const QString &text)
{
    return DavkaInseminacii::skontrolujPohlavie(text, textyDavkyInseminacii::NekorektnePohlavie);
}

QDate DavkaOteleni::skontrolujDatumOtelenia(const QString &text)
{
    const QDate datum = common::datum::zTextu(text.trimmed());
    if (!datum.isValid())
        throw Odmietnutie(T::NespravnyDatumOtelenia);
    if (datum > common::datum::dnes())
        throw Odmietnutie(T::DatumVBuducnosti);
    return datum;
}

void DavkaOteleni::overChov(const QString &aktKrok, const QString &aktPodn, const QString &chom) const
{
    // The herd is looked up under the current company only, so a herd of another company is
    // refused, with the shorter calving wording.
    DavkaInseminacii(m_dm).overChov(aktKrok, aktPodn, chom, textyDavkyInseminacii::ChovNieJeVMenovkeOdberatelov);
}

bool DavkaOteleni::jeZaregistrovana(const QString &krava) const
{
    return Registracia(m_dm).ustajnenie(krava).has_value();
}

void DavkaOteleni::zaregistruj(const QString &krava, const Ustajnenie &chov)
{
    Registracia(m_dm).zaregistrujPlemennicu(krava, chov, false);
}

KontextOtelenia DavkaOteleni::zostavKontext(const Inseminacia &poslednaInseminacia, const QDate &posledneOtelenie)
{
    KontextOtelenia k;
    k.posledneOtelenie = posledneOtelenie;
    k.poslednaInseminacia = poslednaInseminacia;
    // A calving posted on or after that insemination closed its cycle: none is proposed again.
    const bool otelenaPotom = posledneOtelenie.isValid() && poslednaInseminacia.datum.isValid() &&
                              posledneOtelenie >= poslednaInseminacia.datum;
    // A calving on the same day as the insemination also counts as after it. Example: an
    // insemination with sign "09" on day D and no calving posted gives D+285, while a calving
    // posted on D+10 gives no proposal. When either date is invalid, navrhOtelenia alone decides.
    if (!otelenaPotom)
        k.navrhOtelenia = DavkaInseminacii::navrhOtelenia(poslednaInseminacia);
    return k;
}

KontextOtelenia DavkaOteleni::kontextKravy(const QString &krava) const
{
    const KontextKravy k = DavkaInseminacii(m_dm).kontextKravy(krava);
    // Only the latest posted insemination from tplem_in is used; the batch's inseminations and the
    // kept first one play no part here.
    return zostavKontext(k.poslednaZaznamenana, k.posledneOtelenie);
}

bool DavkaOteleni::jeDavkaPrazdna() const
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("SELECT 1 FROM davka_otl LIMIT 1"));
    q.open();
    // eof() right after open() is true when no row came back, so an empty davka_otl answers true.
    return q.eof();
}

void DavkaOteleni::vyprazdniDavku()
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("DELETE FROM davka_otl"));
    q.exec();
}

int DavkaOteleni::uloz(const ZaznamOtelenia &z, const QString &aktKrok, const QString &aktPodn)
{
    // The box check is repeated so that a record built without it is refused before the
    // transaction opens.
    if (!z.datumOtelenia.isValid())
        throw Odmietnutie(T::NespravnyDatumOtelenia);
    if (z.datumOtelenia > common::datum::dnes())
        throw Odmietnutie(T::DatumVBuducnosti);
    // The commit is reached only after the statement succeeds; a db::DbError thrown earlier leaves
    // without it.
    db::Transaction t(m_dm);
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    if (z.id == 0) {
        // krok and podn come from the current company, not from the record, and the country code
        // is stored in upper case.
        q.add(QStringLiteral("INSERT INTO davka_otl (cis_plem,cis_plemZ,cis_plemC,krok,podn,chom,Dat_otel,znak_POHL)"));
        q.add(QStringLiteral("VALUES (") + sql::text(z.cisPlem()) + QLatin1Char(',') + sql::text(z.cisPlemZ.toUpper()) +
              QLatin1Char(',') + sql::text(z.cisPlemC) + QLatin1Char(',') + sql::text(aktKrok) + QLatin1Char(',') +
              sql::text(aktPodn) + QLatin1Char(',') + sql::text(z.chom) + QLatin1Char(',') +
              sql::date(z.datumOtelenia) + QLatin1Char(',') + sql::text(z.znakPOHL) + QLatin1Char(')'));
    } else {
        q.add(QStringLiteral("UPDATE davka_otl SET cis_plem = ") + sql::text(z.cisPlem()));
        q.add(QStringLiteral(",cis_plemZ = ") + sql::text(z.cisPlemZ.toUpper()) + QStringLiteral(",cis_plemC = ") +
              sql::text(z.cisPlemC));
        q.add(QStringLiteral(",krok = ") + sql::text(aktKrok) + QStringLiteral(",podn = ") + sql::text(aktPodn) +
              QStringLiteral(",chom = ") + sql::text(z.chom));
        q.add(QStringLiteral(",Dat_otel = ") + sql::date(z.datumOtelenia) + QStringLiteral(",znak_POHL = ") +
              sql::text(z.znakPOHL));
        q.add(QStringLiteral("WHERE Davka_otl_ID = ") + sql::integer(z.id));
    }
    // An insert answers the id the server gave the new row; an update keeps the record's own id.
    int id = z.id;
    if (id == 0)
        id = int(q.insertReturningId());
    else
        q.exec();
    t.commit();
    return id;
}

void DavkaOteleni::zmaz(int id)
{
    auto &q = m_dm.ADOQueryMy();
    q.clear();
    // An id that matches no row deletes nothing.
    q.add(QStringLiteral("DELETE FROM davka_otl WHERE Davka_otl_ID = ") + sql::integer(id));
    q.exec();
}

} // namespace bovitrak::events
