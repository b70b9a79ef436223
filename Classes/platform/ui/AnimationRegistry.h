#pragma once

#include <QList>

class Animation;

// The animations that are running now, so a new animation can interrupt the one it replaces.
class AnimationRegistry {
public:
    static void add(Animation* animation);
    static void remove(Animation* animation);
    static QList<Animation*> running();
};
