#pragma once

#include "events/kontroladavky.h"
#include "events/poslednadavka.h"
#include "reports/engine/printreport.h"
#include "reports/engine/reportdata.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace bovitrak::db {
class TDMBovidat;
class DbError;
class PendingWrite;
} // namespace bovitrak::db
namespace bovitrak::ui {
struct Prepojenie;
}

namespace bovitrak::events {

// A message box as the user sees it: its text, its caption and its icon.
struct Sprava {
    enum class Ikona { Informacia, Varovanie, Chyba };
    QString text;
    QString titulok;
    Ikona ikona = Ikona::Chyba;
    bool operator==(const Sprava &) const = default;
};

// A print: the report on rows read before (a posted batch, which the posting
// has deleted since), or, without rows, on the run's own statement.
struct Tlac {
    reports::ReportRun beh;
    std::optional<reports::DataTable> riadky;
};

// One step the user sees, in order: a message or a print.
using KrokPostupu = std::variant<Sprava, Tlac>;

// How a step of the workflow ended, for the sheet's widgets.
enum class Vysledok {
    Hotovo,     // done: the batch checked, posted, printed
    Odmietnute, // refused before anything was written (empty, not checked, refused records, not posted)
    Chyba,      // the server broke it: rolled back, the batch as it was
};

// What a step of the workflow answers: what the user sees, in order, then a
// question or nothing. While it `caka()`, the sheet shows the steps, asks the
// question (or, without one, only lets the user see the steps) and hands the
// answer to PostupDavky::odpovedz, which answers the next reply. The last reply
// says what the sheet's widgets show.
struct OdpovedPostupu {
    QList<KrokPostupu> kroky;
    // Asked after the steps; "&Áno" is true.
    std::optional<Sprava> otazka;
    // The workflow goes on once the steps were seen (odpovedz(true)).
    bool pokracuje = false;
    // The batch record the question is about (its ID; 0: none): the grid stands on it.
    int zaznamOtazky = 0;

    Vysledok vysledok = Vysledok::Hotovo;
    // The "Prihratie:" group: shown and cleared (true), hidden and cleared
    // (false), left as it is (nothing).
    std::optional<bool> prihratie;
    // A finished check: its numbers (the grid then shows the refused records).
    SuhrnKontroly suhrn;
    // The cows of a committed posting, each once.
    QStringList prihrateKravy;
    // The calving batch was emptied after its print: its grid closes.
    bool vyprazdnena = false;

    bool caka() const { return otazka.has_value() || pokracuje; }
    // The messages among the steps (tests and the status of a step).
    QList<Sprava> spravy() const;
};

// The one sequence of the insemination, calving and pregnancy batches after
// they are typed: check → refused records → post → confirmation and print →
// the hooks' after-write call. It runs the logic (KontrolaDavky, Prihratie,
// PoslednaDavka), keeps the work area's StavKontroly right and answers each
// step as data; the tab sheets show what it answers (events::vybav,
// ukazpostupu.h) and bind their widgets to the last reply. It includes no
// widget and shows or asks nothing itself; it reaches the main window only
// through the hooks: once a posting's confirmation and print were seen it marks
// the kept batch as confirmed and calls ui::Prepojenie::poZapise with the
// posted cows, exactly once per posting (whose own box tells a failed refresh),
// and it writes the status panel.
//
// A posting is the write under way (db::PendingWrite) from its first statement
// until that after-write call: should the managed server die in between, the
// program's last message says whether the batch was posted. Its print is kept
// in the posting's transaction (PoslednaDavka), so a confirmation never seen is
// offered at the next start (ponukaNevytlacenych) and the last batch of each
// kind prints again on request (tlacPoslednej).
//
//   events::PostupDavky postup(dm, prepojenie);
//   postup.nastavStavKontroly(&frame.stavKontroly());
//   events::vybav(postup, postup.kontrola(Davka::Inseminacie), [&](const OdpovedPostupu &o) {
//       if (o.vysledok == Vysledok::Hotovo)
//           davka->otvorDavku(true);                 // the refused records with their messages
//       events::ukazPrihratie(RadioGroupInsA, o);
//   });
//   events::vybav(postup, postup.prihraj(Davka::Inseminacie), …);
//
// Without widgets (a test): the replies are data; a question is answered by
// odpovedz(answer), a reply that only goes on by odpovedz(true).
class PostupDavky {
public:
    PostupDavky(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie);
    // A posting whose follow-up was left unseen still gets its after-write call.
    ~PostupDavky();
    PostupDavky(const PostupDavky &) = delete;
    PostupDavky &operator=(const PostupDavky &) = delete;

    // The work area's record of checked and posted batches (until given, its own).
    void nastavStavKontroly(StavKontroly *stav);
    StavKontroly &stav() { return *m_stav; }
    db::TDMBovidat &dm() { return m_dm; }

    // "vytvorenie/ oprava dávky": the batch is being changed and must be checked again.
    void zmenaDavky(Davka davka);

    // "kontrola dávky": the count in the status panel, for the insemination
    // batch one question per culled cow ("Yes" undoes her culling, the tree is
    // redrawn), the check, its summary. A check the server breaks leaves the
    // batch not checked.
    OdpovedPostupu kontrola(Davka davka);
    // "chybné záznamy dávky": why not, the print of the refused records, or
    // "Prihratie:" offered.
    OdpovedPostupu chybneZaznamy(Davka davka);
    // "aktualizácia databázy" of the insemination or calving batch: posted in
    // one transaction (its print kept as the last posted batch), then the
    // message and (the insemination batch) the print of the posted records;
    // once they were seen, the hooks' after-write call.
    OdpovedPostupu prihraj(Davka davka);
    // "aktualizácia databázy" of the pregnancy batch, `obdobie` the printed
    // period: the 999-day warnings, the messages, the print; once they were
    // seen the after-write call, and the status panel counts what is left.
    OdpovedPostupu prihrajTelnost(const QString &obdobie);
    // "opis záznamov dávky" of the posted calving batch: the print, then the
    // question whether to empty the batch.
    OdpovedPostupu opisOteleni();

    // "Tlač poslednej dávky": the kind's last posted batch printed again from
    // the rows its posting kept (or why not); once the print was seen its
    // confirmation counts as seen.
    OdpovedPostupu tlacPoslednej(DruhDavky druh);
    // At start: each kept batch whose posting's confirmation was never seen (the
    // program ended after the commit), one question each; "Yes" prints it.
    // Answered either way, it is not offered again.
    OdpovedPostupu ponukaNevytlacenych();

    // The answer to the last reply's question (true also for a reply that only
    // goes on); answers the next reply. Without a reply waiting: an empty one.
    OdpovedPostupu odpovedz(bool ano);

private:
    using Pokracovanie = std::function<OdpovedPostupu(bool ano)>;
    OdpovedPostupu cakaj(OdpovedPostupu odpoved, Pokracovanie dalej);
    OdpovedPostupu dalsiaVyradena();
    OdpovedPostupu dokonciKontrolu(Davka davka);
    OdpovedPostupu chybaKontroly(Davka davka, const db::DbError &e);
    // The after-write call of a committed posting, once; the posting is no
    // longer under way afterwards.
    void poZapise();
    // The confirmation and print of a posting were seen: the kept batch is
    // confirmed, then the after-write call.
    void dokonciPrihratie(DruhDavky druh);
    // The posting's own message of a failure, with what became of the batch
    // when the connection was lost in its middle.
    Sprava chybaPrihratia(const db::DbError &e) const;
    OdpovedPostupu dalsiaNevytlacena(QList<UlozenaDavka> zoznam, int index, QList<KrokPostupu> kroky);

    db::TDMBovidat &m_dm;
    const ui::Prepojenie &m_prepojenie;
    StavKontroly m_vlastnyStav;
    StavKontroly *m_stav = &m_vlastnyStav;
    Pokracovanie m_dalej;
    // The culled cows of the insemination check still to be asked about.
    QList<VyradenaPlemennica> m_vyradene;
    int m_vyradena = 0;
    // The cows whose culling the user undid in this check.
    QStringList m_vratene;
    // A committed posting whose after-write call has not run yet.
    std::optional<QStringList> m_naObnovu;
    // The posting under way, until its after-write call.
    std::unique_ptr<db::PendingWrite> m_zapis;
};

} // namespace bovitrak::events
