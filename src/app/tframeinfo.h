#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;
class QTabWidget;

namespace bovitrak::app {

// The info work area: the program's manual and the about tab.
class TFrameInfo : public QWidget {
    Q_OBJECT
public:
    explicit TFrameInfo(QWidget *parent = nullptr);

    // Loads the manual from the user's manual folder into the viewer again, or
    // says where it was looked for when it is not there.
    void ZobrazPrirucku();
    QString manualPath() const;

    QTabWidget *PageControlInfo = nullptr;
    QWidget *TabSheetPrirucka = nullptr;
    QWidget *TabSheetOaplikacii = nullptr;
    QGroupBox *GroupBoxPrirucka = nullptr;
    QGroupBox *GroupBoxOaplikacii = nullptr;
    QStackedWidget *StackPrirucka = nullptr;
    QPdfView *WebBrowserPrirucka = nullptr;
    QLabel *LabelPriruckaChyba = nullptr;
    QLabel *ImageLogo = nullptr;
    QLabel *LabelProdukt = nullptr;
    QLabel *LabelPodtitul = nullptr;
    QLabel *LabelPopis = nullptr;
    QLabel *Label4 = nullptr; // version
    QLabel *Label9 = nullptr; // edition

private:
    void PageControlInfoChange(int index);

    QPdfDocument *m_prirucka = nullptr;
};

} // namespace bovitrak::app
