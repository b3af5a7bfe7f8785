#pragma once

#include "valueObjects/Row.h"

// The format of every record file: a `root` element, an `rs` element for each row, and an element for each field.
namespace RecordFile {

inline constexpr auto ROOT_NODE_LABEL = "root";
inline constexpr auto RECORD_NODE_LABEL = "rs";

struct Content
{
    Rows rows; // Of a damaged file: its complete rows.
    bool damaged = false;
};

Content parse(const QByteArray &bytes);
QByteArray format(const Rows &rows);

} // namespace RecordFile
