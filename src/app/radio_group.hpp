#pragma once

class QAbstractButton;
class QButtonGroup;

namespace tarvolin::app {

// Selects the button in its exclusive group, or, for no button, leaves the group without
// any selection: a settings file may say that none of a group's choices is made.
void selectInGroup(QButtonGroup& group, QAbstractButton* button);

} // namespace tarvolin::app
