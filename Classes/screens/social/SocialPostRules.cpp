/*
 * Decides from the active networks and the reply codes of earlier posts who still needs a text.
 * The other questions build on took(): targets() filters with it, and limit() and allTaken() work
 * on what is left. A network without an entry counts as not having taken the text.
 */
#include "screens/social/SocialPostRules.h"

#include <algorithm>

#include "model/TextValue.h"

bool SocialPostRules::took(const SocialService& service, const Results& results) {
    const auto found = results.constFind(QString::number(service.sId()));
    return found != results.constEnd() && intValue(found.value()) == kOkCode;
}

QList<SocialServicePtr> SocialPostRules::targets(const QList<SocialServicePtr>& active,
                                                 const Results& results) {
    QList<SocialServicePtr> left;
    for (const SocialServicePtr& service : active) {
        if (!took(*service, results)) {
            left << service;
        }
    }
    return left;
}

int SocialPostRules::limit(const QList<SocialServicePtr>& active, const Results& results) {
    if (active.isEmpty()) {
        return kNoNetworkLimit;
    }
    // Also the upper bound for any network's maximum. With maxima 140 and 420 the result is 140;
    // once the first took the text it is 420, and once both did, 10000.
    int smallest = kAllTakenLimit;
    for (const SocialServicePtr& service : targets(active, results)) {
        smallest = std::min(smallest, service->maxLength());
    }
    return smallest;
}

bool SocialPostRules::allTaken(const QList<SocialServicePtr>& active, const Results& results) {
    // Without active networks this is false, so startSending() does not report a success that
    // reached nobody.
    return !active.isEmpty() && targets(active, results).isEmpty();
}

// Earlier {1: 20, 2: 30} with retry {2: 20, 3: 30} gives {1: 20, 2: 20, 3: 30}.
SocialPostRules::Results SocialPostRules::merged(const Results& earlier, const Results& retry) {
    Results results = earlier;
    for (auto it = retry.constBegin(); it != retry.constEnd(); ++it) {
        const auto found = results.constFind(it.key());
        if (found == results.constEnd() || intValue(found.value()) != kOkCode) {
            results.insert(it.key(), it.value());
        }
    }
    return results;
}

QStringList SocialPostRules::avoidList(const Results& results) {
    QStringList ids;
    for (auto it = results.constBegin(); it != results.constEnd(); ++it) {
        if (intValue(it.value()) == kOkCode) {
            ids << it.key();
        }
    }
    // A hash has no fixed order, so sorting makes the list repeatable; it sorts as text, "10"
    // before "2".
    std::sort(ids.begin(), ids.end());
    return ids;
}

QList<QRect> SocialPostRules::balloonFrames(const QList<QSize>& sizes, int viewWidth) {
    const int rowEnd = viewWidth - 50;
    QList<QRect> frames;
    int x = 40;
    int y = 0;
    for (const QSize& size : sizes) {
        QRect frame(QPoint(x, y), size);
        x = x + size.width() + 5;
        // The test includes the gap of 5 after the balloon. At width 320 rows end at 270: balloons
        // 80 wide start at 40 and 125, and the third would take x from 210 to 295, so it moves to
        // x 5 and the next one starts at 90.
        if (x > rowEnd) {
            y = y + size.height() + 5;
            frame.moveTo(5, y);
            x = size.width() + 10;
        }
        frames << frame;
    }
    return frames;
}
