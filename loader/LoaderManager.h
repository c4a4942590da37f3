#pragma once
// The component of the first screen, "Loader": records the start, fixes the
// writer id, installs the avatar table, asks the geolocation service, the
// question server (soft mode) and the content server, installs categories,
// colours and icons while the progress bar fills, sends the installation's push
// tags and opens "Player_New". Without any content it shows the fatal-error
// panel, whose button opens "Loader" again.
#include "AvatarEntry.h"
#include "Category.h"
#include "GameData.h"
#include "LoaderAnimator.h"
#include "PanelState.h"
#include "ProgressImage.h"
#include "Routine.h"
#include "ScreenComponent.h"
#include "UserInfo.h"

#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QString>
#include <optional>

class Random;

class LoaderManager : public ScreenComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProgressImage *progress READ progress CONSTANT)
    Q_PROPERTY(bool fatal_error READ fatalError NOTIFY fatalErrorChanged)
    Q_PROPERTY(QString strToRemove MEMBER strToRemove NOTIFY referencesChanged)
    // The fatal-error panel (FatalError; QML names cannot start with a capital).
    Q_PROPERTY(PanelState *fatalErrorPanel READ fatalErrorPanel CONSTANT)
    Q_PROPERTY(bool animhasbeenchange READ animHasBeenChange NOTIFY animhasbeenchangeChanged)
    Q_PROPERTY(QQmlListProperty<AvatarEntry> avatarList READ avatarListProperty NOTIFY referencesChanged)
    Q_PROPERTY(LoaderAnimator *animeAnim MEMBER animeAnim NOTIFY referencesChanged)
public:
    explicit LoaderManager(QQuickItem *parent = nullptr);

    static inline const QString &ShowSecond = LoaderAnimator::ShowSecond;
    // The backup that earlier versions read; still written for the current language.
    static inline const QString BackupFile = QStringLiteral("/LoaderBackup.json");
    // The geolocation, soft-mode and content requests give up when nothing has
    // arrived for this long (on the platform clock) and go on as failed
    // requests: a server that accepts and never answers cannot hold the start.
    static constexpr double StartRequestTimeout = 10.0;
    // ... and in any case this long after each was sent, so a server that
    // sends a byte now and then cannot hold it either. A large answer on a
    // slow link has time: 7 MB arrive in a minute at 1 Mbit/s.
    static constexpr double StartRequestLimit = 60.0;
    // The least time from the start of the screen to the fatal-error panel: a
    // start that fails at once still shows the bar running, so "Try again"
    // visibly tries again.
    static constexpr double ShortestFailedStart = 1.2;

    ProgressImage *progress() { return &m_progress; }
    // Hidden until no content can be had; its button calls Retry.
    PanelState *fatalErrorPanel() { return &FatalError; }

    // Set in the layout.
    QString strToRemove;
    QPointer<LoaderAnimator> animeAnim;

    bool fatalError() const { return fatal_error; }
    bool animHasBeenChange() const { return animhasbeenchange; }
    // The avatar table, once PreparingAvatar has built it (the list GameData holds).
    AvatarListPtr avatars() const { return m_avatars; }

    // Opens "Loader" again: the loader starts over.
    Q_INVOKABLE void Retry();
    // Shows the fatal-error panel.
    void Errored();

    void CheckOpenThisAppFirstTime();
    void WriterId();
    void PreparingAvatar();

    static float DeviceDiagonalSizeInInches();
    static bool IsTablet();

    routine::Task loading();
    routine::Task _loading();
    // Without `frameAfterCached` a cached icon takes no frame of its own (a
    // large content, whose frames are shared, see FrameAfter).
    routine::Task LoadIcon(CategoryPtr cat, bool frameAfterCached = true);
    routine::Task ieLoadSoft();
    routine::Task GetUserInfo();
    // The bar runs on to 0.4 over what is left of ShortestFailedStart.
    routine::Task RunBarBeforeThePanel();

    void SendTagVersion();
    void SendTagSoft();
    void SendTagOS();
    void SendTagSplit();

    // The rules behind the steps, on plain values.
    static float DiagonalInches(int widthPx, int heightPx, double dpi);
    static bool IsTabletScreen(int widthPx, int heightPx, double dpi);
    // 19 decimal digits, each drawn from 0 to 8, from the system's entropy
    // source (a seeded source replays its own draws).
    static QString MakeWriterId(Random &random);
    // Soft mode is on for the answer "11" exactly.
    static bool IsSoftAnswer(const QString &answer);
    // The fill shown while category i of n loads, in 32-bit floats.
    static float CategoryFill(int i, int n);
    // How many of n categories pause after their icon (those whose fill is above 0.7).
    static int PausingCategories(int n);
    // The pause after each of those: half a second, shortened beyond ten
    // categories so that all of them together wait at most MostPausing seconds.
    static double CategoryPause(int n);
    static constexpr double PauseEach = 0.5;
    static constexpr double MostPausing = 2.5;
    // Up to MostCategoryFrames categories each waits a frame after its icon
    // (after its pause, if it has one). A larger content shares that many
    // frames: the bar waits after every n / MostCategoryFrames categories,
    // with the pauses of those categories added up, so 10,000 categories do
    // not hold the start for 10,000 frames.
    static constexpr int MostCategoryFrames = 120;
    static bool FrameAfter(int i, int n);
    // A content of more than MostCategoryFrames categories loads this many
    // icons at once: while the bar waits for one category's icon, those of
    // the next categories are read or downloaded and decoded already.
    static constexpr int IconsInFlight = 4;
    // The content answer with every strToRemove removed and the last character
    // dropped: the bare category array text.
    static QString StripAnswer(const QString &answer, const QString &strToRemove);
    // The same on the answer's UTF-8 bytes (the last character with all its bytes).
    static QByteArray StripAnswerBytes(QByteArray answer, const QByteArray &strToRemove);
    // A category array text read into categories; nullopt when it does not
    // read or holds no category with a challenge (see ContentReader).
    static std::optional<QList<CategoryPtr>> ReadCategories(const QString &arrayText);
    // The backup of one content language ("/LoaderBackup_English.json").
    static QString BackupFileFor(const QString &language);
    // A geolocation answer read into a UserInfo; null when it is no JSON object.
    static UserInfoPtr ReadUserInfo(const QString &answer);

signals:
    void referencesChanged();
    void fatalErrorChanged();
    void animhasbeenchangeChanged();

protected:
    void firstRun() override;

private:
    QQmlListProperty<AvatarEntry> avatarListProperty();
    void SetFill(float value);
    void OpenNext();
    void setFatalError(bool on);

    ProgressImage m_progress;
    PanelState FatalError{PanelState::Start::Hidden, this};
    bool fatal_error = false;
    bool animhasbeenchange = false;
    double m_startedAt = 0.0;
    QList<AvatarEntry *> m_avatarEntries;
    AvatarListPtr m_avatars;
};
