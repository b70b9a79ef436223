/*
 * Shows one navigation item as a title bar: back button or left item, title or title view, and up
 * to two items on the right. setItems takes the top item and the one before it and listens to
 * them; a change to either runs refresh, which reads the items again, fills the buttons through
 * showItem and, with a top item, ends in layoutParts. layoutParts asks which widgets are visible,
 * so it must come after they are shown or hidden. Clicks go the other way, to the current item's
 * trigger or to backTapped.
 */
#include "platform/ui/NavigationBar.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTextDocument>

#include "platform/ui/BarIcons.h"

namespace {
const char kButtonStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 12px; padding: 0 8px;"
    " border: 1px solid rgb(50, 70, 100); border-radius: 5px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(140, 160, 190),"
    " stop:1 rgb(80, 105, 140)); }"
    "QPushButton:pressed { background: rgb(60, 80, 110); }"
    "QPushButton:disabled { color: rgba(255, 255, 255, 110); }";
const char kDoneStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 12px; padding: 0 8px;"
    " border: 1px solid rgb(20, 50, 120); border-radius: 5px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(90, 140, 230),"
    " stop:1 rgb(30, 80, 200)); }"
    "QPushButton:pressed { background: rgb(20, 60, 160); }"
    "QPushButton:disabled { color: rgba(255, 255, 255, 110); }";
const char kPlainStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 12px; border: none;"
    " background: transparent; padding: 0 6px; }";
const char kBackStyle[] =
    "QPushButton { color: white; font-weight: bold; font-size: 12px; padding: 0 8px 0 14px;"
    " border: 1px solid rgb(50, 70, 100); border-top-left-radius: 14px;"
    " border-bottom-left-radius: 14px; border-top-right-radius: 5px;"
    " border-bottom-right-radius: 5px;"
    " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(140, 160, 190),"
    " stop:1 rgb(80, 105, 140)); }"
    "QPushButton:pressed { background: rgb(60, 80, 110); }";
// In pixels, for the text alone. With the back button's 14 and 8 of padding and two borders of 1
// it makes 108, inside the 110 that layoutParts allows a widget.
constexpr int kMaxButtonText = 84;

// A button shows its title as it stands (a contact's name can hold "&"), shortened to fit.
QString buttonText(const QPushButton* button, const QString& title) {
    // Shortened first, then escaped: the other way round, the doubled ampersands would be measured
    // and could be cut apart. "A & B" becomes "A && B", which the button draws with one ampersand.
    return button->fontMetrics()
        .elidedText(title, Qt::ElideRight, kMaxButtonText)
        .replace('&', "&&");
}

// Titles hold contact names: a tooltip that looked like markup would be drawn as rich text.
QString plainToolTip(const QString& text) {
    // Converting an empty text would give an empty paragraph, which isn't an empty tooltip.
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text);
}
}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QWidget(parent) {
    m_back = new QPushButton(this);
    m_back->setStyleSheet(kBackStyle);
    m_back->setFocusPolicy(Qt::NoFocus);
    m_back->hide();
    connect(m_back, &QPushButton::clicked, this, &NavigationBar::backTapped);
    m_left = new QPushButton(this);
    m_left->setFocusPolicy(Qt::NoFocus);
    m_left->hide();
    m_right = new QPushButton(this);
    m_right->setFocusPolicy(Qt::NoFocus);
    m_right->hide();
    m_secondRight = new QPushButton(this);
    m_secondRight->setFocusPolicy(Qt::NoFocus);
    m_secondRight->hide();
    for (QPushButton* button : {m_left, m_right, m_secondRight}) {
        // The item is looked up at the click, so one connection per button serves whatever item is
        // on top by then, and setItems needn't reconnect the buttons.
        connect(button, &QPushButton::clicked, this, [this, button]() {
            if (m_top == nullptr) {
                return;
            }
            BarButtonItem* item = button == m_left    ? m_top->leftBarButtonItem()
                                  : button == m_right ? m_top->rightBarButtonItem()
                                                      : m_top->secondRightBarButtonItem();
            if (item != nullptr) {
                item->trigger();
            }
        });
    }
    m_title = new QLabel(this);
    m_title->setTextFormat(Qt::PlainText);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setStyleSheet("color: white; font-weight: bold; font-size: 18px;");
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The item's own back button decides first, then the item's title if it has one, then the
// translated "Back".
QString NavigationBar::backTitleFor(const NavigationItem* previous) {
    if (previous == nullptr) {
        return QString();
    }
    if (previous->backBarButtonItem() != nullptr) {
        return previous->backBarButtonItem()->displayTitle();
    }
    if (!previous->title().isEmpty()) {
        return previous->title();
    }
    return qtTrId("Back");
}

void NavigationBar::setItems(NavigationItem* top, NavigationItem* previous) {
    // Dropping the old connections first keeps an item that has left the bar from refreshing it,
    // and one passed again from being connected twice.
    if (m_top != nullptr) {
        disconnect(m_top, nullptr, this, nullptr);
    }
    if (m_previous != nullptr) {
        disconnect(m_previous, nullptr, this, nullptr);
    }
    m_top = top;
    m_previous = previous;
    if (top != nullptr) {
        connect(top, &NavigationItem::changed, this, &NavigationBar::refresh);
        // Queued, so that refresh runs from the event loop after the item's destruction is over
        // and not in the middle of it.
        connect(top, &QObject::destroyed, this, &NavigationBar::refresh, Qt::QueuedConnection);
    }
    if (previous != nullptr) {
        connect(previous, &NavigationItem::changed, this, &NavigationBar::refresh);
    }
    refresh();
}

// Fills one of the three places with the item's custom view or with the button, hiding the other;
// a null item empties the place. A custom view becomes a child of the bar, and is deleted with it
// while it stays one.
void NavigationBar::showItem(QPushButton* button, BarButtonItem* item) {
    QPointer<QWidget>& custom = button == m_left    ? m_leftCustom
                                : button == m_right ? m_rightCustom
                                                    : m_secondRightCustom;
    // The earlier custom view goes unless this item still supplies it; otherwise it would stay on
    // screen beside the new content.
    if (custom != nullptr && (item == nullptr || item->customView() != custom)) {
        custom->hide();
        custom = nullptr;
    }
    if (item == nullptr) {
        button->hide();
        return;
    }
    if (QWidget* view = item->customView()) {
        button->hide();
        view->setParent(this);
        // Reparenting hides a widget, so it has to be shown again.
        view->show();
        custom = view;
        return;
    }
    const QIcon icon = BarIcons::forSystemItem(item->systemItem());
    const QString title = item->displayTitle();
    button->setIcon(icon);
    button->setIconSize(QSize(20, 20));
    button->ensurePolished();
    button->setText(icon.isNull() ? buttonText(button, title) : QString());
    button->setStyleSheet(item->style() == BarButtonItem::StyleDone    ? kDoneStyle
                          : item->style() == BarButtonItem::StylePlain ? kPlainStyle
                                                                       : kButtonStyle);
    button->setEnabled(item->isEnabled());
    button->show();
}

void NavigationBar::refresh() {
    // Hides a title view that the top item no longer supplies, before anything new takes the
    // middle.
    if (m_titleView != nullptr && (m_top == nullptr || m_top->titleView() != m_titleView)) {
        m_titleView->hide();
        m_titleView = nullptr;
    }
    if (m_top == nullptr) {
        m_back->hide();
        showItem(m_left, nullptr);
        showItem(m_right, nullptr);
        showItem(m_secondRight, nullptr);
        m_title->clear();
        return;
    }
    BarButtonItem* left = m_top->leftBarButtonItem();
    // A left item takes the back button's place, so layoutParts can start either from the bar's
    // edge.
    const bool back = left == nullptr && m_previous != nullptr && !m_top->hidesBackButton();
    const QString backTitle = backTitleFor(m_previous);
    // The style sheet's font must be in force before buttonText measures with it.
    m_back->ensurePolished();
    m_back->setToolTip(plainToolTip(backTitle));
    m_back->setText(buttonText(m_back, backTitle));
    m_back->setVisible(back);
    showItem(m_left, left);
    showItem(m_right, m_top->rightBarButtonItem());
    showItem(m_secondRight, m_top->secondRightBarButtonItem());
    if (QWidget* view = m_top->titleView()) {
        m_title->hide();
        view->setParent(this);
        view->show();
        m_titleView = view;
    } else {
        m_title->setText(m_top->title());
        // The tooltip keeps the full title, since layoutParts may shorten the one shown.
        m_title->setToolTip(plainToolTip(m_top->title()));
        m_title->show();
    }
    layoutParts();
    update();
}

void NavigationBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutParts();
}

// Places the side widgets from the edges inwards and gives the middle to the title. In a bar 320
// wide, a right item 60 wide goes to x 255 and gives edge 65; a second one 40 wide goes to x 210
// and gives edge 110.
void NavigationBar::layoutParts() {
    const int buttonHeight = height() >= kPortraitHeight ? 30 : 24;
    // Each item takes its place 5 pixels beyond the edge so far; answers the new edge.
    auto place = [&](QWidget* widget, bool atLeft, int edge = 0) {
        const int width = qBound(36, widget->sizeHint().width(), 110);
        const int height =
            qMin(widget->sizeHint().height() > 0 ? widget->sizeHint().height() : buttonHeight,
                 this->height());
        const int y = (this->height() - height) / 2;
        widget->setGeometry(atLeft ? edge + 5 : this->width() - edge - width - 5, y, width, height);
        return edge + width + 5;
    };
    int leftEdge = 0;
    int rightEdge = 0;
    if (m_back->isVisible()) {
        m_back->setFixedHeight(buttonHeight);
        leftEdge = place(m_back, true);
    }
    if (m_leftCustom != nullptr) {
        leftEdge = place(m_leftCustom, true);
    } else if (m_left->isVisible()) {
        m_left->setFixedHeight(buttonHeight);
        leftEdge = place(m_left, true);
    }
    if (m_rightCustom != nullptr) {
        rightEdge = place(m_rightCustom, false);
    } else if (m_right->isVisible()) {
        m_right->setFixedHeight(buttonHeight);
        rightEdge = place(m_right, false);
    }
    if (m_secondRightCustom != nullptr) {
        rightEdge = place(m_secondRightCustom, false, rightEdge);
    } else if (m_secondRight->isVisible()) {
        m_secondRight->setFixedHeight(buttonHeight);
        rightEdge = place(m_secondRight, false, rightEdge);
    }
    // The wider side is reserved on both sides to keep the title centred in the bar: edges of 65
    // and 110 give a side of 115 and a middle 90 wide.
    const int side = qMax(leftEdge, rightEdge) + 5;
    const QRect middle(side, 0, qMax(0, width() - 2 * side), height());
    m_title->setGeometry(middle);
    if (m_top != nullptr && m_titleView == nullptr) {
        m_title->ensurePolished();
        // Shortened from the item's title, not from the label's text, so a wider bar brings the
        // cut part back.
        m_title->setText(
            m_title->fontMetrics().elidedText(m_top->title(), Qt::ElideRight, middle.width()));
    }
    if (m_titleView != nullptr) {
        QSize size = m_titleView->size();
        // A title view keeps its own size if that is not empty and fits the width; otherwise its
        // size hint is used, cut to the middle.
        if (size.isEmpty() || size.width() > middle.width()) {
            size = m_titleView->sizeHint().boundedTo(middle.size());
        }
        m_titleView->setGeometry(
            QRect(QPoint(0, 0), size.boundedTo(QSize(middle.width(), height())))
                .translated(middle.center().x() - size.width() / 2,
                            (height() - qMin(size.height(), height())) / 2));
    }
}

// An invalid colour brings back the built-in gradient.
void NavigationBar::setTintColor(const QColor& color) {
    m_tint = color;
    update();
}

void NavigationBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient background(0, 0, 0, height());
    // The close stops at 0.5 and 0.51 make a sharp edge halfway down the bar instead of a smooth
    // blend.
    if (m_tint.isValid()) {
        background.setColorAt(0, m_tint.lighter(150));
        background.setColorAt(0.5, m_tint.lighter(115));
        background.setColorAt(0.51, m_tint);
        background.setColorAt(1, m_tint.darker(105));
    } else {
        background.setColorAt(0, QColor(176, 188, 205));
        background.setColorAt(0.5, QColor(129, 149, 175));
        background.setColorAt(0.51, QColor(115, 135, 163));
        background.setColorAt(1, QColor(109, 132, 162));
    }
    painter.fillRect(rect(), background);
    painter.setPen(QColor(45, 54, 66));
    painter.drawLine(0, height() - 1, width(), height() - 1);
}
