#pragma once

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppView;

// The date on a DateSpinner. Its wheels ask for a day, month and year; this keeps a real date of them, cutting a day
// that the new month lacks. The month names are those of the user's language when the date is set.
class SpinnerDate : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to a screen or a panel")
    Q_PROPERTY(int day READ day NOTIFY changed)
    Q_PROPERTY(int month READ month NOTIFY changed)
    Q_PROPERTY(int year READ year NOTIFY changed)
    Q_PROPERTY(int dayCount READ dayCount NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QStringList monthNames MEMBER m_monthNames NOTIFY monthNamesChanged)

public:
    SpinnerDate(const AppView &view, QObject *parent);

    QDate date() const { return m_date; }
    // Today when the date is invalid.
    void setDate(QDate date);

    int day() const { return m_date.day(); }
    int month() const { return m_date.month(); } // 1 to 12
    int year() const { return m_date.year(); }
    int dayCount() const { return m_date.daysInMonth(); }
    // The weekday and the date in words.
    QString text() const;

public slots:
    void spin(int day, int month, int year);

signals:
    void changed();
    void monthNamesChanged();
    // Only when the wheels have asked for a date.
    void spun(QDate date);

private:
    const AppView &m_view;
    QDate m_date;
    QStringList m_monthNames;
};
