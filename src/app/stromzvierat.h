#pragma once

#include <QList>
#include <QString>

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The contents of the animal tree for one farm, read from `tanimal` in one
// statement: the company, its herds and their cows, each with the text its node
// shows. Throws DbError.
class StromZvierat {
public:
    struct Chov {
        QString text;           // "501 508 010"
        QStringList plemennice; // "SK080006553050  1", by cow number
    };
    struct Podnik {
        QString text;      // "501 508"
        QList<Chov> chovy; // by herd code
    };

    // Nothing for a farm without animals or for no farm (a blank `AktFarma`).
    static QList<Podnik> nacitaj(db::TDMBovidat &dm, const QString &farma);
};

} // namespace bovitrak::app
