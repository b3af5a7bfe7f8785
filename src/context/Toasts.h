#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <chrono>

class Clock;

// The short messages now on screen, from the bottom up. The last covers the others until its time is up, and a new
// one goes in under it, so that what the user is reading is not cut short.
class Toasts : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("There is one in the context")

public:
    static constexpr std::chrono::milliseconds usualDuration{3000};

    explicit Toasts(Clock &clock);

    // The toast goes when its time is up, or with the screen that owns it.
    void show(const QString &text, std::chrono::milliseconds duration, QObject *owner);

    bool isShowing(const QString &text) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "text"}}; }

signals:
    void shown(const QString &text);

private:
    void remove(QObject *toast);

    Clock &m_clock;
    QList<std::pair<QObject *, QString>> m_toasts;
};
