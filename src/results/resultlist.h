#pragma once

#include "results/resultrun.h"
#include "common/hladanie.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QSqlQueryModel;
class QTableView;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::ui {
class DBNavigator;
class FormatCisel;
class UsporiadanyModel;
} // namespace bovitrak::ui

namespace bovitrak::results {

// The result of a run shown in a read-only grid of a work area, with its print
// and its workbook: every work area that shows a result binds its grid, its
// navigator and its "Tlač" and "Excel" buttons to one of these.
//
//   DBGridVysledok = ui::makeGrid(this, "DBGridVysledok");
//   vysledok = new results::ResultList(dm, DBGridVysledok, this);
//   vysledok->setNavigator(DBNavigatorVysledok);
//   vysledok->setPrintButton(BitBtnTlac);
//   vysledok->setExcelButton(BitBtnExcel);
//   vysledok->setFormat("cena_davka", "###.##");
//   vysledok->show(Stado::prehladKrav(krok, podn, od, po));   // every row, from the first one
//   vysledok->setOrder("cis_plem ASC");                        // the sort group's order
//   vysledok->locate({{"cis_plem"}, {hladane}});               // the search group
//
// The rows are read whole (db::loadWholeModel) under the wait cursor, so the
// client-side sort (ui::UsporiadanyModel, Slovak order) and the searches see
// every row; real numbers show as ui::FormatCisel shows them. "Tlač" prints the
// rows read, in the statement's order (a layout's groups follow it), through
// reports::printReport with the run's report, data set and parameters. "Excel"
// writes the rows in the order the grid shows them through the one spreadsheet
// path (exportResult, under the wait cursor) into the output folder and opens
// the workbook. Messages go through ui::dialogs() only.
class ResultList : public QObject {
    Q_OBJECT
public:
    ResultList(db::TDMBovidat &dm, QTableView *grid, QObject *parent = nullptr);

    // The navigator beside the grid: a browse-only one, its moving buttons walk the rows.
    void setNavigator(ui::DBNavigator *navigator);
    // Buttons that print the result and write its workbook; enabled while a
    // result is shown.
    void setPrintButton(QAbstractButton *button);
    void setExcelButton(QAbstractButton *button);
    // The display format of a real column ("###.##"); others show their shortest form.
    void setFormat(const QString &field, const QString &format);
    // The columns the grid shows, in this order, with their titles; the others
    // are hidden. Empty: every column under its field's name.
    void setColumns(const QList<QPair<QString, QString>> &fieldsAndTitles);

    // Reads every row of the run and shows them from the first one, in the
    // order set. A refused statement shows the server's message with the run's
    // caption and leaves the grid empty; answers whether the result is shown.
    bool show(const ResultRun &run);
    // Empties the grid and forgets the run.
    void clear();
    bool isShown() const { return m_shown; }
    const ResultRun &run() const { return m_run; }
    int rowCount() const;

    // The client-side order ("byk_lin ASC, byk_reg DESC"); empty: the statement's.
    void setOrder(const QString &order);
    // Puts the grid on the first row, in the order shown, that matches the
    // search; answers false (the current row stays) when none does.
    bool locate(const common::Hladanie &search);

    // Prints the rows shown; answers true when the report ran.
    bool print();
    // Writes the workbook; answers its path, or an empty text when none was written.
    QString exportWorkbook();

    QTableView *grid() const { return m_grid; }
    ui::UsporiadanyModel *model() const { return m_model; }
    QSqlQueryModel *data() const { return m_data; }

private:
    void applyColumns();
    void updateButtons();

    db::TDMBovidat &m_dm;
    QTableView *m_grid;
    QSqlQueryModel *m_data;
    ui::UsporiadanyModel *m_model;
    ui::FormatCisel *m_format;
    ui::DBNavigator *m_navigator = nullptr;
    QPointer<QAbstractButton> m_printButton;
    QPointer<QAbstractButton> m_excelButton;
    QList<QPair<QString, QString>> m_columns;
    ResultRun m_run;
    bool m_shown = false;
};

} // namespace bovitrak::results
