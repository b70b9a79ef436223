#pragma once

#include <QList>

#include <memory>

#include "platform/ui/ViewController.h"

class QLabel;
class Service;

// The information page of the settings tab: the service's prices (three own tiers, each by its
// name with its cost) and what the service is, in one text (tag 10).
class MirvoInfoPage : public ViewController {
    Q_OBJECT
public:
    static constexpr int kTextTag = 10;

    explicit MirvoInfoPage(const QString& nibName = QStringLiteral("MirvoInfo"),
                           QObject* parent = nullptr);

    // One price line per tier, in the order given.
    void setTiers(const QList<std::shared_ptr<Service>>& tiers);
    QString text() const;

protected:
    void loadView() override;

private:
    QLabel* m_text = nullptr;
};
