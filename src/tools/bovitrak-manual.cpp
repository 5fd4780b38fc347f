// Turns the manual written in HTML into the PDF that the program shows in its
// info work area:  bovitrak-manual <prirucka.html> <BovitrakPrirucka.pdf>
// Needs a GUI platform for fonts; the build runs it with QT_QPA_PLATFORM=offscreen.

#include "app/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "pouzitie: bovitrak-manual <prirucka.html> <vystup.pdf>\n");
        return 2;
    }

    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bovitrak-manual: %s: %s\n", qPrintable(args.at(1)), qPrintable(source.errorString()));
        return 1;
    }
    const QString html = QString::fromUtf8(source.readAll());

    QPdfWriter writer(args.at(2));
    writer.setTitle(QStringLiteral("Bovitrak - príručka k aplikácii"));
    writer.setCreator(QStringLiteral("Bovitrak"));
    writer.setResolution(300);
    // The document adds its own margins of 2 cm and the page numbers.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));

    QTextDocument document;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    // The logo of the about tab heads the manual; the HTML refers to it as logo.png.
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("logo.png")),
                         bovitrak::app::Pictures::logo(256).toImage());
    document.setHtml(html);
    document.print(&writer);

    if (!QFile::exists(args.at(2))) {
        std::fprintf(stderr, "bovitrak-manual: %s was not written\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
