#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace bovitrak::reference {

// A search of a list as its search group builds it: the columns to match and
// the values typed, in order. Every value but the last must match whole, the
// last one as a prefix.
struct Hladanie {
    QStringList stlpce;
    QStringList hodnoty;
    Qt::CaseSensitivity velkostPismen = Qt::CaseSensitive;

    bool jePrazdne() const { return stlpce.isEmpty(); }
};

// The model's column of a data set's field: by the record of a QSqlQueryModel
// (through proxies to their source), or by the header's Qt::EditRole name; -1 when
// the model has no such field.
int stlpecPodlaMena(const QAbstractItemModel &model, const QString &meno);

// The row of the first record (in the order the model shows) that matches the
// search, or -1. `stlpce` are the model's column indexes of the search's columns.
int lokalizuj(const QAbstractItemModel &model, const QList<int> &stlpce, const Hladanie &hladanie);
// The same, finding the columns by the model's horizontal header names as the
// data set names its fields (a QSqlQueryModel before titles are set, or any model
// whose Qt::EditRole header data holds the field names).
int lokalizujPodlaMien(const QAbstractItemModel &model, const Hladanie &hladanie);

} // namespace bovitrak::reference
