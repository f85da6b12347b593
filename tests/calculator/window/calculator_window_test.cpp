// The real calculator window, driven through its widgets on the offscreen platform.
#include "calculator/window/tarvik_application.h"
#include "calculator/window/up_down_control.h"
#include "qtsupport/pixel_design.h"
#include "test_platform.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace tarvik;

class CalculatorWindowTest : public WindowFixture {
    Q_OBJECT

  private slots:
    // Qt Test calls init before and cleanup after every test slot, so the fixture's SetUp and
    // TearDown wrap each test here.
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Checks the window as it opens. It has a fixed size, since minimum equals maximum, with no
    // minimize or maximize hints. The spin box is at 12 in 6..16 and the history control at 0 in
    // 0..10. The result fields are disabled and empty, and the input line has focus; QTRY_VERIFY2
    // polls so the event loop can settle focus first.
    void startsWithItsDesignedState() {
        QCOMPARE(form2->windowTitle(), QStringLiteral("Tarvik2.5 "));
        QCOMPARE(form2->size(), QSize(1170, 226));
        QCOMPARE(form2->pos(), QPoint(158, 0));
        QCOMPARE(form2->minimumSize(), form2->maximumSize());
        QVERIFY(!(form2->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(form2->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!Find<QCheckBox>("CheckBox1")->isChecked());
        QVERIFY(!form3->isVisible());
        QVERIFY(Find<QRadioButton>("RadioButtonRadians")->isChecked());
        QCOMPARE(Find<QGroupBox>("RadioGroup1")->title(), QStringLiteral("Angle Units"));
        auto* spin = Find<QSpinBox>("SpinEdit1");
        QCOMPARE(spin->value(), 12);
        QCOMPARE(spin->minimum(), 6);
        QCOMPARE(spin->maximum(), 16);
        auto* upDown = Find<UpDownControl>("UpDown1");
        QCOMPARE(upDown->minimum(), 0);
        QCOMPARE(upDown->maximum(), 10);
        QCOMPARE(upDown->position(), 0);
        QCOMPARE(Text("Label15"), QStringLiteral("0"));
        QCOMPARE(Text("Label16"), QString());
        QCOMPARE(Edit("Edit2")->text(), QString());
        QCOMPARE(Edit("Edit3")->text(), QString());
        QVERIFY(!Edit("Edit2")->isEnabled());
        QVERIFY(!Edit("Edit3")->isEnabled());
        QVERIFY(Edit("Edit2")->font().bold());
        QCOMPARE(Edit("Edit2")->font().pixelSize(), 13);
        QCOMPARE(Edit("Edit1")->font().pixelSize(), 13);
        QVERIFY(!Edit("Edit1")->font().bold());
        QCOMPARE(Edit("Edit1")->font().family(), tarvik::DesignFontFamily());
        QCOMPARE(Find<QLabel>("Label16")->font().pixelSize(), 24);
        QCOMPARE(Find<QLabel>("Label16")->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(Find<QLabel>("Label14")->font().pixelSize(), 11); // the window's own font
        QVERIFY(Find<QPushButton>("Button1")->isDefault());
        QTRY_VERIFY2(Edit("Edit1")->hasFocus(), "the input line has the focus at start");
        QCOMPARE(Find<QPushButton>("Button8")->text(), QStringLiteral("minimize"));
        QCOMPARE(Find<QListWidget>("ListBox2")->count(), 7);
        QCOMPARE(Find<QListWidget>("ListBox1")->item(1)->text(), QStringLiteral("@LOG10("));
        QCOMPARE(Find<QListWidget>("ListBox3")->item(5)->text(), QStringLiteral("@SQRT("));
        QCOMPARE(Text("Label8"),
                 QStringLiteral("Enter numbers, Pi, operators +, -, *, /, ^, parentheses and math "
                                "functions as needed, and possibly AA and BB variables, edit if "
                                "needed.  Press Enter or click Calculate."));
    }

    // Each control's accessible name is what a screen reader announces for it.
    void controlsCarryTheNamesAScreenReaderAnnounces() {
        const std::pair<const char*, const char*> names[] = {{"Edit1", "Input Edit Line"},
                                                             {"Edit2", "Result"},
                                                             {"Edit3", "Units"},
                                                             {"EditA", "AA"},
                                                             {"EditB", "BB"},
                                                             {"EditC", "W1"},
                                                             {"EditT2", "W2"},
                                                             {"SpinEdit1", "Rounding control"},
                                                             {"UpDown1", "Scroll History"},
                                                             {"ListBox2", "Operators"},
                                                             {"RadioGroup1", "Angle Units"}};
        for (const auto& [object, name] : names) {
            QCOMPARE(Find<QWidget>(object)->accessibleName(), QString::fromLatin1(name));
        }
        QCOMPARE(Find<QLabel>("Label16")->accessibleName(), QString()); // its text speaks
        // Tab walks the designed order from the input line.
        QStringList order;
        // Walks the focus chain from Edit1, skipping widgets that take no focus or are disabled,
        // such as Edit2 and Edit3, to collect the first six Tab stops.
        QWidget* widget = Edit("Edit1");
        for (int i = 0; i < 6; ++i) {
            order.append(widget->objectName());
            widget = widget->nextInFocusChain();
            while (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled()) {
                widget = widget->nextInFocusChain();
            }
        }
        QCOMPARE(order, (QStringList{"Edit1", "Button1", "EditA", "EditB", "EditC", "ButtonA"}));
    }

    // Return on the input line calculates 1/3 at the starting 12 digits. A space typed at the
    // start then blanks the marker to " ", and the line keeps the space.
    void enterCalculatesAndTypingBlanksTheMarker() {
        Type("Edit1", QStringLiteral("1/3"));
        QTest::keyClick(Edit("Edit1"), Qt::Key_Return);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.333333333333"));
        QCOMPARE(Text("Label16"), QStringLiteral("="));
        QVERIFY(CaretAtEndWithNothingSelected());

        Edit("Edit1")->setCursorPosition(0);
        QTest::keyClick(Edit("Edit1"), Qt::Key_Space);
        QCOMPARE(Text("Label16"), QStringLiteral(" "));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral(" 1/3"));
    }

    // Part of the line is selected before calculating. The line still reads 2*aa as typed, not
    // upper-cased, and the selection is dropped with the caret at the end.
    void calculateKeepsTheInputLineAsTyped() {
        Type("EditA", QStringLiteral("3"));
        Type("Edit1", QStringLiteral("2*aa"));
        Edit("Edit1")->setSelection(0, 2);
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("6"));
        QCOMPARE(Edit("Edit1")->text(), QStringLiteral("2*aa"));
        QVERIFY(CaretAtEndWithNothingSelected());
    }

    // Enter and Return also calculate from the AA and W1 fields. A W1 text of "x" does not stop
    // 2*aa with AA = 4 from giving 8 and the "=" marker.
    void enterInAVariableOrStorageFieldCalculates() {
        Type("Edit1", QStringLiteral("2*aa"));
        Type("EditA", QStringLiteral("4"));
        QTest::keyClick(Edit("EditA"), Qt::Key_Enter);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("8"));
        Type("EditC", QStringLiteral("x"));
        QTest::keyClick(Edit("EditC"), Qt::Key_Return);
        QCOMPARE(Text("Label16"), QStringLiteral("="));
        QVERIFY(CaretAtEndWithNothingSelected());
    }

    // The spin box reformats the result while the marker reads "=", does nothing once a keystroke
    // has blanked it, and the next Calculate uses the 8 digits.
    void roundingControlReformatsOnlyWhileTheMarkerIsEquals() {
        Type("Edit1", QStringLiteral("1/3"));
        Calculate();
        auto* spin = Find<QSpinBox>("SpinEdit1");
        spin->setValue(6);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.333333"));
        QTest::keyClick(Edit("Edit1"), Qt::Key_Space);
        spin->setValue(8);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.333333"));
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("0.33333333"));
    }

    // 1/0 shows the same failure text at every setting from 6 to 16, and no message is reported.
    void aFailureValueShowsAtEveryDigitSetting() {
        Type("Edit1", QStringLiteral("1/0"));
        for (int digits = 6; digits <= 16; ++digits) {
            Find<QSpinBox>("SpinEdit1")->setValue(digits);
            Calculate();
            QCOMPARE(Edit("Edit2")->text(), QStringLiteral("1.7E308"));
        }
        QVERIFY(messages.isEmpty());
    }

    // setText replaces the line without keystrokes. The refused calculation reports one message,
    // shows Error, and empties the units and the marker, so a later spin change leaves Error in
    // place.
    void anEngineErrorShowsItsMessageAndError() {
        Type("Edit1", QStringLiteral("4"));
        Calculate();
        Edit("Edit1")->setText(QStringLiteral("2*-3"));
        Calculate();
        QCOMPARE(messages, QStringList{QStringLiteral("Syntax Err at 4:(2*-3)")});
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("Error"));
        QCOMPARE(Edit("Edit3")->text(), QString());
        QCOMPARE(Text("Label16"), QString());
        QVERIFY(CaretAtEndWithNothingSelected());
        Find<QSpinBox>("SpinEdit1")->setValue(7);
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("Error"));
    }

    // With units on, a good 4{m} is followed by an invalid exponent. Its message is reported, but
    // the result, units and caret at 2 stay and the marker is blank. The next calculation then
    // works as usual.
    void anInvalidExponentLeavesTheFieldsAndTheWindowUsable() {
        Find<QCheckBox>("CheckBox1")->click();
        Type("Edit1", QStringLiteral("4{m}"));
        Calculate();
        Edit("Edit1")->setText(QStringLiteral("1{m^x}"));
        Edit("Edit1")->setCursorPosition(2);
        Calculate();
        QCOMPARE(messages, QStringList{QStringLiteral("\"X\" is an invalid float")});
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("4"));
        QCOMPARE(Edit("Edit3")->text(), QStringLiteral("{M}"));
        QCOMPARE(Text("Label16"), QStringLiteral(" "));
        QCOMPARE(Edit("Edit1")->cursorPosition(), 2);

        Edit("Edit1")->setText(QStringLiteral("5{s}"));
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("5"));
        QCOMPARE(Edit("Edit3")->text(), QStringLiteral("{S}"));
    }

    // Closing the conversion window leaves the box checked and UseUnits on. Only unchecking turns
    // units off, and checking again shows the window.
    void useUnitsShowsAndHidesTheConversionWindow() {
        auto* useUnits = Find<QCheckBox>("CheckBox1");
        QTest::mouseClick(useUnits, Qt::LeftButton);
        QVERIFY(form3->isVisible());
        QVERIFY(model->Shown().settings.UseUnits);
        Type("Edit1", QStringLiteral("9.81{m/sec^2}*2{sec}"));
        Calculate();
        QCOMPARE(Edit("Edit3")->text(), QStringLiteral("{M/(SEC)}"));

        form3->close();
        QVERIFY(!form3->isVisible());
        QVERIFY(useUnits->isChecked());
        QVERIFY(model->Shown().settings.UseUnits);

        QTest::mouseClick(useUnits, Qt::LeftButton);
        QVERIFY(!model->Shown().settings.UseUnits);
        Calculate();
        QCOMPARE(Edit("Edit3")->text(), QString());
        QTest::mouseClick(useUnits, Qt::LeftButton);
        QVERIFY(form3->isVisible());
    }

    void copiesTheResultAsTextThatCanBeTypedBack() {
        struct Row {
            bool useUnits;
            QString expression;
            QString copied;
        };
        // Ctrl+Shift+C copies from whichever control has focus, here a list. With units on the
        // copy carries them in braces, without them only the number, and a refused expression
        // copies Error.
        for (const Row& row :
             {Row{true, QStringLiteral("9.81{m/sec^2}*2{sec} + 3{m/sec}"), "22.62{M/(SEC)}"},
              Row{false, QStringLiteral("9.81{m/sec^2}*2{sec} + 3{m/sec}"), "22.62"},
              Row{true, QStringLiteral("2.3.4"), "Error"}}) {
            Find<QCheckBox>("CheckBox1")->setChecked(row.useUnits);
            CalculateText(row.expression);
            QGuiApplication::clipboard()->clear();
            // From any control of the window, the lists included.
            Find<QListWidget>("ListBox1")->setFocus();
            QTest::keyClick(Find<QListWidget>("ListBox1"), Qt::Key_C,
                            Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), row.copied);
            messages.clear();
        }
        // The typed-back text gives the same result.
        Find<QCheckBox>("CheckBox1")->setChecked(true);
        // Calculating the copied text again gives the same value and units, so the copy is valid
        // input.
        CalculateText(QStringLiteral("9.81{m/sec^2}*2{sec} + 3{m/sec}"));
        form2->CopyResult();
        CalculateText(QGuiApplication::clipboard()->text());
        QCOMPARE(Edit("Edit2")->text() + Edit("Edit3")->text(), QStringLiteral("22.62{M/(SEC)}"));
    }

    void theResultFieldsOfferCopyOnTheirContextMenu() {
        CalculateText(QStringLiteral("6*7"));
        QGuiApplication::clipboard()->clear();
        for (const char* field : {"Edit2", "Edit3"}) {
            // The clipboard is read as soon as sendEvent returns, so the menu is checked from a
            // timer set beforehand. The timer checks the first action's label and shortcut,
            // triggers it and closes the menu.
            QTimer::singleShot(50, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                QCOMPARE(menu->actions().value(0)->text(),
                         QStringLiteral("Copy Result\tCtrl+Shift+C"));
                menu->actions().value(0)->trigger();
                menu->close();
            });
            // The event goes to the window, not the field, at the centre of the field's geometry.
            const QPoint at = Edit(field)->geometry().center();
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, form2->mapToGlobal(at));
            QApplication::sendEvent(form2.get(), &event);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("42"));
            QGuiApplication::clipboard()->clear();
        }
    }

    void noFieldCutsPastedText() {
        // Past Qt's default cap of 32,767 characters; the input line takes a million blanks.
        for (const char* field : {"EditA", "EditB", "EditC", "EditT2", "Edit1"}) {
            // Each field gets "2", then 40,000 blanks (a million for Edit1), then "*3"; the paste
            // must arrive whole. The final Calculate then reads the input line, giving 2*3 = 6.
            const QString pasted =
                QStringLiteral("2") +
                QString(field == QStringLiteral("Edit1") ? 1000000 : 40000, QLatin1Char(' ')) +
                QStringLiteral("*3");
            QGuiApplication::clipboard()->setText(pasted);
            Edit(field)->clear();
            Edit(field)->setFocus();
            Edit(field)->paste();
            QCOMPARE(Edit(field)->text().size(), pasted.size());
        }
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("6"));
    }

    // WCAG's contrast of two colours: 1 (none) to 21 (black on white).
    static double Contrast(const QColor& a, const QColor& b) {
        // The WCAG relative luminance: each sRGB channel is linearised, then the three are
        // weighted 0.2126, 0.7152 and 0.0722.
        const auto luminance = [](const QColor& c) {
            const auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double la = luminance(a);
        const double lb = luminance(b);
        // The lighter luminance plus 0.05 over the darker plus 0.05; black on white gives 1.05 /
        // 0.05 = 21.
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    }

    void theDisabledResultFieldsAreReadable() {
        for (const char* field : {"Edit2", "Edit3"}) {
            QVERIFY(!Edit(field)->isEnabled());
            const QPalette palette = Edit(field)->palette();
            const double contrast = Contrast(palette.color(QPalette::Disabled, QPalette::Text),
                                             palette.color(QPalette::Disabled, QPalette::Base));
            // 4.5:1 is the WCAG minimum contrast for normal-size text, checked with the disabled
            // colours these fields actually use.
            QVERIFY2(contrast >= 4.5,
                     qPrintable(QStringLiteral("%1: %2:1").arg(field).arg(contrast)));
        }
    }

    void bothWindowsCarryTheIconAndEscapePutsTheConversionWindowAway() {
        // A QIcon of a missing file is not null, but has no sizes.
        QVERIFY(!form2->windowIcon().availableSizes().isEmpty());
        QVERIFY(!form3->windowIcon().availableSizes().isEmpty());
        // Checking Use Units shows the conversion window; once it is active, Escape hides it.
        Find<QCheckBox>("CheckBox1")->setChecked(true);
        QVERIFY(form3->isVisible());
        form3->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form3.get()));
        QTest::keyClick(form3.get(), Qt::Key_Escape);
        QVERIFY(!form3->isVisible());
    }

    // What is said, in words; that Orca says it is the end-to-end test's to hear (the offscreen
    // platform has no accessibility bus).
    void aScreenReaderIsToldTheResultWithItsUnits() {
        // The announcement is read from a label found by its object name. Its text must equal
        // Edit2's accessible description, while the accessible name stays "Result".
        const auto told = [this] {
            return form2->findChild<QLabel*>(QStringLiteral("ResultAnnouncement"))->text();
        };
        Find<QCheckBox>("CheckBox1")->setChecked(true);
        CalculateText(QStringLiteral("9.81{m/sec^2}*2{sec} + 3{m/sec}"));
        QCOMPARE(told(), QStringLiteral("22.62 M per SEC"));
        QCOMPARE(Edit("Edit2")->accessibleDescription(), told());
        QCOMPARE(Edit("Edit2")->accessibleName(), QStringLiteral("Result"));
        Find<QCheckBox>("CheckBox1")->setChecked(false);
        CalculateText(QStringLiteral("6*7"));
        QCOMPARE(told(), QStringLiteral("42"));
        CalculateText(QStringLiteral("2.3.4"));
        QCOMPARE(told(), QStringLiteral("Error"));
        // The history's older result is heard too.
        QTest::mouseClick(Find<UpDownControl>("UpDown1")->upButton(), Qt::LeftButton);
        // One Up step returns to the units result. The field shows only 22.62, but the
        // announcement carries the units stored with that entry.
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("22.62"));
        QCOMPARE(told(), QStringLiteral("22.62 M per SEC"));
        // After Button3 empties the result, the announcement reads "no result".
        Click("Button3");
        QCOMPARE(told(), QStringLiteral("no result"));
    }

    void anglesFollowTheRadioGroup() {
        Type("Edit1", QStringLiteral("@cos(180)"));
        Calculate();
        // In radians cos(180) is -0.598460069058; after choosing degrees, the same line gives -1.
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("-0.598460069058"));
        Find<QRadioButton>("RadioButtonDegrees")->click();
        Calculate();
        QCOMPARE(Edit("Edit2")->text(), QStringLiteral("-1"));
    }

    void minimizeTakesEveryShownWindowAlong() {
        Find<QCheckBox>("CheckBox1")->click();
        QVERIFY(form3->isVisible());
        // The window's minimize button also minimizes the shown conversion window. Restoring the
        // calculator restores it too, which QTRY polls for.
        QTest::mouseClick(Find<QPushButton>("Button8"), Qt::LeftButton);
        QVERIFY(form2->isMinimized());
        QVERIFY(form3->isMinimized());
        form2->showNormal();
        QTRY_VERIFY(!form3->isMinimized());
        QVERIFY(form3->isVisible());
    }

    void closingTheCalculatorWindowEndsTheProgram() {
        Find<QCheckBox>("CheckBox1")->click();
        // Closing the calculator while the conversion window is open must end the event loop with
        // 0. Otherwise a five-second timer exits with 99, so the test fails instead of hanging.
        QTimer::singleShot(0, form2.get(), [this] { form2->close(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
        QCOMPARE(QCoreApplication::exec(), 0);
    }
};

int main(int argc, char** argv) {
    // Called before the application object exists, since Qt chooses its platform plugin when that
    // object is constructed.
    UseTestPlatform();
    TarvikApplication application(argc, argv);
    CalculatorWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "calculator_window_test.moc"
