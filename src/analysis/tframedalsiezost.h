#pragma once

#include <QWidget>

namespace bovitrak::analysis {

// The further-reports work area: reproduction analysis, results by bull, signal lists and the economics lists.
class TFrameDalsieZost : public QWidget {
    Q_OBJECT
public:
    explicit TFrameDalsieZost(QWidget *parent = nullptr);
};

} // namespace bovitrak::analysis
