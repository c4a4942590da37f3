#include "Sound.h"
#include "Logging.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

QString resourcePath(const QString &name)
{
    return QStringLiteral(":/resources/Sounds/") + name + QStringLiteral(".wav");
}

// Qt Multimedia's sound effects, made on first use so that a start that plays
// nothing pays nothing. Without an output device (a build machine, a server)
// nothing is made and nothing waits.
class DeviceOutput : public SoundOutput {
public:
    void play(const QString &name) override
    {
        if (!m_checked) {
            m_checked = true;
            m_device = QMediaDevices::defaultAudioOutput();
            if (m_device.isNull())
                qCInfo(lcSound) << "no audio output device: the game plays without sound";
        }
        if (m_device.isNull())
            return;
        QSoundEffect *&effect = m_effects[name];
        if (!effect) {
            effect = new QSoundEffect(m_device);
            effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath(name)));
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [this, effect, name] {
                if (effect->status() == QSoundEffect::Error && !m_errorLogged) {
                    m_errorLogged = true;
                    qCWarning(lcSound) << "the sound" << name << "cannot be played; later failures are not logged";
                }
            });
        }
        // Played again from its start when it is still sounding.
        effect->stop();
        effect->play();
    }

    ~DeviceOutput() override { qDeleteAll(m_effects); }

private:
    bool m_checked = false;
    bool m_errorLogged = false;
    QAudioDevice m_device;
    QHash<QString, QSoundEffect *> m_effects;
};

}  // namespace

Sound::Sound(Output output) : m_output(output)
{
    if (output == Output::Device)
        m_device = std::make_unique<DeviceOutput>();
}

Sound::~Sound() = default;

bool Sound::exists(const QString &name)
{
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

void Sound::play(const QString &name)
{
    if (!exists(name)) {
        qCWarning(lcSound) << "there is no sound" << name;
        return;
    }
    qCDebug(lcSound) << "sound" << name;
    if (m_output == Output::Recording)
        m_played.append(name);
    else
        m_device->play(name);
}
