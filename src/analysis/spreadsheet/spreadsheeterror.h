#pragma once

#include <QString>
#include <stdexcept>

namespace bovitrak::analysis {

// A workbook that could not be written; the message is Slovak and goes behind
// the export's fixed prefix ("Pri prevode došlo k chybe: " + message()).
class SpreadsheetError : public std::runtime_error {
public:
    explicit SpreadsheetError(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

} // namespace bovitrak::analysis
