/*
 * Prepares test databases on a local MySQL server reached through the socket in
 * BOVITRAK_TEST_SOCKET, logging in as the effective OS user. openFreshDatabase connects to the
 * mysql schema, drops and recreates the named database with Slovak collation, switches to it and
 * applies the migrations; dropDatabase removes it at the end. The insert helpers, exec, scalar and
 * rowsText all reuse the data module's one shared query, ADOQueryMy. Each clears it first, so a
 * call replaces whatever statement the query held before, and a result opened by scalar stays open
 * until the next call clears it.
 */
#include "testdb.h"

#include "db/migrations.h"
#include "db/scratchquery.h"
#include "db/splice.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <pwd.h>
#include <unistd.h>

namespace bovitrak::test {

namespace {

QString osUser()
{
    // getpwuid answers null for a user id with no passwd entry; the user name then falls back to
    // "root".
    const passwd *pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QStringLiteral("root");
}

} // namespace

db::ConnectionSettings testServerSettings(const QString &database)
{
    db::ConnectionSettings s;
    s.socket = qEnvironmentVariable("BOVITRAK_TEST_SOCKET");
    s.user = osUser();
    s.database = database;
    // The database is created on connect by default; openFreshDatabase turns this off because it
    // creates the database itself.
    s.createDatabase = true;
    return s;
}

db::DbSettings testServerDbSettings(const QString &database)
{
    db::DbSettings s;
    s.mode = db::DbSettings::Mode::MySql;
    s.socket = qEnvironmentVariable("BOVITRAK_TEST_SOCKET");
    s.user = osUser();
    s.database = database;
    return s;
}

QList<qint64> serversOnDataDir(const QString &dataDir)
{
    QList<qint64> pids;
    // Each /proc/<pid>/cmdline holds the arguments separated by NUL bytes, so a server matches
    // only with an exact argument "--datadir=<dir>". Entries without a readable cmdline are
    // skipped.
    const QByteArray wanted = "--datadir=" + QFile::encodeName(dataDir);
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (f.open(QIODevice::ReadOnly) && f.readAll().split('\0').contains(wanted))
            pids << entry.toLongLong();
    }
    return pids;
}

void openFreshDatabase(db::TDMBovidat &dm, const QString &database)
{
    db::ConnectionSettings s = testServerSettings(database);
    s.createDatabase = false;
    s.database = QStringLiteral("mysql");
    dm.open(s);
    // Dropping first means rows left by an earlier, aborted run never reach the new test.
    db::execStatement(dm.connection(), QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database));
    db::execStatement(
        dm.connection(),
        QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_slovak_ci").arg(database));
    db::execStatement(dm.connection(), QStringLiteral("USE `%1`").arg(database));
    // The migrations create the schema in the empty database, so tests can insert into tables such
    // as tbykodb.
    db::Migrations::apply(dm.connection());
}

void dropDatabase(db::TDMBovidat &dm, const QString &database)
{
    db::execStatement(dm.connection(), QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(database));
}

void addCow(db::TDMBovidat &dm, const QString &cow, const QString &krok, const QString &podn, const QString &chom,
            const QString &category)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tplem_zu "
                         "(krok,podn,chom,cis_plem,znak_ET,otec_reg,dovod_vyr,znak_KTG,pInt,pSer,pMed,Dat_vstupu)"));
    // Only the identifying columns and the category come from the caller; the rest are fixed
    // values, with today's date as the entry date.
    q.add(QStringLiteral("VALUES(%1,%2,%3,%4,'0','000','00',%5,0,0,0,CURDATE())")
              .arg(sql::text(krok), sql::text(podn), sql::text(chom), sql::text(cow), sql::text(category)));
    q.exec();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tanimal (cislo_farmy,cis_plem,znak_KTG,chom,strom_chom)"));
    // cislo_farmy is krok followed by podn, e.g. '205' + '006' gives '205006'.
    q.add(QStringLiteral("VALUES(%1,%2,%3,%4,'1')")
              .arg(sql::text(krok + podn), sql::text(cow), sql::text(category), sql::text(chom)));
    q.exec();
}

void addInsemination(db::TDMBovidat &dm, const QString &cow, const QDate &date, int order, int reOrder,
                     const QString &krok, const QString &podn, const QString &chom)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tplem_in "
                         "(krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,znak_KTG,byk_lin,byk_reg,technik,"
                         "znak_TCHL,znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu)"));
    // Every insemination gets the same bull, technician, supplier and prices (12.5 and 20); only
    // the cow, date, orders and herd vary.
    q.add(QStringLiteral(
              "VALUES(%1,%2,%3,%4,%5,%6,%7,'1',' HF','101','000001','00','0','88','01','001',12.5,20,CURDATE())")
              .arg(sql::text(krok), sql::text(podn), sql::text(chom), sql::text(cow), sql::date(date),
                   sql::integer(order), sql::integer(reOrder)));
    q.exec();
}

void addCalving(db::TDMBovidat &dm, const QString &cow, const QDate &date, int lactation, const QString &sex,
                const QString &krok, const QString &podn, const QString &chom)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tplem_ot (krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu)"));
    q.add(QStringLiteral("VALUES(%1,%2,%3,%4,%5,%6,%7,CURDATE())")
              .arg(sql::text(krok), sql::text(podn), sql::text(chom), sql::text(cow), sql::date(date),
                   sql::integer(lactation), sql::text(sex)));
    q.exec();
}

void addTransfer(db::TDMBovidat &dm, const QString &cow, const QDate &date, const QString &donor,
                 const QString &technology)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(QStringLiteral("INSERT INTO tplem_et (krok,podn,chom,cis_plem,dat_insem,matka,znak_PRET)"));
    // Transfers always go to herd '101', '001', '001', whatever herd the cow was added to.
    q.add(QStringLiteral("VALUES('101','001','001',%1,%2,%3,%4)")
              .arg(sql::text(cow), sql::date(date), sql::text(donor), sql::text(technology)));
    q.exec();
}

void exec(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.exec();
}

QVariant scalar(db::TDMBovidat &dm, const QString &statement)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    const QStringList columns = q.columnNames();
    // Answers the first column of the first row, or a null QVariant when the result has no rows or
    // no columns.
    return q.eof() || columns.isEmpty() ? QVariant() : q.value(columns.first());
}

QString rowsText(db::TDMBovidat &dm, const QString &statement, QChar columnSeparator, QChar rowSeparator)
{
    auto &q = dm.ADOQueryMy();
    q.clear();
    q.add(statement);
    q.open();
    const QStringList columns = q.columnNames();
    QStringList out;
    // Each column is read through asString, the values joined by columnSeparator and the rows by
    // rowSeparator; an empty result gives an empty string.
    for (; !q.eof(); q.next()) {
        QStringList row;
        for (const QString &c : columns)
            row << q.asString(c);
        out << row.join(columnSeparator);
    }
    q.close();
    return out.join(rowSeparator);
}

} // namespace bovitrak::test
