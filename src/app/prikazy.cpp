// The main window's command table: every menu item and toolbar button of the
// program, in the order the menus show them.

#include "prikazy.h"
#include "edition.h"
#include "tformhlavny.h"
#include "tframeinfo.h"
#include "tframeparametre.h"
#include "typaplikacie.h"

#include "exchange/tframedata.h"
#include "herd/tframehdplemennice.h"
#include "reference/byky.h"
#include "reference/menovky.h"
#include "reference/tframeciselniky.h"
#include "reference/tframehdbyky.h"
#include "reference/tframemenovky.h"

namespace bovitrak::app {

namespace {

// Turns a UTF-16 literal into a QString so that the Slovak texts keep their diacritics. The
// default size of fromUtf16 reads up to the literal's terminating null.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

} // namespace

// Fills the three tables that buildToolBar and buildMenu read, so the constructor must call it
// before them. Every link between rows is by name: a command's `menu` must be a `meno` of m_menu,
// and a button's `prikaz` must be a command's `meno`, because spusti finds it by that text at
// click time and only logs a warning when it is missing. The entries capture `this` and read the
// frame pointers only when run. Those frames are created later in buildPanels, so no entry may be
// called before that.
void TFormHlavny::postavTabulkuPrikazov()
{
    using reference::TFrameMenovky;
    const QString menovky = reference::textyMenovky::HlavickaMenovky;
    // The two report headings differ only in their trailing blanks. Commands that open
    // FrameReporty use the first, and those that open FrameDalsieZost use the second.
    const QString zostavy = s(u"Zostavy  ");
    const QString zostavy1 = s(u"Zostavy ");
    const QString signalne = s(u"Signálne zostavy ");
    // Builds an entry closure for one Menovka value. FrameMenovky is read when the command runs,
    // not when the table is built, so the pointer set later in buildPanels is the one used.
    const auto menovka = [this](TFrameMenovky::Menovka m) { return [this, m] { FrameMenovky->vstup(m); }; };
    // Works like `menovka`, but for the data exchange frame and one of its Vstup values.
    const auto data = [this](exchange::TFrameData::Vstup v) { return [this, v] { FrameData->vstup(v); }; };

    // Each row holds meno, parent menu, title, hint and the command run on opening. A row with a
    // parent is created inside that parent's menu. The last field of MenuSignalZost names the
    // command of the same name, which buildMenu connects to the submenu's aboutToShow.
    m_menu = {
        {s(u"MenuSubory"), {}, s(u"Súbory"), s(u"Bezpečnostné mechanizmy údajovej databázy"), {}},
        {s(u"MenuAkcie"), {}, s(u"Akcie"), {}, {}},
        {s(u"MenuZostavy"), {}, s(u"Zostavy"), {}, {}},
        // Opening the submenu is a command of its own.
        {s(u"MenuSignalZost"), s(u"MenuZostavy"), s(u"Signálne zostavy"), {}, s(u"MenuSignalZost")},
        {s(u"MenuByky"), {}, s(u"Býky"), {}, {}},
        {s(u"MenuZoznamy"), {}, s(u"Zoznamy"), {}, {}},
        {s(u"MenuMenovky"), {}, s(u"Menovky"), {}, {}},
        {s(u"MenuData"), {}, s(u"Dáta"), {}, {}},
        {s(u"MenuExportDat"), s(u"MenuData"), s(u"Export dát "), {}, {}},
        {s(u"MenuImportDat"), s(u"MenuData"), s(u"Import dát  "), {}, {}},
        {s(u"MenuInfo"), {}, s(u"Info"), {}, {}},
    };

    // Menu "Súbory".
    m_prikazy = {
        {.meno = s(u"Zalohadatabazy"),
         .menu = s(u"MenuSubory"),
         .text = s(u"Záloha databázy"),
         .tip = s(u"Zálohovanie databázy"),
         .nadpis = s(u"Súbory"),
         .vstup = [this] { ZalohadatabazyClick(); }},
        {.meno = s(u"Obnovadatabazy"),
         .menu = s(u"MenuSubory"),
         .text = s(u"Obnova databázy"),
         .tip = s(u"Obnova databázy zo zálohy"),
         .nadpis = s(u"Súbory"),
         .vstup = [this] { ObnovadatabazyClick(); }},
        // The overviews made anew from the herd tables, the window left as it is.
        {.meno = s(u"ObnovaPrehladov"),
         .menu = s(u"MenuSubory"),
         .text = textyHlavneho::obnovaPrehladov,
         .tip = s(u"Nové zostavenie prehľadov inseminácií a otelení zo súborov stáda"),
         .odchod = Odchod::Vlastny,
         .vstup = [this] { ObnovaPrehladovClick(); }},
        {.meno = s(u"Parametre"),
         .menu = s(u"MenuSubory"),
         .text = s(u"Parametre"),
         .odchod = Odchod::Vlastny,
         .ramec = s(u"FrameParametre"),
         .vstup = [this] { ParametreClick(); },
         .oddelovacPred = true},
        {.meno = s(u"Koniec"),
         .menu = s(u"MenuSubory"),
         .text = s(u"Koniec"),
         .odchod = Odchod::Vlastny,
         .vstup = [this] { KoniecClick(); },
         .oddelovacPred = true},
    };

    // Menu "Akcie": each guarded by the current company, with its own leave.
    m_prikazy += {
        {.meno = s(u"Zvierata"),
         .menu = s(u"MenuAkcie"),
         .text = s(u"Zvieratá"),
         .odchod = Odchod::Vlastny,
         .vstup = [this] { ZvierataClick(); },
         .zaskrtavaci = true},
        {.meno = s(u"HlasenieUdajov"),
         .menu = s(u"MenuAkcie"),
         .text = s(u"Hlásenie údajov"),
         .odchod = Odchod::Vlastny,
         .ramec = s(u"FrameOUHlasInsem"),
         .vstup = [this] { ToolButtonHlaseniaClick(); },
         .zaskrtavaci = true},
        {.meno = s(u"OpravaUdajov"),
         .menu = s(u"MenuAkcie"),
         .text = s(u"Oprava údajov"),
         .odchod = Odchod::Vlastny,
         .ramec = s(u"FrameOUOpravInsem"),
         .vstup = [this] { ToolButtonOpravyClick(); }},
    };

    // Menu "Zostavy" with its submenu "Signálne zostavy".
    const auto zostava = [&](const QString &meno, const QString &menu, const QString &text, Odchod odchod,
                             std::optional<QString> nadpis, const QString &ramec) {
        // Report rows get no `vstup`, so each of them is not built. In spusti that is checked
        // right after the edition rule and before the leave, so running one shows
        // textyPrikazov::nezostavene under the item's text and leaves the window as it was.
        // Passing {} as `nadpis` gives nullopt: with Odchod::Prepnutie the heading is then left
        // unchanged.
        return Prikaz{.meno = meno, .menu = menu, .text = text, .odchod = odchod, .nadpis = nadpis, .ramec = ramec};
    };
    // Names shared by many rows below. `mz` and `ms` are the parent menus, and the last three are
    // the work areas the rows name in `ramec`.
    const QString mz = s(u"MenuZostavy");
    const QString ms = s(u"MenuSignalZost");
    const QString reporty = s(u"FrameReporty");
    const QString dalsie = s(u"FrameDalsieZost");
    const QString stado = s(u"FrameHDPlemennice");
    // A row with an empty `menu` gets no menu item in buildMenu; it can only be reached by its
    // name. Rows keep this order in the menu, so the first `ms` row is also where the submenu
    // appears.
    m_prikazy += {
        zostava(s(u"InseminacieVyber"), mz, s(u"Inseminácie"), Odchod::Uplny, zostavy, reporty),
        zostava(s(u"Zostava2"), mz, s(u"Zostava -2"), Odchod::UplnyPanel0, zostavy, reporty),
        zostava(s(u"LaktacnaKrivka"), mz, s(u"Laktačná krivka"), Odchod::UplnyPanel0, zostavy, reporty),
        zostava(s(u"ReprodukcnaAnalyza"), mz, s(u"Reprodukčná analýza"), Odchod::Prepnutie, zostavy1, dalsie),
        zostava(s(u"Fakturcia1"), mz, s(u"Zootech. ekonomika a dispečing"), Odchod::Prepnutie, zostavy1, dalsie),
        zostava(s(u"VysetrenieNaTelnost"), mz, s(u"Vyšetrenie na teľnosť"), Odchod::UplnyPanel0, zostavy, reporty),
        // The command of opening the submenu (not an item of it).
        zostava(s(u"MenuSignalZost"), {}, s(u"Signálne zostavy"), Odchod::UplnyPanel0, zostavy, reporty),
        zostava(s(u"Plemennicenapripustenie1"), ms, s(u"Plemennice na pripustenie"), Odchod::Prepnutie, {}, stado),
        zostava(s(u"Plemennicenaotelenie1"), ms, s(u"Plemennice na otelenie"), Odchod::Prepnutie, {}, stado),
        zostava(s(u"Plemennicenazasuenie1"), ms, s(u"Plemennice na zasušenie"), Odchod::Prepnutie, {}, stado),
        zostava(s(u"PlemViacPrip"), ms, s(u"Plemennice viackrát pripustené"), Odchod::Prepnutie, signalne, dalsie),
        zostava(s(u"NepripNad60"), ms, s(u"Plemennice nepripustené nad 60 dní"), Odchod::Prepnutie, signalne, dalsie),
        zostava(s(u"Plemennicebezdtumuotelenia1"), ms, s(u"Plemennice bez dátumu otelenia"), Odchod::Prepnutie,
                signalne, dalsie),
        zostava(s(u"Reprodukntruktrastda1"), ms, s(u"Reprodukčná štruktúra stáda"), Odchod::Prepnutie, signalne,
                dalsie),
        zostava(s(u"TelnePlemennice"), mz, s(u"Teľné plemennice"), Odchod::Prepnutie, zostavy1, dalsie),
        zostava(s(u"VysledkyPodlaBykov"), mz, s(u"Výsledky podľa býkov"), Odchod::Prepnutie, zostavy1, dalsie),
    };

    // Menu "Býky".
    m_prikazy += {
        {.meno = s(u"Udajeobykoch"),
         .menu = s(u"MenuByky"),
         .text = s(u"Údaje o býkoch"),
         .nadpis = reference::textyByky::Titulok,
         .ramec = s(u"FrameHDByky"),
         .vstup = [this] { FrameHDByky->vstup(reference::TFrameHDByky::Vstup::Byky); }},
        {.meno = s(u"Liniebykov1"),
         .menu = s(u"MenuByky"),
         .text = s(u"Línie býkov"),
         .nadpis = reference::textyByky::Titulok,
         .ramec = s(u"FrameHDByky"),
         .vstup = [this] { FrameHDByky->vstup(reference::TFrameHDByky::Vstup::Linie); }},
    };

    // Menu "Zoznamy".
    m_prikazy += {
        {.meno = s(u"Zkladnsbor1"),
         .menu = s(u"MenuZoznamy"),
         .text = s(u"Základný súbor"),
         .odchod = Odchod::Prepnutie,
         .ramec = stado,
         .vstup = [this] { FrameHDPlemennice->vstup(herd::TFrameHDPlemennice::Vstup::ZakladnySubor); }},
        {.meno = s(u"Plemenice1"),
         .menu = s(u"MenuZoznamy"),
         .text = s(u"Plemennice"),
         .odchod = Odchod::Prepnutie,
         .ramec = stado,
         .vstup = [this] { FrameHDPlemennice->vstup(herd::TFrameHDPlemennice::Vstup::ZoznamPlemennic); }},
        {.meno = s(u"Zoznamresponderov1"),
         .menu = s(u"MenuZoznamy"),
         .text = s(u"Zoznam responderov"),
         .nadpis = QString(),
         .ramec = s(u"FrameMenovky"),
         .vstup = menovka(TFrameMenovky::Menovka::Responder),
         // An edition that keeps no responders does not offer them.
         .povoleny =
             [] {
                 // Evaluated in FormShow, where it enables or disables the item and the
                 // ToolButtonResponder button, and again in spusti on every run, where a false
                 // result makes the command return without any message.
                 const EditionLook look = editionLook(TypAplikacie);
                 // An edition that editionLook does not know still offers the list; a known
                 // edition offers it only when responderEnabled is set.
                 return !look.known || look.responderEnabled;
             }},
    };

    // Menu "Menovky".
    const auto menovkaPrikaz = [&](const QString &meno, const QString &text, TFrameMenovky::Menovka m) {
        // Every nametag command uses the default leave Odchod::Uplny: both status panels are
        // emptied, the heading becomes the nametag heading, the tree is collapsed and disabled,
        // and all work areas are hidden before FrameMenovky is entered.
        return Prikaz{.meno = meno,
                      .menu = s(u"MenuMenovky"),
                      .text = text,
                      .nadpis = menovky,
                      .ramec = s(u"FrameMenovky"),
                      .vstup = menovka(m)};
    };
    // The Ciselniky row is written out in full because it opens a different frame, has its own
    // heading and carries a separator above it.
    m_prikazy += {
        menovkaPrikaz(s(u"Dodavatelia"), s(u"Dodávatelia"), TFrameMenovky::Menovka::Dodavatelia),
        menovkaPrikaz(s(u"Odberatelia"), s(u"Odberatelia"), TFrameMenovky::Menovka::Odberatelia),
        menovkaPrikaz(s(u"BykOdberatel"), s(u"Cena býk - odberateľ"), TFrameMenovky::Menovka::BykOdberatel),
        menovkaPrikaz(s(u"Technici"), s(u"Inseminační technici"), TFrameMenovky::Menovka::Technici),
        {.meno = s(u"Ciselniky1"),
         .menu = s(u"MenuMenovky"),
         .text = s(u"Číselníky                    ..."),
         .nadpis = s(u"Číselníky"),
         .ramec = s(u"FrameCiselniky"),
         .vstup = [this] { FrameCiselniky->vstup(); },
         .oddelovacPred = true},
    };

    // Menu "Dáta".
    using V = exchange::TFrameData::Vstup;
    // Every data command uses the heading "Dáta", the FrameData work area and the default full
    // leave; only the parent submenu and the Vstup value differ.
    const auto dataPrikaz = [&](const QString &meno, const QString &menu, const QString &text, V v) {
        return Prikaz{
            .meno = meno, .menu = menu, .text = text, .nadpis = s(u"Dáta"), .ramec = s(u"FrameData"), .vstup = data(v)};
    };
    // The two export rows go into MenuExportDat and the two import rows into MenuImportDat; both
    // are submenus of MenuData, created when their first row comes.
    m_prikazy += {
        dataPrikaz(s(u"StrediskoZVKZA"), s(u"MenuExportDat"), s(u"Stredisko » ZVK-ZA"), V::ExportStredisko),
        dataPrikaz(s(u"echnikStredisko"), s(u"MenuExportDat"), s(u"Technik    » Stredisko"), V::ExportTechnik),
        dataPrikaz(s(u"OdTechnikPC"), s(u"MenuImportDat"), s(u"Od: Technik / PC"), V::ImportPC),
        dataPrikaz(s(u"OdTechnikPDA"), s(u"MenuImportDat"), s(u"Od: Technik / PDA"), V::ImportPDA),
    };

    // Menu "Info".
    m_prikazy += {
        {.meno = s(u"Prirucka"),
         .menu = s(u"MenuInfo"),
         .text = s(u"Príručka"),
         .nadpis = s(u"Info"),
         .ramec = s(u"FrameInfo"),
         .vstup = [this] { FrameInfo->vstup(TFrameInfo::Vstup::Prirucka); }},
        {.meno = s(u"Oaplikacii"),
         .menu = s(u"MenuInfo"),
         .text = s(u"O aplikácii"),
         .nadpis = s(u"Info"),
         .ramec = s(u"FrameInfo"),
         .vstup = [this] { FrameInfo->vstup(TFrameInfo::Vstup::Oaplikacii); }},
    };

    using T = Pictures::Tool;
    // Each row gives objectName, picture, hint, command name and an optional separator flag. A
    // true flag puts a separator before the button. Clicking runs the named command through
    // spusti, so the button behaves exactly like its menu item, including the edition rule and the
    // not-built message. Only the hint is its own.
    m_tlacidla = {
        {s(u"ToolButtonParametre"), T::Parametre, s(u"Výber aktuálneho strediska, podniku"), s(u"Parametre"), true},
        {s(u"ToolButtonZvierata"), T::Zvierata, s(u"Zvieratá na farme - prezeranie údajov"), s(u"Zvierata"), true},
        {s(u"ToolButtonHlasenia"), T::Hlasenia, s(u"Hlásenie inseminácií, teľnosti"), s(u"HlasenieUdajov")},
        {s(u"ToolButtonOpravy"), T::Opravy, s(u"Opravy údajov"), s(u"OpravaUdajov")},
        {s(u"ToolButtonUdajeBykov"), T::UdajeBykov, s(u"Informácie o býkoch /inseminácie"), s(u"Udajeobykoch"), true},
        {s(u"ToolButtonOdberatelia"), T::Odberatelia, s(u"Menovka odberateľov"), s(u"Odberatelia"), true},
        {s(u"ToolButtonTechnici"), T::Technici, s(u"Menovka inseminačných technikov"), s(u"Technici")},
        {s(u"ToolButtonExport"), T::Export, s(u"Export dát inseminácií do centrálnej databázy"), s(u"StrediskoZVKZA"),
         true},
        {s(u"ToolButtonImportIns"), T::ImportIns, s(u"Import dát inseminácií od ins. technika (elektronicky)"),
         s(u"OdTechnikPDA"), true},
        {s(u"ToolButtonResponder"), T::Responder, s(u"Zoznam responderov"), s(u"Zoznamresponderov1")},
        {s(u"ToolButtonInfo"), T::Info, s(u"Info o aplikácii"), s(u"Oaplikacii")},
        {s(u"ToolButtonKoniec"), T::Koniec, s(u"Ukončenie práce s aplikáciou"), s(u"Koniec")},
    };
}

} // namespace bovitrak::app
