#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class TForm3;
}

namespace tarvik {

// The unit conversion window. Closing it only hides it; the calculator window owns its life.
class TForm3 : public QWidget {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

private:
    std::unique_ptr<Ui::TForm3> ui;
};

} // namespace tarvik
