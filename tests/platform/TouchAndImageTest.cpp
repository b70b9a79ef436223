/*
 * Covers three separate pieces: mouse events turned into touches, an image whose middle stretches,
 * and process signals handed over to the event loop. The touch test reads a log of steps kept by a
 * recording view. The image test paints coloured corners and samples pixels on either side of
 * their edges. The signal test raises real signals against its own process.
 */
#include <QApplication>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/TerminationSignals.h"
#include "platform/ui/StretchableImage.h"
#include "platform/ui/TouchView.h"

namespace {
class Recorder : public TouchView {
public:
    QStringList steps;
    void touchesBegan(const Touch& t) override { steps << QString("began %1").arg(t.tapCount); }
    void touchesMoved(const Touch& t) override {
        // Coordinates are written without decimals when whole, so a move reads "moved 30,12 from
        // 10,10".
        steps << QString("moved %1,%2 from %3,%4")
                     .arg(QString::number(t.location.x()), QString::number(t.location.y()),
                          QString::number(t.previousLocation.x()),
                          QString::number(t.previousLocation.y()));
    }
    void touchesEnded(const Touch&) override { steps << "ended"; }
    void touchesCancelled() override { steps << "cancelled"; }
};

// Sends a move with the left button held, the state a dragging finger stands for; no button is
// named as the cause, since a move changes none.
void move(QWidget* widget, const QPoint& to) {
    QMouseEvent event(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
}  // namespace

TEST(TouchView, MouseStandsForAFinger) {
    Recorder view;
    view.resize(100, 100);
    view.show();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(view.steps, QStringList({"began 1", "ended"}));

    view.steps.clear();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    move(&view, QPoint(30, 12));
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(300, 300));
    // The previous location of the first move is the point of the press. The release at 300,300
    // lies outside the 100 by 100 view.
    EXPECT_EQ(view.steps, QStringList({"began 1", "moved 30,12 from 10,10", "ended"}))
        << "ended even outside the view";

    view.steps.clear();
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    // A double click also produces the steps of its first click, so only the presence of the
    // second count is checked.
    EXPECT_TRUE(view.steps.contains("began 2"));

    view.steps.clear();
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    // Hiding the view in mid-touch cancels it. The release that follows must add nothing, or an
    // "ended" would appear after "cancelled".
    view.hide();
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(view.steps, QStringList({"began 1", "cancelled"}));
}

TEST(StretchableImage, CornersStayTheMiddleStretches) {
    QPixmap source(50, 40);
    source.fill(Qt::white);
    {
        QPainter paint(&source);
        paint.fillRect(0, 0, 24, 14, Qt::red);     // top-left cap
        paint.fillRect(26, 26, 24, 14, Qt::blue);  // bottom-right corner
    }
    // Caps of 24 and 14 match the red patch exactly.
    const StretchableImage image(source, 24, 14);
    QImage canvas(200, 100, QImage::Format_ARGB32);
    canvas.fill(Qt::black);
    {
        QPainter paint(&canvas);
        image.draw(&paint, QRectF(0, 0, 200, 100));
    }
    EXPECT_EQ(QColor(canvas.pixel(2, 2)), QColor(Qt::red));
    // Two pixels inside the far edge of the red cap; had the cap been scaled with the image, its
    // edge would lie elsewhere.
    EXPECT_EQ(QColor(canvas.pixel(22, 12)), QColor(Qt::red)) << "the cap keeps its size";
    EXPECT_EQ(QColor(canvas.pixel(30, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(canvas.pixel(197, 97)), QColor(Qt::blue));
    // The blue patch keeps its 24 by 14, so on the canvas it begins at 200 - 24 = 176 and 100 - 14
    // = 86. This point is just inside that corner.
    EXPECT_EQ(QColor(canvas.pixel(178, 88)), QColor(Qt::blue)) << "so does the far corner";
    EXPECT_EQ(QColor(canvas.pixel(100, 50)), QColor(Qt::white));
}

TEST(TerminationSignals, EachSignalReachesTheEventLoop) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        int got = 0;
        // Must succeed before the signal is raised, since the default action of these signals ends
        // the process.
        ASSERT_TRUE(TerminationSignals::install([&](int number) { got = number; }));
        ::raise(signal);
        // The handler has already run when raise returns, so a callback made directly from it
        // would have set the number by now.
        EXPECT_EQ(got, 0) << "not inside the signal";
        EXPECT_TRUE(QTest::qWaitFor([&] { return got != 0; }, 2000));
        EXPECT_EQ(got, signal);
        // The callback holds a reference to this round's local variable, so it has to go before
        // the round ends.
        TerminationSignals::uninstall();
    }
}
