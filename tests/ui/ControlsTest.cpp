/*
 * Each test puts a snippet of QML into a real window of 480 by 800, sends it mouse, touch, wheel
 * or key events and reads the outcome back from properties and signals. Stage owns the engine and
 * the window, and its gestures lay the scene out again after a tap, so that a check can follow at
 * once. Tests that send raw events or set properties themselves call layOut() where a later
 * position depends on it. Each test and each data row builds its own Stage, and a warning of any
 * kind fails the test that caused it.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A phone's window that shows one piece of QML.
class Stage
{
public:
    // The snippet goes inside a Window, and its first item becomes root(). The window's own
    // Component.onCompleted is already taken, so a snippet sets its handler within its item. A
    // snippet that does not compile ends the whole run, since no test could go on without a
    // window.
    explicit Stage(const QByteArray &qml)
    {
        m_engine.addImportPath("qrc:/qt/qml");
        QQmlComponent component(&m_engine);
        // Animations are turned off so that a check right after an event sees the final state and
        // not a step on the way.
        component.setData("import QtQuick\nimport Tarnwell.Ui\nimport Tarnwell.Components as Components\n"
                          "Window { width: 480; height: 800; visible: true\n"
                          "Component.onCompleted: Theme.animated = false\n"
                              + qml + "}",
                          QUrl("qrc:/Stage.qml"));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        // The null check comes first, as there is no window to wait for when creation failed. Keys
        // typed later need the window to be active.
        if (!m_window || !QTest::qWaitForWindowActive(window()))
            qFatal("No window: %s", qPrintable(component.errorString()));
        layOut();
    }

    QQuickWindow *window() const { return m_window.get(); }
    QQuickItem *root() const { return m_window->contentItem()->childItems().first(); }
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }

    // Grabbing the window renders a frame, and with it the pending polish of layouts and views.
    // That frame can post further events, so these are handled and a second frame takes in what
    // they changed. Without this, centre() could give a position from before the change.
    void layOut() const
    {
        m_window->grabWindow();
        QCoreApplication::processEvents();
        m_window->grabWindow();
    }

    // The result is in scene coordinates, with scaling and scrolling taken into account, so it can
    // be passed straight to the mouse functions.
    static QPoint centre(const QQuickItem *item) { return item->mapToScene(item->boundingRect().center()).toPoint(); }

    // The offset counts in pixels from the middle of the item, which reaches a row of a list or
    // wheel without looking it up.
    void tap(const QQuickItem *item, QPoint offset = {}) const
    {
        QTest::mouseClick(window(), Qt::LeftButton, {}, centre(item) + offset);
        layOut();
    }

    // Ten moves 30 ms apart look like a finger and pass the threshold at which a drag starts; a
    // drag by 150 goes 15 at a time. The pause of 500 ms before the release lets the finger rest,
    // so that the drag does not end in a flick.
    void drag(QPoint from, QPoint by) const
    {
        QTest::mousePress(window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step)
            QTest::mouseMove(window(), from + by * step / 10, 30);
        QTest::mouseRelease(window(), Qt::LeftButton, {}, from + by, 500);
    }

    // Keys go to whatever has the focus, so a field must hold it beforehand. One key is sent for
    // each byte, which limits the text to ASCII.
    void type(const QByteArray &text) const
    {
        for (const char key : text)
            QTest::keyClick(window(), key);
    }

private:
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
};

// Relative luminance as WCAG defines it: 0 for black, 1 for white. Channels are made linear before
// they are weighted, so a grey of 0.5 gives about 0.21 and not 0.5.
double luminance(const QColor &colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QString pictureOf(const QQuickItem *item)
{
    return item->property("source").toUrl().fileName();
}

} // namespace

class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Otherwise the timing of frames decides which moves of a finger are merged.
    void initTestCase() { qputenv("QML_NO_TOUCH_COMPRESSION", "1"); }

    // Qt Test forgets this setting after each test function, so it is made here and not once in
    // initTestCase().
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void textIsLegibleOnItsBackgrounds()
    {
        const Stage stage("Item { property QtObject theme: Theme }");
        const auto *theme = stage.root()->property("theme").value<QObject *>();
        // The contrast is the lighter luminance over the darker, each with 0.05 added, so black on
        // white gives 1.05 / 0.05 = 21. Taking the larger of both quotients makes it work for dark
        // text on light and the reverse. WCAG asks for 4.5 for text of normal size.
        const auto check = [theme](const QByteArrayList &inks, const QByteArrayList &grounds) {
            for (const QByteArray &ink : inks) {
                for (const QByteArray &ground : grounds) {
                    const double a = luminance(theme->property(ink).value<QColor>()) + 0.05;
                    const double b = luminance(theme->property(ground).value<QColor>()) + 0.05;
                    // A misspelt name would read as black and could pass on a light ground, so
                    // both names are checked before the ratio.
                    QVERIFY2(theme->property(ink).isValid() && theme->property(ground).isValid(), ink + ' ' + ground);
                    QVERIFY2(std::max(a / b, b / a) >= 4.5, ink + " on " + ground);
                }
            }
        };
        check({"text", "textMuted", "primary", "accent", "success", "danger"}, {"surface", "page", "highlight"});
        check({"textOnHeader", "textOnHeaderMuted"}, {"header", "headerHighlight", "primary", "primaryPressed"});
    }

    // The names do not follow one scheme: Save carries its density at 240, Login only at 320, and
    // the arrow not even there. Hence each row spells out both files.
    void pushButtonShowsThePress_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("density");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("save") << QByteArray("Save") << 240 << "btnSave240.png"
                              << "btnSave_push240.png";
        QTest::newRow("login 240") << QByteArray("Login") << 240 << "btnlogin.png"
                                   << "btnlogin_push.png";
        QTest::newRow("login 320") << QByteArray("Login") << 320 << "btnlogin320.png"
                                   << "btnlogin_push320.png";
        QTest::newRow("arrow") << QByteArray("Left_arrow") << 320 << "ico_leftArrowbutton.png"
                               << "ico_leftArrowbuttonpush.png";
    }

    void pushButtonShowsThePress()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, density);
        QFETCH(QString, normal);
        QFETCH(QString, pressed);
        // The density is set once the button exists, so its picture has to follow the change.
        const Stage stage("Components." + type
                          + " { Component.onCompleted: Theme.density = " + QByteArray::number(density) + " }");
        QQuickItem *button = stage.root();
        const QSignalSpy clicks(button, SIGNAL(clicked()));
        const QPoint elsewhere(400, 600);
        QVERIFY(button->height() >= 48 && button->height() < 64);

        // A press that slides off the button keeps the pressed picture until the release, which
        // restores the normal one and counts as no click.
        QTest::mousePress(stage.window(), Qt::LeftButton, {}, Stage::centre(button));
        QTest::mouseMove(stage.window(), elsewhere);
        QCOMPARE(pictureOf(button), pressed);
        QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, elsewhere);
        QCOMPARE(pictureOf(button), normal);
        QCOMPARE(clicks.size(), 0);

        // Two quick taps must count as two clicks, and the second must not leave the button
        // looking pressed.
        QTest::mouseDClick(stage.window(), Qt::LeftButton, {}, Stage::centre(button));
        QCOMPARE(button->state(), "iconnormal");
        QCOMPARE(clicks.size(), 2);

        // A disabled button neither changes its picture nor clicks, so the count stays at 2.
        button->setEnabled(false);
        QTest::mousePress(stage.window(), Qt::LeftButton, {}, Stage::centre(button));
        QCOMPARE(pictureOf(button), normal);
        QTest::mouseRelease(stage.window(), Qt::LeftButton, {}, Stage::centre(button));
        QCOMPARE(clicks.size(), 2);
    }

    void pictureIsDraggedAndZoomed()
    {
        const Stage stage("ZoomPanel { source: Theme.asset('appicon') }");
        QQuickItem *image = stage.item("image");
        const QSignalSpy overflows(image, SIGNAL(imageSet(QUrl)));
        // Waits until the picture fills the width of the window, as the positions and scales below
        // start from there.
        QTRY_COMPARE(image->property("paintedWidth").toInt(), 480);

        // The picture starts in the middle of the window, at 240, 400, so a drag by 150 brings it
        // to 240, 550.
        stage.drag({200, 300}, {0, 150});
        const QPoint centre = Stage::centre(image);
        QCOMPARE(centre, QPoint(240, 550));

        const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
        const auto finger = [](int spread) { return QPoint(150 + spread, 400); };
        // Both fingers land in one event, which is sent when the temporary sequence ends with the
        // statement. They start 80 apart around x = 150, away from the middle of the picture.
        QTest::touchEvent(stage.window(), screen.get()).press(0, finger(-40)).press(1, finger(40));
        for (int spread = 45; spread <= 65; spread += 5) {
            QTest::touchEvent(stage.window(), screen.get()).move(0, finger(-spread)).move(1, finger(spread));
            stage.layOut();
        }
        QTest::touchEvent(stage.window(), screen.get()).release(0, finger(-65)).release(1, finger(65));
        const qreal pinched = image->scale();
        QCOMPARE(pinched, 65.0 / 45); // The first move only starts the pinch.
        // The picture grows around its own middle, wherever the fingers are.
        QCOMPARE(Stage::centre(image), centre);
        QCOMPARE(overflows.size(), 0); // Wider than the window, but not yet higher.

        // An angle of 360 is three notches of 120 on a usual wheel. This takes the picture past
        // the size at which imageSet is emitted, and it must be emitted just once.
        QWheelEvent wheel(centre, centre, {}, {0, 360}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(stage.window(), &wheel);
        QVERIFY(image->scale() > pinched);
        QCOMPARE(overflows.size(), 1);
    }

    void numberRowTakesOnlyNumbersAndFollowsItsOwner()
    {
        // The row does not keep its value itself: it shows what the owner holds and reports edits,
        // which the owner stores.
        const Stage stage("NumberRow { width: 400; caption: 'Low'; signed: true; property string kept\n"
                          "text: kept; onEdited: text => kept = text }");
        stage.tap(stage.root(), {-150, 0});
        // The letter and the second minus are dropped, which leaves -12.5.
        stage.type("-1a2-.5");
        QCOMPARE(stage.root()->property("kept"), "-12.5");
        // Typing must not have broken the binding of text to kept, or the new value would not
        // show.
        stage.root()->setProperty("kept", "7");
        QCOMPARE(stage.root()->property("text"), "7");
    }

    void choicePanelOpensOnTheChosenRowAndOnlyReportsATap()
    {
        const Stage stage("ChoicePanel { visible: false; listName: 'list'; currentIndex: 70\n"
                          "model: Array.from({length: 100}, (_, i) => 'Room ' + i) }");
        const QSignalSpy picks(stage.root(), SIGNAL(picked(int)));
        // The panel is created hidden and shown later, so it is the opening that has to scroll to
        // row 70.
        stage.root()->setVisible(true);
        stage.layOut();
        // One row below the middle is 71, which holds only if row 70 was centred. The panel's own
        // index stays at 70, since changing it is left to the owner.
        stage.tap(stage.item("list"), {0, 56});
        QCOMPARE(picks.value(0), QVariantList{71});
        QCOMPARE(stage.root()->property("currentIndex"), 70);
    }

    void dateWheelsStepAndSpin()
    {
        // The month is stored before the day, because dayCount follows from it: going from 31
        // January to February limits the day to min(31, 29) = 29, at index 28. This owner gives
        // February 29 days in any year.
        const Stage stage("DatePanel { day: 31; month: 1; year: 2024; dayCount: month === 2 ? 29 : 31\n"
                          "onSpun: (d, m, y) => { year = y; month = m; day = Math.min(d, dayCount) } }");
        QQuickItem *days = stage.item("dayWheel");
        stage.tap(stage.item("monthWheel"), {0, 48});
        stage.tap(stage.item("yearWheel"), {0, -48});
        QCOMPARE(stage.root()->property("month"), 2);
        QCOMPARE(stage.root()->property("year"), 2023);
        QCOMPARE(days->property("currentIndex"), 28);

        // Where the wheel stops is not fixed, so the test asks only for an earlier day and for a
        // wheel that agrees with it.
        stage.drag(Stage::centre(days), {0, 110});
        QTRY_VERIFY(!days->property("moving").toBool());
        const int day = stage.root()->property("day").toInt();
        QVERIFY(day < 29);
        QCOMPARE(days->property("currentIndex"), day - 1);
    }

    void textPanelForgetsACancelledEdit()
    {
        const Stage stage("TextPanel { text: 'Tile'; onCancelled: visible = false }");
        const QSignalSpy confirmed(stage.root(), SIGNAL(confirmed(QString)));
        // The panel takes the focus by itself, so no tap comes first. Had the cancelled text been
        // kept, the second edit would give "Tile losts".
        stage.type(" lost");
        stage.tap(stage.item("cancel"));
        stage.root()->setVisible(true);
        stage.layOut();
        stage.type("s");
        stage.tap(stage.item("btncontinue"));
        QCOMPARE(confirmed.value(0), QVariantList{"Tiles"});
    }

    void formKeepsTheFocusedFieldInView()
    {
        const Stage stage("FormPage { Item { implicitHeight: 600 } InputField { objectName: 'field' } }");
        stage.tap(stage.item("field"));
        // Stands for an on-screen keyboard that takes half of the window. The field lies below an
        // item 600 high, so the page must scroll to show it.
        stage.root()->setHeight(400);
        stage.layOut();
        QVERIFY(Stage::centre(stage.item("field")).y() < 400);
    }

    void listScrollsFromBesideItsRowsButNotFromOutside()
    {
        const Stage stage("ListPage { height: 650; model: 100; delegate: ListRow { width: ListView.view.width } }");
        const auto *view = stage.root()->property("view").value<QObject *>();
        // The page ends at 650, so this drag starts below it and must move nothing. The next one
        // starts on the page, at its left edge.
        stage.drag({4, 700}, {0, -300});
        QVERIFY(view->property("atYBeginning").toBool());
        stage.drag({4, 600}, {0, -300});
        QVERIFY(view->property("contentY").toReal() > 100);
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
