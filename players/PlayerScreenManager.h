#pragma once
// The player list: one row per player, saved to the player-list file after
// every change, and the play control that leads to the category screen once
// two players are listed. The same component is the game screen's player
// canvas (OpenInGame, ShowCanvas, HideCanvas).
#include "PanelGroup.h"
#include "PlayerAvatarPanelManager.h"
#include "Player.h"
#include "Routine.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlayerEntry;

class PlayerScreenManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisCanvas MEMBER thisCanvas NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *addNewPlayerBtn MEMBER addNewPlayerBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *customChallengeBtn MEMBER customChallengeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *playBtn MEMBER playBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rectPlayerContainer MEMBER rectPlayerContainer NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *scrollArea MEMBER scrollArea NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *playerParent MEMBER playerParent NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *playerEntry MEMBER playerEntry NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *selectAvatarCanvas MEMBER selectAvatarCanvas NOTIFY referencesChanged)
    Q_PROPERTY(PlayerAvatarPanelManager *selectAvatarManager MEMBER selectAvatarManager NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *languageSelectionBtn MEMBER languageSelectionBtn NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *languageSelectionPanel MEMBER languageSelectionPanel NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeWarningButton MEMBER closeWarningButton NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *warningPanelGroup MEMBER warningPanelGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *warningTitle MEMBER warningTitle NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *warningDesc MEMBER warningDesc NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *canvasOwnQuestion MEMBER canvasOwnQuestion NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *mailBtn MEMBER mailBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rateBtn MEMBER rateBtn NOTIFY referencesChanged)
    Q_PROPERTY(bool genderWarningHasBeenShown READ genderWarningHasBeenShownValue NOTIFY genderWarningHasBeenShownChanged)
    // What the layout shows, bound rather than written into its items: the
    // warning panel's message, the language button's flag, and whether the
    // own-question and language buttons are offered (not inside a game).
    Q_PROPERTY(QString warningText READ warningText NOTIFY warningTextChanged)
    Q_PROPERTY(QUrl flagSource READ flagSource NOTIFY flagSourceChanged)
    Q_PROPERTY(bool offersEditorAndLanguage READ offersEditorAndLanguage NOTIFY offersEditorAndLanguageChanged)
    // The content of this start came from the backup of an earlier one (the
    // list screen then says that the game plays offline).
    Q_PROPERTY(bool contentOffline READ contentOffline CONSTANT)
public:
    explicit PlayerScreenManager(QQuickItem *parent = nullptr);
    ~PlayerScreenManager() override;

    static inline QPointer<PlayerScreenManager> instance;

    // References set in the layout.
    QPointer<PanelGroup> thisCanvas;
    QPointer<QQuickItem> addNewPlayerBtn;
    QPointer<QQuickItem> customChallengeBtn;
    QPointer<QQuickItem> playBtn;
    QPointer<QQuickItem> rectPlayerContainer;
    QPointer<QQuickItem> scrollArea;
    QPointer<QQuickItem> playerParent;
    QPointer<QQmlComponent> playerEntry;
    QPointer<PanelGroup> selectAvatarCanvas;
    QPointer<PlayerAvatarPanelManager> selectAvatarManager;
    QPointer<QQuickItem> languageSelectionBtn;
    QPointer<PanelGroup> languageSelectionPanel;
    QPointer<QQuickItem> closeWarningButton;
    QPointer<PanelGroup> warningPanelGroup;
    QPointer<QQuickItem> warningTitle;
    QPointer<QQuickItem> warningDesc;
    QPointer<QQmlComponent> canvasOwnQuestion;
    QPointer<QQuickItem> mailBtn;
    QPointer<QQuickItem> rateBtn;

    // Own state.
    QList<QPointer<PlayerEntry>> playerEntryList;
    bool genderWarningHasBeenShown = false;
    bool genderWarningHasBeenShownValue() const { return genderWarningHasBeenShown; }
    bool contentOffline() const;
    QString warningText() const { return m_warningText; }
    QUrl flagSource() const { return m_flagSource; }
    bool offersEditorAndLanguage() const { return m_offersEditorAndLanguage; }

    // How many players the list still needs before a game can start.
    static constexpr int MinimumPlayers = 2;
    int PlayersStillNeeded() const;
    // The avatar a new player gets: the first of the table that no listed
    // player wears, or, when every one is worn, the first of those worn least.
    int FirstFreeAvatar() const;

    void LoadPlayerList();
    void InitPlayerElement(const PlayerPtr &player);
    void InitNewPlayerElement();
    void SavePlayerList();
    void DeletePlayerEntry(PlayerEntry *entry);
    void UpdateAvatar(PlayerEntry *entry);
    void OpenSelectAvatarPanel(PlayerEntry *entry);
    void GoToLevel();
    void ShowWarningPanel(const QString &type);
    void CloseWarningPanel();
    void OpenLanguageSelectionPanel();
    void SetupFlagImage();
    void OpenCustomChallenge();
    void Rate();
    void Contact();
    void OpenInGame();
    void ShowCanvas();
    void HideCanvas();
    void Snaping();
    void SetupAllPanelAtStart();

    // Starts the snap routine without waiting for it.
    void startSnap();
    // The list's viewport follows the list's height up to the container's.
    void UpdateScrollAreaHeight();

signals:
    void referencesChanged();
    void genderWarningHasBeenShownChanged();
    void warningTextChanged();
    void flagSourceChanged();
    void offersEditorAndLanguageChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task ieSnaping();
    void SnapToBottom();
    void ScrollToTop();
    void watchHeights();
    void setWarningText(const QString &text);
    void setOffersEditorAndLanguage(bool on);
    QList<QMetaObject::Connection> m_heightWatch;
    QString m_warningText;
    QUrl m_flagSource;
    bool m_offersEditorAndLanguage = true;
    // Rows made from a list being loaded leave the list at its top.
    bool m_loadingList = false;
};
