#pragma once

#include <QCollator>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

namespace bovitrak::ui {

// The client-side sort of an open list: the grid shows this model over the data
// set, and a sort group item sets its order as the lists name it
// ("byk_lin ASC, byk_reg ASC"). Texts compare in Slovak order, numbers as numbers.
class UsporiadanyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit UsporiadanyModel(QObject *parent = nullptr);

    // Fields with ASC or DESC, separated by commas; an empty order shows the
    // data set's own order. Fields the data set lacks are passed over.
    void nastavPoradie(const QString &poradie);
    QString poradie() const { return m_poradie; }

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    struct Kluc {
        int stlpec;
        bool zostupne;
    };
    QString m_poradie;
    QList<Kluc> m_kluce;
    QCollator m_collator;
};

} // namespace bovitrak::ui
