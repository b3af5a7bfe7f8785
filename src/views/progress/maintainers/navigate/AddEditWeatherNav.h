#pragma once

#include "views/progress/maintainers/AddEditWeather.h"

// The weather of the user's own report of another day, read from and written to the back office at once. Without a
// report the back office makes one, weather included.
class AddEditWeatherNav : public AddEditWeather
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")

public:
    using AddEditWeather::AddEditWeather;

protected:
    void write(const Row &values) override;
    Screen self() const override { return Screen::AddEditWeatherNav; }
    QString heading() const override;
    void loadWeather() override;

private:
    // Whether the weather is that of today, where the user's own report needs no choosing.
    bool isToday() const;
    void fail(bool answerLost);
};
