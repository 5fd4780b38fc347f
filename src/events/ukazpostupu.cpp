/*
 * Shows on screen what a batch workflow's replies hold. Messages become dialog boxes and prints go
 * to the report engine. Each question is asked and its answer goes back to PostupDavky until the
 * reply stops waiting; the sheet's own binding runs before the last steps are shown.
 */
#include "events/ukazpostupu.h"

#include "reports/engine/printreport.h"
#include "ui/dialogs.h"
#include "ui/editevents.h"
#include "ui/radiogroup.h"

namespace bovitrak::events {

namespace {

// Chyba, and any value the switch does not list, falls through to the Error icon.
ui::Dialogs::Icon ikona(Sprava::Ikona i)
{
    switch (i) {
    case Sprava::Ikona::Informacia:
        return ui::Dialogs::Icon::Information;
    case Sprava::Ikona::Varovanie:
        return ui::Dialogs::Icon::Warning;
    case Sprava::Ikona::Chyba:
        break;
    }
    return ui::Dialogs::Icon::Error;
}

} // namespace

void ukazKroky(db::TDMBovidat &dm, const QList<KrokPostupu> &kroky)
{
    for (const KrokPostupu &krok : kroky) {
        if (const auto *sprava = std::get_if<Sprava>(&krok)) {
            ui::dialogs().message(sprava->text, sprava->titulok, ikona(sprava->ikona));
        } else if (const auto *tlac = std::get_if<Tlac>(&krok)) {
            // A print that carries its own rows is printed from them; otherwise the report reads
            // the database through the data module.
            if (tlac->riadky)
                reports::printReport(tlac->beh, *tlac->riadky);
            else
                reports::printReport(dm, tlac->beh);
        }
    }
}

void vybav(PostupDavky &postup, OdpovedPostupu odpoved, const std::function<void(const OdpovedPostupu &)> &naviaz,
           const std::function<void(const OdpovedPostupu &)> &priOtazke)
{
    // The steps of each waiting reply are shown before its question, so the question comes after
    // the messages and prints that led to it.
    while (odpoved.caka()) {
        ukazKroky(postup.dm(), odpoved.kroky);
        // Without a question the answer is yes, so a reply that waits only to have its steps seen
        // moves on.
        bool ano = true;
        if (odpoved.otazka && priOtazke)
            priOtazke(odpoved);
        if (odpoved.otazka)
            ano = ui::dialogs().ask(odpoved.otazka->text, odpoved.otazka->titulok, ikona(odpoved.otazka->ikona));
        odpoved = postup.odpovedz(ano);
    }
    if (naviaz)
        naviaz(odpoved);
    ukazKroky(postup.dm(), odpoved.kroky);
}

QToolButton *tlacidloPoslednejDavky(PostupDavky &postup, std::function<DruhDavky()> druh, QWidget *parent)
{
    auto *tlacidlo = new QToolButton(parent);
    tlacidlo->setObjectName(QStringLiteral("ButtonTlacPoslednej"));
    tlacidlo->setText(textyPoslednejDavky::tlacidlo());
    tlacidlo->setToolTip(textyPoslednejDavky::tlacidloTip());
    tlacidlo->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ui::pressOnEnter(tlacidlo);
    // The lambda holds `postup` by reference, so the workflow must live as long as the button;
    // `druh` is asked on each press, not when the button is made.
    QObject::connect(tlacidlo, &QToolButton::clicked, tlacidlo,
                     [&postup, druh = std::move(druh)] { vybav(postup, postup.tlacPoslednej(druh())); });
    return tlacidlo;
}

void ukazPrihratie(ui::RadioGroup *skupina, const OdpovedPostupu &odpoved)
{
    if (!odpoved.prihratie)
        return;
    // The group is cleared before its visibility is set, so neither showing nor hiding leaves a
    // choice ticked.
    skupina->clear();
    skupina->setVisible(*odpoved.prihratie);
}

} // namespace bovitrak::events
