#pragma once

#include "platform/ui/TableViewCell.h"

class ImageView;
class QLabel;

// One recipient of a send report: the name, and "OK" in green, "Fail" in red or the service's
// icon for a recipient who already uses it.
class ReportCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ReportCell(const QString& reuseIdentifier = QStringLiteral("ReportCell"),
                        QWidget* parent = nullptr);

    void setContact(const QString& name, int result);

    QString nameText() const;
    QString resultText() const;
    bool showsIcon() const;

private:
    QLabel* m_contactNameLbl = nullptr;
    QLabel* m_contactResult = nullptr;
    ImageView* m_mirvoIcon = nullptr;
};
