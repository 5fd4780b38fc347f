/*
 * Runs the backup and restore menu commands. Each one asks for confirmation and lets the user pick
 * an .sql file in the backup folder. It then hands the file to ZalohaDatabazy inside a progress
 * window whose text and percentage the tool's callback sets. A ChybaVymeny becomes an error dialog
 * with the command's prefix, and success shows a message. After a successful restore, the program
 * is ended through the stored hooks.
 */
#include "prikazyzalohy.h"

#include "zalohadatabazy.h"

#include "db/paths.h"
#include "ui/dialogs.h"
#include "ui/oknopriebehu.h"
#include "ui/waitcursor.h"

#include <QDir>

namespace bovitrak::exchange {

namespace {

// Prepares the backup folder on each call, so it exists before a file dialog opens in it.
QString priecinokZaloh()
{
    const QString priecinok = Paths::backup();
    Paths::makePrivateFolder(priecinok);
    return priecinok;
}

} // namespace

PrikazyZalohy::PrikazyZalohy(db::TDMBovidat &dm, const ui::Prepojenie &prepojenie, QWidget *parent)
    : m_dm(dm), m_prepojenie(prepojenie), m_parent(parent)
{
}

void PrikazyZalohy::ZalohadatabazyClick()
{
    using namespace textyZalohy;
    if (!ui::dialogs().ask(otazkaZalohy, titulokZalohy, ui::Dialogs::Icon::Information))
        return;
    QString subor;
    {
        // The wait cursor lives only for this block, so it is gone before the work and any
        // message.
        ui::WaitCursor wait;
        subor = ui::dialogs().saveFileName(dialogZalohy, priecinokZaloh(), filter);
    }
    if (subor.isEmpty())
        return;
    try {
        // The progress window is scoped to the try, so it closes before the error or success
        // dialog. The lambda holds it by reference and is only called while the tool runs.
        ui::OknoPriebehu okno(m_parent, titulokZalohy);
        ZalohaDatabazy::zalohuj(m_dm, subor, [&](const QString &text, int percento) { okno.nastav(text, percento); });
    } catch (const ChybaVymeny &e) {
        ui::dialogs().error(zalohaZlyhala + e.text(), titulokZalohy);
        return;
    }
    ui::dialogs().information(zalohaUspesna, titulokZalohy);
}

void PrikazyZalohy::ObnovadatabazyClick()
{
    using namespace textyZalohy;
    if (!ui::dialogs().ask(otazkaObnovy, titulokObnovy, ui::Dialogs::Icon::Information))
        return;
    QString subor;
    // The same folder is the dialog's start and the place where obnov writes its safety backup.
    const QString priecinok = priecinokZaloh();
    {
        ui::WaitCursor wait;
        subor = ui::dialogs().openFileName(dialogObnovy, QDir(priecinok).filePath(predvolenaZaloha), filter);
    }
    if (subor.isEmpty())
        return;
    try {
        ui::OknoPriebehu okno(m_parent, titulokObnovy);
        ZalohaDatabazy::obnov(m_dm, subor, priecinok,
                              [&](const QString &text, int percento) { okno.nastav(text, percento); });
    } catch (const ChybaVymeny &e) {
        ui::dialogs().error(obnovaZlyhala + e.text(), titulokObnovy);
        return;
    }
    ui::dialogs().information(obnovaUspesna, titulokObnovy);
    // Reached only after the restore succeeded and the information dialog was closed.
    m_prepojenie.ukonciProgram();
}

} // namespace bovitrak::exchange
