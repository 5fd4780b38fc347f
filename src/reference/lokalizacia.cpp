/*
 * Finds the first row of a model that matches a search, column by column. lokalizujPodlaMien turns
 * the search's column names into model column indexes, and lokalizuj then scans the rows from the
 * top.
 */
#include "lokalizacia.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

namespace bovitrak::reference {

int lokalizuj(const QAbstractItemModel &model, const QList<int> &stlpce, const Hladanie &hladanie)
{
    // A search with no columns, or whose values do not pair one to one with its columns, finds
    // nothing.
    if (hladanie.jePrazdne() || stlpce.size() != hladanie.hodnoty.size())
        return -1;
    const int posledny = stlpce.size() - 1;
    for (int riadok = 0; riadok < model.rowCount(); ++riadok) {
        bool zhoda = true;
        for (int i = 0; i <= posledny && zhoda; ++i) {
            // A column that was not found (-1) ends the whole search with -1.
            if (stlpce.at(i) < 0)
                return -1;
            const QString hodnota = model.data(model.index(riadok, stlpce.at(i))).toString();
            // With values {"12","AB"}, a row "12","ABC" matches, but "123","AB" does not.
            zhoda = i == posledny ? hodnota.startsWith(hladanie.hodnoty.at(i), hladanie.velkostPismen)
                                  : hodnota.compare(hladanie.hodnoty.at(i), hladanie.velkostPismen) == 0;
        }
        if (zhoda)
            return riadok;
    }
    return -1;
}

int lokalizujPodlaMien(const QAbstractItemModel &model, const Hladanie &hladanie)
{
    QList<int> stlpce;
    const auto *sqlModel = qobject_cast<const QSqlQueryModel *>(&model);
    for (const QString &meno : hladanie.stlpce) {
        int index = -1;
        if (sqlModel) {
            index = sqlModel->record().indexOf(meno);
        } else {
            for (int c = 0; c < model.columnCount() && index < 0; ++c) {
                if (model.headerData(c, Qt::Horizontal, Qt::EditRole).toString().compare(meno, Qt::CaseInsensitive) == 0)
                    index = c;
            }
        }
        stlpce << index;
    }
    return lokalizuj(model, stlpce, hladanie);
}

} // namespace bovitrak::reference
