#pragma once

#include "platform/ui/TableViewCell.h"

class ImageView;
class QLabel;

// One recipient of a send report: the name (with the number where the report needs it to tell
// rows apart), and "OK" in green, "Fail" in red or the service's icon for a recipient who
// already uses it. A name too long for the row is shortened; the number always shows whole.
class ReportCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ReportCell(const QString& reuseIdentifier = QStringLiteral("ReportCell"),
                        QWidget* parent = nullptr);

    // number: shown beside the name when not empty.
    void setContact(const QString& name, const QString& number, int result);
    void setContact(const QString& name, int result) { setContact(name, QString(), result); }

    // The whole text the row stands for; shownNameText() is what fits on it.
    QString nameText() const { return m_fullName; }
    QString shownNameText() const;
    QString resultText() const;
    bool showsIcon() const;

private:
    void fitName(const QString& name, const QString& number);

    QString m_fullName;
    QLabel* m_contactNameLbl = nullptr;
    QLabel* m_contactResult = nullptr;
    ImageView* m_mirvoIcon = nullptr;
};
