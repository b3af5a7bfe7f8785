#pragma once

#include "context/Context.h"
#include "store/PendingQueues.h"
#include "support/Office.h"
#include "support/TestPlatform.h"

#include <QTest>

// The synchronisation without a window, signed in as Dana on her main work order, against the demo back office.
struct Rig
{
    Rig() { restart(); }

    void restart();
    void settle() { office.settle(*context); }
    // Starts the kind's record queue, and after it its pictures.
    void run(const RecordKind &kind);

    // Writes a row and its queue entry as an editor does. The row is a sample of the kind, with these values.
    void add(const RecordKind &kind, const Row &values = {});
    void edit(const RecordKind &kind, const Row &values, const QString &changedFields);
    void attach(const RecordKind &kind, const QString &id, const QueuedPicture &picture, const QByteArray &bytes);

    Scope scope() const { return Scope::of(context->session); }
    Rows rows(const DataFile &file) { return context->store.readXMLFileToACollection(file.in(scope())); }
    Synchroniser &sync() { return context->sync; }

    Office office;
    TestPlatform hardware{office.clock};
    std::optional<Context> context;
    QStringList messages;
    bool busy = false;
    int refreshesWanted = 0;
};

const RecordKind &kindNamed(const QString &name);
