#pragma once

#include "db/tdmbovidat.h"

#include <QDate>
#include <functional>

namespace bovitrak::demo {

struct DemoOptions {
    quint32 seed = 1;
    int cows = 500;
    QDate today = QDate::currentDate();
};

// Fills a new database with the records of a believable insemination centre:
// the insemination company with its centres, districts and their technicians,
// customer companies with their herds and prices, bull lines, bulls and customer
// dose prices, and the cows with their births, inseminations (re-inseminations,
// sexed semen, embryo transfers, pregnancy results), calvings, cullings and
// responders; tParam gets one row naming the first customer company and its
// centre, with invoicing on. tAplParam is left as it is.
//
// The same seed, cow count and `today` always give the same rows: nothing depends
// on the clock or the server except through `today`, and the random numbers are
// drawn with std::mt19937 and our own conversions (the std distributions differ
// between standard libraries). Every date lies before `today`.
//
// Only a new database is filled: generate() throws db::DbError and writes nothing
// when isEmpty() is false. In a new database the rows of the name lists it fills
// (tdodav, ttechnik, tlinia, tbyci, tbykodb, todb_chv, tParam) and of the herd
// tables are replaced. Everything is written in one transaction, so a failure
// leaves the database as it was.
class DemoData {
public:
    // True when the database holds no cow and no customer company.
    static bool isEmpty(db::TDMBovidat &dm);

    // `progress` is called with 0..100, in rising order, ending with 100.
    static void generate(db::TDMBovidat &dm, const DemoOptions &o, std::function<void(int percent)> progress = {});
};

} // namespace bovitrak::demo
