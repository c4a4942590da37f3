#include "ContentPanelManager.h"
#include "FrenchElision.h"
#include "GameData.h"
#include "GameplayKeys.h"
#include "OwnQuestionsInPlay.h"
#include "PlayerAvatar.h"
#include "Platform.h"
#include "ReadableShade.h"
#include "SpecialText.h"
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

void ContentPanelManager::setGame(GameplayManager *game)
{
    if (game == m_game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    if (m_game) {
        connect(m_game, &GameplayManager::challengeDrawn, this, &ContentPanelManager::ShowResultPanel);
        connect(m_game, &GameplayManager::panelBgColorChanged, this,
                &ContentPanelManager::ChangeBackgroundColorFromCat);
    }
    emit gameChanged();
}

void ContentPanelManager::ShowResultPanel()
{
    SetupScreen();
    // Another challenge in place of the shown one comes in on the open panel.
    if (!m_panel.interactive() || !m_panel.catchesTouches())
        m_panel.openInteractive(0.1);
    revealCard();
}

void ContentPanelManager::revealCard()
{
    auto &tweens = Platform::current().tweens();
    tweens.cancel(m_revealTween);
    setCardReveal(0.0);
    // Eased out: the card arrives quickly and settles.
    m_revealTween = tweens.number(this, 0.0, 1.0, RevealSeconds,
                                  [this](double t) { setCardReveal(1.0 - std::pow(1.0 - t, 3.0)); });
}

void ContentPanelManager::setCardReveal(double reveal)
{
    if (reveal == m_cardReveal)
        return;
    m_cardReveal = reveal;
    emit cardRevealChanged();
}

void ContentPanelManager::setReviewPulse(double pulse, Review review)
{
    if (pulse == m_reviewPulse && review == m_pulsed)
        return;
    m_reviewPulse = pulse;
    m_pulsed = review;
    emit reviewPulseChanged();
}

void ContentPanelManager::stopMotion()
{
    auto &tweens = Platform::current().tweens();
    tweens.cancel(m_ackTween);
    tweens.cancel(m_stepTween);
    m_ackTween = 0;
    m_stepTween = 0;
    setReviewPulse(0.0, Review::None);
}

void ContentPanelManager::acknowledge(bool isLike)
{
    auto &tweens = Platform::current().tweens();
    // The turn is over: its time stops with the vote.
    m_countdown->stop();
    // The pressed count steps up by the player's own vote, at the scale the
    // counts are shown at; the other one stops at its end value. A challenge
    // shown without counts gets the pulse alone.
    if (m_countScale > 0) {
        tweens.cancel(m_likeTween);
        tweens.cancel(m_dislikeTween);
        setCounts(FormatCount(m_shownCounts.first), FormatCount(m_shownCounts.second));
        const double from = isLike ? m_shownCounts.first : m_shownCounts.second;
        m_stepTween = tweens.number(this, from, from + m_countScale, CountStepSeconds, [this, isLike](double v) {
            if (isLike)
                setCounts(FormatCount(v), m_dislikeCount);
            else
                setCounts(m_likeCount, FormatCount(v));
        });
    }
    const Review review = isLike ? Review::Like : Review::Dislike;
    setReviewPulse(0.0, review);
    m_ackTween = tweens.number(
        this, 0.0, 1.0, AcknowledgeSeconds, [this, review](double v) { setReviewPulse(v, review); },
        [this] {
            m_ackTween = 0;
            setReviewPulse(0.0, Review::None);
            HideResultPanel();
        });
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
    GameplayManager *game = m_game;
    auto &platform = Platform::current();

    stopMotion();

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
    const bool rateDare = game && game->showratedare;

    if (!rateDare) {
        // A quick earlier turn may still run its count tweens: they stop
        // here so they cannot overwrite this turn's counts.
        platform.tweens().cancel(m_likeTween);
        platform.tweens().cancel(m_dislikeTween);
        const int like = challenge ? challenge->like : 0;
        const int dislike = challenge ? challenge->dislike : 0;
        m_shownCounts = {0, 0};
        m_countScale = 0;
        if (like == 0 || dislike == 0) {
            setCounts(QString(), QString());
        } else {
            const QString zero = FormatCount(0);
            setCounts(zero, zero);
            const auto shown = DisplayedCounts(like, dislike);
            m_shownCounts = shown;
            m_countScale = shown.first / like;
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
        platform.preferences().setInt(GameplayKeys::ShowRateDare, 0);
        game->showratedare = false;
    } else {
        m_rateDareShown = false;
    }

    if (game)
        game->HideShowRateAndAddPlayerBtn(false);

    m_kindLabel = Special::GetLocText(challenge && challenge->truth ? QStringLiteral("Gameplay/truth")
                                                                    : QStringLiteral("Gameplay/dare"));
    const QString name1 = current ? current->strname : QString();
    const QString name2 = second ? second->strname : QString();
    QString text = challenge ? challenge->text : QString();
    if (platform.localisation().currentLanguage() == QLatin1String("French"))
        text = FrenchElision::Apply(text, name1, name2);
    m_styledContent = game && game->isOwnChallenge();
    m_spokenContent = m_styledContent ? OwnQuestionsInPlay::SpokenText(text, name1, name2) : FillNames(text, name1, name2);
    m_challengeText = m_styledContent ? OwnQuestionsInPlay::StyledText(text, name1, name2) : FillNames(text, name1, name2);
    m_anotherShown = game && game->HasAnotherChallenge();
    // Every challenge starts with its own countdown, ready and not yet running.
    m_countdown->reset(challenge && !rateDare ? challenge->timer : 0);
    emit challengeChanged();
}

void ContentPanelManager::LikeDislike(bool isLike)
{
    // While a review shows, the panel takes no more presses: a second tap
    // sends no second review and cannot skip a turn.
    if (acknowledging())
        return;
    Special::IncreaseAmountForPushTrigger(isLike ? GameplayKeys::ChallengeLiked : GameplayKeys::ChallengeDislike);
    // Own questions are not the content server's: they get no review.
    if (m_game && m_game->currentChallenge && !m_game->isOwnChallenge()) {
        auto &platform = Platform::current();
        platform.web().getAndForget(ReviewUrl(platform.settings().contentBase(), m_game->currentChallenge->id, isLike),
                                    {{"Accept", "application/json"}, {"X-HTTP-Method-Override", "POST"}});
    }
    // The review is on its way; the panel shows it was taken, then closes.
    acknowledge(isLike);
}

void ContentPanelManager::ClickDone()
{
    if (acknowledging())
        return;
    HideResultPanel();
}

void ContentPanelManager::ClickRate()
{
    // Offered only with the rate-the-app dare.
    if (!m_rateDareShown)
        return;
    Special::RateUs();
    HideResultPanel();
}

void ContentPanelManager::ClickAnother()
{
    // A review being shown closes the turn: nothing replaces its challenge.
    if (acknowledging() || !m_game)
        return;
    m_game->AnotherChallenge();
}

void ContentPanelManager::HideResultPanel()
{
    m_countdown->stop();
    m_panel.hideAtOnce();
    if (m_game)
        m_game->BackToSelectZib();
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
