#pragma once

#include "valueObjects/Row.h"

#include <array>

class Session;

// The rules that all punch screens share.
namespace punch {

// The stages, in the order of the workflow. An item's stage is never stored: it follows from its status and dates.
inline constexpr auto JustCreated = "JustCreated";
inline constexpr auto Pending = "Pending";
inline constexpr auto Completed = "Completed";
inline constexpr auto Approved = "Approved";
inline constexpr auto Cancelled = "Cancelled";
inline constexpr std::array stages{JustCreated, Pending, Completed, Approved, Cancelled};

// Empty for a status that belongs to no stage.
QString checkWorkFlow(const Row &item);
QString stageLabel(const QString &stage);

// Two values of PunchListFilter; any other is a location's WBS code, and the empty one lets every item through.
inline constexpr auto MyItems = "MyItems";
inline constexpr auto Responsible = "Responsible";
inline constexpr auto everyLocation = "0";

// Whether the item lies at the location or under it.
bool checkIsLocation(const Row &item, const QString &wbs);
bool passesFilter(const Row &item, const Session &session);

// An item's two pictures.
struct Side
{
    const char *instance;
    const char *fileField;
    const char *statusField;
};
inline constexpr Side before{"before", "PunchBeforeImage", "BeforeImageStatus"};
inline constexpr Side after{"after", "PunchAfterImage", "AfterImageStatus"};

bool hasNoPicture(const Row &item, const Side &side);

// The service's approval text has the date before the name.
QString approverName(const Row &item);

// A summary card: how many items of a group stand in each stage.
struct Card
{
    QString name;
    QString wbs;
    std::array<int, stages.size()> counts{};
};
QList<Card> cardsOf(const Rows &items, const Session &session);
QString cardTitle(const Card &card, const QString &filter);

} // namespace punch
