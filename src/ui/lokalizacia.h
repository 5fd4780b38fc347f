#pragma once

#include "common/hladanie.h"

#include <QAbstractItemModel>
#include <QList>
#include <QString>
#include <QStringList>

namespace bovitrak::ui {

// The model's column of a data set's field: by the record of a QSqlQueryModel
// (through proxies to their source), or by the header's Qt::EditRole name; -1 when
// the model has no such field.
int stlpecPodlaMena(const QAbstractItemModel &model, const QString &meno);

// The row of the first record (in the order the model shows) that matches the
// search, or -1. `stlpce` are the model's column indexes of the search's columns.
// A number column compares with a typed number as numbers ("0002" and " 2 "
// find 2; as the last, prefix value "1" finds 12); other values as text.
int lokalizuj(const QAbstractItemModel &model, const QList<int> &stlpce, const common::Hladanie &hladanie);
// The same, finding the columns by the model's horizontal header names as the
// data set names its fields (a QSqlQueryModel before titles are set, or any model
// whose Qt::EditRole header data holds the field names).
int lokalizujPodlaMien(const QAbstractItemModel &model, const common::Hladanie &hladanie);

} // namespace bovitrak::ui
