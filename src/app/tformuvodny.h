#pragma once

#include <QWidget>

class QLabel;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The splash window shown while the program starts. Showing it reads the
// version and, when the connection is open, the edition (`TypAplikacie`) and
// puts up the edition's picture. It is shown before the database is ready:
// the step being taken is named on it (`LabelKrok`) and the edition is shown
// once the connection is open.
class TFormUvodny : public QWidget {
    Q_OBJECT
public:
    explicit TFormUvodny(db::TDMBovidat &dm, QWidget *parent = nullptr);

    // Names the step the start is taking; an empty text hides the line.
    void NastavKrok(const QString &text);
    // Reads `TypAplikacie` from the open connection and shows its picture.
    void ZobrazEdiciu();

    QLabel *ImageUvod = nullptr;
    QLabel *ImageUvodInsSpol = nullptr;
    QLabel *ImageUvodVorlana = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *LabelKrok = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void centreOnScreen();

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::app
