#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QString>

namespace bovitrak::reference {

// One of the eight fixed code tables shown for reading.
struct Ciselnik {
    struct Stlpec {
        QString pole;
        QString titulok;
    };
    QString meno;    // the part after the control kind: TabSheet<meno>, DBGrid<meno> ...
    QString zalozka; // tab caption with its accelerator
    QString skupina; // group box caption, with its trailing blank
    QString tabulka;
    QList<Stlpec> stlpce;

    // The eight code lists in the order of their tab sheets.
    static const QList<Ciselnik> &vsetky();
};

// The read-only data set of one code list: "SELECT * FROM <table>;" on the
// shared connection, with the column titles of the list. It stays as read until
// it is closed; opening an open one reads nothing again.
class CiselnikModel : public QSqlQueryModel {
    Q_OBJECT
public:
    CiselnikModel(const Ciselnik &ciselnik, const QSqlDatabase &db, QObject *parent = nullptr);

    const Ciselnik &ciselnik() const { return m_ciselnik; }
    QString statement() const;

    // Reads the table unless already open; throws DbError.
    void open();
    void close();
    bool isOpen() const { return m_open; }

    // Whether the grid shows the column (the list's columns; a table may hold more).
    bool jeZobrazeny(int column) const;

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int stlpecCiselnika(int column) const;

    Ciselnik m_ciselnik;
    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace bovitrak::reference
