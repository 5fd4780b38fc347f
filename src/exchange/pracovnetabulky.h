#pragma once

#include <QStringList>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::exchange {

// The work tables a dump must not carry stale: the report and analysis work
// tables, the exchange tables of the export to the central office and the
// correction logs, in the order they are emptied. The overviews, the chart
// table, the open batches and every herd and name-list table are not among them.
QStringList pracovneTabulky();
// The technicians' staging tables, dropped after the work tables.
QStringList stagingTabulky();

// Empties the work tables before a backup or an export: each TRUNCATE on its
// own, an error (a table this installation does not have) passed over; then
// the staging tables dropped, a failure ending the drops quietly. Reports
// nothing and never throws for the database's answer.
void VycistiPracovneTabulky(db::TDMBovidat &dm);

} // namespace bovitrak::exchange
