/*
 * Runs one panel at a time as a state of its screen. A request fills the fields that the panel
 * draws, then open() stores the handlers and sets the screen's state; the user's taps come back
 * through the slots, which run those handlers. close() restores the earlier state, while dismiss()
 * drops just the handlers and the kind, which is also what happens when the screen moves to
 * another state by itself.
 */
#include "Panels.h"

#include "pictures/Pictures.h"

namespace {

// Takes a copy: a handler may open the next panel, which replaces the handlers.
template <typename Handler, typename... Values>
void run(Handler handler, const Values &...values) // NOLINT(performance-unnecessary-value-param)
{
    if (handler)
        handler(values...);
}

QString textOf(const Row &row, const Panels::RowText &text)
{
    const auto *field = std::get_if<const char *>(&text);
    return field ? row[*field] : std::get<1>(text)(row);
}

} // namespace

Panels::Panels(AppView &view)
    : QObject(&view)
    , m_view(view)
    , m_choices(new RowListModel({{"text", "text"}, {"detail", "detail"}}, this))
    , m_date(new SpinnerDate(view, this))
{
    connect(m_date, &SpinnerDate::spun, this, [this](QDate date) {
        if (m_kind == Date)
            run(m_handlers.spun, date);
    });
    connect(&view, &View::left, this, &Panels::dismiss);
    connect(&view, &View::stateChanged, this, [this] {
        if (m_view.state() != m_state)
            dismiss();
    });
}

void Panels::choose(const ChoiceRequest &request, std::function<void(const Row &)> picked)
{
    dismiss();
    Rows choices;
    for (const Row &row : request.rows)
        choices.append({{"text", textOf(row, request.text)}, {"detail", textOf(row, request.detail)}});
    m_choices->setRows(choices);
    m_controlName = request.listName;
    m_renderer = request.renderer;
    m_emptyText = request.emptyText;
    m_currentIndex = int(request.currentIndex);

    // The handler keeps the full rows, because the model holds just two texts of each; both have
    // the same order, so the index fits either.
    const auto pick = [this, rows = request.rows, onlyChanges = request.takesOnlyChanges,
                       picked = std::move(picked)](int index) {
        if (onlyChanges && index == m_currentIndex)
            return;
        // Closed first, so that `picked` may open the next panel or change the state without
        // close() undoing it.
        close();
        picked(rows.value(index));
    };
    open(Choice, request.state, request.title, {.picked = pick, .backdropCancels = request.backdropCancels});
}

void Panels::askDate(const DateRequest &request, std::function<void(QDate)> selected)
{
    const bool keeps = request.keepsShownDate && !request.date.isValid() && m_date->date().isValid();
    m_date->setDate(keeps ? m_date->date() : request.date);
    const auto select = [this, selected = std::move(selected)] {
        close();
        selected(m_date->date());
    };
    open(Date, request.state, request.title, {.spun = request.spun, .accepted = select});
    // The handler hears the starting date too, so whatever follows the spinner is right before the
    // first spin.
    run(request.spun, m_date->date());
}

void Panels::askText(const TextRequest &request, std::function<void(const QString &)> confirmed)
{
    m_controlName = request.boxName;
    // A kept draft replaces the request's text once and is then removed; another Cancel has to
    // store it again.
    m_text = m_drafts.value(request.state, request.text);
    m_drafts.remove(request.state);
    m_keepsDraft = request.keepsDraft;
    m_readOnly = request.readOnly;
    m_saves = request.saves;
    m_focuses = request.focuses;
    const auto confirm = [this, confirmed = std::move(confirmed)](const QString &text) {
        if (!m_saves)
            close();
        confirmed(text);
    };
    open(Text, request.state, request.title, {.confirmed = confirm});
}

void Panels::holdText(const QString &text)
{
    m_text = text;
    m_readOnly = true;
    emit changed();
}

void Panels::askPicture(const QString &state, const QString &title, PictureHandler answered,
                        std::function<void()> dismissed)
{
    const auto answer = [this, answered = std::move(answered)](const std::optional<MediaFile> &picture) {
        close();
        answered(picture);
    };
    open(Picture, state, title, {.acquired = answer, .cancelled = [this, answer, dismissed = std::move(dismissed)] {
                                     if (!dismissed)
                                         return answer(std::nullopt);
                                     close();
                                     dismissed();
                                 }});
}

void Panels::acquirePicture(MediaSource::Kind source, PictureHandler answered)
{
    MediaSource &media = m_view.context().platform.media;
    // An unsupported source gives no answer, so an open picture panel stays and its other button
    // can still be used.
    if (!media.isSupported(source)) {
        return m_view.toast(source == MediaSource::Kind::Camera ? tr("Camera is not supported.")
                                                                : tr("Image browsing is not supported on this device"));
    }
    media.acquire(source, this,
                  [this, answered = std::move(answered)](MediaSource::Outcome outcome, const MediaFile &file) {
                      if (!m_view.isActive())
                          return;
                      // A completed capture whose bytes do not look like a picture counts as a
                      // media error and answers empty, which closes the picture panel.
                      if (outcome == MediaSource::Outcome::Completed && pictures::looksLikePicture(file.bytes))
                          return run(answered, file);
                      m_view.toast(outcome == MediaSource::Outcome::Cancelled ? tr("Camera Operation Cancelled")
                                                                              : tr("Media Error"));
                      run(answered, std::nullopt);
                  });
}

void Panels::ask(const QuestionRequest &request, std::function<void()> yes, std::function<void()> no)
{
    m_controlName = request.labelName;
    m_text = request.text;
    open(Question, request.state, {},
         {.accepted = std::move(yes), .cancelled = std::move(no), .backdropCancels = request.backdropCancels});
}

void Panels::zoom(const QUrl &picture)
{
    zoom(picture, {});
}

void Panels::zoom(const QUrl &picture, const std::function<void()> &closed)
{
    m_picture = picture;
    open(Zoom, "photozoom", {}, {.cancelled = [this, closed] {
             close();
             if (closed)
                 closed();
         }});
}

void Panels::close()
{
    // If the screen has moved on to a state of its own, that state stays; just the state that the
    // panel set is taken back.
    if (m_view.state() == m_state)
        m_view.setState(m_stateBefore);
    dismiss();
}

void Panels::pick(int index)
{
    run(m_handlers.picked, index);
}

void Panels::confirmText(const QString &text)
{
    run(m_handlers.confirmed, text);
}

void Panels::cancelText(const QString &draft)
{
    // Drafts are keyed by the panel's state, so two text panels with the same state name share a
    // draft.
    if (m_keepsDraft)
        m_drafts.insert(m_state, draft);
    cancel();
}

void Panels::useCamera()
{
    // The handler is passed by value, so it outlives a panel that is closed before the capture
    // ends.
    acquirePicture(MediaSource::Kind::Camera, m_handlers.acquired);
}

void Panels::useLibrary()
{
    acquirePicture(MediaSource::Kind::Library, m_handlers.acquired);
}

void Panels::accept()
{
    run(m_handlers.accepted);
}

void Panels::cancel()
{
    if (m_handlers.cancelled)
        run(m_handlers.cancelled);
    else
        close();
}

void Panels::tapBackdrop()
{
    if (m_handlers.backdropCancels)
        cancel();
}

// Say a screen in "list" opens a panel in "date", and that one leads to another in "text": the
// second call finds the screen's state equal to m_state and keeps "list" as the state to return
// to.
void Panels::open(Kind kind, const QString &state, const QString &title, Handlers handlers)
{
    // One panel may lead straight to the next; the last one closes to where the first was opened.
    if (m_view.state() != m_state)
        m_stateBefore = m_view.state();
    m_state = state;
    m_title = title;
    m_handlers = std::move(handlers);
    m_kind = kind;
    emit changed();
    emit kindChanged();
    // This comes last, because the stateChanged handler compares with m_state: with the old value
    // there, it would dismiss the panel that is just opening.
    m_view.setState(state);
}

void Panels::dismiss()
{
    // A running handler may get here through close(); run() holds its own copy, so clearing the
    // stored one does not destroy it in mid-call.
    m_handlers = {};
    if (std::exchange(m_kind, None) != None)
        emit kindChanged();
}
