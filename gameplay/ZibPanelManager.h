#pragma once
// The choice panel of a turn: the current player's name and large avatar on
// the category colour, the truth and dare buttons, and the in-game category
// strip, built once when the screen first runs and marked every turn. It is
// handed the game (`game`) and follows it: a turn that starts shows the
// panel, a challenge drawn hides it, a category chosen in the strip marks its
// tile. The layout binds what the panel shows and its PanelState, shows the
// strip's tiles (levelElementList) and calls ClickZib and SelectCatInGame.
#include "Category.h"
#include "GameplayManager.h"
#include "LevelElementList.h"
#include "LevelPanelInGameManager.h"
#include "PanelState.h"
#include "Routine.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ZibPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(GameplayManager *game READ game WRITE setGame NOTIFY gameChanged)
    Q_PROPERTY(PanelState *panel READ panel CONSTANT)
    Q_PROPERTY(LevelElementList *levelElementList READ levelElementList CONSTANT)
    Q_PROPERTY(LevelPanelInGameManager *levelPanelManager READ levelPanelManager CONSTANT)
    Q_PROPERTY(QColor truthColor MEMBER truthColor NOTIFY coloursChanged)
    Q_PROPERTY(QColor dareColor MEMBER dareColor NOTIFY coloursChanged)
    // The colours the category colour is made readable with: the dark shade
    // laid over it and the panel's text colour.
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
    // Whether the left button is the dare (tint and glyph follow it).
    Q_PROPERTY(bool dareOnLeft READ dareOnLeft NOTIFY sidesChanged)
    // Whether the left button draws a truth (the right one draws the other).
    Q_PROPERTY(bool leftDrawsTruth READ leftDrawsTruth NOTIFY sidesChanged)
    Q_PROPERTY(QString leftLabel READ leftLabel NOTIFY sidesChanged)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY sidesChanged)
public:
    explicit ZibPanelManager(QQuickItem *parent = nullptr);

    QColor truthColor;
    QColor dareColor;
    QColor shadeColor = QColor(0x1B, 0x15, 0x30);
    QColor textColor = Qt::white;

    // The tints follow the language name: French and Italian put the dare
    // on the left.
    static bool DareOnLeft(const QString &language);

    void ShowZibPanel();
    void HideZibPanel();
    void SetupScreen();
    void HighlightCat(const CategoryPtr &cat);
    void ChangeBackgroundColorFromCat(const CategoryPtr &cat);
    void InstantCat(const CategoryPtr &cat);
    void InitCategoryListUI();
    // Keeps the tile of "Our questions" at the end of the strip while the
    // category holds challenges, and no tile otherwise.
    void ShowOwnCategory(const CategoryPtr &cat);
    // A tap on tile `tile`: its category becomes the turn's.
    Q_INVOKABLE void SelectCatInGame(int tile);

    GameplayManager *game() const { return m_game; }
    void setGame(GameplayManager *game);
    PanelState *panel() { return &m_panel; }
    LevelElementList *levelElementList() { return &m_tiles; }
    LevelPanelInGameManager *levelPanelManager() { return &m_strip; }

    QString playerName() const { return m_playerName; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor backdropColor() const { return m_backdropColor; }
    bool dareOnLeft() const { return m_dareOnLeft; }
    bool leftDrawsTruth() const { return m_leftDrawsTruth; }
    QString leftLabel() const { return m_leftLabel; }
    QString rightLabel() const { return m_rightLabel; }

signals:
    void gameChanged();
    void coloursChanged();
    void playerChanged();
    void backgroundChanged();
    void sidesChanged();
    // The strip asks the layout to bring tile `tile` into view (see
    // LevelPanelInGameManager::SnapTo).
    void snapRequested(int tile);

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task DelayShowZib();

    QPointer<GameplayManager> m_game;
    PanelState m_panel{PanelState::Start::Hidden, this};
    LevelElementList m_tiles{this};
    LevelPanelInGameManager m_strip{&m_tiles, this};
    CategoryPtr m_ownCategory;
    bool m_stripBuilt = false;

    QString m_playerName;
    QUrl m_avatarSource;
    QColor m_avatarColor;
    QColor m_backgroundColor;
    QColor m_backdropColor;
    bool m_dareOnLeft = false;
    bool m_leftDrawsTruth = true;
    QString m_leftLabel;
    QString m_rightLabel;
};
