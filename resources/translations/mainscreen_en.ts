<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="MessageSettings">
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message id="Account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="OtherSettings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="UpdateNow?">
        <source>A new list of services is available. Update now?</source>
        <translation>A new list of services is available. Update now?</translation>
    </message>
    <message id="RatingTitle">
        <source>Do you like Mirvo?</source>
        <translation>Do you like Mirvo?</translation>
    </message>
    <message id="RatingText">
        <source>If you enjoy Mirvo, please take a moment to rate it. Thank you!</source>
        <translation>If you enjoy Mirvo, please take a moment to rate it. Thank you!</translation>
    </message>
    <message id="RatingCancelBtn">
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message id="RatingConfirmBtn">
        <source>Rate it</source>
        <translation>Rate it</translation>
    </message>
    <message id="InboxNotStored">
        <source>The new messages could not be stored. They will come again with the next download.</source>
        <translation>The new messages could not be stored. They will come again with the next download.</translation>
    </message>
    <message id="PrevConversationsBtn">
        <source>Earlier conversations</source>
        <translation>Earlier conversations</translation>
    </message>
    <message id="MessagesNo">
        <source>%1 messages</source>
        <translation>%1 messages</translation>
    </message>
    <message id="OneMessage">
        <source>1 message</source>
        <translation>1 message</translation>
    </message>
    <message id="Yesterday">
        <source>Yesterday</source>
        <translation>Yesterday</translation>
    </message>
    <message id="CaptchaText">
        <source>Security code</source>
        <translation>Security code</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message id="Refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="SendReport">
        <source>Send report</source>
        <translation>Send report</translation>
    </message>
    <message id="Fail">
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message id="SocialTab">
        <source>Social</source>
        <translation>Social</translation>
    </message>
</context>
</TS>
