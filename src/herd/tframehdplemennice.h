#pragma once

#include <QWidget>

namespace bovitrak::herd {

// The herd overview work area: cow card, cow lists, insemination overviews and signal lists of the company, herd or cow chosen in the animal tree.
class TFrameHDPlemennice : public QWidget {
    Q_OBJECT
public:
    explicit TFrameHDPlemennice(QWidget *parent = nullptr);
};

} // namespace bovitrak::herd
