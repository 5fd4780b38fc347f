#pragma once

#include <QString>
#include <stdexcept>

namespace bovitrak::common {

// An input check refused what the user typed: the check's own Slovak message,
// shown as it is with the screen's caption. Unlike db::DbError it says nothing
// of the server; a store throws it before any statement runs.
//
//   if (const QString sprava = Byky::skontrolujCenu(text, cena); !sprava.isEmpty())
//       throw common::Odmietnutie(sprava);
class Odmietnutie : public std::runtime_error {
public:
    explicit Odmietnutie(const QString &sprava) : std::runtime_error(sprava.toStdString()), m_sprava(sprava) {}

    const QString &sprava() const { return m_sprava; }

private:
    QString m_sprava;
};

} // namespace bovitrak::common
