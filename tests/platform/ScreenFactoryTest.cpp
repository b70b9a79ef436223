/*
 * Checks that a screen registered under a name is made by the factory and receives that name, and
 * that an unregistered name yields null and one log line.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScreenFactory.h"
#include "platform/ui/ViewController.h"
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

    // A name nobody registered, also one the program opens, gives nothing and says which.
    const ScreenFactory::Maker captcha = ScreenFactory::maker("CaptchaView");
    // The registry is shared by the whole process. The maker was saved above so that the end of
    // the test can put it back for others.
    ScreenFactory::unregisterScreen("CaptchaView");
    for (const QString name : {"CaptchaView", "NoSuchScreen"}) {
        // Cleared for each name, because the whole log is compared with a single line.
        log.clear();
        EXPECT_EQ(ScreenFactory::create(name), nullptr) << name.toStdString();
        EXPECT_EQ(
            log.lines(),
            QStringList({QString("No screen is made from the interface file \"%1\"").arg(name)}))
            << name.toStdString();
    }
    if (captcha) {
        ScreenFactory::registerScreen("CaptchaView", captcha);
    }
}
