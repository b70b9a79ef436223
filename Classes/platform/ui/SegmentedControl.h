#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class QPushButton;

// A row of segments of which one is selected; a tap on another tells valueChanged.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(const QStringList& titles, QWidget* parent = nullptr);

    int numberOfSegments() const { return int(m_segments.size()); }
    // -1 when none is.
    int selectedSegmentIndex() const { return m_selected; }
    // In code: no valueChanged.
    void setSelectedSegmentIndex(int index);
    void setTitleForSegmentAtIndex(const QString& title, int index);
    QPushButton* segment(int index) const;

signals:
    void valueChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    QList<QPushButton*> m_segments;
    int m_selected = -1;
};
