#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include "model/ContactLike.h"

// One recipient as a rounded, self-drawn name balloon. Tapping it asks its container to select
// it; text balloons (labels) cannot be selected.
class ContactBalloon : public QWidget {
    Q_OBJECT
public:
    // The contact's display string, unselected look, selectable.
    explicit ContactBalloon(const ContactPtr& contact, QWidget* parent = nullptr);
    // A label: unselected look, not selectable.
    static ContactBalloon* withText(const QString& text, QWidget* parent = nullptr);
    // The collapsed "more recipients" balloon: collapsed look, selectable.
    static ContactBalloon* reducedBalloonWithText(const QString& text, QWidget* parent = nullptr);

    // The text's width plus the two caps (30), by 30.
    QSize viewSize() const;
    // Asking for the state the balloon is already in unselects a selected balloon.
    void setSelected(bool selected);
    bool selected() const { return m_selected; }
    void setReduced(bool reduced);
    bool reduced() const { return m_reduced; }
    bool selectable() const { return m_selectable; }
    ContactPtr contact() const { return m_contact; }
    // The text drawn, already shortened.
    QString text() const { return m_text; }
    QColor textColor() const { return m_textColor; }

    static const QFont& balloonFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Look { Unselected, Selected, Reduced };
    ContactBalloon(const QString& text, QWidget* parent);
    void setLook(Look look);

    ContactPtr m_contact;
    QString m_text;
    QSizeF m_nameSize;
    QColor m_textColor = Qt::black;
    QImage m_left;
    QImage m_right;
    QImage m_body;
    bool m_selected = false;
    bool m_reduced = false;
    bool m_scrolling = false;
    bool m_selectable = true;
};
