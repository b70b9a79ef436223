/*
 * Tests the press and release behaviour, layout and drawing of the two button types. A press shows
 * a dark overlay, and a release or a cancel takes it away; only the release reports the touch,
 * through a target and action for the bar button and through a delegate for the back button. The
 * last test saves a picture of both and reads pixels from it.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/StyledView.h"
#include "screens/blocks/buttons/MirvoBackButton.h"
#include "screens/blocks/buttons/MirvoBarButton.h"
#include "support/Screenshot.h"

namespace {
// Keeps the sender of each touch, so a test sees both how often and by which button it was called.
class BackListener : public QObject, public MirvoBackButtonDelegate {
public:
    void buttonTouched(MirvoBackButton* button) override { touched << button; }
    QList<MirvoBackButton*> touched;
};
}  // namespace

TEST(MirvoBarButton, OverlayBetweenPressAndReleaseActionOnlyWithATarget) {
    struct Case {
        const char* name;
        bool target;
        bool action;
        // The target is deleted after it was set, while the button still holds the action.
        bool targetGone;
        bool cancel;
        int sent;
    };
    const Case cases[] = {
        {"target and action", true, true, false, false, 1},
        {"no target", false, true, false, false, 0},
        {"no action", true, false, false, false, 0},
        {"target gone", true, true, true, false, 0},
        {"cancelled", true, true, false, true, 0},
    };
    for (const Case& c : cases) {
        MirvoBarButton button("bbInvite.png", "Invite");
        int sent = 0;
        // On the heap, so that a case can delete it while the button lives on.
        auto* target = new QObject;
        button.setTarget(c.target ? target : nullptr,
                         c.action ? std::function<void()>([&] { ++sent; }) : nullptr);
        if (c.targetGone) {
            delete target;
            // Cleared so that the delete at the end of the loop does nothing for this case.
            target = nullptr;
        }
        button.show();
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 20));
        // The overlay appears even when there is nothing to send, so the press always looks the
        // same.
        EXPECT_TRUE(button.isOverlayShown()) << c.name;
        EXPECT_EQ(button.overlay()->geometry(), button.rect()) << c.name;
        if (c.cancel) {
            // The release still follows, as it may after a cancel, and must not send the action.
            button.cancelTouches();
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 20));
        } else {
            // Sent wherever the button is released, as a lifted finger does.
            QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(200, 200));
        }
        EXPECT_FALSE(button.isOverlayShown()) << c.name;
        EXPECT_EQ(sent, c.sent) << c.name;
        delete target;
    }
}

TEST(MirvoBarButton, LayoutOfItsParts) {
    MirvoBarButton button("bbSettings.png", "Settings");
    EXPECT_EQ(button.geometry(), QRect(0, 0, 60, 48));
    // Moves the button and keeps its size of 60 by 48.
    button.setPosition(QPoint(130, 2));
    EXPECT_EQ(button.geometry(), QRect(130, 2, 60, 48));
    EXPECT_EQ(button.text()->geometry(), QRect(0, 30, 60, 20));
    // Plain text keeps Qt from reading a caption that looks like markup as rich text.
    EXPECT_EQ(button.text()->textFormat(), Qt::PlainText);
    EXPECT_EQ(button.text()->font().pixelSize(), 10);
    EXPECT_FALSE(button.backgroundImage()->image().isNull()) << "our own image is shipped";
    EXPECT_EQ(MirvoBarButton::captionColor(), QColor(190, 225, 174));
}

TEST(MirvoBackButton, DelegateHearsTheReleaseNotTheCancel) {
    MirvoBackButton button(QRect(0, 0, 70, 34));
    BackListener listener;
    button.show();

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_TRUE(button.overlay()->isVisible()) << "without a delegate too";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 15));
    EXPECT_FALSE(button.overlay()->isVisible());

    button.setDelegate(&listener);
    // Called directly, because a cancel has no counterpart among the simulated mouse events.
    button.touchesBegan(Touch{});
    button.touchesCancelled();
    EXPECT_FALSE(button.overlay()->isVisible());
    EXPECT_TRUE(listener.touched.isEmpty());
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 15));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 15));
    // One entry for three presses: the first came before the delegate was set and the second was
    // cancelled.
    EXPECT_EQ(listener.touched, QList<MirvoBackButton*>({&button}));

    const QColor green(35, 106, 0);
    // The lists are compared in order, so moving a style to another place fails as well.
    EXPECT_EQ(button.styles(),
              QList<ViewStyle>({ViewStyle::roundedLeftArrow(5),
                                ViewStyle::dropShadow(QColor::fromRgbF(0, 0, 0, 0.3), 1, {0, 1}),
                                ViewStyle::verticalGradient(Qt::white, QColor(216, 221, 231)),
                                ViewStyle::solidBorder(green, 1)}));
    // Index 2 is where the button's own list has its gradient. Both ends are the same black at 30
    // percent, which gives an even shade.
    EXPECT_EQ(button.overlay()->styles().at(2),
              ViewStyle::verticalGradient(QColor::fromRgbF(0, 0, 0, 0.3),
                                          QColor::fromRgbF(0, 0, 0, 0.3)));
    // Begins 5 in from the left and ends at the button's right edge: 5 + 65 = 70.
    EXPECT_EQ(button.label()->geometry(), QRect(5, 0, 65, 30));
}

TEST(MirvoBackButton, PicturesOfTheButtonsAndAStyledTextBox) {
    QWidget board;
    board.resize(320, 120);
    board.setStyleSheet("background: rgb(60, 70, 80);");
    board.setAttribute(Qt::WA_StyledBackground);
    // The parts are children of the board, which deletes them when it goes out of scope.
    auto* back = new MirvoBackButton(QRect(10, 10, 80, 34), &board);
    back->label()->setText("Back");
    auto* pressed = new MirvoBackButton(QRect(100, 10, 80, 34), &board);
    pressed->label()->setText("Indietro");
    // Never released, so the overlay is still up when the picture is taken.
    pressed->touchesBegan(Touch{});
    const QStringList images = {"bbInvite.png", "bbAccount.png", "bbSettings.png"};
    const QStringList captions = {"Invite", "Account", "Settings"};
    for (int i = 0; i < images.size(); ++i) {
        auto* bar = new MirvoBarButton(images.at(i), captions.at(i), &board);
        // Steps of 64 put the 60 wide buttons at 10, 74 and 138, with a gap of 4 between them.
        bar->setPosition(QPoint(10 + i * 64, 60));
    }
    auto* box = new StyledView(&board);
    box->setGeometry(200, 55, 110, 40);
    box->setStyles({ViewStyle::roundedRect(12), ViewStyle::solidFill(Qt::white),
                    ViewStyle::innerShadow(QColor::fromRgbF(0, 0, 0, 0.5), 2, {0, 1}),
                    ViewStyle::solidBorder(QColor(150, 150, 150), 1)});
    board.show();
    const QString path = TestSupport::saveScreenshot(&board, "bar-and-back-buttons");
    EXPECT_FALSE(path.isEmpty());
    const QImage image(path);
    // The back button's middle is the light gradient; the pressed one's is darker.
    EXPECT_GT(qGray(image.pixel(50, 14)), 200);
    // Both points lie 70 to the right and 4 below the corner of their button, so the same spot of
    // the gradient is compared with and without the overlay.
    EXPECT_LT(qGray(image.pixel(170, 14)), qGray(image.pixel(80, 14)));
}
