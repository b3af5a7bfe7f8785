#pragma once

#include "views/common/FormView.h"

// The weather of one day of the user's own report: Update when the device holds the user's weather of that day,
// Add otherwise. The report frame comes back on the day that it showed, also after a weather of today.
//
// States: "loading", "normal", "noedit" (the stored weather without the right to change it), and the list's
// "conditions".
class AddEditWeather : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString dateText READ dateText CONSTANT)
    Q_PROPERTY(FormLine *condition MEMBER m_condition CONSTANT)
    Q_PROPERTY(QString precipitation MEMBER m_precipitation NOTIFY changed)
    Q_PROPERTY(QString temperatureHigh MEMBER m_temperatureHigh NOTIFY changed)
    Q_PROPERTY(QString temperatureLow MEMBER m_temperatureLow NOTIFY changed)
    Q_PROPERTY(QString unit READ unit CONSTANT)
    Q_PROPERTY(bool punctuationKeyboard READ punctuationKeyboard NOTIFY changed)

public:
    AddEditWeather(MainContainer &hub, const ViewData &data);

    void open() override;

    QString dateText() const;
    QString unit() const { return user().temperatureUnit(); }
    bool punctuationKeyboard() const;

public slots:
    void chooseCondition();
    void save() override;
    void cancel() override;

signals:
    void changed();

protected:
    // Stores checked values: here in the work order's files and queue.
    virtual void write(const Row &values);
    virtual Screen self() const { return Screen::AddEditWeather; }
    // "Update Weather" for a day whose weather there is to change, "Add Weather" otherwise.
    virtual QString heading() const;
    // Fills the form with the weather of the day once the conditions are there: here from the device.
    virtual void loadWeather();
    // Shows the weather given, which has the fields of a stored entry, in a form that may or may not be changed.
    void showWeather(const Row &weather, bool readOnly);
    const QString &day() const { return m_day; }

private:
    // The user's weather of the day, when the day has a report on the device.
    Row storedWeather(Change &change) const;

    QString m_day;
    Rows m_conditions;
    qsizetype m_pickedIndex = -1;
    QString m_conditionName;
    QString m_conditionId; // A new entry starts without one, whatever was picked before.
    FormLine *const m_condition;
    QString m_precipitation;
    QString m_temperatureHigh;
    QString m_temperatureLow;
};
