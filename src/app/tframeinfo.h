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
    // The commands of the menu "Info".
    enum class Vstup { Prirucka, Oaplikacii };

    explicit TFrameInfo(QWidget *parent = nullptr);

    // Shows the work area on the command's tab sheet, made visible and
    // selected and captioned; the other tab sheet is left as it is. Entering
    // the manual's sheet loads the manual again.
    void vstup(Vstup vstup);

    // Loads the manual from the user's manual folder into the viewer again, or
    // says where it was looked for when it is not there.
    void ZobrazPrirucku();

    // The version and edition lines of the about tab, as the main window
    // learns them when it is shown.
    void nastavVerziu(const QString &text);
    void nastavEdiciu(const QString &text);
    QString manualPath() const;

private:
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

    void PageControlInfoChange(int index);

    QPdfDocument *m_prirucka = nullptr;
};

} // namespace bovitrak::app
