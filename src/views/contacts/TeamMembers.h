#pragma once

#include "views/common/ModuleView.h"

#include <array>

// The open work order's team in five groups, one for each member type. Each group opens only for a user with its
// right, and reads its file when it first opens. States: "loadingTeam", "teamMembers", "nonetwork".
class TeamMembers : public ModuleView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    // The headers of the groups, and under each open one its members or the line that says there are none.
    Q_PROPERTY(RowListModel *lines MEMBER m_lines CONSTANT)

public:
    // The five member types, in the order in which their groups stand.
    struct Group
    {
        const char *type; // TeamMemberType of the rows, letter case included.
        DataFile file;
        Right right;
        const char *caption;
        const char *tag; // Ends the names of the group's controls.
        const char *listTag;
    };
    static const std::array<Group, 5> groups;

    TeamMembers(MainContainer &hub, const ViewData &data);

    void open() override;

public slots:
    void showSection(int group);
    void showMember(int line);

private:
    struct Section
    {
        Rows members;
        bool read = false;
        bool open = false;
    };

    void showGroups();
    void layOut();

    std::array<Section, 5> m_sections;
    RowListModel *const m_lines;
};
