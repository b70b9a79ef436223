#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "model/SocialService.h"

// The rules of the social posting screen, apart from its widgets: which networks a post still
// goes to, the text's limit, the avoid list and where the networks' balloons go.
class SocialPostRules {
public:
    static constexpr int kOkCode = 20;
    static constexpr int kNoNetworkLimit = 140;
    static constexpr int kAllTakenLimit = 10000;

    // Network id in decimal to its reply code as text.
    using Results = QHash<QString, QString>;

    // The network already took the text.
    static bool took(const SocialService& service, const Results& results);
    // The active networks that have not taken the text yet, in their order.
    static QList<SocialServicePtr> targets(const QList<SocialServicePtr>& active,
                                           const Results& results);
    // 140 without an active network; else the smallest maximum among the targets, 10000 when
    // every active network already took the text.
    static int limit(const QList<SocialServicePtr>& active, const Results& results);
    // Every active network took the text: a post would reach nobody.
    static bool allTaken(const QList<SocialServicePtr>& active, const Results& results);
    // The results of a retry over the earlier ones of the same text: a network that took the
    // text keeps its success, every other takes its new code.
    static Results merged(const Results& earlier, const Results& retry);
    // The ids of the networks that took the text, sorted, for a retry.
    static QStringList avoidList(const Results& results);
    // Rows of balloons from x 40; a row ends at the width less 50; a new row starts at x 5,
    // one balloon height and 5 lower.
    static QList<QRect> balloonFrames(const QList<QSize>& sizes, int viewWidth);
};
