/*
 * Lays out and binds the edit boxes that field tables describe. Also reads column sizes for a
 * table in the current database from the server's information schema.
 */
#include "ui/tabulkapoli.h"

#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/splice.h"
#include "db/tdmbovidat.h"
#include "ui/form.h"
#include "ui/upravazoznamu.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

namespace bovitrak::ui {

void postavPolia(const QList<PopisPola> &polia, const QList<QGridLayout *> &mriezky)
{
    for (const PopisPola &p : polia) {
        // value() gives null for a grid index outside the list, which the assert catches in debug
        // builds.
        QGridLayout *mriezka = mriezky.value(p.miesto.mriezka);
        Q_ASSERT(mriezka);
        *p.box = addEdit(mriezka, p.miesto.riadok, p.miesto.stlpec, p.meno, p.popis, p.dlzka);
    }
}

void naviazPolia(const QList<PopisPola> &polia, UpravaZoznamu *zoznam)
{
    // The table's row order is kept, and this order is the Enter order.
    for (const PopisPola &p : polia)
        zoznam->pridajPole(*p.box, p.stlpec, p.kluc, p.dlzka);
}

void odmietniAk(const QString &sprava)
{
    // An empty message accepts, and the function returns.
    if (!sprava.isEmpty())
        throw common::Odmietnutie(sprava);
}

QHash<QString, int> sirkyStlpcov(db::TDMBovidat &dm, const QString &tabulka)
{
    const QString dotaz =
        QStringLiteral("SELECT COLUMN_NAME, CHARACTER_MAXIMUM_LENGTH FROM information_schema.COLUMNS\n"
                       "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
        sql::text(tabulka) + QStringLiteral("\nAND CHARACTER_MAXIMUM_LENGTH IS NOT NULL");
    QSqlQuery q(dm.connection());
    // Each row is read once, in order, so a forward-only query is enough.
    q.setForwardOnly(true);
    if (!q.exec(dotaz))
        throw db::DbError::fromSqlError(q.lastError(), dotaz);
    QHash<QString, int> sirky;
    while (q.next())
        sirky.insert(q.value(0).toString().toLower(), q.value(1).toInt());
    return sirky;
}

QHash<QString, int> znakyStlpcov(db::TDMBovidat &dm, const QString &tabulka)
{
    const QString dotaz =
        QStringLiteral("SELECT COLUMN_NAME,\n"
                       "CASE WHEN CHARACTER_MAXIMUM_LENGTH IS NOT NULL THEN CHARACTER_MAXIMUM_LENGTH\n"
                       "WHEN DATA_TYPE = 'date' THEN 10\n"
                       "WHEN DATA_TYPE IN ('datetime', 'timestamp') THEN 19\n"
                       "WHEN DATA_TYPE IN ('double', 'float') THEN NULL\n"
                       "WHEN NUMERIC_PRECISION IS NOT NULL THEN NUMERIC_PRECISION + 1 + (NUMERIC_SCALE > 0)\n"
                       "END\n"
                       "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ") +
        sql::text(tabulka);
    QSqlQuery q(dm.connection());
    q.setForwardOnly(true);
    if (!q.exec(dotaz))
        throw db::DbError::fromSqlError(q.lastError(), dotaz);
    QHash<QString, int> znaky;
    while (q.next()) {
        // NULL sizes, from floating-point columns or from types no case matches, leave the column
        // out of the hash.
        if (!q.value(1).isNull())
            znaky.insert(q.value(0).toString().toLower(), q.value(1).toInt());
    }
    return znaky;
}

} // namespace bovitrak::ui
