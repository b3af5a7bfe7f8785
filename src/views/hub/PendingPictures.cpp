#include "PendingPictures.h"

#include "MainContainer.h"
#include "store/PendingQueues.h"

PendingPictures::PendingPictures(MainContainer &hub)
    : m_hub(hub)
{
    // The report pictures' queue that finds itself empty hides its button, when it ran for the work order open now.
    // The punch pictures' button waits for its tap or for the screens that clear it.
    connect(&hub.sync().reportPictures, &PictureQueue::emptied, this, [this](const Scope &scope) {
        if (scope == m_hub.scope())
            hiddePendingprogressimg();
    });
}

void PendingPictures::loadPendingpunchimg()
{
    if (m_hub.isOnline() && picturesWait(kinds::punchItems, m_hub.scope()))
        setShown(m_punchButtonShown, true);
}

void PendingPictures::loadPendingprogressimg()
{
    if (m_hub.isOnline() && picturesWait(kinds::photos, m_hub.scope()))
        setShown(m_reportButtonShown, true);
}

void PendingPictures::hiddePendingprogressimg()
{
    setShown(m_reportButtonShown, false);
}

void PendingPictures::clearuploadbuttons()
{
    setShown(m_punchButtonShown, false);
    setShown(m_reportButtonShown, false);
}

void PendingPictures::uploadPendingImageAll()
{
    const bool anyWaits =
        std::ranges::any_of(favouritesOnDevice(m_hub.store(), m_hub.scope()), [this](const Scope &scope) {
            return picturesWait(kinds::punchItems, scope) || picturesWait(kinds::photos, scope)
                   || picturesWait(kinds::expenses, scope);
        });
    if (anyWaits)
        m_hub.enterState("pendingimagesAll");
}

void PendingPictures::uploadPunchPictures()
{
    setShown(m_punchButtonShown, false);
    if (m_hub.sync().punchPictures.isWorking())
        return reportBusy();
    m_hub.sync().executePunchListPending(Pictures::IfRecordsAreSent);
}

void PendingPictures::uploadReportPictures()
{
    setShown(m_reportButtonShown, false);
    if (m_hub.sync().reportPictures.isWaiting())
        return reportBusy();
    m_hub.sync().executeProgressListPending(Pictures::IfRecordsAreSent);
}

void PendingPictures::uploadReceipts()
{
    if (m_hub.sync().receipts.isWorking())
        return reportBusy();
    m_hub.sync().executeExpensesPending(Pictures::IfRecordsAreSent);
}

void PendingPictures::answer(bool upload)
{
    m_hub.enterState("State1");
    if (!upload)
        return;
    for (const Scope &favourite : favouritesOnDevice(m_hub.store(), m_hub.scope())) {
        m_hub.workorder().WorkorderID = favourite.workorderId;
        m_hub.sync().executePunchListPending(Pictures::AfterRecords);
        m_hub.sync().executeExpensesPending(Pictures::AfterRecords);
        m_hub.sync().executeProgressListPending(Pictures::AfterRecords);
    }
}

bool PendingPictures::picturesWait(const RecordKind &kind, const Scope &scope) const
{
    return hasEntries(m_hub.store(), kind.pictureQueue.in(scope));
}

void PendingPictures::setShown(bool &button, bool shown)
{
    button = shown;
    emit changed();
}

void PendingPictures::reportBusy()
{
    m_hub.generalMessage(tr("Processing images currently"));
}
