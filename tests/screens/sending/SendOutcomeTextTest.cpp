/*
 * Feeds raw reply strings through Response and compares the alerts that SendOutcomeText builds
 * from them, in order. The tests cover the alerts for one recipient, the notices that follow the
 * last reply, and the text of a special error. shown() turns a notice into one string, so that
 * title, text, kind and target are checked in a single comparison.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "screens/sending/SendOutcomeText.h"
#include "service/Response.h"

namespace {
// Marks are added for what departs from the usual: a yes/no alert, and a notice that does not go
// to the composer. A plain notice reads as title, colon and text.
QStringList shown(const QList<ComposerNotice>& notices) {
    QStringList list;
    for (const ComposerNotice& notice : notices) {
        list.append(notice.title + ": " + notice.text +
                    (notice.type == AlertTypeYesNo ? " [yes/no]" : "") +
                    (notice.toComposer ? "" : " [no delegate]"));
    }
    return list;
}

TEST(SendOutcomeTextTest, OutcomeOfOneRecipient) {
    struct Case {
        const char* reply;
        const char* senderName;
        int serviceId;
        bool canSendInvites;
        QStringList expected;
    };
    // Code 22 gives one line that grows by sender, cost and count, in that order. Code 23 gives a
    // bare confirmation and then a line about what is left: y=1 makes it bought messages, y=0 or
    // no y makes it free ones. So n=3 with y=1 reads as only 3 bought messages left. At n=0 bought
    // messages report that the credit has run out, while for free ones canSendInvites chooses
    // between the invitation and the plain notice. With code 22 the count is passed on as text, so
    // 03x stays 03x.
    const Case cases[] = {
        {"r=22", "", 4, false, {"Info: Message sent"}},
        {"r=22", "Site", 4, false, {"Info: Message sent with Site"}},
        {"r=22&c=0%2C10%E2%82%AC", "", 4, false, {"Info: Message sent. Cost: 0,10€"}},
        {"r=23&n=3&y=1",
         "",
         4,
         false,
         {"Confirm: Message sent [no delegate]", "Info: Only 3 bought messages are left on Std."}},
        {"r=23&n=9&y=0",
         "",
         3,
         false,
         {"Confirm: Message sent [no delegate]", "Info: Only 9 free messages are left on Std."}},
        {"r=23&n=0&y=1",
         "",
         4,
         false,
         {"Confirm: Message sent [no delegate]",
          "Info: 0 bought messages left on Std: your credit has run out."}},
        {"r=23&n=0",
         "",
         4,
         true,
         {"Confirm: Message sent [no delegate]",
          "Info: 0 free messages left on Std: invite your friends to earn more."}},
        {"r=23&n=0",
         "",
         4,
         false,
         {"Confirm: Message sent [no delegate]",
          "Info: 0 free messages left on Std: your free credit has run out."}},
        {"r=22&n=25", "", 4, false, {"Info: Message sent. Messages left: 25"}},
        {"r=22&n=-1", "", 4, false, {"Info: Message sent. Messages left: -1"}},
        // Operator sites and the written special ids report the count as it came.
        {"r=22&n=3", "", 12, false, {"Info: Message sent. Messages left: 3"}},
        {"r=22&n=3", "", 200, false, {"Info: Message sent. Messages left: 3"}},
        {"r=22&n=03x", "", 201, false, {"Info: Message sent. Messages left: 03x"}},
        {"r=22&c=1&n=25",
         "Site",
         4,
         false,
         {"Info: Message sent with Site. Cost: 1. Messages left: 25"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(shown(SendOutcomeText::outcomeAlerts(Response::responseFromString(c.reply),
                                                       c.senderName, c.serviceId, "Std",
                                                       c.canSendInvites)),
                  c.expected);
    }
}

TEST(SendOutcomeTextTest, NoticesOfTheLastReplyInOrder) {
    // Code 3 has no text and so must give no notice. For 2 the result is Tell %@ about us (2 %@):
    // arg fills the numbered place and leaves both %@ marks alone.
    const auto popups = [](int code) {
        return code == 3 ? QString() : QString("Tell %@ about us (%1 %@)").arg(code);
    };
    struct Case {
        const char* reply;
        QStringList expected;
    };
    // The order of the notices is fixed and does not follow the reply: x comes first in the long
    // case, yet its popup is last. Codes 2 and 4 ask yes or no, code 5 just informs, and zeros
    // give nothing. The name replaces the first %@ alone, and its own %1 must come out unchanged.
    const Case cases[] = {
        {"r=22", {}},
        {"r=22&u=0&x=0", {}},
        {"r=22&x=2&p=1&s=1&a=News&u=2",
         {"Info: A new version of the application is available.", "Info: News",
          "Info: A promotion is waiting for you on the web site.",
          "Info: A personal promotion is waiting for you.",
          "Important: Tell %1 <b>Bo</b> about us (2 %@) [yes/no]"}},
        {"r=22&x=4", {"Important: Tell %1 <b>Bo</b> about us (4 %@) [yes/no]"}},
        {"r=22&x=5", {"Important: Tell %1 <b>Bo</b> about us (5 %@)"}},
        {"r=22&x=3", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const QList<ComposerNotice> notices =
            SendOutcomeText::notices(Response::responseFromString(c.reply), "%1 <b>Bo</b>", popups);
        EXPECT_EQ(shown(notices), c.expected);
        for (const ComposerNotice& notice : notices) {
            // A notice offers invitations exactly when it asks yes or no, so the two must not
            // drift apart.
            EXPECT_EQ(notice.invites, notice.type == AlertTypeYesNo);
        }
    }
}

TEST(SendOutcomeTextTest, SpecialErrorAddsTheDecodedTextOnANewLine) {
    // The fixed text for the code is asked from Response, so the test does not depend on its
    // wording.
    const QString code = Response::alertStringFromResponseCode(98);
    EXPECT_EQ(SendOutcomeText::specialErrorText(
                  Response::responseFromString("r=98&t=Numero%20bloccato%20%C3%A8")),
              code + "\nNumero bloccato è");
    // Without t, or with an empty one, the result is the fixed text alone, with no line break at
    // its end.
    EXPECT_EQ(SendOutcomeText::specialErrorText(Response::responseFromString("r=98")), code);
    EXPECT_EQ(SendOutcomeText::specialErrorText(Response::responseFromString("r=98&t=")), code);
}
}  // namespace
