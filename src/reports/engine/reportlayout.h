#pragma once

#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace bovitrak::reports {

// The layouts of the report project file (bovitrak-reports.xml), as read from
// it. docs/reports.md describes the file; this is its shape in memory.

// A piece of printed text: a literal or one {placeholder}.
struct TextPart {
    enum class Kind {
        Literal,  // text
        Param,    // {param:Name}       a report parameter
        Field,    // {field:name}       a field of the band's row
        Sum,      // {sum:name}         aggregates over the band's rows
        Count,    // {count} {count:name}  rows / non-empty values
        Avg,      // {avg:name}
        Min,      // {min:name}
        Max,      // {max:name}
        Distinct, // {distinct:a,b}     different non-empty value combinations
        Page,     // {page}
        Pages,    // {pages}
        Date,     // {date}             the day of printing
        Title,    // {title}            the report's title
    };
    Kind kind = Kind::Literal;
    QString text;       // the literal or the parameter's name
    QStringList fields; // fields of a field value or an aggregate
    QString format;     // {sum:x|#####.##}: the part's own display format
};
using Text = QList<TextPart>;

// Reads "{...}" placeholders out of a text; "{{" and "}}" stand for braces.
// Answers false with a message for an unknown or malformed placeholder.
bool parseText(const QString &source, Text *text, QString *error);
// Every field a text reads.
QStringList fieldsOf(const Text &text);

enum Border { NoBorder = 0, TopBorder = 1, BottomBorder = 2 };

// Look of a band, line or cell; what is not set comes from the level above.
struct Style {
    std::optional<double> size; // points; with sizeRelative a change of the outer size
    bool sizeRelative = false;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<Qt::Alignment> align;
    std::optional<QColor> color;
    std::optional<QColor> background; // invalid colour: none
    std::optional<int> borders;       // Border flags

    // This style laid over `outer`.
    Style over(const Style &outer) const;
};

struct Cell {
    Text text;
    QString column;   // placed under this column (its name) ...
    int span = 1;     // ... and the next span-1 columns
    double width = 0; // otherwise flowing from the left, in mm; 0 shares what is left
    QString format;   // display format for the parts without their own
    Style style;
};

struct Line {
    QList<Cell> cells;
    Style style;
    double height = 0; // mm; 0 follows the font size
    QString when;      // printed only when this field of the row is not empty
};

struct Band {
    bool defined = false; // written in the file (otherwise the defaults apply)
    QList<Line> lines;
    Style style;
    std::optional<double> after; // space below the band, mm
    QString when;
    bool visible = true;
    bool repeat = false; // group header: printed again at the top of a continued page
    QColor stripe;       // detail: background of every other row
};

struct Column {
    QString name;  // what cells refer to; the field unless given
    QString field; // empty for a column that only cells fill
    Text title;
    double width = 20; // mm, or a share: the columns are stretched to fill the line
    Qt::Alignment align = Qt::AlignLeft;
    QString format;
};

struct Group {
    QStringList fields; // a new group starts when one of them changes
    Band header;
    Band footer;
    bool newPage = false;
};

struct ReportLayout {
    QString name;
    QString dataSet;
    Text title;
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{20, 15, 15, 15}; // left, top, right, bottom in mm
    QStringList fontFamilies;
    double fontSize = 9;

    Band pageHeader;
    Band titleBand;
    Band columnHeader;   // lines come from the columns
    Band detail;         // without lines: one cell per column
    QList<Group> groups; // outermost first
    Band summary;
    Band pageFooter;
    QList<Column> columns;

    int columnIndex(const QString &name) const;
    // Every field of the data set that the layout reads.
    QStringList fields() const;
};

// Reads a report project. On an error answers an empty list and a message that
// names the line.
QList<ReportLayout> parseProject(const QByteArray &xml, QString *error);

} // namespace bovitrak::reports
