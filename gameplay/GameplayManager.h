#pragma once
// The turns of the game screen "Gameplay": each turn picks a category among
// the selected ones, a current player in list order and a different second
// player, and starts the choosing phase; when truth or dare is chosen it draws
// a fitting challenge (ChallengePicker), possibly the rate-the-app dare, and
// starts the showing phase. The turn is this component's alone: the choice
// and challenge panels are handed the game, show what it exposes and follow
// its signals (turnStarted, challengeDrawn, categorySelected).
//
// Also runs the screen's own buttons (back, rate, add players; the layout
// opens the own-question editor itself) and loads the group's own questions
// to report how many are switched on. While any is switched on they are one
// more category of the game, "Our questions" (ownCategory), which the turn
// draw takes like a selected one while it holds a question not yet shown in
// this game (and the strip offers always).
//
// Partners marked on the player list play the couples category together: in
// its turns the second player is the current player's partner, and a current
// player without one gets a turn of another category. With no partners
// marked every turn draws its second player at random.
#include "Category.h"
#include "Chalenge.h"
#include "ChallengePicker.h"
#include "GameData.h"
#include "Player.h"
#include "PlayerScreenManager.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "cOwnQuestion.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class GameplayManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    // The player canvas over the game (a component of the layout).
    Q_PROPERTY(PlayerScreenManager *playerScreenManager MEMBER playerScreenManager NOTIFY referencesChanged)
    // Whether the player canvas is up (bound by the layout); when it goes, the
    // turn follows the list the group left.
    Q_PROPERTY(bool playerCanvasOpen READ playerCanvasOpen WRITE setPlayerCanvasOpen NOTIFY playerCanvasOpenChanged)

    Q_PROPERTY(QString currentCategoryName READ currentCategoryName NOTIFY turnChanged)
    Q_PROPERTY(int ownQuestionCount READ ownQuestionCount NOTIFY ownQuestionsLoaded)
    // The rate and add-player buttons are offered while the choice panel is up.
    Q_PROPERTY(bool rateAndAddPlayerShown READ rateAndAddPlayerShown NOTIFY rateAndAddPlayerShownChanged)
public:
    explicit GameplayManager(QQuickItem *parent = nullptr);

    static inline QPointer<GameplayManager> Instance;

    QPointer<PlayerScreenManager> playerScreenManager;

    // Own state.
    CategoryPtr previousCat;
    CategoryPtr currentCat;
    ChalengePtr currentChallenge;
    int idPlayerSelected = 0;
    bool gameJustStart = true;
    QList<cOwnQuestionPtr> listOwnChalenges;
    bool showratedare = false;
    int rateUsAt = 11;
    QString rateDareString;
    // "Our questions": the switched-on own questions of the current language
    // as challenges; in the draw and on the strip only while it holds any.
    CategoryPtr ownCategory;

    // The couples category of the content: the category screen warns before
    // it is switched on, and its turns go to couples.
    static constexpr int CoupleOldId = ZibClass::Category::CoupleOldId;
    static bool IsCouplesCategory(const CategoryPtr &cat) { return cat && cat->old_id == CoupleOldId; }

    void MakeSingleton();
    void BackToSelectZib();
    Q_INVOKABLE void ClickZib(bool isleft);
    // While a challenge is shown: another one of the same kind from the
    // turn's category for the same two players, in its place (see
    // ChallengePicker::GETAnotherChallenge). Nothing happens when the
    // category has no other, or the challenge is the rate-the-app dare.
    void AnotherChallenge();
    // Whether AnotherChallenge has one to give.
    bool HasAnotherChallenge() const;
    // The picker's draw from `cat` for the turn's players.
    ChalengePtr GETNextChallenge(const CategoryPtr &cat, bool isleft);
    void GetRateDareString();
    void SelectCatInGame(const CategoryPtr &cat);
    void ChangePanelBgColor(const CategoryPtr &cat);
    void HideShowRateAndAddPlayerBtn(bool isShow);
    Q_INVOKABLE void RefreshOwnQuestion();

    Q_INVOKABLE void Back();
    Q_INVOKABLE void Rate();
    Q_INVOKABLE void OpenPlayerCanvas();

    // The SELECT that reads the writer's switched-on own questions.
    static QString OwnQuestionSelect(const QString &language, const QString &writerId);

    QString currentCategoryName() const { return currentCat ? currentCat->name : QString(); }
    int ownQuestionCount() const { return int(listOwnChalenges.size()); }
    // True while the turn's challenge is one of the group's own questions.
    bool isOwnChallenge() const { return m_ownChallenge; }
    // True while a turn waits for the player canvas to list two players.
    bool waitingForPlayers() const { return m_waitingForPlayers; }
    bool rateAndAddPlayerShown() const { return m_rateAndAddPlayerShown; }
    bool playerCanvasOpen() const { return m_playerCanvasOpen; }
    void setPlayerCanvasOpen(bool open);

signals:
    void referencesChanged();
    void playerCanvasOpenChanged();
    void turnChanged();
    void ownQuestionsLoaded();
    void rateAndAddPlayerShownChanged();
    // A turn has its players and the choice panel comes up.
    void turnStarted();
    // The challenge of the turn was drawn: a truth or a dare.
    void challengeDrawn(bool truth);
    // The strip changed the turn's category.
    void categorySelected(const CategoryPtr &cat);
    // Both panels take the colour of `cat`.
    void panelBgColorChanged(const CategoryPtr &cat);
    // "Our questions" was loaded again: a tile while it holds challenges.
    void ownCategoryChanged(const CategoryPtr &cat);

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task ieLoadOwnChallenge();
    routine::Task ieWaitForPlayers();
    // A selected category (or "Our questions" while it is in the draw) that
    // holds challenges, uniformly at random; null when none does. Without
    // `couples`, the couples category is left out.
    CategoryPtr RandomPlayableCategory(bool couples = true);
    // Whether "Our questions" is in the turn draw: it holds a question not yet
    // shown in this game.
    bool OwnCategoryInDraw() const;
    // Whether any listed player has a partner marked.
    static bool GroupHasPartners();
    // The current player's partner when the turn is one of the couples
    // category and one is listed; null otherwise.
    PlayerPtr TurnPartner() const;
    // A turn of the couples category for a current player without a partner,
    // in a group that marked partners, takes another category when there is
    // one. True when the category changed.
    bool KeepCouplesForPartners();
    // The second player: the partner in a couples turn, otherwise a different
    // player than the current one, at random.
    void DrawSecondPlayer();
    // The turn's challenge as it is shown now (counted in the own questions
    // shown in this game).
    void ShowChallenge(bool truth);
    // After the player canvas closed: the turn keeps its player at the place
    // the list now gives them; a deleted current player hands the turn to the
    // next one in list order still listed, a deleted second player is drawn anew.
    void FollowPlayerList();

    ChallengePicker m_picker;
    bool m_waitingForPlayers = false;
    bool m_ownChallenge = false;
    bool m_rateAndAddPlayerShown = true;
    bool m_playerCanvasOpen = false;
    // A challenge of this turn is shown (until the next turn starts).
    bool m_challengeShown = false;
    // The own questions shown in this game, by id.
    QSet<int> m_ownShown;
    // The players in turn order when the canvas opened.
    QList<PlayerPtr> m_orderBeforeCanvas;
};
