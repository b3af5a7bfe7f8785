#include "Hostile.h"

#include "support/Device.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QQuickWindow>

namespace hostile {
namespace {

// Each path carries this, so that whatever a path made of it would have become is easy to find.
constexpr char marker[] = "x-hostile";

const QStringList &paths()
{
    static const QStringList values{
        "../../x-hostile", R"(..\x-hostile)", "/etc/passwd", "/tmp/x-hostile", "a-x-hostile/b",
    };
    return values;
}

const QStringList &texts()
{
    static const QStringList values =
        QStringList{
            "",
            QString("Concrete pour on the third floor was delayed by rain. ").repeated(92).left(5000),
            QString("Reinforcement").repeated(16).left(200),
            "<b>x</b>",
            R"(<img src=x>)",
            "&amp;",
            "]]>",
            // The C0 controls other than these three cannot be sent in XML at all.
            "Tab\there, a new line\nand a return\r, delete\u007f, C1\u0085\u009b",
            "\u202eexe.txt\u202c zero\u200bwidth\ufeff",
            QString::fromUtf8("تقرير يومي عن صب الخرسانة في الطابق الثالث"),
            QString::fromUtf8("三楼混凝土浇筑前的模板检查"),
            QString::fromUtf8("👷🏽‍♀️🏗️🚧 Safety first 🦺"),
            QString::fromUtf8("Z̴̡̛͚a̷͉͝l̸̢̛g̶̣̓o̵̮͑ n\u0303 e\u0301"),
        }
        + paths();
    return values;
}

// What the walks tap by its text, so that they still find their way.
const QSet<QString> &tapped()
{
    // clang-format off
    static const QSet<QString> values{
        "2400117", "2400152", "2400203",
        "Level 1", "Level 2", "Keystone Tile", "Cracked tile by the lift", "Broken tile next to the floor drain",
        "Saw blades and chalk", "Scissor lift, one week", "Crew lunch after the slab pour", "Floor protection",
        "Company Card 4417", "2400117-E02", "Equipment rental", "Employee",
        "Overcast", "Summit Electric", "Marlow Architects", "SC-02 Fire alarm", "01", "Delays", "Work Performed",
        "East wing from the parking lot",
        "Owen", "Tran", "Helen", "Marsh", "Walt", "Jennings",
    };
    // clang-format on
    return values;
}

// Of the answers to a sign-in, only the names and the notice are merely shown.
bool isSignInAnswer(const QString &operation, const QString &field)
{
    static const QSet<QString> operations{"LogintoTarnwell_v2", "GetNewLoginID_v2", "ForgetPassGetQuestion"};
    static const QSet<QString> shown{"FirstName", "LastName", "EntityName", "CustomeMessage"};
    return operations.contains(operation) && !shown.contains(field);
}

// Fields that land in file names or addresses.
bool isPathId(const QString &field)
{
    // clang-format off
    static const QSet<QString> fields{
        "ID", "WorkorderID", "workorderid", "Workorder", "WorkorderPunchID", "PunchNumber", "ExpenseUniqueID",
        "DailyReportID", "ProgressReportID", "SourceID", "UploadID", "vendorid", "VendorID", "Vendor",
        "FileName", "PunchBeforeImage", "PunchAfterImage", "ExpenseAttachment", "Attachment", "DeliverableAttachment1",
        "DeliverableAttachment2", "UploadsFolder", "UploadsFolder2", "WCImage", "FileExtenssion",
    };
    // clang-format on
    return fields.contains(field);
}

// Fields that the rules read as a key, a state, a right or a day.
bool isKey(const QString &field)
{
    // clang-format off
    static const QSet<QString> fields{
        "Validate", "MessageType", "Favorite", "Source", "IsConfidential", "Confidential", "PunchApproved",
        "FunctionName", "RolesType", "StringRoles", "WoTeam", "TeamMemberType", "PreferenceName",
        "CompanyPreferenceValue", "WorkorderMod", "TO_Mod", "IdDRptShortDesc",
    };
    // clang-format on
    static const QRegularExpression pattern("(ID|Id|id)$|Status|Date|Issued|Created");
    return fields.contains(field) || pattern.match(field).hasMatch();
}

QString pick(const QStringList &values, const QString &key)
{
    return values[qsizetype(qHash(key, 0) % size_t(values.size()))];
}

// Every place in the scene where a text is drawn, with the item that draws it.
void collectTexts(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") || item->inherits("QQuickTextEdit"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectTexts(child, found);
}

// What the user reads or taps.
void collectControls(QQuickItem *item, QList<QQuickItem *> &found)
{
    if (!item->isVisible() || !item->isEnabled() || item->opacity() == 0)
        return;
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickMouseArea") || item->inherits("QQuickText")
        || item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        found.append(item);
    for (QQuickItem *child : item->childItems())
        collectControls(child, found);
}

// Whether a flickable between the item and the window lets it be moved into view that way.
bool canScroll(const QQuickItem *item, Qt::Orientation orientation)
{
    const bool sideways = orientation == Qt::Horizontal;
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable"))
            continue;
        const auto length = [around](const char *name) { return around->property(name).toReal(); };
        const qreal content = sideways ? length("contentWidth") + length("leftMargin") + length("rightMargin")
                                       : length("contentHeight") + length("topMargin") + length("bottomMargin");
        if (content > (sideways ? around->width() : around->height()))
            return true;
    }
    return false;
}

// Whether an ancestor clips the item away entirely, as a list does with the rows beyond its ends.
bool isClippedAway(const QQuickItem *item)
{
    const QRectF place = item->mapRectToScene({0, 0, item->width(), item->height()});
    for (const QQuickItem *around = item->parentItem(); around; around = around->parentItem()) {
        if (around->clip() && !around->mapRectToScene({0, 0, around->width(), around->height()}).intersects(place))
            return true;
    }
    return false;
}

} // namespace

// The empty one, "." and ".." and a name longer than a file name can be are refused by the store as well.
const QStringList &ids()
{
    static const QStringList values = paths() + QStringList{"", ".", "..", QString("7").repeated(300)};
    return values;
}

demo::BackOffice::ReplyFilter filter(Ids ids, int round)
{
    return [ids, round](const QString &operation, const QString &field, const QString &value) {
        // An empty field says that something is not there; filled, it would tell of something else.
        if (value.isEmpty() || isSignInAnswer(operation, field))
            return value;
        // One work order keeps its number, so that the walks still reach the screens inside one.
        if (ids == Ids::Hostile && isPathId(field) && value != "2400117")
            return pick(hostile::ids(), QString::number(round) + value);
        if (tapped().contains(value) || isPathId(field) || isKey(field))
            return value;
        return pick(texts(), QString("%1 %2=%3").arg(round).arg(field, value));
    };
}

void checkShown(Device &device)
{
    QQuickItem *root = device.window()->contentItem();
    constexpr int plainText = 0;
    QList<QQuickItem *> shown;
    collectTexts(root, shown);
    for (const QQuickItem *text : std::as_const(shown)) {
        const QString content = text->property("text").toString();
        const bool markup = content.contains(u'<') || content.contains(u'&');
        QVERIFY2(!markup || text->property("textFormat").toInt() == plainText,
                 qPrintable(QString("%1 \"%2\" shows markup as rich text on %3")
                                .arg(text->objectName(), content.left(40), device.screen())));
    }

    // A text may run below the window where it cannot be scrolled to, but a button may not.
    const QRectF window({}, device.window()->size());
    QList<QQuickItem *> controls;
    collectControls(root, controls);
    for (const QQuickItem *control : std::as_const(controls)) {
        const QRectF place = control->mapRectToScene({0, 0, control->width(), control->height()});
        if (place.isEmpty() || isClippedAway(control))
            continue;
        const bool across = canScroll(control, Qt::Horizontal)
                            || (place.left() > window.left() - 1 && place.right() < window.right() + 1);
        const bool down = !control->inherits("QQuickAbstractButton") || canScroll(control, Qt::Vertical)
                          || (place.top() > window.top() - 1 && place.bottom() < window.bottom() + 1);
        QVERIFY2(across && down,
                 qPrintable(QString("%1 (%2) lies beyond the window on %3, at %4, %5 to %6, %7")
                                .arg(control->objectName(), control->metaObject()->className(), device.screen())
                                .arg(place.left())
                                .arg(place.top())
                                .arg(place.right())
                                .arg(place.bottom())));
    }
}

void checkStored(Device &device)
{
    TestPlatform &hardware = device.hardware;
    QVERIFY2(hardware.disk.strays.isEmpty(), qPrintable("Written outside: " + hardware.disk.strays.join(", ")));

    const QDir sandbox(hardware.sandbox.path());
    QCOMPARE(sandbox.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"data"});

    // Whatever a path or a piece of one became, it would hold the marker.
    const QString data = hardware.platform.storageDirectory;
    for (QDirIterator entry(data, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         entry.hasNext();) {
        const QString name = QDir(data).relativeFilePath(entry.next());
        QVERIFY2(!name.contains(marker) && !name.contains("passwd") && !name.split('/').contains(".."),
                 qPrintable("A file is named from a hostile value: " + name));
    }
    for (const QString &folder :
         {QDir::tempPath(), QFileInfo(sandbox.path()).path(), QDir::currentPath(), QString("/")}) {
        const QStringList strays =
            QDir(folder).entryList({QString("*%1*").arg(marker)}, QDir::AllEntries | QDir::Hidden | QDir::System);
        QVERIFY2(strays.isEmpty(), qPrintable(QString("Written in %1: %2").arg(folder, strays.join(", "))));
    }
}

} // namespace hostile
