/*
 * A batch screen where a radio group drives three steps: choosing an examination (a range of
 * companies, then a period of inseminations copied into the batch table), reporting a
 * two-character result for each row, and asking the owner to update the database. Results come
 * from the quick-entry box, the current-row box or a grid cell. All three go through
 * VysledkyTelnosti::setData and its ulozenie callback, which normalises the text and stores it at
 * once. The proxy also caches stored results so the grid shows them without re-reading. The
 * constructor must build the widgets, bind the batch and connect events before vstup leaves the
 * sheet closed.
 */
#include "zalozkatelnost.h"

#include "common/cisloplemennice.h"
#include "common/datumy.h"
#include "common/odmietnutie.h"
#include "common/vyskrav.h"
#include "db/dberror.h"
#include "events/ukazpostupu.h"
#include "ui/davkazaznamov.h"
#include "ui/dbnavigator.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/grid.h"
#include "ui/prepojenie.h"
#include "ui/radiogroup.h"
#include "ui/usporiadanie.h"
#include "ui/waitcursor.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::events {

namespace t = textyTelnosti;

namespace {

// TitulokProgramu titles plain messages. ChybaUlozenia is put before the database error text when
// a store or delete fails. PredvolenyVysledok is what the quick-entry box is reset to before each
// row, selected so that typing replaces it.
const QString TitulokProgramu = QStringLiteral("Bovitrak");
const QString ChybaUlozenia = QStringLiteral("Záznam sa nepodarilo uložiť.");
const QString PredvolenyVysledok = QStringLiteral("09");

// The order matches the list given to RadioGroupTelD in postavRozlozenie, and nastavUdalosti
// switches on the clicked index, so reordering one without the other sends clicks to the wrong
// step.
enum PolozkaSkupiny { VyberVysetrovky = 0, HlasenieTelnosti = 1, AktualizaciaDatabazy = 2 };

// The grid's "po vyšetr." cell takes two characters, as the quick-entry box.
class DvaZnaky : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a QLineEdit editor gets the two-character limit; any other editor the base delegate
    // makes is returned without it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *box = qobject_cast<QLineEdit *>(editor))
            box->setMaxLength(2);
        return editor;
    }
};

} // namespace

// The batch's rows with the results stored since it was read: the result column
// is the only one that can be edited, and an edit is stored at once through the
// one rule (a refused text changes nothing).
class VysledkyTelnosti : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Stores the text typed for a row; the stored result, or nothing when refused.
    std::function<std::optional<QString>(int riadok, const QString &napisane)> ulozenie;

    // Both are indices in the source record, looked up by field name in otvorDavku. Until then
    // both are -1, so no column matches: flags add nothing, data passes through and setData
    // refuses every edit.
    void nastavStlpce(int vysledok, int status)
    {
        m_stlpecVysledku = vysledok;
        m_stlpecStatusu = status;
    }
    int stlpecVysledku() const { return m_stlpecVysledku; }
    // Called just before the source model resets. The cache is keyed by row number, so results
    // kept across a re-read would appear on whatever rows now hold those numbers.
    void zabudni() { m_ulozene.clear(); }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QIdentityProxyModel::flags(index);
        // Only the result column becomes editable; every other cell keeps the source model's
        // flags.
        if (index.isValid() && index.column() == m_stlpecVysledku)
            f |= Qt::ItemIsEditable;
        return f;
    }
    // A result stored since the last read wins over the source's result cell, and the status
    // column is derived from that result by statusVysledku. The grid therefore shows the new
    // status without querying again.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole)) {
            const auto it = m_ulozene.constFind(index.row());
            if (it != m_ulozene.constEnd()) {
                if (index.column() == m_stlpecVysledku)
                    return *it;
                if (index.column() == m_stlpecStatusu)
                    return DavkaTelnosti::statusVysledku(*it);
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
    // The edit is refused unless it is an EditRole edit of the result column and a callback is
    // set. When the callback returns nothing, the cache stays as it was and the cell keeps its old
    // text.
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        if (!index.isValid() || index.column() != m_stlpecVysledku || role != Qt::EditRole || !ulozenie)
            return false;
        const std::optional<QString> ulozene = ulozenie(index.row(), value.toString());
        if (!ulozene)
            return false;
        m_ulozene.insert(index.row(), *ulozene);
        // The whole row is announced as changed so the derived status cell repaints too. Through
        // the outer model this also reaches the tab's dataChanged handler, which refills the
        // current-row box.
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
        return true;
    }

private:
    int m_stlpecVysledku = -1;
    int m_stlpecStatusu = -1;
    // Row number in the source model mapped to the stored result; it is emptied on every reset of
    // the source.
    QHash<int, QString> m_ulozene;
};

// The order matters. naviazDavku needs the grid and navigator that postavRozlozenie creates, and
// nastavUdalosti needs the batch's model and the grid's selection model. vstup runs last to close
// the batch and hide the panels.
ZalozkaTelnost::ZalozkaTelnost(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(prepojenie), m_logika(dm), m_postup(dm, prepojenie)
{
    setObjectName(QStringLiteral("ZalozkaTelnost"));
    postavRozlozenie();
    naviazDavku();
    nastavUdalosti();
    vstup();
}

void ZalozkaTelnost::postavRozlozenie()
{
    auto *hlavne = new QVBoxLayout(this);
    hlavne->setContentsMargins(4, 4, 4, 4);

    auto *hore = new QHBoxLayout;
    RadioGroupTelD =
        new ui::RadioGroup(t::RadioGroup, {t::VyberVysetrovky, t::HlasenieTelnosti, t::AktualizaciaDatabazy}, this);
    RadioGroupTelD->setObjectName(QStringLiteral("RadioGroupTelD"));
    RadioGroupTelD->setToolTip(t::RadioGroupHint);
    hore->addWidget(RadioGroupTelD);

    // Buttons are created with the tab as parent and then reparented into their panel. autoDefault
    // is off so Enter in a box of the panel does not press a default button.
    auto tlacidlo = [this](const QString &meno, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(meno);
        b->setAutoDefault(false);
        ui::pressOnEnter(b);
        return b;
    };

    PanelHlasTelVybOkr = new QFrame(this);
    PanelHlasTelVybOkr->setObjectName(QStringLiteral("PanelHlasTelVybOkr"));
    PanelHlasTelVybOkr->setFrameShape(QFrame::StyledPanel);
    {
        auto *g = new QGridLayout(PanelHlasTelVybOkr);
        g->addWidget(new QLabel(QStringLiteral("Okres - podnik:"), PanelHlasTelVybOkr), 0, 0, 1, 4);
        ComboBoxHlasTelOdOkr = new QComboBox(PanelHlasTelVybOkr);
        ComboBoxHlasTelOdOkr->setObjectName(QStringLiteral("ComboBoxHlasTelOdOkr"));
        ComboBoxHlasTelDoOkr = new QComboBox(PanelHlasTelVybOkr);
        ComboBoxHlasTelDoOkr->setObjectName(QStringLiteral("ComboBoxHlasTelDoOkr"));
        g->addWidget(new QLabel(QStringLiteral("Od:"), PanelHlasTelVybOkr), 1, 0);
        g->addWidget(ComboBoxHlasTelOdOkr, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Do:"), PanelHlasTelVybOkr), 1, 2);
        g->addWidget(ComboBoxHlasTelDoOkr, 1, 3);
        ButtonHlasTelOkrPotvrd = tlacidlo(QStringLiteral("ButtonHlasTelOkrPotvrd"), QStringLiteral("Potvrď"));
        ButtonHlasTelOkrZrus = tlacidlo(QStringLiteral("ButtonHlasTelOkrZrus"), QStringLiteral("Zruš"));
        ButtonHlasTelOkrPotvrd->setParent(PanelHlasTelVybOkr);
        ButtonHlasTelOkrZrus->setParent(PanelHlasTelVybOkr);
        g->addWidget(ButtonHlasTelOkrPotvrd, 2, 1);
        g->addWidget(ButtonHlasTelOkrZrus, 2, 3);
    }
    hore->addWidget(PanelHlasTelVybOkr);

    PanelT = new QFrame(this);
    PanelT->setObjectName(QStringLiteral("PanelT"));
    PanelT->setFrameShape(QFrame::StyledPanel);
    {
        auto *g = new QGridLayout(PanelT);
        g->addWidget(new QLabel(QStringLiteral("Vyšetrovka za obdobie:"), PanelT), 0, 0, 1, 4);
        LabelTMin = new QLabel(PanelT);
        LabelTMin->setObjectName(QStringLiteral("LabelTMin"));
        LabelTMax = new QLabel(PanelT);
        LabelTMax->setObjectName(QStringLiteral("LabelTMax"));
        g->addWidget(new QLabel(QStringLiteral("min."), PanelT), 1, 0);
        g->addWidget(LabelTMin, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("max."), PanelT), 1, 2);
        g->addWidget(LabelTMax, 1, 3);
        auto datum = [this](const QString &meno) {
            auto *d = new QDateEdit(PanelT);
            d->setObjectName(meno);
            d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            d->setCalendarPopup(true);
            return d;
        };
        DateTimePickerTOd = datum(QStringLiteral("DateTimePickerTOd"));
        DateTimePickerTDo = datum(QStringLiteral("DateTimePickerTDo"));
        g->addWidget(new QLabel(QStringLiteral("Od:"), PanelT), 2, 0);
        g->addWidget(DateTimePickerTOd, 2, 1);
        g->addWidget(new QLabel(QStringLiteral("Do:"), PanelT), 2, 2);
        g->addWidget(DateTimePickerTDo, 2, 3);
        ButtonTPotvrd = tlacidlo(QStringLiteral("ButtonTPotvrd"), QStringLiteral("Potvrď"));
        ButtonTZrus = tlacidlo(QStringLiteral("ButtonTZrus"), QStringLiteral("Zruš"));
        ButtonTPotvrd->setParent(PanelT);
        ButtonTZrus->setParent(PanelT);
        g->addWidget(ButtonTPotvrd, 3, 1);
        g->addWidget(ButtonTZrus, 3, 3);
    }
    hore->addWidget(PanelT);
    hore->addStretch(1);
    hlavne->addLayout(hore);

    PanelTel = new QFrame(this);
    PanelTel->setObjectName(QStringLiteral("PanelTel"));
    PanelTel->setFrameShape(QFrame::StyledPanel);
    {
        auto *g = new QGridLayout(PanelTel);
        auto box = [this](const QString &meno, int dlzka) {
            auto *b = new QLineEdit(PanelTel);
            b->setObjectName(meno);
            b->setMaxLength(dlzka);
            return b;
        };
        // Company fields take three characters and the cow number fourteen, as the search box
        // does. Both result boxes take two, as the grid cell editor does.
        DBEditTKrok = box(QStringLiteral("DBEditTKrok"), 3);
        DBEditTPodn = box(QStringLiteral("DBEditTPodn"), 3);
        DBEditTPlem = box(QStringLiteral("DBEditTPlem"), 14);
        DBEditZTEL = box(QStringLiteral("DBEditZTEL"), 2);
        EditZTel = box(QStringLiteral("EditZTel"), 2);
        // These three only show the current row's fields, bound through pridajPole, so they are
        // disabled. DBEditZTEL shows and edits the current row's result, and EditZTel is the
        // quick-entry box.
        for (QLineEdit *b : {DBEditTKrok, DBEditTPodn, DBEditTPlem})
            b->setEnabled(false);
        LabelTNazov = new QLabel(PanelTel);
        LabelTNazov->setObjectName(QStringLiteral("LabelTNazov"));
        g->addWidget(new QLabel(QStringLiteral("p o d n i k"), PanelTel), 0, 0);
        g->addWidget(DBEditTKrok, 0, 1);
        g->addWidget(DBEditTPodn, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("názov"), PanelTel), 0, 3);
        g->addWidget(LabelTNazov, 0, 4);
        g->addWidget(new QLabel(QStringLiteral("plemennica"), PanelTel), 1, 0);
        g->addWidget(DBEditTPlem, 1, 1, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("po vyšetrení na teľnosť"), PanelTel), 1, 3);
        g->addWidget(DBEditZTEL, 1, 4);
        g->addWidget(EditZTel, 1, 5);
        g->setColumnStretch(4, 1);
    }
    hlavne->addWidget(PanelTel);

    LabelTObd = new QLabel(this);
    LabelTObd->setObjectName(QStringLiteral("LabelTObd"));
    hlavne->addWidget(LabelTObd);

    DBGridTel = ui::makeGrid(this, QStringLiteral("DBGridTel"));
    hlavne->addWidget(DBGridTel, 1);

    auto *dole = new QHBoxLayout;
    DBNavigatorTel = new ui::DBNavigator(this);
    DBNavigatorTel->setObjectName(QStringLiteral("DBNavigatorTel"));
    dole->addWidget(DBNavigatorTel);
    GroupBoxTel = new QGroupBox(QStringLiteral("Vyhľadať plemennicu:"), this);
    GroupBoxTel->setObjectName(QStringLiteral("GroupBoxTel"));
    {
        auto *h = new QHBoxLayout(GroupBoxTel);
        h->addWidget(new QLabel(QStringLiteral("číslo:"), GroupBoxTel));
        EditPlem = new QLineEdit(GroupBoxTel);
        EditPlem->setObjectName(QStringLiteral("EditPlem"));
        EditPlem->setMaxLength(14);
        h->addWidget(EditPlem);
        ButtonHladaj = tlacidlo(QStringLiteral("ButtonHladaj"), QStringLiteral("Vyhľadaj"));
        ButtonHladaj->setParent(GroupBoxTel);
        h->addWidget(ButtonHladaj);
    }
    dole->addWidget(GroupBoxTel);
    dole->addStretch(1);
    hlavne->addLayout(dole);
}

void ZalozkaTelnost::naviazDavku()
{
    davka = new ui::DavkaZaznamov(m_dm, DBGridTel, DBNavigatorTel, nullptr, this);
    // Davka_tel_ID is the row key read later by the store callback, by zmaz and by hladaj.
    davka->nastavDavku(QStringLiteral("davka_tel"), QStringLiteral("Davka_tel_ID"));
    davka->nastavDotaz(DavkaTelnosti::dotazDavky());
    davka->titulokChyby = t::TitulokHlasenia;
    davka->pridajPole(DBEditTKrok, QStringLiteral("krok"));
    davka->pridajPole(DBEditTPodn, QStringLiteral("podn"));
    davka->pridajPole(DBEditTPlem, QStringLiteral("cis_plem"));
    davka->nastavStlpceGridu({{QStringLiteral("krok"), QStringLiteral("krok")},
                              {QStringLiteral("podn"), QStringLiteral("podnik")},
                              {QStringLiteral("chom"), QStringLiteral("chov")},
                              {QStringLiteral("cis_plem"), QStringLiteral("plemennica")},
                              {QStringLiteral("Dat_insem"), QStringLiteral("Dát.insem")},
                              {QStringLiteral("por_insem"), QStringLiteral("ins")},
                              {QStringLiteral("nKTG"), QStringLiteral("KTG")},
                              {QStringLiteral("byk_lin"), QStringLiteral("línia")},
                              {QStringLiteral("byk_reg"), QStringLiteral("reg.")},
                              {QStringLiteral("nTEL"), QStringLiteral("pred vyšetr.")},
                              {QStringLiteral("znak_vTEL"), QStringLiteral("po vyšetr.")}});

    // The results between the batch's rows and the grid's order.
    m_vysledky = new VysledkyTelnosti(this);
    // The chain is davka->data(), then m_vysledky, then davka->model(), and the grid shows the
    // last one. Because m_vysledky is an identity proxy, the row its callback receives is a source
    // row, so record(riadok) below reads the right batch row.
    m_vysledky->setSourceModel(davka->data());
    davka->model()->setSourceModel(m_vysledky);
    // Clears the result cache before each re-read of the batch query.
    connect(davka->data(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_vysledky->zabudni(); });
    // rychlyZapis turns the typed text into the stored code or throws Odmietnutie, which is shown
    // as a plain message. A database error is shown as an error. Either way nothing is returned,
    // so the cell and cache keep their old value.
    m_vysledky->ulozenie = [this](int riadok, const QString &napisane) -> std::optional<QString> {
        const qint64 id = davka->data()->record(riadok).value(QStringLiteral("Davka_tel_ID")).toLongLong();
        try {
            const QString znak = DavkaTelnosti::rychlyZapis(napisane);
            m_logika.ulozVysledok(id, znak);
            return znak;
        } catch (const common::Odmietnutie &e) {
            ui::dialogs().message(e.sprava(), TitulokProgramu, ui::Dialogs::Icon::None);
        } catch (const db::DbError &e) {
            ui::dialogs().error(ChybaUlozenia + QLatin1Char('\n') + e.message(), t::TitulokHlasenia);
        }
        return std::nullopt;
    };
    // Any key typed on a grid cell opens its editor directly; flags limit this to the result
    // column.
    DBGridTel->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
}

void ZalozkaTelnost::nastavUdalosti()
{
    // "aktualizácia databázy" first stores any text still pending in a grid editor or in
    // DBEditZTEL, so the signal is emitted with every typed result saved.
    connect(RadioGroupTelD, &ui::RadioGroup::clicked, this, [this](int polozka) {
        switch (polozka) {
        case VyberVysetrovky:
            vyberVysetrovky();
            break;
        case HlasenieTelnosti:
            hlasenieTelnosti();
            break;
        case AktualizaciaDatabazy:
            ulozRozpracovane();
            emit aktualizaciaDatabazy();
            break;
        default:
            break;
        }
    });
    connect(ButtonHlasTelOkrPotvrd, &QPushButton::clicked, this, &ZalozkaTelnost::potvrdRozsah);
    // Zruš on the company panel only hides it and leaves the radio group selected. Zruš on the
    // period panel also clears the group.
    connect(ButtonHlasTelOkrZrus, &QPushButton::clicked, PanelHlasTelVybOkr, &QWidget::hide);
    connect(ButtonTPotvrd, &QPushButton::clicked, this, &ZalozkaTelnost::potvrdObdobie);
    connect(ButtonTZrus, &QPushButton::clicked, this, [this] {
        PanelT->hide();
        zrusSkupinu();
    });
    // "Od:" never after "Do:".
    connect(DateTimePickerTOd, &QDateEdit::dateChanged, this,
            [this](const QDate &od) { DateTimePickerTDo->setMinimumDate(od); });
    // With the link above, each picker bounds the other, so the chosen period can never be
    // reversed.
    connect(DateTimePickerTDo, &QDateEdit::dateChanged, this,
            [this](const QDate &po) { DateTimePickerTOd->setMaximumDate(po); });

    // Enter in the quick box stores the result and moves on. DBEditZTEL stores on Enter and again
    // on leaving, but ulozZBoxu's modified flag makes the second call do nothing when the text has
    // not changed.
    ui::onEnter(EditZTel, [this] { rychlyZapis(); });
    ui::onEnter(DBEditZTEL, [this] { ulozZBoxu(); });
    ui::onExit(DBEditZTEL, [this] { ulozZBoxu(); });

    // A click on a grid row readies the quick box with the default result and gives it focus.
    connect(DBGridTel, &QAbstractItemView::clicked, this, [this] { pripravRychlyZapis(); });
    // Moving to another row clears the end-of-batch flag, so quick entry works again after the
    // last row was reached.
    connect(DBGridTel->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        m_zaKoncom = false;
        zmenaRiadku();
    });
    // After a store or a re-read, the company name and the current-row box are refreshed.
    connect(davka->model(), &QAbstractItemModel::dataChanged, this, [this] { zmenaRiadku(); });
    connect(davka->model(), &QAbstractItemModel::modelReset, this, [this] { zmenaRiadku(); });
    connect(DBNavigatorTel, &ui::DBNavigator::clicked, this, [this](ui::DBNavigator::Button b) {
        if (b == ui::DBNavigator::Delete)
            zmaz();
    });

    // On leaving the search box, the number is normalised. When no number can be made of it, an
    // error is shown and the text is left as typed.
    ui::onExit(EditPlem, [this] {
        const std::optional<QString> cislo = common::normalizujCisloPlemennice(EditPlem->text());
        if (!cislo) {
            ui::dialogs().error(common::NeuvedeneCislo(), t::TitulokPlemennice);
            return;
        }
        EditPlem->setText(*cislo);
    });
    ui::onEnter(EditPlem, [this] { ButtonHladaj->setFocus(Qt::TabFocusReason); });
    connect(ButtonHladaj, &QPushButton::clicked, this, &ZalozkaTelnost::hladaj);
}

void ZalozkaTelnost::vstup()
{
    davka->zatvor();
    RadioGroupTelD->clear();
    PanelHlasTelVybOkr->hide();
    PanelT->hide();
    PanelTel->hide();
    GroupBoxTel->hide();
    LabelTObd->hide();
    DBGridTel->setEnabled(false);
    DBNavigatorTel->setVisibleButtons(ui::DBNavigator::movingButtons());
}

void ZalozkaTelnost::zrusSkupinu()
{
    RadioGroupTelD->clear();
}

// Hides the results, clears the status text and loads the whole selection. Both combo boxes get
// the same company list. On a database error the group is cleared and no panel opens.
void ZalozkaTelnost::vyberVysetrovky()
{
    DBGridTel->setEnabled(false);
    PanelTel->hide();
    LabelTObd->hide();
    PanelT->hide();
    m_prepojenie.status(1, QString());
    QList<common::OrgJednotka> podniky;
    try {
        ui::WaitCursor cakanie;
        m_logika.vyberVsetky();
        podniky = m_logika.podniky();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokVyberu);
        zrusSkupinu();
        return;
    }
    ComboBoxHlasTelOdOkr->clear();
    ComboBoxHlasTelDoOkr->clear();
    for (const common::OrgJednotka &j : podniky) {
        ComboBoxHlasTelOdOkr->addItem(common::VysKrav::polozka(j));
        ComboBoxHlasTelDoOkr->addItem(common::VysKrav::polozka(j));
    }
    PanelHlasTelVybOkr->show();
}

// The combo texts are turned into keys with klucPolozky. The first call is made without an answer.
// When it asks about a batch in progress, the user is asked, the batch is closed on yes, and the
// call is repeated with the answer.
void ZalozkaTelnost::potvrdRozsah()
{
    DBEditZTEL->setEnabled(false);
    EditPlem->clear();
    LabelTObd->hide();
    PanelTel->hide();
    PanelHlasTelVybOkr->hide();
    const QString od = common::VysKrav::klucPolozky(ComboBoxHlasTelOdOkr->currentText());
    const QString po = common::VysKrav::klucPolozky(ComboBoxHlasTelDoOkr->currentText());
    DavkaTelnosti::PoRozsahu dalej;
    try {
        dalej = m_logika.potvrdRozsah(od, po);
        if (dalej == DavkaTelnosti::PoRozsahu::OtazkaNovejDavky) {
            const bool nova = ui::dialogs().ask(t::RozpracovanaDavka, t::TitulokOtazky, ui::Dialogs::Icon::Information);
            if (nova)
                davka->zatvor();
            dalej = m_logika.potvrdRozsah(od, po, nova);
        }
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokVyberu);
        zrusSkupinu();
        return;
    }
    switch (dalej) {
    case DavkaTelnosti::PoRozsahu::OtazkaNovejDavky: // not after the answer
        break;
    case DavkaTelnosti::PoRozsahu::PokracujVDavke:
        otvorDavku();
        ukazVysledky();
        // The batch is browsed here; its results are typed after "hlásenie teľnosti".
        DBGridTel->setEnabled(false);
        m_prepojenie.status(1, m_logika.textPoctuRozpracovanej());
        break;
    case DavkaTelnosti::PoRozsahu::ZiadnePlemennice:
        ui::dialogs().error(t::ZiadnePlemennice, t::TitulokVyberu);
        zrusSkupinu();
        break;
    // The pickers are limited to the span of inseminations found and preset to all of it, so any
    // period chosen lies inside that span.
    case DavkaTelnosti::PoRozsahu::VyberObdobie: {
        const common::RozpatieInseminacii r = m_logika.rozpatie();
        LabelTMin->setText(common::datum::naText(r.min));
        LabelTMax->setText(common::datum::naText(r.max));
        DateTimePickerTOd->setDateRange(r.min, r.max);
        DateTimePickerTDo->setDateRange(r.min, r.max);
        DateTimePickerTOd->setDate(r.min);
        DateTimePickerTDo->setDate(r.max);
        PanelT->show();
        break;
    }
    }
}

// Copies the period's rows into the batch. When none are copied, for example for a period with no
// inseminations in the chosen companies, an error is shown, the group is cleared and the batch
// stays closed.
void ZalozkaTelnost::potvrdObdobie()
{
    const QDate od = DateTimePickerTOd->date();
    const QDate po = DateTimePickerTDo->date();
    qint64 riadky = 0;
    try {
        ui::WaitCursor cakanie;
        riadky = m_logika.skopirujDoDavky(od, po);
    } catch (const db::DbError &e) {
        ui::dialogs().error(t::ChybaKopie + e.message(), t::TitulokVyberu);
        zrusSkupinu();
        return;
    }
    if (riadky == 0) {
        ui::dialogs().error(t::ZiadneKravyZaObdobie, t::TitulokVyberu);
        zrusSkupinu();
        return;
    }
    otvorDavku();
    ukazVysledky();
    DBGridTel->setEnabled(false);
    LabelTObd->setText(DavkaTelnosti::textObdobia(od, po));
    LabelTObd->show();
    PanelT->hide();
    m_prepojenie.status(1, m_logika.textPoctuNovej(od, po));
}

// The grid becomes editable only here. When the check for a batch in progress fails, maRiadky
// stays false and the step ends as it does for an empty batch.
void ZalozkaTelnost::hlasenieTelnosti()
{
    DBGridTel->setEnabled(true);
    EditPlem->clear();
    PanelT->hide();
    PanelHlasTelVybOkr->hide();
    bool maRiadky = false;
    try {
        maRiadky = m_logika.jeRozpracovana();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokHlasenia);
    }
    if (!maRiadky) {
        ui::dialogs().error(t::NevybranePlemennice, t::TitulokHlasenia);
        zrusSkupinu();
        PanelTel->hide();
        return;
    }
    otvorDavku();
    ukazVysledky();
    try {
        // The hint lists the allowed result codes, one per line, on both result boxes.
        const QString znaky = m_logika.popisyZnakov().join(QLatin1Char('\n'));
        EditZTel->setToolTip(znaky);
        DBEditZTEL->setToolTip(znaky);
    } catch (const db::DbError &) {
        // The hint is a help only; the rule of the results does not need it.
    }
    LabelTObd->show();
    DBEditZTEL->setEnabled(true);
    // Delete is offered only in this step; ukazVysledky just before it left only the moving
    // buttons.
    DBNavigatorTel->setVisibleButtons(ui::DBNavigator::movingButtons() << ui::DBNavigator::Delete);
    pripravRychlyZapis();
}

// The result and status columns are found by name after each open, and the two-character delegate
// is put on that column. The end flag is reset, and the name label and current-row box are filled
// for the first row.
void ZalozkaTelnost::otvorDavku()
{
    try {
        davka->otvor();
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokHlasenia);
        return;
    }
    const QSqlRecord r = davka->data()->record();
    m_vysledky->nastavStlpce(r.indexOf(QStringLiteral("znak_vTEL")), r.indexOf(QStringLiteral("Status_zaznamu")));
    DBGridTel->setItemDelegateForColumn(m_vysledky->stlpecVysledku(), new DvaZnaky(DBGridTel));
    m_zaKoncom = false;
    zmenaRiadku();
}

void ZalozkaTelnost::ukazVysledky()
{
    PanelTel->show();
    GroupBoxTel->show();
    DBNavigatorTel->setVisibleButtons(ui::DBNavigator::movingButtons());
}

void ZalozkaTelnost::pripravRychlyZapis()
{
    EditZTel->setText(PredvolenyVysledok);
    EditZTel->setFocus(Qt::OtherFocusReason);
    EditZTel->selectAll();
}

// Goes through the grid's outer model with EditRole, so a typed result takes the same path as a
// cell edit: the proxy's setData, then the store callback. It returns false when there is no
// current row, the result column is unknown, or the text is refused.
bool ZalozkaTelnost::ulozVysledok(int riadok, const QString &napisane)
{
    if (riadok < 0 || m_vysledky->stlpecVysledku() < 0)
        return false;
    return davka->model()->setData(davka->model()->index(riadok, m_vysledky->stlpecVysledku()), napisane);
}

// After the last row is stored the flag is set, so another Enter does not overwrite that row. With
// 5 rows, storing on row 4 gives 4 + 1 < 5 false, so the flag is set. A refused text only resets
// the box on the same row.
void ZalozkaTelnost::rychlyZapis()
{
    const int riadok = ui::currentRow(DBGridTel);
    if (riadok < 0 || m_zaKoncom)
        return;
    if (!ulozVysledok(riadok, EditZTel->text())) {
        pripravRychlyZapis();
        return;
    }
    if (riadok + 1 < davka->model()->rowCount())
        ui::toRow(DBGridTel, riadok + 1);
    else
        m_zaKoncom = true;
    pripravRychlyZapis();
}

// Stores only when the box is enabled and was changed by the user. The modified flag is cleared
// first, so the exit handler after Enter does not store again. On refusal the stored value is
// shown again and selected for retyping.
void ZalozkaTelnost::ulozZBoxu()
{
    const int riadok = ui::currentRow(DBGridTel);
    if (riadok < 0 || !DBEditZTEL->isEnabled() || !DBEditZTEL->isModified())
        return;
    DBEditZTEL->setModified(false);
    if (!ulozVysledok(riadok, DBEditZTEL->text())) {
        zmenaRiadku();
        DBEditZTEL->setFocus(Qt::OtherFocusReason);
        DBEditZTEL->selectAll();
    }
}

void ZalozkaTelnost::ulozRozpracovane()
{
    // An editor open in the grid commits its text.
    if (auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        editor && DBGridTel->isAncestorOf(editor))
        DBGridTel->setFocus(Qt::OtherFocusReason);
    // Then a changed current-row box is stored too.
    ulozZBoxu();
}

void ZalozkaTelnost::prihraj()
{
    // The period text shown on the tab is passed on to the posting step.
    vybav(m_postup, m_postup.prihrajTelnost(LabelTObd->text()), [this](const OdpovedPostupu &o) {
        if (o.vysledok == Vysledok::Chyba) {
            PanelTel->hide();
            LabelTObd->hide();
        }
        // After any answer the group is cleared. On an error the results panel and period label
        // are hidden. When the posting is done, the batch is opened again so the rows left over
        // show.
        zrusSkupinu();
        // The rows without a result (and those whose insemination is gone) stay.
        if (o.vysledok == Vysledok::Hotovo)
            otvorDavku();
    });
}

// The company name is looked up only when krok or podn change or the label is empty. When both are
// empty, the name is empty without a query, and a database error also leaves it empty.
void ZalozkaTelnost::zmenaRiadku()
{
    const QString krok = davka->hodnota(QStringLiteral("krok"));
    const QString podn = davka->hodnota(QStringLiteral("podn"));
    if (krok != m_krok || podn != m_podn || LabelTNazov->text().isEmpty()) {
        m_krok = krok;
        m_podn = podn;
        QString nazov;
        if (!krok.isEmpty() || !podn.isEmpty()) {
            try {
                nazov = m_logika.nazovPodniku(krok, podn);
            } catch (const db::DbError &) {
                nazov.clear();
            }
        }
        LabelTNazov->setText(nazov);
    }
    const int riadok = ui::currentRow(DBGridTel);
    // The current-row box reads through the outer model, so a result stored since the read shows
    // at once. Its modified flag is cleared so leaving the box does not store the shown value.
    DBEditZTEL->setText(riadok < 0 || m_vysledky->stlpecVysledku() < 0
                            ? QString()
                            : davka->model()->index(riadok, m_vysledky->stlpecVysledku()).data().toString());
    DBEditZTEL->setModified(false);
}

// Asks with No as the default. After the delete and re-read, the cursor stays on the same row
// number, clamped to the last row: with 8 rows, deleting row 7 gives qMin(7, 6) = 6. Focus returns
// to the grid either way.
void ZalozkaTelnost::zmaz()
{
    const int riadok = ui::currentRow(DBGridTel);
    if (riadok < 0)
        return;
    if (ui::dialogs().askDefaultNo(t::OtazkaVymazania, t::TitulokVymazania)) {
        try {
            m_logika.zmazZaznam(davka->hodnota(QStringLiteral("Davka_tel_ID")).toLongLong());
            davka->obnov();
            ui::toRow(DBGridTel, qMin(riadok, davka->model()->rowCount() - 1));
        } catch (const db::DbError &e) {
            ui::dialogs().error(ChybaUlozenia + QLatin1Char('\n') + e.message(), t::TitulokHlasenia);
        }
    }
    DBGridTel->setFocus(Qt::OtherFocusReason);
}

// The id found is compared with the batch key Davka_tel_ID. When nothing is found, or no batch row
// has that key, a plain message says so. The box is cleared and focus goes back to the grid in
// every case.
void ZalozkaTelnost::hladaj()
{
    const QString text = EditPlem->text().trimmed();
    if (text.isEmpty()) {
        ui::dialogs().error(t::NieSuPodmienky, t::TitulokVyberu);
        return;
    }
    std::optional<qint64> id;
    try {
        id = m_logika.najdiPlemennicu(text);
    } catch (const db::DbError &e) {
        ui::dialogs().error(e.message(), t::TitulokVyberu);
    }
    if (!id || !davka->nastavNaRiadok({QStringLiteral("Davka_tel_ID")}, {QString::number(*id)}, Qt::CaseSensitive))
        ui::dialogs().message(t::NieJeVDavke, TitulokProgramu, ui::Dialogs::Icon::None);
    EditPlem->clear();
    DBGridTel->setFocus(Qt::OtherFocusReason);
}

} // namespace bovitrak::events
