#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace bovitrak::events {

// What the reporting and corrections work areas need of the main window, given
// to them as plain functions: the events library cannot include the main
// window. The main window fills every hook; the current parameters are read
// when called, so a work area always sees those the main window holds now.
struct Prepojenie {
    // The current company and the parameters kept when the area was entered.
    std::function<QString()> AktKrok;
    std::function<QString()> AktPodn;
    std::function<QString()> AktFakturacia;
    std::function<QString()> AktSpolocnost;
    std::function<QString()> AktStredisko;
    // The edition the installation runs as (0, 1 or 2).
    std::function<int()> TypAplikacie;
    // Writes a text into a panel of the main window's status bar (0, 1, 2).
    std::function<void(int panel, const QString &text)> nastavStatus;
    // Rebuilds the animal tree (after a cow was registered or moved).
    std::function<void()> NaplnStromZvierat;
    // Rebuilds the insemination overviews of these cows; an empty list: of all.
    std::function<void(const QStringList &kravy)> ObnovPrehladInseminacii;

    // The hooks read with a safe default when one was left unset (tests).
    QString krok() const { return AktKrok ? AktKrok() : QString(); }
    QString podn() const { return AktPodn ? AktPodn() : QString(); }
    QString fakturacia() const { return AktFakturacia ? AktFakturacia() : QString(); }
    QString spolocnost() const { return AktSpolocnost ? AktSpolocnost() : QString(); }
    QString stredisko() const { return AktStredisko ? AktStredisko() : QString(); }
    int typAplikacie() const { return TypAplikacie ? TypAplikacie() : 0; }
    void status(int panel, const QString &text) const
    {
        if (nastavStatus)
            nastavStatus(panel, text);
    }
    void naplnStrom() const
    {
        if (NaplnStromZvierat)
            NaplnStromZvierat();
    }
    void obnovPrehlad(const QStringList &kravy = {}) const
    {
        if (ObnovPrehladInseminacii)
            ObnovPrehladInseminacii(kravy);
    }
};

} // namespace bovitrak::events
