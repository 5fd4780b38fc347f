/*
 * Builds the reporting work area: a tab widget whose insemination, pregnancy and calving sheets
 * are each a widget of their own, placed into their tab's group box. All three sheets share one
 * StavKontroly owned here, so opening a batch for changes clears its checked state. The pregnancy
 * sheet stores a half-typed result whenever it is left, either by a tab change or by the area
 * being hidden. Each sheet gets a copy of the hooks whose status hook keeps its panel-1 text apart
 * and shows it only while that sheet is current. The corner button prints the last posted batch of
 * the sheet shown.
 */
#include "tframeouhlasinsem.h"

#include "events/ukazpostupu.h"
#include "events/zalozkainseminacie.h"
#include "events/zalozkaotelenia.h"
#include "events/zalozkatelnost.h"
#include "ui/pagecontrol.h"

#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace bovitrak::events {

namespace {

// The sheet's widgets fill its group box (the tab sheet scrolls where the
// window is too small for them).
void vlozDoSkupiny(QGroupBox *skupina, QWidget *zalozka)
{
    // The group box owns the layout and, through it, the sheet widget.
    auto *layout = new QVBoxLayout(skupina);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(zalozka);
}

} // namespace

TFrameOUHlasInsem::TFrameOUHlasInsem(db::TDMBovidat &dm, ui::Prepojenie prepojenie, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_prepojenie(std::move(prepojenie)), m_postup(m_dm, m_prepojenie)
{
    setObjectName(QStringLiteral("FrameOUHlasInsem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PageControlOUHlasInsem = new QTabWidget(this);
    PageControlOUHlasInsem->setObjectName(QStringLiteral("PageControlOUHlasInsem"));
    layout->addWidget(PageControlOUHlasInsem);

    ui::TabSheet t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetInseminacie"),
                                     QStringLiteral("&Inseminácie"), QStringLiteral("GroupBoxInseminacie"));
    TabSheetInseminacie = t.sheet;
    GroupBoxInseminacie = t.group;
    t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetTelnost"), QStringLiteral("&Teľnosť"),
                        QStringLiteral("GroupBoxTelnost"));
    TabSheetTelnost = t.sheet;
    GroupBoxTelnost = t.group;
    t = ui::addTabSheet(PageControlOUHlasInsem, QStringLiteral("TabSheetOtelenia"), QStringLiteral("&Otelenia"),
                        QStringLiteral("GroupBoxOtelenia"));
    TabSheetOtelenia = t.sheet;
    GroupBoxOtelenia = t.group;

    const QWidget *zalozky[3] = {TabSheetInseminacie, TabSheetTelnost, TabSheetOtelenia};
    for (int i = 0; i < 3; ++i) {
        // Each sheet gets a full copy of the hooks; only the status hook is replaced.
        m_prepojenieZalozky[i] = m_prepojenie;
        m_prepojenieZalozky[i].nastavStatus = [this, i, zalozka = zalozky[i]](int panel, const QString &text) {
            // Panel-1 text is remembered per sheet even while that sheet is hidden, so it can come
            // back on a tab change; every other panel passes straight through. Example: the
            // calving sheet writing panel 1 while the insemination tab is shown only stores its
            // text.
            if (panel == 1)
                m_statusZalozky[i] = text;
            if (panel != 1 || PageControlOUHlasInsem->currentWidget() == zalozka)
                m_prepojenie.status(panel, text);
        };
    }
    Inseminacie = new ZalozkaInseminacie(m_dm, m_prepojenieZalozky[0], GroupBoxInseminacie);
    vlozDoSkupiny(GroupBoxInseminacie, Inseminacie);
    Telnost = new ZalozkaTelnost(m_dm, m_prepojenieZalozky[1], GroupBoxTelnost);
    vlozDoSkupiny(GroupBoxTelnost, Telnost);
    Otelenia = new ZalozkaOtelenia(m_dm, m_prepojenieZalozky[2], GroupBoxOtelenia);
    vlozDoSkupiny(GroupBoxOtelenia, Otelenia);

    // The button calls druhZalozky when it is clicked, so it prints the batch kind of the sheet
    // current at that moment.
    PageControlOUHlasInsem->setCornerWidget(tlacidloPoslednejDavky(
                                                m_postup, [this] { return druhZalozky(); }, PageControlOUHlasInsem),
                                            Qt::TopRightCorner);

    // The sheets keep a pointer to the one record owned by this frame; the destructor deletes them
    // before that record goes.
    Inseminacie->nastavStavKontroly(&m_stavKontroly);
    Telnost->nastavStavKontroly(&m_stavKontroly);
    Otelenia->nastavStavKontroly(&m_stavKontroly);
    // A batch opened for changes must be checked again before it is posted.
    connect(Inseminacie, &ZalozkaInseminacie::vstupZvoleny, this, [this](int polozka) {
        // Only entry item 0 reopens the insemination batch for changes; other items keep its
        // checked state.
        if (polozka == 0)
            m_stavKontroly.zrus(Davka::Inseminacie);
    });
    connect(Otelenia, &ZalozkaOtelenia::davkaOtvorena, this, [this] { m_stavKontroly.zrus(Davka::Otelenia); });
    // The pregnancy sheet posts itself: its own signal drives its own prihraj, with the sheet as
    // the receiver.
    connect(Telnost, &ZalozkaTelnost::aktualizaciaDatabazy, Telnost, &ZalozkaTelnost::prihraj);
    // Leaving the pregnancy sheet stores the result typed last.
    m_zalozka = PageControlOUHlasInsem->currentWidget();
    connect(PageControlOUHlasInsem, &QTabWidget::currentChanged, this, [this] {
        // At this point m_zalozka still names the sheet being left, so this check must come before
        // it is updated.
        if (m_zalozka == TabSheetTelnost)
            Telnost->ulozRozpracovane();
        m_zalozka = PageControlOUHlasInsem->currentWidget();
        // The status text of the sheet now shown, not of the one left.
        const QWidget *zalozky[3] = {TabSheetInseminacie, TabSheetTelnost, TabSheetOtelenia};
        for (int i = 0; i < 3; ++i) {
            if (m_zalozka == zalozky[i])
                m_prepojenie.status(1, m_statusZalozky[i]);
        }
    });
}

// Any sheet other than pregnancy or calving counts as the insemination batch.
DruhDavky TFrameOUHlasInsem::druhZalozky() const
{
    const QWidget *zalozka = PageControlOUHlasInsem->currentWidget();
    if (zalozka == TabSheetTelnost)
        return DruhDavky::Telnost;
    if (zalozka == TabSheetOtelenia)
        return DruhDavky::Otelenia;
    return DruhDavky::Inseminacie;
}

void TFrameOUHlasInsem::hideEvent(QHideEvent *event)
{
    // While the frame is being destroyed, nothing is stored.
    if (!m_konci && PageControlOUHlasInsem->currentWidget() == TabSheetTelnost)
        Telnost->ulozRozpracovane();
    QWidget::hideEvent(event);
}

TFrameOUHlasInsem::~TFrameOUHlasInsem()
{
    // The sheets hold the hooks by reference: they go before the hooks do.
    // Hidden first, so that no box being deleted counts as left by the user.
    m_konci = true;
    // hide() triggers hideEvent, and the flag set just above keeps it from storing.
    hide();
    delete Inseminacie;
    delete Telnost;
    delete Otelenia;
}

void TFrameOUHlasInsem::vstup()
{
    show();
    // Every batch closed, every radio group cleared, the entry panels hidden.
    for (QString &text : m_statusZalozky)
        text.clear();
    Inseminacie->vstup();
    Telnost->vstup();
    Otelenia->vstup();
    GroupBoxInseminacie->setTitle(QStringLiteral("Hlásenie inseminácií "));
    GroupBoxTelnost->setTitle(QStringLiteral("Hlásenie teľnosti "));
    GroupBoxOtelenia->setTitle(QStringLiteral("Hlásenie otelenia "));
    // Only the three reporting sheets stay as tabs.
    ui::showOnlyTabSheets(PageControlOUHlasInsem, {TabSheetInseminacie, TabSheetTelnost, TabSheetOtelenia});
    // The insemination sheet reads its price tables again on every entry.
    Inseminacie->obnovCenniky();
}

} // namespace bovitrak::events
