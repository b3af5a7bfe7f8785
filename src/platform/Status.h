#pragma once

#include <QString>

#include <optional>

// The outcome of something that can fail: true on success, otherwise the reason.
class [[nodiscard]] Status
{
public:
    static Status success() { return {}; }
    static Status failure(const QString &reason)
    {
        Status status;
        status.m_reason = reason;
        return status;
    }

    explicit operator bool() const { return !m_reason; }
    QString reason() const { return m_reason.value_or(QString()); }

private:
    std::optional<QString> m_reason;
};
