/*
 * Measures how fast queued punch items reach the back office, how long saving a picture takes and
 * how long that holds up the event loop. Every run gets a fresh SignedIn, which joins a test
 * office, test hardware and the application's context, so no queue or file carries over to the
 * next. The work is put into a Change, committed, and then awaited through runUntil, which keeps
 * the event loop turning for the answers and the scaling.
 */
#include "Figures.h"

#include "context/Context.h"
#include "store/PendingQueues.h"
#include "support/Office.h"
#include "support/SamplePictures.h"
#include "support/TestPlatform.h"

#include <QAbstractEventDispatcher>
#include <QBuffer>
#include <QRandomGenerator>

#include <span>

namespace {

// The members build on one another in this order: the hardware takes the office's clock, and the
// context takes the hardware's platform and the office's addresses. The constructor's body signs
// in once all three exist.
struct SignedIn
{
    SignedIn()
    {
        context.session.signIn({{"UserID", "101"}}, "ridgeline");
        context.session.workorder.WorkorderID = "2400117";
    }

    Scope scope() const { return Scope::of(context.session); }

    Office office;
    TestPlatform hardware{office.clock};
    Context context{hardware.platform, office.addresses()};
};

// Twelve megapixels with a sensor's noise, which is what makes a photograph's file large.
QByteArray photograph()
{
    QImage image = QImage::fromData(samplePicture({4000, 3000}));
    // The fixed seed gives the same noise, and so the same picture, in every run.
    QRandomGenerator noise(1);
    // The span treats the image as one unbroken run of 32-bit pixels, 4000 times 3000 of them.
    for (QRgb &pixel : std::span(reinterpret_cast<QRgb *>(image.bits()), size_t(image.width()) * image.height()))
        pixel ^= (noise.generate() & 0x0f) * 0x010101;
    QBuffer jpeg;
    image.save(&jpeg, "JPEG", 90);
    return jpeg.data();
}

struct Save
{
    double total = 0;
    double longestStall = 0;
};

// As a form does it: the row, its entries and the picture in one change, and then the scaling.
Save savePicture(const QByteArray &bytes)
{
    SignedIn device;
    Context &context = device.context;
    Save save;

    QElapsedTimer awake;
    const QObject watcher;
    const auto *dispatcher = QAbstractEventDispatcher::instance();
    // A stall is the time from the event loop's waking to its next block. Invalidating the timer
    // keeps a stretch from being counted twice when two of the signals come in a row.
    const auto noteStall = [&] {
        if (awake.isValid())
            save.longestStall = std::max(save.longestStall, double(awake.nsecsElapsed()) / 1e6);
        awake.invalidate();
    };
    // The end of a picture's saving also closes a stretch; what follows is not counted until the
    // loop wakes again.
    QObject::connect(&context.sync.saver, &PictureSaver::finished, &watcher, noteStall);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &watcher, noteStall);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, &watcher, [&] { awake.start(); });

    save.total = millisecondsOf([&] {
        // The first stretch does not begin with a waking of the loop, so it is started by hand
        // here and closed by hand after the commit.
        awake.start();
        Change change(context.store);
        context.sync.saveImageLocally(change, kinds::punchItems, "a.jpg", bytes);
        change.append(files::punchList.in(device.scope()), samplePunchItems(1).first());
        punchList_AddPending(change, device.scope(), "100001", QueueEvent::added());
        punchList_AddPending(change, device.scope(), "100001", QueuedPicture{"before", "a.jpg"});
        require(bool(change.commit()), "the picture can be saved");
        noteStall();
        runUntil([&] { return context.sync.saver.isIdle(); });
    });
    // An idle saver alone does not prove success, so the picture's file has to be there too.
    require(context.store.exists(kinds::punchItems.picture(device.scope(), "a.jpg")), "the picture is scaled");
    return save;
}

} // namespace

Comparison queueDrain()
{
    constexpr int items = 200;
    const auto drain = [] {
        SignedIn device;
        // Both sides set the same delay, so the ratio compares the application's own overhead and
        // not the office's speed.
        device.office.setDelay("savePunchList_v3", 50ms);
        Change change(device.context.store);
        for (Row item : samplePunchItems(items)) {
            // What the bare call sends, so that the back office takes both alike.
            item.set({{"WorkorderPunchID", "LID" + item["WorkorderPunchID"]},
                      {"WorkorderAreaID", "11"},
                      {"UserID", "101"},
                      {"EntityID", "501"},
                      {"PunchRequiredDate", ""},
                      {"IsConfidential", "no"},
                      {"PunchBeforeImage", ""}});
            change.append(files::punchList.in(device.scope()), item);
            punchList_AddPending(change, device.scope(), item["WorkorderPunchID"], QueueEvent::added());
        }
        require(bool(change.commit()), "the queue can be filled");

        // Only the draining is timed; filling the queue is over by now.
        const double time = millisecondsOf([&] {
            device.context.sync.executePunchListPending();
            runUntil([&] { return !device.context.sync.punchItems.isWorking(); });
        });
        // The worker may also stop with entries left, which would make the time look good, so the
        // queue has to be empty.
        require(!device.context.sync.punchItems.holdsEntries(device.scope()), "the queue drains");
        return time;
    };
    const auto bareCalls = [] {
        SignedIn device;
        device.office.setDelay("savePunchList_v3", 50ms);
        return millisecondsOf([&] {
            // Each call waits for the answer to the one before. An answer that is not above zero
            // leaves the flag unset, and runUntil then ends the benchmark at its deadline.
            for (int call = 0; call < items; ++call) {
                bool answered = false;
                device.context.service
                    .savePunchList_v3("ridgeline", "2400117", "11", "Patch", "101", "501", "", "no", "0")
                    .then(&device.office, [&](const Reply &reply) { answered = reply.isAboveZero(); });
                runUntil([&] { return answered; });
            }
        });
    };
    return sideBySide(3, drain, bareCalls);
}

Comparison pictureSave()
{
    const QByteArray bytes = photograph();
    // The scaled image is made once, outside the timing. The baseline thus covers decoding the
    // photograph and encoding the small picture, but not the scaling itself.
    const QImage result = QImage::fromData(bytes).scaled(1280, 920);
    const auto decodeAndEncode = [&] {
        QBuffer jpeg;
        require(!QImage::fromData(bytes).isNull() && result.save(&jpeg, "JPEG", 90),
                "the baseline can decode and encode");
    };
    return sideBySide(
        9, [&] { return savePicture(bytes).total; }, [&] { return millisecondsOf(decodeAndEncode); });
}

Comparison pictureStall()
{
    const QByteArray bytes = photograph();
    // The baseline is a fixed 16 ms, about one frame at 60 Hz, and not a measurement. A median
    // longest stall of 12 ms gives a ratio of 0.75.
    return sideBySide(
        9, [&] { return savePicture(bytes).longestStall; }, [] { return 16.0; });
}
