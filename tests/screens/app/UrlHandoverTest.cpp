/*
 * Hands URLs to a UrlHandover listening in the same process and watches its urlReceived signal,
 * first for a normal URL and then for one over the length limit.
 */
#include <QTest>

#include <gtest/gtest.h>

#include "app/MirvoUrlQuery.h"
#include "app/UrlHandover.h"

TEST(UrlHandover, ASecondStartHandsItsUrlToTheRunningClient) {
    EXPECT_FALSE(UrlHandover::handToRunningClient("mirvo://send?text=hi")) << "nobody runs yet";

    UrlHandover running;
    ASSERT_TRUE(running.listen());
    QStringList received;
    QObject::connect(&running, &UrlHandover::urlReceived,
                     [&](const QString& url) { received << url; });
    EXPECT_TRUE(UrlHandover::handToRunningClient("mirvo://send?text=ciao%20%C3%BC"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 2000));
    EXPECT_EQ(received, QStringList({"mirvo://send?text=ciao%20%C3%BC"}));

    received.clear();
    const QString huge = "mirvo://send?text=" + QString(MirvoUrlQuery::kMaxLength + 10, 'a');
    // True even here: the result does not tell whether the URL was accepted, only the missing
    // signal does.
    EXPECT_TRUE(UrlHandover::handToRunningClient(huge));
    QTest::qWait(100);
    EXPECT_TRUE(received.isEmpty()) << "a URL too long is dropped";
}
