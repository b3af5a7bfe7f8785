/*
 * Derives what the punch screens show from the raw rows of the items. checkWorkFlow() turns status
 * and dates into a stage, and passesFilter() decides whether an item belongs under the session's
 * filter. cardsOf() uses both to group the items and count them by stage, and cardTitle() shortens
 * a group's name for display. Nothing is written back to the items or the session.
 */
#include "PunchItem.h"

#include "session/Session.h"
#include "views/common/Formats.h"

#include <QCoreApplication>

namespace punch {

namespace {

bool spells(const QString &text, QStringView word)
{
    return word.compare(text, Qt::CaseInsensitive) == 0;
}

bool isSet(const QString &date)
{
    // A date can also arrive as the text "nan" in any letter case, which counts as no date.
    return !date.isEmpty() && !spells(date, u"nan");
}

bool isLocationFilter(const QString &filter)
{
    return !filter.isEmpty() && filter != MyItems && filter != Responsible;
}

} // namespace

QString checkWorkFlow(const Row &item)
{
    const QString status = item["Status"];
    if (spells(status, u"draft"))
        return JustCreated;
    if (spells(status, u"cancelled"))
        return Cancelled;
    if (!spells(status, u"committed"))
        return {};
    // Approval is tested before completion, so an item with both dates is Approved. A committed
    // item with only a completed date is Completed, and one with neither is Pending.
    if (isSet(item["PunchApprovedDate"]))
        return Approved;
    return isSet(item["PunchCompletedDate"]) ? Completed : Pending;
}

QString stageLabel(const QString &stage)
{
    return stage == JustCreated ? QCoreApplication::translate("punch", "Just Created") : stage;
}

bool checkIsLocation(const Row &item, const QString &wbs)
{
    // The dot keeps sibling codes apart: "1.2" takes in "1.2" and "1.2.3", but not "1.20".
    return item["WBS"] == wbs || item["WBS"].startsWith(wbs + u'.');
}

bool passesFilter(const Row &item, const Session &session)
{
    const QString &filter = session.workorder.PunchListFilter;
    // A user without an entity id gets no items; a plain comparison would match the items whose
    // EntityID is empty as well.
    if (filter == MyItems)
        return !session.user.UserLoginEntityID.isEmpty() && item["EntityID"] == session.user.UserLoginEntityID;
    if (filter == Responsible)
        return item["EntityID"] == session.workorder.PunchListFilterEntityID;
    return filter.isEmpty() || checkIsLocation(item, filter);
}

bool hasNoPicture(const Row &item, const Side &side)
{
    return item[side.statusField].isEmpty() || item[side.statusField] == "none";
}

QString approverName(const Row &item)
{
    // The name starts after 14 characters when there is an approval date and after 3 when there is
    // none. A text shorter than that gives an empty name.
    return item["PunchApproved"].mid(item["PunchApprovedDate"].isEmpty() ? 3 : 14);
}

QList<Card> cardsOf(const Rows &items, const Session &session)
{
    const QString &filter = session.workorder.PunchListFilter;
    QList<Card> cards;
    for (const Row &item : items) {
        if (!passesFilter(item, session))
            continue;

        // Only a location filter gives more than one card.
        auto card =
            isLocationFilter(filter) ? std::ranges::find(cards, item["LocationName"], &Card::name) : cards.begin();
        // On an empty list begin() equals end(), so the first item that passes makes the card and,
        // without a location filter, later ones join it.
        if (card == cards.end()) {
            const char *nameField = filter == MyItems ? "Responsible" : isLocationFilter(filter) ? "LocationName" : "";
            card = cards.insert(cards.cend(), {item[nameField], item["WBS"]});
        }
        const QString stage = checkWorkFlow(item);
        // An item without a stage matches none of them: it can still create its card, but adds to
        // no count.
        for (size_t index = 0; index < stages.size(); ++index)
            card->counts[index] += stage == QLatin1String(stages[index]);
    }
    return cards;
}

QString cardTitle(const Card &card, const QString &filter)
{
    if (filter == MyItems)
        return cut(card.name, 10);
    QStringList parts = card.name.split(" > ");
    // A single name keeps up to 30 characters, while each part of a path such as "A > B" is cut at
    // 10.
    for (QString &part : parts)
        part = cut(part, parts.size() == 1 ? 30 : 10);
    return parts.join(" > ");
}

} // namespace punch
