#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace bovitrak::ui {

// What every work area needs of the main window, given to it as plain
// functions: no work area includes the main window, and the main window calls
// only a frame's entry functions. The main window fills every hook; values are
// read when called, so a work area always sees those the main window holds now.
// A hook left unset (a test) answers an empty value and does nothing.
//
//   ui::Prepojenie p;                                   // tests fill what they need
//   p.AktKrok = [] { return QStringLiteral("101"); };
//   p.ObnovPrehladInseminacii = [&](const QStringList &kravy) { obnovene << kravy; };
//   TFrameOUHlasInsem frame(dm, p);
//   ...
//   p.poZapise(vysledok.kravy, textyPrihratia::titulok()); // after any write to the herd tables
struct Prepojenie {
    // The current company and the parameters kept when the area was entered.
    std::function<QString()> AktKrok;
    std::function<QString()> AktPodn;
    std::function<QString()> AktFakturacia;
    std::function<QString()> AktSpolocnost;
    std::function<QString()> AktStredisko;
    // The edition the installation runs as (0, 1 or 2).
    std::function<int()> TypAplikacie;
    // The selected tree node's text (or the cow number searched), its kind
    // (4 company, 18 herd, 5 cow) and the current company's name.
    std::function<QString()> VybranyUzol;
    std::function<int()> TypUzla;
    std::function<QString()> AktPodnikNazov;
    // Writes a text into a panel of the main window's status bar (0, 1, 2).
    std::function<void(int panel, const QString &text)> nastavStatus;
    // Rebuilds the animal tree (after a cow was registered or moved).
    std::function<void()> NaplnStromZvierat;
    // Refreshes the insemination overviews of these cows and of every cow a
    // write left pending; an empty list: of all. Throws db::DbError.
    std::function<void(const QStringList &kravy)> ObnovPrehladInseminacii;
    // Ends the program as the restore must after the user confirmed its
    // message: the main window closes and the application quits (the report
    // views are left as they are).
    std::function<void()> UkonciProgram;

    QString krok() const { return AktKrok ? AktKrok() : QString(); }
    QString podn() const { return AktPodn ? AktPodn() : QString(); }
    QString fakturacia() const { return AktFakturacia ? AktFakturacia() : QString(); }
    QString spolocnost() const { return AktSpolocnost ? AktSpolocnost() : QString(); }
    QString stredisko() const { return AktStredisko ? AktStredisko() : QString(); }
    int typAplikacie() const { return TypAplikacie ? TypAplikacie() : 0; }
    QString vybranyUzol() const { return VybranyUzol ? VybranyUzol() : QString(); }
    int typUzla() const { return TypUzla ? TypUzla() : 0; }
    QString podnikNazov() const { return AktPodnikNazov ? AktPodnikNazov() : QString(); }
    void status(int panel, const QString &text) const
    {
        if (nastavStatus)
            nastavStatus(panel, text);
    }
    void ukonciProgram() const
    {
        if (UkonciProgram)
            UkonciProgram();
    }
    void naplnStrom() const
    {
        if (NaplnStromZvierat)
            NaplnStromZvierat();
    }

    // The one call after any committed write to the herd tables: the
    // overviews of these cows refreshed, then the tree redrawn, also when the
    // refresh failed. A failure is shown in one error box captioned `titulok`
    // (`predpona`, "Nesprávne ukončenie aktualizácie: " unless the area says
    // it its own way, and the server's text); the write stays. Answers whether
    // everything was refreshed.
    bool poZapise(const QStringList &kravy, const QString &titulok, const QString &predpona = {}) const;
};

namespace textyPrepojenia {
inline const QString obnovaZlyhala = QStringLiteral("Nesprávne ukončenie aktualizácie: ");
}

} // namespace bovitrak::ui
