#pragma once

#include "reports/engine/reportrun.h"
#include "ui/lokalizacia.h"

#include <QString>

#include <optional>

namespace bovitrak::db {
class TDMBovidat;
class ScratchQuery;
} // namespace bovitrak::db

namespace bovitrak::reference {

// Texts of the suppliers and customers lists, as the user sees them.
namespace textyMenovky {
inline const QString TitulokMenovka = QStringLiteral("Menovka");
inline const QString TitulokDodavatelia = QStringLiteral("Pridaj stredisko");
inline const QString TitulokOdberatelia = QStringLiteral("Pridaj odberateľa");
inline const QString HlavickaMenovky = QStringLiteral("Menovky");
inline const QString SkupinaDodavatelia = QStringLiteral("Inseminačná spoločnosť - strediská ");
inline const QString SkupinaOdberatelia = QStringLiteral("Odberatelia inseminačných služieb ");
inline const QString MenovkaDodavatelovPrazdna = QStringLiteral("Nie je vytvorená menovka dodávateľov !");
inline const QString MenovkaOdberatelovPrazdna = QStringLiteral("Nie je vytvorená menovka Odberateľov !");

inline const QString NespravnaSpolocnost = QStringLiteral("Nesprávne uvedené číslo spoločnosti !");
inline const QString NespravnyNazovSpolocnosti = QStringLiteral("Nesprávne uvedený názov spoločnosti !");
inline const QString NespravnyNazovZavodu = QStringLiteral("Nesprávne uvedený názov závodu !");
inline const QString NespravneSidloSpolocnosti = QStringLiteral("Nesprávne uvedené sídlo spoločnosti !");
inline const QString NespravneStredisko = QStringLiteral("Nesprávne uvedené číslo strediska !");
inline const QString StrediskoUzJe = QStringLiteral("Uvedené stredisko je už v menovke !");
inline const QString NespravnyNazovStrediska = QStringLiteral("Nesprávne uvedený názov strediska !");
inline const QString NespravneSidloStrediska = QStringLiteral("Nesprávne uvedené sídlo strediska !");

inline const QString NespravnyKrok = QStringLiteral("Nesprávne uvedená identifikácia kraj-okres !");
inline const QString NespravnyPodnik = QStringLiteral("Nesprávne uvedená identifikácia -podnik !");
inline const QString OdberatelUzJe = QStringLiteral("Uvedený odberateľ je už v menovke !");
inline const QString NespravnyNazovOdberatela = QStringLiteral("Nesprávne uvedený názov odberateľa !");
inline const QString NespravneSidloOdberatela = QStringLiteral("Nesprávne uvedené sídlo odberateľa !");
inline const QString NespravnaCenaUkonu = QStringLiteral("Nesprávne uvedená cena úkonu !");
inline const QString NespravnyChov = QStringLiteral("Nesprávne uvedená identifikácia -chov !");
inline const QString ChovUzJe = QStringLiteral("Uvedený chov je už uvedený u odberateľa !");
inline const QString NespravnyNazovChovu = QStringLiteral("Nesprávne uvedený názov chovu !");
inline const QString NespravnyStavKrav = QStringLiteral("Nesprávne uvedený stav kráv v KÚ !");
inline const QString NespravnyStavJalovic = QStringLiteral("Nesprávne uvedený stav jalovíc v KÚ !");
inline const QString ChybaZadavania = QStringLiteral("Chyba pri zadávaní záznamu");

inline const QString PoradieDodavatelovPodlaIdentifikacie = QStringLiteral("spolocnost ASC, stredisko ASC");
inline const QString PoradieDodavatelovPodlaNazvu = QStringLiteral("stred_nazov ASC");
inline const QString PoradieOdberatelovPodlaIdentifikacie = QStringLiteral("krok ASC, podn ASC");
inline const QString PoradieChovovPodlaIdentifikacie = QStringLiteral("krok ASC, podn ASC, chma ASC");
inline const QString PoradieOdberatelovPodlaNazvu = QStringLiteral("podn_nazov ASC");

inline const QString DataSetDodavatelia = QStringLiteral("Dodavatelia");
inline const QString DataSetOdberatelia = QStringLiteral("Odberatelia");
inline const QString ReportDodavateliaSkrateny = QStringLiteral("ReportDSkrt");
inline const QString ReportDodavateliaUplny = QStringLiteral("ReportDUpln");
inline const QString ReportOdberateliaSkrateny = QStringLiteral("ReportOSkrt");
inline const QString ReportOdberateliaUplny = QStringLiteral("ReportOUpln");
} // namespace textyMenovky

// The printed suppliers and customers lists: one line per record, or the full data.
enum class RozsahTlace { Skrateny, Uplny };

// One centre of a supplier company (a row of tdodav; the company data repeat on
// every centre).
struct Dodavatel {
    QString spolocnost, stredisko;
    QString spolNazov, spolNazZavod, spolUlicaCis, spolPSC, spolSidlo;
    QString ico, dico, icdph;
    QString stredNazov, stredUlicaCis, stredPSC, stredSidlo;
};

// A customer company (todb_pod).
struct Odberatel {
    QString krok, podn;
    QString nazov, ulicaCis, sidlo, psc, ico, dico, icdph;
    std::optional<double> cenaUkon; // none: NULL
};

// A herd of a customer company (todb_chv).
struct Chov {
    QString krok, podn, chma;
    QString nazov;
    std::optional<double> mstvk; // none: NULL
    std::optional<double> mstvj;
};

// The rules and data operations of the suppliers and the customers with their
// herds. Checks answer the message to show, or an empty text when the value is
// accepted, and bring a taken value into its kept form in place.
class Menovky {
public:
    explicit Menovky(db::TDMBovidat &dm) : m_dm(dm) {}

    bool jeMenovkaDodavatelov();
    bool jeMenovkaOdberatelov();

    // --- suppliers ("Dodávatelia")
    // The list the tab sheet shows: every centre.
    static QString dotazDodavatelov();
    static QString skontrolujSpolocnost(QString &spolocnost);
    // The company data of an existing centre of the company, copied into a new centre.
    std::optional<Dodavatel> udajeSpolocnosti(const QString &spolocnost);
    QString skontrolujStredisko(const QString &spolocnost, QString &stredisko);
    // Text fields that must not be empty: the message of the field when empty.
    static QString skontrolujNeprazdne(const QString &text, const QString &sprava);
    // Postcodes, registration and tax numbers of a new record: filled only when
    // they read as a number other than 0.
    static QString doplnPSC(const QString &text);
    static QString doplnICO(const QString &text);

    void pridajDodavatela(const Dodavatel &d);
    // A correction stores a null text of an optional column as NULL (a box the
    // user left alone on a column that held NULL); an empty text stays ''. The
    // same holds for the customers, herds, bulls and lines below.
    void opravDodavatela(const Dodavatel &d);
    void zmazDodavatela(const QString &spolocnost, const QString &stredisko);

    // --- customers ("Odberatelia")
    // The lists the tab sheet shows: every company, and the herds of one.
    static QString dotazOdberatelov();
    static QString dotazChovov(const QString &krok, const QString &podn);
    static QString skontrolujKrok(QString &krok);
    QString skontrolujPodnik(const QString &krok, QString &podn);
    static QString skontrolujCenuUkonu(const QString &text, double &cena);
    QString skontrolujChov(const QString &krok, const QString &podn, QString &chma);
    static QString skontrolujStavKrav(const QString &text, double &stav);
    static QString skontrolujStavJalovic(const QString &text, double &stav);

    void pridajOdberatela(const Odberatel &o);
    void opravOdberatela(const Odberatel &o);
    // Deletes the company and all of its herds in one transaction; answers the
    // number of herds deleted.
    qint64 zmazOdberatela(const QString &krok, const QString &podn);
    void pridajChov(const Chov &c);
    void opravChov(const Chov &c);
    void zmazChov(const QString &krok, const QString &podn, const QString &chma);

    // --- the printed lists
    // ReportDSkrt or ReportDUpln on the data set "Dodavatelia".
    static reports::ReportRun zostavaDodavatelov(RozsahTlace rozsah);
    // ReportOSkrt or ReportOUpln on the data set "Odberatelia".
    static reports::ReportRun zostavaOdberatelov(RozsahTlace rozsah);
    // The data set "Dodavatelia" of ReportDSkrt and ReportDUpln (postcodes as
    // "123 45").
    static QString dotazDodavateliaPreTlac();
    // The data set "Odberatelia" of ReportOSkrt and ReportOUpln: one row per
    // herd, a company without herds once.
    static QString dotazOdberateliaPreTlac();
    // Opens the statement on `q` for the report engine; answers the number of rows.
    static int otvorPreTlac(db::ScratchQuery &q, const QString &dotaz);

private:
    bool maRiadok(const QString &tabulka, const QStringList &stlpce, const QStringList &hodnoty);

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::reference
