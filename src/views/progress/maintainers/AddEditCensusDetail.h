#pragma once

#include "views/common/FormView.h"

// A census line of a report: workers and hours of one company, with its activity, task and, for a vendor, its scope
// and rating. "Add" makes a new line for the company picked before; "Edit" changes the line chosen in a report.
//
// States: "loading", "normal", and the panels "selectMilestone", "selectScope", "vendorRating", "updateActivity".
class AddEditCensusDetail : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(QString dateText MEMBER m_dateText CONSTANT)
    Q_PROPERTY(QString company READ company CONSTANT)
    Q_PROPERTY(QString workers MEMBER m_workers NOTIFY changed)
    Q_PROPERTY(QString hours MEMBER m_hours NOTIFY changed)
    Q_PROPERTY(bool vendor READ isVendor CONSTANT)
    Q_PROPERTY(FormLine *task MEMBER m_task CONSTANT)
    Q_PROPERTY(FormLine *activity MEMBER m_activity CONSTANT)
    Q_PROPERTY(FormLine *scopeLine MEMBER m_scope CONSTANT)
    Q_PROPERTY(FormLine *rating MEMBER m_rating CONSTANT)
    Q_PROPERTY(bool punctuationKeyboard READ punctuationKeyboard NOTIFY changed)

public:
    AddEditCensusDetail(MainContainer &hub, const ViewData &data);

    void open() override;

    QString company() const { return workorder().censusCompany["EntityName"]; }
    bool isVendor() const { return workorder().censusCompany["TeamMemberType"] == "Vendor"; }
    bool isEditing() const { return data()["band"] == "Edit"; }
    bool punctuationKeyboard() const;

    // The ratings that a vendor can be given, with their texts.
    static Rows ratings();

public slots:
    void chooseTask();
    void chooseScope();
    void chooseRating();
    void editActivity();
    void save() override;
    void cancel() override;

signals:
    void changed();

protected:
    // Stores the checked form: here in the work order's files and queue.
    virtual void write();
    virtual Screen self() const { return Screen::AddEditCensusDetail; }
    // Where a new line's company is picked.
    virtual Screen companyPicker() const { return Screen::AddEditCensusCompany; }
    virtual QString taskPanelTitle() const { return tr("Select a task"); }
    // Whether the task and rating panels open on the line's stored choice: only an edit of today's has one to offer.
    virtual bool preselectsStoredChoice() const { return isEditing(); }

    // The line's day: the report's, or else today, which the frame then shows.
    QString day();
    Row formValues() const;

private:
    void loadScopes();
    // Notes a pick of an edit with the line that is being edited.
    void keepPick(const Row &picked);
    void showCompanyCensus();
    Row newLine(const QString &id, const QString &day) const;

    QString m_dateText;
    Rows m_tasks;
    Rows m_scopes;
    QString m_workers;
    QString m_hours;
    QString m_taskId;
    QString m_taskName; // Of a task picked in this visit.
    QString m_buyoutId;
    QString m_ratingValue;
    // A panel opens again on the row picked in it during this visit.
    bool m_taskPicked = false;
    bool m_scopePicked = false;
    bool m_ratingPicked = false;
    FormLine *const m_task;
    FormLine *const m_activity;
    FormLine *const m_scope;
    FormLine *const m_rating;
};
