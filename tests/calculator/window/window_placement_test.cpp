// Both windows on screens smaller than the one they were designed for: where they fit they keep
// their designed place, otherwise they move the least distance that shows them whole. The ctest
// entries run this on several screens (TARVIK_TEST_SCREEN).
#include "calculator/window/tarvik_application.h"
#include "qtsupport/window_placement.h"
#include "test_platform.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QScreen>
#include <QScrollArea>

using namespace tarvik;

class WindowPlacementTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void placesAFrameTheLeastDistanceInsideTheArea() {
        struct Row {
            QRect frame;
            QRect available;
            QPoint place;
        };
        const QSize calculator(1170, 226);
        for (const Row& row : {
                 Row{{{158, 0}, calculator}, {0, 0, 1920, 1160}, {158, 0}},     // fits: designed
                 Row{{{158, 0}, calculator}, {0, 0, 1366, 728}, {158, 0}},      // fits just so
                 Row{{{158, 0}, calculator}, {0, 0, 1280, 984}, {110, 0}},      // right edge in
                 Row{{{158, 0}, calculator}, {0, 0, 1280, 760}, {110, 0}},      // 200 % of 2560
                 Row{{{158, 0}, calculator}, {0, 0, 1024, 728}, {0, 0}},        // wider: left edge
                 Row{{{158, 0}, calculator}, {48, 30, 1232, 994}, {110, 30}},   // panels left, top
                 Row{{{3, 255}, QSize(620, 600)}, {0, 0, 1366, 728}, {3, 128}}, // bottom edge up
             }) {
            QCOMPARE(PlaceInside(row.frame, row.available), row.place);
        }
    }

    void bothShownWindowsAreWhollyOnTheScreen() {
        Find<QCheckBox>("CheckBox1")->setChecked(true); // shows the conversion window
        QVERIFY(QTest::qWaitForWindowExposed(form3.get()));
        const QRect available = form2->screen()->availableGeometry();
        const struct {
            QWidget* window;
            QPoint designed;
        } windows[] = {{form2.get(), {158, 0}}, {form3.get(), {3, 255}}};
        for (const auto& [window, designed] : windows) {
            const QRect frame = window->frameGeometry();
            QVERIFY2(available.contains(frame),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                    .arg(window->objectName())
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(frame.width())
                                    .arg(frame.height())
                                    .arg(available.width())
                                    .arg(available.height())));
            QCOMPARE(frame.topLeft(), PlaceInside(QRect(designed, frame.size()), available));
        }
        // Narrower than its controls, a window scrolls them sideways; the designed size is kept
        // where it fits.
        const struct {
            QWidget* window;
            int width;
            const char* last;
        } contents[] = {{form2.get(), 1170, "Button8"}, {form3.get(), 1472, "ListBox6"}};
        for (const auto& [window, width, last] : contents) {
            auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("ContentScroll"));
            QCOMPARE(scroll != nullptr, available.width() < width + 16);
            if (scroll != nullptr) {
                QCOMPARE(scroll->widget()->width(), width);
                QVERIFY(scroll->widget()->findChild<QWidget*>(QString::fromLatin1(last)));
                QCOMPARE(window->width(), available.width() - 16);
            } else if (window == form2.get()) {
                QCOMPARE(window->size(), QSize(1170, 226));
            }
        }
    }
};

int main(int argc, char** argv) {
    UseTestPlatform();
    TarvikApplication application(argc, argv);
    WindowPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_placement_test.moc"
