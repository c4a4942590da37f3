#pragma once
// The challenge panel of a turn: the challenge with the players' names filled
// in, the current player's name and large avatar, the like and dislike counts
// running up from zero, and like, dislike and done (or, for the rate-the-app
// dare, the rate control). Like and dislike send a review without waiting.
// What the panel shows is bound to the properties below; the layout hands
// over the panel group and the buttons. A dare with a time carries a
// countdown on its card, which stops with the turn.
#include "Category.h"
#include "Countdown.h"
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *likeBtn MEMBER likeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *dislikeBtn MEMBER dislikeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *doneBtn MEMBER doneBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rateBtn MEMBER rateBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *countdownBtn MEMBER countdownBtn NOTIFY referencesChanged)
    // The colours the category colour is made readable with (see ZibPanelManager).
    Q_PROPERTY(QColor shadeColor MEMBER shadeColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY referencesChanged)

    // What the panel shows.
    Q_PROPERTY(QString playerName READ playerName NOTIFY playerChanged)
    Q_PROPERTY(QUrl avatarSource READ avatarSource NOTIFY playerChanged)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY playerChanged)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY backgroundChanged)
    // The category colour as the panel draws it behind its texts: under as
    // much of the shade as white text needs.
    Q_PROPERTY(QColor backdropColor READ backdropColor NOTIFY backgroundChanged)
    Q_PROPERTY(QString challengeText READ challengeText NOTIFY challengeChanged)
    // "Truth" or "Dare" in the current language.
    Q_PROPERTY(QString kindLabel READ kindLabel NOTIFY challengeChanged)
    // The rate control stands in for like and dislike.
    Q_PROPERTY(bool rateDareShown READ rateDareShown NOTIFY challengeChanged)
    Q_PROPERTY(QString likeCount READ likeCount NOTIFY countsChanged)
    Q_PROPERTY(QString dislikeCount READ dislikeCount NOTIFY countsChanged)
    // An own question's text is styled text (its placeholders in bold); every
    // other challenge shows as plain text. The layout binds the text format
    // and the spoken text to these.
    Q_PROPERTY(bool styledContent READ styledContent NOTIFY challengeChanged)
    Q_PROPERTY(QString spokenContent READ spokenContent NOTIFY challengeChanged)
    // The countdown of the challenge's time (off for a challenge without one).
    Q_PROPERTY(Countdown *countdown READ countdown CONSTANT)
public:
    explicit ContentPanelManager(QQuickItem *parent = nullptr);

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> likeBtn;
    QPointer<QQuickItem> dislikeBtn;
    QPointer<QQuickItem> doneBtn;
    QPointer<QQuickItem> rateBtn;
    QPointer<QQuickItem> countdownBtn;
    QColor shadeColor = QColor(0x1B, 0x15, 0x30);
    QColor textColor = Qt::white;

    void ShowResultPanel();
    void SetupScreen();
    void LikeDislike(bool isLike);
    void ClickDone();
    void HideResultPanel();
    void ChangeBackgroundColorFromCat(const CategoryPtr &cat);

    // "N0" below 1000, else v / 1000 as "N1" followed by "k", in the current
    // language's number format.
    static QString FormatCount(double v);
    // The values the counts run up to: both x 100 when both are below 100,
    // else both x 10 when both are below 1000, else unchanged.
    static QPair<int, int> DisplayedCounts(int like, int dislike);
    // The challenge text with "{Player1}" and "{Player2}" replaced by the names.
    static QString FillNames(const QString &text, const QString &player1, const QString &player2);
    // The review address of a challenge on the content server.
    static QUrl ReviewUrl(const QString &contentBase, int challengeId, bool isLike);

    QString playerName() const { return m_playerName; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor backdropColor() const { return m_backdropColor; }
    QString challengeText() const { return m_challengeText; }
    QString kindLabel() const { return m_kindLabel; }
    bool rateDareShown() const { return m_rateDareShown; }
    QString likeCount() const { return m_likeCount; }
    QString dislikeCount() const { return m_dislikeCount; }

    bool styledContent() const { return m_styledContent; }
    QString spokenContent() const { return m_spokenContent; }
    Countdown *countdown() const { return m_countdown; }
signals:
    void referencesChanged();
    void playerChanged();
    void backgroundChanged();
    void challengeChanged();
    void countsChanged();
    // The challenge's time ran out.
    void countdownFinished();

private:
    void setCounts(const QString &like, const QString &dislike);

    QString m_playerName;
    QUrl m_avatarSource;
    QColor m_avatarColor;
    QColor m_backgroundColor;
    QColor m_backdropColor;
    QString m_challengeText;
    QString m_kindLabel;
    bool m_rateDareShown = false;
    QString m_likeCount;
    QString m_dislikeCount;
    bool m_styledContent = false;
    QString m_spokenContent;
    quint64 m_likeTween = 0;
    quint64 m_dislikeTween = 0;
    Countdown *m_countdown = nullptr;
};
