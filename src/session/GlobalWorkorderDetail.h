#pragma once

#include "valueObjects/Row.h"

#include <QDate>

// The open work order, and the selections that one screen leaves for the next.
struct GlobalWorkorderDetail
{
    QString WorkorderID;
    QString ProjectTitle;
    QString Status;
    // The work order that the user opened last in this run. The upload of waiting pictures and the question about a
    // former favourite set WorkorderID to another one for their queues.
    QString OpenedWorkorderID;

    // The person shown in the header.
    QString FirstNameSelected;
    QString LastNameSelected;
    QString PositionEntitySelected;

    // Set by a frame that was opened by the refresh button, for the list inside it: "true" from the punch list,
    // the expenses and the documents, "True" from the daily report and its observations. Each list answers only its
    // own frame's value, so that a refresh of one module downloads nothing of another.
    QString Refresh;

    // The report context, loaded each time a work order is opened online.
    QString DailyProgressID;       // The user's report of today; empty when there is none.
    QString CensusWorkerOwnStatus; // Its status.
    QString GeneralObsRolesID;     // The roles that may add observations, parted by ",".
    QString GeneralWOisTeam;       // The user's id on the work order's team; "0" when not on it.

    // The day that the daily report shows; null for today.
    QDate ProgressReportDate;

    // The report whose section is open. All empty when the section was opened from an add tile.
    QString DailyReportIDSelected;
    QString DateSubmittedSelected;     // "MM/DD/YY"
    QString DateSubmittedSelectedFull; // "MM/DD/YYYY"
    QString AuthorSelected;
    QString DialogStatusSelected;
    QString ReportUserIDSelected;
    QString DailybandSelected; // "edit" when reached from a day card.
    QString AuthorID;

    // How the census editor was opened, for the refresh button to open it again.
    QString EditCensusBand; // "Add" or "Edit"
    QString EditCensusUniqueID;

    // Handed from a report's section list to its detail and editors.
    Row censusLine;                   // The census line tapped in its list.
    Row censusCompany;                // The company of the census line being written: TeamID, EntityName, ...
    QString WorkersActivity;          // The activity text of the census line being written.
    QString CensusWorkerObsShortDesc; // The observation section whose text is being written.
    Row observationShown;             // The observation section in its detail, as its list handed it over,
    QString observationShownText;     // and the text that the detail shows now.
    Row reportPhoto;                  // The report photo chosen for its editor.

    // The punch list's filter.
    QString PunchListFilter; // Empty, "MyItems", "Responsible" or a location's WBS code.
    QString PunchListfilterTitle;
    QString PunchListFilterEntityID;

    // The stage and the location of the tapped card ("0" for every location), and the item chosen in its list.
    QString PunchListWorkflow;
    QString WBS;
    Row tmpObj;

    // What the add form proposes for the next punch item, until the module menu is shown again.
    struct PunchDefaults
    {
        Row location;
        Row responsible;
        QDate requiredDate;
    } punchDefaults;

    // What the expense editor offers the next expense of this run. A pick is a whole row, so that its id and the texts
    // shown for it cannot part.
    struct ExpensePicks
    {
        Row authorization;     // The last one picked.
        Row heldAuthorization; // The last one picked, or that of the expense opened since: a switch of kind shows it.
        Row account;           // The last one picked, or that of the expense opened since.
        Row paidBy;            // The last one picked.
        QDate date;            // Of the last saved expense.
        bool addSaved = false; // A new expense has been saved in this run: its authorisation and payer are offered.
        // Where in its list the row picked last stood, or an edit's own row when its panel opened; -1 for none. Once
        // an expense was added, a new one's panels open on these places, whatever their lists hold there now.
        qsizetype authorizationRow = -1;
        qsizetype accountRow = -1;
        qsizetype paidByRow = -1;
    } expensePicks;
};

// The company opened from the work-order list.
struct GlobalCompanyDetail
{
    QString CompanyID;
    QString Title;
    QString Status;
    QString EntityID;
};

// How the expense editor was opened, for the refresh button to open it again.
struct GlobalGenericDetails
{
    QString EAband; // "Add" or "Edit"
    Row expense;
};
