#pragma once

#include "store/LocalXMLOperations.h"

#include <functional>

// Puts a download into a file whose rows the device may have changed. In the result a record stands once: as the device
// has it while the back office may not know it so yet, and otherwise as downloaded.
//
// It is made when the download is asked for. A row that waits in a queue then, or that changes before the reply, may
// be sent and leave its queue before the reply arrives, and the reply would still show it as it was.
class DownloadMerge
{
public:
    using RowTest = std::function<bool(const Row &)>;

    DownloadMerge(LocalXMLOperations &store, const RecordKind &kind, Scope scope);

    // Old rows that the download does not hold are dropped, except those that `keep` asks for.
    Rows merged(Change &change, const Rows &downloaded, const RowTest &keep = {}) const;

    // The rows that an entry of the kind's record queue names; report photos also wait with their pictures.
    static Rows waitingRows(Change &change, const RecordKind &kind, const Scope &scope);

private:
    QString identity(const Row &row) const;

    const RecordKind *m_kind;
    Scope m_scope;
    QHash<QString, Row> m_settledAtStart;
};
