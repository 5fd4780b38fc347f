/*
 * Fills an empty database with made-up but consistent records. A Generator seeded from DemoOptions
 * first builds in memory the districts, bulls, customer companies, technicians and herds, and
 * plans each cow's number and herd. It then turns these into multi-row INSERT statements: name
 * lists first, cows in chunks, herds and parameters last. DemoData::generate checks that the
 * database is empty, clears the tables it fills and runs everything in one transaction. A second
 * thread makes the next cow chunk while the server stores the current one. Every random draw goes
 * through Dice, so one seed and date give the same rows.
 */
#include "demo/demodata.h"

#include "db/dberror.h"
#include "db/splice.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace bovitrak::demo {

namespace {

// ---------------------------------------------------------------------------
// Random numbers. The std distributions are not the same in every standard
// library, so the engine's raw numbers are converted here; then a seed gives the
// same rows on every platform.
// ---------------------------------------------------------------------------

class Dice {
public:
    // between scales a raw 32-bit value by the width of the range and keeps the top 32 bits. For
    // example, between(1, 6) gives 1 + (r·6)>>32, which never reaches 7 because r < 2^32. unit
    // divides by 2^32, so it stays below 1.
    explicit Dice(quint32 seed) : m_engine(seed) {}

    // A whole number in [lo, hi].
    int between(int lo, int hi) { return lo + int((quint64(m_engine()) * quint64(hi - lo + 1)) >> 32); }
    // A number in [0, 1).
    double unit() { return m_engine() / 4294967296.0; }
    // True when unit() falls below p, so chance(0.3) holds for about three draws in ten. chance(0)
    // is never true; chance(1) is always true.
    bool chance(double p) { return unit() < p; }

    // An index drawn with the given weights.
    template <class Item>
    int weighted(const std::vector<Item> &items, double Item::*weight)
    {
        // A point in [0, total) has each weight taken from it until it drops below zero. With
        // weights {2, 1, 1}, x in [0, 2) gives index 0, [2, 3) gives 1 and [3, 4) gives 2.
        double total = 0;
        for (const Item &item : items)
            total += item.*weight;
        double x = unit() * total;
        for (int i = 0; i < int(items.size()); ++i) {
            x -= items[i].*weight;
            if (x < 0)
                return i;
        }
        // Reached only when rounding leaves x at or above zero after the last weight; the last
        // index is then returned.
        return int(items.size()) - 1;
    }

    // The same weighted draw over literal (code, weight) pairs; the weights need not add up to
    // 100. It returns the chosen pair's string literal, so callers may index it, as in [0] - '0'.
    const char *code(std::initializer_list<std::pair<const char *, double>> codes)
    {
        double total = 0;
        for (const auto &c : codes)
            total += c.second;
        double x = unit() * total;
        for (const auto &c : codes) {
            x -= c.second;
            if (x < 0)
                return c.first;
        }
        return (codes.end() - 1)->first;
    }

private:
    // Every draw of the generator comes from this engine in a fixed order. Adding or removing a
    // draw anywhere changes all rows made after it.
    std::mt19937 m_engine;
};

// ---------------------------------------------------------------------------
// The fixed material of the demo: the insemination company, its centres, the
// districts they serve with their villages, bull lines and breeds, names.
// ---------------------------------------------------------------------------

const char *const SupplierCompany = "01";

// A supplier centre. Its code is spliced into tdodav.stredisko, ttechnik.stok and each service's
// dodavatel_str.
struct CentreSeed {
    const char *code, *name, *street, *town, *psc;
};
const CentreSeed Centres[] = {
    {"001", "Stredisko Prešov", "Levočská 3", "Prešov", "08001"},
    {"002", "Stredisko Poprad", "Huszova 22", "Poprad", "05801"},
    {"003", "Stredisko Trnava", "Piešťanská 6", "Trnava", "91701"},
};

struct DistrictSeed {
    const char *krok;
    int centre; // index into Centres
    // The first three digits of a company's PSC; two random digits follow.
    const char *pscPrefix;
    // There must be exactly ten, because company and herd villages are drawn with between(0, 9).
    const char *villages[10];
};
const DistrictSeed Districts[] = {
    {"106",
     2,
     "900",
     {"Kostolište", "Plavecký Štvrtok", "Jakubov", "Láb", "Rohožník", "Gajary", "Veľké Leváre", "Studienka",
      "Suchohrad", "Zohor"}},
    {"205",
     2,
     "906",
     {"Šajdíkove Humence", "Kúty", "Jablonica", "Sobotište", "Prietrž", "Osuské", "Rovensko", "Smrdáky", "Hlboké",
      "Borský Mikuláš"}},
    {"206",
     2,
     "908",
     {"Holíč", "Gbely", "Kopčany", "Mokrý Háj", "Prietržka", "Radimov", "Dubovce", "Popudinské Močidľany", "Letničie",
      "Brodské"}},
    {"207",
     2,
     "919",
     {"Zavar", "Voderady", "Bučany", "Jaslovské Bohunice", "Boleráz", "Cífer", "Dolná Krupá", "Suchá nad Parnou",
      "Hrnčiarovce nad Parnou", "Križovany nad Dudváhom"}},
    {"505",
     1,
     "032",
     {"Liptovský Hrádok", "Pribylina", "Bobrovec", "Liptovská Kokava", "Vavrišovo", "Važec", "Jakubovany",
      "Liptovská Ondrašová", "Smrečany", "Liptovský Ján"}},
    {"701",
     0,
     "086",
     {"Raslavice", "Kurima", "Tarnov", "Zborov", "Gaboltov", "Hertník", "Kružlov", "Bardejovská Nová Ves", "Richvald",
      "Marhaň"}},
    {"703",
     1,
     "059",
     {"Spišská Belá", "Huncovce", "Ľubica", "Vrbov", "Slovenská Ves", "Holumnica", "Spišské Hanušovce", "Toporec",
      "Malý Slavkov", "Rakúsy"}},
    {"704",
     1,
     "053",
     {"Spišský Hrhov", "Spišské Podhradie", "Domaňovce", "Dravce", "Nemešany", "Bijacovce", "Klčov", "Granč-Petrovce",
      "Ordzovany", "Jablonov"}},
    {"706",
     1,
     "059",
     {"Spišská Teplica", "Švábovce", "Hozelec", "Gánovce", "Hranovnica", "Vikartovce", "Štrba", "Lučivná", "Kravany",
      "Spišský Štiavnik"}},
    {"707",
     0,
     "082",
     {"Veľký Šariš", "Kendice", "Drienov", "Bzenov", "Ličartovce", "Radatice", "Záborské", "Svinia", "Ľubovec",
      "Chminianske Jakubovany"}},
    {"708",
     0,
     "083",
     {"Šarišské Michaľany", "Jarovnice", "Lipany", "Pečovská Nová Ves", "Uzovský Šalgov", "Ražňany", "Hanigovce",
      "Brezovica", "Torysa", "Krivany"}},
    {"710",
     0,
     "065",
     {"Ľubotín", "Plaveč", "Hniezdne", "Nová Ľubovňa", "Jakubany", "Kamienka", "Údol", "Orlov", "Chmeľnica",
      "Podolínec"}},
};

// %1 takes the village. A filled-in name longer than 50 characters is rejected and drawn again.
const char *const CompanyForms[] = {
    "Poľnohospodárske družstvo %1", "Agrofarma %1",     "Roľnícke družstvo %1", "Agro %1, s.r.o.",
    "Družstvo podielnikov %1",      "Farma %1, s.r.o.", "AGRO-MLIEKO %1, a.s.", "Mliečna farma %1, s.r.o.",
};
// A company's first herd always uses the first form; its later herds draw any of the four.
const char *const HerdForms[] = {"Farma %1", "HD %1", "Kravín %1", "Chov %1"};
const char *const Streets[] = {"Hlavná",   "Družstevná", "Poľná",       "Školská",
                               "Záhradná", "Mlynská",    "Hospodárska", "Cintorínska"};

// Herd kinds: which breeds the cows are and which lines their bulls come from.
enum Profile { Dairy, Spotted, Pinzgau, ProfileCount };

struct LineSeed {
    const char *code, *name, *breed, *related;
    // The share of the total bull count made for this line: with 100 bulls, 0.40 gives 40.
    double bullShare;
    double weight[ProfileCount]; // use among a herd kind's services
    // Beef lines are never chosen for heifers, never get sexed semen and never get a related-breed
    // share.
    bool beef;
    // A bull's dose price is drawn evenly between these and rounded to tenths.
    double priceLow, priceHigh;
    // Two-letter codes run together. Their count is strlen / 2, and a drawn one starts the bull's
    // matka number.
    const char *countries;
};
const LineSeed Lines[] = {
    {" HF", "HOLŠTAJNSKÁ", "HO", "RH", 0.40, {0.80, 0.07, 0.00}, false, 14, 38, "NLDEUSCACZ"},
    {" RH", "RED HOLSTEIN", "RH", "HO", 0.06, {0.07, 0.00, 0.00}, false, 12, 30, "DENLCH"},
    {" JE", "JERSEY", "JE", "HO", 0.04, {0.03, 0.00, 0.00}, false, 15, 26, "DKUSNZ"},
    {"FLE", "FLECKVIEH", "FL", "SS", 0.18, {0.00, 0.50, 0.20}, false, 10, 28, "DEATCZ"},
    {"SIM", "SIMENTÁLSKA", "SS", "FL", 0.08, {0.00, 0.23, 0.05}, false, 9, 22, "SKCZAT"},
    {" MO", "MONTBÉLIARDE", "MO", "SS", 0.04, {0.00, 0.08, 0.00}, false, 11, 24, "FR"},
    {" PN", "PINZGAUSKÁ", "PN", "SS", 0.07, {0.00, 0.00, 0.65}, false, 8, 18, "SKAT"},
    {"NOR", "NORMANDSKÁ", "NO", "SS", 0.02, {0.00, 0.02, 0.00}, false, 10, 20, "FR"},
    {"LIM", "LIMOUSINE", "LI", "LI", 0.04, {0.04, 0.04, 0.04}, true, 6, 14, "FRCZ"},
    {"CHA", "CHAROLAIS", "CH", "CH", 0.03, {0.02, 0.03, 0.03}, true, 6, 13, "FRCZ"},
    {" AN", "ABERDEEN ANGUS", "AA", "AA", 0.02, {0.02, 0.02, 0.02}, true, 6, 12, "GBUSCZ"},
    {"BBB", "BELGICKÉ BELASÉ", "BM", "BM", 0.02, {0.02, 0.01, 0.01}, true, 7, 14, "BE"},
};
const int LineCount = int(std::size(Lines));
// Every embryo transfer draws its bull from this line, whatever the herd kind.
const int EmbryoLine = 0; // embryos bought for transfers are Holstein

// A cow's breed mix: up to four breeds with their percentages, an optional rest breed, and a
// weight for drawing it within its herd kind.
struct Composition {
    const char *breed[4];
    double share[4];
    const char *rest;
    double weight;
};
// Indexed by Profile. The weights in each list add up to 100, though weighted() does not need
// that.
const std::vector<Composition> Compositions[ProfileCount] = {
    {{{"HO"}, {100}, nullptr, 50},
     {{"HO", "SS"}, {87.5, 12.5}, nullptr, 20},
     {{"HO", "SS"}, {75, 25}, nullptr, 12},
     {{"HO", "RH"}, {93.75, 6.25}, nullptr, 10},
     {{"HO", "SS"}, {75, 12.5}, "JE", 8}},
    {{{"SS"}, {100}, nullptr, 40},
     {{"SS", "FL"}, {75, 25}, nullptr, 25},
     {{"SS", "FL"}, {50, 50}, nullptr, 15},
     {{"SS", "HO", "FL"}, {62.5, 25, 12.5}, nullptr, 10},
     {{"FL"}, {100}, nullptr, 10}},
    {{{"PN"}, {100}, nullptr, 55},
     {{"PN", "SS"}, {75, 25}, nullptr, 30},
     {{"PN", "FL", "SS"}, {50, 25, 25}, nullptr, 15}},
};

const char *const MaleFirst[] = {"Ján",   "Peter", "Jozef",   "Michal",   "Martin",   "Milan", "Pavol", "Štefan",
                                 "Marek", "Juraj", "Ľubomír", "Vladimír", "Miroslav", "Tomáš", "Dušan", "Ondrej"};
const char *const FemaleFirst[] = {"Mária",    "Anna",    "Jana",  "Eva",   "Zuzana",
                                   "Katarína", "Martina", "Lucia", "Ivana", "Monika"};
// A male and a female form of each surname; index 1 is used for women technicians.
const char *const Surnames[][2] = {
    {"Kováč", "Kováčová"},   {"Horváth", "Horváthová"}, {"Varga", "Vargová"},    {"Tóth", "Tóthová"},
    {"Baláž", "Balážová"},   {"Molnár", "Molnárová"},   {"Lukáč", "Lukáčová"},   {"Novák", "Nováková"},
    {"Kollár", "Kollárová"}, {"Mihálik", "Miháliková"}, {"Hudák", "Hudáková"},   {"Oravec", "Oravcová"},
    {"Šimko", "Šimková"},    {"Polák", "Poláková"},     {"Gajdoš", "Gajdošová"}, {"Kočiš", "Kočišová"},
    {"Ďurica", "Ďuricová"},  {"Čierny", "Čierna"},      {"Sokol", "Sokolová"},   {"Krajčír", "Krajčírová"},
    {"Dudáš", "Dudášová"},   {"Jurčo", "Jurčová"},      {"Tkáč", "Tkáčová"},     {"Ščerba", "Ščerbová"},
};
// A bull's name is two or three of these run together, so "KO" then "MIR" gives "KOMIR"; one bull
// in ten also gets " ET".
const char *const BullSyllables[] = {"BA",  "DO",  "GA",  "KO",  "LU",  "MA",  "NO",  "RA",  "SO",  "TI",
                                     "VE",  "ZO",  "BRI", "DAN", "FER", "GOL", "HAR", "JAN", "KAR", "LEX",
                                     "MIR", "OST", "PAV", "ROB", "SIL", "TOR", "VIK", "ZAR", "MON", "TAN"};

// ---------------------------------------------------------------------------
// Statement text
// ---------------------------------------------------------------------------

struct Statement {
    // head is the "INSERT INTO t (cols) VALUES" part and values the row tuples; run() adds them as
    // two parts of one statement.
    QString head;
    QString values;
};

// Rows of one table collected into multi-row INSERT statements.
class Rows {
public:
    // rowSize is a guess at one row's text length, used to reserve room for a full statement.
    Rows(const char *table, const char *columns, int rowSize)
        : m_head(QStringLiteral("INSERT INTO %1 (%2) VALUES").arg(QLatin1String(table), QLatin1String(columns))),
          m_rowSize(rowSize)
    {
    }

    // Must be set before an add() can reach a flush. cowStatements repoints the cow collectors at
    // a fresh vector for each chunk.
    void setOutput(std::vector<Statement> *out) { m_out = out; }

    // The values must already be spliced SQL literals. They are joined with commas inside
    // parentheses, and rows are separated by ",\n".
    void add(std::initializer_list<QStringView> values)
    {
        // Reserving once per statement avoids regrowing the string while up to a thousand rows are
        // appended.
        if (m_rows == 0)
            m_text.reserve(m_rowSize * RowsPerStatement);
        else
            m_text.append(QLatin1String(",\n"));
        m_text.append(QLatin1Char('('));
        bool first = true;
        for (const QStringView v : values) {
            if (!first)
                m_text.append(QLatin1Char(','));
            m_text.append(v);
            first = false;
        }
        m_text.append(QLatin1Char(')'));
        // A statement never holds more than RowsPerStatement rows; the thousandth row sends it to
        // the output at once.
        if (++m_rows == RowsPerStatement)
            flush();
    }

    // Sends a partly filled statement after the last add. With no rows it sends nothing, so a
    // table without rows gets no INSERT.
    void flush()
    {
        if (m_rows == 0)
            return;
        m_out->push_back({m_head, std::move(m_text)});
        // The moved-from string is reset, so the next statement starts empty.
        m_text = QString();
        m_rows = 0;
    }

private:
    static constexpr int RowsPerStatement = 1000;
    QString m_head;
    int m_rowSize;
    QString m_text;
    int m_rows = 0;
    std::vector<Statement> *m_out = nullptr;
};

// Spliced dates of a range of days, made once: nearly every row carries dates.
class DateTexts {
public:
    // Covers first to last inclusive; the Generator passes today−4400 to today, which makes 4401
    // texts.
    DateTexts(qint64 first, qint64 last) : m_first(first)
    {
        m_texts.reserve(size_t(last - first + 1));
        for (qint64 d = first; d <= last; ++d)
            m_texts.push_back(sql::date(QDate::fromJulianDay(d)));
    }
    // A day outside the range is spliced on demand, so any day works, only more slowly.
    QString operator()(qint64 day) const
    {
        const qint64 i = day - m_first;
        if (i < 0 || i >= qint64(m_texts.size()))
            return sql::date(QDate::fromJulianDay(day));
        return m_texts[size_t(i)];
    }

private:
    qint64 m_first;
    std::vector<QString> m_texts;
};

// Always two decimals: 12.5 gives "12.50".
QString money(double value)
{
    return sql::decimal(value, 2);
}

// Rounds to tenths: 13.46 gives 13.5.
double roundedPrice(double value)
{
    return std::round(value * 10.0) / 10.0;
}

// padded(7, 3) gives "007"; a number wider than width is left whole.
QString padded(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, QLatin1Char('0'));
}

// ---------------------------------------------------------------------------
// The world of the demo: name lists built first, then the cows.
// ---------------------------------------------------------------------------

struct Technician {
    int district;
    QString code, name, pris;
    // The code spliced once, so the many service rows of this technician reuse it.
    QString sCode;
};

struct District {
    QString krok;
    int centre;
    std::vector<int> technicians;
    // The relative chance of a company being placed in this district, drawn in [0.6, 1.4).
    double weight;
    // The next company number. It starts between 1 and 6 and grows by 1 to 4 per company made
    // here.
    int nextPodn;
};

struct Bull {
    int line;
    QString reg, name, matka, owner;
    // The index in m_bulls of an earlier bull of the same line, or -1 when there is no sire.
    int sire = -1;
    const char *related;
    double relatedShare = 0;
    double price;
    qint64 from, to; // days of use
    // Spliced forms kept for the rows; sSexedPrice is twice the price plus 5, so 12.0 gives 29.00.
    QString sLine, sReg, sPrice, sSexedPrice;
};

struct Company {
    int district;
    QString krok, podn, name, street, town, psc, ico, dico;
    double price;
    // When responders is set, the company's cows that are not culled get t_resp rows. donorsKept
    // gives it donor cows, and only companies with donors have embryo transfers.
    bool responders, donorsKept;
    Profile profile;
    std::vector<int> herds;
    std::vector<QString> donors;
    struct Price {
        int bull;
        double price;
        QString sPrice, sSexedPrice;
    };
    // Prices agreed for single bulls; in service rows they replace that bull's own dose price.
    std::vector<Price> bullPrices;
    QString sPrice;
    QString village;
};

struct Herd {
    int company;
    QString chma, name;
    // An index into m_technicians; this technician gets three quarters of the herd's services.
    int mainTechnician;
    // The herd's relative share of the planned cows.
    double weight;
    QString sKrok, sPodn, sChom, sFarm;
    // Counters filled while cows are generated and written to todb_chv afterwards; nextResponder
    // is the last responder number handed out.
    int cows = 0, heifers = 0, nextResponder = 0;
};

struct CowPlan {
    qint64 number;
    int herd;
};

class Generator {
public:
    // m_today is a Julian day number. The date cache reaches 4400 days back, past the earliest
    // possible birth at about today−3900.
    explicit Generator(const DemoOptions &o)
        : m_dice(o.seed), m_today(o.today.toJulianDay()), m_dates(m_today - 4400, m_today),
          m_zu("tplem_zu",
               "krok,podn,chom,cis_plem,znak_ET,ppl1,pkr1,ppl2,pkr2,ppl3,pkr3,ppl4,pkr4,ppl5,matka,otec_lin,otec_reg,"
               "dat_nar,dat_vyr,dovod_vyr,znak_KTG,pInt,pSer,pMed,Dat_vstupu",
               200),
          m_animal("tanimal", "cislo_farmy,cis_plem,znak_KTG,chom,strom_chom", 50),
          m_in("tplem_in",
               "krok,podn,chom,cis_plem,dat_insem,por_insem,por_REinsem,znak_KTG,byk_lin,byk_reg,technik,znak_TCHL,"
               "znak_SEXS,znak_TEL,dodavatel_spol,dodavatel_str,cena_ukon,cena_davka,dat_vstupu",
               140),
          m_ot("tplem_ot", "krok,podn,chom,cis_plem,dat_otel,por_lakt,znak_POHL,dat_vstupu", 80),
          m_et("tplem_et", "krok,podn,chom,cis_plem,dat_insem,matka,znak_PRET", 70),
          m_resp("t_resp", "krok,podn,chom,cis_plem,cis_resp,cis_resp_temp", 60)
    {
        // Texts for 0 to 99 made once: service and lactation numbers nearly always fall in this
        // range.
        for (int i = 0; i < 100; ++i)
            m_numbers.push_back(sql::integer(i));
        m_sSupplier = sql::text(QLatin1String(SupplierCompany));
        // Every transfer row charges this embryo price instead of a dose price.
        m_sEmbryoPrice = money(190);
        for (const CentreSeed &c : Centres)
            m_sCentres.push_back(sql::text(QString::fromUtf8(c.code)));
        for (const LineSeed &l : Lines)
            m_sLines.push_back(sql::text(QString::fromUtf8(l.code)));
        // Each composition becomes nine spliced values in tplem_zu's column order: four breed and
        // share pairs, with NULL and 0 for unused places, then the rest breed.
        for (int p = 0; p < ProfileCount; ++p) {
            for (const Composition &c : Compositions[p]) {
                QStringList s;
                for (int i = 0; i < 4; ++i) {
                    s << (c.breed[i] ? sql::text(QString::fromLatin1(c.breed[i])) : sql::null());
                    s << sql::decimal(c.breed[i] ? c.share[i] : 0);
                }
                s << (c.rest ? sql::text(QString::fromLatin1(c.rest)) : sql::null());
                m_sCompositions[p].push_back(s);
            }
        }
        m_sUnexamined = code("88");
    }

    void buildWorld(int cows);
    std::vector<Statement> nameListStatements();
    std::vector<Statement> cowStatements(int first, int last);
    std::vector<Statement> herdAndParameterStatements();
    int cowCount() const { return int(m_plan.size()); }

private:
    // Splices each code once and keeps it under its text, so a code used in many rows is not
    // spliced again.
    QString code(const char *c)
    {
        auto it = m_codes.find(c);
        if (it == m_codes.end())
            it = m_codes.emplace(c, sql::text(QString::fromLatin1(c))).first;
        return it->second;
    }
    // Values below 0 or above 99 are spliced on the spot.
    QString number(int n) const { return n >= 0 && n < int(m_numbers.size()) ? m_numbers[size_t(n)] : sql::integer(n); }
    // The entry date: up to seven days after the event, but never later than yesterday.
    QString entered(qint64 day) { return m_dates(std::min(day + m_dice.between(0, 7), m_today - 1)); }
    QString cowNumberText(qint64 n) const { return QStringLiteral("SK") + padded(n, 12); }
    // A cow that is not in the records (a mother, a donor): drawn in a range
    // below the herd's own numbers.
    QString otherCowNumber()
    {
        // Gives 70000000000 + high·100000 + low, so high 12 and low 345 give SK070001200345. The
        // largest is 79999999999, below the plan's numbers, which start above 80000000000.
        const qint64 high = m_dice.between(0, 99999);
        const qint64 low = m_dice.between(0, 99999);
        return cowNumberText(70000000000LL + high * 100000 + low);
    }

    int chooseBull(int line, qint64 day);
    int chooseLine(Profile profile, bool heifer);
    void cow(int index);

    Dice m_dice;
    qint64 m_today;
    DateTexts m_dates;
    // One collector per cow table; all of them fill during cow() and flush at the end of each
    // chunk.
    Rows m_zu, m_animal, m_in, m_ot, m_et, m_resp;

    std::vector<District> m_districts;
    std::vector<Technician> m_technicians;
    std::vector<Company> m_companies;
    std::vector<Herd> m_herds;
    // The bull indices of each line, in the order they were made.
    std::vector<std::vector<int>> m_lineBulls;
    std::vector<Bull> m_bulls;
    std::vector<CowPlan> m_plan;

    std::vector<QString> m_numbers, m_sCentres, m_sLines;
    std::vector<QStringList> m_sCompositions[ProfileCount];
    // A std::string key, so lookups compare the text and not the pointer.
    std::map<std::string, QString> m_codes;
    QString m_sSupplier, m_sUnexamined, m_sEmbryoPrice;
};

void Generator::buildWorld(int cows)
{
    // District weights and first company numbers are drawn before any bull.
    for (const DistrictSeed &d : Districts)
        m_districts.push_back(
            {QString::fromLatin1(d.krok), d.centre, {}, 0.6 + 0.8 * m_dice.unit(), m_dice.between(1, 6)});

    // Bulls of each line, each used for a few years of the herd records' span.
    const int bullCount = std::clamp(cows / 120, 36, 900);
    // bullCount is cows/120 kept within [36, 900]: 12000 cows give 100 bulls, 40 of them Holstein.
    m_lineBulls.resize(LineCount);
    for (int l = 0; l < LineCount; ++l) {
        const LineSeed &line = Lines[l];
        // At least one bull per line, so chooseBull always has a list to draw from.
        const int count = std::max(1, int(std::lround(bullCount * line.bullShare)));
        // Registration numbers start at 1 to 90 and rise by 1 or 2 within a line, so a line never
        // repeats one.
        int reg = m_dice.between(1, 90);
        for (int i = 0; i < count; ++i) {
            Bull b;
            b.line = l;
            b.reg = padded(reg, 3);
            reg += m_dice.between(1, 2);
            const int syllables = m_dice.between(2, 3);
            for (int s = 0; s < syllables; ++s)
                b.name += QLatin1String(BullSyllables[m_dice.between(0, int(std::size(BullSyllables)) - 1)]);
            if (m_dice.chance(0.1))
                b.name += QLatin1String(" ET");
            const int countries = int(std::strlen(line.countries)) / 2;
            const int country = m_dice.between(0, countries - 1);
            const int high = m_dice.between(0, 999999);
            const int low = m_dice.between(0, 999999);
            // matka is a country code of the line followed by two six-digit numbers.
            b.matka = QString::fromLatin1(line.countries + 2 * country, 2) + padded(high, 6) + padded(low, 6);
            // A sire is always an earlier bull of the same line, so sire indices only point
            // backwards.
            if (!m_lineBulls[l].empty() && m_dice.chance(0.6))
                b.sire = m_lineBulls[l][size_t(m_dice.between(0, int(m_lineBulls[l].size()) - 1))];
            b.owner = QString::fromLatin1(m_dice.chance(0.75) ? SupplierCompany : "00");
            b.related = line.related;
            if (!line.beef && m_dice.chance(0.2))
                b.relatedShare = m_dice.chance(0.5) ? 6.25 : 12.5;
            b.price = roundedPrice(line.priceLow + (line.priceHigh - line.priceLow) * m_dice.unit());
            // Use starts within the last 3700 days and lasts 600 to 1600 days; chooseBull looks at
            // this span.
            b.from = m_today - 3700 + m_dice.between(0, 3500);
            b.to = b.from + m_dice.between(600, 1600);
            b.sLine = m_sLines[size_t(l)];
            b.sReg = sql::text(b.reg);
            b.sPrice = money(b.price);
            b.sSexedPrice = money(b.price * 2 + 5);
            m_lineBulls[l].push_back(int(m_bulls.size()));
            m_bulls.push_back(b);
        }
    }

    // Customer companies: a village of a district and a form of company, each
    // pair at most once; numbered within the district in the order made.
    const int companyCount = std::clamp(int(std::lround(cows / 300.0)), 3, 400);
    // Keyed by district, so the same name may be used in another district.
    std::set<std::pair<int, QString>> usedNames;
    for (int i = 0; i < companyCount; ++i) {
        Company c;
        c.district = m_dice.weighted(m_districts, &District::weight);
        const DistrictSeed &seed = Districts[c.district];
        QString name;
        // Draws until a name fits in 50 characters and is new in the district. After 200 failed
        // tries, the company's loop index is added to the name to make it new.
        for (int attempt = 0; name.isEmpty(); ++attempt) {
            const int village = m_dice.between(0, 9);
            const int form = m_dice.between(0, int(std::size(CompanyForms)) - 1);
            c.village = QString::fromUtf8(seed.villages[village]);
            QString candidate = QString::fromUtf8(CompanyForms[form]).arg(c.village);
            if (attempt > 200)
                candidate = QStringLiteral("Agrofarma %1 %2").arg(c.village).arg(i);
            if (candidate.size() <= 50 && usedNames.emplace(c.district, candidate).second)
                name = candidate;
        }
        District &district = m_districts[size_t(c.district)];
        c.krok = district.krok;
        c.podn = padded(district.nextPodn, 3);
        // Companies of one district get rising numbers in the order made, with gaps of 0 to 3.
        district.nextPodn += m_dice.between(1, 4);
        c.name = name;
        const int street = m_dice.between(0, int(std::size(Streets)) - 1);
        c.street = QString::fromUtf8(Streets[street]) + QLatin1Char(' ') + QString::number(m_dice.between(1, 480));
        c.town = c.village;
        c.psc = QString::fromLatin1(seed.pscPrefix) + padded(m_dice.between(1, 99), 2);
        // The ICO is "00" plus eight digits; the DICO is "20" plus eight digits, and the IČ DPH is
        // "SK" plus the DICO.
        c.ico = QStringLiteral("00") + QString::number(m_dice.between(30000000, 52999999));
        c.dico = QStringLiteral("20") + padded(m_dice.between(0, 99999999), 8);
        // A service price from 7.00 to 14.50 in steps of 0.50.
        c.price = 7.0 + 0.5 * m_dice.between(0, 15);
        c.sPrice = money(c.price);
        // Draws a one-digit code and turns the digit into a Profile: 55 % Dairy, 35 % Spotted, 10
        // % Pinzgau.
        c.profile = Profile(m_dice.code({{"0", 55}, {"1", 35}, {"2", 10}})[0] - '0');
        c.responders = m_dice.chance(0.35);
        c.donorsKept = m_dice.chance(0.4);
        m_companies.push_back(c);
    }
    // Sorts by district and number, so todb_pod is filled in key order. Herds and technician
    // counts use indices into this sorted vector, so the sort must come before them.
    std::sort(m_companies.begin(), m_companies.end(),
              [](const Company &a, const Company &b) { return std::pair(a.krok, a.podn) < std::pair(b.krok, b.podn); });
    // The company that the program opens with shows every kind of record.
    m_companies.front().responders = true;
    m_companies.front().donorsKept = true;

    // Technicians of each district, more where more customers are; a
    // technician's number starts with the district code, so it is unique in the
    // whole list.
    for (int di = 0; di < int(m_districts.size()); ++di) {
        District &district = m_districts[size_t(di)];
        const auto customers =
            std::count_if(m_companies.begin(), m_companies.end(), [di](const Company &c) { return c.district == di; });
        // Two to four technicians, plus one for every four customers in the district; every
        // district thus has at least two.
        const int count = m_dice.between(2, 4) + int(customers / 4);
        int serial = m_dice.between(1, 20);
        for (int i = 0; i < count; ++i) {
            Technician t;
            t.district = di;
            t.code = district.krok + padded(serial, 3);
            serial += m_dice.between(1, 9);
            const bool woman = m_dice.chance(0.3);
            const auto &surname = Surnames[m_dice.between(0, int(std::size(Surnames)) - 1)];
            const QString first =
                woman ? QString::fromUtf8(FemaleFirst[m_dice.between(0, int(std::size(FemaleFirst)) - 1)])
                      : QString::fromUtf8(MaleFirst[m_dice.between(0, int(std::size(MaleFirst)) - 1)]);
            t.name = first + QLatin1Char(' ') + QString::fromUtf8(surname[woman ? 1 : 0]);
            // A one-character code with weights 75, 20 and 5.
            t.pris = QString::fromLatin1(m_dice.code({{"0", 75}, {"1", 20}, {"2", 5}}));
            t.sCode = sql::text(t.code);
            district.technicians.push_back(int(m_technicians.size()));
            m_technicians.push_back(t);
        }
    }

    for (int ci = 0; ci < int(m_companies.size()); ++ci) {
        Company &c = m_companies[size_t(ci)];
        if (c.donorsKept) {
            const int donors = m_dice.between(2, 5);
            for (int i = 0; i < donors; ++i)
                c.donors.push_back(otherCowNumber());
        }
        // Dose prices agreed with the customer for a few bulls it uses.
        const int agreed = m_dice.between(2, 8);
        for (int i = 0; i < agreed; ++i) {
            // A bull that already has a price is skipped, so fewer prices than drawn may be
            // agreed.
            const int line = chooseLine(c.profile, false);
            const int bull = chooseBull(line, m_today - m_dice.between(30, 900));
            if (std::any_of(c.bullPrices.begin(), c.bullPrices.end(),
                            [&](const Company::Price &p) { return p.bull == bull; }))
                continue;
            // 85 to 95 % of the bull's price, rounded to cents: 20.0 at 90 gives 18.00.
            const double price = std::round(m_bulls[size_t(bull)].price * (85 + m_dice.between(0, 10))) / 100.0;
            c.bullPrices.push_back({bull, price, money(price), money(price * 2 + 5)});
        }

        // One to four herds, with weights 40, 35, 18 and 7.
        const int herds = m_dice.code({{"1", 40}, {"2", 35}, {"3", 18}, {"4", 7}})[0] - '0';
        // size lies in [0.4, 3.0); squaring the draw makes most companies small.
        const double size = 0.4 + 2.6 * std::pow(m_dice.unit(), 2);
        std::set<QString> herdNames;
        int chma = m_dice.between(1, 3);
        for (int h = 0; h < herds; ++h) {
            Herd herd;
            herd.company = ci;
            herd.chma = padded(chma, 3);
            chma += m_dice.between(1, 2);
            const QString village =
                h == 0 ? c.village : QString::fromUtf8(Districts[c.district].villages[m_dice.between(0, 9)]);
            QString name = QString::fromUtf8(HerdForms[h == 0 ? 0 : m_dice.between(0, 3)]).arg(village);
            // A repeated name gets " II" appended until it is new; the result is then cut to 35
            // characters.
            while (!herdNames.insert(name).second)
                name += QLatin1String(" II");
            herd.name = name.left(35);
            const std::vector<int> &techs = m_districts[size_t(c.district)].technicians;
            // Every district has at least two technicians, so the draw always has a range.
            herd.mainTechnician = techs[size_t(m_dice.between(0, int(techs.size()) - 1))];
            herd.weight = size * (0.5 + m_dice.unit());
            herd.sKrok = sql::text(c.krok);
            herd.sPodn = sql::text(c.podn);
            herd.sChom = sql::text(herd.chma);
            herd.sFarm = sql::text(c.krok + c.podn);
            c.herds.push_back(int(m_herds.size()));
            m_herds.push_back(herd);
        }
    }

    // Cow numbers rise with the cow's place in the plan, so every table is
    // filled in the order of its key.
    std::vector<double> cumulative;
    double total = 0;
    // Running totals of the herd weights, for drawing a herd in proportion to its weight.
    for (const Herd &h : m_herds)
        cumulative.push_back(total += h.weight);
    // Numbers start above 80000000000 and rise by 1 to 21 per planned cow.
    qint64 cowNumber = 80000000000LL + qint64(m_dice.between(0, 9999)) * 1000;
    m_plan.reserve(size_t(cows));
    for (int i = 0; i < cows; ++i) {
        cowNumber += 1 + m_dice.between(0, 20);
        const double x = m_dice.unit() * total;
        // upper_bound finds the first herd whose running total exceeds x; min keeps the index
        // inside m_herds.
        const int herd = int(std::upper_bound(cumulative.begin(), cumulative.end(), x) - cumulative.begin());
        m_plan.push_back({cowNumber, std::min(herd, int(m_herds.size()) - 1)});
    }
}

// Heifers are not served with beef bulls.
int Generator::chooseLine(Profile profile, bool heifer)
{
    // Lines with no weight for the profile, and beef lines for heifers, are left out of both the
    // total and the walk.
    const auto usable = [profile, heifer](int i) { return Lines[i].weight[profile] > 0 && !(heifer && Lines[i].beef); };
    double total = 0;
    for (int i = 0; i < LineCount; ++i)
        if (usable(i))
            total += Lines[i].weight[profile];
    double x = m_dice.unit() * total;
    int chosen = 0;
    for (int i = 0; i < LineCount; ++i) {
        if (!usable(i))
            continue;
        // chosen tracks the last usable line, which is returned if rounding leaves x non-negative
        // at the end.
        chosen = i;
        x -= Lines[i].weight[profile];
        if (x < 0)
            break;
    }
    return chosen;
}

int Generator::chooseBull(int line, qint64 day)
{
    const std::vector<int> &bulls = m_lineBulls[size_t(line)];
    // Twelve draws are checked against the day. If none of them is in use then, a thirteenth draw
    // is returned unchecked.
    int bull = bulls[size_t(m_dice.between(0, int(bulls.size()) - 1))];
    for (int attempt = 0; attempt < 12; ++attempt) {
        if (m_bulls[size_t(bull)].from <= day && day <= m_bulls[size_t(bull)].to)
            return bull;
        bull = bulls[size_t(m_dice.between(0, int(bulls.size()) - 1))];
    }
    return bull;
}

std::vector<Statement> Generator::nameListStatements()
{
    std::vector<Statement> out;
    // Each Rows built here writes into out, so statements appear in the order their rows reach a
    // flush.
    auto single = [&out](const char *table, const char *columns, int rowSize) {
        Rows rows(table, columns, rowSize);
        rows.setOutput(&out);
        return rows;
    };

    Rows dodav =
        single("tdodav",
               "spolocnost,stredisko,spol_nazov,spol_nazZavod,spol_UlicaCis,spol_sidlo,spol_PSC,ICO,DICO,ICDPH,"
               "stred_nazov,stred_UlicaCis,stred_sidlo,stred_PSC",
               300);
    const QString sName = sql::text(QStringLiteral("AGROPLEM, a.s.")),
                  sPlant = sql::text(QStringLiteral("Závod inseminačných služieb"));
    const QString sStreet = sql::text(QStringLiteral("Levočská 3")), sTown = sql::text(QStringLiteral("Prešov"));
    const QString sPsc = sql::text(QStringLiteral("08001")), sIco = sql::text(QStringLiteral("0031678254"));
    const QString sDic = sql::text(QStringLiteral("2020487512")), sIcDph = sql::text(QStringLiteral("SK2020487512"));
    // The supplier's seat gets centre code "000"; each centre repeats the company data with its
    // own name and address.
    dodav.add({m_sSupplier, code("000"), sName, sPlant, sStreet, sTown, sPsc, sIco, sDic, sIcDph,
               sql::text(QStringLiteral("sídlo spoločnosti")), sStreet, sTown, sPsc});
    for (const CentreSeed &c : Centres)
        dodav.add({m_sSupplier, code(c.code), sName, sPlant, sStreet, sTown, sPsc, sIco, sDic, sIcDph,
                   sql::text(QString::fromUtf8(c.name)), sql::text(QString::fromUtf8(c.street)),
                   sql::text(QString::fromUtf8(c.town)), sql::text(QString::fromUtf8(c.psc))});
    dodav.flush();

    Rows technicians = single("ttechnik", "kokr,stok,technik,meno,pris", 60);
    for (const Technician &t : m_technicians)
        technicians.add({sql::text(m_districts[size_t(t.district)].krok),
                         m_sCentres[size_t(m_districts[size_t(t.district)].centre)], t.sCode, sql::text(t.name),
                         sql::text(t.pris)});
    technicians.flush();

    Rows lines = single("tlinia", "lin,nazlin", 40);
    for (int l = 0; l < LineCount; ++l)
        lines.add({m_sLines[size_t(l)], sql::text(QString::fromUtf8(Lines[l].name))});
    lines.flush();

    Rows bulls = single("tbyci",
                        "byk_lin,byk_reg,byk_meno,ppl1,pkr1,ppl2,pkr2,ppl3,pkr3,ppl4,pkr4,ppl5,matka,otec_lin,otec_reg,"
                        "dodavatel_spol,cena_davka",
                        180);
    for (const Bull &b : m_bulls) {
        const QString breed = sql::text(QString::fromLatin1(Lines[b.line].breed));
        const bool mixed = b.relatedShare > 0;
        const Bull *sire = b.sire >= 0 ? &m_bulls[size_t(b.sire)] : nullptr;
        // The line's breed gets 100 minus the related share. The related breed is named only when
        // that share is above zero, and breed places three to five are left empty.
        bulls.add({b.sLine, b.sReg, sql::text(b.name), breed, sql::decimal(100 - b.relatedShare),
                   mixed ? sql::text(QString::fromLatin1(b.related)) : sql::null(), sql::decimal(b.relatedShare),
                   sql::null(), sql::decimal(0), sql::null(), sql::decimal(0), sql::null(), sql::text(b.matka),
                   sire ? sire->sLine : sql::null(), sire ? sire->sReg : sql::null(), sql::text(b.owner), b.sPrice});
    }
    bulls.flush();

    Rows companies = single(
        "todb_pod", "krok,podn,podn_nazov,podn_ulicaCis,podn_sidlo,podn_PSC,ICO,DICO,ICDPH,Cena_ukon,aktual_podn", 200);
    Rows prices = single("tbykodb", "byk_lin,byk_reg,krok,podn,cena_davka", 50);
    for (const Company &c : m_companies) {
        const QString krok = sql::text(c.krok), podn = sql::text(c.podn);
        companies.add({krok, podn, sql::text(c.name), sql::text(c.street), sql::text(c.town), sql::text(c.psc),
                       sql::text(c.ico), sql::text(c.dico), sql::text(QStringLiteral("SK") + c.dico), c.sPrice,
                       sql::integer(1)});
        // A company's agreed prices are added to tbykodb right after its own row.
        for (const Company::Price &p : c.bullPrices)
            prices.add({m_bulls[size_t(p.bull)].sLine, m_bulls[size_t(p.bull)].sReg, krok, podn, p.sPrice});
    }
    companies.flush();
    prices.flush();
    return out;
}

void Generator::cow(int index)
{
    const CowPlan &plan = m_plan[size_t(index)];
    Herd &herd = m_herds[size_t(plan.herd)];
    const Company &company = m_companies[size_t(herd.company)];
    const District &district = m_districts[size_t(company.district)];
    const QString sCow = sql::text(cowNumberText(plan.number));
    const QString &sCentre = m_sCentres[size_t(district.centre)];
    const qint64 today = m_today;

    // Young cows are more often still in the herd than those born years ago.
    const qint64 birth = today - 300 - qint64(3600 * std::pow(m_dice.unit(), 1.1));
    // birth is 300 to 3900 days ago; the power of 1.1 leans a little toward recent births. culled
    // stays at the maximum for a cow that is never culled.
    qint64 culled = std::numeric_limits<qint64>::max();
    const char *cullReason = "00";
    // Three in a hundred are culled as young stock, 300 to 700 days after birth.
    if (m_dice.chance(0.03)) {
        culled = birth + m_dice.between(300, 700);
        cullReason = m_dice.code({{"10", 50}, {"90", 35}, {"80", 15}});
    }

    int lactation = 0, service = 0;
    qint64 lastCalving = 0, previousCalving = 0, firstAfterCalving = 0, conceptionAfterCalving = 0;
    qint64 lastEvent = birth;
    // The first service comes 420 to 540 days after birth.
    qint64 day = birth + m_dice.between(420, 540);

    // One pass per service. The loop ends at today, at culling, at a pregnancy still running or
    // ending after culling, or when the cow is found barren or infertile.
    while (day < today && day < culled) {
        ++service;
        const bool heifer = lactation == 0;
        // Transfers need donor cows, so only companies with donorsKept get them.
        const bool transfer = !company.donors.empty() && m_dice.chance(heifer ? 0.03 : 0.01);
        const int line = transfer ? EmbryoLine : chooseLine(company.profile, heifer);
        const int bull = chooseBull(line, day);
        const Bull &b = m_bulls[size_t(bull)];
        const char *sexed = "0";
        // Sexed semen is drawn only for non-beef services that are not transfers; beef services
        // and embryos keep "0".
        if (!transfer && !Lines[line].beef)
            sexed =
                heifer ? m_dice.code({{"0", 77}, {"1", 22}, {"2", 1}}) : m_dice.code({{"0", 94}, {"1", 4}, {"2", 2}});
        const char *technology = transfer ? "99" : m_dice.code({{"00", 92}, {"01", 6}, {"02", 2}});
        const int technician =
            m_dice.chance(0.75) ? herd.mainTechnician
                                : district.technicians[size_t(m_dice.between(0, int(district.technicians.size()) - 1))];

        // Conception chance is 0.55 for a heifer; for a cow it is 0.38 less 0.02 per lactation,
        // but not below 0.25, so lactation 3 gives 0.32. Sexed semen takes 15 % off, a transfer
        // resets the chance to 0.5, and a fifth or later service takes 15 % off that, giving
        // 0.425.
        double conception = heifer ? 0.55 : std::max(0.25, 0.38 - 0.02 * lactation);
        if (sexed[0] != '0')
            conception *= 0.85;
        if (transfer)
            conception = 0.5;
        if (service >= 5)
            conception *= 0.85;
        const bool conceived = m_dice.chance(conception);
        const bool aborted = conceived && m_dice.chance(0.03);
        // A barren finding needs a service at least 35 days old; infertility is drawn only for
        // cows not found barren.
        const bool examinedOut = !conceived && service >= 5 && day < today - 35 && m_dice.chance(0.1);
        const bool infertile = !conceived && service >= 5 && !examinedOut && m_dice.chance(0.1);

        const char *sign;
        // A service in the last 35 days always gets "88", whatever was drawn for its outcome.
        if (day >= today - 35)
            sign = "88";
        else if (examinedOut)
            sign = "02";
        else if (conceived && aborted)
            sign = "04";
        else if (conceived)
            sign = day >= today - 60 && m_dice.chance(0.3) ? "01" : m_dice.code({{"09", 80}, {"07", 10}, {"08", 10}});
        else
            sign = m_dice.code({{"00", 82}, {"88", 14}, {"01", 4}});

        // Price of the dose: the customer's agreed price, else the bull's; an
        // embryo has its own price.
        QString dose = sexed[0] == '0' ? b.sPrice : b.sSexedPrice;
        // bullPrices holds each bull at most once, so at most one agreed price replaces the bull's
        // own.
        for (const Company::Price &p : company.bullPrices)
            if (p.bull == bull)
                dose = sexed[0] == '0' ? p.sPrice : p.sSexedPrice;
        if (transfer)
            dose = m_sEmbryoPrice;

        const QString sDay = m_dates(day), sCategory = code(heifer ? "3" : "1"),
                      sTechnician = m_technicians[size_t(technician)].sCode;
        const QString sSexed = code(sexed), sTechnology = code(technology);
        // por_REinsem is 0 for the main service; the same service number is reused by its repeats.
        m_in.add({herd.sKrok, herd.sPodn, herd.sChom, sCow, sDay, number(service), number(0), sCategory, b.sLine,
                  b.sReg, sTechnician, sTechnology, sSexed, code(sign), m_sSupplier, sCentre, company.sPrice, dose,
                  entered(day)});
        if (transfer) {
            m_et.add({herd.sKrok, herd.sPodn, herd.sChom, sCow, sDay,
                      sql::text(company.donors[size_t(m_dice.between(0, int(company.donors.size()) - 1))]),
                      code(m_dice.code({{"1", 45}, {"2", 45}, {"3", 10}}))});
        } else if (m_dice.chance(0.12)) {
            // A repeat in the same heat: the same day or the next, with the same bull.
            const qint64 repeat = day + (m_dice.chance(0.4) ? 0 : 1);
            // The first repeat lands on the same day 40 % of the time, otherwise on the next day.
            // A second repeat, drawn 12 % of the time, is always the next day, numbered 2.
            const int repeats = m_dice.chance(0.12) ? 2 : 1;
            for (int r = 1; r <= repeats; ++r) {
                const qint64 at = r == 1 ? repeat : day + 1;
                // A repeat falling on or after today or the cull date is dropped, along with any
                // later one.
                if (at >= today || at >= culled)
                    break;
                m_in.add({herd.sKrok, herd.sPodn, herd.sChom, sCow, m_dates(at), number(service), number(r), sCategory,
                          b.sLine, b.sReg, sTechnician, sTechnology, sSexed, m_sUnexamined, m_sSupplier, sCentre,
                          company.sPrice, dose, entered(at)});
                lastEvent = std::max(lastEvent, at);
            }
        }
        lastEvent = std::max(lastEvent, day);
        // The first service after a calving is kept for pInt.
        if (lactation > 0 && service == 1)
            firstAfterCalving = day;

        if (conceived && !aborted) {
            // conceptionAfterCalving is set only when the sign's first character is '0' and its
            // second is above '6'.
            if (lactation > 0 && sign[0] == '0' && sign[1] > '6')
                conceptionAfterCalving = day;
            // Gestation is 279 days plus two draws of ±6, so 267 to 291 days after the service.
            qint64 calving = day + 279 + m_dice.between(-6, 6);
            calving += m_dice.between(-6, 6);
            if (calving >= today || calving >= culled)
                break; // pregnant now, or culled while pregnant
            ++lactation;
            const char *sex = sexed[0] == '1'
                                  ? m_dice.code({{"02", 90}, {"01", 10}})
                                  : m_dice.code({{"01", 48}, {"02", 46}, {"05", 2}, {"03", 1}, {"04", 1}, {"07", 2}});
            m_ot.add({herd.sKrok, herd.sPodn, herd.sChom, sCow, m_dates(calving), number(lactation), code(sex),
                      entered(calving)});
            previousCalving = lastCalving;
            lastCalving = calving;
            lastEvent = calving;
            firstAfterCalving = conceptionAfterCalving = 0;
            // Cull risk after a calving is 0.12 at lactation 1, rising by 0.03 per lactation up to
            // 0.5, and certain from the ninth; lactation 5 gives 0.24.
            const double cullRisk = lactation >= 9 ? 1.0 : std::min(0.5, 0.12 + 0.03 * (lactation - 1));
            if (m_dice.chance(cullRisk)) {
                culled = calving + m_dice.between(20, 330);
                cullReason = lactation >= 7 && m_dice.chance(0.5) ? "50"
                                                                  : m_dice.code({{"20", 25},
                                                                                 {"30", 20},
                                                                                 {"40", 20},
                                                                                 {"70", 15},
                                                                                 {"80", 5},
                                                                                 {"81", 3},
                                                                                 {"90", 7},
                                                                                 {"99", 5}});
            }
            service = 0;
            // The service count restarts. The next service comes 50 to 100 days after calving, or
            // 20 to 60 days more for one cow in ten.
            day = calving + m_dice.between(50, 100);
            if (m_dice.chance(0.1))
                day += m_dice.between(20, 60);
        } else if (aborted) {
            // After an abortion the next service comes 90 to 160 days later, and the service count
            // keeps running.
            day += m_dice.between(90, 160);
        } else if (examinedOut) {
            // Culled on the day of the check that found her barren, as posting does.
            culled = std::min({culled, day + m_dice.between(35, 50), today - 1});
            cullReason = "60";
            break;
        } else if (infertile) {
            culled = std::min(culled, day + m_dice.between(25, 70));
            cullReason = "10";
            break;
        } else {
            const double x = m_dice.unit();
            // Return to heat: 65 % in 19–23 days, 15 % in 24–37, 15 % in 38–46 and 5 % in 50–90.
            day += x < 0.65   ? m_dice.between(19, 23)
                   : x < 0.8  ? m_dice.between(24, 37)
                   : x < 0.95 ? m_dice.between(38, 46)
                              : m_dice.between(50, 90);
        }
    }

    // A cull date not yet reached counts as not culled, so such a cow is still counted in her
    // herd.
    const bool isCulled = culled < today;
    const bool isCow = lactation > 0;
    if (isCulled)
        lastEvent = culled;
    else if (isCow)
        ++herd.cows;
    else
        ++herd.heifers;

    // The cached nine-value breed list of a composition drawn with its herd kind's weights.
    const QStringList &breed =
        m_sCompositions[company.profile][size_t(m_dice.weighted(Compositions[company.profile], &Composition::weight))];
    const bool sireKnown = m_dice.chance(0.92);
    const int sireLine = chooseLine(company.profile, true);
    // The sire is a non-beef bull of the herd kind, chosen for about 280 days before birth.
    const Bull &sire = m_bulls[size_t(chooseBull(sireLine, birth - 280))];
    const QString sCategory = code(isCow ? "1" : "3");
    // pInt and pSer are days from the last calving to the first service and to conception, or 0
    // when there was none. pMed is the last calving interval, 0 before a second calving.
    const qint64 pInt = isCow && firstAfterCalving ? firstAfterCalving - lastCalving : 0;
    const qint64 pSer = isCow && conceptionAfterCalving ? conceptionAfterCalving - lastCalving : 0;
    const qint64 pMed = previousCalving ? lastCalving - previousCalving : 0;
    // The values follow m_zu's column list; the entry date is up to seven days after the cow's
    // last event, and never later than yesterday.
    m_zu.add({herd.sKrok,
              herd.sPodn,
              herd.sChom,
              sCow,
              code(m_dice.code({{"0", 96}, {"1", 3}, {"3", 1}})),
              breed[0],
              breed[1],
              breed[2],
              breed[3],
              breed[4],
              breed[5],
              breed[6],
              breed[7],
              breed[8],
              m_dice.chance(0.95) ? sql::text(otherCowNumber()) : sql::null(),
              sireKnown ? sire.sLine : sql::null(),
              sireKnown ? sire.sReg : code("000"),
              m_dates(birth),
              isCulled ? m_dates(culled) : sql::null(),
              code(isCulled ? cullReason : "00"),
              sCategory,
              sql::integer(pInt),
              sql::integer(pSer),
              sql::integer(pMed),
              m_dates(std::min(lastEvent + m_dice.between(0, 7), today - 1))});
    // strom_chom gets the herd number and the last value is always "1".
    m_animal.add({herd.sFarm, sCow, sCategory, herd.sChom, code("1")});

    // Responder numbers rise by 1 to 3 within a herd and are no longer given past 9999; culled
    // cows get none.
    if (company.responders && !isCulled) {
        herd.nextResponder += m_dice.between(1, 3);
        if (herd.nextResponder <= 9999)
            m_resp.add({herd.sKrok, herd.sPodn, herd.sChom, sCow, sql::integer(herd.nextResponder),
                        sql::text(padded(herd.nextResponder, 4))});
    }
}

std::vector<Statement> Generator::cowStatements(int first, int last)
{
    std::vector<Statement> out;
    // The cow collectors are repointed at this call's vector, so a chunk's rows land only in its
    // own list. The final flush sends any partly filled statements too.
    for (Rows *rows : {&m_zu, &m_animal, &m_in, &m_ot, &m_et, &m_resp})
        rows->setOutput(&out);
    for (int i = first; i < last; ++i)
        cow(i);
    for (Rows *rows : {&m_zu, &m_animal, &m_in, &m_ot, &m_et, &m_resp})
        rows->flush();
    return out;
}

std::vector<Statement> Generator::herdAndParameterStatements()
{
    std::vector<Statement> out;
    Rows herds("todb_chv", "krok,podn,chma,chov_nazov,mstvk,mstvj", 80);
    herds.setOutput(&out);
    // Runs after every cow, because cows and heifers are counted while the cows are generated.
    for (const Herd &h : m_herds)
        herds.add({h.sKrok, h.sPodn, h.sChom, sql::text(h.name), sql::integer(h.cows), sql::integer(h.heifers)});
    herds.flush();

    const Company &first = m_companies.front();
    Rows parameters("tParam", "param_krok,param_podn,param_spolocnost,param_stredisko,param_fakturacia", 40);
    parameters.setOutput(&out);
    // tParam names the first company in key order, the one given both responders and donors.
    parameters.add({sql::text(first.krok), sql::text(first.podn), m_sSupplier,
                    m_sCentres[size_t(m_districts[size_t(first.district)].centre)], code("1")});
    parameters.flush();
    return out;
}

// Cows per chunk: the unit of work for the second thread and for progress reports.
constexpr int CowsPerChunk = 2000;

// Each statement is added in two parts, head then values, to the shared scratch query and run on
// its own.
void run(db::TDMBovidat &dm, const std::vector<Statement> &statements)
{
    db::ScratchQuery &q = dm.ADOQueryMy();
    for (const Statement &s : statements) {
        q.clear();
        q.add(s.head);
        q.add(s.values);
        q.exec();
    }
}

} // namespace

bool DemoData::isEmpty(db::TDMBovidat &dm)
{
    db::ScratchQuery &q = dm.ADOQueryMy();
    q.clear();
    // Only tplem_zu and todb_pod decide whether the database counts as empty.
    q.add(QStringLiteral("SELECT EXISTS(SELECT 1 FROM tplem_zu) OR EXISTS(SELECT 1 FROM todb_pod) AS obsadena"));
    q.open();
    const bool empty = q.asInteger(QStringLiteral("obsadena")) == 0;
    q.close();
    return empty;
}

void DemoData::generate(db::TDMBovidat &dm, const DemoOptions &o, std::function<void(int percent)> progress)
{
    if (o.cows < 1)
        throw db::DbError(QStringLiteral("Počet plemenníc musí byť aspoň 1."));
    if (!o.today.isValid())
        throw db::DbError(QStringLiteral("Nesprávny dnešný dátum."));
    // Demo data goes only into a database with no cows and no customers.
    if (!isEmpty(dm))
        throw db::DbError(QStringLiteral(
            "Databáza už obsahuje plemennice alebo odberateľov; ukážkové údaje sa vytvárajú len do novej databázy."));
    const auto report = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    report(0);

    Generator generator(o);
    generator.buildWorld(o.cows);

    // One transaction covers the deletes and every insert. If anything throws, Transaction's
    // destructor rolls all of it back.
    db::Transaction transaction(dm);
    db::ScratchQuery &q = dm.ADOQueryMy();
    // isEmpty has already found tplem_zu and todb_pod empty, so they are not cleared here.
    for (const char *table : {"tdodav", "ttechnik", "tlinia", "tbyci", "tbykodb", "todb_chv", "tanimal", "tplem_in",
                              "tplem_ot", "tplem_et", "t_resp", "tParam"}) {
        q.clear();
        q.add(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        q.exec();
    }
    run(dm, generator.nameListStatements());
    report(1);

    // The next chunk's text is made on a second thread while the server stores
    // the current one; the chunks are made one after another, in order.
    const int cows = generator.cowCount();
    // Only one future runs at a time, and each is started only after the previous get() has
    // returned. The generator's dice, collectors and herd counters are therefore used by one
    // thread at a time.
    auto make = [&generator, cows](int first) {
        return std::async(std::launch::async, [&generator, first, cows] {
            return generator.cowStatements(first, std::min(first + CowsPerChunk, cows));
        });
    };
    std::future<std::vector<Statement>> pending = make(0);
    // Chunks are stored in cow order, so cow numbers, and with them the table keys, rise from
    // statement to statement.
    for (int first = 0; first < cows; first += CowsPerChunk) {
        const std::vector<Statement> statements = pending.get();
        if (first + CowsPerChunk < cows)
            pending = make(first + CowsPerChunk);
        run(dm, statements);
        // Progress runs from 1 to 99 over the cows: with 5000 cows the chunks report 40, 79 and
        // 99.
        report(1 + int(98LL * std::min(first + CowsPerChunk, cows) / cows));
    }

    run(dm, generator.herdAndParameterStatements());
    // The rows are kept only from this commit; report(100) follows it.
    transaction.commit();
    report(100);
}

} // namespace bovitrak::demo
