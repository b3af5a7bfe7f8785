#include "SearchBar.h"

#include "MainContainer.h"

#include <array>

namespace {

struct SearchBy
{
    const char *selected; // What the service is sent.
    const char *caption;
};

constexpr auto searchByChoices = std::to_array<SearchBy>({
    {"Workorder", QT_TRANSLATE_NOOP("SearchBar", "Workorder number")},
    {"Title", QT_TRANSLATE_NOOP("SearchBar", "Project title")},
    {"Company", QT_TRANSLATE_NOOP("SearchBar", "Company")},
});

} // namespace

SearchBar::SearchBar(MainContainer &hub)
    : m_hub(hub)
{
}

QStringList SearchBar::choices() const
{
    QStringList captions;
    for (const SearchBy &choice : searchByChoices)
        captions.append(tr(choice.caption));
    return captions;
}

void SearchBar::closeSearch()
{
    m_shown = false;
    m_hub.leaveState("searchBy");
    emit changed();
}

void SearchBar::reopen()
{
    m_shown = true;
    emit changed();
}

void SearchBar::toggle()
{
    if (m_shown)
        return closeSearch();
    m_shown = true;
    emit changed();
    m_hub.after(MainContainer::touchFeedback, [this] { offerChoices(); });
}

void SearchBar::offerChoices()
{
    if (m_shown)
        m_hub.enterState("searchBy");
}

void SearchBar::pickSearchBy(int index)
{
    m_searchByIndex = index;
    emit changed();
}

void SearchBar::search(const QString &text)
{
    m_hub.showFavorites({.values = {{"WOSearch", text}, {"SearchBy", searchByChoices.at(m_searchByIndex).selected}}},
                        Slide::Right);
    m_hub.enterState("State1");
}
