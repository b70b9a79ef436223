<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="To:">
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message id="MoreRecipients">
        <source>%1 and %2 more</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message id="SMSType:">
        <source>Send with:</source>
        <translation>Send with:</translation>
    </message>
    <message id="SelectAccount">
        <source>Select account</source>
        <translation>Select account</translation>
    </message>
    <message id="MustConfigureAccount">
        <source>Set up a sending account first, in the account settings.</source>
        <translation>Set up a sending account first, in the account settings.</translation>
    </message>
    <message id="MessageTooLongForNewAccount">
        <source>The message is too long for the account you chose. Shorten it to fit?</source>
        <translation>The message is too long for the account you chose. Shorten it to fit?</translation>
    </message>
    <message id="Change">
        <source>Change</source>
        <translation>Change</translation>
    </message>
    <message id="DoNotChange">
        <source>Do not change</source>
        <translation>Do not change</translation>
    </message>
    <message id="PictureUnreadable">
        <source>The picture could not be read. Choose another one.</source>
        <translation>The picture could not be read. Choose another one.</translation>
    </message>
    <message id="ContactsNo">
        <source>%1 recipients</source>
        <translation>%1 recipients</translation>
    </message>
</context>
</TS>
