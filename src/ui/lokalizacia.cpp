/*
 * Finds the first model row that matches a common::Hladanie by comparing values column by column.
 * Only the last value may match as a prefix. Field names are turned into columns through proxies
 * that keep the column count down to the SQL record, or else by header names. zhodaCisla reports
 * whether it could decide a numeric comparison, and zhoda falls back to a text comparison when it
 * could not.
 */
#include "ui/lokalizacia.h"

#include "common/displayformat.h"

#include <QAbstractProxyModel>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::ui {

namespace {

bool jeRealneCislo(const QVariant &v)
{
    return !v.isNull() && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float);
}

// A value of a number column matches a typed number as a number: the list may
// show it with leading zeros or blanks ("0002", " 2 " find 2). As a prefix, the
// typed whole number's digits begin the value's digits ("1" finds 12). Anything
// else compares as text.
bool zhodaCisla(const QVariant &hodnota, const QString &hladana, bool predpona, bool *rozhodnute)
{
    *rozhodnute = false;
    const QString text = hladana.trimmed();
    bool ok = false;
    if (common::format::isWholeNumber(hodnota)) {
        const qlonglong cislo = text.toLongLong(&ok);
        // A typed text that is not an integer leaves the case undecided, so the value is compared
        // as text.
        if (!ok)
            return false;
        *rozhodnute = true;
        if (!predpona)
            return hodnota.toLongLong() == cislo;
        // The prefix test runs on the canonical digits: typed "01" becomes "1" and finds 12, and
        // the value 0002 becomes "2".
        return QString::number(hodnota.toLongLong()).startsWith(QString::number(cislo));
    }
    // A real column is compared exactly, with a comma taken as the decimal point ("2,5" finds
    // 2.5). A prefix search on a real is compared as text.
    if (jeRealneCislo(hodnota) && !predpona) {
        QString bodka = text;
        bodka.replace(QLatin1Char(','), QLatin1Char('.'));
        const double cislo = bodka.toDouble(&ok);
        if (!ok)
            return false;
        *rozhodnute = true;
        return hodnota.toDouble() == cislo;
    }
    return false;
}

bool zhoda(const QVariant &hodnota, const QString &hladana, bool predpona, Qt::CaseSensitivity velkost)
{
    bool rozhodnute = false;
    const bool cislo = zhodaCisla(hodnota, hladana, predpona, &rozhodnute);
    if (rozhodnute)
        return cislo;
    const QString text = hodnota.toString();
    return predpona ? text.startsWith(hladana, velkost) : text.compare(hladana, velkost) == 0;
}

} // namespace

int lokalizuj(const QAbstractItemModel &model, const QList<int> &stlpce, const common::Hladanie &hladanie)
{
    // An empty search, or a column list that does not pair with the values, finds nothing.
    if (hladanie.jePrazdne() || stlpce.size() != hladanie.hodnoty.size())
        return -1;
    const int posledny = stlpce.size() - 1;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok) {
        bool zhodny = true;
        for (int i = 0; i <= posledny && zhodny; ++i) {
            // An unknown column (-1) ends the search with no row, rather than being skipped. It is
            // tested only once rows are reached.
            if (stlpce.at(i) < 0)
                return -1;
            // Only the last value (i == posledny) is matched as a prefix; all the others must
            // match whole.
            zhodny = zhoda(model.data(model.index(riadok, stlpce.at(i)), Qt::EditRole), hladanie.hodnoty.at(i),
                           i == posledny, hladanie.velkostPismen);
        }
        if (zhodny)
            return riadok;
    }
    return -1;
}

int stlpecPodlaMena(const QAbstractItemModel &model, const QString &meno)
{
    // A proxy that keeps the columns (a sorting one) answers with its source's fields.
    const QAbstractItemModel *zdroj = &model;
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(zdroj)) {
        // A proxy that changes the column count stops the walk, because its column indexes would
        // no longer be the source's indexes.
        if (!proxy->sourceModel() || proxy->sourceModel()->columnCount() != model.columnCount())
            break;
        zdroj = proxy->sourceModel();
    }
    if (const auto *sqlModel = qobject_cast<const QSqlQueryModel *>(zdroj))
        return sqlModel->record().indexOf(meno);
    for (int c = 0; c < zdroj->columnCount(); ++c) {
        // Header names are compared without regard to case.
        if (zdroj->headerData(c, Qt::Horizontal, Qt::EditRole).toString().compare(meno, Qt::CaseInsensitive) == 0)
            return c;
    }
    return -1;
}

int lokalizujPodlaMien(const QAbstractItemModel &model, const common::Hladanie &hladanie)
{
    QList<int> stlpce;
    for (const QString &meno : hladanie.stlpce)
        stlpce << stlpecPodlaMena(model, meno);
    return lokalizuj(model, stlpce, hladanie);
}

} // namespace bovitrak::ui
