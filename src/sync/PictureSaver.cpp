/*
 * Keeps incoming bytes under an ".unscaled" name until a single worker has encoded them for
 * upload. save() starts the work only once the caller's Change is committed. scale() reads the
 * bytes before handing them to the worker, and the result returns through the event loop to
 * store(), so the worker itself touches neither the files nor the sets.
 */
#include "PictureSaver.h"

#include "pictures/Pictures.h"
#include "store/LocalXMLOperations.h"

using namespace std::chrono_literals;

namespace {

StorePath unscaled(const StorePath &picture)
{
    return picture.withSuffix(".unscaled");
}

} // namespace

PictureSaver::PictureSaver(SyncEnvironment &environment)
    : m_environment(environment)
{
    m_workers.setMaxThreadCount(1); // A phone has memory for one decoded photograph.
}

void PictureSaver::save(Change &change, const StorePath &picture, const QByteArray &bytes)
{
    change.writeBytes(unscaled(picture), bytes);
    change.onCommitted([this, picture] {
        if (m_underWay.contains(picture))
            m_replacedMeanwhile.insert(picture);
        else
            scale(picture);
    });
}

bool PictureSaver::holds(const StorePath &picture) const
{
    return m_environment.store.exists(picture) || m_environment.store.exists(unscaled(picture));
}

QByteArray PictureSaver::bytesOf(const StorePath &picture) const
{
    const LocalXMLOperations &store = m_environment.store;
    // The unscaled file goes first, because the older scaled picture can still stand beside it.
    return store.imageByte(store.exists(unscaled(picture)) ? unscaled(picture) : picture);
}

bool PictureSaver::resume(const StorePath &picture)
{
    if (!m_underWay.contains(picture) && m_environment.store.exists(unscaled(picture)))
        scale(picture);
    return m_underWay.contains(picture);
}

void PictureSaver::scale(const StorePath &picture)
{
    m_underWay.insert(picture);
    m_workers.start([this, picture, bytes = bytesOf(picture)] {
        const auto jpeg = bytes.isEmpty() ? std::nullopt : std::optional(pictures::encodeForUpload(bytes));
        QMetaObject::invokeMethod(
            this, [this, picture, jpeg] { store(picture, jpeg); }, Qt::QueuedConnection);
    });
}

void PictureSaver::store(const StorePath &picture, const std::optional<QByteArray> &jpeg)
{
    // The result belongs to bytes that have since been replaced. The newer ones are scaled, and
    // finished() waits for them.
    if (m_replacedMeanwhile.remove(picture))
        return scale(picture);
    // This must precede finished(): a slot that calls resume() would otherwise be told that work
    // is still under way, and wait for a signal that does not come.
    m_underWay.remove(picture);
    if (!jpeg)
        return emit finished(picture, false);

    Change change(m_environment.store);
    // The user may have cleared the folder meanwhile.
    if (m_environment.store.exists(unscaled(picture))) {
        // Bytes that are no picture are removed with nothing written in their place, and the
        // result still counts as settled.
        change.removeFile(unscaled(picture));
        if (jpeg->isEmpty())
            emit m_environment.message(tr("Media Error"), 3s);
        else
            change.writeBytes(picture, *jpeg);
    }
    emit finished(picture, m_environment.succeeded(change.commit()));
}
