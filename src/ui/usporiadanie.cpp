/*
 * Sorts a proxy view by a list of named fields parsed from text such as "byk_lin ASC, byk_reg
 * DESC". nastavPoradie turns that text into column keys and restarts sorting. lessThan then walks
 * the keys in the order given, comparing numbers as numbers and anything else with the Slovak
 * collator. When every key ties, it compares source rows, so equal records keep their source
 * order.
 */
#include "ui/usporiadanie.h"

#include "ui/lokalizacia.h"

#include <QLocale>

namespace bovitrak::ui {

UsporiadanyModel::UsporiadanyModel(QObject *parent)
    : QSortFilterProxyModel(parent), m_collator(QLocale(QLocale::Slovak, QLocale::Slovakia))
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

void UsporiadanyModel::nastavPoradie(const QString &poradie)
{
    m_poradie = poradie;
    m_kluce.clear();
    if (sourceModel()) {
        const QStringList casti = poradie.split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString &cast : casti) {
            // simplified() collapses runs of spaces, so "lin  DESC" still splits into the field
            // and its direction. Any word other than DESC, or no second word at all, means
            // ascending.
            const QStringList slova = cast.simplified().split(QLatin1Char(' '));
            const int stlpec = stlpecPodlaMena(*sourceModel(), slova.value(0));
            if (stlpec >= 0)
                m_kluce.append({stlpec, slova.value(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
        }
    }
    if (m_kluce.isEmpty()) {
        // Column -1 switches sorting off, which gives back the source model's own order.
        sort(-1);
        invalidate();
    } else {
        // The keys decide in lessThan; the column only switches sorting on.
        sort(0, Qt::AscendingOrder);
        invalidate();
    }
}

bool UsporiadanyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    for (const Kluc &k : m_kluce) {
        const QVariant a = sourceModel()->data(sourceModel()->index(left.row(), k.stlpec, left.parent()));
        const QVariant b = sourceModel()->data(sourceModel()->index(right.row(), k.stlpec, right.parent()));
        int rozdiel = 0;
        // Strings always go through the collator, even when they would convert to double, so a
        // code like "001" sorts as text. A null value also sorts as text.
        const bool cisla = a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString &&
                           a.canConvert<double>() && b.canConvert<double>() && !a.isNull() && !b.isNull();
        if (cisla) {
            const double x = a.toDouble(), y = b.toDouble();
            rozdiel = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            rozdiel = m_collator.compare(a.toString(), b.toString());
        }
        if (rozdiel != 0)
            return k.zostupne ? rozdiel > 0 : rozdiel < 0;
    }
    return left.row() < right.row();
}

} // namespace bovitrak::ui
