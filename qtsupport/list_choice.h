#pragma once

#include <QObject>

#include <functional>

class QListWidget;

namespace tarvik {

// Runs a list's "click" command when an entry is clicked with the mouse, and when Enter or Space
// is pressed on the list, so that keyboard and screen-reader users can choose entries too.
void OnListChoice(QListWidget* list, std::function<void()> command);

} // namespace tarvik
