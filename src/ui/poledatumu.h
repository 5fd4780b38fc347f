#pragma once

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace bovitrak::ui {

// How a date that cannot be taken is refused, unless a picker is told otherwise.
inline const QString NespravnyDatum = QStringLiteral("Nesprávny dátum !");
inline const QString TitulokDatumu = QStringLiteral("Bovitrak");

// A date picker that keeps what the user types: a box for "dd.mm.yyyy" and a
// button with the month's calendar (also Alt+Down or F4 in the box). The typed
// text is taken when the box is left or Enter is pressed, and only as a whole:
// a date inside the allowed span that the picker's own condition accepts.
// Anything else is refused with the picker's message, keeps its text and gets
// the focus back; the picker never replaces a typed date with another one.
//
//   PoleDatumu *od = new PoleDatumu(panel);
//   od->setObjectName("DateTimePickerTOd");
//   od->nastavOdmietnutie("Chybne vybrané obdobie !", "Výber plemenníc");
//   od->podmienka = [do_](const QDate &d) { return d <= do_->date(); };
//   od->setDateRange(min, max);
//   od->setDate(min);
//   …
//   if (!od->potvrd() || !do_->potvrd()) return; // "Potvrď"
class PoleDatumu : public QWidget {
    Q_OBJECT
public:
    explicit PoleDatumu(QWidget *parent = nullptr);

    // The date last taken (set, typed or picked).
    QDate date() const { return m_datum; }
    // Shows the date; dateChanged when it differs from the one taken.
    void setDate(const QDate &datum);
    // The span a date is taken from (an invalid bound: open on that side).
    void setDateRange(const QDate &min, const QDate &max);
    QDate minimumDate() const { return m_min; }
    QDate maximumDate() const { return m_max; }

    // The message and caption of a refused date.
    void nastavOdmietnutie(const QString &sprava, const QString &titulok);
    // A further condition a date must meet ("Od:" never after "Do:").
    std::function<bool(const QDate &)> podmienka;

    // Takes what the box shows, as leaving it does: true when the box holds the
    // taken date; false when the text is refused (the message was shown, now or
    // when the box was left with the same text).
    bool potvrd();

    QLineEdit *box() const { return m_box; }
    QToolButton *tlacidloKalendara() const { return m_kalendar; }

signals:
    void dateChanged(const QDate &datum);

private:
    // The typed text as a date the picker takes, or an invalid date.
    QDate prijatelnyDatum(const QString &text) const;
    bool prevezmi();
    void otvorKalendar();

    QLineEdit *m_box;
    QToolButton *m_kalendar;
    QDate m_datum;
    QDate m_min;
    QDate m_max;
    QString m_sprava = NespravnyDatum;
    QString m_titulok = TitulokDatumu;
    // The text refused last, not refused twice for the same text.
    QString m_odmietnuty;
};

} // namespace bovitrak::ui
