<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="MessageSettings">
        <source>Messages</source>
        <translation>Messaggi</translation>
    </message>
    <message id="Contacts">
        <source>Contacts</source>
        <translation>Contatti</translation>
    </message>
    <message id="Account">
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message id="OtherSettings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="UpdateNow?">
        <source>A new list of services is available. Update now?</source>
        <translation>È disponibile un nuovo elenco dei servizi. Aggiornare ora?</translation>
    </message>
    <message id="RatingTitle">
        <source>Do you like Mirvo?</source>
        <translation>Ti piace Mirvo?</translation>
    </message>
    <message id="RatingText">
        <source>If you enjoy Mirvo, please take a moment to rate it. Thank you!</source>
        <translation>Se Mirvo ti piace, dedica un momento a valutarlo. Grazie!</translation>
    </message>
    <message id="RatingCancelBtn">
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message id="RatingConfirmBtn">
        <source>Rate it</source>
        <translation>Valuta</translation>
    </message>
    <message id="InboxNotStored">
        <source>The new messages could not be stored. They will come again with the next download.</source>
        <translation>Non è stato possibile salvare i nuovi messaggi. Arriveranno di nuovo con il prossimo scaricamento.</translation>
    </message>
    <message id="PrevConversationsBtn">
        <source>Earlier conversations</source>
        <translation>Conversazioni precedenti</translation>
    </message>
    <message id="MessagesNo">
        <source>%1 messages</source>
        <translation>%1 messaggi</translation>
    </message>
    <message id="OneMessage">
        <source>1 message</source>
        <translation>1 messaggio</translation>
    </message>
    <message id="Yesterday">
        <source>Yesterday</source>
        <translation>Ieri</translation>
    </message>
    <message id="CaptchaText">
        <source>Security code</source>
        <translation>Codice di sicurezza</translation>
    </message>
    <message id="Send">
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message id="Refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="SendReport">
        <source>Send report</source>
        <translation>Esito invio</translation>
    </message>
    <message id="Fail">
        <source>Fail</source>
        <translation>Errore</translation>
    </message>
    <message id="SocialTab">
        <source>Social</source>
        <translation>Social</translation>
    </message>
</context>
</TS>
