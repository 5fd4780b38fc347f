/*
 * Copies the rows of a QSqlQuery, a QSqlQueryModel or a db::ScratchQuery into a DataTable of plain
 * values. Each builder first takes the source's field names, then appends one QVariantList per row
 * through addRow, which fits every row to the field count. The query and scratch builders move
 * their source back to a row afterwards, so a caller can keep using it. Lookups by field name scan
 * the names in order, ignoring case.
 */
#include "reports/engine/reportdata.h"

#include "db/scratchquery.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::reports {

namespace {

QStringList fieldNames(const QSqlRecord &record)
{
    QStringList names;
    for (int i = 0; i < record.count(); ++i)
        names << record.fieldName(i);
    return names;
}

QVariantList values(const QSqlRecord &record)
{
    QVariantList out;
    out.reserve(record.count());
    for (int i = 0; i < record.count(); ++i)
        out << record.value(i);
    return out;
}

} // namespace

DataTable DataTable::fromQuery(QSqlQuery &query)
{
    DataTable table(fieldNames(query.record()));
    // An inactive or non-select query still gives a table with its field names, but no rows.
    if (!query.isActive() || !query.isSelect())
        return table;
    if (query.isForwardOnly()) {
        while (query.next())
            table.addRow(values(query.record()));
        return table;
    }
    // at() is negative before the first row or after the last, so such a query is left on its
    // first row.
    const int standing = query.at();
    for (bool more = query.first(); more; more = query.next())
        table.addRow(values(query.record()));
    if (standing >= 0)
        query.seek(standing);
    else
        query.first();
    return table;
}

DataTable DataTable::fromModel(QSqlQueryModel &model)
{
    // The model fetches in batches; without this loop rowCount would count only the rows fetched
    // so far.
    while (model.canFetchMore())
        model.fetchMore();
    DataTable table(fieldNames(model.record()));
    for (int row = 0; row < model.rowCount(); ++row)
        table.addRow(values(model.record(row)));
    return table;
}

DataTable DataTable::fromScratch(db::ScratchQuery &query)
{
    DataTable table(query.columnNames());
    if (!query.isOpen())
        return table;
    for (query.first(); !query.eof(); query.next()) {
        QVariantList row;
        // Values are read by name in the order of fields(), so each row lines up with its field
        // names.
        for (const QString &field : table.fields())
            row << query.value(field);
        table.addRow(row);
    }
    query.first();
    return table;
}

int DataTable::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant DataTable::value(int row, const QString &field) const
{
    const int index = fieldIndex(field);
    // An unknown field gives a null QVariant, not an error.
    return index < 0 ? QVariant() : value(row, index);
}

void DataTable::addRow(QVariantList values)
{
    // With three fields, a row of five keeps its first three values, and a row of one gets two
    // null values.
    values.resize(m_fields.size());
    m_rows.append(std::move(values));
}

} // namespace bovitrak::reports
