/*
 * Fills the challenge panel for a turn and ends that turn from its buttons. ShowResultPanel runs
 * SetupScreen, which reads players, category and challenge from GameData and GameplayManager,
 * rewires the buttons and resets the countdown, and then opens the panel group. Like, dislike,
 * done and rate all end in HideResultPanel, which hands control back to the game manager. Two
 * tweens write the counts over time; their ids are kept so that a later setup can cancel them.
 */
#include "ContentPanelManager.h"
#include "GameData.h"
#include "GameplayKeys.h"
#include "GameplayManager.h"
#include "OwnQuestionsInPlay.h"
#include "PlayerAvatar.h"
#include "Platform.h"
#include "ReadableShade.h"
#include "SpecialText.h"
#include "Ui.h"
#include "UsageCounters.h"

#include <QLocale>
#include <cmath>

namespace {
// The counts use the digit grouping and decimal mark of the current
// language's usual locale: English "1,500" and "1.5k", French "1,5k",
// Italian, Spanish and German "1,5k".
QLocale countLocale()
{
    // Without a platform, as for a language not named below, the English format is used.
    const QString language = Platform::exists() ? Platform::current().localisation().currentLanguage() : QString();
    if (language == QLatin1String("French"))
        return QLocale(QLocale::French, QLocale::France);
    if (language == QLatin1String("Italian"))
        return QLocale(QLocale::Italian, QLocale::Italy);
    if (language == QLatin1String("Spanish"))
        return QLocale(QLocale::Spanish, QLocale::Spain);
    if (language == QLatin1String("German"))
        return QLocale(QLocale::German, QLocale::Germany);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}
}  // namespace

ContentPanelManager::ContentPanelManager(QQuickItem *parent)
    : ScreenComponent(parent), m_countdown(new Countdown(this))
{
    connect(m_countdown, &Countdown::finished, this, [this] {
        // A panel whose screen has closed has no one left to tell.
        if (isLive())
            emit countdownFinished();
    });
}

QString ContentPanelManager::FormatCount(double v)
{
    // The tweens pass fractions, so both forms round: 1550 gives 15.5, then 16, then "1.6k". The
    // branch is chosen before rounding, so 999.6 shows as "1,000" without the k.
    const QLocale locale = countLocale();
    // Halves round away from zero, as the standard number formats do.
    if (v >= 1000.0)
        return locale.toString(std::round(v / 100.0) / 10.0, 'f', 1) + QLatin1Char('k');
    return locale.toString(qint64(std::round(v)));
}

QPair<int, int> ContentPanelManager::DisplayedCounts(int like, int dislike)
{
    // One factor serves both counts, which keeps their ratio: 40 and 7 become 4000 and 700. The
    // larger count decides, so 150 and 20 become 1500 and 200.
    if (like < 100 && dislike < 100)
        return {like * 100, dislike * 100};
    if (like < 1000 && dislike < 1000)
        return {like * 10, dislike * 10};
    return {like, dislike};
}

QString ContentPanelManager::FillNames(const QString &text, const QString &player1, const QString &player2)
{
    QString out = text;
    out.replace(QStringLiteral("{Player1}"), player1);
    out.replace(QStringLiteral("{Player2}"), player2);
    return out;
}

QUrl ContentPanelManager::ReviewUrl(const QString &contentBase, int challengeId, bool isLike)
{
    return QUrl(contentBase + QStringLiteral("/api/zib/review/") + QString::number(challengeId) + QLatin1Char('/')
                + GameData::AppName() + QLatin1Char('/')
                + (isLike ? QStringLiteral("great") : QStringLiteral("bad")));
}

void ContentPanelManager::ShowResultPanel()
{
    // The content is set before the group opens, so the panel does not appear with the last turn's
    // text. Setup also runs when there is no group.
    SetupScreen();
    if (!thisGroup)
        return;
    thisGroup->openInteractive(0.1);
}

void ContentPanelManager::setCounts(const QString &like, const QString &dislike)
{
    // The tweens call this at each step, and many steps round to the same text; bindings are told
    // only of a visible change.
    if (like == m_likeCount && dislike == m_dislikeCount)
        return;
    m_likeCount = like;
    m_dislikeCount = dislike;
    emit countsChanged();
}

void ContentPanelManager::SetupScreen()
{
    auto *game = GameplayManager::Instance.data();
    auto &platform = Platform::current();

    // Setup runs again for each turn and click handlers add up, as the two on rateBtn below show.
    // Without this clearing, one tap would act once for every turn set up so far.
    for (auto *b : {likeBtn.data(), dislikeBtn.data(), doneBtn.data(), rateBtn.data(), countdownBtn.data()})
        ui::removeAllClicks(b);
    ui::onClick(likeBtn, [this] { LikeDislike(true); });
    ui::onClick(dislikeBtn, [this] { LikeDislike(false); });
    ui::onClick(doneBtn, [this] { ClickDone(); });
    ui::onClick(countdownBtn, [this] { m_countdown->toggle(); });

    const PlayerPtr current = GameData::CurrentPlayer();
    const PlayerPtr second = GameData::SecondPlayer();
    m_playerName = current ? current->strname : QString();
    const AvatarPtr avatar = avatarOf(current);
    m_avatarSource = avatar ? QUrl(avatar->fullSizeAvatarSprite.source) : QUrl();
    if (avatar)
        m_avatarColor = avatar->avatarBgColor.toQColor();
    emit playerChanged();
    if (game)
        ChangeBackgroundColorFromCat(game->currentCat);

    const ChalengePtr challenge = game ? game->currentChallenge : nullptr;
    // True only when game is set, which is why the rate-dare branch below uses game without a
    // check.
    const bool rateDare = game && game->showratedare;

    if (!rateDare) {
        // A quick earlier turn may still run its count tweens: they stop
        // here so they cannot overwrite this turn's counts.
        platform.tweens().cancel(m_likeTween);
        platform.tweens().cancel(m_dislikeTween);
        const int like = challenge ? challenge->like : 0;
        const int dislike = challenge ? challenge->dislike : 0;
        // One missing side hides both counts: 50 likes and 0 dislikes show nothing at all.
        if (like == 0 || dislike == 0) {
            setCounts(QString(), QString());
        } else {
            const QString zero = FormatCount(0);
            setCounts(zero, zero);
            const auto shown = DisplayedCounts(like, dislike);
            // Each tween writes its own count and passes the other's current text along, so the
            // two can run side by side without undoing each other.
            m_likeTween = platform.tweens().number(
                this, 0.0, shown.first, 1.5, [this](double v) { setCounts(FormatCount(v), m_dislikeCount); }, {},
                0.3);
            m_dislikeTween = platform.tweens().number(
                this, 0.0, shown.second, 1.5, [this](double v) { setCounts(m_likeCount, FormatCount(v)); }, {},
                0.3);
        }
    }

    if (rateDare) {
        m_rateDareShown = true;
        ui::onClick(rateBtn, [] { Special::RateUs(); });
        ui::onClick(rateBtn, [this] { HideResultPanel(); });
        // The request is cleared in the preferences and in the game as soon as the panel is set
        // up, not when rate is tapped, so an ignored rate dare does not return on the next turn.
        platform.preferences().setInt(GameplayKeys::ShowRateDare, 0);
        game->showratedare = false;
    } else {
        m_rateDareShown = false;
    }

    if (game)
        game->HideShowRateAndAddPlayerBtn(false);

    m_kindLabel = Special::GetLocText(challenge && challenge->truth ? QStringLiteral("Gameplay/truth")
                                                                    : QStringLiteral("Gameplay/dare"));
    const QString text = challenge ? challenge->text : QString();
    const QString name1 = current ? current->strname : QString();
    const QString name2 = second ? second->strname : QString();
    m_styledContent = game && game->isOwnChallenge();
    // Own questions need two texts, since the styled one carries markup that should not be read
    // aloud. For other challenges the spoken and the shown text are the same.
    m_spokenContent = m_styledContent ? OwnQuestionsInPlay::SpokenText(text, name1, name2) : FillNames(text, name1, name2);
    m_challengeText = m_styledContent ? OwnQuestionsInPlay::StyledText(text, name1, name2) : FillNames(text, name1, name2);
    // Every turn starts with its own countdown, ready and not yet running.
    m_countdown->reset(challenge && !rateDare ? challenge->timer : 0);
    // Emitted last because this one signal covers the label, both texts, the styled flag and the
    // rate flag; sent earlier, it would let bindings read a mix of two turns.
    emit challengeChanged();
}

void ContentPanelManager::LikeDislike(bool isLike)
{
    // Counted for own questions too, although they send no review.
    Special::IncreaseAmountForPushTrigger(isLike ? GameplayKeys::ChallengeLiked : GameplayKeys::ChallengeDislike);
    auto *game = GameplayManager::Instance.data();
    // Own questions are not the content server's: they get no review.
    if (game && game->currentChallenge && !game->isOwnChallenge()) {
        auto &platform = Platform::current();
        // The request goes out as a GET whose override header asks the server to treat it as a
        // POST. Its answer is not used, so a failed review does not hold up the turn.
        platform.web().getAndForget(ReviewUrl(platform.settings().contentBase(), game->currentChallenge->id, isLike),
                                    {{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}});
    }
    // Comes after the review, which still needs the current challenge's id, because hiding hands
    // control to the game manager.
    HideResultPanel();
}

void ContentPanelManager::ClickDone()
{
    // Done ends the turn without a count or a review.
    HideResultPanel();
}

void ContentPanelManager::HideResultPanel()
{
    // Stopped first, so the time cannot run out and sound its end after the turn is over.
    m_countdown->stop();
    if (thisGroup)
        thisGroup->hideAtOnce();
    // Told even when there is no group to hide, so the game still moves on.
    if (GameplayManager::Instance)
        GameplayManager::Instance->BackToSelectZib();
}

void ContentPanelManager::ChangeBackgroundColorFromCat(const CategoryPtr &cat)
{
    // Without a category the previous colours stay and no signal is sent.
    if (!cat)
        return;
    m_backgroundColor = cat->color.toQColor();
    // Derived from the background just set, so this order matters; one signal then announces both
    // colours.
    m_backdropColor = readable::backdrop(m_backgroundColor, shadeColor, textColor);
    emit backgroundChanged();
}
