<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="AntiSpamFilter">
        <source>Anti-spam filter</source>
        <translation>Filtro anti-spam</translation>
    </message>
    <message id="AntiSpamButton">
        <source>Set filter</source>
        <translation>Imposta filtro</translation>
    </message>
    <message id="Filter">
        <source>Receive</source>
        <translation>Ricevi</translation>
    </message>
    <message id="AntiSpamInsertValidUsernameOrPhoneNumber">
        <source>Type the sender's user name or a valid phone number.</source>
        <translation>Inserisci il nome utente del mittente o un numero di telefono valido.</translation>
    </message>
    <message id="AntiSpamFilterSet">
        <source>The filter has been set.</source>
        <translation>Il filtro è stato impostato.</translation>
    </message>
    <message id="TransferCredit">
        <source>Transfer credit</source>
        <translation>Trasferisci credito</translation>
    </message>
    <message id="CreditIntroduction">
        <source>You can move part of your credit to another Mirvo user: type the amount and the user's name or phone number.</source>
        <translation>Puoi trasferire parte del tuo credito a un altro utente Mirvo: inserisci l'importo e il nome utente o il numero di telefono.</translation>
    </message>
    <message id="MoveCredit">
        <source>Transfer</source>
        <translation>Trasferisci</translation>
    </message>
    <message id="ActualCredit">
        <source>Current credit</source>
        <translation>Credito attuale</translation>
    </message>
    <message id="Amount">
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message id="InsertValidAmount">
        <source>Type a valid amount, such as 10 or 2,50.</source>
        <translation>Inserisci un importo valido, come 10 o 2,50.</translation>
    </message>
    <message id="InsertValidUsernameOrPhoneNumber">
        <source>Type the receiver's user name or a valid phone number.</source>
        <translation>Inserisci il nome utente del destinatario o un numero di telefono valido.</translation>
    </message>
    <message id="CreditMoved">
        <source>Credit transferred. Your credit is now %1 euro.</source>
        <translation>Credito trasferito. Il tuo credito ora è %1 euro.</translation>
    </message>
    <message id="Credit">
        <source>Credit</source>
        <translation>Credito</translation>
    </message>
    <message id="ConnectionTestText">
        <source>Checks that the Mirvo service can be reached.</source>
        <translation>Verifica che il servizio Mirvo sia raggiungibile.</translation>
    </message>
    <message id="StartTest">
        <source>Start test</source>
        <translation>Avvia test</translation>
    </message>
    <message id="ConnectionTestSuccess">
        <source>The Mirvo service can be reached.</source>
        <translation>Il servizio Mirvo è raggiungibile.</translation>
    </message>
    <message id="ConnectionTestFailed">
        <source>The Mirvo service cannot be reached. Check your connection.</source>
        <translation>Il servizio Mirvo non è raggiungibile. Controlla la connessione.</translation>
    </message>
    <message id="UpdateServicesText">
        <source>Downloads the list of services and their prices from Mirvo.</source>
        <translation>Scarica da Mirvo l'elenco dei servizi e i loro prezzi.</translation>
    </message>
    <message id="StartUpdate">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="UpdateServices">
        <source>Update services</source>
        <translation>Aggiorna servizi</translation>
    </message>
    <message id="UpdateSuccess">
        <source>The services have been updated.</source>
        <translation>I servizi sono stati aggiornati.</translation>
    </message>
    <message id="Settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="ServicesSettings">
        <source>Services</source>
        <translation>Servizi</translation>
    </message>
    <message id="Social Networks">
        <source>Social networks</source>
        <translation>Social network</translation>
    </message>
    <message id="Credentials">
        <source>Credentials</source>
        <translation>Credenziali</translation>
    </message>
    <message id="Mirvo">
        <source>Mirvo</source>
        <translation>Mirvo</translation>
    </message>
    <message id="AddNew">
        <source>Add new</source>
        <translation>Aggiungi</translation>
    </message>
    <message id="ReceiveSMSMirvo">
        <source>Received messages</source>
        <translation>Messaggi ricevuti</translation>
    </message>
    <message id="ReceiveSMSNow">
        <source>Receive now</source>
        <translation>Ricevi ora</translation>
    </message>
    <message id="StartupDownload">
        <source>Receive at start</source>
        <translation>Ricevi all'avvio</translation>
    </message>
    <message id="MirvoCredit">
        <source>Mirvo credit</source>
        <translation>Credito Mirvo</translation>
    </message>
    <message id="BuyCredit">
        <source>Buy credit</source>
        <translation>Acquista credito</translation>
    </message>
    <message id="PushNotifications">
        <source>Push</source>
        <translation>Push</translation>
    </message>
    <message id="Buzz">
        <source>Ring</source>
        <translation>Squillo</translation>
    </message>
    <message id="Updates">
        <source>Updates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message id="MirvoInfo">
        <source>About Mirvo</source>
        <translation>Info su Mirvo</translation>
    </message>
    <message id="Version">
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message id="PendingRequest">
        <source>Asking...</source>
        <translation>Richiesta...</translation>
    </message>
    <message id="BuyCreditURL">
        <source>/buy-credit.html</source>
        <translation>/buy-credit.html</translation>
    </message>
    <message id="MirvoInfoText">
        <source>Mirvo sends your text messages at low cost.

Prices per message:
%1</source>
        <translation>Mirvo invia i tuoi SMS a basso costo.

Prezzi per messaggio:
%1</translation>
    </message>
    <message id="MirvoInfoPrice">
        <source>%1: %2 cents</source>
        <translation>%1: %2 centesimi</translation>
    </message>
</context>
</TS>
