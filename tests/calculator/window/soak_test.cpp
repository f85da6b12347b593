// A long seeded random walk of user actions over both real windows. After every action the
// history, marker and caret rules must hold. TARVIK_SOAK_SEED replays a run, TARVIK_SOAK_ACTIONS
// sets its length.
#include "calculator/window/tarvik_application.h"
#include "calculator/window/up_down_control.h"
#include "engine/decimal_text.h"
#include "test_platform.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <chrono>
#include <random>

using namespace tarvik;

// The one mt19937 is seeded once per run, so a seed fixes every pick and therefore the whole walk.
class SoakTest : public WindowFixture {
    Q_OBJECT

    std::mt19937 random;

    // Returns a uniform value from 0 to count - 1; Pick(3) gives 0, 1 or 2. count must be at least
    // 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // Joins 1 to maxLength pieces, so RandomText(4) gives one to four pieces. The pieces include
    // unbalanced brackets and braces, stray signs and 1E400, so many calculations are expected to
    // fail.
    QString RandomText(int maxLength) {
        static const QStringList pieces = {
            QStringLiteral("1"),      QStringLiteral("2.5"),   QStringLiteral("E"),
            QStringLiteral("."),      QStringLiteral("+"),     QStringLiteral("-"),
            QStringLiteral("*"),      QStringLiteral("/"),     QStringLiteral("^"),
            QStringLiteral("("),      QStringLiteral(")"),     QStringLiteral("{m}"),
            QStringLiteral("{sec}"),  QStringLiteral("{m^x}"), QStringLiteral("{"),
            QStringLiteral("}"),      QStringLiteral("aa"),    QStringLiteral("bb"),
            QStringLiteral("pi"),     QStringLiteral(" "),     QStringLiteral("\""),
            QStringLiteral("@sin("),  QStringLiteral("@ln("),  QStringLiteral("@tdegctotdegk("),
            QStringLiteral("@sqrt("), QStringLiteral("%"),     QStringLiteral("="),
            QStringLiteral("0"),      QStringLiteral("1E400"), QStringLiteral("x")};
        QString text;
        const int count = 1 + Pick(maxLength);
        for (int i = 0; i < count; ++i) {
            text += pieces[Pick(static_cast<int>(pieces.size()))];
        }
        return text;
    }

    QListWidget* CalculatorList() {
        static const char* names[] = {"ListBox1", "ListBox2", "ListBox3"};
        return Find<QListWidget>(names[Pick(3)]);
    }
    // Searched on form3 itself, because ListBox1 to ListBox3 also name lists of the calculator
    // window.
    QListWidget* ConversionList() {
        const QString name = QStringLiteral("ListBox%1").arg(1 + Pick(6));
        return form3->findChild<QListWidget*>(name);
    }
    // As a person does it: in the input line, which has the focus while the caret is placed.
    void PlaceCaret() {
        QLineEdit* edit = Edit("Edit1");
        // Focus set in an inactive window does not reach the line, so form2 is activated and
        // waited for first.
        if (!form2->isActiveWindow()) {
            form2->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form2.get()));
        }
        edit->setFocus();
        const int length = static_cast<int>(edit->text().size());
        // One time in three, a non-empty line gets a selection of at least one character running
        // to at most the end. With length 5 and start 3 the selection is 1 or 2 long. Otherwise
        // the caret goes anywhere from 0 to length.
        if (Pick(3) == 0 && length > 0) {
            const int start = Pick(length);
            edit->setSelection(start, 1 + Pick(length - start));
        } else {
            edit->setCursorPosition(Pick(length + 1));
        }
    }
    // Insertions go to the selection's start and do not replace the selection, so this is where
    // the inserted text must appear.
    int CaretOrSelectionStart() {
        QLineEdit* edit = Edit("Edit1");
        return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    }

    // The text an insertion must leave, given the input line before it.
    static QString Inserted(const QString& before, int caret, const QString& text, int limit) {
        return before.left(caret) + text + before.mid(caret, limit);
    }

    // Of the 11 slots, the used ones come first with Age equal to their index, and every later
    // slot has Age -1. HistoryPos is -1 only when no slot is used, else it points into the used
    // ones. Label15 shows 0 or the negated position. Edit2 and Edit3 never show nan or inf. A
    // failed QVERIFY2 returns only from this helper, so the caller checks for failure.
    void CheckInvariants(const QString& action) {
        const ResultHistory& history = model->History();
        int used = 0;
        while (used < 11 && history.History()[static_cast<std::size_t>(used)].Age != -1) {
            QVERIFY2(history.History()[static_cast<std::size_t>(used)].Age == used,
                     qPrintable(action));
            ++used;
        }
        for (int i = used; i < 11; ++i) {
            QVERIFY2(history.History()[static_cast<std::size_t>(i)].Age == -1, qPrintable(action));
        }
        QVERIFY2(used == 0 ? history.HistoryPos() == -1
                           : history.HistoryPos() >= 0 && history.HistoryPos() < used,
                 qPrintable(action));
        QCOMPARE(Text("Label15"),
                 QString::number(history.HistoryPos() < 0 ? 0 : -history.HistoryPos()));
        const QString marker = Text("Label16");
        QVERIFY2(marker.isEmpty() || marker == QStringLiteral(" ") || marker == QStringLiteral("="),
                 qPrintable(action));
        for (const char* field : {"Edit2", "Edit3"}) {
            QVERIFY2(!Edit(field)->text().contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                         !Edit(field)->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                     qPrintable(action));
        }
    }

    // Records the input, the marker and the message count first, so each kind can compare against
    // them. Kinds 0 to 11 are listed, and 12 falls to default.
    void Act(int kind) {
        QLineEdit* input = Edit("Edit1");
        const QString before = input->text();
        const QString markerBefore = Text("Label16");
        const qsizetype messagesBefore = messages.size();
        switch (kind) {
        case 0: { // typing
            PlaceCaret();
            input->setFocus();
            // If the typing changed the line or the marker, the marker must be " ".
            QTest::keyClicks(input, RandomText(4));
            // Typing over a selection with the same characters edits the line all the same.
            if (input->text() != before || Text("Label16") != markerBefore) {
                QCOMPARE(Text("Label16"), QStringLiteral(" "));
            }
            break;
        }
        case 1: { // Calculate
            // Calculates half the time with the button and half with Return in the input line.
            if (Pick(2) == 0) {
                Calculate();
            } else {
                input->setFocus();
                QTest::keyClick(input, Qt::Key_Return);
            }
            // After an invalid-float message the marker is left as it was and the caret is not
            // checked. A marker of "=" means the result is recorded as the newest entry with the
            // upper-cased input. Otherwise the result is Error with exactly one new message. In
            // every case the input line is unchanged.
            const bool invalidFloat =
                messages.size() > messagesBefore &&
                messages.back().endsWith(QStringLiteral("is an invalid float"));
            if (invalidFloat) {
                QCOMPARE(Text("Label16"), markerBefore);
            } else if (Text("Label16") == QStringLiteral("=")) {
                QCOMPARE(Edit("Edit2")->text(), QString::fromStdString(FormatGeneral(
                                                    model->ResultValue(), model->RoundDigits())));
                QCOMPARE(model->History().HistoryPos(), 0);
                QCOMPARE(model->History().History()[0].InputText, before.toUpper().toStdString());
            } else {
                QCOMPARE(Text("Label16"), QString());
                QCOMPARE(Edit("Edit2")->text(), QStringLiteral("Error"));
                QCOMPARE(messages.size(), messagesBefore + 1);
            }
            if (!invalidFloat) {
                QVERIFY(CaretAtEndWithNothingSelected());
            }
            QCOMPARE(input->text(), before);
            break;
        }
        case 2: { // a history arrow
            const int position = model->History().HistoryPos();
            auto* upDown = Find<UpDownControl>("UpDown1");
            QTest::mouseClick(Pick(2) == 0 ? upDown->upButton() : upDown->downButton(),
                              Qt::LeftButton);
            // When the position moved, the marker is "=" and the input and EditA match the entry
            // now selected. At either end nothing moves and the marker stays.
            if (model->History().HistoryPos() != position) {
                QCOMPARE(Text("Label16"), QStringLiteral("="));
                const SAVEC& entry =
                    model->History()
                        .History()[static_cast<std::size_t>(model->History().HistoryPos())];
                QCOMPARE(input->text().toStdString(), entry.InputText);
                QCOMPARE(Edit("EditA")->text().toStdString(), entry.AAText);
            } else {
                QCOMPARE(Text("Label16"), markerBefore);
            }
            break;
        }
        case 3:
        case 4: { // an insertion from either window
            // The text and caret are read before Use Units may be switched on to show form3.
            PlaceCaret();
            const QString text = input->text();
            const int caret = CaretOrSelectionStart();
            const bool conversion = kind == 4;
            if (conversion && !form3->isVisible()) {
                Find<QCheckBox>("CheckBox1")->click();
            }
            QListWidget* list = conversion ? ConversionList() : CalculatorList();
            const int row = Pick(list->count());
            const QString entry = list->item(row)->text();
            ClickRow(list, row);
            // An empty conversion entry or one starting with '-' inserts nothing. Conversion lists
            // other than ListBox5 keep up to 1024 characters after the caret, and everything else
            // keeps 511. QTRY_VERIFY waits for the caret to settle after entry.size() characters.
            const bool nothing =
                conversion && (entry.isEmpty() || entry.startsWith(QLatin1Char('-')));
            const int limit =
                conversion && list->objectName() != QStringLiteral("ListBox5") ? 1024 : 511;
            if (nothing) {
                QCOMPARE(input->text(), text);
            } else {
                QCOMPARE(input->text(), Inserted(text, caret, entry, limit));
                QTRY_VERIFY(CaretAt(caret + entry.size()));
            }
            break;
        }
        case 5: { // Inverse
            if (!form3->isVisible()) {
                Find<QCheckBox>("CheckBox1")->click();
            }
            // form3 has its own CheckBox1. Its state decides whether row 1 of ListBox4 starts with
            // '/' or '*'.
            auto* inverse = form3->findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
            QTest::mouseClick(inverse, Qt::LeftButton);
            const QChar expected = inverse->isChecked() ? QLatin1Char('/') : QLatin1Char('*');
            QCOMPARE(
                form3->findChild<QListWidget*>(QStringLiteral("ListBox4"))->item(1)->text().front(),
                expected);
            break;
        }
        case 6: { // ResultTo
            static const std::pair<const char*, const char*> copies[] = {{"ButtonA", "EditA"},
                                                                         {"ButtonB", "EditB"},
                                                                         {"ButtonC", "EditC"},
                                                                         {"Button5", "EditT2"}};
            const auto& [button, field] = copies[Pick(4)];
            Click(button);
            // Each button copies the result followed by its units into its field.
            QCOMPARE(Edit(field)->text(), Edit("Edit2")->text() + Edit("Edit3")->text());
            break;
        }
        // Button6 inserts EditC and Button7 inserts EditT2, each with the 511 limit, and both
        // clear the marker.
        case 7: { // W1 or W2
            PlaceCaret();
            const QString text = input->text();
            const int caret = CaretOrSelectionStart();
            const bool first = Pick(2) == 0;
            const QString stored = Edit(first ? "EditC" : "EditT2")->text();
            Click(first ? "Button6" : "Button7");
            QCOMPARE(input->text(), Inserted(text, caret, stored, 511));
            QCOMPARE(Text("Label16"), QString());
            break;
        }
        case 8: { // a clear command
            static const char* buttons[] = {"Button2", "Button3", "Button4"};
            const int which = Pick(3);
            const QString w2 = Edit("EditT2")->text();
            Click(buttons[which]);
            QCOMPARE(Text("Label16"), QString());
            // Button2 (which 0) empties the input, Button3 (which 1) empties the result, and
            // Button4 empties both. None of them touches EditT2.
            if (which != 1) {
                QCOMPARE(input->text(), QString());
            }
            if (which != 0) {
                QCOMPARE(Edit("Edit2")->text(), QString());
            }
            QCOMPARE(Edit("EditT2")->text(), w2);
            break;
        }
        case 9: { // the rounding control
            const QString shown = Edit("Edit2")->text();
            // Picks 6 to 16 digits. Edit2 is reformatted only when the digits change and the
            // marker was "=". Otherwise its text stays as it was.
            const int digits = 6 + Pick(11);
            const bool changes = Find<QSpinBox>("SpinEdit1")->value() != digits;
            Find<QSpinBox>("SpinEdit1")->setValue(digits);
            QCOMPARE(Edit("Edit2")->text(),
                     changes && markerBefore == QStringLiteral("=")
                         ? QString::fromStdString(FormatGeneral(model->ResultValue(), digits))
                         : shown);
            break;
        }
        case 10: { // Use Units
            QTest::mouseClick(Find<QCheckBox>("CheckBox1"), Qt::LeftButton);
            // Use Units, the visibility of form3 and the model's setting must always agree.
            QCOMPARE(form3->isVisible(), Find<QCheckBox>("CheckBox1")->isChecked());
            QCOMPARE(model->Shown().settings.UseUnits, Find<QCheckBox>("CheckBox1")->isChecked());
            break;
        }
        case 11: // the angle units
            Find<QRadioButton>(Pick(2) == 0 ? "RadioButtonRadians" : "RadioButtonDegrees")->click();
            break;
        // Kind 12 empties a variable or storage field. Three times in four it then types one to
        // three pieces into that field.
        default: { // a variable or storage field
            static const char* fields[] = {"EditA", "EditB", "EditC", "EditT2"};
            QLineEdit* field = Edit(fields[Pick(4)]);
            field->clear();
            if (Pick(4) != 0) {
                field->setFocus();
                QTest::keyClicks(field, RandomText(3));
            }
            break;
        }
        }
    }

  private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void randomWalkKeepsEveryRule() {
        // A set TARVIK_SOAK_SEED replays a run. Otherwise a fresh seed is drawn and logged so that
        // a failing run can be repeated.
        const unsigned seed = qEnvironmentVariableIsSet("TARVIK_SOAK_SEED")
                                  ? qEnvironmentVariable("TARVIK_SOAK_SEED").toUInt()
                                  : std::random_device{}();
        const int actions = qEnvironmentVariableIsSet("TARVIK_SOAK_ACTIONS")
                                ? qEnvironmentVariableIntValue("TARVIK_SOAK_ACTIONS")
                                : 20000;
        qInfo("soak: seed %u, %d actions (replay with TARVIK_SOAK_SEED=%u)", seed, actions, seed);
        random.seed(seed);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < actions; ++i) {
            const int kind = Pick(13);
            Act(kind);
            // QVERIFY inside Act or CheckInvariants returns only from that helper. The failure
            // flag is checked here to stop the walk and log the action index, kind and seed.
            if (QTest::currentTestFailed()) {
                qCritical("soak: action %d (kind %d) broke a rule; seed %u", i, kind, seed);
                return;
            }
            CheckInvariants(QStringLiteral("action %1 kind %2").arg(i).arg(kind));
            if (QTest::currentTestFailed()) {
                qCritical("soak: after action %d (kind %d); seed %u", i, kind, seed);
                return;
            }
            // Button2 empties the input line once it passes 3000 characters.
            if (Edit("Edit1")->text().size() > 3000) {
                Click("Button2"); // keep the line of a size a person would type
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        qInfo("soak: %d actions in %.1f s, %lld messages answered", actions, seconds,
              messages.size());
    }
};

// The test platform is set up before the application exists, and the test object is created after
// it.
int main(int argc, char** argv) {
    UseTestPlatform();
    TarvikApplication application(argc, argv);
    SoakTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "soak_test.moc"
