/*
 * Holds one shared list of animation pointers without owning them; running() returns a copy, so
 * callers may loop over it while animations leave.
 */
#include "platform/ui/AnimationRegistry.h"

namespace {
QList<Animation*>& list() {
    static QList<Animation*> animations;
    return animations;
}
}  // namespace

void AnimationRegistry::add(Animation* animation) {
    if (!list().contains(animation)) {
        list().append(animation);
    }
}

void AnimationRegistry::remove(Animation* animation) {
    list().removeAll(animation);
}

QList<Animation*> AnimationRegistry::running() {
    return list();
}
