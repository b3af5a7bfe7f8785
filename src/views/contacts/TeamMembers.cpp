/*
 * Shows a work order's team as groups that fold open and shut. open() loads the team through a
 * Download whose writer splits the single reply into one file for each group, and showGroups()
 * then starts with every group shut. showSection() reads a group's file and toggles it, and
 * layOut() flattens m_sections into the lines of m_lines. showMember() goes the other way, from a
 * line back to its member, and opens the contact card.
 */
#include "TeamMembers.h"

// A group's place here is its number everywhere else: it indexes m_sections, is stored in each
// line as "group", and is what showSection() takes.
const std::array<TeamMembers::Group, 5> TeamMembers::groups{{
    {"ServiceProvider", files::teamServiceProviders, Right::ShowServiceProviders,
     QT_TRANSLATE_NOOP("TeamMembers", "Service Providers"), "SP", "SP"},
    {"Customer", files::teamCustomers, Right::ShowCustomers, QT_TRANSLATE_NOOP("TeamMembers", "Customers"), "C",
     "Customer"},
    {"ThirdParty", files::teamThirdParties, Right::ShowThirdParty, QT_TRANSLATE_NOOP("TeamMembers", "Third Parties"),
     "T", "ThirdParty"},
    {"Other", files::teamOthers, Right::ShowOthers, QT_TRANSLATE_NOOP("TeamMembers", "Others"), "O", "Other"},
    {"Vendor", files::teamVendors, Right::ShowVendors, QT_TRANSLATE_NOOP("TeamMembers", "Vendors"), "V", "Vendor"},
}};

namespace {

// The files are written in this order, which is not that of the groups on the screen.
constexpr std::array writingOrder{"ServiceProvider", "Customer", "Other", "Vendor", "ThirdParty"};

// One service call brings the whole team, and the writer below fills all five files from it. The
// lambdas capture the scope by value, so they can run after this function has returned.
Download team(const Scope &scope)
{
    Download download{files::teamServiceProviders.in(scope),
                      [scope](ServTarnwell &service) { return service.WoTeam(scope.workorderId, scope.companyLogin); }};
    download.prepare = [scope](LocalXMLOperations &) -> Download::Writer {
        return [scope](Change &change, const Rows &reply) {
            for (const char *type : writingOrder) {
                // Each name in writingOrder must be the type of a group, because the result is
                // used without a test for the end. The comparison goes through QLatin1StringView
                // to compare the text and not the pointers.
                const auto group = std::ranges::find_if(TeamMembers::groups, [type](const TeamMembers::Group &each) {
                    return QLatin1StringView(each.type) == QLatin1StringView(type);
                });
                // A row of any other type, "vendor" in lower case too, belongs to no group.
                Rows members;
                for (const Row &row : reply) {
                    if (row["TeamMemberType"] == QLatin1StringView(type))
                        members.append(row);
                }
                // A group without rows in the reply is written too, as an empty list.
                change.write(group->file.in(scope), members);
            }
        };
    };
    return download;
}

} // namespace

// The fields of a line are text, so "group" and "opened" are turned into a number and a bool for
// QML. The "member" field has no role, as only showMember() uses it.
TeamMembers::TeamMembers(MainContainer &hub, const ViewData &data)
    : ModuleView(hub, data, "loadingTeam")
    , m_lines(new RowListModel({{"kind", "kind"},
                                {"group", [](const Row &line) { return line["group"].toInt(); }},
                                {"name", "name"},
                                {"caption", "caption"},
                                {"position", "position"},
                                {"company", "company"},
                                {"opened", [](const Row &line) { return line["opened"] == "true"; }},
                                {"tag", "tag"}},
                               this))
{
}

void TeamMembers::open()
{
    introduce(Screen::TeamMembers, tr("Team Members"), Screen::MenuWorkorder);
    if (isOnline())
        hub().refresh()->showSync();
    else
        hub().refresh()->hiddenSync();

    // The loaded rows are ignored here, since each group reads its own file when it is opened.
    loadOrExplain(team(scope()), data().zyncData, [this](const Rows &) { showGroups(); });
}

void TeamMembers::showGroups()
{
    // A download may have changed any file since a group was read.
    m_sections = {};
    layOut();
    setState("teamMembers");
    hub().refresh()->endRefresh();
}

void TeamMembers::showSection(int group)
{
    if (group < 0 || group >= int(groups.size()))
        return;
    // The right is checked before anything is read or toggled, so a refused group stays as it was.
    if (!may(groups[group].right)) {
        // Rights whose call failed since the sign-in were never refused.
        if (!session().permissions.known(groups[group].right))
            return toast(tr("The data could not be fetched"));
        return toast(tr("You don't have permission to see this Group. Please contact your System Administrator."));
    }
    Section &section = m_sections[group];
    // The flag, and not an empty list, tells whether the file was read, so a group without members
    // is not read again each time it opens. Shutting a group keeps its members until showGroups()
    // clears the sections.
    if (!section.read) {
        section.members = read(groups[group].file);
        section.read = true;
    }
    section.open = !section.open;
    layOut();
}

void TeamMembers::layOut()
{
    Rows lines;
    for (int index = 0; index < int(groups.size()); ++index) {
        const Section &section = m_sections[index];
        const QString group = QString::number(index);
        lines.append({{"kind", "group"},
                      {"group", group},
                      {"caption", tr(groups[index].caption)},
                      {"opened", section.open ? "true" : "false"},
                      {"tag", groups[index].tag}});
        if (!section.open)
            continue;
        if (section.members.isEmpty())
            lines.append({{"kind", "none"}, {"group", group}, {"tag", groups[index].tag}});
        for (qsizetype member = 0; member < section.members.size(); ++member) {
            const Row &row = section.members[member];
            // The team's rows carry no company, and show the user's own.
            lines.append({{"kind", "member"},
                          {"group", group},
                          {"member", QString::number(member)},
                          {"name", row["FirstName"] + ' ' + row["LastName"]},
                          {"position", row["PositionEntity"]},
                          {"company", user().CompanyLogin},
                          {"tag", groups[index].listTag}});
        }
    }
    m_lines->setRows(lines);
}

void TeamMembers::showMember(int line)
{
    const Row chosen = m_lines->at(line);
    if (chosen["kind"] != "member")
        return;
    const Row member = m_sections[chosen["group"].toInt()].members.value(chosen["member"].toInt());
    if (member["UserID"].isEmpty())
        return;

    GlobalWorkorderDetail &selected = workorder();
    selected.FirstNameSelected = member["FirstName"];
    selected.LastNameSelected = member["LastName"];
    selected.PositionEntitySelected = member["PositionEntity"];
    hub().header()->changeHeaderDetails();

    // MembersDetail reads these values by the same names: "PageTitle" for its header,
    // "ContactUserID" as the recipient of its contact events, and the rest for its rows.
    Row values{{"ContactUserID", member["UserID"]}, {"PageTitle", tr("Team Member Details")}};
    for (const char *field : {"FirstName", "LastName", "OfficeNumber", "FaxNumber", "MobileNumber", "OtherNumber",
                              "EmailAddress", "Address", "City", "State", "PostalCode", "PositionEntity"})
        values.set(field, member[field]);
    hub().push(Screen::MembersDetail, {.values = values});
}
