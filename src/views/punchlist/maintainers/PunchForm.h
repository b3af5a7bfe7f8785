#pragma once

#include "valueObjects/Dates.h"
#include "views/common/FormView.h"
#include "views/punchlist/PunchItem.h"

// What the add form and the edit form share: their lines, the panels behind them, and the pictures until Save.
//
// States: "loading", "normal", and one for each panel.
class PunchForm : public FormView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by their navigator")
    Q_PROPERTY(FormLine *location MEMBER m_location CONSTANT)
    Q_PROPERTY(FormLine *responsible MEMBER m_responsible CONSTANT)
    Q_PROPERTY(FormLine *description MEMBER m_description CONSTANT)
    Q_PROPERTY(FormLine *requiredDate MEMBER m_requiredDate CONSTANT)
    Q_PROPERTY(FormLine *beforePicture MEMBER m_beforeLine CONSTANT)
    Q_PROPERTY(FormLine *completedDate MEMBER m_completedDate CONSTANT)
    Q_PROPERTY(FormLine *afterPicture MEMBER m_afterLine CONSTANT)
    Q_PROPERTY(FormLine *remarks MEMBER m_remarks CONSTANT)
    Q_PROPERTY(FormLine *approvedDate MEMBER m_approvedDate CONSTANT)
    Q_PROPERTY(FormLine *approver MEMBER m_approver CONSTANT)
    Q_PROPERTY(bool confidential MEMBER m_confidential NOTIFY changed)
    Q_PROPERTY(bool attachOffered MEMBER m_attachOffered NOTIFY changed)
    Q_PROPERTY(bool justCreated READ isJustCreated CONSTANT)
    Q_PROPERTY(bool thirdSection READ hasThirdSection CONSTANT)

public:
    PunchForm(MainContainer &hub, const ViewData &data, Row item, QString stage);

    bool isJustCreated() const { return m_stage == punch::JustCreated; }
    bool hasThirdSection() const { return m_stage == punch::Completed || m_stage == punch::Approved; }

public slots:
    void chooseLocation();
    void chooseResponsible();
    void chooseApprover();
    void editDescription();
    void editRemarks();
    void chooseRequiredDate() { chooseDate("requiredDate", tr("Required Date"), "PunchRequiredDate", m_requiredDate); }
    void chooseCompletedDate()
    {
        chooseDate("completedDate", tr("Completed Date"), "PunchCompletedDate", m_completedDate);
    }
    void chooseApprovedDate() { chooseDate("approvedDate", tr("Approved Date"), "PunchApprovedDate", m_approvedDate); }
    void attachBefore() { attach(punch::before, "beforeAttach", tr("Attachment (Before)"), m_beforeLine); }
    void attachAfter() { attach(punch::after, "afterAttach", tr("Attachment (After)"), m_afterLine); }

signals:
    void changed();

protected:
    virtual void setLocation(const Row &location);
    virtual void setResponsible(const Row &party);
    virtual QString dateText(QDate date) const = 0;
    virtual void pictureTaken() {}
    // The date that a date panel opens on; without one, the spinner keeps the date it shows.
    virtual QDate datePreset(const char *field) const { return fromWireDate(value(field)); }

    // What a form does when it is offline and the device holds no party list.
    enum class OfflineWithoutParties {
        EmptyList,    // Shows the form with no parties to pick.
        OfflineError, // Hands over to the hub's offline error, with the failed cover in place of the form.
    };
    // Shows the form with the party list from its file, or downloaded when that is missing; after a failed download,
    // with the copy on the device. Without a copy the failed cover stands in place of the form: an empty panel would
    // read as a work order without responsible parties. `shown` runs after the form is shown.
    void loadPartiesAndShowForm(OfflineWithoutParties offline, std::function<void(const Rows &)> shown = {});
    // Says what is missing, if anything is.
    bool isComplete();
    // Stores and queues the side's new picture, if there is one, and puts its name and status into the edit. True when
    // it is that side's first.
    bool storePicture(Change &change, const punch::Side &side, const Row &stored, Row &edit);

    const Row m_item; // As it was when the form opened.
    const QString m_stage;
    Row m_edit; // The fields that the user has set in this visit.
    QDate m_workingDate;
    bool m_confidential = false;
    bool m_attachOffered = true;

    FormLine *const m_location = new FormLine(this);
    FormLine *const m_responsible = new FormLine(this);
    FormLine *const m_description = new FormLine(this);
    FormLine *const m_requiredDate = new FormLine(this);
    FormLine *const m_beforeLine = new FormLine(this);
    FormLine *const m_completedDate = new FormLine(this);
    FormLine *const m_afterLine = new FormLine(this);
    FormLine *const m_remarks = new FormLine(this);
    FormLine *const m_approvedDate = new FormLine(this);
    FormLine *const m_approver = new FormLine(this);

private:
    QString value(const char *field) const { return m_edit.contains(field) ? m_edit[field] : m_item[field]; }
    void showForm(const Rows &responsibles);
    void chooseParty(const QString &state, const QString &title, const QString &listName, const QString &currentId,
                     std::function<void(const Row &)> picked);
    void editText(Panels::TextRequest request, const char *field, FormLine *line);
    void chooseDate(const QString &state, const QString &title, const char *field, FormLine *line);
    void attach(const punch::Side &side, const QString &state, const QString &title, FormLine *line);

    Rows m_locations;
    Rows m_responsibles;
    QHash<QString, QByteArray> m_pictures; // By side.
};
