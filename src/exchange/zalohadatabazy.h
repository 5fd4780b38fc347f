#pragma once

#include "nastrojedatabazy.h"

#include <QDateTime>
#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// Texts of the backup and the restore, as the user sees them.
namespace textyZalohy {
inline const QString nadpis = QStringLiteral("Súbory");
inline const QString otazkaZalohy = QStringLiteral("Chceš zálohovať databázu ? ");
inline const QString titulokZalohy = QStringLiteral("Záloha databázy");
inline const QString dialogZalohy = QStringLiteral("Záloha databázy programu Bovitrak");
inline const QString filter = QStringLiteral("SQL script (*.sql);;všetky súbory (*)");
inline const QString zalohaUspesna = QStringLiteral("Záloha databázy prebehla úspešne !");
inline const QString zalohaZlyhala = QStringLiteral("Záloha databázy zlyhala : ");
inline const QString behZalohy = QStringLiteral("Chyba počas behu zálohy databázy.");

inline const QString otazkaObnovy = QStringLiteral("Chceš obnoviť databázu zo zálohy ? ");
inline const QString titulokObnovy = QStringLiteral("Obnova databázy");
inline const QString dialogObnovy = QStringLiteral("Obnova databázy programu Bovidat");
inline const QString predvolenaZaloha = QStringLiteral("bovitrak_zal.sql");
inline const QString obnovaUspesna =
    QStringLiteral("Prebehla obnova databázy. Po stlačení tlačidla OK sa program automaticky ukonči. ");
inline const QString obnovaZlyhala = QStringLiteral("Obnova databázy zlyhala : ");
inline const QString behObnovy = QStringLiteral("Chyba počas behu obnovy databázy.");
inline QString zalohaPredObnovou(const QString &subor)
{
    return QStringLiteral("Databáza pred obnovou je uložená v súbore %1.").arg(subor);
}
inline QString zalohaPredObnovouZlyhala(const QString &dovod)
{
    return QStringLiteral("Databázu sa pred obnovou nepodarilo zálohovať, obnova sa nezačala:\n") + dovod;
}
inline const QString krokPredObnovou = QStringLiteral("Záloha pred obnovou");
} // namespace textyZalohy

// The backup of the whole database into an SQL script and its restore.
// Nothing here asks or shows: the caller asks, names the file and shows the
// text a failure carries after its fixed prefix.
//
//   exchange::ZalohaDatabazy::zalohuj(dm, subor, priebeh);   // throws ChybaVymeny
//   ...
//   dialogs().error(textyZalohy::zalohaZlyhala + e.text(), textyZalohy::titulokZalohy);
class ZalohaDatabazy {
public:
    // The work tables emptied, the three report views dropped, then the whole
    // database with its routines in one consistent snapshot into `subor`
    // (kept as it was unless the dump is whole). Throws ChybaVymeny.
    static void zalohuj(db::TDMBovidat &dm, const QString &subor, const Priebeh &priebeh = {});

    // Refuses a file that is no whole backup before touching the database;
    // then the database as it is now goes to `priecinokZaloh`
    // (pred_obnovou_<time>.sql, named when the restore fails), and the file's
    // statements run. Answers the safety backup. Throws ChybaVymeny.
    static QString obnov(db::TDMBovidat &dm, const QString &subor, const QString &priecinokZaloh,
                         const Priebeh &priebeh = {}, const QDateTime &teraz = QDateTime::currentDateTime());

    // The options of every backup's dump.
    static QStringList volbyZalohy();
    // The safety backup's name for that time.
    static QString suborPredObnovou(const QString &priecinokZaloh, const QDateTime &teraz);
};

} // namespace bovitrak::exchange
