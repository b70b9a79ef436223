/*
 * Keeps one badge number for the process, raises negative values to 0 and emits changed() only
 * when the stored value differs.
 */
#include "platform/Badge.h"

Badge* Badge::instance() {
    static Badge* badge = new Badge;
    return badge;
}

int Badge::number() {
    return instance()->m_number;
}

void Badge::setNumber(int number) {
    Badge* badge = instance();
    const int value = number < 0 ? 0 : number;
    if (badge->m_number == value) {
        return;
    }
    badge->m_number = value;
    emit badge->changed(value);
}
