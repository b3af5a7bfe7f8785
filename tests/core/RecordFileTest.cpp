/*
 * Pins down the format of the record files: the exact bytes written, the values that change on the
 * way out or back, and what is still read from a damaged file. Rows go through RecordFile::format
 * to bytes and through RecordFile::parse back to rows with a damaged flag. Writing and reading
 * clean values differently, so the tests state both results. The last test covers the file name
 * and elapsed time helpers.
 */
#include "store/RecordFile.h"
#include "store/TWUtils.h"
#include "valueObjects/Records.h"

#include <QTest>

namespace {

// The declaration names iso-8859-1, yet the bytes between the tags are UTF-8, such as c3 a9 for é.
// Reading must follow the bytes, or the no-break space and the emoji below would not come back.
QByteArray document(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-1\" ?>\n<root>\n" + body + "</root>\n";
}

} // namespace

class RecordFileTest : public QObject
{
    Q_OBJECT

private slots:
    void theBytesAreExact()
    {
        // No rows still give a complete document, and a row without fields still gives an rs
        // element.
        QCOMPARE(RecordFile::format({}), document(""));
        QCOMPARE(
            RecordFile::format({{{"A", "é & <\"'>"}, {"B", ""}}, {}}),
            document(
                "\t<rs>\n\t\t<A>\xc3\xa9 &amp; &lt;&quot;&apos;&gt;</A>\n\t\t<B></B>\n\t</rs>\n\t<rs>\n\t</rs>\n"));
    }

    void aValueThereAndBack_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");

        // "NONE" is emptied on writing in Status, but the same word in PunchRemarks is kept as the
        // user's text. NaN is emptied even there.
        QTest::newRow("none") << "Status"
                              << "NONE"
                              << ""
                              << "";
        QTest::newRow("none, typed by the user") << "PunchRemarks"
                                                 << "None"
                                                 << "None"
                                                 << "None";
        QTest::newRow("nan") << "PunchRemarks"
                             << "NaN"
                             << ""
                             << "";
        // The word is written as it stands and becomes empty only on reading.
        QTest::newRow("null") << "A"
                              << "NULL"
                              << "NULL"
                              << "";
        // Trimming happens on reading alone. It takes the outer blanks and line feeds, but neither
        // the double blank inside nor a no-break space.
        QTest::newRow("blanks") << "A"
                                << " a  b\n"
                                << " a  b\n"
                                << "a  b";
        QTest::newRow("a no-break space stays") << "A"
                                                << "\u00a0a"
                                                << "\u00a0a"
                                                << "\u00a0a";
        // Characters that XML 1.0 forbids are dropped on writing, while the tab is kept. The
        // literal is split so that the b does not become part of the hex escape.
        QTest::newRow("control characters") << "A"
                                            << QString("a\x01\x0b"
                                                       "b\tc")
                                            << "ab\tc"
                                            << "ab\tc";
        // The carriage returns are written raw; the line-end rule of XML turns both forms into a
        // line feed on reading.
        QTest::newRow("carriage returns become line feeds") << "A"
                                                            << "a\r\nb\rc"
                                                            << "a\r\nb\rc"
                                                            << "a\nb\nc";
        // A lone high surrogate has no UTF-8 form, so it is dropped on writing, and the complete
        // pair before it survives.
        QTest::newRow("half a surrogate pair") << "A" << QString("a🏗") + QChar(0xD83C) << "a🏗"
                                               << "a🏗";
    }

    void aValueThereAndBack()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, written);

        const QByteArray bytes = RecordFile::format({{{field, value}}});
        QCOMPARE(bytes, document(QString("\t<rs>\n\t\t<%1>%2</%1>\n\t</rs>\n").arg(field, written).toUtf8()));
        QTEST(RecordFile::parse(bytes).rows.value(0)[field], "read");
    }

    void aServiceRecordIsWrittenWhole()
    {
        // Fields left unset are written as the word null and read back as empty. A name the record
        // type does not know, like Stranger, leaves no trace, so the row read back equals the
        // empty row.
        Row record = records::ObservationsLst.unsetRecord();
        records::ObservationsLst.setField(record, "ContentDesc", "none");
        records::ObservationsLst.setField(record, "Stranger", "x");

        const QByteArray bytes = RecordFile::format({record});
        QVERIFY(bytes.contains("<ContentDesc></ContentDesc>"));
        QVERIFY(bytes.contains("<DRptDesc>null</DRptDesc>"));
        QCOMPARE(RecordFile::parse(bytes).rows, {records::ObservationsLst.emptyRow()});
        // An unset UserID reads as 0, not as null.
        QCOMPARE(records::WoTeamLst.unsetRecord()["UserID"], "0");
    }

    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("damaged");

        QTest::newRow("any names, no empty rows")
            << QByteArray("<x><!-- c --><y><A>1</A></y><rs/></x>") << QStringList{"1"} << false;
        // When a field occurs twice in a row, the later value replaces the earlier one: 2, then 3,
        // gives 3.
        QTest::newRow("the later of two wins")
            << document("<rs><A>1</A><B/></rs><rs><A>2</A><A>3</A></rs>") << QStringList{"1", "3"} << false;
        // The eight bytes cut off are the closing root tag and its line feed. The second row was
        // never closed and is dropped, though its field is whole.
        QTest::newRow("cut off") << document("<rs><A>1</A></rs><rs><A>2</A>").chopped(8) << QStringList{"1"} << true;
        // The row with the forbidden character is lost. Reading then resumes at the next rs tag,
        // even one inside a broken tag, which rescues the 4.
        QTest::newRow("damage in the middle")
            << document("<rs><A>1</A></rs><rs><A>\x01</A></rs><rs><A<rs><A>4</A></rs>") << QStringList{"1", "4"}
            << true;
        // Rows before the rubbish are kept, but the file still counts as damaged. So does a file
        // of no bytes.
        QTest::newRow("rubbish behind") << document("<rs><A>1</A></rs>") + "<" << QStringList{"1"} << true;
        QTest::newRow("empty") << QByteArray() << QStringList() << true;
        // A document type declaration makes the whole file unusable: no row is taken from it, and
        // no entity is expanded.
        QTest::newRow("a DTD") << QByteArray("<!DOCTYPE r [<!ENTITY e 'x'>]><r><rs><A>&e;</A></rs></r>")
                               << QStringList() << true;
    }

    void reading()
    {
        QFETCH(QByteArray, bytes);
        const RecordFile::Content content = RecordFile::parse(bytes);
        QStringList values;
        for (const Row &row : content.rows)
            values.append(row["A"]);
        QTEST(values, "values");
        QTEST(content.damaged, "damaged");
    }

    void timesAndNames()
    {
        const QDateTime start(QDate(2027, 3, 5), QTime(9, 7, 3));
        // Month, day, year, hour, minute and second follow the prefix without leading zeros: 3, 5,
        // 2027, 9, 7, 3.
        QCOMPARE(TWUtils::generateFileName("LID2100", "jpg", start), "LID2100352027973.jpg");
        // Minus one stands for no usable span: a missing start, or an end before the start.
        QCOMPARE(TWUtils::elapsedMinutes({}, start), -1);
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addSecs(-90)), -1);
        // Part minutes are cut off, so a millisecond short of six minutes gives 5. Whole hours are
        // left out as well: 61 minutes give 1, and 125 give 5.
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addMSecs(359999)), 5);
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addSecs(59 * 60 + 59)), 59);
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addSecs(61 * 60)), 1);
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addSecs(65 * 60 + 59)), 5);
        QCOMPARE(TWUtils::elapsedMinutes(start, start.addSecs(125 * 60)), 5);
    }
};

QTEST_GUILESS_MAIN(RecordFileTest)
#include "RecordFileTest.moc"
