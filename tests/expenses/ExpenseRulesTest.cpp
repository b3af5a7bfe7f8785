/*
 * Checks the rules behind the expense screens without any screen: which list an expense belongs
 * to, how dates, amounts and headings read, when the form is read-only, what it asks for first and
 * which changed fields it reports. Most tests are tables, where a _data slot fills the rows and
 * the slot of the same name runs once for each of them. The functions take plain rows and texts,
 * so no store or service is needed.
 */
#include "views/expenses/ExpenseRules.h"

#include <QTest>

#include <map>

class ExpenseRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void filters_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("listedUnder"); // "" for the list without a filter

        // Draft and Committed show in the list without a filter and under Pending. Their list of
        // matches is {"", "Pending"}, which joins to "|Pending".
        QTest::newRow("draft") << "Draft"
                               << "|Pending";
        QTest::newRow("committed") << "Committed"
                                   << "|Pending";
        QTest::newRow("executed") << "Executed"
                                  << "Approved";
        QTest::newRow("closed") << "Closed"
                                << "Paid";
        // A status that no filter knows appears nowhere, not even in the list without a filter.
        QTest::newRow("unknown") << "Rejected"
                                 << "-";
        QTest::newRow("case counts") << "draft"
                                     << "-";
    }

    void filters()
    {
        QFETCH(QString, status);
        QFETCH(QString, listedUnder);
        QStringList under;
        for (const QString filter : {"", "Pending", "Approved", "Paid"}) {
            if (expense::passesFilter({{"ExpenseStatus", status}}, filter))
                under.append(filter);
        }
        // Without the "-", an expense in no list would look the same as one found only under the
        // empty filter, since both join to an empty text.
        QCOMPARE(under.isEmpty() ? "-" : under.join('|'), listedUnder);
    }

    void listTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shownDate");
        QTest::addColumn<QString>("shownAmount");

        QTest::newRow("English") << "en-us"
                                 << "09/04/2027"
                                 << "1275"
                                 << "Sep 4, 2027"
                                 << "$1,275.00";
        // The Spanish texts differ in more than the currency: September is shortened to Set.
        QTest::newRow("Spanish September") << "es-pe"
                                           << "09/04/2027"
                                           << "86.4"
                                           << "Set 4, 2027"
                                           << "S/86.40";
        QTest::newRow("no leading zero") << "en-us"
                                         << "03/01/2027"
                                         << "0"
                                         << "Mar 1, 2027"
                                         << "$0.00";
        // What cannot be read as a date or a number is shown as it is stored, so the user sees the
        // real content and not a blank or a zero.
        QTest::newRow("unreadable, as stored") << "en-us"
                                               << "2027-03-01"
                                               << "12,50"
                                               << "2027-03-01"
                                               << "12,50";
        QTest::newRow("empty") << "en-us"
                               << ""
                               << ""
                               << ""
                               << "";
        QTest::newRow("no NaN") << "en-us"
                                << "13/45/2027"
                                << "nan"
                                << "13/45/2027"
                                << "nan";
        QTest::newRow("a refund") << "en-us"
                                  << "12/31/2026"
                                  << "-42.50"
                                  << "Dec 31, 2026"
                                  << "($42.50)"; // The platform writes a negative amount so for this locale.
        QTest::newRow("blanks around a number") << "en-us"
                                                << "12/31/2026"
                                                << " 42 "
                                                << "Dec 31, 2026"
                                                << "$42.00";
    }

    void listTexts()
    {
        QFETCH(QString, language);
        QFETCH(QString, date);
        QFETCH(QString, amount);
        const Formats formats(language);
        QTEST(expense::listDate(formats, date), "shownDate");
        // Locale data may put a no-break space into a currency text; it is made a plain blank so
        // that the expected texts can be typed normally.
        QTEST(expense::listAmount(formats, amount).replace(QChar(0xA0), ' '), "shownAmount");
    }

    void editorDates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");

        // English puts the month first without leading zeros, 3/10/27; Spanish puts the day first
        // with two digits each, 10/03/27.
        QTest::newRow("English") << "en-us" << QDate(2027, 3, 10) << "Wednesday 3/10/27";
        // The accent of the locale's own day name is dropped.
        QTest::newRow("Spanish, no accent") << "es-pe" << QDate(2027, 3, 10) << "Miercoles 10/03/27";
        QTest::newRow("Spanish Saturday") << "es-pe" << QDate(2027, 3, 13) << "Sabado 13/03/27";
    }

    void editorDates()
    {
        QFETCH(QString, language);
        QFETCH(QDate, date);
        QTEST(Formats(language).weekdayAndDate(date), "shown");
    }

    void groupTitles_data()
    {
        QTest::addColumn<QString>("workorder");
        QTest::addColumn<QString>("title");

        // Exactly 35 characters, the longest title that a heading shows uncut.
        const QString of35 = "2400117-E01 - Small tools and suppl";
        // An expense without a workorder is an overhead expense and goes into the group of that
        // name.
        QTest::newRow("overhead") << ""
                                  << "Overhead";
        QTest::newRow("35 whole") << of35 << of35;
        // The heading cuts it; the group is the whole title's, so that two titles alike in their first 35 differ.
        QTest::newRow("36 whole") << of35 + "i" << of35 + "i";
    }

    void groupTitles()
    {
        QFETCH(QString, workorder);
        QTEST(expense::groupTitle({{"Workorder", workorder}}), "title");
    }

    void readOnly_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<bool>("mayEdit");
        QTest::addColumn<bool>("readOnly");

        // Only a draft or a new expense can be edited, and both need the right to edit. A new one
        // has no status yet, so isNew has to decide before the status is looked at.
        QTest::newRow("a draft") << "Draft" << false << true << false;
        QTest::newRow("a new one") << "" << true << true << false;
        QTest::newRow("committed") << "Committed" << false << true << true;
        QTest::newRow("executed") << "Executed" << false << true << true;
        QTest::newRow("closed") << "Closed" << false << true << true;
        QTest::newRow("a draft without the right") << "Draft" << false << false << true;
        QTest::newRow("a new one without the right") << "" << true << false << true;
    }

    void readOnly()
    {
        QFETCH(QString, status);
        QFETCH(bool, isNew);
        QFETCH(bool, mayEdit);
        QTEST(expense::isReadOnly(status, isNew, mayEdit), "readOnly");
    }

    void checks_data()
    {
        QTest::addColumn<bool>("overhead");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QString>("message");

        // The order is charge, description, date, amount, payer, and only the first gap is named.
        // The overhead flag changes nothing but the name of the charge: Account or Expense
        // Authorization.
        QTest::newRow("all there") << false << QStringList() << "";
        QTest::newRow("no authorisation")
            << false << QStringList{"chargeId", "chargeShown"} << "Expense Authorization is required";
        QTest::newRow("no account") << true << QStringList{"chargeId", "chargeShown"} << "Account is required";
        // The charge and the payer each consist of an id and the text the form shows. One without
        // the other counts as missing, so nothing is saved that the user cannot see.
        QTest::newRow("an id the form does not show")
            << false << QStringList{"chargeShown"} << "Expense Authorization is required";
        QTest::newRow("a text without its id") << true << QStringList{"chargeId"} << "Account is required";
        QTest::newRow("no description") << false << QStringList{"description"} << "Description is required";
        QTest::newRow("no date") << false << QStringList{"dateShown"} << "Date is required";
        QTest::newRow("no amount") << true << QStringList{"amount"} << "Amount is required";
        QTest::newRow("no payer") << false << QStringList{"paidById", "paidByShown"} << "Paid by is required";
        QTest::newRow("a card the form does not show") << false << QStringList{"paidByShown"} << "Paid by is required";
        QTest::newRow("the charge first")
            << true << QStringList{"paidById", "amount", "dateShown", "chargeShown"} << "Account is required";
        QTest::newRow("then the description")
            << false << QStringList{"paidById", "amount", "dateShown", "description"} << "Description is required";
        QTest::newRow("then the date") << false << QStringList{"paidById", "amount", "dateShown"} << "Date is required";
        QTest::newRow("then the amount") << false << QStringList{"paidByShown", "amount"} << "Amount is required";
    }

    void checks()
    {
        QFETCH(bool, overhead);
        QFETCH(QStringList, missing);
        // The form starts complete, so each row of the table only names what to take away.
        expense::FormEntries form{.overhead = overhead,
                                  .chargeId = "6501",
                                  .chargeShown = "2400117-E01",
                                  .description = "Saw blades",
                                  .dateShown = "Tuesday 3/9/27",
                                  .amount = "86.40",
                                  .paidById = "71",
                                  .paidByShown = "Company Card 4417"};
        // The pointers lead into form, so clearing through the map changes the form that is
        // checked below.
        const std::map<QString, QString *> fields{
            {"chargeId", &form.chargeId},      {"chargeShown", &form.chargeShown}, {"description", &form.description},
            {"dateShown", &form.dateShown},    {"amount", &form.amount},           {"paidById", &form.paidById},
            {"paidByShown", &form.paidByShown}};
        // at() throws for a name that is not in the map, so a misspelt field in the table cannot
        // pass as a complete form.
        for (const QString &field : missing)
            fields.at(field)->clear();
        QTEST(expense::firstMissing(form), "message");
    }

    void changedFields_data()
    {
        const Row stored{{"BuyoutID", "6501"},          {"PayCodeID", ""},
                         {"ExpenseDate", "03/09/2027"}, {"ExpensePaidBy", "Employee"},
                         {"ExpenseAmount", "86.40"},    {"ExpenseDescription", "Saw blades"},
                         {"ExpenseStatus", "Draft"},    {"Workorder", "2400117-E01 - Small tools and supplies"}};
        QTest::addColumn<Row>("stored");
        QTest::addColumn<Row>("edit");
        QTest::addColumn<QString>("list");

        // The list starts with XXXXXX even if nothing has changed, and each changed field follows
        // after a |.
        QTest::newRow("nothing") << stored << stored << "XXXXXX";
        // The edit holds one field, and the fields it leaves out do not count as changed. Values
        // are compared as texts: 86.40 and 86.4 are the same amount but still a change.
        QTest::newRow("the amount") << stored << Row{{"ExpenseAmount", "86.4"}} << "XXXXXX|ExpenseAmount";
        // BuyoutID is emptied and PayCodeID filled, so both are listed. Workorder and
        // PayCodeDescription change too, but they are texts that the list never names.
        QTest::newRow("to an account, untagged fields aside")
            << stored << Row{{"BuyoutID", ""}, {"PayCodeID", "61"}, {"Workorder", ""}, {"PayCodeDescription", "Fuel"}}
            << "XXXXXX|BuyoutID|PayCodeID";
        // The edit names status, description, payer and date; the list gives them the other way
        // round, in its own fixed order.
        QTest::newRow("in the service's order") << stored
                                                << Row{{"ExpenseStatus", "Committed"},
                                                       {"ExpenseDescription", "Blades"},
                                                       {"ExpensePaidBy", "71"},
                                                       {"ExpenseDate", "03/10/2027"}}
                                                << "XXXXXX|ExpenseDate|ExpensePaidBy|ExpenseDescription|ExpenseStatus";
    }

    void changedFields()
    {
        QFETCH(Row, stored);
        QFETCH(Row, edit);
        QTEST(expense::changedFieldList(stored, edit), "list");
    }

    void pickLists()
    {
        const Rows accounts{{{"PayCodeID", "61"}, {"AliasAux", "6100"}}, {{"PayCodeID", "65"}, {"AliasAux", ""}}};
        // With true, an account needs a value in AliasAux to be offered, so 65 drops out; with
        // false, both stay.
        QCOMPARE(expense::chargeableAccounts(accounts, true), Rows({accounts[0]}));
        QCOMPARE(expense::chargeableAccounts(accounts, false), accounts);

        const Rows cards{{{"ID", "71"}, {"Description", "Company Card 4417"}}};
        const Rows choices = expense::paidByChoices(cards);
        // Employee is put in front of the cards, with the same word as id and as text.
        QCOMPARE(choices.size(), 2);
        QCOMPARE(choices[0]["ID"], "Employee");
        QCOMPARE(choices[0]["Description"], "Employee");
        // A list that already has the Employee row does not get a second one, so the function may
        // be applied to its own result.
        QCOMPARE(expense::paidByChoices(choices), choices);

        QCOMPARE(expense::balance("12.5"), "$12.50");
        // An empty balance reads as zero, unlike an empty amount in the list, which stays empty.
        QCOMPARE(expense::balance(""), "$0.00");
        QCOMPARE(expense::balance("11800.5"), "$11,800.50");
    }
};

QTEST_MAIN(ExpenseRulesTest)
#include "ExpenseRulesTest.moc"
