<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="PrevMessagesBtn">
        <source>Earlier messages</source>
        <translation>Earlier messages</translation>
    </message>
    <message id="NextMessagesBtn">
        <source>Later messages</source>
        <translation>Later messages</translation>
    </message>
    <message id="CannotReply">
        <source>This number cannot receive a reply.</source>
        <translation>This number cannot receive a reply.</translation>
    </message>
    <message id="Forward">
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message id="SelectForwardMessage">
        <source>Tick exactly one message to forward.</source>
        <translation>Tick exactly one message to forward.</translation>
    </message>
    <message id="MessageNotDeleted">
        <source>The message could not be deleted: it stays in the conversation.</source>
        <translation>The message could not be deleted: it stays in the conversation.</translation>
    </message>
    <message id="SentNotStored">
        <source>The message was sent, but it could not be saved on this device.</source>
        <translation>The message was sent, but it could not be saved on this device.</translation>
    </message>
</context>
</TS>
