#pragma once
// The challenge panel of a turn: the challenge with the players' names filled
// in, the current player's name and large avatar, the like and dislike counts
// running up from zero, and like, dislike and done (or, for the rate-the-app
// dare, the rate control). Like and dislike send a review without waiting
// and show that they were taken (the count steps up, the button pulses) for
// half a second before the next turn. A dare with a time carries a countdown
// on its card, which stops with the turn.
// It is handed the game (`game`): a challenge drawn opens the panel, and
// closing it starts the game's next turn. The layout binds what the panel
// shows and its PanelState and calls LikeDislike, ClickDone and ClickRate.
#include "Category.h"
#include "Countdown.h"
#include "GameplayManager.h"
#include "PanelState.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameplayManager *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(PanelState *panel READ panel CONSTANT)
    // The colours the category colour is made readable with (see ZibPanelManager).
    Q_PROPERTY(QColor shadeColor MEMBER shadeColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY coloursChanged)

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
    // "Another" is offered while the category holds another challenge for
    // the turn (never with the rate-the-app dare).
    Q_PROPERTY(bool anotherShown READ anotherShown NOTIFY challengeChanged)
    Q_PROPERTY(QString likeCount READ likeCount NOTIFY countsChanged)
    Q_PROPERTY(QString dislikeCount READ dislikeCount NOTIFY countsChanged)
    // An own question's text is styled text (its placeholders in bold); every
    // other challenge shows as plain text. The layout binds the text format
    // and the spoken text to these.
    Q_PROPERTY(bool styledContent READ styledContent NOTIFY challengeChanged)
    Q_PROPERTY(QString spokenContent READ spokenContent NOTIFY challengeChanged)
    // Motion, on the platform clock. The card comes in as the panel opens:
    // cardReveal runs from 0 to 1 (eased out) and rests at 1. A like or
    // dislike is acknowledged before the panel closes: its count steps up and
    // reviewPulse runs from 0 to 1 on the pressed button (pulsed), then 0.
    Q_PROPERTY(double cardReveal READ cardReveal NOTIFY cardRevealChanged)
    Q_PROPERTY(double reviewPulse READ reviewPulse NOTIFY reviewPulseChanged)
    Q_PROPERTY(Review pulsed READ pulsed NOTIFY reviewPulseChanged)
    // The countdown of the challenge's time (off for a challenge without one).
    Q_PROPERTY(Countdown *countdown READ countdown CONSTANT)
public:
    // The review a press gave, for the pulse of its button.
    enum class Review { None, Like, Dislike };
    Q_ENUM(Review)

    static constexpr double RevealSeconds = 0.35;
    // How long a like or dislike shows before the next turn starts; the
    // count's step takes the first part of it.
    static constexpr double AcknowledgeSeconds = 0.5;
    static constexpr double CountStepSeconds = 0.2;

    explicit ContentPanelManager(QQuickItem *parent = nullptr);

    QColor shadeColor = QColor(0x1B, 0x15, 0x30);
    QColor textColor = Qt::white;

    void ShowResultPanel();
    void SetupScreen();
    Q_INVOKABLE void LikeDislike(bool isLike);
    Q_INVOKABLE void ClickDone();
    // The rate control of the rate-the-app dare: the rating page, then the next turn.
    Q_INVOKABLE void ClickRate();
    // "Another": the game's next fitting challenge in place of this one, on
    // the open panel; no review is sent and the turn goes on.
    Q_INVOKABLE void ClickAnother();
    void HideResultPanel();
    void ChangeBackgroundColorFromCat(const CategoryPtr &cat);

    // "N0" below 1000, else v / 1000 as "N1" followed by "k", in the current
    // language's number format.
    static QString FormatCount(double v);
    // The values the counts run up to: both x 100 when both are below 100,
    // else both x 10 when both are below 1000, else unchanged.
    static QPair<int, int> DisplayedCounts(int like, int dislike);
    // The challenge text with "{Player1}" and "{Player2}" replaced by the names.
    // (In French the names' forms are settled before, see FrenchElision.)
    static QString FillNames(const QString &text, const QString &player1, const QString &player2);
    // The review address of a challenge on the content server.
    static QUrl ReviewUrl(const QString &contentBase, int challengeId, bool isLike);

    GameplayManager *game() const { return m_game; }
    void setGame(GameplayManager *game);
    PanelState *panel() { return &m_panel; }

    QString playerName() const { return m_playerName; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor backdropColor() const { return m_backdropColor; }
    QString challengeText() const { return m_challengeText; }
    QString kindLabel() const { return m_kindLabel; }
    bool rateDareShown() const { return m_rateDareShown; }
    bool anotherShown() const { return m_anotherShown; }
    QString likeCount() const { return m_likeCount; }
    QString dislikeCount() const { return m_dislikeCount; }

    bool styledContent() const { return m_styledContent; }
    QString spokenContent() const { return m_spokenContent; }
    double cardReveal() const { return m_cardReveal; }
    double reviewPulse() const { return m_reviewPulse; }
    Review pulsed() const { return m_pulsed; }
    // Whether a like or dislike is being shown before the panel closes.
    bool acknowledging() const { return m_ackTween != 0; }
    Countdown *countdown() const { return m_countdown; }
signals:
    void gameChanged();
    void coloursChanged();
    void playerChanged();
    void backgroundChanged();
    void challengeChanged();
    void countsChanged();
    void cardRevealChanged();
    void reviewPulseChanged();
    // The challenge's time ran out.
    void countdownFinished();

private:
    void setCounts(const QString &like, const QString &dislike);
    void revealCard();
    void setCardReveal(double reveal);
    void acknowledge(bool isLike);
    void setReviewPulse(double pulse, Review review);
    void stopMotion();

    QPointer<GameplayManager> m_game;
    PanelState m_panel{PanelState::Start::Hidden, this};
    QString m_playerName;
    QUrl m_avatarSource;
    QColor m_avatarColor;
    QColor m_backgroundColor;
    QColor m_backdropColor;
    QString m_challengeText;
    QString m_kindLabel;
    bool m_rateDareShown = false;
    bool m_anotherShown = false;
    QString m_likeCount;
    QString m_dislikeCount;
    bool m_styledContent = false;
    QString m_spokenContent;
    quint64 m_likeTween = 0;
    quint64 m_dislikeTween = 0;
    // The values the counts ran up to and the scale they were shown at.
    QPair<int, int> m_shownCounts;
    int m_countScale = 1;
    double m_cardReveal = 1.0;
    double m_reviewPulse = 0.0;
    Review m_pulsed = Review::None;
    quint64 m_revealTween = 0;
    quint64 m_ackTween = 0;
    quint64 m_stepTween = 0;
    Countdown *m_countdown = nullptr;
};
