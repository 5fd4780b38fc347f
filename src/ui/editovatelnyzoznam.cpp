/*
 * Binds a QSqlTableModel in manual-submit mode to a grid through a UsporiadanyModel proxy, and
 * turns the navigator's clicks into add, edit, store, cancel, delete and refresh. Edits stay
 * cached in m_data until uloz writes them. That happens when the user leaves a changed row, adds a
 * row, refreshes or presses Post. uloz checks the changed rows with kontrolaBunky, calls
 * predUlozenim, writes through zapis (in a transaction when vTransakcii is set), calls poUlozeni
 * and returns the grid to the same record by its primary key. m_vracia marks the class's own
 * cursor moves, so bunkaOpustena ignores them.
 */
#include "ui/editovatelnyzoznam.h"

#include "ui/usporiadanie.h"

#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/slovenskasprava.h"
#include "db/tdmbovidat.h"
#include "ui/dbnavigator.h"
#include "ui/editevents.h"
#include "ui/grid.h"
#include "ui/tabulkapoli.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlError>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QTimer>

namespace bovitrak::ui {

namespace {
const QString OtazkaVymazania = QStringLiteral("Vymazať záznam ?");
}

namespace {

// The cells of a column that is shown but never edited: no editor opens.
class DelegatCitania : public GridDelegate {
public:
    using GridDelegate::GridDelegate;
    // With no editor widget, the view cannot start editing the cell, while GridDelegate still
    // paints it.
    QWidget *createEditor(QWidget *, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return nullptr;
    }
};

} // namespace

void EditovatelnyZoznam::ukazOdmietnutie()
{
    // The model's last error is turned into a DbError and then into the reason text.
    ukazOdmietnutie(db::slovenskaSprava(db::DbError::fromSqlError(m_data->lastError())));
}

void EditovatelnyZoznam::ukazOdmietnutie(const QString &dovod)
{
    QString text = spravaChyby;
    // A blank reason leaves only spravaChyby in the box.
    if (!dovod.trimmed().isEmpty())
        text += QLatin1Char('\n') + dovod;
    dialogs().message(text, titulokChyby, ikonaChyby);
}

EditovatelnyZoznam::EditovatelnyZoznam(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator,
                                       QObject *parent)
    : QObject(parent), m_dm(dm), m_grid(grid), m_navigator(navigator)
{
    m_data = new QSqlTableModel(this, m_dm.connection());
    // Manual submit keeps edits cached until submitAll. isDirty, revertRow and revertAll below
    // rely on that cache.
    m_data->setEditStrategy(QSqlTableModel::OnManualSubmit);
    m_model = new UsporiadanyModel(this);
    // A row being typed stays where it is until the order is chosen again.
    m_model->setDynamicSortFilter(false);
    m_model->setSourceModel(m_data);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_navigator->setView(m_grid);
    m_navigator->setFocusPolicy(Qt::TabFocus);

    // Every move of the current cell goes through bunkaOpustena, which checks and stores the cell
    // or row left.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &EditovatelnyZoznam::bunkaOpustena);
    connect(m_grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                // SubmitModelCache is the hint for a cell editor closed by Enter; the cursor then
                // moves to the next visible column.
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    dalsiStlpec();
            });
    // Enter in an open cell reaches the grid too; the cell's own closing moves on.
    ui::onEnter(m_grid, [this] {
        // Only without an open editor: with one, the closeEditor handler above already moves on,
        // and both together would skip a column.
        if (!m_grid->indexWidget(m_grid->currentIndex()))
            dalsiStlpec();
    });
    connect(m_navigator, &ui::DBNavigator::clicked, this, [this](ui::DBNavigator::Button button) {
        switch (button) {
        case ui::DBNavigator::Insert:
            pridaj();
            break;
        case ui::DBNavigator::Edit:
            oprav();
            break;
        case ui::DBNavigator::Post:
            uloz();
            break;
        case ui::DBNavigator::Cancel:
            zrus();
            break;
        case ui::DBNavigator::Delete:
            zmaz();
            break;
        case ui::DBNavigator::Refresh:
            // Refresh is ignored while edits are pending.
            if (!jeZmeneny())
                otvor();
            break;
        default:
            break;
        }
    });
}

void EditovatelnyZoznam::otvor()
{
    // Rows typed and not yet stored are stored before the list is read again;
    // a refused one stays in the grid with the reason shown.
    if (m_otvoreny && jeZmeneny() && !uloz())
        return;
    // Table, filter and sort are set before the read so that they apply to it.
    m_data->setTable(m_tabulka);
    m_data->setFilter(m_filter);
    // An empty or unknown m_poradieCitania gives -1, and no sort is set.
    const int stlpecPoradia = m_poradieCitania.isEmpty() ? -1 : m_data->record().indexOf(m_poradieCitania);
    if (stlpecPoradia >= 0)
        m_data->setSort(stlpecPoradia, Qt::AscendingOrder);
    db::loadWholeModel(*m_data);
    zobrazStlpce();
    // Dynamic sorting is off, so the proxy's current order is applied again to the rows just read.
    m_model->nastavPoradie(m_model->poradie());
    m_otvoreny = true;
    ui::toFirstRow(m_grid);
}

void EditovatelnyZoznam::zatvor()
{
    // Drops the rows together with any cached edits.
    m_data->clear();
    m_otvoreny = false;
}

void EditovatelnyZoznam::zobrazStlpce()
{
    // With no column list, the grid shows the columns as the model gives them.
    if (m_stlpce.isEmpty())
        return;
    QHeaderView *header = m_grid->horizontalHeader();
    for (int c = 0; c < m_data->columnCount(); ++c)
        m_grid->setColumnHidden(c, true);
    for (int i = 0; i < m_stlpce.size(); ++i) {
        const int c = m_data->record().indexOf(m_stlpce.at(i).first);
        if (c < 0)
            continue;
        m_data->setHeaderData(c, Qt::Horizontal, m_stlpce.at(i).second);
        m_grid->setColumnHidden(c, false);
        // Visual positions follow the list order and count the listed names the table lacks. With
        // m_stlpce ("B","A"), B moves to position 0 and A to position 1.
        header->moveSection(header->visualIndex(c), i);
    }
    for (const QString &meno : std::as_const(m_lenNaCitanie)) {
        const int c = m_data->record().indexOf(meno);
        if (c < 0)
            continue;
        if (!m_delegatCitania)
            m_delegatCitania = new DelegatCitania(this);
        // One DelegatCitania, made on first need, serves every read-only column.
        m_grid->setItemDelegateForColumn(c, static_cast<DelegatCitania *>(m_delegatCitania));
    }
    // Sized from a sample of the rows and the columns' defined lengths, read once.
    if (!m_znakyNacitane && !m_tabulka.isEmpty()) {
        m_znaky = znakyStlpcov(m_dm, m_tabulka);
        m_znakyNacitane = true;
    }
    ui::fitColumns(m_grid, m_data->record(), m_znaky);
}

void EditovatelnyZoznam::nastavPoradie(const QString &poradie)
{
    m_model->nastavPoradie(poradie);
    // After a new order, the grid goes to the first row.
    ui::toFirstRow(m_grid);
}

int EditovatelnyZoznam::stlpec(const QString &meno) const
{
    return m_data->record().indexOf(meno);
}

QString EditovatelnyZoznam::hodnota(int riadok, const QString &stlpec) const
{
    // An unknown column name gives index -1, an invalid model index, and so an empty string.
    return m_data->data(m_data->index(riadok, this->stlpec(stlpec)), Qt::EditRole).toString();
}

void EditovatelnyZoznam::nastavHodnotu(int riadok, const QString &stlpec, const QVariant &hodnota)
{
    // The value stays cached in the model until uloz writes it.
    m_data->setData(m_data->index(riadok, this->stlpec(stlpec)), hodnota);
}

bool EditovatelnyZoznam::jeZmeneny() const
{
    return m_data->isDirty();
}

bool EditovatelnyZoznam::riadokZmeneny(int riadok) const
{
    // The model marks the changed cells; a new row has all of them marked.
    for (int c = 0; c < m_data->columnCount(); ++c) {
        // A row out of range gives invalid indexes, which are not dirty, so it counts as
        // unchanged.
        if (m_data->isDirty(m_data->index(riadok, c)))
            return true;
    }
    return false;
}

void EditovatelnyZoznam::bunkaOpustena(const QModelIndex &aktualna, const QModelIndex &predchadzajuca)
{
    // Skips the class's own moves, the grid's first placement and a move to the same cell.
    if (m_vracia || !predchadzajuca.isValid() || aktualna == predchadzajuca)
        return;
    const QModelIndex zdroj = m_model->mapToSource(predchadzajuca);
    // Only rows with cached changes are checked and stored.
    if (!zdroj.isValid() || !riadokZmeneny(zdroj.row()))
        return;
    // The persistent index follows its row if rows are inserted or removed before the timer fires.
    // m_vracia keeps the return itself from being checked again.
    const auto vratSa = [this, predchadzajuca] {
        // Back to the refused cell once the grid has finished its move.
        const QPersistentModelIndex spat(predchadzajuca);
        QTimer::singleShot(0, this, [this, spat] {
            if (!spat.isValid())
                return;
            m_vracia = true;
            m_grid->setCurrentIndex(spat);
            m_vracia = false;
        });
    };
    // kontrolaBunky gets the source row and the left column's field name; false sends the cursor
    // back to that cell.
    if (kontrolaBunky && !kontrolaBunky(zdroj.row(), m_data->record().fieldName(zdroj.column()))) {
        vratSa();
        return;
    }
    // Moving within the same row stores nothing yet.
    if (aktualna.isValid() && aktualna.row() == predchadzajuca.row())
        return;
    // Leaving a changed row stores it; the grid then stands on the row chosen.
    QStringList kluc;
    const QSqlIndex pk = m_data->primaryKey();
    const QModelIndex ciel = m_model->mapToSource(aktualna);
    // The target row's key is read now, because storing re-reads and re-sorts the rows. With
    // primary key (id) and target id 7, kluc is ["7"].
    for (int i = 0; i < pk.count() && ciel.isValid(); ++i)
        kluc << m_data->data(m_data->index(ciel.row(), stlpec(pk.fieldName(i))), Qt::EditRole).toString();
    const int cielovyStlpec = aktualna.isValid() ? aktualna.column() : 0;
    // Deferred so the store runs after the grid has finished its move.
    QTimer::singleShot(0, this, [this, kluc, cielovyStlpec, vratSa] {
        // Nothing is left to store if the edits were stored or cancelled in the meantime.
        if (!m_data->isDirty())
            return;
        // A refused row keeps what was typed, and the grid goes back to it
        // to be mended or cancelled.
        if (!uloz()) {
            vratSa();
            return;
        }
        const QSqlIndex pk = m_data->primaryKey();
        // An empty kluc (no primary key, or no target cell) leaves the cursor where uloz put it.
        for (int r = 0; r < m_model->rowCount() && !kluc.isEmpty(); ++r) {
            bool zhoda = true;
            for (int i = 0; i < pk.count() && zhoda; ++i)
                zhoda = m_model->index(r, stlpec(pk.fieldName(i))).data(Qt::EditRole).toString() == kluc.value(i);
            if (zhoda) {
                m_grid->setCurrentIndex(m_model->index(r, cielovyStlpec));
                return;
            }
        }
    });
}

void EditovatelnyZoznam::dalsiStlpec()
{
    const QModelIndex aktualna = m_grid->currentIndex();
    if (!aktualna.isValid())
        return;
    QHeaderView *header = m_grid->horizontalHeader();
    QList<int> viditelne;
    // Visible columns are collected in their on-screen order.
    for (int v = 0; v < header->count(); ++v) {
        const int c = header->logicalIndex(v);
        if (!m_grid->isColumnHidden(c))
            viditelne << c;
    }
    if (viditelne.isEmpty())
        return;
    const int i = viditelne.indexOf(aktualna.column());
    // Wraps to the first visible column. With viditelne [3,0,5] and the current column 5, i is 2,
    // i+1 is 3 and not below the size, so dalsi is 3.
    const int dalsi = viditelne.at(i < 0 || i + 1 >= viditelne.size() ? 0 : i + 1);
    m_grid->setCurrentIndex(m_model->index(aktualna.row(), dalsi));
}

void EditovatelnyZoznam::pridaj()
{
    // Pending edits are stored first; a refused store cancels the add.
    if (jeZmeneny() && !uloz())
        return;
    const int riadok = m_data->rowCount();
    // The new row goes at the end of the source model. Its cells are all dirty, so riadokZmeneny
    // reports it.
    m_data->insertRow(riadok);
    int prvy = 0;
    for (int v = 0; v < m_grid->horizontalHeader()->count(); ++v) {
        const int c = m_grid->horizontalHeader()->logicalIndex(v);
        if (!m_grid->isColumnHidden(c)) {
            prvy = c;
            break;
        }
    }
    const QModelIndex index = m_model->mapFromSource(m_data->index(riadok, prvy));
    // m_vracia keeps bunkaOpustena from checking the row being left for this move.
    m_vracia = true;
    m_grid->setCurrentIndex(index);
    m_vracia = false;
    m_grid->scrollTo(index);
    m_grid->setFocus(Qt::OtherFocusReason);
    // The editor opens in the first column shown on screen, or in column 0 when all are hidden.
    m_grid->edit(index);
}

void EditovatelnyZoznam::oprav()
{
    if (m_grid->currentIndex().isValid()) {
        m_grid->setFocus(Qt::OtherFocusReason);
        m_grid->edit(m_grid->currentIndex());
    }
}

bool EditovatelnyZoznam::skontrolujZmeneneRiadky()
{
    // Stops at the first refused cell in row order, then in m_stlpce order, and puts the cursor
    // there.
    for (int r = 0; r < m_data->rowCount(); ++r) {
        if (!riadokZmeneny(r))
            continue;
        for (const auto &s : std::as_const(m_stlpce)) {
            // Only columns listed in m_stlpce are checked; with no kontrolaBunky, every row
            // passes.
            if (kontrolaBunky && !kontrolaBunky(r, s.first)) {
                m_vracia = true;
                m_grid->setCurrentIndex(m_model->mapFromSource(m_data->index(r, stlpec(s.first))));
                m_vracia = false;
                return false;
            }
        }
    }
    return true;
}

bool EditovatelnyZoznam::uloz()
{
    // An open editor gives its text to the row first.
    if (QWidget *editor = m_grid->indexWidget(m_grid->currentIndex()))
        emit m_grid->itemDelegate()->commitData(editor);
    m_grid->setFocus(Qt::OtherFocusReason);
    // Nothing is changed: success without a write.
    if (!jeZmeneny())
        return true;
    if (!skontrolujZmeneneRiadky())
        return false;
    QList<int> zmenene;
    // Changed rows are collected before the write, since the write clears the marks.
    for (int r = 0; r < m_data->rowCount(); ++r) {
        if (riadokZmeneny(r))
            zmenene << r;
    }
    for (int r : std::as_const(zmenene)) {
        // predUlozenim runs for each changed source row before the write, so values it sets are
        // written too.
        if (predUlozenim)
            predUlozenim(r);
    }
    const QSqlIndex pk = m_data->primaryKey();
    QStringList kluc;
    // The current row's key is kept, so the cursor can find that record again after the re-read
    // and re-sort.
    const QModelIndex aktualna = m_model->mapToSource(m_grid->currentIndex());
    for (int i = 0; i < pk.count() && aktualna.isValid(); ++i)
        kluc << hodnota(aktualna.row(), pk.fieldName(i));
    const int stlpecAktualny = m_grid->currentIndex().isValid() ? m_grid->currentIndex().column() : 0;
    // On a refused write, the cached edits stay and the cursor does not move.
    if (!zapis(zmenene))
        return false;
    if (poUlozeni)
        poUlozeni();
    // All rows are fetched, so the search by key below sees every row.
    while (m_data->canFetchMore())
        m_data->fetchMore();
    m_model->nastavPoradie(m_model->poradie());
    for (int r = 0; r < m_model->rowCount() && !kluc.isEmpty(); ++r) {
        bool zhoda = true;
        for (int i = 0; i < pk.count() && zhoda; ++i)
            zhoda = m_model->index(r, stlpec(pk.fieldName(i))).data(Qt::EditRole).toString() == kluc.value(i);
        if (zhoda) {
            m_vracia = true;
            m_grid->setCurrentIndex(m_model->index(r, stlpecAktualny));
            m_vracia = false;
            return true;
        }
    }
    // No row has the key (no primary key, or no current row), so the grid goes to the first row.
    ui::toFirstRow(m_grid);
    return true;
}

bool EditovatelnyZoznam::zapis(const QList<int> &zmenene)
{
    // Without vTransakcii, the model's submit is the whole write.
    if (!vTransakcii) {
        if (!m_data->submitAll()) {
            ukazOdmietnutie();
            return false;
        }
        return true;
    }
    try {
        db::Transaction t(m_dm);
        // vTransakcii gets the source rows about to be written; its own writes share the
        // transaction with the submit.
        vTransakcii(zmenene);
        if (!m_data->submitAll()) {
            ukazOdmietnutie();
            return false; // rolled back with what ran before
        }
        t.commit();
    } catch (const db::DbError &e) {
        // A DbError thrown by vTransakcii or the transaction is shown; the cached edits stay in
        // the model.
        ukazOdmietnutie(db::slovenskaSprava(e));
        return false;
    }
    return true;
}

void EditovatelnyZoznam::zrus()
{
    if (QWidget *editor = m_grid->indexWidget(m_grid->currentIndex()))
        emit m_grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    // The row is read before the revert, which can remove inserted rows and shorten the list.
    const int riadok = ui::currentRow(m_grid);
    m_vracia = true;
    // The revert can move the current cell; m_vracia keeps that move from being checked.
    m_data->revertAll();
    m_vracia = false;
    if (riadok >= 0)
        ui::toRow(m_grid, qMin(riadok, m_model->rowCount() - 1));
    m_navigator->setFocus(Qt::OtherFocusReason);
}

bool EditovatelnyZoznam::zmaz()
{
    const QModelIndex aktualna = m_model->mapToSource(m_grid->currentIndex());
    // With no current cell, nothing is asked and false is returned.
    if (!aktualna.isValid())
        return false;
    // askDefaultNo, so Enter does not confirm the deletion.
    if (!dialogs().askDefaultNo(OtazkaVymazania, QStringLiteral("Potvrdenie")))
        return false;
    // The proxy row is kept so the grid can go back to the same position afterwards.
    const int riadok = m_grid->currentIndex().row();
    m_vracia = true;
    // Only this row goes: other rows keep what was typed in them.
    const int pocet = m_data->rowCount();
    m_data->revertRow(aktualna.row());
    bool ok = true;
    // A row not yet stored is gone with the revert.
    if (m_data->rowCount() == pocet) {
        // The row is marked as removed, and submitAll writes the deletion.
        m_data->removeRow(aktualna.row());
        ok = m_data->submitAll();
        if (!ok) {
            ukazOdmietnutie();
            // revertAll undoes the removal mark along with every other cached change.
            m_data->revertAll();
        }
    }
    m_vracia = false;
    while (m_data->canFetchMore())
        m_data->fetchMore();
    m_model->nastavPoradie(m_model->poradie());
    // The grid returns to the same position, or to the last row if fewer rows remain.
    ui::toRow(m_grid, qMin(riadok, m_model->rowCount() - 1));
    return ok;
}

} // namespace bovitrak::ui
