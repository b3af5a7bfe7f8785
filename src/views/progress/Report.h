#pragma once

#include "session/Session.h"
#include "store/Catalogue.h"

#include <chrono>

class Change;

// One author's daily report of one day. Its section rows belong to it by that day and the author's user id.
struct ReportRef
{
    QString id;
    QString day; // "MM/DD/YYYY"
    QString author;
    QString status; // "Draft", "Committed", "Cancelled"; empty when a section was opened from an add tile.
    QString userId;
    QString authorId; // The author's id on the work order's team.

    // Of a row of the report file.
    static ReportRef of(const Row &report);
    // The report whose section is open.
    static ReportRef selected(const GlobalWorkorderDetail &workorder);

    // What a tap on a card hands to the section screen.
    Row selectionValues() const;
    // Copies the values of a card tap into the selection; those missing from `values` are left as they are.
    static void select(GlobalWorkorderDetail &workorder, const Row &values);

    bool owns(const Row &sectionRow, const char *dateField) const
    {
        return sectionRow[dateField] == day && sectionRow["UserID"] == userId;
    }
};

// Who may see and change what of a report on this device. Today's screens and those of other days ask the same.
class ReportRules
{
public:
    // RightUnknown: the right that would refuse has not been loaded since the sign-in.
    enum Refusal { Allowed, NotOwn, NotDraft, NotDraftToAdd, NoRight, RightUnknown };

    explicit ReportRules(const Session &session);

    // The user's own, in Draft, with the right to edit.
    Refusal toEdit(const ReportRef &report) const;
    bool mayEdit(const ReportRef &report) const { return toEdit(report) == Allowed; }
    // A card's weather opens for the user's own Draft report; the editor itself looks at the right.
    Refusal toOpenWeather(const ReportRef &report) const;

    // The first text of an observation section. `fromCard` when the report was chosen on a day card; otherwise it
    // is the user's own of today, opened from an add tile with no status.
    Refusal toWriteObservation(const ReportRef &report, bool fromCard, const QString &sectionRoles) const;
    // Changing a section's text. A report opened from an add tile has no status and no author.
    bool mayChangeObservation(const ReportRef &report, const QString &sectionRoles) const;

    // Cards: a Draft or Committed report with the right to view it, and every cancelled one.
    bool showsReport(const QString &status) const;
    // Sections: those of the user's roles, and the confidential ones only with the right.
    bool showsSection(const Row &section) const;

    static QString message(Refusal refusal);
    // The time that the message stays.
    static std::chrono::milliseconds durationOf(Refusal refusal);

private:
    bool isOwn(const ReportRef &report) const;
    Refusal withoutEditRight() const;

    const Session &m_session;
};

// A first entry of a day gives the user a local Draft report of that day, unless the user has one. `values` holds the
// counts and weather that the entry adds. Nothing is written when the report file holds the user's report of the day.
void dailyReport_AddDraft(Change &change, const Session &session, const QString &day, const Row &values);

// The section rows that the device holds, of every report of the work order.
struct SectionRows
{
    Rows weather;
    Rows census;
    Rows observations;
    Rows photos;
    Rows pendingPictures;
};

// What a day card shows of a report: its title and scope, its last weather, and its counts, which are the device's
// where it holds rows of the report and otherwise those that came with the report.
Row reportCard(const Row &report, const SectionRows &rows, const QString &temperatureUnit);
