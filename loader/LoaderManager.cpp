#include "LoaderManager.h"
#include "BackgroundWork.h"
#include "ContentReader.h"
#include "JsonHelper.h"
#include "JsonMapper.h"
#include "LoaderKeys.h"
#include "Logging.h"
#include "Platform.h"
#include "SpecialColours.h"
#include "SpecialText.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QUrl>
#include <cmath>
#include <map>

LoaderManager::LoaderManager(QQuickItem *parent) : ScreenComponent(parent) {}

QQmlListProperty<AvatarEntry> LoaderManager::avatarListProperty()
{
    return QQmlListProperty<AvatarEntry>(this, &m_avatarEntries);
}

void LoaderManager::firstRun()
{
    m_startedAt = Platform::current().clock().now();
    CheckOpenThisAppFirstTime();
    SetFill(0.f);
    GameData::NewSessionStarting();
    WriterId();
    routine::launch(loading());
}

void LoaderManager::SetFill(float value)
{
    m_progress.setFillAmount(value);
}

void LoaderManager::setFatalError(bool on)
{
    if (fatal_error == on)
        return;
    fatal_error = on;
    emit fatalErrorChanged();
}

void LoaderManager::CheckOpenThisAppFirstTime()
{
    auto &prefs = Platform::current().preferences();
    if (!prefs.hasKey(LoaderKeys::AppHasBeenOpened)) {
        prefs.setInt(LoaderKeys::AppHasBeenOpened, 1);
        GameData::setAppHasBeenOpened(false);
    } else {
        GameData::setAppHasBeenOpened(true);
    }
}

QString LoaderManager::MakeWriterId(Random &random)
{
    QString id;
    id.reserve(19);
    for (int i = 0; i < 19; ++i)
        id += QChar(u'0' + random.unpredictable(0, 9));
    return id;
}

void LoaderManager::WriterId()
{
    auto &p = Platform::current();
    if (p.preferences().hasKey(LoaderKeys::WriterId)) {
        // The installation's own questions are stored under this text on the
        // question server: whatever it holds, it stays the id. Only a value
        // without any text (empty, or no text at all) leaves nothing to keep.
        const QString stored = p.preferences().getString(LoaderKeys::WriterId);
        if (!stored.isEmpty()) {
            static const QRegularExpression id(QStringLiteral("^[0-8]{19}$"));
            if (!id.match(stored).hasMatch())
                qCInfo(lcStore) << "the stored writer id" << stored << "is not 19 digits from 0 to 8; it is kept as it is";
            GameData::setWriterId(stored);
            return;
        }
        qCWarning(lcStore) << "the stored writer id holds no text; a new one is made";
    }
    const QString id = MakeWriterId(p.random());
    p.preferences().setString(LoaderKeys::WriterId, id);
    GameData::setWriterId(id);
}

void LoaderManager::PreparingAvatar()
{
    if (!m_avatars) {
        auto &pictures = Platform::current().pictures();
        m_avatars = std::make_shared<QList<AvatarPtr>>();
        for (qsizetype i = 0; i < m_avatarEntries.size(); ++i) {
            const AvatarEntry *entry = m_avatarEntries.at(i);
            auto avatar = std::make_shared<ZibClass::Avatar>();
            avatar->avatarIndex = int(i);
            if (entry) {
                avatar->avatarSprite = pictures.resource(entry->picture);
                avatar->fullSizeAvatarSprite = pictures.resource(entry->fullPicture);
                avatar->avatarBgColor = Colour::fromQColor(entry->color);
                if (avatar->avatarSprite.isNull() || avatar->fullSizeAvatarSprite.isNull())
                    qCWarning(lcGame) << "avatar" << i << "has a missing picture:" << entry->picture << entry->fullPicture;
            }
            m_avatars->append(avatar);
        }
    }
    GameData::setAvatarList(m_avatars);
}

float LoaderManager::DiagonalInches(int widthPx, int heightPx, double dpi)
{
    const float w = float(widthPx) / float(dpi);
    const float h = float(heightPx) / float(dpi);
    return std::sqrt(w * w + h * h);
}

bool LoaderManager::IsTabletScreen(int widthPx, int heightPx, double dpi)
{
    const int longer = std::max(widthPx, heightPx);
    const int shorter = std::min(widthPx, heightPx);
    const int ratio = shorter == 0 ? 0 : longer / shorter;
    return DiagonalInches(widthPx, heightPx, dpi) > 6.5f && ratio < 2;
}

float LoaderManager::DeviceDiagonalSizeInInches()
{
    const auto &d = Platform::current().device();
    return DiagonalInches(d.widthPx, d.heightPx, d.dpi);
}

bool LoaderManager::IsTablet()
{
    const auto &d = Platform::current().device();
    return IsTabletScreen(d.widthPx, d.heightPx, d.dpi);
}

bool LoaderManager::IsSoftAnswer(const QString &answer)
{
    return answer == QLatin1String("11");
}

float LoaderManager::CategoryFill(int i, int n)
{
    // Single precision throughout: at i = n / 2 this gives 0.70000005, which
    // lies above 0.7f, so that category already pauses.
    const float six = 0.6f;
    const float four = 0.4f;
    const float part = float(i) * six;
    return part / float(n) + four;
}

int LoaderManager::PausingCategories(int n)
{
    int pausing = 0;
    for (int i = 0; i < n; ++i)
        if (CategoryFill(i, n) > 0.7f)
            ++pausing;
    return pausing;
}

double LoaderManager::CategoryPause(int n)
{
    // Up to ten categories (at most five pauses) every pause is the full half
    // second. A larger content would make the bar crawl for n / 4 seconds (20 s
    // at 80 categories) without loading anything more, so the second half's
    // pauses then share MostPausing between them: 0.0625 s each at 80.
    const int pausing = PausingCategories(n);
    if (pausing == 0 || pausing * PauseEach <= MostPausing)
        return PauseEach;
    return MostPausing / pausing;
}

bool LoaderManager::FrameAfter(int i, int n)
{
    // Beyond MostCategoryFrames, category i closes a share when the count of
    // shares done moves on: exactly MostCategoryFrames times, the last
    // category always among them.
    return n <= MostCategoryFrames || qint64(i + 1) * MostCategoryFrames / n != qint64(i) * MostCategoryFrames / n;
}

QString LoaderManager::StripAnswer(const QString &answer, const QString &strToRemove)
{
    QString text = answer;
    if (!strToRemove.isEmpty())
        text.remove(strToRemove);
    text.chop(1);
    return text;
}

QByteArray LoaderManager::StripAnswerBytes(QByteArray answer, const QByteArray &strToRemove)
{
    if (!strToRemove.isEmpty())
        answer.replace(strToRemove, QByteArray());
    // The last character, with every byte of its UTF-8 form.
    qsizetype cut = answer.size() - 1;
    while (cut > 0 && (uchar(answer.at(cut)) & 0xC0) == 0x80)
        --cut;
    answer.truncate(std::max<qsizetype>(cut, 0));
    return answer;
}

std::optional<QList<CategoryPtr>> LoaderManager::ReadCategories(const QString &arrayText)
{
    return ContentReader::read(arrayText.toUtf8()).categories;
}

QString LoaderManager::BackupFileFor(const QString &language)
{
    return QStringLiteral("/LoaderBackup_") + language + QStringLiteral(".json");
}

UserInfoPtr LoaderManager::ReadUserInfo(const QString &answer)
{
    QString why;
    const auto json = JsonMapper::parse(answer, &why);
    if (!json) {
        qCWarning(lcWeb) << "geolocation answer is no JSON:" << why;
        return nullptr;
    }
    auto info = std::make_shared<ZibClass::UserInfo>();
    if (!JsonMapper::fromJson(*json, *info)) {
        qCWarning(lcWeb) << "geolocation answer is no JSON object";
        return nullptr;
    }
    return info;
}

namespace {
// Text building lives outside the routines: GCC 12 cannot compile
// QStringLiteral inside a coroutine body.

// The three start requests, with the start's limits.
WebCall startRequest(LoaderManager *owner, const QUrl &url, const FormFields &form)
{
    return Platform::current().web().post(owner, url, form, LoaderManager::StartRequestTimeout,
                                          WebClient::Timeout::Idle, LoaderManager::StartRequestLimit);
}

QUrl geolocationUrl()
{
    const auto &settings = Platform::current().settings();
    return QUrl(settings.geolocationBase() + QStringLiteral("/json/?key=") + settings.geolocationKey());
}

QUrl softUrl()
{
    return QUrl(Platform::current().settings().questionBase() + QStringLiteral("/Zib/getcategorycontentpost.php"));
}

FormFields softForm()
{
    const QString query = QStringLiteral("Select soft from Soft_manager where app = '") + GameData::AppName()
                          + QStringLiteral("' AND version = '") + GameData::AppVersion()
                          + QStringLiteral("' AND platform = ") + QStringLiteral("1");
    return {{QStringLiteral("query"), query}, {QStringLiteral("rownbr"), QStringLiteral("1")}};
}

QUrl contentUrl()
{
    return QUrl(Platform::current().settings().contentBase() + QStringLiteral("/api/zib/load"));
}

FormFields contentForm()
{
    return {
        {QStringLiteral("app"), GameData::AppName()},
        {QStringLiteral("version"), GameData::AppVersion()},
        {QStringLiteral("language"), Special::GetLocText(QStringLiteral("Settings/language support"))},
        {QStringLiteral("platform"), QStringLiteral("Android")},
        {QStringLiteral("user"), GameData::WriterId()},
    };
}

QString iconFile(int oldId)
{
    return QStringLiteral("/icon_new_") + QString::number(oldId) + QStringLiteral(".png");
}

QUrl iconUrl(int oldId)
{
    return QUrl(Platform::current().settings().storageBase() + QStringLiteral("/Zib/Velmo/icon_new_")
                + QString::number(oldId) + QStringLiteral(".png"));
}

// The icon download of a category, given up after 3 s.
WebCall iconRequest(QObject *owner, int oldId)
{
    return Platform::current().web().get(owner, iconUrl(oldId), Headers{}, 3.0);
}

// The language whose content the loader asks for and keeps a backup of.
QString contentLanguage()
{
    return Platform::current().localisation().currentLanguage();
}

void installLevels(QList<CategoryPtr> &&categories, bool fromBackup)
{
    GameData::setLevels(std::make_shared<QList<CategoryPtr>>(std::move(categories)));
    GameData::setContentFromBackup(fromBackup);
}

// What the worker made of the content answer.
struct AnswerRead {
    ContentRead read;
    QByteArray head;             // the start of the stripped answer, for the log when it does not read
    QStringList backupsWritten;  // the backup files replaced by this answer
    QStringList backupErrors;    // "<file>: <reason>" of every backup not written
};

// On the worker: the answer stripped in place (it is the only copy), read
// straight into records and, when it reads, kept as the backups of the
// current language and of earlier versions.
AnswerRead readAnswer(QByteArray answer, const QByteArray &strToRemove, const DataFolder &folder,
                      const QStringList &backups)
{
    AnswerRead out;
    answer = LoaderManager::StripAnswerBytes(std::move(answer), strToRemove);
    out.read = ContentReader::read(answer);
    if (!out.read.categories) {
        out.head = answer.left(120);
        return out;
    }
    for (const QString &file : backups) {
        QString why;
        if (folder.writeBytes(file, answer, &why))
            out.backupsWritten << file;
        else
            out.backupErrors << file + QStringLiteral(": ") + why;
    }
    return out;
}

BackgroundWork::Call<AnswerRead> readAnswerOffThread(QObject *owner, QByteArray &&answer, const QString &strToRemove)
{
    auto &p = Platform::current();
    QStringList backups{LoaderManager::BackupFileFor(contentLanguage()), LoaderManager::BackupFile};
    return p.background().run(owner, [answer = std::move(answer), remove = strToRemove.toUtf8(), folder = p.dataFolder(),
                                      backups = std::move(backups)]() mutable {
        return readAnswer(std::move(answer), remove, folder, backups);
    });
}

// What the reader left out or cut of a document that reads.
void logTrimmed(const ContentRead &read, const char *what)
{
    if (read.droppedElements > 0)
        qCWarning(lcGame) << what << "holds" << read.droppedElements << "elements that are no categories";
    if (read.cutTexts > 0 || read.droppedChallenges > 0)
        qCWarning(lcGame).noquote() << what << "holds texts over their limits:" << read.cutTexts << "cut,"
                                    << read.droppedChallenges << "challenges left out; for instance"
                                    << read.examples.join(QStringLiteral("; "));
}

// The answer read installs the list; false when it does not read (the
// backups then stay as they are).
bool installAnswer(AnswerRead &&answer)
{
    ContentRead &read = answer.read;
    if (!read.categories) {
        qCWarning(lcGame) << "the content answer does not read as categories (" << read.why << "):" << answer.head;
        return false;
    }
    logTrimmed(read, "the content answer");
    for (const QString &error : answer.backupErrors)
        qCWarning(lcStore).noquote() << "backup not written:" << error;
    installLevels(std::move(*read.categories), false);
    return true;
}

// "/LoaderBackup.json" is written with the backup of the language just
// loaded; which language that was is kept beside it. While a new answer is
// read and written it counts as unknown, so a start that ends half-way never
// takes the file for the wrong language. Returns what was known before.
QString forgetGeneralBackupLanguage()
{
    auto &prefs = Platform::current().preferences();
    const QString known = prefs.getString(LoaderKeys::GeneralBackupLanguage);
    if (prefs.hasKey(LoaderKeys::GeneralBackupLanguage))
        prefs.deleteKey(LoaderKeys::GeneralBackupLanguage);
    return known;
}

void noteGeneralBackupLanguage(const AnswerRead &answer, const QString &knownBefore)
{
    const QString language =
        answer.backupsWritten.contains(LoaderManager::BackupFile) ? contentLanguage() : knownBefore;
    if (!language.isEmpty())
        Platform::current().preferences().setString(LoaderKeys::GeneralBackupLanguage, language);
}

// The backups that may hold content of the current language, best first: its
// own, then "/LoaderBackup.json" when that is known to hold the same language,
// or when the folder is of an earlier version that kept no other backup.
QStringList backupsToPlay()
{
    auto &platform = Platform::current();
    const auto &folder = platform.dataFolder();
    QStringList out;
    const QString own = LoaderManager::BackupFileFor(contentLanguage());
    if (folder.exists(own))
        out << own;
    if (folder.exists(LoaderManager::BackupFile)) {
        const bool sameLanguage =
            platform.preferences().getString(LoaderKeys::GeneralBackupLanguage) == contentLanguage();
        const bool earlierVersion =
            QDir(folder.path()).entryList({QStringLiteral("LoaderBackup_*.json")}, QDir::Files).isEmpty();
        if (sameLanguage || earlierVersion)
            out << LoaderManager::BackupFile;
    }
    return out;
}

// On the worker: a backup file read into records; `why` is set when it cannot be opened.
ContentRead readBackup(const DataFolder &folder, const QString &file)
{
    const auto bytes = folder.readBytes(file);
    if (!bytes) {
        ContentRead none;
        none.why = QStringLiteral("cannot be opened");
        return none;
    }
    return ContentReader::read(*bytes);
}

BackgroundWork::Call<ContentRead> readBackupOffThread(QObject *owner, const QString &file)
{
    auto &p = Platform::current();
    return p.background().run(owner, [folder = p.dataFolder(), file] { return readBackup(folder, file); });
}

// A backup read installs the list; false (the file marked unreadable) when it does not read.
bool installBackup(const QString &file, ContentRead &&read)
{
    if (!read.categories) {
        Platform::current().dataFolder().markUnreadable(file, read.why);
        return false;
    }
    qCInfo(lcGame) << "no content from the server; playing offline with the backup" << file << "of"
                   << read.categories->size() << "categories";
    logTrimmed(read, "the backup");
    installLevels(std::move(*read.categories), true);
    return true;
}

void noReadableBackup()
{
    qCWarning(lcGame) << "no content from the server and no readable backup in" << contentLanguage();
}

// Icons are read, decoded and written on the worker threads, so a large
// content's icons do not hold the UI thread.

// A cached icon, decoded; a null image when it does not decode.
BackgroundWork::Call<QImage> readIconOffThread(QObject *owner, const QString &name)
{
    auto &p = Platform::current();
    return p.background().run(owner, [folder = p.dataFolder(), name] {
        QImage image;
        if (const auto bytes = folder.readBytes(name))
            image.loadFromData(*bytes);
        return image;
    });
}

// A cached icon that no longer decodes goes, and is fetched again.
void dropUndecodableIcon(const QString &name)
{
    const auto &folder = Platform::current().dataFolder();
    qCWarning(lcStore).noquote() << "cached icon" << folder.filePath(name) << "does not decode; fetching it again";
    folder.remove(name);
}

// A downloaded icon: decoded first, so bytes that are no picture are neither
// shown nor cached; then written to the cache.
BackgroundWork::Call<QImage> storeIconOffThread(QObject *owner, const QString &name, int oldId, QByteArray bytes)
{
    auto &p = Platform::current();
    return p.background().run(owner, [folder = p.dataFolder(), name, url = iconUrl(oldId), bytes = std::move(bytes)] {
        QImage image;
        if (bytes.isEmpty() || !image.loadFromData(bytes)) {
            qCWarning(lcWeb) << "icon" << url.toString() << "is no picture";
            return QImage();
        }
        QString why;
        if (!folder.writeCacheBytes(name, bytes, &why))
            qCWarning(lcStore) << "icon not cached:" << why;
        return image;
    });
}
}  // namespace

routine::Task LoaderManager::loading()
{
    PreparingAvatar();
    co_await GetUserInfo();
    SetFill(0.1f);
    co_await ieLoadSoft();
    GameData::setIsTablet(IsTablet());
    co_await _loading();
}

routine::Task LoaderManager::GetUserInfo()
{
    const WebResult result = co_await startRequest(this, geolocationUrl(), FormFields{});
    if (!result.ok())
        co_return;  // the web client logged why; user_info stays as it was
    if (auto info = ReadUserInfo(result.text()))
        GameData::setUser_info(std::move(info));
}

routine::Task LoaderManager::ieLoadSoft()
{
    const WebResult result = co_await startRequest(this, softUrl(), softForm());
    GameData::setSoft(result.ok() && IsSoftAnswer(result.text()));
    SendTagSoft();
}

routine::Task LoaderManager::_loading()
{
    WebResult result = co_await startRequest(this, contentUrl(), contentForm());
    // An answer that does not read (a captive portal's page, a document of the
    // wrong shape) counts as no answer: the backup is played, and only without
    // one does the error panel come. Either is read on the worker thread, so
    // the screen keeps drawing while megabytes of content are read.
    bool installed = false;
    if (result.ok()) {
        const QString generalLanguage = forgetGeneralBackupLanguage();
        AnswerRead answer = co_await readAnswerOffThread(this, std::move(result.body), strToRemove);
        noteGeneralBackupLanguage(answer, generalLanguage);
        installed = installAnswer(std::move(answer));
    }
    if (!installed) {
        for (const QString &backup : backupsToPlay()) {
            installed = installBackup(backup, co_await readBackupOffThread(this, backup));
            if (installed)
                break;
        }
        if (!installed)
            noReadableBackup();
    }
    if (!installed) {
        GameData::setContentFromBackup(false);
        // A start that fails at once (the server down, "Try again" pressed)
        // still shows that it tried: the bar runs on to 0.4 before the panel.
        co_await RunBarBeforeThePanel();
        SetFill(0.4f);
        setFatalError(true);
        Errored();
        co_return;
    }

    SetFill(0.4f);

    // The list object is held here, so a change of GameData.levels meanwhile
    // does not pull it away under the loop.
    const CategoryListPtr levels = GameData::levels();
    const int n = int(levels->size());
    const double pause = CategoryPause(n);
    const bool frameEach = n <= MostCategoryFrames;
    double owed = 0;  // the pauses not waited yet
    std::map<int, routine::Task> icons;  // LoadIcon of the categories from this one on
    int i = 0;
    for (const CategoryPtr &cat : *levels) {
        cat->color = Special::GetColorFromString(cat->color_code);
        const float fill = CategoryFill(i, n);
        SetFill(fill);
        if (fill > 0.35f && !animhasbeenchange) {
            if (animeAnim)
                animeAnim->SetTrigger(ShowSecond);
            animhasbeenchange = true;
            emit animhasbeenchangeChanged();
        }
        // A large content's icons load a few side by side: this category's
        // and the next ones'. Otherwise one after another, each with its frame.
        for (int k = i; k < std::min(n, i + (frameEach ? 1 : IconsInFlight)); ++k)
            if (!icons.count(k))
                icons.emplace(k, LoadIcon(levels->at(k), frameEach));
        co_await std::move(icons.at(i));
        icons.erase(i);
        const bool frame = FrameAfter(i, n);
        i = i + 1;
        if (fill > 0.7f)
            owed += pause;
        if (!frame)
            continue;
        if (owed > 0)
            co_await routine::wait(this, owed);
        owed = 0;
        co_await routine::nextFrame(this);
    }

    SetFill(1.f);
    co_await routine::wait(this, 0.1);
    SendTagSplit();
    SendTagVersion();
    SendTagOS();
    OpenNext();
}

routine::Task LoaderManager::RunBarBeforeThePanel()
{
    auto &clock = Platform::current().clock();
    const double left = ShortestFailedStart - (clock.now() - m_startedAt);
    if (left < Clock::FrameSeconds)
        co_return;
    const float from = m_progress.fillAmount();
    QPointer<LoaderManager> self(this);
    const quint64 run = Platform::current().tweens().number(this, from, 0.4, left, [self](double fill) {
        if (self)
            self->SetFill(float(fill));
    });
    co_await routine::wait(this, left);
    Platform::current().tweens().cancel(run);
}

routine::Task LoaderManager::LoadIcon(CategoryPtr cat, bool frameAfterCached)
{
    const QString name = iconFile(cat->old_id);
    auto &platform = Platform::current();
    if (platform.dataFolder().exists(name)) {
        cat->sprite = platform.pictures().fromImage(co_await readIconOffThread(this, name));
        if (!cat->sprite.isNull()) {
            if (frameAfterCached)
                co_await routine::nextFrame(this);
            co_return;
        }
        dropUndecodableIcon(name);  // and fetch it again
    }
    const WebResult result = co_await iconRequest(this, cat->old_id);
    if (!result.ok())
        co_return;  // no icon in this run; the next start tries again
    cat->sprite = platform.pictures().fromImage(co_await storeIconOffThread(this, name, cat->old_id, result.body));
}

void LoaderManager::Errored()
{
    FatalError.showAtOnce();
}

void LoaderManager::OpenNext()
{
    Platform::current().screens().open(QStringLiteral("Player_New"));
}

void LoaderManager::Retry()
{
    Platform::current().screens().open(QStringLiteral("Loader"));
}

void LoaderManager::SendTagSplit()
{
    auto &p = Platform::current();
    if (p.preferences().hasKey(LoaderKeys::SplitHasBeenSet))
        return;
    const int split = p.random().range(0, 99);
    p.preferences().setInt(LoaderKeys::SplitHasBeenSet, split);
    p.push().sendTag(LoaderKeys::SplitTag, QString::number(split));
}

void LoaderManager::SendTagVersion()
{
    Platform::current().push().sendTag(LoaderKeys::VersionTag, GameData::AppVersion());
}

void LoaderManager::SendTagOS()
{
    auto &push = Platform::current().push();
    push.sendTag(LoaderKeys::AndroidTag, QStringLiteral("1"));
    push.deleteTag(LoaderKeys::IosTag);
}

void LoaderManager::SendTagSoft()
{
    Platform::current().push().sendTag(LoaderKeys::SoftTag, GameData::Soft() ? QStringLiteral("1") : QStringLiteral("0"));
}
