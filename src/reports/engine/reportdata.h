#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;
class QSqlQueryModel;

namespace bovitrak::db {
class ScratchQuery;
}

namespace bovitrak::reports {

// The rows a report prints: a snapshot of a data set, taken when the report
// runs, so the renderer works on plain values and never touches a query.
// Field names are matched without regard to case, as the server matches them.
class DataTable {
public:
    DataTable() = default;
    explicit DataTable(QStringList fields) : m_fields(std::move(fields)) {}

    // Every row of an open query. A query that is not forward-only (Qt's
    // default) is read from its first row and left on the row it stood on; a
    // forward-only query is read from where it stands.
    static DataTable fromQuery(QSqlQuery &query);
    // Every row of the model (rows not fetched yet are fetched).
    static DataTable fromModel(QSqlQueryModel &model);
    // Every row of an open scratch query; it is left on its first row.
    static DataTable fromScratch(db::ScratchQuery &query);

    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &name) const; // -1 when absent
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }

    int rowCount() const { return int(m_rows.size()); }
    const QVariantList &row(int index) const { return m_rows.at(index); }
    QVariant value(int row, int field) const { return m_rows.at(row).value(field); }
    QVariant value(int row, const QString &field) const;

    // Appends a row; values beyond the fields are ignored, missing ones are NULL.
    void addRow(QVariantList values);

private:
    QStringList m_fields;
    QList<QVariantList> m_rows;
};

} // namespace bovitrak::reports
