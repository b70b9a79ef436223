#include "managers/MirvoInManager.h"

#include "managers/MessageManager.h"
#include "platform/Badge.h"

void MirvoInManager::updateAppBadge() {
    Badge::setNumber(qMax(0, MessageManager::allUnreadMessages()));
}
