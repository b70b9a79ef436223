/*
 * Hands a name to the sink when one is set, and otherwise plays it through a QSoundEffect that is
 * made at the first play and kept for later ones.
 */
#include "platform/SoundPlayer.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

#include "platform/Folders.h"
#include "platform/Log.h"

namespace {
SoundPlayer::Sink& sink() {
    static SoundPlayer::Sink current;
    return current;
}
}  // namespace

void SoundPlayer::play(const QString& name) {
    if (sink()) {
        sink()(name);
        return;
    }
    // The name becomes part of a file path, so one with a slash or two dots is dropped without a
    // log line.
    if (name.contains('/') || name.contains("..")) {
        return;
    }
    static QHash<QString, QSoundEffect*> effects;
    QSoundEffect*& effect = effects[name];
    if (effect == nullptr) {
        effect = new QSoundEffect;
        effect->setSource(QUrl::fromLocalFile(Folders::pathForResource(name, "wav")));
        effect->setVolume(0.8);
    }
    // Loading may go on after setSource(), so a bad file can show here only at a later play.
    if (effect->status() == QSoundEffect::Error) {
        Log::line(QString("The sound \"%1\" cannot be played").arg(name));
        return;
    }
    effect->play();
}

void SoundPlayer::setSink(Sink newSink) {
    sink() = std::move(newSink);
}
