/*
 * Drives the batch workflow as a chain of answers. Each public step returns an OdpovedPostupu
 * whose kroky hold messages and prints. When a step needs a reply, it stores a continuation
 * through cakaj, and odpovedz later runs it with the user's yes or no. Every step that starts a
 * new flow first runs poZapise and drops any waiting continuation, so a flow abandoned
 * mid-question leaves nothing pending. A posting sets m_zapis, which holds the texts for an
 * interrupted write, and m_naObnovu, the posted cows. These cows are passed to
 * m_prepojenie.poZapise once the confirmation was seen, together with marking the kept batch
 * confirmed. Check state lives in m_stav, either the caller's object or this one's own.
 */
#include "events/postupdavky.h"

#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/pendingwrite.h"
#include "events/prihratie.h"
#include "ui/prepojenie.h"
#include "ui/waitcursor.h"

namespace bovitrak::events {

namespace K = textyKontroly;
namespace P = textyPrihratia;
namespace L = textyPoslednejDavky;

namespace {

// chyba, informacia and varovanie differ only in the icon of the returned Sprava.
Sprava chyba(const QString &text, const QString &titulok)
{
    return {text, titulok, Sprava::Ikona::Chyba};
}

Sprava informacia(const QString &text, const QString &titulok)
{
    return {text, titulok, Sprava::Ikona::Informacia};
}

Sprava varovanie(const QString &text, const QString &titulok)
{
    return {text, titulok, Sprava::Ikona::Varovanie};
}

// prihratie stays empty unless the caller passes true or false.
OdpovedPostupu odpoved(Vysledok vysledok, QList<KrokPostupu> kroky, std::optional<bool> prihratie = std::nullopt)
{
    OdpovedPostupu o;
    o.vysledok = vysledok;
    o.kroky = std::move(kroky);
    o.prihratie = prihratie;
    return o;
}

Tlac tlacZostavy(const TlacovaZostava &zostava)
{
    return {zostava.beh, zostava.riadky};
}

// Any Davka other than Inseminacie maps to Otelenia. The pregnancy posting names
// DruhDavky::Telnost directly in prihrajTelnost.
DruhDavky druhDavky(Davka davka)
{
    return davka == Davka::Inseminacie ? DruhDavky::Inseminacie : DruhDavky::Otelenia;
}

// The three texts describe, in order, a write that did not land, one whose outcome is unknown, and
// one that was posted.
std::unique_ptr<db::PendingWrite> zapisDavky(DruhDavky druh)
{
    return std::make_unique<db::PendingWrite>(
        db::PendingWrite::Texts{L::nebolaPrihrata(druh), L::nevedno(druh), L::bolaPrihrata(druh)});
}

} // namespace

// Keeps only the Sprava steps, in their order, and drops the prints.
QList<Sprava> OdpovedPostupu::spravy() const
{
    QList<Sprava> out;
    for (const KrokPostupu &krok : kroky) {
        if (const auto *sprava = std::get_if<Sprava>(&krok))
            out << *sprava;
    }
    return out;
}

PostupDavky::PostupDavky(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie) : m_dm(dm), m_prepojenie(prepojenie) {}

// Hands over any cows still waiting for their refresh and ends the pending write when the object
// goes.
PostupDavky::~PostupDavky()
{
    try {
        poZapise();
    } catch (...) {
        // A destructor passes nothing on; the next start rebuilds what is missing.
    }
}

// Passing null falls back to the object's own state.
void PostupDavky::nastavStavKontroly(StavKontroly *stav)
{
    m_stav = stav ? stav : &m_vlastnyStav;
}

void PostupDavky::zmenaDavky(Davka davka)
{
    m_stav->zrus(davka);
}

OdpovedPostupu PostupDavky::cakaj(OdpovedPostupu odpoved, Pokracovanie dalej)
{
    m_dalej = std::move(dalej);
    return odpoved;
}

// With nothing waiting, the answer is a default OdpovedPostupu.
OdpovedPostupu PostupDavky::odpovedz(bool ano)
{
    if (!m_dalej)
        return {};
    // Taken out first: the continuation may wait again.
    const Pokracovanie dalej = std::move(m_dalej);
    // A moved-from std::function is not guaranteed to be empty. Clearing it here means m_dalej
    // holds something afterwards only if the continuation itself called cakaj.
    m_dalej = nullptr;
    return dalej(ano);
}

// The list is copied and reset before the call, so the cows are handed over at most once even if
// the call throws.
void PostupDavky::poZapise()
{
    if (m_naObnovu) {
        const QStringList kravy = *m_naObnovu;
        m_naObnovu.reset();
        m_prepojenie.poZapise(kravy, P::titulok());
    }
    m_zapis.reset();
}

// Marks the batch confirmed first, then refreshes. Only a DbError from potvrd is swallowed;
// anything else propagates before the refresh.
void PostupDavky::dokonciPrihratie(DruhDavky druh)
{
    try {
        PoslednaDavka(m_dm).potvrd(druh);
    } catch (const db::DbError &) {
        // Left marked, the batch is only offered for print once more at the
        // next start; the refresh that follows tells what failed.
    }
    poZapise();
}

// The pending write's text is added only after a lost connection while m_zapis still exists.
// Callers must therefore build this message before resetting m_zapis.
Sprava PostupDavky::chybaPrihratia(const db::DbError &e) const
{
    QString text = P::nespravneUkoncenie() + e.message();
    // A refusal of the server was rolled back; a lost connection leaves the
    // user asking whether anything landed.
    if (e.isLostConnection() && m_zapis)
        text += QStringLiteral("\n\n") + m_zapis->text();
    return chyba(text, P::titulok());
}

// ---------------------------------------------------------------------------
// The check

OdpovedPostupu PostupDavky::kontrola(Davka davka)
{
    // An empty batch is refused before any status or culling state changes. For inseminations, the
    // culled-cow walk restarts from index 0 with no cows returned.
    poZapise();
    m_dalej = nullptr;
    KontrolaDavky kontrola(m_dm, *m_stav);
    try {
        const int pocet = kontrola.pocetZaznamov(davka);
        if (pocet == 0)
            return odpoved(Vysledok::Odmietnute, {chyba(K::prazdna(davka), K::titulok)});
        m_prepojenie.status(1, K::pocetKs(pocet));
        if (davka == Davka::Inseminacie) {
            m_vyradene = kontrola.vyradenePlemennice();
            m_vyradena = 0;
            m_vratene.clear();
            return dalsiaVyradena();
        }
        return dokonciKontrolu(davka);
    } catch (const db::DbError &e) {
        return chybaKontroly(davka, e);
    }
}

// Walks m_vyradene by index m_vyradena, one question per wait. With two culled cows: ask about cow
// 0, the answer moves to 1, the next answer moves to 2. That equals the size, so the returned cows
// are refreshed and the check finishes.
OdpovedPostupu PostupDavky::dalsiaVyradena()
{
    // A culled cow is asked about once; "Yes" undoes her culling.
    if (m_vyradena < m_vyradene.size()) {
        OdpovedPostupu o;
        o.otazka = varovanie(K::otazkaVyradenejKravy(m_vyradene.at(m_vyradena).cisPlem), K::titulok);
        o.zaznamOtazky = m_vyradene.at(m_vyradena).id;
        // The continuation captures only this; it relies on m_vyradene and m_vyradena being
        // changed only by kontrola between answers.
        return cakaj(o, [this](bool ano) {
            try {
                if (ano) {
                    KontrolaDavky(m_dm, *m_stav).zrusVyradenie(m_vyradene.at(m_vyradena));
                    m_vratene << m_vyradene.at(m_vyradena).cisPlem;
                }
                ++m_vyradena;
                return dalsiaVyradena();
            } catch (const db::DbError &e) {
                return chybaKontroly(Davka::Inseminacie, e);
            }
        });
    }
    // The cows whose culling was undone: their overviews and the tree.
    if (!m_vratene.isEmpty())
        m_prepojenie.poZapise(m_vratene, K::titulok);
    return dokonciKontrolu(Davka::Inseminacie);
}

OdpovedPostupu PostupDavky::dokonciKontrolu(Davka davka)
{
    SuhrnKontroly suhrn;
    try {
        ui::WaitCursor wait;
        suhrn = KontrolaDavky(m_dm, *m_stav).skontroluj(davka);
    } catch (const db::DbError &e) {
        return chybaKontroly(davka, e);
    }
    // prihratie carries whether the check found no faulty records.
    OdpovedPostupu o = suhrn.bezChyb() ? odpoved(Vysledok::Hotovo, {informacia(K::bezChyb, K::titulokSuhrnu)}, true)
                                       : odpoved(Vysledok::Hotovo, {chyba(K::obsahujeChybne, K::titulokSuhrnu)}, false);
    o.suhrn = suhrn;
    return o;
}

// Any DbError during a check leaves the batch marked as not checked, whatever was done before.
OdpovedPostupu PostupDavky::chybaKontroly(Davka davka, const db::DbError &e)
{
    // The batch counts as not checked: it cannot be posted.
    m_stav->nastavSkontrolovanu(davka, false);
    return odpoved(Vysledok::Chyba, {chyba(K::nespravneUkoncenie + e.message(), K::titulok)}, false);
}

// Maps the four outcomes of the faulty-record check. The trailing empty answer is reached only for
// a value outside those four.
OdpovedPostupu PostupDavky::chybneZaznamy(Davka davka)
{
    poZapise();
    m_dalej = nullptr;
    try {
        switch (KontrolaDavky(m_dm, *m_stav).chybneZaznamy(davka)) {
        case ChybneZaznamy::PrazdnaDavka:
            return odpoved(Vysledok::Odmietnute, {chyba(K::prazdna(davka), K::titulokChybnych)});
        case ChybneZaznamy::Neskontrolovana:
            return odpoved(Vysledok::Odmietnute, {chyba(K::neskontrolovana(davka), K::titulokChybnych)});
        case ChybneZaznamy::Tlac:
            return odpoved(Vysledok::Hotovo, {Tlac{KontrolaDavky::zostavaChybnych(davka), std::nullopt}});
        case ChybneZaznamy::BezChyb:
            return odpoved(Vysledok::Hotovo, {informacia(K::bezChyb, K::titulokChybnych)}, true);
        }
    } catch (const db::DbError &e) {
        return odpoved(Vysledok::Chyba, {chyba(e.message(), K::titulokChybnych)});
    }
    return {};
}

// ---------------------------------------------------------------------------
// Postings

OdpovedPostupu PostupDavky::prihraj(Davka davka)
{
    poZapise();
    m_dalej = nullptr;
    // The calving batch stays after its posting until "opis záznamov dávky"
    // empties it: posting it again is refused, nothing written, and the
    // "Prihratie:" group is left as it is for the description.
    if (davka == Davka::Otelenia && m_stav->prihrata(davka))
        return odpoved(Vysledok::Odmietnute, {chyba(P::oteleniaUzPrihrate(), P::titulok())});
    // m_zapis is set before writing, so a lost connection inside the posting can tell the user
    // what may have landed.
    const DruhDavky druh = druhDavky(davka);
    m_zapis = zapisDavky(druh);
    Prihratie prihratie(m_dm);
    VysledokPrihratia v;
    try {
        ui::WaitCursor wait;
        const bool skontrolovana = m_stav->skontrolovana(davka);
        v = davka == Davka::Inseminacie ? prihratie.prihrajInseminacie(skontrolovana)
                                        : prihratie.prihrajOtelenia(skontrolovana);
    } catch (const common::Odmietnutie &o) {
        m_zapis.reset();
        return odpoved(Vysledok::Odmietnute, {chyba(o.sprava(), P::titulok())}, false);
    } catch (const db::DbError &e) {
        // Rolled back: the batch stays as it was, not posted.
        if (davka == Davka::Inseminacie)
            m_prepojenie.status(1, QString());
        // Built before m_zapis.reset, because chybaPrihratia reads m_zapis to add the
        // lost-connection text.
        const Sprava sprava = chybaPrihratia(e);
        m_zapis.reset();
        return odpoved(Vysledok::Chyba, {sprava});
    }
    // Set only after a posting returned without an exception; the calving refusal above relies on
    // this flag.
    m_stav->nastavPrihratu(davka, true);
    // Committed: the confirmation and the print come first, the overviews of
    // the posted cows and the tree once they were seen. The records stay
    // posted whatever fails there; a failure is told.
    m_naObnovu = v.kravy;

    OdpovedPostupu o;
    if (davka == Davka::Otelenia) {
        // The batch stays until "opis záznamov dávky" prints it; a second
        // posting of it is refused above.
        o = odpoved(Vysledok::Hotovo, {informacia(P::oteleniaPrihrate(), P::titulok())});
    } else {
        // The posted records, read before the batch was emptied.
        o = odpoved(Vysledok::Hotovo, {informacia(P::inseminaciePrihrate(), P::titulok())});
        // An empty posted print is replaced by an error message rather than shown as an empty
        // report.
        if (v.tlac.riadky.rowCount() == 0)
            o.kroky << chyba(P::nieSuVstupneData(), P::titulokOpisu());
        else
            o.kroky << tlacZostavy(v.tlac);
    }
    o.pokracuje = true;
    o.prihrateKravy = v.kravy;
    // The answer is ignored: seeing the confirmation is enough to mark the kept batch confirmed
    // and refresh. The inseminations' final answer carries prihratie false; the calvings' leaves
    // it unset.
    return cakaj(o, [this, davka, druh, kravy = v.kravy](bool) {
        dokonciPrihratie(druh);
        m_prepojenie.status(1, QString());
        // The calving batch's "Prihratie:" group stays for its description.
        OdpovedPostupu koniec =
            davka == Davka::Otelenia ? odpoved(Vysledok::Hotovo, {}) : odpoved(Vysledok::Hotovo, {}, false);
        koniec.prihrateKravy = kravy;
        return koniec;
    });
}

// Up to three waits: the warnings (skipped when there are none), then the messages with the print,
// then the finish. The status line first shows the number examined and finally the number left to
// examine.
OdpovedPostupu PostupDavky::prihrajTelnost(const QString &obdobie)
{
    poZapise();
    m_dalej = nullptr;
    m_zapis = zapisDavky(DruhDavky::Telnost);
    VysledokPrihratia v;
    try {
        ui::WaitCursor wait;
        v = Prihratie(m_dm).prihrajTelnost(obdobie);
    } catch (const common::Odmietnutie &o) {
        m_zapis.reset();
        return odpoved(Vysledok::Odmietnute, {chyba(o.sprava(), P::titulok())});
    } catch (const db::DbError &e) {
        // Rolled back: every typed result stays in the batch.
        m_prepojenie.status(1, QString());
        const Sprava sprava = chybaPrihratia(e);
        m_zapis.reset();
        return odpoved(Vysledok::Chyba, {sprava, chyba(P::telnostNeaktualizovana(), P::titulokOpisu())});
    }
    m_naObnovu = v.kravy;

    // After the warnings the messages and the print; once they were seen the
    // after-write call and the count of what is left.
    const auto poUpozorneniach = [this, v](bool) {
        OdpovedPostupu o = odpoved(Vysledok::Hotovo, {informacia(P::telnostZaznamenana(), P::titulok())});
        if (!v.neprihrate.isEmpty())
            o.kroky << varovanie(P::telnostNezapisana(v.neprihrate), P::titulok());
        m_prepojenie.status(1, P::pocetVysetrenych() + QString::number(v.pocet));
        o.kroky << tlacZostavy(v.tlac);
        o.pokracuje = true;
        o.prihrateKravy = v.kravy;
        return cakaj(o, [this, v](bool) {
            dokonciPrihratie(DruhDavky::Telnost);
            // The rows without a result (and those whose insemination is gone) stay.
            m_prepojenie.status(1, P::pocetNaVysetrenie() + QString::number(v.zostatok));
            OdpovedPostupu koniec = odpoved(Vysledok::Hotovo, {});
            koniec.prihrateKravy = v.kravy;
            return koniec;
        });
    };
    if (v.upozornenia.isEmpty())
        return poUpozorneniach(true);
    OdpovedPostupu o = odpoved(Vysledok::Hotovo, {});
    for (const QString &upozornenie : std::as_const(v.upozornenia))
        o.kroky << chyba(upozornenie, P::titulokTelnosti());
    o.pokracuje = true;
    o.prihrateKravy = v.kravy;
    return cakaj(o, poUpozorneniach);
}

// ---------------------------------------------------------------------------
// The description of the posted calving batch

OdpovedPostupu PostupDavky::opisOteleni()
{
    poZapise();
    m_dalej = nullptr;
    TlacovaZostava zostava;
    try {
        zostava = Prihratie(m_dm).opisOteleni(m_stav->prihrata(Davka::Otelenia));
    } catch (const common::Odmietnutie &o) {
        return odpoved(Vysledok::Odmietnute, {chyba(o.sprava(), P::titulok())}, false);
    } catch (const db::DbError &e) {
        return odpoved(Vysledok::Chyba, {chyba(e.message(), P::titulokOpisu())});
    }
    if (zostava.riadky.rowCount() == 0)
        return odpoved(Vysledok::Odmietnute, {chyba(P::nieSuVstupneData(), P::titulokOpisu())});

    OdpovedPostupu o = odpoved(Vysledok::Hotovo, {tlacZostavy(zostava)});
    o.otazka = informacia(P::vymazatOtelenia(), P::titulokOpisu());
    return cakaj(o, [this](bool ano) {
        if (!ano)
            return odpoved(Vysledok::Hotovo, {});
        OdpovedPostupu koniec = odpoved(Vysledok::Hotovo, {}, false);
        koniec.vyprazdnena = true;
        try {
            Prihratie(m_dm).vymazDavkuOteleni();
        } catch (const db::DbError &e) {
            koniec.vysledok = Vysledok::Chyba;
            koniec.kroky << chyba(e.message(), P::titulokOpisu());
            return koniec;
        }
        m_stav->zrus(Davka::Otelenia);
        return koniec;
    });
}

// ---------------------------------------------------------------------------
// The last posted batches

OdpovedPostupu PostupDavky::tlacPoslednej(DruhDavky druh)
{
    poZapise();
    m_dalej = nullptr;
    std::optional<UlozenaDavka> posledna;
    try {
        posledna = PoslednaDavka(m_dm).posledna(druh);
    } catch (const db::DbError &e) {
        return odpoved(Vysledok::Chyba, {chyba(e.message(), L::titulok())});
    }
    if (!posledna)
        return odpoved(Vysledok::Odmietnute, {chyba(L::ziadna(druh), L::titulok())});
    OdpovedPostupu o = odpoved(Vysledok::Hotovo, {Tlac{PoslednaDavka::zostava(*posledna), std::nullopt}});
    if (!posledna->nepotvrdena)
        return o;
    o.pokracuje = true;
    return cakaj(o, [this, druh](bool) {
        try {
            PoslednaDavka(m_dm).potvrd(druh);
        } catch (const db::DbError &e) {
            return odpoved(Vysledok::Chyba, {chyba(e.message(), L::titulok())});
        }
        return odpoved(Vysledok::Hotovo, {});
    });
}

// A failed read reports the error and offers nothing; otherwise the walk starts at index 0 with no
// steps.
OdpovedPostupu PostupDavky::ponukaNevytlacenych()
{
    poZapise();
    m_dalej = nullptr;
    QList<UlozenaDavka> zoznam;
    try {
        zoznam = PoslednaDavka(m_dm).nepotvrdene();
    } catch (const db::DbError &e) {
        return odpoved(Vysledok::Chyba, {chyba(e.message(), L::titulok())});
    }
    return dalsiaNevytlacena(zoznam, 0, {});
}

// Each marked batch is asked about in turn and confirmed whatever the answer; a yes adds its print
// to the next answer's steps. With two batches answered yes then no: the second question arrives
// with the first print, and the final answer has no steps. A failed potvrd stops the walk.
OdpovedPostupu PostupDavky::dalsiaNevytlacena(QList<UlozenaDavka> zoznam, int index, QList<KrokPostupu> kroky)
{
    OdpovedPostupu o = odpoved(Vysledok::Hotovo, std::move(kroky));
    if (index >= zoznam.size())
        return o;
    const UlozenaDavka davka = zoznam.at(index);
    o.otazka = informacia(L::otazkaNevytlacenej(davka.druh, davka.prihrata), L::titulok());
    return cakaj(o, [this, zoznam = std::move(zoznam), index, davka](bool ano) {
        try {
            PoslednaDavka(m_dm).potvrd(davka.druh);
        } catch (const db::DbError &e) {
            return odpoved(Vysledok::Chyba, {chyba(e.message(), L::titulok())});
        }
        QList<KrokPostupu> tlac;
        if (ano)
            tlac << Tlac{PoslednaDavka::zostava(davka), std::nullopt};
        return dalsiaNevytlacena(zoznam, index + 1, tlac);
    });
}

} // namespace bovitrak::events
