#pragma once

#include "SyncEnvironment.h"
#include "services/ServTarnwell.h"
#include "store/Catalogue.h"

#include <QSet>

// A queue whose rows all go in one call: the values of a row joined by ",", and the rows by "|".
class BatchQueue : public QObject
{
    Q_OBJECT

public:
    BatchQueue(SyncEnvironment &environment, DataFile file, QStringList fields, ServTarnwell::Operation<1> operation);

    void run(const Scope &scope);

signals:
    void failed();

private:
    QString joined(const Rows &rows) const;
    void dropSent(const Scope &scope, const StorePath &file, const Rows &sent);

    SyncEnvironment &m_environment;
    DataFile m_file;
    QStringList m_fields;
    ServTarnwell::Operation<1> m_operation;
    QSet<StorePath> m_out;
};
