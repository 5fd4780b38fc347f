#pragma once

#include <QString>

namespace bovitrak {

// The program's folders: the user's data folder ($BOVITRAK_HOME, by default
// ~/Bovitrak) with its input, output, backup and manual subfolders, and the
// installed data folder that holds the shipped files (bovitrak.ini, report
// project, templates, manual).
class Paths {
public:
    static QString home();
    static QString input();          // Vstup
    static QString output();         // Vystup
    static QString backup();         // zalohaDB
    static QString manual();         // Prirucka
    static QString dbFolder();       // the managed server's folder
    static QString dbSettingsFile(); // bovitrak-db.ini
    // Installed data folder; $BOVITRAK_DATA_DIR wins, then ../share/bovitrak
    // beside the program file.
    static QString dataDir();
    static QString configFile(); // bovitrak.ini in the data folder

    // Creates the user's folders that are missing. The output and backup
    // folders hold whole herds' data, so only the user may enter them (0700),
    // also when an older version made them open to others.
    static void ensureHomeFolders();
    // Makes `folder` (with missing parents) and closes it to other users
    // (mode 0700); answers false when it cannot be made.
    static bool makePrivateFolder(const QString &folder);
};

} // namespace bovitrak
