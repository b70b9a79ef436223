#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "model/MirvoContact.h"
#include "platform/ui/MirvoDraw.h"
#include "screens/blocks/recipients/ContactListLayout.h"
#include "screens/blocks/recipients/ContactListView.h"
#include "screens/blocks/recipients/CrossRect.h"
#include "screens/blocks/recipients/RoundedRectContactView.h"
#include "support/Screenshot.h"

namespace {
QFont viewFont() {
    QFont font("Helvetica");
    font.setPixelSize(15);
    return font;
}

ContactPtr contact(const QString& number, const QString& name) {
    auto made = std::make_shared<MirvoContact>();
    made->setPhoneNumber(number);
    made->setScreenName(name);
    return made;
}

QImage rendered(QWidget* view) {
    QImage image(view->size(), QImage::Format_ARGB32);
    view->render(&image);
    return image;
}

int distance(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Whether the picture holds the text in black with its baseline starting at the point, in the
// view's font: over the text's extent the picture matches a copy of the text drawn on the
// colour the picture has just left of it, ink for ink and background for background.
bool drawsText(const QImage& picture, const QString& text, const QPointF& baseline) {
    const QFontMetricsF metrics(viewFont());
    const QRect area = QRectF(baseline.x(), baseline.y() - metrics.ascent() + 2,
                              metrics.horizontalAdvance(text), metrics.height() - 4)
                           .toAlignedRect()
                           .intersected(picture.rect());
    const QColor background = picture.pixelColor(area.left() - 2, area.center().y());
    QImage copy(picture.size(), picture.format());
    copy.fill(background);
    QPainter painter(&copy);
    painter.setRenderHint(QPainter::Antialiasing);
    MirvoDraw::drawString(text, {0, 0, 0, 1}, viewFont(), baseline, &painter);
    painter.end();
    int inked = 0;
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor want = copy.pixelColor(x, y);
            if (want != background) {
                ++inked;
            }
            if (distance(picture.pixelColor(x, y), want) > 60) {
                ++differing;
            }
        }
    }
    return inked > 20 && differing * 50 <= inked;
}

class RecordingOwner : public QObject, public ContactListViewOwner {
public:
    void contactsEdited() override { ++edited; }
    void reloadAllTable() override { ++reloads; }
    void removeContact(const ContactPtr& contact) override { removed << contact; }
    void enlargeCell() override { ++enlarged; }
    void requestFocus() override { ++focused; }
    int edited = 0;
    int reloads = 0;
    int enlarged = 0;
    int focused = 0;
    QList<ContactPtr> removed;
};

// A name of narrow letters whose width, in the view's font, is more than low and at most high.
QString narrowName(qreal low, qreal high) {
    const QFontMetricsF metrics(viewFont());
    QString name = "l";
    while (metrics.horizontalAdvance(name) <= low) {
        name += 'l';
    }
    EXPECT_LE(metrics.horizontalAdvance(name), high) << name.size();
    return name;
}
}  // namespace

TEST(CrossRectTest, HoldsPointsWithinTenOfItsCentre) {
    const CrossRect box(100, 50, 10, 10);
    EXPECT_TRUE(box.containsPoint(QPointF(105, 55)));
    EXPECT_TRUE(box.containsPoint(QPointF(115, 55)));
    EXPECT_FALSE(box.containsPoint(QPointF(115.01, 55)));
    EXPECT_FALSE(box.containsPoint(QPointF(105, 44.99)));
}

TEST(ContactListLayoutTest, LinesHeightsAndShortenedNames) {
    const QFontMetricsF metrics(viewFont());
    EXPECT_EQ(ContactListLayout::viewHeight({}, viewFont()), 60);
    EXPECT_EQ(ContactListLayout::viewHeight({"Anna"}, viewFont()), 60);
    EXPECT_EQ(ContactListLayout::viewHeight({"Anna", "Bruno"}, viewFont()), 60);
    // Names that pass the first line's end of 260 go to a second line at x 15.
    const QString wide = "Massimiliano Bartolomei";
    const auto placed = ContactListLayout::layout({wide, wide, "Zoë"}, viewFont());
    ASSERT_EQ(placed.names.size(), 3);
    EXPECT_EQ(placed.names.at(0).x, 35);
    EXPECT_EQ(placed.names.at(0).baseline, 25);
    EXPECT_EQ(placed.names.at(1).x, 15);
    EXPECT_EQ(placed.names.at(1).baseline, 52);
    EXPECT_EQ(placed.names.at(2).x, std::trunc(15 + metrics.horizontalAdvance(wide) + 35));
    EXPECT_EQ(ContactListLayout::viewHeight({wide, wide}, viewFont()), 67);
    // The second line ends at 280, not at the first line's 260: a name that ends between the
    // two stays on the second line, and goes to the next line when it stands on the first;
    // a second pass starts again at 260.
    const qreal secondLineX = std::trunc(15 + metrics.horizontalAdvance(wide) + 35);
    const QString onSecond = narrowName(260 - 20 - secondLineX, 280 - 20 - secondLineX);
    const qreal firstLineX = std::trunc(35 + metrics.horizontalAdvance(wide) + 35);
    const QString onFirst = narrowName(260 - 20 - firstLineX, 280 - 20 - firstLineX);
    for (int pass = 0; pass < 2; ++pass) {
        const auto second = ContactListLayout::layout({wide, wide, onSecond}, viewFont());
        EXPECT_EQ(second.names.at(2).baseline, 52) << "kept on the second line, pass " << pass;
        EXPECT_EQ(second.names.at(2).x, secondLineX);
        const auto first = ContactListLayout::layout({wide, onFirst}, viewFont());
        EXPECT_EQ(first.names.at(1).baseline, 52) << "past 260 on the first line, pass " << pass;
        EXPECT_EQ(first.names.at(1).x, 15);
    }

    // A name wider than 200 is cut to the longest start + "..." that fits, counted as 200.
    const QString longName = QString("Bartholomew").repeated(4);
    const QString cut = ContactListLayout::reduceString(longName, viewFont());
    ASSERT_TRUE(cut.endsWith("..."));
    EXPECT_LE(metrics.horizontalAdvance(cut), 200);
    const QString oneMore = longName.left(cut.size() - 3 + 1) + "...";
    EXPECT_GT(metrics.horizontalAdvance(oneMore), 200);
    const auto shortened = ContactListLayout::layout({longName}, viewFont());
    EXPECT_EQ(shortened.names.at(0).text, cut);
    EXPECT_EQ(shortened.names.at(0).width, 200);
    // Nothing fits: no string.
    EXPECT_EQ(ContactListLayout::reduceString("WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                              QFont("Helvetica", 200)),
              QString());
}

TEST(ContactListViewTest, ATouchEndingOnACrossRemovesThatRecipient) {
    RecordingOwner owner;
    ContactListView view(QRect(0, 0, 320, 80));
    view.setParentCell(&owner);
    const ContactPtr anna = contact("3331234567", "Anna Rossi");
    const ContactPtr li = contact("3337654321", "李小龙");
    view.addContact(anna);
    view.addContact(li);
    EXPECT_EQ(owner.edited, 2);
    EXPECT_EQ(owner.reloads, 2);
    ASSERT_EQ(view.deleteRects().size(), 2);
    view.show();
    EXPECT_FALSE(TestSupport::saveScreenshot(&view, "contact-list-view").isEmpty());

    const CrossRect cross = view.deleteRects().value(li->formattedPhoneNumber());
    const QPointF centre = cross.rect().center();
    // A touch off every cross selects nothing and removes nothing.
    view.touchBegan(QPointF(2, 2));
    EXPECT_FALSE(view.hasSelectedCross());
    view.touchEnded(QPointF(2, 2));
    EXPECT_TRUE(owner.removed.isEmpty());
    view.touchBegan(centre);
    EXPECT_TRUE(view.hasSelectedCross());
    QTest::mouseRelease(&view, Qt::LeftButton, {}, centre.toPoint());
    EXPECT_FALSE(view.hasSelectedCross());
    ASSERT_EQ(owner.removed.size(), 1);
    EXPECT_EQ(owner.removed.first(), li);
    EXPECT_EQ(view.cList().size(), 1);
    EXPECT_EQ(view.deleteRects().size(), 1);
}

TEST(ContactListViewTest, DrawsNamesAsUnicodeAndTheCollapsedCount) {
    ContactListView view(QRect(0, 0, 320, 60));
    view.addContact(contact("3331234567", "Zoë Ünal"));
    const QImage one = rendered(&view);
    const auto alone = ContactListLayout::layout({"Zoë Ünal"}, viewFont());
    const QPointF first(alone.names.at(0).x, alone.names.at(0).baseline);
    EXPECT_TRUE(drawsText(one, "Zoë Ünal", first));
    EXPECT_FALSE(drawsText(one, "Zoe Unal", first)) << "the diacritics are drawn";
    // The name's box is drawn in its light blue fill behind the text.
    const QColor fill = one.pixelColor(int(first.x()) - 2, int(first.y()) - 5);
    EXPECT_GT(fill.blue(), fill.red() + 20);
    EXPECT_EQ(view.deleteRects().size(), 1);

    view.addContact(contact("3337654321", "李小龙"));
    const QImage expanded = rendered(&view);
    const auto both = ContactListLayout::layout({"Zoë Ünal", "李小龙"}, viewFont());
    ASSERT_EQ(both.names.size(), 2);
    EXPECT_TRUE(drawsText(expanded, "Zoë Ünal", first));
    EXPECT_TRUE(
        drawsText(expanded, "李小龙", QPointF(both.names.at(1).x, both.names.at(1).baseline)));

    view.setReduced(true);
    const QImage collapsed = rendered(&view);
    EXPECT_NE(expanded, collapsed);
    // Collapsed: the count in place of the names, in a green box.
    EXPECT_TRUE(drawsText(collapsed, qtTrId("ContactsNo").arg(2), QPointF(35, 25)));
    EXPECT_FALSE(drawsText(collapsed, "Zoë Ünal", first));
    const QRgb inside = collapsed.pixel(33, 20);
    EXPECT_GT(qGreen(inside), qBlue(inside));
    view.show();
    EXPECT_FALSE(TestSupport::saveScreenshot(&view, "contact-list-view-collapsed").isEmpty());
    // Collapsed, a touch asks the owner to enlarge instead of removing.
    RecordingOwner owner;
    view.setParentCell(&owner);
    view.touchEnded(QPointF(40, 20));
    EXPECT_EQ(owner.enlarged, 1);
    EXPECT_EQ(owner.focused, 1);
    EXPECT_TRUE(owner.removed.isEmpty());

    RoundedRectContactView empty(QRect(0, 0, 40, 20));
    EXPECT_EQ(empty.size(), QSize(40, 20));
}
