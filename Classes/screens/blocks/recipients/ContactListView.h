#pragma once

#include <QFont>
#include <QHash>
#include <QMap>
#include <QString>
#include <QWidget>

#include <optional>

#include "model/ContactLike.h"
#include "platform/DelegateRef.h"
#include "screens/blocks/recipients/ContactListLayout.h"
#include "screens/blocks/recipients/ContactListViewOwner.h"
#include "screens/blocks/recipients/CrossRect.h"

class QPainter;

// An earlier "To:" field that draws its recipients itself: each name in a rounded box
// followed by a small delete cross; collapsed, the count of recipients. A touch that ends on a
// cross removes that recipient and tells the owner. Kept for interface files that name it; the
// recipients row uses the balloon container instead.
class ContactListView : public QWidget {
    Q_OBJECT
public:
    explicit ContactListView(const QRect& frame = QRect(), QWidget* parent = nullptr);

    void addContact(const ContactPtr& contact);
    // Formatted number to contact.
    const QMap<QString, ContactPtr>& cList() const { return m_cList; }
    void setCList(const QMap<QString, ContactPtr>& list);
    void setParentCell(ContactListViewOwner* owner) { m_parentCell = owner; }
    ContactListViewOwner* parentCell() const { return m_parentCell.get(); }
    bool reduced() const { return m_reduced; }
    void setReduced(bool reduced);
    const QFont& viewFont() const { return m_viewFont; }

    qreal viewHeight() const;
    void repaintAll();
    // The delete boxes as last drawn, by formatted number.
    const QHash<QString, CrossRect>& deleteRects() const { return m_deleteRects; }
    bool hasSelectedCross() const { return m_selectedCrossRect.has_value(); }

    // The touch calls, also reached through the mouse.
    void touchBegan(const QPointF& point);
    void touchEnded(const QPointF& point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList names() const;
    // Lays the names out and keeps each one's delete box.
    ContactListLayout::Result placeCrosses();
    void drawReduced(QPainter* painter);
    void drawCross(const QRectF& box, QPainter* painter);
    // The formatted number whose delete box holds the point.
    QString crossAt(const QPointF& point) const;

    QMap<QString, ContactPtr> m_cList;
    QHash<QString, CrossRect> m_deleteRects;
    QFont m_viewFont;
    bool m_reduced = false;
    std::optional<CrossRect> m_selectedCrossRect;
    DelegateRef<ContactListViewOwner> m_parentCell;
};
