#pragma once

#include <QObject>

#include <functional>

class QListWidget;

namespace tarvik {

// Runs a list's "click" command when an entry is clicked or double-clicked with the mouse, and
// when Space is pressed on the list, so that keyboard and screen-reader users can choose entries
// too. Enter is left to the window (the calculator's Calculate).
void OnListChoice(QListWidget* list, std::function<void()> command);

} // namespace tarvik
