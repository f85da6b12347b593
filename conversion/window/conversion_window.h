#pragma once

#include <QWidget>

#include <memory>

class QListWidget;

namespace Ui {
class TForm3;
}

namespace tarvik {

class CalculatorController;
struct ConversionList;

// The unit conversion window: six lists whose entries go into the calculator's input line.
// Closing it only hides it; the calculator window owns its life.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm3(CalculatorController& controller, QWidget* parent = nullptr);
    ~TForm3() override;

    void FormCreate();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void ListBox4Click();
    void ListBox5Click();
    void ListBox6Click();
    void CheckBox1Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QListWidget* ListFor(const ConversionList& list) const;
    void InsertEntry(const QListWidget* widget, int tailLimit);
    // The Inverse switch and the lists' ratios turned round, or back.
    void TurnRatios(bool inverse);

    std::unique_ptr<Ui::TForm3> ui;
    CalculatorController& controller_;
};

} // namespace tarvik
