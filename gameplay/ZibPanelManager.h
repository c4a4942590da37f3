#pragma once
// The choice panel of a turn: the current player's name and large avatar on
// the category colour, the truth and dare buttons, and the in-game category
// strip, built once when the screen first runs and marked every turn. What
// the panel shows is bound to the properties below; the layout hands over the
// panel group, the buttons and the strip's parts that the logic works with.
#include "Category.h"
#include "LevelElementInGame.h"
#include "LevelPanelInGameManager.h"
#include "PanelGroup.h"
#include "Routine.h"
#include "ScreenComponent.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ZibPanelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PanelGroup *thisGroup MEMBER thisGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *leftBtn MEMBER leftBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *rightBtn MEMBER rightBtn NOTIFY referencesChanged)
    Q_PROPERTY(QColor truthColor MEMBER truthColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor dareColor MEMBER dareColor NOTIFY referencesChanged)
    // The colours the category colour is made readable with: the dark shade
    // laid over it and the panel's text colour.
    Q_PROPERTY(QColor shadeColor MEMBER shadeColor NOTIFY referencesChanged)
    Q_PROPERTY(QColor textColor MEMBER textColor NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *levelList MEMBER LevelList NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *levellistparent MEMBER levellistparent NOTIFY referencesChanged)
    Q_PROPERTY(LevelPanelInGameManager *levelPanelManager MEMBER levelPanelManager NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *lvlContainerParent MEMBER lvlContainerParent NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *lvlChild MEMBER lvlChild NOTIFY referencesChanged)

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
    Q_PROPERTY(QString leftLabel READ leftLabel NOTIFY sidesChanged)
    Q_PROPERTY(QString rightLabel READ rightLabel NOTIFY sidesChanged)
public:
    explicit ZibPanelManager(QQuickItem *parent = nullptr);

    QPointer<PanelGroup> thisGroup;
    QPointer<QQuickItem> leftBtn;
    QPointer<QQuickItem> rightBtn;
    QColor truthColor;
    QColor dareColor;
    QColor shadeColor = QColor(0x1B, 0x15, 0x30);
    QColor textColor = Qt::white;
    QPointer<QQuickItem> LevelList;  // "levelList" in QML, which names properties in lower case
    QPointer<QQuickItem> levellistparent;
    QPointer<LevelPanelInGameManager> levelPanelManager;
    // The tile container: a row with `spacing`, `leftPadding`, `rightPadding`,
    // the fit-to-content switch `fitToContent`, and `holder`, the item the
    // tiles go under (the container itself when it has none).
    QPointer<QQuickItem> lvlContainerParent;
    QPointer<QQmlComponent> lvlChild;

    QList<QPointer<LevelElementInGame>> levelElementList;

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
    void SetupLevelListPosition();
    // Keeps the tile of "Our questions" at the end of the strip while the
    // category holds challenges, and no tile otherwise.
    void ShowOwnCategory(const CategoryPtr &cat);

    // The item under which the tiles are put.
    QQuickItem *tileHolder() const;

    QString playerName() const { return m_playerName; }
    QUrl avatarSource() const { return m_avatarSource; }
    QColor avatarColor() const { return m_avatarColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    QColor backdropColor() const { return m_backdropColor; }
    bool dareOnLeft() const { return m_dareOnLeft; }
    QString leftLabel() const { return m_leftLabel; }
    QString rightLabel() const { return m_rightLabel; }

signals:
    void referencesChanged();
    void playerChanged();
    void backgroundChanged();
    void sidesChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    routine::Task DelayShowZib();
    // Whether the strip scrolls (fit to content) or centres its tiles.
    void FitStrip();
    CategoryPtr m_ownCategory;
    bool m_stripBuilt = false;

    QString m_playerName;
    QUrl m_avatarSource;
    QColor m_avatarColor;
    QColor m_backgroundColor;
    QColor m_backdropColor;
    bool m_dareOnLeft = false;
    QString m_leftLabel;
    QString m_rightLabel;
};
