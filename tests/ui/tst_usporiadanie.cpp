/*
 * Checks that UsporiadanyModel sorts the rows of a four-column model by an order string, and that
 * locating a name follows the sorted rows. The source model is filled once, and each test puts a
 * fresh sorting model over it. The name column is read back to compare what is shown.
 */
#include "reference/byky.h"
#include "ui/lokalizacia.h"
#include "ui/usporiadanie.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace bovitrak;
using namespace bovitrak::reference;

class TestUsporiadanie : public QObject {
    Q_OBJECT
    QStandardItemModel source{0, 4};

    // Reads column 2, byk_meno, row by row in the order the model shows.
    QStringList names(const QAbstractItemModel &m) const
    {
        QStringList out;
        for (int r = 0; r < m.rowCount(); ++r)
            out << m.data(m.index(r, 2)).toString();
        return out;
    }

private slots:
    void initTestCase()
    {
        source.setHorizontalHeaderLabels({QStringLiteral("byk_lin"), QStringLiteral("byk_reg"),
                                          QStringLiteral("byk_meno"), QStringLiteral("cena_davka")});
        const QList<std::tuple<QString, QString, QString, double>> rows = {
            {QStringLiteral(" HF"), QStringLiteral("002"), QStringLiteral("dano"), 9.0},
            {QStringLiteral("  H"), QStringLiteral("001"), QStringLiteral("Adam"), 10.0},
            {QStringLiteral(" HF"), QStringLiteral("001"), QStringLiteral("Čestmír"), 100.0},
            {QStringLiteral("SIM"), QStringLiteral("003"), QStringLiteral("Cyril"), 9.5},
        };
        for (const auto &[lin, reg, meno, cena] : rows) {
            auto *price = new QStandardItem;
            // The price is stored as a number, not text, so a numeric order puts 9 before 9.5
            // before 10 before 100. A text order would put "10" and "100" ahead of "9".
            price->setData(cena, Qt::DisplayRole);
            source.appendRow({new QStandardItem(lin), new QStandardItem(reg), new QStandardItem(meno), price});
        }
    }

    void order_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("identification") << textyByky::PoradieBykovPodlaIdentifikacie
                                        << QStringList{"Adam", "Čestmír", "dano", "Cyril"};
        QTest::newRow("name, Slovak order, case ignored")
            << textyByky::PoradieBykovPodlaMena << QStringList{"Adam", "Cyril", "Čestmír", "dano"};
        QTest::newRow("price as a number") << "cena_davka ASC" << QStringList{"dano", "Cyril", "Adam", "Čestmír"};
        QTest::newRow("descending") << "cena_davka DESC" << QStringList{"Čestmír", "Adam", "Cyril", "dano"};
        // An empty order gives back the rows as appended.
        QTest::newRow("cleared: data set order") << "" << QStringList{"dano", "Adam", "Čestmír", "Cyril"};
    }
    void order()
    {
        QFETCH(QString, order);
        QFETCH(QStringList, shown);
        ui::UsporiadanyModel model;
        model.setSourceModel(&source);
        // Setting an order first shows that the next call replaces it rather than adding to it.
        model.nastavPoradie(QStringLiteral("byk_meno DESC")); // an earlier order is replaced
        model.nastavPoradie(order);
        QCOMPARE(names(model), shown);
        QCOMPARE(model.poradie(), order);
    }

    void locateFollowsShownOrder()
    {
        ui::UsporiadanyModel model;
        model.setSourceModel(&source);
        model.nastavPoradie(textyByky::PoradieBykovPodlaIdentifikacie);
        // In the identification order the first " HF" row stands at row 1, while in the source it
        // is row 0. The result therefore follows the shown rows.
        QCOMPARE(ui::lokalizujPodlaMien(model, Byky::hladanieByka(QStringLiteral("hf"), {}, {})), 1);
        QCOMPARE(ui::lokalizujPodlaMien(model, Byky::hladanieByka({}, {}, QStringLiteral("cy"))), 3);
    }
};

QTEST_GUILESS_MAIN(TestUsporiadanie)
#include "tst_usporiadanie.moc"
