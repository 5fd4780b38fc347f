// Fault tool of the postings: each trial takes a 500-record batch (insemination,
// pregnancy or calving, in turn), cuts its posting at a random statement k
// (COMMIT included) by KILL of the connection from a second session or by
// SIGKILL of mariadbd (half of those a few milliseconds after statement k
// started, so in the middle of it), restarts the server when it was killed,
// and compares the herd tables, the intervals and the batches with the state
// before the posting and after a whole one.
//
//   bovitrak-fault-prihratie [--trials N] [--records N] [--seed N] [--keep FOLDER]
//
// Prints "<p> partial postings in <N> trials"; exits 1 when p > 0.

#include "prihratiefault.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <random>

using namespace bovitrak;
using fault::Davka;
using fault::Rez;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption trialsOption(QStringLiteral("trials"), QStringLiteral("Počet pokusov."),
                                          QStringLiteral("n"), QStringLiteral("240"));
    const QCommandLineOption recordsOption(QStringLiteral("records"), QStringLiteral("Záznamov v dávke."),
                                           QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Semienko náhody."), QStringLiteral("n"),
                                        QStringLiteral("1"));
    const QCommandLineOption keepOption(QStringLiteral("keep"), QStringLiteral("Priečinok servera, ktorý zostane."),
                                        QStringLiteral("folder"));
    parser.addOptions({trialsOption, recordsOption, seedOption, keepOption});
    parser.process(app);
    const int trials = qMax(1, parser.value(trialsOption).toInt());

    QTemporaryDir temporary;
    const QString home = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    fault::Skusobna skusobna(home);
    try {
        skusobna.start(parser.value(recordsOption).toInt());
    } catch (const db::ServerError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 2;
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 2;
    }
    for (Davka d : {Davka::Inseminacie, Davka::Telnost, Davka::Otelenia})
        std::printf("%-12s %d statements, COMMIT is number %d\n", fault::nazov(d), skusobna.prikazy(d).pocet,
                    skusobna.prikazy(d).commit);

    std::mt19937 random(parser.value(seedOption).toUInt());
    int partial = 0, before = 0, after = 0, wrongSide = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const auto d = Davka(trial % 3);
        const Rez rez = (trial / 3) % 2 == 0 ? Rez::Kill : Rez::Sigkill;
        const fault::Prikazy &p = skusobna.prikazy(d);
        const int k = 1 + int(random() % quint32(p.pocet));
        // Every other SIGKILL lands inside statement k rather than before it.
        const int delayUs = rez == Rez::Sigkill && (trial / 6) % 2 == 1 ? int(random() % 5000) : 0;
        QString state;
        try {
            state = skusobna.pokus(d, rez, k, delayUs);
        } catch (const db::ServerError &e) {
            std::fprintf(stderr, "server: %s\n", qPrintable(e.text()));
            return 2;
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "trial %d: %s\n", trial, qPrintable(e.message()));
            return 2;
        }
        const char *result = "PARTIAL";
        if (state == skusobna.pred()) {
            ++before;
            result = "before";
        } else if (state == skusobna.po(d)) {
            ++after;
            result = "posted";
        } else {
            ++partial;
        }
        // A cut before statement k ran decides the outcome by k alone.
        if (delayUs == 0 && state != (k <= p.commit ? skusobna.pred() : skusobna.po(d)))
            ++wrongSide;
        std::printf("trial %3d  %-12s %-7s k=%2d%s  %s\n", trial + 1, fault::nazov(d), fault::nazov(rez), k,
                    delayUs > 0 ? qPrintable(QStringLiteral(" +%1us").arg(delayUs, 4)) : "       ", result);
        std::fflush(stdout);
    }
    std::printf("\n%d trials: %d left the state before, %d the whole posting; %d cut before a statement ended on the "
                "wrong side of COMMIT\n",
                trials, before, after, wrongSide);
    std::printf("%d partial postings in %d trials\n", partial, trials);
    return partial == 0 && wrongSide == 0 ? 0 : 1;
}
