#pragma once
// The challenge panel of a turn: the challenge with the players' names filled
// in, the current player's name and large avatar, the like and dislike counts
// running up from zero, and like, dislike and done (or, for the rate-the-app
// dare, the rate control). Like and dislike send a review without waiting.
#include "Category.h"
#include "PanelGroup.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ContentPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *contentText MEMBER contentText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *nameText MEMBER nameText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarImage MEMBER avatarImage NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *avatarBg MEMBER avatarBg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *contentBg MEMBER contentBg NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *likeDislikeObject MEMBER likeDislikeObject NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *likeBtn MEMBER likeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *dislikeBtn MEMBER dislikeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *likeCountText MEMBER likeCountText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *dislikeCountText MEMBER dislikeCountText NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *doneBtn MEMBER doneBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rateObject MEMBER rateObject NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rateBtn MEMBER rateBtn NOTIFY referencesChanged)
    // Optional: the label that says whether the challenge is a truth or a dare.
    Q_PROPERTY(QQuickItem *kindText MEMBER kindText NOTIFY referencesChanged)
    // An own question's text is styled text (its placeholders in bold); every
    // other challenge shows as plain text. The layout binds the text format
    // and the spoken text to these.
    Q_PROPERTY(bool styledContent READ styledContent NOTIFY contentChanged)
    Q_PROPERTY(QString spokenContent READ spokenContent NOTIFY contentChanged)
public:
    explicit ContentPanelManager(QQuickItem *parent = nullptr);

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> contentText;
    QPointer<QQuickItem> nameText;
    QPointer<QQuickItem> avatarImage;
    QPointer<QQuickItem> avatarBg;
    QPointer<QQuickItem> contentBg;
    QPointer<QQuickItem> likeDislikeObject;
    QPointer<QQuickItem> likeBtn;
    QPointer<QQuickItem> dislikeBtn;
    QPointer<QQuickItem> likeCountText;
    QPointer<QQuickItem> dislikeCountText;
    QPointer<QQuickItem> doneBtn;
    QPointer<QQuickItem> rateObject;
    QPointer<QQuickItem> rateBtn;
    QPointer<QQuickItem> kindText;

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

    bool styledContent() const { return m_styledContent; }
    QString spokenContent() const { return m_spokenContent; }

signals:
    void referencesChanged();
    void contentChanged();

private:
    bool m_styledContent = false;
    QString m_spokenContent;
    quint64 m_likeTween = 0;
    quint64 m_dislikeTween = 0;
};
