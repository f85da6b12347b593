#include "calculator/window/calculator_window.h"

#include "calculator/controller/calculator_controller.h"
#include "calculator/model/insertion.h"
#include "calculator/window/result_announcement.h"
#include "qtsupport/latin1_text.h"
#include "qtsupport/list_choice.h"
#include "qtsupport/message_box.h"
#include "qtsupport/pixel_design.h"
#include "qtsupport/window_placement.h"
#include "ui_calculator_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>

#include <limits>

namespace tarvik {

TForm2::TForm2(CalculatorController& controller, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm2>()), controller_(controller) {
    ui->setupUi(this);
    ApplyPixelDesign(this);
    announcement_ = new ResultAnnouncement(this);
    // A fixed single border: only the system menu and the close box in the title bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    move(158, 0); // a form description places only the controls, not the window
    // At a large scale the window is wider than the screen: it scrolls its controls sideways.
    ScrollSidewaysToFit(this, QGuiApplication::primaryScreen());

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(ui->Edit1, &QLineEdit::cursorPositionChanged, this, &TForm2::RememberInputSelection);
    connect(ui->Edit1, &QLineEdit::selectionChanged, this, &TForm2::RememberInputSelection);
    ui->Edit1->installEventFilter(this);
    const std::pair<QLineEdit*, TextField> fields[] = {{ui->EditA, TextField::AA},
                                                       {ui->EditB, TextField::BB},
                                                       {ui->EditC, TextField::W1},
                                                       {ui->EditT2, TextField::W2}};
    for (const auto& entry : fields) {
        connect(entry.first, &QLineEdit::textChanged, this,
                [this, field = entry.second](const QString& text) {
                    controller_.Do(&CalculatorModel::FieldEdited, field, ToLatin1(text));
                });
    }
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    // toggled, not clicked: a screen reader's "Toggle" changes the state without a click.
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm2::CheckBox1Click);
    connect(ui->RadioButtonDegrees, &QRadioButton::toggled, this, [this](bool degrees) {
        controller_.Do(&CalculatorModel::AngleChosen,
                       degrees ? AngleMode::Degrees : AngleMode::Radians);
    });
    connect(ui->Button8, &QPushButton::clicked, this, &TForm2::Button8Click);
    connect(ui->UpDown1, &UpDownControl::clicked, this, &TForm2::UpDown1Click);
    OnListChoice(ui->ListBox1, [this] { ListBox1Click(); });
    OnListChoice(ui->ListBox2, [this] { ListBox2Click(); });
    OnListChoice(ui->ListBox3, [this] { ListBox3Click(); });
    connect(ui->Button6, &QPushButton::clicked, this, &TForm2::Button6Click);
    connect(ui->Button7, &QPushButton::clicked, this, &TForm2::Button7Click);
    connect(ui->ButtonA, &QPushButton::clicked, this, &TForm2::ButtonAClick);
    connect(ui->ButtonB, &QPushButton::clicked, this, &TForm2::ButtonBClick);
    connect(ui->ButtonC, &QPushButton::clicked, this, &TForm2::ButtonCClick);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm2::Button5Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm2::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm2::Button4Click);

    // Pasted text is never cut: the engine takes an expression of any length.
    for (QLineEdit* field : {ui->Edit1, ui->EditA, ui->EditB, ui->EditC, ui->EditT2}) {
        field->setMaxLength(std::numeric_limits<int>::max());
    }
    // The result fields stay disabled, as designed, but their text is drawn as readable as any.
    for (QLineEdit* shown : {ui->Edit2, ui->Edit3}) {
        QPalette palette = shown->palette();
        palette.setColor(QPalette::Disabled, QPalette::Text,
                         palette.color(QPalette::Active, QPalette::Text));
        shown->setPalette(palette);
    }

    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, &TForm2::CopyResult);
    // Use Units from anywhere in the window.
    auto* useUnits = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_U), this);
    useUnits->setContext(Qt::WindowShortcut);
    connect(useUnits, &QShortcut::activated, &controller_,
            &CalculatorController::SwitchUseUnitsKeepingKeyboard);

    connect(&controller_, &CalculatorController::messageRaised, this,
            [](const QString& message) { ShowMessage(message); });
    connect(&controller_, &CalculatorController::stateChanged, this, &TForm2::ShowState);
    connect(&controller_, &CalculatorController::effectsDue, this, &TForm2::ShowEffects);
    ShowState(controller_.Shown());
    ui->Edit1->setFocus();
}

TForm2::~TForm2() = default;

namespace {

// Sets a field's text only when it differs: setting it would also move its caret.
void SetText(QLineEdit* edit, const std::string& text) {
    const QString shown = FromLatin1(text);
    if (edit->text() != shown) {
        const QSignalBlocker quiet(edit);
        edit->setText(shown);
    }
}

} // namespace

void TForm2::ShowState(const Display& display) {
    const QScopedValueRollback showing(showing_, true);
    SetText(ui->Edit1, display.input);
    SetText(ui->Edit2, display.result);
    SetText(ui->Edit3, display.units);
    SetText(ui->EditA, display.aa);
    SetText(ui->EditB, display.bb);
    SetText(ui->EditC, display.w1);
    SetText(ui->EditT2, display.w2);
    ui->Label16->setText(FromLatin1(display.marker));
    ui->Label15->setText(FromLatin1(display.historyPosition));
    if (display.calculated == Calculated::Value || display.calculated == Calculated::Undefined) {
        ui->UpDown1->setPosition(0);
    }
    const QSignalBlocker quietDigits(ui->SpinEdit1);
    const QSignalBlocker quietUnits(ui->CheckBox1);
    const QSignalBlocker quietAngle(ui->RadioButtonDegrees);
    ui->SpinEdit1->setValue(display.digits);
    ui->CheckBox1->setChecked(display.settings.UseUnits);
    (display.settings.angleMode == AngleMode::Degrees ? ui->RadioButtonDegrees
                                                      : ui->RadioButtonRadians)
        ->setChecked(true);
}

void TForm2::ShowEffects(const Display& display) {
    const QScopedValueRollback showing(showing_, true);
    QLineEdit* edit = ui->Edit1;
    const QSignalBlocker quiet(edit);
    if (display.activateWindow) {
        activateWindow();
    }
    if (display.focusInput) {
        edit->setFocus();
    }
    if (display.placeCaret) {
        const InputSelection& at = display.selection;
        if (at.selectionLength > 0) {
            edit->setSelection(static_cast<int>(at.selectionStart),
                               static_cast<int>(at.selectionLength));
        } else {
            edit->deselect();
            edit->setCursorPosition(static_cast<int>(at.caret));
        }
    }
    // A screen reader hears the result with its units, wherever the focus is; the result field
    // describes it too, for one who looks there.
    if (display.announceResult) {
        const QString spoken = FromLatin1(display.SpokenResult());
        ui->Edit2->setAccessibleDescription(spoken);
        announcement_->Announce(spoken);
    }
}

void TForm2::CopyResult() {
    QGuiApplication::clipboard()->setText(FromLatin1(controller_.Shown().ResultAsInput()));
}

// The result fields are disabled, as designed, so their clicks come to the window.
void TForm2::contextMenuEvent(QContextMenuEvent* event) {
    const auto over = [this, event](const QWidget* field) {
        return field->rect().contains(field->mapFrom(this, event->pos()));
    };
    if (!over(ui->Edit2) && !over(ui->Edit3)) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy Result\tCtrl+Shift+C"), this, &TForm2::CopyResult)
        ->setEnabled(!controller_.Shown().result.empty());
    menu.exec(event->globalPos());
}

void TForm2::Button1Click() {
    controller_.Do(&CalculatorModel::Calculate);
}

void TForm2::UpDown1Click(UpDownControl::Arrow arrow) {
    controller_.Do(&CalculatorModel::HistoryStep,
                   arrow == UpDownControl::Arrow::Up ? HistoryArrow::Up : HistoryArrow::Down);
}

void TForm2::RememberInputSelection() {
    if (inputLosingFocus_ || showing_) {
        return;
    }
    const QLineEdit* edit = ui->Edit1;
    controller_.SelectionSeen({static_cast<std::size_t>(edit->cursorPosition()),
                               static_cast<std::size_t>(std::max(edit->selectionStart(), 0)),
                               static_cast<std::size_t>(edit->selectionLength())});
}

// Losing the focus drops the input line's selection on the screen, not in the model: an insertion
// from another field or window goes where the user left the line. Back in the line, what it shows
// is where insertions go. Up and Down there step the history as its arrows do.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            UpDown1Click(key == Qt::Key_Up ? UpDownControl::Arrow::Up : UpDownControl::Arrow::Down);
            return true;
        }
    }
    const bool leaving = event->type() == QEvent::FocusOut;
    if (watched != ui->Edit1 || (!leaving && event->type() != QEvent::FocusIn)) {
        return QWidget::eventFilter(watched, event);
    }
    inputLosingFocus_ = leaving;
    const bool handled = static_cast<QObject*>(ui->Edit1)->event(event);
    inputLosingFocus_ = false;
    if (!leaving) {
        RememberInputSelection();
    }
    return handled;
}

void TForm2::InsertListItem(const QListWidget* list) {
    // A click that leaves nothing selected has nothing to insert.
    if (const QListWidgetItem* item = list->currentItem(); item != nullptr && item->isSelected()) {
        controller_.Do(&CalculatorModel::Insert, ToLatin1(item->text()), CalculatorTailLimit);
    }
}

void TForm2::ListBox1Click() {
    InsertListItem(ui->ListBox1);
}
void TForm2::ListBox2Click() {
    InsertListItem(ui->ListBox2);
}
void TForm2::ListBox3Click() {
    InsertListItem(ui->ListBox3);
}

void TForm2::Button6Click() {
    controller_.Do(&CalculatorModel::InsertStorage, TextField::W1);
}
void TForm2::Button7Click() {
    controller_.Do(&CalculatorModel::InsertStorage, TextField::W2);
}

void TForm2::ButtonAClick() {
    controller_.Do(&CalculatorModel::ResultTo, TextField::AA);
}
void TForm2::ButtonBClick() {
    controller_.Do(&CalculatorModel::ResultTo, TextField::BB);
}
void TForm2::ButtonCClick() {
    controller_.Do(&CalculatorModel::ResultTo, TextField::W1);
}
void TForm2::Button5Click() {
    controller_.Do(&CalculatorModel::ResultTo, TextField::W2);
}

void TForm2::Button2Click() {
    controller_.Do(&CalculatorModel::ClearInput);
}
void TForm2::Button3Click() {
    controller_.Do(&CalculatorModel::ClearResult);
}
void TForm2::Button4Click() {
    controller_.Do(&CalculatorModel::ClearAll);
}

void TForm2::Edit1Change() {
    controller_.Do(&CalculatorModel::InputEdited, ToLatin1(ui->Edit1->text()));
}

void TForm2::SpinEdit1Change() {
    controller_.Do(&CalculatorModel::DigitsChanged, ui->SpinEdit1->value());
}

void TForm2::CheckBox1Click() {
    controller_.Do(&CalculatorModel::UseUnitsToggled, ui->CheckBox1->isChecked());
}

// The whole program minimizes: every other window shown goes with this one, and comes back
// with it.
void TForm2::Button8Click() {
    minimizedWithProgram_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this && window->isWindow() && window->isVisible() && !window->isMinimized()) {
            minimizedWithProgram_.append(window);
            window->showMinimized();
        }
    }
    showMinimized();
}

void TForm2::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized()) {
        for (const QPointer<QWidget>& window : std::exchange(minimizedWithProgram_, {})) {
            if (window) {
                window->showNormal();
            }
        }
    }
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Enter anywhere in the window presses the default button, as fields pass it on; a focused
    // push button takes it for itself.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget());
            button && button->isEnabled()) {
            button->click();
        } else {
            Button1Click();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TForm2::FormClose() {
    QCoreApplication::quit();
}

// Designed for a wide screen: on a smaller one the window moves the least distance that shows it
// whole.
void TForm2::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    KeepOnScreen(this);
}

} // namespace tarvik
