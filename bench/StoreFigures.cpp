/*
 * Compares the store's reading and writing of 5000 rows with Qt's bare XML stream classes doing
 * similar work on the same data. Both figures first set up a Store in a temporary folder. The
 * sample rows made here also serve the list, queue and picture benchmarks.
 */
#include "Figures.h"

#include "platform/Clock.h"
#include "platform/Disk.h"
#include "store/LocalXMLOperations.h"
#include "valueObjects/Records.h"

#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

constexpr int rowCount = 5000;
constexpr int rounds = 15;

// The order of the members matters: the store is built from the folder, the disk and the clock,
// which therefore stand before it and outlive it.
struct Store
{
    QTemporaryDir folder;
    SystemClock clock;
    LocalDisk disk;
    LocalXMLOperations store{folder.path(), disk, clock};
    StorePath file = files::punchList.in({"company", "1", "2400117"});
    Rows rows = samplePunchItems(rowCount);

    void write() { require(bool(store.saveACollectionToXMLFile(rows, file)), "the store can write"); }
};

// The baseline for writing: the rows go straight from memory into one byte array, with an element
// "rs" for each row and a child for each field.
QByteArray streamed(const Rows &rows)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    // A negative indent stands for tabs, here one for each level.
    xml.setAutoFormattingIndent(-1);
    xml.writeStartDocument();
    xml.writeStartElement("root");
    for (const Row &row : rows) {
        xml.writeStartElement("rs");
        for (const Row::Field &field : row.fields())
            xml.writeTextElement(field.name, field.value);
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return bytes;
}

} // namespace

Rows samplePunchItems(int count)
{
    const QStringList names = records::PunchList_v3.fieldNames();
    Rows rows;
    for (int number = 1; number <= count; ++number) {
        Row row;
        // Every field gets a value first, and the ones below then replace some of them. Item 7
        // thus has the ID 100007, while its other fields read "value 7". The "&" in the
        // description makes writers escape and readers unescape it.
        for (const QString &name : names)
            row.set(name, QString("value %1").arg(number));
        row.set({{"WorkorderPunchID", QString::number(100000 + number)},
                 {"PunchDescription", QString("Patch & paint the wall behind door %1").arg(number)},
                 {"Status", "Committed"},
                 {"PunchCompletedDate", ""},
                 {"PunchApprovedDate", ""}});
        rows.append(row);
    }
    return rows;
}

Comparison storeRead()
{
    Store s;
    // The file must exist before its bytes are taken and before the first timed read.
    s.write();
    const QByteArray bytes = s.store.imageByte(s.file);

    // A store of its own each time, as at the start of a run: a store keeps the rows that it has read.
    const auto ours = [&] {
        LocalXMLOperations store{s.folder.path(), s.disk, s.clock};
        require(store.readXMLFileToACollection(s.file).size() == rowCount, "all rows are read");
    };
    // The parser goes over every token and keeps nothing, so the ratio shows what building the
    // rows costs on top of parsing. The bytes are already in memory, whereas the store gets them
    // from its file.
    const auto barePass = [&] {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
        require(!xml.hasError(), "the file is well formed");
    };
    return sideBySide(
        rounds, [&] { return millisecondsOf(ours); }, [&] { return millisecondsOf(barePass); });
}

Comparison storeWrite()
{
    Store s;
    const QString draft = s.folder.filePath("draft.xml");
    // The stream is built within the timed part and then takes the steps of a careful save: write
    // a draft, put it in place of the file, sync the folder. Without the last two the baseline
    // would be spared the disk work.
    const auto stream = [&] {
        require(s.disk.write(draft, streamed(s.rows)) && s.disk.replace(draft, s.folder.filePath("streamed.xml"))
                    && s.disk.syncFolder(s.folder.path()),
                "the baseline can write");
    };
    return sideBySide(
        rounds, [&] { return millisecondsOf([&] { s.write(); }); }, [&] { return millisecondsOf(stream); });
}
