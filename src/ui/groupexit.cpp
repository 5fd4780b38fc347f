#include "ui/groupexit.h"

#include "ui/editevents.h"

#include <QApplication>
#include <QWidget>

#include <memory>

namespace bovitrak::ui {

void onGroupExit(const QList<QWidget *> &group, std::function<void()> check)
{
    const auto shared = std::make_shared<std::function<void()>>(std::move(check));
    for (QWidget *box : group) {
        // The focus has already moved when a box hears it left.
        onExit(box, [group, shared] {
            if (!group.contains(QApplication::focusWidget()))
                (*shared)();
        });
    }
}

} // namespace bovitrak::ui
