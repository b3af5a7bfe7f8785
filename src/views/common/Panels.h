#pragma once

#include "RowListModel.h"
#include "SpinnerDate.h"
#include "context/AppView.h"

// The panels that open over a screen, one at a time: a list to pick from, a date, a text, the way to a picture, a
// question, a zoomed picture. A screen says what to ask and what to do with the answer; PanelHost draws it.
//
// While a panel is open the screen is in the state that the request names, and afterwards in the one it was in before.
// A screen that changes its state closes the panel.
class Panels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("They belong to a screen")
    Q_PROPERTY(Kind kind MEMBER m_kind NOTIFY kindChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString controlName MEMBER m_controlName NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(RowListModel *choices MEMBER m_choices CONSTANT)
    Q_PROPERTY(QString renderer MEMBER m_renderer NOTIFY changed)
    Q_PROPERTY(QString emptyText MEMBER m_emptyText NOTIFY changed)
    Q_PROPERTY(int currentIndex MEMBER m_currentIndex NOTIFY changed)
    Q_PROPERTY(bool readOnly MEMBER m_readOnly NOTIFY changed)
    Q_PROPERTY(bool saves MEMBER m_saves NOTIFY changed)
    Q_PROPERTY(bool focuses MEMBER m_focuses NOTIFY changed)
    Q_PROPERTY(SpinnerDate *date MEMBER m_date CONSTANT)
    Q_PROPERTY(QUrl picture MEMBER m_picture NOTIFY changed)

public:
    enum Kind { None, Choice, Date, Text, Picture, Question, Zoom };
    Q_ENUM(Kind)

    // A field of a row, or a text made from the row.
    using RowText = std::variant<const char *, std::function<QString(const Row &)>>;

    struct ChoiceRequest
    {
        QString state;
        QString title;
        QString listName;
        Rows rows;
        RowText text = "text";
        RowText detail = "detail";
        qsizetype currentIndex = -1;
        QString renderer; // The name of one of ui/renderers; the plain row without one.
        bool backdropCancels = false;
        QString emptyText; // What an empty list says; nothing without one.
        // A tap on the row that is chosen already picks nothing and leaves the panel open.
        bool takesOnlyChanges = false;
    };

    struct DateRequest
    {
        QString state;
        QString title;
        QDate date;                      // Today when it is invalid, unless the spinner is to keep its date.
        bool keepsShownDate = false;     // An invalid date leaves the spinner on the date it shows.
        std::function<void(QDate)> spun; // Follows the spinner, whether or not the date is then selected.
    };

    struct TextRequest
    {
        QString state;
        QString title;
        QString boxName;
        QString text;
        bool readOnly = false;
        // With Save in place of Continue. The panel then keeps the text until the screen calls close().
        bool saves = false;
        // What was in the box at Cancel is there again when the same panel is next opened.
        bool keepsDraft = false;
        // Whether the box takes the focus, and with it the keyboard, as the panel opens.
        bool focuses = true;
    };

    struct QuestionRequest
    {
        QString state;
        QString labelName;
        QString text;
        bool backdropCancels = false;
    };

    explicit Panels(AppView &view);

    void choose(const ChoiceRequest &request, std::function<void(const Row &)> picked);
    void askDate(const DateRequest &request, std::function<void(QDate)> selected);
    void askText(const TextRequest &request, std::function<void(const QString &)> confirmed);
    // Offers camera and library. The answer is empty when the user cancels or the capture fails.
    // With `dismissed`, the panel's own Cancel calls that instead of giving an empty answer.
    using PictureHandler = std::function<void(const std::optional<MediaFile> &)>;
    void askPicture(const QString &state, const QString &title, PictureHandler answered,
                    std::function<void()> dismissed = {});
    // The same without the panel, for a screen with camera and library buttons of its own.
    void acquirePicture(MediaSource::Kind source, PictureHandler answered);
    // The question stays until the screen calls close() or changes its state. Without `no`, No closes it.
    void ask(const QuestionRequest &request, std::function<void()> yes, std::function<void()> no = {});

    bool isOpen() const { return m_kind != None; }
    void close();
    // The open text panel shows `text` and can no longer confirm it.
    void holdText(const QString &text);

    // The same as the slot, and `closed` runs when the user closes the picture.
    void zoom(const QUrl &picture, const std::function<void()> &closed);

public slots:
    void zoom(const QUrl &picture);

    void pick(int index);
    void confirmText(const QString &text);
    void cancelText(const QString &draft);
    void useCamera();
    void useLibrary();
    void accept();
    void cancel();
    void tapBackdrop();

signals:
    void kindChanged();
    void changed();

private:
    struct Handlers
    {
        std::function<void(int)> picked;
        std::function<void(QDate)> spun;
        std::function<void(const QString &)> confirmed;
        PictureHandler acquired;
        std::function<void()> accepted;
        std::function<void()> cancelled;
        bool backdropCancels = false;
    };

    void open(Kind kind, const QString &state, const QString &title, Handlers handlers);
    void dismiss();

    AppView &m_view;
    Kind m_kind = None;
    Handlers m_handlers;
    QString m_state;
    QString m_stateBefore;
    QString m_title;
    QString m_controlName;
    QString m_text;
    RowListModel *const m_choices;
    QString m_renderer;
    QString m_emptyText;
    int m_currentIndex = -1;
    bool m_readOnly = false;
    bool m_saves = false;
    bool m_focuses = true;
    SpinnerDate *const m_date;
    QUrl m_picture;
    bool m_keepsDraft = false;
    QHash<QString, QString> m_drafts; // By state.
};
