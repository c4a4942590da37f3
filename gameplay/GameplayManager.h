#pragma once
// The turns of the game screen "Gameplay": each turn picks a category among
// the selected ones, a current player in list order and a different second
// player, shows the choice panel, draws a fitting challenge when truth or dare
// is chosen (the picker keeps a seen list per category across games) and
// hands it to the challenge panel. Also owns the screen's back, rate,
// own-question and add-player buttons, and loads the group's own questions to
// report how many are switched on. While any is switched on they are one more
// category of the game, "Our questions" (ownCategory), drawn like the others.
#include "Category.h"
#include "Chalenge.h"
#include "ContentPanelManager.h"
#include "GameData.h"
#include "Player.h"
#include "PlayerScreenManager.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "ZibPanelManager.h"
#include "cOwnQuestion.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class GameplayManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PlayerScreenManager *playerScreenManager MEMBER playerScreenManager NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *canvasOwnQuestion MEMBER canvasOwnQuestion NOTIFY referencesChanged)
    Q_PROPERTY(ZibPanelManager *zibPanelManager MEMBER zibPanelManager NOTIFY referencesChanged)
    Q_PROPERTY(ContentPanelManager *contentPanelManager MEMBER contentPanelManager NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *backBtn MEMBER backBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rateBtn MEMBER rateBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *customChallengeBtn MEMBER customChallengeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *addPlayerButton MEMBER addPlayerButton NOTIFY referencesChanged)
    // Readable state for the layout (the category badge) and for tests.
    Q_PROPERTY(QString currentCategoryName READ currentCategoryName NOTIFY turnChanged)
    Q_PROPERTY(int ownQuestionCount READ ownQuestionCount NOTIFY ownQuestionsLoaded)
    // The rate and add-player buttons are offered while the choice panel is up.
    Q_PROPERTY(bool rateAndAddPlayerShown READ rateAndAddPlayerShown NOTIFY rateAndAddPlayerShownChanged)
public:
    explicit GameplayManager(QQuickItem *parent = nullptr);

    static inline QPointer<GameplayManager> Instance;

    // References set in the layout.
    QPointer<PlayerScreenManager> playerScreenManager;
    QPointer<QQmlComponent> canvasOwnQuestion;
    QPointer<ZibPanelManager> zibPanelManager;
    QPointer<ContentPanelManager> contentPanelManager;
    QPointer<QQuickItem> backBtn;
    QPointer<QQuickItem> rateBtn;
    QPointer<QQuickItem> customChallengeBtn;
    QPointer<QQuickItem> addPlayerButton;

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

    void MakeSingleton();
    void BackToSelectZib();
    void ClickZib(bool isleft);
    // Null only when `cat` is absent or holds no challenge.
    ChalengePtr GETNextChallenge(const CategoryPtr &cat, bool isleft);
    static bool QuestionIsOk(const ChalengePtr &q, const PlayerPtr &p1, const PlayerPtr &p2);
    // Whether some two different players of the list can be given `q`.
    static bool FitsSomePair(const ChalengePtr &q, const PlayerListPtr &players);
    void GetRateDareString();
    void SelectCatInGame(const CategoryPtr &cat);
    void ChangePanelBgColor(const CategoryPtr &cat);
    void HideShowRateAndAddPlayerBtn(bool isShow);
    void RefreshOwnQuestion();

    void Back();
    void Rate();
    void OpenCustomChallengePanel();
    void OpenPlayerCanvas();

    // The preference key of a category's seen list.
    static QString SeenKey(int categoryId);
    // The SELECT that reads the writer's switched-on own questions.
    static QString OwnQuestionSelect(const QString &language, const QString &writerId);

    QString currentCategoryName() const { return currentCat ? currentCat->name : QString(); }
    int ownQuestionCount() const { return int(listOwnChalenges.size()); }
    // True while the turn's challenge is one of the group's own questions.
    bool isOwnChallenge() const { return m_ownChallenge; }
    // True while a turn waits for the player canvas to list two players.
    bool waitingForPlayers() const { return m_waitingForPlayers; }
    bool rateAndAddPlayerShown() const { return m_rateAndAddPlayerShown; }

signals:
    void referencesChanged();
    void turnChanged();
    void ownQuestionsLoaded();
    void rateAndAddPlayerShownChanged();
    // A turn has its players and the choice panel comes up.
    void turnStarted();
    // The challenge of the turn was drawn: a truth or a dare.
    void challengeDrawn(bool truth);

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task ieLoadOwnChallenge();
    routine::Task ieWaitForPlayers();
    // A selected category (or "Our questions") that holds challenges, uniformly
    // at random; null when none does.
    CategoryPtr RandomPlayableCategory();
    bool m_waitingForPlayers = false;
    bool m_ownChallenge = false;
    bool m_rateAndAddPlayerShown = true;
};
