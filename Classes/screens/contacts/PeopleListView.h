#pragma once

#include <QAbstractScrollArea>
#include <QList>
#include <QString>

class PeopleIndex;

// The list of people of the picker: letter headers, one row per person, an index of letters
// down the right edge that jumps to a letter. It paints only the rows on show, so a book of
// thousands of people costs no more per keystroke than the rows that fit the screen.
class PeopleListView : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 44;
    static constexpr int kHeaderHeight = 22;
    static constexpr int kIndexWidth = 20;

    explicit PeopleListView(const PeopleIndex* index, QWidget* parent = nullptr);

    // The index's rows changed.
    void reload();
    // Shown in place of the rows when there are none.
    void setEmptyText(const QString& text);
    QString emptyText() const { return m_emptyText; }

    int selectedRow() const { return m_selected; }
    void clearSelection();
    // The rectangle of the row in the viewport (what a tap on it hits); null when not laid out.
    QRect rectForRow(int row) const;
    // Shows the letter's group at the top.
    void scrollToSection(const QString& letter);
    // The letters of the index strip.
    static const QStringList& indexLetters();

signals:
    // The row of the index's rows that was tapped.
    void rowTapped(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Item {
        int top = 0;
        int row = -1;  // -1 for a header
        QString section;
    };
    int itemAt(int contentY) const;
    void updateScrollRange();
    bool inIndex(const QPoint& point) const;
    void jumpToIndexAt(const QPoint& point);

    const PeopleIndex* m_index;
    QList<Item> m_items;
    QList<int> m_rowItem;  // row -> item
    int m_contentHeight = 0;
    int m_selected = -1;
    QString m_emptyText;
    QPoint m_pressAt;
    bool m_pressInIndex = false;
    bool m_dragged = false;
};
