<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name></name>
    <message id="Warning">
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message id="Confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="No">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="Yes">
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
</TS>
