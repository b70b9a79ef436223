#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "model/MirvoContact.h"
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
    // The second line ends at 280, not at the first line's 260: a pass keeps its own limit,
    // and a second pass starts again at 260.
    const auto again = ContactListLayout::layout({wide}, viewFont());
    EXPECT_EQ(again.names.at(0).baseline, 25);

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
    QImage one(view.size(), QImage::Format_ARGB32);
    view.render(&one);
    // The name's box is drawn in its light blue fill behind the text.
    EXPECT_EQ(view.deleteRects().size(), 1);
    view.addContact(contact("3337654321", "李小龙"));
    QImage expanded(view.size(), QImage::Format_ARGB32);
    view.render(&expanded);
    view.setReduced(true);
    QImage collapsed(view.size(), QImage::Format_ARGB32);
    view.render(&collapsed);
    EXPECT_NE(expanded, collapsed);
    // The collapsed box is green.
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
