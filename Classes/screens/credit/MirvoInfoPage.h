#pragma once

#include <QList>

#include "platform/ui/ViewController.h"

class QLabel;

// The information page of the settings tab: the service's prices (the three own tiers' costs)
// and what the service is, in one text (tag 10).
class MirvoInfoPage : public ViewController {
    Q_OBJECT
public:
    static constexpr int kTextTag = 10;

    explicit MirvoInfoPage(const QString& nibName = QStringLiteral("MirvoInfo"),
                           QObject* parent = nullptr);

    // The costs of the tiers at positions 2, 1 and 0.
    void setCosts(const QList<int>& costs);
    QString text() const;

protected:
    void loadView() override;

private:
    QLabel* m_text = nullptr;
};
