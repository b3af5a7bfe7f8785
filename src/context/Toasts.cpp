/*
 * Keeps a list model in step with one helper QObject per toast. show() makes the helper and
 * inserts a row; the helper's destruction, by timer or with its owner, leads to remove(), which
 * takes the row out.
 */
#include "Toasts.h"

#include "platform/Clock.h"

#include <algorithm>

Toasts::Toasts(Clock &clock)
    : m_clock(clock)
{
}

void Toasts::show(const QString &text, std::chrono::milliseconds duration, QObject *owner)
{
    auto *toast = new QObject(owner);
    connect(toast, &QObject::destroyed, this, &Toasts::remove);
    m_clock.singleShot(duration, toast, [toast] { toast->deleteLater(); });

    // Just before the last row: after [A], B gives [B, A], and C then goes to row 1 and gives [B,
    // C, A].
    const int row = std::max(0, rowCount() - 1);
    beginInsertRows({}, row, row);
    m_toasts.insert(row, {toast, text});
    endInsertRows();
    emit shown(text);
}

bool Toasts::isShowing(const QString &text) const
{
    return std::ranges::find(m_toasts, text, &std::pair<QObject *, QString>::second) != m_toasts.end();
}

int Toasts::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_toasts.size());
}

QVariant Toasts::data(const QModelIndex &index, int role) const
{
    return role == Qt::DisplayRole ? QVariant(m_toasts.value(index.row()).second) : QVariant();
}

void Toasts::remove(QObject *toast)
{
    // The object is already being destroyed here, so its address is compared but not followed.
    const int row = int(std::ranges::find(m_toasts, toast, &std::pair<QObject *, QString>::first) - m_toasts.begin());
    beginRemoveRows({}, row, row);
    m_toasts.removeAt(row);
    endRemoveRows();
}
