#pragma once

#include <QFont>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QToolButton;

// One item of a tab bar: a title, an image and the tag the screen knows it by.
struct TabBarItem {
    QString title;
    QIcon image;
    int tag = 0;
};

// The handset's tab bar (49 high): items side by side, one selected; a tap on another tells
// didSelectItem with its tag.
class TabBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 49;
    static constexpr int kTitlePixelSize = 10;
    static constexpr int kSmallestTitlePixelSize = 7;

    // A title's font in a tab of that width: the usual one, or a narrower and then a smaller
    // one until the whole title fits.
    static QFont titleFont(const QString& title, int buttonWidth);

    explicit TabBar(QWidget* parent = nullptr);

    void setItems(const QList<TabBarItem>& items);
    const QList<TabBarItem>& items() const { return m_items; }
    // The tag of the selected item; -1 when none is.
    int selectedTag() const { return m_selected; }
    // In code: no didSelectItem.
    void setSelectedTag(int tag);
    QToolButton* buttonForTag(int tag) const;

signals:
    void didSelectItem(int tag);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static constexpr int kTitleMargin = 6;

    void refresh();

    QList<TabBarItem> m_items;
    QList<QToolButton*> m_buttons;
    int m_selected = -1;
};
