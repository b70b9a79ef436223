/*
 * Lets a delegate choose the banner's background colour, white unless overridden.
 */
#pragma once

#include <QColor>

class AdBannerView;

// Answers the banner's questions.
class AdBannerDelegate {
public:
    virtual ~AdBannerDelegate() = default;
    virtual QColor adBackgroundColor(AdBannerView* banner) { return Qt::white; }
};
