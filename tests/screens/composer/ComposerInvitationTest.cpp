/*
 * Sends invitations through a fake transport and checks the request body and the alert that
 * follows each reply. A case posts first, then plays its reply, then reads the newest alert from
 * the headless presenter.
 */
#include <gtest/gtest.h>

#include "managers/AlertQueue.h"
#include "model/MirvoContact.h"
#include "model/User.h"
#include "platform/HeadlessAlertPresenter.h"
#include "screens/composer/ComposerInvitation.h"
#include "service/Request.h"
#include "service/RequestManager.h"
#include "service/Response.h"
#include "support/FakeTransport.h"
#include "support/TestSupport.h"

namespace {
class ComposerInvitationTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestSupport::freshDatabase();
        RequestManager::reset();
        User::resetInstance();
        User::getInstance()->setUsername("anna");
        User::getInstance()->setPassword("pw");
        m_transport = FakeTransport::install();
        AlertPresenter::setCurrent(&m_presenter);
    }
    // Leftover alerts are answered until none remains, then the presenter is detached, because it
    // is a member that dies with the fixture and setCurrent() was given its address.
    void TearDown() override {
        while (m_presenter.answer(0)) {
        }
        AlertPresenter::setCurrent(nullptr);
        FakeTransport::uninstall();
        User::resetInstance();
    }

    std::shared_ptr<FakeTransport> m_transport;
    HeadlessAlertPresenter m_presenter;
};

TEST_F(ComposerInvitationTest, InvitesTheOneRecipientAndReportsEveryOutcome) {
    struct Case {
        const char* name;
        std::function<void(FakeTransport&)> reply;
        QString shown;
    };
    const Case cases[] = {
        {"sent", [](FakeTransport& t) { t.answer("r=20"); }, qtTrId("InviteSent")},
        {"refused", [](FakeTransport& t) { t.answer("r=141"); },
         Response::alertStringFromResponseCode(141)},
        {"no network", [](FakeTransport& t) { t.fail(); },
         Response::alertStringFromResponseCode(0)},
    };
    // One object serves all three cases, so a sent or refused invitation must leave it able to
    // invite again.
    ComposerInvitation invitation;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        invitation.invite(MirvoContact::create("+393330000001", "Bob"));
        ASSERT_FALSE(m_transport->posts().isEmpty());
        const QString body = m_transport->body();
        EXPECT_TRUE(body.contains("a=r")) << body.toStdString();
        EXPECT_TRUE(body.contains("393330000001")) << body.toStdString();
        // The ampersand makes this look for a parameter named n; a bare "n=" would also match the
        // tail of a longer key such as "sn=".
        EXPECT_FALSE(body.contains("&n=")) << "no inviter's name goes along";
        c.reply(*m_transport);
        // last() needs a non-empty list, hence the fatal check first.
        ASSERT_FALSE(m_presenter.shownMessages().isEmpty());
        EXPECT_EQ(m_presenter.shownMessages().last(), c.shown);
        m_presenter.answer(0);
    }
}
}  // namespace
