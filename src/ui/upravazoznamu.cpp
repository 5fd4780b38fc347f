/*
 * Binds a SQL query model to a read-only grid, a set of edit boxes and a navigator, and drives
 * them through the actions kept in m_stav. Rows flow from m_data through the sorting proxy m_model
 * into both the grid and a QDataWidgetMapper, so while browsing the boxes follow the grid's
 * current row. Box checks run when a box is left, through the hook sledujOpustenie installs, and
 * again for every box on Post. m_bezKontroly keeps focus moves made by this code from starting
 * checks of their own. Boxes and settings must be given before otvor(), which reads the rows,
 * sizes the boxes once and maps each box to its column by name; uloz and zmaz call the work area's
 * functions, end the action and reload.
 */
#include "ui/upravazoznamu.h"

#include "ui/form.h"
#include "ui/formatcisel.h"
#include "ui/lokalizacia.h"
#include "ui/usporiadanie.h"

#include "common/displayformat.h"
#include "common/odmietnutie.h"
#include "db/dberror.h"
#include "db/loadmodel.h"
#include "db/slovenskasprava.h"
#include "db/tdmbovidat.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/grid.h"
#include "ui/radiogroup.h"
#include "ui/tabulkapoli.h"

#include <QDataWidgetMapper>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyle>
#include <QTableView>

namespace bovitrak::ui {

namespace {

// Asked by zmaz before anything is deleted; the dialog's default answer is No.
const QString OtazkaVymazania = QStringLiteral("Vymazať záznam ?");

// Only a non-null Double or Float counts, so textPola formats just these and gives every other
// type as plain toString().
bool jeRealneCislo(const QVariant &v)
{
    return !v.isNull() && (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float);
}

// Puts the stored form into the boxes the user did not change for as long as a
// store runs, and their shown text back afterwards (a refused store leaves the
// boxes as they were).
class PresneHodnoty {
public:
    // For each box the user did not change, swaps the shown text for textPola()'s stored value and
    // remembers the shown text. A box already showing that value is skipped, so nothing needs
    // restoring for it.
    explicit PresneHodnoty(const UpravaZoznamu &zoznam)
    {
        for (QLineEdit *box : zoznam.polia()) {
            if (zoznam.poleZmenene(box))
                continue;
            const QString presny = zoznam.textPola(box);
            if (presny == box->text())
                continue;
            m_zobrazene.append({box, box->text()});
            box->setText(presny);
        }
    }
    // Runs on a normal return and also during unwinding when ulozenie throws, so a refused store
    // still leaves each box with the text it showed.
    ~PresneHodnoty()
    {
        for (const auto &[box, text] : std::as_const(m_zobrazene))
            box->setText(text);
    }
    // Copying is deleted: a copy would restore the same boxes a second time.
    PresneHodnoty(const PresneHodnoty &) = delete;
    PresneHodnoty &operator=(const PresneHodnoty &) = delete;

private:
    // Only the boxes whose text was swapped, each paired with the text it showed before.
    QList<std::pair<QLineEdit *, QString>> m_zobrazene;
};

} // namespace

// Builds the chain m_data → m_model → grid and mapper, and ends with zobrazStav so the starting
// state's buttons and disabled boxes hold even before otvor().
UpravaZoznamu::UpravaZoznamu(db::TDMBovidat &dm, QTableView *grid, ui::DBNavigator *navigator, ui::RadioGroup *akcie,
                             QObject *parent)
    : QObject(parent), m_dm(dm), m_grid(grid), m_navigator(navigator), m_akcie(akcie)
{
    m_data = new QSqlQueryModel(this);
    m_model = new UsporiadanyModel(this);
    m_model->setSourceModel(m_data);
    m_grid->setModel(m_model);
    m_format = new FormatCisel(this);
    m_grid->setItemDelegate(m_format);
    m_navigator->setView(m_grid);
    m_navigator->setFocusPolicy(Qt::TabFocus);

    m_mapper = new QDataWidgetMapper(this);
    m_mapper->setModel(m_model);
    // With ManualSubmit nothing typed into a box is written into the model; values reach the
    // database only through ulozenie.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    // The boxes have a delegate of their own: the grid's would report their
    // editing to the grid.
    m_formatBoxov = new FormatCisel(this);
    m_mapper->setItemDelegate(m_formatBoxov);

    // While browsing, the boxes follow the grid; a missing current row maps -1.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // A record being added or corrected keeps what was typed.
                if (m_stav.akcia() == Akcia::Pridaj || m_stav.akcia() == Akcia::Oprav)
                    return;
                m_mapper->setCurrentIndex(current.isValid() ? current.row() : -1);
            });
    // A re-sort can put another record on the current row number, so the mapper is re-pointed, but
    // only while m_stav.prehliada() holds, which leaves an edit in progress untouched.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] {
        if (m_stav.prehliada())
            m_mapper->setCurrentIndex(ui::currentRow(m_grid));
    });
    // Indexes 0 to 2 are cast to Akcia as they stand; any other index, such as -1 from a cleared
    // group, becomes Akcia::Ziadna, which zvolAkciu handles as Cancel.
    if (m_akcie)
        connect(m_akcie, &ui::RadioGroup::clicked, this,
                [this](int index) { zvolAkciu(index < 0 || index > 2 ? Akcia::Ziadna : static_cast<Akcia>(index)); });
    // Only Post, Cancel and Delete act here; every other button is ignored by this handler.
    connect(m_navigator, &ui::DBNavigator::clicked, this, [this](ui::DBNavigator::Button button) {
        switch (button) {
        case ui::DBNavigator::Post:
            uloz();
            break;
        case ui::DBNavigator::Cancel:
            zrus();
            break;
        case ui::DBNavigator::Delete:
            zmaz();
            break;
        default:
            break;
        }
    });
    zobrazStav();
}

// Both delegates get the same format, so a box's text can be compared with m_formatBoxov->text()
// in poleZmenene. The format's length becomes the column's width in characters: "###.##" gives 6.
void UpravaZoznamu::nastavFormat(const QString &stlpec, const QString &format)
{
    m_format->nastavFormat(stlpec, format);
    m_formatBoxov->nastavFormat(stlpec, format);
    m_znakyFormatu.insert(stlpec.toLower(), format.size());
}

// m_polia, m_kluceBoxov, m_povolenie and m_dlzky are parallel lists that share one index per box.
// textEdited fires only on user typing, never on setText, so text set by code does not mark a box
// as typed.
void UpravaZoznamu::pridajPole(QLineEdit *box, const QString &stlpec, bool kluc, int dlzka)
{
    box->setProperty("stlpec", stlpec);
    if (dlzka > 0)
        box->setMaxLength(dlzka);
    m_polia << box;
    m_kluceBoxov << kluc;
    m_povolenie << std::pair{true, !kluc};
    m_dlzky << dlzka;
    ui::onEnter(box, [this, box] { enterNaPoli(box); });
    connect(box, &QLineEdit::textEdited, this, [this, box] { m_napisane.insert(box); });
}

void UpravaZoznamu::nastavKontrolu(QLineEdit *box, std::function<void()> kontrola, const QString &titulok)
{
    nastavKontrolu(box, KontrolaPola{std::move(kontrola), titulok});
}

// Replaces any earlier check of the same box.
void UpravaZoznamu::nastavKontrolu(QLineEdit *box, KontrolaPola kontrola)
{
    m_kontroly[box] = std::move(kontrola);
    sledujOpustenie(box);
}

void UpravaZoznamu::nastavPoOpusteni(QLineEdit *box, std::function<void()> akcia)
{
    m_poOpusteni[box] = std::move(akcia);
    sledujOpustenie(box);
}

// A box never given to pridajPole is ignored.
void UpravaZoznamu::nastavPovolenie(QLineEdit *box, bool priPridani, bool priOprave)
{
    const int pole = m_polia.indexOf(box);
    if (pole >= 0)
        m_povolenie[pole] = {priPridani, priOprave};
}

// Only one box holds this role; a later call replaces the box and its zaznamUplny.
void UpravaZoznamu::nastavPoslednePovinne(QLineEdit *box, std::function<bool()> zaznamUplny)
{
    m_poslednePovinne = box;
    m_zaznamUplny = std::move(zaznamUplny);
    sledujOpustenie(box);
}

// A box can get a check, a follow-up and the last-required role, yet the exit hook is installed
// only once. It does nothing while m_bezKontroly is set.
void UpravaZoznamu::sledujOpustenie(QLineEdit *box)
{
    if (m_sledovane.contains(box))
        return;
    m_sledovane << box;
    ui::onExit(box, [this, box] {
        if (!m_bezKontroly)
            opustPole(box);
    });
}

// While adding, every box is checked. While correcting, key boxes and checks marked lenPriPridani
// are skipped. A box without a check yields a default KontrolaPola, whose lenPriPridani is false.
// In any other action nothing is checked.
bool UpravaZoznamu::kontrolaPlati(int pole) const
{
    switch (m_stav.akcia()) {
    case Akcia::Pridaj:
        return true;
    case Akcia::Oprav:
        return !m_kluceBoxov.at(pole) && !m_kontroly.value(m_polia.at(pole)).lenPriPridani;
    default:
        return false;
    }
}

bool UpravaZoznamu::skontrolujPole(int pole)
{
    QLineEdit *box = m_polia.at(pole);
    return spustiKontrolu(box, m_kontroly.value(box));
}

// A box without a check function passes. On Odmietnutie the message, hodnotaPo and poOdmietnuti
// apply, then control falls through to the focus move below. On DbError the focus always returns
// to the box, ignoring k.fokus. Any other exception propagates.
bool UpravaZoznamu::spustiKontrolu(QLineEdit *box, const KontrolaPola &k)
{
    if (!k.kontrola)
        return true;
    try {
        k.kontrola();
        return true;
    } catch (const common::Odmietnutie &o) {
        dialogs().error(o.sprava(), k.titulok.isEmpty() ? titulokChyby : k.titulok);
        if (k.hodnotaPo)
            box->setText(*k.hodnotaPo);
        if (k.poOdmietnuti)
            k.poOdmietnuti(o.sprava());
    } catch (const db::DbError &e) {
        dialogs().error(spravaChybyOverenia + QLatin1Char('\n') + db::slovenskaSprava(e), titulokChyby);
        box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Reached only after an Odmietnutie.
    QWidget *kam = k.fokus ? k.fokus : box;
    kam->setFocus(Qt::OtherFocusReason);
    return false;
}

// An unknown box, or one whose check does not apply, passes, and its follow-up does not run
// either. The flag covers the whole method, so focus moved by a refusal or a follow-up leaves
// other boxes unchecked. qScopeGuard restores the previous value on every exit.
bool UpravaZoznamu::opustPole(QLineEdit *box)
{
    const int pole = m_polia.indexOf(box);
    if (pole < 0 || !kontrolaPlati(pole))
        return true;
    // The focus a refusal or a follow-up moves runs no check of its own.
    const bool predtym = m_bezKontroly;
    m_bezKontroly = true;
    const auto koniec = qScopeGuard([this, predtym] { m_bezKontroly = predtym; });
    if (!skontrolujPole(pole)) {
        if (box == m_poslednePovinne)
            povinnePoleNespravne();
        return false;
    }
    // The follow-up runs only after the check passed; a DbError inside it keeps the focus in the
    // box and offers no Post.
    if (const auto po = m_poOpusteni.value(box); po && !chranene(box, po))
        return false;
    // With zaznamUplny given and answering false, neither signal reaches m_stav, so Post stays as
    // it was.
    if (box == m_poslednePovinne && (!m_zaznamUplny || m_zaznamUplny()))
        poslednePovinnePoleSpravne();
    return true;
}

// Only DbError is caught; anything else, Odmietnutie included, reaches the caller. With a null box
// the focus stays where it is.
bool UpravaZoznamu::chranene(QWidget *box, const std::function<void()> &akcia)
{
    try {
        akcia();
        return true;
    } catch (const db::DbError &e) {
        dialogs().error(spravaChybyOverenia + QLatin1Char('\n') + db::slovenskaSprava(e), titulokChyby);
        if (box)
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
}

// selectAll makes the first keystroke replace the box's text.
void UpravaZoznamu::presunBezKontroly(QWidget *kam)
{
    if (!kam)
        return;
    const bool predtym = m_bezKontroly;
    m_bezKontroly = true;
    const auto koniec = qScopeGuard([this, predtym] { m_bezKontroly = predtym; });
    kam->setFocus(Qt::TabFocusReason);
    if (auto *box = qobject_cast<QLineEdit *>(kam))
        box->selectAll();
}

// Null when no box was added; presunBezKontroly then does nothing.
QWidget *UpravaZoznamu::prvePole() const
{
    return m_polia.isEmpty() ? nullptr : m_polia.first();
}

// clear() fires no textEdited, so cleared boxes are not marked as typed. novyZaznam runs last, so
// the starting values it sets are not cleared.
void UpravaZoznamu::pripravNovyZaznam()
{
    m_napisane.clear();
    for (QLineEdit *box : std::as_const(m_polia))
        box->clear();
    // A box a record's step enabled (a re-insemination's order) starts the next
    // record as the action has it.
    povolPolia();
    if (novyZaznam)
        novyZaznam();
}

void UpravaZoznamu::zacniNovyZaznam()
{
    pripravNovyZaznam();
    presunBezKontroly(prvePole());
}

// Boxes are checked in m_polia order and the loop stops at the first refusal. That refusal was
// already shown and the focus placed by skontrolujPole. The flag keeps that focus move from
// running the left box's exit check.
bool UpravaZoznamu::skontrolujZaznam()
{
    const bool predtym = m_bezKontroly;
    m_bezKontroly = true;
    const auto koniec = qScopeGuard([this, predtym] { m_bezKontroly = predtym; });
    for (int pole = 0; pole < m_polia.size(); ++pole) {
        if (!kontrolaPlati(pole) || skontrolujPole(pole))
            continue;
        if (m_polia.at(pole) == m_poslednePovinne)
            povinnePoleNespravne();
        return false;
    }
    return true;
}

namespace {
// A floating-point column without a display format: an order, a count.
constexpr int ZnakyCisla = 6;
} // namespace

// Runs once per object, and only after a table is named; a box added after that is never sized.
// The table's width sets the max length only where pridajPole got 0. The shown width comes from
// dlzka, else the format's length, else the column's character count, else 6. For example, dlzka 0
// and format "###.##" give a box 6 characters wide.
void UpravaZoznamu::nastavDlzky()
{
    if (m_dlzkyNastavene || m_tabulka.isEmpty())
        return;
    const QHash<QString, int> sirky = sirkyStlpcov(m_dm, m_tabulka);
    m_znakyStlpcov = znakyStlpcov(m_dm, m_tabulka);
    const QHash<QString, int> &znaky = m_znakyStlpcov;
    for (int i = 0; i < m_polia.size(); ++i) {
        const QString stlpec = m_polia.at(i)->property("stlpec").toString().toLower();
        const int sirka = sirky.value(stlpec);
        if (m_dlzky.at(i) == 0 && sirka > 0)
            m_polia.at(i)->setMaxLength(sirka);
        // Each box as wide as its longest value.
        const int naObrazovke = m_dlzky.at(i) > 0                 ? m_dlzky.at(i)
                                : m_znakyFormatu.contains(stlpec) ? m_znakyFormatu.value(stlpec)
                                                                  : znaky.value(stlpec, ZnakyCisla);
        if (naObrazovke > 0)
            nastavSirkuPola(m_polia.at(i), naObrazovke);
    }
    m_dlzkyNastavene = true;
}

// A box not in m_polia gives -1, so the search starts at the first box. Disabled or hidden boxes
// are skipped. When none remains, the focus goes to the navigator, where Post is.
void UpravaZoznamu::dalsiePole(QLineEdit *box)
{
    const int i = m_polia.indexOf(box);
    for (int j = i + 1; j < m_polia.size(); ++j) {
        QLineEdit *dalsi = m_polia.at(j);
        if (dalsi->isEnabled() && dalsi->isVisible()) {
            dalsi->setFocus(Qt::TabFocusReason);
            dalsi->selectAll();
            return;
        }
    }
    m_navigator->setFocus(Qt::TabFocusReason);
}

// A DbError from nacitaj propagates before anything is remapped. A box whose column the result
// lacks stays unmapped. Listed grid columns are revealed and moved to their list position:
// [("b","B"),("a","A")] puts b first and a second.
void UpravaZoznamu::otvor()
{
    m_stav.ukonci();
    nacitaj();
    nastavDlzky();

    m_mapper->clearMapping();
    for (QLineEdit *box : std::as_const(m_polia)) {
        const int stlpec = m_data->record().indexOf(box->property("stlpec").toString());
        if (stlpec >= 0)
            m_mapper->addMapping(box, stlpec);
    }
    if (!m_stlpceGridu.isEmpty()) {
        QHeaderView *header = m_grid->horizontalHeader();
        for (int c = 0; c < m_data->columnCount(); ++c)
            m_grid->setColumnHidden(c, true);
        for (int i = 0; i < m_stlpceGridu.size(); ++i) {
            const int c = m_data->record().indexOf(m_stlpceGridu.at(i).first);
            if (c < 0)
                continue;
            m_data->setHeaderData(c, Qt::Horizontal, m_stlpceGridu.at(i).second);
            m_grid->setColumnHidden(c, false);
            header->moveSection(header->visualIndex(c), i);
        }
    }
    rozsirStlpce();
    m_otvoreny = true;
    ui::toFirstRow(m_grid);
    m_mapper->setCurrentIndex(ui::currentRow(m_grid));
    // An empty result has no row to map, so the boxes are cleared here.
    if (ui::currentRow(m_grid) < 0) {
        for (QLineEdit *box : std::as_const(m_polia))
            box->clear();
    }
    zobrazStav();
}

// Where both hold a column, the format's length overrides the table's character count.
void UpravaZoznamu::rozsirStlpce()
{
    // A column is at least as wide as its longest value, also in a list opened
    // empty (a typed batch shows the whole cow number) and for a value further
    // down than the rows measured: its display format, else its defined length.
    QHash<QString, int> znaky = m_znakyStlpcov;
    for (auto it = m_znakyFormatu.cbegin(); it != m_znakyFormatu.cend(); ++it)
        znaky.insert(it.key(), it.value());
    ui::fitColumns(m_grid, m_data->record(), znaky);
}

// m_dlzkyNastavene stays set, so a later otvor() keeps the box sizes but rebuilds the mapping.
void UpravaZoznamu::zatvor()
{
    m_stav.ukonci();
    m_data->clear();
    m_mapper->clearMapping();
    for (QLineEdit *box : std::as_const(m_polia))
        box->clear();
    m_otvoreny = false;
    zobrazStav();
}

// Titles are read and put back by column position, and only for as many columns as both results
// have. The current order is applied again, so the new rows sort as before.
void UpravaZoznamu::nacitaj()
{
    // The titles set on the model's header stay for a new query of the same columns.
    QList<QVariant> tituly;
    for (int c = 0; c < m_data->columnCount(); ++c)
        tituly << m_data->headerData(c, Qt::Horizontal);
    db::loadWholeModel(*m_data, m_dotaz, m_dm.connection());
    for (int c = 0; c < tituly.size() && c < m_data->columnCount(); ++c)
        m_data->setHeaderData(c, Qt::Horizontal, tituly.at(c));
    m_model->nastavPoradie(m_model->poradie());
}

// The key is taken before nacitaj replaces the rows. An empty argument means the current row's
// key. With no key columns or no whole-key match, the grid goes to the first row.
void UpravaZoznamu::obnov(const QStringList &kluc)
{
    const QStringList hladany = kluc.isEmpty() ? aktualnyKluc() : kluc;
    nacitaj();
    if (hladany.isEmpty() || m_kluc.isEmpty() || !nastavNaRiadok(m_kluc, hladany, Qt::CaseSensitive))
        ui::toFirstRow(m_grid);
    m_mapper->setCurrentIndex(ui::currentRow(m_grid));
}

// The current record stays current across the re-sort, or the first row is taken when none
// matches.
void UpravaZoznamu::nastavPoradie(const QString &poradie)
{
    const QStringList kluc = aktualnyKluc();
    m_model->nastavPoradie(poradie);
    if (kluc.isEmpty() || !nastavNaRiadok(m_kluc, kluc, Qt::CaseSensitive))
        ui::toFirstRow(m_grid);
}

// The row index is the proxy's, so it follows the sorted order. EditRole gives the raw value, not
// the grid's formatted text.
QString UpravaZoznamu::hodnota(const QString &stlpec) const
{
    const int riadok = ui::currentRow(m_grid);
    const int c = m_data->record().indexOf(stlpec);
    if (riadok < 0 || c < 0)
        return {};
    return m_model->index(riadok, c).data(Qt::EditRole).toString();
}

// Gives one value per key column, in m_kluc order; an unknown column gives an empty string.
QStringList UpravaZoznamu::aktualnyKluc() const
{
    if (ui::currentRow(m_grid) < 0)
        return {};
    QStringList kluc;
    for (const QString &stlpec : m_kluc)
        kluc << hodnota(stlpec);
    return kluc;
}

// Uses the mapper's row rather than the grid's, so the index names the record the boxes were
// filled from.
QModelIndex UpravaZoznamu::indexPola(const QLineEdit *box) const
{
    const int riadok = m_mapper->currentIndex();
    const int c = m_data->record().indexOf(box->property("stlpec").toString());
    if (riadok < 0 || c < 0)
        return {};
    return m_model->index(riadok, c);
}

// While adding, every box counts as changed. Otherwise a box matches when its text equals what
// m_formatBoxov renders for the mapped value, so a price shown in its "###.##" form is untouched.
// A box without an index counts as changed.
bool UpravaZoznamu::poleZmenene(const QLineEdit *box) const
{
    if (m_stav.akcia() == Akcia::Pridaj || m_napisane.contains(box))
        return true;
    const QModelIndex index = indexPola(box);
    // The mapper shows a record through the boxes' delegate: the same text means untouched.
    return !index.isValid() || box->text() != m_formatBoxov->text(index);
}

// A changed box gives its text; an unchanged one gives the raw model value, which can be null or a
// double.
QVariant UpravaZoznamu::hodnotaPola(const QLineEdit *box) const
{
    if (poleZmenene(box))
        return box->text();
    return indexPola(box).data(Qt::EditRole);
}

QString UpravaZoznamu::textPola(const QLineEdit *box) const
{
    const QVariant hodnota = hodnotaPola(box);
    if (hodnota.isNull())
        return {};
    if (jeRealneCislo(hodnota))
        return common::format::value(hodnota, QString());
    return hodnota.toString();
}

// Column indexes are looked up once by name. In whole-key mode, an unknown column matches no row.
// A value missing from hodnoty compares as empty: columns ["a","b"] with values ["1"] need b
// empty. Rows are searched in proxy order.
bool UpravaZoznamu::nastavNaRiadok(const QStringList &stlpce, const QStringList &hodnoty, Qt::CaseSensitivity velkost,
                                   bool lenPredpona)
{
    common::Hladanie h{stlpce, hodnoty, velkost};
    QList<int> indexy;
    for (const QString &s : stlpce)
        indexy << m_data->record().indexOf(s);
    int riadok = -1;
    if (lenPredpona) {
        riadok = lokalizuj(*m_model, indexy, h);
    } else {
        // A whole key: every value must match whole.
        for (int r = 0; r < m_model->rowCount() && riadok < 0; ++r) {
            bool zhoda = true;
            for (int i = 0; i < indexy.size() && zhoda; ++i)
                zhoda =
                    indexy.at(i) >= 0 &&
                    m_model->index(r, indexy.at(i)).data(Qt::EditRole).toString().compare(hodnoty.value(i), velkost) ==
                        0;
            if (zhoda)
                riadok = r;
        }
    }
    if (riadok < 0)
        return false;
    ui::toRow(m_grid, riadok);
    return true;
}

// priVolbe runs before the empty-list test, so even a refused choice calls it. Oprav on an empty
// list is always refused; Vymaz is refused only when spravaPrazdneho is set, and otherwise zmaz
// later finds no row. A refusal clears the group and leaves m_stav as it was.
void UpravaZoznamu::zvolAkciu(Akcia akcia)
{
    if (akcia == Akcia::Ziadna) {
        zrus();
        return;
    }
    if (priVolbe)
        priVolbe(akcia);
    const bool prazdny = ui::currentRow(m_grid) < 0;
    if (prazdny && (akcia == Akcia::Oprav || (akcia == Akcia::Vymaz && !spravaPrazdneho.isEmpty()))) {
        // Nothing to correct or delete in an empty list.
        if (!spravaPrazdneho.isEmpty())
            dialogs().error(spravaPrazdneho, titulokPrazdneho);
        if (m_akcie)
            m_akcie->clear();
        return;
    }
    m_stav.zvolAkciu(akcia);
    m_napisane.clear();
    if (m_akcie)
        m_akcie->setItemIndex(m_stav.polozkaAkcie());
    // Any other action re-reads the current row, which drops text left from an earlier edit.
    if (akcia == Akcia::Pridaj)
        pripravNovyZaznam();
    else
        m_mapper->setCurrentIndex(ui::currentRow(m_grid));
    // zobrazStav runs before the signal, so listeners see the boxes already enabled. Focus then
    // goes to the first box for Pridaj, or to the first enabled, visible box for Oprav.
    zobrazStav();
    emit akciaZvolena(akcia);
    if (akcia == Akcia::Pridaj)
        presunBezKontroly(prvePole());
    else if (akcia == Akcia::Oprav) {
        for (QLineEdit *box : std::as_const(m_polia)) {
            if (box->isEnabled() && box->isVisible()) {
                box->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
}

void UpravaZoznamu::poslednePovinnePoleSpravne()
{
    m_stav.poslednePovinnePoleSpravne();
    zobrazStav();
}

void UpravaZoznamu::povinnePoleNespravne()
{
    m_stav.povinnePoleNespravne();
    zobrazStav();
}

// Needs an add or correct action, a store function and m_stav offering Post. The key is read from
// box texts before the store. When several boxes show one key column, the last box wins. While
// adding, a key column without a box stays empty, so obnov matches only a row whose value is
// empty, otherwise the first row. m_stav ends before obnov, so the boxes follow the row obnov
// chooses.
bool UpravaZoznamu::uloz()
{
    if (m_stav.akcia() != Akcia::Pridaj && m_stav.akcia() != Akcia::Oprav)
        return false;
    if (!ulozenie)
        return false;
    if (!m_stav.ponukaUlozenie())
        return false;
    // The stored record is found again by its key: a key column with a box
    // gives what was typed, one without (a record number) keeps the corrected
    // record's value.
    QStringList kluc;
    for (const QString &stlpec : std::as_const(m_kluc)) {
        QString hladana;
        bool zBoxu = false;
        for (QLineEdit *box : std::as_const(m_polia)) {
            if (box->property("stlpec").toString().compare(stlpec, Qt::CaseInsensitive) == 0) {
                hladana = box->text();
                zBoxu = true;
            }
        }
        if (!zBoxu && m_stav.akcia() == Akcia::Oprav)
            hladana = hodnota(stlpec);
        kluc << hladana;
    }
    if (!ulozZaznam())
        return false;
    m_stav.ukonci();
    ukonci();
    obnov(kluc);
    return true;
}

// All checks run before the store, and the exact values are in the boxes only while ulozenie runs.
// On any failure m_stav is left in its edit action.
bool UpravaZoznamu::ulozZaznam()
{
    if (!ulozenie || !skontrolujZaznam())
        return false;
    try {
        const PresneHodnoty presne(*this);
        ulozenie();
    } catch (const common::Odmietnutie &o) {
        // A value refused by a check, not by the server: the check's own message.
        dialogs().error(o.sprava(), titulokChyby);
        return false;
    } catch (const db::DbError &e) {
        if (chybaUlozenia)
            chybaUlozenia(e);
        else
            dialogs().error(spravaChyby + QLatin1Char('\n') + db::slovenskaSprava(e), titulokChyby);
        return false;
    }
    return true;
}

// Cancels whatever action is chosen; re-pointing the mapper replaces typed text with the current
// row's values.
void UpravaZoznamu::zrus()
{
    m_stav.ukonci();
    ukonci();
    m_mapper->setCurrentIndex(ui::currentRow(m_grid));
    m_navigator->setFocus(Qt::OtherFocusReason);
}

// The row number is kept so the list stays at the same position after the reload. qMin keeps it
// within the shorter list: deleting index 4 of 5 rows stands on index 3. Without a zmazanie
// function the action still ends and the rows are reloaded.
bool UpravaZoznamu::zmaz()
{
    if (m_stav.akcia() != Akcia::Vymaz || ui::currentRow(m_grid) < 0)
        return false;
    if (!dialogs().askDefaultNo(OtazkaVymazania, QStringLiteral("Potvrdenie")))
        return false;
    const int riadok = ui::currentRow(m_grid);
    try {
        if (zmazanie)
            zmazanie();
    } catch (const db::DbError &e) {
        if (chybaZmazania)
            chybaZmazania(e);
        else
            dialogs().error(spravaChyby + QLatin1Char('\n') + db::slovenskaSprava(e), titulokChyby);
        return false;
    }
    m_stav.ukonci();
    ukonci();
    nacitaj();
    ui::toRow(m_grid, qMin(riadok, m_model->rowCount() - 1));
    m_mapper->setCurrentIndex(ui::currentRow(m_grid));
    return true;
}

// Callers end m_stav first, so zobrazStav shows browsing before akciaUkoncena is emitted.
void UpravaZoznamu::ukonci()
{
    if (m_akcie)
        m_akcie->clear();
    zobrazStav();
    emit akciaUkoncena();
}

// While adding or correcting, the disabled grid keeps the current row from changing.
void UpravaZoznamu::zobrazStav()
{
    povolPolia();
    m_navigator->setVisibleButtons(m_stav.tlacidla());
    // A record being added or corrected stays the current one.
    m_grid->setEnabled(m_stav.akcia() != Akcia::Pridaj && m_stav.akcia() != Akcia::Oprav);
}

// Every box is disabled except while adding or correcting. While adding, a key box also stays
// disabled when keys are taken from a pick (m_klucePrevzate). While correcting only priOprave
// counts, which pridajPole sets false for key boxes.
void UpravaZoznamu::povolPolia()
{
    for (int i = 0; i < m_polia.size(); ++i) {
        const auto [priPridani, priOprave] = m_povolenie.at(i);
        bool povolene = false;
        if (m_stav.akcia() == Akcia::Pridaj)
            povolene = priPridani && !(m_kluceBoxov.at(i) && m_klucePrevzate);
        else if (m_stav.akcia() == Akcia::Oprav)
            povolene = priOprave;
        m_polia.at(i)->setEnabled(povolene);
    }
}

} // namespace bovitrak::ui
