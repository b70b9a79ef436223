#pragma once

#include <QStringList>
#include <QWidget>

#include "platform/DelegateRef.h"
#include "platform/ui/AdBannerDelegate.h"

class QTimer;

// The advertising banner, 320 x 53: made with the advertising account's publisher and ad-space
// ids, it shows our own house ads in turn, one more at every refresh, and never uses the
// network or the location.
class AdBannerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 53;

    AdBannerView(int publisherId, int adSpaceId, const QString& userId, QWidget* parent = nullptr);

    int publisherId() const { return m_publisherId; }
    int adSpaceId() const { return m_adSpaceId; }
    void setDelegate(AdBannerDelegate* delegate);
    // Asks for a new ad every `seconds`; 0 stops it.
    void setRefreshInterval(int seconds);
    int refreshInterval() const { return m_refreshSeconds; }
    void refresh();
    int currentAd() const { return m_current; }
    QString currentAdText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_publisherId;
    int m_adSpaceId;
    QString m_userId;
    DelegateRef<AdBannerDelegate> m_delegate;
    QTimer* m_timer = nullptr;
    int m_refreshSeconds = 0;
    int m_current = 0;
};
