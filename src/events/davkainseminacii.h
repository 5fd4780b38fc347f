#pragma once

#include "db/tdmbovidat.h"

#include <QDate>
#include <QString>

#include <QList>

#include <optional>
#include <utility>

namespace bovitrak::events {

// Texts of the insemination batch entry, as the user reads them.
namespace textyDavkyInseminacii {
// The two captions of the entry's message boxes.
inline const QString TitulokA = QStringLiteral("Vytvorenie/ oprava dávky");
inline const QString TitulokB = QStringLiteral("Vytvorenie/oprava dávky ");

inline const QString NespravnyChov = QStringLiteral("Nesprávne uvedený chov !");
inline const QString ChovNieJeVMenovke =
    QStringLiteral("Uvedený chov (so zadaným krajom/okresom a podnikom) nie je v menovke odberateľov !");
// The calving batch looks a herd up under the current company only and says so shorter.
inline const QString ChovNieJeVMenovkeOdberatelov = QStringLiteral("Uvedený chov nie je v menovke odberateľov !");
inline const QString NieJeZnakStatu = QStringLiteral("Nie je uvedený znak štátu plemennice !");
inline const QString NespravneCisloPlemennice = QStringLiteral("Nesprávne uvedené číslo plemennice !");
inline const QString NespravnaKategoria = QStringLiteral("Nesprávne uvedená kategória !");
inline const QString NespravnyDatumInseminacie = QStringLiteral("Nesprávne uvedený dátum inseminácie !");
inline const QString DatumVBuducnosti = QStringLiteral("Dátum sa nachádza v budúcnosti !");
inline const QString NespravnyKodLinie = QStringLiteral("Nesprávne uvedený kód línie !");
inline const QString LiniaNieJeVSubore = QStringLiteral("Uvedená línia nie je v súbore línií !");
inline const QString NespravnyRegister = QStringLiteral("Nesprávne uvedený register býka !");
inline const QString NespravnaTechnologia = QStringLiteral("Nesprávne uvedená technológia !");
inline const QString NespravneSexovaneSemeno = QStringLiteral("Nesprávne uvedené sexované semeno !");
inline const QString NespravnaTelnost = QStringLiteral("Nesprávne uvedená teľnosť !");
inline const QString NespravnyTechnik = QStringLiteral("Nesprávne uvedený technik !");
inline const QString TechnikNieJeVZozname = QStringLiteral("Uvedený technik sa nenachádza v zozname technikov !");
inline const QString NespravnyDatumOtelenia = QStringLiteral("Nesprávne uvedený dátum otelenia !");
inline const QString VarovanieObdobiaOtelenia =
    QStringLiteral("Nesprávny dátum otelenia (obdobie medzi dátumom inseminácie a dátumom otelenia nie je z "
                   "intervalu 255 až 315 dní) !");
inline const QString NespravnePohlavie = QStringLiteral("Nesprávne uvedené pohlavie !");
// The calving batch's wording of the same refusal.
inline const QString NekorektnePohlavie = QStringLiteral("Nie je korektne uvedené pohlavie !");
inline const QString NespravnePoradie = QStringLiteral("Nesprávne uvedené poradie inseminácie !");
inline const QString NespravnePoradieRE = QStringLiteral("Nesprávne uvedené poradie REinseminácie !");
inline const QString NespravnaDonorMatka = QStringLiteral("Nesprávne uvedená donor-matka ET !");
inline const QString NespravnaTechnologiaPrenosu = QStringLiteral("Nesprávne uvedená technológia prenosu ET !");
inline const QString NespravnaCenaUkonu = QStringLiteral("Nesprávne uvedená cena úkonu !");
inline const QString NespravnaCenaDavky = QStringLiteral("Nesprávne uvedená cena dávky !");
inline const QString NespravnyDodavatelStredisko = QStringLiteral("Nesprávne uvedený dodávateľ - stredisko !");
inline const QString InyBykVTenDen = QStringLiteral("v danom dni je už hlásená inseminácia iným býkom !");
inline const QString NieJeVytvorenaDavka = QStringLiteral("Nie je vytvorená dávka !");
// Asked before a record that repeats the cow's latest insemination (its day and bull) is stored.
inline const QString OpakovanaInseminacia =
    QStringLiteral("Plemennica má v tento deň už hlásenú insemináciu týmto býkom. Uložiť ju ako reinsemináciu ?");
// Shown plain (no caption), as the responder list has always said it.
inline const QString ZiadnyResponder = QStringLiteral("Zadanému responderu nezodpovedá žiadne èíslo plemennice !");

// The search in the batch.
inline const QString TitulokHladania = QStringLiteral("Plemennica v dávke");
inline const QString NieSuPodmienky = QStringLiteral("Nie sú uvedené výberové podmienky !");
inline const QString PlemennicaNieJeVDavke = QStringLiteral("Uvedená plemennica nie je v dávke !");
} // namespace textyDavkyInseminacii

// The boxes whose exit check can refuse, each with how the screen answers a refusal.
enum class Policko {
    CisloChovu,   // "krok", "podnik", "chov": not a whole number other than 0
    ChovVMenovke, // the three together: herd not in todb_chv
    ZnakStatu,
    CisloPlemennice,
    Kategoria,
    DatumInseminacie,
    Linia,
    Register,
    InyBykVTenDen, // the same-day check after the register (focus to the line)
    Technologia,
    SexovaneSemeno,
    Telnost,
    Technik,
    DatumOtelenia,
    PohlavieOtelenia,
    PoradieInseminacie,
    PoradieRE,
    Donor,
    TechnologiaPrenosu,
    CenaUkonu,
    CenaDavky,
    DodavatelStredisko,
    Responder,
};

// How the screen answers a refusal of a box: the caption of the error box (empty:
// a plain message), the value the box gets afterwards (nothing: it keeps what
// was typed), whether the insemination order becomes 0 too (while adding) and
// whether the focus goes to the line box instead of staying.
struct OdpovedOdmietnutia {
    QString titulok;
    std::optional<QString> hodnotaPo;
    bool vynulujPoradie = false;
    bool fokusNaLiniu = false;
};
const OdpovedOdmietnutia &odpoved(Policko policko);

// One insemination as the cow context keeps it.
struct Inseminacia {
    QDate datum; // invalid: none
    double poradie = 0;
    double poradieRE = 0;
    QString linia;
    QString register_ = QStringLiteral("000");
    QString znakTel;
};

// What the entry knows of a cow when her category is confirmed: her posted
// records and the batch together.
struct KontextKravy {
    QDate posledneOtelenie;          // latest posted calving (tplem_ot)
    Inseminacia prvaInseminacia;     // the kept first insemination; an invalid date: no history
    Inseminacia reinseminacia;       // the latest re-insemination since it; an invalid date: none
    Inseminacia poslednaZaznamenana; // the latest posted insemination of any kind (tplem_in)
    // The bull of the cow's latest insemination (posted or in the batch).
    QString linia;
    QString register_ = QStringLiteral("000");
    // The batch already holds an insemination of hers on or after the kept date.
    bool davkaMaInseminaciuOdPrvej = false;
    // A calving was posted after the kept first insemination: a new cycle began.
    bool otelenaPoPrvej = false;
    // The calving date the record is proposed (285 days after a first insemination
    // with sign "09"); invalid when none is proposed.
    QDate navrhOtelenia;

    // The texts of the context panel: "ins.", "RE", "otl." (empty when none).
    QString textInseminacie() const;
    QString textReinseminacie() const;
    QString textOtelenia() const;
    // The latest posted insemination as the calving entry shows it: date, order-RE order, sign.
    QString textPoslednejZaznamenanej() const;
};

// The order a record is proposed and whether the "RE" box is offered.
struct NavrhPoradia {
    double poradie = 0;
    double poradieRE = 0;
    bool ponukniRE = false;
    QString kategoria; // "1" when the record reports a calving; empty: unchanged
    bool operator==(const NavrhPoradia &) const = default;
};

// Prices and supplier of a record.
struct CenyZaznamu {
    double cenaUkon = 0;
    double cenaDavka = 0;
    QString dodavatelSpol;
    QString dodavatelStr;
};

// One record of davka_ins.
struct ZaznamInseminacie {
    int id = 0; // Davka_ins_ID; 0 for a record not stored yet
    QString cisPlemZ = QStringLiteral("SK");
    QString cisPlemC;
    QString krok, podn, chom;
    QDate datumInseminacie;
    QString technik;
    QString znakKTG;
    double porInsem = 0;
    double porREinsem = 0;
    QString bykLin, bykReg;
    QString znakTCHL, znakSEXS, znakTEL;
    QString matka, znakPRET;
    double cenaUkon = 0, cenaDavka = 0;
    QString dodavatelSpol, dodavatelStr;
    QString znakPOHL;
    QDate datumOtelenia;

    QString cisPlem() const { return cisPlemZ + cisPlemC; }
};

// The insemination batch entry without its widgets: the checks of the boxes
// (each refuses by throwing common::Odmietnutie with its message and answers
// the value in its kept form; odpoved() says how the screen answers), the
// look-ups, the cow context and the order proposal, prices and the store of a
// record. Statements run on the shared scratch query; server errors arrive as
// db::DbError.
//
//   DavkaInseminacii davka(dm);
//   z.cisPlemC = DavkaInseminacii::skontrolujCisloPlemennice(text);   // "1234" -> "000000001234"
//   const KontextKravy k = davka.kontextKravy(z.cisPlem());
//   const NavrhPoradia n = DavkaInseminacii::navrhniPoradie(k, z.datumInseminacie, z.bykLin, z.bykReg,
//                                                           z.datumOtelenia);
//   z.id = davka.uloz(z, zaregistrovalaKravu, aktKrok, aktPodn);
class DavkaInseminacii {
public:
    explicit DavkaInseminacii(db::TDMBovidat &dm) : m_dm(dm) {}

    // --- Pure checks of the boxes -------------------------------------------------
    // A district, company or herd code: a whole number other than 0, three digits.
    static QString skontrolujCisloChovu(const QString &text);
    // Country code of the cow number: two letters A-Z, upper case.
    static QString skontrolujZnakStatu(const QString &text);
    // Number part of the cow number: a whole number other than 0, twelve digits.
    static QString skontrolujCisloPlemennice(const QString &text);
    // Country code followed by the number part ("SK", "1234" -> "SK000000001234").
    static QString cisloPlemennice(const QString &znakStatu, const QString &cislo);
    static QString skontrolujKategoriu(const QString &text);
    // Not empty, a real day, not after today.
    static QDate skontrolujDatumInseminacie(const QString &text);
    // The line code form, not empty (the look-up is skontrolujLiniu).
    static QString skontrolujKodLinie(const QString &text);
    static QString skontrolujRegister(const QString &text);
    // A code of the technologies, two digits.
    static QString skontrolujTechnologiu(const QString &text);
    // 0, 1 or 2.
    static QString skontrolujSexovaneSemeno(const QString &text);
    // A two-digit pregnancy sign.
    static QString skontrolujTelnost(const QString &text);
    // A technician number other than 0, six digits (the look-up is menoTechnika).
    static QString skontrolujCisloTechnika(const QString &text);
    // Empty (no calving) or a real day before the insemination date.
    static QDate skontrolujDatumOtelenia(const QString &text, const QDate &datumInseminacie);
    // Whether a calving this long after the kept first insemination deserves the
    // warning (outside 255 to 315 days); never without both dates.
    static bool varovatObdobieOtelenia(const QDate &prvaInseminacia, const QDate &otelenie);
    // A two-digit sex code of the calf ("00" none); the calving batch gives its own message.
    static QString skontrolujPohlavie(const QString &text,
                                      const QString &sprava = textyDavkyInseminacii::NespravnePohlavie);
    static double skontrolujPoradie(const QString &text);
    static double skontrolujPoradieRE(const QString &text);
    // Only for technology "99", and then required (upper case).
    static QString skontrolujDonora(const QString &text, const QString &technologia);
    // Only for technology "99", and then required and in ctprenet (upper case).
    QString skontrolujTechnologiuPrenosu(const QString &text, const QString &technologia) const;
    // A price is typed only when the invoicing parameter is "1", and then not
    // negative; otherwise only 0 (or nothing) is taken.
    static double skontrolujCenuUkonu(const QString &text, const QString &fakturacia);
    static double skontrolujCenuDavky(const QString &text, const QString &fakturacia);
    static QString skontrolujDodavatelaStredisko(const QString &text);

    // --- Look-ups -------------------------------------------------------------------
    bool existujeChov(const QString &krok, const QString &podn, const QString &chom) const;
    // Refuses a herd that is not in todb_chv (the message as the calving batch gives it, if asked).
    void overChov(const QString &krok, const QString &podn, const QString &chom,
                  const QString &sprava = textyDavkyInseminacii::ChovNieJeVMenovke) const;
    // Names for the hints: empty unless exactly one row.
    QString nazovPodniku(const QString &krok, const QString &podn) const;
    QString nazovChovu(const QString &krok, const QString &podn, const QString &chom) const;
    // The line box: kept form, not empty, in tlinia.
    QString skontrolujLiniu(const QString &text) const;
    // The technician box: kept form and the technician's name (refused when unknown).
    QString menoTechnika(const QString &technik) const;
    // The cow of a responder in the herd: (country code, number part). The
    // responder must read as a whole number; refused with ZiadnyResponder.
    std::pair<QString, QString> plemennicaResponderu(const QString &krok, const QString &podn, const QString &chom,
                                                     const QString &responder) const;

    // --- The cow context and the order ------------------------------------------------
    // Reads the cow's posted and batch history in one call.
    KontextKravy kontextKravy(const QString &krava) const;
    // The context from the cow's posted inseminations (tplem_in), those of the
    // batch and her latest posted calving, in any order.
    static KontextKravy zostavKontext(const QList<Inseminacia> &archiv, const QList<Inseminacia> &davka,
                                      const QDate &posledneOtelenie);
    // A record dated `datum` on the day of the kept insemination with a bull other
    // than that of the latest insemination.
    static bool jeInyBykVTenDen(const KontextKravy &k, const QDate &datum, const QString &linia,
                                const QString &register_);
    // A record dated `datum` on the day of the kept insemination with its bull:
    // the same insemination typed again, unless the user means a re-insemination.
    static bool jeTaIstaInseminacia(const KontextKravy &k, const QDate &datum, const QString &linia,
                                    const QString &register_);
    // The same, refused with InyBykVTenDen.
    static void skontrolujDen(const KontextKravy &k, const QDate &datum, const QString &linia,
                              const QString &register_);
    static NavrhPoradia navrhniPoradie(const KontextKravy &k, const QDate &datum, const QString &linia,
                                       const QString &register_, const QDate &datumOtelenia);
    // More than 3 and at most 16 days after the kept first insemination with the bull of the latest.
    static bool jeOknoReinseminacie(const KontextKravy &k, const QDate &datum, const QString &linia,
                                    const QString &register_, const QDate &datumOtelenia = {});
    // 285 days after a first insemination with sign "09"; invalid otherwise.
    static QDate navrhOtelenia(const Inseminacia &prva);
    // The day count of the panel: days from the kept first insemination ("-" before
    // when earlier); empty without both dates.
    static QString textDni(const QDate &prvaInseminacia, const QDate &datum);

    // --- Prices and supplier -----------------------------------------------------------
    // Cena_ukon of the current company (0 when not found).
    double cenaUkonu(const QString &aktKrok, const QString &aktPodn) const;
    // The dose price of the bull for the herd's company (0 when not found).
    double cenaDavky(const QString &linia, const QString &register_, const QString &krok, const QString &podn) const;
    // Both prices (0 with invoicing "0") and the supplier of the current parameters.
    CenyZaznamu ceny(const QString &fakturacia, const QString &aktKrok, const QString &aktPodn,
                     const ZaznamInseminacie &z, const QString &spolocnost, const QString &stredisko) const;

    // --- The batch ----------------------------------------------------------------------
    static QString dotazDavky();                            // newest first
    static QString dotazArchivuKravy(const QString &krava); // tplem_in of the cow, newest first
    static QString dotazDavkyKravy(const QString &krava);   // davka_ins of the cow, newest first
    bool jeDavkaPrazdna() const;
    ZaznamInseminacie nacitaj(int id) const;
    // Stores the record in one transaction: the animal list's category when the
    // record registered its cow, then the row (added when id is 0, else
    // corrected); empty krok/podn take the current company. Answers the
    // record's id. Throws db::DbError; nothing is written then.
    int uloz(const ZaznamInseminacie &z, bool zaregistrovalaKravu, const QString &aktKrok, const QString &aktPodn);
    // The statement that stores the record's row: INSERT when id is 0, else UPDATE by Davka_ins_ID.
    static QString prikazUlozenia(const ZaznamInseminacie &z, const QString &aktKrok, const QString &aktPodn);
    void zmaz(int id);

private:
    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::events
