#pragma once

#include <QWidget>

class QLabel;

namespace bovitrak::db {
class TDMBovidat;
}

namespace bovitrak::app {

// The splash window shown while the program starts. Showing it reads the
// version and the edition (`TypAplikacie`) and puts up the edition's picture.
class TFormUvodny : public QWidget {
    Q_OBJECT
public:
    explicit TFormUvodny(db::TDMBovidat &dm, QWidget *parent = nullptr);

    QLabel *ImageUvod = nullptr;
    QLabel *ImageUvodInsSpol = nullptr;
    QLabel *ImageUvodVorlana = nullptr;
    QLabel *Label7 = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void centreOnScreen();

    db::TDMBovidat &m_dm;
};

} // namespace bovitrak::app
