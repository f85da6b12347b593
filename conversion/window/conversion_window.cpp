/*
 * Builds the unit conversion window from the ConversionLists table and fills each named list
 * widget with its entries. A chosen entry goes into the calculator through the controller. Clicks
 * and the Inverse check box reach the controller as model calls. The controller's ratiosTurned and
 * conversionWindowWanted signals come back to turn the lists' ratios and to show or hide the
 * window. Each widget is found by its table row's objectName, so the form's widget names and the
 * table must agree.
 */
#include "conversion/window/conversion_window.h"

#include "calculator/controller/calculator_controller.h"
#include "conversion/model/conversion_lists.h"
#include "conversion/model/conversion_rules.h"
#include "qtsupport/latin1_text.h"
#include "qtsupport/list_choice.h"
#include "qtsupport/pixel_design.h"
#include "qtsupport/window_placement.h"
#include "ui_conversion_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>

namespace tarvik {

TForm3::TForm3(CalculatorController& controller, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm3>()), controller_(controller) {
    ui->setupUi(this);
    ApplyPixelDesign(this);
    move(3, 255); // a form description places only the controls, not the window
    // Entries are added in table order, so a widget's row index matches the entry's index in
    // list.entries.
    for (const ConversionList& list : ConversionLists()) {
        QListWidget* widget = ListFor(list);
        for (const std::string_view entry : list.entries) {
            widget->addItem(FromLatin1(entry));
        }
    }
    OnListChoice(ui->ListBox1, [this] { ListBox1Click(); });
    OnListChoice(ui->ListBox2, [this] { ListBox2Click(); });
    OnListChoice(ui->ListBox3, [this] { ListBox3Click(); });
    OnListChoice(ui->ListBox4, [this] { ListBox4Click(); });
    OnListChoice(ui->ListBox5, [this] { ListBox5Click(); });
    OnListChoice(ui->ListBox6, [this] { ListBox6Click(); });
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm3::CheckBox1Click);
    connect(&controller_, &CalculatorController::ratiosTurned, this, &TForm3::TurnRatios);
    connect(&controller_, &CalculatorController::conversionWindowWanted, this,
            [this](bool shown, bool takesKeyboard) {
                // When the window should not take the keyboard, it is shown without activation, so
                // focus stays where it was.
                setAttribute(Qt::WA_ShowWithoutActivating, !takesKeyboard);
                setVisible(shown);
            });
    // Escape puts the window away as its close box does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
    // FormCreate reads y(), so it must come after the move above. Otherwise the heights would
    // follow whatever position the window had before.
    FormCreate();
}

TForm3::~TForm3() = default;

QListWidget* TForm3::ListFor(const ConversionList& list) const {
    return findChild<QListWidget*>(FromLatin1(list.objectName));
}

// Fits the window and its lists to the primary screen, once.
void TForm3::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the height is 0, and the clamps in the height rules then give a
    // window and lists 0 pixels high.
    const int screenHeight = screen != nullptr ? screen->geometry().height() : 0;
    const int top = y();
    resize(width(), ConversionClientHeight(screenHeight, top));
    for (const ConversionList& list : ConversionLists()) {
        if (list.fitsScreen) {
            QListWidget* widget = ListFor(list);
            widget->resize(widget->width(), ConversionListHeight(screenHeight, top, widget->y()));
        }
    }
    // The six lists side by side are wider than a small screen.
    ScrollSidewaysToFit(this, screen);
}

void TForm3::InsertEntry(const QListWidget* widget, int tailLimit) {
    const QListWidgetItem* item = widget->currentItem();
    // A click that leaves no selected item, or that lands on a heading or the empty entry, inserts
    // nothing.
    if (item == nullptr || !item->isSelected() || InsertsNothing(ToLatin1(item->text()))) {
        return;
    }
    // The item's current text is what gets inserted, so a ratio turned by Inverse goes in turned.
    controller_.Do(&CalculatorModel::Insert, ToLatin1(item->text()),
                   static_cast<std::size_t>(tailLimit));
}

void TForm3::ListBox1Click() {
    // Each handler indexes ConversionLists by its list's place and relies on the table's order,
    // ListBox1 to ListBox6.
    InsertEntry(ui->ListBox1, ConversionLists()[0].tailLimit);
}
void TForm3::ListBox2Click() {
    InsertEntry(ui->ListBox2, ConversionLists()[1].tailLimit);
}
void TForm3::ListBox3Click() {
    InsertEntry(ui->ListBox3, ConversionLists()[2].tailLimit);
}
void TForm3::ListBox4Click() {
    InsertEntry(ui->ListBox4, ConversionLists()[3].tailLimit);
}
void TForm3::ListBox5Click() {
    InsertEntry(ui->ListBox5, ConversionLists()[4].tailLimit);
}
void TForm3::ListBox6Click() {
    InsertEntry(ui->ListBox6, ConversionLists()[5].tailLimit);
}

void TForm3::CheckBox1Click() {
    controller_.Do(&CalculatorModel::InverseToggled, ui->CheckBox1->isChecked());
}

void TForm3::TurnRatios(bool inverse) {
    {
        // Blocking the check box's signals keeps setChecked from firing toggled. That signal would
        // call CheckBox1Click and send InverseToggled straight back to the controller.
        const QSignalBlocker quiet(ui->CheckBox1);
        ui->CheckBox1->setChecked(inverse);
    }
    for (const ConversionList& list : ConversionLists()) {
        if (!list.invertible) {
            continue;
        }
        QListWidget* widget = ListFor(list);
        for (int row = 0; row < widget->count(); ++row) {
            QListWidgetItem* item = widget->item(row);
            // Every item of an invertible list is rewritten, headings included. Because
            // InverseEntry changes only a leading '*' or '/', headings beginning with '-' stay as
            // they are.
            item->setText(FromLatin1(InverseEntry(ToLatin1(item->text()), inverse)));
        }
    }
}

// Designed for a wide screen: on a smaller one the window moves the least distance that shows it
// whole.
void TForm3::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Runs after the base showEvent, each time the window is shown, not only the first.
    KeepOnScreen(this);
}

} // namespace tarvik
