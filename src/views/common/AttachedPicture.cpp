/*
 * Shows one picture at a time, or a message in its place, from bytes at hand, a waiting file or a
 * download. Each way of showing goes through showNothing first, which releases the previous
 * picture and raises a counter. A download remembers the counter's value and is ignored if it has
 * moved on by the time the reply arrives. Changes are announced through the changed signal.
 */
#include "AttachedPicture.h"

#include "pictures/Pictures.h"
#include "services/Links.h"

AttachedPicture::AttachedPicture(Context &context, QObject *parent)
    : QObject(parent)
    , m_context(context)
{
}

AttachedPicture::~AttachedPicture()
{
    // The shared picture store keeps what was put there, so the entry is taken out along with its
    // owner.
    m_context.pictures.remove(m_source);
}

void AttachedPicture::showNothing()
{
    // Makes the reply of any download still out stale, so it cannot replace what is shown next.
    ++m_showing;
    m_context.pictures.remove(std::exchange(m_source, {}));
    m_message.clear();
    m_loading = false;
    // This also emits changed, so callers need not announce the cleared state themselves.
    setNote({});
}

void AttachedPicture::showBytes(const QByteArray &bytes)
{
    showNothing();
    if (pictures::looksLikePicture(bytes)) {
        m_source = m_context.pictures.put(bytes);
        emit changed();
    }
}

void AttachedPicture::showUploaded(const QString &folder, const QString &fileName, const QString &missing)
{
    const GlobalLoginUser &user = m_context.session.user;
    if (!user.isOnline)
        return showMessage(tr("Please connect to the internet to view image"));
    const QUrl address = links::attachment(user, user.CompanyLogin, folder, fileName);
    if (!address.isValid())
        return showMessage(tr("Error retrieving image"));

    // Has to come before the request: it clears the loading mark set next, and raises the counter
    // that the callback captures.
    showNothing();
    m_loading = true;
    emit changed();
    // A punch item's or receipt's picture that the host refuses is as missing as one it lacks; a report photo's is
    // missing only when the host says it has none.
    m_context.http.get(QNetworkRequest(address), this,
                       [this, folder, missing, showing = m_showing](const HttpReply &reply) {
                           // If this request captured 5 and something else has been shown since,
                           // the counter is at least 6 and the reply is dropped.
                           if (showing != m_showing)
                               return;
                           if (reply.status == 404 || (reply.status == 403 && folder != "ProgressRep"))
                               return showMessage(missing);
                           // Any other failure, or what is no picture, would read as a record without one.
                           if (!reply.succeeded() || !pictures::looksLikePicture(reply.body))
                               return showMessage(tr("Error retrieving image"));
                           showBytes(reply.body);
                       });
}

void AttachedPicture::showWaiting(const StorePath &file, bool couldBeSent)
{
    // The note comes second because showBytes clears it. It appears even when the file's bytes are
    // no picture.
    showBytes(m_context.sync.saver.bytesOf(file));
    setNote(couldBeSent ? tr("This image has not been uploaded. please press ''Upload Pending Image''")
                        : tr("This image has not been uploaded. please connect to the internet and try again"),
            couldBeSent);
}

void AttachedPicture::showMessage(const QString &message)
{
    showNothing();
    m_message = message;
    emit changed();
}

void AttachedPicture::setNote(const QString &note, bool uploadOffered)
{
    m_note = note;
    m_uploadOffered = uploadOffered;
    emit changed();
}
