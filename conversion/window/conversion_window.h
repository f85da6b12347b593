#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class TForm3;
}

namespace tarvik {

// The unit conversion window. Closing it only hides it; the calculator window owns its life.
class TForm3 : public QWidget {
    Q_OBJECT

  public:
    // Puts a text into the calculator's input line at its caret, keeping at most the given
    // number of characters after the caret.
    using InsertText = std::function<void(const QString& text, int tailLimit)>;

    explicit TForm3(InsertText insertAtCaret, QWidget* parent = nullptr);
    ~TForm3() override;

  private:
    std::unique_ptr<Ui::TForm3> ui;
    InsertText insertAtCaret_;
};

} // namespace tarvik
