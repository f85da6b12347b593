#pragma once

#include <QLabel>

namespace tarvik {

// A label no one sees that a screen reader presents as a notification each time it is told
// something: Orca speaks changes of a field only while that field has the focus, and the input
// line keeps it after a Calculate.
class ResultAnnouncement : public QLabel {
    Q_OBJECT

  public:
    explicit ResultAnnouncement(QWidget* parent);

    void Announce(const QString& text);

    // Lets the accessibility bridge present the label as a notification; once, after the
    // application exists.
    static void InstallAccessibility();
};

} // namespace tarvik
