#include "calculator_window.h"

#include "calculator_model.h"
#include "insertion.h"
#include "latin1_text.h"
#include "list_choice.h"
#include "pixel_design.h"
#include "tarvik_application.h"
#include "ui_calculator_window.h"
#include "window_placement.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

#include <limits>

namespace tarvik {

TForm2::TForm2(CalculatorModel& model, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm2>()), model_(model) {
    ui->setupUi(this);
    ApplyPixelDesign(this);
    // A fixed single border: only the system menu and the close box in the title bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());
    move(158, 0); // a form description places only the controls, not the window

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::RunCalculate);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm2::RememberInputSelection);
    connect(ui->Edit1, &QLineEdit::cursorPositionChanged, this, &TForm2::RememberInputSelection);
    connect(ui->Edit1, &QLineEdit::selectionChanged, this, &TForm2::RememberInputSelection);
    ui->Edit1->installEventFilter(this);
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    // toggled, not clicked: a screen reader's "Toggle" changes the state without a click.
    connect(ui->CheckBox1, &QCheckBox::toggled, this, &TForm2::CheckBox1Click);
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

    ui->Edit1->setFocus();
}

TForm2::~TForm2() = default;

// A screen reader hears the result with its units: the result field's description says both,
// and changing it sends the event that announces it.
void TForm2::AnnounceResult() {
    ui->Edit2->setAccessibleDescription(
        FromLatin1(SpokenResult(ToLatin1(ui->Edit2->text()), ToLatin1(ui->Edit3->text()))));
}

void TForm2::CopyResult() {
    QGuiApplication::clipboard()->setText(
        FromLatin1(model_.ResultAsInput(ToLatin1(ui->Edit2->text()), ToLatin1(ui->Edit3->text()))));
}

// The result fields are disabled, as designed, so their clicks come to the window.
void TForm2::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint at = event->pos();
    if (!ui->Edit2->geometry().contains(at) && !ui->Edit3->geometry().contains(at)) {
        QWidget::contextMenuEvent(event);
        return;
    }
    QMenu menu(this);
    menu.addAction(QStringLiteral("Copy Result\tCtrl+Shift+C"), this, &TForm2::CopyResult)
        ->setEnabled(!ui->Edit2->text().isEmpty());
    menu.exec(event->globalPos());
}

void TForm2::AttachConversionWindow(QWidget* form3) {
    form3_ = form3;
}

void TForm2::Button1Click() {
    model_.settings.angleMode =
        ui->RadioButtonRadians->isChecked() ? AngleMode::Radians : AngleMode::Degrees;
    // An invalid unit exponent throws out of here: every field keeps what it showed.
    const CalculateOutcome outcome =
        model_.Calculate(ToLatin1(ui->Edit1->text()), ToLatin1(ui->EditA->text()),
                         ToLatin1(ui->EditB->text()), ui->SpinEdit1->value());
    ui->Edit2->setText(FromLatin1(outcome.resultText));
    ui->Edit3->setText(FromLatin1(outcome.unitsText));
    AnnounceResult();
    ui->Label16->setText(FromLatin1(outcome.marker));
    if (outcome.succeeded) {
        ui->UpDown1->setPosition(0);
        ui->Label15->setText(QStringLiteral("0"));
    }
    ui->Edit1->setFocus();
    ui->Edit1->deselect();
    ui->Edit1->end(false);
}

void TForm2::UpDown1Click(UpDownControl::Arrow arrow) {
    const auto entry = model_.StepHistory(arrow == UpDownControl::Arrow::Up ? HistoryArrow::Up
                                                                            : HistoryArrow::Down);
    if (!entry) {
        return;
    }
    ui->Edit1->setText(FromLatin1(entry->inputText));
    ui->Edit2->setText(FromLatin1(entry->resultText));
    ui->Edit3->setText(FromLatin1(entry->unitsText));
    AnnounceResult();
    ui->EditA->setText(FromLatin1(entry->aaText));
    ui->EditB->setText(FromLatin1(entry->bbText));
    ui->Label15->setText(FromLatin1(entry->positionText));
    ui->Label16->setText(QStringLiteral("="));
}

void TForm2::RememberInputSelection() {
    if (inputLosingFocus_) {
        return;
    }
    const QLineEdit* edit = ui->Edit1;
    InputSelection& seen = model_.inputSelection;
    seen.caret = static_cast<std::size_t>(edit->cursorPosition());
    seen.selectionStart = static_cast<std::size_t>(std::max(edit->selectionStart(), 0));
    seen.selectionLength = static_cast<std::size_t>(edit->selectionLength());
}

// Losing the focus drops the input line's selection on the screen, not in the model: an insertion
// from another field or window goes where the user left the line. Back in the line, what it shows
// is where insertions go.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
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

void TForm2::InsertAtCaret(const QString& text, int tailLimit) {
    QLineEdit* edit = ui->Edit1;
    const std::string current = ToLatin1(edit->text());
    const InsertionResult result =
        tarvik::InsertAtCaret(current, model_.inputSelection.InsertionPoint(current.size()),
                              ToLatin1(text), static_cast<std::size_t>(tailLimit));
    edit->setText(FromLatin1(result.text));
    activateWindow();
    edit->setFocus();
    edit->deselect();
    edit->setCursorPosition(static_cast<int>(result.caret));
}

void TForm2::InsertListItem(const QListWidget* list) {
    // A click that leaves nothing selected has nothing to insert.
    if (const QListWidgetItem* item = list->currentItem(); item != nullptr && item->isSelected()) {
        InsertAtCaret(item->text(), static_cast<int>(CalculatorTailLimit));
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

void TForm2::InsertStorage(const QLineEdit* storage) {
    InsertAtCaret(storage->text(), static_cast<int>(CalculatorTailLimit));
    ui->Label16->clear();
}

void TForm2::Button6Click() {
    InsertStorage(ui->EditC);
}
void TForm2::Button7Click() {
    InsertStorage(ui->EditT2);
}

// The two texts as they stand on the screen, number then units: an operand with its units.
void TForm2::CopyResultTo(QLineEdit* target) {
    target->setText(ui->Edit2->text() + ui->Edit3->text());
}

void TForm2::ButtonAClick() {
    CopyResultTo(ui->EditA);
}
void TForm2::ButtonBClick() {
    CopyResultTo(ui->EditB);
}
void TForm2::ButtonCClick() {
    CopyResultTo(ui->EditC);
}
void TForm2::Button5Click() {
    CopyResultTo(ui->EditT2);
}

void TForm2::Button2Click() {
    ui->Edit1->clear();
    ui->Label16->clear();
}

void TForm2::Button3Click() {
    ui->Edit2->clear();
    ui->Edit3->clear();
    ui->Label16->clear();
}

// Keeps W2, the history, the last value and every setting.
void TForm2::Button4Click() {
    Button2Click();
    Button3Click();
    for (QLineEdit* field : {ui->EditA, ui->EditB, ui->EditC}) {
        field->clear();
    }
}

// Calculate as a command: an exception from it ends the command and goes to the application's
// error handler here, without crossing Qt's event delivery.
void TForm2::RunCalculate() {
    try {
        Button1Click();
    } catch (const std::exception& error) {
        TarvikApplication::ReportUnhandled(error);
    }
}

void TForm2::Edit1Change() {
    ui->Label16->setText(QStringLiteral(" "));
}

void TForm2::SpinEdit1Change() {
    if (const auto text = model_.Reformat(ToLatin1(ui->Label16->text()), ui->SpinEdit1->value())) {
        ui->Edit2->setText(FromLatin1(*text));
    }
}

void TForm2::CheckBox1Click() {
    const bool useUnits = ui->CheckBox1->isChecked();
    if (form3_) {
        form3_->setVisible(useUnits);
    }
    model_.settings.UseUnits = useUnits;
}

// Minimizes the program as a whole; restoring this window brings the others back.
void TForm2::Button8Click() {
    minimizedWithProgram_.clear();
    if (form3_ && form3_->isVisible()) {
        minimizedWithProgram_.append(form3_);
        form3_->showMinimized();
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
            RunCalculate();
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
