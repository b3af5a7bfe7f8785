#pragma once

#include "navigation/Screen.h"
#include "navigation/ViewData.h"

#include <optional>

class MainContainer;

// Where the back and refresh buttons lead. Each screen records both when it opens.
class Routes
{
public:
    explicit Routes(MainContainer &hub);

    void click_Back();
    void RefreshPage();

    Screen GlobalPageBack = Screen::Favorites;
    Screen GlobalPageCurrent = Screen::Favorites;
    Screen GlobalPageCurrentAux = Screen::Favorites; // Where the expense list goes back to.

private:
    void sendQueuesOf(Screen screen);
    void arrangeFrameFor(Screen target);
    Row selection(std::initializer_list<const char *> keys) const;
    ViewData backData(Screen target) const;
    std::optional<Row> refreshValues(Screen screen) const;

    MainContainer &m_hub;
};
