#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm2;
}

namespace tarvik {

class CalculatorModel;

// The calculator window. Each handler moves texts between the widgets and the model.
class TForm2 : public QWidget {
    Q_OBJECT

public:
    explicit TForm2(CalculatorModel& model, QWidget* parent = nullptr);
    ~TForm2() override;

    // The unit conversion window that "Use Units" shows and hides.
    void AttachConversionWindow(QWidget* form3);

    void Button1Click();
    void Edit1Change();
    void SpinEdit1Change();
    void CheckBox1Click();
    void Button8Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormClose();

    std::unique_ptr<Ui::TForm2> ui;
    CalculatorModel& model_;
    QPointer<QWidget> form3_;
    QList<QPointer<QWidget>> minimizedWithProgram_;
};

} // namespace tarvik
