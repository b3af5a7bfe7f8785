#include "MembersDetail.h"

#include "services/Links.h"

#include <QUrl>

namespace {

// Long enough for a scroll or a swipe to have begun.
constexpr std::chrono::milliseconds restToAct{150};

struct ActionRow
{
    const char *row;
    const char *key; // Of the view data.
    QUrl (*link)(const QString &);
    const char *eventType;
};

constexpr ActionRow actionRows[] = {
    {"office", "OfficeNumber", links::telephone, "call office"},
    {"fax", "FaxNumber", links::telephone, "call fax"},
    {"mobile", "MobileNumber", links::telephone, "call mobile"},
    {"message", "MobileNumber", links::textMessage, "text mobile"},
    {"email", "EmailAddress", links::email, "email"},
};

} // namespace

MembersDetail::MembersDetail(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "normal")
{
}

void MembersDetail::open()
{
    hub().header()->showGeneralTitle(data()["PageTitle"]);
    Routes &routes = hub().routes();
    // Whichever screen opened the card, the hub's refresh and the settings lead to the open work order's team. Before
    // the user has opened a work order there is no team to show, and they lead to the company profile.
    const QString opened = workorder().OpenedWorkorderID;
    routes.GlobalPageBack = routes.GlobalPageCurrent;
    if (!opened.isEmpty() && opened == workorder().WorkorderID)
        routes.GlobalPageCurrent = Screen::TeamMembers;
    m_person = {.Company = user().CompanyLogin,
                .LoginID = user().LoginID,
                .WoID = opened,
                .UserID = user().UserID,
                .Recipient = data()["ContactUserID"]};
    hub().refresh()->hiddenSync();
}

QVariantMap MembersDetail::texts() const
{
    const ViewData &person = data();
    const QString address = person["Address"];
    QStringList place{person["City"], (person["State"] + ' ' + person["PostalCode"]).trimmed()};
    place.removeAll(QString());
    return {{"office", person["OfficeNumber"]}, {"fax", person["FaxNumber"]}, {"mobile", person["MobileNumber"]},
            {"email", person["EmailAddress"]},  {"address", address},         {"place", place.join(' ')}};
}

ContactEvent MembersDetail::eventOf(const QString &type, const QString &value) const
{
    ContactEvent event = m_person;
    event.EventType = type;
    event.OfficeNumber = value;
    return event;
}

void MembersDetail::mark(const QString &row)
{
    m_marked = row;
    emit markedChanged();
    after(MainContainer::touchFeedback, [this] {
        m_marked.clear();
        emit markedChanged();
    });
}

void MembersDetail::press(Action action)
{
    m_pressed = action;
    awaitRest();
}

void MembersDetail::follow(bool onRow)
{
    // Off the row, the finger rests on it no more; back on it, the moment starts again.
    ++m_presses;
    if (onRow && m_pressed)
        awaitRest();
}

void MembersDetail::awaitRest()
{
    const int press = ++m_presses;
    after(restToAct, [this, press] {
        if (press == m_presses)
            release();
    });
}

void MembersDetail::release()
{
    const std::optional<Action> pressed = std::exchange(m_pressed, std::nullopt);
    ++m_presses;
    if (pressed == Address)
        useAddress();
    else if (pressed)
        use(*pressed);
}

void MembersDetail::cancel()
{
    m_pressed.reset();
    ++m_presses;
}

void MembersDetail::use(Action action)
{
    if (action == Address)
        return useAddress();
    const ActionRow &row = actionRows[action];
    const QString value = data()[row.key];
    if (value.isEmpty())
        return;
    mark(row.row);
    openLink(row.link(value));
    contactEvents::log(sync(), eventOf(row.eventType, value), true);
}

void MembersDetail::useAddress()
{
    const ViewData &person = data();
    if (person["Address"].isEmpty())
        return;
    mark("address");
    if (!isOnline())
        return toast(tr("It seems that you do not have internet access, Please try again later."));

    contactEvents::log(sync(),
                       eventOf("Address", person["Address"] + ' ' + person["City"] + ", " + person["State"] + ' '
                                              + person["PostalCode"]),
                       false);
    const QStringList parts{person["Address"], person["City"], person["State"], person["PostalCode"]};
    // Each use asks on its own, and is answered once; a screen that is gone is asked no more.
    const auto directions = [this, parts](std::optional<Position> position) {
        if (position)
            openLink(links::mapDirections(user(), position->latitude, position->longitude, parts));
    };
    LocationProvider &location = context().platform.location;
    // Without a way to know the position, the map searches for the address alone.
    if (!location.isAvailable() || !location.locate(this, directions))
        openLink(links::mapSearch(user(), parts));
}

void MembersDetail::swipeBack()
{
    hub().push(hub().routes().GlobalPageBack, {}, Slide::Right);
}
