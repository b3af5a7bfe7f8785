#include "FuzzTarget.h"
#include "store/RecordFile.h"

using namespace Qt::StringLiterals;

namespace {

// The format writes a carriage return as it is, and XML reads every kind of line end as a line feed: the one change
// that a value may undergo on its way through a file.
Rows withLineFeeds(Rows rows)
{
    for (Row &row : rows) {
        QList<Row::Field> fields = row.fields();
        for (Row::Field &field : fields)
            field.value.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
        row = Row(std::move(fields), row.origin());
    }
    return rows;
}

} // namespace

// A record file as it may lie on a device: as the store wrote it, or cut off or damaged by a crash or a full disk.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const RecordFile::Content read = RecordFile::parse(fuzz::bytes(data, size));

    // The store writes back what it read. From then on the file reads as it was written, and loses nothing more.
    const QByteArray written = RecordFile::format(withLineFeeds(read.rows));
    const RecordFile::Content again = RecordFile::parse(written);
    fuzz::require(!again.damaged, "a written file reads as damaged");
    fuzz::require(again.rows.size() == read.rows.size(), "a written file reads back with other rows");
    fuzz::require(RecordFile::format(again.rows) == written, "a written file reads back with other values");
    return 0;
}
