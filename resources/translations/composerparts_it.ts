<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="To:">
        <source>To:</source>
        <translation>A:</translation>
    </message>
    <message id="MoreRecipients">
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message id="SMSType:">
        <source>Send with:</source>
        <translation>Invia con:</translation>
    </message>
    <message id="SelectAccount">
        <source>Select account</source>
        <translation>Scegli l'account</translation>
    </message>
    <message id="MustConfigureAccount">
        <source>Set up a sending account first, in the account settings.</source>
        <translation>Configura prima un account di invio, nelle impostazioni degli account.</translation>
    </message>
    <message id="MessageTooLongForNewAccount">
        <source>The message is too long for the account you chose. Shorten it to fit?</source>
        <translation>Il messaggio è troppo lungo per l'account scelto. Vuoi accorciarlo?</translation>
    </message>
    <message id="Change">
        <source>Change</source>
        <translation>Cambia</translation>
    </message>
    <message id="DoNotChange">
        <source>Do not change</source>
        <translation>Non cambiare</translation>
    </message>
    <message id="PictureUnreadable">
        <source>The picture could not be read. Choose another one.</source>
        <translation>Non è stato possibile leggere l'immagine. Scegline un'altra.</translation>
    </message>
    <message id="ContactsNo">
        <source>%1 recipients</source>
        <translation>%1 destinatari</translation>
    </message>
</context>
</TS>
