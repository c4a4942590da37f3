#pragma once
// The category selection screen "Level": builds one block per category group
// in content order, restores and saves the selection ("CategoriesSelected"),
// shows the couple and outdoor warnings once per visit, and hands the
// selected categories to the game.
#include "Category.h"
#include "ScreenComponent.h"

#include <QList>
#include <QPointer>
#include <QQmlComponent>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class LevelElement;
class LevelGroup;
#include "PanelGroup.h"

class LevelManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *groupParent MEMBER groupParent NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *levelGroupTemplate MEMBER levelGroupTemplate NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *playButtonGroup MEMBER playButtonGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *playButton MEMBER playButton NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *backButton MEMBER backButton NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *customChallengeBtn MEMBER customChallengeBtn NOTIFY referencesChanged)
    Q_PROPERTY(QQmlComponent *canvasOwnQuestion MEMBER canvasOwnQuestion NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *warningGroup MEMBER warningGroup NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *coupleWarningGroup MEMBER coupleWarningGroup NOTIFY referencesChanged)
    Q_PROPERTY(PanelGroup *outdoorWarningGroup MEMBER outdoorWarningGroup NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *coupleImage MEMBER coupleImage NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *outdoorImage MEMBER outdoorImage NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *okCouple MEMBER okCouple NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *okOutdoor MEMBER okOutdoor NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeCoupleWarning MEMBER closeCoupleWarning NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeOutdoorWarning MEMBER closeOutdoorWarning NOTIFY referencesChanged)
    Q_PROPERTY(QQuickItem *closeWarning MEMBER closeWarning NOTIFY referencesChanged)
    // Bound in QML: whether the object of playButtonGroup is shown (the
    // layout shows it until the first change of the selection), and the
    // picture each warning shows.
    Q_PROPERTY(bool canPlay READ canPlay NOTIFY canPlayChanged)
    Q_PROPERTY(QUrl couplePicture READ couplePicture NOTIFY warningChanged)
    Q_PROPERTY(QUrl outdoorPicture READ outdoorPicture NOTIFY warningChanged)
public:
    explicit LevelManager(QQuickItem *parent = nullptr);

    static inline QPointer<LevelManager> Instance;

    // The categories that warn before they are first switched on in a visit.
    static constexpr int CoupleOldId = 3;
    static constexpr int OutdoorOldId = 6;

    QQuickItem *groupParent = nullptr;
    QQmlComponent *levelGroupTemplate = nullptr;
    PanelGroup *playButtonGroup = nullptr;
    QQuickItem *playButton = nullptr;
    QQuickItem *backButton = nullptr;
    QQuickItem *customChallengeBtn = nullptr;
    QQmlComponent *canvasOwnQuestion = nullptr;
    PanelGroup *warningGroup = nullptr;
    PanelGroup *coupleWarningGroup = nullptr;
    PanelGroup *outdoorWarningGroup = nullptr;
    QQuickItem *coupleImage = nullptr;
    QQuickItem *outdoorImage = nullptr;
    QQuickItem *okCouple = nullptr;
    QQuickItem *okOutdoor = nullptr;
    QQuickItem *closeCoupleWarning = nullptr;
    QQuickItem *closeOutdoorWarning = nullptr;
    QQuickItem *closeWarning = nullptr;

    QList<QPointer<LevelGroup>> _levelGroups;
    QList<int> listPreselected;
    bool coupleWarningHasBeenShown = false;
    bool outdoorWarningHasBeenShown = false;

    void LoadLevelSelected();
    void InitLevelScreen();
    void InitGroup(const QString &group, const QList<CategoryPtr> &catList, bool canSelectAll);
    void SaveLevelSelected();
    void CheckSelectedCat();
    void SelectThisCat(const CategoryPtr &cat, bool select);
    // Whether a tap on `tile` opens its content warning instead of switching it on.
    bool WarningApplies(const LevelElement *tile) const;
    void ShowWarning(LevelElement *lvlElement);
    void CloseWarning();
    void GoGame();
    void Back();
    void OpenCustomChallenge();

    bool canPlay() const { return m_canPlay; }
    QUrl couplePicture() const { return m_couplePicture; }
    QUrl outdoorPicture() const { return m_outdoorPicture; }

    // Every tile of the screen in screen order: groups top to bottom, rows in
    // build order, tiles left to right.
    QList<LevelElement *> allTiles() const;

signals:
    void referencesChanged();
    void canPlayChanged();
    void warningChanged();

protected:
    void created() override;
    void firstRun() override;

private:
    bool m_canPlay = true;
    QUrl m_couplePicture;
    QUrl m_outdoorPicture;
};
