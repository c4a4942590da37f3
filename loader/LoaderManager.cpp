#include "LoaderManager.h"
#include "JsonHelper.h"
#include "JsonMapper.h"
#include "Logging.h"
#include "Platform.h"
#include "SpecialColours.h"
#include "SpecialText.h"
#include "Ui.h"

#include <QUrl>
#include <cmath>

LoaderManager::LoaderManager(QQuickItem *parent) : ScreenComponent(parent) {}

QQmlListProperty<AvatarEntry> LoaderManager::avatarListProperty()
{
    return QQmlListProperty<AvatarEntry>(this, &m_avatarEntries);
}

void LoaderManager::created()
{
    // The panel stays hidden until no content can be had.
    if (FatalError)
        FatalError->hideAtOnce();
}

void LoaderManager::firstRun()
{
    CheckOpenThisAppFirstTime();
    SetFill(0.f);
    GameData::NewSessionStarting();
    WriterId();
    routine::launch(loading());
}

void LoaderManager::SetFill(float value)
{
    if (progress)
        progress->setFillAmount(value);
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
    if (!prefs.hasKey(AppHasBeenOpenedKey)) {
        prefs.setInt(AppHasBeenOpenedKey, 1);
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
        id += QChar(u'0' + random.range(0, 9));
    return id;
}

void LoaderManager::WriterId()
{
    auto &p = Platform::current();
    if (p.preferences().hasKey(WRITER_ID)) {
        GameData::setWriterId(p.preferences().getString(WRITER_ID));
        return;
    }
    const QString id = MakeWriterId(p.random());
    p.preferences().setString(WRITER_ID, id);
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

QString LoaderManager::StripAnswer(const QString &answer, const QString &strToRemove)
{
    QString text = answer;
    if (!strToRemove.isEmpty())
        text.remove(strToRemove);
    text.chop(1);
    return text;
}

std::optional<QList<CategoryPtr>> LoaderManager::ReadCategories(const QString &arrayText)
{
    if (arrayText.isEmpty())
        return std::nullopt;
    auto list = JsonHelper::getJsonArray<CategoryPtr, QList<CategoryPtr>>(arrayText);
    if (list)
        list->removeAll(CategoryPtr());  // a null element is no category
    return list;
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

// The content answer read; installs the list and renews the backup, false when it does not read.
bool installAnswer(const QString &answer, const QString &strToRemove)
{
    const QString remaining = LoaderManager::StripAnswer(answer, strToRemove);
    auto list = LoaderManager::ReadCategories(remaining);
    if (!list) {
        qCWarning(lcGame) << "the content answer does not read as categories";
        return false;
    }
    GameData::setLevels(std::make_shared<QList<CategoryPtr>>(std::move(*list)));
    QString why;
    if (!Platform::current().dataFolder().writeText(LoaderManager::BackupFile, remaining, &why))
        qCWarning(lcStore) << "backup not written:" << why;
    return true;
}

// The backup installed; false when there is none or it does not read.
bool installBackup()
{
    const auto &folder = Platform::current().dataFolder();
    std::optional<QList<CategoryPtr>> backup;
    if (folder.exists(LoaderManager::BackupFile)) {
        if (const auto text = folder.readText(LoaderManager::BackupFile))
            backup = LoaderManager::ReadCategories(*text);
    }
    if (!backup) {
        qCWarning(lcGame) << "no content from the server and no readable backup";
        return false;
    }
    qCInfo(lcGame) << "no content from the server; using the backup of" << backup->size() << "categories";
    GameData::setLevels(std::make_shared<QList<CategoryPtr>>(std::move(*backup)));
    return true;
}

// The cached icon of a category, or a null picture.
Picture cachedIcon(const QString &name)
{
    auto &p = Platform::current();
    const auto bytes = p.dataFolder().readBytes(name);
    return bytes ? p.pictures().fromBytes(*bytes) : Picture{};
}

// A downloaded icon: decoded first, so bytes that are no picture are neither shown nor cached.
Picture storeIcon(const QString &name, const QUrl &url, const QByteArray &bytes)
{
    auto &p = Platform::current();
    const Picture picture = p.pictures().fromBytes(bytes);
    if (picture.isNull()) {
        qCWarning(lcWeb) << "icon" << url.toString() << "is no picture";
        return picture;
    }
    QString why;
    if (!p.dataFolder().writeBytes(name, bytes, &why))
        qCWarning(lcStore) << "icon not cached:" << why;
    return picture;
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
    const WebResult result = co_await Platform::current().web().post(this, geolocationUrl(), FormFields{});
    if (!result.ok())
        co_return;  // the web client logged why; user_info stays as it was
    if (auto info = ReadUserInfo(result.text()))
        GameData::setUser_info(std::move(info));
}

routine::Task LoaderManager::ieLoadSoft()
{
    const WebResult result = co_await Platform::current().web().post(this, softUrl(), softForm());
    GameData::setSoft(result.ok() && IsSoftAnswer(result.text()));
    SendTagSoft();
}

routine::Task LoaderManager::_loading()
{
    const WebResult result = co_await Platform::current().web().post(this, contentUrl(), contentForm());
    const bool installed = result.ok() ? installAnswer(result.text(), strToRemove) : installBackup();
    if (!installed)
        setFatalError(true);

    SetFill(0.4f);
    if (fatal_error) {
        Errored();
        co_return;
    }

    // The list object is held here, so a change of GameData.levels meanwhile
    // does not pull it away under the loop.
    const CategoryListPtr levels = GameData::levels();
    const int n = int(levels->size());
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
        co_await LoadIcon(cat);
        i = i + 1;
        if (fill > 0.7f)
            co_await routine::wait(this, 0.5);
        co_await routine::nextFrame(this);
    }

    SetFill(1.f);
    co_await routine::wait(this, 0.1);
    SendTagSplit();
    SendTagVersion();
    SendTagOS();
    OpenNext();
}

routine::Task LoaderManager::LoadIcon(CategoryPtr cat)
{
    const QString name = iconFile(cat->old_id);
    if (Platform::current().dataFolder().exists(name)) {
        cat->sprite = cachedIcon(name);
        co_await routine::nextFrame(this);
        co_return;
    }
    const QUrl url = iconUrl(cat->old_id);
    const WebResult result = co_await Platform::current().web().get(this, url, Headers{}, 3.0);
    if (!result.ok())
        co_return;  // no icon in this run; the next start tries again
    cat->sprite = storeIcon(name, url, result.body);
}

void LoaderManager::Errored()
{
    if (!FatalError) {
        qCWarning(lcGame) << "the loader has no fatal-error panel";
        return;
    }
    FatalError->showAtOnce();
    if (auto *button = ui::findChildItem(FatalError, QStringLiteral("Button"))) {
        QPointer<LoaderManager> self(this);
        ui::onClick(button, [self] {
            if (self)
                self->Retry();
        });
    } else {
        qCWarning(lcGame) << "the fatal-error panel has no button named \"Button\"";
    }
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
    if (p.preferences().hasKey(SplitHasBeenSetKey))
        return;
    const int split = p.random().range(0, 99);
    p.preferences().setInt(SplitHasBeenSetKey, split);
    p.push().sendTag(QStringLiteral("Split"), QString::number(split));
}

void LoaderManager::SendTagVersion()
{
    Platform::current().push().sendTag(QStringLiteral("Version"), GameData::AppVersion());
}

void LoaderManager::SendTagOS()
{
    auto &push = Platform::current().push();
    push.sendTag(QStringLiteral("Android"), QStringLiteral("1"));
    push.deleteTag(QStringLiteral("iOS"));
}

void LoaderManager::SendTagSoft()
{
    Platform::current().push().sendTag(QStringLiteral("Soft"), GameData::Soft() ? QStringLiteral("1") : QStringLiteral("0"));
}
