/*
 * Refreshes after a write. Both steps run under a wait cursor, and a failure in one step is
 * collected without stopping the other. All the messages are joined by line breaks into one error
 * box.
 */
#include "prepojenie.h"

#include "db/dberror.h"
#include "ui/dialogs.h"
#include "ui/waitcursor.h"

namespace bovitrak::ui {

bool Prepojenie::poZapise(const QStringList &kravy, const QString &titulok, const QString &predpona) const
{
    QStringList chyby;
    {
        // The cursor's scope ends before the error box, so the box is shown with the normal
        // cursor.
        WaitCursor wait;
        try {
            if (ObnovPrehladInseminacii)
                ObnovPrehladInseminacii(kravy);
        } catch (const db::DbError &e) {
            chyby << e.message();
        }
        // The tree is redrawn whatever the refresh did: the write is committed.
        try {
            naplnStrom();
        } catch (const db::DbError &e) {
            chyby << e.message();
        }
    }
    if (chyby.isEmpty())
        return true;
    dialogs().error((predpona.isEmpty() ? textyPrepojenia::obnovaZlyhala : predpona) + chyby.join(QStringLiteral("\n")),
                    titulok);
    return false;
}

} // namespace bovitrak::ui
