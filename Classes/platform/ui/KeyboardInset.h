#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

// Keeps a scroll view (ours, or a plain scroll area) usable while the keyboard band covers part of
// it, as the handset's keyboard does: the covered part becomes room below the content (so
// everything can be scrolled above the band), and the text input being typed in is brought above
// the band with as much of its companions as fits.
class KeyboardInset : public QObject {
    Q_OBJECT
public:
    explicit KeyboardInset(QScrollArea* scroll);

    // The widgets kept in sight with the field while it is typed in, as far as they fit; for a
    // null field, with every field that has none of its own.
    void keepVisibleWhileTyping(QWidget* field, const QList<QWidget*>& companions);
    // Insets and scrolls for the band as it is now.
    void follow();
    // How many pixels at the bottom of the widget the keyboard band covers.
    static int coveredHeight(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Room of that height below the content, so that all of it can be scrolled above the band.
    void setRoomBelow(int height);

    QScrollArea* m_scroll;
    int m_room = 0;
    QHash<QWidget*, QList<QPointer<QWidget>>> m_companions;
};
