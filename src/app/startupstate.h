#pragma once

#include "aktualneparametre.h"
#include "db/opendatabase.h"
#include "db/paths.h"

#include <QString>
#include <optional>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// What the program learns at start-up before a window is shown, and what it
// undoes when it ends; no widgets, so every rule can be checked on its own.
class StartupState {
public:
    // Shown when the configuration file exists but cannot be read.
    static QString chybaKonfiguracie() { return QStringLiteral("Chyba pri nacitani konfiguracie."); }
    // The steps of the start that the splash window names (opening the database
    // and the managed server name their own, db::textyOtvorenia and
    // db::textyServera).
    static QString krokPripajam() { return db::textyOtvorenia::pripajam(); }
    static QString krokAktualizujem() { return db::textyOtvorenia::aktualizujem(); }
    static QString krokUkazkoveUdaje() { return QStringLiteral("Vytváram ukážkové údaje…"); }
    static QString krokHlavneOkno() { return QStringLiteral("Otváram hlavné okno…"); }
    // The manual's file name, shipped in the data folder and read from the user's
    // manual folder.
    static QString manualFileName() { return QStringLiteral("BovitrakPrirucka.pdf"); }

    // The version text of the configuration file (section "verzia programu", key
    // "verzia"). A missing file or key is an empty text; nullopt means the file is
    // there but cannot be read or is not in the section/key form.
    static std::optional<QString> readVersion(const QString &configFile = Paths::configFile());
    // "verzia " followed by the version, as the splash and the about tab show it.
    static QString versionCaption(const QString &version) { return QStringLiteral("verzia ") + version; }

    // The edition from `tAplParam`: the `typ` of its only row; 0 when the table
    // is empty, has several rows or cannot be read.
    static int readTypAplikacie(db::TDMBovidat &dm);

    // The current parameters from `tParam` when it holds exactly one row; throws
    // DbError when the statement fails.
    static std::optional<AktualneParametre> readAktualneParametre(db::TDMBovidat &dm);
    // The main window's `AktFarma` for those parameters: a single blank when no
    // company is current.
    static QString aktFarma(const std::optional<AktualneParametre> &parametre);

    // Drops the views that the reports leave behind; a view that is not there is
    // skipped. Throws DbError.
    static void dropReportViews(db::TDMBovidat &dm);

    // Copies the shipped manual into the user's manual folder when it is missing
    // there or older than the shipped one. Answers whether it copied.
    static bool installManual(const QString &shippedFolder = Paths::dataDir(),
                              const QString &manualFolder = Paths::manual());
};

} // namespace bovitrak::app
