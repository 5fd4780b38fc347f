#pragma once

#include "events/davkainseminacii.h"
#include "events/registracia.h"

#include <QDate>
#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}
namespace bovitrak::events {

// Texts of the calving batch entry, as the user reads them (the box messages
// it shares with the insemination batch are in textyDavkyInseminacii).
namespace textyDavkyOteleni {
inline const QString TitulokA = textyDavkyInseminacii::TitulokA;
inline const QString TitulokB = textyDavkyInseminacii::TitulokB;
inline const QString OtazkaVymazania = QStringLiteral("Chceš vymazať rozpracovanú dávku otelení ? ");
inline const QString NespravnyDatumOtelenia = textyDavkyInseminacii::NespravnyDatumOtelenia;
inline const QString DatumVBuducnosti = textyDavkyInseminacii::DatumVBuducnosti;
} // namespace textyDavkyOteleni

// What the calving entry shows of a cow: her latest posted calving and her
// latest posted insemination of any kind, and the calving date it proposes.
struct KontextOtelenia {
    QDate posledneOtelenie;
    Inseminacia poslednaInseminacia; // an invalid date: none
    // 285 days after the latest insemination when its sign is "09" and she has
    // not calved since; invalid otherwise.
    QDate navrhOtelenia;

    // The panel's "ins." (date, order-RE order, sign) and "otl." texts; empty when none.
    QString textInseminacie() const;
    QString textOtelenia() const;
};

// One record of davka_otl.
struct ZaznamOtelenia {
    int id = 0; // Davka_otl_ID; 0 for a record not stored yet
    QString cisPlemZ = QStringLiteral("SK");
    QString cisPlemC;
    QString chom;
    QDate datumOtelenia;
    QString znakPOHL = QStringLiteral("00");

    QString cisPlem() const;
};

// The calving batch entry without its widgets: the box checks (each refuses by
// throwing common::Odmietnutie and answers the kept form), the herd looked up
// under the current company only, the cow's registration and context, the store
// of a record and the emptying of the batch. Every calving of the batch belongs
// to the current company. Server errors arrive as db::DbError.
//
//   DavkaOteleni davka(dm);
//   z.chom = DavkaOteleni::skontrolujChov(text);
//   davka.overChov(aktKrok, aktPodn, z.chom);
//   if (!davka.jeZaregistrovana(z.cisPlem()) && ask(...))
//       davka.zaregistruj(z.cisPlem(), {aktKrok, aktPodn, z.chom});     // both rows or none
//   z.id = davka.uloz(z, aktKrok, aktPodn);
class DavkaOteleni {
public:
    explicit DavkaOteleni(db::TDMBovidat &dm) : m_dm(dm) {}

    // --- Checks of the boxes ---------------------------------------------------------
    // A herd: a whole number other than 0, three digits.
    static QString skontrolujChov(const QString &text);
    static QString skontrolujZnakStatu(const QString &text);
    static QString skontrolujCisloPlemennice(const QString &text);
    // A two-digit sex code of the calf.
    static QString skontrolujPohlavie(const QString &text);
    // Not empty, a real day and not after today: a calving is reported once it
    // happened, also when it was proposed 285 days ahead.
    static QDate skontrolujDatumOtelenia(const QString &text);
    // The herd under the current company; refused when tOdb_chv lacks it.
    void overChov(const QString &aktKrok, const QString &aktPodn, const QString &chom) const;

    // --- The cow -------------------------------------------------------------------------
    bool jeZaregistrovana(const QString &krava) const;
    // Registers the cow in the herd (no interval columns) and in the animal list,
    // both or neither. Throws db::DbError.
    void zaregistruj(const QString &krava, const Ustajnenie &chov);
    KontextOtelenia kontextKravy(const QString &krava) const;
    // The context from the cow's latest posted insemination and calving.
    static KontextOtelenia zostavKontext(const Inseminacia &poslednaInseminacia, const QDate &posledneOtelenie);

    // --- The batch -------------------------------------------------------------------------
    bool jeDavkaPrazdna() const;
    // Deletes every record of the batch.
    void vyprazdniDavku();
    // Stores the record in one transaction (added when id is 0, else corrected by
    // Davka_otl_ID), the company being the current one and cis_plem the country
    // code followed by the number part. A missing or future calving date is
    // refused with common::Odmietnutie before anything is written. Answers the
    // record's id. Throws db::DbError; nothing is written then.
    int uloz(const ZaznamOtelenia &z, const QString &aktKrok, const QString &aktPodn);
    // Deletes one record of the batch.
    void zmaz(int id);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
