#pragma once

#include <QString>

namespace bovitrak::analysis {

// Hands a written workbook to the desktop's spreadsheet program. Replaceable, so
// that tests never start a program.
class WorkbookOpener {
public:
    virtual ~WorkbookOpener() = default;

    // Whether some program of the desktop opens workbooks.
    virtual bool available() = 0;
    // Starts that program on the file; false when it could not be started.
    virtual bool open(const QString &path) = 0;

    // The opener in use; the desktop's unless a test installed another.
    static WorkbookOpener &instance();
    // Installs an opener (not owned); nullptr goes back to the desktop's.
    static void setInstance(WorkbookOpener *opener);
};

// The freedesktop way: xdg-mime names the program registered for workbooks,
// xdg-open starts it. Both are looked up on PATH.
class DesktopOpener : public WorkbookOpener {
public:
    static const QString WorkbookMimeType; // application/vnd.openxmlformats-officedocument.spreadsheetml.sheet

    bool available() override;
    bool open(const QString &path) override;
};

} // namespace bovitrak::analysis
