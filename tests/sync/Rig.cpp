/*
 * Sets up records of several kinds in a local store, queues them as pending changes and runs the
 * synchroniser over them, for use by tests. A restart builds the context that everything else
 * relies on, so it has to come first. Adding, editing or attaching then writes the data and its
 * queue entry through one Change, and a run processes what is queued. Signals from the
 * synchroniser are gathered in the rig's own members, where a test can inspect them.
 */
#include "Rig.h"

namespace {

// Ties a short name and a kind to a default row. The kind is a pointer because lookups compare
// addresses, so callers must pass the shared kinds objects, not copies.
struct Sample
{
    const char *name;
    const RecordKind *kind;
    Row row;
};

const QList<Sample> &samples()
{
    constexpr auto today = "03/10/2027";
    static const QList<Sample> all{
        {"punch",
         &kinds::punchItems,
         {{"WorkorderPunchID", "LID1"},
          {"WorkorderAreaID", "17"},
          {"PunchDescription", "Crack"},
          {"UserID", "101"},
          {"EntityID", "501"},
          {"PunchRequiredDate", "03/12/2027"},
          {"IsConfidential", "no"},
          {"Status", "Draft"},
          {"PunchNotes", "note"}}},
        {"expense",
         &kinds::expenses,
         {{"ExpenseUniqueID", "LID1"},
          {"BuyoutID", "6501"},
          {"ExpenseDate", today},
          {"ExpensePaidBy", "Employee"},
          {"ExpenseAmount", "12.50"},
          {"ExpenseDescription", "Screws"},
          {"ExpenseStatus", "Draft"}}},
        {"photo",
         &kinds::photos,
         {{"UploadID", "LID1"},
          {"WorkorderID", "2400117"},
          {"UserID", "101"},
          {"DateCreated", today},
          {"FileName", "a.jpg"},
          {"FileDescription", "Slab"},
          {"Confidential", "No"},
          {"FileSize", "99"},
          {"FileExtenssion", ".jpg"}}},
        {"weather",
         &kinds::weather,
         {{"weatherID", "LID1"},
          {"UserID", "101"},
          {"DateIssued", today},
          {"WCID", "4"},
          {"WeatherPrecipitation", "0.5"},
          {"WeatherTemperatureHigh", "60"},
          {"WeatherTemperatureLow", "40"}}},
        {"census",
         &kinds::census,
         {{"UniqueID", "LID1"},
          {"UserID", "101"},
          {"CensusDate", today},
          {"TeamID", "1501"},
          {"NumWorkers", "3"},
          {"WorkersNumHours", "8"},
          {"WorkersActivity", "Wiring"},
          {"BuyoutID", "b"},
          {"VendorRating", "5"},
          {"UniqueSchedLineID", "801"},
          {"VendorID", "31"}}},
        {"observation",
         &kinds::observations,
         {{"IdDRptShortDesc", "WORK"}, {"UserID", "101"}, {"DateSubmitted", today}, {"ContentDesc", "Poured"}}},
    };
    return all;
}

// Must be given the row as it stands in the same change, since the entry takes its id from there.
// Observations take their own path because their entry also needs DateSubmitted.
void queue(Change &change, const RecordKind &kind, const Scope &scope, const Row &row, const QueueEvent &event)
{
    if (&kind == &kinds::observations)
        return obs_AddPending(change, scope, row[kind.rowId], event, row["DateSubmitted"]);
    change.append(kind.queue.in(scope),
                  {{kind.entryId, row[kind.rowId]}, {"EventType", event.type}, {"ChangedFields", event.changedFields}});
}

} // namespace

// The name must be one listed in samples(), such as "punch", because the search result is
// dereferenced directly.
const RecordKind &kindNamed(const QString &name)
{
    return *std::ranges::find(samples(), name, [](const Sample &sample) { return QString(sample.name); })->kind;
}

void Rig::restart()
{
    // emplace destroys any earlier context first, so the sign-in, work order and connections below
    // have to be made again each time. Collected messages and the refresh count are not reset here
    // and carry over.
    context.emplace(hardware.platform, office.addresses());
    context->session.signIn({{"UserID", "101"}}, "ridgeline");
    context->session.workorder.WorkorderID = "2400117";
    QObject::connect(&sync(), &Synchroniser::message, [this](const QString &text) { messages.append(text); });
    QObject::connect(&sync(), &Synchroniser::unsaved, [this](const QString &text) { messages.append(text); });
    QObject::connect(&sync(), &Synchroniser::busy, [this](bool on) { busy = on; });
    QObject::connect(&sync(), &Synchroniser::refreshWanted, [this] { ++refreshesWanted; });
}

// Weather, census and observations have no branch of their own and go through the run for
// everything pending.
void Rig::run(const RecordKind &kind)
{
    if (&kind == &kinds::punchItems)
        sync().executePunchListPending(Pictures::AfterRecords);
    else if (&kind == &kinds::expenses)
        sync().executeExpensesPending(Pictures::AfterRecords);
    else if (&kind == &kinds::photos)
        sync().executeProgressListPending(Pictures::AfterRecords);
    else
        sync().ExecuteallPending();
    settle();
}

void Rig::add(const RecordKind &kind, const Row &values)
{
    Row row = std::ranges::find(samples(), &kind, &Sample::kind)->row;
    // Given values override the defaults before anything is stored: passing only ExpenseAmount
    // "20" keeps the id LID1. Adding two records of one kind therefore needs an explicit id to
    // tell them apart.
    row.set(values);
    Change change(context->store);
    change.append(kind.data.in(scope()), row);
    queue(change, kind, scope(), row, QueueEvent::added());
    QVERIFY(change.commit());
}

void Rig::edit(const RecordKind &kind, const Row &values, const QString &changedFields)
{
    // Works on the last row, so at least one must exist. The queue entry is built from this copy,
    // taken before the update, and changedFields is passed on as given, not worked out from
    // values.
    const Row row = rows(kind.data).last();
    Change change(context->store);
    change.updateFirst(kind.data.in(scope()), row, values);
    queue(change, kind, scope(), row, QueueEvent::edited(changedFields));
    QVERIFY(change.commit());
}

void Rig::attach(const RecordKind &kind, const QString &id, const QueuedPicture &picture, const QByteArray &bytes)
{
    Change change(context->store);
    // The picture's bytes and its queue entry share one change and the same file name, which links
    // them.
    sync().saveImageLocally(change, kind, picture.fileName, bytes);
    change.append(kind.pictureQueue.in(scope()),
                  {{kind.entryId, id}, {"ImageInstance", picture.instance}, {"FileName", picture.fileName}});
    QVERIFY(change.commit());
}
