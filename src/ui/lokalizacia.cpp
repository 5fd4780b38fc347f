#include "ui/lokalizacia.h"

#include <QAbstractProxyModel>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::ui {

int lokalizuj(const QAbstractItemModel &model, const QList<int> &stlpce, const common::Hladanie &hladanie)
{
    if (hladanie.jePrazdne() || stlpce.size() != hladanie.hodnoty.size())
        return -1;
    const int posledny = stlpce.size() - 1;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok) {
        bool zhoda = true;
        for (int i = 0; i <= posledny && zhoda; ++i) {
            if (stlpce.at(i) < 0)
                return -1;
            const QString hodnota = model.data(model.index(riadok, stlpce.at(i))).toString();
            zhoda = i == posledny ? hodnota.startsWith(hladanie.hodnoty.at(i), hladanie.velkostPismen)
                                  : hodnota.compare(hladanie.hodnoty.at(i), hladanie.velkostPismen) == 0;
        }
        if (zhoda)
            return riadok;
    }
    return -1;
}

int stlpecPodlaMena(const QAbstractItemModel &model, const QString &meno)
{
    // A proxy that keeps the columns (a sorting one) answers with its source's fields.
    const QAbstractItemModel *zdroj = &model;
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(zdroj)) {
        if (!proxy->sourceModel() || proxy->sourceModel()->columnCount() != model.columnCount())
            break;
        zdroj = proxy->sourceModel();
    }
    if (const auto *sqlModel = qobject_cast<const QSqlQueryModel *>(zdroj))
        return sqlModel->record().indexOf(meno);
    for (int c = 0; c < zdroj->columnCount(); ++c) {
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
