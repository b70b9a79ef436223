#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include "screens/blocks/drawing/CheckboxButton.h"
#include "screens/blocks/drawing/GraphView.h"
#include "support/Screenshot.h"

namespace {
QImage rendered(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image);
    return image;
}

int grey(const QImage& image, int x, int y) {
    return qRed(image.pixel(x, y));
}
}  // namespace

TEST(GraphViewTest, DrawsTheFieldTheLabelAndTheGradientBox) {
    GraphView view(QRect(0, 0, 320, 320));
    const QImage image = rendered(&view);
    EXPECT_EQ(image.pixel(5, 5), GraphView::fillColor().rgb());
    // Something white was written where the label stands.
    bool labelDrawn = false;
    for (int x = 20; x < 120 && !labelDrawn; ++x) {
        for (int y = 30; y < 50 && !labelDrawn; ++y) {
            labelDrawn = image.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    EXPECT_TRUE(labelDrawn);
    // The gradient runs from light at the top quarter to darker at the bottom quarter, padded
    // beyond both ends, and stays inside the box.
    EXPECT_EQ(grey(image, 130, 110), 250);
    EXPECT_EQ(grey(image, 130, 290), 220);
    EXPECT_GT(grey(image, 130, 180), grey(image, 130, 250));
    EXPECT_EQ(image.pixel(130, 305), GraphView::fillColor().rgb());
    EXPECT_EQ(view.gradient().stops().size(), 3);
    // The white outline lightens the green just outside the left edge's middle.
    EXPECT_GT(qBlue(image.pixel(29, 200)), qBlue(GraphView::fillColor().rgb()) + 40);
    EXPECT_FALSE(TestSupport::saveScreenshot(&view, "graph-view").isEmpty());
}

TEST(CheckboxButtonTest, TogglesItsImageOnlyOnAChangeAndOnATouchInside) {
    CheckboxButton box(QRect(0, 0, 30, 30));
    QSignalSpy changed(&box, &CheckboxButton::checkedChanged);
    EXPECT_FALSE(box.checked());
    EXPECT_EQ(box.imageName(), "check0.png");
    box.setChecked(false);
    EXPECT_EQ(changed.count(), 0);
    box.checkButton();
    EXPECT_TRUE(box.checked());
    EXPECT_EQ(box.imageName(), "check1.png");
    box.setChecked(true);
    EXPECT_EQ(changed.count(), 1);
    CheckboxButton::checkboxTouched(&box);
    EXPECT_FALSE(box.checked());

    box.show();
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(15, 15));
    EXPECT_TRUE(box.checked());
    // A touch that ends outside does not count.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(15, 15));
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_TRUE(box.checked());
    // Each state shows its own picture.
    const QImage on = rendered(&box);
    box.setChecked(false);
    const QImage off = rendered(&box);
    EXPECT_NE(on, off);
    EXPECT_EQ(qAlpha(on.pixel(15, 15)), 255);
    EXPECT_EQ(qAlpha(off.pixel(15, 15)), 255);
    box.setChecked(true);
    EXPECT_EQ(rendered(&box), on);
    EXPECT_FALSE(TestSupport::saveScreenshot(&box, "checkbox-button-on").isEmpty());
}
