#pragma once

#include <QString>

namespace bovitrak::db {

class DbError;

// What a user reads when the server refuses a store: the usual refusals (a
// duplicate key, a text too long for its column, an empty required column, a
// missing or still referenced record, a number out of range, a value the column
// cannot hold) in Slovak, decided by the server's error number, with the
// server's own text on the next line. Any other error keeps the server's text.
//
//     catch (const db::DbError &e) {
//         ui::dialogs().error(prefix + '\n' + db::slovenskaSprava(e), caption);
//     }
QString slovenskaSprava(const DbError &chyba);

// The Slovak sentence alone for a server error number and its text (the column
// is taken from the text where the server names it); empty for an error number
// without one.
QString slovenskaVeta(int kodServera, const QString &textServera);

} // namespace bovitrak::db
