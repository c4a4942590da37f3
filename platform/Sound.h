#pragma once
// Sound: the game's short sound effects by name ("tap", "truth", ...), each a
// WAV file under :/resources/Sounds/. The device output plays them with Qt
// Multimedia; without an audio output device the game runs silently and says
// so once in the debug log. Tests use the recording output, which plays
// nothing and keeps the names it was asked to play, in order.
//
// Muting is not done here: a screen's audio sources (AudioSource) are muted
// and unmuted by its sound switch, and a muted source never reaches play().
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class QSoundEffect;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const QString &name) = 0;
};

class Sound {
public:
    enum class Output { Device, Recording };
    explicit Sound(Output output);
    ~Sound();
    Sound(const Sound &) = delete;
    Sound &operator=(const Sound &) = delete;

    // Plays the effect :/resources/Sounds/<name>.wav; an unknown name is logged.
    void play(const QString &name);

    // The recording output's plays, in order (empty with the device output).
    QStringList played() const { return m_played; }
    void clearPlayed() { m_played.clear(); }

    static bool exists(const QString &name);

private:
    Output m_output;
    QStringList m_played;
    std::unique_ptr<SoundOutput> m_device;
};
