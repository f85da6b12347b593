#pragma once

#include "up_down_control.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLineEdit;
class QListWidget;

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

    // Puts text into the input line at the caret, keeping at most tailLimit characters of what
    // followed it; the input line gets the focus with the caret after the text.
    void InsertAtCaret(const QString& text, int tailLimit);

    void Button1Click();
    void Edit1Change();
    void SpinEdit1Change();
    void CheckBox1Click();
    void Button8Click();
    void UpDown1Click(UpDownControl::Arrow arrow);
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void Button6Click();
    void Button7Click();
    void ButtonAClick();
    void ButtonBClick();
    void ButtonCClick();
    void Button5Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    // Puts the shown result on the clipboard as text that can be typed back.
    void CopyResult();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormClose();
    void RunCalculate();
    void InsertListItem(const QListWidget* list);
    void InsertStorage(const QLineEdit* storage);
    void CopyResultTo(QLineEdit* target);
    void RememberInputSelection();
    void AnnounceResult();

    std::unique_ptr<Ui::TForm2> ui;
    CalculatorModel& model_;
    QPointer<QWidget> form3_;
    QList<QPointer<QWidget>> minimizedWithProgram_;
    bool inputLosingFocus_ = false;
};

} // namespace tarvik
