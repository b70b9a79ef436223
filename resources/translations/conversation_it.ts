<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="PrevMessagesBtn">
        <source>Earlier messages</source>
        <translation>Messaggi precedenti</translation>
    </message>
    <message id="NextMessagesBtn">
        <source>Later messages</source>
        <translation>Messaggi successivi</translation>
    </message>
    <message id="CannotReply">
        <source>This number cannot receive a reply.</source>
        <translation>Non è possibile rispondere a questo numero.</translation>
    </message>
    <message id="Forward">
        <source>Forward</source>
        <translation>Inoltra</translation>
    </message>
    <message id="SelectForwardMessage">
        <source>Tick exactly one message to forward.</source>
        <translation>Seleziona un solo messaggio da inoltrare.</translation>
    </message>
    <message id="MessageNotDeleted">
        <source>The message could not be deleted: it stays in the conversation.</source>
        <translation>Impossibile eliminare il messaggio: resta nella conversazione.</translation>
    </message>
    <message id="SentNotStored">
        <source>The message was sent, but it could not be saved on this device.</source>
        <translation>Il messaggio è stato inviato, ma non è stato possibile salvarlo su questo dispositivo.</translation>
    </message>
</context>
</TS>
