#pragma once

#include <QString>

#include <memory>

class QProgressDialog;
class QWidget;

namespace bovitrak::ui {

// A modal progress window while a tool, an archive or an import runs: the
// step's text and how far it got, the hourglass over the program, and no other
// command reachable until it goes (on every way out, an exception included).
//
//   ui::OknoPriebehu okno(this, QStringLiteral("Záloha databázy"));
//   ZalohaDatabazy::zalohuj(dm, subor, [&](const QString &text, int percento) { okno.nastav(text, percento); });
class OknoPriebehu {
public:
    OknoPriebehu(QWidget *parent, const QString &titulok);
    ~OknoPriebehu();
    OknoPriebehu(const OknoPriebehu &) = delete;
    OknoPriebehu &operator=(const OknoPriebehu &) = delete;

    // The step and its share in per cent (-1: not known, the bar runs to and fro).
    void nastav(const QString &text, int percento);
    // The window itself (tests look at it).
    QProgressDialog *okno() const { return m_okno.get(); }

private:
    std::unique_ptr<QProgressDialog> m_okno;
};

} // namespace bovitrak::ui
