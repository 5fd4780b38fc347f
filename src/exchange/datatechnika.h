#pragma once

#include "nastrojedatabazy.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// Texts of the technicians' data exchange, as the user sees them.
namespace textyTechnika {
inline const QString tlacidloExportu = QStringLiteral("Spusť export dát za technika");
inline const QString tlacidloImportu = QStringLiteral("Spusť import dát za technika");
inline const QString subor = QStringLiteral("technikdata.sql");
inline const QString pripravaExportu = QStringLiteral("  Príprava pre export");
inline const QString vytvaranieTabuliek = QStringLiteral("  Vytváranie tabuliek pre export");
inline const QString exportDatabazy = QStringLiteral("  Export databázy");
inline const QString vykonane = QStringLiteral(" ... vykonané");
inline QString exportHotovy(const QString &priecinok)
{
    return QStringLiteral("Súbor s dátami (technikdata.sql) je vytvorený v %1 !").arg(priecinok);
}
inline const QString titulokExportu = QStringLiteral("Export dát za technika");
inline const QString chybaVytvorenia = QStringLiteral("Chyba vytvorenia dát: ");
inline const QString exportZlyhal = QStringLiteral("Export dát zlyhal !");

inline const QString importZoSuboru = QStringLiteral("  Import dát zo súboru");
inline const QString aktualizovanie = QStringLiteral("  Aktualizovanie databázy");
inline const QString importHotovy = QStringLiteral("Import dát za technika prebehol v poriadku.");
inline const QString titulokImportu = QStringLiteral("Import dát za technika");
inline const QString chyba = QStringLiteral("Chyba: ");
inline QString suborChyba(const QString &priecinok)
{
    return QStringLiteral("Chyba počas importu zo súboru. (Skontrolujte, či sa požadovaný súbor \"technikdata.sql\" "
                          "nachádza v adresari \"%1\")")
        .arg(priecinok);
}
inline QString chybnyRiadok(qint64 riadok, const QString &dovod)
{
    return QStringLiteral("  riadok %1: %2").arg(riadok).arg(dovod);
}
inline QString dalsieChyby(qint64 pocet)
{
    return QStringLiteral("  … a ďalších %1").arg(pocet);
}
inline QString chybneRiadky(qint64 pocet)
{
    return QStringLiteral("Súbor technikdata.sql má %1 chybných riadkov, nič sa neimportovalo.").arg(pocet);
}
inline const QString nepatriaci = QStringLiteral("príkaz, ktorý do dát technika nepatrí: ");
inline QString cudziaTabulka(const QString &tabulka)
{
    return QStringLiteral("tabuľka %1 nepatrí do dát technika").arg(tabulka);
}
inline QString pocetHodnot(int ma, int treba)
{
    return QStringLiteral("záznam má %1 hodnôt, tabuľka ich má %2").arg(ma).arg(treba);
}
inline const QString chybnyZaznam = QStringLiteral("chybne zapísaný záznam");
inline const QString neukoncenyPrikaz = QStringLiteral("príkaz na konci súboru nie je ukončený");
inline const QString prazdnySubor = QStringLiteral("súbor neobsahuje dáta technika");
// How many refused lines the memo lists before it only counts the rest.
constexpr int VypisanychChyb = 50;
} // namespace textyTechnika

// What an exchange step tells the memo: a line added, the last line marked
// done, and the progress of a long step.
struct Hlasenie {
    std::function<void(const QString &riadok)> riadok;
    std::function<void()> hotovo;
    Priebeh priebeh;
    void pridaj(const QString &text) const
    {
        if (riadok)
            riadok(text);
    }
    void dokoncene() const
    {
        if (hotovo)
            hotovo();
    }
};

// What an import wrote: the cows of its rows, and whether they are so many
// that the overviews are better rebuilt whole.
struct VysledokImportu {
    QStringList kravy;
    bool celeStado = false;
    qint64 riadkov = 0; // rows read from the file
};

// The technicians' data exchange: the technician's installation writes his
// herd records as technikdata.sql (the five staging tables dumped); the
// centre's reads it as data and merges it into its herd records.
class DataTechnika {
public:
    // The staging tables made from the herd tables and dumped into
    // <vystup>/technikdata.sql (kept as it was unless the dump is whole).
    // A database error before the dump goes on as DbError; the dump's failure
    // throws ChybaVymeny with "Export dát zlyhal !" and the tool's text.
    // Answers the file.
    static QString exportuj(db::TDMBovidat &dm, const QString &vystup, const Hlasenie &hlasenie = {});

    // Reads <vstup>/technikdata.sql as data, never runs it: only what the
    // dump tool writes for the five staging tables is accepted (comments,
    // /*!…*/ settings, DROP/CREATE/LOCK of those tables, their INSERT rows);
    // the rows go into staging tables made like the herd tables, then the
    // five merges run in one transaction. A refused line lists itself in the
    // memo and nothing is merged. Throws ChybaVymeny (its text follows
    // "Chyba: ").
    static VysledokImportu importuj(db::TDMBovidat &dm, const QString &vstup, const Hlasenie &hlasenie = {});

    // The five merges, each as its fragment lines.
    static QList<QStringList> zlucenie();
    // The herd table each staging table copies.
    static QString tabulkaStada(const QString &staging);
};

} // namespace bovitrak::exchange
