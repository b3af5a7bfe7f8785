/*
 * Checks three parts of the punch list's display logic: the workflow stage read from an item's
 * status and dates, the gathering of items into cards, and the texts that Formats and cut produce.
 * The stage and card tests are table driven: a _data function declares columns and rows, and Qt
 * Test runs the function of the matching name once per row. Items and sessions are built in memory
 * inside the test, so a case leaves nothing behind for the next.
 */
#include "session/Session.h"
#include "views/common/Formats.h"
#include "views/punchlist/PunchItem.h"

#include <QTest>

class PunchRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void stage_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QString>("approved");
        QTest::addColumn<QString>("stage");

        // Both dates are filled, and the stage is still JustCreated: for a draft the status
        // decides before any date is looked at.
        QTest::newRow("a draft, whatever its dates") << "Draft"
                                                     << "03/01/2027"
                                                     << "03/02/2027"
                                                     << "JustCreated";
        // "NaN" and "nan" are non-empty texts that count as no date; taken as dates they would
        // turn this item into an approved one.
        QTest::newRow("any letter case, NaN is no date") << "COMMITTED"
                                                         << "NaN"
                                                         << "nan"
                                                         << "Pending";
        QTest::newRow("completed") << "Committed"
                                   << "03/01/2027"
                                   << ""
                                   << "Completed";
        // The completed date is empty here, so an approval date is enough without a completion.
        QTest::newRow("approval wins") << "Committed"
                                       << ""
                                       << "03/02/2027"
                                       << "Approved";
        QTest::newRow("cancelled") << "cancelled"
                                   << ""
                                   << "03/02/2027"
                                   << "Cancelled";
        // A status outside the known ones gives an empty stage; it does not fall back to Pending.
        QTest::newRow("unknown status") << "Closed"
                                        << ""
                                        << ""
                                        << "";
    }

    void stage()
    {
        QFETCH(QString, status);
        QFETCH(QString, completed);
        QFETCH(QString, approved);
        QTEST(punch::checkWorkFlow(
                  {{"Status", status}, {"PunchCompletedDate", completed}, {"PunchApprovedDate", approved}}),
              "stage");
    }

    void cards_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("cards"); // title, WBS, just created, pending

        // Without a filter all five items share one untitled card with the first item's WBS. The
        // Closed item adds to neither count.
        QTest::newRow("all") << "" << QStringList{"|1.2|2|2"};
        // Entity 500 has a Draft, a Committed and a Closed item, hence 1 and 1. The title is the
        // first ten characters of "Ridgeline Builders", the space included, and then the dots.
        QTest::newRow("own") << "MyItems" << QStringList{"Ridgeline ...|1.2|1|1"};
        QTest::newRow("responsible") << "Responsible" << QStringList{"|1.20|1|1"};
        // 1.2.5 and 1.2.6 have the same LocationName and so share a card, which keeps the WBS of
        // the first. 1.20 begins with the same characters as 1.2 but lies beside it, not under it.
        QTest::newRow("a location and those under it, not 1.20")
            << "1.2" << QStringList{"Level 2|1.2|1|0", "Level 2 > Recovery r...|1.2.5|0|2"};
        QTest::newRow("nothing") << "9" << QStringList();
    }

    void cards()
    {
        const auto item = [](const char *wbs, const char *location, const char *entity, const char *status) {
            return Row{{"WBS", wbs},
                       {"LocationName", location},
                       {"EntityID", entity},
                       {"Responsible", "Ridgeline Builders"},
                       {"Status", status}};
        };
        const Rows items{item("1.2", "Level 2", "500", "Draft"), item("1.20", "Roof", "501", "Draft"),
                         item("1.2.5", "Level 2 > Recovery room", "500", "Committed"),
                         item("1.2.6", "Level 2 > Recovery room", "501", "Committed"),
                         item("1.2", "Level 2", "500", "Closed")};
        QFETCH(QString, filter);
        Session session({});
        // The two entity ids differ so that MyItems (500) and Responsible (501) pick different
        // items from one list.
        session.user.UserLoginEntityID = "500";
        session.workorder.PunchListFilterEntityID = "501";
        session.workorder.PunchListFilter = filter;

        QStringList shown;
        for (const punch::Card &card : punch::cardsOf(items, session))
            shown.append(QString("%1|%2|%3|%4")
                             .arg(punch::cardTitle(card, filter), card.wbs)
                             .arg(card.counts[0])
                             .arg(card.counts[1]));
        QTEST(shown, "cards");
    }

    void formats()
    {
        const QDate wednesday(2027, 3, 10);
        QCOMPARE(Formats("en-us").weekdayAndDate(wednesday), "Wednesday 3/10/27");
        QCOMPARE(Formats("es-pe").weekdayAndDate(wednesday), "Miercoles 10/03/27");
        QCOMPARE(Formats("").shortDate("soon"), "soon");
        QCOMPARE(Formats("en-us").currency("1234.5"), "$1,234.50");
        QCOMPARE(Formats("en-us").currency("nan"), "nan");
        QCOMPARE(cut("12345", 5), "12345");
        QCOMPARE(cut("123456", 5), "12345...");
        // The last character takes two UTF-16 units, so the text is six units long. A cut at five
        // would split the pair, so the whole character goes.
        QCOMPARE(cut("1234🏗", 5), "1234...");
    }
};

QTEST_GUILESS_MAIN(PunchRulesTest)
#include "PunchRulesTest.moc"
