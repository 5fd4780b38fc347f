/*
 * Builds the parameters work area with a creation sheet and a browse sheet, and runs the steps
 * that choose the current centre and customer company. On the creation sheet, a radio group leads
 * either to vyberStredisko, which stores a centre through the Parametre logic object, or to
 * vyberPodnik, which needs a stored centre and opens the company list model for the grid.
 * BitBtnVyberClick then writes the company and invoicing flag into m_parametre, the shared
 * AktualneParametre, stores them, fills the browse labels and emits the signals. Every slot that
 * reaches the database catches db::DbError and shows it in a dialog. A tab switch reruns the
 * selected sheet's show handler through zobraz.
 */
#include "tframeparametre.h"

#include "ui/dialogs.h"

#include "db/dberror.h"
#include "db/tdmbovidat.h"
#include "ui/editevents.h"
#include "ui/grid.h"
#include "ui/pagecontrol.h"
#include "ui/radiogroup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace bovitrak::app {

namespace {

const QString Caption = QStringLiteral("Parametre");
// The code checks answer under the caption with a trailing blank.
const QString CaptionKod = QStringLiteral("Parametre ");
// Three blanks in param_krok or param_podn mean no customer company is chosen. ukazStredisko
// writes them, and TabSheetPrezeranieShow tests for them.
const QString TriMedzery = QStringLiteral("   ");

// Values are bold and selectable with the mouse, so they can be copied but not edited.
QLabel *valueLabel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The district and company code fields use this with 3 characters at 50 px.
QLineEdit *edit(QWidget *parent, const QString &name, int maxLength, int width)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setFixedWidth(width);
    return e;
}

} // namespace

TFrameParametre::TFrameParametre(db::TDMBovidat &dm, AktualneParametre &parametre, QWidget *parent)
    : QWidget(parent), m_logika(dm), m_parametre(parametre)
{
    setObjectName(QStringLiteral("FrameParametre"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlParametre = new QTabWidget(this);
    PageControlParametre->setObjectName(QStringLiteral("PageControlParametre"));
    layout->addWidget(PageControlParametre);

    buildVytvorenie();
    buildPrezeranie();

    // The model is created after buildVytvorenie because DBGridVybPod exists only from then on.
    ADOQueryVybPod = new VyberPodnikovModel(dm.connection(), this);
    ADOQueryVybPod->setObjectName(QStringLiteral("ADOQueryVybPod"));
    DBGridVybPod->setModel(ADOQueryVybPod);
    // Each reset, such as opening the list in another order, refits the columns and moves to the
    // first row. This gives BitBtnVyberClick a current row whenever the list has any.
    connect(ADOQueryVybPod, &QAbstractItemModel::modelReset, DBGridVybPod, [this] {
        ui::fitColumns(DBGridVybPod);
        ui::toFirstRow(DBGridVybPod);
    });

    // The index is ignored because zobraz reads currentWidget itself.
    connect(PageControlParametre, &QTabWidget::currentChanged, this, [this](int) { zobraz(); });
    connect(RadioGroupVytvor, &ui::RadioGroup::clicked, this, &TFrameParametre::RadioGroupVytvorClick);
    // activated fires only on a user pick. Filling the combo and setting its index to -1 in
    // vyberStredisko therefore stores no centre.
    connect(ComboBoxVyberStr, &QComboBox::activated, this, &TFrameParametre::ComboBoxVyberStrChange);
    connect(RadioGroupVybPod, &ui::RadioGroup::clicked, this, &TFrameParametre::RadioGroupVybPodClick);
    connect(BitBtnVyhladaj, &QPushButton::clicked, this, &TFrameParametre::BitBtnVyhladajClick);
    connect(BitBtnVyber, &QPushButton::clicked, this, &TFrameParametre::BitBtnVyberClick);
    // Leaving a code field checks and completes its code. Enter moves on from EditKrok to
    // EditPodn, and from EditPodn or EditNazov to the search button.
    ui::onExit(EditKrok, [this] { EditKrokExit(); });
    ui::onExit(EditPodn, [this] { EditPodnExit(); });
    ui::onEnter(EditKrok, [this] { EditPodn->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditPodn, [this] { BitBtnVyhladaj->setFocus(Qt::TabFocusReason); });
    ui::onEnter(EditNazov, [this] { BitBtnVyhladaj->setFocus(Qt::TabFocusReason); });
}

void TFrameParametre::buildVytvorenie()
{
    const ui::TabSheet t = ui::addTabSheet(PageControlParametre, QStringLiteral("TabSheetVytvorenie"),
                                           QStringLiteral("&Vytvorenie"), QStringLiteral("GroupBoxVytvorenie"));
    TabSheetVytvorenie = t.sheet;
    GroupBoxVytvorenie = t.group;
    PageControlParametre->setTabToolTip(PageControlParametre->indexOf(TabSheetVytvorenie),
                                        QStringLiteral("Aktualizácia riadiacich parametrov aplikácie"));
    auto *layout = new QVBoxLayout(GroupBoxVytvorenie);

    auto *top = new QHBoxLayout;
    RadioGroupVytvor =
        new ui::RadioGroup(QStringLiteral("Vyber:"),
                           {QStringLiteral("stredisko"), QStringLiteral("odberateľ - podnik")}, GroupBoxVytvorenie);
    RadioGroupVytvor->setObjectName(QStringLiteral("RadioGroupVytvor"));
    RadioGroupVytvor->setFixedWidth(180);
    top->addWidget(RadioGroupVytvor, 0, Qt::AlignTop);

    auto *pick = new QVBoxLayout;
    LabelVyberStr = new QLabel(QStringLiteral("Vyber stredisko:"), GroupBoxVytvorenie);
    LabelVyberStr->setObjectName(QStringLiteral("LabelVyberStr"));
    ComboBoxVyberStr = new QComboBox(GroupBoxVytvorenie);
    ComboBoxVyberStr->setObjectName(QStringLiteral("ComboBoxVyberStr"));
    ComboBoxVyberStr->setMinimumWidth(320);
    LabelVyberStr->setBuddy(ComboBoxVyberStr);
    pick->addWidget(LabelVyberStr);
    pick->addWidget(ComboBoxVyberStr);
    pick->addStretch(1);
    top->addSpacing(12);
    top->addLayout(pick);
    top->addStretch(1);

    GroupBoxVybrane = new QGroupBox(QStringLiteral("Aktuálne parametre:"), GroupBoxVytvorenie);
    GroupBoxVybrane->setObjectName(QStringLiteral("GroupBoxVybrane"));
    GroupBoxVybrane->setMinimumWidth(240);
    auto *chosen = new QGridLayout(GroupBoxVybrane);
    LabelVybStr = valueLabel(GroupBoxVybrane, QStringLiteral("LabelVybStr"));
    LabelVybPod = valueLabel(GroupBoxVybrane, QStringLiteral("LabelVybPod"));
    LabelFakt = valueLabel(GroupBoxVybrane, QStringLiteral("LabelFakt"));
    chosen->addWidget(new QLabel(QStringLiteral("stredisko:"), GroupBoxVybrane), 0, 0);
    chosen->addWidget(LabelVybStr, 0, 1);
    chosen->addWidget(new QLabel(QStringLiteral("podnik:"), GroupBoxVybrane), 1, 0);
    chosen->addWidget(LabelVybPod, 1, 1);
    chosen->addWidget(LabelFakt, 2, 1);
    chosen->setColumnStretch(1, 1);
    top->addWidget(GroupBoxVybrane, 0, Qt::AlignTop);
    layout->addLayout(top);

    PanelVyberPod = new QFrame(GroupBoxVytvorenie);
    PanelVyberPod->setObjectName(QStringLiteral("PanelVyberPod"));
    PanelVyberPod->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *panel = new QHBoxLayout(PanelVyberPod);
    DBGridVybPod = ui::makeGrid(PanelVyberPod, QStringLiteral("DBGridVybPod"));
    panel->addWidget(DBGridVybPod, 1);

    auto *side = new QVBoxLayout;
    side->setContentsMargins(0, 0, 0, 0);
    RadioGroupVybPod =
        new ui::RadioGroup(QStringLiteral("Usporiadať podniky podľa:"),
                           {QStringLiteral("identifikácie"), QStringLiteral("názvu podniku")}, PanelVyberPod);
    RadioGroupVybPod->setObjectName(QStringLiteral("RadioGroupVybPod"));
    side->addWidget(RadioGroupVybPod);

    GroupBoxVybPod = new QGroupBox(QStringLiteral("Vyhľadať podnik podľa:"), PanelVyberPod);
    GroupBoxVybPod->setObjectName(QStringLiteral("GroupBoxVybPod"));
    auto *search = new QVBoxLayout(GroupBoxVybPod);
    search->addWidget(new QLabel(QStringLiteral("identifikácie:"), GroupBoxVybPod));
    auto *codes = new QGridLayout;
    EditKrok = edit(GroupBoxVybPod, QStringLiteral("EditKrok"), 3, 50);
    EditPodn = edit(GroupBoxVybPod, QStringLiteral("EditPodn"), 3, 50);
    codes->addWidget(new QLabel(QStringLiteral("Kraj okres:"), GroupBoxVybPod), 0, 0);
    codes->addWidget(EditKrok, 0, 1);
    codes->addWidget(new QLabel(QStringLiteral("Podnik:"), GroupBoxVybPod), 0, 2, Qt::AlignRight);
    codes->addWidget(EditPodn, 0, 3);
    search->addLayout(codes);
    search->addWidget(new QLabel(QStringLiteral("miesta:"), GroupBoxVybPod));
    EditNazov = new QLineEdit(GroupBoxVybPod);
    EditNazov->setObjectName(QStringLiteral("EditNazov"));
    search->addWidget(EditNazov);
    BitBtnVyhladaj = new QPushButton(QStringLiteral("Vyhľadaj"), GroupBoxVybPod);
    BitBtnVyhladaj->setObjectName(QStringLiteral("BitBtnVyhladaj"));
    BitBtnVyhladaj->setAutoDefault(true); // Enter on the focused button presses it
    search->addWidget(BitBtnVyhladaj);
    side->addWidget(GroupBoxVybPod);

    RadioGroupFaktur =
        new ui::RadioGroup(QStringLiteral("Fakturácia úkonu:"),
                           {QStringLiteral("fakturovať"), QStringLiteral("nefakturovať")}, PanelVyberPod);
    RadioGroupFaktur->setObjectName(QStringLiteral("RadioGroupFaktur"));
    side->addWidget(RadioGroupFaktur);
    BitBtnVyber = new QPushButton(QStringLiteral("Potvrď"), PanelVyberPod);
    BitBtnVyber->setObjectName(QStringLiteral("BitBtnVyber"));
    BitBtnVyber->setAutoDefault(true);
    side->addWidget(BitBtnVyber);
    side->addStretch(1);
    auto *sideBox = new QWidget(PanelVyberPod);
    sideBox->setLayout(side);
    sideBox->setFixedWidth(260);
    panel->addWidget(sideBox);
    layout->addWidget(PanelVyberPod, 1);
    layout->addStretch(0);

    // The choice widgets start hidden; the radio group handlers show the ones each choice needs.
    LabelVyberStr->hide();
    ComboBoxVyberStr->hide();
    GroupBoxVybrane->hide();
    PanelVyberPod->hide();
}

void TFrameParametre::buildPrezeranie()
{
    const ui::TabSheet t = ui::addTabSheet(PageControlParametre, QStringLiteral("TabSheetPrezeranie"),
                                           QStringLiteral("&Prezeranie"), QStringLiteral("GroupBoxPrezeranie"));
    TabSheetPrezeranie = t.sheet;
    GroupBoxPrezeranie = t.group;
    PageControlParametre->setTabToolTip(PageControlParametre->indexOf(TabSheetPrezeranie),
                                        QStringLiteral("Prezeranie navolených riadiacich parametrov"));
    auto *layout = new QVBoxLayout(GroupBoxPrezeranie);
    PanelPrezeranie = new QFrame(GroupBoxPrezeranie);
    PanelPrezeranie->setObjectName(QStringLiteral("PanelPrezeranie"));
    PanelPrezeranie->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto *grid = new QGridLayout(PanelPrezeranie);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(8);
    // The browse labels are filled only in BitBtnVyberClick and stay empty until a company is
    // confirmed in this session.
    LabelPspol = valueLabel(PanelPrezeranie, QStringLiteral("LabelPspol"));
    LabelPspolN = valueLabel(PanelPrezeranie, QStringLiteral("LabelPspolN"));
    LabelPstred = valueLabel(PanelPrezeranie, QStringLiteral("LabelPstred"));
    LabelPstredN = valueLabel(PanelPrezeranie, QStringLiteral("LabelPstredN"));
    LabelOkrok = valueLabel(PanelPrezeranie, QStringLiteral("LabelOkrok"));
    LabelOPodn = valueLabel(PanelPrezeranie, QStringLiteral("LabelOPodn"));
    LabelOPodnN = valueLabel(PanelPrezeranie, QStringLiteral("LabelOPodnN"));
    LabelOfakt = valueLabel(PanelPrezeranie, QStringLiteral("LabelOfakt"));
    auto *provider = new QLabel(QStringLiteral("Poskytovateľ úkonu:"), PanelPrezeranie);
    auto *customer = new QLabel(QStringLiteral("Odberateľ úkonu:"), PanelPrezeranie);
    grid->addWidget(provider, 0, 0);
    grid->addWidget(LabelPspol, 0, 1);
    grid->addWidget(LabelPspolN, 0, 3);
    grid->addWidget(LabelPstred, 1, 1);
    grid->addWidget(LabelPstredN, 1, 3);
    grid->setRowMinimumHeight(2, 16);
    grid->addWidget(customer, 3, 0);
    grid->addWidget(LabelOkrok, 3, 1);
    grid->addWidget(LabelOPodn, 3, 2);
    grid->addWidget(LabelOPodnN, 3, 3);
    grid->addWidget(LabelOfakt, 4, 3);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(5, 1);
    layout->addWidget(PanelPrezeranie);
}

void TFrameParametre::vstup()
{
    show();
    GroupBoxVytvorenie->setTitle(QStringLiteral("Vytvorenie parametrov "));
    GroupBoxPrezeranie->setTitle(QStringLiteral("Prezeranie parametrov "));
    ui::showOnlyTabSheets(PageControlParametre, {TabSheetVytvorenie, TabSheetPrezeranie});
    // Called explicitly because showing tabs may leave the current sheet unchanged, in which case
    // no currentChanged runs its show handler.
    zobraz();
}

void TFrameParametre::zobraz()
{
    if (PageControlParametre->currentWidget() == TabSheetVytvorenie)
        TabSheetVytvorenieShow();
    else
        TabSheetPrezeranieShow();
}

void TFrameParametre::chybaDatabazy(const QString &message)
{
    ui::dialogs().error(message, Caption);
}

void TFrameParametre::TabSheetVytvorenieShow()
{
    // Every choice is reset and every entry field emptied before the stored parameters are read
    // again.
    RadioGroupVytvor->clear();
    RadioGroupVybPod->clear();
    RadioGroupFaktur->clear();
    LabelVyberStr->hide();
    ComboBoxVyberStr->hide();
    GroupBoxVybrane->hide();
    PanelVyberPod->hide();
    EditKrok->clear();
    EditPodn->clear();
    EditNazov->clear();
    try {
        const std::optional<AktualneParametre> stored = m_logika.posledne();
        // With nothing stored, m_parametre keeps its value and the current-parameters box stays
        // hidden.
        if (!stored)
            return;
        // This overwrites the main window's parameters, since m_parametre is a reference to them.
        m_parametre = *stored;
        ukazUlozene();
    } catch (const db::DbError &e) {
        chybaDatabazy(e.message());
    }
}

void TFrameParametre::ukazUlozene()
{
    GroupBoxVybrane->show();
    LabelVybStr->setText(Parametre::textVybStr(m_parametre));
    LabelVybPod->setText(Parametre::textVybPod(m_parametre));
    LabelFakt->setText(Parametre::textFakt(m_parametre.param_fakturacia));
    emit aktParamChanged(Parametre::textAktParam(m_parametre));
}

void TFrameParametre::TabSheetPrezeranieShow()
{
    // The panel is hidden while param_podn holds three blanks, which means no company has been
    // confirmed since a centre was chosen.
    PanelPrezeranie->setVisible(m_parametre.param_podn != TriMedzery);
}

void TFrameParametre::RadioGroupVytvorClick()
{
    try {
        // Any index other than 0 or 1 does nothing.
        if (RadioGroupVytvor->itemIndex() == 0)
            vyberStredisko();
        else if (RadioGroupVytvor->itemIndex() == 1)
            vyberPodnik();
    } catch (const db::DbError &e) {
        chybaDatabazy(e.message());
    }
}

void TFrameParametre::vyberStredisko()
{
    PanelVyberPod->hide();
    // A centre can be chosen only when suppliers exist; without them the stored parameters are
    // left untouched.
    if (!m_logika.maDodavatelov()) {
        ui::dialogs().error(QStringLiteral("Nie je vytvorená menovka dodávateľov !"), Caption);
        return;
    }
    m_logika.zrusUlozene();
    // Nothing is stored any more, so the heading line shows no parameters.
    emit aktParamChanged(QString());
    // With exactly one centre it is taken at once. With several, the combo lists farm names, and
    // each item's data holds the company and centre codes in that order with no item selected.
    // With none, nothing is shown.
    const QList<Parametre::Stredisko> centres = m_logika.strediska();
    if (centres.size() == 1) {
        LabelVyberStr->hide();
        ComboBoxVyberStr->hide();
        ukazStredisko(centres.constFirst().spolocnost, centres.constFirst().stredisko);
    } else if (centres.size() > 1) {
        LabelVyberStr->show();
        ComboBoxVyberStr->show();
        ComboBoxVyberStr->clear();
        for (const Parametre::Stredisko &c : centres)
            ComboBoxVyberStr->addItem(c.farma, QStringList{c.spolocnost, c.stredisko});
        ComboBoxVyberStr->setCurrentIndex(-1);
    }
    // A single blank tells the main window that no company is current.
    emit aktFarmaChanged(QStringLiteral(" "));
}

void TFrameParametre::ComboBoxVyberStrChange(int index)
{
    const QStringList codes = ComboBoxVyberStr->itemData(index).toStringList();
    // An index with no item gives an invalid variant and so an empty list, which is skipped here.
    if (codes.size() != 2)
        return;
    try {
        ukazStredisko(codes.at(0), codes.at(1));
    } catch (const db::DbError &e) {
        chybaDatabazy(e.message());
    }
}

void TFrameParametre::ukazStredisko(const QString &spolocnost, const QString &stredisko)
{
    // The stored row always names the centre shown, also when the user picks a
    // second centre in the same pass.
    m_logika.ulozStredisko(spolocnost, stredisko);
    m_parametre.param_spolocnost = spolocnost;
    m_parametre.param_stredisko = stredisko;
    GroupBoxVybrane->show();
    // Choosing a centre drops any earlier company. The codes become three blanks and invoicing
    // becomes "0", while LabelFakt is left blank instead of showing a text for "0".
    m_parametre.param_krok = TriMedzery;
    m_parametre.param_podn = TriMedzery;
    m_parametre.param_fakturacia = QStringLiteral("0");
    LabelVybStr->setText(Parametre::textVybStr(m_parametre));
    LabelVybPod->setText(Parametre::textVybPod(m_parametre));
    LabelFakt->setText(QStringLiteral(" "));
    emit aktParamChanged(Parametre::textAktParam(m_parametre));
}

void TFrameParametre::vyberPodnik()
{
    LabelVyberStr->hide();
    ComboBoxVyberStr->hide();
    GroupBoxVybrane->show();
    // A company can be chosen only after a centre is stored; otherwise the radio group is cleared
    // so the user picks again.
    if (!m_logika.jeUlozene()) {
        ui::dialogs().error(QStringLiteral("Nie je vybrané stredisko !"), Caption);
        RadioGroupVytvor->clear();
        return;
    }
    // The panel is shown before the customer check, so when no customers exist it appears without
    // a list.
    PanelVyberPod->show();
    if (!m_logika.maOdberatelov()) {
        ui::dialogs().error(QStringLiteral("Nie je vytvorená menovka Odberateľov - podniky !"), Caption);
        return;
    }
    // The list always opens ordered by identification here, whatever the ordering radio group
    // shows.
    otvorVyberPodnikov(Parametre::Usporiadanie::Identifikacia);
}

void TFrameParametre::otvorVyberPodnikov(Parametre::Usporiadanie poradie)
{
    ADOQueryVybPod->open(poradie);
}

void TFrameParametre::RadioGroupVybPodClick()
{
    try {
        otvorVyberPodnikov(RadioGroupVybPod->itemIndex() == 1 ? Parametre::Usporiadanie::Nazov
                                                              : Parametre::Usporiadanie::Identifikacia);
    } catch (const db::DbError &e) {
        chybaDatabazy(e.message());
    }
}

void TFrameParametre::kontrolaKodu(QLineEdit *edit, const QString &chyba)
{
    // doplnKod gives the completed code, which replaces the text, or nothing when the text is not
    // a valid code.
    if (const std::optional<QString> code = Parametre::doplnKod(edit->text())) {
        edit->setText(*code);
        return;
    }
    // On a bad code the error uses CaptionKod, the field is set to "000", and focus returns to it.
    ui::dialogs().error(chyba, CaptionKod);
    edit->setText(QStringLiteral("000"));
    edit->setFocus(Qt::OtherFocusReason);
}

void TFrameParametre::EditKrokExit()
{
    kontrolaKodu(EditKrok, QStringLiteral("Nesprávne uvedený Kr-Ok !"));
}

void TFrameParametre::EditPodnExit()
{
    kontrolaKodu(EditPodn, QStringLiteral("Nesprávne uvedený podnik !"));
}

void TFrameParametre::BitBtnVyhladajClick()
{
    const Parametre::Hladanie hladanie{EditKrok->text(), EditPodn->text(), EditNazov->text()};
    // At least one of the three conditions must be filled in. najdiPodnik gives a row number, or a
    // negative value when no company matches.
    if (hladanie.isEmpty()) {
        ui::dialogs().error(QStringLiteral("Nie sú uvedené výberové podmienky !"), Caption);
    } else {
        const int row = Parametre::najdiPodnik(*ADOQueryVybPod, hladanie);
        if (row >= 0)
            ui::toRow(DBGridVybPod, row);
        else
            ui::dialogs().message(QStringLiteral("Uvedený podnik nie je v menovke Odberatelia - podniky !"),
                                  QStringLiteral("Bovitrak"), ui::Dialogs::Icon::None);
    }
    // The fields are emptied and focus moves to the grid whatever the search found.
    EditKrok->clear();
    EditPodn->clear();
    EditNazov->clear();
    DBGridVybPod->setFocus(Qt::OtherFocusReason);
}

void TFrameParametre::BitBtnVyberClick()
{
    const int row = ui::currentRow(DBGridVybPod);
    // Without a company in the list there is nothing to confirm.
    if (row < 0)
        return;
    try {
        // Codes are read in edit role from the model columns named by Parametre::StlpecKrok and
        // StlpecPodn.
        m_parametre.param_krok = ADOQueryVybPod->index(row, Parametre::StlpecKrok).data(Qt::EditRole).toString();
        m_parametre.param_podn = ADOQueryVybPod->index(row, Parametre::StlpecPodn).data(Qt::EditRole).toString();
        LabelVybPod->setText(Parametre::textVybPod(m_parametre));
        // Only the first choice, "fakturovať", gives "1". The second choice or no choice gives
        // "0".
        m_parametre.param_fakturacia = RadioGroupFaktur->itemIndex() == 0 ? QStringLiteral("1") : QStringLiteral("0");
        LabelFakt->setText(Parametre::textFakt(m_parametre.param_fakturacia));
        // Both radio groups are cleared, so the next company choice starts from the top again.
        RadioGroupFaktur->clear();
        RadioGroupVytvor->clear();
        // The parameters are stored before the signals go out, so receivers see the stored state.
        m_logika.ulozPodnik(m_parametre);
        emit aktFarmaChanged(m_parametre.farma());
        emit aktParamChanged(Parametre::textAktParam(m_parametre));

        LabelPspol->setText(m_parametre.param_spolocnost);
        LabelPstred->setText(m_parametre.param_stredisko);
        // The company and centre names for the browse sheet are looked up by their codes.
        const Parametre::NazvyStrediska names =
            m_logika.nazvyStrediska(m_parametre.param_spolocnost, m_parametre.param_stredisko);
        LabelPspolN->setText(names.spol_nazov);
        LabelPstredN->setText(names.stred_nazov);

        LabelOkrok->setText(m_parametre.param_krok);
        LabelOPodn->setText(m_parametre.param_podn);
        const std::optional<Parametre::Odberatel> customer =
            m_logika.odberatel(m_parametre.param_krok, m_parametre.param_podn);
        // When no customer row matches, the name is empty.
        m_podnikNazov = customer ? customer->podn_nazov : QString();
        LabelOPodnN->setText(m_podnikNazov);
        LabelOfakt->setText(Parametre::textOfakt(m_parametre.param_fakturacia));
    } catch (const db::DbError &e) {
        // On a database error the method returns before podnikPotvrdeny and the confirmation, so
        // the animal tree is not told.
        chybaDatabazy(e.message());
        return;
    }
    // Reached only when every step above succeeded.
    emit podnikPotvrdeny();
    ui::dialogs().information(QStringLiteral("Parametre sú navolené !"), CaptionKod);
}

} // namespace bovitrak::app
