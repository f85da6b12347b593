/*
 * Applies pixel values that a form's controls carry as dynamic properties. A "fontPixelSize"
 * property sets the pixel size of the control's own font and keeps the rest of that font. A
 * "rowPixelHeight" property on an item view installs a delegate that gives each row that fixed
 * height.
 */
#include "qtsupport/pixel_design.h"

#include <QAbstractItemView>
#include <QStyledItemDelegate>
#include <QVariant>
#include <QWidget>

namespace tarvik {

namespace {

// Every row the designed height, whatever the font and the style would give it.
class FixedRowDelegate final : public QStyledItemDelegate {
  public:
    FixedRowDelegate(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The style still decides the width. With rowPixelHeight 18, every row is 18 pixels high
        // at any font size.
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

} // namespace

void ApplyPixelDesign(QWidget* form) {
    // The search is recursive, so controls nested in layouts or group boxes are reached as well.
    for (QWidget* control : form->findChildren<QWidget*>()) {
        if (const QVariant size = control->property("fontPixelSize"); size.isValid()) {
            QFont font = control->font();
            font.setPixelSize(size.toInt());
            control->setFont(font);
        }
        if (const QVariant height = control->property("rowPixelHeight"); height.isValid()) {
            if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
                view->setItemDelegate(new FixedRowDelegate(height.toInt(), view));
            }
        }
    }
}

} // namespace tarvik
