#pragma once

#include "valueObjects/Row.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

// How a call ended: with records, with a text, or with a fault.
struct Reply
{
    Rows rows;
    QString text;
    std::optional<QString> fault;
    bool isNull = false; // The service left the result out, so there is no list at all, not even an empty one.
    // A failure after the call went out whole and before any answer came: a time-out or a broken connection. The back
    // office may have carried the call out, and its answer may still be on its way.
    bool outcomeUnknown = false;
    bool unstored = false; // A fault of the device: the answer came, but it could not be stored, and the user was told.

    static Reply failure(const QString &reason) { return {.fault = reason}; }
    static Reply notStored(const QString &reason) { return {.fault = reason, .unstored = true}; }

    bool failed() const { return fault.has_value(); }
    // The saving operations answer with a number, above 0 for success. A text that is no number counts as 0.
    bool isAboveZero() const;
};

// Stands for a call under way. The call goes on whether or not anybody keeps its token.
class CallToken
{
public:
    using Responder = std::function<void(const Reply &)>;

    // Responders run in the order in which they were attached, always after the calling event has returned. One whose
    // receiver is gone is passed over.
    const CallToken &then(QObject *receiver, Responder responder) const;

    void finish(const Reply &reply) const;

private:
    using Responders = QList<std::pair<QPointer<QObject>, Responder>>;

    std::shared_ptr<Responders> m_responders = std::make_shared<Responders>();
};
