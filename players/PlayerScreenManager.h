#pragma once
// The player list: one row per player, saved to the player-list file after
// every change, and the play control that leads to the category screen once
// two players are listed. The same component is the game screen's player
// canvas (OpenInGame, ShowCanvas, HideCanvas).
//
// The layout binds what it exposes (the panels' states, the rows, the warning,
// the flag) and calls its operations from its controls; the avatar picker, the
// partner picker and the language panel are handed in as components.
#include "LanguageSelectionPanelManager.h"
#include "PanelState.h"
#include "Player.h"
#include "PlayerAvatarPanelManager.h"
#include "PlayerPartnerPanelManager.h"
#include "PlayerRows.h"
#include "Routine.h"
#include "ScreenComponent.h"

#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class PlayerScreenManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelState *thisCanvas READ canvasState CONSTANT)
    Q_PROPERTY(PanelState *warningPanelGroup READ warningState CONSTANT)
    // The avatar picker's canvas; the picker's own panel decides whether it
    // shows and takes touches.
    Q_PROPERTY(PanelState *selectAvatarCanvas READ avatarCanvasState CONSTANT)
    Q_PROPERTY(PlayerAvatarPanelManager *selectAvatarManager MEMBER selectAvatarManager NOTIFY componentsChanged)
    Q_PROPERTY(PlayerPartnerPanelManager *partnerPanelManager MEMBER partnerPanelManager NOTIFY componentsChanged)
    Q_PROPERTY(LanguageSelectionPanelManager *languagePanel MEMBER languagePanel NOTIFY componentsChanged)
    Q_PROPERTY(PlayerRows *rows READ rows CONSTANT)
    Q_PROPERTY(bool genderWarningHasBeenShown READ genderWarningHasBeenShownValue NOTIFY genderWarningHasBeenShownChanged)
    // The warning panel's message and the language button's flag.
    Q_PROPERTY(QString warningText READ warningText NOTIFY warningTextChanged)
    Q_PROPERTY(QUrl flagSource READ flagSource NOTIFY flagSourceChanged)
    // The canvas is the game's (OpenInGame): it offers neither the
    // own-question editor nor the language panel, and play closes it.
    Q_PROPERTY(bool inGame READ inGame NOTIFY inGameChanged)
    // The content of this start came from the backup of an earlier one (the
    // list screen then says that the game plays offline).
    Q_PROPERTY(bool contentOffline READ contentOffline CONSTANT)
public:
    explicit PlayerScreenManager(QQuickItem *parent = nullptr);

    static inline QPointer<PlayerScreenManager> instance;

    // The panels this component shows and hides.
    PanelState *const thisCanvas = new PanelState(PanelState::Start::Shown, this);
    PanelState *const warningPanelGroup = new PanelState(PanelState::Start::Hidden, this);
    PanelState *const selectAvatarCanvas = new PanelState(PanelState::Start::Hidden, this);
    // Components of the layout this one opens.
    QPointer<PlayerAvatarPanelManager> selectAvatarManager;
    QPointer<PlayerPartnerPanelManager> partnerPanelManager;
    QPointer<LanguageSelectionPanelManager> languagePanel;

    bool genderWarningHasBeenShown = false;

    PanelState *canvasState() const { return thisCanvas; }
    PanelState *warningState() const { return warningPanelGroup; }
    PanelState *avatarCanvasState() const { return selectAvatarCanvas; }
    PlayerRows *rows() { return &m_rows; }
    // The rows that are not deleted, in screen order.
    QList<PlayerEntry *> playerEntryList() const;
    bool genderWarningHasBeenShownValue() const { return genderWarningHasBeenShown; }
    bool contentOffline() const;
    QString warningText() const { return m_warningText; }
    QUrl flagSource() const { return m_flagSource; }
    bool inGame() const { return m_inGame; }

    // How many players the list still needs before a game can start.
    static constexpr int MinimumPlayers = 2;
    int PlayersStillNeeded() const;
    // The avatar a new player gets: the first of the table that no listed
    // player wears, or, when every one is worn, the first of those worn least.
    int FirstFreeAvatar() const;

    void LoadPlayerList();
    void InitPlayerElement(const PlayerPtr &player);
    Q_INVOKABLE void InitNewPlayerElement();
    void SavePlayerList();
    // The row leaves the rows that count (it fades and then leaves the list);
    // whoever it was with has no partner any more.
    void DeletePlayerEntry(PlayerEntry *entry);
    void UpdateAvatar(PlayerEntry *entry);
    void OpenSelectAvatarPanel(PlayerEntry *entry);
    // The partner picker for the row, offering the other rows.
    void OpenPartnerPanel(PlayerEntry *entry);
    // Marks the two rows' players as partners (`partner` null: none) and saves.
    void SetPartner(PlayerEntry *entry, PlayerEntry *partner);
    Q_INVOKABLE void GoToLevel();
    void ShowWarningPanel(const QString &type);
    Q_INVOKABLE void CloseWarningPanel();
    Q_INVOKABLE void OpenLanguageSelectionPanel();
    void SetupFlagImage();
    Q_INVOKABLE void OpenCustomChallenge();
    Q_INVOKABLE void Rate();
    Q_INVOKABLE void Contact();
    void OpenInGame();
    void ShowCanvas();
    void HideCanvas();
    Q_INVOKABLE void Snaping();
    void SetupAllPanelAtStart();

    // Starts the snap routine without waiting for it.
    void startSnap();

signals:
    void componentsChanged();
    void genderWarningHasBeenShownChanged();
    void warningTextChanged();
    void flagSourceChanged();
    void inGameChanged();
    // The view shows the bottom of the list (when it is longer than the
    // viewport), or its top.
    void snapToBottom();
    void scrollToTop();
    // One more own-question editor opens over the canvas.
    void ownQuestionEditorWanted();

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task ieSnaping();
    // A row of a saved player, or a new row (to type a name in) for null.
    void addRow(const PlayerPtr &player);
    void removeRow(PlayerEntry *entry);
    void clearRows();
    // Every row says again what it shows (a partner changed).
    void refreshRows();
    void setWarningText(const QString &text);

    PlayerRows m_rows{this};
    QString m_warningText;
    QUrl m_flagSource;
    bool m_inGame = false;
    // Rows made from a list being loaded leave the list at its top.
    bool m_loadingList = false;
};
