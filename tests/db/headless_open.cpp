// Opens the database of $BOVITRAK_HOME as the program does, without a window
// system (a QCoreApplication and the data layer only): prints each step, the
// migrations recorded and the server's folder, then closes again. The
// headless start's test runs it with no display at all.

#include "db/dberror.h"
#include "db/opendatabase.h"
#include "db/scratchquery.h"
#include "db/tdmbovidat.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace bovitrak;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    db::TDMBovidat dm;
    try {
        db::OpenOptions options;
        options.progress = [&](const QString &step) {
            static QString last;
            if (step != last)
                out << "krok: " << step << Qt::endl;
            last = step;
        };
        db::OpenedDatabase opened = db::openDatabase(dm, options);
        auto &q = dm.ADOQueryMy();
        q.clear();
        q.add(QStringLiteral("SELECT COUNT(*) AS n FROM schema_version"));
        q.open();
        out << "schema_version: " << q.asInteger(QStringLiteral("n")) << Qt::endl;
        out << "server: " << (opened.server() ? opened.server()->layout().dataDir : QStringLiteral("-")) << Qt::endl;
        opened.close();
        out << "closed" << Qt::endl;
    } catch (const db::OpenError &e) {
        out << e.text() << Qt::endl;
        return 1;
    } catch (const db::DbError &e) {
        out << e.message() << Qt::endl;
        return 1;
    }
    return 0;
}
