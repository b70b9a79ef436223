<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Cellulare">
        <source>Mobile</source>
        <translation>Cellulare</translation>
    </message>
    <message id="InsertYourUsername">
        <source>Choose a user name</source>
        <translation>Scegli un nome utente</translation>
    </message>
    <message id="InsertYourPhoneNumber">
        <source>Enter your number</source>
        <translation>Inserisci il numero</translation>
    </message>
    <message id="InsertYourEmail">
        <source>Your e-mail address</source>
        <translation>Il tuo indirizzo e-mail</translation>
    </message>
    <message id="ContractAgree">
        <source>Accept the terms</source>
        <translation>Accetto contratto</translation>
    </message>
    <message id="ContractRead">
        <source>Read the terms</source>
        <translation>Leggi il contratto</translation>
    </message>
    <message id="PrivacyAgree">
        <source>Accept privacy</source>
        <translation>Accetto la privacy</translation>
    </message>
    <message id="PrivacyRead">
        <source>Read the privacy</source>
        <translation>Leggi la privacy</translation>
    </message>
</context>
</TS>
