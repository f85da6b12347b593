#include "calculator/window/result_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tarvik {

namespace {

// The notification's name is its text, which is what a screen reader says.
class NotificationAccessible : public QAccessibleWidget {
  public:
    explicit NotificationAccessible(QWidget* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultAnnouncement::staticMetaObject.className()) &&
        object != nullptr && object->isWidgetType()) {
        return new NotificationAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

} // namespace

ResultAnnouncement::ResultAnnouncement(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("ResultAnnouncement"));
    hide();
}

void ResultAnnouncement::Announce(const QString& text) {
    setText(text);
    // A notification that appears is what Orca speaks, wherever the focus is.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ResultAnnouncement::InstallAccessibility() {
    QAccessible::installFactory(NotificationFactory);
}

} // namespace tarvik
