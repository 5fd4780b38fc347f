/*
 * Builds the info work area as a tab widget with a manual sheet and an about sheet. The manual
 * sheet stacks a PDF viewer over an error label, and ZobrazPrirucku loads the manual file into the
 * frame's single QPdfDocument, then shows either the viewer or the label naming the path it looked
 * in. The manual is loaded again each time its sheet becomes current: PageControlInfoChange
 * handles tab switches, and vstup calls ZobrazPrirucku itself when the sheet is already current.
 * The about sheet holds fixed texts plus version and edition lines that callers set through
 * nastavVerziu and nastavEdiciu.
 */
#include "tframeinfo.h"

#include "pictures.h"
#include "startupstate.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfView>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::app {

namespace {

// Builds a label with an Arial font of the given pixel size and weight. The colour goes into the
// palette's WindowText only when it is valid, so the default QColor() keeps the inherited text
// colour.
QLabel *label(QWidget *parent, const QString &name, const QString &text, int pixels, bool bold,
              const QColor &colour = QColor())
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    l->setFont(font);
    if (colour.isValid()) {
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, colour);
        l->setPalette(palette);
    }
    return l;
}

} // namespace

TFrameInfo::TFrameInfo(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrameInfo"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    PageControlInfo = new QTabWidget(this);
    PageControlInfo->setObjectName(QStringLiteral("PageControlInfo"));
    layout->addWidget(PageControlInfo);

    // Created without a parent; addTab below reparents the sheet to the tab widget, which then
    // owns it.
    TabSheetPrirucka = new QWidget;
    TabSheetPrirucka->setObjectName(QStringLiteral("TabSheetPrirucka"));
    auto *priruckaLayout = new QVBoxLayout(TabSheetPrirucka);
    GroupBoxPrirucka = new QGroupBox(TabSheetPrirucka);
    GroupBoxPrirucka->setObjectName(QStringLiteral("GroupBoxPrirucka"));
    priruckaLayout->addWidget(GroupBoxPrirucka);
    auto *groupLayout = new QVBoxLayout(GroupBoxPrirucka);
    StackPrirucka = new QStackedWidget(GroupBoxPrirucka);
    StackPrirucka->setObjectName(QStringLiteral("StackPrirucka"));
    groupLayout->addWidget(StackPrirucka);

    // The document is owned by the frame rather than the view, and the same object is reused for
    // every load of the manual.
    m_prirucka = new QPdfDocument(this);
    WebBrowserPrirucka = new QPdfView(StackPrirucka);
    WebBrowserPrirucka->setObjectName(QStringLiteral("WebBrowserPrirucka"));
    WebBrowserPrirucka->setPageMode(QPdfView::PageMode::MultiPage);
    WebBrowserPrirucka->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    WebBrowserPrirucka->setDocument(m_prirucka);
    // The viewer is added first, so it is the stack's current page until ZobrazPrirucku chooses
    // between it and the error label.
    StackPrirucka->addWidget(WebBrowserPrirucka);

    LabelPriruckaChyba = new QLabel(StackPrirucka);
    LabelPriruckaChyba->setObjectName(QStringLiteral("LabelPriruckaChyba"));
    LabelPriruckaChyba->setAlignment(Qt::AlignCenter);
    LabelPriruckaChyba->setWordWrap(true);
    LabelPriruckaChyba->setTextInteractionFlags(Qt::TextSelectableByMouse);
    StackPrirucka->addWidget(LabelPriruckaChyba);
    PageControlInfo->addTab(TabSheetPrirucka, QStringLiteral("&Príručka"));

    TabSheetOaplikacii = new QWidget;
    TabSheetOaplikacii->setObjectName(QStringLiteral("TabSheetOaplikacii"));
    auto *aboutLayout = new QVBoxLayout(TabSheetOaplikacii);
    GroupBoxOaplikacii = new QGroupBox(TabSheetOaplikacii);
    GroupBoxOaplikacii->setObjectName(QStringLiteral("GroupBoxOaplikacii"));
    aboutLayout->addWidget(GroupBoxOaplikacii);

    auto *grid = new QGridLayout(GroupBoxOaplikacii);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setHorizontalSpacing(32);
    grid->setVerticalSpacing(6);
    ImageLogo = new QLabel(GroupBoxOaplikacii);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(Pictures::logo(128));
    ImageLogo->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    const QColor maroon(128, 0, 0);
    LabelProdukt =
        label(GroupBoxOaplikacii, QStringLiteral("LabelProdukt"), QStringLiteral("Bovitrak"), 34, true, maroon);
    LabelPodtitul = label(GroupBoxOaplikacii, QStringLiteral("LabelPodtitul"),
                          QStringLiteral(" reprodukcia hovädzieho dobytka  "), 17, true);
    LabelPopis =
        label(GroupBoxOaplikacii, QStringLiteral("LabelPopis"),
              QStringLiteral("aplikácia umožňuje evidenciu a sledovanie výsledkov reprodukcie hovädzieho dobytka"), 14,
              false);
    LabelPopis->setWordWrap(true);
    Label4 = label(GroupBoxOaplikacii, QStringLiteral("Label4"), QStringLiteral("verzia x"), 14, true);
    Label9 = label(GroupBoxOaplikacii, QStringLiteral("Label9"), QString(), 14, true, maroon);

    // The logo spans rows 0 to 5 in column 0, and row 3 is an empty gap of at least 24 px. Row 6
    // and column 2 take the spare space so the texts stay at the top left. The 420 px minimum on
    // column 1 sets where the description wraps.
    grid->addWidget(ImageLogo, 0, 0, 6, 1);
    grid->addWidget(LabelProdukt, 0, 1);
    grid->addWidget(LabelPodtitul, 1, 1);
    grid->addWidget(LabelPopis, 2, 1);
    grid->setRowMinimumHeight(3, 24);
    grid->addWidget(Label4, 4, 1);
    grid->addWidget(Label9, 5, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    grid->setColumnMinimumWidth(1, 420);
    PageControlInfo->addTab(TabSheetOaplikacii, QStringLiteral("&O aplikácii"));

    connect(PageControlInfo, &QTabWidget::currentChanged, this, &TFrameInfo::PageControlInfoChange);
}

QString TFrameInfo::manualPath() const
{
    // Joins the manual folder with the manual's file name; both come from outside this class.
    return QDir(Paths::manual()).filePath(StartupState::manualFileName());
}

void TFrameInfo::ZobrazPrirucku()
{
    const QString path = manualPath();
    // Closing first means that after a failed load the viewer no longer shows pages from an
    // earlier load.
    m_prirucka->close();
    // A missing file and a file that fails to load get different messages; both name the path with
    // native separators.
    if (!QFileInfo(path).isFile()) {
        LabelPriruckaChyba->setText(QStringLiteral("Príručka k aplikácii sa nenašla.\nOčakáva sa v súbore %1")
                                        .arg(QDir::toNativeSeparators(path)));
        StackPrirucka->setCurrentWidget(LabelPriruckaChyba);
        return;
    }
    if (m_prirucka->load(path) != QPdfDocument::Error::None) {
        LabelPriruckaChyba->setText(
            QStringLiteral("Príručku k aplikácii sa nepodarilo otvoriť:\n%1").arg(QDir::toNativeSeparators(path)));
        StackPrirucka->setCurrentWidget(LabelPriruckaChyba);
        return;
    }
    StackPrirucka->setCurrentWidget(WebBrowserPrirucka);
}

void TFrameInfo::nastavVerziu(const QString &text)
{
    Label4->setText(text);
}

void TFrameInfo::nastavEdiciu(const QString &text)
{
    Label9->setText(text);
}

void TFrameInfo::vstup(Vstup vstup)
{
    // Any value other than Prirucka selects the about sheet.
    QWidget *sheet = vstup == Vstup::Prirucka ? TabSheetPrirucka : TabSheetOaplikacii;
    show();
    PageControlInfo->setTabVisible(PageControlInfo->indexOf(sheet), true);
    // setCurrentWidget on the sheet that is already current emits no currentChanged, so the manual
    // is reloaded here directly. Otherwise the switch fires PageControlInfoChange, which loads it.
    if (PageControlInfo->currentWidget() == sheet) {
        if (sheet == TabSheetPrirucka)
            ZobrazPrirucku();
    } else {
        PageControlInfo->setCurrentWidget(sheet); // switching to the manual loads it
    }
    if (vstup == Vstup::Prirucka)
        GroupBoxPrirucka->setTitle(QStringLiteral("Príručka k aplikácii "));
    else
        GroupBoxOaplikacii->setTitle(QStringLiteral("Info aplikácie "));
}

void TFrameInfo::PageControlInfoChange(int index)
{
    // For an index with no page, widget() gives null, which never equals the manual sheet.
    if (PageControlInfo->widget(index) == TabSheetPrirucka)
        ZobrazPrirucku();
}

} // namespace bovitrak::app
