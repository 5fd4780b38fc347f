#pragma once

#include "reports/engine/reportrun.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::events {

// The three batches a posting writes into the herd records.
enum class DruhDavky { Inseminacie, Telnost, Otelenia };

// Texts of the last posted batch and of a posting the program could not finish telling.
namespace textyPoslednejDavky {
inline QString titulok()
{
    return QStringLiteral("Tlač poslednej dávky");
}
// The button of each batch sheet.
inline QString tlacidlo()
{
    return QStringLiteral("Tlač poslednej dávky");
}
inline QString tlacidloTip()
{
    return QStringLiteral("Znova vytlačí poslednú dávku prihratú do databázy");
}
// "Dávka inseminácií", … : the subject of the sentences below.
QString davka(DruhDavky druh);
QString ziadna(DruhDavky druh);
// Asked at start for a posting whose confirmation and print the user never saw.
QString otazkaNevytlacenej(DruhDavky druh, const QDateTime &prihrata);
// The end of the program in the middle of a posting (the server died): how far it got.
QString nebolaPrihrata(DruhDavky druh);
QString nevedno(DruhDavky druh);
QString bolaPrihrata(DruhDavky druh);
} // namespace textyPoslednejDavky

// The last posted batch of a kind as kept.
struct UlozenaDavka {
    DruhDavky druh = DruhDavky::Inseminacie;
    QDateTime prihrata;       // the posting's time on the server
    QString obdobie;          // the printed period of the pregnancy results
    bool nepotvrdena = false; // its confirmation and print were not seen yet
};

// The last posted batch of each kind, kept in t_PoslednaDavka and
// t_PoslednaDavkaRiadky: the rows its posting printed, written by the posting's
// own transaction (Prihratie), so the print can be had again whatever ended
// the program after the commit. A posting rolled back leaves the batch before
// it in place. The batches' workflow (PostupDavky) clears the mark once the
// posting's confirmation and print were seen, offers at start the batches
// still marked and prints the last one on request; here nothing is shown.
//
//   db::Transaction t(dm);
//   …                                                       // the posting's statements
//   PoslednaDavka(dm).uloz(DruhDavky::Inseminacie, Prihratie::dotazDIn());
//   t.commit();
//   …
//   if (const auto u = PoslednaDavka(dm).posledna(DruhDavky::Inseminacie))
//       reports::printReport(dm, PoslednaDavka::zostava(*u));   // the screen side
class PoslednaDavka {
public:
    explicit PoslednaDavka(db::TDMBovidat &dm);

    // Inside the posting's transaction, before its batch rows go: the rows of
    // `dotaz` (the posting's print statement on the batch) replace the kind's
    // last batch, marked as not confirmed. Set-based: three statements.
    void uloz(DruhDavky druh, const QString &dotaz, const QString &obdobie = {});
    // The posting's confirmation and print were seen (or the user was asked).
    void potvrd(DruhDavky druh);

    // The kind's last batch; nothing when none was posted yet.
    std::optional<UlozenaDavka> posledna(DruhDavky druh) const;
    // The batches still marked, inseminations, pregnancy results, calvings.
    QList<UlozenaDavka> nepotvrdene() const;

    // The print of a kept batch: the posting's own report on the kept rows, in
    // their printed order.
    static reports::ReportRun zostava(const UlozenaDavka &davka);
    static QString dotaz(DruhDavky druh);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
