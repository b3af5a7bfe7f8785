/*
 * Finds items in the window by name or shown text and sends them mouse and key events. Searches
 * walk the visible item tree, parents before children, and lastMatch() picks from that order. An
 * action on a target passes through require(), which reports what is missing, then reach(), which
 * scrolls and gives a point in the window, and ends with settle(). layOut() runs before items are
 * read, because sizes and list rows are only right once polished. After a failure require() gives
 * null without searching, and the actions that depend on it do nothing.
 */
#include "Fingers.h"

#include <QQuickWindow>
#include <QTest>

namespace {

using Items = QList<QQuickItem *>;

// A ListView keeps rows for reuse as visible children that merely are not drawn.
bool isSpareRow(QQuickItem *item)
{
    // A row's parent is the list's content item, and the list itself is one step further up.
    QQuickItem *list = item->parentItem() ? item->parentItem()->parentItem() : nullptr;
    const QVariant index = item->property("index");
    if (!list || !list->inherits("QQuickListView") || !index.isValid())
        return false;
    QQuickItem *row = nullptr;
    // A spare row keeps an old index. One that still says 3 is spare when the list names another
    // item, or none, for index 3. The call goes by name because the class of the list is private
    // to Qt.
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index.toInt()));
    return row != item;
}

void collectVisible(QQuickItem *item, Items &items)
{
    // Leaving here drops the whole subtree, so nothing inside a hidden item can be found.
    if (!item->isVisible() || isSpareRow(item))
        return;
    items.append(item);
    Items children = item->childItems();
    // Here the item is a list's content item. Its children come in the order in which they were
    // added, which after scrolling need not be the order on screen.
    if (item->parentItem() && item->parentItem()->inherits("QQuickListView"))
        std::ranges::stable_sort(children, {}, &QQuickItem::y);
    for (QQuickItem *child : std::as_const(children))
        collectVisible(child, items);
}

Items visibleUnder(QQuickItem *root)
{
    Items items;
    if (root)
        collectVisible(root, items);
    return items;
}

QString shownText(const QQuickItem *item)
{
    const bool showsText =
        item->inherits("QQuickText") || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit");
    return showsText ? item->property("text").toString() : QString();
}

// An objectName wins over a text wherever the two stand, so an item named "no" is taken even if a
// later one shows "no".
QQuickItem *lastMatch(QQuickItem *root, const QString &target)
{
    QQuickItem *named = nullptr;
    QQuickItem *labelled = nullptr;
    for (QQuickItem *item : visibleUnder(root)) {
        if (item->objectName() == target)
            named = item;
        else if (shownText(item) == target)
            labelled = item;
    }
    return named ? named : labelled;
}

void scrollTo(QQuickItem *flickable, qreal y)
{
    const qreal top = flickable->property("originY").toReal() - flickable->property("topMargin").toReal();
    const qreal bottom = flickable->property("originY").toReal() + flickable->property("contentHeight").toReal()
                         + flickable->property("bottomMargin").toReal() - flickable->height();
    // The outer max() matters when the content is shorter than the view. With no margins and a
    // height of 400, a content of 1000 limits y to 0 through 600, while a content of 300 gives a
    // bottom of -100 and the result is 0.
    flickable->setProperty("contentY", std::max(top, std::min(y, bottom)));
}

} // namespace

QQuickItem *Fingers::find(const QString &target)
{
    layOut();
    QQuickItem *root = window()->contentItem();
    if (QQuickItem *found = lastMatch(root, target))
        return found;

    // A list has made only the rows that are in view.
    QList<QPointer<QQuickItem>> lists;
    for (QQuickItem *item : visibleUnder(root)) {
        // Prepending lets the list drawn last be searched first, and an inner list before the one
        // around it.
        if (item->inherits("QQuickListView") && item->property("contentHeight").toReal() > item->height()
            && item->height() > 0)
            lists.prepend(item);
    }
    for (const QPointer<QQuickItem> &list : std::as_const(lists)) {
        const QVariant before = list->property("contentY");
        scrollTo(list, -qInf());
        // Goes down one view height at a time until the position no longer grows. A content of
        // 1000 in a view of 400 is searched at 0, 400 and 600; the next step is held at 600 and
        // ends the loop.
        for (qreal y = -qInf(); list->property("contentY").toReal() > y; scrollTo(list, y + list->height())) {
            y = list->property("contentY").toReal();
            layOut();
            // The list stays scrolled, since the row might not exist at the old position.
            if (QQuickItem *found = lastMatch(list, target))
                return found;
        }
        // A search without result leaves the list where the user had it.
        list->setProperty("contentY", before);
    }
    return nullptr;
}

QQuickItem *Fingers::findNear(const QString &neighbour, const QString &target)
{
    // Each round searches a wider surrounding, so the smallest one that holds the target decides.
    for (QQuickItem *around = find(neighbour); around; around = around->parentItem()) {
        if (QQuickItem *found = lastMatch(around, target))
            return found;
        // A list's other rows are not near.
        const QQuickItem *holder = around->parentItem() ? around->parentItem()->parentItem() : nullptr;
        // Tested after the search, so the row or flickable itself is still looked through.
        if (around->inherits("QQuickFlickable") || (holder && holder->inherits("QQuickListView")))
            break;
    }
    return nullptr;
}

bool Fingers::isEnabled(const QString &target)
{
    const QQuickItem *item = require(target);
    // Qt counts the parents in: an item inside a disabled one is not enabled. A missing target
    // gives false as well.
    return item && item->isEnabled();
}

bool Fingers::isSelected(const QString &row)
{
    // A choice row tells it by `selected`, a list row by `highlighted`.
    for (const QQuickItem *item = require(row); item; item = item->parentItem()) {
        for (const char *name : {"selected", "highlighted"}) {
            if (const QVariant marked = item->property(name); marked.isValid())
                return marked.toBool();
        }
    }
    return false;
}

QString Fingers::text(const QString &name)
{
    const QQuickItem *item = require(name);
    return item ? item->property("text").toString() : QString();
}

QString Fingers::value(const QString &caption)
{
    layOut();
    // The first match counts here, and lists are not scrolled: the row has to exist already.
    for (const QQuickItem *item : visibleUnder(window()->contentItem())) {
        if (item->property("caption") == caption && item->property("value").isValid())
            return item->property("value").toString();
    }
    if (!lenient)
        QTest::qFail(qPrintable("No row has the caption " + caption), __FILE__, __LINE__);
    return {};
}

QStringList Fingers::texts(const QString &within)
{
    layOut();
    QStringList shown;
    for (const QQuickItem *item : visibleUnder(within.isEmpty() ? window()->contentItem() : require(within))) {
        if (const QString text = shownText(item); !text.isEmpty())
            shown.append(text);
    }
    return shown;
}

bool Fingers::showsPicture(const QString &within)
{
    // An Image that has loaded nothing has no implicit width, so the item alone is not enough. Its
    // source must also come from an image provider.
    return std::ranges::any_of(visibleUnder(require(within)), [](const QQuickItem *item) {
        return item->inherits("QQuickImage") && item->property("source").toUrl().scheme() == "image"
               && item->implicitWidth() > 1;
    });
}

void Fingers::reveal(const QString &target)
{
    if (QQuickItem *item = require(target))
        reach(item);
}

void Fingers::tap(const QString &target)
{
    tap(require(target));
}

void Fingers::tapNear(const QString &neighbour, const QString &target)
{
    // Requiring the neighbour first reports its absence under its own name; the check below then
    // adds no second failure.
    QQuickItem *item = require(neighbour) ? findNear(neighbour, target) : nullptr;
    if (!item && !lenient && !QTest::currentTestFailed())
        QFAIL(qPrintable(QString("There is no \"%1\" near \"%2\"").arg(target, neighbour)));
    tap(item);
}

void Fingers::type(const QString &target, const QString &text)
{
    QQuickItem *item = require(target);
    if (!item)
        return;
    // The tap gives the field the focus that the keys need. Select all and Backspace then clear
    // it, so an empty text just empties the field.
    tap(item);
    QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(window(), Qt::Key_Backspace);
    // Sent by code point, so a character that takes two UTF-16 units, such as an emoji, arrives
    // whole in one event.
    for (const char32_t character : text.toUcs4())
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString::fromUcs4(&character, 1), Qt::NoModifier);
    settle();
}

void Fingers::press(Qt::Key key)
{
    QTest::keyClick(window(), key);
    settle();
}

void Fingers::drag(const QString &target, QPoint distance)
{
    QQuickItem *item = require(target);
    if (!item)
        return;
    constexpr int steps = 10;
    const QPoint start = reach(item);
    QTest::mousePress(window(), Qt::LeftButton, {}, start);
    // Several moves let the window see the drag pass its threshold and follow it. A distance of
    // 200 goes in steps of 20, and the last one lands exactly on the end.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(window(), start + distance * step / steps);
    QTest::mouseRelease(window(), Qt::LeftButton, {}, start + distance);
    settle();
}

QImage Fingers::screenshot()
{
    // A finger leaves no pointer hovering behind it.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window(), &leave);
    layOut();
    return window()->grabWindow();
}

QQuickItem *Fingers::require(const QString &target)
{
    // After the first failure the rest of a journey only adds noise.
    if (QTest::currentTestFailed())
        return nullptr;
    QQuickItem *item = find(target);
    if (!item && !lenient) {
        // texts() without an argument reads the whole window and does not call require(), so this
        // cannot recurse.
        const QString message = QString("There is no \"%1\" on screen, only: %2").arg(target, texts().join(" | "));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    return item;
}

void Fingers::tap(QQuickItem *item)
{
    if (!item)
        return;
    const QPoint point = reach(item);
    const QString name = item->objectName().isEmpty() ? shownText(item) : item->objectName();
    QVERIFY2(QRect({}, window()->size()).contains(point),
             qPrintable(QString("\"%1\" lies outside the window, at %2, %3").arg(name).arg(point.x()).arg(point.y())));
    // The click goes to a point, not to the item, so something that covers the item receives it
    // instead.
    QTest::mouseClick(window(), Qt::LeftButton, {}, point);
    settle();
}

// Scrolls the item into view, and gives its middle.
QPoint Fingers::reach(QQuickItem *item)
{
    // Scrolling and layout can destroy a list's row. The point given then lies outside the window.
    const QPointer<QQuickItem> target = item;
    // Goes from the inner flickable to the outer, measuring afresh each time, as the inner one may
    // just have moved the item.
    for (QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable"))
            continue;
        const QRectF place = item->mapRectToItem(around, {0, 0, item->width(), item->height()});
        // Brings the middle of the item to the middle of the view. At contentY 100 in a view of
        // 400, an item centred at 520 gives 100 + 520 - 200 = 420. An item already in full view is
        // left alone.
        if (place.top() < 0 || place.bottom() > around->height())
            scrollTo(around, around->property("contentY").toReal() + place.center().y() - around->height() / 2);
    }
    layOut();
    return target ? target->mapToScene({target->width() / 2, target->height() / 2}).toPoint() : QPoint(-1, -1);
}

// Layouts settle when a frame is drawn, and pictures are decoded on another thread.
void Fingers::layOut()
{
    constexpr int loading = 2;
    const auto isLoading = [](const QQuickItem *item) {
        return item->inherits("QQuickImage") && item->property("status").toInt() == loading;
    };
    // Collected anew at each check, because items come and go during the wait. A picture that
    // failed to load is not loading, so it holds up nothing.
    const auto isDone = [&] { return std::ranges::none_of(visibleUnder(window()->contentItem()), isLoading); };

    // The first round can create rows or change sizes that need polishing in turn.
    for (int round = 0; round < 2; ++round) {
        // Polishing one item can delete another in this list, hence the guarded pointers.
        for (const QPointer<QQuickItem> item : visibleUnder(window()->contentItem())) {
            if (item)
                item->ensurePolished();
        }
        QCoreApplication::processEvents();
    }
    QVERIFY(QTest::qWaitFor(isDone, 30000));
}
