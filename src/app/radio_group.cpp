#include "radio_group.hpp"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tarvolin::app {

void selectInGroup(QButtonGroup& group, QAbstractButton* button) {
    if (button != nullptr) {
        button->setChecked(true);
        return;
    }
    // An exclusive group refuses to unselect its selected button, so drop the rule a moment.
    group.setExclusive(false);
    for (QAbstractButton* member : group.buttons()) {
        member->setChecked(false);
    }
    group.setExclusive(true);
}

} // namespace tarvolin::app
