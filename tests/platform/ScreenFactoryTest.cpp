#include <gtest/gtest.h>

#include "platform/ui/PlaceholderScreen.h"
#include "platform/ui/ScreenFactory.h"
#include "support/TestSupport.h"

namespace {
class ProbeScreen : public ViewController {
public:
    explicit ProbeScreen(const QString& nib) : ViewController(nib) {}
};
}  // namespace

MIRVO_REGISTER_SCREEN("ProbeScreenForTests", ProbeScreen)

TEST(ScreenFactory, MakesRegisteredStandInOrNothing) {
    LogCapture log;
    std::unique_ptr<ViewController> probe(ScreenFactory::create("ProbeScreenForTests"));
    ASSERT_NE(dynamic_cast<ProbeScreen*>(probe.get()), nullptr);
    EXPECT_EQ(probe->nibName(), "ProbeScreenForTests");

    ScreenFactory::unregisterScreen("CaptchaView");
    std::unique_ptr<ViewController> captcha(ScreenFactory::create("CaptchaView"));
    ASSERT_NE(dynamic_cast<PlaceholderScreen*>(captcha.get()), nullptr);
    EXPECT_EQ(captcha->nibName(), "CaptchaView");
    EXPECT_FALSE(captcha->isViewLoaded());

    EXPECT_EQ(ScreenFactory::create("NoSuchScreen"), nullptr);
    EXPECT_TRUE(log.contains("NoSuchScreen"));
}
