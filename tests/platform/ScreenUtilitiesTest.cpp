/*
 * Exercises the screen helpers on real, shown widgets: frames per orientation, the focus search,
 * scroll views that end editing, fonts and text drawing. The tests that depend on focus or on the
 * window's state share one small holder that puts a controller into a phone window and waits until
 * it is active. Focus is then set on line edits and read back through FirstResponder, while mouse
 * events go straight to the scroll view's viewport. The font and drawing tests need no window; the
 * last one judges the result by its pixels.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/ui/FirstResponder.h"
#include "platform/ui/MirvoDraw.h"
#include "platform/ui/MirvoFonts.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OrientationManager.h"
#include "platform/ui/PhoneWindow.h"
#include "platform/ui/RotatingScrollView.h"
#include "platform/ui/ScrollViewManager.h"
#include "platform/ui/ViewController.h"
#include "support/Screenshot.h"

namespace {
// Accepts every orientation, so the controller has no objection to the landscape cases.
class AnyWayScreen : public ViewController {
public:
    bool shouldAutorotateToInterfaceOrientation(int) override { return true; }
};

// Members are destroyed in reverse order, the screen before the window. The destructor detaches
// the controller first, so the window does not hold on to a screen that is already gone.
struct Shown {
    PhoneWindow window;
    AnyWayScreen screen;
    Shown() {
        window.setRootViewController(&screen);
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
        // Keyboard focus only takes effect in an active window, hence the wait. Its result is
        // deliberately not checked here; the attribute keeps the compiler quiet about that.
        [[maybe_unused]] bool active = QTest::qWaitForWindowActive(&window);
    }
    ~Shown() { window.setRootViewController(nullptr); }
};
}  // namespace

TEST(OrientationManager, FramesForEveryOrientationBarAndKeyboard) {
    struct Case {
        int orientation;
        bool statusBarHidden;
        QSizeF plain;
        QSizeF keyboardOn;
        double keyboard;
        bool landscape;
    };
    // The status bar takes 20 points of height: 436 becomes 416 in portrait and 288 becomes 268 in
    // landscape. The keyboard takes 215 or 162 more, so 416 - 215 = 201 and 268 - 162 = 106.
    // Orientations 1 and 2 share their numbers, as do 3 and 4.
    const Case cases[] = {
        {1, false, {320, 416}, {320, 201}, 215, false},
        {2, false, {320, 416}, {320, 201}, 215, false},
        {3, false, {480, 268}, {480, 106}, 162, true},
        {4, false, {480, 268}, {480, 106}, 162, true},
        {1, true, {320, 436}, {320, 221}, 215, false},
        {3, true, {480, 288}, {480, 126}, 162, true},
    };
    Shown shown;
    for (const Case& c : cases) {
        shown.window.setOrientation(c.orientation);
        shown.window.setStatusBarHidden(c.statusBarHidden);
        const QString label = QString("orientation %1 bar hidden %2")
                                  .arg(QString::number(c.orientation),
                                       c.statusBarHidden ? QString("yes") : QString("no"));
        const QRectF plain = c.landscape ? OrientationManager::landscapeFrame()
                                         : OrientationManager::portraitFrame();
        const QRectF keyboardOn = c.landscape ? OrientationManager::landscapeFrameWithKeyboardOn()
                                              : OrientationManager::portraitFrameWithKeyboardOn();
        EXPECT_EQ(plain, QRectF(QPointF(0, 0), c.plain)) << label.toStdString();
        EXPECT_EQ(keyboardOn, QRectF(QPointF(0, 0), c.keyboardOn)) << label.toStdString();
        EXPECT_EQ(OrientationManager::currentFrameForViewController(&shown.screen), plain);
        EXPECT_EQ(OrientationManager::viewFrame(&shown.screen), plain);
        EXPECT_EQ(OrientationManager::keyboardHeight(&shown.screen), c.keyboard);
        EXPECT_EQ(OrientationManager::isLandscape(&shown.screen), c.landscape);
        EXPECT_EQ(OrientationManager::isPortrait(&shown.screen), !c.landscape);
        // The overload without a controller has to agree with the one that is given the screen.
        EXPECT_EQ(OrientationManager::isLandscape(), c.landscape);
    }
}

TEST(FirstResponder, FindsTheFocusDepthFirstInOrder) {
    Shown shown;
    QWidget* root = shown.screen.view();
    auto* empty = new QWidget(root);
    auto* group = new QWidget(root);
    auto* first = new QLineEdit(group);
    auto* second = new QLineEdit(root);
    // Children added to a parent that is already visible stay hidden until shown, and a hidden
    // widget cannot take focus. The cast gives the braced list a single element type.
    for (QWidget* child : {empty, group, static_cast<QWidget*>(second)}) {
        child->show();
    }
    EXPECT_EQ(FirstResponder::findFirstResonder(empty), nullptr);

    second->setFocus();
    EXPECT_EQ(FirstResponder::findFirstResonder(root), second);
    // The search stays below the widget it is given: the focus is on a sibling of the group, so
    // nothing is found.
    EXPECT_EQ(FirstResponder::findFirstResonder(group), nullptr);
    first->setFocus();
    EXPECT_EQ(FirstResponder::findFirstResonder(root), first) << "nested, but earlier in order";
    // The starting widget itself counts as a candidate, not only its descendants.
    EXPECT_EQ(FirstResponder::findFirstResonder(first), first);
    first->clearFocus();
    EXPECT_EQ(FirstResponder::findFirstResonder(root), nullptr);
}

TEST(RotatingScrollView, ATapEndsEditingADragDoesNot) {
    Shown shown;
    auto* content = new QWidget;
    content->resize(320, 600);
    auto* field = new QLineEdit(content);
    field->setGeometry(10, 10, 200, 30);
    auto* box = new QWidget(content);
    box->setGeometry(10, 300, 200, 60);
    auto* nested = new QLineEdit(box);
    RotatingScrollView* scroll = ScrollViewManager::generateScrollViewFromUIView(content);
    scroll->setParent(shown.screen.view());
    scroll->show();
    // The scroll view takes the 320 by 416 frame while the content stays 600 high, which leaves
    // 184 points to scroll.
    EXPECT_EQ(scroll->geometry(), QRect(0, 0, 320, 416));
    EXPECT_EQ(scroll->contentSize(), QSizeF(320, 600));
    EXPECT_EQ(scroll->contentView(), content);

    // Lies to the right of both boxes, which end before x 210. After the drag below has scrolled
    // by 50, the same point falls on content y 250, still above the box at 300, so it remains a
    // tap on empty space.
    const QPoint blank(250, 200);
    field->setFocus();
    QTest::mouseClick(scroll->viewport(), Qt::LeftButton, {}, blank);
    EXPECT_FALSE(FirstResponder::isFirstResponder(field)) << "a tap";

    field->setFocus();
    QTest::mousePress(scroll->viewport(), Qt::LeftButton, {}, blank);
    // Built by hand so that the move carries the left button as held down, which is what makes it
    // a drag.
    QMouseEvent drag(QEvent::MouseMove, QPointF(250, 150),
                     scroll->viewport()->mapToGlobal(QPointF(250, 150)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(scroll->viewport(), &drag);
    QTest::mouseRelease(scroll->viewport(), Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_TRUE(FirstResponder::isFirstResponder(field)) << "a drag";
    // The pointer went from y 200 up to 150, so the content follows by 50, well inside the 184
    // available.
    EXPECT_EQ(scroll->contentOffset().y(), 50) << "and it scrolled";
    QTest::mouseClick(scroll->viewport(), Qt::LeftButton, {}, blank);
    EXPECT_FALSE(FirstResponder::isFirstResponder(field)) << "the tap after the drag";

    // This field sits in the box, one level below the content view, so the tap leaves its focus
    // alone.
    nested->setFocus();
    QTest::mouseClick(scroll->viewport(), Qt::LeftButton, {}, blank);
    EXPECT_TRUE(FirstResponder::isFirstResponder(nested)) << "only direct children are looked at";
}

TEST(ScrollViewManager, LoadingWrapsTheViewAndPushes) {
    PhoneWindow window;
    auto* nav = new NavigationController(new ViewController);
    window.setRootViewController(nav);
    window.makeKeyAndVisible();
    auto* captcha = new ViewController;
    // Guarded pointer, so that the test can tell whether wrapping the view deleted it.
    QPointer<QWidget> own = captcha->view();
    own->resize(320, 500);
    ScrollViewManager::loadScrollView(captcha, nav);
    TestSupport::settle();
    auto* scroll = qobject_cast<RotatingScrollView*>(captcha->view());
    ASSERT_NE(scroll, nullptr);
    ASSERT_NE(own, nullptr) << "the old view lives on inside the scroll view";
    EXPECT_EQ(scroll->contentView(), own);
    EXPECT_EQ(nav->topViewController(), captcha);
}

TEST(MirvoFonts, SameObjectEveryCallAndHelveticaStandIn) {
    // Comparing addresses proves that the accessor hands out one shared object and does not build
    // a font per call.
    EXPECT_EQ(&MirvoFonts::miniCellFont(), &MirvoFonts::miniCellFont());
    EXPECT_EQ(&MirvoFonts::defaultTextfieldFont(), &MirvoFonts::defaultTextfieldFont());
    EXPECT_EQ(MirvoFonts::boldCellFont().pixelSize(), 18);
    EXPECT_TRUE(MirvoFonts::boldCellFont().bold());
    // Compared with the function's own answer and not with a literal, so the check holds whichever
    // family it returns.
    EXPECT_EQ(MirvoFonts::defaultTextViewFont().family(), MirvoFonts::helveticaFamily());
    EXPECT_EQ(MirvoFonts::defaultTextViewFont().pixelSize(), 15);
}

TEST(MirvoDraw, DrawsAccentedAndChineseNamesWhole) {
    for (const QString& name : {QString("Jürgen"), QString("李小龙"), QString("Zoë Ünal")}) {
        QImage image(200, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        MirvoDraw::drawString(name, {0, 0, 0, 1}, MirvoFonts::defaultBalloonFont(), QPointF(5, 25),
                              &painter);
        // Painting has to be finished before the pixels are read.
        painter.end();
        // The ink reaches to where the whole text ends, not only its first characters.
        const QFontMetrics metrics(MirvoFonts::defaultBalloonFont());
        const int end = 5 + metrics.horizontalAdvance(name);
        // Stays -1 if nothing was drawn, which fails the lower bound below. Columns are visited
        // left to right, so the last dark pixel found gives the largest x; pixels lighter than mid
        // grey, such as faint smoothing at the edges, are not counted.
        int rightmost = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    rightmost = x;
                }
            }
        }
        // The ink must reach into the last character. If the text ended at 60 and its last
        // character were 8 wide, the rightmost dark column would have to lie beyond 52; a text cut
        // one character short would stop before that.
        EXPECT_GT(rightmost, end - metrics.horizontalAdvance(name.right(1))) << name.toStdString();
        // Two pixels of slack for glyphs that reach slightly past their advance width.
        EXPECT_LE(rightmost, end + 2) << name.toStdString();
    }
}
