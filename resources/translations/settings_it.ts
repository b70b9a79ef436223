<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="SMSType">
        <source>SMS type</source>
        <translation>Tipo di SMS</translation>
    </message>
    <message id="SenderPhoneNumber:">
        <source>Sender number:</source>
        <translation>Numero mittente:</translation>
    </message>
    <message id="New">
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message id="OperatorsWebSites">
        <source>Operators' web sites</source>
        <translation>Siti degli operatori</translation>
    </message>
    <message id="SelectService">
        <source>Select service</source>
        <translation>Servizio</translation>
    </message>
    <message id="NewServiceAccount">
        <source>New account</source>
        <translation>Nuovo account</translation>
    </message>
    <message id="EditServiceAccount">
        <source>Edit account</source>
        <translation>Modifica account</translation>
    </message>
    <message id="UpdateServicesFirst">
        <source>No operator web site is known yet. Please update the services first.</source>
        <translation>Nessun sito di operatore è ancora noto. Aggiorna prima i servizi.</translation>
    </message>
    <message id="Social Network">
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message id="Twitter, Facebook...">
        <source>Twitter, Facebook...</source>
        <translation>Twitter, Facebook...</translation>
    </message>
    <message id="SocialServiceActivation">
        <source>Social networks</source>
        <translation>Social network</translation>
    </message>
    <message id="SocialServiceResults">
        <source>Post results</source>
        <translation>Esito</translation>
    </message>
    <message id="KO">
        <source>KO</source>
        <translation>KO</translation>
    </message>
    <message id="NotificationsSettings">
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message id="NotificationRings">
        <source>Rings</source>
        <translation>Squilli</translation>
    </message>
    <message id="NotificationPush">
        <source>Push notifications</source>
        <translation>Notifiche push</translation>
    </message>
    <message id="SMSSignatureTitle">
        <source>Signatures</source>
        <translation>Firme</translation>
    </message>
    <message id="Signature">
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
    <message id="DownloadMessagesSettings">
        <source>Download at start-up</source>
        <translation>All'avvio</translation>
    </message>
    <message id="StartupDownloadYes">
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message id="StartupDownloadNo">
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message id="StartupDownloadAsk">
        <source>Ask each time</source>
        <translation>Chiedi ogni volta</translation>
    </message>
    <message id="CountryCode">
        <source>Country code</source>
        <translation>Prefisso</translation>
    </message>
    <message id="InvalidCountryCode">
        <source>The country code must be 00 followed by the country's digits, for example 0039. The previous code is kept.</source>
        <translation>Il prefisso deve essere 00 seguito dalle cifre del paese, per esempio 0039. Resta il prefisso precedente.</translation>
    </message>
    <message id="NoPhoneNumberAssociated">
        <source>No phone number is associated with your account, so there is nothing to set.</source>
        <translation>Nessun numero di telefono è associato al tuo account: non c'è nulla da impostare.</translation>
    </message>
    <message id="UserMustActivateiPhonePush">
        <source>Push notifications are switched off for this application. Switch them on in the system settings to receive them.</source>
        <translation>Le notifiche push sono disattivate per questa applicazione. Attivale nelle impostazioni di sistema per riceverle.</translation>
    </message>
    <message id="AccountNotDeleted">
        <source>The account could not be deleted: it stays in the list.</source>
        <translation>Impossibile eliminare l'account: resta nell'elenco.</translation>
    </message>
</context>
</TS>
