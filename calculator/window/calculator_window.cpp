#include "calculator_window.h"

#include "calculator_model.h"
#include "latin1_text.h"
#include "ui_calculator_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace tarvik {

TForm2::TForm2(CalculatorModel& model, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm2>()), model_(model) {
    ui->setupUi(this);
    // A fixed single border: only the system menu and the close box in the title bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm2::Edit1Change);
    connect(ui->SpinEdit1, &QSpinBox::valueChanged, this, &TForm2::SpinEdit1Change);
    connect(ui->CheckBox1, &QCheckBox::clicked, this, &TForm2::CheckBox1Click);
    connect(ui->Button8, &QPushButton::clicked, this, &TForm2::Button8Click);

    ui->Edit1->setFocus();
}

TForm2::~TForm2() = default;

void TForm2::AttachConversionWindow(QWidget* form3) { form3_ = form3; }

void TForm2::Button1Click() {
    model_.settings.angleMode =
        ui->RadioButtonRadians->isChecked() ? AngleMode::Radians : AngleMode::Degrees;
    // An invalid unit exponent throws out of here: every field keeps what it showed.
    const CalculateOutcome outcome =
        model_.Calculate(ToLatin1(ui->Edit1->text()), ToLatin1(ui->EditA->text()),
                         ToLatin1(ui->EditB->text()), ui->SpinEdit1->value());
    ui->Edit2->setText(FromLatin1(outcome.resultText));
    ui->Edit3->setText(FromLatin1(outcome.unitsText));
    ui->Label16->setText(FromLatin1(outcome.marker));
    ui->Edit1->setFocus();
    ui->Edit1->deselect();
    ui->Edit1->end(false);
}

void TForm2::Edit1Change() { ui->Label16->setText(QStringLiteral(" ")); }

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
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()) {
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

void TForm2::FormClose() { QCoreApplication::quit(); }

} // namespace tarvik
